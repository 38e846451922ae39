#pragma once
// The developer tools' folders: where the statistics spreadsheets, the season folders, the
// season archives and the exports lie. They are settings of the tools, kept one a line in
// `Basketball-DevPaths.txt` of the program folder as `Name=folder`; a folder given relative is
// taken under the data root, and a folder not given defaults under the data root's `DevData`.
// Files named without a folder lie in the program folder.
//
//   StatisticsFolder=/home/me/stats
//   SeasonsFolder=DevData/Seasons
#include <filesystem>
#include <string>
#include <string_view>

namespace zo {

inline constexpr const char* kDevPathsFile = "Basketball-DevPaths.txt";

struct DevPaths {
  std::filesystem::path StatisticsFolder;  // the statistics spreadsheets
  std::filesystem::path SeasonsFolder;     // the developer's season folders
  std::filesystem::path ArchivesFolder;    // zipped season archives
  std::filesystem::path ExportsFolder;     // exported tables
  std::filesystem::path CatalogFolder;     // the player catalog built from season zips
  std::filesystem::path ProgramFolder;     // files named without a folder
  std::filesystem::path CollegeSeasonFolder;  // the college season a conference is taken from
  std::filesystem::path BioSourceFolder;      // the season whose bios are copied ...
  std::filesystem::path BioTargetFolder;      // ... into this one
};

// The defaults: DevData/Statistics, DevData/Seasons, DevData/Archives, DevData/Exports and
// DevData/Catalog under `dataRoot`; the college season, the bio source and the bio target
// are "zo2017college", "BioSource" and "BioTarget" of the seasons folder.
DevPaths DefaultDevPaths(const std::filesystem::path& dataRoot, const std::filesystem::path& programFolder);

// The defaults with the settings of `file` laid over them (a missing file gives the defaults;
// unknown names and lines without '=' are passed over).
DevPaths ReadDevPaths(const std::filesystem::path& file, const std::filesystem::path& dataRoot,
                      const std::filesystem::path& programFolder);

// The program's own: the paths file of the program folder, under the data root.
DevPaths LoadDevPaths();

// A file of a developer folder by a name that comes from a sheet or a setting: reduced to a
// plain name inside `folder`. Empty when nothing safe is left of it.
std::filesystem::path DevFile(const std::filesystem::path& folder, std::string_view name);

// "ZO" + year + kind ("Stats.csv", "Rosters.csv", ...).
std::string StatisticsFileName(int seasonYear, std::string_view kind);

}  // namespace zo
