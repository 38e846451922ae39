// Team identities taken from another league's team file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/EraTable.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "league/TeamIdentityImport.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Gives a session with the era tables, the league and its team table loaded. An error text from
// the era load fails the test without ending it, since an ASSERT cannot stand in a function that
// returns a value.
std::unique_ptr<Session> Open(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  EXPECT_EQ(LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear), "");
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// Changes one stored team: LoadTeam runs first, the callback alters the table entry in place and
// SaveTeam stores it. The ASSERT leaves only this function, so after a failed save the caller
// still runs on.
void Edit(Session& s, int team, const std::function<void(TeamRecord&)>& edit) {
  LoadTeam(s, 1, team);
  edit(s.league.TeamTable[At(team)]);
  ASSERT_TRUE(SaveTeam(s, 1, team).saved());
}

// Members are built in the order written, so ours must stand above s, whose initializer opens it.
struct Identity : ::testing::Test {
  test::TestLeague ours = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4});
  test::TestLeague theirs = test::BuildTestLeague({.teams = 4, .playersPerTeam = 4, .seed = 7});
  std::unique_ptr<Session> s = Open(ours);

  void SetUp() override {
    Edit(*s, ours.teams[0], [](TeamRecord& t) { t.City = "Boston"; });
    Edit(*s, ours.teams[1], [](TeamRecord& t) { t.City = "Boston"; });
    Edit(*s, ours.teams[2], [](TeamRecord& t) { t.City = "Chicago"; });
    auto other = Open(theirs);
    // Each colour field gets its own value (200 gives 200 to 204), so a swapped or skipped field
    // shows. The lambda copies only the pointers, which is enough because string literals outlive
    // it.
    auto identity = [](const char* city, const char* nick, const char* abbr, int colour, const char* logo) {
      return [=](TeamRecord& t) {
        t.City = city;
        t.Nickname = nick;
        t.Abbreviation = abbr;
        t.BackColor = colour;
        t.ForeColor = colour + 1;
        t.AwayBackColor = colour + 2;
        t.AwayForeColor = colour + 3;
        t.AccentColor = colour + 4;
        t.LogoFile = logo;
      };
    };
    // Two source teams match Boston once trailing blanks are ignored, and the later one must win.
    // The small-letter chicago and Denver must match no team of ours.
    Edit(*other, theirs.teams[0], identity("Boston  ", "Celts", "BOC", 100, "Celts.bmp"));
    Edit(*other, theirs.teams[1], identity("Boston", "Shamrocks", "BOS", 200, "Shamrocks.bmp"));
    Edit(*other, theirs.teams[2], identity("chicago", "Lowers", "chi", 300, "lower.bmp"));
    Edit(*other, theirs.teams[3], identity("Denver", "Nuggets", "DEN", 400, "Nuggets.bmp"));
    s = Open(ours);
  }
  std::string Files(const test::TestLeague& l) const {
    return test::LeagueFileBytes(l, "ZOTEAMS") + test::LeagueFileBytes(l, "ZOgameplan") +
           test::LeagueFileBytes(l, "ZOPLAYER");
  }
};

}  // namespace

TEST_F(Identity, NamesakesTakeTheLastSourceTeamsEightFields) {
  const TeamRecord chicagoBefore = s->league.TeamTable[At(ours.teams[2])];
  const std::string theirsBefore = Files(theirs);
  EXPECT_EQ(IdentityImportQuestion(theirs.leagueFolder), "Import from " + theirs.leagueFolder);
  const IdentityImportResult r = ImportTeamIdentity(*s, theirs.folder);
  ASSERT_TRUE(r.saved) << r.message;
  EXPECT_EQ(r.matched, 2);
  EXPECT_EQ(Files(theirs), theirsBefore);  // the source is only read

  // A fresh session reads the league again, so the checks below see what was stored and not what
  // the import left in memory.
  auto after = Open(ours);
  for (int k : {0, 1}) {
    const TeamRecord& t = after->league.TeamTable[At(ours.teams[At(k)])];
    EXPECT_EQ(RTrim(t.City), "Boston");
    EXPECT_EQ(RTrim(t.Nickname), "Shamrocks") << k;
    EXPECT_EQ(RTrim(t.Abbreviation), "BOS");
    EXPECT_EQ(t.BackColor, 200);
    EXPECT_EQ(t.ForeColor, 201);
    EXPECT_EQ(t.AwayBackColor, 202);
    EXPECT_EQ(t.AwayForeColor, 203);
    EXPECT_EQ(t.AccentColor, 204);
    EXPECT_EQ(RTrim(t.LogoFile), "Shamrocks.bmp");
  }
  // Other capitals are another name: Chicago keeps its own.
  const TeamRecord& chicago = after->league.TeamTable[At(ours.teams[2])];
  // Comparing encoded records also catches a change outside the identity fields.
  EXPECT_EQ(EncodeRecord(chicago), EncodeRecord(chicagoBefore));
}

TEST_F(Identity, NoTeamFileOrAStoppedCommitChangesNothing) {
  const std::string before = Files(ours);
  const fs::path empty = test::FreshFolder("no-league");
  const IdentityImportResult none = ImportTeamIdentity(*s, empty);
  EXPECT_FALSE(none.saved);
  EXPECT_EQ(none.message, "No team file in " + empty.string() + "!");
  EXPECT_EQ(Files(ours), before);

  const std::vector<std::uint8_t> bostonBefore = EncodeRecord(s->league.TeamTable[At(ours.teams[0])]);
  CommitOptions stop;
  stop.stopAfterWrites = 0;
  const IdentityImportResult stopped = ImportTeamIdentity(*s, theirs.folder, stop);
  EXPECT_FALSE(stopped.saved);
  // A search from position 0 can match only at the start, so this tests how the message begins and
  // leaves the reason after it open.
  EXPECT_EQ(stopped.message.rfind("The teams could not be saved: ", 0), 0u) << stopped.message;
  // The table in memory must hold the old identity too, not only the files.
  EXPECT_EQ(EncodeRecord(s->league.TeamTable[At(ours.teams[0])]), bostonBefore);
  // Opening the league again finishes or drops what the stop left: the teams as they were.
  EXPECT_EQ(OpenLeagueFolder(ours.leagueFolder).rfind("A save that was cut short", 0), 0u);
  EXPECT_EQ(Files(ours), before);
}
