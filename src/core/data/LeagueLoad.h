#pragma once
// Loading the active league's rules: the league header (team record 1 of ZOTEAMS) and both
// records of ZORULES, with the defaults of every option group an older rules file lacks.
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
// position tables, photo shape and photo folder, and writes ZORULES back. Missing files are
// created empty (all defaults apply). When the league cannot be read nothing changes but the
// folder's trailing '/' and its name, and the result says why; the league folder is kept.
// When only the save of the rules fails, the rules are loaded and the message says so.
LeagueLoadResult LoadLeague(Settings& settings, League& league);

// Writes the rules record and the calendar record as records 1 and 2 of ZORULES in the
// league folder, after raising the second and third foul limits to at least the one before.
// Throws FileError when the file cannot be written.
void SaveRules(League& league);

}  // namespace zo
