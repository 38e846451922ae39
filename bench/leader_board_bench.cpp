// Leader boards build: a league of 720 teams that have played 40 games each and 50,000 league
// players with both statistics lines, their home games, shot kinds and defensive counts; the
// boards built once as the Leaders command builds them. The goals: under 0.5 s and 100 MB.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "LeaderBenchLeague.h"
#include "data/Settings.h"
#include "reports/LeaderBoardBuilder.h"

namespace {

// Peak resident memory of the process so far, in kB (0 where /proc is not there).
long PeakKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    long kb = 0;
    if (key == "VmHWM:" && status >> kb) return kb;
  }
  return 0;
}

}  // namespace

int main() {
  using leader_bench::kPlayers;
  auto league = std::make_unique<zo::League>();
  leader_bench::FillLeague(*league);
  zo::Settings settings;

  using Clock = std::chrono::steady_clock;
  const long peakBefore = PeakKb();
  const auto t0 = Clock::now();
  const zo::LeaderBoardGrids grids = zo::LoadLeaderBoards(*league, settings, zo::Top40Record{});
  const auto t1 = Clock::now();
  const long peakAfter = PeakKb();

  long long cells = 0;
  for (int k = 1; k <= 2; ++k)
    for (int f = 0; f < zo::kLeaderFamilies; ++f) {
      const zo::LeaderGrid& g = grids.Grid(k, zo::LeaderFamily(f));
      for (int c = 1; c < zo::kLeaderGridColumns; ++c)
        for (int row = 1; row < g.Rows(); ++row) cells += g.Has(row, c);
    }
  const double seconds = std::chrono::duration<double>(t1 - t0).count();
  const double megabytes = grids.MemoryBytes() / 1e6;
  std::printf("leader_board_bench: %d league players, %d teams, rows %d\n", kPlayers, zo::kLeagueTeamSlots,
              grids.LeaderRowCount);
  std::printf("  build time:   %.3f s (goal under 0.5 s)\n", seconds);
  std::printf("  boards' memory: %.1f MB (goal under 100 MB); the process's peak grew by %.1f MB\n", megabytes,
              (peakAfter - peakBefore) / 1e3);
  std::printf("  cells with a value: %lld\n", cells);
  return seconds < 0.5 && megabytes < 100 ? 0 : 1;
}
