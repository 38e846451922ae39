#pragma once
// The active league opened again once a damaged file of it is put back. Nothing read while the
// file was damaged is merged with the files: the league is opened anew from them, as a fresh
// open does, and every save asked from what was read before is refused (the user makes his
// change again). The window program closes every window of the league first.
#include <string>

#include "app/FrontPageRebuild.h"

namespace zo {

struct Session;

// What the user is told when the league was opened again.
inline constexpr const char* kLeagueOpenedAgainTitle = "League files whole again";
inline constexpr const char* kLeagueOpenedAgainMessage =
    "The league's files are whole again. Every window of the league was closed and the league was opened again "
    "from its files: what was read while a file was damaged was not saved. Make again any change that was "
    "refused.";

struct LeagueReopened {
  bool reopened = false;
  std::string message;  // what to tell the user; empty when nothing was done
};

// Whether the league was read while a file of it was damaged and its files are whole again (a
// check of them is made): the league the window program is to open again.
bool LeagueDueToReopen(Session& s);

// When the league is due to be opened again (and no game is open): opens it again from its files
// (ReopenLeague, rosters/LeagueSwitch.h) and asks for the front page to be built again from them.
// The message says so, or why it could not be opened. The window program rebuilds its front page
// itself.
LeagueReopened ReopenLeagueOnly(Session& s);

// The same, the front page rebuilt from the files at once (SetNews), as the window program's
// next paint does.
LeagueReopened ReopenIfWholeAgain(Session& s, const FrontPageServices& services = {});

}  // namespace zo
