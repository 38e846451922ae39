#pragma once
// Installing a season handed out as a zip of one league folder: the zips a folder offers, the
// folder name made from a zip's name, and the installation itself (unpacked beside the seasons
// folder, moved into place, then made the active league). The window only asks and shows.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;

inline constexpr const char* kNoSeasonChosenMessage = "You must select a season to install!";
inline constexpr const char* kSeasonFolderExistsQuestion = "Directory already exists, overwrite?";
inline constexpr const char* kSeasonInstalledMessage = "Installation Complete!";
inline constexpr const char* kSeasonInstalledTitle = "Season Installed!";
// An entry larger than this is refused: the largest league file (the players of a league of
// 50,000) is 75 MB.
inline constexpr unsigned long long kSeasonEntryLimit = 100ull * 1024 * 1024;

// The zips and programs of `folder` a season may come in (names holding ".zip" or ".exe", any
// case), in name order ignoring case; only those whose names begin with "ZO" (any case) unless
// `all`. An unreadable folder offers none.
std::vector<std::string> SeasonZipList(const std::filesystem::path& folder, bool all);

// The date and copy marks of a downloaded zip's name dropped: a trailing " MM-DD-YYYY" (or
// "-MM-DD-YYYY", whose "-" stays) and a trailing "(1)" to "(9)". The text is trimmed; one of
// fewer than 7 characters is left as it is.
std::string RemoveDate(std::string_view text);

// The folder-name box's clean-up, repeated until the text no longer changes: a leading "/",
// "\", "*", "-", " ", "=", "%" or "#" dropped, then `RemoveDate` when `removeDate`.
std::string CleanSeasonFolderName(std::string_view text, bool removeDate);

// The folder name a click on a zip of the list gives: its name less its last four characters
// (the extension), cleaned up.
std::string SeasonFolderFromZip(std::string_view zipName, bool removeDate);

struct SeasonInstallRequest {
  std::filesystem::path ZipFile;
  std::string FolderText;           // the name box as it stands
  bool OverwriteConfirmed = false;  // the user answered Yes to the overwrite question
};

enum class SeasonInstallOutcome {
  Installed,
  Refused,         // nothing changed; Message says why
  NeedsOverwrite,  // the folder holds files: ask Message, then call again with OverwriteConfirmed
  Failed,          // nothing switched: the previous league stays active; Message says why
};

struct SeasonInstallResult {
  SeasonInstallOutcome Outcome = SeasonInstallOutcome::Refused;
  std::string Message;
  std::string Title;
  std::string LeagueFolder;        // the new folder, ending in '/'
  std::vector<std::string> Notes;  // to show before the message (entries left out, load notes)
};

// The installation. Checks the folder name and the zip first (a zip that cannot be read, or one
// without ZOPLAYER and ZOTEAMS, installs nothing); unpacks every entry under its plain name into
// a hidden folder beside the target, keeps the target's team sounds, sets the rules' roster
// warning and player-file check back, names every player's photo "First_Last.jpg", moves the
// folder into place (an existing folder keeps the files the zip does not hold) and makes it the
// active league; the leader boards are built again. Never throws.
SeasonInstallResult InstallSeason(Session& session, const SeasonInstallRequest& request);

// The default photo name of a player: trimmed first name, "_", trimmed last name, ".jpg", cut to
// the field's 25 characters.
std::string DefaultPhotoName(std::string_view firstName, std::string_view lastName);

}  // namespace zo
