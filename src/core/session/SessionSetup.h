#pragma once
// The preferences brought into a session (data/SettingsFile.h's LoadSetup over its parts).
#include <string>
#include <vector>

#include "data/SettingsFile.h"

namespace zo {

struct Session;

std::vector<std::string> LoadSetup(Session& session, SetupLeague which = SetupLeague::Recent);

}  // namespace zo
