// Saving and restoring the players' photo assignments.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhotoAssignmentRecord.h"
#include "data/RecordFile.h"
#include "league/PhotoAssignments.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Pins where each field starts, since files already saved are read by these positions. The gaps
// are the widths: 15 and 15 for the names, 20 and 3 for the team, two bytes for each number, 30
// for the photo.
TEST(PhotoAssignments, RecordLayout) {
  const FieldLayout layout = LayoutOf<PhotoAssignmentRecord>();
  struct Field {
    const char* name;
    long long offset;
  };
  for (const Field& f : {Field{"FirstName", 0}, Field{"LastName", 15}, Field{"TeamName", 30}, Field{"TeamAbbreviation", 50},
                         Field{"FieldGoalsAttempted", 53}, Field{"Minutes", 55}, Field{"PhotoFile", 57}, Field{"Reserved", 87}})
    EXPECT_EQ(layout.Offset(f.name), f.offset) << f.name;
  EXPECT_EQ(RecordBytes<PhotoAssignmentRecord>(), PhotoAssignmentRecord::kSize);
}

TEST(PhotoAssignments, RecordCountOfAFile) {
  struct Case {
    unsigned long long length;
    long long count;
  };
  // A last, incomplete record counts once 45 of its 150 bytes are there: 194 = 150 + 44 gives 1,
  // while 195 gives 2. The count itself has no upper limit at 30,000; that one belongs to
  // restoring.
  for (const Case& c : {Case{0, 0}, Case{44, 0}, Case{45, 1}, Case{150, 1}, Case{194, 1}, Case{195, 2}, Case{300, 2},
                        Case{150ull * 40000, 40000}})
    EXPECT_EQ(PhotoAssignmentCount(c.length), c.count) << c.length;
}

struct PhotoLeague {
  Session s;
  test::TestLeague league;
  // Teams and players are loaded after the league is opened, as both come from its folder. The
  // checks are EXPECT because the ASSERT macros cannot be used in a constructor.
  PhotoLeague() {
    league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 4});
    EXPECT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
    EXPECT_EQ(LoadLeagueTeams(s), "");
    LoadPlayerDatabase(s.league);
  }
  // Players in memory are numbered from 1, while File() returns them from index 0, so player k is
  // entry k - 1 there.
  PlayerRecord& Player(int k) { return s.league.PlayerDatabase[static_cast<std::size_t>(k)]; }
  std::vector<PlayerRecord> File() const {
    return ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
};

TEST(PhotoAssignments, TeamFieldsOfTheSavedRecord) {
  PhotoLeague l;
  TeamRecord& t201 = l.s.league.TeamTable[201];
  t201.City = FixedText("Far City", 20);
  t201.Abbreviation = "FCY";
  const TeamRecord& t1 = l.s.league.TeamTable[1];
  struct Case {
    int team;
    std::string name, abbreviation;
  };
  // 99 stands for the free agents and is saved as "FA". The last four numbers name no team here
  // and leave both fields blank.
  for (const Case& c : {Case{1, Trim(t1.City), Trim(t1.Abbreviation)}, Case{201, "Far City", "FCY"}, Case{99, "FA", "FA"},
                        Case{999, "", ""}, Case{81, "", ""}, Case{1001, "", ""}, Case{0, "", ""}}) {
    PlayerRecord p = l.Player(1);
    p.TeamNumber = static_cast<std::int16_t>(c.team);
    const PhotoAssignmentRecord r = PhotoAssignmentOf(l.s.league, p);
    EXPECT_EQ(Trim(r.TeamName), c.name) << c.team;
    EXPECT_EQ(Trim(r.TeamAbbreviation), c.abbreviation) << c.team;
  }
}

TEST(PhotoAssignments, SaveAndRestoreGiveThePhotosBack) {
  PhotoLeague l;
  const int n = l.s.league.PlayerCount;
  // Set in memory and not written to the player file, so the save below has to take the photos
  // from the loaded table.
  for (int k = 1; k <= n; ++k) l.Player(k).PhotoFile = FixedText("photo" + std::to_string(k) + ".jpg", 25);
  // A last name longer than 15 characters is matched by its first 15.
  l.Player(2).LastName = FixedText("Abcdefghijklmnopqrs", 20);
  SavePhotoAssignments(l.s.league);
  const fs::path file = ResolveInFolder(l.league.folder, kPhotoAssignmentsFile);
  ASSERT_EQ(fs::file_size(file), static_cast<std::uintmax_t>(150 * n));
  const std::string bytes = ReadWholeFile(file);
  EXPECT_EQ(bytes.substr(57, 30), FixedText("photo1.jpg", 30));
  EXPECT_EQ(bytes.substr(87, 30), std::string(30, '\0'));
  // The last name of the second record: 150 bytes for the first, then 15 for the first name. The
  // 19 letters are cut to 15, and restoring must cut the player's name alike to find him.
  EXPECT_EQ(bytes.substr(150 + 15, 15), "Abcdefghijklmno");
  ASSERT_TRUE(PhotoAssignmentsPresent(l.s.league));

  // The photos change; a player whose minutes changed since no longer matches.
  for (int k = 1; k <= n; ++k) l.Player(k).PhotoFile = FixedText("other.jpg", 25);
  // Minutes are part of what identifies a player, so one more is enough to lose the match; he
  // keeps "other.jpg" and the count is n - 1.
  l.Player(3).Stats[0].Minutes = static_cast<std::int16_t>(l.Player(3).Stats[0].Minutes + 1);
  SavePlayerDatabase(l.s.league);
  EXPECT_EQ(RestorePhotoAssignments(l.s.league), n - 1);
  const std::vector<PlayerRecord> after = l.File();
  for (int k = 1; k <= n; ++k) {
    const std::string expected = k == 3 ? "other.jpg" : "photo" + std::to_string(k) + ".jpg";
    EXPECT_EQ(Trim(after[static_cast<std::size_t>(k - 1)].PhotoFile), expected) << k;
    EXPECT_EQ(Trim(l.Player(k).PhotoFile), expected) << k;
  }
}

TEST(PhotoAssignments, TwinsTakeTheFirstPhotoAndOnlyTheFirst30000AreRead) {
  PhotoLeague l;
  // A copy, because player 1's photo is overwritten in the loop while the saved records must go on
  // describing him.
  const PlayerRecord one = l.Player(1);
  auto saved = [&](const std::string& photo) {
    PhotoAssignmentRecord r = PhotoAssignmentOf(l.s.league, one);
    r.PhotoFile = FixedText(photo, 30);
    return r;
  };
  PhotoAssignmentRecord nobody = saved("nobody.jpg");
  nobody.FirstName = FixedText("Nobody", 15);
  struct Case {
    int at;            // the 1-based record the first match is in
    int records;       // records in the file
    bool restored;
  };
  // The second row puts the match in the last record that is read, the third one place beyond it.
  // The first two also hold a later match, which has to lose.
  for (const Case& c : {Case{2, 3, true}, Case{30000, 30001, true}, Case{30001, 30001, false}}) {
    SCOPED_TRACE(c.at);
    std::vector<PhotoAssignmentRecord> records(static_cast<std::size_t>(c.records), nobody);
    records[static_cast<std::size_t>(c.at - 1)] = saved("first.jpg");
    if (c.at < c.records) records[static_cast<std::size_t>(c.at)] = saved("second.jpg");
    SaveRecords(ResolveInFolder(l.league.folder, kPhotoAssignmentsFile), PhotoAssignmentRecord::kFileLength, records);
    // Player 2 is player 1's twin.
    PlayerRecord& twin = l.Player(2);
    // Both names and the statistics line are copied, since the saved shots and minutes have to
    // match as well. One saved record then serves both players, hence the 2.
    twin.FirstName = one.FirstName;
    twin.LastName = one.LastName;
    twin.Stats[0] = one.Stats[0];
    l.Player(1).PhotoFile = twin.PhotoFile = FixedText("before.jpg", 25);
    SavePlayerDatabase(l.s.league);
    EXPECT_EQ(RestorePhotoAssignments(l.s.league), c.restored ? 2 : 0);
    for (int k : {1, 2}) EXPECT_EQ(Trim(l.File()[static_cast<std::size_t>(k - 1)].PhotoFile), c.restored ? "first.jpg" : "before.jpg");
  }
}

TEST(PhotoAssignments, AnEmptySaveCountsAsNoFile) {
  PhotoLeague l;
  EXPECT_FALSE(PhotoAssignmentsPresent(l.s.league));
  const int players = l.s.league.PlayerCount;
  // Saving with no players still creates a file, of zero bytes, and presence is judged by length
  // and not by existence.
  l.s.league.PlayerCount = 0;
  SavePhotoAssignments(l.s.league);
  EXPECT_EQ(fs::file_size(ResolveInFolder(l.league.folder, kPhotoAssignmentsFile)), 0u);
  EXPECT_FALSE(PhotoAssignmentsPresent(l.s.league));
  // Presence starts at 100 bytes, a stricter limit than the 45 that make a record count: 99 bytes
  // would count as one record but not as a file.
  SaveWholeFile(ResolveInFolder(l.league.folder, kPhotoAssignmentsFile), std::string(99, 'x'));
  EXPECT_FALSE(PhotoAssignmentsPresent(l.s.league));
  SaveWholeFile(ResolveInFolder(l.league.folder, kPhotoAssignmentsFile), std::string(100, 'x'));
  EXPECT_TRUE(PhotoAssignmentsPresent(l.s.league));
  l.s.league.PlayerCount = players;
  EXPECT_EQ(PhotosNotFoundText("/x/Alpha/"), "Photo-Assignments file not found in /x/Alpha/!");
}

}  // namespace
}  // namespace zo
