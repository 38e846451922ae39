/*
 * Builds a small league on disk, drives the dashboard's functions through a session opened on it,
 * and compares the results with what the files then hold. A test changes the session's tables,
 * calls a dashboard function, and then reads single records back, opens a second session, or
 * compares the folder's bytes from before and after. Rows have to be built before a double click,
 * because a click names its team only by its place in those rows. The last tests cancel, refuse or
 * interrupt whole tool runs and check that files and session hold no half-done state.
 */
#include "league/Dashboard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

// The league's tables use the team, game or record number itself as index, while vectors read
// straight from a file start at 0 and need the number less one. The cast checks no range: a
// negative number turns into a huge index.
std::size_t At(int v) { return static_cast<std::size_t>(v); }

// The league's files by name, leaving out what holds no league data (the finished journal).
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  // Two of these maps are equal only if the same file names hold the same bytes, so a file added,
  // removed or changed by a single byte shows up as a difference.
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file() || !HoldsLeagueData(entry.path())) continue;
    // Binary mode keeps line-end translation from altering the bytes or making the text shorter
    // than the file size used for the buffer.
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes(static_cast<std::size_t>(entry.file_size()), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out[entry.path().filename().string()] = std::move(bytes);
  }
  return out;
}

// One league folder and the session opened on it. Changes made through s() stay in memory until
// something writes them; the OnFile readers go to the disk each time, so comparing the two shows
// whether a change was really stored.
struct DashboardLeague {
  explicit DashboardLeague(int teams = 4, int players = 12)
      : league(test::BuildTestLeague({.teams = teams, .playersPerTeam = players})) {
    Open();
  }
  // Replaces the session with one read from the files, so a change that was not written is lost.
  void Open() {
    session = std::make_unique<Session>();
    test::OpenTestLeague(*session, league);
    LoadTeams(session->league);
    LoadPlayerDatabase(session->league);
  }
  Session& s() { return *session; }
  // Team 1 is the first record of the file, hence the index team - 1; the session's GamePlans are
  // indexed by the team number itself.
  GamePlanRecord PlanOnFile(int team) {
    return ReadRecords<GamePlanRecord>(ResolveInFolder(league.folder, "ZOgameplan"), GamePlanRecord::kFileLength,
                                       0.5)[At(team - 1)];
  }
  // Record r is element r - 1 here, but element r in the session's PlayerDatabase.
  std::vector<PlayerRecord> PlayersOnFile() {
    return ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
  // Sets the value in memory and on file alike, so a later reading of either gives the same start.
  // A failed ASSERT leaves only this helper; the calling test runs on.
  void SetGm(int team, int computer) {
    s().league.GamePlans[At(team)].ComputerGm = static_cast<std::uint8_t>(computer);
    ASSERT_TRUE(WriteGamePlan(s().league, team));
  }
  void SetCoach(int team, int computer) {
    s().league.GamePlans[At(team)].ComputerCoach = static_cast<std::uint8_t>(computer);
    ASSERT_TRUE(WriteGamePlan(s().league, team));
  }
  // Declared before the session because members are destroyed in reverse order: the session goes
  // first, while the league it was opened on still exists.
  test::TestLeague league;
  std::unique_ptr<Session> session;
};

TEST(Dashboard, RowsAreSortedByTheWholeCityFieldAndCountOnlyTheTeamsOwnPlayers) {
  DashboardLeague f;
  League& league = f.s().league;
  const auto& teams = f.league.teams;
  const char* cities[] = {"boston", "Boston", "Atlanta", "Boston Two"};
  // Capitals sort before small letters in byte order, so "boston" comes last. "Boston" and "Boston
  // Two" are equal up to the eighth character, where a blank meets the T and sorts first.
  for (std::size_t i = 0; i < 4; ++i) league.TeamTable[At(teams[i])].City = cities[i];
  league.TeamTable[At(teams[0])].CoachName = "Red";
  // Team 0: one player released (still in a roster slot), one inactive.
  const TeamRecord& first = league.TeamTable[At(teams[0])];
  // He keeps his place in the team's Roster list, so counting filled slots would give 12; the
  // player's own TeamNumber brings it down to 11.
  league.PlayerDatabase[At(first.Roster[0])].TeamNumber = 999;
  // Inactive players still belong to the roster: he counts among the 11 but not among the 10
  // active.
  league.PlayerDatabase[At(first.Roster[1])].InactiveStatus = 99;
  league.GamePlans[At(teams[0])].ComputerGm = 1;
  league.GamePlans[At(teams[0])].ComputerCoach = 0;

  const std::vector<DashboardRow> rows = DashboardRows(league);
  ASSERT_EQ(rows.size(), 4u);
  // Byte order over the blank-padded field: "Atlanta", "Boston", "Boston Two", "boston".
  EXPECT_EQ(rows[0].team, teams[2]);
  EXPECT_EQ(rows[1].team, teams[1]);
  EXPECT_EQ(rows[2].team, teams[3]);
  EXPECT_EQ(rows[3].team, teams[0]);
  const auto& cells = rows[3].cells;
  // The text cells start with one blank and keep the field's padding, so the comparison includes
  // the trailing blanks.
  EXPECT_EQ(cells[0], " boston              ");
  EXPECT_EQ(cells[1], " Red                 ");
  EXPECT_EQ(cells[2], "");
  EXPECT_EQ(cells[3], "11");
  EXPECT_EQ(cells[4], "10");
  EXPECT_EQ(cells[5], "Computer");
  EXPECT_EQ(cells[6], "Human");
  EXPECT_EQ(rows[0].cells[3], "12");
  // A team out of the league is not listed.
  league.TeamTable[At(teams[1])].InLeague = 0;
  EXPECT_EQ(DashboardRows(league).size(), 3u);
}

// Entry 0 of each list stands for no limit. After it, an active entry i means i + 7 players (8 to
// 20) and a maximum entry i means i + 9 (10 to 30).
TEST(Dashboard, LimitListsAndCaptions) {
  EXPECT_EQ(ActiveLimitItems().size(), 14u);
  EXPECT_EQ(ActiveLimitItems()[1], "8 Players");
  EXPECT_EQ(ActiveLimitItems().back(), "20 Players");
  EXPECT_EQ(MaxLimitItems().size(), 22u);
  EXPECT_EQ(MaxLimitItems()[1], "10 Players");
  EXPECT_EQ(MaxLimitItems().back(), "30 Players");

  struct Case {
    int active, max;
    int activeIndex, maxIndex;
    const char* activeCaption;
    bool activeEnabled;
    const char* maxCaption;
    bool maxEnabled;
  };
  // The stored limits turn back into list entries: 12 - 7 = 5, 15 - 9 = 6, 29 - 9 = 20. A maximum
  // of 30 counts as no limit, so it selects entry 0 and disables the check just as 0 does. The
  // blank before the bracket is part of the expected captions and is missing where the maximum is
  // disabled.
  const Case cases[] = {
      {0, 0, 0, 0, "Set ACTIVE Rosters To League Limit (N/A)", false, "Reduce FULL Rosters To League Limit(30)", false},
      {12, 30, 5, 0, "Set ACTIVE Rosters To League Limit (12)", true, "Reduce FULL Rosters To League Limit(30)", false},
      {20, 15, 13, 6, "Set ACTIVE Rosters To League Limit (20)", true, "Reduce FULL Rosters To League Limit (15)", true},
      {8, 29, 1, 20, "Set ACTIVE Rosters To League Limit (8)", true, "Reduce FULL Rosters To League Limit (29)", true},
  };
  for (const Case& c : cases) {
    League league;
    league.RulesRecord.ActiveRosterLimit = static_cast<std::uint8_t>(c.active);
    league.RulesRecord.MaxRosterLimit = static_cast<std::uint8_t>(c.max);
    const DashboardLimits d = DashboardActivation(league);
    SCOPED_TRACE(c.activeCaption);
    EXPECT_EQ(d.activeIndex, c.activeIndex);
    EXPECT_EQ(d.maxIndex, c.maxIndex);
    EXPECT_EQ(d.activeCheck.caption, c.activeCaption);
    EXPECT_EQ(d.activeCheck.enabled, c.activeEnabled);
    EXPECT_EQ(d.maxCheck.caption, c.maxCaption);
    EXPECT_EQ(d.maxCheck.enabled, c.maxEnabled);
  }
}

TEST(Dashboard, ChoosingALimitStoresItAtOnce) {
  DashboardLeague f;
  // Reads the rules through a second session, so a choice that changed only the first session's
  // memory would fail.
  const auto onFile = [&] {
    Session fresh;
    test::OpenTestLeague(fresh, f.league);
    return std::pair{int(fresh.league.RulesRecord.ActiveRosterLimit), int(fresh.league.RulesRecord.MaxRosterLimit)};
  };
  LimitCheck c = ChooseActiveLimit(f.s(), 5);  // "12 Players"
  // Captions after a choice are worded apart from those of DashboardActivation: here the limit
  // follows without a blank, and the maximum has a text of its own.
  EXPECT_EQ(c.caption, "Set ACTIVE Rosters To League Limit(12)");
  EXPECT_TRUE(c.enabled);
  EXPECT_EQ(onFile().first, 12);
  c = ChooseActiveLimit(f.s(), 0);
  EXPECT_EQ(c.caption, "Set ACTIVE Rosters To League Limit (N/A)");
  EXPECT_FALSE(c.enabled);
  EXPECT_EQ(onFile().first, 0);

  c = ChooseMaxLimit(f.s(), 0);  // "No Limit" stores 30, not 0
  EXPECT_EQ(f.s().league.RulesRecord.MaxRosterLimit, 30);
  EXPECT_EQ(onFile().second, 30);
  EXPECT_EQ(c.caption, "Reduce Rosters To MAX League Limit(30)");
  EXPECT_FALSE(c.enabled);
  // Entry 6 is 6 + 9 = 15 players.
  c = ChooseMaxLimit(f.s(), 6);
  EXPECT_EQ(onFile().second, 15);
  EXPECT_EQ(c.caption, "Reduce Rosters To MAX League Limit(15)");
  EXPECT_TRUE(c.enabled);
  c = ChooseMaxLimit(f.s(), 20);  // 29: still a limit
  EXPECT_TRUE(c.enabled);
  // Entry 21 is 21 + 9 = 30, the same value that "No Limit" stores, so the check is disabled
  // although a number was chosen.
  c = ChooseMaxLimit(f.s(), 21);  // "30 Players"
  EXPECT_FALSE(c.enabled);
}

TEST(Dashboard, RosterToolsAskOnlyBeforeTheCut) {
  EXPECT_EQ(RosterToolsQuestion({}), kNoRosterToolsText);
  // An empty question means the run may start without asking; only the reduction, alone or with
  // the other tool, needs a confirmation.
  EXPECT_EQ(RosterToolsQuestion({.setActive = true}), "");
  EXPECT_EQ(RosterToolsQuestion({.reduceToMax = true}), kReduceRostersQuestion);
  EXPECT_EQ(RosterToolsQuestion({.setActive = true, .reduceToMax = true}), kReduceRostersQuestion);
  DashboardLeague f;
  const auto before = FolderBytes(f.league.folder);
  EXPECT_EQ(RunRosterTools(f.s(), {}).status, ToolRunResult::Status::NothingChosen);
  EXPECT_EQ(FolderBytes(f.league.folder), before);
}

TEST(Dashboard, DoubleClicksOutsideTheToggleColumnsChangeNothing) {
  DashboardLeague f;
  const std::vector<DashboardRow> rows = DashboardRows(f.s().league);
  const auto before = FolderBytes(f.league.folder);
  // A copy, so that the comparison below is with the values from before the clicks.
  const GamePlanTable plans = f.s().league.GamePlans;
  struct Click {
    int row, column;
  };
  // Team rows start at grid row 2. The clicks cover toggle columns in the two rows above the
  // teams, other columns in team rows, a column to the right of the toggles and a row far past the
  // last team.
  for (const Click c : {Click{0, 5}, Click{1, 5}, Click{1, 6}, Click{0, 0}, Click{2, 1}, Click{2, 2}, Click{3, 3},
                        Click{3, 4}, Click{2, 7}, Click{99, 5}}) {
    EXPECT_EQ(DashboardDoubleClick(f.s(), rows, c.row, c.column), DashboardClick::Nothing) << c.row << "," << c.column;
  }
  EXPECT_EQ(FolderBytes(f.league.folder), before);
  for (int t : f.league.teams) {
    EXPECT_EQ(f.s().league.GamePlans[At(t)].ComputerGm, plans[At(t)].ComputerGm);
    EXPECT_EQ(f.s().league.GamePlans[At(t)].ComputerCoach, plans[At(t)].ComputerCoach);
  }
  // The team column loads the team into block 1 for its roster window.
  EXPECT_EQ(DashboardDoubleClick(f.s(), rows, 3, kTeamColumn), DashboardClick::OpenRoster);
  // Grid row 3 is rows[1], two less.
  EXPECT_EQ(f.s().SideTeams[1], rows[1].team);
  EXPECT_EQ(FolderBytes(f.league.folder), before);
}

TEST(Dashboard, GmToggleWritesTheGamePlan) {
  DashboardLeague f;
  const std::vector<DashboardRow> rows = DashboardRows(f.s().league);
  const int team = rows[0].team;
  // A known start: the first click has to give 1 and the second 0.
  f.SetGm(team, 0);
  EXPECT_EQ(DashboardDoubleClick(f.s(), rows, 2, kGmColumn), DashboardClick::Toggled);
  EXPECT_EQ(f.PlanOnFile(team).ComputerGm, 1);
  EXPECT_EQ(DashboardRows(f.s().league)[0].cells[kGmColumn], "Computer");
  // The same old rows are passed again and the value still flips back, so the toggle goes by the
  // game plan and not by the text in the row.
  DashboardDoubleClick(f.s(), rows, 2, kGmColumn);
  EXPECT_EQ(f.PlanOnFile(team).ComputerGm, 0);
}

TEST(Dashboard, CoachToggleRewritesThatTeamsLettersInPlayedGamesToo) {
  DashboardLeague f;
  League& league = f.s().league;
  const int team = f.league.teams[1];
  // The coach starts as human, so the toggle has to turn his letters to C; every letter is set to
  // H below, which makes any C the toggle's work.
  f.SetCoach(team, 0);
  LoadSchedule(league, f.s().rng());
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleGameRecord& game = league.ScheduleTable[At(g)];
    game.CoachTypes = {"H", "H"};
    // Odd games are marked played, so the schedule holds both kinds.
    if (g % 2 == 1) game.Status = "P";
  }
  SaveSchedule(league, f.s().rng());
  const std::vector<DashboardRow> rows = DashboardRows(league);
  // Stays 0 if the team is not found; a click on that row does nothing, and the ASSERT below then
  // fails.
  int row = 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].team == team) row = static_cast<int>(r) + 2;
  ASSERT_EQ(DashboardDoubleClick(f.s(), rows, row, kCoachColumn), DashboardClick::Toggled);
  EXPECT_EQ(f.PlanOnFile(team).ComputerCoach, 1);

  Session fresh;
  test::OpenTestLeague(fresh, f.league);
  LoadSchedule(fresh.league, fresh.rng());
  int ours = 0, played = 0;
  for (int g = 1; g <= fresh.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = fresh.league.ScheduleTable[At(g)];
    for (int side = 0; side < 2; ++side) {
      const bool mine = game.Teams[At(side)] == team;
      EXPECT_EQ(game.CoachTypes[At(side)], mine ? "C" : "H") << "game " << g << " side " << side;
      if (mine) {
        ++ours;
        played += game.Status == "P" ? 1 : 0;
      }
    }
  }
  // The counts show that the loop really met the team's games, and that at least one of them was a
  // played one.
  EXPECT_EQ(ours, 3);
  EXPECT_GT(played, 0);
}

TEST(Dashboard, SetAllMenusChangeEveryLeagueTeam) {
  DashboardLeague f;
  SetAllGeneralManagers(f.s(), true);
  SetAllCoaches(f.s(), false);
  for (int t : f.league.teams) {
    EXPECT_EQ(f.PlanOnFile(t).ComputerGm, 1);
    EXPECT_EQ(f.PlanOnFile(t).ComputerCoach, 0);
  }
  Session fresh;
  test::OpenTestLeague(fresh, f.league);
  LoadSchedule(fresh.league, fresh.rng());
  // Without this an empty schedule would pass the loop below unnoticed.
  ASSERT_GT(fresh.league.ScheduleCount, 0);
  for (int g = 1; g <= fresh.league.ScheduleCount; ++g)
    EXPECT_EQ(fresh.league.ScheduleTable[At(g)].CoachTypes, (std::array<std::string, 2>{"H", "H"}));
}

// Human and computer general managers alternate, so a run that went on to the next team, instead
// of checking each, would touch a human's players.
TEST(Dashboard, ComputerTeamsNeverTouchesAHumanGmsTeam) {
  DashboardLeague f;
  const auto& teams = f.league.teams;
  f.SetGm(teams[0], 1);
  f.SetGm(teams[1], 0);  // between two computer teams
  f.SetGm(teams[2], 1);
  f.SetGm(teams[3], 0);
  // Below the twelve players of each team, so every team the run handles has players to sit.
  f.s().league.RulesRecord.ActiveRosterLimit = 9;
  const auto players = f.PlayersOnFile();
  std::vector<int> seen;
  const ToolRunResult r = RunRosterTools(f.s(), {.setActive = true, .applyTo = ApplyTo::ComputerTeams},
                                         [&](int, int, int team) {
                                           // The progress callback may also come with team 0,
                                           // which names no team and is left out; returning true
                                           // lets the run go on.
                                           if (team) seen.push_back(team);
                                           return true;
                                         });
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.message, kRostersUpdatedText);
  EXPECT_EQ(seen, (std::vector<int>{teams[0], teams[2]}));
  const auto after = f.PlayersOnFile();
  int activeChanged = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const int team = players[i].TeamNumber;
    if (team == teams[1] || team == teams[3]) {
      // Whole encoded records are compared, and the team is taken from before the run, so a player
      // moved off a human's team would be caught as well.
      EXPECT_EQ(EncodeRecord(after[i]), EncodeRecord(players[i])) << "record " << i + 1;
    }
  }
  // Each computer team has nine active players now, and the grid's counts were read again.
  for (const DashboardRow& row : DashboardRows(f.s().league))
    if (row.team == teams[0] || row.team == teams[2]) {
      EXPECT_EQ(row.cells[kActiveColumn], "9");
      ++activeChanged;
    }
  // Both computer teams were found among the rows; otherwise the check on the cells could have
  // been skipped.
  EXPECT_EQ(activeChanged, 2);
  EXPECT_EQ(ToolRunTeams(f.s().league, ApplyTo::HumanTeams, true), (std::vector<int>{teams[1], teams[3]}));
  EXPECT_EQ(ToolRunTeams(f.s().league, ApplyTo::AllTeams, true).size(), 4u);
}

TEST(Dashboard, CoachingToolsRunOverCoachesAndLeaveTheGridsCountsAlone) {
  DashboardLeague f;
  const auto& teams = f.league.teams;
  // Only the third team has a human coach, which leaves three teams for the run.
  for (int t : teams) f.SetCoach(t, t == teams[2] ? 0 : 1);
  // An inactive player on a computer-coached team: "Set All Players Active" wakes him on file.
  auto players = f.PlayersOnFile();
  // The record number of the first team's fourth player, counted from 1.
  const int record = f.league.players[0][3];
  players[At(record - 1)].InactiveStatus = 99;
  SaveRecords(ResolveInFolder(f.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, players);
  // Brings the 99 into memory too. The check after the run needs it there to show that the file
  // changed and the database in memory did not.
  LoadPlayerDatabase(f.s().league);
  CoachingTools tools;
  tools.checked[kSetAllPlayersActive] = true;
  tools.checked[kComputerRotations] = true;
  const ToolRunResult r = RunCoachingTools(f.s(), tools);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.message, kCoachingToolsCompleteText);
  // The tools were given no applyTo, so this also fixes the default: computer-coached teams only.
  EXPECT_EQ(r.teams, 3);
  EXPECT_EQ(f.PlayersOnFile()[At(record - 1)].InactiveStatus, 0);
  // The player database is not read again.
  EXPECT_EQ(f.s().league.PlayerDatabase[At(record)].InactiveStatus, 99);
  // Computer-coached teams got a rotation on file; the human-coached one kept none.
  const auto filled = [&](int team) {
    // Counts the rotation places that hold a player slot; 0 is an empty place.
    const GamePlanRecord plan = f.PlanOnFile(team);
    int n = 0;
    for (const auto& position : plan.RotationSlots)
      for (const auto& minute : position)
        for (std::uint8_t slot : minute) n += slot ? 1 : 0;
    return n;
  };
  EXPECT_GT(filled(teams[0]), 100);
  EXPECT_EQ(filled(teams[2]), 0);
}

TEST(Dashboard, CancelAndFileErrorsLeaveTheLeagueAsItWas) {
  DashboardLeague f(6);
  const auto before = FolderBytes(f.league.folder);
  const GamePlanTable plans = f.s().league.GamePlans;
  CoachingTools tools;
  tools.applyTo = ApplyTo::AllTeams;
  tools.checked[kComputerRotations] = true;
  tools.checked[kComputerGamePlans] = true;
  // Cancel before the fourth team.
  ToolRunResult r = RunCoachingTools(f.s(), tools, [](int done, int, int) { return done < 3; });
  EXPECT_EQ(r.status, ToolRunResult::Status::Cancelled);
  EXPECT_EQ(FolderBytes(f.league.folder), before);
  for (int t : f.league.teams)
    EXPECT_EQ(EncodeRecord(f.s().league.GamePlans[At(t)]), EncodeRecord(plans[At(t)])) << t;
  // Cancel at the last moment, after every team's turn: still nothing written.
  r = RunCoachingTools(f.s(), tools, [](int done, int total, int) { return done < total; });
  // The callback is asked once more when all teams are done, and a refusal there still comes
  // before anything is written.
  EXPECT_EQ(r.status, ToolRunResult::Status::Cancelled);
  EXPECT_EQ(FolderBytes(f.league.folder), before);

  // A read-only game-plan file: the commit is refused and says so.
  const fs::path plansFile = ResolveInFolder(f.league.folder, "ZOgameplan");
  // Write permission is taken from owner, group and others alike, so none of them is left to make
  // the file writable.
  fs::permissions(plansFile, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  r = RunCoachingTools(f.s(), tools);
  // Given back before the checks, as the run at the end has to write again.
  fs::permissions(plansFile, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(r.status, ToolRunResult::Status::Failed);
  EXPECT_NE(r.message.find("read-only"), std::string::npos) << r.message;
  EXPECT_EQ(FolderBytes(f.league.folder), before);
  for (int t : f.league.teams)
    EXPECT_EQ(EncodeRecord(f.s().league.GamePlans[At(t)]), EncodeRecord(plans[At(t)])) << t;
  // After two cancelled runs and a refused one, the same session must still be able to finish a
  // run.
  r = RunRosterTools(f.s(), {.setActive = true, .applyTo = ApplyTo::AllTeams}, {}, {});
  EXPECT_TRUE(r.ok());
}

// A stop at any write of a 30-team run's commit leaves the league all before or all after.
// Three players a team keep the number of writes (and of runs) small.
TEST(Dashboard, AStopAtEveryWriteOfAThirtyTeamRunLeavesTheLeagueBeforeOrAfter) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 30, .playersPerTeam = 3, .pairSchedule = false});
  // Placed beside the league folder, so that neither restore nor FolderBytes takes it in.
  const fs::path backup = league.folder.parent_path() / (league.folder.filename().string() + "-backup");
  // The folder is removed first, since copying over it would leave behind files that a stopped run
  // had added, such as its journal.
  const auto restore = [&] {
    fs::remove_all(league.folder);
    fs::copy(backup, league.folder, fs::copy_options::recursive);
  };
  CoachingTools tools;
  tools.applyTo = ApplyTo::AllTeams;
  tools.checked[kSetAllPlayersActive] = true;
  tools.checked[kComputerDepthCharts] = true;
  const auto open = [&] {
    auto s = std::make_unique<Session>();
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    return s;
  };
  // Runs the tools with a commit that breaks off after the given number of writes, where -1 lets
  // it finish, then opens the folder as a new start of the program would. Returns whether the
  // commit was interrupted.
  const auto run = [&](Session& s, long long stop) {
    bool stopped = false;
    try {
      const ToolRunResult r = RunCoachingTools(s, tools, {}, {.sync = false, .stopAfterWrites = stop});
      EXPECT_TRUE(r.ok()) << r.message;
    } catch (const CommitInterrupted&) {
      stopped = true;
    }
    OpenLeagueFolder(league.leagueFolder);  // finishes a marked journal, drops an unmarked one
    return stopped;
  };
  // One session for every stopped run (a stopped run puts back what its loads changed in it),
  // opened before the files are kept so that what an opening repairs is in them.
  const auto session = open();
  Session& s = *session;
  fs::copy(league.folder, backup, fs::copy_options::recursive);
  const auto before = FolderBytes(league.folder);
  const GamePlanTable plans = s.league.GamePlans;
  {
    // The complete run gets a session of its own because it changes that session's plans; the
    // shared one has to keep the starting state for the loop.
    const auto other = open();
    ASSERT_FALSE(run(*other, -1));
  }
  const auto after = FolderBytes(league.folder);
  // If the run changed nothing, before and after would be the same and the loop would prove
  // nothing.
  ASSERT_NE(after, before);
  int stops = 0;
  // Each round allows one write more, starting with none, until a run gets through without being
  // stopped. If the commit made 40 writes, k = 0 to 39 would stop and k = 40 would finish.
  for (long long k = 0;; ++k) {
    restore();
    const bool stopped = run(s, k);
    const auto now = FolderBytes(league.folder);
    ASSERT_TRUE(now == before || now == after) << "stopped after " << k << " writes";
    if (!stopped) break;
    ++stops;
    // Stopped before the mark: the session is as it was too.
    if (now == before) {
      for (int t : league.teams) ASSERT_EQ(EncodeRecord(s.league.GamePlans[At(t)]), EncodeRecord(plans[At(t)])) << k;
    }
    // Ends the test if the runs never get through, instead of looping forever.
    ASSERT_LT(k, 5000);
  }
  // Guards against a commit so short that hardly any stopping point was tried.
  EXPECT_GT(stops, 30);
  fs::remove_all(backup);
}

}  // namespace
}  // namespace zo
