/*
 * Checks the rates worked out from a player's stat line, the penalty level for playing more than
 * in the real season, and the ordering of grid cells. Most tests walk a table of cases, each
 * holding its inputs beside the expected result, and trace the case so a failure can be told
 * apart. Stat lines and rules are built in memory, so no test needs files or a session. The
 * sorting tests check the cell comparison first and then the stable sort.
 */
#include <gtest/gtest.h>

#include "teams/GridSort.h"
#include "teams/PlayerFormulas.h"

using namespace zo;

namespace {

// Made comes before attempted in each pair of arguments, the reverse of the order in which the
// rates are listed below. Counts not passed keep the defaults of StatLine.
StatLine Line(int games, int minutes, int fgm, int fga, int tpm, int tpa, int ftm, int fta) {
  StatLine s;
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(minutes);
  s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  s.ThreesMade = static_cast<std::int16_t>(tpm);
  s.ThreesAttempted = static_cast<std::int16_t>(tpa);
  s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  return s;
}

TEST(PlayerFormulas, ShootingMinutesAndScoringRates) {
  struct Case {
    const char* name;
    StatLine line;
    bool perForty;
    double fgPct, threePct, ftPct, mpg, fgaRate, fgmRate, pointsRate;
  };
  // The pro line scores 2 * 60 + 8 + 40 = 168 points, since a three adds only one to its field
  // goal. Its 300 minutes are 6.25 units of 48, giving 26.88, or 7.5 units of 40, giving 22.4. A
  // zero divisor, be it games, minutes or attempts, yields 0 for that figure alone: 96 minutes
  // without games still give 10 / 2 = 5 field goals per 48.
  const Case cases[] = {
      {"pro line", Line(10, 300, 60, 150, 8, 20, 40, 50), false, .4, .4, .8, 30, 24, 9.6, 26.88},
      {"college line", Line(10, 300, 60, 150, 8, 20, 40, 50), true, .4, .4, .8, 30, 20, 8, 22.4},
      {"games without minutes", Line(5, 0, 3, 6, 1, 4, 2, 8), false, .5, .25, .25, 0, 0, 0, 0},
      {"minutes without games", Line(0, 96, 10, 20, 0, 0, 0, 0), false, .5, 0, 0, 0, 10, 5, 10},
      {"no attempts", Line(3, 30, 0, 0, 0, 0, 0, 0), false, 0, 0, 0, 10, 0, 0, 0},
      {"empty line after a full one", StatLine{}, false, 0, 0, 0, 0, 0, 0, 0},
  };
  // Starts from a filled result that each case then overwrites, so the empty line has to bring its
  // own zeros.
  PlayerFormulas f = CalculatePlayerFormulas(Line(10, 300, 60, 150, 8, 20, 40, 50), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f = CalculatePlayerFormulas(c.line, c.perForty);
    EXPECT_DOUBLE_EQ(f.FieldGoalPct, c.fgPct);
    EXPECT_DOUBLE_EQ(f.ThreePointPct, c.threePct);
    EXPECT_DOUBLE_EQ(f.FreeThrowPct, c.ftPct);
    EXPECT_DOUBLE_EQ(f.MinutesPerGame, c.mpg);
    EXPECT_DOUBLE_EQ(f.FgaPer48, c.fgaRate);
    EXPECT_DOUBLE_EQ(f.FgmPer48, c.fgmRate);
    EXPECT_DOUBLE_EQ(f.PointsPer48, c.pointsRate);
  }
}

// Every count goes to its own rate: 480 minutes are ten units of 48 (twelve of 40).
TEST(PlayerFormulas, EachRateReadsItsOwnCount) {
  // The counts all differ, so a rate that read a neighbour's count would fail. Games stays unset
  // because these rates depend on minutes alone.
  StatLine s;
  s.Minutes = 480;
  s.FieldGoalsAttempted = 110;
  s.FieldGoalsMade = 50;
  s.ThreesAttempted = 30;
  s.ThreesMade = 10;
  s.FreeThrowsAttempted = 70;
  s.FreeThrowsMade = 60;
  s.OffensiveRebounds = 20;
  s.Rebounds = 90;
  s.Assists = 40;
  s.Steals = 13;
  s.Blocks = 17;
  s.Turnovers = 23;
  s.PersonalFouls = 29;
  for (bool forty : {false, true}) {
    SCOPED_TRACE(forty ? "per 40" : "per 48");
    const double units = forty ? 12.0 : 10.0;
    const PlayerFormulas f = CalculatePlayerFormulas(s, forty);
    EXPECT_DOUBLE_EQ(f.FgaPer48, 110 / units);
    EXPECT_DOUBLE_EQ(f.FgmPer48, 50 / units);
    EXPECT_DOUBLE_EQ(f.ThreePaPer48, 30 / units);
    EXPECT_DOUBLE_EQ(f.ThreePmPer48, 10 / units);
    EXPECT_DOUBLE_EQ(f.FtaPer48, 70 / units);
    EXPECT_DOUBLE_EQ(f.FtmPer48, 60 / units);
    EXPECT_DOUBLE_EQ(f.OffReboundsPer48, 20 / units);
    EXPECT_DOUBLE_EQ(f.ReboundsPer48, 90 / units);
    EXPECT_DOUBLE_EQ(f.AssistsPer48, 40 / units);
    EXPECT_DOUBLE_EQ(f.StealsPer48, 13 / units);
    EXPECT_DOUBLE_EQ(f.BlocksPer48, 17 / units);
    EXPECT_DOUBLE_EQ(f.TurnoversPer48, 23 / units);
    EXPECT_DOUBLE_EQ(f.FoulsPer48, 29 / units);
    // 2 * 50 field goals + 10 threes + 60 free throws = 170 points.
    EXPECT_DOUBLE_EQ(f.PointsPer48, 170 / units);
  }
}

// Points past what 16 bits hold still come out right.
TEST(PlayerFormulas, PointsAreSummedWide) {
  // Each count fits in 16 bits, but 2 * 20000 = 40000 is past 32767.
  StatLine s = Line(82, 3000, 20000, 30000, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(CalculatePlayerFormulas(s, false).PointsPer48, 40000 / (3000 / 48.0));
}

TEST(UsageLevel, GamesMinutesAndExemptions) {
  struct Case {
    const char* name;
    int realGames, replayGames, realMinutes, replayMinutes, gameTenths;
    int exemptGames, exemptMinutes, exemptPerGame;
    bool penalties;
    int level;
  };
  // With thresholds of 10, 20 and 30 percent, 80 games against 60 are 33 percent over, hence level
  // 3; exactly 110 against 100 is not yet over. The current game's 36000 tenths add 60 minutes,
  // lifting 1150 to 1210 and the level from 1 to 2. An exemption of 0 is off. Real games equal to
  // the setting already exempt, while the per-game one needs a replay average below it: 1200 / 80
  // = 15 is exempt at 16 but not at 15.
  const Case cases[] = {
      {"80 replay games against 60", 60, 80, 0, 0, 0, 0, 0, 0, true, 3},
      {"no penalties in the league", 60, 80, 0, 0, 0, 0, 0, 0, false, 0},
      {"just over the first threshold", 100, 111, 0, 0, 0, 0, 0, 0, true, 1},
      {"on the first threshold", 100, 110, 0, 0, 0, 0, 0, 0, true, 0},
      {"over the second", 100, 121, 0, 0, 0, 0, 0, 0, true, 2},
      {"exempt by real games", 60, 80, 0, 0, 0, 60, 0, 0, true, 0},
      {"not yet exempt", 60, 80, 0, 0, 0, 61, 0, 0, true, 3},
      {"by minutes", 100, 100, 1000, 1150, 0, 0, 0, 0, true, 1},
      {"minutes of the current game count", 100, 100, 1000, 1150, 600 * 60, 0, 0, 0, true, 2},
      {"exempt by real minutes", 100, 100, 1000, 1250, 0, 0, 10, 0, true, 0},
      {"games level stands over a lower minutes level", 60, 80, 1000, 1150, 0, 0, 0, 0, true, 3},
      {"exempt by minutes per game", 60, 80, 1000, 1200, 0, 0, 0, 16, true, 0},
      {"plays enough minutes a game", 60, 80, 1000, 1200, 0, 0, 0, 15, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RulesRecord rules;
    rules.UsagePenalties = c.penalties ? 1 : 0;
    rules.UsagePenaltyGames = {10, 20, 30};
    rules.UsagePenaltyMinutes = {10, 20, 30};
    rules.UsageExemptGames = static_cast<std::uint8_t>(c.exemptGames);
    rules.UsageExemptMinutes = static_cast<std::uint8_t>(c.exemptMinutes);
    rules.UsageExemptMinutesPerGame = static_cast<std::uint8_t>(c.exemptPerGame);
    PlayerRecord p;
    // Index 0 holds the real season and index 1 the replay season; swapping them would turn
    // overuse into underuse.
    p.Stats[0].Games = static_cast<std::int16_t>(c.realGames);
    p.Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    p.Stats[0].Minutes = static_cast<std::int16_t>(c.realMinutes);
    p.Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    EXPECT_EQ(UsageLevel(p, rules, c.gameTenths), c.level);
  }
}

TEST(GridSort, NumbersAsNumbersOtherTextsByBytes) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Both cells must be plain numbers to compare by value. "9a" and "1,000" are not, so those pairs
  // go by bytes, where "1" precedes "9"; likewise "6-9" follows "6-10". An empty cell comes before
  // a number, and a longer text follows its own prefix.
  const Case cases[] = {
      {"9", "10", -1},         {"20.5", "20.50", 0}, {".456", ".5", -1},   {"-3", "2", -1},
      {" 1996 ", "1997", -1},  {"Feb 1", "Jan 5", -1}, {"6-9", "6-10", 1}, {"", "5", -1},
      {"10", "9a", -1},        {"1,000", "999", -1},   {"Jan 15?", "Jan 15", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " | " + c.b);
    EXPECT_EQ(CompareGridCells(c.a, c.b), c.order);
    // Swapping the cells must flip the sign, and a tie stays 0; a sort needs this to be
    // consistent.
    EXPECT_EQ(CompareGridCells(c.b, c.a), -c.order);
  }
}

TEST(GridSort, StableBothWays) {
  struct Item {
    std::string cell;
    int id;
  };
  std::vector<Item> items = {{"5", 1}, {"10", 2}, {"5", 3}, {"x", 4}, {"10", 5}};
  auto cellOf = [](const Item& i) -> const std::string& { return i.cell; };
  // Captures by reference, so each call reads the order items has at that moment.
  auto ids = [&] {
    std::vector<int> out;
    for (const Item& i : items) out.push_back(i.id);
    return out;
  };
  SortByCell(items, cellOf, false);
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2, 5, 4}));
  // Descending is not the ascending list reversed: equal cells keep their order, 2 before 5 and 1
  // before 3, where a plain reversal would give 4, 5, 2, 3, 1.
  SortByCell(items, cellOf, true);
  EXPECT_EQ(ids(), (std::vector<int>{4, 2, 5, 1, 3}));
}

}  // namespace
