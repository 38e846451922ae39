#pragma once
// The zipped season archives the rookies and catalog builders read: one archive a season, a
// second one for the rival league's seasons 1967 to 1975, and the 82-game edition of 2020.
// Each archive holds the season's league files; only its player file `ZOPLAYER` and its team
// file `ZOTEAMS` are used, and they are read from the zip in memory.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"

namespace zo {

inline constexpr int kFirstArchiveSeason = 1950;
inline constexpr int kSecondArchiveFirst = 1967;
inline constexpr int kSecondArchiveLast = 1975;
inline constexpr int kShortSeasonYear = 2020;  // read from its "-82-Games" archive
inline constexpr int kArchiveTeams = 720;

struct SeasonArchive {
  int season = 0;
  bool second = false;   // the rival league's archive of 1967-1975 (suffix "A")
  std::string suffix;    // "", "A" or "-82-Games"
  std::filesystem::path path;
  // "\ZO" + season + suffix, as the builders' progress caption shows it.
  std::string Label() const;
};

// "ZO" + season + suffix + ".zip".
std::string SeasonArchiveName(int season, const std::string& suffix);

// The archives of the seasons 1950 to `lastSeason` in `folder`, in reading order: each season's
// archive, then for 1967-1975 its second archive. 2020 is read once, from "-82-Games".
std::vector<SeasonArchive> SeasonArchiveList(const std::filesystem::path& folder, int lastSeason);

// Told each archive's label as a builder starts reading it (a progress display).
using ArchiveProgress = std::function<void(const std::string& label)>;

struct SeasonFiles {
  bool ok = false;
  std::string problem;                // why the archive could not be used, naming it
  std::vector<TeamRecord> teams;      // [1..720]; [0] unused
  std::vector<PlayerRecord> players;  // the player file's records, in file order
};

// The archive's team records 1 to 720 and every record of its player file (length / 1500 + 0.9,
// truncated, a short last record read as far as it goes). A missing archive or one without
// either file is not ok, and nothing of it is returned.
SeasonFiles ReadSeasonArchive(const std::filesystem::path& path);

// Ratings of older season files stand on a ten-times scale: when the inside, outside or
// defensive rebound rating is above 25, the eleven scaled ratings become value / 10, rounded
// half up. True when the record was rescaled.
bool RescaleOldRatings(PlayerRecord& p);

// A record whose positional defense ratings were never derived (marker not 99), or are both 0
// while a base rating is not, takes the two base ratings as they stand (the database mode of
// the positional defense step). The marker is left as it is.
void FillPositionalDefense(PlayerRecord& p);

// The season's team records (in file order: [0] is team 1) and player records packed as a
// season archive.
void WriteSeasonArchive(const std::filesystem::path& path, const std::vector<TeamRecord>& teams,
                        const std::vector<PlayerRecord>& players);

}  // namespace zo
