// The session's states and receive loops, over a link that records what is sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/HeadToHead.h"
#include "net/Records.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo::net {
namespace {

struct FakeLink : Link {
  std::vector<std::string> sent;
  int closes = 0;
  bool gone = false;
  bool Send(std::string_view bytes) override {
    if (gone) return false;
    sent.emplace_back(bytes);
    return true;
  }
  void Close() override { ++closes; }
};

std::string Frame_(std::string_view name, char fill = 'x') {
  const FrameKind* k = FindFrameKind(name);
  return BuildFrame(*k, std::string(k->payload, fill));
}

struct Copy {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  HeadToHead net{*s};
  FakeLink link;
  std::vector<std::string> log;  // receivers and window steps, in order
  Role role;

  explicit Copy(Role r) : role(r) {
    net.windows.CallArrived = [this] { log.push_back("call arrived"); };
    net.windows.CallAccepted = [this] { log.push_back("call accepted"); };
    net.windows.DropWindows = [this] { log.push_back("drop windows"); };
    net.windows.Tell = [this](std::string_view m) { log.push_back("tell " + std::string(m)); };
    net.windows.ShowGameScreen = [this] { log.push_back("show game screen"); };
    net.windows.HideGameScreen = [this] { log.push_back("hide game screen"); };
    net.windows.ShowGameDone = [this] { log.push_back("game done window"); };
    s->services.WriteBoxScore = [this](Session&) { log.push_back("box score"); };
    s->services.SpeakFinalScore = [this](Session&) { log.push_back("final score spoken"); };
    for (const FrameKind& k : FrameKinds())
      if (Receives(role, k))
        net.SetReceiver(k.name, {nullptr, [this](Session&, const Frame& f) { log.emplace_back(f.kind->name); }});
    if (role == Role::Host) {
      net.SetHostLink(&link);
      net.HostListening();
    } else {
      net.SetClientLink(&link);
      net.ClientActivated();
    }
  }
  void Arrive(const std::string& bytes) {
    net.Received(role, bytes);
    net.Dispatch(role);
  }
  void InSession() {
    if (role == Role::Host) {
      EXPECT_TRUE(net.CallArrived());
      net.AcceptCall();
    } else {
      net.Connect("host");
      net.ClientConnected();
      Arrive(BuildFrame("CALLACCEPTED"));
    }
    log.clear();
    link.sent.clear();
  }
};

TEST(HeadToHeadHost, AcceptCallSendsTheTwentyCharacterAnswer) {
  Copy host(Role::Host);
  EXPECT_EQ(host.net.hostState(), HostState::Listening);
  EXPECT_TRUE(host.net.CallArrived());
  EXPECT_EQ(host.net.hostState(), HostState::CallWaiting);
  EXPECT_FALSE(host.s->app.InternetHost);
  host.net.AcceptCall();
  EXPECT_EQ(host.net.hostState(), HostState::InSession);
  EXPECT_TRUE(host.s->app.InternetHost);
  EXPECT_TRUE(host.s->game.InternetHost);
  EXPECT_FALSE(host.s->app.InternetClient);
  EXPECT_EQ(host.link.sent, std::vector<std::string>{"CALLACCEPTED        "});
  // A second call while the session is open is not taken.
  EXPECT_FALSE(host.net.CallArrived());
  EXPECT_EQ(host.net.hostState(), HostState::InSession);
}

TEST(HeadToHeadHost, NothingSentBeforeAcceptCallIsRead) {
  Copy host(Role::Host);
  ASSERT_TRUE(host.net.CallArrived());
  host.Arrive(Frame_("PLAYCALL") + ChatFrame("Your opponent has disconnected!") + Frame_("PLAYCALL").substr(0, 50));
  EXPECT_EQ(host.net.Untaken(Role::Host), 0u);
  host.net.AcceptCall();
  host.Arrive(Frame_("PLAYCALL"));
  EXPECT_EQ(host.log, (std::vector<std::string>{"call arrived", "PLAYCALL"}));
  EXPECT_TRUE(host.s->app.InternetHost);

  // The rest of a message cut by the answer cannot be read (this program sends nothing before
  // it): it ends the session as bad data does, and nothing of it is acted on.
  Copy cut(Role::Host);
  ASSERT_TRUE(cut.net.CallArrived());
  cut.Arrive(Frame_("PLAYCALL").substr(0, 50));
  cut.net.AcceptCall();
  cut.Arrive(Frame_("PLAYCALL").substr(50) + Frame_("PLAYCALL"));
  EXPECT_EQ(cut.log, (std::vector<std::string>{"call arrived", "drop windows", "tell " + std::string(kBadDataMessage)}));
  EXPECT_FALSE(cut.s->app.InternetHost);
}

TEST(HeadToHeadHost, TheClientsAnswersSetTheirFlags) {
  Copy host(Role::Host);
  host.InSession();
  host.Arrive(BuildFrame("CLIENT-DONE-STARPLAY") + Frame_("PLAYCALL") + BuildFrame("CLIENT-RECEIVED-PBP"));
  EXPECT_EQ(host.s->game.ClientReceivedPbp, 1);
  EXPECT_EQ(host.s->game.ClientViewedPbp, 0);
  host.Arrive(BuildFrame("CLIENT-VIEWED-PBP"));
  EXPECT_EQ(host.s->game.ClientViewedPbp, 1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"CLIENT-DONE-STARPLAY", "PLAYCALL", "CLIENT-RECEIVED-PBP",
                                                "CLIENT-VIEWED-PBP"}));
}

TEST(HeadToHeadHost, TheDisconnectChatEndsTheSessionButNotTheConnection) {
  Copy host(Role::Host);
  host.InSession();
  Game& g = host.s->game;
  g.RemoteHostSide = 2;
  g.RemoteClientSide = 1;
  g.Side(1).CoachTypes = "C";
  host.Arrive(ChatFrame("Your opponent has disconnected! bye") + Frame_("PLAYCALL"));
  EXPECT_FALSE(host.s->app.InternetHost);
  EXPECT_FALSE(g.InternetHost);
  EXPECT_EQ(g.RemoteHostSide, 0);
  EXPECT_EQ(g.RemoteClientSide, 0);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.Side(2).CoachTypes, "H");
  EXPECT_EQ(host.s->app.ReceiveBytesLeft, 0);
  EXPECT_EQ(host.link.closes, 0);
  // The line is still shown; what follows is not acted on.
  EXPECT_EQ(host.log, std::vector<std::string>{"CHAT"});
  host.Arrive(Frame_("PLAYCALL"));
  EXPECT_EQ(host.log, std::vector<std::string>{"CHAT"});
}

TEST(HeadToHeadClient, ConnectTrimsAndUpperCasesTheAddress) {
  Copy client(Role::Client);
  EXPECT_EQ(client.net.clientState(), ClientState::Idle);
  EXPECT_EQ(client.net.Connect("  my-host.example  "), "MY-HOST.EXAMPLE");
  EXPECT_EQ(client.net.Connect(" 192.168.1.20 "), "192.168.1.20");
  EXPECT_EQ(client.net.clientState(), ClientState::Connecting);
  client.net.ClientConnected();
  EXPECT_EQ(client.net.clientState(), ClientState::Waiting);
}

TEST(HeadToHeadClient, OnlyTheAnswerIsTakenBeforeTheCallIsAccepted) {
  Copy client(Role::Client);
  client.net.Connect("host");
  client.net.ClientConnected();
  client.Arrive(Frame_("GAMEDATA") + Frame_("PLAYBOX"));
  EXPECT_FALSE(client.s->game.GameSessionOpen);
  EXPECT_TRUE(client.log.empty());
  client.Arrive(BuildFrame("CALLACCEPTED") + ChatFrame("HOU>hi"));
  EXPECT_EQ(client.net.clientState(), ClientState::InSession);
  EXPECT_TRUE(client.s->app.InternetClient);
  EXPECT_TRUE(client.s->game.InternetClient);
  EXPECT_EQ(client.log, (std::vector<std::string>{"call accepted", "CHAT"}));
}

TEST(HeadToHeadClient, AGamesFirstPlayBoxOpensTheScreenAfterTheArrival) {
  Copy client(Role::Client);
  client.InSession();
  client.Arrive(Frame_("GAMEDATA") + Frame_("PLAYBOX") + Frame_("UPDATE"));
  EXPECT_TRUE(client.s->game.GameSessionOpen);
  EXPECT_TRUE(client.s->game.GameStarted);
  EXPECT_EQ(client.s->game.GameRunning, 1);
  EXPECT_EQ(client.log, (std::vector<std::string>{"GAMEDATA", "PLAYBOX", "UPDATE", "show game screen"}));
  // The next play box of the same game opens nothing.
  client.Arrive(Frame_("PLAYBOX").substr(0, 700));
  client.Arrive(Frame_("PLAYBOX").substr(700));
  EXPECT_EQ(client.log.back(), "PLAYBOX");
}

TEST(HeadToHeadClient, GameDoneThenAChatStillEndsTheGame) {
  Copy client(Role::Client);
  client.InSession();
  client.Arrive(Frame_("PLAYBOX"));
  client.log.clear();
  client.s->game.GameOver = true;
  client.s->game.GameDoneFormShown = 1;
  client.s->settings.SettingsRecord.Narrator = 1;
  client.Arrive(BuildFrame("GAMEDONE") + ChatFrame("HOU>gg"));
  EXPECT_EQ(client.log, (std::vector<std::string>{"GAMEDONE", "CHAT", "hide game screen", "box score",
                                                  "final score spoken", "game done window"}));
  EXPECT_EQ(client.s->game.GameRunning, 0);
  EXPECT_FALSE(client.s->game.GameStarted);
  EXPECT_FALSE(client.s->game.GameOver);
  EXPECT_EQ(client.s->game.GameDoneFormShown, 0);
}

TEST(HeadToHeadClient, TheDisconnectChatIsOnlyShown) {
  Copy client(Role::Client);
  client.InSession();
  client.Arrive(ChatFrame("Your opponent has disconnected!"));
  EXPECT_TRUE(client.s->app.InternetClient);
  EXPECT_EQ(client.log, std::vector<std::string>{"CHAT"});
}

TEST(HeadToHead, ABadPayloadClosesTheConnectionAndEndsTheSession) {
  for (Role role : {Role::Host, Role::Client}) {
    SCOPED_TRACE(role == Role::Host ? "host" : "client");
    Copy copy(role);
    copy.InSession();
    copy.s->game.LocalSide = 2;
    const char* kind = "STRATEGY";
    copy.net.SetReceiver(kind, {[](const Frame& f) { return f.Payload()[0] != '\xee'; },
                                [&copy](Session&, const Frame&) { copy.log.push_back("STRATEGY"); }});
    copy.Arrive(Frame_(kind, 'a') + Frame_(kind, '\xee') + ChatFrame("ABC>after"));
    EXPECT_EQ(copy.log, (std::vector<std::string>{"STRATEGY", "drop windows", "tell " + std::string(kBadDataMessage)}));
    EXPECT_GE(copy.link.closes, 1);
    EXPECT_FALSE(copy.s->app.InternetHost);
    EXPECT_FALSE(copy.s->app.InternetClient);
    EXPECT_EQ(copy.s->game.LocalSide, 0);
    EXPECT_EQ(copy.net.Untaken(role), 0u);
  }
}

// Bytes a copy cannot read (a name no copy sends, a kind only this copy sends, bytes of no
// message) leave no way to find where the next message starts: they end the session as a bad
// payload does, the user is told once, and nothing after them is acted on.
TEST(HeadToHead, WhatThisCopyCannotReadEndsTheSessionToldOnce) {
  std::string noise(300, '\0');
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 131 + 7) % 256);
  struct Case {
    const char* what;
    Role role;
    std::string before;  // a message taken first
    std::string unreadable;
  };
  const Case cases[] = {
      {"an unknown name at the host", Role::Host, Frame_("PLAYCALL"), "NOSUCHMESSAGE       " + std::string(40, 'x')},
      {"an unknown name at the client", Role::Client, Frame_("UPDATE"), "PLAYER              "},
      {"a kind only the host sends, sent by the client", Role::Host, Frame_("STRATEGY"), Frame_("GAMEDATA")},
      {"a kind only the client sends, sent by the host", Role::Client, ChatFrame("HOU>hi"), Frame_("ROTATION")},
      {"random bytes at the host", Role::Host, BuildFrame("CLIENT-VIEWED-PBP"), noise},
      {"random bytes at the client", Role::Client, Frame_("LINEUP"), noise},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Copy copy(c.role);
    copy.InSession();
    const std::string told = "tell " + std::string(kBadDataMessage);
    copy.Arrive(c.before + c.unreadable + ChatFrame("ABC>after"));
    ASSERT_EQ(copy.log.size(), 3u);
    EXPECT_EQ(copy.log[1], "drop windows");
    EXPECT_EQ(copy.log[2], told);
    EXPECT_GE(copy.link.closes, 1);
    EXPECT_FALSE(copy.s->app.InternetHost || copy.s->app.InternetClient);
    EXPECT_EQ(copy.net.Untaken(c.role), 0u);
    // More of the same on the closed connection is neither read nor told again.
    copy.Arrive(c.unreadable + c.unreadable);
    EXPECT_EQ(std::count(copy.log.begin(), copy.log.end(), told), 1);
  }
}

// What a peer may queue untaken is bounded: a host that floods a client whose loop is held
// (it shows a play) past the bound ends the session, told as bad data is; up to the bound all
// of it is taken, in order, once the loop goes on. A host taking the client's answers as they
// come keeps a session that brings ten megabytes of them.
TEST(HeadToHead, APeerMayNotQueueWithoutBound) {
  const std::string update = Frame_("UPDATE");
  for (bool past : {false, true}) {
    SCOPED_TRACE(past ? "past the bound" : "up to the bound");
    Copy client(Role::Client);
    client.InSession();
    client.net.HoldClientLoop();
    const std::size_t updates = kMaxUntakenBytes / update.size() + (past ? 1 : 0);
    for (std::size_t i = 0; i < updates; ++i) client.Arrive(update);
    EXPECT_EQ(client.s->app.InternetClient, !past);
    client.net.ReleaseClientLoop();
    client.net.Dispatch(Role::Client);
    const std::string told = "tell " + std::string(kBadDataMessage);
    if (past) {
      EXPECT_EQ(client.log, (std::vector<std::string>{"drop windows", told}));
    } else {
      EXPECT_EQ(client.log, std::vector<std::string>(updates, "UPDATE"));
    }
    EXPECT_EQ(client.net.Untaken(Role::Client), 0u);
  }

  Copy host(Role::Host);
  host.InSession();
  int viewed = 0;
  host.net.SetReceiver("CLIENT-VIEWED-PBP", {nullptr, [&](Session&, const Frame&) { ++viewed; }});
  const std::string answer = BuildFrame("CLIENT-VIEWED-PBP");
  std::string arrival;
  for (int i = 0; i < 3277; ++i) arrival += answer;  // an arrival of some 64 KB
  const int arrivals = static_cast<int>((std::size_t{10} << 20) / arrival.size());
  for (int i = 0; i < arrivals; ++i) host.Arrive(arrival);
  EXPECT_TRUE(host.s->app.InternetHost);
  EXPECT_EQ(viewed, arrivals * 3277);
  // The same ten megabytes in one arrival pass the bound.
  std::string flood;
  for (int i = 0; i < arrivals; ++i) flood += arrival;
  host.log.clear();
  host.Arrive(flood);
  EXPECT_FALSE(host.s->app.InternetHost);
  EXPECT_EQ(host.log, (std::vector<std::string>{"drop windows", "tell " + std::string(kBadDataMessage)}));
  EXPECT_EQ(viewed, arrivals * 3277);
}

// The peer's close, or a send the connection no longer takes, ends the session; the user of an
// open session is told, and only then.
TEST(HeadToHead, ThePeersCloseAndAFailedSendEndTheSessionAndAreTold) {
  Copy host(Role::Host);
  host.InSession();
  Game& g = host.s->game;
  g.LocalSide = 1;
  g.RemoteHostSide = 1;
  g.RemoteClientSide = 2;
  g.ScheduledGame = true;
  host.net.LinkClosed(Role::Host);
  EXPECT_EQ(g.LocalSide, 0);
  EXPECT_EQ(g.RemoteHostSide, 0);
  EXPECT_EQ(g.RemoteClientSide, 0);
  EXPECT_FALSE(g.ScheduledGame);
  EXPECT_FALSE(host.s->app.InternetHost);
  EXPECT_FALSE(host.s->app.InternetClient);
  EXPECT_EQ(host.net.hostState(), HostState::None);
  EXPECT_EQ(host.log, (std::vector<std::string>{"drop windows", "tell " + std::string(kClientLeftMessage)}));
  // Its socket's own close afterwards tells nothing again.
  host.log.clear();
  host.net.LinkClosed(Role::Host);
  EXPECT_EQ(host.log, std::vector<std::string>{"drop windows"});

  Copy client(Role::Client);
  client.InSession();
  client.link.gone = true;
  EXPECT_FALSE(client.net.Send(BuildFrame("CLIENT-VIEWED-PBP")));
  EXPECT_FALSE(client.s->app.InternetClient);
  EXPECT_EQ(client.net.clientState(), ClientState::None);
  EXPECT_EQ(client.log, (std::vector<std::string>{"drop windows", "tell " + std::string(kHostLeftMessage)}));

  // A caller that hangs up before its call is answered, and a host that closes before it
  // answers, end nothing the user has to be told of.
  Copy waiting(Role::Host);
  EXPECT_TRUE(waiting.net.CallArrived());
  waiting.log.clear();
  waiting.net.LinkClosed(Role::Host);
  EXPECT_EQ(waiting.log, std::vector<std::string>{"drop windows"});
  Copy calling(Role::Client);
  calling.net.Connect("host");
  calling.net.ClientConnected();
  calling.net.LinkClosed(Role::Client);
  EXPECT_EQ(calling.log, std::vector<std::string>{"drop windows"});
}

// However the client's session ends (the host gone between plays, or while the game-finished
// window is up), no game stays open on it (its main window's commands come back) and the
// league folder is its own again; the host's own game stays open for its coach.
TEST(HeadToHead, EveryEndOfTheClientsSessionLeavesNoGameOpenAndItsOwnFolder) {
  for (const bool underGameDone : {false, true}) {
    Copy client(Role::Client);
    client.s->league.LeagueFolder = "own-league";
    client.InSession();
    client.Arrive(Frame_("GAMEDATA", '\0'));
    ASSERT_TRUE(client.s->game.GameSessionOpen) << underGameDone;
    std::string folderUnderWindow;
    client.net.windows.ShowGameDone = [&] {
      folderUnderWindow = client.s->league.LeagueFolder;
      client.net.LinkClosed(Role::Client);
    };
    if (underGameDone) client.Arrive(BuildFrame("GAMEDONE"));
    else client.net.LinkClosed(Role::Client);
    EXPECT_FALSE(client.s->game.GameSessionOpen) << underGameDone;
    EXPECT_EQ(client.s->league.LeagueFolder, "own-league") << underGameDone;
    if (underGameDone) {
      EXPECT_NE(folderUnderWindow.find(std::string(kClientGameFolder)), std::string::npos);
    }
    EXPECT_NE(std::find(client.log.begin(), client.log.end(), "tell " + std::string(kHostLeftMessage)), client.log.end())
        << underGameDone;
  }
  Copy host(Role::Host);
  host.InSession();
  host.s->game.GameSessionOpen = true;
  host.net.LinkClosed(Role::Host);
  EXPECT_TRUE(host.s->game.GameSessionOpen);
}

TEST(HeadToHead, DisconnectClosesTheRolesSocket) {
  Copy client(Role::Client);
  client.InSession();
  client.net.Disconnect();
  EXPECT_GE(client.link.closes, 1);
  EXPECT_FALSE(client.s->app.InternetClient);
  EXPECT_EQ(client.log, std::vector<std::string>{"drop windows"});
}

// A receiver that waits lets the loop run again inside it: the inner run takes what came
// meanwhile, the outer run goes on after it, and no message is taken twice or split.
TEST(HeadToHead, AWaitingReceiverLetsTheLoopRunAgainInsideIt) {
  Copy host(Role::Host);
  host.InSession();
  const std::string answers = BuildFrame("CLIENT-RECEIVED-PBP") + BuildFrame("CLIENT-VIEWED-PBP");
  const std::string second = Frame_("PLAYCALL", '2');
  host.net.SetReceiver("PLAYCALL", {nullptr, [&](Session& s, const Frame& f) {
                                      host.log.push_back("play call " + std::string(1, f.Payload()[0]));
                                      if (f.Payload()[0] != '1') return;
                                      // The play waits for the client's answers, which come in pieces
                                      // behind the rest of a message already begun.
                                      host.Arrive(second.substr(50) + answers.substr(0, 30));
                                      EXPECT_EQ(s.game.ClientReceivedPbp, 1);
                                      EXPECT_EQ(s.game.ClientViewedPbp, 0);
                                      host.Arrive(answers.substr(30));
                                      EXPECT_EQ(s.game.ClientViewedPbp, 1);
                                      EXPECT_EQ(f.Payload()[0], '1');
                                    }});
  host.Arrive(Frame_("PLAYCALL", '1') + second.substr(0, 50));
  EXPECT_EQ(host.log, (std::vector<std::string>{"play call 1", "play call 2", "CLIENT-RECEIVED-PBP",
                                                "CLIENT-VIEWED-PBP"}));
  EXPECT_EQ(host.net.Untaken(Role::Host), 0u);
}

// The client shows one play at a time: what the host sends while a play is shown (its waits let
// the socket's events run) is taken after it, in the order sent; and what comes while the
// client's game screen is being made is taken once it is complete.
TEST(HeadToHead, TheClientTakesNothingWhileItsLoopIsHeld) {
  Copy client(Role::Client);
  client.InSession();
  client.net.SetReceiver("PLAYBYPLAY", {nullptr, [&](Session&, const Frame& f) {
                                          const char play = f.Payload()[0];
                                          client.log.push_back(std::string("show ") + play);
                                          const HeadToHead::ClientShowsPlay showing(client.net);
                                          if (play == '1') client.Arrive(Frame_("UPDATE") + Frame_("PLAYBYPLAY", '2'));
                                          client.log.push_back(std::string("shown ") + play);
                                        }});
  client.Arrive(Frame_("PLAYBYPLAY", '1'));
  EXPECT_EQ(client.log, (std::vector<std::string>{"show 1", "shown 1", "UPDATE", "show 2", "shown 2"}));

  client.log.clear();
  client.net.HoldClientLoop();
  client.Arrive(Frame_("UPDATE") + Frame_("LINEUP"));
  EXPECT_TRUE(client.log.empty());
  client.net.ReleaseClientLoop();
  client.net.Dispatch(Role::Client);
  EXPECT_EQ(client.log, (std::vector<std::string>{"UPDATE", "LINEUP"}));
}

// The host's team records the client took for a game go when the session ends, also when the
// client's flags were cleared before the connection went: its tables are its own league's
// again (its exhibition list showed the host's teams).
TEST(HeadToHead, TheClientsOwnTeamsComeBackAtTheSessionsEnd) {
  Copy client(Role::Client);
  test::OpenTestLeague(*client.s, test::BuildTestLeague({.teams = 2, .seed = 5}));
  client.InSession();
  TeamRecord& team = client.s->league.TeamTable[1];
  const std::string own = team.City;
  ASSERT_FALSE(Trim(own).empty());
  team.City = "Host City";
  SetInternetClient(*client.s, false);
  client.net.LinkClosed(Role::Client);
  EXPECT_EQ(client.s->league.TeamTable[1].City, own);
}

// The next game may start while the game-finished window of the last one is up (its GAMEDATA
// closes the window): the last game's end then leaves the new game as it began.
TEST(HeadToHead, TheNextGameBegunUnderTheGameFinishedWindowKeepsItsStart) {
  Copy client(Role::Client);
  client.InSession();
  Game& g = client.s->game;
  // (As the game's start does, the new game is not begun until its first play box.)
  client.net.SetReceiver("GAMEDATA", {nullptr, [&](Session& s, const Frame&) {
                                        client.log.emplace_back("GAMEDATA");
                                        s.game.GameStarted = false;
                                      }});
  client.Arrive(Frame_("GAMEDATA") + Frame_("PLAYBOX"));
  ASSERT_TRUE(g.GameStarted);
  bool nextGame = true;
  client.net.windows.ShowGameDone = [&] {
    client.log.push_back("game done window");
    if (std::exchange(nextGame, false)) client.Arrive(Frame_("GAMEDATA") + Frame_("PLAYBOX"));
  };
  client.log.clear();
  client.Arrive(Frame_("GAMEDONE"));
  EXPECT_EQ(client.log, (std::vector<std::string>{"GAMEDONE", "hide game screen", "box score", "game done window",
                                                  "GAMEDATA", "PLAYBOX", "show game screen"}));
  EXPECT_TRUE(g.GameStarted) << "the new game has begun";
  EXPECT_EQ(g.GameRunning, 1);

  // With no game begun meanwhile, the end resets the game.
  client.log.clear();
  client.Arrive(Frame_("GAMEDONE"));
  EXPECT_FALSE(g.GameStarted);
  EXPECT_EQ(g.GameRunning, 0);
}

}  // namespace
}  // namespace zo::net
