#pragma once
// User zip packs: the media files (logos, uniforms, photos, sounds, courts) of chosen teams
// packed one archive per kind, and such packs installed into the media folders of the kind.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;
struct Settings;
namespace fs = std::filesystem;

enum class MediaFolder { TeamLogos, Uniforms, Photos, Sounds, Courts };

struct ImagePackKind {
  std::string_view word;    // "Logos": the pack is "Basketball-Logos-<description>.zip"
  std::string_view prefix;  // "BASKETBALL-LOGOS": the start of an installable pack's name
  MediaFolder folder;
};
inline constexpr std::array<ImagePackKind, 7> kImagePackKinds{{
    {"Logos", "BASKETBALL-LOGOS", MediaFolder::TeamLogos},
    {"Uniforms", "BASKETBALL-UNIFORMS", MediaFolder::Uniforms},
    {"PlayerPhotos", "BASKETBALL-PLAYERPHOTOS", MediaFolder::Photos},
    {"CoachPhotos", "BASKETBALL-COACHPHOTOS", MediaFolder::Photos},
    {"FightSongs", "BASKETBALL-FIGHTSONGS", MediaFolder::Sounds},
    {"TeamArenaSounds", "BASKETBALL-TEAMARENASOUNDS", MediaFolder::Sounds},
    {"Courts", "BASKETBALL-COURTS", MediaFolder::Courts},
}};

inline constexpr std::string_view kSelectTeams = "Please select one or more teams!";
inline constexpr std::string_view kSelectZipFiles = "Please select zip files to create!";
inline constexpr std::string_view kSelectFileToInstall = "You must select at least one file to install!";
inline constexpr std::string_view kZipsInstalled = "Zips Installed!";

// "Basketball-<word>-<description>.zip"; the description (trimmed) is reduced to what a plain
// file name may hold.
std::string ImagePackName(int kind, std::string_view description);

// The media folder of a kind, from the settings (the data root's folder when a setting is empty).
fs::path MediaFolderPath(const Settings& settings, MediaFolder folder);

// The media file names kind `kind` takes from `team` as it stands loaded in roster block 1 (its
// team record and game plan too), trimmed, empty ones left out.
std::vector<std::string> TeamMediaNames(const Session& s, int kind, int team);

struct ImagePacksResult {
  bool made = false;        // false: the message says why nothing was made
  int packs = 0;            // packs written
  std::string message;      // fit to show
  std::string title;
  std::vector<std::string> notWritten;  // packs that held no file or could not be written, and why
};
// Create Zips: for each chosen kind a pack in `folder`, written anew, holding the files of the
// chosen teams (each loaded into roster block 1 in turn) under their bare names, each once.
ImagePacksResult MakeImagePacks(Session& s, const fs::path& folder, const std::vector<int>& teams,
                                const std::vector<int>& kinds, std::string_view description);

// The kind of an installable pack by the start of its name (letter case aside); -1 for none.
int ImagePackKindOf(std::string_view fileName);
// The installable packs of `folder`: files matching "*.zip*" whose name starts with a prefix,
// alphabetically (letter case aside).
std::vector<std::string> InstallablePacks(const fs::path& folder);

struct InstallResult {
  bool allInstalled = false;
  std::string message;  // "Zips Installed!", or which packs did not install and why
  std::vector<std::string> written;  // files written, as "<folder>/<name>"
};
// Install Zips: every plain entry of each pack into the media folder of its kind, a file of the
// same name replaced; entries a pack may not hold (folders, links, nameless or over 256 MB) are
// refused and named.
InstallResult InstallImagePacks(const Settings& settings, const fs::path& folder, const std::vector<std::string>& names);

}  // namespace zo
