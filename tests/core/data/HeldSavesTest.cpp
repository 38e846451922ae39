// The saves of a league held while a file of it is damaged: once the check finds the damage, a
// commit of the league's caches that writes a file the check judges is refused before it writes
// anything, and so is a whole-table save; a file the check does not judge, another folder (a new
// league, a roll's new season before it moves into place) and the journal's finishing at the
// open go on; the file put back, the saves stay held (what the program holds was read while the
// file was damaged) until the league is opened again from its files, and then go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// The league's files by name, but for what a commit keeps for the next one and the kept copies
// of damaged files.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !HoldsLeagueData(e.path()) || name.ends_with(".damaged")) continue;
    out[name] = ReadWholeFile(e.path());
  }
  return out;
}

struct HeldSaves : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 4});
  std::unique_ptr<Session> s = std::make_unique<Session>();
  std::string players;  // the player file whole

  void SetUp() override {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);  // the first load's repairs, made while the league is whole
    players = test::LeagueFileBytes(league, "ZOPLAYER");
    // Cut before the last rostered player: the rosters name a player the file no longer holds.
    SaveWholeFile(ResolveInFolder(league.folder, "ZOPLAYER"),
                  players.substr(0, static_cast<std::size_t>(league.players.back().back() - 1) * PlayerRecord::kFileLength));
    ASSERT_FALSE(CheckLeagueFiles(s->league));
  }

  LeagueCommit Commit() const {
    return LeagueCommit(s->league.LeagueFolder, CommitOptions{.sync = false, .caches = s->league.Commits.get()});
  }
};

TEST_F(HeldSaves, EveryFileTheCheckJudgesIsRefusedWithWhyAndNothingWritten) {
  const std::vector<std::string> judged = {"ZOTEAMS", "ZOgameplan", "ZOPLAYER", "ZoDaily", "ZORULES",
                                           ScheduleFilePath(s->league).filename().string(),
                                           "SKED", "SCORES", "ZORECORDS"};
  const auto before = FilesIn(league.folder);
  for (const std::string& file : judged) {
    SCOPED_TRACE(file);
    LeagueCommit commit = Commit();
    const std::uint8_t byte = 7;
    commit.Write("ZoNotes.txt", 0, &byte, 1);  // a file of its own goes with it, or not at all
    commit.Write(file, 0, &byte, 1);
    try {
      commit.Commit();
      ADD_FAILURE() << "the commit was made";
    } catch (const DamagedLeagueRefusal& e) {
      const std::string why = e.what();
      EXPECT_TRUE(why.starts_with(kDamagedLeagueSaveLead)) << why;
      EXPECT_NE(why.find("The player file ZOPLAYER"), std::string::npos) << why;
    }
    EXPECT_FALSE(commit.Marked());
    EXPECT_FALSE(CommitJournalPending(league.folder));
    EXPECT_TRUE(FilesIn(league.folder) == before) << "a file was written";
  }
  // The whole-table saves, which write without a commit.
  EXPECT_THROW(SaveTeams(s->league), DamagedLeagueRefusal);
  EXPECT_THROW(SavePlayerDatabase(s->league), DamagedLeagueRefusal);
  EXPECT_THROW(SaveGamePlans(s->league), DamagedLeagueRefusal);
  EXPECT_TRUE(FilesIn(league.folder) == before) << "a file was written";
}

TEST_F(HeldSaves, WhatTheDamageDoesNotReachIsWritten) {
  // A file the check does not judge.
  {
    LeagueCommit commit = Commit();
    commit.ReplaceFile("ZoNotes.txt", "kept");
    commit.Commit();
    EXPECT_EQ(ReadWholeFile(ResolveInFolder(league.folder, "ZoNotes.txt")), "kept");
  }
  // Another folder on the same caches: a new league built beside it, a roll's new season.
  {
    const fs::path beside = test::FreshFolder("beside");
    SaveWholeFile(beside / "ZOTEAMS", test::LeagueFileBytes(league, "ZOTEAMS"));
    LeagueCommit commit(beside, CommitOptions{.sync = false, .caches = s->league.Commits.get()});
    commit.ReplaceFile("ZOPLAYER", players);
    commit.Commit();
    EXPECT_TRUE(ReadWholeFile(beside / "ZOPLAYER") == players);
  }
  // A save journalled before the damage is finished when the league is opened.
  {
    LeagueCommit commit(league.folder, CommitOptions{.sync = false, .stopAfterWrites = 1});
    TeamRecord t;
    t.City = "Journalled";
    commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, 40, t);
    EXPECT_THROW(commit.Commit(), CommitInterrupted);
    ASSERT_TRUE(commit.Marked());
    PrepareLeagueFolder(league.folder, CommitOptions{.sync = false});
    EXPECT_FALSE(CommitJournalPending(league.folder));
    RecordFile teams(ResolveInFolder(league.folder, "ZOTEAMS"), TeamRecord::kFileLength);
    EXPECT_EQ(Trim(teams.Read<TeamRecord>(40).City), "Journalled");
  }
}

TEST_F(HeldSaves, TheFilePutBackHoldsTheSavesTillTheLeagueIsOpenedAgain) {
  SaveWholeFile(ResolveInFolder(league.folder, "ZOPLAYER"), players);
  const auto putBack = FilesIn(league.folder);
  const std::uint8_t byte = 7;
  {
    LeagueCommit commit = Commit();
    commit.Write(kTeamFile, 0, &byte, 1);
    try {
      commit.Commit();
      ADD_FAILURE() << "the commit was made";
    } catch (const DamagedLeagueRefusal& e) {
      EXPECT_STREQ(e.what(), kReadBeforeReopenMessage);
    }
  }
  EXPECT_THROW(SaveGamePlans(s->league), DamagedLeagueRefusal);
  EXPECT_FALSE(CheckLeagueFiles(s->league));
  EXPECT_TRUE(LeagueWholeAgain(s->league));
  EXPECT_TRUE(FilesIn(league.folder) == putBack) << "a file was written";

  ASSERT_TRUE(ReopenLeague(*s).switched);
  EXPECT_FALSE(LeagueWholeAgain(s->league));
  EXPECT_EQ(s->league.Commits->SavesHeld(s->league.LeagueFolder), nullptr);
  {
    LeagueCommit commit = Commit();
    commit.Write(kTeamFile, 0, &byte, 1);
    EXPECT_NO_THROW(commit.Commit());
  }
  EXPECT_NO_THROW(SaveGamePlans(s->league));
  EXPECT_TRUE(CheckLeagueFiles(s->league));
  // Damaged again: held again by the next check.
  SaveWholeFile(ResolveInFolder(league.folder, "ZOPLAYER"), players.substr(0, PlayerRecord::kFileLength));
  EXPECT_FALSE(CheckLeagueFiles(s->league));
  EXPECT_THROW(SaveTeams(s->league), DamagedLeagueRefusal);
}

}  // namespace
}  // namespace zo
