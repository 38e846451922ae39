#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/League.h"
#include "data/Random.h"
#include "data/Schedule.h"
#include "data/ScheduleTables.h"
#include "ScheduleTestKit.h"
#include "support/ScriptedRandom.h"

using namespace zo;
using namespace zo::test;

namespace {

// Teams numbered from 1 pool by pool (pools A..F of the given sizes), bracket 1 in conference
// 1 and bracket 2 in conference 2; a round robin in every pool dated 1..5 November, a few
// regular-season games, and the tournament's dates: "N" 4 and 5 December, "Q" 10 December and
// 5 January, "L" 8 January, "S" 12 January, "C" 15 January. Teams 6 and 11 have real-life wins.
std::unique_ptr<League> TournamentLeague(const std::vector<int>& poolSizes) {
  int teams = 0;
  for (int size : poolSizes) teams += size;
  auto league = ScheduleLeague(teams);
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.TournamentEnabled = 1;
  for (int day = 1; day <= 5; ++day) cal.GameType(11, day) = "P";
  cal.GameType(12, 4) = "N";
  cal.GameType(12, 5) = "N";
  cal.GameType(12, 10) = "Q";
  cal.GameType(1, 5) = "Q";
  cal.GameType(1, 8) = "L";
  cal.GameType(1, 12) = "S";
  cal.GameType(1, 15) = "C";

  std::vector<ScheduleGameRecord> games;
  int first = 1;
  for (int pool = 1; pool <= 6; ++pool) {
    const int size = poolSizes[static_cast<std::size_t>(pool - 1)];
    for (int t = first; t < first + size; ++t) {
      cal.TournamentPool[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(pool);
      league->Structure.TeamConferences[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(pool <= 3 ? 1 : 2);
    }
    for (int i = 0; i < size; ++i)
      for (int j = i + 1; j < size; ++j) games.push_back(SkedGame(11, 1 + (i + j) % 5, first + i, first + j, "U", "P"));
    first += size;
  }
  for (int t = 1; t <= teams; ++t) games.push_back(SkedGame(10, 20 + t % 7, t, t % teams + 1, "P", "R"));
  SetGames(*league, games);
  // Real-life wins split teams of equal pool records.
  league->TeamTable[6].RealWins = 60;
  league->TeamTable[11].RealWins = 30;
  return league;
}

// Pool play's results: in pool A team 1 beats team 2 narrowly and loses to team 3, team 2 wins
// its other games by 40; everywhere else the lower team number wins by the difference of the
// numbers.
std::pair<int, int> PoolOutcome(int a, int b) {
  static const std::map<std::pair<int, int>, std::pair<int, int>> poolA = {
      {{1, 2}, {1, 1}},  {{1, 3}, {3, 5}},  {{1, 4}, {1, 2}},  {{1, 5}, {1, 2}}, {{2, 3}, {2, 40}},
      {{2, 4}, {2, 40}}, {{2, 5}, {2, 40}}, {{3, 4}, {4, 3}},  {{3, 5}, {5, 3}}, {{4, 5}, {4, 3}}};
  auto it = poolA.find({a, b});
  return it != poolA.end() ? it->second : std::pair{a, b - a};
}

void PlayPoolGames(League& league, bool poolAOutcomes = true) {
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.GameType != "P") continue;
    const int a = std::min(g.Teams[0], g.Teams[1]);
    const int b = std::max(g.Teams[0], g.Teams[1]);
    auto [winner, margin] = poolAOutcomes ? PoolOutcome(a, b) : std::pair{a, b - a};
    g.Status = "P";
    const bool visitorWon = g.Teams[0] == winner;
    g.Scores = {static_cast<std::int16_t>(visitorWon ? 100 : 100 - margin), static_cast<std::int16_t>(visitorWon ? 100 - margin : 100)};
  }
}

// Plays the games of a type with the given scores, by "visitor@home".
void PlayStage(League& league, const char* type, const std::map<std::string, std::pair<int, int>>& scores) {
  int played = 0;
  for (int i = 1; i <= league.ScheduleCount; ++i) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.GameType != type) continue;
    auto it = scores.find(std::to_string(g.Teams[0]) + "@" + std::to_string(g.Teams[1]));
    ASSERT_NE(it, scores.end()) << Describe({g})[0];
    g.Status = "P";
    g.Scores = {static_cast<std::int16_t>(it->second.first), static_cast<std::int16_t>(it->second.second)};
    ++played;
  }
  EXPECT_EQ(played, static_cast<int>(scores.size())) << type;
}

std::vector<ScheduleGameRecord> GamesOfType(const League& league, const char* type) {
  std::vector<ScheduleGameRecord> out;
  for (int i = 1; i <= league.ScheduleCount; ++i)
    if (league.ScheduleTable[static_cast<std::size_t>(i)].GameType == type) out.push_back(league.ScheduleTable[static_cast<std::size_t>(i)]);
  return out;
}

std::map<std::string, int> CountByType(const League& league) {
  std::map<std::string, int> counts;
  for (int i = 1; i <= league.ScheduleCount; ++i) ++counts[league.ScheduleTable[static_cast<std::size_t>(i)].GameType];
  return counts;
}

// The quarterfinals of the six pools of five, played: a visitor's win, a home win, a tie (the
// home team's) and another home win.
const std::map<std::string, std::pair<int, int>> kQuarterFinalScores = {
    {"2@6", {90, 80}}, {"1@11", {90, 100}}, {"17@16", {100, 100}}, {"26@21", {95, 100}}};

// Six pools of five with the given tournament dates turned back into regular-season dates,
// pool play over and the schedule saved.
std::unique_ptr<League> AfterPoolPlay(RandomSource& rng, std::initializer_list<std::pair<int, int>> regularDates = {}) {
  auto league = TournamentLeague({5, 5, 5, 5, 5, 5});
  for (auto [month, day] : regularDates) league->RulesCalendarRecord.GameType(month, day) = "R";
  PlayPoolGames(*league);
  SaveSchedule(*league, rng);
  return league;
}

}  // namespace

TEST(Tournament, ThirtyTeamsPlayEveryStageOnce) {
  auto league = TournamentLeague({5, 5, 5, 5, 5, 5});
  SeededRandom rng(2024);
  const int scheduled = league->ScheduleCount;

  // While pool play goes on nothing is added.
  SaveSchedule(*league, rng);
  LoadSchedule(*league, rng);
  ASSERT_EQ(league->ScheduleCount, scheduled);

  // Pool play over: the quarterfinals on the first "Q" date from January, and the
  // non-qualifiers' games, reach the file in date order.
  PlayPoolGames(*league);
  SaveSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleCount, scheduled + 4 + 22);
  LoadSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleCount, scheduled + 4 + 22);
  // Pool A: team 1 (three wins, beat team 2) wins it over team 2's better point difference;
  // team 2 is bracket 1's wild card. Bracket 1's pool winners by seed: 6, 11, 1. Bracket 2's
  // are seeded equal and keep pool order; its wild card is the lowest-numbered of equals.
  EXPECT_EQ(Describe(GamesOfType(*league, "Q")), (std::vector<std::string>{"1/5 2@6", "1/5 1@11", "1/5 17@16", "1/5 26@21"}));

  const std::set<int> quarterFinalists = {1, 2, 6, 11, 16, 17, 21, 26};
  const auto nonAdvancing = GamesOfType(*league, "N");
  ASSERT_EQ(nonAdvancing.size(), 22u);
  // The brackets' weakest teams meet first (equal seeds: bracket 1's team at home), then the
  // second weakest.
  EXPECT_EQ(Describe({nonAdvancing[0], nonAdvancing[1]}), (std::vector<std::string>{"12/4 20@10", "12/4 25@15"}));
  std::map<int, std::vector<int>> daysByTeam;
  for (const auto& g : nonAdvancing)
    for (int team : g.Teams) daysByTeam[team].push_back(g.Day);
  EXPECT_EQ(daysByTeam.size(), 22u);
  for (auto& [team, days] : daysByTeam) {
    EXPECT_EQ(quarterFinalists.count(team), 0u) << team;
    EXPECT_EQ(days, (std::vector<int>{4, 5})) << team;
  }
  // Partners come from the team's own conference where one is left: besides the two games of
  // the weakest teams, each round has an odd number of teams in each conference, so at most one
  // game a round crosses.
  int crossing = 0;
  for (const auto& g : nonAdvancing)
    if (league->Structure.TeamConferences[static_cast<std::size_t>(g.Teams[0])] != league->Structure.TeamConferences[static_cast<std::size_t>(g.Teams[1])]) ++crossing;
  EXPECT_LE(crossing, 2 + 2);
  for (int i = 2; i <= league->ScheduleCount; ++i) {
    const auto& a = league->ScheduleTable[static_cast<std::size_t>(i - 1)];
    const auto& b = league->ScheduleTable[static_cast<std::size_t>(i)];
    EXPECT_LE(SeasonPositionOfMonth(a.Month) * 32 + a.Day, SeasonPositionOfMonth(b.Month) * 32 + b.Day) << "file not in date order at " << i;
  }
  LoadSchedule(*league, rng);
  EXPECT_EQ(league->ScheduleCount, scheduled + 26);

  // Quarterfinals played (a tie goes to the home team): the losers' games, then the semifinals.
  PlayStage(*league, "Q", kQuarterFinalScores);
  SaveSchedule(*league, rng);
  LoadSchedule(*league, rng);
  EXPECT_EQ(Describe(GamesOfType(*league, "L")), (std::vector<std::string>{"1/8 1@6", "1/8 17@26"}));
  // Equal seeds put the lower-numbered winner at home.
  EXPECT_EQ(Describe(GamesOfType(*league, "S")), (std::vector<std::string>{"1/12 2@11", "1/12 21@16"}));
  LoadSchedule(*league, rng);
  SaveSchedule(*league, rng);
  EXPECT_TRUE(GamesOfType(*league, "C").empty());  // semifinals not played yet

  // Semifinals played: the championship, bracket 2's finalist at home on a neutral court.
  PlayStage(*league, "S", {{"2@11", {99, 98}}, {"21@16", {90, 100}}});
  SaveSchedule(*league, rng);
  ASSERT_EQ(GamesOfType(*league, "C").size(), 1u);
  EXPECT_EQ(GamesOfType(*league, "C")[0].NeutralCourt, 1);  // from the start, not only once loaded
  for (int run = 0; run < 2; ++run) LoadSchedule(*league, rng);
  const auto final = GamesOfType(*league, "C");
  EXPECT_EQ(Describe(final), std::vector<std::string>{"1/15 2@16"});
  ASSERT_EQ(final.size(), 1u);
  EXPECT_EQ(final[0].NeutralCourt, 1);
  EXPECT_EQ(final[0].Status, "U");
  EXPECT_EQ(final[0].CoachTypes[0], "C");
  EXPECT_EQ(final[0].CoachTypes[1], "C");
  EXPECT_EQ(final[0].Year, 2024);
  EXPECT_EQ(CountByType(*league), (std::map<std::string, int>{{"R", 30}, {"P", 60}, {"N", 22}, {"Q", 4}, {"L", 2}, {"S", 2}, {"C", 1}}));
}

TEST(Tournament, NonQualifiersGetOneSetOfGamesEvenWhenThePairingFallsShort) {
  // One "N" date gives no second round: 11 games where 22 would give every non-qualifier two.
  // Later loads and saves must not add the set again.
  SeededRandom rng(7);
  auto league = AfterPoolPlay(rng, {{12, 5}});
  const auto counts = CountByType(*league);
  EXPECT_EQ(counts.at("Q"), 4);
  EXPECT_EQ(counts.at("N"), 2 + 9);
  for (int run = 0; run < 2; ++run) {
    LoadSchedule(*league, rng);
    SaveSchedule(*league, rng);
  }
  EXPECT_EQ(CountByType(*league), counts);
}

TEST(Tournament, StagesWaitForTheirDatesAndResults) {
  SeededRandom rng(3);
  // No "L" date: the quarterfinals come, but no losers' game, semifinal or championship ever.
  auto noLoserDate = AfterPoolPlay(rng, {{1, 8}});
  PlayStage(*noLoserDate, "Q", kQuarterFinalScores);
  for (int run = 0; run < 3; ++run) SaveSchedule(*noLoserDate, rng);
  auto counts = CountByType(*noLoserDate);
  EXPECT_EQ(counts.count("L") + counts.count("S") + counts.count("C"), 0u);

  // A deleted quarterfinal counts as unplayed: nothing after it is added.
  auto deleted = AfterPoolPlay(rng);
  PlayStage(*deleted, "Q", kQuarterFinalScores);
  for (int i = 1; i <= deleted->ScheduleCount; ++i)
    if (deleted->ScheduleTable[static_cast<std::size_t>(i)].GameType == "Q") {
      deleted->ScheduleTable[static_cast<std::size_t>(i)].Status = "D";
      break;
    }
  BuildScheduleTables(*deleted, rng);
  EXPECT_EQ(CountByType(*deleted).count("L"), 0u);

  // Without an "N" date the non-qualifiers get no games, and none dated month 0.
  counts = CountByType(*AfterPoolPlay(rng, {{12, 4}, {12, 5}}));
  EXPECT_EQ(counts.count("N"), 0u);
  EXPECT_EQ(counts.at("Q"), 4);
}

TEST(Tournament, TalliesOnlyUpdatesStandingsAndAddsNothing) {
  auto league = TournamentLeague({5, 5, 5, 5, 5, 5});
  PlayPoolGames(*league);
  const int before = league->ScheduleCount;
  BuildScheduleTallies(*league);
  EXPECT_EQ(league->ScheduleCount, before);
  const RulesCalendarRecord& cal = league->RulesCalendarRecord;
  EXPECT_EQ(cal.PoolWins[1], 3);
  EXPECT_EQ(cal.PoolLosses[1], 1);
  EXPECT_EQ(cal.PoolPointsFor[2] - cal.PoolPointsAgainst[2], 119);
  EXPECT_EQ(cal.PoolWins[6], 4);
}

TEST(Tournament, AFullTableGetsANoteInsteadOfTheGames) {
  auto league = TournamentLeague({5, 5, 5, 5, 5, 5});
  PlayPoolGames(*league);
  // Filler games of no team bring the table within a few games of its capacity.
  league->ScheduleTable.resize(static_cast<std::size_t>(kScheduleCapacity - 9), SkedGame(10, 1, 0, 0));
  league->ScheduleCount = kScheduleCapacity - 10;
  int writes = 0;
  SeededRandom rng(1);
  const ScheduleNotes notes =
      BuildScheduleTables(*league, rng, [&](const fs::path&, const std::vector<std::uint8_t>&) { ++writes; });
  EXPECT_EQ(league->ScheduleCount, kScheduleCapacity - 10);
  EXPECT_EQ(writes, 0);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("26"), std::string::npos) << notes[0];
}

TEST(Tournament, NonQualifiersMeetTeamsTheyPlayedThreeTimes) {
  // Teams 3 and 14, and 4 and 13, meet three times in the regular season (one of 3 and 14's
  // games deleted: it still counts); all four are bracket 1 non-qualifiers of one conference.
  auto league = TournamentLeague({5, 5, 5, 5, 5, 5});
  PlayPoolGames(*league);
  auto& table = league->ScheduleTable;
  for (int k = 0; k < 3; ++k) {
    table.push_back(SkedGame(10, 27 + k, 3, 14, k == 0 ? "D" : "U", "R"));
    table.push_back(SkedGame(10, 27 + k, 13, 4, "U", "R"));
  }
  league->ScheduleCount = static_cast<int>(table.size()) - 1;
  SeededRandom rng(11);
  SaveSchedule(*league, rng);

  std::set<std::string> firstRound;
  for (const auto& g : GamesOfType(*league, "N"))
    if (g.Day == 4) firstRound.insert(std::to_string(std::min(g.Teams[0], g.Teams[1])) + "-" + std::to_string(std::max(g.Teams[0], g.Teams[1])));
  EXPECT_EQ(firstRound.count("3-14"), 1u);
  EXPECT_EQ(firstRound.count("4-13"), 1u);
}

TEST(Tournament, NonQualifierPairingsOfEqualScoreGoToTheLaterTeamAndBalanceHomeGames) {
  // Every draw the same: within a conference the latest open team is the partner, and a team
  // already at home once visits in the second round.
  ScriptedRandom rng;
  rng.ThenAlways(0.5f);
  auto league = AfterPoolPlay(rng);
  std::vector<ScheduleGameRecord> games = GamesOfType(*league, "N");
  ASSERT_GE(games.size(), 12u);
  EXPECT_EQ(Describe({games.begin(), games.begin() + 7}),
            (std::vector<std::string>{"12/4 20@10", "12/4 25@15", "12/4 14@3", "12/4 13@4", "12/4 12@5", "12/4 9@7", "12/4 30@8"}));
  const auto second = std::find_if(games.begin(), games.end(), [](const ScheduleGameRecord& g) { return g.Day == 5; });
  ASSERT_NE(second, games.end());
  EXPECT_EQ(Describe({*second}), std::vector<std::string>{"12/5 3@14"});
}
