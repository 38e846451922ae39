#pragma once
// The files of a folder that a picker lists: its regular files whose names pass a test, in the
// order of their names with the case folded (names that fold alike in byte order).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

// A folder that cannot be read gives none; an entry whose type cannot be told is passed over.
// `fold` gives a name with its case folded (to upper or to lower case: the two order "_" apart
// from the letters differently).
std::vector<std::string> FolderFileNames(const std::filesystem::path& folder,
                                         const std::function<bool(const std::string& name)>& keep,
                                         std::string (*fold)(std::string_view name));

}  // namespace zo
