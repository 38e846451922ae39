#pragma once
// The league folders used most recently, the active one first, kept in the line file
// "Basketball-Recent" at the data root.
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/League.h"
#include "data/Settings.h"

namespace zo {

inline constexpr const char* kRecentLeaguesFileName = "Basketball-Recent";
inline constexpr int kRecentLeagueEntries = 30;
// The most of the list file that is read: 30 entries of long folder names.
inline constexpr std::uint64_t kRecentLeaguesMaxBytes = 256 * 1024;

std::filesystem::path RecentLeaguesFile();

// Whether a list entry names the seasons folder itself, which the list never holds: it is where
// leagues are made, and shown only while no league has been opened yet.
bool IsSeasonsFolderEntry(std::string entry);

// Reads the list (at most 30 entries; the data tree and a missing file are created first) and
// makes entry 1 the active league folder: the Seasons folder when entry 1 is shorter than 10
// characters, or when it is no league folder (data/DataFolders.h IsLeagueFolder: a missing
// folder, a relative or garbled name, a folder without a team file). Nothing is created in
// the league folder; league files come only from an explicit new league or a save. Returns the
// message for an entry 1 passed over, else empty.
std::string LoadRecentLeagues(Settings& settings, League& league);

// Writes the list anew: every entry longer than 10 characters is normalised (one trailing '/')
// and then written unless it is the seasons folder or an earlier entry is the same folder
// ignoring letter case. Entry 1
// becomes the active league folder and the photo folder is set.
void SaveRecentLeagues(Settings& settings, League& league);

}  // namespace zo
