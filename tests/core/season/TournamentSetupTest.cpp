/*
 * Exercises the rules for setting up the in-season tournament on small leagues: dividing teams
 * into six pools, generating the pool-play round robin, changing the type of a date, and clearing
 * or removing the tournament. A team's pool and a date's type sit in the league's calendar record
 * while games sit in the schedule table, and the rules compare the two. A typical test fills
 * pools, marks dates with P, puts games in the table, asks a check for a refusal and then runs the
 * action; an empty optional means it may go ahead. Random steps take their generator as an
 * argument, so a seed or a scripted list of draws fixes the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ScheduleTestKit.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/Random.h"
#include "data/ScheduleTables.h"
#include "season/TournamentSetup.h"
#include "support/ScriptedRandom.h"

namespace zo::test {
namespace {

// Teams 1..`teams` placed into pools in turn: the first `sizes[0]` teams in pool A, and so on.
void FillPools(League& league, const std::vector<int>& sizes) {
  // Teams count from 1 and pool numbers run from 1 for A to 6 for F, with 0 for none. Sizes {3, 4}
  // put teams 1 to 3 in pool 1 and 4 to 7 in pool 2; teams past the sum keep what they had.
  int t = 1;
  for (std::size_t p = 0; p < sizes.size(); ++p)
    for (int k = 0; k < sizes[p]; ++k) league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(t++)] =
        static_cast<std::uint8_t>(p + 1);
}

// Gives each listed team its pool.
void AssignPools(League& league, std::initializer_list<std::pair<int, int>> teamPools) {
  // Teams not listed keep their pool.
  for (const auto& [team, pool] : teamPools)
    league.RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(team)] = static_cast<std::uint8_t>(pool);
}

// One letter for a game, in table order. Clearing marks a game D in place and does not shift the
// table, so a letter's position still names the same game afterwards.
std::string Statuses(const League& league) {
  std::string out;
  for (int i = 1; i <= league.ScheduleCount; ++i) out += league.ScheduleTable[static_cast<std::size_t>(i)].Status;
  return out;
}

// Copies the used part of the table. Entry 0 holds no game, so table entry i becomes element i - 1
// of the result.
std::vector<ScheduleGameRecord> TableGames(const League& league) {
  return {league.ScheduleTable.begin() + 1, league.ScheduleTable.begin() + 1 + league.ScheduleCount};
}

// The pool size n is a sixth of the teams, rounded to the nearest whole number with halves going
// to the even one. The minimum dates d are n - 1 for an even n and n for an odd one, since an odd
// pool rests one team a date. The games in the help are teams * (n - 1) / 2: 30 * 4 / 2 is 60, and
// 33 * 5 / 2 is 82.5, shown unrounded.
TEST(TournamentSetup, SetupRuleAndHelpNumbersFollowTheTeamCount) {
  struct Case {
    int teams;
    std::vector<int> pools;  // pool sizes A..F
    int n, d;
    bool complete;
    const char* helpGames;
  };
  // Complete needs a pool for every team and no pool above n. Smaller pools are accepted, as with
  // 33 teams, where three pools hold five and n is 6. With 27 teams n is 4 and six pools hold at
  // most 24, so neither division shown is complete.
  const Case cases[] = {
      {30, {5, 5, 5, 5, 5, 5}, 5, 5, true, "60 games, minimum 5 dates."},
      {30, {6, 4, 5, 5, 5, 5}, 5, 5, false, "60 games, minimum 5 dates."},  // a pool over five
      {30, {5, 5, 5, 5, 5, 4}, 5, 5, false, "60 games, minimum 5 dates."},  // a team without a pool
      {32, {5, 5, 5, 5, 5, 5}, 5, 5, false, "64 games, minimum 5 dates."},  // two teams left over
      {32, {6, 6, 5, 5, 5, 5}, 5, 5, false, "64 games, minimum 5 dates."},
      {33, {6, 6, 6, 5, 5, 5}, 6, 5, true, "82.5 games, minimum 5 dates."},  // 5.5 goes to 6
      {27, {4, 4, 4, 5, 5, 5}, 4, 3, false, "40.5 games, minimum 3 dates."},  // 4.5 goes to 4
      {27, {4, 4, 4, 4, 4, 4}, 4, 3, false, "40.5 games, minimum 3 dates."},
      {24, {4, 4, 4, 4, 4, 4}, 4, 3, true, "36 games, minimum 3 dates."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.teams) + " teams");
    auto league = ScheduleLeague(c.teams);
    FillPools(*league, c.pools);
    const TournamentSetupState state = CheckTournamentSetup(*league, c.teams);
    EXPECT_EQ(state.TeamsPerPool, c.n);
    EXPECT_EQ(state.MinimumDates, c.d);
    EXPECT_EQ(state.Complete, c.complete);
    // Index 1 is pool A, which FillPools fills first.
    EXPECT_EQ(state.PoolTeamCounts[1], std::min(c.pools[0], c.teams));
    const std::string help = ScheduleHelpText(*league, c.teams);
    EXPECT_NE(help.find(std::string("P: In-Season Tournament Pool Play. ") + c.helpGames +
                        " Pool Play games must be pre-scheduled!"),
              std::string::npos)
        << help;
    EXPECT_NE(help.find(std::string("N: In-Season Tournament Non-Qualifier. ") + c.helpGames), std::string::npos);
    // No pool-play game is scheduled: the help asks for them.
    EXPECT_NE(help.find("All teams must be scheduled for " + std::to_string(c.n - 1) + " games!"), std::string::npos);
  }
}

// The number 9 is outside 1 to 6, so it reads as no pool: the setup is incomplete and the grid
// shows the dashes of a team without one. A click then starts at pool A instead of counting on to
// 10.
TEST(TournamentSetup, DamagedPoolNumberCountsAsNoPool) {
  auto league = ScheduleLeague(30);
  FillPools(*league, {5, 5, 5, 5, 5, 5});
  league->RulesCalendarRecord.TournamentPool[30] = 9;
  EXPECT_FALSE(CheckTournamentSetup(*league, 30).Complete);
  EXPECT_EQ(TournamentTeamGrid(*league, {30})[0][1], "  ---------------");
  EXPECT_EQ(ChangeTeamPool(*league, 30), std::nullopt);
  EXPECT_EQ(league->RulesCalendarRecord.TournamentPool[30], 1);
}

TEST(TournamentSetup, PoolClicksCycleAndLockOnceATournamentGameIsPlayed) {
  auto league = ScheduleLeague(12);
  auto& pools = league->RulesCalendarRecord.TournamentPool;
  AssignPools(*league, {{1, 6}, {2, 0}, {3, 3}});
  for (int team : {1, 2, 3}) EXPECT_EQ(ChangeTeamPool(*league, team), std::nullopt);
  EXPECT_EQ(pools[1], 1);  // F goes back to A
  EXPECT_EQ(pools[2], 1);  // none goes to A
  EXPECT_EQ(pools[3], 4);

  // A played game on a regular-season date locks nothing.
  league->RulesCalendarRecord.GameType(11, 3) = "P";
  // Two near misses: the first game is played but its date is not a pool-play date, and the second
  // is on a pool-play date but not yet played. The lock needs both in one game.
  SetGames(*league, {SkedGame(11, 2, 1, 2, "P"), SkedGame(11, 3, 3, 4, "U", "P")});
  EXPECT_FALSE(TournamentPlayStarted(*league));
  // This accepted click moves team 1 from pool 1 to 2. The refused click further down must leave
  // it at 2.
  EXPECT_EQ(ChangeTeamPool(*league, 1), std::nullopt);
  EXPECT_EQ(TournamentToolRefusal(*league, kClearPoolsTool), std::nullopt);

  // Played on a pool-play date: the pools and tools 0..3 are locked, tool 4 is not.
  league->ScheduleTable[2].Status = "P";
  EXPECT_TRUE(TournamentPlayStarted(*league));
  const auto refusal = ChangeTeamPool(*league, 1);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->Text, "In-Season Tournament play has already started!");
  EXPECT_EQ(refusal->Title, "Pools Are Locked");
  EXPECT_EQ(pools[1], 2);
  // The loop relies on the tool constants being consecutive, from clearing pools to clearing
  // pool-play games.
  for (int tool = kClearPoolsTool; tool <= kClearPoolPlayTool; ++tool) {
    const auto toolRefusal = TournamentToolRefusal(*league, tool);
    ASSERT_TRUE(toolRefusal.has_value()) << tool;
    EXPECT_EQ(toolRefusal->Text, "In-Season Tournament play has already started!");
    EXPECT_EQ(toolRefusal->Title, "Invalid Choice!");
  }
  EXPECT_EQ(TournamentToolRefusal(*league, kClearPostPoolTool), std::nullopt);
}

TEST(TournamentSetup, PoolAndTeamGridsListMembersInTeamListOrder) {
  auto league = ScheduleLeague(8);
  AssignPools(*league, {{1, 1}, {2, 4}, {3, 1}, {4, 6}});
  // Rows 0 and 4 are the bracket headings, rows 1 to 3 are pools A to C and rows 5 to 7 pools D to
  // F. The team list has 3 ahead of 1, so City 3 comes first in pool A; team 5 has no pool and
  // appears in no row.
  const auto rows = TournamentPoolGrid(*league, {3, 2, 1, 4, 5});
  EXPECT_EQ(rows[0], (TournamentPoolGridRow{"Bracket 1", " Tot", "Pool Members"}));
  EXPECT_EQ(rows[1], (TournamentPoolGridRow{"Pool A", "2", "City 3   City 1   "}));
  EXPECT_EQ(rows[2], (TournamentPoolGridRow{"Pool B", "0", ""}));
  EXPECT_EQ(rows[4][0], "Bracket 2");
  EXPECT_EQ(rows[4][1], std::string(999, '-'));
  EXPECT_EQ(rows[5], (TournamentPoolGridRow{"Pool D", "1", "City 2   "}));
  EXPECT_EQ(rows[7], (TournamentPoolGridRow{"Pool F", "1", "City 4   "}));
  const auto teams = TournamentTeamGrid(*league, {3, 5});
  EXPECT_EQ(teams[0][0], "City 3              ");
  EXPECT_EQ(teams[0][1], "  A");
  EXPECT_EQ(teams[1][1], "  ---------------");
}

TEST(TournamentSetup, RoundRobinPairingsByPosition) {
  // Writes the pairings of a pool of n as one line a round. The first number of a pair is the
  // visitor, whatever its name here suggests, so "4 at 1" is position 4 playing at position 1.
  auto rounds = [](int n) {
    std::vector<std::string> out;
    for (int r = 1; r <= PoolPlayMinimumDatesFor(n); ++r) {
      std::string line;
      for (const auto& [h, a] : RoundRobinPairings(n, r))
        line += (line.empty() ? "" : ", ") + std::to_string(h) + " at " + std::to_string(a);
      out.push_back(line);
    }
    return out;
  };
  // In round r of an even pool the last position visits position r, and the others pair off
  // outward from r, wrapping round: for n = 6 and r = 2 that is 6 at 2, 1 at 3, 5 at 4. A pool of
  // five uses the table for six without the sixth position's game, so position r rests in round r.
  EXPECT_EQ(rounds(4), (std::vector<std::string>{"4 at 1, 3 at 2", "4 at 2, 1 at 3", "4 at 3, 2 at 1"}));
  EXPECT_EQ(rounds(5), (std::vector<std::string>{"5 at 2, 4 at 3", "1 at 3, 5 at 4", "2 at 4, 1 at 5", "3 at 5, 2 at 1",
                                                 "4 at 1, 3 at 2"}));
  EXPECT_EQ(rounds(6), (std::vector<std::string>{"6 at 1, 5 at 2, 4 at 3", "6 at 2, 1 at 3, 5 at 4", "6 at 3, 2 at 4, 1 at 5",
                                                 "6 at 4, 3 at 5, 2 at 1", "6 at 5, 4 at 1, 3 at 2"}));
  // Every pair of positions meets exactly once, for larger pools too.
  for (int n : {7, 8, 120}) {
    // Pairs are stored with the smaller position first, so a rematch with home and away exchanged
    // would still count as a repeat. As many distinct pairs as games, n * (n - 1) / 2 of them,
    // means that no pair is missing or doubled.
    std::set<std::pair<int, int>> met;
    int games = 0;
    for (int r = 1; r <= PoolPlayMinimumDatesFor(n); ++r)
      for (const auto& [h, a] : RoundRobinPairings(n, r)) {
        met.insert({std::min(h, a), std::max(h, a)});
        ++games;
      }
    EXPECT_EQ(games, n * (n - 1) / 2) << n;
    EXPECT_EQ(static_cast<int>(met.size()), games) << n;
  }
}

TEST(TournamentSetup, SixPoolsOfFiveGetTheirRoundRobinOnTheFirstFiveDatesInSeasonOrder) {
  auto league = ScheduleLeague(30);
  FillPools(*league, {5, 5, 5, 5, 5, 5});
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  // Seven dates, more than the five needed and listed out of order, so that the choice and order
  // of dates are really tested.
  for (auto [m, d] : {std::pair{1, 3}, {1, 5}, {11, 10}, {11, 12}, {11, 14}, {9, 28}, {1, 7}}) cal.GameType(m, d) = "P";
  // An ordinary game in entry 1 does not block generation, and the new games must be appended from
  // entry 2 on.
  SetGames(*league, {SkedGame(10, 30, 1, 2)});
  ASSERT_EQ(PoolPlayGenerationRefusal(*league, 5), std::nullopt);
  SeededRandom rng(7);
  // Six pools of five give 10 pairs each, so 60 games. With one team of a pool resting, a date
  // holds 2 games from each pool, 12 in all.
  EXPECT_EQ(ComputerGeneratePoolPlayGames(*league, 5, rng), 60);
  ASSERT_EQ(league->ScheduleCount, 61);

  std::map<std::string, int> perDate;
  std::set<std::pair<int, int>> pairs;
  std::map<int, int> perTeam;
  for (int i = 2; i <= 61; ++i) {
    const ScheduleGameRecord& g = league->ScheduleTable[static_cast<std::size_t>(i)];
    EXPECT_EQ(g.GameType, "P");
    EXPECT_EQ(g.Status, "U");
    EXPECT_EQ(g.CoachTypes, (std::array<std::string, 2>{"C", "C"}));
    const int v = g.Teams[0];
    const int h = g.Teams[1];
    // Pools were filled five at a time, so (team - 1) / 5 is the same for teams of one pool: 0 for
    // teams 1 to 5, 1 for 6 to 10.
    EXPECT_EQ((v - 1) / 5, (h - 1) / 5) << v << "@" << h;  // the same pool
    pairs.insert({std::min(v, h), std::max(v, h)});
    ++perTeam[v];
    ++perTeam[h];
    ++perDate[std::to_string(g.Month) + "/" + std::to_string(g.Day)];
  }
  EXPECT_EQ(pairs.size(), 60u);  // every pair of a pool once
  for (int t = 1; t <= 30; ++t) EXPECT_EQ(perTeam[t], 4) << t;
  // September first, then November, then the first January date; 1/5 and 1/7 get none.
  EXPECT_EQ(perDate, (std::map<std::string, int>{{"9/28", 12}, {"11/10", 12}, {"11/12", 12}, {"11/14", 12}, {"1/3", 12}}));

  // The same seed gives the same games.
  auto again = ScheduleLeague(30);
  // The calendar record carries both the pools and the date types, so this copy together with the
  // same starting game and seed repeats the whole input.
  again->RulesCalendarRecord = league->RulesCalendarRecord;
  SetGames(*again, {SkedGame(10, 30, 1, 2)});
  SeededRandom same(7);
  ComputerGeneratePoolPlayGames(*again, 5, same);
  EXPECT_EQ(Describe(TableGames(*again)), Describe(TableGames(*league)));

  // A second run is refused; after clearing the pool-play games it may run again.
  const auto second = PoolPlayGenerationRefusal(*league, 5);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->Text, "Some Pool Play games have already been manually scheduled!");
  EXPECT_EQ(second->Title, "Invalid Choice!");
  ClearPoolPlayGames(*league);
  // The first letter is the ordinary game, which clearing leaves alone. The 60 deleted games still
  // occupy their entries but no longer block a new run.
  EXPECT_EQ(Statuses(*league), "U" + std::string(60, 'D'));
  EXPECT_EQ(PoolPlayGenerationRefusal(*league, 5), std::nullopt);
}

TEST(TournamentSetup, ShuffleDrawsOverThePoolSizeAndTheLastPositionAlwaysVisits) {
  // Six pools of four, three dates. Pool A's shuffle puts team 1 at position 4 (1 <-> 4, then
  // two exchanges of a position with itself); the other pools keep their order.
  auto league = ScheduleLeague(24);
  FillPools(*league, {4, 4, 4, 4, 4, 4});
  for (int d : {2, 4, 6}) league->RulesCalendarRecord.GameType(12, d) = "P";
  SetGames(*league, {});
  ScriptedRandom rng;
  // A shuffle is three exchanges of two drawn positions, so six draws a pool. N takes the number
  // drawn and then the range it is drawn from.
  rng.N(1, 4).N(4, 4).N(2, 4).N(2, 4).N(3, 4).N(3, 4);
  // The five other pools take 5 * 6 = 30 draws. Drawing 1 twice exchanges position 1 with itself
  // and keeps their order.
  for (int k = 0; k < 30; ++k) rng.N(1, 4);
  EXPECT_EQ(ComputerGeneratePoolPlayGames(*league, 4, rng), 36);
  rng.ExpectAllUsed();
  // Pool A after the shuffle: positions 4 2 3 1 hold teams 4, 2, 3, 1.
  const auto games = Describe(TableGames(*league));
  // Games are written pool by pool, so the first six belong to pool A. Round 1 pairs position 4 at
  // 1 and 3 at 2, which with the shuffled teams is 1@4 and 3@2. Team 1, now in the last position,
  // is the visitor on all three dates.
  EXPECT_EQ(std::vector<std::string>(games.begin(), games.begin() + 6),
            (std::vector<std::string>{"12/2 1@4", "12/2 3@2", "12/4 1@2", "12/4 4@3", "12/6 1@3", "12/6 2@4"}));
}

TEST(TournamentSetup, SmallPoolsGetNoGamesAndShortPoolsSkipEmptyPositions) {
  // 30 teams (n = 5): pool A holds three teams, pool B four, the others five.
  auto league = ScheduleLeague(30);
  FillPools(*league, {3, 4, 5, 5, 5, 5});
  for (int d = 1; d <= 5; ++d) league->RulesCalendarRecord.GameType(12, d) = "P";
  SetGames(*league, {});
  ScriptedRandom rng;
  // The range is the league's pool size of 5 even for pool B with its four teams, so a draw may
  // pick the empty position.
  for (int k = 0; k < 30; ++k) rng.N(1, 5);  // five pools shuffle, pool A draws nothing
  // Pool B plays the ten pairings for five positions less the four that involve the empty one,
  // which leaves 6. The four full pools play 10 each, 46 games in all.
  EXPECT_EQ(ComputerGeneratePoolPlayGames(*league, 5, rng), 6 + 4 * 10);
  rng.ExpectAllUsed();
  for (const auto& g : TableGames(*league)) {
    // A visitor above 3 rules out the teams of pool A as well as team 0, the mark of an empty
    // position; the home team is tested for 0 next.
    EXPECT_GT(g.Teams[0], 3);
    EXPECT_GT(g.Teams[1], 0);
  }

  // 18 teams (n = 3): three per pool, nothing at all.
  auto small = ScheduleLeague(18);
  FillPools(*small, {3, 3, 3, 3, 3, 3});
  small->RulesCalendarRecord.GameType(12, 1) = "P";
  small->RulesCalendarRecord.GameType(12, 2) = "P";
  small->RulesCalendarRecord.GameType(12, 3) = "P";
  SetGames(*small, {});
  // An empty script: pools of three teams are left out before the shuffle, so no draw is needed.
  ScriptedRandom none;
  EXPECT_EQ(ComputerGeneratePoolPlayGames(*small, 3, none), 0);
  EXPECT_EQ(small->ScheduleCount, 0);
}

TEST(TournamentSetup, GenerationRefusals) {
  auto league = ScheduleLeague(30);
  FillPools(*league, {5, 5, 5, 5, 5, 5});
  for (int d = 1; d <= 4; ++d) league->RulesCalendarRecord.GameType(12, d) = "P";
  SetGames(*league, {SkedGame(12, 1, 1, 2, "D")});
  auto refusal = PoolPlayGenerationRefusal(*league, 5);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->Text, "A minimum of 5 Pool Play dates must be selected!");
  EXPECT_EQ(refusal->Title, "Invalid Choice!");
  league->RulesCalendarRecord.GameType(12, 5) = "P";
  EXPECT_EQ(PoolPlayGenerationRefusal(*league, 5), std::nullopt);  // a deleted game does not count
  // Brings the same game back to life on a pool-play date, which is enough to refuse the whole
  // generation.
  league->ScheduleTable[1].Status = "U";
  EXPECT_EQ(PoolPlayGenerationRefusal(*league, 5)->Text, "Some Pool Play games have already been manually scheduled!");

  // A table with no room for the 60 games refuses instead of writing part of them.
  std::vector<ScheduleGameRecord> games(kScheduleCapacity - 59, SkedGame(10, 30, 1, 2));
  SetGames(*league, games);
  refusal = PoolPlayGenerationRefusal(*league, 5);
  ASSERT_TRUE(refusal.has_value());
  EXPECT_NE(refusal->Text.find("no room for the 60 pool-play games"), std::string::npos);
  games.pop_back();
  SetGames(*league, games);
  EXPECT_EQ(PoolPlayGenerationRefusal(*league, 5), std::nullopt);
}

TEST(TournamentSetup, RandomPoolsFillEveryPoolAndFollowTheSeed) {
  auto league = ScheduleLeague(30);
  SeededRandom rng(11);
  CreateRandomPools(*league, 30, rng);
  EXPECT_TRUE(CheckTournamentSetup(*league, 30).Complete);
  const auto first = league->RulesCalendarRecord.TournamentPool;
  SeededRandom same(11);
  // A leftover pool number must not influence the result: the same seed has to give the same pools
  // whatever was there before.
  league->RulesCalendarRecord.TournamentPool[5] = 6;  // cleared before the draw
  CreateRandomPools(*league, 30, same);
  EXPECT_EQ(league->RulesCalendarRecord.TournamentPool, first);

  // Equal draws: the lower team number wins each turn, so the pools fill in team order; the
  // 31st and 32nd teams stay out (n = 5).
  auto ties = ScheduleLeague(32);
  ScriptedRandom flat;
  // With every draw equal, the order of comparison decides, which makes the outcome predictable
  // without scripting single draws.
  flat.ThenAlways(0.5f);
  CreateRandomPools(*ties, 32, flat);
  std::string pools;
  for (int t = 1; t <= 32; ++t) pools += std::to_string(ties->RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(t)]);
  // One digit a team. Six pools of five take teams 1 to 30, and the two zeros at the end are teams
  // 31 and 32.
  EXPECT_EQ(pools, "11111222223333344444555556666600");
}

TEST(TournamentSetup, RandomPoolsKeepTwoEqualConferencesInTheirBrackets) {
  auto league = ScheduleLeague(24);
  // Odd teams go to conference 1 and even ones to 2, twelve each, which is just what three pools
  // of four hold.
  for (int t = 1; t <= 24; ++t) league->Structure.TeamConferences[static_cast<std::size_t>(t)] = t % 2 == 0 ? 2 : 1;
  SeededRandom rng(3);
  CreateRandomPools(*league, 24, rng);
  EXPECT_TRUE(CheckTournamentSetup(*league, 24).Complete);
  for (int t = 1; t <= 24; ++t) {
    const int pool = league->RulesCalendarRecord.TournamentPool[static_cast<std::size_t>(t)];
    // Pools 1 to 3 form bracket 1 and 4 to 6 bracket 2, so the conference number must equal the
    // bracket number.
    EXPECT_EQ(pool <= 3 ? 1 : 2, t % 2 == 0 ? 2 : 1) << t;
  }
  // Unequal conferences: any team may go anywhere (team 1 alone in conference 1 still lands in A).
  for (int t = 2; t <= 24; ++t) league->Structure.TeamConferences[static_cast<std::size_t>(t)] = 2;
  ScriptedRandom flat;
  flat.ThenAlways(0.5f);
  CreateRandomPools(*league, 24, flat);
  // Team 2 is in conference 2 and would have to be in pools 4 to 6 if the conference split still
  // applied. Here the pools simply fill in team order, four at a time.
  EXPECT_EQ(league->RulesCalendarRecord.TournamentPool[2], 1);
  EXPECT_EQ(league->RulesCalendarRecord.TournamentPool[24], 6);
}

TEST(TournamentSetup, DateListAndGamesOfADate) {
  auto league = ScheduleLeague(4);
  league->RulesCalendarRecord.GameType(10, 12) = "P";
  // Twelve open games, one deleted and one played on October 12 make a count of 13, as deleted
  // games are left out.
  std::vector<ScheduleGameRecord> games(12, SkedGame(10, 12, 1, 2));
  for (int k = 0; k < 100; ++k) games.push_back(SkedGame(10, 20, 3, 4));
  games.push_back(SkedGame(10, 12, 3, 4, "D"));
  ScheduleGameRecord played = SkedGame(10, 12, 2, 1, "P");
  played.Scores = {101, 99};
  games.push_back(played);
  SetGames(*league, games);
  const auto october = TournamentDateList(*league, 10);
  ASSERT_EQ(october.size(), 31u);
  // The list is indexed from 0, so element 4 is the fifth. The opening bracket and the count share
  // three columns cut from the left: 13 gives "(13", while 100 needs all three and pushes the
  // bracket out.
  EXPECT_EQ(october[4], "Oct  5  (0)Regular Season");
  EXPECT_EQ(october[11], "Oct 12 (13)Pool Play");
  EXPECT_EQ(october[19], "Oct 20 100)Regular Season");
  EXPECT_EQ(TournamentDateList(*league, 2).size(), 28u);
  EXPECT_EQ(TournamentDateList(*league, 5).size(), 31u);
  EXPECT_EQ(TournamentDateList(*league, 11).size(), 30u);
  // The month list starts in September and wraps after December, so entry 4 is January and entry
  // 11 August.
  EXPECT_EQ(TournamentListMonth(0), 9);
  EXPECT_EQ(TournamentListMonth(4), 1);
  EXPECT_EQ(TournamentListMonth(11), 8);

  const TournamentDateGames day = TournamentGamesOfDate(*league, {10, 12});
  // Two heading rows come before the 13 games. An open game shows visitor @ home, a played one
  // each team followed by its score, with Scores in the same order as Teams.
  ASSERT_EQ(day.Rows.size(), 2u + 13u);
  EXPECT_EQ(day.Rows[0], "October 12 Games");
  EXPECT_EQ(day.Rows[1], "Pool Play");
  EXPECT_EQ(day.Rows[2], "City 1 @ City 2");
  EXPECT_EQ(day.Rows.back(), "City 2 101 City 1 99");
  EXPECT_EQ(day.CommandCaption, "Change Game Type For Oct 12");
  EXPECT_EQ(DateGameCount(*league, {10, 12}), 13);
}

TEST(TournamentSetup, GameTypeRowsRecountAndNameTheMissingNonAdvancingDates) {
  // The rows share the schedule panel's lines; the window recounts first and says "Dates".
  auto league = ScheduleLeague(30);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  for (int d = 1; d <= 4; ++d) cal.GameType(11, d) = "P";
  cal.GameType(12, 1) = "N";
  // The Sch column counts the played and the open game but not the deleted one, hence 2, and Ply
  // counts the played one, hence 1.
  SetGames(*league, {SkedGame(11, 1, 1, 2, "P"), SkedGame(11, 1, 3, 4), SkedGame(11, 2, 5, 6, "D")});
  const auto rows = TournamentGameTypeRows(*league, 5);
  EXPECT_EQ(rows[0].Caption, "G Dates  Sch  Ply    Setup");
  EXPECT_EQ(rows[2].Caption, "P     4    2    1  Min 5 dates");
  EXPECT_TRUE(rows[2].Red);
  EXPECT_EQ(rows[3].Caption, "N     1    0    0  Min 2 Dates");
  EXPECT_TRUE(rows[3].Red);
  cal.GameType(11, 5) = "P";
  cal.GameType(12, 2) = "N";
  // The calendar was changed directly with no recount in between, so these rows are right only
  // because the function recounts first. Once the minimum is reached, the note and the red go
  // away.
  const auto after = TournamentGameTypeRows(*league, 5);
  EXPECT_EQ(after[2].Caption, "P     5    2    1  ");
  EXPECT_FALSE(after[2].Red);
  EXPECT_FALSE(after[3].Red);
}

// Turns a check into one line for comparison. A refusal hides any questions; otherwise "go" is
// followed by the questions the user has to confirm.
std::string Outcome(const ScheduleGameCheck& check) {
  if (check.Refused) return "[" + check.Refusal.Title + "] " + check.Refusal.Text;
  std::string out = "go";
  for (const auto& q : check.Questions) out += " ?[" + q.Title + "] " + q.Text;
  return out;
}

TEST(TournamentSetup, ChangeTypeRulesAndTheRoundOrderQuestion) {
  // Pools: 1, 2 in A; 3 in B; 4 in D; 5 none. The last pool-play game is on December 10.
  auto base = ScheduleLeague(12);
  AssignPools(*base, {{1, 1}, {2, 1}, {3, 2}, {4, 4}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 2}, {11, 2}, {12, 2}});
  base->RulesCalendarRecord.GameType(12, 10) = "P";
  const std::vector<ScheduleGameRecord> pool = {SkedGame(11, 20, 1, 2, "P", "P"), SkedGame(12, 10, 1, 2, "U", "P")};
  // Copies the base league for each case, so no case sees another's calendar, and places the
  // case's games on the tested day after the two pool-play games.
  auto withDay = [&](ScheduleDay day, std::vector<ScheduleGameRecord> games) {
    auto league = std::make_unique<League>(*base);
    std::vector<ScheduleGameRecord> all = pool;
    for (auto& g : games) {
      g.Month = static_cast<std::uint8_t>(day.Month);
      g.Day = static_cast<std::uint8_t>(day.Day);
      all.push_back(g);
    }
    SetGames(*league, all);
    return league;
  };
  // Visitors cycle through 6, 7, 8 and hosts through 1, 2, all in pool A, so the pool and bracket
  // rules pass and the number of games alone decides. A count of 4 gives 6@1, 7@2, 8@1, 6@2. The
  // zero month and day are overwritten by withDay.
  const auto sameBracket = [](int count) {
    std::vector<ScheduleGameRecord> games;
    for (int k = 0; k < count; ++k) games.push_back(SkedGame(0, 0, 6 + k % 3, 1 + k % 2));
    return games;
  };
  // A date out of order is a question and not a refusal, so the outcome still starts with "go".
  const std::string tooEarly = "go ?[Bad Game Date!] Dates for games of this round must be after the previous round! Allow?";
  struct Case {
    const char* what;
    ScheduleDay day;
    std::vector<ScheduleGameRecord> games;
    const char* letter;
    std::vector<std::pair<ScheduleDay, const char*>> calendar;
    std::string outcome;
  };
  // Limits on dates count the tested day itself if it already has that type, so choosing Q again
  // on one of two Q dates is refused. Order is strict: December 10, the day of the last pool-play
  // game, is too early for Q and December 12 is not. A team without a pool, or with a number
  // outside the league, is skipped by the pool and bracket tests.
  const Case cases[] = {
      {"pool play across pools", {12, 12}, {SkedGame(0, 0, 1, 3)}, "P", {}, "[Invalid Choice!] All games for this date must include teams in the same pool!"},
      {"the same date may be R", {12, 12}, {SkedGame(0, 0, 1, 3)}, "R", {}, "go"},
      {"a deleted game counts too", {12, 12}, {SkedGame(0, 0, 1, 3, "D")}, "P", {}, "[Invalid Choice!] All games for this date must include teams in the same pool!"},
      {"team 999 is not tested", {12, 12}, {SkedGame(0, 0, 1, 999)}, "P", {}, "go"},
      {"pool play within a pool", {12, 12}, {SkedGame(0, 0, 1, 2)}, "P", {}, "go"},
      {"quarterfinal across brackets", {12, 12}, {SkedGame(0, 0, 1, 4)}, "Q", {}, "[Invalid Choice!] All games for this date must include teams in the same bracket!"},
      {"a visitor without pool is not tested", {12, 12}, {SkedGame(0, 0, 5, 4)}, "S", {}, "go"},
      {"four bracket games make a quarterfinal date", {12, 12}, sameBracket(4), "Q", {}, "go"},
      {"five are too many", {12, 12}, sameBracket(5), "Q", {}, "[Invalid Choice!] A maximum 4 games may be scheduled for Quarterfinal dates!"},
      {"five for the losers", {12, 12}, sameBracket(5), "L", {}, "[Invalid Choice!] A maximum 4 games may be scheduled for Quarterfinal(Loser) dates!"},
      {"three semifinals", {12, 12}, sameBracket(3), "S", {}, "[Invalid Choice!] A maximum 2 games may be scheduled for Semifinal dates!"},
      {"a third Q date", {12, 12}, {}, "Q", {{{12, 20}, "Q"}, {{12, 21}, "Q"}}, "[Invalid Choice!] A maximum of 2 dates may be selected for Quarterfinal games!"},
      {"Q again on one of two Q dates", {12, 20}, {}, "Q", {{{12, 20}, "Q"}, {{12, 21}, "Q"}}, "[Invalid Choice!] A maximum of 2 dates may be selected for Quarterfinal games!"},
      {"a second Q date", {12, 12}, {}, "Q", {{{12, 20}, "Q"}}, "go"},
      {"a third L date", {12, 12}, {}, "L", {{{12, 20}, "L"}, {{12, 21}, "L"}}, "[Invalid Choice!] A maximum of 2 dates may be selected for Quarterfinal(loser) games!"},
      {"a second S date", {12, 12}, {}, "S", {{{12, 20}, "S"}}, "[Invalid Choice!] Only one date may be selected for Semifinal games!"},
      {"a second C date", {12, 12}, {}, "C", {{{12, 20}, "C"}}, "[Invalid Choice!] Only one date may be selected Championship games!"},
      {"two championship games", {12, 12}, sameBracket(2), "C", {}, "[Invalid Choice!] Only one game may be scheduled for the Championship date!"},
      {"one championship game", {12, 12}, sameBracket(1), "C", {}, "go"},
      {"N after pool play", {12, 12}, {}, "N", {}, "go"},
      {"Q on the last pool-play date", {12, 10}, {}, "Q", {}, tooEarly},
      {"Q before it", {12, 5}, {}, "Q", {}, tooEarly},
      {"N before it", {11, 30}, {}, "N", {}, tooEarly},
      {"R and P have no order", {9, 30}, {}, "P", {}, "go"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto league = withDay(c.day, c.games);
    // Sets the dates that already carry a type; their games, if any, play no part in the limits on
    // dates.
    for (const auto& [date, letter] : c.calendar) league->RulesCalendarRecord.GameType(date.Month, date.Day) = letter;
    EXPECT_EQ(Outcome(CheckGameTypeChange(*league, c.day, c.letter)), c.outcome);
  }

  // Later rounds look at the round before by the games' stored types.
  auto league = withDay({1, 20}, {});
  std::vector<ScheduleGameRecord> all = pool;
  // The calendar is not marked Q or S on these two days, so the letters stored in the games are
  // what the order test reads.
  all.push_back(SkedGame(1, 15, 1, 3, "U", "Q"));
  all.push_back(SkedGame(1, 25, 6, 7, "U", "S"));
  SetGames(*league, all);
  // January 14 is after the last pool-play game but before the Q game of January 15, so L is
  // measured against Q. In the same way C is measured against the S game of January 25, and the
  // same day is too early.
  EXPECT_EQ(Outcome(CheckGameTypeChange(*league, {1, 14}, "L")), tooEarly);
  EXPECT_EQ(Outcome(CheckGameTypeChange(*league, {1, 16}, "L")), "go");
  EXPECT_EQ(Outcome(CheckGameTypeChange(*league, {1, 25}, "C")), tooEarly);
  EXPECT_EQ(Outcome(CheckGameTypeChange(*league, {1, 26}, "C")), "go");
  // Without pool-play games every date passes.
  SetGames(*league, {});
  EXPECT_EQ(Outcome(CheckGameTypeChange(*league, {9, 1}, "Q")), "go");

  SetDateGameType(*league, {1, 26}, "C");
  EXPECT_EQ(league->RulesCalendarRecord.GameType(1, 26), "C");
}

TEST(TournamentSetup, DialogListEntryAndPlayedDateQuestion) {
  auto league = ScheduleLeague(4);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.GameType(12, 1) = "Q";
  cal.GameType(12, 2) = "L";
  // A letter that is no game type falls back to entry 0, the same as a date that was never set.
  cal.GameType(12, 3) = "x";
  EXPECT_EQ(GameTypeListNames()[static_cast<std::size_t>(GameTypeListEntry(*league, {12, 1}))], "Quarter Final");
  EXPECT_EQ(GameTypeListNames()[static_cast<std::size_t>(GameTypeListEntry(*league, {12, 2}))], "Quarter Final(Loser)");
  EXPECT_EQ(GameTypeListEntry(*league, {12, 3}), 0);
  EXPECT_EQ(GameTypeListEntry(*league, {12, 4}), 0);

  SetGames(*league, {SkedGame(12, 1, 1, 2), SkedGame(12, 2, 1, 2, "P")});
  // An open game alone raises no question; there must be a played one on that date.
  EXPECT_EQ(PlayedDateQuestion(*league, {12, 1}), std::nullopt);
  const auto question = PlayedDateQuestion(*league, {12, 2});
  ASSERT_TRUE(question.has_value());
  EXPECT_EQ(question->Text, "Games have already been played on December 2! Continue?");
  EXPECT_EQ(question->Title, "Please Confirm!");
}

TEST(TournamentSetup, ToolQuestionsAndClears) {
  EXPECT_EQ(TournamentToolQuestions(kRandomPoolsTool).size(), 1u);
  EXPECT_EQ(TournamentToolQuestions(kGeneratePoolPlayTool)[0].Text, "Computer Generate Pool Play Round Robin Games?");
  // Clearing pool-play games asks twice, while the random pools ask once.
  const auto twice = TournamentToolQuestions(kClearPoolPlayTool);
  ASSERT_EQ(twice.size(), 2u);
  EXPECT_EQ(twice[1].Text, "Please confirm! Clear Scheduled Pool Play Games?");
  EXPECT_EQ(twice[1].Title, "Please Confirm");

  auto league = ScheduleLeague(6);
  FillPools(*league, {1, 1, 1, 1, 1, 1});
  ClearPools(*league);
  EXPECT_FALSE(std::any_of(league->RulesCalendarRecord.TournamentPool.begin(),
                           league->RulesCalendarRecord.TournamentPool.end(), [](auto p) { return p != 0; }));

  // The fifth game has a status other than P, U or D. Clearing the rounds after pool play deletes
  // it too: a played game stays, and the rest of those rounds go.
  SetGames(*league, {SkedGame(12, 1, 1, 2, "P", "Q"), SkedGame(12, 1, 3, 4, "U", "Q"), SkedGame(11, 1, 2, 4, "U", "P"),
                     SkedGame(10, 30, 1, 3, "U", "R"), SkedGame(1, 5, 1, 3, "N", "N"), SkedGame(1, 9, 1, 3, "U", "C"),
                     SkedGame(11, 2, 2, 4, "P", "P")});
  ClearPostPoolGames(*league);
  // Deleted are the open Q game, the N game and the open C game, entries 2, 5 and 6. Pool-play and
  // regular-season games are untouched.
  EXPECT_EQ(Statuses(*league), "PDUUDDP");
  ClearPoolPlayGames(*league);
  EXPECT_EQ(Statuses(*league), "PDDUDDD");  // a played pool-play game goes too
}

TEST(TournamentSetup, RemovingTheTournamentWritesTheCalendarRecordAndTheSchedule) {
  auto league = ScheduleLeague(4);
  league->RulesRecord.ScheduleFile = FixedText("Sked.skd", 30);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.TournamentEnabled = 1;
  cal.GameType(12, 1) = "Q";
  cal.GameType(11, 1) = "P";
  cal.TournamentPool[2] = 3;
  cal.PoolPointsFor[2] = 90;
  SaveRules(*league);
  // The calendar is record 2 of the rules file and the general rules are record 1. If the removal
  // rewrote both, this unsaved 77 would reach the file, which the check on record 1 below would
  // catch.
  league->RulesRecord.PeriodsPerGame = 77;  // not saved: record 1 stays as written
  SetGames(*league, {SkedGame(12, 1, 1, 2, "P", "Q"), SkedGame(12, 1, 3, 4, "U", "Q"), SkedGame(11, 1, 2, 4, "U", "P"),
                     SkedGame(10, 30, 1, 3, "U", "R")});
  EXPECT_TRUE(RemoveInSeasonTournament(*league).empty());

  // The open quarterfinal 3@4 is gone, while the played one and the open pool-play game remain.
  // The file holds the games in date order although the table did not.
  EXPECT_EQ(Describe(FileGames(ScheduleFilePath(*league))),
            (std::vector<std::string>{"10/30 1@3", "11/1 2@4", "12/1 1@2"}));
  RecordFile rules(LeagueFolderFile(league->LeagueFolder, kRulesFile), kRulesRecordLength);
  const auto stored = rules.Read<RulesCalendarRecord>(2);
  EXPECT_EQ(stored.Marker, 133);
  EXPECT_EQ(stored.TournamentEnabled, 0);
  EXPECT_EQ(stored.TournamentPool[2], 0);
  EXPECT_EQ(stored.PoolPointsFor[2], 0);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(stored.GameTypeAt(m, d), "R") << m << "/" << d;
  EXPECT_NE(rules.Read<RulesRecord>(1).PeriodsPerGame, 77);
  // The count covers the full grid of 12 months by 31 days, 372 entries, including days that do
  // not exist, such as February 30.
  EXPECT_EQ(league->ScheduleTables.GameTypeDateCounts[kRegularSeasonType], 372);
}

}  // namespace
}  // namespace zo::test
