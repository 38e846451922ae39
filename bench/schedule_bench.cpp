// The computer schedule generator: the median of 5 seeded runs for a league of 30 teams
// (6 divisions of 5, 82 games, 4 divisional games per opponent) and for the largest league,
// 720 teams (36 divisions of 20, 54 games, 2 divisional games: 19,440 games). The goal is the
// 720-team league in under a second on one core. The runs fill the table only (a new league's
// run), so the figures leave the disk out.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/League.h"
#include "data/Random.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleGenerator.h"

namespace {

// `divisions` divisions of `perDivision` league teams, in the team slots of those divisions.
zo::League MakeLeague(int divisions, int perDivision) {
  zo::League league;
  for (int d = 1; d <= divisions; ++d)
    for (int k = 1; k <= perDivision; ++k) {
      const int t = k <= 12 ? 12 * (d - 1) + k : 432 + 8 * (d - 1) + (k - 12);
      league.TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
      league.TeamTable[static_cast<std::size_t>(t)].City = "City " + std::to_string(t);
    }
  league.TeamTable[1].SeasonYear = 2025;
  league.Structure = zo::DeriveLeagueStructure(league.TeamTable);
  return league;
}

void Run(const char* label, int divisions, int perDivision, int g, int d) {
  std::vector<double> ms;
  zo::GeneratedSchedule last;
  for (int seed = 1; seed <= 5; ++seed) {
    zo::League league = MakeLeague(divisions, perDivision);
    zo::SeededRandom rng(static_cast<std::uint64_t>(seed));
    zo::ScheduleGeneratorSettings settings = zo::NewLeagueScheduleSettings();
    settings.GamesPerTeam = g;
    settings.DivisionGames = d;
    const auto t0 = std::chrono::steady_clock::now();
    last = zo::GenerateSchedule(league, settings, rng);
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    std::printf("  %s seed %d: %.1f ms, %d games asked, %d missing, %d attempts, %d starts\n", label, seed,
                ms.back(), divisions * perDivision * g / 2, last.Shortfall, last.Attempts, last.Starts);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.1f ms of 5 runs (min %.1f, max %.1f)\n", label, ms[2], ms.front(), ms.back());
}

}  // namespace

int main() {
  Run("30 teams (6x5), g 82, d 4", 6, 5, 82, 4);
  Run("720 teams (36x20), g 54, d 2", 36, 20, 54, 2);
  return 0;
}
