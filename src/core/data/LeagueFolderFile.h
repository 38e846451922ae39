#pragma once
// The path of a league file inside a league folder.
#include <filesystem>
#include <string>
#include <string_view>

namespace zo {

// `name` inside `folder`, looked up ignoring letter case (one file is spelled several ways).
// Throws FileError when no folder is given, so a league file never lands in the current folder.
std::filesystem::path LeagueFolderFile(const std::string& folder, std::string_view name);

}  // namespace zo
