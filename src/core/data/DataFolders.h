#pragma once
// The data tree: the data root with its media folders (PlayerPhotos, TeamLogos, Arenas, Courts,
// Sounds, Seasons, Uniforms), the data-drive file, the edition markers, the shipped court and
// logo packs, and the small path helpers for league folders.
//
// Folder paths are kept as texts ending in exactly one '/'. There are no drive letters on this
// platform: the data-drive file is still read, checked and written, but the data tree is always
// the data root.
#include <filesystem>
#include <string>
#include <string_view>

#include "data/League.h"
#include "data/Settings.h"

namespace zo {

namespace fs = std::filesystem;

inline constexpr const char* kDataDriveFileName = "Tzsports-Basketball-Drive";
inline constexpr const char* kCourtPackName = "ProBasketballCourts.zip";
inline constexpr const char* kLogoPackName = "BasketballLogos.zip";
inline constexpr const char* kSoundPackName = "BasketballSoundPackage.zip";

// A folder path as text with one trailing '/'.
std::string FolderText(const fs::path& folder);

// The folders of the data tree.
std::string SeasonsFolder();
std::string PlayerPhotosFolder();
// The folder the shipped logo pack is unpacked into: the data root's TeamLogos.
fs::path StockLogoFolder();

// Writes the data-drive file anew with `DataDrive` (trimmed).
void SaveDataDrive(const Settings& settings);
// Reads `DataDrive` from the data-drive file (creating a missing one). A value that is not
// empty and not a letter with a colon is replaced by the program's drive ("" here), and the
// file rewritten. Then SelectDataDrive.
void LoadDataDrive(Settings& settings);
// Nothing to select on this platform: every drive text leaves the data tree at the data root.
void SelectDataDrive(Settings& settings);

// Creates the data tree and its media folders, sets the media folder paths and refreshes the
// edition markers of the sounds, arenas, courts and team-logo folders. Failures to create a
// folder are ignored (a later open reports what is missing); a marker that cannot be written
// throws FileError.
void CreateDataFolders(Settings& settings);

// Creates one folder; any failure (exists already, parent missing, bad path) is ignored.
void MakeFolder(const fs::path& folder);

// Extracts every file of the shipped court pack into the courts folder, or of the logo pack
// into the team-logos folder. A missing pack (or a build without zip support) changes nothing.
// Returns how many files were written.
int UnzipCourtPacks(const Settings& settings);
int UnzipLogoPack(const Settings& settings);
// Extracts every file of `zipFile` into `folder` under its plain name (entries are never
// written outside the folder). Returns how many files were written; -1 when the pack cannot
// be read.
int UnzipInto(const fs::path& zipFile, const fs::path& folder);

// True when `folder` names an existing folder.
bool TestLeagueFolder(std::string_view folder);

// True when `folder` is a league folder: an absolute path (a relative one would depend on the
// current folder) of an existing folder whose team file exists and is not empty.
bool IsLeagueFolder(std::string_view folder);

// Makes sure the data root exists and takes files: creates it when missing and writes and
// removes a small file in it. Returns what is wrong, naming the folder and the reason, fit to
// show before the program ends; empty when the folder can be used.
std::string CheckDataFolder();

// Gives a league folder path one trailing '/' (adds one; drops one of two).
void NormalizeLeagueFolder(std::string& folder);

// The last component of a league folder path ("" when there is none).
std::string LastFolderComponent(std::string_view folder);

// `PhotoFolder`: the PlayerPhotos folder, or the league's own sub-folder of it (created when
// missing) when the rules ask for photos by league.
void SetPlayerPhotoFolder(Settings& settings, const League& league);

// True when the file `name` in `folder` holds 10 bytes or more. Leaves the file system as it
// found it.
bool ModFileExists(const fs::path& folder, std::string_view name);

}  // namespace zo
