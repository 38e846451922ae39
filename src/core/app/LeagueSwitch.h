#pragma once
// Switching the active league from the main window's lists and the Active Season window, and
// what each of them adds to the switch itself (OpenRecentLeague): the front-page flags, the
// player-file marker, the opening-season list's shorter shift. A league that cannot be loaded
// changes nothing; the result carries the message to show.
#include <string>

namespace zo {

struct Session;

struct LeagueSwitch {
  bool Switched = false;
  std::string Message;  // empty, or a text to show the user (with the error icon)
};

// The recent-leagues list of the main window: the chosen folder becomes entry 1 and the
// active league ("<folder> is not available!" when it does not exist).
LeagueSwitch OpenRecentLeagueFolder(Session& s, const std::string& folder);

// The Active Season window's recent list: the same switch; then the new league's player file
// is marked to be checked again and its rules saved.
LeagueSwitch SwitchFromActiveSeasonWindow(Session& s, const std::string& folder);

// The Active Season window's Save with a folder chosen in its folder list.
LeagueSwitch SaveActiveSeason(Session& s, const std::string& folder);

// The opening-season list of the main window: a folder of the seasons folder. Only entries
// 1..19 of the recent list move down (entry 20 is dropped, 21..30 stay).
LeagueSwitch SwitchToOpeningSeason(Session& s, const std::string& folder);

// The "Opening Screen" box of the Active Season window: stores and saves the new value when
// it changes. Returns a problem to show, or empty.
std::string SetOpeningScreenChoice(Session& s, bool ticked);

}  // namespace zo
