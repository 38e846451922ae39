// Two copies in one process, each with its own league, over a link that hands each side's bytes
// to the other's receive loop: the coaching messages and the chat of a game in progress.
#include <gtest/gtest.h>

#include "data/NumText.h"
#include "engine/Substitutions.h"
#include "game/GameScreenController.h"
#include "narration/NarratorVoice.h"
#include "net/Chat.h"
#include "net/Coaching.h"
#include "net/GameLink.h"
#include "net/GameStart.h"
#include "net/HeadToHead.h"
#include "net/Lineup.h"
#include "net/PlayCall.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/NetPipe.h"
#include "support/RecordingSpeech.h"

namespace zo::net {
namespace {


struct Pair : test::PipedCopies {
  std::shared_ptr<HostCallWait> hostWait;
  std::shared_ptr<CoachingCounts> hostCoaching;
  ChatRoom hostChat{host, hostNet};
  ChatRoom clientChat{client, clientNet};
  test::RecordingSpeech hostVoice, clientVoice;
  int hostShown = 0, clientShown = 0;

  Pair() {
    hostWait = InstallHostGame(hostNet, host, [this] { return &hostScreen; });
    InstallClientGame(clientNet, {nullptr, [this](const ClientPlayBox& box) {
                                    clientScreen.ShowHostPlayBox(box.stop, box.prompt);
                                  },
                                  nullptr, nullptr});
    hostCoaching = InstallCoaching(hostNet, host);
    InstallCoaching(clientNet, client);
    InstallChat(hostNet, hostChat);
    InstallChat(clientNet, clientChat);
    // Showing a window activates it, which builds the names.
    hostChat.hooks.Show = [this] {
      ++hostShown;
      hostChat.RebuildNames();
    };
    clientChat.hooks.Show = [this] {
      ++clientShown;
      clientChat.RebuildNames();
    };
    host.speech = &hostVoice;
    client.speech = &clientVoice;
    clientScreen.links().SendPlayCall = [this](Session& s, std::string_view call) {
      SendPlayCall(s, clientNet, clientScreen.state(), call);
    };
    Connect();
    ChooseOpponentSide(host, 1);  // the client coaches the visitor
    EXPECT_TRUE(SendGameStart(host, hostNet));
    Deliver();
    hostScreen.StartAndDrive();
    Deliver();
  }
  ~Pair() {
    UninstallCoaching(host);
    UninstallCoaching(client);
  }

  // The host's coach decides (for both sides, as the client's calls would) until `there`.
  bool Reach(const std::function<bool(const Game&)>& there) {
    for (int stop = 0; stop < 300; ++stop) {
      Deliver();
      DeliverToHost();
      if (there(host.game)) return true;
      Game& hg = host.game;
      if (hg.GameState == "DEFENSE-CALL") {
        const std::int16_t local = hg.LocalSide;
        hg.LocalSide = hg.PromptedSide;
        hostScreen.DefenseOkClicked(2, 0);
        hg.LocalSide = local;
        continue;
      }
      const std::vector<PlayButton> offered = OfferedButtons(host, hostScreen.LastStop());
      if (std::find(offered.begin(), offered.end(), PlayButton::Computer) != offered.end()) hostScreen.RunComputerChosen();
      else hostScreen.RunContinueChosen();
    }
    return false;
  }
};

TEST(CoachingLoopback, TheHostsFivesReachTheClientAfterEverySubstitutionPass) {
  Pair p;
  // The opening substitutions sent both fives: the client never needed them copied.
  EXPECT_GT(p.toClient.Count("LINEUP"), 0);
  ASSERT_TRUE(p.Reach([](const Game& g) { return g.Period == 2; }));
  p.Deliver();
  for (int side = 1; side <= 2; ++side)
    EXPECT_EQ(p.client.game.Side(side).OnCourtLineups, p.host.game.Side(side).OnCourtLineups) << side;
  EXPECT_TRUE(p.host.app.InternetHost);
  EXPECT_TRUE(p.client.app.InternetClient);
}

TEST(CoachingLoopback, EachCoachChangesHisMatchupsAndTheOtherCopyShowsThem) {
  Pair p;
  const int clientSide = p.host.game.RemoteClientSide;
  const int hostSide = p.host.game.RemoteHostSide;
  // The client's coach drags a matchup at his own decision.
  ASSERT_TRUE(p.Reach([](const Game& g) {
    return g.PromptedSide == g.RemoteClientSide && !g.GameState.IsOneOf({"DEFENSE", "FREETHROW-WAIT", "DEADBALL-DEFENSE"});
  }));
  p.Deliver();
  const auto hostsViewBefore = p.host.game.Side(clientSide).DefensiveMatchups;
  p.clientScreen.MatchupPressed(0);
  p.clientScreen.MatchupReleased(2);
  const auto clients = p.client.game.Side(clientSide).DefensiveMatchups;
  ASSERT_NE(clients, hostsViewBefore) << "the drag exchanged two defenders";
  ASSERT_EQ(p.toHost.names.back(), "STRATEGY");
  p.DeliverToHost();
  EXPECT_EQ(p.host.game.Side(clientSide).DefensiveMatchups, clients);
  EXPECT_TRUE(p.host.app.InternetHost);

  // The host's coach matches by position on his own turn; the client's screen shows it.
  ASSERT_TRUE(p.Reach([](const Game& g) {
    return g.PromptedSide == g.RemoteHostSide && (g.GameState == "OFFENSE" || g.GameState == "DEFENSE-CALL");
  }));
  p.Deliver();
  auto& hostMatchups = p.host.game.Side(hostSide).DefensiveMatchups;
  hostMatchups = {0, 3, 1, 2, 5, 4};
  p.hostScreen.MatchByPositionClicked();
  if (hostMatchups == std::array<std::int16_t, 6>{0, 3, 1, 2, 5, 4}) {
    // The matchup side was the client's: the host drags his own instead.
    p.hostScreen.MatchupPressed(0);
    p.hostScreen.MatchupReleased(1);
  }
  ASSERT_EQ(p.toClient.names.back(), "STRATEGY");
  p.Deliver();
  EXPECT_EQ(p.client.game.Side(hostSide).DefensiveMatchups, p.host.game.Side(hostSide).DefensiveMatchups);
  EXPECT_TRUE(p.client.app.InternetClient);
}

TEST(CoachingLoopback, ARotationAtADeadBallRebuildsTheFiveAndSendsItBackButNotInLivePlay) {
  Pair p;
  const int clientSide = p.host.game.RemoteClientSide;
  // Live play after the tip: the plan is stored, nothing comes back.
  ASSERT_TRUE(p.Reach([](const Game& g) { return g.GameStarted && g.GameState == "OFFENSE" && g.Play.AfterTimeout == 0; }));
  p.Deliver();
  SidePlayer(p.client, clientSide, 12).RotationGrid[0][0] = 5;
  const auto fives = p.host.game.Side(clientSide).OnCourtLineups;
  const int lineupsBefore = p.toClient.Count("LINEUP");
  SendRotation(p.client, p.clientNet);
  p.DeliverToHost();
  EXPECT_EQ(SidePlayer(p.host, clientSide, 12).RotationGrid[0][0], 5) << "stored";
  EXPECT_EQ(p.toClient.Count("LINEUP"), lineupsBefore) << "nothing sent";
  EXPECT_EQ(p.host.game.Side(clientSide).OnCourtLineups, fives);

  // At a dead ball: the side's five is rebuilt by the plan, and the fives go to the client.
  ASSERT_TRUE(p.Reach([](const Game& g) { return g.GameState == "DEADBALL-OFFENSE"; }));
  p.Deliver();
  // A plan that puts five of the bench on the court for the rest of the game.
  const auto onCourt = p.host.game.Side(clientSide).OnCourtLineups;
  std::vector<int> bench;
  for (int slot = 1; slot <= 30 && bench.size() < 5; ++slot) {
    bool playing = false;
    for (int q = 1; q <= 5; ++q) playing = playing || onCourt[static_cast<std::size_t>(q)] == slot;
    const PlayerRecord& player = SidePlayer(p.client, clientSide, slot);
    if (!playing && player.TeamNumber == p.client.SideTeams[static_cast<std::size_t>(clientSide)] &&
        p.host.game.Player(clientSide, slot).InGameInjuries == 0)
      bench.push_back(slot);
  }
  ASSERT_EQ(bench.size(), 5u);
  for (int slot = 1; slot <= 30; ++slot) {
    PlayerRecord& player = SidePlayer(p.client, clientSide, slot);
    for (auto& slice : player.RotationGrid) slice.fill(0);
  }
  for (std::size_t k = 0; k < 5; ++k)
    for (auto& slice : SidePlayer(p.client, clientSide, bench[k]).RotationGrid) slice[k] = static_cast<std::uint8_t>(k + 1);
  const int lineupsAtDeadBall = p.toClient.Count("LINEUP");
  const auto ownSwitch = p.host.game.Side(clientSide).UseRotationGridFlags;
  SendRotation(p.client, p.clientNet);
  p.DeliverToHost();
  EXPECT_GT(p.toClient.Count("LINEUP"), lineupsAtDeadBall);
  EXPECT_EQ(p.host.game.Side(clientSide).UseRotationGridFlags, ownSwitch);
  int fromPlan = 0;
  for (int q = 1; q <= 5; ++q)
    fromPlan += std::count(bench.begin(), bench.end(), OnCourt(p.host, clientSide, q)) > 0;
  EXPECT_GT(fromPlan, 0) << "the plan's players came on";
  p.Deliver();
  EXPECT_EQ(p.client.game.Side(clientSide).OnCourtLineups, p.host.game.Side(clientSide).OnCourtLineups);
  EXPECT_TRUE(p.host.app.InternetHost);
}

// The position checks run after the pass's fives went out; when they move players the client
// must get the fives again, or it holds two players at each other's places until the next pass.
TEST(CoachingLoopback, FivesMovedByThePositionChecksReachTheClient) {
  Pair p;
  ASSERT_TRUE(p.Reach([](const Game& g) { return g.GameStarted && g.GameState == "DEADBALL-OFFENSE"; }));
  p.Deliver();
  Game& hg = p.host.game;
  const int side = hg.RemoteClientSide;
  // The side's power forward and centre stand at each other's places: each may play there, so
  // nobody is taken off, but the centre's check puts them back after the fives went out.
  auto& five = hg.Side(side).OnCourtLineups;
  PlayerRecord& forward = SidePlayer(p.host, side, five[4]);
  PlayerRecord& centre = SidePlayer(p.host, side, five[5]);
  forward.PrimaryPosition = 4;
  centre.PrimaryPosition = 5;
  forward.SecondaryPosition = forward.SpotPosition = centre.SecondaryPosition = centre.SpotPosition = 0;
  forward.PlayablePositions[4] = centre.PlayablePositions[3] = 1;
  std::swap(five[4], five[5]);
  hg.Side(side).AutoSubFoulTroubleFlags = hg.Side(side).AutoSubTiredFlags = 1;
  const auto misplaced = five;
  ComputerSubstitutions(p.host);
  ASSERT_NE(hg.Side(side).OnCourtLineups, misplaced) << "the checks put the forward and the centre back";
  p.Deliver();
  for (int s = 1; s <= 2; ++s) EXPECT_EQ(p.client.game.Side(s).OnCourtLineups, hg.Side(s).OnCourtLineups) << s;
  EXPECT_TRUE(p.client.app.InternetClient);
}

TEST(CoachingLoopback, AChatLineEachWayShowsTheSendersNamePopsUpAndIsSpoken) {
  Pair p;
  for (Session* s : {&p.host, &p.client}) {
    s->settings.SettingsRecord.NarrateChatMessages = 1;
    s->settings.SettingsRecord.Narrator = 1;
  }
  SideTeam(p.host, 1).CoachName = "Hank Iba";
  SideTeam(p.host, 2).CoachName = "Dean Smith";
  p.Deliver();
  SideTeam(p.client, 1).CoachName = "Hank Iba";
  SideTeam(p.client, 2).CoachName = "Dean Smith";
  const int hostShownBefore = p.hostShown;

  // The host's user opened the chat window (its names are built) and writes first.
  p.hostChat.RebuildNames();
  ASSERT_TRUE(p.hostChat.SendTyped("Good luck tonight"));
  EXPECT_EQ(p.hostChat.Lines().back(), "Dean>Good luck tonight");
  p.Deliver();
  EXPECT_EQ(p.clientChat.Lines(), std::vector<std::string>{"Dean>Good luck tonight"});
  EXPECT_EQ(p.clientShown, 1);
  EXPECT_EQ(p.clientVoice.Texts(), std::vector<std::string>{ApplyNarratorTranslations(p.client, "Good luck tonight")});

  ASSERT_TRUE(p.clientChat.SendTyped("Thanks, you too"));
  EXPECT_EQ(p.clientChat.Lines().back(), "Hank>Thanks, you too");
  p.DeliverToHost();
  EXPECT_EQ(p.hostChat.Lines().back(), "Hank>Thanks, you too");
  EXPECT_GT(p.hostShown, hostShownBefore);
  EXPECT_EQ(p.hostVoice.Texts().back(), ApplyNarratorTranslations(p.host, "Thanks, you too"));
  EXPECT_TRUE(p.host.app.InternetHost);
  EXPECT_TRUE(p.client.app.InternetClient);
}

}  // namespace
}  // namespace zo::net
