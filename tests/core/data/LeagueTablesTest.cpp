/*
 * Checks how a league's teams, game plans, players and daily records are kept in files of
 * fixed-length slots, where record n starts at (n - 1) times the slot length. Each test fills a
 * League in a fresh folder, saves it or writes raw bytes, then reads the result back, often into a
 * second League that shares only the folder path, so a value found there must have come from the
 * file. Texts come back padded with spaces to their field width, so records are compared by their
 * encoded bytes or with the padding spelled out. Other tests cover cut files, refused record
 * numbers and when loaded players must be read again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The folder path ends in '/' because the tests build file paths by appending a bare file name to
// it.
League FreshLeague() {
  League league;
  league.LeagueFolder = test::FreshFolder("league").string() + "/";
  return league;
}

// Replaces the file with the first `n` bytes of `bytes`, which lets a test cut a file in the
// middle of a record. `n` must not exceed the vector's size, as nothing here checks it.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::size_t n) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(n));
}

// Number, names and games all follow from `n`, so a record that lands in the wrong slot shows.
// Team numbers stay within 1 to 30: player 29 gets team 30 and player 30 gets team 1. Spare1495
// lies far back in the record, so its text is lost when a file is cut at byte 760.
PlayerRecord MakePlayer(int n) {
  PlayerRecord p;
  p.FirstName = "First" + std::to_string(n);
  p.LastName = "Last" + std::to_string(n);
  p.RecordNumber = static_cast<std::int16_t>(n);
  p.TeamNumber = static_cast<std::int16_t>(n % 30 + 1);
  p.Stats[1].Games = static_cast<std::int16_t>(n);
  p.Spare1495 = "keep";
  return p;
}

}  // namespace

TEST(LeagueTables, SaveTeamsWritesExactly720RecordsAndLeavesTheFreeAgentPoolAlone) {
  League league = FreshLeague();
  auto path = league.LeagueFolder + "ZOTEAMS";
  // Two slots of sevens: the save has to replace these bytes as well as lengthen the file.
  SaveWholeFile(path, std::vector<std::uint8_t>(3000, 7));  // a shorter file before
  league.TeamTable[1].City = "Springfield";
  league.TeamTable[1].InLeague = 1;
  league.TeamTable[720].Nickname = "Last";
  // Entry 999 lies beyond the 720 saved records. The file size below shows it was not written, and
  // the second league shows that reading leaves its own entry 999 as it was.
  league.TeamTable[999].City = "Free agents";
  SaveTeams(league);
  EXPECT_EQ(fs::file_size(path), 720u * 1500u);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  back.TeamTable[999].City = "Pool kept";
  ReadTeamTable(back);
  EXPECT_EQ(back.TeamTable[1].City, "Springfield" + std::string(9, ' '));
  EXPECT_EQ(back.TeamTable[1].InLeague, 1);
  EXPECT_EQ(back.TeamTable[720].Nickname, "Last" + std::string(16, ' '));
  EXPECT_EQ(back.TeamTable[999].City, "Pool kept");
  // Teams 2 and 360 were never filled, so empty slots must survive the round trip too. Encoding
  // both sides evens out the padding: "Springfield" is 11 letters in memory and 20 characters once
  // read.
  for (int t : {1, 2, 360, 720}) {
    EXPECT_EQ(EncodeRecord(back.TeamTable[t]), EncodeRecord(league.TeamTable[t])) << t;
  }
}

TEST(LeagueTables, TruncatedTeamFileReadsTheMissingPartAsFreeSlots) {
  League league = FreshLeague();
  TeamRecord one, two;
  one.InLeague = 1;
  one.City = "Alpha";
  one.Wins = 40;
  two.InLeague = 1;
  two.City = "Beta";
  two.Roster[29] = 77;   // offset 238
  two.Stats[0].Games = 82;  // offset 240, past the cut
  std::vector<std::uint8_t> bytes = EncodeRecord(one);
  auto b2 = EncodeRecord(two);
  bytes.insert(bytes.end(), b2.begin(), b2.end());
  // The cut at 1740 bytes falls between two fields: Roster[29] fills bytes 238 and 239 of the
  // second record and survives, while Stats[0].Games starts at 240 and is gone.
  WriteBytes(league.LeagueFolder + "zoteams", bytes, 1500 + 240);  // spelled in lower case
  ReadTeamTable(league);
  EXPECT_EQ(league.TeamTable[1].Wins, 40);
  EXPECT_EQ(league.TeamTable[2].City, "Beta" + std::string(16, ' '));
  EXPECT_EQ(league.TeamTable[2].Roster[29], 77);
  // Past the end of the file a number reads as 0 and a text as spaces of its full width, the same
  // as in a slot that was never used.
  EXPECT_EQ(league.TeamTable[2].Stats[0].Games, 0);
  EXPECT_EQ(league.TeamTable[2].ArenaName, std::string(40, ' '));
  EXPECT_EQ(league.TeamTable[3].InLeague, 0);
  EXPECT_EQ(league.TeamTable[720].City, std::string(20, ' '));
  EXPECT_FALSE(fs::exists(league.LeagueFolder + "ZOTEAMS"));  // the file's own spelling was used
}

TEST(LeagueTables, SingleTeamAndPlanRecordsInPlace) {
  League league = FreshLeague();
  league.TeamTable[3].City = "Gamma";
  league.GamePlans[3].FontName = "Arial";
  league.GamePlans[3].StrategySliders[16][10] = 4;
  // Neither file exists yet, so a write of record 3 has to create it and leave the slots of
  // records 1 and 2 as a gap.
  EXPECT_TRUE(WriteTeamRecord(league, 3));
  EXPECT_TRUE(WriteGamePlan(league, 3));
  // Team numbers run from 1 to 720. A number outside them is refused with false, not with an
  // exception.
  EXPECT_FALSE(WriteTeamRecord(league, 0));
  EXPECT_FALSE(WriteGamePlan(league, 721));
  // The plan's own bytes end 13,671 bytes into slot 3.
  EXPECT_EQ(fs::file_size(league.LeagueFolder + "ZOgameplan"), 2u * 15000u + 13671u);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  ReadGamePlans(back);
  EXPECT_TRUE(ReadTeamRecord(back, 3));
  EXPECT_EQ(back.TeamTable[3].City, "Gamma" + std::string(15, ' '));
  EXPECT_EQ(back.GamePlans[3].StrategySliders[16][10], 4);
  EXPECT_EQ(back.GamePlans[3].FontName, "Arial" + std::string(25, ' '));
  EXPECT_EQ(back.GamePlans[4].FontNameMarker, 0);  // past the end
  EXPECT_FALSE(ReadTeamRecord(back, 721));
}

TEST(LeagueTables, GamePlansSaveWholeAndReadBack) {
  League league = FreshLeague();
  league.GamePlans[1].ComputerCoachMarker = 123;
  league.GamePlans[720].CoachEmail = "coach@example.org";
  SaveGamePlans(league);
  // A whole save fills the last slot to its full 15000 bytes, unlike the single write of a plan,
  // which ends the file with the plan's own bytes.
  EXPECT_EQ(fs::file_size(league.LeagueFolder + "ZOgameplan"), 720u * 15000u);
  League back;
  back.LeagueFolder = league.LeagueFolder;
  ReadGamePlans(back);
  EXPECT_EQ(back.GamePlans[1].ComputerCoachMarker, 123);
  EXPECT_EQ(EncodeRecord(back.GamePlans[720]), EncodeRecord(league.GamePlans[720]));
}

TEST(LeagueTables, PlayerDatabaseLoadsEveryRecordByNumber) {
  League league = FreshLeague();
  // Entry 0 is a placeholder that is never saved, so that a player's index equals his record
  // number. Six entries therefore make a file of five records, and loading five records gives a
  // table of six.
  league.PlayerDatabase.push_back(PlayerRecord{});
  for (int n = 1; n <= 5; ++n) league.PlayerDatabase.push_back(MakePlayer(n));
  league.PlayerCount = 5;
  SavePlayerDatabase(league);
  EXPECT_EQ(fs::file_size(league.LeagueFolder + "ZOPLAYER"), 5u * 1500u);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  EXPECT_EQ(PlayerFileRecordCount(back), 5);
  LoadPlayerDatabase(back);
  EXPECT_EQ(back.PlayerCount, 5);
  EXPECT_EQ(back.PlayerFileRecords, 5);
  ASSERT_EQ(back.PlayerDatabase.size(), 6u);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(back.PlayerDatabase[n].RecordNumber, n);
    EXPECT_EQ(EncodeRecord(back.PlayerDatabase[n]), EncodeRecord(league.PlayerDatabase[n])) << n;
  }
}

// The loaded players are kept while the file is the one they were read from: a reader that
// refreshes them reads the file again after any change to it or to the table, and never keeps
// players a commit has changed.
TEST(LeagueTables, PlayerDatabaseIsKeptOnlyWhileTheFileIsUnchanged) {
  // Must run before the load, since a file modified only a moment ago does not let the loaded
  // players count as current.
  const auto settled = [](const League& league) {
    // Modified an hour ago, as a league opened again finds its file.
    fs::last_write_time(league.LeagueFolder + "ZOPLAYER", fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // Builds a new folder and file at each call, so one change in the list below cannot affect the
  // next.
  const auto loaded = [&] {
    League league = FreshLeague();
    league.PlayerDatabase.push_back(PlayerRecord{});
    for (int n = 1; n <= 5; ++n) league.PlayerDatabase.push_back(MakePlayer(n));
    league.PlayerCount = 5;
    SavePlayerDatabase(league);
    settled(league);
    LoadPlayerDatabase(league);
    return league;
  };
  {
    League league = loaded();
    EXPECT_TRUE(PlayerDatabaseCurrent(league));
    // False means that nothing was read again; true, as in the loop below, means that the file was
    // read.
    EXPECT_FALSE(RefreshPlayerDatabase(league)) << "kept";
    EXPECT_TRUE(PlayerDatabaseCurrent(league));
  }
  {
    // A file just written: its modification time may not change with the next write.
    League league = FreshLeague();
    league.PlayerDatabase = {PlayerRecord{}, MakePlayer(1)};
    league.PlayerCount = 1;
    SavePlayerDatabase(league);
    LoadPlayerDatabase(league);
    EXPECT_FALSE(PlayerDatabaseCurrent(league));
  }
  // `what` names the case in a failure message, and `make` does the one thing that must end the
  // players' being current.
  struct Change {
    const char* what;
    std::function<void(League&)> make;
  };
  const std::vector<Change> changes = {
      {"a record written in place", [](League& l) { WritePlayerRecord(l, 2); }},
      {"the file saved whole, the same bytes", [](League& l) { SavePlayerDatabase(l); }},
      {"a commit of the league", [](League& l) {
         // The commit writes a different file from ZOPLAYER, yet the loaded players must still
         // stop counting as current. Passing the league's own `Commits` as the caches ties the
         // commit to this league.
         LeagueCommit commit(fs::path(l.LeagueFolder), CommitOptions{.sync = false, .caches = l.Commits.get()});
         commit.ReplaceFile("ZoOther", "x");
         commit.Commit();
       }},
      {"a change in memory told", [](League& l) { ForgetPlayerFileLoad(l); }},
      {"the table replaced", [](League& l) { l.PlayerDatabase = std::vector<PlayerRecord>(l.PlayerDatabase); }},
      {"a count changed", [](League& l) { l.PlayerCount = 4; }},
      {"another league's folder", [](League& l) {
         // The copy holds the same bytes, so equal content is not enough to keep players loaded
         // from another folder.
         const std::string other = test::FreshFolder("other").string() + "/";
         fs::copy_file(l.LeagueFolder + "ZOPLAYER", other + "ZOPLAYER");
         l.LeagueFolder = other;
       }},
  };
  for (const Change& change : changes) {
    League league = loaded();
    // Without this check, a league that was never current would pass the expectation after the
    // change for the wrong reason.
    ASSERT_TRUE(PlayerDatabaseCurrent(league)) << change.what;
    change.make(league);
    EXPECT_FALSE(PlayerDatabaseCurrent(league)) << change.what;
    EXPECT_TRUE(RefreshPlayerDatabase(league)) << change.what;
  }
  // What a commit wrote is what the refresh gives.
  League league = loaded();
  // The change is made to a copy and the table entry stays as loaded, so the new name can reach
  // the table only through the file.
  PlayerRecord changed = league.PlayerDatabase[3];
  changed.LastName = "Commit";
  LeagueCommit commit(fs::path(league.LeagueFolder), CommitOptions{.sync = false, .caches = league.Commits.get()});
  commit.WriteRecord("ZOPLAYER", PlayerRecord::kFileLength, 3, changed);
  commit.Commit();
  EXPECT_TRUE(RefreshPlayerDatabase(league));
  EXPECT_EQ(league.PlayerDatabase[3].LastName.substr(0, 7), "Commit ");
}

// A big league's player file (over 8 MB) is read on several threads: every record still lands
// in its own slot, and a last record cut short reads as it does from a small file.
TEST(LeagueTables, BigPlayerFileLoadsEveryRecordInItsSlot) {
  constexpr int kPlayers = 6001;  // 9 MB
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= kPlayers; ++n) {
    auto one = EncodeRecord(MakePlayer(n));
    // An encoded record can be shorter than its slot, so it is filled up with zeros to keep the
    // next one at a multiple of 1500.
    one.resize(1500, 0);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  // Cutting 740 bytes leaves 760 of the last record, more than half a slot, so it still counts and
  // both rounds expect 6001 players.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{740}}) {
    League league = FreshLeague();
    WriteBytes(league.LeagueFolder + "ZOPLAYER", bytes, bytes.size() - cut);
    LoadPlayerDatabase(league);
    ASSERT_EQ(league.PlayerCount, kPlayers) << cut;
    ASSERT_EQ(league.PlayerDatabase.size(), static_cast<std::size_t>(kPlayers) + 1);
    int misplaced = 0;
    // The last record is left out because the cut takes its later fields. Counting the misplaced
    // ones gives a single failure instead of thousands.
    for (int n = 1; n < kPlayers; ++n)
      if (league.PlayerDatabase[n].RecordNumber != n || league.PlayerDatabase[n].Stats[1].Games != n) ++misplaced;
    EXPECT_EQ(misplaced, 0) << cut;
    const PlayerRecord& last = league.PlayerDatabase[kPlayers];
    // The name lies before the cut and reads whole in both rounds: 9 characters and 6 spaces fill
    // its width of 15.
    EXPECT_EQ(last.FirstName, "First" + std::to_string(kPlayers) + std::string(6, ' ')) << cut;
    EXPECT_EQ(last.Spare1495, cut == 0 ? "keep" : "    ") << cut;
  }
}

// A big save (encoded on several threads, a record straight into its slot) writes each record's
// own bytes, texts through the code page and cut to their width, and reads back to them.
TEST(LeagueTables, BigPlayerFileSavesEachRecordsOwnBytes) {
  constexpr int kPlayers = 6001;  // 9 MB
  League league = FreshLeague();
  league.PlayerDatabase.push_back(PlayerRecord{});
  for (int n = 1; n <= kPlayers; ++n) {
    PlayerRecord p = MakePlayer(n);
    // Records 7, 1007 and so on up to 5007 get a letter outside ASCII, and the record after each
    // gets a last name twice as long as its field.
    if (n % 1000 == 7) p.FirstName = "Zo\u00eb";
    if (n % 1000 == 8) p.LastName = std::string(40, 'x');
    // A different negative number in each record, so bytes taken from a neighbour show.
    p.Stats[0].Minutes = static_cast<std::int16_t>(-n);
    league.PlayerDatabase.push_back(std::move(p));
  }
  league.PlayerCount = kPlayers;
  SavePlayerDatabase(league);

  // The file is read raw, without the load functions, so an error in saving cannot be hidden by a
  // matching one in loading.
  std::ifstream in(league.LeagueFolder + "ZOPLAYER", std::ios::binary);
  const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kPlayers) * 1500u);
  int wrong = 0;
  for (int n = 1; n <= kPlayers; ++n) {
    std::vector<std::uint8_t> own = EncodeRecord(league.PlayerDatabase[n]);
    own.resize(1500, 0);
    if (!std::equal(own.begin(), own.end(), file.begin() + static_cast<std::ptrdiff_t>(n - 1) * 1500)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  // Record 7's first name: its "e" with diaeresis one byte of the code page.
  const auto first = static_cast<std::size_t>(LayoutOf<PlayerRecord>().Offset("FirstName"));
  // Record 7 starts at byte 6 * 1500 = 9000, and the 2 steps over "Zo". UTF-8 would take two bytes
  // for this letter.
  EXPECT_EQ(file[6 * 1500 + first + 2], 0xEB);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadPlayerDatabase(back);
  ASSERT_EQ(back.PlayerCount, kPlayers);
  EXPECT_EQ(Trim(back.PlayerDatabase[1007].FirstName), "Zo\u00eb");
  EXPECT_EQ(back.PlayerDatabase[1008].LastName, std::string(20, 'x'));
  int differ = 0;
  // The saved league still holds the 40-letter names and the loaded one 20 letters. They encode
  // alike because encoding cuts to the field width.
  for (int n = 1; n <= kPlayers; ++n)
    if (EncodeRecord(back.PlayerDatabase[n]) != EncodeRecord(league.PlayerDatabase[n])) ++differ;
  EXPECT_EQ(differ, 0);
}

TEST(LeagueTables, ShortPlayerFileCountsByTheRoundingRuleAndReadsEmptyPastTheEnd) {
  League league = FreshLeague();
  std::vector<std::uint8_t> bytes;
  for (int n = 1; n <= 3; ++n) {
    auto one = EncodeRecord(MakePlayer(n));
    one.resize(1500, 0);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  // 3760 bytes are about 2.51 slots, which rounds to 3 records, so the cut third player is kept
  // with what is left of him.
  WriteBytes(league.LeagueFolder + "ZOPLAYER", bytes, 2 * 1500 + 760);  // record 3 cut after 760 bytes
  LoadPlayerDatabase(league);
  ASSERT_EQ(league.PlayerCount, 3);
  EXPECT_EQ(league.PlayerDatabase[3].FirstName, "First3" + std::string(9, ' '));
  EXPECT_EQ(league.PlayerDatabase[3].RecordNumber, 0);
  EXPECT_EQ(league.PlayerDatabase[3].Spare1495, "    ");
  // 749 bytes are less than half a slot: no record at all.
  League tiny = FreshLeague();
  // 749 / 1500 is just under one half and rounds to 0. Only the placeholder entry 0 remains in the
  // table.
  WriteBytes(tiny.LeagueFolder + "ZOPLAYER", bytes, 749);
  LoadPlayerDatabase(tiny);
  EXPECT_EQ(tiny.PlayerCount, 0);
  EXPECT_EQ(tiny.PlayerDatabase.size(), 1u);
}

TEST(LeagueTables, MissingPlayerFileIsCreatedEmpty) {
  League league = FreshLeague();
  // Players left from before, which the load has to clear away even though there is no file to
  // read.
  league.PlayerDatabase.assign(10, MakePlayer(9));
  league.PlayerCount = 9;
  // A folder that holds no league (no team file) reads as empty and gets no file.
  LoadPlayerDatabase(league);
  EXPECT_EQ(league.PlayerCount, 0);
  EXPECT_EQ(league.PlayerDatabase.size(), 1u);
  EXPECT_FALSE(fs::exists(league.LeagueFolder + "ZOPLAYER"));
  // A league's folder gets its empty player file.
  WriteBytes(league.LeagueFolder + "ZOTEAMS", std::vector<std::uint8_t>(100, ' '), 100);
  LoadPlayerDatabase(league);
  EXPECT_EQ(league.PlayerCount, 0);
  EXPECT_TRUE(fs::exists(league.LeagueFolder + "ZOPLAYER"));
}

TEST(LeagueTables, SinglePlayerRecordsInPlace) {
  League league = FreshLeague();
  // Four entries are indexes 0 to 3, which is why writing record 4 below is refused.
  league.PlayerDatabase.assign(4, PlayerRecord{});
  league.PlayerDatabase[3] = MakePlayer(3);
  EXPECT_TRUE(WritePlayerRecord(league, 3));
  EXPECT_FALSE(WritePlayerRecord(league, 4));  // no such database entry
  EXPECT_FALSE(WritePlayerRecord(league, 0));

  League back;
  back.LeagueFolder = league.LeagueFolder;
  EXPECT_TRUE(ReadPlayerRecord(back, 3));
  // The table of `back` was empty, so reading record 3 had to lengthen it to hold index 3.
  ASSERT_EQ(back.PlayerDatabase.size(), 4u);
  EXPECT_EQ(back.PlayerDatabase[3].LastName, "Last3" + std::string(15, ' '));
  EXPECT_TRUE(ReadPlayerRecord(back, 1));  // the gap reads as an empty record
  EXPECT_EQ(back.PlayerDatabase[1].TeamNumber, 0);
  EXPECT_FALSE(ReadPlayerRecord(back, 50001));
}

TEST(LeagueTables, DailyRecordsByPlayerRecordNumber) {
  League league = FreshLeague();
  DailyRecord d;
  // Sets the marker to 99, which tells a record in use from the zeros read for a player without
  // one.
  d.SetUpIfNeeded();
  d.AddDate(SeasonDate(1, 2));
  EXPECT_TRUE(WriteDailyRecord(league, 4, d));
  EXPECT_FALSE(WriteDailyRecord(league, 0, d));
  // Record 4 starts at byte 1500 and only its own 203 bytes are written, so the file ends at 1703.
  // Record 9 would start at 4000, past that end, and reads as empty without an error.
  EXPECT_EQ(fs::file_size(league.LeagueFolder + "ZoDaily"), 3u * 500u + 203u);
  DailyRecord back = ReadDailyRecord(league, 4);
  EXPECT_EQ(back.InitMarker, 99);
  EXPECT_EQ(back.InactiveDates[0], 502);
  DailyRecord beyond = ReadDailyRecord(league, 9);  // a new player: not set up yet
  EXPECT_EQ(beyond.InitMarker, 0);
  EXPECT_FALSE(beyond.HasDate(502));
}

// A league with no folder set throws, whereas a file missing from a given folder simply reads as
// empty.
TEST(LeagueTables, NoLeagueFolderIsAnError) {
  League league;
  EXPECT_THROW(ReadTeamTable(league), FileError);
  EXPECT_THROW(LoadPlayerDatabase(league), FileError);
}

TEST(LeagueTables, PlayerCountBeyondTheTableSavesNothing) {
  League league = FreshLeague();
  league.PlayerDatabase.assign(3, MakePlayer(1));
  SaveWholeFile(league.LeagueFolder + "ZOPLAYER", std::vector<std::uint8_t>(1500, 9));
  // The table has entries 0 to 2 only, so players 3 to 5 do not exist. The save must notice this
  // before it touches the old file, whose single record has to remain.
  league.PlayerCount = 5;
  EXPECT_THROW(SavePlayerDatabase(league), FileError);
  EXPECT_EQ(fs::file_size(league.LeagueFolder + "ZOPLAYER"), 1500u);  // the old file is whole
}
