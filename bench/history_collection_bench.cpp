// History collection speed: a made-up catalog of 30,000 player-seasons (about 3,000 players of
// ten seasons each, some traded in a season, some sharing a name) run through the whole build in
// memory. The goal: well under 10 seconds.
//
//   build/bench/history_collection_bench [entries]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "devtools/HistoryCollection.h"

namespace {

// Builds an entry from its arguments alone, so equal runs get equal catalogs. The name depends
// only on the player number, which ties a player's seasons together. Totals fit 16 bits: 81 games
// of 34 minutes are 2,754.
zo::PlayerRecord Season(int player, int year, int games, int team) {
  zo::PlayerRecord p;
  p.FirstName = "First" + std::to_string(player % 997);
  p.LastName = "Last" + std::to_string(player);
  // Player 1525 becomes First25 Last25, the name of player 25. Below 15,260 entries there are too
  // few players for such a pair.
  if (player % 50 == 25 && player >= 1500) {  // a namesake of a player some 35 years before
    p.FirstName = "First" + std::to_string((player - 1500) % 997);
    p.LastName = "Last" + std::to_string(player - 1500);
  }
  p.LongNameFixMarker = 11;
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.OriginalTeam = team % 7 == 0 ? "PHO" : "T" + std::to_string(team % 30);
  p.Age = static_cast<std::uint8_t>(21 + (year % 12));
  p.PrimaryPosition = static_cast<std::uint8_t>(1 + player % 5);
  // The next position, wrapping from 5 to 1, so it never equals the primary one.
  p.SecondaryPosition = static_cast<std::uint8_t>(1 + (player + 1) % 5);
  p.InsideRating = static_cast<std::uint8_t>(1 + (player + year) % 10);
  p.OutsideRating = static_cast<std::uint8_t>(1 + (player * 3 + year) % 10);
  zo::StatLine& s = p.Stats[0];
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(games * (10 + player % 25));
  s.FieldGoalsAttempted = static_cast<std::int16_t>(games * (3 + player % 12));
  // The product is an int: 1,134 attempts times 45 is 51,030, past 16 bits, before the division
  // brings it down to 510.
  s.FieldGoalsMade = static_cast<std::int16_t>(s.FieldGoalsAttempted * 45 / 100);
  // Threes stay below all field goal attempts, since player % 4 never exceeds player % 12.
  s.ThreesAttempted = static_cast<std::int16_t>(year >= 1980 ? games * (player % 4) : 0);
  s.ThreesMade = static_cast<std::int16_t>(s.ThreesAttempted / 3);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(games * (1 + player % 5));
  s.FreeThrowsMade = static_cast<std::int16_t>(s.FreeThrowsAttempted * 3 / 4);
  s.Rebounds = static_cast<std::int16_t>(games * (2 + player % 9));
  s.Assists = static_cast<std::int16_t>(games * (1 + player % 6));
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  const int wanted = argc > 1 ? std::atoi(argv[1]) : 30000;
  // Catalog order: season by season, players in their team order within a season.
  std::vector<zo::PlayerRecord> catalog;
  catalog.reserve(static_cast<std::size_t>(wanted));
  // Under 10 entries this is 0; the player loop then never runs, so the division by it below isn't
  // reached.
  const int players = wanted / 10;
  for (int year = 1950; year <= 2023 && static_cast<int>(catalog.size()) < wanted; ++year) {
    for (int player = 0; player < players && static_cast<int>(catalog.size()) < wanted; ++player) {
      // Spreads debuts evenly: of 3,000 players, the first starts in 1950 and the last in 2022.
      const int debut = 1950 + player * 73 / players;
      // A career lasts 10 to 14 seasons.
      if (year < debut || year >= debut + 10 + player % 5) continue;
      const int games = 20 + (player * 7 + year) % 62;
      // A traded season becomes two adjacent entries on different teams whose games add up to the
      // whole: 41 gives 20 and 21. The pair can take the catalog one entry past the wanted count.
      if (player % 13 == 0 && games > 40) {
        catalog.push_back(Season(player, year, games / 2, 1 + player % 30));
        catalog.push_back(Season(player, year, games - games / 2, 1 + (player + 1) % 30));
      } else {
        catalog.push_back(Season(player, year, games, 1 + player % 30));
      }
    }
  }
  zo::HistoryContext c;
  c.editionYear = 2025;
  const auto start = std::chrono::steady_clock::now();
  const zo::HistoryCollection h = zo::BuildHistoryCollection(catalog, c);
  const std::string report = zo::DuplicateNamesReport(h);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The peak covers the whole process, the catalog included.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("catalog entries: %zu, players written: %zu, report lines: %zu\n", catalog.size(), h.players.size(),
              static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n')));
  std::printf("build: %.3f s (goal under 10 s), peak memory: %.1f MB\n", seconds, usage.ru_maxrss / 1024.0);
  return seconds < 10 ? 0 : 1;
}
