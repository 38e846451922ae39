#include <gtest/gtest.h>

#include <fstream>

#include "data/DataFolders.h"
#include "data/LeagueChoice.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"

using namespace zo;

TEST(LeagueChoice, RecentListShortForms) {
  struct Case { const char* entry; const char* text; };
  const Case cases[] = {
      {"C:\\data\\seasons\\2024-25\\", "C:\\...2024-25\\"},
      {"D:\\X\\", "D:\\...X\\"},
      {"/srv/leagues/Pro2024/", "/...Pro2024/"},  // from the root: "/" is the drive
      {"/tmp/data/Seasons/Starter League/", "/...Starter League/"},
      {"/ab", "/ab"},
      {"/ab/", "/ab/"},
      {"C:\\", "C:\\"},
      {"AB\\", "AB\\"},  // no separator before the last character
  };
  for (const auto& c : cases) EXPECT_EQ(RecentListText(c.entry), c.text) << c.entry;
}

TEST(LeagueChoice, ListsSkipShortEntriesAndKeepTheirEntryNumbers) {
  std::vector<std::string> recent(30);
  for (int i = 0; i < 30; ++i) recent[i] = "  /leagues/L" + std::to_string(i + 1) + "/ ";
  recent[2] = "  ab ";
  auto main = MainRecentListItems(recent);
  ASSERT_EQ(main.size(), 29u);
  EXPECT_EQ(main[2].Entry, 4);  // entry 3 is passed over; the list still names entry 4
  auto setup = ActiveSeasonRecentItems(recent);
  ASSERT_EQ(setup.size(), 19u);  // entries 1..20 only, less the short one
  EXPECT_EQ(setup.front().Text, "/leagues/L1/");
  EXPECT_EQ(setup.back().Entry, 20);
}

TEST(LeagueChoice, TheSeasonsFolderItselfIsNoLeague) {
  struct Case { const char* folder; bool refused; };
  const Case cases[] = {
      {"/data/tzsports-data/basketball/seasons", true}, {"/data/tzsports-data/basketball/Seasons/", true},
      {"/x/Leagues/SEASONS", true},                     {"/x/Old Seasons", false},
      {"/x/seasons/2024-25", false},                    {"/x/seasons2", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSeasonsFolderItself(c.folder), c.refused) << c.folder;
}

TEST(LeagueChoice, OpeningScreenCheckBox) {
  EXPECT_EQ(OpeningScreenAfterCheck(1, true), 7);
  EXPECT_EQ(OpeningScreenAfterCheck(7, true), std::nullopt);
  EXPECT_EQ(OpeningScreenAfterCheck(7, false), 0);
  EXPECT_EQ(OpeningScreenAfterCheck(1, false), std::nullopt);  // another screen is left alone
}

TEST(LeagueChoice, OpeningSeasonsAreTheSubFoldersOnly) {
  auto seasons = test::FreshFolder("seasons");
  std::filesystem::create_directories(seasons / "2024-25");
  std::filesystem::create_directories(seasons / "1986-87");
  std::ofstream(seasons / "notes.txt") << "x";
  EXPECT_EQ(OpeningSeasonFolders(seasons), (std::vector<std::string>{"1986-87", "2024-25"}));
  EXPECT_TRUE(OpeningSeasonFolders(seasons / "missing").empty());
}

TEST(LeagueChoice, AFolderHoldsALeagueWhenItHasATeamFile) {
  auto dir = test::FreshFolder("league");
  EXPECT_FALSE(FolderHoldsLeague(dir));
  std::ofstream(dir / "ZORULES") << "rules";  // rules alone are what a first open leaves
  std::ofstream(dir / "zoteams").close();      // empty: created by an earlier open, holds nothing
  EXPECT_FALSE(FolderHoldsLeague(dir));
  std::ofstream(dir / "zoteams") << "teams";
  EXPECT_TRUE(FolderHoldsLeague(dir));
  EXPECT_FALSE(FolderHoldsLeague(dir / "missing"));
}

TEST(LeagueChoice, SeasonModeCaption) {
  EXPECT_EQ(SeasonModeCaption("  Pro League 2024  ", 2024, false), "Pro League 2024\nRegular Season");
  EXPECT_EQ(SeasonModeCaption("AB", 1987, true), "1987\nPlayoffs");
  EXPECT_EQ(SeasonModeCaption("", 2025, false), "2025\nRegular Season");
  // Without teams there is no season to name, whatever year the rules hold.
  EXPECT_EQ(SeasonModeCaption("", 2013, false, false), "No Season Installed");
  EXPECT_EQ(SeasonModeCaption(" Pro League ", 2013, true, false), "Pro League\nNo Season Installed");
}

// The first start has no league yet and the seasons folder stands as entry 1; neither list
// offers it.
TEST(LeagueChoice, ListsNeverOfferTheSeasonsFolderItself) {
  test::ScopedDataRoot root("choice-seasons");
  const std::vector<std::string> recent{SeasonsFolder(), SeasonsFolder() + "Starter League/"};
  const auto main = MainRecentListItems(recent);
  ASSERT_EQ(main.size(), 1u);
  EXPECT_EQ(main[0].Entry, 2);
  const auto setup = ActiveSeasonRecentItems(recent);
  ASSERT_EQ(setup.size(), 1u);
  EXPECT_EQ(setup[0].Entry, 2);
}
