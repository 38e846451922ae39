#pragma once
// The program's start-up and the steps of it that need no window: the run marked open, the
// random stream seeded once, the data folders made and the active league's data loaded in a
// fixed order. The main window runs them as it is created.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;
struct Session;
struct Settings;

// The data steps of start-up in their order: the data folder tree, the era table and the
// settings (with the recent leagues, which name the active league), the league's rules, its
// team table, the narration phrases and the colleges list. Returns the problems worth
// showing the user; nothing here throws. A data folder that cannot be made or written
// (CheckDataFolder) stops the steps at once with that one problem.
std::vector<std::string> LoadProgram(Session& s);

// True for the name of the hidden folder a season install or a new league is built in
// (".<name>.install~", ".<name>.new~"): start-up removes one that a stopped program left.
bool IsStaleBuildFolderName(std::string_view name);

// The number of team slots 1..720 in use.
int LeagueTeamCount(const League& league);

// True when the court pack or the sound pack ships in the program folder, so that the
// first-run offer to install them has something to install.
bool MediaPacksPresent();

// Extracts the sound pack of the program folder into the sounds folder. A missing pack
// changes nothing. Returns how many files were written.
int UnzipSounds(const Settings& settings);

// Seeds the session's random stream once from the clock. A scripted stream (tests) is left
// alone.
void SeedRandomFromTimer(Session& s);

// The developer tools open only when ZO_DEVELOPER is 1 in the environment. This keeps them
// out of an ordinary user's way; it is no protection.
bool DeveloperToolsAllowed();

}  // namespace zo
