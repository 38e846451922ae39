#pragma once
// The files of a league that the check of its files judges (data/LeagueDamage.h): the teams,
// game plans, players, daily records, rules, schedule and its backup, results, records book, and
// the box files its results name. One list, so that every command that makes a league folder
// anew (a new league, a season installed over one, the playoff and All-Star folders) leaves none
// of the old league's behind: a file of the old league beside the new one's would be judged with
// them, or put in a new file's place (the schedule's backup), and lock the new league.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

// The names of the list that do not depend on the league: all but the schedule and the boxes.
const std::vector<std::string_view>& FixedLeagueFileNames();

// Whether `name` (any letter case) is a file of the list whatever the league's rules name: a
// fixed name, or a box file by its form "BOX<n>.BOX", as the game's update names them.
bool IsFixedLeagueFile(std::string_view name);

// The files of the list that `folder` holds, as spelled on disk: the fixed ones, the schedule
// its rules name and the default one, and the box files its results name. Missing files are
// left out; a folder that cannot be read holds none. Never throws.
std::vector<std::string> LeagueFilesIn(const std::filesystem::path& folder);

}  // namespace zo
