#pragma once
// The player card's "History" tab: the player's seasons in the encyclopedia in use, the
// season the league plays now from his own record, sorted by year and closed by a total row.
// The encyclopedia's names are kept in an index of keys (first and last name in capitals,
// joined), built from the whole file and built again whenever the file's name, size or time
// changes, so each display reads only the matching records.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "teams/PlayerCardGrids.h"

namespace zo {

struct Session;
struct PlayerRecord;

struct CareerHistoryIndex {
  std::filesystem::path file;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time{};
  bool built = false;
  std::vector<std::string> keys;  // keys[k - 1]: record k
  int builds = 0;                 // how often it was built (for the tests)
};

// The key of a record: "JOHNSMITH".
std::string CareerHistoryKey(const PlayerRecord& player);

// Builds the index when it describes another file than the encyclopedia in use (or none).
void RefreshCareerHistoryIndex(const Session& session, CareerHistoryIndex& index);

// The table of name pairs: one player recorded under two names ("First Last,First Last" a
// line; "#" starts a comment). CareerNamePairs.csv in the program folder, shipped empty.
using CareerNamePairs = std::vector<std::pair<std::string, std::string>>;  // keys
CareerNamePairs ParseCareerNamePairs(const std::string& text);
CareerNamePairs LoadCareerNamePairs();

struct CareerHistoryChoice {
  int statLine = 2;              // 1 the real-life lines, 2 the replay lines
  bool previousSeasons = false;  // "Previous Seasons": no encyclopedia season of this year or later
};

struct CareerHistory {
  CardGrid grid;           // header row, season rows by year, the total row
  int recordsFound = 0;    // encyclopedia seasons shown
  std::string encyclopediaCaption;  // "Encyclopedia: name"
  std::string recordsCaption;       // "Records Found: n"
  std::vector<bool> hidden;         // per column: kept, with its totals, but not shown
};

CareerHistory BuildCareerHistory(const Session& session, const PlayerRecord& player, CareerHistoryIndex& index,
                                 const CareerNamePairs& pairs, const CareerHistoryChoice& choice);

}  // namespace zo
