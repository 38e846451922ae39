// The way back from a league's playoff folder to its regular-season folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/DataFolders.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/PlayoffFolder.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

TEST(PlayoffFolder, RegularSeasonFolderOfAPlayoffFolder) {
  struct Case {
    const char* folder;
    const char* regular;
  };
  for (const Case& c : {Case{"/d/seasons/Classic-Playoffs/", "/d/seasons/Classic/"},
                        Case{"/d/seasons/Classic-Playoffs", "/d/seasons/Classic/"},
                        Case{"/d/seasons/Classic-002-Playoffs/", "/d/seasons/Classic-002/"},
                        Case{"/d/seasons/-Playoffs/", ""}, Case{"/d/seasons/Classic/", ""},
                        Case{"/d/seasons/Classic-playoffs/", ""}, Case{"/d/Classic-Playoffs/x/", ""}})
    EXPECT_EQ(RegularSeasonFolderFor(c.folder), c.regular) << c.folder;
}

TEST(PlayoffFolder, SwitchToRegularSeasonFolder) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
  const fs::path playoffs = league.folder.parent_path() / (league.folder.filename().string() + "-Playoffs");
  fs::create_directories(playoffs);
  for (const auto& e : fs::directory_iterator(league.folder))
    if (e.is_regular_file()) fs::copy_file(e.path(), playoffs / e.path().filename());
  Session s;
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(playoffs)).switched);

  // The regular-season folder without its rules holds no league: nothing changes.
  const fs::path rules = ResolveInFolder(league.folder, "ZORULES");
  fs::rename(rules, league.folder / "rules.h-roll");
  PlayoffFolderSwitch r = SwitchToRegularSeasonFolder(s);
  EXPECT_FALSE(r.Switched);
  EXPECT_EQ(r.Message, "The regular season folder " + league.leagueFolder + " holds no league.");
  EXPECT_EQ(s.league.LeagueFolder, FolderText(playoffs));
  fs::rename(league.folder / "rules.h-roll", rules);

  s.app.RebuildNews = false;
  s.app.SkipNewsPaint = 1;
  r = SwitchToRegularSeasonFolder(s);
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[1], league.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[2], FolderText(playoffs));
  EXPECT_TRUE(s.app.RebuildNews);
  EXPECT_EQ(s.app.SkipNewsPaint, 0);
  EXPECT_EQ(s.league.TeamTable[static_cast<std::size_t>(league.teams[0])].InLeague, 1);

  // From a league that is not a playoff folder there is nowhere to go.
  r = SwitchToRegularSeasonFolder(s);
  EXPECT_FALSE(r.Switched);
  EXPECT_EQ(r.Message, league.leagueFolder + " is not a playoff folder.");
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
}

}  // namespace
}  // namespace zo
