// The box searches and the team-versus-team game logs on a test league after a seeded week of
// computer games: each window refreshes on its worker, sorts twice from its headings and opens
// a listed game's box score in the report window.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/season/ScheduleTestKit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Schedule.h"
#include "reports/GameLogs.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamTableLoad.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/WeekLeague.h"
#include "support/ReportLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/reports/PlayerGameLogsWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/reports/TeamGameLogsWindow.h"
#include "ui/reports/TeamVsTeamWindow.h"
#include "WhenVisible.h"

namespace zo::test {
namespace {

using namespace zo::ui;

// The week's league as the box searches read it: the teams and the player database loaded, the
// reports in the traditional style with the scoring plays, no game open.
struct BoxSearchLeague : WeekLeague {
  BoxSearchLeague() {
    LoadTeams(s.league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.BoxScoringPlays = 1;
    s.settings.SettingsRecord.GameLogOrder = 0;
    s.game.GameSessionOpen = false;  // the week is played; no game is open
  }
};

void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}


int Rows(QTableView* v) { return v->model()->rowCount(); }
QString Cell(QTableView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }

// Presses heading `col` twice: descending, then ascending, by value.
void SortTwice(QTableView* grid, int col) {
  ASSERT_GT(Rows(grid), 2);
  emit grid->horizontalHeader()->sectionPressed(col);
  EXPECT_GE(Cell(grid, 0, col).toDouble(), Cell(grid, Rows(grid) - 1, col).toDouble());
  EXPECT_GT(Cell(grid, 0, col).toDouble(), Cell(grid, Rows(grid) - 1, col).toDouble());
  emit grid->horizontalHeader()->sectionPressed(col);
  for (int r = 1; r < Rows(grid); ++r)
    EXPECT_LE(Cell(grid, r - 1, col).toDouble(), Cell(grid, r, col).toDouble()) << r;
}

// Double-clicks `row`; the report window shows the game's box with its scoring plays.
std::vector<std::string> BoxOfRow(StatReportWindow& report, QTableView* grid, int row) {
  std::vector<std::string> lines;
  const test::WhenVisible waitReport(report, [&] {
    lines = report.ReportLines();
    Screenshot(report, "box-search-box-report.png");
    report.hide();
  });
  emit grid->doubleClicked(grid->model()->index(row, 0));
  return lines;
}

bool HasScoringSection(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.starts_with(" Q   Time ")) return true;
  return false;
}

TEST(GameLogWindows, PlayerSearchListsSortsAndOpensABox) {
  BoxSearchLeague l;
  ScriptedDesktop desktop;
  StatReportWindow report(l.s, desktop);
  PlayerGameLogsWindow w(l.s, desktop, report);
  w.resize(1200, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Box Search: Players");
  for (const char* caption : {"&Refresh", "View/Print", "E&xit", "&Clear Filter"}) EXPECT_NE(w.Button(caption), nullptr);
  EXPECT_EQ(w.findChild<QLabel*>("Label12")->text(), "Double click to view box.");
  EXPECT_EQ(w.TeamList()->itemText(0), "All Teams");
  EXPECT_EQ(w.TeamList()->count(), 9);

  w.Button("&Refresh")->click();
  QApplication::processEvents();
  QTableView* grid = w.Grid();
  // Every line of the week's 28 games with minutes: at least five a side.
  ASSERT_GE(Rows(grid), 28 * 2 * 5);
  for (int r = 0; r < Rows(grid); ++r) ASSERT_GT(Cell(grid, r, 3).toInt(), 0) << r;
  EXPECT_TRUE(Cell(grid, 0, 0).startsWith("November 7")) << "newest first";
  Screenshot(w, "box-search-players.png");

  // One team, a 20-point minimum.
  w.TeamList()->setCurrentIndex(1);
  EXPECT_GT(w.PlayerList()->count(), 5);
  EXPECT_EQ(w.PlayerList()->itemText(0), "All Players");
  w.Minimum(GameLogStat::Pts)->setText("20");
  w.Button("&Refresh")->click();
  for (int r = 0; r < Rows(grid); ++r) EXPECT_GE(Cell(grid, r, 17).toInt(), 20) << r;
  w.Button("&Clear Filter")->click();
  EXPECT_TRUE(w.Minimum(GameLogStat::Pts)->text().isEmpty());
  w.TeamList()->setCurrentIndex(0);
  w.Button("&Refresh")->click();

  SortTwice(grid, 17);
  const std::vector<std::string> box = BoxOfRow(report, grid, Rows(grid) - 1);
  ASSERT_FALSE(box.empty());
  EXPECT_TRUE(HasScoringSection(box));
  EXPECT_TRUE(l.s.game.ReportKind.empty());
  EXPECT_EQ(w.TeamList()->currentIndex(), 0) << "coming back resets the team";

  // The list as a report.
  const test::WhenVisible waitReport(report, [&] { report.hide(); });
  w.Button("View/Print")->click();
  EXPECT_EQ(report.ReportLines().size(), static_cast<std::size_t>(Rows(grid) + 2));
}

TEST(GameLogWindows, TeamSearchListsSortsAndOpensABox) {
  BoxSearchLeague l;
  ScriptedDesktop desktop;
  StatReportWindow report(l.s, desktop);
  TeamGameLogsWindow w(l.s, desktop, report);
  w.resize(1200, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Box Search: Teams");
  for (const char* caption : {"&Refresh", "View/Print/Disk", "E&xit", "&Clear Filter"}) EXPECT_NE(w.Button(caption), nullptr);

  w.Button("&Refresh")->click();
  QTableView* grid = w.Grid();
  ASSERT_EQ(Rows(grid), 28 * 2);
  Screenshot(w, "box-search-teams.png");
  // "Both Teams" 150 points: both rows of a game stay or go together.
  w.Minimum(1, GameLogStat::Pts)->setText("150");
  w.Button("&Refresh")->click();
  EXPECT_EQ(Rows(grid) % 2, 0);
  for (int r = 0; r + 1 < Rows(grid); r += 2)
    EXPECT_GE(Cell(grid, r, 18).toInt() + Cell(grid, r + 1, 18).toInt(), 150);
  w.Button("&Clear Filter")->click();
  w.Button("&Refresh")->click();

  SortTwice(grid, 18);
  const std::vector<std::string> box = BoxOfRow(report, grid, 0);
  ASSERT_FALSE(box.empty());
  EXPECT_TRUE(HasScoringSection(box));

  const test::WhenVisible waitReport(report, [&] { report.hide(); });
  w.Button("View/Print/Disk")->click();
  ASSERT_GE(report.ReportLines().size(), 2u);
  EXPECT_EQ(report.ReportLines()[0].substr(0, 55), std::string(55, ' '));
}

TEST(GameLogWindows, TeamVersusTeamListsTheSeriesAndOpensABox) {
  BoxSearchLeague l;
  ScriptedDesktop desktop;
  StatReportWindow report(l.s, desktop);
  TeamVsTeamWindow w(l.s, desktop, report);
  w.resize(1400, 800);

  // Opened while a game is open: its two teams are selected and their games listed at once;
  // a double-click only beeps.
  l.s.game.GameSessionOpen = true;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.TeamList()->selectedItems().size(), 2);
  ASSERT_GE(Rows(w.Grid()), 1);
  emit w.Grid()->doubleClicked(w.Grid()->model()->index(0, 0));
  EXPECT_EQ(desktop.beeps, 1);
  w.hide();
  l.s.game.GameSessionOpen = false;
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.TeamList()->selectedItems().size(), 0);
  EXPECT_EQ(w.windowTitle(), "Team vs Team Game Logs");
  EXPECT_EQ(w.MustIncludeList()->itemText(0), QString(99, '-'));
  EXPECT_EQ(w.TeamList()->count(), 8);

  // One team: refused, the grids keep their headings.
  w.TeamList()->item(0)->setSelected(true);
  w.Button("Refresh")->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told.back(), "You must select 2 or more teams!");
  EXPECT_EQ(desktop.titles.back(), "Invalid Selection!");

  w.Button("Select All")->click();
  w.Button("Refresh")->click();
  EXPECT_EQ(Rows(w.Grid()), 28);
  EXPECT_GT(Rows(w.SumGrid()), 0);
  EXPECT_EQ(Rows(w.SumGrid()) % 2, 0) << "mirrored rows";
  Screenshot(w, "team-vs-team.png");

  const std::vector<std::string> box = BoxOfRow(report, w.Grid(), 0);
  ASSERT_FALSE(box.empty());
  EXPECT_TRUE(HasScoringSection(box));
  EXPECT_EQ(w.TeamList()->selectedItems().size(), 0) << "coming back rebuilds the lists";

  const test::WhenVisible waitReport(report, [&] { report.hide(); });
  w.Button("View/Print")->click();
  ASSERT_FALSE(report.ReportLines().empty());
  EXPECT_TRUE(report.ReportLines()[0].starts_with("Team Wins"));

  w.Button("Close")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(Rows(w.Grid()), 0);
}

// The Reports menu rows open the three windows; the player search reads the player file first.
TEST(GameLogWindows, TheReportsMenuOpensThem) {
  TestLeague league = BuildReportLeague();
  Session s;
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  ScriptedDesktop desktop;
  MainWindow window{s, desktop};
  // The window's start-up opens the league of the settings: the test league again.
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  struct Row {
    const char* control;
    QString title;
  };
  for (const Row& row : {Row{"PLAYERGAMELOGSMENU", "Box Search: Players"}, Row{"TeamsBoxSearch", "Box Search: Teams"},
                         Row{"TeamVsTeamGameLogsMenu", "Team vs Team Game Logs"}}) {
    QAction* command = window.MenuCommand(row.control);
    ASSERT_TRUE(command) << row.control;
    EXPECT_TRUE(command->isEnabled()) << row.control;
    if (std::string(row.control) == "PLAYERGAMELOGSMENU") s.league.PlayerDatabase.clear();
    QString shown;
    QTimer::singleShot(0, &window, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        shown = modal->windowTitle();
        modal->hide();
      }
    });
    command->trigger();
    EXPECT_EQ(shown, row.title) << row.control;
    if (std::string(row.control) == "PLAYERGAMELOGSMENU") {
      EXPECT_EQ(static_cast<int>(s.league.PlayerDatabase.size()), league.playerRecords + 1) << s.league.LeagueFolder;
    }
  }
}

}  // namespace
}  // namespace zo::test
