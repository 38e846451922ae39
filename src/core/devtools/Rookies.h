#pragma once
// The rookies file the season roll-over reads for its real rookies: every player in the season
// he first played for a league team, from the season archives, as a free agent. Built in the
// developer's work folder; the developer copies it into the program folder that ships.
#include <filesystem>
#include <string>
#include <vector>

#include "data/LongLastName.h"
#include "data/PlayerRecord.h"
#include "devtools/DevPaths.h"
#include "devtools/SeasonArchives.h"

namespace zo {

inline constexpr const char* kRookiesFile = "BasketballRookies.dat";
inline constexpr const char* kRookiesWorkFile = "ZOPlayer";
inline constexpr const char* kCreateRookiesQuestion = "Create ROOKIES?";
inline constexpr int kRookieAgeLimit = 24;  // older is never a rookie
inline constexpr int kSeasonGamesLimit = 84;
inline constexpr int kSecondArchiveGamesLimit = 86;

// The work folder the rookies file is built in: "ZO-Rookies" of the seasons folder.
std::filesystem::path RookiesWorkFolder(const DevPaths& paths);

struct RookiesResult {
  bool done = false;
  int rookies = 0;
  std::string message;             // "Done! " and the count with its leading blank
  std::vector<std::string> notes;  // archives passed over, and why
  std::vector<PlayerRecord> records;
};

// The rookies of the archives read in order (the first-season rules, the old rating scale, the
// positional defense copy), then the lines of a player on several teams of his first season
// merged and the records renumbered. Pure: writes nothing.
RookiesResult CollectRookies(const std::vector<SeasonArchive>& archives, const NameCompletionTable& completions,
                             const ArchiveProgress& progress = nullptr);

// CollectRookies, then "ZOPlayer" and "BasketballRookies.dat" of `workFolder` each written whole.
// A folder that cannot be written is reported in the message and nothing is changed.
RookiesResult BuildRookies(const std::vector<SeasonArchive>& archives, const std::filesystem::path& workFolder,
                           const NameCompletionTable& completions, const ArchiveProgress& progress = nullptr);

// "Count!": the free agents of the rookies file whose season is the number the text starts with
// (0 when it starts with none), as a number text with its leading blank.
std::string CountRookies(const std::filesystem::path& file, const std::string& yearText);

}  // namespace zo
