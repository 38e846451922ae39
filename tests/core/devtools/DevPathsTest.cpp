// The developer tools' folders: defaults under the data root, settings from the paths file,
// and names from sheets or settings kept inside their folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devtools/DevPaths.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Reads the folder settings twice, first with no paths file and then with one that mixes usable
// and unusable lines, and checks that each folder without a usable setting keeps its default. It
// ends with building file names inside a folder.
TEST(DevPaths, DefaultsSettingsAndPlainNames) {
  const fs::path root = test::FreshFolder("h-devtools-paths");
  const fs::path program = root / "Program";
  const DevPaths defaults = ReadDevPaths(program / kDevPathsFile, root, program);
  EXPECT_EQ(defaults.StatisticsFolder, root / "DevData" / "Statistics");
  EXPECT_EQ(defaults.SeasonsFolder, root / "DevData" / "Seasons");
  EXPECT_EQ(defaults.ArchivesFolder, root / "DevData" / "Archives");
  EXPECT_EQ(defaults.ExportsFolder, root / "DevData" / "Exports");
  EXPECT_EQ(defaults.ProgramFolder, program);

  fs::create_directories(program);
  {
    // The inner block closes the stream, so the text is on disk before it is read.
    std::ofstream out(program / kDevPathsFile);
    out << "StatisticsFolder = /srv/stats\r\nseasonsfolder=Mine/Seasons\nNoSuchFolder=/x\njunk line\nExportsFolder=\n";
  }
  const DevPaths set = ReadDevPaths(program / kDevPathsFile, root, program);
  // An absolute path is kept, a relative one goes under the root.
  EXPECT_EQ(set.StatisticsFolder, fs::path("/srv/stats"));
  EXPECT_EQ(set.SeasonsFolder, root / "Mine/Seasons");
  EXPECT_EQ(set.ArchivesFolder, defaults.ArchivesFolder);
  EXPECT_EQ(set.ExportsFolder, defaults.ExportsFolder);

  EXPECT_EQ(StatisticsFileName(2024, "Stats.csv"), "ZO2024Stats.csv");
  // Only the last part of a name is used; ".." leaves nothing, hence an empty path.
  EXPECT_EQ(DevFile(set.StatisticsFolder, "../../etc/ZO2024Stats.csv"), fs::path("/srv/stats/ZO2024Stats.csv"));
  EXPECT_EQ(DevFile(set.StatisticsFolder, ".."), fs::path());
}

}  // namespace
}  // namespace zo
