/*
 * Holds the button tables of six folder-picking windows and turns the folder a button names into a
 * path. A window gets its table from FolderButtonsOf, passes the pressed button's folder to
 * KnownFolderPath together with the table's downloads fallback, and can put the resulting path to
 * FolderOpenProblem for a message. The tables are constant and the paths are computed on each
 * call, so no state is kept between presses.
 */
#include "league/KnownFolders.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "data/DataFolders.h"
#include "data/Paths.h"

namespace zo {

namespace {

namespace fs = std::filesystem;
using K = KnownFolder;

// The true on the league button sets alwaysRefresh; buttons that leave it out get false. The
// array's size is deduced from the entries, so a button can be added without changing a count.
constexpr std::array kZipButtons{
    FolderButton{"LookInGameCommand", "Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "League Folder", K::League, true},
    FolderButton{"LookInDownloadsFolderCommand", "Downloads Folder", K::Downloads},
    FolderButton{"LookInTzsportsDataCommand", "Tzsports-Data\\Basketball Folder", K::Data},
};
constexpr std::array kImportCoachButtons{
    FolderButton{"LookInGameCommand", "Look In Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "Look In League Folder", K::League, true},
    FolderButton{"LookInDownloadsFolderCommand", "Look In Downloads Folder", K::Downloads},
    FolderButton{"Command2", "Look In Tzsports-Data\\Basketball Folder", K::Data},
};
// There are no drives here: the export window's data button names the data folder as the
// other windows' do.
constexpr std::array kExportCoachButtons{
    FolderButton{"LookInGameCommand", "Export To Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "Export To League Folder", K::League},
    FolderButton{"LookInDownloadsFolderCommand", "Export To Downloads Folder", K::Downloads},
    FolderButton{"Command1", "Export Tzsports-Data\\Basketball Folder", K::Data},
    FolderButton{"HighlightFolderCommand", "Export To Highlighted Folder", K::Highlighted},
    FolderButton{"CancelCommand", "Cancel", K::Cancel},
};
// The data-folder button here leads to K::Seasons, where the tables above use K::Data, although
// the captions name the same folder.
constexpr std::array kModToolButtons{
    FolderButton{"LookInGameCommand", "Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "League Folder", K::League},
    FolderButton{"LookInDownloadsFolderCommand", "Downloads Folder", K::Downloads},
    FolderButton{"LookInTzsportsDataCommand", "Tzsports-Data\\Basketball Folder", K::Seasons},
};
constexpr std::array kCreateZipButtons{
    FolderButton{"LookInGameCommand", "Save To Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "Save To League Folder", K::League},
    FolderButton{"LookInDownloadsFolderCommand", "Save To Downloads Folder", K::Downloads},
    FolderButton{"LookInTzsportsDataCommand", "Save To Tzsports-Data\\Basketball Folder", K::Seasons},
};
constexpr std::array kInstallZipButtons{
    FolderButton{"LookInGameCommand", "Look In Game Folder", K::Game},
    FolderButton{"LookInLeagueFolderFolderCommand", "Look In League Folder", K::League},
    FolderButton{"LookInDownloadsFolderCommand", "Look In Downloads Folder", K::Downloads},
    FolderButton{"LookInTzsportsDataCommand", "Look In Tzsports-Data\\Basketball", K::Seasons},
};

// The rows must stand in the order of the FolderWindow enumerators, because FolderButtonsOf uses
// the enum value as the index: CreateZips is 4 and so takes the fifth row, "Save Zips To:". The
// third value of a row is the folder its Downloads button falls back to.
const FolderWindowButtons kWindows[] = {
    {"Save Zip Folder Location", FolderFollowUp::FolderChanged, K::Data, kZipButtons},
    {"Choose import folder:", FolderFollowUp::FolderChanged, K::Data, kImportCoachButtons},
    {"Export To:", FolderFollowUp::HandBack, K::Seasons, kExportCoachButtons},
    {"Select ZOM MOD Folder", FolderFollowUp::UpdateFolder, K::Seasons, kModToolButtons},
    {"Save Zips To:", FolderFollowUp::UpdateFolder, K::Seasons, kCreateZipButtons},
    {"Look In Folder", FolderFollowUp::UpdateFolder, K::Seasons, kInstallZipButtons},
};

// The error code overload makes a path that cannot be examined count as no folder instead of
// throwing.
bool IsFolder(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(fs::path(std::string(path)), ec);
}

}  // namespace

// There is no range check: the value must be one of the declared enumerators. The reference stays
// valid for the whole run, since the table is static.
const FolderWindowButtons& FolderButtonsOf(FolderWindow window) { return kWindows[static_cast<int>(window)]; }

std::string KnownFolderPath(KnownFolder which, std::string_view leagueFolder, std::string_view downloads,
                            KnownFolder fallback) {
  switch (which) {
    case K::Game: return FolderText(ProgramFolder());
    // With no league open the result stays empty, which FolderOpenProblem answers with a message
    // of its own.
    case K::League: return leagueFolder.empty() ? std::string() : FolderText(fs::path(std::string(leagueFolder)));
    case K::Data: return FolderText(DataRoot());
    case K::Seasons: return SeasonsFolder();
    case K::Downloads:
      if (IsFolder(downloads)) return FolderText(fs::path(std::string(downloads)));
      // The fallback is resolved by a second call, for instance K::Data to the data root. A
      // fallback of K::Downloads would call itself without end, so it gives an empty path instead.
      return fallback == K::Downloads ? std::string() : KnownFolderPath(fallback, leagueFolder, downloads);
    case K::Highlighted:
    case K::Cancel: return {};
  }
  return {};
}

std::string FolderOpenProblem(std::string_view folder) {
  if (folder.empty()) return "No folder to open: no league is open.";
  const fs::path path{std::string(folder)};
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return "The folder " + std::string(folder) + " cannot be found.";
  // Being a directory does not mean that its entries may be listed. Constructing the iterator
  // opens the folder, so a missing read permission shows up here as an error code.
  fs::directory_iterator it(path, ec);
  if (ec) return "The folder " + std::string(folder) + " cannot be opened: " + ec.message() + ".";
  return {};
}

}  // namespace zo
