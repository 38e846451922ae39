#pragma once
// The player bio import: uniform, position, height, weight, debut year and school of the
// league's players from a team roster text file of the league folder. The player file is
// checked and changed in memory, then written whole in one league commit, or not at all.
#include <filesystem>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "devtools/StatsImports.h"

namespace zo {

struct Session;

inline constexpr const char* kBioImportTitle = "Player Bio Import";
inline constexpr const char* kBioProCaption = "PRO  No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College";
inline constexpr const char* kBioCollegeCaption =
    "COLLEGE   Player,#,Class,Pos,Height,Weight,Hometown,High School,RSCI Top 100,Summary";
inline constexpr const char* kBioFormatFrame = "Text Format";
inline constexpr const char* kBioImportHint = " < Double-click team file to import stats. ";
inline constexpr const char* kBioExitCaption = "Exit";
inline constexpr std::uint8_t kBioCheckDone = 155;

enum class BioFormat { Pro, College };

// The league folder's files whose names match "*.txt*" (capitals aside), sorted.
std::vector<std::string> BioTextFiles(const std::filesystem::path& leagueFolder);

// Imports `fileName` of the league folder. PRO: every player whose trimmed "First Last" equals
// a row's name (capitals included) takes that row's bio; COLLEGE: matches are only counted.
// "Done <n> Matches!" on success; a bad row stops the import with the row named and the file
// unchanged.
ImportOutcome ImportPlayerBios(Session& s, const std::string& fileName, BioFormat format, CommitOptions options = {});

}  // namespace zo
