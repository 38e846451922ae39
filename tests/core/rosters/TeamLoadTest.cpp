/*
 * Loads and saves teams against the files of a generated league. LoadTeam fills the team table,
 * game plan and roster block from the files; tests change those in memory, and SaveTeam writes
 * them back or refuses. Most checks compare whole files byte by byte, so a stray write anywhere is
 * seen. A block is tied to the league as it was opened: after a reopening it has to be loaded
 * again before it can be saved. The last test stops a save at each of its writes and recovers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <stdexcept>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

using namespace zo;

namespace {

// The four files that a team save can change; the comparisons below run over them.
const char* const kTeamFiles[] = {"ZOTEAMS", "ZOgameplan", "ZOPLAYER", "ZoDaily"};

// A copy of the files' full contents at one moment, to be compared with a later one.
struct Files {
  std::map<std::string, std::string> bytes;
  static Files Of(const test::TestLeague& league) {
    Files f;
    for (const char* name : kTeamFiles) f.bytes[name] = test::LeagueFileBytes(league, name);
    return f;
  }
};

// Offsets at which two byte strings differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
  std::vector<std::size_t> out;
  // Runs to the longer length, so bytes added or cut at the end count as differences too.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) out.push_back(i);
  return out;
}

class TeamLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 12, .seasonYear = 2010});
    test::OpenTestLeague(session, league);
  }
  // Opens the file anew for each call, so it returns what is stored on disk and not what the
  // session holds in memory.
  PlayerRecord FilePlayer(int record) {
    RecordFile f(LeagueFile(session.league, kPlayerFile), PlayerRecord::kFileLength);
    return f.Read<PlayerRecord>(record);
  }
  // A failed ASSERT here leaves only this helper, so the calling test carries on after it.
  void Save(int side, int team) {
    SaveTeamResult r = SaveTeam(session, side, team);
    ASSERT_TRUE(r.saved()) << r.message;
  }
  test::TestLeague league;
  Session session;
};

}  // namespace

TEST_F(TeamLoadTest, LoadsTeamPlayersAndDailyRecordsIntoTheBlock) {
  const int team = league.teams[1];
  LoadTeam(session, 1, team);
  const TeamRecord& t = session.league.TeamTable[static_cast<std::size_t>(team)];
  EXPECT_EQ(Trim(t.City), "Chicago");
  const RosterBlock& block = session.Rosters[1];
  for (int k = 1; k <= 12; ++k) {
    // Slot k holds the team's k-th player, at index k - 1 in the builder's list.
    EXPECT_EQ(block[k].RecordNumber, league.players[1][static_cast<std::size_t>(k - 1)]) << k;
    EXPECT_EQ(block[k].TeamNumber, team);
    EXPECT_EQ(block.DailyRecords[static_cast<std::size_t>(k)].InitMarker, DailyRecord::kSetUp);
  }
  EXPECT_TRUE(block.DailyRecords[3].HasDate(SeasonDate(1, 15)));  // the builder's daily date
  // The team has 12 players, so slot 13 must be empty.
  EXPECT_EQ(block[13].TeamNumber, 0);
  EXPECT_EQ(session.league.GamePlans[static_cast<std::size_t>(team)].ComputerCoachMarker,
            GamePlanRecord::kComputerCoachDone);
}

TEST_F(TeamLoadTest, ChangeSaveReloadKeepsTheChangeAndNothingElse) {
  const int team = league.teams[2];
  LoadTeam(session, 2, team);
  Save(2, team);  // the first load's repairs are now in the files
  const Files before = Files::Of(league);

  LoadTeam(session, 2, team);
  PlayerRecord& p = session.Rosters[2][5];
  const int record = p.RecordNumber;
  // Age takes one byte in the record, so exactly one byte of the player file may change.
  p.Age = static_cast<std::uint8_t>(p.Age + 3);
  Save(2, team);

  const Files after = Files::Of(league);
  for (const char* name : {"ZOTEAMS", "ZOgameplan", "ZoDaily"})
    EXPECT_EQ(before.bytes.at(name), after.bytes.at(name)) << name;
  auto diff = Differences(before.bytes.at("ZOPLAYER"), after.bytes.at("ZOPLAYER"));
  // Records are counted from 1: record 3 starts after two record lengths, and the field's own
  // offset is added to that.
  const auto ageAt = static_cast<std::size_t>(record - 1) * PlayerRecord::kFileLength +
                     static_cast<std::size_t>(LayoutOf<PlayerRecord>().Offset("Age"));
  EXPECT_EQ(diff, std::vector<std::size_t>{ageAt});

  // Empties the slot, so the age compared with the file has to be read again by the load.
  session.Rosters[2][5] = PlayerRecord{};
  LoadTeam(session, 2, team);
  EXPECT_EQ(session.Rosters[2][5].Age, FilePlayer(record).Age);
  EXPECT_EQ(session.Rosters[2][5].Age, p.Age);
}

// The first save stores the repairs together with the markers that say they are done. A second
// load finds those markers and changes nothing, so its save must give identical files.
TEST_F(TeamLoadTest, MarkerRepairsRunOnce) {
  const int team = league.teams[0];
  const Files fresh = Files::Of(league);
  LoadTeam(session, 1, team);
  Save(1, team);
  const Files first = Files::Of(league);
  EXPECT_NE(fresh.bytes.at("ZOTEAMS"), first.bytes.at("ZOTEAMS"));  // the first load repaired
  EXPECT_NE(fresh.bytes.at("ZOgameplan"), first.bytes.at("ZOgameplan"));

  LoadTeam(session, 1, team);
  Save(1, team);
  const Files second = Files::Of(league);
  for (const char* name : kTeamFiles) EXPECT_EQ(first.bytes.at(name), second.bytes.at(name)) << name;
}

TEST_F(TeamLoadTest, TeamNumbersOutsideTheLeagueTouchNothing) {
  // A recognisable name that any write into the block would replace.
  session.Rosters[1][1].LastName = "Kept";
  // A team number outside the league is ignored by the load and reported as NoTeam by the save,
  // while a side outside the blocks throws.
  for (int team : {0, 721, -3}) {
    LoadTeam(session, 1, team);
    EXPECT_EQ(session.Rosters[1][1].LastName, "Kept");
  }
  EXPECT_EQ(SaveTeam(session, 1, 0).status, SaveTeamResult::Status::NoTeam);
  EXPECT_THROW(LoadTeam(session, 4, league.teams[0]), std::invalid_argument);
  EXPECT_THROW(LoadTeam(session, -1, league.teams[0]), std::invalid_argument);
  EXPECT_THROW((void)SaveTeam(session, 4, league.teams[0]), std::invalid_argument);
}

TEST_F(TeamLoadTest, EmptyRosterSlotsAreClearedOnLoad) {
  // Team B lists only its first 8 players.
  const int a = league.teams[0], b = league.teams[1];
  // Clears the table entry first, so what is edited and written back is the record as read from
  // the file.
  session.league.TeamTable[static_cast<std::size_t>(b)] = TeamRecord{};
  ASSERT_TRUE(ReadTeamRecord(session.league, b));
  // Slot k is roster entry k - 1; entries for slots 9 to 30 are emptied.
  for (int k = 9; k <= 30; ++k) session.league.TeamTable[static_cast<std::size_t>(b)].Roster[static_cast<std::size_t>(k - 1)] = 0;
  ASSERT_TRUE(WriteTeamRecord(session.league, b));
  LoadTeam(session, 1, b);
  Save(1, b);  // B's own first-load repairs are now in the files

  // Team A fills slots 9 to 12, the ones B leaves empty. Without clearing, A's players would stay
  // in B's block and could be written by B's save.
  LoadTeam(session, 1, a);
  ASSERT_EQ(session.Rosters[1][10].TeamNumber, a);
  LoadTeam(session, 1, b);
  for (int k = 9; k <= 12; ++k) {
    EXPECT_EQ(session.Rosters[1][k].TeamNumber, 0) << k;
    EXPECT_EQ(session.Rosters[1][k].RecordNumber, 0) << k;
    EXPECT_EQ(session.Rosters[1].DailyRecords[static_cast<std::size_t>(k)].InitMarker, 0) << k;
  }
  EXPECT_EQ(session.Rosters[1][8].TeamNumber, b);

  // Saving B writes none of A's players.
  const std::string players = test::LeagueFileBytes(league, "ZOPLAYER");
  Save(1, b);
  EXPECT_EQ(players, test::LeagueFileBytes(league, "ZOPLAYER"));
}

TEST_F(TeamLoadTest, ADeletedPlayerRecordDropsOutOfTheRoster) {
  const int team = league.teams[0];
  const int record = league.players[0][3];
  PlayerRecord gone = FilePlayer(record);
  // A team number of 0 in the player's own record means he belongs to no team, although the team's
  // roster still lists him.
  gone.TeamNumber = 0;
  {
    RecordFile f(LeagueFile(session.league, kPlayerFile), PlayerRecord::kFileLength);
    f.Write(record, gone);
  }
  LoadTeam(session, 1, team);
  EXPECT_EQ(session.league.TeamTable[static_cast<std::size_t>(team)].Roster[3], 0);
  Save(1, team);
  TeamRecord onFile;
  {
    RecordFile f(LeagueFile(session.league, kTeamFile), TeamRecord::kFileLength);
    onFile = f.Read<TeamRecord>(team);
  }
  EXPECT_EQ(onFile.Roster[3], 0);
  // The emptied entry leaves a gap: the next player stays in his place and is not moved up.
  EXPECT_EQ(onFile.Roster[4], league.players[0][4]);
}

TEST_F(TeamLoadTest, SaveRefusedWhileAChampionshipGameIsOpenAndSaysSo) {
  const int team = league.teams[0];
  LoadTeam(session, 1, team);
  // A change that the refused save must keep out of the file and that the later saves must store.
  session.Rosters[1][1].Age = 40;
  session.league.ScheduleTable.resize(3);
  session.league.ScheduleTable[2].GameType = "C";
  // Points at the championship entry, the last one in a table of three.
  session.league.ScheduleIndex = 2;
  session.game.GameSessionOpen = true;

  const Files before = Files::Of(league);
  SaveTeamResult r = SaveTeam(session, 1, team);
  EXPECT_EQ(r.status, SaveTeamResult::Status::RefusedChampionshipGame);
  EXPECT_FALSE(r.message.empty());
  const Files after = Files::Of(league);
  for (const char* name : kTeamFiles) EXPECT_EQ(before.bytes.at(name), after.bytes.at(name)) << name;

  struct Case {
    const char* open;
    int index;
    const char* type;
  };
  // Each row lifts the refusal in a different way: another game type, no open game, no schedule
  // entry chosen, or an index that the table does not have.
  const Case saves[] = {{"Y", 2, "R"}, {"N", 2, "C"}, {"Y", 0, "C"}, {"Y", 7, "C"}};  // 7: past the table
  for (const auto& c : saves) {
    session.game.GameSessionOpen = std::string(c.open) == "Y";
    session.league.ScheduleIndex = c.index;
    session.league.ScheduleTable[2].GameType = c.type;
    EXPECT_TRUE(SaveTeam(session, 1, team).saved()) << c.open << c.index << c.type;
  }
  // The refusal lost nothing: the age set before it reaches the file with a later save.
  EXPECT_EQ(FilePlayer(session.Rosters[1][1].RecordNumber).Age, 40);
}

// A team loaded beside a player file cut short of its roster lacks the players cut off: saved,
// its roster would lose their places. The save is refused, saying why, while the file is
// damaged, and still once it is put back (the team was read while it was damaged), also after a
// load of the team; once the league is opened again from its files, the team loaded saves.
TEST_F(TeamLoadTest, SaveRefusedWhileTheLeaguesPlayerFileIsDamaged) {
  // The last team's players stand at the end of the file. It is cut right after the record of his
  // first player, so the others are missing.
  const int team = league.teams.back();
  const std::string players = test::LeagueFileBytes(league, "ZOPLAYER");
  std::filesystem::resize_file(league.folder / "ZOPLAYER", static_cast<std::uintmax_t>(league.players.back()[0]) *
                                                               PlayerRecord::kFileLength);
  LoadTeam(session, 1, team);
  // Taken after the damage: a refused save must leave even the damaged file as it is.
  const Files before = Files::Of(league);
  const SaveTeamResult r = SaveTeam(session, 1, team);
  EXPECT_EQ(r.status, SaveTeamResult::Status::RefusedDamagedLeague);
  EXPECT_NE(r.message.find("The team cannot be saved while a file of the league is damaged"), std::string::npos)
      << r.message;
  EXPECT_NE(r.message.find("The player file ZOPLAYER"), std::string::npos) << r.message;
  const Files after = Files::Of(league);
  // Comparing inside EXPECT_TRUE names the file on failure instead of printing its whole contents.
  for (const char* name : kTeamFiles) EXPECT_TRUE(before.bytes.at(name) == after.bytes.at(name)) << name;

  SaveWholeFile(league.folder / "ZOPLAYER", players);
  const Files putBack = Files::Of(league);
  // Loading again does not help yet, because the league in memory was read while the file was
  // damaged.
  LoadTeam(session, 1, team);
  const SaveTeamResult stale = SaveTeam(session, 1, team);
  EXPECT_EQ(stale.status, SaveTeamResult::Status::RefusedDamagedLeague);
  EXPECT_NE(stale.message.find("opened again from its files"), std::string::npos) << stale.message;
  for (const char* name : kTeamFiles) EXPECT_TRUE(putBack.bytes.at(name) == Files::Of(league).bytes.at(name)) << name;

  ASSERT_TRUE(ReopenLeague(session).switched);
  // Reopening renews the league but not the block, which may still lack players, so it has to be
  // loaded once more.
  EXPECT_FALSE(SaveTeam(session, 1, team).saved()) << "a block loaded before the league was opened again";
  LoadTeam(session, 1, team);
  EXPECT_TRUE(SaveTeam(session, 1, team).saved());
}

TEST_F(TeamLoadTest, SaveNeverOverwritesAPlayerAnotherTeamNowOwns) {
  const int a = league.teams[0], b = league.teams[1];
  LoadTeam(session, 1, a);
  // Meanwhile another window moves the player of slot 2 to team B and stores him.
  const int moved = league.players[0][1];
  // Changes only the file. The session's block still says that the player belongs to team A.
  PlayerRecord taken = FilePlayer(moved);
  taken.TeamNumber = static_cast<std::int16_t>(b);
  {
    RecordFile f(LeagueFile(session.league, kPlayerFile), PlayerRecord::kFileLength);
    f.Write(moved, taken);
  }
  const std::string before = test::LeagueFileBytes(league, "ZOPLAYER");
  // The stale block still holds him; the user changes him and releases another player.
  session.Rosters[1][2].Age = 50;
  // A changed team number in the block is still written as long as the file has the player with
  // team A; only a record that another team holds in the file is left out.
  session.Rosters[1][3].TeamNumber = static_cast<std::int16_t>(a + 1000);
  Save(1, a);
  EXPECT_EQ(FilePlayer(moved).TeamNumber, b);
  EXPECT_EQ(FilePlayer(moved).Age, taken.Age);
  EXPECT_EQ(FilePlayer(league.players[0][2]).TeamNumber, a + 1000);  // the release is stored

  // A player put into an empty slot after the load (a signing) is written.
  PlayerRecord signing = FilePlayer(moved);
  signing.TeamNumber = static_cast<std::int16_t>(a);
  // One past the last player record, so no other team can own it yet.
  signing.RecordNumber = static_cast<std::int16_t>(league.playerRecords + 1);
  session.Rosters[1][20] = signing;
  // The team's roster must list him too; slot 20 is entry 19.
  session.league.TeamTable[static_cast<std::size_t>(a)].Roster[19] = signing.RecordNumber;
  Save(1, a);
  EXPECT_EQ(FilePlayer(signing.RecordNumber).TeamNumber, a);
  EXPECT_NE(before, test::LeagueFileBytes(league, "ZOPLAYER"));

  // The same check for a roster whose records lie far apart in the file.
  const int far = league.playerRecords + 300;
  PlayerRecord farAway = FilePlayer(league.players[0][4]);
  farAway.RecordNumber = static_cast<std::int16_t>(far);
  farAway.TeamNumber = static_cast<std::int16_t>(b);
  {
    RecordFile f(LeagueFile(session.league, kPlayerFile), PlayerRecord::kFileLength);
    f.Write(far, farAway);
  }
  // The same record as the block would hold it if it had been loaded before the move: still team
  // A, with a changed age.
  PlayerRecord stale = farAway;
  stale.TeamNumber = static_cast<std::int16_t>(a);
  stale.Age = 51;
  session.Rosters[1][5] = stale;
  // Notes the record as the one loaded into this slot. Otherwise he would look like a player put
  // there after the load.
  session.LoadedPlayerRecords[1][5] = static_cast<std::int16_t>(far);
  session.league.TeamTable[static_cast<std::size_t>(a)].Roster[4] = stale.RecordNumber;
  session.Rosters[1][2].Age = 52;
  // This player still belongs to A, so his change must be saved: the check leaves out single
  // players, not the whole save.
  session.Rosters[1][1].Age = 53;
  Save(1, a);
  EXPECT_EQ(FilePlayer(league.players[0][0]).Age, 53);
  EXPECT_EQ(FilePlayer(far).TeamNumber, b);
  EXPECT_EQ(FilePlayer(far).Age, farAway.Age);
  EXPECT_EQ(FilePlayer(moved).TeamNumber, b);
  EXPECT_EQ(FilePlayer(moved).Age, taken.Age);
}

TEST_F(TeamLoadTest, SaveClearsRosterEntriesWithoutARecordNumber) {
  const int team = league.teams[0];
  LoadTeam(session, 1, team);
  // Slots 4 and 5 are roster entries 3 and 4. Both must become 0, while the entry after them keeps
  // its player.
  session.Rosters[1][4].RecordNumber = 0;
  session.Rosters[1][5].RecordNumber = -7;  // damage: nothing is written for it either
  Save(1, team);
  const TeamRecord& t = session.league.TeamTable[static_cast<std::size_t>(team)];
  EXPECT_EQ(t.Roster[3], 0);
  EXPECT_EQ(t.Roster[4], 0);
  EXPECT_EQ(t.Roster[5], league.players[0][5]);
}

TEST(TeamLoad, MissingLeagueFilesLoadAsEmptyRecords) {
  auto owned = std::make_unique<Session>();  // too large for the stack
  Session& session = *owned;
  // The folder exists but holds no league files; the load must give an empty team and roster
  // without throwing.
  auto folder = test::FreshFolder("empty-league");
  // File names are added to the folder text, which therefore ends in a slash.
  session.league.LeagueFolder = folder.string() + "/";
  LoadTeam(session, 0, 5);
  const TeamRecord& t = session.league.TeamTable[5];
  EXPECT_EQ(Trim(t.TeamType), "P");
  EXPECT_EQ(t.Roster, (std::array<std::int16_t, 30>{}));
  EXPECT_EQ(session.Rosters[0][1].TeamNumber, 0);
}

// A save stopped after any of its writes leaves, once the league is opened again, the team as
// it was or as saved: never a new game plan beside old players or half a player file.
TEST(TeamSaveStopped, TheLeagueIsOldOrNewAfterAStopAtAnyWrite) {
  // Builds a league of its own, because a stopped save leaves its files half written. The builder
  // gets the same arguments each time, and the checks rely on each run starting with the same
  // bytes.
  struct Run {
    test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 12, .seasonYear = 2010});
    Session session;
    int team = 0;
    Run() {
      test::OpenTestLeague(session, league);
      team = league.teams[1];
      session.SideTeams[1] = team;
      LoadTeam(session, 1, team);
      SaveTeamResult first = SaveTeam(session, 1, team);  // the load's repairs: part of the old league
      // An ASSERT cannot be used in a constructor, since it returns from the function.
      EXPECT_TRUE(first.saved());
      LoadTeam(session, 1, team);
      // A game's changes: every player, his daily record, the game plan, the team record.
      for (int k = 1; k <= 30; ++k) {
        PlayerRecord& p = session.Rosters[1][k];
        if (p.TeamNumber != team) continue;
        // The amount differs by slot, so players written in each other's place would not pass.
        p.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(p.Stats[1].FieldGoalsMade + 10 + k);
        session.Rosters[1].DailyRecords[static_cast<std::size_t>(k)].InactiveDates[5] = static_cast<std::int16_t>(k);
      }
      // With this and the win below, all four files have something new to store.
      session.league.GamePlans[static_cast<std::size_t>(team)].FontName = "Changed";
      session.league.TeamTable[static_cast<std::size_t>(team)].Wins += 1;
    }
  };
  // One save that runs through gives the two states allowed after a stop: the files before it and
  // the files after it.
  Run reference;
  const Files before = Files::Of(reference.league);
  ASSERT_TRUE(SaveTeam(reference.session, 1, reference.team).saved());
  const Files after = Files::Of(reference.league);
  // A file that stayed the same could not show whether its writes were made.
  for (const char* name : kTeamFiles) EXPECT_NE(before.bytes.at(name), after.bytes.at(name)) << name;

  // The journal, one write per record (game plan, 12 players, team, 12 daily), its removal.
  int stops = 0;
  // Allows one more write each time and has no fixed end; the loop stops once a commit finishes
  // without being interrupted.
  for (long long k = 0;; ++k) {
    Run run;
    LeagueCommit commit(run.league.folder, CommitOptions{.sync = false, .stopAfterWrites = k});
    // Only gathers the team's writes into the commit; the files are changed by Commit below.
    ASSERT_TRUE(AddTeamSave(run.session, 1, run.team, commit).saved());
    try {
      commit.Commit();
      break;  // k past the last write: the save ran to its end
    } catch (const CommitInterrupted&) {
      ++stops;
    }
    // The recovery that opening a league relies on: it completes a save whose journal was left in
    // the folder.
    PrepareLeagueFolder(run.league.folder);
    const Files now = Files::Of(run.league);
    // With no write made there is no journal, so the old league remains. From the first write on,
    // the journal holds the whole save, and recovery must bring every file to the new state.
    if (k == 0) EXPECT_EQ(now.bytes, before.bytes) << "stop " << k;
    else EXPECT_EQ(now.bytes, after.bytes) << "stop " << k;
  }
  // Shows that the loop really was interrupted several times and did not pass by finishing at
  // once.
  EXPECT_GT(stops, 2);
}
