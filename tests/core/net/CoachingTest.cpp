// The coaching messages: LINEUP, CLIENT-LINEUP, ROTATION and STRATEGY as bytes, their checks,
// and what each receiver stores (or refuses).
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "net/Coaching.h"
#include "net/Frames.h"
#include "net/HeadToHead.h"
#include "net/Lineup.h"
#include "net/Records.h"
#include "net/Strategy.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/TestGame.h"

namespace zo::net {
namespace {

// Goes through unsigned char because plain char may be signed: the byte 200 could otherwise come
// back as -56 and fail a comparison with the int that was stored. There is no bounds check, so
// callers must keep `at` below the string's size.
int U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b[at]); }
// Dereferences the lookup's result directly, so the name must be that of a registered frame kind.
const FrameKind& Kind(std::string_view name) { return *FindFrameKind(name); }
// Keeps the int slot and position counters usable as array indexes without sign-conversion
// warnings. A negative argument would wrap to a huge index, so pass only zero or more.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Every byte of `payload` outside `used` is zero.
void ExpectZeroOutside(const std::string& payload, const std::set<std::size_t>& used, const char* what) {
  for (std::size_t at = 0; at < payload.size(); ++at)
    if (!used.count(at)) {
      // A failed ASSERT returns from this helper only: it stops at the first stray byte, and the
      // calling test carries on with its next statement. `what` names the message in the failure
      // text.
      ASSERT_EQ(U8(payload, at), 0) << what << " byte " << at;
    }
}

TEST(CoachingRecords, EachKindUsesItsBytesOfItsPayload) {
  struct Case {
    const char* name;
    std::size_t used, payload, total;
  };
  // The payload size is fixed per kind and larger than the record, so the rest is filler. The
  // total adds the 20-byte header in which the frame's name stands: 100 + 20 = 120 for LINEUP,
  // 3500 + 20 = 3520 for ROTATION.
  const Case cases[] = {{"LINEUP", RecordBytes<LineupRecord>(), 100, 120},
                        {"CLIENT-LINEUP", RecordBytes<ClientLineupRecord>(), 1000, 1020},
                        {"ROTATION", RecordBytes<RotationRecord>(), 3500, 3520},
                        {"STRATEGY", RecordBytes<StrategyRecord>(), 530, 550}};
  // The sizes follow from the layouts tested below. LINEUP is 3 rows of 6 bytes, row 0 unused.
  // CLIENT-LINEUP is 5 slots, 3 switches and 1 substitute. ROTATION is 20 slices of 5 positions by
  // 30 slots (3000) plus a depth chart of 5 by 30 (150). STRATEGY ends with its last setting at
  // byte 274, hence 275.
  const std::size_t expectedUsed[] = {18, 9, 3150, 275};
  for (std::size_t i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(c.used, expectedUsed[i]) << c.name;
    EXPECT_EQ(Kind(c.name).recordLength, c.used) << c.name;
    EXPECT_EQ(Kind(c.name).payload, c.payload) << c.name;
    EXPECT_EQ(Kind(c.name).total, c.total) << c.name;
  }
}

TEST(LineupMessage, BothFivesAtSixTimesTheSidePlusThePosition) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  s.game.InternetHost = true;
  // Index 0 of a line-up is unused, and the positions are 1 to 5. The ten slots differ between the
  // sides at the same position, so a frame with the two sides exchanged would not match.
  s.game.Side(1).OnCourtLineups = {0, 3, 1, 4, 5, 9};
  s.game.Side(2).OnCourtLineups = {0, 12, 6, 2, 7, 30};
  const std::string frame = LineupFrame(s);
  ASSERT_EQ(frame.size(), 120u);
  // The name is padded with spaces to the full 20 bytes, which is why the payload can be cut off
  // at a fixed place for every kind.
  EXPECT_EQ(frame.substr(0, 20), "LINEUP              ");
  const std::string payload = frame.substr(20);
  // Offset is 6 * side + position. Side 1, position 1 lands at 6 + 1 = 7 and holds slot 3; side 2,
  // position 5 lands at 12 + 5 = 17 and holds slot 30. Bytes 0 to 6 and byte 12 belong to side 0
  // or position 0 and stay zero.
  const std::vector<std::pair<std::size_t, int>> golden = {{7, 3},  {8, 1},  {9, 4},  {10, 5}, {11, 9},
                                                           {13, 12}, {14, 6}, {15, 2}, {16, 7}, {17, 30}};
  std::set<std::size_t> used;
  for (auto [at, slot] : golden) {
    EXPECT_EQ(U8(payload, at), slot) << at;
    used.insert(at);
  }
  ExpectZeroOutside(payload, used, "LINEUP");

  // The client takes both fives; before the first play side 1 has the ball.
  auto client = test::MakeTestGame();
  Game& c = client->game;
  // Zero on both sides stands for a game in which no play has begun. The receiver fills in 1 and 2
  // only from this state; the second receipt below starts from 2 and 1 and must leave them alone,
  // or a line-up arriving in mid-game would hand the ball to the other side.
  c.OffenseSide = 0;
  c.DefenseSide = 0;
  ASSERT_TRUE(ValidLineupPayload(payload));
  ReceiveLineup(*client, payload);
  EXPECT_EQ(c.Side(1).OnCourtLineups, s.game.Side(1).OnCourtLineups);
  EXPECT_EQ(c.Side(2).OnCourtLineups, s.game.Side(2).OnCourtLineups);
  EXPECT_EQ(c.OffenseSide, 1);
  EXPECT_EQ(c.DefenseSide, 2);
  // Once play has begun the possession is the game's own.
  c.OffenseSide = 2;
  c.DefenseSide = 1;
  ReceiveLineup(*client, payload);
  EXPECT_EQ(c.OffenseSide, 2);
  EXPECT_EQ(c.DefenseSide, 1);

  // A slot past the roster cannot index it.
  std::string bad = payload;
  // Byte 17 is side 2's position 5. Slot 30 is the highest the check lets through, so 31 is the
  // nearest value that must fail.
  bad[17] = 31;
  EXPECT_FALSE(ValidLineupPayload(bad));
  // Slot 0 passes here, so an empty position is legal in the host's LINEUP. The client's own
  // line-up is treated more strictly: there the receiver answers EmptyPosition.
  bad[17] = 0;
  EXPECT_TRUE(ValidLineupPayload(bad));
}

TEST(ClientLineupMessage, TheFiveTheSwitchesAndTheFreeThrowSubstitute) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  Game& g = s.game;
  g.InternetClient = true;
  g.PromptedSide = 2;
  g.Side(2).OnCourtLineups = {0, 8, 2, 3, 11, 5};
  g.Side(2).AutoSubTiredFlags = 1;
  g.Side(2).AutoSubFoulTroubleFlags = 0;
  g.Side(2).UseRotationGridFlags = 1;
  g.FreeThrowSubstitute = 10;
  const std::string frame = ClientLineupFrame(ClientLineupOf(s));
  ASSERT_EQ(frame.size(), 1020u);
  const std::string payload = frame.substr(20);
  // Positions 1 to 5 move down to bytes 0 to 4, because the record has no unused first element.
  // Bytes 5 to 7 are the tired, foul-trouble and rotation switches in that order, and byte 8 is
  // the free-throw substitute.
  const int golden[] = {8, 2, 3, 11, 5, 1, 0, 1, 10};
  std::set<std::size_t> used;
  for (std::size_t at = 0; at < 9; ++at) {
    EXPECT_EQ(U8(payload, at), golden[at]) << at;
    used.insert(at);
  }
  ExpectZeroOutside(payload, used, "CLIENT-LINEUP");
}

// A host whose client coaches side 1 at the client's bench decision.
std::unique_ptr<Session> HostAtClientsBench() {
  // The caller must hold on to the returned pointer, since the tests work through references into
  // the session. The state meets both conditions for a client's line-up to be due: the prompted
  // side is the client's, and the bench panel flag is set. Two of the refusal cases each undo one
  // of them.
  auto owned = test::MakeTestGame();
  Game& g = owned->game;
  g.InternetHost = true;
  owned->app.InternetHost = true;
  g.RemoteClientSide = 1;
  g.RemoteHostSide = 2;
  g.LocalSide = 2;
  g.PromptedSide = 1;
  g.ClientBenchPanelDue = 1;
  g.GameState = "DEADBALL-OFFENSE";
  g.Side(1).OnCourtLineups = {0, 1, 2, 3, 4, 5};
  return owned;
}

TEST(ClientLineupMessage, TheHostTakesOnlyFiveDifferentPlayersWhoMayPlayAtTheClientsBench) {
  struct Case {
    const char* what;
    std::function<void(Session&, ClientLineupRecord&)> change;
    ClientLineupAnswer answer;
  };
  // Each case changes one thing in a setup that would otherwise be accepted. Slot 6 is the player
  // coming on for slot 1, so the fouled-out, ejected and injured cases spoil player 6, and the
  // others alter the record or the moment.
  const Case cases[] = {
      {"a bench player comes on", [](Session&, ClientLineupRecord&) {}, ClientLineupAnswer::Taken},
      {"a fouled-out player",
       [](Session& s, ClientLineupRecord&) { SidePlayer(s, 1, 6).Stats[2].PersonalFouls = Rules(s).FoulOutLimit; },
       ClientLineupAnswer::MayNotPlay},
      {"an ejected player", [](Session& s, ClientLineupRecord&) { s.game.Player(1, 6).EjectedFlags = 1; },
       ClientLineupAnswer::MayNotPlay},
      {"a player hurt in the game", [](Session& s, ClientLineupRecord&) { s.game.Player(1, 6).InGameInjuries = 4; },
       ClientLineupAnswer::MayNotPlay},
      {"a slot of no player of the side", [](Session&, ClientLineupRecord& r) { r.OnCourt[4] = 25; },
       ClientLineupAnswer::MayNotPlay},
      {"a fouled-out free-throw substitute",
       [](Session& s, ClientLineupRecord& r) {
         // The five itself is acceptable here, so the refusal can come only from the substitute. A
         // value of 0, as in the accepted case, names nobody and is not refused.
         r.FreeThrowSubstitute = 9;
         SidePlayer(s, 1, 9).Stats[2].PersonalFouls = Rules(s).FoulOutLimit;
       },
       ClientLineupAnswer::MayNotPlay},
      {"one slot twice", [](Session&, ClientLineupRecord& r) { r.OnCourt[3] = r.OnCourt[0]; },
       ClientLineupAnswer::SlotTwice},
      {"an empty position", [](Session&, ClientLineupRecord& r) { r.OnCourt[2] = 0; },
       ClientLineupAnswer::EmptyPosition},
      {"the host's side decides", [](Session& s, ClientLineupRecord&) { s.game.PromptedSide = 2; },
       ClientLineupAnswer::NotDue},
      {"no bench decision due", [](Session& s, ClientLineupRecord&) { s.game.ClientBenchPanelDue = 0; },
       ClientLineupAnswer::NotDue},
  };
  for (const Case& c : cases) {
    auto owned = HostAtClientsBench();
    Session& s = *owned;
    ClientLineupRecord r;
    // The record counts positions from 0 while the game counts them from 1, so {6, 2, 3, 4, 5}
    // must be stored as {0, 6, 2, 3, 4, 5}.
    r.OnCourt = {6, 2, 3, 4, 5};
    r.AutoSubTired = 1;
    r.UseRotationGrid = 1;
    r.FreeThrowSubstitute = 0;
    c.change(s, r);
    const std::string payload = ClientLineupFrame(r).substr(20);
    // All of these records pass the byte check, even slot 25 and a repeated slot, since it looks
    // at value ranges alone. Who may play, duplicates and timing depend on the game and are judged
    // in ReceiveClientLineup, which answers with a reason instead of failing the payload.
    ASSERT_TRUE(ValidClientLineup(payload)) << c.what;
    const auto before = s.game.Side(1).OnCourtLineups;
    EXPECT_EQ(ReceiveClientLineup(s, payload), c.answer) << c.what;
    if (c.answer == ClientLineupAnswer::Taken) {
      EXPECT_EQ(s.game.Side(1).OnCourtLineups, (std::array<std::int16_t, 6>{0, 6, 2, 3, 4, 5})) << c.what;
      EXPECT_EQ(s.game.Side(1).AutoSubTiredFlags, 1) << c.what;
      EXPECT_EQ(s.game.Side(1).UseRotationGridFlags, 1) << c.what;
    } else {
      EXPECT_EQ(s.game.Side(1).OnCourtLineups, before) << c.what << ": nothing stored";
      // The record carries the tired switch as 1, so a 0 here proves that a refusal leaves the
      // switches alone as well as the five. Storing them before the last check would break this.
      EXPECT_EQ(s.game.Side(1).AutoSubTiredFlags, 0) << c.what << ": nothing stored";
    }
    // The host's own five is never touched.
    EXPECT_EQ(s.game.Side(2).OnCourtLineups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5})) << c.what;
  }
}

TEST(ClientLineupMessage, ValuesNoClientSendsFailTheCheck) {
  const std::vector<std::pair<const char*, std::function<void(ClientLineupRecord&)>>> cases = {
      {"slot 31", [](ClientLineupRecord& r) { r.OnCourt[2] = 31; }},
      {"slot 255", [](ClientLineupRecord& r) { r.OnCourt[0] = 255; }},
      {"switch 2", [](ClientLineupRecord& r) { r.AutoSubFoulTrouble = 2; }},
      {"switch 255", [](ClientLineupRecord& r) { r.UseRotationGrid = 255; }},
      {"tired switch 2", [](ClientLineupRecord& r) { r.AutoSubTired = 2; }},
      {"free-throw substitute 31", [](ClientLineupRecord& r) { r.FreeThrowSubstitute = 31; }},
  };
  // The good record sits on the upper limits, slot 30 and switch 1, so it also pins down that
  // those limits are inclusive.
  ClientLineupRecord good;
  good.OnCourt = {1, 2, 3, 4, 30};
  good.AutoSubTired = good.AutoSubFoulTrouble = good.UseRotationGrid = 1;
  good.FreeThrowSubstitute = 30;
  EXPECT_TRUE(ValidClientLineup(ClientLineupFrame(good).substr(20)));
  for (const auto& [what, change] : cases) {
    // A fresh copy per case keeps one bad value from hiding whether the next one is caught.
    ClientLineupRecord r = good;
    change(r);
    EXPECT_FALSE(ValidClientLineup(ClientLineupFrame(r).substr(20))) << what;
  }
}

TEST(RotationMessage, TheGridAndTheDepthChartOfEverySlot) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  s.game.InternetClient = true;
  s.game.LocalSide = 1;
  SidePlayer(s, 1, 7).RotationGrid[2][1] = 4;   // slice 3, position 2 of slot 7
  SidePlayer(s, 1, 1).RotationGrid[0][0] = 1;   // slice 1, position 1 of slot 1
  SidePlayer(s, 1, 30).RotationGrid[19][4] = 5; // slice 20, position 5 of slot 30
  SidePlayer(s, 1, 30).DepthChart[3] = 6;       // position 4 of slot 30
  SidePlayer(s, 1, 12).DepthChart[0] = 2;       // position 1 of slot 12
  for (int slot = 1; slot <= 30; ++slot) {      // the other cells stay empty
    // The cells set above must survive this loop, so the conditions repeat their zero-based
    // indexes. Clearing the remainder makes the later check for zero bytes independent of whatever
    // plan the test game starts with.
    PlayerRecord& p = SidePlayer(s, 1, slot);
    for (int g = 0; g < 20; ++g)
      for (int k = 0; k < 5; ++k)
        if (!((slot == 7 && g == 2 && k == 1) || (slot == 1 && g == 0 && k == 0) || (slot == 30 && g == 19 && k == 4)))
          p.RotationGrid[At(g)][At(k)] = 0;
    for (int k = 0; k < 5; ++k)
      if (!((slot == 30 && k == 3) || (slot == 12 && k == 0))) p.DepthChart[At(k)] = 0;
  }
  const std::string frame = RotationFrame(RotationOf(s, 1));
  ASSERT_EQ(frame.size(), 3520u);
  const std::string payload = frame.substr(20);
  // A grid cell is at 150 * slice + 30 * position + slot, all counted from 0: slot 7 in slice 3 at
  // position 2 gives 300 + 30 + 6 = 336. The depth chart starts after the 20 slices at 3000 and
  // uses 30 * position + slot, so slot 30 at position 4 gives 3000 + 90 + 29 = 3119.
  const std::vector<std::pair<std::size_t, int>> golden = {
      {150 * 2 + 30 * 1 + 6, 4}, {0, 1}, {150 * 19 + 30 * 4 + 29, 5}, {3000 + 30 * 3 + 29, 6}, {3000 + 11, 2}};
  std::set<std::size_t> used;
  for (auto [at, value] : golden) {
    EXPECT_EQ(U8(payload, at), value) << at;
    used.insert(at);
  }
  ExpectZeroOutside(payload, used, "ROTATION");
  EXPECT_TRUE(ValidRotation(payload));

  std::string bad = payload;
  // 1234 is 150 * 8 + 30 * 1 + 4: slice 9, position 2, slot 5. The grid accepts values up to 5,
  // one for each court position.
  bad[1234] = 6;  // a grid cell names no court position
  EXPECT_FALSE(ValidRotation(bad));
  bad = payload;
  // 3149 is the last used byte, slot 30's rank at position 5. Depth ranks run one higher than grid
  // cells, so 6 passes here although it fails in the grid.
  bad[3149] = 7;  // a depth rank past the chart
  EXPECT_FALSE(ValidRotation(bad));
  bad[3149] = 6;
  EXPECT_TRUE(ValidRotation(bad));
}

TEST(RotationMessage, AppliedAtOnceInADeadBallMomentElseStoredOnly) {
  struct Case {
    const char* state;
    bool started;
    int afterTimeout;
    bool now;
  };
  // The ten states are tried with the game started and no timeout behind it, so the state alone
  // decides. The last two cases use OFFENSE, which is stored only when neither condition helps, so
  // there the timeout or the untipped game alone changes the answer.
  std::vector<Case> cases;
  for (const char* state : {"FREETHROW-WAIT", "FREETHROW-SHOOT", "DEADBALL-DEFENSE", "DEADBALL-OFFENSE", "TIMEOUT-DEFENSE",
                            "TIMEOUT-OFFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE", "JUMPBALL-1", "JUMPBALL-2"})
    cases.push_back({state, true, 0, true});
  cases.push_back({"OFFENSE", true, 0, false});
  cases.push_back({"DEFENSE-CALL", true, 0, false});
  cases.push_back({"FASTBREAK", true, 0, false});
  cases.push_back({"OFFENSE", true, 1, true});   // right after a timeout
  cases.push_back({"OFFENSE", false, 0, true});  // before the opening tip
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + (c.started ? " started" : " before the tip") + (c.afterTimeout ? " after a timeout" : ""));
    auto owned = HostAtClientsBench();
    Session& s = *owned;
    Game& g = s.game;
    g.GameState = c.state;
    g.GameStarted = c.started;
    g.Play.AfterTimeout = static_cast<std::int16_t>(c.afterTimeout);
    // The switch starts off so that the test can see it turned on for the pass and put back
    // afterwards. The five ends in slot 6 to tell it apart from the default one when it is looked
    // for in PreviousLineups.
    g.Side(1).UseRotationGridFlags = 0;
    g.Side(1).OnCourtLineups = {0, 1, 2, 3, 4, 6};
    g.Side(1).PreviousLineups = {};
    std::vector<int> switchesSeen;
    // Stands in for the real substitution pass, so the five on court does not change. It notes the
    // switch as it is during the call; reading it after ReceiveRotation returns would show only
    // the restored 0.
    s.services.ComputerSubstitutions = [&switchesSeen](Session& session) {
      switchesSeen.push_back(session.game.Side(1).UseRotationGridFlags);
    };
    const auto hostsPlan = SidePlayer(s, 2, 9).RotationGrid;
    RotationRecord plan;
    // The record is ordered slice, position, slot, while a player's own grid has just slice and
    // position. Receiving therefore turns Grid[4][2][8] into RotationGrid[4][2] of slot 9, and
    // Depth[1][10] into DepthChart[1] of slot 11.
    plan.Grid[4][2][8] = 3;  // slice 5, position 3 of slot 9
    plan.Depth[1][10] = 2;   // position 2 of slot 11
    // The return value tells whether the plan was applied at once. The plan itself is stored in
    // both outcomes, as the next checks show.
    EXPECT_EQ(ReceiveRotation(s, RotationFrame(plan).substr(20)), c.now);
    EXPECT_EQ(SidePlayer(s, 1, 9).RotationGrid[4][2], 3);
    EXPECT_EQ(SidePlayer(s, 1, 11).DepthChart[1], 2);
    EXPECT_EQ(SidePlayer(s, 1, 9).DepthChart[1], 0);
    // The host's own side keeps its plan.
    EXPECT_EQ(SidePlayer(s, 2, 9).RotationGrid, hostsPlan);
    EXPECT_EQ(g.Side(1).UseRotationGridFlags, 0) << "the side's own rotation switch is kept";
    if (c.now) {
      EXPECT_EQ(switchesSeen, std::vector<int>{1}) << "one pass by the new plan";
      EXPECT_EQ(g.Side(1).PreviousLineups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 6}));
    } else {
      EXPECT_TRUE(switchesSeen.empty());
      // With no pass run, the previous line-up must stay empty; it is filled with the five on
      // court only when a substitution pass follows.
      EXPECT_EQ(g.Side(1).PreviousLineups, (std::array<std::int16_t, 6>{}));
    }
  }
}

// A game with distinct values in every strategy setting of both sides.
void SetStrategies(Session& s) {
  Game& g = s.game;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    // `d` is 0 for side 1 and 1 for side 2. It shifts the values so that reading the wrong side
    // shows up in the comparisons, while every value stays within the range that ValidStrategy
    // accepts.
    const int d = side - 1;
    // Both rows name the defenders 1 to 5 once each, as the check demands: 2, 1, 4, 3, 5 for side
    // 1 and 5, 1, 4, 3, 2 for side 2.
    gs.DefensiveMatchups = {0, static_cast<std::int16_t>(side == 1 ? 2 : 5), 1, 4, 3,
                            static_cast<std::int16_t>(side == 1 ? 5 : 2)};
    gs.AutoSubTiredFlags = static_cast<std::int16_t>(1 - d);
    gs.AutoSubFoulTroubleFlags = static_cast<std::int16_t>(d);
    gs.UseRotationGridFlags = 1;
    gs.LastShotFlags = static_cast<std::int16_t>(d);
    gs.QuickFoulChoices = static_cast<std::int16_t>(2 + d);
    gs.StealFoulFlags = 1;
    gs.TimeoutAfterScoreFlags = static_cast<std::int16_t>(1 - d);
    gs.TimeoutAfterPossessionFlags = static_cast<std::int16_t>(d);
    gs.QuickShotFlags = 1;
    gs.DefensePressures = static_cast<std::int16_t>(3 + d);
    gs.DefenseTypes = static_cast<std::int16_t>(2 + d);
    gs.HelpDefenses = static_cast<std::int16_t>(4 - d);
    gs.OffensePaces = static_cast<std::int16_t>(5 + d);
    gs.NoFoulsFlags = static_cast<std::int16_t>(1 - d);
    gs.OffenseCrashBoards = static_cast<std::int16_t>(1 + d);
    gs.DefenseCrashBoards = static_cast<std::int16_t>(2 - d);
    gs.InsidePlayerCounts = static_cast<std::int16_t>(4 - d);
    gs.QuickSubFlags = static_cast<std::int16_t>(d);
    for (int k = 1; k <= 30; ++k) {
      GamePlayer& gp = g.Player(side, k);
      // The remainder gives 0 to 5, so adding 1 keeps coverages in 1 to 6. Slot 1 of side 1 gets
      // 2, 3 and 4 for inside, outside and three, so the kinds cannot be confused.
      gp.InsideCoverages = static_cast<std::int16_t>(1 + (k + d) % 6);
      gp.OutsideCoverages = static_cast<std::int16_t>(1 + (k + d + 1) % 6);
      gp.ThreeCoverages = static_cast<std::int16_t>(1 + (k + d + 2) % 6);
      gp.InsideDoubleTeams = static_cast<std::int16_t>((k + d) % 2);
      gp.OutsideDoubleTeams = static_cast<std::int16_t>((k + d + 1) % 2);
      gp.ThreeDoubleTeams = static_cast<std::int16_t>(k % 3 == d ? 1 : 0);
      gp.PreferredPositionings = static_cast<std::int16_t>((k + d) % 4);
      gp.SafeDefenseFlags = static_cast<std::int16_t>((k + d) % 2);
    }
  }
  g.ChosenPlayOption = 7;
  g.ChosenPlayPlayer = 6;
  // Plans are indexed by team number, not by side, so the side has to be looked up in SideTeams
  // first.
  s.league.GamePlans[At(s.SideTeams[1])].ComputerMatchups = 1;
  s.league.GamePlans[At(s.SideTeams[2])].ComputerMatchups = 0;
}

TEST(StrategyMessage, TheSendersSettingsAtTheirOffsets) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  SetStrategies(s);
  s.game.LocalSide = 2;  // the sender coaches the home side; its opponent is side 1
  const std::string frame = StrategyFrame(StrategyOf(s));
  ASSERT_EQ(frame.size(), 550u);
  const std::string payload = frame.substr(20);
  const Game& g = s.game;
  std::set<std::size_t> used;
  const auto expect = [&](std::size_t at, int value, const std::string& what) {
    EXPECT_EQ(U8(payload, at), value) << what << " at " << at;
    used.insert(at);
  };
  for (int k = 1; k <= 30; ++k) {
    // Coverage and double teams are kept on the player being guarded, so the sender's choices are
    // read from the opponent's players. Positioning and safe defense describe the sender's own
    // players.
    const GamePlayer& them = g.Player(1, k);
    const GamePlayer& ours = g.Player(2, k);
    const std::string slot = " of slot " + std::to_string(k);
    // Per-player settings come in blocks of 31 bytes, with the slot number as index and byte 0 of
    // the block unused. The three coverage of slot 5 is at 62 + 5 = 67 and, for side 1, holds 1 +
    // (5 + 0 + 2) % 6 = 2.
    expect(At(k), them.InsideCoverages, "inside coverage" + slot);
    expect(At(31 + k), them.OutsideCoverages, "outside coverage" + slot);
    expect(At(62 + k), them.ThreeCoverages, "three coverage" + slot);
    expect(At(93 + k), them.InsideDoubleTeams, "inside double team" + slot);
    expect(At(124 + k), them.OutsideDoubleTeams, "outside double team" + slot);
    expect(At(155 + k), them.ThreeDoubleTeams, "three double team" + slot);
    expect(At(203 + k), ours.PreferredPositionings, "positioning" + slot);
    expect(At(234 + k), ours.SafeDefenseFlags, "safe defense" + slot);
  }
  const GameSide& gs = g.Side(2);
  for (int p = 1; p <= 5; ++p) expect(At(186 + p), gs.DefensiveMatchups[At(p)], "matchup " + std::to_string(p));
  const std::vector<std::tuple<std::size_t, int, const char*>> singles = {
      {192, 7, "play option"},
      {193, 6, "play player"},
      {194, gs.AutoSubTiredFlags, "tired"},
      {195, gs.AutoSubFoulTroubleFlags, "foul trouble"},
      {196, gs.UseRotationGridFlags, "rotation"},
      {197, gs.LastShotFlags, "last shot"},
      {198, gs.QuickFoulChoices, "quick foul"},
      {199, gs.StealFoulFlags, "steal foul"},
      {200, gs.TimeoutAfterScoreFlags, "timeout after score"},
      {201, gs.TimeoutAfterPossessionFlags, "timeout after possession"},
      {202, gs.QuickShotFlags, "quick shot"},
      {265, gs.DefensePressures, "pressure"},
      {266, gs.DefenseTypes, "defense type"},
      {267, gs.HelpDefenses, "help"},
      {268, gs.OffensePaces, "pace"},
      {269, gs.NoFoulsFlags, "no fouls"},
      {270, gs.OffenseCrashBoards, "offense crash"},
      {271, gs.DefenseCrashBoards, "defense crash"},
      {272, gs.InsidePlayerCounts, "inside players"},
      {273, gs.QuickSubFlags, "quick sub"},
      {274, 0, "computer matchups of the sender's team"},
  };
  for (const auto& [at, value, what] : singles) expect(at, value, what);
  ExpectZeroOutside(payload, used, "STRATEGY");
  // These are the index-0 bytes of the eight player blocks and of the matchups. Slots and
  // positions count from 1, so nothing may be written there.
  for (std::size_t zero : {0, 31, 62, 93, 124, 155, 186, 203, 234}) EXPECT_EQ(U8(payload, zero), 0) << zero;
  EXPECT_TRUE(ValidStrategy(payload));
}

TEST(StrategyMessage, TheReceiverStoresTheSendersSideAndItsOwnCoverage) {
  for (const bool toHost : {true, false}) {
    SCOPED_TRACE(toHost ? "client to host" : "host to client");
    auto senderOwned = test::MakeTestGame();
    auto receiverOwned = test::MakeTestGame();
    Session& sender = *senderOwned;
    Session& receiver = *receiverOwned;
    SetStrategies(sender);
    // The client coaches side 1, the host side 2.
    sender.game.LocalSide = toHost ? 1 : 2;
    receiver.game.LocalSide = toHost ? 2 : 1;
    receiver.game.InternetHost = toHost;
    receiver.game.InternetClient = !toHost;
    const int from = sender.game.LocalSide;
    const int own = receiver.game.LocalSide;
    const std::string payload = StrategyFrame(StrategyOf(sender)).substr(20);
    ASSERT_TRUE(ValidStrategy(payload));
    // A full copy of the game, taken before the message arrives, is what later shows which fields
    // the receiver left alone.
    const Game receiverBefore = receiver.game;
    ReceiveStrategy(receiver, payload);
    const GameSide& got = receiver.game.Side(from);
    const GameSide& sent = sender.game.Side(from);
    EXPECT_EQ(got.DefensiveMatchups, sent.DefensiveMatchups);
    EXPECT_EQ(got.HelpDefenses, sent.HelpDefenses);
    // The received help setting goes to the current value and to its Base field. The coverages and
    // double teams below are stored twice in the same way, so a new setting of this kind needs
    // both writes.
    EXPECT_EQ(got.BaseHelpDefenses, sent.HelpDefenses);
    for (auto field : {&GameSide::DefenseTypes, &GameSide::InsidePlayerCounts, &GameSide::OffenseCrashBoards,
                       &GameSide::DefenseCrashBoards, &GameSide::DefensePressures, &GameSide::OffensePaces,
                       &GameSide::AutoSubFoulTroubleFlags, &GameSide::AutoSubTiredFlags, &GameSide::UseRotationGridFlags,
                       &GameSide::QuickSubFlags, &GameSide::QuickFoulChoices, &GameSide::StealFoulFlags,
                       &GameSide::LastShotFlags, &GameSide::QuickShotFlags, &GameSide::NoFoulsFlags,
                       &GameSide::TimeoutAfterPossessionFlags, &GameSide::TimeoutAfterScoreFlags})
      EXPECT_EQ(got.*field, sent.*field);
    EXPECT_EQ(receiver.game.ChosenPlayOption, 7);
    EXPECT_EQ(receiver.game.ChosenPlayPlayer, 6);
    // Each copy resolves the team number through its own SideTeams, since the message carries the
    // flag without a team.
    EXPECT_EQ(receiver.league.GamePlans[At(receiver.SideTeams[At(from)])].ComputerMatchups,
              sender.league.GamePlans[At(sender.SideTeams[At(from)])].ComputerMatchups);
    // The receiver's own side keeps its own settings.
    EXPECT_EQ(receiver.game.Side(own).DefensiveMatchups, receiverBefore.Side(own).DefensiveMatchups);
    EXPECT_EQ(receiver.game.Side(own).DefensePressures, receiverBefore.Side(own).DefensePressures);
    for (int k = 1; k <= 30; ++k) {
      // How the sender guards the receiver's players lands on the receiver's own players.
      const GamePlayer& mine = receiver.game.Player(own, k);
      // `own` is the receiver's side in both sessions: the sender keeps its coverage choices on
      // those same players. The sender's players on the receiving copy must keep their coverages,
      // which the comparison with the earlier copy checks.
      const GamePlayer& asSent = sender.game.Player(own, k);
      EXPECT_EQ(mine.InsideCoverages, asSent.InsideCoverages) << k;
      EXPECT_EQ(mine.BaseInsideCoverages, asSent.InsideCoverages) << k;
      EXPECT_EQ(mine.OutsideCoverages, asSent.OutsideCoverages) << k;
      EXPECT_EQ(mine.BaseThreeCoverages, asSent.ThreeCoverages) << k;
      EXPECT_EQ(mine.ThreeDoubleTeams, asSent.ThreeDoubleTeams) << k;
      EXPECT_EQ(mine.BaseOutsideDoubleTeams, asSent.OutsideDoubleTeams) << k;
      EXPECT_EQ(receiver.game.Player(from, k).InsideCoverages, receiverBefore.Player(from, k).InsideCoverages) << k;
      // Positioning and safe defense are played by the host's engine only.
      const GamePlayer& theirs = receiver.game.Player(from, k);
      const GamePlayer& theirsSent = sender.game.Player(from, k);
      if (toHost) {
        EXPECT_EQ(theirs.PreferredPositionings, theirsSent.PreferredPositionings) << k;
        EXPECT_EQ(theirs.SafeDefenseFlags, theirsSent.SafeDefenseFlags) << k;
      } else {
        EXPECT_EQ(theirs.PreferredPositionings, receiverBefore.Player(from, k).PreferredPositionings) << k;
        EXPECT_EQ(theirs.SafeDefenseFlags, receiverBefore.Player(from, k).SafeDefenseFlags) << k;
      }
    }
  }
}

TEST(StrategyMessage, ValuesOutsideTheirControlsRangesFailTheCheck) {
  auto owned = test::MakeTestGame();
  Session& s = *owned;
  SetStrategies(s);
  s.game.LocalSide = 1;
  const std::string good = StrategyFrame(StrategyOf(s)).substr(20);
  ASSERT_TRUE(ValidStrategy(good));
  struct Case {
    const char* what;
    std::size_t at;
    int value;
    bool valid;
  };
  // The offsets fall inside the blocks laid out above: 90 is 62 + 28, the three coverage of slot
  // 28; 185 is 155 + 30, the last double-team byte; 210 is 203 + 7, the positioning of slot 7.
  // Where an upper limit is accepted and the next value refused, the pair fixes the exact bound.
  const Case cases[] = {
      {"inside coverage 6", 5, 6, true},     {"inside coverage 7", 5, 7, false},
      {"three coverage 9", 90, 9, false},    {"double team 2", 100, 2, false},
      {"double team 255", 185, 255, false},  {"play option 8", 192, 8, true},
      {"play option 9", 192, 9, false},      {"play player 7", 193, 7, false},
      {"tired switch 2", 194, 2, false},     {"quick foul 3", 198, 3, true},
      {"quick foul 4", 198, 4, false},       {"timeout switch 255", 201, 255, false},
      {"positioning 3", 210, 3, true},       {"positioning 4", 210, 4, false},
      {"safe defense 2", 250, 2, false},     {"pressure 5", 265, 5, false},
      {"defense type 4", 266, 4, false},     {"help 5", 267, 5, false},
      {"pace 6", 268, 6, true},              {"pace 7", 268, 7, false},
      {"no fouls 2", 269, 2, false},         {"offense crash 3", 270, 3, false},
      {"defense crash 3", 271, 3, false},    {"inside players 5", 272, 5, false},
      {"quick sub 2", 273, 2, false},        {"computer matchups 2", 274, 2, false},
      {"matchup 0", 187, 0, false},          {"matchup 6", 189, 6, false},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    bytes[c.at] = static_cast<char>(c.value);
    EXPECT_EQ(ValidStrategy(bytes), c.valid) << c.what;
  }
  // Matchups must name each defender once.
  std::string twice = good;
  // Side 1's matchups begin 2, 1, so this makes them 2, 2. Each value is in range by itself, and
  // only the comparison between positions can refuse it.
  twice[188] = twice[187];
  EXPECT_FALSE(ValidStrategy(twice));
  // Filler bytes carry nothing and are not looked at.
  std::string filler = good;
  // Bytes 0 and 31 are the unused first bytes of two player blocks, and 400 lies past the 275
  // bytes of the record.
  filler[0] = filler[31] = filler[400] = static_cast<char>(200);
  EXPECT_TRUE(ValidStrategy(filler));
}

// A bad payload of each coaching kind ends the session on the copy that takes it; a good one
// is taken.
struct Wire : Link {
  // The link runs without a network: it keeps what would be sent, reports success, and remembers
  // that it was closed so the test can check how the session ended.
  std::vector<std::string> sent;
  bool closed = false;
  bool Send(std::string_view bytes) override {
    sent.emplace_back(bytes);
    return true;
  }
  void Close() override { closed = true; }
};

TEST(CoachingLink, ABadValueEndsTheSessionAndTheReceiverStoresNothing) {
  struct Case {
    const char* what;
    Role role;
    std::function<std::string(Session&)> frame;
    bool ends;
  };
  const auto strategy = [](int at, int value) {
    // The inner function captures both numbers by value because it runs long after the outer call
    // has returned.
    return [at, value](Session& s) {
      SetStrategies(s);
      // Side 1's settings, as the side-1 coach would send them.
      const std::int16_t local = s.game.LocalSide;
      // StrategyOf takes the sender from LocalSide, which is 2 in this setup, so it is switched to
      // 1 for the frame and then put back. Without the restore the receiver would take itself for
      // the sender's side.
      s.game.LocalSide = 1;
      std::string f = StrategyFrame(StrategyOf(s));
      s.game.LocalSide = local;
      // The 20 skips the header: offset 267, the help defense, is byte 287 of the frame.
      f[20 + static_cast<std::size_t>(at)] = static_cast<char>(value);
      return f;
    };
  };
  const Case cases[] = {
      {"a rotation cell 9", Role::Host,
       [](Session&) {
         RotationRecord r;
         r.Grid[0][0][0] = 9;
         return RotationFrame(r);
       },
       true},
      {"a client line-up slot 40", Role::Host,
       [](Session&) {
         ClientLineupRecord r;
         r.OnCourt = {1, 2, 3, 4, 40};
         return ClientLineupFrame(r);
       },
       true},
      {"a strategy help 9 at the host", Role::Host, strategy(267, 9), true},
      {"a strategy help 9 at the client", Role::Client, strategy(267, 9), true},
      {"a good strategy at the host", Role::Host, strategy(267, 2), false},
      {"a line-up slot 99 at the client", Role::Client,
       [](Session& s) {
         std::string f = LineupFrame(s);
         // Payload byte 9 is side 1's position 3, and 99 is far past the last slot, 30.
         f[20 + 9] = 99;
         return f;
       },
       true},
  };
  for (const Case& c : cases) {
    auto owned = HostAtClientsBench();
    Session& s = *owned;
    HeadToHead link(s);
    Wire wire;
    auto counts = InstallCoaching(link, s);
    std::string told;
    link.windows.Tell = [&told](std::string_view m) { told = m; };
    if (c.role == Role::Host) {
      // The setup helper has already marked the session as a connected host. Clearing both flags
      // means that the good case, which expects the session still open, can pass only if accepting
      // the call sets the flag again.
      s.game.InternetHost = s.app.InternetHost = false;
      link.SetHostLink(&wire);
      link.HostListening();
      link.CallArrived();
      link.AcceptCall();
    } else {
      s.game.InternetHost = s.app.InternetHost = false;
      s.game.LocalSide = 2;
      link.SetClientLink(&wire);
      link.ClientActivated();
      link.Connect("host");
      link.ClientConnected();
      // The client counts as connected only once the host's acceptance has been taken in, so this
      // frame must be dispatched before the one under test. The ASSERT below confirms it.
      link.Received(Role::Client, BuildFrame("CALLACCEPTED"));
      link.Dispatch(Role::Client);
      ASSERT_TRUE(s.app.InternetClient) << c.what;
    }
    // Building the frame must come before the snapshots, because the strategy cases fill the
    // session with settings and leave side 1's help at 4. Taken earlier, the snapshot would differ
    // for that reason and not because of the message.
    const std::string frame = c.frame(s);
    const auto helpBefore = s.game.Side(1).HelpDefenses;
    const auto grid = SidePlayer(s, 1, 1).RotationGrid;
    const auto fives = std::make_pair(s.game.Side(1).OnCourtLineups, s.game.Side(2).OnCourtLineups);
    link.Received(c.role, frame);
    link.Dispatch(c.role);
    const bool open = c.role == Role::Host ? s.app.InternetHost : s.app.InternetClient;
    EXPECT_EQ(!open, c.ends) << c.what;
    if (c.ends) {
      EXPECT_EQ(told, kBadDataMessage) << c.what;
      EXPECT_TRUE(wire.closed) << c.what;
      EXPECT_EQ(SidePlayer(s, 1, 1).RotationGrid, grid) << c.what;
      EXPECT_EQ(std::make_pair(s.game.Side(1).OnCourtLineups, s.game.Side(2).OnCourtLineups), fives) << c.what;
      EXPECT_EQ(s.game.Side(1).HelpDefenses, helpBefore) << c.what;
    } else {
      // Help was 4 after the frame was built, so the 2 shows that the message itself was stored.
      EXPECT_EQ(s.game.Side(1).HelpDefenses, 2) << c.what;
    }
    // Runs at the end of each pass, while the session and the link made for this case still exist.
    UninstallCoaching(s);
  }
}

}  // namespace
}  // namespace zo::net
