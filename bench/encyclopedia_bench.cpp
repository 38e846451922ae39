// The encyclopedia over a player file of 100,000 records (19,000 players of five seasons each,
// one season in nineteen stored twice): the season marks, the player-season search ("Real Stats",
// every season, stopping at its 10,000 rows, and a narrower one of one season that lists every
// record of it), the career list of all players and "Clean Encyclopedia". Goal: the search, the
// career list and the clean under 2 s each. Runs in a data root of its own under /tmp.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/League.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Settings.h"
#include "reports/Encyclopedia.h"
#include "reports/EncyclopediaBooks.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

constexpr int kPlayers = 19000;
constexpr int kSeasons = 5;

struct Lcg {
  std::uint32_t state = 12345;
  int Next(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
  }
};

std::vector<zo::PlayerRecord> MakePlayers() {
  Lcg rng;
  std::vector<zo::PlayerRecord> records;
  records.reserve(kPlayers * kSeasons + kPlayers);
  for (int season = 0; season < kSeasons; ++season)
    for (int i = 0; i < kPlayers; ++i) {
      zo::PlayerRecord p;
      p.FirstName = "First" + std::to_string(i % 700);
      p.LastName = "Last" + std::to_string(i);
      p.LastName15 = p.LastName;
      p.ShortName = p.LastName;
      // Older records still to migrate: the career list writes them back, the clean rewrites them.
      p.LongNameFixMarker = i % 4 == 0 ? 0 : zo::PlayerRecord::kLongNameFixDone;
      p.SeasonYear = static_cast<std::int16_t>(1990 + season);
      p.TeamNumber = static_cast<std::int16_t>(1 + rng.Next(30));
      p.SeasonTeamAbbreviation = "T" + std::to_string(p.TeamNumber);
      p.PlayerType = "P";
      p.PrimaryPosition = static_cast<std::uint8_t>(1 + rng.Next(5));
      for (int line : {0, 1}) {
        zo::StatLine& s = p.Stats[static_cast<std::size_t>(line)];
        s.Games = static_cast<std::int16_t>(1 + rng.Next(82));
        s.Minutes = static_cast<std::int16_t>(s.Games * (5 + rng.Next(35)));
        s.FieldGoalsAttempted = static_cast<std::int16_t>(s.Minutes * (2 + rng.Next(8)) / 10);
        s.FieldGoalsMade = static_cast<std::int16_t>(s.FieldGoalsAttempted * (35 + rng.Next(20)) / 100);
        s.FreeThrowsAttempted = static_cast<std::int16_t>(s.Minutes / 10);
        s.FreeThrowsMade = static_cast<std::int16_t>(s.FreeThrowsAttempted * 3 / 4);
        s.Rebounds = static_cast<std::int16_t>(s.Minutes / 5);
        s.Assists = static_cast<std::int16_t>(s.Minutes / 9);
      }
      records.push_back(p);
    }
  // One season in nineteen stored again after the others (a season added twice).
  const std::size_t stored = records.size();
  for (std::size_t k = 0; k < stored && records.size() < 100000; k += 19) records.push_back(records[k]);
  return records;
}

struct Yes : zo::EncyclopediaPrompt {
  bool Ask(const std::string&, const std::string&, bool) override { return true; }
  void Tell(const std::string&, const std::string&, zo::MessageKind) override {}
};

}  // namespace

int main() {
  const fs::path root = fs::temp_directory_path() / ("encyclopedia_bench-" + std::to_string(::getpid()));
  fs::create_directories(root);
  ::setenv("ZO_DATA_DIR", root.c_str(), 1);
  ::setenv("ZO_NO_FSYNC", "1", 1);

  zo::Settings settings;
  settings.SettingsRecord.EncyclopediaNames[0] = "Bench";
  settings.SettingsRecord.CurrentEncyclopedia = 1;
  const zo::EncyclopediaFiles files = zo::CurrentEncyclopediaFiles(settings);
  const std::vector<zo::PlayerRecord> records = MakePlayers();
  zo::SaveRecords(files.player, zo::kEncyclopediaRecordLength, records);
  auto league = std::make_unique<zo::League>();
  league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
  std::printf("encyclopedia_bench: %zu player records\n", records.size());

  auto t0 = Clock::now();
  zo::EncyclopediaMarks marks;
  zo::BuildEncyclopediaMarks(files, marks);
  auto t1 = Clock::now();
  std::printf("  season marks:                    %8.1f ms\n", Ms(t0, t1));

  zo::PlayerSearchFilter all;
  t0 = Clock::now();
  zo::PlayerSearchResult seasons = zo::DisplayPlayerData(all, files, *league, {});
  t1 = Clock::now();
  std::printf("  search, every season:            %8.1f ms (%zu rows, stopped at the limit: %s)\n", Ms(t0, t1),
              seasons.rows.size(), seasons.limitReached ? "yes" : "no");

  zo::PlayerSearchFilter oneSeason;
  oneSeason.startYear = "1992";
  oneSeason.lastYear = "1992";
  oneSeason.games = "60";
  t0 = Clock::now();
  seasons = zo::DisplayPlayerData(oneSeason, files, *league, {});
  t1 = Clock::now();
  std::printf("  search, one season, whole file:  %8.1f ms (%zu rows)  goal < 2000 ms\n", Ms(t0, t1),
              seasons.rows.size());

  zo::PlayerSearchFilter careers;
  careers.career = true;
  careers.lastName = "Last1";  // Last1, Last10.. up to Last18999: 10,111 players, stopped at 10,000
  t0 = Clock::now();
  zo::PlayerSearchResult career = zo::DisplayPlayerData(careers, files, *league, {});
  t1 = Clock::now();
  std::printf("  career list:                     %8.1f ms (%zu rows)  goal < 2000 ms\n", Ms(t0, t1),
              career.rows.size());

  zo::PlayerSearchFilter replay;
  replay.list = zo::PlayerList::ReplayStats;
  t0 = Clock::now();
  const zo::RecordBook book = zo::DisplayPlayerRecords(replay, 20, files, *league, {});
  t1 = Clock::now();
  std::printf("  player record book:              %8.1f ms (%zu rows in its first grid)  goal < 2000 ms\n", Ms(t0, t1),
              book.grids[0].size());

  Yes yes;
  t0 = Clock::now();
  const zo::UpkeepResult clean = zo::CleanEncyclopedia(yes, files, {});
  t1 = Clock::now();
  std::printf("  clean:                           %8.1f ms (%lld kept, %lld removed)  goal < 2000 ms\n", Ms(t0, t1),
              clean.kept, clean.removed);

  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
