#pragma once
// Switching the active league to a folder picked from a recent-leagues list.
#include <string>

namespace zo {

struct Session;

struct LeagueSwitchResult {
  bool switched = false;
  // A problem to show the user (error icon, the same text as the title); when the switch
  // happened it is a warning only.
  std::string message;
  // The front page must be rebuilt before its next repaint.
  bool rebuildNews = false;
};

// Makes `chosenLeagueFolder` the active league: loads its teams (and writes the team file back),
// rules, schedule and records book, puts it first in the recent-leagues list and saves the list
// and the settings. Everything is loaded before anything is changed: when the folder is missing
// ("<folder> is not available!") or the league cannot be read, the session keeps the league,
// the list and the settings it had, and the result says why. Nothing of the previous league is
// saved. Tables the switch does not load (results, players, ...) stay as they were until their
// own loads.
LeagueSwitchResult OpenRecentLeague(Session& session, const std::string& chosenLeagueFolder);

// Opens the active league again from its files, as a fresh open does, once a damaged file of it
// was put back: nothing read of it before is kept (the player database is read again by its next
// load), its saves are let go, and no player of a roster block loaded before is saved
// (RosterBlock::ReadBeforeReopen), nor anything of a window's model made before (League::Opening). The recent-leagues list is left as it is. When the league cannot be read
// the session keeps what it had, its saves still held, and the result says why.
LeagueSwitchResult ReopenLeague(Session& session);

}  // namespace zo
