// New league speed: the starter league a first start builds (30 teams in 6 divisions with
// random cities, 480 fictional players, depth charts, an 82-game schedule) on an empty data
// root, from the first check to the league opened. The goal: under 2 seconds. Runs 3 times,
// each on a fresh data root, with the flushes the program makes (set ZO_NO_FSYNC=1 to leave
// them out).
//
//   build/bench/new_league_bench [runs]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "league/NewLeague.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  char scratch[] = "/tmp/zo-new-league-bench-XXXXXX";
  if (!mkdtemp(scratch)) {
    std::perror("mkdtemp");
    return 1;
  }
  std::vector<double> seconds;
  bool ok = true;
  for (int run = 1; run <= runs; ++run) {
    const fs::path root = fs::path(scratch) / ("run" + std::to_string(run));
    fs::create_directories(root);
    ::setenv("ZO_DATA_DIR", root.c_str(), 1);
    auto session = std::make_unique<zo::Session>();
    session->random = std::make_unique<zo::SeededRandom>(static_cast<std::uint64_t>(run));
    zo::LoadProgram(*session);
    const auto start = std::chrono::steady_clock::now();
    const zo::NewLeagueResult r = zo::CreateStarterLeague(*session);
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (r.Outcome != zo::NewLeagueOutcome::Created) {
      std::printf("run %d: not created: %s\n", run, r.Message.c_str());
      ok = false;
      continue;
    }
    std::printf("run %d: %d teams, %d players (%d free agents), %d games in %.0f ms\n", run, r.TeamsCreated,
                r.PlayersMade, r.FreeAgents, r.ScheduledGames, seconds.back() * 1000);
  }
  std::sort(seconds.begin(), seconds.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("starter league: median %.0f ms of %d runs (goal under 2000 ms); peak memory %.1f MB\n",
              seconds[seconds.size() / 2] * 1000, runs, static_cast<double>(usage.ru_maxrss) / 1024.0);
  fs::remove_all(scratch);
  return ok ? 0 : 1;
}
