#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/Startup.h"
#include "data/EraTable.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
namespace fs = std::filesystem;

TEST(Startup, FirstRunCreatesTheDataTreeSettingsAndEraTable) {
  test::ScopedDataRoot root("first-run");
  auto session = std::make_unique<Session>();
  EXPECT_TRUE(InitializeDataAndSettings(*session).empty());

  for (const char* name : {"PlayerPhotos", "TeamLogos", "Arenas", "Courts", "Sounds", "Seasons", "Uniforms"})
    EXPECT_TRUE(fs::is_directory(root.Root() / name)) << name;
  EXPECT_TRUE(fs::exists(root.Root() / "Basketball-Recent"));
  // The seasons folder holds no league yet, and a start writes none into it.
  EXPECT_TRUE(fs::is_empty(root.Root() / "Seasons"));
  auto settingsFile = root.Root() / "program" / "ZoSetup2025.dat";
  ASSERT_TRUE(fs::exists(settingsFile));
  EXPECT_GE(fs::file_size(settingsFile), 30000u);

  auto eraFile = root.Root() / "program" / "Basketball-Era.dat";
  ASSERT_TRUE(fs::exists(eraFile));
  auto row2020 = RecordFile(eraFile, kEraRecordLength).Read<EraSeasonRecord>(ProEraRecordNumber(2020));
  EXPECT_FLOAT_EQ(row2020.Fga, 88.4f);
  EXPECT_EQ(row2020.Games, 72);
  EXPECT_FLOAT_EQ(session->league.ProEraTable.Season(2020).Fga, 88.4f);

  // A second start reads what the first one wrote.
  auto again = std::make_unique<Session>();
  EXPECT_TRUE(InitializeDataAndSettings(*again).empty());
  EXPECT_EQ(again->league.LeagueFolder, session->league.LeagueFolder);
}

TEST(Startup, AnUnusableDataRootIsReportedNotACrash) {
  test::ScopedDataRoot root("blocked");
  // The data root is a file, so nothing can be created under it.
  fs::remove_all(root.Root());
  SaveWholeFile(root.Root(), std::string("not a folder"));
  auto session = std::make_unique<Session>();
  auto problems = InitializeDataAndSettings(*session);
  EXPECT_FALSE(problems.empty());
  fs::remove(root.Root());
}
