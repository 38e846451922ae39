/*
 * Switches a running session between small test leagues and checks the recent-leagues list, the
 * messages and the marker stored with the rules. The program is loaded first, then the list is
 * filled, so that each entry's move can be followed by its number.
 */
#include <gtest/gtest.h>

#include "app/LeagueSwitch.h"
#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/RecentLeagues.h"
#include "data/SettingsFile.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

std::string Fake(int k) { return "/nowhere/league-number-" + std::to_string(k) + "/"; }

void FillRecent(Session& s, const std::string& first) {
  s.settings.RecentLeagues[1] = first;
  for (int k = 2; k <= 30; ++k) s.settings.RecentLeagues[k] = Fake(k);
}

}  // namespace

// Entries 1 to 19 each move down one place, the former 20 drops out and 21 to 30 stay put.
TEST(LeagueChoiceSwitch, OpeningSeasonMovesOnlyTheFirstNineteenEntries) {
  auto a = test::BuildTestLeague({.teams = 2, .seed = 5});
  auto b = test::BuildTestLeague({.teams = 3, .seed = 6});
  Session s;
  LoadProgram(s);
  FillRecent(s, a.leagueFolder);
  const auto before = s.settings.RecentLeagues;

  LeagueSwitch r = SwitchToOpeningSeason(s, b.leagueFolder);
  ASSERT_TRUE(r.Switched) << r.Message;
  const auto& after = s.settings.RecentLeagues;
  EXPECT_EQ(after[1], b.leagueFolder);
  for (int k = 1; k <= 19; ++k) EXPECT_EQ(after[k + 1], before[k]) << k;  // former 20 is gone
  for (int k = 21; k <= 30; ++k) EXPECT_EQ(after[k], before[k]) << k;
  EXPECT_TRUE(s.app.RebuildNews);
  EXPECT_EQ(s.app.SkipNewsPaint, 0);

  // The recent-list switch moves all 29.
  LeagueSwitch back = OpenRecentLeagueFolder(s, a.leagueFolder);
  ASSERT_TRUE(back.Switched) << back.Message;
  EXPECT_EQ(s.settings.RecentLeagues[1], a.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[2], b.leagueFolder);
  // League a stood in entry 2, yet the whole list still shifts. Had its old place been closed up,
  // entry 30 would not have changed.
  EXPECT_EQ(s.settings.RecentLeagues[30], before[29]);  // entry 30 dropped, 29 moved down
}

TEST(LeagueChoiceSwitch, TheActiveSeasonWindowMarksThePlayerFileForAnotherCheck) {
  auto a = test::BuildTestLeague({.teams = 2, .seed = 7});
  Session s;
  LoadProgram(s);
  {
    // A separate session puts 133 on disk before the switch, so the 0 found afterwards must come
    // from the switch itself.
    Session other;
    test::OpenTestLeague(other, a);
    other.league.RulesRecord.PlayerFileCheckedMarker = 133;
    SaveRules(other.league);
  }
  LeagueSwitch r = SaveActiveSeason(s, a.leagueFolder);
  ASSERT_TRUE(r.Switched) << r.Message;
  EXPECT_EQ(s.league.RulesRecord.PlayerFileCheckedMarker, 0);
  // A third session reads the rules from disk, proving that the reset was saved and not only made
  // in memory.
  Session reread;
  test::OpenTestLeague(reread, a);
  EXPECT_EQ(reread.league.RulesRecord.PlayerFileCheckedMarker, 0);

  // A missing folder changes nothing.
  const auto recent = s.settings.RecentLeagues;
  LeagueSwitch gone = SwitchFromActiveSeasonWindow(s, "/nowhere/at/all/");
  EXPECT_FALSE(gone.Switched);
  EXPECT_EQ(gone.Message, "/nowhere/at/all/ is not available!");
  EXPECT_EQ(s.settings.RecentLeagues, recent);
}
