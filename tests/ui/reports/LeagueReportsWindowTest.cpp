// The League Reports window and the league menu's standings and power rankings, offscreen on
// the report test league.
#include <gtest/gtest.h>

#include <memory>

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ReportLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/LeagueReportsWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ReportDesktop.h"
#include "WhenVisible.h"

using namespace zo;

namespace {


// Opens the League Reports window and the report window from a real main window and inspects them
// while they are on screen. Each look is a callback tied to a window becoming visible; it is set
// up before the command is triggered and ends by closing that window, which lets the command
// return. A `checked` flag, or a non-empty result, proves that the callback ran. Session and
// desktop are declared before the main window that refers to them, and the settings are filled in
// before League Reports is opened.
struct Fixture {
  Fixture() {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.LeagueReportKind = 5;  // corrected to "Team"
    s.settings.SettingsRecord.LeagueReportTeam = 0;
  }
  // Triggers `command`, runs `inside` once the report window shows and gives the lines it showed.
  std::vector<std::string> ShownReport(const std::function<void()>& trigger) {
    std::vector<std::string> read;
    // The waiter has to exist before the trigger and stay in scope through it. If the report
    // window never shows, `read` stays empty, which is why callers assert that the result is not
    // empty before taking its first line.
    const test::WhenVisible waitReport(window.ReportWindow(), [&] {
      read = window.ReportWindow().ReportLines();
      window.ReportWindow().hide();
    });
    trigger();
    return read;
  }
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::ReportDesktop desktop;
  ui::MainWindow window{s, desktop};
};

// Reads the model's rows in their present order, so the effect of a sort shows in the returned
// list.
std::vector<std::string> Column(const QTableView* view, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < view->model()->rowCount(); ++r) out.push_back(view->model()->index(r, column).data().toString().toStdString());
  return out;
}

TEST(LeagueReportsMenu, StandingsAndPowerRankingsShowTheirReports) {
  Fixture f;
  for (const char* name : {"STANDINGSMENU", "POWERRANKINGSMENU", "TEAMCOMPAREMENU"})
    ASSERT_TRUE(f.window.MenuCommand(name) && f.window.MenuCommand(name)->isEnabled()) << name;
  const auto standings = f.ShownReport([&] { f.window.MenuCommand("STANDINGSMENU")->trigger(); });
  ASSERT_FALSE(standings.empty());
  EXPECT_EQ(standings[0], "Report League Standings");
  const auto power = f.ShownReport([&] { f.window.MenuCommand("POWERRANKINGSMENU")->trigger(); });
  ASSERT_FALSE(power.empty());
  EXPECT_EQ(power[0], "Report League Power Rankings");
  EXPECT_EQ(power.size(), 6u);  // title, heading, four teams
  EXPECT_TRUE(f.desktop.told.empty());
}

// The window takes the main window's icon, and its league name stands on the colour of the
// main window's command buttons.
TEST(LeagueReportsWindow, IconAndLeagueNameFollowTheMainWindow) {
  Fixture f;
  // A real pixmap gives the icon a key of its own; with no icon set, two empty icons would compare
  // equal and prove nothing. What the pixmap holds does not matter.
  f.window.setWindowIcon(QIcon(QPixmap(16, 16)));
  bool checked = false;
  const test::WhenVisible waitWindow(f.window.LeagueReports(), [&] {
    ui::LeagueReportsWindow& w = f.window.LeagueReports();
    checked = true;
    EXPECT_EQ(w.windowIcon().cacheKey(), f.window.windowIcon().cacheKey());
    auto* name = w.findChild<QLabel*>("Label1");
    auto* command = f.window.findChild<QPushButton*>("MainCommand0");
    ASSERT_TRUE(name && command);
    EXPECT_EQ(name->text().toStdString(), RTrim(f.s.league.RulesRecord.LeagueName));
    // A label paints its palette's window colour only when it fills its own background, so the
    // colour check below needs this one as well.
    EXPECT_TRUE(name->autoFillBackground());
    EXPECT_EQ(name->palette().color(QPalette::Window), command->palette().color(QPalette::Button));
    // The title logo sits whole between the commands and "&Ok".
    auto* logo = w.findChild<QLabel*>("Image2");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_EQ(logo->text(), "Zandor! PC Basketball");
    EXPECT_LE(logo->fontMetrics().horizontalAdvance(logo->text()), logo->width()) << "the title is not cut";
    // QRect's right() is the last pixel inside the rectangle, so a strict comparison means no
    // shared column: a button at x 100 that is 80 wide ends at 179, and the logo may start at 180.
    EXPECT_LT(w.Button("&View/Print")->geometry().right(), logo->geometry().left());
    EXPECT_LT(logo->geometry().right(), w.Button("&Ok")->geometry().left());
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMCOMPAREMENU")->trigger();
  EXPECT_TRUE(checked);
}

TEST(LeagueReportsWindow, TeamCompareOpensTheWindowWithItsCaptionsAndSorts) {
  Fixture f;
  bool checked = false;
  const test::WhenVisible waitWindow(f.window.LeagueReports(), [&] {
    ui::LeagueReportsWindow& w = f.window.LeagueReports();
    checked = true;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball League Reports");
    for (const char* caption : {"&Ok", "&Standings", "&Power Rankings", "&Refresh", "&View/Print", "&Injuries"})
      EXPECT_NE(w.Button(caption), nullptr) << caption;
    ASSERT_EQ(w.ReportList()->count(), 2);
    EXPECT_EQ(w.ReportList()->itemText(0), "Team");
    EXPECT_EQ(w.ReportList()->itemText(1), "Opponent");
    EXPECT_EQ(w.ReportList()->currentIndex(), 0);
    // The list has entries 0 and 1 only, so the fixture's 5 fits neither; by the time the window
    // shows, 0 has been written back to the settings too.
    EXPECT_EQ(f.s.settings.SettingsRecord.LeagueReportKind, 0);
    EXPECT_EQ(w.TeamList()->count(), 37);
    EXPECT_EQ(w.TeamList()->itemText(0), "All Teams");
    QTableView* grid = w.GridView();
    ASSERT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "  Team");
    // The league's own line sits in a separate view, so the grid holds just the four teams and
    // sorting cannot move the league among them.
    EXPECT_EQ(w.LeagueRowView()->model()->index(0, 0).data().toString(), "League");
    // Two header clicks on the team names: ascending (capitals first), then descending.
    grid->horizontalHeader()->sectionClicked(0);
    // Names compare by character code: "Z" is 90 and "a" is 97, so "atlantis" comes after "Zephyr
    // Bay".
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"Boston", "Seattle", "Zephyr Bay", "atlantis"}));
    grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"atlantis", "Zephyr Bay", "Seattle", "Boston"}));
    // The standings from the window's own button.
    const auto shown = f.ShownReport([&] { w.Button("&Standings")->click(); });
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Report League Standings");
    const auto copy = f.ShownReport([&] { w.Button("&View/Print")->click(); });
    EXPECT_EQ(copy.size(), 5u);  // header and four teams
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMCOMPAREMENU")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_TRUE(f.desktop.told.empty());
}

// Every shown heading of the grid, "Pts/100" among them, fits its column with the header's
// margins in both reports, on a desktop font larger than the test platform's; the sorted column
// keeps room for its arrow as well.
TEST(LeagueReportsWindow, EveryHeadingFitsItsColumn) {
  Fixture f;
  bool checked = false;
  const test::WhenVisible waitWindow(f.window.LeagueReports(), [&] {
    ui::LeagueReportsWindow& w = f.window.LeagueReports();
    checked = true;
    QTableView* grid = w.GridView();
    QHeaderView* header = grid->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QFont larger = header->font();
    larger.setPointSize(larger.pointSize() + 2);
    // The font grows after the window is already showing, so the widths must be worked out again;
    // the checks below therefore run only after a report is chosen or a column is sorted.
    header->setFont(larger);
    const auto expectFit = [&](const std::string& when) {
      // Hidden columns are skipped, so this flag makes sure that "Pts/100" was really among the
      // measured ones.
      bool sawPoints = false;
      for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        const QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
        sawPoints = sawPoints || text.trimmed() == "Pts/100";
        // The heading is measured untrimmed, with its leading blanks. For example, a 50 pixel text
        // with a margin of 4 needs 58; as the sorted column under a header 24 high it needs 12 + 8
        // more, 78 in all.
        int need = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c) need += header->height() / 2 + 2 * margin;
        EXPECT_GE(header->sectionSize(c), need) << when << " \"" << text.toStdString() << "\"";
      }
      EXPECT_TRUE(sawPoints) << when;
    };
    // The window opens on report 0, so starting with 1 makes both steps a real change.
    for (const int report : {1, 0}) {
      w.ReportList()->setCurrentIndex(report);
      // Setting the index from code does not emit activated(), which Qt keeps for a user's choice,
      // so the test emits it itself.
      emit w.ReportList()->activated(report);
      expectFit("report " + std::to_string(report));
    }
    int points = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
      if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == "Pts/100") points = c;
    emit header->sectionClicked(points);
    // Without the sort mark on this column, the last check would not ask for the arrow's extra
    // room there.
    ASSERT_EQ(header->sortIndicatorSection(), points);
    expectFit("sorted");
    w.Button("&Ok")->click();
  });
  f.window.MenuCommand("TEAMCOMPAREMENU")->trigger();
  EXPECT_TRUE(checked);
}

}  // namespace
