// Front-page repair speed over a player file of 50,000 records (or the count given): the
// long-name migration of a file not yet migrated and of one already migrated, the roster
// clean-up, the free-agent ratings merge of a 2017 league, the combined-season totals of a
// 2022 file and the player table, printing each time. Every pass must stay linear: doubling
// the count should about double the times.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "session/FrontPageState.h"
#include "app/LeagueRepairs.h"
#include "teams/PlayerLookup.h"
#include "data/League.h"
#include "data/LeagueTables.h"

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::atoi(argv[1]) : zo::kMaxPlayerRecords;
  auto dir = std::filesystem::temp_directory_path() / "zo-front-page-repairs-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  auto league = std::make_unique<zo::League>();
  league->LeagueFolder = dir.string() + "/";
  league->PlayerDatabase.resize(static_cast<std::size_t>(count) + 1);
  for (int n = 1; n <= count; ++n) {
    auto& p = league->PlayerDatabase[static_cast<std::size_t>(n)];
    // Every person has three records: two team lines and a free-agent or combined line.
    const int person = (n - 1) / 3;
    p.FirstName = "First";
    p.LastName15 = "Player " + std::to_string(person);
    p.LastName = p.LastName15;
    p.Age = static_cast<std::uint8_t>(20 + person % 15);
    p.SeasonYear = 2022;
    p.TeamNumber = static_cast<std::int16_t>(n % 3 == 0 ? 999 : person % 720 + 1);
    p.Stats[0].Games = static_cast<std::int16_t>(n % 3 == 0 ? 60 : 30);
    p.Stats[0].Minutes = 600;
    p.Stats[0].Turnovers = 40;
    p.OffenseRating = static_cast<std::uint8_t>(40 + n % 20);
  }
  league->PlayerCount = count;
  for (int t = 1; t <= 30; ++t) {
    auto& team = league->TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    for (int k = 0; k < 30; ++k) team.Roster[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(t * 30 + k);
  }
  league->TeamTable[1].SeasonYear = 2017;
  zo::SavePlayerDatabase(*league);
  zo::SaveTeams(*league);

  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
  auto t0 = Clock::now();
  const int migrated = zo::LoadPlayersWithNameMigration(*league, {});
  auto t1 = Clock::now();
  zo::LoadPlayersWithNameMigration(*league, {});
  auto t2 = Clock::now();
  zo::CleanRosterSlots(*league);
  auto t3 = Clock::now();
  zo::MergeFreeAgentRatings(*league);
  auto t4 = Clock::now();
  zo::CombineSeasonTotals(*league);
  auto t5 = Clock::now();
  auto news = std::make_unique<zo::FrontPageState>();
  zo::CreateDataBaseGrid(*league, *news);
  auto t6 = Clock::now();

  std::printf("players: %d (migrated %d)\nload and migrate: %.1f ms\nload again: %.1f ms\nroster clean-up: %.1f ms\n"
              "free-agent merge: %.1f ms\ncombined totals: %.1f ms\nplayer table: %.1f ms (%d rows)\n",
              league->PlayerCount, migrated, ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4), ms(t4, t5), ms(t5, t6),
              news->PlayerGrid.Rows() - 1);
  std::filesystem::remove_all(dir);
  return league->PlayerCount == count ? 0 : 1;
}
