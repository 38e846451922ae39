#pragma once
// League averages by season: the baseline against which a player's real statistics are
// measured. One table for professional play, one for college and other 40-minute leagues,
// kept in the program folder's "Basketball-Era.dat".
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/StatLine.h"

namespace zo {

namespace fs = std::filesystem;

// One season's per-game team averages (81 bytes on file in a 100-byte slot).
struct EraSeasonRecord {
  std::int16_t Games = 0;  // games per team; divisor of the legacy totals
  // Season totals of older files: FGA, FGM, 3PA, 3PM, FTA, FTM, rebounds, offensive
  // rebounds, assists, steals, blocks, turnovers, personal fouls.
  std::array<std::int16_t, 13> LegacyTotals{};
  std::uint8_t ConvertedMarker = 0;  // 99 once the averages were computed from the totals
  float Fga = 0;
  float Fgm = 0;
  float ThreesAttempted = 0;
  float ThreesMade = 0;
  float Fta = 0;
  float Ftm = 0;
  float Rebounds = 0;
  float OffensiveRebounds = 0;
  float Assists = 0;
  float Steals = 0;
  float Blocks = 0;
  float Turnovers = 0;
  float PersonalFouls = 0;

  // The 13 averages in the order of the legacy totals.
  std::array<float*, 13> Averages() {
    return {&Fga, &Fgm, &ThreesAttempted, &ThreesMade, &Fta, &Ftm, &Rebounds,
            &OffensiveRebounds, &Assists, &Steals, &Blocks, &Turnovers, &PersonalFouls};
  }
  std::array<const float*, 13> Averages() const {
    return {&Fga, &Fgm, &ThreesAttempted, &ThreesMade, &Fta, &Ftm, &Rebounds,
            &OffensiveRebounds, &Assists, &Steals, &Blocks, &Turnovers, &PersonalFouls};
  }

  template <class IO>
  void Fields(IO& io) {
    io("Games", Games);
    io("LegacyTotals", LegacyTotals);
    io("ConvertedMarker", ConvertedMarker);
    io("Fga", Fga);
    io("Fgm", Fgm);
    io("ThreesAttempted", ThreesAttempted);
    io("ThreesMade", ThreesMade);
    io("Fta", Fta);
    io("Ftm", Ftm);
    ReboundToFoulFields(io, *this);
  }
};

inline constexpr std::size_t kEraRecordLength = 100;
inline constexpr std::size_t kEraRecordBytes = 81;
inline constexpr int kEraFirstSeason = 1946;
inline constexpr int kEraLastStoredSeason = 2050;  // the file holds seasons up to this one
inline constexpr int kEraLastSeason = 2500;
inline constexpr int kEraSeasons = kEraLastSeason - kEraFirstSeason + 1;
inline constexpr const char* kEraFileName = "Basketball-Era.dat";

// Record numbers in the era file.
inline constexpr long long ProEraRecordNumber(int season) { return season - 1945; }
inline constexpr long long CollegeEraRecordNumber(int season) { return season - 1745; }

// One row per season 1946..2500.
struct EraTable {
  std::array<EraSeasonRecord, kEraSeasons> Rows{};

  // The row of season y; y must lie in 1946..2500 (loaders and the era window).
  EraSeasonRecord& Season(int y) { return Rows[static_cast<std::size_t>(y - kEraFirstSeason)]; }
  const EraSeasonRecord& Season(int y) const { return Rows[static_cast<std::size_t>(y - kEraFirstSeason)]; }
};

// A row that every era calculation can divide by: games, attempts, makes, free-throw
// attempts, turnovers and fouls all above zero.
inline bool EraRowFilled(const EraSeasonRecord& r) {
  return r.Games > 0 && r.Fga > 0 && r.Fgm > 0 && r.Fta > 0 && r.Turnovers > 0 && r.PersonalFouls > 0;
}

// The nearest filled row around season y (already within the table), for EraRow.
const EraSeasonRecord& NearestFilledEraRow(const EraTable& table, int y);

// The era row to use for season `year`. A season outside 1946..2500 takes the nearest end
// of the table; an empty row takes the nearest filled season (the earlier one on a tie);
// a table with no filled row at all gives a built-in modern season. Never a row with a
// zero divisor, so callers need no guards of their own. Inline: the engine asks on every play.
inline const EraSeasonRecord& EraRow(const EraTable& table, int year) {
  const int y = year < kEraFirstSeason ? kEraFirstSeason : (year > kEraLastSeason ? kEraLastSeason : year);
  const EraSeasonRecord& row = table.Season(y);
  return EraRowFilled(row) ? row : NearestFilledEraRow(table, y);
}

// Path of the era file in the program folder.
fs::path EraFilePath();

// Completes one row of season y as a load does: turnovers (by era, before 1973), blocks and
// steals estimated where they are zero.
void CompleteEraRow(EraSeasonRecord& row, int season);

// Reads both tables from the era file and completes them (conversion of legacy totals,
// the last seasons inherited from the one before, the 2020 season, the edition season).
// Seasons after 2050 take the completed 2050 row. A missing or empty file is first built
// from the shipped season averages. Returns an empty text, or a problem fit to show the
// user (the tables are then still usable through EraRow). Throws FileError when the file
// exists but cannot be read.
std::string LoadEraData(EraTable& pro, EraTable& college, int editionYear);

// Writes seasons 1946..2050 of both tables; other records of the file are kept.
void SaveEraData(const EraTable& pro, const EraTable& college);

// Builds the default era file's bytes from the shipped professional per-game averages
// (CSV with a header line: season, team_games, fga, fgm, tpa, tpm, fta, ftm, reb, oreb,
// ast, stl, blk, tov, pf, ...). Every season of the file becomes a professional row; the
// file's last season is one in progress, so the seasons after it up to 2050 repeat the
// season before it. College rows are the professional ones scaled to 40 minutes.
// Empty when the text holds no season.
std::string BuildDefaultEraFile(std::string_view csv);

}  // namespace zo
