/*
 * Checks switching the session from one league folder to another. MakeLeague writes small leagues
 * to disk, OpenRecentLeague loads one of them, and the tests compare the loaded tables, the recent
 * list and the message with what is expected. A failed switch has to leave the session as it was.
 * A second session run through LoadSetup shows which league the stored settings name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "rosters/LeagueSwitch.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "../data/LeagueFileTestUtil.h"
#include "support/ScopedDataRoot.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A small league: two teams, `games` scheduled games and one mark in its records book.
std::string MakeLeague(const char* name, const char* city, int games, int mark) {
  std::string folder = test::FreshLeagueFolder(name);
  std::vector<TeamRecord> teams(2);
  teams[0].InLeague = 1;
  // The first record saved becomes TeamTable[1] after loading, which is the entry that check
  // reads.
  teams[0].City = city;
  teams[0].SeasonYear = 2024;
  teams[0].TeamType = "P";
  teams[1].InLeague = 1;
  teams[1].City = "Second";
  SaveRecords(folder + "ZOTEAMS", TeamRecord::kFileLength, teams);
  ScheduleGameRecord game;
  game.Month = 11;
  game.Day = 3;
  game.Year = 2024;
  game.Teams = {1, 2};
  std::vector<ScheduleGameRecord> schedule(static_cast<std::size_t>(games), game);
  SaveRecords(folder + "Sked.skd", kScheduleRecordLength, schedule);
  League book;
  // Set before saving, because SaveRecords(book) is given no folder of its own.
  book.LeagueFolder = folder;
  book.RecordsBook(15, kGameScope).Values[0] = static_cast<std::int16_t>(mark);
  SaveRecords(book);
  return folder;
}

std::unique_ptr<Session> StartedSession() {
  auto s = std::make_unique<Session>();
  LoadSetup(*s);
  return s;
}

}  // namespace

TEST(LeagueSwitch, BetweenTwoLeaguesAndBack) {
  // Declared before the session so that it outlives it: locals are destroyed in reverse order.
  test::ScopedDataRoot root;
  auto s = StartedSession();
  std::string a = MakeLeague("alpha", "Alpha City", 3, 41);
  std::string b = MakeLeague("beta", "Beta Town", 5, 52);

  // Reads s at each call, through the reference capture, so it describes the league open at that
  // moment. Entry 1 of the recent list is the active league.
  auto check = [&](const std::string& folder, const char* city, int games, int mark) {
    EXPECT_EQ(s->league.LeagueFolder, folder);
    EXPECT_EQ(Trim(s->league.TeamTable[1].City), city);
    EXPECT_EQ(s->league.ScheduleCount, games);
    EXPECT_EQ(s->league.RecordsBook(15, kGameScope).Values[0], mark);
    EXPECT_EQ(s->league.RecordsFolder, folder);
    EXPECT_EQ(s->settings.RecentLeagues[1], folder);
  };

  auto r = OpenRecentLeague(*s, a);
  EXPECT_TRUE(r.switched) << r.message;
  EXPECT_TRUE(r.rebuildNews);
  check(a, "Alpha City", 3, 41);
  // That is 1,080,000 bytes, against the two records that MakeLeague saved.
  EXPECT_EQ(test::FileSize(a + "ZOTEAMS"), 720u * 1500u);  // the team table is written back
  EXPECT_TRUE(fs::exists(a + "ZORULES"));

  r = OpenRecentLeague(*s, b);
  EXPECT_TRUE(r.switched) << r.message;
  check(b, "Beta Town", 5, 52);
  // The league just left moves down to entry 2; going back to alpha swaps the two.
  EXPECT_EQ(s->settings.RecentLeagues[2], a);

  r = OpenRecentLeague(*s, a);
  EXPECT_TRUE(r.switched) << r.message;
  check(a, "Alpha City", 3, 41);
  EXPECT_EQ(s->settings.RecentLeagues[2], b);

  // The list and the settings name the active league for the next start.
  Session next;
  LoadSetup(next);
  EXPECT_EQ(next.league.LeagueFolder, a);
  EXPECT_EQ(next.settings.RecentLeagues[2], b);
}

TEST(LeagueSwitch, MissingFolderChangesNothing) {
  test::ScopedDataRoot root;
  auto s = StartedSession();
  std::string a = MakeLeague("alpha", "Alpha City", 3, 41);
  ASSERT_TRUE(OpenRecentLeague(*s, a).switched);
  // A copy, not a reference, so a change to the live list would show.
  auto listBefore = s->settings.RecentLeagues;
  std::string gone = test::FreshLeagueFolder("gone");
  fs::remove_all(gone);
  auto r = OpenRecentLeague(*s, gone);
  EXPECT_FALSE(r.switched);
  EXPECT_EQ(r.message, gone + " is not available!");
  EXPECT_EQ(s->league.LeagueFolder, a);
  EXPECT_EQ(s->settings.RecentLeagues, listBefore);
}

TEST(LeagueSwitch, LeagueThatCannotBeReadLeavesThePreviousOneWhole) {
  test::ScopedDataRoot root;
  auto s = StartedSession();
  std::string a = MakeLeague("alpha", "Alpha City", 3, 41);
  ASSERT_TRUE(OpenRecentLeague(*s, a).switched);
  // Entry 2 is marked so that both the failed switch and the later successful one can show the
  // database was left alone.
  s->league.PlayerDatabase.resize(3);
  s->league.PlayerDatabase[2].RecordNumber = 2;
  auto listBefore = s->settings.RecentLeagues;

  // A team file that cannot be read.
  std::string broken = test::FreshLeagueFolder("broken");
  // A directory under the team file's name exists but cannot be read as a file.
  fs::create_directory(broken + "ZOTEAMS");
  auto r = OpenRecentLeague(*s, broken);
  EXPECT_FALSE(r.switched);
  EXPECT_NE(r.message.find("cannot be opened"), std::string::npos) << r.message;
  EXPECT_EQ(s->league.LeagueFolder, a);
  EXPECT_EQ(Trim(s->league.TeamTable[1].City), "Alpha City");
  EXPECT_EQ(s->league.ScheduleCount, 3);
  EXPECT_EQ(s->league.RecordsBook(15, kGameScope).Values[0], 41);
  EXPECT_EQ(s->league.PlayerDatabase.size(), 3u);
  EXPECT_EQ(s->settings.RecentLeagues, listBefore);
  // The stored settings must still name alpha, not only those in memory.
  Session next;
  LoadSetup(next);
  EXPECT_EQ(next.league.LeagueFolder, a);

  // A successful switch keeps the tables it does not load, the player database among them.
  std::string b = MakeLeague("beta", "Beta Town", 5, 52);
  ASSERT_TRUE(OpenRecentLeague(*s, b).switched);
  EXPECT_EQ(s->league.PlayerDatabase.size(), 3u);
  EXPECT_EQ(s->league.PlayerDatabase[2].RecordNumber, 2);
}
