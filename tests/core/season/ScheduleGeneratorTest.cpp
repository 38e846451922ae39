/*
 * Runs the schedule generator on leagues built in memory and checks what it refuses, the dates it
 * plays on, its report texts and the schedules it makes. DivisionLeague marks the teams and
 * derives the divisions, Settings supplies the numbers, and GenerateSchedule leaves its games in
 * the league's table, where TableGames picks them up. CheckSchedule holds the rules shared by the
 * league shapes: one game a team on a date, home and road balance, meetings of rivals, and the
 * same result from the same seed. The later tests follow a run taken attempt by attempt and
 * compare the files a run writes with the table in memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <tuple>

#include "ScheduleTestKit.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleGenerator.h"

namespace zo::test {
namespace {

// A league of the given division sizes, each division's teams in its own team slots.
std::unique_ptr<League> DivisionLeague(const std::vector<int>& perDivision) {
  // Starts from a league made with no teams asked for, so the loop below decides who plays.
  auto league = ScheduleLeague(0);
  for (std::size_t d = 1; d <= perDivision.size(); ++d)
    for (int k = 1; k <= perDivision[d - 1]; ++k) {
      // A division owns 12 slots among the first 432 and 8 more above them, so it holds up to 20
      // teams and 36 divisions reach slot 720. Division 2's first team is 13, division 1's 13th
      // team is 432 + 1 = 433, and division 36's 20th team is 432 + 280 + 8 = 720.
      const int t = k <= 12 ? 12 * (static_cast<int>(d) - 1) + k : 432 + 8 * (static_cast<int>(d) - 1) + (k - 12);
      league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
      league->TeamTable[static_cast<std::size_t>(t)].City = FixedText("City " + std::to_string(t), 20);
    }
  // The checks below look for this year in the generated games.
  league->TeamTable[1].SeasonYear = 2031;
  // Derived from the table, so it has to come after the teams are marked; teams added later need
  // their division set by hand.
  league->Structure = DeriveLeagueStructure(league->TeamTable);
  return league;
}

// With newLeague true a run changes the league in memory and writes no file; false is the window's
// run, which also saves the schedule and its backup. The start date stays at the default, 30
// October, unless a test sets it.
ScheduleGeneratorSettings Settings(int g, int d, bool newLeague = true) {
  ScheduleGeneratorSettings s;
  s.GamesPerTeam = g;
  s.DivisionGames = d;
  s.CreatingBlankLeague = newLeague;
  return s;
}

std::vector<ScheduleGameRecord> TableGames(const League& league) {
  // Entry 0 of the table is not a game: games are 1..ScheduleCount, so both ends are moved on by
  // one.
  return {league.ScheduleTable.begin() + 1, league.ScheduleTable.begin() + 1 + league.ScheduleCount};
}

TEST(ScheduleSlotDates, DatesFromTheStartEveryTwoOrThreeDays) {
  struct Case {
    // monthIndex counts from September as 0 and dayIndex from the 1st as 0, so 1/29 is 30 October.
    // The slot counts from 1, which is the start date itself: slot 92 at 2 days apart is 91 * 2 =
    // 182 days after 30 October, 30 April in a year without 29 February.
    int g, monthIndex, dayIndex, slot, month, day;
  } cases[] = {
      {82, 1, 29, 1, 10, 30},  // the window's defaults: 30 October
      {82, 1, 29, 2, 11, 1},   {82, 1, 29, 3, 11, 3},  {82, 1, 29, 92, 4, 30},
      {82, 0, 30, 1, 9, 30},   // 31 September is 30 September
      {82, 5, 28, 1, 2, 28},   {82, 5, 29, 1, 2, 28}, {82, 5, 30, 1, 2, 28},  // 29..31 February
      {82, 5, 27, 2, 3, 2},    // no 29 February: 28 February + 2 days
      {82, 4, 0, 1, 1, 1},     // a start in January
      {82, 3, 30, 2, 1, 2},    // 31 December + 2 days
      {48, 1, 0, 2, 10, 4},    {48, 1, 0, 3, 10, 7},  // below 50 games: 3 days apart
      {50, 1, 0, 2, 10, 3},    {50, 1, 0, 60, 1, 27},
  };
  for (const Case& c : cases) {
    const auto dates = ScheduleSlotDates(c.g, c.monthIndex, c.dayIndex);
    // A season has g + 10 slots, ten more than a team has games; the extra element is index 0,
    // since slots count from 1.
    ASSERT_EQ(dates.size(), static_cast<std::size_t>(c.g + 11));
    SCOPED_TRACE("g " + std::to_string(c.g) + " start " + std::to_string(c.monthIndex) + "/" +
                 std::to_string(c.dayIndex) + " slot " + std::to_string(c.slot));
    EXPECT_EQ(dates[static_cast<std::size_t>(c.slot)].Month, c.month);
    EXPECT_EQ(dates[static_cast<std::size_t>(c.slot)].Day, c.day);
  }
}

TEST(ScheduleGenerator, RefusalsLeaveTheScheduleAlone) {
  // Each case breaks one rule. In the last, 36 divisions of 20 teams at 82 games ask for 720 * 82
  // / 2 = 29520 games, so the refusal comes from the league's size and not from the typed numbers.
  struct Case {
    std::vector<int> divisions;
    int g, d;
    std::string message;
  } cases[] = {
      {{1}, 82, 2, "A minimum of two teams is required to create a schedule!"},
      {{6}, 8, 2, "Schedules must be an even number of games between 10 and 98."},
      {{6}, 9, 2, "Schedules must be an even number of games between 10 and 98."},
      {{6}, 99, 2, "Schedules must be an even number of games between 10 and 98."},
      {{6}, 100, 2, "Schedules must be an even number of games between 10 and 98."},
      {{6}, 0, 2, "Schedules must be an even number of games between 10 and 98."},
      {{6}, 82, -2, "Divisional games must be zero or an even number between 2 and 20 games."},
      {{6}, 82, 3, "Divisional games must be zero or an even number between 2 and 20 games."},
      {{6}, 82, 22, "Divisional games must be zero or an even number between 2 and 20 games."},
      {std::vector<int>(36, 20), 82, 2,
       "720 teams at 82 games each make 29520 games, more than the 20000 a schedule holds. Choose fewer games per "
       "team."},
  };
  for (const Case& c : cases) {
    auto league = DivisionLeague(c.divisions);
    // For the one-team league this would make a second team if a name alone counted, and the first
    // refusal would not come.
    league->TeamTable[200].City = FixedText("Not In League", 20);  // counted only when InLeague is 1
    // A game already in the table, to show that a refused run neither clears nor replaces it.
    SetGames(*league, {SkedGame(11, 2, 1, 2)});
    SeededRandom rng(3);
    // Run as the window's run, which would save a file if it went through; that is what makes the
    // missing file below a real check.
    const auto run = GenerateSchedule(*league, Settings(c.g, c.d, false), rng);
    EXPECT_EQ(run.Refusal, c.message);
    EXPECT_EQ(Describe(TableGames(*league)), std::vector<std::string>{"11/2 1@2"});
    EXPECT_FALSE(std::filesystem::exists(ScheduleFilePath(*league)));
  }
  // The edges of the accepted ranges.
  for (auto [g, d] : {std::pair{10, 0}, std::pair{98, 20}}) {
    // Six teams are enough here: 10 and 98 games, and 0 and 20 divisional games, are the outermost
    // accepted values.
    auto league = DivisionLeague({6});
    SeededRandom rng(3);
    EXPECT_EQ(GenerateSchedule(*league, Settings(g, d), rng).Refusal, "");
  }
}

TEST(ScheduleGenerator, ReadsTheWindowsNumbers) {
  EXPECT_EQ(ReadScheduleSetting("82"), 82);
  EXPECT_EQ(ReadScheduleSetting(" 82.6"), 83);  // refused as odd
  EXPECT_EQ(ReadScheduleSetting("82.5"), 82);   // halves to even
  EXPECT_EQ(ReadScheduleSetting("abc"), 0);
  // A number too large to take becomes -1, outside the 10 to 98 games a schedule accepts, while
  // text that is no number becomes 0, which is refused as a game count too.
  EXPECT_EQ(ReadScheduleSetting("99999"), -1);
}

TEST(ScheduleGenerator, ReportTexts) {
  // The arguments are teams, games a team, games made, whether divisional games were added,
  // divisions in use and the balance margin. 30 * 82 / 2 = 1230 games are asked for, so 1225
  // leaves 5 missing, and 1232, more than asked, still counts as complete.
  EXPECT_EQ(ScheduleReport(30, 82, 1225, false, 6, 0), "Schedule Missing 5 Games!");
  EXPECT_EQ(ScheduleReport(30, 82, 1230, false, 6, 0), "Schedule complete!");
  EXPECT_EQ(ScheduleReport(30, 82, 1232, false, 6, 0), "Schedule complete!");
  EXPECT_EQ(ScheduleReport(10, 10, 50, false, 1, 2), "Schedule complete!\rUnbalanced League.");
  // 11 * 10 / 2 = 55 games are asked for and 54 made. The lines are joined by a carriage return,
  // in this order.
  EXPECT_EQ(ScheduleReport(11, 10, 54, true, 2, 2),
            "Schedule Missing 1 Games!\rAdditional divisional games were added to the schedule.\rUnbalanced League.");
  // With one division in use every game is divisional, so the line about added ones is left out
  // although games were added.
  EXPECT_EQ(ScheduleReport(10, 10, 50, true, 1, 2), "Schedule complete!\rUnbalanced League.");
}

// The properties every generated schedule keeps, over league shapes.
struct Shape {
  const char* name;
  std::vector<int> divisions;
  int g, d;
  // Puts teams 1..30 into division 1 by hand, more than the 20 that DivisionLeague's slots allow a
  // division.
  bool oneDivisionOf30 = false;
};

// Generates one schedule for the shape and checks it against rules counted from the games
// themselves, not from the generator's own figures, then generates it once more from the same
// seed.
void CheckSchedule(const Shape& shape, std::uint64_t seed) {
  SCOPED_TRACE(std::string(shape.name) + " seed " + std::to_string(seed));
  auto league = DivisionLeague(shape.divisions);
  if (shape.oneDivisionOf30) {
    for (int t = 1; t <= 30; ++t) {
      league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
      league->TeamTable[static_cast<std::size_t>(t)].City = FixedText("City " + std::to_string(t), 20);
      // Written over the derived structure: by DivisionLeague's numbering slots 13..30 belong to
      // divisions 2 and 3.
      league->Structure.TeamDivisions[static_cast<std::size_t>(t)] = 1;
    }
  }
  std::vector<int> teams;
  for (int t = 1; t <= 720; ++t)
    if (league->TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);
  const auto& division = league->Structure.TeamDivisions;

  SeededRandom rng(seed);
  const auto run = GenerateSchedule(*league, Settings(shape.g, shape.d), rng);
  ASSERT_EQ(run.Refusal, "");
  const auto games = TableGames(*league);

  // Every game on one of the slots 1..g + 10, no team twice on a date.
  std::set<std::pair<int, int>> slotDates;
  // The same start as the default that Settings leaves in place; another start here would make
  // good dates look wrong.
  const auto dates = ScheduleSlotDates(shape.g, 1, 29);
  // Index 0 is skipped because it is no slot.
  for (std::size_t s = 1; s < dates.size(); ++s) slotDates.insert({dates[s].Month, dates[s].Day});
  std::set<std::tuple<int, int, int>> busy;
  std::map<int, int> home, away;
  std::map<std::pair<int, int>, int> meetings;
  for (const auto& g : games) {
    ASSERT_TRUE(slotDates.count({g.Month, g.Day})) << g.Month << "/" << int(g.Day);
    for (int team : g.Teams) {
      ASSERT_EQ(league->TeamTable[static_cast<std::size_t>(team)].InLeague, 1);
      // insert reports false when the team already has a game on that date, which is how a double
      // booking shows.
      ASSERT_TRUE(busy.insert({team, g.Month, g.Day}).second) << "team " << team << " twice on " << int(g.Month) << "/"
                                                              << int(g.Day);
    }
    ASSERT_NE(g.Teams[0], g.Teams[1]);
    // Teams[0] is the visitor and Teams[1] the home side.
    ++away[g.Teams[0]];
    ++home[g.Teams[1]];
    // The lower number goes first, so 3 at 7 and 7 at 3 count as meetings of one pair.
    ++meetings[{std::min(g.Teams[0], g.Teams[1]), std::max(g.Teams[0], g.Teams[1])}];
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.CoachTypes[0], "C");
    EXPECT_EQ(g.CoachTypes[1], "C");
    EXPECT_EQ(g.Year, 2031);
  }

  // The report matches the games made.
  const int asked = static_cast<int>(teams.size()) * shape.g / 2;
  // Negative when more games were made than asked for, which the generator reports as a shortfall
  // of 0 and a complete schedule.
  const int missing = asked - static_cast<int>(games.size());
  EXPECT_EQ(run.Shortfall, std::max(0, missing));
  // Looks only at the start of the report, since further lines may follow the first.
  EXPECT_EQ(run.Report.rfind(missing > 0 ? "Schedule Missing " + std::to_string(missing) + " Games!" : "Schedule complete!", 0),
            0u)
      << run.Report;
  const bool balancedShape = run.BalanceMargin == 0;
  EXPECT_EQ(run.Report.find("Unbalanced League.") != std::string::npos, !balancedShape);

  // Division rivals meet d times at least (exactly d when nothing was added); in a balanced
  // league every team has g/2 home and g/2 road games.
  if (!shape.oneDivisionOf30) {
    // Left out for 30 teams in one division: 29 rivals * 4 games is 116 games a team, more than
    // the 92 slots, so rivals cannot all meet 4 times.
    for (int a : teams)
      for (int b : teams) {
        // Takes each pair once, lower number first, as the meetings are keyed.
        if (a >= b || division[static_cast<std::size_t>(a)] != division[static_cast<std::size_t>(b)]) continue;
        // A pair that never met gets a 0 here and so fails the check instead of being passed over.
        const int met = meetings[{a, b}];
        // In a league of one division the other games are between rivals too: 8 teams at 2 each
        // make 7 * 2 = 14 of the 20 games, and the remaining 6 push some pairs above 2.
        if (run.ExtraGames || run.DivisionsInUse == 1) EXPECT_GE(met, shape.d) << a << "-" << b;
        else EXPECT_EQ(met, shape.d) << a << "-" << b;
      }
  }
  // The pairing is tried again, up to 13 times, until home and road games even out.
  bool even = true;
  for (int t : teams) even = even && home[t] == away[t];
  // An uneven result is accepted only from a run that used up its 13 attempts; stopping earlier
  // means home and road games were even.
  EXPECT_TRUE(even || run.Attempts == 13) << run.Attempts << " attempts";
  if (balancedShape) {
    EXPECT_EQ(missing, 0);
    for (int t : teams) {
      EXPECT_EQ(home[t], shape.g / 2) << "team " << t;
      EXPECT_EQ(away[t], shape.g / 2) << "team " << t;
    }
  }

  // The same seed makes the same schedule.
  auto again = DivisionLeague(shape.divisions);
  if (shape.oneDivisionOf30) {
    for (int t = 1; t <= 30; ++t) {
      // The whole team records are copied, names and season year included, so the second league
      // starts as the first did.
      again->TeamTable[static_cast<std::size_t>(t)] = league->TeamTable[static_cast<std::size_t>(t)];
      again->Structure.TeamDivisions[static_cast<std::size_t>(t)] = 1;
    }
  }
  // A new source from the same seed, since the first one has already been drawn from.
  SeededRandom rng2(seed);
  GenerateSchedule(*again, Settings(shape.g, shape.d), rng2);
  EXPECT_EQ(Describe(TableGames(*again)), Describe(games));
}

TEST(ScheduleGenerator, PropertiesOverLeagueShapes) {
  const Shape shapes[] = {
      {"one division of 8", {8}, 20, 2},
      {"2 x 5", {5, 5}, 10, 2},
      {"6 x 5", {5, 5, 5, 5, 5, 5}, 82, 4},
      {"6 + 5", {6, 5}, 30, 2},
      {"30 in one division", {}, 82, 4, true},
  };
  for (const Shape& shape : shapes)
    for (std::uint64_t seed : {1u, 2u}) CheckSchedule(shape, seed);
}

// Where the fill passes end with a team short of a home and a road game (often one team short
// of both, every other team full), a game of two other teams is opened for it: every team gets
// its g/2 home and g/2 road games, over seeds that left one short before.
TEST(ScheduleGenerator, EveryTeamGetsItsGamesWhereTheFillsLeaveOneShort) {
  struct Case {
    const char* name;
    std::vector<int> divisions;
    int g, d;
  } cases[] = {
      {"6 x 5", {5, 5, 5, 5, 5, 5}, 82, 2},
      {"6 x 5 without divisional games", {5, 5, 5, 5, 5, 5}, 82, 0},
      {"4 x 7", {7, 7, 7, 7}, 82, 2},
      {"6 + 5", {6, 5}, 30, 2},  // one team short of both: a divisional game is added for it
      {"one division of 8", {8}, 20, 2},
  };
  // 40 seeds for each shape, since whether a team ends up short depends on the draws.
  for (const Case& c : cases)
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      auto league = DivisionLeague(c.divisions);
      SeededRandom rng(seed);
      const auto run = GenerateSchedule(*league, Settings(c.g, c.d), rng);
      ASSERT_EQ(run.Refusal, "");
      std::map<int, int> home, away, divisional;
      const auto& division = league->Structure.TeamDivisions;
      for (const auto& g : TableGames(*league)) {
        ++away[g.Teams[0]];
        ++home[g.Teams[1]];
        if (division[static_cast<std::size_t>(g.Teams[0])] == division[static_cast<std::size_t>(g.Teams[1])])
          for (int team : g.Teams) ++divisional[team];
      }
      // A team without a home game would have no entry in the map and the loop below would never
      // look at it, so the number of teams is checked first.
      EXPECT_EQ(home.size(), static_cast<std::size_t>(std::accumulate(c.divisions.begin(), c.divisions.end(), 0)));
      for (const auto& [team, games] : home) {
        EXPECT_EQ(games, c.g / 2) << "team " << team;
        EXPECT_EQ(away[team], c.g / 2) << "team " << team;
        // Unless games were added within divisions (as the report says), rivals meet d times.
        if (!run.ExtraGames && c.divisions.size() > 1) {
          // The first division's size stands for all, which suits the shapes of equal divisions.
          // In 6 + 5 the plan cannot close without added games: six teams need 30 - 10 = 20 games
          // outside their division, 120 in all, and five need 30 - 8 = 22, only 110, so ExtraGames
          // has to be set there.
          EXPECT_EQ(divisional[team], c.d * (c.divisions[0] - 1)) << "team " << team;
        }
      }
      EXPECT_EQ(run.Shortfall, 0);
      EXPECT_EQ(run.Report.rfind("Schedule complete!", 0), 0u) << run.Report;
    }
}

// 720 * 54 / 2 = 19440 games. 54 is the highest even count that fits in 20000, as 56 would make
// 20160.
TEST(ScheduleGenerator, LargestLeague) { CheckSchedule({"720", std::vector<int>(36, 20), 54, 2}, 7); }

TEST(ScheduleGenerator, TwoDivisionsOfFiveGiveEachTeamFourDivisionalHomeGames) {
  auto league = DivisionLeague({5, 5});
  SeededRandom rng(11);
  const auto run = GenerateSchedule(*league, Settings(10, 2), rng);
  EXPECT_EQ(run.BalanceMargin, 0);
  EXPECT_EQ(run.DivisionsInUse, 2);
  std::map<int, int> divisionalHome;
  for (const auto& g : TableGames(*league))
    if (league->Structure.TeamDivisions[static_cast<std::size_t>(g.Teams[0])] ==
        league->Structure.TeamDivisions[static_cast<std::size_t>(g.Teams[1])])
      ++divisionalHome[g.Teams[1]];
  // Four rivals met twice each are 8 divisional games, 4 of them at home. Teams 13..17 are the
  // second division.
  for (int t : {1, 2, 3, 4, 5, 13, 14, 15, 16, 17}) EXPECT_EQ(divisionalHome[t], 4) << t;
}

TEST(ScheduleGenerator, ThirtyInOneDivisionRestartsThenLeavesGamesOut) {
  auto league = DivisionLeague({});
  for (int t = 1; t <= 30; ++t) {
    league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    league->TeamTable[static_cast<std::size_t>(t)].City = FixedText("City " + std::to_string(t), 20);
    league->Structure.TeamDivisions[static_cast<std::size_t>(t)] = 1;
  }
  SeededRandom rng(5);
  // Asks for 29 * 4 = 116 divisional games a team with 92 slots to put them in, so no attempt can
  // place them all.
  const auto run = GenerateSchedule(*league, Settings(82, 4), rng);
  // 500 starts in the first attempt; each later attempt starts once.
  EXPECT_EQ(run.Starts, 499 + run.Attempts);
  EXPECT_EQ(run.BalanceMargin, 2);
  // Games past 82 a team: the divisional games fill the 92 slots, regardless of the count.
  EXPECT_GT(league->ScheduleCount, 30 * 82 / 2);
  EXPECT_EQ(run.Shortfall, 0);
  EXPECT_EQ(run.Report, "Schedule complete!\rUnbalanced League.");
}

// A run taken a try at a time changes the schedule only when it finishes, and ends as the
// whole run of the same seed does.
TEST(ScheduleGenerator, AStepwiseRunChangesNothingBeforeItsFinish) {
  auto whole = DivisionLeague({5, 5, 4});
  auto stepped = DivisionLeague({5, 5, 4});
  SetGames(*stepped, {SkedGame(11, 2, 1, 2)});
  // Two sources with one seed: a shared one would give the second run other draws.
  SeededRandom rngWhole(8), rngStepped(8);
  const auto expected = GenerateSchedule(*whole, Settings(20, 2), rngWhole);
  // Were one try enough, the loop below would have no state between tries to look at.
  ASSERT_GT(expected.Attempts, 1) << "an unbalanced league takes several tries";
  ScheduleGeneratorRun run(*stepped, Settings(20, 2), rngStepped);
  ASSERT_EQ(run.Refusal(), "");
  int tries = 0;
  while (!run.Done()) {
    run.NextAttempt();
    ++tries;
    EXPECT_EQ(run.Attempts(), tries);
    // The games tried so far are kept in the run; the league's table still holds its old game
    // until Finish.
    EXPECT_EQ(Describe(TableGames(*stepped)), std::vector<std::string>{"11/2 1@2"});
  }
  EXPECT_EQ(tries, expected.Attempts);
  const auto result = run.Finish();
  EXPECT_EQ(result.Report, expected.Report);
  EXPECT_EQ(Describe(TableGames(*stepped)), Describe(TableGames(*whole)));
}

TEST(ScheduleGenerator, NewLeagueRunWritesNothingAndStampsTheSeasonYear) {
  auto league = DivisionLeague({5, 5, 5, 5, 5, 5});
  SeededRandom rng(2);
  const auto run = GenerateSchedule(*league, NewLeagueScheduleSettings(), rng);
  EXPECT_EQ(run.Refusal, "");
  EXPECT_EQ(league->ScheduleCount, 1230);
  EXPECT_FALSE(std::filesystem::exists(ScheduleFilePath(*league)));
  EXPECT_FALSE(std::filesystem::exists(ScheduleBackupPath(*league)));
  EXPECT_EQ(league->ScheduleTable[1].Year, 2031);
  // The new league writes the games itself; they load as the league's season.
  UnloadSortedSchedule(*league);
  LoadSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleYear, 2031);
  EXPECT_EQ(league->ScheduleCount, 1230);
  EXPECT_EQ(league->ScheduleTable[1].Month, 10);
  EXPECT_EQ(league->ScheduleTable[1].Day, 30);
}

TEST(ScheduleGenerator, WindowRunSavesAndReloads) {
  auto league = DivisionLeague({5, 5});
  SetGames(*league, {SkedGame(11, 2, 1, 2)});
  SeededRandom rng(4);
  ScheduleGeneratorSettings settings = Settings(10, 2, false);
  // Counted from September as 0, and the day below from 0 as well: 4 and 9 are 10 January.
  settings.StartMonthIndex = 4;  // January
  settings.StartDayIndex = 9;
  const auto run = GenerateSchedule(*league, settings, rng);
  EXPECT_EQ(run.Report, "Schedule complete!");
  const auto file = FileGames(ScheduleFilePath(*league));
  EXPECT_EQ(Describe(file), Describe(TableGames(*league)));
  EXPECT_EQ(file.size(), 50u);
  // The backup is a byte for byte copy of the schedule just saved.
  EXPECT_EQ(ReadWholeFile(ScheduleBackupPath(*league)), ReadWholeFile(ScheduleFilePath(*league)));
  for (const auto& g : TableGames(*league)) EXPECT_EQ(g.GameType, "R");
  for (const auto& g : file) {
    EXPECT_EQ(g.Year, 2031);
    EXPECT_EQ(g.GameType, std::string(1, '\0'));  // the load types the games in memory
    EXPECT_EQ(TrimView(g.PointsLeader), "");
    EXPECT_EQ(g.Scores[0] + g.Scores[1], 0);
    EXPECT_GE(g.Month, 1);
    // The last slot is 19 * 3 = 57 days after 10 January, which is 8 March.
    EXPECT_LE(g.Month, 3);  // 20 slots from 10 January, 3 days apart
  }
}

}  // namespace
}  // namespace zo::test
