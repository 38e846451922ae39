#pragma once
// Loading and saving the user's preferences: record 1 of "ZoSetup<edition>.dat" in the
// program folder.
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

struct FictionNameLists;
struct League;
class RandomSource;
struct Settings;

// The settings file of the edition ("ZoSetup2025.dat").
std::filesystem::path SettingsFilePath(const Settings& settings);

// Replaces the settings file with one line of 30000 blanks: a record in which no group of
// preferences is marked, so every group gets its defaults at the next read.
void BlankFillSettingsFile(const Settings& settings);

// Brings the preferences into memory, in this order: the edition year, the data drive, the
// data tree and the recent leagues (which fix the active league folder), the fiction word
// lists; then the settings record (a missing, short or damaged file is blank-filled first),
// the defaults of every group not yet marked, the range checks, the built-in reports and
// leader boards, the shared tables; the league's rules (LoadLeague); finally the record is
// saved. Returns the problems worth showing the user (empty when all went well), each saying
// what failed: a settings file that cannot be written (the preferences are then used from
// memory), a league passed over, a league or rules that cannot be read or saved. Throws
// FileError when the data tree or the settings file cannot be read. The record is written
// only when that changes the file.
// (`LoadSetup(Session&)`, session/SessionSetup.h, passes the session's parts.)
//
// `SetupLeague::None` (a program given its league, such as the season command line) reads the
// preferences alone: no league of the recent list is opened, read or written, and the
// settings file is written only to repair it.
enum class SetupLeague { Recent, None };
std::vector<std::string> LoadSetup(Settings& settings, League& league, FictionNameLists& fictionNames,
                                   RandomSource& rng, SetupLeague which = SetupLeague::Recent);

// Reads the settings record alone again, as LoadSetup reads it (a missing, short or damaged
// file gives the blank record's defaults), with the defaults of unmarked groups, the range
// checks and the built-in reports and leader boards re-created. Nothing is written, and the
// recent leagues, the active league and the rest of the preferences stay as they are. Throws
// FileError when the file cannot be read.
void ReloadSettingsRecord(Settings& settings, League& league);

// Writes the settings record (with the active league folder) as record 1 of the settings
// file, replacing the whole file. Throws FileError when it cannot be written.
void SaveSetup(Settings& settings, const League& league);

}  // namespace zo
