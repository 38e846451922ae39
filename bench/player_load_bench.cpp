// Player database speed: saves a player file of 50,000 records (or the count given), loads
// it into a fresh league's player table (every page of the table new to the process), then
// loads it again into the same table (as the front page does on each rebuild), printing
// the three times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/LeagueTables.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : zo::kMaxPlayerRecords;
  auto dir = std::filesystem::temp_directory_path() / "zo-player-load-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  zo::League league;
  league.LeagueFolder = dir.string() + "/";
  league.PlayerDatabase.resize(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    auto& p = league.PlayerDatabase[static_cast<std::size_t>(n)];
    p.FirstName = "First";
    p.LastName = "Player " + std::to_string(n);
    p.School = "Some College";
    p.Nickname = "The Nickname";
    p.RecordNumber = static_cast<std::int16_t>(n % 32768);
    p.TeamNumber = static_cast<std::int16_t>(n % 720 + 1);
    p.Stats[0].Games = 82;
    p.Stats[0].Label = "real season";
  }
  league.PlayerCount = count;

  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
  };
  auto t0 = Clock::now();
  zo::SavePlayerDatabase(league);
  auto t1 = Clock::now();
  zo::League loaded;
  loaded.LeagueFolder = league.LeagueFolder;
  zo::LoadPlayerDatabase(loaded);
  auto t2 = Clock::now();
  zo::LoadPlayerDatabase(loaded);
  auto t3 = Clock::now();

  std::printf("players: %d\nsave: %.1f ms\nload: %.1f ms\nreload: %.1f ms\n", loaded.PlayerCount, ms(t0, t1),
              ms(t1, t2), ms(t2, t3));
  std::filesystem::remove_all(dir);
  return loaded.PlayerCount == count ? 0 : 1;
}
