#pragma once
// What the main window's league lists and the Active Season window decide without a window:
// the texts of the recent-league lists, the folders the opening-season list offers, the
// refusal of the seasons folder itself, the opening-screen check box and the test whether a
// folder holds a league at all.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

// The short form the main window's list shows for a recent league: its first 3 characters (its
// drive), then, when the last separator before its final character is at position 3 or later,
// "..." and the rest after that separator ("C:\data\seasons\2024-25\" gives "C:\...2024-25\"). A
// path from the root has "/" for its drive: "/data/seasons/2024-25/" gives "/...2024-25/".
std::string RecentListText(std::string_view entry);

struct RecentListItem {
  int Entry = 0;  // entry number in the recent-leagues list, 1 = the active league
  std::string Text;
};

// The main window's recent-league list: every entry (entries[0] is entry 1) whose trimmed
// text is longer than 3 characters, in order, in its short form.
std::vector<RecentListItem> MainRecentListItems(std::span<const std::string> entries);

// The Active Season window's list: entries 1..20, trimmed, leaving out those of 3
// characters or fewer.
std::vector<RecentListItem> ActiveSeasonRecentItems(std::span<const std::string> entries);

// True when the folder's own name is "seasons" in any letter case (the folder that holds
// the leagues, which is no league itself).
bool IsSeasonsFolderItself(const std::filesystem::path& folder);

// The Active Season window's "Opening Screen" box: the new opening-screen value to store and
// save, or nothing when the setting stays as it is. Ticked makes it 7 (this window opens at
// start-up); cleared makes it 0 only when it was 7.
std::optional<int> OpeningScreenAfterCheck(int current, bool ticked);

// The opening-season list: the names of the sub-folders of the seasons folder, sorted by
// name. A missing or unreadable folder gives what was listed so far.
std::vector<std::string> OpeningSeasonFolders(const std::filesystem::path& seasonsFolder);

// The season-mode caption beside the title: the league's name (its season year when the name
// is shorter than 3 characters), a line break, then "Playoffs" or "Regular Season". A league
// without teams shows its name (when it has one) over "No Season Installed".
std::string SeasonModeCaption(std::string_view leagueName, int seasonYear, bool playoffFolder, bool hasTeams = true);

// A folder holds a league when its team file exists and is not empty. (Opening a folder
// without one writes a whole new league's files into it.)
bool FolderHoldsLeague(const std::filesystem::path& folder);

}  // namespace zo
