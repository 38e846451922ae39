#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/Session.h"
#include "app/ProgramStartUp.h"
#include "data/Paths.h"
#include "data/LineFile.h"
#include "data/RecentLeagues.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"
#include "support/TestEnv.h"

using namespace zo;


TEST(ProgramStartUp, TimerSeedLeavesAScriptedStreamAlone) {
  Session s;
  auto scripted = std::make_unique<test::ScriptedRandom>();
  scripted->U(0.25f);
  s.random = std::move(scripted);
  SeedRandomFromTimer(s);
  EXPECT_FLOAT_EQ(s.rng().Next(), 0.25f);
}

TEST(ProgramStartUp, DeveloperToolsNeedTheVariable) {
  ::unsetenv("ZO_DEVELOPER");
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "yes", 1);
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "1", 1);
  EXPECT_TRUE(DeveloperToolsAllowed());
  ::unsetenv("ZO_DEVELOPER");
}

TEST(ProgramStartUp, FirstRunOnAnEmptyDataRootWritesNoLeagueFiles) {
  test::ScopedDataRoot root("first");
  Session s;
  auto problems = LoadProgram(s);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  for (const char* folder : {"Seasons", "PlayerPhotos", "TeamLogos", "Courts", "Sounds", "program"})
    EXPECT_TRUE(std::filesystem::is_directory(root.Root() / folder)) << folder;
  EXPECT_TRUE(std::filesystem::exists(root.Root() / "program" / "ZoSetup2025.dat"));
  EXPECT_EQ(LeagueTeamCount(s.league), 0);
  // The seasons folder, the default active league, is not filled with a new league's files.
  std::uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(root.Root() / "Seasons")) bytes += e.file_size();
  EXPECT_LT(bytes, 100000u);
}

TEST(ProgramStartUp, LoadsTheLeagueTheRecentListNames) {
  auto league = test::BuildTestLeague({.teams = 4});
  {
    Session s;
    LoadProgram(s);  // makes the data tree and the list
    s.settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
  }
  Session s;
  auto problems = LoadProgram(s);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 4);
  EXPECT_EQ(s.league.Structure.LeagueTeamCount, 4);
}
