/*
 * Runs the league repairs on small leagues built record by record in memory, then checks what they
 * return and what they leave on disk. A test adds its players or teams, saves them, calls the
 * repair and rereads the records from the league folder, so the save has to come before the call.
 * Each repair is also called again to show that it finds nothing more to do, held back by a stored
 * marker or by data already put right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/LeagueRepairs.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Record 0 is made here and stands for no player, so the first Add becomes record 1 and the
// numbers in the tests match both table index and file record.
std::unique_ptr<League> EmptyLeague() {
  auto league = std::make_unique<League>();
  league->LeagueFolder = test::FreshFolder("league").string() + "/";
  league->PlayerDatabase.resize(1);
  return league;
}

// Use the returned reference before the next Add, because growing the table may move the records.
// The name marker is set as done, so a test that wants a record migrated has to clear it.
PlayerRecord& Add(League& league, const char* first, const char* last, int age, int team) {
  PlayerRecord& p = league.PlayerDatabase.emplace_back();
  p.FirstName = first;
  p.LastName = last;
  p.LastName15 = last;
  p.Age = static_cast<std::uint8_t>(age);
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.LongNameFixMarker = PlayerRecord::kLongNameFixDone;
  // Both counts leave out record 0: after the first Add the table holds two entries and the counts
  // are 1.
  league.PlayerCount = league.PlayerFileRecords = static_cast<int>(league.PlayerDatabase.size()) - 1;
  return p;
}

// Reads the player file, not the table in memory, so a repair that changed only memory would fail
// the checks.
PlayerRecord Stored(const League& league, int n) {
  RecordFile file(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
  return file.Read<PlayerRecord>(n);
}

}  // namespace

// Record 1 takes its last name from the 15-character field, record 2 is marked done and keeps its
// longer name, and record 3 fills all 15 characters and gets "opq" appended from the table.
TEST(LeagueRepairs, LongNameMigrationOnceWithCompletions) {
  auto league = EmptyLeague();
  Add(*league, "Al", "Old", 25, 1).LongNameFixMarker = 0;
  league->PlayerDatabase.back().LastName15 = "Smith";
  Add(*league, "Bo", "Keep This Long Name", 25, 1).LastName15 = "Keep This Long";
  Add(*league, "Cy", "x", 25, 1).LongNameFixMarker = 0;
  league->PlayerDatabase.back().LastName15 = "Abcdefgh-Ijklmn";
  SavePlayerDatabase(*league);

  // The comment, the blank line and the line without a comma are skipped, which leaves one entry.
  const NameCompletionTable table = ParseNameCompletions("# comment\n\nAbcdefgh-Ijklmn,opq\nno comma line\n");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(LoadPlayersWithNameMigration(*league, table), 2);
  EXPECT_EQ(Stored(*league, 1).LastName, FixedText("Smith", 20));
  EXPECT_EQ(Stored(*league, 1).LongNameFixMarker, PlayerRecord::kLongNameFixDone);
  EXPECT_EQ(Trim(Stored(*league, 2).LastName), "Keep This Long Name");
  EXPECT_EQ(Trim(Stored(*league, 3).LastName), "Abcdefgh-Ijklmnopq");
  EXPECT_EQ(Trim(league->PlayerDatabase[3].LastName), "Abcdefgh-Ijklmnopq");
  EXPECT_EQ(LoadPlayersWithNameMigration(*league, table), 0);
}

// In team 1's roster, record 2 stays because 1001 is 1000 plus its team number. Record 3 belongs
// to team 2 and record 99 does not exist, so both places become 0.
TEST(LeagueRepairs, RosterSlotsOfOtherTeamsPlayersAreEmptied) {
  auto league = EmptyLeague();
  Add(*league, "A", "One", 20, 1);
  Add(*league, "B", "Two", 20, 1001);  // released by team 1 after playing for it
  Add(*league, "C", "Three", 20, 2);
  for (int t : {1, 2, 3}) league->TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
  league->TeamTable[1].Roster = {1, 2, 3, 0, 99};
  league->TeamTable[2].Roster = {3};
  league->TeamTable[3].Roster = {};
  league->TeamTable[4].Roster = {1};  // not a league team: left alone
  SaveTeams(*league);
  // The result counts teams changed, not places: two places are emptied, both in team 1.
  EXPECT_EQ(CleanRosterSlots(*league), 1);
  RecordFile teams(LeagueFile(*league, kTeamFile), TeamRecord::kFileLength);
  const auto stored = teams.Read<TeamRecord>(1).Roster;
  EXPECT_EQ(std::vector<int>(stored.begin(), stored.begin() + 5), (std::vector<int>{1, 2, 0, 0, 0}));
  EXPECT_EQ(teams.Read<TeamRecord>(4).Roster[0], 1);
  EXPECT_EQ(CleanRosterSlots(*league), 0);

  // With no players loaded (the player file emptied), the rosters are all that is left of who
  // played where: kept for the file's return.
  league->PlayerDatabase.resize(1);
  league->PlayerCount = league->PlayerFileRecords = 0;
  // With only record 0 loaded, every entry points past the table as 99 did, and the usual rule
  // would wipe all rosters.
  EXPECT_EQ(CleanRosterSlots(*league), 0);
  EXPECT_EQ(teams.Read<TeamRecord>(1).Roster[0], 1);
  EXPECT_EQ(teams.Read<TeamRecord>(2).Roster[0], 3);
}

// The free agent's new ratings are averages of his namesakes' ratings weighted by minutes, his own
// record left out. Offense goes to the nearest ten with halves up, passing to the nearest whole
// number.
TEST(LeagueRepairs, FreeAgentRatingsMergeOfTwentySeventeenProLeagues) {
  auto make = [] {
    auto league = EmptyLeague();
    league->TeamTable[1].SeasonYear = 2017;
    league->TeamTable[1].TeamType = "P";
    auto rec = [&](const char* first, int team, int minutes, int offense, int passing) {
      PlayerRecord& p = Add(*league, first, "Same", 27, team);
      p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
      p.OffenseRating = static_cast<std::uint8_t>(offense);
      p.PassingRating = static_cast<std::uint8_t>(passing);
    };
    // Offense is (100*50 + 100*60 + 200*55) / 400 = 55, passing (100*5 + 100*6 + 200*6) / 400 =
    // 5.75.
    rec("Ann", 999, 500, 20, 1);  // 1: averages 55 and 5.75 -> 60 and 6
    rec("Ann", 1, 100, 50, 5);
    rec("Ann", 2, 100, 60, 6);
    rec("Ann", 3, 200, 55, 6);
    rec("Bea", 999, 0, 20, 1);    // 5: averages 54 -> 50
    rec("Bea", 1, 300, 50, 3);
    rec("Bea", 2, 300, 58, 3);
    rec("Cal", 999, 50, 33, 2);   // 8: other records have no minutes: unchanged
    rec("Cal", 1, 0, 90, 9);
    rec("Dee", 999, 50, 44, 4);   // 10: no other record: unchanged
    SavePlayerDatabase(*league);
    return league;
  };
  auto league = make();
  ASSERT_TRUE(MergeFreeAgentRatings(*league));
  EXPECT_EQ(league->RulesRecord.FreeAgentFixMarker, 99);
  EXPECT_EQ(Stored(*league, 1).OffenseRating, 60);
  EXPECT_EQ(Stored(*league, 1).PassingRating, 6);
  EXPECT_EQ(Stored(*league, 5).OffenseRating, 50);
  EXPECT_EQ(Stored(*league, 8).OffenseRating, 33);
  EXPECT_EQ(Stored(*league, 10).OffenseRating, 44);
  EXPECT_FALSE(MergeFreeAgentRatings(*league));  // once

  // A fresh league is needed, since the marker of 99 would refuse the merge before team type or
  // year could matter.
  league = make();
  league->TeamTable[1].TeamType = "C";
  EXPECT_FALSE(MergeFreeAgentRatings(*league));
  league->TeamTable[1].TeamType = "P";
  league->TeamTable[1].SeasonYear = 2018;
  EXPECT_FALSE(MergeFreeAgentRatings(*league));
  EXPECT_EQ(Stored(*league, 1).OffenseRating, 20);
}

// Team 777 marks a combined line, whose turnovers and fouls become the sums of the player's team
// lines when at least two count. For Xan that is 30 + 20 = 50 and 40 + 50 = 90.
TEST(LeagueRepairs, CombinedSeasonLinesOfTwentyTwentyTwoPlayerFiles) {
  auto league = EmptyLeague();
  auto rec = [&](const char* first, int team, int games, int turnovers, int fouls) {
    PlayerRecord& p = Add(*league, first, "Moved", 30, team);
    p.SeasonYear = 2022;
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].Turnovers = static_cast<std::int16_t>(turnovers);
    p.Stats[0].PersonalFouls = static_cast<std::int16_t>(fouls);
  };
  rec("Xan", 777, 60, 999, 999);  // 1: the combined line of two team lines
  rec("Xan", 1, 25, 30, 40);
  rec("Xan", 2, 35, 20, 50);
  rec("Yul", 777, 60, 7, 7);      // 4: one other line only
  rec("Yul", 1, 60, 1, 1);
  rec("Zed", 777, 60, 8, 8);      // 6: lines of team 0 and of a released player do not count
  rec("Zed", 0, 30, 1, 1);
  rec("Zed", 1001, 15, 1, 1);
  rec("Zed", 3, 15, 1, 1);
  SavePlayerDatabase(*league);

  ASSERT_TRUE(CombineSeasonTotals(*league));
  EXPECT_EQ(league->RulesRecord.DuplicatePlayerFixMarker, 22);
  EXPECT_EQ(Stored(*league, 1).Stats[0].Turnovers, 50);
  EXPECT_EQ(Stored(*league, 1).Stats[0].PersonalFouls, 90);
  EXPECT_EQ(Stored(*league, 2).Stats[0].Turnovers, 30);
  EXPECT_EQ(Stored(*league, 4).Stats[0].Turnovers, 7);
  EXPECT_EQ(Stored(*league, 6).Stats[0].Turnovers, 8);
  EXPECT_FALSE(CombineSeasonTotals(*league));

  // Only record 1's season counts.
  league->RulesRecord.DuplicatePlayerFixMarker = 0;
  // The marker was cleared first, so the refusal can come only from the year.
  league->PlayerDatabase[1].SeasonYear = 2021;
  EXPECT_FALSE(CombineSeasonTotals(*league));
}
