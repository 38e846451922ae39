// The league rankings on a full league: 720 teams, 50,000 players and a season of results.
// Prints the time of the standings, the power rankings, the all-star teams and the MVP
// standings, each with its report; the goal is under a second each.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "data/League.h"
#include "data/RulesRecord.h"
#include "data/SettingsRecord.h"
#include "reports/league/LeagueRankings.h"

using namespace zo;

namespace {

// A linear congruential generator with a fixed start, so each run builds the same league and its
// times can be compared. The order of the draws in main matters too: one more or one fewer changes
// the values after it.
struct Lcg {
  std::uint64_t s = 12345;
  int Next(int n) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The state wraps modulo 2^64, which unsigned arithmetic allows. Its low bits repeat in short
    // cycles, so the shift drops 33 of them and keeps the top 31. The result is 0 to n - 1, and n
    // must be above zero.
    return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
  }
};

// Calls f once. Temporaries made inside f are freed before it returns, so the time includes
// freeing each report.
template <class F>
double Seconds(F f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  Lcg rng;
  League league;
  league.RulesRecord.LeagueName = "Bench League";
  league.RulesRecord.PeriodsPerGame = 4;
  // The blank first entry puts PG at index 1 and C at 5, in step with the 1 to 5 drawn for
  // PrimaryPosition.
  league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    // Abbreviations repeat every 100 teams: 5 and 105 are both T5, and only the city tells them
    // apart.
    team.Abbreviation = "T" + std::to_string(t % 100);
    team.TeamType = "P";
  }
  // 41 rounds in which every team plays once: 82 games a team over two seasons' halves.
  league.ScoresTable.assign(1, ScheduleGameRecord{});
  for (int round = 0; round < 82; ++round) {
    for (int k = 1; k <= kLeagueTeamSlots; k += 2) {
      ScheduleGameRecord g;
      const int a = k, b = (k + 1 + 2 * round) % kLeagueTeamSlots + 1;
      if (a == b) continue;
      g.Teams = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)};
      g.Scores = {static_cast<std::int16_t>(80 + rng.Next(40)), static_cast<std::int16_t>(80 + rng.Next(40))};
      TeamRecord& va = league.TeamTable[static_cast<std::size_t>(a)];
      TeamRecord& vb = league.TeamTable[static_cast<std::size_t>(b)];
      // An equal score, say 90 to 90, counts as a home win, so a game adds one win and one loss.
      const bool visitorWon = g.Scores[0] > g.Scores[1];
      (visitorWon ? va.Wins : va.Losses)++;
      (visitorWon ? vb.Losses : vb.Wins)++;
      (visitorWon ? vb.HomeLosses : vb.HomeWins)++;
      // Stats[0] gathers a team's own field goals, Stats[1] its opponents'. Halving drops the odd
      // point: 95 to 88 adds 47 and 44.
      va.Stats[0].FieldGoalsMade += static_cast<std::int16_t>(g.Scores[0] / 2);
      vb.Stats[0].FieldGoalsMade += static_cast<std::int16_t>(g.Scores[1] / 2);
      va.Stats[1].FieldGoalsMade += static_cast<std::int16_t>(g.Scores[1] / 2);
      vb.Stats[1].FieldGoalsMade += static_cast<std::int16_t>(g.Scores[0] / 2);
      league.ScoresTable.push_back(g);
    }
  }
  // Entry 0 is a blank record, not a game, hence one less.
  league.ScoresCount = static_cast<int>(league.ScoresTable.size()) - 1;
  league.PlayerDatabase.assign(1, PlayerRecord{});
  for (int i = 1; i <= 50000; ++i) {
    PlayerRecord p;
    p.FirstName = "First";
    p.LastName = "Player" + std::to_string(i);
    // Every tenth player, 5,000 in all, gets 999 instead of a team slot and uses no draw here.
    p.TeamNumber = static_cast<std::int16_t>(i % 10 == 0 ? 999 : 1 + rng.Next(kLeagueTeamSlots));
    p.PrimaryPosition = static_cast<std::uint8_t>(1 + rng.Next(5));
    p.DefenseOutsideRating = static_cast<std::uint8_t>(rng.Next(11));
    p.SeasonYear = 2020;
    StatLine& s = p.Stats[1];
    s.Minutes = static_cast<std::int16_t>(rng.Next(3000));
    s.FieldGoalsAttempted = static_cast<std::int16_t>(rng.Next(1500));
    // Half the attempts, rounded down (1499 gives 749), so a player can't make more than he tried.
    s.FieldGoalsMade = static_cast<std::int16_t>(s.FieldGoalsAttempted / 2);
    s.Rebounds = static_cast<std::int16_t>(rng.Next(800));
    s.Assists = static_cast<std::int16_t>(rng.Next(600));
    league.PlayerDatabase.push_back(std::move(p));
  }
  league.PlayerCount = 50000;

  SettingsRecord settings;
  std::size_t lines = 0;
  const double standings = Seconds([&] {
    lines += RankStandings(league.TeamTable, league.RulesRecord, settings, {}).report.lines.size();
  });
  const double power = Seconds([&] { lines += RankPowerRatings(league, league.TeamTable, {}).report.lines.size(); });
  const double allStars = Seconds([&] { lines += RankAllStars(league, {}).lines.size(); });
  const double mvp = Seconds([&] { lines += RankMvpCandidates(league, {}).lines.size(); });
  std::printf("league reports on 720 teams, 50000 players, %d results (%zu report lines)\n", league.ScoresCount, lines);
  std::printf("standings       %.3f s\n", standings);
  std::printf("power rankings  %.3f s\n", power);
  std::printf("all-star teams  %.3f s\n", allStars);
  std::printf("MVP standings   %.3f s\n", mvp);
  // Returns 0 only if all four times are under a second; one slow report is enough for 1.
  return standings < 1 && power < 1 && allStars < 1 && mvp < 1 ? 0 : 1;
}
