#pragma once
// Where the program keeps its files, and the safe ways to name and save them.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

namespace fs = std::filesystem;

// The data root: $ZO_DATA_DIR, else $XDG_DATA_HOME/tzsports-data/basketball,
// else ~/.local/share/tzsports-data/basketball. Read afresh on every call.
fs::path DataRoot();

// The writable program folder under the data root: the settings file, the era table,
// the phrase files and the word lists live here. Created and seeded from the shipped
// resources on first use (files already there are never overwritten).
fs::path ProgramFolder();

// The folder of the shipped default data (resources/).
fs::path ResourceFolder();

// Copies every shipped resource file that is missing into `dest`.
void SeedFromResources(const fs::path& dest);

// Finds `name` inside `folder` ignoring letter case; gives folder/name when no
// file of that name exists (so a missing file is created with the given spelling).
fs::path ResolveInFolder(const fs::path& folder, std::string_view name);

// Reduces a file name that comes from data or from a peer to a plain name inside its
// folder: the part after the last separator, with no "..", no control characters.
// Empty when nothing safe is left.
std::string PlainFileName(std::string_view name);

// A path to `name` (reduced to a plain name) inside `folder`, looked up ignoring case.
// Empty when the name reduces to nothing.
fs::path SafePathInFolder(const fs::path& folder, std::string_view name);

// Writes a whole file through a temporary file in the same folder and a rename, so the
// old file stays whole if the write fails. Throws FileError on failure.
void SaveWholeFile(const fs::path& path, std::string_view bytes);
void SaveWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes);

// Reads a whole file; empty when it is missing. Throws FileError when it exists but
// cannot be read.
std::string ReadWholeFile(const fs::path& path);

}  // namespace zo
