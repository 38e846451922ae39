#pragma once
// Loading the active league's rules: the league header (team record 1 of ZOTEAMS) and both
// records of ZORULES, with the defaults of every option group an older rules file lacks.
#include <cstdint>
#include <string>

#include "data/League.h"
#include "data/Settings.h"

namespace zo {

struct LeagueLoadResult {
  bool loaded = false;  // the league's rules are now in memory
  std::string message;  // empty, or a problem fit to show the user
};

// Makes `league.LeagueFolder`'s rules current: normalises the folder, reads the league year
// and type and the rules, applies the default groups and every-load repairs, sets the
// position tables, photo shape and photo folder, and writes ZORULES back where that changes it
// (a repair is due; reading alone writes nothing). Missing files read
// as empty (all defaults apply). A folder that holds no league (no team file, or an empty one)
// gets the defaults in memory and nothing is written into it. When the league cannot be read
// (a missing folder among others) nothing changes but the folder's trailing '/' and its name,
// and the result says why; the league folder is kept. When only the save of the rules fails,
// the rules are loaded and the message says so. Stored rules that give overtime no length are
// read with the default length, written back, and the message says so.
LeagueLoadResult LoadLeague(Settings& settings, League& league);

// What opening a league does first (data/LeagueCommit.h PrepareLeagueFolder): a save the
// program was stopped in is finished or dropped, and the temporary files of stopped whole-file
// saves are removed. A folder that does not exist is left alone. Returns a note to show, or
// empty; a save that cannot be finished gives a message too, and its journal stays for the
// next open.
std::string OpenLeagueFolder(const std::string& leagueFolder);

// The calendar without an in-season tournament: no pools, no pool standings, every date of
// months 1..12 and days 1..31 "R", the tournament off.
void ClearTournamentCalendar(RulesCalendarRecord& cal);

// The shot clock after an offensive rebound of a league of `year` playing the shot clock of
// `r`: none without a shot clock, else the full clock unless the year's rules shortened it.
std::uint8_t DefaultShotClockReset(const RulesRecord& r, int year);

// Writes the rules record and the calendar record as records 1 and 2 of ZORULES in the
// league folder, after raising the second and third foul limits to at least the one before.
// The file is written anew with those two records only. Throws FileError when the file cannot
// be written, and DamagedLeagueRefusal (a FileError) while the league's saves are held
// (data/LeagueDamage.h).
void SaveRules(League& league);

// The bytes SaveRules writes (after raising the foul limits), for a save that goes into a
// league commit together with other writes.
std::string RulesFileBytes(League& league);

inline constexpr const char* kRulesFile = "ZORULES";
// Professional and college rules alike play five-minute overtimes.
inline constexpr std::uint8_t kDefaultOvertimeMinutes = 5;

}  // namespace zo
