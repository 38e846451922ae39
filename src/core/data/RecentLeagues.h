#pragma once
// The league folders used most recently, the active one first, kept in the line file
// "Basketball-Recent" at the data root.
#include <filesystem>

#include "data/League.h"
#include "data/Settings.h"

namespace zo {

inline constexpr const char* kRecentLeaguesFileName = "Basketball-Recent";
inline constexpr int kRecentLeagueEntries = 30;

std::filesystem::path RecentLeaguesFile();

// Reads the list (at most 30 entries; the data tree and a missing file are created first) and
// makes entry 1 the active league folder: the Seasons folder when entry 1 is shorter than 10
// characters. The active folder is created when missing.
void LoadRecentLeagues(Settings& settings, League& league);

// Writes the list anew: every entry longer than 10 characters is normalised (one trailing '/')
// and then written unless an earlier entry is the same folder ignoring letter case. Entry 1
// becomes the active league folder (created when missing) and the photo folder is set.
void SaveRecentLeagues(Settings& settings, League& league);

}  // namespace zo
