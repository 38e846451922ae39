// Coach files imported into their teams of a test league: what reaches the league files, what
// is refused, and when the file is consumed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/EraTable.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/CoachFile.h"
#include "teams/CoachImport.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Reads the league from its files each time, so a second session shows what was saved and not what
// another session holds in memory. It throws because the fatal gtest assertions cannot be used in
// a function that returns a value.
std::unique_ptr<Session> OpenSession(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  const std::string problem = LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear);
  if (!problem.empty()) throw std::runtime_error(problem);
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// `s` is the session the imports run on; the helpers open others on the same league folder. Coach
// files have a folder of their own, apart from the league. `s` is initialized from `league`, so
// the order of these members matters.
struct CoachLeague : ::testing::Test {
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 10});
  std::unique_ptr<Session> s = OpenSession(league);
  fs::path folder = test::FreshFolder("coaches");

  // Turns a position in the test league's list, from 0, into the team number used to index the
  // tables.
  int Team(int k) const { return league.teams.at(At(k)); }
  std::string City(int team) const { return Trim(s->league.TeamTable[At(team)].City); }

  // What a fresh session reads from the league files for `team`, loaded into block 1.
  std::unique_ptr<Session> Reloaded(int team) const {
    // A session apart from `s`, so a check on it fails if an import changed memory but not the
    // files.
    auto fresh = OpenSession(league);
    LoadTeam(*fresh, 1, team);
    return fresh;
  }

  // A coach file of `team` as the roster window exports it, from the team as loaded now, after
  // `edit` has changed the players in block 1; `plan` may change the record before it is written.
  GamePlanRecord Export(int team, const std::string& name, const std::function<void(RosterBlock&)>& edit = {},
                        const std::function<void(GamePlanRecord&)>& plan = {}) {
    // The edits are made in a session that is dropped afterwards. Neither `s` nor the league files
    // see them; they travel in the coach file alone.
    auto from = OpenSession(league);
    LoadTeam(*from, 1, team);
    if (edit) edit(from->Rosters[1]);
    // Starts from the team's stored plan, because BuildExportCoach fills in a record and does not
    // replace it whole.
    GamePlanRecord rec = from->league.GamePlans[At(team)];
    BuildExportCoach(rec, from->Rosters[1], team);
    // Runs after the build, so a test can plant entries that the build would not produce or would
    // have overwritten.
    if (plan) plan(rec);
    WriteCoachFile(folder / name, rec);
    return rec;
  }

  // The bytes of four league files in one string. Comparing it before and after shows that an
  // import wrote nothing to them.
  std::string LeagueFiles() const {
    std::string all;
    for (const char* name : {"ZOTEAMS", "ZOPLAYER", "ZoDaily", "ZOgameplan"}) all += test::LeagueFileBytes(league, name);
    return all;
  }

  // Swaps two roster slots of `team` in the team file, as a roster reorder leaves them.
  void SwapSlots(int team, int a, int b) {
    // Works on its own session, so `s`, opened when the fixture was set up, has read the roster in
    // its earlier order.
    auto t = OpenSession(league);
    TeamRecord rec = t->league.TeamTable[At(team)];
    // Slots count from 1 and the roster array from 0.
    std::swap(rec.Roster[At(a - 1)], rec.Roster[At(b - 1)]);
    LeagueCommit commit(league.folder);
    commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, team, rec);
    commit.Commit();
  }
};

}  // namespace

TEST_F(CoachLeague, AnImportGivesTheFilesSettingsToTheSameSlotsAndConsumesTheFile) {
  const int team = Team(0);
  Export(
      team, "mine.coa",
      [](RosterBlock& b) {
        // Clears the rotation and depth that the test league came with, so the entries set below
        // are the whole plan.
        for (int s = 1; s <= 30; ++s) {
          for (auto& slice : b[s].RotationGrid) slice.fill(0);
          b[s].DepthChart.fill(0);
        }
        PlayerRecord& five = b[5];
        five.RotationGrid[0][0] = 4;  // slice 1, period 1, court position 4
        five.DepthChart[0] = 5;       // depth 5 at position 1
        five.PreferredMinutes = 33;
        five.SpecialLineups[2] = 3;
        five.OffensePreferences[1] = 2;
        five.DontPlayAtCrunchTime = 1;
        b.DailyRecords[5].InactiveDates[0] = 1105;
        b[6].RotationGrid[3][2] = 1;
        b[6].DepthChart[2] = 1;
      },
      [](GamePlanRecord& p) {
        // Slot 5 now stands in slice 1 of period 1 at positions 2 and 4. A player's grid has one
        // value for that slice, so the import has to pick, and 4 is expected.
        p.RotationSlots[1][0][0] = 5;  // also at position 2 of that slice: the higher position wins
        p.DepthChartSlots[1][0] = 5;   // also at depth 2 of position 1: the deeper depth wins
        p.ExportDontPlayInBlowouts[4] = 0;
        p.ExportDontPlayInBlowoutsCopy[4] = 1;  // the second block wins
      });
  const std::string coachBefore = s->league.TeamTable[At(team)].CoachName;
  // The roster was reordered since: the player now in slot 5 is the exporter's slot-6 player.
  SwapSlots(team, 5, 6);
  // Index 5 of the league's list is the player built into slot 6, whom the swap moved to slot 5.
  const int nowFive = league.players.at(0).at(5);

  // With 0 as the last argument files of different teams are accepted; a team number there limits
  // the import to that team.
  const CoachImportResult r = ImportCoach(*s, folder, "mine.coa", 0);
  ASSERT_TRUE(r.imported()) << r.message;
  EXPECT_EQ(r.team, team);
  EXPECT_EQ(r.deleteProblem, "");
  EXPECT_FALSE(fs::exists(folder / "mine.coa"));
  // A successful import leaves the team on side 1 of the session. The tests on refused files
  // expect a 0 here.
  EXPECT_EQ(s->SideTeams[1], team);
  EXPECT_EQ(CoachUpdatedMessage(*s, team), City(team) + " game plan is updated.");

  auto after = Reloaded(team);
  const RosterBlock& b = after->Rosters[1];
  const PlayerRecord& five = b[5];
  // Settings follow the slot and not the man: this is another player than the one exported, and he
  // still gets slot 5's values.
  EXPECT_EQ(five.RecordNumber, nowFive);
  EXPECT_EQ(five.RotationGrid[0][0], 4);
  EXPECT_EQ(five.DepthChart[0], 5);
  EXPECT_EQ(five.PreferredMinutes, 33);
  EXPECT_EQ(five.SpecialLineups[2], 3);
  EXPECT_EQ(five.OffensePreferences[1], 2);
  EXPECT_EQ(five.DontPlayAtCrunchTime, 1);
  // The first blowout array said 0 and the copy 1, so the 1 shows which of them was used.
  EXPECT_EQ(five.DontPlayInBlowouts, 1);
  EXPECT_EQ(b.DailyRecords[5].InactiveDates[0], 1105);
  EXPECT_EQ(b[6].RotationGrid[3][2], 1);
  EXPECT_EQ(b[6].DepthChart[2], 1);
  // A player the file places nowhere has no rotation and no depth.
  for (int s = 7; s <= 10; ++s) {
    for (const auto& slice : b[s].RotationGrid)
      for (int v : slice) EXPECT_EQ(v, 0) << s;
    for (int v : b[s].DepthChart) EXPECT_EQ(v, 0) << s;
  }
  // The plan is the file's, stamped for the season; the team record keeps its coach.
  const GamePlanRecord& plan = after->league.GamePlans[At(team)];
  EXPECT_EQ(plan.ExportTeamNumber, team);
  // The marker is worked out from the team's season, so it is compared with VersionFor and not
  // with a fixed number.
  EXPECT_EQ(plan.VersionMarker, GamePlanRecord::VersionFor(after->league.TeamTable[At(team)].SeasonYear));
  EXPECT_EQ(after->league.TeamTable[At(team)].CoachName, coachBefore);
}

TEST_F(CoachLeague, AnotherTeamsFileIsRefusedWhileAWindowShowsOneTeam) {
  const int mine = Team(0), other = Team(1);
  Export(other, "other.coa");
  // Taken after the export, which writes to the coach folder and not to the league.
  const std::string before = LeagueFiles();
  const GamePlanRecord planBefore = s->league.GamePlans[At(other)];

  const CoachImportResult r = ImportCoach(*s, folder, "other.coa", mine);
  EXPECT_EQ(r.status, CoachImportResult::Status::Refused);
  // The message names the team the window shows, not the one the file belongs to.
  EXPECT_EQ(r.message, "You may only import a game plan for " + City(mine) + "!");
  EXPECT_EQ(r.title, "Invalid Team Choice!");
  EXPECT_TRUE(fs::exists(folder / "other.coa"));
  EXPECT_EQ(LeagueFiles(), before);
  // The plan in memory is compared as well as the files, since a refusal must not leave it half
  // taken over.
  EXPECT_EQ(EncodeRecord(s->league.GamePlans[At(other)]), EncodeRecord(planBefore));

  // The shown team's own file is taken.
  Export(mine, "mine.coa");
  EXPECT_TRUE(ImportCoach(*s, folder, "mine.coa", mine).imported());
  EXPECT_FALSE(fs::exists(folder / "mine.coa"));
}

TEST_F(CoachLeague, ImportAllCountsTheImportedFilesAndNamesTheRest) {
  // An empty list is no error and still gives a message, with the plural for 0.
  EXPECT_EQ(ImportAllCoaches(*s, folder, CoachFilesIn(folder), 0).message, "0 game plans are updated.");

  Export(Team(0), "a.coa");
  Export(Team(1), "B.COA");
  Export(Team(2), "c.Coa.bak");
  SaveWholeFile(folder / "notes.txt", std::string_view("not listed"));
  const std::vector<std::string> names = CoachFilesIn(folder);
  // The match on the ending ignores case and accepts more text after it, as in "c.Coa.bak". The
  // order ignores case too, or "B.COA" would come before "a.coa".
  ASSERT_EQ(names, (std::vector<std::string>{"a.coa", "B.COA", "c.Coa.bak"}));
  const CoachImportAll all = ImportAllCoaches(*s, folder, names, 0);
  EXPECT_EQ(all.imported, 3);
  EXPECT_EQ(all.message, "3 game plans are updated.");
  // When nothing was left out, title and message are the same text; otherwise the message goes on
  // to list the names.
  EXPECT_EQ(all.title, "3 game plans are updated.");
  EXPECT_TRUE(CoachFilesIn(folder).empty());
  // The three files went through one session one after another, so this looks for each plan under
  // its own team number in the league files.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Reloaded(Team(k))->league.GamePlans[At(Team(k))].ExportTeamNumber, Team(k));

  // One file of the shown team, one of another: the refused one is not counted and is named.
  Export(Team(0), "a.coa");
  Export(Team(1), "b.coa");
  const CoachImportAll some = ImportAllCoaches(*s, folder, CoachFilesIn(folder), Team(0));
  EXPECT_EQ(some.imported, 1);
  EXPECT_EQ(some.title, "1 game plan is updated.");
  EXPECT_EQ(some.message, "1 game plan is updated.\n\nNot imported:\nb.coa");
  // There is a result for the refused file too, in the order of the names passed in.
  ASSERT_EQ(some.results.size(), 2u);
  EXPECT_EQ(some.results[1].status, CoachImportResult::Status::Refused);
  EXPECT_EQ(CoachFilesIn(folder), (std::vector<std::string>{"b.coa"}));
}

TEST_F(CoachLeague, FilesThatAreNoCoachFilesOfThisLeagueChangeNothingAndStay) {
  const std::string before = LeagueFiles();
  GamePlanRecord plan;
  // A complete record in which just the team number is set, so the team check is what turns it
  // away and not the length.
  auto withTeam = [&](int team) {
    GamePlanRecord p;
    p.ExportTeamNumber = static_cast<std::int16_t>(team);
    return EncodeRecord(p);
  };
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const std::vector<std::uint8_t> unused = withTeam(700);  // a slot no league team holds
  // Two refusals with different wording: a wrong length is "not a coach file", while a fitting
  // length with a team number the league does not hold is "not a coach file of this league". The
  // zero file falls in the second group because its team number reads as 0.
  const Case cases[] = {
      {"short.coa", std::string(100, '\1'), "short.coa is not a coach file!"},
      {"long.coa", std::string(15001, '\0'), "long.coa is not a coach file!"},
      {"zero.coa", std::string(15000, '\0'), "zero.coa is not a coach file of this league!"},
      {"minus.coa",
       [&] {
         auto b = withTeam(-3);
         return std::string(b.begin(), b.end());
       }(),
       "minus.coa is not a coach file of this league!"},
      {"t800.coa",
       [&] {
         auto b = withTeam(800);
         return std::string(b.begin(), b.end());
       }(),
       "t800.coa is not a coach file of this league!"},
      {"unused.coa", std::string(unused.begin(), unused.end()), "unused.coa is not a coach file of this league!"},
  };
  for (const Case& c : cases) {
    SaveWholeFile(folder / c.name, c.bytes);
    const CoachImportResult r = ImportCoach(*s, folder, c.name, 0);
    EXPECT_EQ(r.status, CoachImportResult::Status::NotOurs) << c.name;
    EXPECT_EQ(r.message, c.message);
    EXPECT_TRUE(fs::exists(folder / c.name)) << c.name;
  }
  // A name that leads out of the folder gets the same status as a bad file.
  EXPECT_EQ(ImportCoach(*s, folder, "../short.coa", 0).status, CoachImportResult::Status::NotOurs);
  EXPECT_EQ(LeagueFiles(), before);
  // None of the refused files may have put a team on side 1.
  EXPECT_EQ(s->SideTeams[1], 0);
}

TEST_F(CoachLeague, TheRecordAloneIsACoachFileToo) {
  const int team = Team(1);
  const GamePlanRecord rec = Export(team, "x.coa");
  const std::vector<std::uint8_t> bytes = EncodeRecord(rec);
  // The encoded record by itself, without the full length that WriteCoachFile gives its files.
  // Both forms have to be readable.
  ASSERT_EQ(bytes.size(), kCoachRecordBytes);
  SaveWholeFile(folder / "bare.coa", bytes);
  const CoachFileRead read = ReadCoachFile(folder / "bare.coa");
  // This overload returns the plan or a text saying what was wrong, so the text is printed if the
  // plan is missing.
  ASSERT_TRUE(read.plan) << read.problem;
  EXPECT_EQ(EncodeRecord(*read.plan), bytes);
  EXPECT_TRUE(ImportCoach(*s, folder, "bare.coa", 0).imported());
}

TEST_F(CoachLeague, EntriesOutOfRangeAreLeftOutAndTheRestApplied) {
  const int team = Team(0);
  // Slot 3 as it was before the import, for comparison with what the bad entries leave behind.
  auto fresh = Reloaded(team);
  const PlayerRecord three = fresh->Rosters[1][3];
  Export(team, "bad.coa", {}, [](GamePlanRecord& p) {
    // Slot 40 lies beyond the roster, so no rotation entry is usable and every player should end
    // with an empty grid.
    for (auto& pos : p.RotationSlots)
      for (auto& slice : pos) slice.fill(40);  // slot 40 everywhere
    for (auto& depth : p.DepthChartSlots) depth.fill(31);  // the block's spare slot
    p.ExportSpecialLineups[0][2] = 9;                      // lineup position 9
    p.ExportInactiveStatus[2] = 9;
    p.ExportDontPlayWhenTired[2] = 2;
    p.DailyInactiveDates[0][2] = 1399;  // no month 13
    p.ExportPreferredMinutes[2] = 21;   // still taken
  });
  // Bad entries do not make the file fail: it counts as imported and is applied without them.
  ASSERT_TRUE(ImportCoach(*s, folder, "bad.coa", 0).imported());
  auto after = Reloaded(team);
  const RosterBlock& b = after->Rosters[1];
  EXPECT_EQ(b[3].SpecialLineups[0], three.SpecialLineups[0]);
  EXPECT_EQ(b[3].InactiveStatus, three.InactiveStatus);
  EXPECT_EQ(b[3].DontPlayWhenTired, three.DontPlayWhenTired);
  // The one good value among slot 3's entries shows that a bad neighbour does not cause the whole
  // slot to be skipped.
  EXPECT_EQ(b[3].PreferredMinutes, 21);
  EXPECT_NE(b.DailyRecords[3].InactiveDates[0], 1399);
  for (int s = 1; s <= 30; ++s) {
    for (const auto& slice : b[s].RotationGrid)
      for (int v : slice) EXPECT_EQ(v, 0) << s;
    for (int v : b[s].DepthChart) EXPECT_EQ(v, 0) << s;
  }
}

TEST_F(CoachLeague, AFailedSaveKeepsTheFileAndChangesNothing) {
  const int team = Team(2);
  // A changed value gives the import something to write, so unchanged files below mean that the
  // save was stopped.
  Export(team, "mine.coa", [](RosterBlock& b) { b[2].PreferredMinutes = 44; });
  const std::string before = LeagueFiles();
  const GamePlanRecord planBefore = s->league.GamePlans[At(team)];
  const fs::path plans = ResolveInFolder(league.folder, "ZOgameplan");
  // Takes away write permission from one of the league files. The mode is put back straight after
  // the import, before the results are checked.
  ASSERT_EQ(::chmod(plans.c_str(), 0444), 0);

  const CoachImportResult r = ImportCoach(*s, folder, "mine.coa", 0);
  ::chmod(plans.c_str(), 0644);
  EXPECT_EQ(r.status, CoachImportResult::Status::NotSaved);
  // rfind with position 0 looks at the start of the text alone, so 0 means that the message begins
  // with this sentence.
  EXPECT_EQ(r.message.rfind("The coach file mine.coa was not imported: ", 0), 0u) << r.message;
  EXPECT_NE(r.message.find("read-only"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("The file is kept."), std::string::npos) << r.message;
  EXPECT_TRUE(fs::exists(folder / "mine.coa"));
  // One file could not be written, yet the team, player and daily files must be unchanged too: the
  // import saves as a whole or not at all.
  EXPECT_EQ(LeagueFiles(), before);
  EXPECT_EQ(EncodeRecord(s->league.GamePlans[At(team)]), EncodeRecord(planBefore));
  // The session must not show a team whose import did not go through.
  EXPECT_EQ(s->SideTeams[1], 0);
}

TEST_F(CoachLeague, AFileExportedHereComesBackIntoACopyOfTheLeague) {
  const int team = Team(1);
  // Every player placed once, so that no two share a rotation or depth entry.
  const auto edit = [](RosterBlock& b) {
    for (int s = 1; s <= 30; ++s) {
      for (auto& slice : b[s].RotationGrid) slice.fill(0);
      b[s].DepthChart.fill(0);
    }
    // Slots 1 and 2 share slice 6 of period 2 but stand at positions 3 and 1, so they fill
    // different entries of the plan.
    b[1].RotationGrid[5][1] = 3;
    b[2].RotationGrid[5][1] = 1;
    b[4].DepthChart[4] = 2;
    b[4].OnlyPlayInBlowouts = 1;
    b[8].InactiveStatus = 99;
    b[8].SpecialLineups[7] = 5;
  };
  Export(team, "trip.coa", edit);
  auto exported = OpenSession(league);
  LoadTeam(*exported, 1, team);
  RosterBlock& wanted = exported->Rosters[1];
  // Export returns the record and not the block, so the same edit is run on a freshly loaded team
  // to get the settings to compare with.
  edit(wanted);

  // The copy of the league, opened by another user.
  const fs::path copy = test::FreshFolder("league-copy") / "League";
  fs::copy(league.folder, copy, fs::copy_options::recursive);
  // Both path members have to point to the copy; the second is text and ends in a slash.
  test::TestLeague other = league;
  other.folder = copy;
  other.leagueFolder = copy.string() + "/";
  auto theirs = OpenSession(other);
  ASSERT_TRUE(ImportCoach(*theirs, folder, "trip.coa", 0).imported());
  // Opened after the import, so the values come from the copy's files and not from the memory of
  // `theirs`.
  auto back = OpenSession(other);
  LoadTeam(*back, 1, team);
  // The test league has ten players to a team, so later slots have nothing to compare.
  for (int s = 1; s <= 10; ++s) {
    const PlayerRecord& a = wanted[s];
    const PlayerRecord& b = back->Rosters[1][s];
    EXPECT_EQ(a.RotationGrid, b.RotationGrid) << s;
    EXPECT_EQ(a.DepthChart, b.DepthChart) << s;
    EXPECT_EQ(a.OnlyPlayInBlowouts, b.OnlyPlayInBlowouts) << s;
    EXPECT_EQ(a.InactiveStatus, b.InactiveStatus) << s;
    EXPECT_EQ(a.SpecialLineups, b.SpecialLineups) << s;
  }
}
