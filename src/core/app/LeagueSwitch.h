#pragma once
// Switching the active league from the main window's lists and the Active Season window.
// A switch loads the new folder's league first and changes nothing (league, recent list,
// settings) when it cannot be loaded; the result carries the message to show.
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

// Moves `count` entries of the recent list down one place (entry count into count + 1, ...,
// entry 1 into 2) and makes `folder` entry 1.
void PushRecentLeague(Session& s, const std::string& folder, int count);

}  // namespace zo
