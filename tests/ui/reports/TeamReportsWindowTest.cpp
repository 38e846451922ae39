// The Team Reports window offscreen on the report test league, opened as a user opens it:
// from Reports > Team Reports and from the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "app/ButtonBar.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "support/ReportLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/reports/TeamReportsWindow.h"
#include "ReportDesktop.h"
#include "WhenVisible.h"

using namespace zo;

namespace {


struct Fixture {
  Fixture() {
    test::OpenTestLeague(s, league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  }
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::ReportDesktop desktop;
  ui::MainWindow window{s, desktop};
};

std::vector<std::string> Column(const QTableView* view, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < view->model()->rowCount(); ++r)
    out.push_back(view->model()->index(r, column).data().toString().toStdString());
  return out;
}

std::string Header(const QTableView* view, int column) {
  return view->model()->headerData(column, Qt::Horizontal).toString().toStdString();
}

TEST(TeamReportsWindow, CaptionsOfTheWindow) {
  Fixture f;
  bool checked = false;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  const test::WhenVisible waitWindow(w, [&] {
    checked = true;
    EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Team Reports");
    EXPECT_EQ(w.objectName(), "ZOTEAMREPORTS");
    std::vector<std::string> tabs;
    for (int k = 0; k < w.Pages()->count(); ++k) tabs.push_back(w.Pages()->tabText(k).toStdString());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Roster", "Stats", "Per 48", "Game Avg", "Ratings", "Status", "Shooting",
                                              "Team Shooting"}));
    std::vector<std::string> small;
    for (int k = 0; k < w.SmallTabs()->count(); ++k) small.push_back(w.SmallTabs()->tabText(k).toStdString());
    EXPECT_EQ(small, (std::vector<std::string>{"Roster", "Team", "Highs", "Lows"}));
    struct Named {
      const char* name;
      const char* caption;
    };
    for (const Named& n : {Named{"Frame2", "Statistics"}, Named{"Frame1", "Build Report"}})
      EXPECT_EQ(w.findChild<QGroupBox*>(n.name)->title(), n.caption);
    for (const Named& n : {Named{"RealOption", "Real"}, Named{"ComputerOption", "Replay"},
                           Named{"AllTeamsOption", "All Teams"}, Named{"OneTeamOption", "One Team"}})
      EXPECT_EQ(w.findChild<QRadioButton*>(n.name)->text(), n.caption);
    EXPECT_TRUE(w.findChild<QRadioButton*>("OneTeamOption")->isChecked());
    for (const char* caption : {"&Ok", "View/Print", "View/Print Scores"}) EXPECT_NE(w.Button(caption), nullptr);
    EXPECT_EQ(w.findChild<QListWidget*>("BoxList")->toolTip(), "Double Click game to view box.");
    EXPECT_EQ(w.Label("SeasonModeLabel")->text(), "Regular Season");
    EXPECT_EQ(w.Pages()->currentIndex(), 1);
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  EXPECT_TRUE(checked);
}

// The season mode stands on the main window's league label colour, the playoffs on red.
TEST(TeamReportsWindow, SeasonModeTakesTheLeagueLabelColourOrRed) {
  Fixture f;
  auto* current = f.window.findChild<QLabel*>("CurrentLabel");
  ASSERT_NE(current, nullptr);
  QPalette palette = current->palette();
  palette.setColor(QPalette::Window, QColor(12, 34, 56));
  palette.setColor(QPalette::WindowText, QColor(200, 210, 220));
  current->setPalette(palette);
  ui::TeamReportsWindow& w = f.window.TeamReports();
  struct Seen {
    QString text;
    QColor back, fore;
  };
  std::vector<Seen> seen;
  for (const int mode : {0, 1}) {
    f.s.league.RulesRecord.PlayoffMode = static_cast<std::uint8_t>(mode);
    const test::WhenVisible waitWindow(w, [&] {
      const QLabel* label = w.Label("SeasonModeLabel");
      seen.push_back({label->text(), label->palette().color(QPalette::Window), label->palette().color(QPalette::WindowText)});
      w.Button("&Ok")->click();
    });
    f.window.MenuCommand("TEAMREPORTS")->trigger();
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].text, "Regular Season");
  EXPECT_EQ(seen[0].back, QColor(12, 34, 56));
  EXPECT_EQ(seen[0].fore, QColor(200, 210, 220));
  EXPECT_EQ(seen[1].text, "Playoffs");
  EXPECT_EQ(seen[1].back, QColor(Qt::red));
}

TEST(TeamReportsWindow, PickTeamsSwitchPagesAndLinesSortAndOpenTheCard) {
  Fixture f;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  std::vector<int> cardSlots;
  w.SetCardOpener([&](int slot) { cardSlots.push_back(slot); });
  bool checked = false;
  const test::WhenVisible waitWindow(w, [&] {
    checked = true;
    // The cities as stored, ordered by their bytes; the first team is shown.
    ASSERT_EQ(w.TeamList()->count(), 4);
    std::vector<std::string> cities;
    for (int k = 0; k < 4; ++k) cities.push_back(RTrim(w.TeamList()->item(k)->text().toStdString()));
    EXPECT_EQ(cities, (std::vector<std::string>{"Boston", "Seattle", "Zephyr Bay", "atlantis"}));
    EXPECT_EQ(w.TeamList()->currentRow(), 0);
    EXPECT_NE(w.Label("TeamLabel")->text().indexOf("Boston"), -1);
    QTableView* grid = w.GridView();
    EXPECT_EQ(Header(grid, 2), " G");
    EXPECT_EQ(Header(grid, 22), "   Avg");
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_GT(grid->model()->rowCount(), 0);

    // Another team.
    w.TeamList()->setCurrentRow(2);
    EXPECT_NE(w.Label("TeamLabel")->text().indexOf("Zephyr Bay"), -1);
    EXPECT_EQ(w.Model().CurrentTeam(), 13);
    EXPECT_TRUE(w.Label("RecordLabel")->text().startsWith("Record: "));

    // The Roster page, then the replay line.
    w.Pages()->setCurrentIndex(0);
    EXPECT_EQ(Header(grid, 2), "  Pos");
    EXPECT_TRUE(grid->isColumnHidden(6));
    w.ReplayOption()->click();
    EXPECT_EQ(w.Model().StatLine(), 2);
    EXPECT_TRUE(w.ReplayOption()->isChecked());
    w.RealOption()->click();
    EXPECT_EQ(w.Model().StatLine(), 1);

    // Two header clicks on the names of the Stats page: one way, then the other.
    w.Pages()->setCurrentIndex(1);
    const int rows = grid->model()->rowCount();
    ASSERT_GE(rows, 2);
    grid->horizontalHeader()->sectionClicked(1);
    const std::vector<std::string> once = Column(grid, 1);
    grid->horizontalHeader()->sectionClicked(1);
    std::vector<std::string> twice = Column(grid, 1);
    std::reverse(twice.begin(), twice.end());
    EXPECT_EQ(once, twice);
    EXPECT_TRUE(std::is_sorted(once.begin(), once.end()) || std::is_sorted(once.rbegin(), once.rend()));

    // The roster list: a click on a player opens his card, the header opens nothing.
    QTableView* roster = w.RosterView();
    EXPECT_EQ(Header(roster, 0), "Pos");
    EXPECT_EQ(Header(roster, 1), "Player");
    EXPECT_EQ(Header(roster, 2), "Avg");
    ASSERT_GT(roster->model()->rowCount(), 0);
    roster->clicked(roster->model()->index(0, 1));
    ASSERT_EQ(cardSlots.size(), 1u);
    EXPECT_EQ(std::to_string(cardSlots[0]), Column(roster, 3)[0]);
    EXPECT_EQ(f.s.SideTeams[1], 13);
    w.grab().save("/tmp/team_reports_window.png");
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_EQ(f.s.app.SkipNewsPaint, 0);
}

TEST(TeamReportsWindow, TheBarButtonOpensItAgainOnTheTeamShownLast) {
  Fixture f;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  std::vector<int> teams;
  const test::WhenVisible waitWindow(w, [&] {
    teams.push_back(w.Model().CurrentTeam());
    w.TeamList()->setCurrentRow(3);
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  QPushButton* stats = nullptr;
  for (int i = 0; i < MainCommandCount; ++i)
    if (f.window.BarButton(i)->text() == "Team Stats") stats = f.window.BarButton(i);
  ASSERT_NE(stats, nullptr);
  const test::WhenVisible waitAgain(w, [&] {
    teams.push_back(w.Model().CurrentTeam());
    EXPECT_EQ(w.TeamList()->currentRow(), 3);
    w.Button("&Ok")->click();
  });
  stats->click();
  EXPECT_EQ(teams, (std::vector<int>{1, 2}));
}

TEST(TeamReportsWindow, ViewPrintOfOneTeamAndOfAllTeams) {
  Fixture f;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  std::vector<std::vector<std::string>> shown;
  std::vector<std::string> kindsSeen;
  std::string oneTeamBytes;
  bool checked = false;
  const test::WhenVisible waitWindow(w, [&] {
    checked = true;
    auto viewPrint = [&] {
      const test::WhenVisible waitReport(f.window.ReportWindow(), [&] {
        shown.push_back(f.window.ReportWindow().ReportLines());
        if (qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR"))
          f.window.ReportWindow().grab().save(qEnvironmentVariable("ZO_SCREENSHOT_DIR") + QString("/team_report_%1.png").arg(shown.size()));
        f.window.ReportWindow().hide();
      });
      w.Button("View/Print")->click();
    };
    w.TeamList()->setCurrentRow(1);
    viewPrint();
    oneTeamBytes = ReadWholeFile(ReportFilePath(f.s.league));
    w.AllTeamsOption()->click();
    viewPrint();
    EXPECT_EQ(w.TeamList()->currentRow(), 1);
    EXPECT_EQ(w.Model().CurrentTeam(), 14);
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  ASSERT_TRUE(checked);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_FALSE(shown[0].empty());
  EXPECT_EQ(RTrim(Left(shown[0][0], 11)), "Seattle");
  EXPECT_TRUE(shown[0].back().starts_with("Total"));
  // The one team's Total line ends the file.
  EXPECT_FALSE(oneTeamBytes.ends_with("\n"));
  EXPECT_TRUE(oneTeamBytes.ends_with(shown[0].back()));
  int totals = 0;
  for (const std::string& line : shown[1]) totals += line.starts_with("Total") ? 1 : 0;
  EXPECT_EQ(totals, 4);
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(TeamReportsWindow, GameListScoresReportAndABoxOnDoubleClick) {
  Fixture f;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  std::vector<std::vector<std::string>> shown;
  bool checked = false;
  const test::WhenVisible waitWindow(w, [&] {
    checked = true;
    auto showing = [&](const std::function<void()>& trigger) {
      const test::WhenVisible waitReport(f.window.ReportWindow(), [&] {
        shown.push_back(f.window.ReportWindow().ReportLines());
        f.window.ReportWindow().hide();
      });
      trigger();
    };
    QListWidget* games = w.findChild<QListWidget*>("BoxList");
    EXPECT_EQ(w.Label("HeaderLabel")->text().toStdString().substr(0, 5), " Date");
    ASSERT_GT(w.Model().GameList().playedCount, 0);
    EXPECT_EQ(games->count(), static_cast<int>(w.Model().GameList().lines.size()));
    showing([&] { w.Button("View/Print Scores")->click(); });
    showing([&] { games->itemDoubleClicked(games->item(0)); });
    EXPECT_EQ(f.s.game.ReportKind, "");  // emptied once shown
    if (qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR"))
      w.grab().save(qEnvironmentVariable("ZO_SCREENSHOT_DIR") + "/team_reports_games.png");
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  ASSERT_TRUE(checked);
  ASSERT_EQ(shown.size(), 2u);
  ASSERT_GE(shown[0].size(), 3u);
  EXPECT_EQ(shown[0][0], "Boston Game Scores");
  EXPECT_TRUE(f.desktop.told.empty());
}

// Opened again, the window takes the main window's icon and chooses the game whose box was
// viewed last, while the list still reaches it.
TEST(TeamReportsWindow, OpenedAgainItChoosesTheGameViewedLast) {
  Fixture f;
  f.window.setWindowIcon(QIcon(QPixmap(16, 16)));
  ui::TeamReportsWindow& w = f.window.TeamReports();
  QListWidget* games = w.findChild<QListWidget*>("BoxList");
  int played = 0;
  const test::WhenVisible waitWindow(w, [&] {
    played = w.Model().GameList().playedCount;
    if (played > 1) {
      const test::WhenVisible waitReport(f.window.ReportWindow(), [&] { f.window.ReportWindow().hide(); });
      games->itemDoubleClicked(games->item(1));
    }
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  ASSERT_GT(played, 1);
  int chosen = -1;
  bool icon = false;
  const test::WhenVisible waitAgain(w, [&] {
    chosen = games->currentRow();
    icon = w.windowIcon().cacheKey() == f.window.windowIcon().cacheKey();
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(icon);
}

TEST(TeamReportsWindow, HiddenRealStatisticsOpenOnReplayAndTheSmallGridsShow) {
  Fixture f;
  f.s.league.RulesRecord.HideRealStats = 1;
  ui::TeamReportsWindow& w = f.window.TeamReports();
  bool checked = false;
  const test::WhenVisible waitWindow(w, [&] {
    checked = true;
    EXPECT_TRUE(w.ReplayOption()->isChecked());
    EXPECT_FALSE(w.RealOption()->isChecked());
    EXPECT_EQ(w.Model().StatLine(), 2);
    w.RealOption()->click();  // overridden on every fill
    EXPECT_TRUE(w.ReplayOption()->isChecked());
    EXPECT_EQ(w.Model().StatLine(), 2);
    w.Pages()->setCurrentIndex(4);
    EXPECT_EQ(Header(w.GridView(), 20), "Overall");
    w.SmallTabs()->setCurrentIndex(1);
    auto* team = w.findChild<QTableView*>("TeamGrid");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->model()->rowCount(), 11);
    EXPECT_EQ(team->model()->index(0, 0).data().toString(), "     G");
    EXPECT_EQ(w.findChild<QTableView*>("HighGrid")->model()->rowCount(), 13);
    w.grab().save("/tmp/teamrep_tools/team_reports_ratings.png");
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMREPORTS")->trigger();
  EXPECT_TRUE(checked);
}

}  // namespace
