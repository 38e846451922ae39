#pragma once
// What the mod tools window and the two user zip pack windows share: their list of the league's
// teams by city, and their size on opening.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "teams/TeamMods.h"

namespace zo {

struct League;
struct Settings;
class ReportPresenter;

struct CityTeam {
  int team = 0;
  std::string city;  // trailing blanks removed
};
// The league teams (1..720 in use) sorted by their 20-character city text, character code by
// character code (capitals before small letters); teams of one city keep their number order.
std::vector<CityTeam> TeamsByCity(const League& league);

struct WindowSize {
  int width = 0, height = 0;
};
// The size on opening: 90% of the screen's height (80% on a screen more than 2.1 times as wide
// as high), the width keeping the designed shape; the designed size when that would not fit.
WindowSize ModWindowSize(WindowSize designed, WindowSize screen);

// ---- the mod tools window ----

// The media folders a mod's file names are looked for in.
ModMediaFolders ModMediaFoldersOf(const Settings& settings);

// The font test: true when the mod's font (trimmed) is one `fontUsable` knows; otherwise the
// record's font becomes "Arial" and the test fails. Without a test every font fails.
bool TestModFont(ModRecord& mod, const std::function<bool(std::string_view)>& fontUsable);

inline constexpr std::string_view kAssignNoTeam = "Assign Mod To Team - No Team Selected";
struct AssignButtonState {
  bool enabled = false, bold = false;
  std::string caption{kAssignNoTeam};
};
// After a click on the team list: enabled, bold and "Assign Mod To <CITY>" with exactly one row
// selected (`city` is that row's), and then disabled when the folder lists no mod.
AssignButtonState AssignButtonFor(int selectedRows, std::string_view city, bool modsListed);

// What the display shows of a mod (colours as stored: red in the lowest byte).
struct ModPicture {
  std::filesystem::path file;  // empty when the file is not there
  std::string caption;         // found or missing text, a line break and the trimmed name
  std::string missingCaption;  // the missing text's caption, for a file that cannot be shown
};
struct ModDisplay {
  std::string city;                // the three colour labels' caption
  std::string font;                // their font, trimmed
  std::int32_t homeText = 0, homeBack = 0, roadText = 0, roadBack = 0, thirdText = 0;
  std::string abbreviation;        // "Abbreviation: BOS"
  std::string aka;                 // "AKA: B1 B2"
  std::array<ModPicture, 4> pictures;  // logo, coach photo, home uniform, road uniform
};
// The display of a mod whose font test has been made.
ModDisplay DisplayModFor(const ModRecord& mod, const ModMediaFolders& folders);

// The questions and messages of the window.
inline constexpr std::string_view kSelectModToDelete = "You must select a mod to delete!";
inline constexpr std::string_view kNoModsInFolder = "There are no ZOM files in this folder!";
inline constexpr std::string_view kHighlightTeam = "You must highlight a TEAM!";
inline constexpr std::string_view kHighlightMod = "You must highlight a MOD file!";
inline constexpr std::string_view kDeleteModTitle = "Delete Mod?";
std::string DeleteModQuestion(std::string_view fileName);
std::string DeleteAllModsQuestion(std::string_view folder);
std::string AssignModQuestion(std::string_view fileName, std::string_view city);

// Deletes these mod files of `folder` (plain names only; others are refused). Returns what
// could not be deleted, one line a file; empty when every one went.
std::string DeleteMods(const std::filesystem::path& folder, const std::vector<std::string>& names);

// The import summary written to the report file and shown as a "DATABASE" report. Returns why
// the report file could not be written (nothing is shown then); empty when shown.
std::string ShowModImportReport(Session& s, ReportPresenter& presenter, const std::vector<std::string>& lines);

}  // namespace zo
