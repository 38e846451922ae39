/*
 * Lays out the data tree under the data root, records its folder paths in Settings, and checks,
 * names and fills those folders. CreateDataFolders makes the tree and hands each path over through
 * FolderText, so later code can append a file or sub-folder name directly. SetPlayerPhotoFolder
 * then narrows the photo path for one league. The drive setting makes a round trip through its own
 * small file, but SelectDataDrive does nothing with it. Most folder failures are swallowed here,
 * while CheckDataFolder turns an unusable root into a message.
 */
#include "data/DataFolders.h"

#include <system_error>
#include <vector>

#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"


namespace zo {

namespace {

fs::path DataDriveFile() { return ProgramFolder() / kDataDriveFileName; }

// Empty must pass: it is what LoadDataDrive writes back after rejecting a value, so the rewritten
// file is accepted at the next start.
bool ValidDrive(std::string_view drive) {
  return drive.empty() || (drive.size() == 2 && drive[1] == ':');
}

// An edition marker holds the edition of the program that last checked its folder.
void RefreshEditionMarker(const fs::path& file, int editionYear) {
  // The marker is created first so that the read below finds a file. A new, empty one counts as
  // edition 0 and so gets the current year, while a marker already holding that year is not
  // rewritten.
  TouchFile(file);
  auto values = ReadLineValues(file);
  double seen = values.empty() ? 0.0 : Val(values.front());
  if (seen != editionYear) LineFileWriter().Number(editionYear).Save(file);
}

}  // namespace

std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  NormalizeLeagueFolder(text);
  return text;
}

std::string SeasonsFolder() { return FolderText(DataRoot() / "Seasons"); }
std::string PlayerPhotosFolder() { return FolderText(DataRoot() / "PlayerPhotos"); }

void SaveDataDrive(const Settings& settings) {
  LineFileWriter().Text(Trim(settings.DataDrive)).Save(DataDriveFile());
}

void LoadDataDrive(Settings& settings) {
  // Cleared before the read, so an empty file leaves no drive instead of the one the settings held
  // before.
  settings.DataDrive.clear();
  fs::path file = DataDriveFile();
  TouchFile(file);
  auto values = ReadLineValues(file);
  if (!values.empty()) settings.DataDrive = values.front();
  if (!ValidDrive(settings.DataDrive)) {
    settings.DataDrive.clear();  // the program's drive: none on this platform
    SaveDataDrive(settings);
  }
  SelectDataDrive(settings);
}

void SelectDataDrive(Settings&) {}

void MakeFolder(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  fs::create_directory(folder, ec);
}

void CreateDataFolders(Settings& settings) {
  fs::path root = DataRoot();
  std::error_code ec;
  // Creates missing parents too, which MakeFolder does not: it makes a single level, so the root
  // has to exist before the loop.
  fs::create_directories(root, ec);
  for (const char* name : {"PlayerPhotos", "TeamLogos", "Arenas", "Courts", "Sounds", "Seasons", "Uniforms"})
    MakeFolder(root / name);

  // This puts back the shared photo folder, so a league's own one must be set by
  // SetPlayerPhotoFolder after this call.
  settings.PhotoFolder = FolderText(root / "PlayerPhotos");
  settings.TeamLogosFolder = FolderText(root / "TeamLogos");
  settings.ArenasFolder = FolderText(root / "Arenas");
  settings.CourtsFolder = FolderText(root / "Courts");
  settings.SoundsFolder = FolderText(root / "Sounds");
  settings.UniformsFolder = FolderText(root / "Uniforms");

  // The markers lie inside the media folders and are found through the paths just set, so they
  // come last.
  RefreshEditionMarker(fs::path(settings.SoundsFolder) / "Basketball-Sound-Edition", settings.EditionYear);
  RefreshEditionMarker(fs::path(settings.ArenasFolder) / "Basketball-Arenas-Edition", settings.EditionYear);
  RefreshEditionMarker(fs::path(settings.CourtsFolder) / "Basketball-Courts-Edition", settings.EditionYear);
  RefreshEditionMarker(fs::path(settings.TeamLogosFolder) / "Basketball-TeamLogos-Edition", settings.EditionYear);
}

// Keeps an unreadable pack (-1) apart from one that wrote nothing (0); the two pack functions
// below report both as 0.
int UnzipInto(const fs::path& zipFile, const fs::path& folder) {
  ZipReader zip(zipFile);
  if (!zip.IsOpen()) return -1;
  // A file that cannot be written is skipped; the rest of the pack still lands.
  return static_cast<int>(zip.ExtractAll(folder).written.size());
}

int UnzipCourtPacks(const Settings& settings) {
  int n = UnzipInto(ProgramFolder() / kCourtPackName, fs::path(settings.CourtsFolder));
  return n < 0 ? 0 : n;
}

fs::path StockLogoFolder() { return DataRoot() / "TeamLogos"; }

int UnzipLogoPack(const Settings&) {
  int n = UnzipInto(ProgramFolder() / kLogoPackName, StockLogoFolder());
  return n < 0 ? 0 : n;
}

bool TestLeagueFolder(std::string_view folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  return fs::is_directory(fs::path(std::string(folder)), ec);
}

bool IsLeagueFolder(std::string_view folder) {
  if (folder.empty()) return false;
  const fs::path path{std::string(folder)};
  if (!path.is_absolute()) return false;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return false;
  const fs::path teams = ResolveInFolder(path, "ZOTEAMS");
  // The order matters: on failure file_size returns the largest value, which would pass as "> 0",
  // so the error code is tested after it.
  return fs::is_regular_file(teams, ec) && fs::file_size(teams, ec) > 0 && !ec;
}

std::string CheckDataFolder() {
  const fs::path root = DataRoot();
  std::error_code ec;
  fs::create_directories(root, ec);
  if (ec || !fs::is_directory(root)) {
    return "The data folder " + root.string() + " cannot be created" + (ec ? ": " + ec.message() : std::string()) +
           ". Set ZO_DATA_DIR to a folder the program may write in, or make this one writable.";
  }
  // An existing folder may still refuse writes, so only a real write settles it.
  const fs::path probe = root / ".write-check";
  try {
    SaveWholeFile(probe, std::string_view("ok"));
  } catch (const FileError& e) {
    return "The data folder " + root.string() + " cannot be written (" + e.what() +
           "). Set ZO_DATA_DIR to a folder the program may write in, or make this one writable.";
  }
  fs::remove(probe, ec);
  return {};
}

// "/a" gains a slash and "/a//" loses one, both giving "/a/". An empty text becomes "/".
void NormalizeLeagueFolder(std::string& folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  if (folder.size() >= 2 && folder[folder.size() - 2] == '/') folder.pop_back();
}

// "/leagues/East/" and "/leagues/East" both give "East"; "/" gives an empty text.
std::string LastFolderComponent(std::string_view folder) {
  std::string_view f = folder;
  if (!f.empty() && f.back() == '/') f.remove_suffix(1);
  std::size_t cut = f.find_last_of('/');
  return std::string(cut == std::string_view::npos ? f : f.substr(cut + 1));
}

void SetPlayerPhotoFolder(Settings& settings, const League& league) {
  settings.PhotoFolder = PlayerPhotosFolder();
  if (league.RulesRecord.LeaguePhotoFolder == 1) {
    // A league folder named ".." or the like gets no photo folder of its own.
    std::string component = PlainFileName(LastFolderComponent(league.LeagueFolder));
    if (!component.empty()) {
      // PlayerPhotosFolder already ends in '/', so league "East" gives ".../PlayerPhotos/East/".
      settings.PhotoFolder += component + "/";
      MakeFolder(fs::path(settings.PhotoFolder));
    }
  }
  NormalizeLeagueFolder(settings.PhotoFolder);
}

bool ModFileExists(const fs::path& folder, std::string_view name) {
  fs::path file = SafePathInFolder(folder, name);
  // An empty path means the name was not accepted for this folder, and counts as no file.
  if (file.empty()) return false;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  auto size = fs::file_size(file, ec);
  return !ec && size >= 10;
}

}  // namespace zo
