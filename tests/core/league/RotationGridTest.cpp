#include "league/RotationGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "league/RotationBuild.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

constexpr int kTeam = 7;
constexpr int kSide = 1;

using Minutes = std::set<int>;

class RotationGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    League& league = s.league;
    league.RulesRecord.PeriodsPerGame = 4;
    league.RulesRecord.MinutesPerPeriod = 12;
    EraSeasonRecord& row = league.ProEraTable.Season(2010);
    row.Games = 82;
    row.Fga = 80, row.Fgm = 37, row.Fta = 25, row.Turnovers = 14, row.PersonalFouls = 20;
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  }
  // A team player whose real minutes a game equal his preferred minutes, so a reset of thin
  // preferred minutes changes nothing.
  PlayerRecord& Player(int slot, int primary, std::array<std::uint8_t, 5> depth, int minutes) {
    PlayerRecord& p = s.Rosters[kSide][slot];
    p = PlayerRecord{};
    p.TeamNumber = kTeam;
    p.SeasonYear = 2010;
    p.FirstName = "First" + std::to_string(slot);
    p.LastName = "Last" + std::to_string(slot);
    p.PrimaryPosition = static_cast<std::uint8_t>(primary);
    p.DepthChart = depth;
    p.PreferredMinutes = static_cast<std::uint8_t>(minutes);
    p.Stats[0].Games = 82;
    p.Stats[0].Minutes = static_cast<std::int16_t>(82 * minutes);
    return p;
  }
  // Two low-minute players listed at positions 2 to 5 only: the depth chart adds up to more
  // than 40 (so it is kept) and position 1 is left to the player under test.
  void Fillers() {
    Player(2, 2, {0, 6, 6, 6, 6}, 5);
    Player(3, 3, {0, 5, 5, 5, 5}, 5);
  }
  // His real games, his real minutes kept at his preferred minutes a game.
  static PlayerRecord& Games(PlayerRecord& p, int games) {
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].Minutes = static_cast<std::int16_t>(games * p.PreferredMinutes);
    return p;
  }
  void Script(std::initializer_list<int> draws) {
    auto random = std::make_unique<test::ScriptedRandom>();
    for (int d : draws) random->N(d, 2);
    random->ThenAlways(0.75f);  // RandomNumber(2) = 2 from here on
    scripted = random.get();
    s.random = std::move(random);
  }
  Minutes At(int position, int period, int slot = 1) {
    RotationPlan plan(s.Rosters[kSide], s.league.GamePlans[kTeam]);
    Minutes out;
    for (int m = 1; m <= 20; ++m)
      if (plan.SlotAt(position, m, period) == slot) out.insert(m);
    return out;
  }
  static Minutes Range(int a, int b) {
    Minutes out;
    for (int m = a; m <= b; ++m) out.insert(m);
    return out;
  }
  static Minutes Join(Minutes a, const Minutes& b) {
    a.insert(b.begin(), b.end());
    return a;
  }

  Session s;
  test::ScriptedRandom* scripted = nullptr;
};

// Both views name the same thing, nobody plays twice in a minute and nothing lies past minute N.
void ExpectConsistent(Session& s, int side, int team, int n, const std::string& what) {
  RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  RotationPlan plan(block, s.league.GamePlans[static_cast<std::size_t>(team)]);
  for (int q = 1; q <= 5; ++q)
    for (int m = 1; m <= 20; ++m) {
      std::set<int> seen;
      for (int p = 1; p <= 5; ++p) {
        const int slot = plan.SlotAt(p, m, q);
        if (slot == 0) continue;
        ASSERT_EQ(plan.PositionOf(slot, m, q), p) << what << " p" << p << " m" << m << " q" << q;
        ASSERT_TRUE(seen.insert(slot).second) << what << " slot " << slot << " twice, m" << m << " q" << q;
        ASSERT_EQ(block[slot].TeamNumber, team) << what;
        ASSERT_LE(m, n) << what << " q" << q;
      }
      for (int k = 1; k <= 30; ++k) {
        const int p = plan.PositionOf(k, m, q);
        if (p) {
          ASSERT_EQ(plan.SlotAt(p, m, q), k) << what << " slot " << k << " m" << m << " q" << q;
        }
      }
    }
}

TEST_F(RotationGridTest, KeyPlayerWithThirtyMinutesSplitsHisStints) {
  // W 30, one position (T 1, F 1), N 12. Draws: period 1 (no split by the draw, but L = 7
  // splits), period 4 and its second draw, period 3 and its second draw; period 2 needs none
  // (he is on the court in the last minute of period 1).
  Player(1, 1, {6, 0, 0, 0, 0}, 30);
  Fillers();
  Script({2, 2, 2, 2, 2});
  const RotationBuildResult r = BuildComputerRotations(s, kSide, kTeam);
  EXPECT_EQ(r.builds, 1);
  EXPECT_EQ(At(1, 1), Join(Range(1, 5), Range(10, 12)));  // A = 5, B = 2 raised to 3
  EXPECT_EQ(At(1, 4), Join(Range(1, 3), Range(7, 12)));   // L 8: A 6 from the end, B 3 from minute 1
  EXPECT_EQ(At(1, 3), Join(Range(1, 5), Range(10, 12)));  // L 7: A 5, B 3 ending at N
  EXPECT_EQ(At(1, 2), Range(3, 9));                       // from minute 3 while U < W + 2 (32)
  EXPECT_EQ(At(1, 5), Range(1, 12));                      // overtime: every minute
  EXPECT_GE(r.openCount, 48);
  ExpectConsistent(s, kSide, kTeam, 12, "thirty");
  scripted->ExpectAllUsed();
}

TEST_F(RotationGridTest, SecondDrawsMoveTheShortStints) {
  // The same player with every draw 1: period 4's second part starts at minute 3, period 3's
  // ends at N - 2.
  Player(1, 1, {6, 0, 0, 0, 0}, 30);
  Fillers();
  Script({1, 1, 1, 1, 1});
  BuildComputerRotations(s, kSide, kTeam);
  EXPECT_EQ(At(1, 1), Join(Range(1, 5), Range(10, 12)));
  EXPECT_EQ(At(1, 4), Join(Range(3, 5), Range(7, 12)));
  EXPECT_EQ(At(1, 3), Join(Range(1, 5), Range(8, 10)));
}

TEST_F(RotationGridTest, PeriodTwoOpensAndClosesForAPlayerOnTheBenchAtTheEndOfPeriodOne) {
  // W 30 and N 12 with a period-1 stint that ends early: the key player is cut off at minute 12
  // of period 1 by a stint placed there first, so period 2 splits: 1..6 and 7..12, or after a
  // draw of 1 (L x 0.4 = 4.8) 1..4 and 6..12; each minute only while U < 32.
  for (int draw : {2, 1}) {
    SCOPED_TRACE(draw);
    Player(1, 1, {6, 0, 0, 0, 0}, 30);
    Fillers();
    Script({2, 2, 2, 2, 2, draw});
    rotation_build::RotationBuild build(s, kSide, kTeam);
    build.Prepare();
    for (int m = 10; m <= 12; ++m) build.Plan().Give(2, 1, m, 1);  // someone else closes period 1
    build.PlaceKeyPlayers();
    EXPECT_EQ(At(1, 1), Range(1, 5));
    // U after periods 1, 4, 3: 5 + 9 + 8 = 22, so ten more minutes at most.
    EXPECT_EQ(build.WorkOf(1).U, 32);
    if (draw == 2) EXPECT_EQ(At(1, 2), Join(Range(1, 6), Range(9, 12)));
    else EXPECT_EQ(At(1, 2), Join(Range(1, 4), Range(7, 12)));
  }
}

TEST_F(RotationGridTest, VersatileKeyPlayerIsNeverSplitAndCutToSix) {
  // W 36 and T 2 (F 0.79): period 1 has L = 7, not split and cut to 6; period 2 has L 4 and
  // runs from minute 3 to 7.
  Player(1, 1, {6, 4, 0, 0, 0}, 36);
  Fillers();
  Script({1, 1, 1});  // the draws of periods 1, 4 and 3 are made whatever T is
  rotation_build::RotationBuild build(s, kSide, kTeam);
  build.Prepare();
  EXPECT_EQ(build.WorkOf(1).T, 2);
  EXPECT_DOUBLE_EQ(build.WorkOf(1).F, 0.79);
  build.PlaceKeyPlayers();
  EXPECT_EQ(At(1, 1), Range(1, 6));
  EXPECT_EQ(At(1, 4), Range(7, 12));
  EXPECT_EQ(At(1, 3), Range(1, 6));
  EXPECT_EQ(At(1, 2), Range(3, 7));
  EXPECT_EQ(scripted->Remaining(), 0u);
}

TEST_F(RotationGridTest, KeyPlayerChoiceAndGamesShare) {
  // Equal key scores: the lower slot. A games share of exactly 0.25 is not placed; a season
  // year outside 1920..2100 reads the row of 2020.
  s.league.ProEraTable.Season(2020) = s.league.ProEraTable.Season(2010);
  s.league.ProEraTable.Season(2020).Games = 40;
  Player(4, 4, {0, 0, 0, 6, 0}, 20);
  Player(5, 4, {0, 0, 0, 6, 0}, 20);
  Games(Player(6, 1, {6, 0, 0, 0, 0}, 20), 20).SeasonYear = 2200;  // 20 / 40 of 2020's row: placed
  Games(Player(8, 3, {0, 0, 6, 0, 0}, 20), 10).SeasonYear = 1919;  // 10 / 40 = 0.25: not placed
  Fillers();
  s.random = std::make_unique<test::ScriptedRandom>();
  static_cast<test::ScriptedRandom&>(*s.random).ThenAlways(0.75f);
  rotation_build::RotationBuild build(s, kSide, kTeam);
  build.Prepare();
  EXPECT_EQ(build.KeyPlayer(4), 4);
  EXPECT_EQ(build.KeyPlayer(1), 6);
  EXPECT_EQ(build.KeyPlayer(3), 8);
  build.PlaceKeyPlayers();
  EXPECT_TRUE(build.WorkOf(6).handled);
  EXPECT_FALSE(build.WorkOf(8).handled);
  EXPECT_TRUE(At(3, 1, 8).empty());
  EXPECT_TRUE(At(4, 1, 5).empty());
}

TEST_F(RotationGridTest, BuildsAgainOnlyBelowNTimesThePeriodsAndAtMostThirtyTimes) {
  EXPECT_TRUE(RotationBuildsAgain(47, 12, 4));
  EXPECT_FALSE(RotationBuildsAgain(48, 12, 4));
  EXPECT_FALSE(RotationBuildsAgain(49, 12, 4));
  // Five starters and five substitutes listed everywhere, all wanting 48 minutes: every build
  // fills (nearly) every minute, so the building goes on to its thirtieth build.
  for (int k = 1; k <= 5; ++k) {
    std::array<std::uint8_t, 5> depth{};
    depth[static_cast<std::size_t>(k - 1)] = 6;
    Player(k, k, depth, 48);
  }
  for (int k = 6; k <= 10; ++k) Player(k, k - 5, {5, 5, 5, 5, 5}, 48);
  s.random = std::make_unique<SeededRandom>(3);
  const RotationBuildResult full = BuildComputerRotations(s, kSide, kTeam);
  EXPECT_EQ(full.builds, 30);
  EXPECT_LT(full.openCount, 48);
  ExpectConsistent(s, kSide, kTeam, 12, "full");
  // An empty block: one build, an empty grid.
  for (int k = 1; k <= 30; ++k) s.Rosters[kSide][k] = PlayerRecord{};
  const RotationBuildResult none = BuildComputerRotations(s, kSide, kTeam);
  EXPECT_EQ(none.builds, 1);
  EXPECT_EQ(none.openCount, 240);
  for (int p = 1; p <= 5; ++p)
    for (int q = 1; q <= 5; ++q) EXPECT_TRUE(At(p, q, 0).size() == 20u);
}

TEST_F(RotationGridTest, HugeWantedMinutesStayInsideThePeriod) {
  // W 200: the split stints of periods 1 and 3 would run past minute 20; they are cut to 1..N.
  for (int n : {12, 20}) {
    s.league.RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(n);
    Player(1, 1, {6, 0, 0, 0, 0}, 200);
    Fillers();
    Script({});
    BuildComputerRotations(s, kSide, kTeam);
    EXPECT_EQ(At(1, 1), Range(1, n));
    ExpectConsistent(s, kSide, kTeam, n, "huge " + std::to_string(n));
  }
}

TEST_F(RotationGridTest, GiveKeepsBothViewsInStep) {
  RotationPlan plan(s.Rosters[kSide], s.league.GamePlans[kTeam]);
  plan.Give(3, 2, 5, 1);
  EXPECT_EQ(plan.SlotAt(2, 5, 1), 3);
  EXPECT_EQ(plan.PositionOf(3, 5, 1), 2);
  plan.Give(3, 4, 5, 1);  // he moves: position 2 is left open
  EXPECT_EQ(plan.SlotAt(2, 5, 1), 0);
  EXPECT_EQ(plan.PositionOf(3, 5, 1), 4);
  plan.Give(9, 4, 5, 1);  // another takes his place: he goes to the bench
  EXPECT_EQ(plan.PositionOf(3, 5, 1), 0);
  EXPECT_EQ(plan.SlotAt(4, 5, 1), 9);
  plan.Give(0, 4, 5, 1);
  EXPECT_EQ(plan.PositionOf(9, 5, 1), 0);
  plan.Give(9, 1, 21, 1);  // past the grid: nothing
  plan.Give(31, 1, 1, 1);
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(plan.SlotAt(p, 20, 1), 0);
  EXPECT_EQ(plan.SlotAt(1, 1, 1), 0);
}

TEST_F(RotationGridTest, TwoPeriodPackingMovesTheBuildingPeriodsIntoTheHalves) {
  RotationPlan plan(s.Rosters[kSide], s.league.GamePlans[kTeam]);
  plan.Give(4, 3, 4, 2);    // building period 2, minute 4
  plan.Give(5, 1, 10, 4);   // building period 4, minute 10
  plan.Give(6, 2, 1, 3);    // building period 3, minute 1
  plan.Give(7, 5, 2, 1);    // building period 1 stays
  plan.Give(8, 5, 9, 5);    // overtime stays
  PackIntoHalves(plan, 10);
  EXPECT_EQ(plan.SlotAt(3, 14, 1), 4);
  EXPECT_EQ(plan.PositionOf(4, 14, 1), 3);
  EXPECT_EQ(plan.PositionOf(4, 4, 2), 0);
  EXPECT_EQ(plan.SlotAt(1, 20, 2), 5);
  EXPECT_EQ(plan.SlotAt(2, 1, 2), 6);
  EXPECT_EQ(plan.SlotAt(5, 2, 1), 7);
  EXPECT_EQ(plan.SlotAt(5, 9, 5), 8);
  for (int q = 3; q <= 4; ++q)
    for (int m = 1; m <= 20; ++m)
      for (int p = 1; p <= 5; ++p) EXPECT_EQ(plan.SlotAt(p, m, q), 0);
  for (int k = 1; k <= 30; ++k)
    for (int m = 1; m <= 20; ++m) EXPECT_EQ(plan.PositionOf(k, m, 3) + plan.PositionOf(k, m, 4), 0);
}

TEST_F(RotationGridTest, LeagueOfHalvesUsesTwoPeriodsAndTenMinuteOvertime) {
  s.league.RulesRecord.PeriodsPerGame = 2;
  s.league.RulesRecord.MinutesPerPeriod = 20;
  // Five starters and five first substitutes, one a position.
  for (int k = 1; k <= 10; ++k) {
    std::array<std::uint8_t, 5> depth{};
    depth[static_cast<std::size_t>((k - 1) % 5)] = static_cast<std::uint8_t>(k <= 5 ? 6 : 5);
    Player(k, 1 + (k - 1) % 5, depth, 20);
  }
  s.random = std::make_unique<SeededRandom>(5);
  BuildComputerRotations(s, kSide, kTeam);
  RotationPlan plan(s.Rosters[kSide], s.league.GamePlans[kTeam]);
  int firstHalf = 0, secondHalf = 0;
  for (int p = 1; p <= 5; ++p)
    for (int m = 1; m <= 20; ++m) {
      firstHalf += plan.SlotAt(p, m, 1) ? 1 : 0;
      secondHalf += plan.SlotAt(p, m, 2) ? 1 : 0;
      EXPECT_EQ(plan.SlotAt(p, m, 3) + plan.SlotAt(p, m, 4), 0);
      if (m > 10) {
        EXPECT_EQ(plan.SlotAt(p, m, 5), 0);
      }
    }
  EXPECT_GT(firstHalf, 50);  // both halves of the half are filled, not only the first ten minutes
  EXPECT_GT(secondHalf, 50);
  ExpectConsistent(s, kSide, kTeam, 20, "halves");
}

TEST_F(RotationGridTest, ReportListsRotationPlayersByWantedMinutes) {
  Player(1, 1, {6, 0, 0, 0, 0}, 30);
  Player(2, 2, {0, 6, 0, 0, 0}, 34);
  Player(3, 3, {0, 0, 3, 0, 0}, 0);  // W from his real line: 0 / 83 -> 0, never listed
  Player(4, 4, {0, 0, 0, 6, 0}, 12);
  Player(5, 5, {0, 0, 0, 0, 6}, 20);
  s.Rosters[kSide][3].Stats[0].Minutes = 0;
  Player(6, 5, {3, 3, 3, 3, 3}, 10);  // pad the depth sum above 40
  Script({});
  const std::string report = SetComputerRotations(s, kSide, kTeam);
  const auto first = report.find("First2 Last2");
  const auto second = report.find("First1 Last1");
  ASSERT_NE(first, std::string::npos) << report;
  ASSERT_NE(second, std::string::npos) << report;
  EXPECT_LT(first, second);
  EXPECT_EQ(report.find("First3"), std::string::npos);
  EXPECT_NE(report.find(" SG-"), std::string::npos);
  EXPECT_NE(report.find("   Total:"), std::string::npos);
  EXPECT_NE(report.find("\n\n\nKey players entered:"), std::string::npos) << report;
  EXPECT_NE(report.find("Open slots for role players"), std::string::npos);
}

// Every team of a generated 720-team league: the two views agree, nobody plays twice in a
// minute and nothing lies beyond minute N.
TEST(RotationGridLeague, EveryTeamOfAFullLeagueGetsAConsistentGrid) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 720, .playersPerTeam = 13, .pairSchedule = false});
  auto session = std::make_unique<Session>();
  Session& s = *session;
  test::OpenTestLeague(s, league);
  LoadTeams(s.league);
  const int n = s.league.RulesRecord.PeriodsPerGame == 2 ? s.league.RulesRecord.MinutesPerPeriod / 2
                                                         : s.league.RulesRecord.MinutesPerPeriod;
  int filled = 0;
  for (int team : league.teams) {
    s.SideTeams[1] = team;
    LoadTeam(s, 1, team);
    const RotationBuildResult r = BuildComputerRotations(s, 1, team);
    ASSERT_LE(r.builds, 30);
    ExpectConsistent(s, 1, team, n, "team " + std::to_string(team));
    if (::testing::Test::HasFatalFailure()) return;
    filled += r.openCount < 240 ? 1 : 0;
  }
  EXPECT_EQ(filled, 720);
}

}  // namespace
}  // namespace zo
