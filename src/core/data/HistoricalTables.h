#pragma once
// Tables that fill biography fields of well-known historical players when their team is
// loaded: uniform number, nickname, favourite shot, and college (with the spellings of
// college names the program uses). The rows are data files of the program folder (seeded
// from resources/program/); a user may add rows.
//
// Files, one row a line, comma-separated fields (quoted when they hold a comma); blank lines
// and lines starting with '#' are skipped:
//   ZPC-Basketball-Uniforms.txt        "First Last","number"[,"number from the 1971 season on"]
//   ZPC-Basketball-Nicknames.txt       "First Last","nickname"
//   ZPC-Basketball-FavoriteShots.txt   "First Last",kind,"phrase"   (kind 0 none .. 5 dunk)
//   ZPC-Basketball-HistoryColleges.txt "Last First","college"
//   ZPC-Basketball-CollegeVariants.txt "college text","college name as the program writes it"
//
// Names compare whole and case-sensitive; the first matching row wins. A uniform number is one
// or two digits, a nickname at most 30 characters, a shot phrase at most 20.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zo {

struct PlayerRecord;
struct RosterBlock;

inline constexpr const char* kUniformTableFile = "ZPC-Basketball-Uniforms.txt";
inline constexpr const char* kNicknameTableFile = "ZPC-Basketball-Nicknames.txt";
inline constexpr const char* kFavoriteShotTableFile = "ZPC-Basketball-FavoriteShots.txt";
inline constexpr const char* kHistoryCollegeTableFile = "ZPC-Basketball-HistoryColleges.txt";
inline constexpr const char* kCollegeVariantTableFile = "ZPC-Basketball-CollegeVariants.txt";

struct UniformRow {
  std::string Name;
  std::string Number;              // before the 1971 season, or always when the next is empty
  std::string NumberFrom1971;      // from the 1971 season on; empty when the number never changed
};

struct FavoriteShotRow {
  std::string Name;
  int Kind = 0;  // `PlayerRecord.FavoriteShotIndex`: 1 inside, 2 outside, 3 three, 4 drive, 5 dunk
  std::string Phrase;
};

struct HistoricalTables {
  bool Loaded = false;
  std::vector<UniformRow> Uniforms;
  std::vector<std::pair<std::string, std::string>> Nicknames;
  std::vector<FavoriteShotRow> FavoriteShots;
  std::vector<std::pair<std::string, std::string>> CollegeNames;
  std::vector<std::pair<std::string, std::string>> CollegeVariants;
  // What the last load could not use, one line per skipped row ("" when every row was fine).
  std::string LoadProblems;
};

// Reads the five tables from the program folder (or `folder`); a missing file gives an empty
// table. Rows of the wrong shape are skipped and named in `LoadProblems`.
void LoadHistoricalTables(HistoricalTables& tables);
void LoadHistoricalTables(HistoricalTables& tables, const std::filesystem::path& folder);
// Loads the tables unless they are loaded already.
void EnsureHistoricalTables(HistoricalTables& tables);

// `SetHistoricalUniformNumber`: the uniform number of a known player (by the number of his
// season where it changed in 1971). Leaves the record alone otherwise. Returns the number
// found, or empty.
std::string SetHistoricalUniformNumber(const HistoricalTables& tables, PlayerRecord& player);
// `SetHistoricalNickname`: the nickname of a known player, in his record and in the block's
// `PlayerNicknames` entry of `slot`. Returns the nickname found, or empty.
std::string SetHistoricalNickname(const HistoricalTables& tables, RosterBlock& block, int slot);
// `SetHistoricalFavoriteShot`: the favourite shot kind and phrase of a known player; every
// other player gets kind 0 and a blank phrase. Returns the phrase, or empty.
std::string SetHistoricalFavoriteShot(const HistoricalTables& tables, PlayerRecord& player);

// `CorrectHistoryCollectionCollege`: the college of a known player (by "Last First"), else
// `college`; then, trimmed, written as the program writes that college's name.
std::string CorrectHistoryCollectionCollege(const HistoricalTables& tables, std::string_view lastNameKey,
                                            std::string_view college);

}  // namespace zo
