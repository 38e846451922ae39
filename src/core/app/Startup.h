#pragma once
// The data steps of start-up, run once by the program before its first window shows.
#include <string>
#include <vector>

#include "session/Session.h"

namespace zo {

// Loads the preferences (creating the data tree, the settings file and the recent-leagues
// list on a first run) and the active league's rules, then the era table (built from the
// shipped averages on a first run). Returns the problems worth showing the user; a file that
// cannot be read or written is one of them, never a crash.
std::vector<std::string> InitializeDataAndSettings(Session& session);

}  // namespace zo
