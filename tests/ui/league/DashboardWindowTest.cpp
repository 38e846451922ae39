// The coach and general-manager dashboard on a test league: its captions, a GM and a coach
// toggled on file, an 18-player roster cut to the MAX limit of 15, the coaching tools, and the
// warning of a save refused while a file of the league is damaged.
#include "ui/league/DashboardWindow.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QLabel>
#include <QTableView>
#include <algorithm>
#include <string>
#include <vector>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"

namespace zo::test {
namespace {

std::size_t At(int v) { return static_cast<std::size_t>(v); }

// Saves a picture of the window into $ZO_DASHBOARD_SCREENSHOTS when that is set.
void Screenshot(QWidget& w, const char* name) {
  // Without the variable no picture is made, so an ordinary run writes no image.
  if (!qEnvironmentVariableIsSet("ZO_DASHBOARD_SCREENSHOTS")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_DASHBOARD_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

// A league of four teams with 18 players each, loaded into a session. The member s refers to
// *session, so session has to be declared before it.
struct Fixture {
  TestLeague league = BuildTestLeague({.teams = 4, .playersPerTeam = 18});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedDesktop desktop;
  std::vector<std::string> opened;
  Fixture() {
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    LoadPlayerDatabase(s.league);
    // Each team starts with a human GM and coach. The flags are saved as well as set, so memory
    // and file agree and a later 1 on file can only come from the window.
    for (int t : league.teams) {
      s.league.GamePlans[At(t)].ComputerGm = 0;
      s.league.GamePlans[At(t)].ComputerCoach = 0;
    }
    SaveGamePlans(s.league);
  }
  // Opening a window only notes its name and reports success. Every name but ZoRosters2021 counts
  // as available, which leaves the Rosters button disabled. The first hook points back at this
  // fixture, so the fixture must outlive the window that uses it.
  ui::DashboardHooks Hooks() {
    return {.openWindow =
                [this](std::string_view w) {
                  opened.emplace_back(w);
                  return true;
                },
            .hasWindow = [](std::string_view w) { return w != "ZoRosters2021"; }};
  }
  // Reads the file afresh at each call, so it sees what was saved and not what the session holds.
  // Teams count from 1 and the records from 0: team 3 is at index 2.
  GamePlanRecord PlanOnFile(int team) {
    return ReadRecords<GamePlanRecord>(ResolveInFolder(league.folder, "ZOgameplan"), GamePlanRecord::kFileLength,
                                       0.5)[At(team - 1)];
  }
  // Also read anew at each call, so counts taken before and after a tool can be compared.
  std::vector<PlayerRecord> PlayersOnFile() {
    return ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  }
};

// Looks the team up in the window's rows, so the tests need not assume that the grid is in team
// order. Gives -1 when the team has no row.
int RowOf(ui::DashboardWindow& w, int team) {
  for (std::size_t r = 0; r < w.Rows().size(); ++r)
    if (w.Rows()[r].team == team) return static_cast<int>(r);
  return -1;
}

// Sends the grid's signal directly, so no mouse position or scrolled view plays a part.
void DoubleClick(ui::DashboardWindow& w, int row, int column) {
  emit w.Grid()->doubleClicked(w.Grid()->model()->index(row, column));
}

TEST(DashboardWindow, CaptionsListsAndGrid) {
  Fixture f;
  // Put in before the window is built, so the column widths checked below have to make room for a
  // long name.
  f.s.league.TeamTable[At(f.league.teams[2])].City = "West Palm Beach";
  ui::DashboardWindow w(f.s, f.desktop, f.Hooks());
  w.resize(1200, 760);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Coach and General Manager Dashboard");
  ExpectCaptions(&w, {{"GeneralManagerMENU", "General Managers"},
                      {"SetAllGMComputer", "Set All To Computer"},
                      {"SetAllGMHuman", "Set All To Human"},
                      {"CoachMENU", "Coaches"},
                      {"SetAllComputerCoach", "Set All To Computer"},
                      {"SetAllHumanCoach", "Set All To Human"},
                      {"TeamFrame", "Roster Status"},
                      {"Frame6", "Roster Limit Tools"},
                      {"SetAllRostersToLeagueLimitCheck", "Set ACTIVE Rosters To League Limit (12)"},
                      {"ReduceRostersToFULLimitCheck", "Reduce FULL Rosters To League Limit(30)"},
                      {"ExecuteRosterToolsCommand", "Execute Roster Tools"},
                      {"Frame3", "Coaching Tools"},
                      {"SetAllPlayersActiveCheck", "Set All Players Active"},
                      {"ClearDepthCheck", "Clear Depth Charts"},
                      {"ComputerDepthCheck", "Computer Depth Charts"},
                      {"ClearRotationsCheck", "Clear Rotations"},
                      {"ComputerRotationsCheck", "Computer Rotations"},
                      {"GameplansCheck", "Computer Game Plans"},
                      {"ComputerSpecialtyLineupsCheck", "Computer Specialty Lineups"},
                      {"SetStartStopCheck", "Set All Players Available Sept 1 Through Aug 31"},
                      {"RealLifeUsage", "Set All Players To Real Life Usage"},
                      {"Command2", "Execute Coaching Tools"},
                      {"DraftCommand", "Draft"},
                      {"RostersCommand", "Rosters"},
                      {"ExitCommand", "Exit"}});
  // These labels are looked for by text alone, so neither their names nor their order matter.
  std::vector<std::string> labels;
  for (QLabel* l : w.findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
  for (const char* text : {"Click computer/human to toggle between computer or human GM or coach.",
                           "Double click team name to view roster.", "ACTIVE Roster Limit", "MAX Roster Limit",
                           "Apply Roster Tools To:", "Apply Coaching Tools To:", "Player usage default settings?!"})
    EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
  EXPECT_TRUE(w.ActiveCheck()->isEnabled());  // the test league's limit of 12
  EXPECT_EQ(w.ActiveLimitList()->currentText(), "12 Players");
  // With no MAX limit there is nothing to cut down to, so the box stays disabled until a limit is
  // chosen.
  EXPECT_FALSE(w.MaxCheck()->isEnabled());
  EXPECT_EQ(w.MaxLimitList()->currentText(), "No Limit");
  EXPECT_EQ(w.ActiveLimitList()->count(), 14);
  EXPECT_EQ(w.MaxLimitList()->count(), 22);
  EXPECT_EQ(w.RosterToolsList()->currentText(), "Computer Teams");
  EXPECT_EQ(w.CoachingToolsList()->currentText(), "Computer Teams");
  // A button whose window has no opener is disabled.
  EXPECT_TRUE(w.findChild<QPushButton*>("DraftCommand")->isEnabled());
  // The hook denies ZoRosters2021, so this button has no window to open.
  EXPECT_FALSE(w.findChild<QPushButton*>("RostersCommand")->isEnabled());

  const QAbstractItemModel* m = w.Grid()->model();
  ASSERT_EQ(m->rowCount(), 4);
  // Every cell's text is whole in its column, the longest city too.
  for (int r = 0; r < m->rowCount(); ++r)
    for (int c : {0, 3, 4, 5, 6}) {
      const QString text = m->data(m->index(r, c)).toString();
      // The text must be strictly narrower than its column in the grid's own font, so a change of
      // font or width that would cut it off fails here.
      EXPECT_LT(w.Grid()->fontMetrics().horizontalAdvance(text), w.Grid()->columnWidth(c)) << text.toStdString();
    }
  // The leading blanks belong to the header texts and are compared too.
  EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), " Team");
  EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "  Roster");
  EXPECT_EQ(m->data(m->index(0, 3)).toString(), "18");
  EXPECT_EQ(m->data(m->index(0, 5)).toString(), "Human");
  // A double click on the team name opens its roster window.
  DoubleClick(w, 1, 0);
  // The list holds this one name, so nothing before the double click opened a window.
  EXPECT_EQ(f.opened, (std::vector<std::string>{"ZOROSTER"}));
  // The hook receives only a window name, so the team to show travels through the session's side
  // 1.
  EXPECT_EQ(f.s.SideTeams[1], w.Rows()[1].team);
}

// With the player file cut short of the rosters, a toggle and a set-all are refused with a
// warning saying why, under the window's title; nothing is written and the grid shows the file.
TEST(DashboardWindow, ADamagedLeagueFileWarnsAndSavesNothing) {
  Fixture f;
  const std::filesystem::path players = ResolveInFolder(f.league.folder, "ZOPLAYER");
  // Player n's record starts at (n - 1) times the record length. Keeping that many bytes for the
  // last team's last player drops that record and whatever follows: for player 72, records 1 to 71
  // would stay. The rosters then name a player the file lacks.
  SaveWholeFile(players, ReadWholeFile(players).substr(0, static_cast<std::size_t>(f.league.players.back().back() - 1) *
                                                              PlayerRecord::kFileLength));
  // The rest means something only if the league really counts as damaged, so the test stops here
  // otherwise.
  ASSERT_FALSE(CheckLeagueFiles(f.s.league));
  // Taken after the damage and before the window exists, so any write by the window shows up as a
  // difference.
  const std::string plans = ReadWholeFile(ResolveInFolder(f.league.folder, "ZOgameplan"));
  ui::DashboardWindow w(f.s, f.desktop, f.Hooks());
  w.show();
  const int team = f.league.teams[1];
  // A single toggle and the menu's set-all are both tried, and each must give its own warning,
  // hence two messages below.
  DoubleClick(w, RowOf(w, team), kGmColumn);
  QAction* setAll = w.findChild<QAction*>("SetAllGMComputer");
  ASSERT_NE(setAll, nullptr);
  setAll->trigger();
  ASSERT_EQ(f.desktop.told.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(f.desktop.toldIcons[k], ui::Desktop::Icon::Warning);
    EXPECT_EQ(f.desktop.titles[k], w.windowTitle());
    // The lead is passed with its length, so the conversion does not rely on a closing zero byte.
    // Only the start is compared, because the name of the damaged file follows.
    EXPECT_TRUE(f.desktop.told[k].startsWith(QString::fromUtf8(kDamagedLeagueSaveLead.data(),
                                                               static_cast<qsizetype>(kDamagedLeagueSaveLead.size()))))
        << f.desktop.told[k].toStdString();
    EXPECT_TRUE(f.desktop.told[k].contains("The player file ZOPLAYER")) << f.desktop.told[k].toStdString();
  }
  // Compared inside EXPECT_TRUE so that a failure prints the short note and not two whole binary
  // files.
  EXPECT_TRUE(ReadWholeFile(ResolveInFolder(f.league.folder, "ZOgameplan")) == plans) << "the game plans were written";
  // The refused change must not linger in memory either, or a later save could still write it.
  EXPECT_EQ(f.s.league.GamePlans[At(team)].ComputerGm, 0);
  EXPECT_EQ(w.Grid()->model()->data(w.Grid()->model()->index(RowOf(w, team), kGmColumn)).toString(), "Human");
}

TEST(DashboardWindow, TogglesCutsARosterAndRunsTheCoachingTools) {
  Fixture f;
  ui::DashboardWindow w(f.s, f.desktop, f.Hooks());
  w.resize(1200, 760);
  w.show();
  // Toggling this team makes it the only one with a computer GM and coach. The tools apply to
  // "Computer Teams" by default, so what follows acts on it alone.
  const int team = f.league.teams[2];

  // GM and coach toggled: the game plan and the schedule on file.
  DoubleClick(w, RowOf(w, team), kGmColumn);
  DoubleClick(w, RowOf(w, team), kCoachColumn);
  EXPECT_EQ(f.PlanOnFile(team).ComputerGm, 1);
  EXPECT_EQ(f.PlanOnFile(team).ComputerCoach, 1);
  EXPECT_EQ(w.Grid()->model()->data(w.Grid()->model()->index(RowOf(w, team), kGmColumn)).toString(), "Computer");
  // A new session loads the schedule, so the coach letters are those on file and not the ones the
  // window holds.
  Session fresh;
  OpenTestLeague(fresh, f.league);
  LoadSchedule(fresh.league, fresh.rng());
  int letters = 0;
  for (int g = 1; g <= fresh.league.ScheduleCount; ++g)
    for (int side = 0; side < 2; ++side)
      if (fresh.league.ScheduleTable[At(g)].Teams[At(side)] == team) {
        // A game has two sides, and only the side this team plays on is looked at. Its letter must
        // have changed to C along with the coach flag.
        EXPECT_EQ(fresh.league.ScheduleTable[At(g)].CoachTypes[At(side)], "C");
        ++letters;
      }
  // The count makes sure the check above ran at all: with no matching game the loop would pass
  // silently.
  EXPECT_EQ(letters, 3);

  // The MAX limit 15, then the cut of the one computer-GM team's 18 players.
  emit w.MaxLimitList()->activated(6);
  // Choosing an entry from code does not send activated, so it was sent by hand. Entry 6 stands
  // for 15 players, and the rule changes at once, without a separate save button.
  EXPECT_EQ(f.s.league.RulesRecord.MaxRosterLimit, 15);
  EXPECT_EQ(w.MaxCheck()->text(), "Reduce Rosters To MAX League Limit(15)");
  // The new limit is what enables the box; with "No Limit" it is disabled.
  ASSERT_TRUE(w.MaxCheck()->isEnabled());
  w.MaxCheck()->setChecked(true);
  // Counted on file before the cut, since the league may already hold players with team number
  // 999. Only the difference is compared afterwards.
  const int freeBefore = [&] {
    int n = 0;
    for (const PlayerRecord& p : f.PlayersOnFile()) n += p.TeamNumber == 999 ? 1 : 0;
    return n;
  }();
  // Given before the click, because the question is put and answered while the click is being
  // handled.
  f.desktop.Answer(true);
  w.findChild<QPushButton*>("ExecuteRosterToolsCommand")->click();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_EQ(f.desktop.asked[0].toStdString(), kReduceRostersQuestion);
  ASSERT_FALSE(f.desktop.told.empty());
  EXPECT_EQ(f.desktop.told.back(), "Rosters Updated!");
  int onTeam = 0, freeAgents = 0;
  for (const PlayerRecord& p : f.PlayersOnFile()) {
    onTeam += p.TeamNumber == team ? 1 : 0;
    freeAgents += p.TeamNumber == 999 ? 1 : 0;
  }
  EXPECT_EQ(onTeam, 15);
  // The 18 players less the limit of 15 leaves 3, and these must turn up as free agents and not
  // vanish from the file.
  EXPECT_EQ(freeAgents - freeBefore, 3);
  // The box is cleared after the run, so a second press does not cut again. The last step of this
  // test relies on it to find nothing chosen.
  EXPECT_FALSE(w.MaxCheck()->isChecked());
  EXPECT_EQ(w.Grid()->model()->data(w.Grid()->model()->index(RowOf(w, team), kRosterColumn)).toString(), "15");
  Screenshot(w, "dashboard.png");

  // The coaching tools on the computer-coached team: a rotation on file.
  const GamePlanRecord humanBefore = f.PlanOnFile(f.league.teams[0]);
  // Both boxes are ticked before the one press, so rotations and depth charts are made in the same
  // run.
  w.CoachingCheck(kComputerRotations)->setChecked(true);
  w.CoachingCheck(kComputerDepthCharts)->setChecked(true);
  w.findChild<QPushButton*>("Command2")->click();
  EXPECT_EQ(f.desktop.told.back(), "Coaching Tools Complete!");
  EXPECT_FALSE(w.CoachingCheck(kComputerRotations)->isChecked());
  const GamePlanRecord plan = f.PlanOnFile(team);
  // Counts the filled slots over all positions and minutes. The bound of 100 shows that a real
  // rotation was written without tying the test to the exact choice of players.
  int cells = 0;
  for (const auto& position : plan.RotationSlots)
    for (const auto& minute : position)
      for (std::uint8_t slot : minute) cells += slot ? 1 : 0;
  EXPECT_GT(cells, 100);
  const GamePlanRecord human = f.PlanOnFile(f.league.teams[0]);
  // The encoded records are compared whole, so a change in any stored field of the human-coached
  // team would show.
  EXPECT_EQ(EncodeRecord(human), EncodeRecord(humanBefore));

  // Nothing chosen: the roster tools say so.
  f.desktop.Answer(false);
  w.findChild<QPushButton*>("ExecuteRosterToolsCommand")->click();
  // This notice comes through the desktop's question and not its plain message, so it is found in
  // asked and needs an answer ready beforehand.
  EXPECT_EQ(f.desktop.asked.back(), "No Roster Tools Selected!");
}

}  // namespace
}  // namespace zo::test
