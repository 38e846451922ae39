// The league folder's tidying commands: the player-file clean-up, the recent list, the
// original-team abbreviations; the clean-up refused, changing nothing, while a league file is damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "league/FolderMaintenance.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// Reads the player file from disk, apart from the session. Record n is at index n - 1 here but at
// index n in the session's PlayerDatabase, whose slot 0 is no player; hence the "- 1" wherever a
// record number indexes this result.
std::vector<PlayerRecord> PlayerFile(const test::TestLeague& league) {
  return ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
}

// A removed player keeps his place in the file, so that the record numbers held by rosters still
// point to the right men. Removal shows as team 0 with both names blank; the names are trimmed
// because they may be padded.
bool Blanked(const PlayerRecord& p) {
  return p.TeamNumber == 0 && Trim(p.FirstName).empty() && Trim(p.LastName).empty();
}

TEST(FolderMaintenance, CleanUpRemovesDuplicatesAndPlayersOfNoRoster) {
  // Two records with the same name and the same Stats[0] are duplicates, and the games in Stats[1]
  // decide which goes. With none in either, the later record goes; with games in one, the other
  // goes; with games in both, both stay.
  struct Case {
    int earlierReplayGames;
    int laterReplayGames;
    bool earlierGoes;
    bool laterGoes;
  };
  for (const Case& c : {Case{0, 0, false, true}, Case{5, 0, false, true}, Case{0, 4, true, false},
                        Case{3, 4, false, false}}) {
    SCOPED_TRACE(std::to_string(c.earlierReplayGames) + "/" + std::to_string(c.laterReplayGames));
    Session s;
    const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 4});
    ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
    ASSERT_EQ(LoadLeagueTeams(s), "");
    LoadPlayerDatabase(s.league);
    auto& db = s.league.PlayerDatabase;
    const int earlier = league.players[0][0];
    const int later = league.players[0][2];
    // These are references into the database vector. The push_back calls further down may move its
    // storage, so a, b and other must not be used after them.
    PlayerRecord& a = db[static_cast<std::size_t>(earlier)];
    PlayerRecord& b = db[static_cast<std::size_t>(later)];
    b.FirstName = a.FirstName;
    b.LastName = a.LastName;
    b.Stats[0] = a.Stats[0];
    a.Stats[1].Games = static_cast<std::int16_t>(c.earlierReplayGames);
    b.Stats[1].Games = static_cast<std::int16_t>(c.laterReplayGames);
    // A twin with other minutes is another player.
    PlayerRecord& other = db[static_cast<std::size_t>(league.players[0][3])];
    other.FirstName = a.FirstName;
    other.LastName = a.LastName;
    other.Stats[0] = a.Stats[0];
    other.Stats[0].Minutes = static_cast<std::int16_t>(a.Stats[0].Minutes + 1);
    // A free agent and a released player on no roster.
    PlayerRecord freeAgent = a;
    // Team 999 marks a free agent, who is kept although no roster lists him; 1005 on no roster is
    // removed. Both get a last name of their own, or they would match the record they are copied
    // from.
    freeAgent.TeamNumber = 999;
    freeAgent.LastName = FixedText("Agent", 20);
    PlayerRecord released = a;
    released.TeamNumber = 1005;
    released.LastName = FixedText("Released", 20);
    // Each with its own record number, as the file's own records carry.
    freeAgent.RecordNumber = s.league.PlayerCount + 1;
    released.RecordNumber = s.league.PlayerCount + 2;
    db.push_back(freeAgent);
    db.push_back(released);
    // The count has to grow with the vector, which holds one slot more than there are players.
    s.league.PlayerCount += 2;
    SavePlayerDatabase(s.league);
    // Read back after the save, so that before and after both show what the file holds.
    const std::vector<PlayerRecord> before = PlayerFile(league);

    const CleanLeagueResult r = CleanLeagueFolderRoutine(s);
    const std::vector<PlayerRecord> after = PlayerFile(league);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(Blanked(after[static_cast<std::size_t>(earlier - 1)]), c.earlierGoes);
    EXPECT_EQ(Blanked(after[static_cast<std::size_t>(later - 1)]), c.laterGoes);
    EXPECT_EQ(r.DuplicatesRemoved, (c.earlierGoes || c.laterGoes) ? 1 : 0);
    // The released player is blanked in each case and a duplicate adds one more: 2 in the first
    // three cases, 1 when both twins have games.
    EXPECT_EQ(r.RecordsBlanked, 1 + (c.earlierGoes || c.laterGoes ? 1 : 0));
    // The two were pushed last, free agent first, so they are the last two records of the file.
    const std::size_t agent = before.size() - 2, gone = before.size() - 1;
    EXPECT_EQ(after[agent].TeamNumber, 999);
    EXPECT_EQ(Trim(after[agent].LastName), "Agent");
    EXPECT_TRUE(Blanked(after[gone]));
    // A blanked record keeps the rest of its fields.
    EXPECT_EQ(after[gone].Stats[0].Minutes, before[gone].Stats[0].Minutes);
    EXPECT_EQ(after[gone].RecordNumber, before[gone].RecordNumber);
    // Records not judged above must be unchanged in their encoded form. That includes the twin
    // with one more minute, which has no check of its own.
    for (std::size_t k = 0; k < before.size(); ++k) {
      if (k == agent || k == gone || int(k + 1) == earlier || int(k + 1) == later) continue;
      EXPECT_EQ(EncodeRecord(after[k]), EncodeRecord(before[k])) << "record " << k + 1;
    }
    // The session's players are the file's.
    EXPECT_EQ(Blanked(s.league.PlayerDatabase[static_cast<std::size_t>(later)]), c.laterGoes);
  }
}

// A released player on no roster, with the rules file damaged: the clean-up is refused before it
// blanks him in the session or on file; the rules put back, it is refused until the league is
// opened again from its files, and then it blanks him.
TEST(FolderMaintenance, CleanUpWaitsWhileALeagueFileIsDamaged) {
  Session s;
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 4});
  ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  LoadPlayerDatabase(s.league);
  // A copy, not a reference: the push_back below may move the database. The new last name keeps
  // him from being a duplicate of the man he was copied from.
  PlayerRecord released = s.league.PlayerDatabase[static_cast<std::size_t>(league.players[0][0])];
  released.TeamNumber = 1005;
  released.LastName = FixedText("Released", 20);
  released.RecordNumber = s.league.PlayerCount + 1;
  s.league.PlayerDatabase.push_back(released);
  s.league.PlayerCount += 1;
  SavePlayerDatabase(s.league);
  // He was added last, so the count is also his record number.
  const int record = s.league.PlayerCount;

  const fs::path rules = ResolveInFolder(league.folder, "ZORULES");
  const std::string wholeRules = ReadWholeFile(rules);
  // Extra bytes at the end are enough for the check to fail, and the whole text is kept to put the
  // file back later.
  SaveWholeFile(rules, wholeRules + "damage");
  ASSERT_FALSE(CheckLeagueFiles(s.league));
  // Taken after the save and before the first attempt, so that both refusals are measured against
  // the same bytes.
  const std::string players = ReadWholeFile(ResolveInFolder(league.folder, "ZOPLAYER"));
  EXPECT_THROW(CleanLeagueFolderRoutine(s), DamagedLeagueRefusal);
  // Compared with == inside EXPECT_TRUE, so a failure prints the message and not the contents of
  // two player files.
  EXPECT_TRUE(ReadWholeFile(ResolveInFolder(league.folder, "ZOPLAYER")) == players) << "the player file was written";
  EXPECT_FALSE(Blanked(s.league.PlayerDatabase[static_cast<std::size_t>(record)])) << "blanked in the session";

  SaveWholeFile(rules, wholeRules);
  // The file is whole again, but the session still counts the league as damaged. Its memory dates
  // from before the repair, so a refusal here is expected until ReopenLeague.
  EXPECT_THROW(CleanLeagueFolderRoutine(s), DamagedLeagueRefusal);
  EXPECT_TRUE(ReadWholeFile(ResolveInFolder(league.folder, "ZOPLAYER")) == players) << "the player file was written";
  ASSERT_TRUE(ReopenLeague(s).switched);
  LoadPlayerDatabase(s.league);
  EXPECT_EQ(CleanLeagueFolderRoutine(s).RecordsBlanked, 1);
  EXPECT_TRUE(Blanked(PlayerFile(league)[static_cast<std::size_t>(record - 1)]));
}

TEST(FolderMaintenance, ARosterListingOneRecordTwiceKeepsHim) {
  Session s;
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 3});
  ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  ASSERT_EQ(LoadLeagueTeams(s), "");
  TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(league.teams[0])];
  // Slot 5 lies past the three players built for the team. The second listing matches the first in
  // name and statistics, and a clean-up that compared roster entries without comparing record
  // numbers would blank the man as his own duplicate.
  team.Roster[5] = team.Roster[0];
  CleanLeagueFolderRoutine(s);
  EXPECT_FALSE(Blanked(PlayerFile(league)[static_cast<std::size_t>(team.Roster[0] - 1)]));
}

TEST(FolderMaintenance, ClearingTheRecentListKeepsTheActiveLeague) {
  Session s;
  const test::TestLeague first = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
  const test::TestLeague second = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2, .seed = 3});
  ASSERT_TRUE(OpenRecentLeague(s, first.leagueFolder).switched);
  ASSERT_TRUE(OpenRecentLeague(s, second.leagueFolder).switched);
  // Opening the second league moved the first to entry 2. Without this check the loop below could
  // pass on a list that had nothing to clear.
  ASSERT_EQ(s.settings.RecentLeagues[2], first.leagueFolder);
  ClearListOfRecentSeasons(s);
  EXPECT_EQ(s.league.LeagueFolder, second.leagueFolder);
  for (std::size_t k = 2; k < s.settings.RecentLeagues.size(); ++k) EXPECT_EQ(Trim(s.settings.RecentLeagues[k]), "") << k;
  // Read again, as the front page does: the same league is active and nothing else is listed.
  Session again;
  again.settings = s.settings;
  // The copied entries are emptied first, so whatever the list holds after loading was read from
  // storage and not carried over from the first session.
  for (std::string& e : again.settings.RecentLeagues) e.clear();
  LoadRecentLeagues(again.settings, again.league);
  EXPECT_EQ(again.league.LeagueFolder, second.leagueFolder);
  EXPECT_EQ(Trim(again.settings.RecentLeagues[2]), "");
}

TEST(FolderMaintenance, OriginalTeamsAreClearedInEveryRecord) {
  Session s;
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
  ASSERT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  LoadPlayerDatabase(s.league);
  // 40,000 records, past the old 16-bit stop at 32,000.
  const PlayerRecord model = s.league.PlayerDatabase[1];
  // Slot 0 plus 40,000 players, each a copy of record 1.
  s.league.PlayerDatabase.resize(40001, model);
  for (int k = 1; k <= 40000; ++k) {
    PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(k)];
    // The field is 16 bits wide and cannot hold 40,000, so the numbers start again at 0 at every
    // 30,000th record. They repeat, and clearing must therefore go by place in the file.
    p.RecordNumber = static_cast<std::int16_t>(k % 30000);
    // Every seventh record is already blank, so the command meets both kinds.
    p.OriginalTeam = k % 7 == 0 ? "   " : "BOS";
  }
  s.league.PlayerCount = 40000;
  SavePlayerDatabase(s.league);
  const std::vector<PlayerRecord> before = PlayerFile(league);
  ClearOriginalTeamAbbreviations(s);
  const std::vector<PlayerRecord> after = PlayerFile(league);
  ASSERT_EQ(after.size(), 40000u);
  // The first and last records, and the pair on either side of 32,000: index 31999 is record
  // 32,000 and index 32000 is record 32,001.
  for (std::size_t k : {std::size_t{0}, std::size_t{31999}, std::size_t{32000}, std::size_t{39999}}) {
    EXPECT_EQ(after[k].OriginalTeam, "   ") << k;
    // The earlier record with just this field changed; equal encodings show that nothing else in
    // the record was touched.
    PlayerRecord expected = before[k];
    expected.OriginalTeam = "   ";
    EXPECT_EQ(EncodeRecord(after[k]), EncodeRecord(expected)) << k;
  }
  // ASSERT stops at the first wrong record, where EXPECT could print thousands of failures.
  for (const PlayerRecord& p : after) ASSERT_EQ(p.OriginalTeam, "   ");
  EXPECT_EQ(s.league.PlayerDatabase[40000].OriginalTeam, "   ");
}

}  // namespace
}  // namespace zo
