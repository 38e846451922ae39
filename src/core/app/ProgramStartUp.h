#pragma once
// The program's start-up and the steps of it that need no window: the run marked open, the
// random stream seeded once, the data folders made, the phrase file repaired and the active
// league's data loaded in a fixed order. The main window runs them as it is created.
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

struct Session;
struct Settings;

// The data steps of start-up in their order: the data folder tree, the era table and the
// settings (with the recent leagues, which name the active league), the league's rules, its
// team table, the narration phrases and the colleges list. Returns the problems worth
// showing the user; nothing here throws.
std::vector<std::string> LoadProgram(Session& s);

// True when the court pack or the sound pack ships in the program folder, so that the
// first-run offer to install them has something to install.
bool MediaPacksPresent();

// Extracts the sound pack of the program folder into the sounds folder. A missing pack
// changes nothing. Returns how many files were written.
int UnzipSounds(const Settings& settings);

// When the narration phrase file "ZOpbp.ZOp" of the program folder is under 1000 bytes and
// the default table "ZQTVpbp" is over 50000, the default table is copied over it. Both are
// created empty when missing. Errors leave the files as they were.
void RepairPhraseFile(const std::filesystem::path& programFolder);

// Seeds the session's random stream once from the clock. A scripted stream (tests) is left
// alone.
void SeedRandomFromTimer(Session& s);

// The developer tools open only when ZO_DEVELOPER is 1 in the environment. This keeps them
// out of an ordinary user's way; it is no protection.
bool DeveloperToolsAllowed();

}  // namespace zo
