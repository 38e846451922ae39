#pragma once
// The playoff folder of a league ("<league>-Playoffs", beside it) and the way back from it to
// the league's regular-season folder.
#include <string>

namespace zo {

struct Session;

inline constexpr const char* kPlayoffFolderEnding = "-Playoffs";

struct PlayoffFolderSwitch {
  bool Switched = false;
  std::string Message;  // why nothing was switched, or a warning of the league's loading
};

// The regular-season folder of `leagueFolder` (ending in '/') when its leaf ends in "-Playoffs"
// after a name of its own; "" otherwise.
std::string RegularSeasonFolderFor(const std::string& leagueFolder);

// When the active league is a playoff folder whose regular-season folder holds a league (its
// rules file), makes that folder the active league: first in the recent leagues, the settings
// saved, its teams, rules, schedule and records loaded, and the front page to be rebuilt.
// Otherwise nothing changes and the message says why.
PlayoffFolderSwitch SwitchToRegularSeasonFolder(Session& session);

}  // namespace zo
