#pragma once
// The folder shortcut buttons of the six windows that let the user pick a folder (the league
// zip, coach import, coach export location, mod tools and the two user zip pack windows): their
// captions, the known folder each one names and what the window does after a press. The
// folders are worked out afresh at every click; nothing is cached.
#include <span>
#include <string>
#include <string_view>

namespace zo {

enum class FolderWindow { ZipLeagueFiles, ImportCoaches, ExportCoachLocation, ModTools, CreateZips, InstallZips };

enum class KnownFolder {
  Game,         // ProgramFolder()
  League,       // the active league's folder
  Data,         // DataRoot()
  Seasons,      // SeasonsFolder()
  Downloads,    // the desktop's download folder, else the window's fallback
  Highlighted,  // the folder open in the window's tree (coach export location only)
  Cancel,       // no folder: hands back kCoachExportCancel (coach export location only)
};

// What a window does after one of its buttons.
enum class FolderFollowUp {
  FolderChanged,  // the window's response to a new folder, raised only when the folder changes
  HandBack,       // the button's folder goes back to the opener and the window closes
  UpdateFolder,   // the window's folder update, after every button whether or not it moved
};

struct FolderButton {
  std::string_view objectName;
  std::string_view caption;
  KnownFolder folder;
  // The league button of the zip and coach import windows raises the window's response also
  // when the league folder is already open, so its lists are read again.
  bool alwaysRefresh = false;
};

struct FolderWindowButtons {
  std::string_view frameCaption;
  FolderFollowUp followUp;
  KnownFolder downloadsFallback;  // where the Downloads button ends when there is none
  std::span<const FolderButton> buttons;
};

const FolderWindowButtons& FolderButtonsOf(FolderWindow window);

inline constexpr std::string_view kCoachExportCancel = "CANCEL";
inline constexpr std::string_view kDeviceUnavailable = "Device unavailable!";

// The folder `which` names now, ending in '/': `leagueFolder` is the active league's folder,
// `downloads` the desktop's download folder (empty when the desktop names none). Downloads
// gives `downloads` when it is an existing folder, else `fallback`. Empty for Highlighted and
// Cancel, which name no known folder.
std::string KnownFolderPath(KnownFolder which, std::string_view leagueFolder, std::string_view downloads,
                            KnownFolder fallback = KnownFolder::Seasons);

// The message for a known folder that cannot be opened; empty when `folder` is an existing
// folder whose entries can be listed.
std::string FolderOpenProblem(std::string_view folder);

}  // namespace zo
