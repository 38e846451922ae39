#pragma once
#include <string>

namespace zo {

struct Session;

// The active league's team table (LoadTeams). A folder that holds no league gets an empty
// table instead, so that merely looking at it writes no league files into it. Returns a
// problem to show, or empty.
std::string LoadLeagueTeams(Session& s);

}  // namespace zo
