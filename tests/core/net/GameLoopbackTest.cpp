// A head-to-head game's start between two copies in one process, each with its own league,
// over a link that hands each side's bytes to the other's receive loop: the four start
// messages, then the play box of every decision of the first period, and the client's calls run
// by the host. Where the host's coach decides for both sides, at each stop the client's game
// must equal the host's in every field the messages carry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/NumText.h"
#include "data/Paths.h"
#include "game/GameScreenController.h"
#include "net/Coaching.h"
#include "net/GameLink.h"
#include "net/GameStart.h"
#include "net/HeadToHead.h"
#include "net/PlayCall.h"
#include "net/Records.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/NetPipe.h"
#include "support/HeadToHeadGame.h"

namespace zo::net {
namespace {

namespace fs = std::filesystem;


std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = bytes.str();
  }
  return files;
}

// The fields of the start messages and of the play box, compared between the two games.
void ExpectSameCarriedFields(const Session& h, const Session& c, const std::string& where) {
  const Game& hg = h.game;
  const Game& cg = c.game;
  SCOPED_TRACE(where);
  EXPECT_EQ(cg.GameState, hg.GameState);
  EXPECT_EQ(cg.OffenseSide, hg.OffenseSide);
  EXPECT_EQ(cg.DefenseSide, hg.DefenseSide);
  EXPECT_EQ(cg.PromptedSide, hg.PromptedSide);
  EXPECT_EQ(cg.GameClock, hg.GameClock);
  EXPECT_EQ(cg.ShotClock, hg.ShotClock);
  EXPECT_EQ(cg.Play.BallHandlerSlot, hg.Play.BallHandlerSlot);
  EXPECT_EQ(cg.Play.AfterTimeout, hg.Play.AfterTimeout);
  EXPECT_EQ(cg.Play.OffensiveReboundKind, hg.Play.OffensiveReboundKind);
  EXPECT_EQ(cg.Play.OffenseKeepsBall, hg.Play.OffenseKeepsBall);
  EXPECT_EQ(cg.Play.InbounderPosition, hg.Play.InbounderPosition);
  EXPECT_EQ(cg.Play.InboundPasserPosition, hg.Play.InboundPasserPosition);
  EXPECT_EQ(cg.Play.PassOrigin[0], hg.Play.PassOrigin[0]);
  EXPECT_EQ(cg.Play.FastbreakAttackers, hg.Play.FastbreakAttackers);
  EXPECT_EQ(cg.PossessionArrow, hg.PossessionArrow);
  EXPECT_EQ(cg.InboundSpot, hg.InboundSpot);
  EXPECT_EQ(cg.QuickPassMade, hg.QuickPassMade);
  EXPECT_EQ(cg.MoveUpFlags[0], hg.MoveUpFlags[0]);
  EXPECT_EQ(cg.ClientBenchPanelDue, hg.ClientBenchPanelDue);
  EXPECT_EQ(cg.SimulateToTarget, hg.SimulateToTarget);
  EXPECT_EQ(c.league.RulesRecord.HumanComputerMatchups, h.league.RulesRecord.HumanComputerMatchups);
  for (int p = 1; p <= 5; ++p) {
    const auto at = static_cast<std::size_t>(p);
    EXPECT_EQ(cg.Play.OpenLevels[at], hg.Play.OpenLevels[at]) << p;
    EXPECT_EQ(cg.OffenseCellColumns[at], hg.OffenseCellColumns[at]) << p;
    EXPECT_EQ(cg.OffenseCellRows[at], hg.OffenseCellRows[at]) << p;
    EXPECT_EQ(cg.Side(cg.OffenseSide).CurrentMatchups[at], hg.Side(hg.OffenseSide).CurrentMatchups[at]) << p;
    const int slot = OnCourt(h, hg.OffenseSide, p);
    if (slot > 0) {
      EXPECT_EQ(cg.Player(cg.OffenseSide, slot).ShotKinds, hg.Player(hg.OffenseSide, slot).ShotKinds) << p;
      EXPECT_EQ(cg.Player(cg.OffenseSide, slot).ShotSpots, hg.Player(hg.OffenseSide, slot).ShotSpots) << p;
    }
  }
  for (int slot = 1; slot <= 30; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    EXPECT_EQ(cg.Play.FastbreakRunners[at], hg.Play.FastbreakRunners[at]) << slot;
    EXPECT_EQ(cg.Play.FastbreakBackDefenders[at], hg.Play.FastbreakBackDefenders[at]) << slot;
  }
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(cg.Side(side).JumpBallPlayers, hg.Side(side).JumpBallPlayers);
    EXPECT_EQ(cg.Side(side).TwoMinuteFoulFlags, hg.Side(side).TwoMinuteFoulFlags);
    const TeamRecord& ht = SideTeam(h, side);
    const TeamRecord& ct = SideTeam(c, side);
    EXPECT_EQ(ct.BackColor, ht.BackColor);
    EXPECT_EQ(ct.ForeColor, ht.ForeColor);
    EXPECT_EQ(ct.AwayBackColor, ht.AwayBackColor);
    EXPECT_EQ(ct.AwayForeColor, ht.AwayForeColor);
  }
}

void ExpectSameStart(const Session& h, const Session& c) {
  const Game& hg = h.game;
  const Game& cg = c.game;
  EXPECT_EQ(c.SideTeams[1], h.SideTeams[1]);
  EXPECT_EQ(c.SideTeams[2], h.SideTeams[2]);
  EXPECT_EQ(cg.RemoteClientSide, hg.RemoteClientSide);
  EXPECT_EQ(cg.RemoteHostSide, hg.RemoteHostSide);
  EXPECT_EQ(cg.GameState, hg.GameState);
  EXPECT_EQ(cg.PromptedSide, hg.PromptedSide);
  EXPECT_EQ(cg.ShotClock, hg.ShotClock);
  EXPECT_EQ(cg.Period, 1);
  EXPECT_EQ(cg.GameClock, h.league.RulesRecord.MinutesPerPeriod * 600);
  EXPECT_EQ(c.league.RulesRecord.FoulOutLimit, h.league.RulesRecord.FoulOutLimit);
  EXPECT_EQ(c.league.RulesRecord.ThreePointShot, h.league.RulesRecord.ThreePointShot);
  for (int side = 1; side <= 2; ++side) {
    const auto team = static_cast<std::size_t>(h.SideTeams[static_cast<std::size_t>(side)]);
    EXPECT_EQ(EncodeRecord(c.league.TeamTable[team]), EncodeRecord(h.league.TeamTable[team]));
    EXPECT_EQ(EncodeRecord(c.league.GamePlans[team]), EncodeRecord(h.league.GamePlans[team]));
    EXPECT_EQ(cg.Side(side).TimeoutsLeft, hg.Side(side).TimeoutsLeft);
    EXPECT_EQ(cg.Side(side).OnCourtLineups, hg.Side(side).OnCourtLineups);
    EXPECT_EQ(cg.Side(side).StartingLineups, hg.Side(side).StartingLineups);
    EXPECT_EQ(cg.Side(side).DefensiveMatchups, hg.Side(side).DefensiveMatchups);
    for (int slot = 1; slot <= 30; ++slot) {
      EXPECT_EQ(EncodeRecord(c.Rosters[static_cast<std::size_t>(side)][slot]),
                EncodeRecord(h.Rosters[static_cast<std::size_t>(side)][slot]));
      EXPECT_EQ(cg.Player(side, slot).PlayingStretches, hg.Player(side, slot).PlayingStretches);
      EXPECT_EQ(cg.Player(side, slot).RestLengths, hg.Player(side, slot).RestLengths);
    }
  }
}

struct Pair : test::PipedCopies {
  int playBoxes = 0;
  int updatesShown = 0;
  int reportsHidden = 0;
  std::vector<std::string> clientCalls;
  std::shared_ptr<HostCallWait> hostWait;

  Pair() {
    hostWait = InstallHostGame(hostNet, host, [this] { return &hostScreen; });
    // The fives on the court come to the client with the line-up messages.
    InstallCoaching(hostNet, host);
    InstallCoaching(clientNet, client);
    InstallClientGame(clientNet, {[this] { ++reportsHidden; }, [this](const ClientPlayBox& box) {
                                    clientScreen.ShowHostPlayBox(box.stop, box.prompt);
                                    // A play the host runs ends the last question without asking one.
                                    if (box.stop.reason == DriverExit::HumanDecision) ++playBoxes;
                                  },
                                  [this] { ++updatesShown; }, nullptr});
    clientScreen.links().SendPlayCall = [this](Session& s, std::string_view call) {
      clientCalls.emplace_back(call);
      SendPlayCall(s, clientNet, clientScreen.state(), call);
    };
    Connect();
  }
};

// The host's coach decides at the stop the host's driver left (for the client's side through
// the calls' own entry points, as the play call will): Shoot on his own offense, the defence
// call's Ok, else CPU or Continue.
void HostDecides(Pair& p) {
  Game& hg = p.host.game;
  const DriverStop stop = p.hostScreen.LastStop();
  if (hg.GameState == "DEFENSE-CALL") {
    const std::int16_t local = hg.LocalSide;
    hg.LocalSide = hg.PromptedSide;
    p.hostScreen.DefenseOkClicked(2, 0);
    hg.LocalSide = local;
    return;
  }
  const std::vector<PlayButton> offered = OfferedButtons(p.host, stop);
  const bool hostsOffense = hg.GameState == "OFFENSE" && hg.PromptedSide == hg.LocalSide;
  if (hostsOffense && p.hostScreen.LastPrompt().Enabled(PlayButton::Shoot))
    p.hostScreen.ShootClicked();  // may wait for the client's defence call
  else if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end())
    p.hostScreen.RunComputerChosen();
  else
    p.hostScreen.RunContinueChosen();
}

TEST(GameLoopback, TheStartMessagesAndTheFirstPeriodsPlayBoxesMirrorTheHostsGame) {
  Pair p;
  ASSERT_TRUE(p.client.app.InternetClient);
  const auto clientFilesBefore = FolderBytes(p.clientGames.league().folder);
  const int clientTeam1 = p.client.SideTeams[1];
  const std::string ownCity = p.client.league.TeamTable[static_cast<std::size_t>(clientTeam1)].City;

  // The host's user lets the opponent coach the visitor.
  ChooseOpponentSide(p.host, 1);
  ASSERT_TRUE(SendGameStart(p.host, p.hostNet));
  EXPECT_EQ(p.toClient.names,
            (std::vector<std::string>{"CALLACCEPTED", "GAMEDATA", "TEAMGAMEDATA", "PLAYERGAMEDATA", "TEAMCOACHDATA"}));
  p.Deliver();
  EXPECT_EQ(p.reportsHidden, 1);
  EXPECT_TRUE(p.client.game.GameSessionOpen);
  EXPECT_EQ(p.client.game.LocalSide, 1);
  EXPECT_EQ(p.host.game.LocalSide, 2);
  ExpectSameStart(p.host, p.client);

  // The host opens play; each stop for a human decision sends one play box (the whole first
  // period: its first minute holds only a few).
  p.hostScreen.StartAndDrive();
  int stops = 0;
  int clientTurns = 0;
  int hostTurns = 0;
  while (p.host.game.Period == 1 && stops < 60) {
    const DriverStop stop = p.hostScreen.LastStop();
    ASSERT_EQ(stop.reason, DriverExit::HumanDecision);
    const int before = p.playBoxes;
    p.Deliver();
    ASSERT_EQ(p.playBoxes, before + 1) << "one play box per stop";
    ++stops;
    ExpectSameCarriedFields(p.host, p.client, "stop " + std::to_string(stops) + " " + p.host.game.GameState.str());
    // Every play's update brought the score and the scoring log.
    for (int side = 1; side <= 2; ++side)
      EXPECT_EQ(p.client.game.Side(side).GameScores, p.host.game.Side(side).GameScores) << "stop " << stops;
    EXPECT_EQ(p.client.game.ScoringLogCount, p.host.game.ScoringLogCount) << "stop " << stops;
    if (p.host.game.ScoringLogCount > 0) {
      EXPECT_EQ(p.client.game.ScoringLog[static_cast<std::size_t>(p.host.game.ScoringLogCount)],
                p.host.game.ScoringLog[static_cast<std::size_t>(p.host.game.ScoringLogCount)]);
    }
    // The client's screen offers the host's buttons; green only for its own decisions.
    const DecisionPrompt& hp = p.hostScreen.LastPrompt();
    const DecisionPrompt& cp = p.clientScreen.LastPrompt();
    for (PlayButton b : {PlayButton::Shoot, PlayButton::Drive, PlayButton::Pass, PlayButton::Fastbreak,
                         PlayButton::FreeThrow, PlayButton::Continue, PlayButton::Computer})
      EXPECT_EQ(cp.Enabled(b), hp.Enabled(b)) << static_cast<int>(b) << " at stop " << stops;
    EXPECT_EQ(OfferedButtons(p.client, p.clientScreen.LastStop()), OfferedButtons(p.host, stop));
    const bool clientDecides = p.host.game.PromptedSide == p.host.game.RemoteClientSide;
    EXPECT_EQ(cp.markGreen, clientDecides);
    if (clientDecides) ++clientTurns; else ++hostTurns;
    // While the host's side decides, the client's buttons send nothing.
    if (!clientDecides) {
      p.clientScreen.ShootClicked();
      p.clientScreen.ComputerClicked();
      p.clientScreen.ContinueClicked();
      EXPECT_TRUE(p.clientCalls.empty());
    }
    HostDecides(p);
  }
  EXPECT_GT(stops, 5);
  EXPECT_GT(clientTurns, 0);
  EXPECT_GT(hostTurns, 0);
  // Only play boxes, the shown plays, the plays' updates and the fives after a substitution
  // pass followed the start messages; only the answers to the shown plays came back from the
  // client.
  int updates = 0, plays = 0;
  for (std::size_t i = 5; i < p.toClient.names.size(); ++i) {
    const std::string& name = p.toClient.names[i];
    EXPECT_TRUE(name == "PLAYBOX" || name == "UPDATE" || name == "PLAYBYPLAY" || name == "LINEUP") << name << " at " << i;
    updates += name == "UPDATE";
    plays += name == "PLAYBYPLAY";
  }
  EXPECT_GT(updates, 0);
  EXPECT_GT(plays, 0);
  p.Deliver();
  EXPECT_EQ(p.updatesShown, updates);
  EXPECT_TRUE(p.client.game.GameStarted);
  for (const std::string& name : p.toHost.names)
    EXPECT_TRUE(name == "CLIENT-RECEIVED-PBP" || name == "CLIENT-VIEWED-PBP") << name;

  // The client's league files are as they were; its own teams come back at the session's end.
  EXPECT_EQ(FolderBytes(p.clientGames.league().folder), clientFilesBefore);
  p.clientNet.EndSession();
  EXPECT_EQ(p.client.league.TeamTable[static_cast<std::size_t>(clientTeam1)].City, ownCity);
}

TEST(GameLoopback, TheClientsButtonsSendItsCallsOnItsTurn) {
  Pair p;
  ChooseOpponentSide(p.host, 1);
  SendGameStart(p.host, p.hostNet);
  p.Deliver();
  p.hostScreen.StartAndDrive();
  // On to the client's first offense decision.
  for (int stop = 0; stop < 200; ++stop) {
    p.Deliver();
    const Game& c = p.client.game;
    if (c.GameState == "OFFENSE" && c.PromptedSide == c.LocalSide) break;
    HostDecides(p);
  }
  ASSERT_EQ(p.client.game.GameState, "OFFENSE");
  ASSERT_TRUE(p.clientScreen.LastPrompt().Enabled(PlayButton::Computer));
  const Game before = p.client.game;
  p.clientScreen.ComputerClicked();
  EXPECT_EQ(p.clientCalls, std::vector<std::string>{"COMPUTER"});
  // The turn is the host's until its next play box: a second click sends nothing.
  EXPECT_NE(p.client.game.PromptedSide, p.client.game.LocalSide);
  p.clientScreen.ComputerClicked();
  EXPECT_EQ(p.clientCalls.size(), 1u);
  // The client only asks: its game runs nothing.
  EXPECT_EQ(p.client.game.GameClock, before.GameClock);
  EXPECT_EQ(p.client.game.Side(1).GameScores, before.Side(1).GameScores);
  EXPECT_EQ(p.client.game.GameEventCount, before.GameEventCount);
}

// What a dropped call must leave as it was.
struct HostMoment {
  GameCode state;
  int clock, shotClock, events, prompted, visitor, home;
  explicit HostMoment(const Game& g)
      : state(g.GameState), clock(g.GameClock), shotClock(g.ShotClock), events(g.GameEventCount),
        prompted(g.PromptedSide), visitor(g.Side(1).GameScores), home(g.Side(2).GameScores) {}
  bool operator==(const HostMoment&) const = default;
};

TEST(GameLoopback, TheHostRunsTheClientsCallOnlyWhenItAskedForOne) {
  Pair p;
  ChooseOpponentSide(p.host, 1);
  SendGameStart(p.host, p.hostNet);
  p.Deliver();
  p.hostScreen.StartAndDrive();
  const auto reach = [&p](const std::function<bool(const Game&)>& there) {
    for (int stop = 0; stop < 200; ++stop) {
      p.Deliver();
      if (there(p.host.game)) return true;
      HostDecides(p);
    }
    return false;
  };
  // The client's CPU at its offense decision runs the host's choice.
  ASSERT_TRUE(reach([](const Game& g) { return g.GameState == "OFFENSE" && g.PromptedSide == g.RemoteClientSide; }));
  EXPECT_TRUE(p.hostWait->awaitingClient);
  const HostMoment before(p.host.game);
  const std::string call = PlayCallFrame(PlayCallOf(p.client, p.clientScreen.state(), "COMPUTER"));
  p.clientScreen.ComputerClicked();
  p.DeliverToHost();
  EXPECT_FALSE(HostMoment(p.host.game) == before) << "the host played on";
  EXPECT_EQ(p.hostWait->dropped, 0);

  // A call while the host's own side decides is dropped, and the game stays as it is.
  ASSERT_TRUE(reach([](const Game& g) { return g.PromptedSide == g.RemoteHostSide && g.GameState != "DEFENSE-CALL"; }));
  EXPECT_FALSE(p.hostWait->awaitingClient);
  const HostMoment hostsTurn(p.host.game);
  p.clientNet.Send(call);
  p.DeliverToHost();
  EXPECT_EQ(p.hostWait->dropped, 1);
  EXPECT_TRUE(HostMoment(p.host.game) == hostsTurn);
  EXPECT_TRUE(p.host.app.InternetHost);

  // A second call for one play box: the first was the answer.
  ASSERT_TRUE(reach([](const Game& g) { return g.PromptedSide == g.RemoteClientSide && g.GameState == "OFFENSE"; }));
  p.clientNet.Send(call);
  p.DeliverToHost();
  const int droppedBefore = p.hostWait->dropped;
  const HostMoment answered(p.host.game);
  if (!p.hostWait->awaitingClient) {
    p.clientNet.Send(call);
    p.DeliverToHost();
    EXPECT_EQ(p.hostWait->dropped, droppedBefore + 1);
    EXPECT_TRUE(HostMoment(p.host.game) == answered);
  }

  // Values that cannot be a call end the session; the game is unchanged.
  for (const char* what : {"name", "slot"}) {
    Pair q;
    ChooseOpponentSide(q.host, 1);
    SendGameStart(q.host, q.hostNet);
    q.Deliver();
    q.hostScreen.StartAndDrive();
    q.Deliver();
    PlayCallRecord bad = PlayCallOf(q.client, q.clientScreen.state(), "COMPUTER");
    if (std::string(what) == "name") bad.PlayCallName = "SCORE-TEN";
    else bad.BallHandlerSlot = 31;
    const HostMoment still(q.host.game);
    q.clientNet.Send(PlayCallFrame(bad));
    q.DeliverToHost();
    EXPECT_FALSE(q.host.app.InternetHost) << what;
    EXPECT_TRUE(HostMoment(q.host.game) == still) << what;
  }
}

TEST(GameLoopback, TheHostTakesOnlyACallThatFitsTheDecisionItWaitsFor) {
  Pair p;
  ChooseOpponentSide(p.host, 1);  // the client coaches side 1
  SendGameStart(p.host, p.hostNet);
  Game& g = p.host.game;
  ASSERT_EQ(g.RemoteClientSide, 1);
  const int periodStart = p.host.league.RulesRecord.MinutesPerPeriod * 600;
  struct Case {
    const char* state;
    int offense;
    const char* call;
    int clock;
    int timeoutsLeft;
    bool fits;
  };
  const Case cases[] = {
      {"OFFENSE", 1, "SHOOT", 3000, 3, true},
      {"OFFENSE", 2, "SHOOT", 3000, 3, false},  // the host's side has the ball
      {"OFFENSE", 1, "DRIVE", 3000, 3, true},
      {"OFFENSE", 2, "PASS", 3000, 3, false},
      {"OFFENSE", 1, "QUICK-PASS", 3000, 3, true},
      {"OFFENSE", 1, "USEPLAY", 3000, 3, true},
      {"OFFENSE", 2, "PLAYGRID", 3000, 3, false},
      {"OFFENSE", 1, "BURN", 3000, 3, true},
      {"FASTBREAK", 1, "FASTBREAK", 3000, 3, true},
      {"FASTBREAK", 2, "FASTBREAK", 3000, 3, false},
      {"OFFENSE", 1, "TIMEOUT", 3000, 3, true},
      {"OFFENSE", 1, "TIMEOUT", 3000, 0, false},         // out of timeouts
      {"OFFENSE", 1, "TIMEOUT", periodStart, 3, false},  // not at a period's start
      {"OFFENSE", 1, "DEFENSE-CALL", 3000, 3, false},
      {"DEFENSE-CALL", 2, "DEFENSE-CALL", 3000, 3, true},
      {"DEFENSE-CALL", 1, "SHOOT", 3000, 3, false},  // the offense waits for the defence
      {"FREETHROW-SHOOT", 1, "FREETHROW", 3000, 3, true},
      {"FREETHROW-WAIT", 2, "FREETHROW", 3000, 3, true},
      {"FREETHROW-SHOOT", 1, "SHOOT", 3000, 3, false},
      {"OFFENSE", 1, "FREETHROW", 3000, 3, false},
      {"DEADBALL", 2, "READY", 3000, 3, true},
      {"OFFENSE", 2, "COMPUTER", 3000, 3, true},
  };
  for (const Case& c : cases) {
    g.GameState = c.state;
    g.OffenseSide = static_cast<std::int16_t>(c.offense);
    g.DefenseSide = static_cast<std::int16_t>(3 - c.offense);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    EXPECT_EQ(p.hostScreen.ClientCallFits(c.call), c.fits) << c.call << " at " << c.state << " offense " << c.offense;
  }
}

// The client's coach presses, in turn, each kind of button its decisions offer (over a few
// games, as the rarer decisions come); every call it sends is taken by the host (none dropped)
// and, but for Continue, moves the host's game on.
TEST(GameLoopback, EveryKindOfTheClientsCallsRunsOnTheHost) {
  const std::set<std::string> wanted = {"SHOOT",   "DRIVE",   "PASS",      "QUICK-PASS", "PLAYGRID", "USEPLAY",
                                        "TIMEOUT", "BURN",    "FASTBREAK", "FREETHROW",  "READY",    "COMPUTER"};
  std::set<std::string> ran;
  int offenseTurns = 0;
  const auto allRan = [&] { return std::includes(ran.begin(), ran.end(), wanted.begin(), wanted.end()); };
  for (int game = 0; game < 6 && !allRan(); ++game) {
    Pair p;
    ChooseOpponentSide(p.host, 1);
    SendGameStart(p.host, p.hostNet);
    p.Deliver();
    p.hostScreen.StartAndDrive();
    Game& h = p.host.game;
    for (int stop = 0; stop < 2000 && !h.GameOver && !allRan(); ++stop) {
      p.Deliver();
      if (h.PromptedSide != h.RemoteClientSide) {
        HostDecides(p);
        continue;
      }
      ASSERT_TRUE(p.hostWait->awaitingClient) << "the client's decision was asked for";
      const std::size_t callsBefore = p.clientCalls.size();
      const HostMoment before(h);
      const std::string state = h.GameState.str();
      GameScreenController& screen = p.clientScreen;
      if (state == "DEFENSE-CALL") {
        screen.DefenseOkClicked(0, 0);
      } else if (state == "FREETHROW-SHOOT" || state == "FREETHROW-WAIT") {
        screen.FreeThrowClicked(false);
      } else if (state == "OFFENSE") {
        switch (offenseTurns++ % 9) {
          case 0: screen.CallPlayClicked(0); break;
          case 1: screen.TimeoutClicked(); break;
          case 2: screen.BurnClicked(); break;
          case 3: {
            screen.QuickPassClicked();
            const int handler = p.client.game.Play.BallHandlerPosition;
            screen.CustomPlayerClicked(handler == 1 ? 2 : 1, false, false);
            break;
          }
          case 4: screen.PlayGridClicked(1); break;
          case 5: screen.ShootClicked(); break;
          case 6: screen.DriveClicked(); break;
          case 7: screen.PassClicked(); break;
          default: screen.ComputerClicked(); break;
        }
      } else if (state == "FASTBREAK") {
        screen.FastbreakClicked();
      }
      // A button refused (no time left for it, the opening ceremony) leaves CPU or Continue.
      for (int press = 0; press < 3 && p.clientCalls.size() == callsBefore; ++press) {
        const std::vector<PlayButton> offered = OfferedButtons(p.client, screen.LastStop());
        if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end())
          screen.ComputerClicked();
        else
          screen.ContinueClicked();
      }
      ASSERT_EQ(p.clientCalls.size(), callsBefore + 1) << "one call at " << state;
      const std::string call = p.clientCalls.back();
      p.DeliverToHost();
      ASSERT_EQ(p.hostWait->dropped, 0) << call << " at " << state;
      // Continue may bring the host's driver back to the same dead ball (its own coach next).
      if (call != "READY") {
        EXPECT_FALSE(HostMoment(h) == before) << call << " at " << state << " changed nothing";
      }
      ran.insert(call);
    }
    if (!h.GameOver) {
      EXPECT_TRUE(p.host.app.InternetHost);
    }
  }
  for (const std::string& call : wanted) EXPECT_TRUE(ran.count(call)) << call << " never ran";
}

// Before the tip each coach's Continue takes one step: the visitor's moves the game from
// "JUMPBALL-1" to "JUMPBALL-2", the home coach's runs the tip. So one Continue on each side
// starts the game, whichever side the client coaches.
TEST(GameLoopback, BeforeTheTipEachCoachsContinueTakesOneStep) {
  for (const int clientSide : {1, 2}) {
    Pair p;
    // The anthems take clicks of their own.
    for (Session* copy : {&p.host, &p.client}) copy->settings.SettingsRecord.NationalAnthem = 0;
    ChooseOpponentSide(p.host, clientSide);
    ASSERT_TRUE(SendGameStart(p.host, p.hostNet));
    p.Deliver();
    p.hostScreen.StartAndDrive();
    p.Deliver();
    Game& h = p.host.game;
    ASSERT_EQ(h.GameState, "JUMPBALL-1") << clientSide;
    ASSERT_FALSE(h.GameStarted);
    for (const int side : {1, 2}) {
      ASSERT_EQ(h.PromptedSide, side) << "client on side " << clientSide;
      if (side == clientSide) {
        ASSERT_EQ(p.client.game.PromptedSide, side) << clientSide;
        p.clientScreen.ContinueClicked();
        ASSERT_FALSE(p.clientCalls.empty());
        EXPECT_EQ(p.clientCalls.back(), "READY");
        p.DeliverToHost();
        EXPECT_EQ(p.hostWait->dropped, 0);
      } else {
        p.hostScreen.ContinueClicked();
      }
      p.Deliver();
      if (side == 1) {
        EXPECT_EQ(h.GameState, "JUMPBALL-2") << "client on side " << clientSide;
        EXPECT_FALSE(h.GameStarted);
      }
    }
    EXPECT_TRUE(h.GameStarted) << "client on side " << clientSide;
    EXPECT_NE(h.GameState, "JUMPBALL-2");
  }
}

TEST(GameLoopback, ABadStartMessageEndsTheSession) {
  Pair p;
  std::string told;
  p.clientNet.windows.Tell = [&](std::string_view m) { told = m; };
  ChooseOpponentSide(p.host, 1);
  p.host.SideTeams[2] = p.host.SideTeams[1];  // one team on both sides
  p.hostNet.Send(GameDataFrame(p.host));
  p.Deliver();
  EXPECT_EQ(told, kBadDataMessage);
  EXPECT_FALSE(p.client.app.InternetClient);
  EXPECT_FALSE(p.client.game.GameSessionOpen && p.client.game.InternetClient);
}

}  // namespace
}  // namespace zo::net

// ---- a whole game played to its end ----
namespace zo::net {
namespace {

// What the host's league files hold of the game's two teams.
struct HostLeagueFigures {
  std::array<int, 3> decisions{};  // [side] wins plus losses of the team
  std::array<std::array<int, 2>, 3> fieldGoals{};  // [side][line] the roster's season field goals made
};

HostLeagueFigures FiguresOnDisk(const test::TestLeague& league) {
  test::HeadlessGames reread(league, 0, 1);
  const Session& s = reread.session();
  HostLeagueFigures f;
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    const TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[k])];
    f.decisions[k] = team.Wins + team.Losses;
    for (int slot = 1; slot <= 30; ++slot)
      for (std::size_t line = 0; line < 2; ++line) f.fieldGoals[k][line] += s.Rosters[k][slot].Stats[line].FieldGoalsMade;
  }
  return f;
}

TEST(WholeHeadToHeadGame, PlaysToItsEndWithBothScreensInStep) {
  test::HeadToHeadGame game;
  const auto clientFilesBefore = FolderBytes(game.clientGames.league().folder);
  const HostLeagueFigures before = FiguresOnDisk(game.hostGames.league());
  ASSERT_TRUE(game.host.game.ScheduledGame) << "the teams' scheduled game";

  ASSERT_TRUE(game.Play()) << "GAMEDONE reached the client";
  EXPECT_TRUE(game.told.empty()) << game.told.front();
  EXPECT_EQ(game.hostWait->dropped, 0);
  EXPECT_EQ(game.host.game.ClientAnswersWaitedOut, 0);
  EXPECT_GT(game.clientDecisions, 20);
  EXPECT_GT(game.hostDecisions, 20);
  EXPECT_GE(game.host.game.Period, 4);

  // The order of the messages: every shown play is answered twice before the host sends
  // anything more; each period's first message is its play box, then its update; the client's
  // timeout is followed by an update before the next play box; the game ends with the last
  // play's update and GAMEDONE.
  const std::vector<std::string>& log = game.Log();
  const std::vector<int>& periods = game.LogPeriods();
  int plays = 0, periodEnds = 0, timeouts = 0;
  int lastPeriod = 1;
  std::vector<std::size_t> hostAt;  // indexes of the host's messages
  for (std::size_t i = 0; i < log.size(); ++i)
    if (log[i].starts_with("H ")) hostAt.push_back(i);
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::string& m = log[i];
    if (m == "H PLAYBYPLAY") {
      ++plays;
      ASSERT_LT(i + 2, log.size());
      EXPECT_EQ(log[i + 1], "C CLIENT-RECEIVED-PBP") << "play at " << i;
      EXPECT_EQ(log[i + 2], "C CLIENT-VIEWED-PBP") << "play at " << i;
    }
    if (m == "C CLIENT-RECEIVED-PBP") {
      EXPECT_EQ(log[i - 1], "H PLAYBYPLAY") << i;
    }
    if (m == "C CLIENT-VIEWED-PBP") {
      EXPECT_EQ(log[i - 2], "H PLAYBYPLAY") << i;
    }
    if (m.starts_with("H ") && periods[i] > lastPeriod && i > 10) {
      ++periodEnds;
      lastPeriod = periods[i];
      // The new period's updates (one more at half time) and its play box come before any
      // play of it.
      std::set<std::string> opening;
      int updates = 0;
      for (auto k = std::find(hostAt.begin(), hostAt.end(), i); k != hostAt.end() && log[*k] != "H PLAYBYPLAY"; ++k) {
        if (log[*k] == "H LINEUP") continue;  // the new period's fives
        opening.insert(log[*k]);
        updates += log[*k] == "H UPDATE";
      }
      EXPECT_EQ(opening, (std::set<std::string>{"H PLAYBOX", "H UPDATE"})) << "period " << periods[i] << " at " << i;
      EXPECT_LE(updates, periods[i] == 3 ? 2 : 1) << "period " << periods[i];
    }
    if (m == "C PLAYCALL TIMEOUT") {
      ++timeouts;
      // The timeout's update, then the play box of the decision after it.
      const auto next = std::find_if(hostAt.begin(), hostAt.end(), [i](std::size_t k) { return k > i; });
      ASSERT_NE(next, hostAt.end());
      std::vector<std::string> after;
      for (auto k = next; k != hostAt.end() && log[*k] != "H PLAYBOX"; ++k)
        if (log[*k] != "H PLAYBYPLAY" && log[*k] != "H LINEUP") after.push_back(log[*k]);
      EXPECT_EQ(after, std::vector<std::string>{"H UPDATE"}) << "timeout at " << i;
    }
  }
  EXPECT_GT(plays, 150);
  // The substitution passes sent the fives, and the client's are the host's at the end.
  EXPECT_GT(std::count(log.begin(), log.end(), "H LINEUP"), 10);
  for (int side = 1; side <= 2; ++side)
    EXPECT_EQ(game.client.game.Side(side).OnCourtLineups, game.host.game.Side(side).OnCourtLineups) << side;
  EXPECT_GE(periodEnds, 3);
  EXPECT_EQ(timeouts, 1);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 1], "H GAMEDONE");
  EXPECT_EQ(log[log.size() - 2], "H UPDATE");

  // Both programs show the same box score.
  // Both programs show the same box score (the host's teams' records of the season stay on
  // the host: the line score's records are left out).
  ASSERT_FALSE(game.HostBoxScore().empty());
  // The team extras below the players (second-chance and paint points, team rebounds, notes)
  // come from the host's whole event log, which no message carries: the comparison ends there.
  const auto withoutRecords = [](std::vector<std::string> lines) {
    const auto extras = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(" Second Chance"); });
    lines.erase(extras, lines.end());
    for (std::size_t i = 3; i < 5 && i < lines.size(); ++i)
      if (lines[i].size() > 30) lines[i].replace(15, 15, std::string(15, ' '));
    return lines;
  };
  const std::vector<std::string> clientBox = withoutRecords(game.ClientBoxScore());
  const std::vector<std::string> hostBox = withoutRecords(game.HostBoxScore());
  EXPECT_GT(hostBox.size(), 30u);
  EXPECT_EQ(clientBox.size(), hostBox.size());
  for (std::size_t i = 0; i < std::min(clientBox.size(), hostBox.size()); ++i) EXPECT_EQ(clientBox[i], hostBox[i]) << "box line " << i;

  // The host's league holds the game once; the client's league files are as they were.
  EXPECT_EQ(game.hostGamesCounted, 1);
  const HostLeagueFigures after = FiguresOnDisk(game.hostGames.league());
  for (int side = 1; side <= 2; ++side) {
    const auto k = static_cast<std::size_t>(side);
    EXPECT_EQ(after.decisions[k], before.decisions[k] + 1) << side;
    int gameFieldGoals = 0;
    for (int slot = 1; slot <= 30; ++slot) gameFieldGoals += game.host.Rosters[k][slot].Stats[2].FieldGoalsMade;
    const int counted = (after.fieldGoals[k][0] - before.fieldGoals[k][0]) + (after.fieldGoals[k][1] - before.fieldGoals[k][1]);
    EXPECT_EQ(counted, gameFieldGoals) << side;
  }
  EXPECT_EQ(FolderBytes(game.clientGames.league().folder), clientFilesBefore);
  // The client's box went to the game's own folder, and its league folder is its own again.
  EXPECT_EQ(game.clientBoxViewProblem, "");
  const fs::path gameFolder = DataRoot() / std::string(kClientGameFolder);
  EXPECT_TRUE(fs::exists(gameFolder / "ZPC.txt"));
  EXPECT_TRUE(fs::exists(gameFolder / "TempBox"));
  EXPECT_TRUE(fs::equivalent(game.client.league.LeagueFolder, game.clientGames.league().folder));
}

}  // namespace
}  // namespace zo::net
