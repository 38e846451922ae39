// The league organiser's two heavy steps: the slot board of a page built from a full team
// table (720 teams; goal under 5 ms) and "Release All Players" over 32,000 players (goal under
// 1 s, one league commit with its flushes). The league is made in a temporary folder and
// removed afterwards.
//
//   organiser_bench [players]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "league/TeamRosters.h"
#include "session/Session.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const int playerCount = argc > 1 ? std::atoi(argv[1]) : 32000;
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("organiser-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);

  auto s = std::make_unique<zo::Session>();
  s->league.LeagueFolder = folder.string() + "/";
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t) {
    zo::TeamRecord& team = s->league.TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = "City " + std::to_string(t);
    team.Wins = static_cast<std::int16_t>(t % 50);
    team.Losses = static_cast<std::int16_t>((t * 7) % 45);
    team.Abbreviation = "C" + std::to_string(t % 100);
    team.RealTotals[0].FieldGoalsAttempted = 7000;
    team.RealTotals[0].FieldGoalsMade = 3200;
    team.RealTotals[0].FreeThrowsAttempted = 2000;
    team.RealTotals[0].FreeThrowsMade = 1500;
  }

  std::vector<double> boards;
  for (int run = 0; run < 30; ++run) {
    const auto a = Clock::now();
    const zo::SlotBoard board = zo::BuildSlotBoard(s->league.TeamTable, s->league.RulesRecord, 1 + run % 6,
                                                   run % 2 == 0, 15000, 15000 / 6.7);
    const auto b = Clock::now();
    if (board.columns.empty()) return 1;
    boards.push_back(Ms(a, b));
  }
  std::printf("slot board, 720 teams: median %.3f ms, slowest %.3f ms (goal 5 ms)\n", Median(boards),
              *std::max_element(boards.begin(), boards.end()));

  std::vector<zo::PlayerRecord> players(static_cast<std::size_t>(playerCount));
  for (int i = 0; i < playerCount; ++i) {
    players[static_cast<std::size_t>(i)].TeamNumber = static_cast<std::int16_t>(1 + i % zo::kLeagueTeamSlots);
    players[static_cast<std::size_t>(i)].LastName = "Player" + std::to_string(i + 1);
  }
  std::vector<double> releases;
  for (int run = 0; run < 3; ++run) {
    zo::SaveRecords(folder / "ZOPLAYER", zo::PlayerRecord::kFileLength, players);
    const auto a = Clock::now();
    const zo::ReleaseAllResult r = zo::ReleaseAllPlayers(*s);
    const auto b = Clock::now();
    if (r.released != playerCount) {
      std::fprintf(stderr, "released %d of %d: %s\n", r.released, playerCount, r.message.c_str());
      return 1;
    }
    releases.push_back(Ms(a, b));
  }
  std::printf("release all, %d players: %.0f / %.0f / %.0f ms, median %.0f ms (goal 1000 ms)\n", playerCount,
              releases[0], releases[1], releases[2], Median(releases));
  fs::remove_all(folder);
  return 0;
}
