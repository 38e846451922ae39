/*
 * Works out the developer tools' folders in two layers: a complete set of defaults, then the
 * settings file's values over it. Since the defaults come first, a missing or unreadable file
 * still yields a usable set. The program folder comes from the caller and cannot be changed by a
 * setting.
 */
#include "devtools/DevPaths.h"

#include <string>

#include "data/FieldStream.h"
#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

namespace fs = std::filesystem;

DevPaths DefaultDevPaths(const fs::path& dataRoot, const fs::path& programFolder) {
  DevPaths p;
  const fs::path dev = dataRoot / "DevData";
  p.StatisticsFolder = dev / "Statistics";
  p.SeasonsFolder = dev / "Seasons";
  p.ArchivesFolder = dev / "Archives";
  p.ExportsFolder = dev / "Exports";
  p.CatalogFolder = dev / "Catalog";
  p.ProgramFolder = programFolder;
  // These three are fixed from the default seasons folder, before any setting is read, so a
  // SeasonsFolder line alone does not move them.
  p.CollegeSeasonFolder = p.SeasonsFolder / "zo2017college";
  p.BioSourceFolder = p.SeasonsFolder / "BioSource";
  p.BioTargetFolder = p.SeasonsFolder / "BioTarget";
  return p;
}

DevPaths ReadDevPaths(const fs::path& file, const fs::path& dataRoot, const fs::path& programFolder) {
  DevPaths p = DefaultDevPaths(dataRoot, programFolder);
  std::error_code ec;
  if (!fs::exists(file, ec)) return p;
  const FieldFile read = ReadFieldFile(file, 64 * 1024);
  if (!read.ok) return p;
  for (const std::string& line : TextLines(read.text)) {
    // The first '=' splits the line, so a folder name may itself contain one.
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = UCase(Trim(line.substr(0, eq)));
    const std::string value = Trim(line.substr(eq + 1));
    // An empty value keeps the folder set so far.
    if (value.empty()) continue;
    fs::path folder(value);
    // "DevData/Seasons" becomes that folder under the data root, while an absolute path is kept.
    // When a name occurs twice, the later line wins.
    if (folder.is_relative()) folder = dataRoot / folder;
    if (name == "STATISTICSFOLDER") p.StatisticsFolder = folder;
    else if (name == "SEASONSFOLDER") p.SeasonsFolder = folder;
    else if (name == "ARCHIVESFOLDER") p.ArchivesFolder = folder;
    else if (name == "EXPORTSFOLDER") p.ExportsFolder = folder;
    else if (name == "CATALOGFOLDER") p.CatalogFolder = folder;
    else if (name == "COLLEGESEASONFOLDER") p.CollegeSeasonFolder = folder;
    else if (name == "BIOSOURCEFOLDER") p.BioSourceFolder = folder;
    else if (name == "BIOTARGETFOLDER") p.BioTargetFolder = folder;
  }
  return p;
}

DevPaths LoadDevPaths() {
  const fs::path program = ProgramFolder();
  return ReadDevPaths(ResolveInFolder(program, kDevPathsFile), DataRoot(), program);
}

fs::path DevFile(const fs::path& folder, std::string_view name) { return SafePathInFolder(folder, name); }

// Season 2018 with "Stats.csv" gives "ZO2018Stats.csv".
std::string StatisticsFileName(int seasonYear, std::string_view kind) {
  return "ZO" + std::to_string(seasonYear) + std::string(kind);
}

}  // namespace zo
