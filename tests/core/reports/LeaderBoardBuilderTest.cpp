/*
 * Builds small leagues in memory, runs the leader board builder on them and checks single cells of
 * the resulting grids. A grid is picked by line, 1 for the real season and 2 for the replay
 * season, and by family; the same lines are Stats[0] and Stats[1] in a player's record. Rows
 * follow the order in which players were added, so row numbers in the checks depend on the order
 * of the Add calls. Many cases sit just below, on and just above a cut-off, because a cell that
 * misses its cut-off must be empty rather than zero. The last test goes through a Session instead
 * and checks that the boards are kept until a flag is cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "session/Session.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Settings.h"
#include "data/Top40Performances.h"
#include "reports/LeaderBoardBuilder.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

using F = LeaderFamily;

// A league in memory: every era season of 82 games, 48-minute games, players added by team.
struct Board {
  std::unique_ptr<League> league = std::make_unique<League>();
  Settings settings;

  Board() {
    league->RulesRecord.MinutesPerPeriod = 12;
    league->RulesRecord.PeriodsPerGame = 4;
    // With every season at 82 games, the real line asks for 0.7 x 82 = 57.4 games to qualify.
    // Tests that need another cut-off change the season's Games before they call Build.
    for (int y = kEraFirstSeason; y <= kEraLastSeason; ++y) {
      EraSeasonRecord& e = league->ProEraTable.Season(y);
      e.Games = 82;
      e.Fga = 85, e.Fgm = 38, e.ThreesAttempted = 20, e.ThreesMade = 7, e.Fta = 22, e.Ftm = 17;
      e.Rebounds = 44, e.OffensiveRebounds = 11, e.Assists = 22, e.Steals = 8, e.Blocks = 5;
      e.Turnovers = 14, e.PersonalFouls = 21;
    }
    // Entry 0 of the database is a placeholder; the first player added gets index 1, and an index
    // of 0 in a grid row means no player.
    league->PlayerDatabase.resize(1);
    // Players whose season lies outside the era table are measured against this season's row.
    settings.EditionYear = 2025;
  }
  TeamRecord& Team(int t) { return league->TeamTable[static_cast<std::size_t>(t)]; }
  // Adds a player of `team` and gives his database index.
  int Add(int team) {
    // The player starts with no statistics at all; the caller fills in the lines the test needs.
    // Season 2010 decides which era row he is measured against.
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.SeasonYear = 2010;
    p.PlayerType = "P";
    p.DefenseOutsideRating = 5;  // no defence factor
    // Adding may move the whole database, so a reference taken through P() must not be used after
    // another Add. The index given back stays good.
    league->PlayerDatabase.push_back(p);
    league->PlayerCount = static_cast<int>(league->PlayerDatabase.size()) - 1;
    return league->PlayerCount;
  }
  PlayerRecord& P(int i) { return league->PlayerDatabase[static_cast<std::size_t>(i)]; }
  // Builds new grids from the league as it stands at the call, so a test can change the league and
  // build again. The top-40 record passed in is empty.
  LeaderBoardGrids Build() const { return LoadLeaderBoards(*league, settings, Top40Record{}); }
};

// Both figures are narrowed to 16 bits, so neither may exceed 32767. All the other counts keep
// their defaults.
StatLine Line(int games, int minutes) {
  StatLine s;
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(minutes);
  return s;
}

// The shown text rounded to one decimal, as a number: what a "##0.0" cell must hold.
double Tenth(double v) { return Val(Format(v, "##0.0")); }

}  // namespace

TEST(LeaderCells, HoldTheNumberTheirTextShows) {
  // Random ratios and the halves a pattern's last decimal meets (some of them not exact in
  // binary, such as .4565), against Format itself.
  std::mt19937 gen(7);
  // The divisor starts at 1, so no ratio divides by zero. The generator above has a fixed seed, so
  // a failure comes back on the next run.
  std::uniform_int_distribution<int> made(0, 4000), tried(1, 4000);
  const std::string_view patterns[] = {kPatternThousandths, kPatternTenths, kPatternBareTenths, kPatternWideTenths};
  for (int n = 0; n < 20000; ++n) {
    // Every third value is an odd number over 2000, a half in the fourth decimal: 456 gives 913 /
    // 2000 = .4565. The rest are ratios, those at even n multiplied by -37 to cover negative and
    // larger figures.
    const double v = n % 3 == 0 ? (2 * made(gen) + 1) / 2000.0 : double(made(gen)) / tried(gen) * (n % 2 ? 1 : -37);
    for (std::string_view p : patterns) {
      LeaderGrid g;
      g.Reset(2);
      g.AddPlayerRow(1, 1);
      g.SetFigure(1, 5, v, p);
      // ASSERT stops at the first mismatch, which keeps a faulty rounding from printing up to
      // 80,000 failures.
      ASSERT_EQ(g.Text(1, 5), Format(v, p)) << v << " " << p;
      ASSERT_EQ(g.Value(1, 5), Val(Format(v, p))) << v << " " << p;
    }
  }
  // The result counts units of the pattern's last decimal, with halves going away from zero: .4565
  // is 456.5 thousandths and becomes 457, -12.25 is -122.5 tenths and becomes -123.
  EXPECT_EQ(ShownUnits(0.4565, "#.000"), 457);
  EXPECT_EQ(ShownUnits(-12.25, "##0.0"), -123);
}

TEST(LeaderBoardBuilder, RowsAndActivePlayers) {
  {
    // A free agent gets no row even with minutes played, so both lines report no games and each
    // grid is left with its header row alone.
    Board b;  // no league player at all
    const int fa = b.Add(kFreeAgentTeam);
    b.P(fa).Stats[0] = Line(50, 1500);
    const auto g = b.Build();
    EXPECT_EQ(g.LeaderRowCount, 0);
    EXPECT_EQ(g.LeaderNoGames[1], 1);
    EXPECT_EQ(g.LeaderNoGames[2], 1);
    for (int k = 1; k <= 2; ++k)
      for (int f = 0; f < kLeaderFamilies; ++f) EXPECT_EQ(g.Grid(k, LeaderFamily(f)).Rows(), 1);
  }
  Board b;
  const int first = b.Add(1);
  const int agent = b.Add(kFreeAgentTeam);
  // Team number 1001 is treated like the free agent: neither gets a row, which leaves first,
  // noMinutes and last as rows 1 to 3.
  const int released = b.Add(1001);
  const int noMinutes = b.Add(2);
  const int last = b.Add(2);
  b.P(first).Stats[0] = Line(60, 1800);
  b.P(agent).Stats[0] = Line(70, 2400);
  b.P(released).Stats[0] = Line(70, 2400);
  b.P(noMinutes).Stats[0] = Line(5, 0);  // games without minutes: not active
  b.P(last).Stats[0] = Line(60, 1800);
  const auto g = b.Build();
  EXPECT_EQ(g.LeaderRowCount, 3);
  const LeaderGrid& stat = g.Grid(1, F::Stat);
  EXPECT_EQ(stat.Rows(), 4);  // header and rows 1..3
  EXPECT_EQ(stat.PlayerIndex(1), first);
  EXPECT_EQ(stat.PlayerIndex(2), 0);  // his row stays, empty
  EXPECT_FALSE(stat.Has(2, 1));
  EXPECT_EQ(stat.PlayerIndex(3), last);  // the free agent shifted nobody
  // A player has the same row number in every family, so a row found in one grid can be used in
  // another.
  for (int f = 0; f < kLeaderFamilies; ++f) EXPECT_EQ(g.Grid(1, LeaderFamily(f)).PlayerIndex(3), last);
  EXPECT_EQ(g.LeaderNoGames[1], 0);
  EXPECT_EQ(g.LeaderNoGames[2], 1);  // the replay season has not started
  // A line without games keeps only its header, although LeaderRowCount still says 3.
  EXPECT_EQ(g.Grid(2, F::Stat).Rows(), 1);
  EXPECT_EQ(stat.Header(1), "  G");
  EXPECT_EQ(stat.Header(22), "  Pts");
}

TEST(LeaderBoardBuilder, QualifyingGamesAndTheEraRowOfTheSeason) {
  Board b;
  b.league->ProEraTable.Season(2010).Games = 13;  // 0.7 x 13 = 9.1 games to qualify
  b.league->ProEraTable.Season(2025).Games = 20;  // the edition's season: 14
  const int nine = b.Add(1), ten = b.Add(1), old = b.Add(1), future = b.Add(1);
  // All four start with 9 games and 30 made twos, or 60 points. The one raised to 10 games below
  // then averages 6.0.
  for (int i : {nine, ten, old, future}) {
    b.P(i).Stats[0] = Line(9, 300);
    b.P(i).Stats[0].FieldGoalsMade = 30;
    b.P(i).Stats[0].FieldGoalsAttempted = 60;
  }
  b.P(ten).Stats[0].Games = 10;
  // Neither 1943 nor 2150 has an era row of its own, so both players fall back on the edition's
  // season.
  b.P(old).SeasonYear = 1943;
  b.P(future).SeasonYear = 2150;
  // 14 games are exactly 0.7 x 20; meeting the minimum is enough, as the check on row 3 shows.
  b.P(old).Stats[0].Games = b.P(future).Stats[0].Games = 14;
  const auto g = b.Build();
  const LeaderGrid& stat = g.Grid(1, F::Stat);
  EXPECT_DOUBLE_EQ(g.RowMinimumGames(1, 1), 0.7 * 13);
  // Totals such as the points in column 22 are shown for every active player; the average in
  // column 23 needs the qualifying games.
  EXPECT_TRUE(stat.Has(1, 22));
  EXPECT_FALSE(stat.Has(1, 23)) << "9 games against 9.1";
  EXPECT_FALSE(g.Grid(1, F::PerGame).Has(1, 1));
  // Missing the minimum empties the cells, but the row still names its player.
  EXPECT_EQ(g.Grid(1, F::PerGame).PlayerIndex(1), nine);
  EXPECT_EQ(stat.Text(2, 23), "6.0");
  EXPECT_EQ(g.Grid(1, F::PerGame).Text(2, 37), "6.0");
  EXPECT_DOUBLE_EQ(g.RowMinimumGames(1, 3), 0.7 * 20) << "season 1943 on the edition's era row";
  EXPECT_DOUBLE_EQ(g.RowMinimumGames(1, 4), 0.7 * 20) << "season 2150 likewise";
  EXPECT_TRUE(stat.Has(3, 23));
  EXPECT_EQ(GameLengthCaption(4 * 10), "Per 40");
  EXPECT_EQ(GameLengthCaption(g.GameMinutes), "Per 48");
}

TEST(LeaderBoardBuilder, MadeShotThresholds) {
  // 41 games of the era: 28.7 to qualify; 105 field goals, 28.7 threes, 43.75 free throws.
  struct Case {
    int fgm, threes, ftm;
    bool fg, three, ft;
  };
  // The two cases lie on either side of each cut: 105 field goals are exactly enough and 104 are
  // not, 29 and 28 threes straddle 28.7, and 44 and 43 free throws straddle 43.75.
  const Case cases[] = {{105, 29, 44, true, true, true}, {104, 28, 43, false, false, false}};
  for (const Case& c : cases) {
    Board b;
    b.league->ProEraTable.Season(2010).Games = 41;
    const int i = b.Add(1);
    StatLine& s = b.P(i).Stats[0] = Line(10, 300);  // below the qualifying games: still shown
    s.FieldGoalsMade = static_cast<std::int16_t>(c.fgm), s.FieldGoalsAttempted = 250;
    s.ThreesMade = static_cast<std::int16_t>(c.threes), s.ThreesAttempted = 80;
    s.FreeThrowsMade = static_cast<std::int16_t>(c.ftm), s.FreeThrowsAttempted = 60;
    const auto g = b.Build();
    const LeaderGrid& shot = g.Grid(1, F::Shot);
    EXPECT_EQ(shot.Has(1, 11), c.fg) << c.fgm;
    // Column 14 hangs on the same field goal cut as column 11.
    EXPECT_EQ(shot.Has(1, 14), c.fg) << c.fgm;
    EXPECT_EQ(shot.Has(1, 12), c.three) << c.threes;
    EXPECT_EQ(shot.Has(1, 13), c.ft) << c.ftm;
    // Column 10 holds the made twos, the field goals less the threes: 105 - 29 = 76. It is a
    // total, so no cut applies.
    EXPECT_EQ(shot.Text(1, 10), std::to_string(c.fgm - c.threes));
    EXPECT_FALSE(shot.Has(1, 22)) << "no shot kinds on the real line";
  }
}

// The three-point percentage asks for at least the qualifying games' worth of made threes (0.7 of
// the season's games, the era's on the real line, the team's on the replay line): just below, at
// and just above the minimum, a whole one and one between two numbers.
TEST(LeaderBoardBuilder, ThreePointPercentageFromTheMinimumOfMadeThrees) {
  struct Case {
    int line, seasonGames, threes;
    bool listed;
  };
  const Case cases[] = {
      {1, 70, 48, false}, {1, 70, 49, true}, {1, 70, 50, true},  // 49 to qualify
      {1, 41, 28, false}, {1, 41, 29, true},                     // 28.7
      {2, 10, 6, false},  {2, 10, 7, true},  {2, 10, 8, true},   // a 5-5 team: 7
  };
  for (const Case& c : cases) {
    Board b;
    b.league->ProEraTable.Season(2010).Games = static_cast<std::int16_t>(c.seasonGames);
    // The replay line takes the season's length from the team's wins and losses, so they must add
    // up to seasonGames. The halves are taken so that an odd number works too: 41 becomes 20-21.
    b.Team(1).Wins = static_cast<std::int16_t>(c.seasonGames / 2);
    b.Team(1).Losses = static_cast<std::int16_t>(c.seasonGames - c.seasonGames / 2);
    const int i = b.Add(1);
    // He plays every game of the season, so only the made threes can decide whether the cell is
    // filled.
    StatLine& s = b.P(i).Stats[static_cast<std::size_t>(c.line - 1)] = Line(c.seasonGames, 30 * c.seasonGames);
    s.ThreesMade = static_cast<std::int16_t>(c.threes), s.ThreesAttempted = 200;
    s.FieldGoalsMade = 400, s.FieldGoalsAttempted = 900;
    EXPECT_EQ(b.Build().Grid(c.line, F::Shot).Has(1, 12), c.listed)
        << "line " << c.line << ", " << c.seasonGames << " games, " << c.threes << " threes";
  }
}

TEST(LeaderBoardBuilder, ShootingPerGameLengthAndShotKinds) {
  Board b;
  b.league->RulesRecord.MinutesPerPeriod = 10;  // 40-minute games
  const int i = b.Add(1);  // team 1 has played no replay games: everybody qualifies
  StatLine& s = b.P(i).Stats[1] = Line(10, 400);
  s.FieldGoalsMade = 4, s.FieldGoalsAttempted = 10, s.ThreesMade = 1, s.ThreesAttempted = 4;
  s.FreeThrowsMade = 141;  // 2 x 4 + 1 + 141 = 150 points
  b.P(i).ShotCounts[0][0] = 20, b.P(i).ShotCounts[0][8] = 9;  // inside 9 of 20
  b.P(i).ShotCounts[0][9] = 3;                                  // outside made, no attempts
  b.P(i).ShotCounts[0][13] = 5;                                 // offensive-rebound twos
  const auto g = b.Build();
  const LeaderGrid& shot = g.Grid(2, F::Shot);
  // Three twos made of six tried, once the threes are taken out of the field goals.
  EXPECT_EQ(shot.Text(1, 14), ".500");
  // 150 points in 400 minutes are 15.0 per 40 minutes. The family scales to the league's own game
  // length; a fixed 48 would give 18.0.
  EXPECT_EQ(g.Grid(2, F::Per48).Text(1, 37), "15.0");
  EXPECT_FALSE(g.Grid(2, F::Per48).Has(1, 22));
  // Slot 0 holds the inside attempts and slot 8 the made ones: 9 / 20 = .450.
  EXPECT_EQ(shot.Text(1, 27), ".450");
  // The made outside shots still show as a count, although their percentage in column 28 is left
  // empty for want of a divisor.
  EXPECT_EQ(shot.Text(1, 23), "3");
  EXPECT_FALSE(shot.Has(1, 28)) << "made shots of a kind without attempts";
  // Nine inside twos are 18 points in 10 games, or 1.8 a game; the five after offensive rebounds
  // give 10 points, or 1.0.
  EXPECT_EQ(shot.Text(1, 35), "1.8");
  EXPECT_EQ(shot.Text(1, 39), "1.0");
  EXPECT_FALSE(shot.Has(1, 26));
}

TEST(LeaderBoardBuilder, HomeAndRoadSplits) {
  struct Case {
    int teamGames, games, homeGames;
    bool home, road;
  };
  // 40 team games: 28 to qualify, 9.4 games a side.
  const Case cases[] = {{40, 20, 10, true, true}, {40, 20, 9, false, true}, {40, 20, 11, true, false},
                        {40, 12, 10, true, false}};
  // No player here reaches the 28 games, yet a side with enough games is shown, so each side is
  // judged on its own count. With 9 home games of 20 the road side has 11 and only that one
  // appears.
  for (const Case& c : cases) {
    Board b;
    b.Team(1).Wins = static_cast<std::int16_t>(c.teamGames / 2);
    b.Team(1).Losses = static_cast<std::int16_t>(c.teamGames - c.teamGames / 2);
    const int i = b.Add(1);
    b.P(i).Stats[1] = Line(c.games, c.games * 30);
    // Only the home part is stored besides the whole line; the road side is what remains after
    // taking it away.
    b.P(i).HomeStats[1] = Line(c.homeGames, c.homeGames * 30);
    // The real line gets games as well, so its empty home and road cells come from the missing
    // splits and not from an idle player.
    b.P(i).Stats[0] = Line(c.games, c.games * 30);
    const auto g = b.Build();
    const LeaderGrid& hr = g.Grid(2, F::HomeRoad);
    EXPECT_EQ(hr.Has(1, 1), c.home) << c.homeGames;
    EXPECT_EQ(hr.Has(1, 21), c.road) << c.homeGames;
    EXPECT_FALSE(hr.Has(1, 20));
    EXPECT_FALSE(hr.Has(1, 18)) << "no home free throws tried";
    EXPECT_FALSE(g.Grid(1, F::HomeRoad).Has(1, 1)) << "no splits on the real line";
    EXPECT_EQ(g.Grid(1, F::HomeRoad).PlayerIndex(1), i);
  }
  Board b;  // no team games: one game a side is enough
  const int i = b.Add(1);
  StatLine& s = b.P(i).Stats[1] = Line(14, 400);
  s.Rebounds = 30, s.OffensiveRebounds = 10;
  StatLine& h = b.P(i).HomeStats[1] = Line(10, 300);
  h.Rebounds = 12, h.OffensiveRebounds = 4;
  h.FieldGoalsMade = 20, h.ThreesMade = 5, h.FreeThrowsMade = 30, h.FieldGoalsAttempted = 40, h.FreeThrowsAttempted = 40;
  const auto g = b.Build();
  // Defensive rebounds on the road: 20 in all less 8 at home leave 12, over 14 - 10 = 4 road
  // games.
  EXPECT_EQ(g.Grid(2, F::HomeRoad).Text(1, 31), "3.0");
  // Home points are 2 x 20 + 5 + 30 = 75, in 10 games.
  EXPECT_EQ(g.Grid(2, F::HomeRoad).Text(1, 16), "7.5");
  EXPECT_EQ(g.Grid(2, F::HomeRoad).Text(1, 18), ".750");
}

TEST(LeaderBoardBuilder, TendexEfficiencyAndEraIndexes) {
  Board b;
  EraSeasonRecord& e = b.league->ProEraTable.Season(2010);
  e.Fga = 100, e.Fgm = 45;
  // 10 points, 5 rebounds, 2 assists and 2 steals, less 4 missed field goals, 2 missed free throws
  // and 2 turnovers, come to 11.
  auto tendexLine = [](int minutes) {
    StatLine s = Line(1, minutes);
    s.FieldGoalsAttempted = 8, s.FieldGoalsMade = 4, s.FreeThrowsAttempted = 4, s.FreeThrowsMade = 2;
    s.Rebounds = 5, s.Assists = 2, s.Steals = 2, s.Turnovers = 2, s.PersonalFouls = 3;
    return s;
  };
  const int short24 = b.Add(1), long96 = b.Add(1), minutes199 = b.Add(1), minutes200 = b.Add(1);
  const int shooter = b.Add(1), noShots = b.Add(1);
  b.P(short24).Stats[1] = tendexLine(24);
  b.P(long96).Stats[1] = tendexLine(96);
  b.P(minutes199).Stats[1] = Line(10, 199);
  b.P(minutes200).Stats[1] = Line(10, 200);
  StatLine& sh = b.P(shooter).Stats[1] = Line(10, 300);
  sh.FieldGoalsMade = 50, sh.FieldGoalsAttempted = 100;
  b.P(noShots).Stats[1] = Line(10, 300);
  b.P(noShots).Stats[1].FreeThrowsMade = 10, b.P(noShots).Stats[1].FreeThrowsAttempted = 10;
  b.P(long96).Stats[0] = Line(60, 1800);  // qualifies on the real line
  const auto g = b.Build();
  const LeaderGrid& misc = g.Grid(2, F::Misc);
  EXPECT_EQ(misc.Text(1, 1), "11.0");
  // The same figures in 96 minutes, two full games, give half of 11.0. Row 1 played only half a
  // game and is not scaled up to 22.0.
  EXPECT_EQ(misc.Text(2, 1), "5.5");
  EXPECT_FALSE(misc.Has(3, 2)) << "19.9 minutes a game";
  // 200 minutes in 10 games are exactly 20 a game, and that is enough.
  EXPECT_TRUE(misc.Has(4, 2));
  // An index sets the player against his season: .500 shooting over the era's 45 / 100 is 1.111,
  // shown as 111.
  EXPECT_EQ(misc.Text(5, 12), "111");
  EXPECT_EQ(misc.Text(6, 4), "0.0");  // no attempts: the figure 0, which no list shows
  EXPECT_EQ(misc.Text(6, 13), "0");
  EXPECT_FALSE(misc.Has(1, 8));
  EXPECT_EQ(g.Grid(1, F::Misc).Text(2, 7), ".0") << "plus/minus per game of the real line";
  // The reference still points into the board's league, so the second Build sees the change. With
  // no attempts in the era row there is no percentage to divide by, and the cell must be empty.
  e.ThreesAttempted = 0;
  EXPECT_FALSE(b.Build().Grid(2, F::Misc).Has(5, 14)) << "a season without three-point averages";
}

TEST(LeaderBoardBuilder, DefenceReboundingAndCounters) {
  Board b;
  b.Team(1).Wins = 20, b.Team(1).Losses = 20;  // 28 games to qualify
  const int i102 = b.Add(1), i103 = b.Add(1), low = b.Add(1);
  // Both players get the same line; the single extra field goal given to i103 after the loop is
  // all that separates them at the cut.
  for (int i : {i102, i103}) {
    StatLine& s = b.P(i).Stats[1] = Line(30, 900);
    s.FieldGoalsMade = 102, s.FieldGoalsAttempted = 220, s.Rebounds = 90, s.OffensiveRebounds = 30;
    b.P(i).OpponentFga = 400, b.P(i).OpponentFgm = 180;
    b.P(i).OffensiveReboundPctBase = 200;
    b.P(i).FieldGoalStreak = -4;
  }
  b.P(i103).Stats[1].FieldGoalsMade = 103;
  // The same line is copied to the real season so that the checks at the end can tell what the
  // real line leaves out.
  b.P(i102).Stats[0] = b.P(i102).Stats[1];
  b.P(low).Stats[1] = Line(5, 100);
  b.P(low).Stats[1].Dunks = 7;
  b.P(low).DoubleDoubles = 2;
  // 50 chances give him a rebound share in column 30, which has no games minimum; column 36 is for
  // qualified players only.
  b.P(low).OffensiveReboundPctBase = 50;
  // Exactly the 28 games: he qualifies for the rebound shares of the whole season.
  const int exact = b.Add(1);
  b.P(exact).Stats[1] = Line(28, 600);
  b.P(exact).Stats[1].Rebounds = 30, b.P(exact).Stats[1].OffensiveRebounds = 10;
  b.P(exact).OffensiveReboundPctBase = 100;
  const auto g = b.Build();
  const LeaderGrid& misc = g.Grid(2, F::Misc);
  ASSERT_EQ(misc.PlayerIndex(4), exact);
  // 10 offensive rebounds of 100 chances. He has exactly 28 games, so the minimum itself must
  // count as reached.
  EXPECT_EQ(misc.Text(4, 36), "10.0") << "at least the qualifying games";
  // The cut matches 300 field goals scaled down to 28 of 82 games: 300 x 28 / 82 = 102.44.
  EXPECT_FALSE(misc.Has(1, 16)) << "102 made below 102.44";
  EXPECT_TRUE(misc.Has(2, 16));
  // Opponents made 180 of 400, so 220 / 400 were missed: .550.
  EXPECT_EQ(misc.Text(1, 18), ".550");
  EXPECT_EQ(misc.Text(1, 26), "-4");
  // 30 offensive rebounds of 200 chances.
  EXPECT_EQ(misc.Text(1, 30), "15.0");
  EXPECT_EQ(misc.Text(1, 36), "15.0");
  EXPECT_FALSE(misc.Has(1, 31)) << "no defensive chances counted";
  // A player below the qualifying games keeps his counters and the rebound share of his chances.
  EXPECT_EQ(misc.Text(3, 29), "7");
  EXPECT_EQ(misc.Text(3, 24), "2");
  EXPECT_TRUE(misc.Has(3, 30));
  EXPECT_FALSE(misc.Has(3, 36));
  EXPECT_FALSE(misc.Has(3, 1));
  // The real line: the record's streaks, none of the replay-only shares.
  const LeaderGrid& real = g.Grid(1, F::Misc);
  EXPECT_EQ(real.Text(1, 26), "-4");
  for (int col : {18, 19, 36, 37}) EXPECT_FALSE(real.Has(1, col)) << col;
}

TEST(LeaderBoardBuilder, MvpScore) {
  // 2000 points of 1000 made shots in 2500 minutes: Tendex 38.4.
  auto line = [](int minutes) {
    StatLine s = Line(82, minutes);
    s.FieldGoalsMade = 1000, s.FieldGoalsAttempted = 1000;
    return s;
  };
  // Column 35 holds the MVP score, already rounded to one decimal. Expected values therefore go
  // through Tenth before they are compared.
  auto score = [](const LeaderBoardGrids& g, int k, int row) { return g.Grid(k, F::Misc).Value(row, 35); };
  const double tendex2500 = 2000 / (2500 / 48.0);

  // Win factors against a .500 team of as many games (same season share, same cuts).
  struct WinCase {
    int wins;
    double factor;
  };
  // The first four records lie exactly on the lower edge of their step, .750, .650, .550 and .500.
  // One win less than even, 499, already drops the factor to 0.95.
  const WinCase wins[] = {{750, 1.15}, {650, 1.1}, {550, 1.05}, {500, 1.0}, {499, 0.95}, {350, 0.9}, {250, 0.85}};
  for (const WinCase& c : wins) {
    Board b;
    b.Team(1).Wins = 500, b.Team(1).Losses = 500;
    // Both teams play 1000 games, so the cuts for short minutes are equal and cancel out in the
    // ratio.
    b.Team(2).Wins = static_cast<std::int16_t>(c.wins), b.Team(2).Losses = static_cast<std::int16_t>(1000 - c.wins);
    const int even = b.Add(1), other = b.Add(2);
    b.P(even).Stats[1] = b.P(other).Stats[1] = line(2500);
    const auto g = b.Build();
    // The tolerance is wide because both scores were rounded before they are divided.
    EXPECT_NEAR(score(g, 2, 2) / score(g, 2, 1), c.factor, 2e-3) << c.wins;
  }
  {
    // Real records count from 20 games on: 10-9 is .500 as it stands.
    Board b;
    // 10-9 would be .526, but 19 games are too few to count. One more win makes 11-9, which is 20
    // games and .550, and so earns the 1.05.
    b.Team(1).RealWins = 10, b.Team(1).RealLosses = 9;
    b.Team(2).RealWins = 11, b.Team(2).RealLosses = 9;
    const int a = b.Add(1), c = b.Add(2), d = b.Add(3);
    b.P(a).Stats[0] = b.P(c).Stats[0] = b.P(d).Stats[0] = line(2500);
    // A rating of 9 brings the factor 1.03, where the 5 from Add brings none. His team 3 has no
    // record, so no win factor mixes in.
    b.P(d).DefenseOutsideRating = 9;
    const auto g = b.Build();
    // 2500 minutes miss the 3000 mark once, for 0.9, and the ten marks from 2600 to 3500 in steps
    // of 100, each for 0.99: 384 x 0.9 x 0.904 is about 312.6.
    const double expected = Tenth(tendex2500 * 10 * 0.9 * std::pow(0.99, 10));  // 3000, then 2600..3500
    EXPECT_NEAR(score(g, 1, 1), expected, 1e-9);
    EXPECT_NEAR(score(g, 1, 2), Tenth(tendex2500 * 1.05 * 10 * 0.9 * std::pow(0.99, 10)), 1e-9);
    EXPECT_NEAR(score(g, 1, 3), Tenth(tendex2500 * 1.03 * 10 * 0.9 * std::pow(0.99, 10)), 1e-9);
  }
  {
    // Half the season played (41 of 82): 1200 minutes fall short of 1250 and 1500, and of
    // 1250..1750 by 50; a college player measures against 0.4 of that share.
    Board b;
    b.Team(1).Wins = 20, b.Team(1).Losses = 21;  // .488: 0.95
    const int pro = b.Add(1), college = b.Add(1);
    b.P(pro).Stats[1] = b.P(college).Stats[1] = line(1200);
    // Add makes every player a "P"; the type is the only difference between the two, so the gap in
    // score comes from it alone.
    b.P(college).PlayerType = "C";
    const auto g = b.Build();
    const double tendex = 2000 / (1200 / 48.0);
    // Half a season halves the marks: two of the larger ones are missed, and eleven small ones,
    // 1250 to 1750 in steps of 50.
    EXPECT_NEAR(score(g, 2, 1), Tenth(tendex * 0.95 * 10 * std::pow(0.9, 2) * std::pow(0.99, 11)), 1e-9);
    // Share 0.2: 1200 minutes are short of none of 100..600 and of 0.99's 200..700.
    EXPECT_NEAR(score(g, 2, 2), Tenth(tendex * 0.95 * 10), 1e-9);
  }
  {
    // A combined-career player and a team without games finish, uncut where there is no share.
    Board b;
    b.Team(1).Wins = 41, b.Team(1).Losses = 41;
    b.Team(5).Abbreviation = "ABC", b.Team(5).ForeColor = 255, b.Team(5).BackColor = 65280;
    const int combined = b.Add(kCombinedCareerTeam), idle = b.Add(5);
    b.P(combined).Stats[1] = line(2500);
    b.P(idle).Stats[1] = line(2500);
    const auto g = b.Build();
    EXPECT_DOUBLE_EQ(g.RowMinimumGames(2, 1), 0.7 * 82) << "team 1's games";
    EXPECT_NEAR(score(g, 2, 1), Tenth(tendex2500 * 10 * 0.9 * std::pow(0.99, 10)), 1e-9);
    // Without a season share there is nothing to measure minutes against, so the full 38.4 x 10 =
    // 384.0 stands.
    EXPECT_NEAR(score(g, 2, 2), Tenth(tendex2500 * 10), 1e-9) << "no games: no cuts";
    // These lists are indexed by the player's database index, not by his row. A combined career
    // belongs to no single team, so it gets no abbreviation and the default colours.
    EXPECT_EQ(g.LeaderTeamAbbreviations[static_cast<std::size_t>(combined)], "");
    EXPECT_EQ(g.LeaderForeColors[static_cast<std::size_t>(combined)], 16777215);
    EXPECT_EQ(g.LeaderBackColors[static_cast<std::size_t>(combined)], 0);
    EXPECT_EQ(g.LeaderTeamAbbreviations[static_cast<std::size_t>(idle)], "ABC");
    EXPECT_EQ(g.LeaderForeColors[static_cast<std::size_t>(idle)], 255);
    EXPECT_EQ(g.LeaderBackColors[static_cast<std::size_t>(idle)], 65280);
  }
}

TEST(LeaderBoardBuilder, BuiltOnceForTheSessionUntilReset) {
  auto s = std::make_unique<Session>();
  s->league.LeagueFolder = test::FreshFolder("leaders").string() + "/";
  s->league.RulesRecord.MinutesPerPeriod = 12, s->league.RulesRecord.PeriodsPerGame = 4;
  s->league.PlayerDatabase.resize(2);
  s->league.PlayerCount = 1;
  // The reference is used until the end of the test, which holds because the database is not
  // resized again.
  PlayerRecord& p = s->league.PlayerDatabase[1];
  p.TeamNumber = 1;
  p.Stats[0] = Line(60, 1800);
  p.Stats[0].FieldGoalsMade = 300;

  const LeaderBoardGrids& first = LoadLeaderBoards(*s);
  EXPECT_EQ(s->app.LeaderBoardsLoaded, 1);
  EXPECT_EQ(first.Grid(1, F::Stat).Text(1, 4), "300");
  EXPECT_FALSE(std::filesystem::exists(s->league.LeagueFolder + kTop40File)) << "read, never made";
  EXPECT_EQ(first.Top40Performances.Values[0], 0.0f);

  p.Stats[0].FieldGoalsMade = 400;  // more games played elsewhere
  const LeaderBoardGrids& again = LoadLeaderBoards(*s);
  // The same object comes back, not an equal copy, and its 300 is the old figure: a change in the
  // league alone does not rebuild the boards.
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.Grid(1, F::Stat).Text(1, 4), "300");
  // Clearing the flag is what makes the next load build again and pick up the 400.
  s->app.LeaderBoardsLoaded = 0;
  EXPECT_EQ(LoadLeaderBoards(*s).Grid(1, F::Stat).Text(1, 4), "400");
}
