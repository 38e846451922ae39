#pragma once
#include <string>

namespace zo {

struct Session;

// The active league's team table (LoadTeams). A folder that holds no league gets an empty
// table instead, so that merely looking at it writes no league files into it. Returns the
// problems to show, one a line (each damaged league file not told since the league was opened,
// data/LeagueDamage.h), or empty.
std::string LoadLeagueTeams(Session& s);

}  // namespace zo
