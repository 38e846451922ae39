#pragma once
// The resume chooser's list of saved games and its two deletions. A saved game is its box
// file (a name holding ".HAL") with a play log (".Ha2") and period tallies (".Ha3") beside it.
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

// The saved games of the league folder, by name without regard to letter case.
std::vector<std::string> ResumeChoiceList(const std::filesystem::path& leagueFolder);

// Deletes the box files of the chosen saved games (names of the list); their logs stay, as
// the chooser's "Delete Selected Games" leaves them. Returns "" or why nothing was deleted.
std::string DeleteSavedGameBoxes(const std::filesystem::path& leagueFolder, const std::vector<std::string>& names);

// Deletes every saved game of the folder with every play log and tally file, also those left
// without a box. Films are not touched. Returns "" or why nothing was deleted.
std::string ClearSavedGames(const std::filesystem::path& leagueFolder);

}  // namespace zo
