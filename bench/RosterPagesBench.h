#pragma once
// The roster window's Team and History tabs for `roster_bench`: the Team tab's three grids
// over the session's results and schedule, and the History tab over an encyclopedia team file
// of 36,000 seasons (1,000 of them the team's) written into a temporary folder and removed.
// The goal: the History tab under 100 ms.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/RecordFile.h"
#include "session/Session.h"
#include "teams/RosterTeamTab.h"

namespace zo::bench {

inline void RunRosterPagesBench(Session& s, int team, int rounds) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point t0, int n) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count() / n;
  };
  std::size_t rows = 0;
  auto t0 = Clock::now();
  for (int k = 0; k < rounds; ++k) {
    const RosterTeamTab tab{RecentGamesRows(s.league, team), UpcomingGamesRows(s.league, team),
                            TeamRankRows(s.frontPage.TeamGrid, s.league, team), {}};
    rows += tab.recent.size() + tab.upcoming.size();
  }
  std::printf("  Team tab grids over %d results, %d scheduled: %.3f ms (rows %zu)\n", s.league.ScoresCount,
              s.league.ScheduleCount, ms(t0, rounds), rows);

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("roster_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "Bench-Team";
  constexpr int kSeasons = 36000;
  const std::string own = Trim(s.league.TeamTable[static_cast<std::size_t>(team)].Abbreviation);
  {
    RecordFile out(file, TeamRecord::kFileLength);
    TeamRecord r;
    r.City = "History City";
    r.CoachName = "History Coach";
    for (int k = 1; k <= kSeasons; ++k) {
      r.Abbreviation = k % 36 == 0 ? own : "H" + std::to_string(k % 36);
      r.SeasonYear = static_cast<std::int16_t>(2050 - k / 36);
      r.Wins = static_cast<std::int16_t>(20 + k % 40);
      r.Losses = static_cast<std::int16_t>(82 - r.Wins);
      r.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(3000 + k % 300);
      r.Stats[0].FieldGoalsAttempted = 6600;
      r.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(3050 - k % 200);
      out.Write(k, r);
    }
  }
  const TeamHistoryNames names = HistoryNamesOf(s.league, team);
  const int historyRounds = std::max(1, rounds / 5);
  double worst = 0;
  for (HistoryReport report : {HistoryReport::General, HistoryReport::TeamStats, HistoryReport::OpponentStats}) {
    t0 = Clock::now();
    std::size_t seasons = 0;
    for (int k = 0; k < historyRounds; ++k) seasons = TeamHistoryRows(file, names, report, HistoryStats::GameAverages).rows.size();
    const double each = ms(t0, historyRounds);
    worst = std::max(worst, each);
    std::printf("  History %-14s over %d seasons: %.3f ms (%zu of the team's)\n",
                kHistoryReports[static_cast<int>(report)], kSeasons, each, seasons);
  }
  std::printf("History tab slowest %.3f ms (goal under 100 ms)\n", worst);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace zo::bench
