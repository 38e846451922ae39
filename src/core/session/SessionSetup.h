#pragma once
// The preferences brought into a session (data/SettingsFile.h's LoadSetup over its parts).
#include <string>
#include <vector>

namespace zo {

struct Session;

std::vector<std::string> LoadSetup(Session& session);

}  // namespace zo
