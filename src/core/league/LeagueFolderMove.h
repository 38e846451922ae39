#pragma once
// Putting a league built under a temporary folder into its final place.
#include <filesystem>

namespace zo {

// Moves the league built in `temp` to `target`: a missing or empty target by renaming the
// temporary folder, an existing folder's files through one league commit (the temporary folder
// is then removed). Of the files the build did not write, those of the old league that the check
// of a league's files judges go (data/LeagueFileList.h); any other stays as it is. Throws on
// failure, with the target as it was.
void MoveLeagueIntoPlace(const std::filesystem::path& temp, const std::filesystem::path& target);

}  // namespace zo
