// The league text reports from the main window's Reports menu, shown in the report window.
#include <gtest/gtest.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>

#include "session/Session.h"
#include "data/Paths.h"
#include "rosters/TeamTableLoad.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "support/ReportLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ReportDesktop.h"

using namespace zo;

namespace {

// Drives the real main window over a small built league and checks what its report commands leave
// behind. A triggered command writes the report file and shows the report window, so the first
// test queues its look at that window before triggering and reads the file afterwards. The failure
// test takes the league folder away and expects one message on the desktop instead. The window
// refers to the fixture's session and desktop, so both are declared before it and outlive it.
struct MenuFixture {
  MenuFixture() {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  }
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::ReportDesktop desktop;
  ui::MainWindow window{s, desktop};
};

TEST(LeagueReportMenu, TeamVersusTeamOpensInTheReportWindow) {
  MenuFixture f;
  QAction* command = f.window.MenuCommand("TeamVsTeamMenu");
  ASSERT_TRUE(command && command->isEnabled());
  QString shown;
  std::vector<std::string> read;
  bool visible = false;
  // Queued before the trigger because the command does not return until the report window is
  // hidden. The lambda copies what it sees into locals, then hides the viewer so that the test can
  // go on. If no report were shown, `visible` would stay false.
  QTimer::singleShot(0, &f.window, [&] {
    ui::StatReportWindow& viewer = f.window.ReportWindow();
    visible = viewer.isVisible();
    read = viewer.ReportLines();
    shown = viewer.TextView()->toPlainText();
    viewer.hide();
  });
  QTimer::singleShot(10000, &f.window, [&] { f.window.ReportWindow().hide(); });  // never hang on a failure
  command->trigger();
  EXPECT_TRUE(visible);
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read[0], "Report League Team Versus Team Report");
  EXPECT_TRUE(shown.contains("Report League Team Versus Team Report")) << shown.toStdString();
  // Boston lost the 101-101 game at atlantis and beat Zephyr Bay twice.
  EXPECT_TRUE(shown.contains(QString("Boston").leftJustified(20) + "     -   0-1   2-0   0-0")) << shown.toStdString();
  // The report file holds the report, and the kind is emptied after the showing.
  const std::vector<std::string> lines = ReadReportLines(ReportFilePath(f.s.league));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Report League Team Versus Team Report");
  EXPECT_TRUE(f.s.game.ReportKind.empty());
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(LeagueReportMenu, AReportThatCannotBeMadeIsToldAndNothingIsShown) {
  MenuFixture f;
  f.s.league.LeagueFolder.clear();
  f.window.MenuCommand("InjuryHistoryMenu")->trigger();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  // Just the opening sentence is compared, which leaves the rest of the message free to give a
  // reason.
  EXPECT_TRUE(f.desktop.told[0].startsWith("The report could not be made.")) << f.desktop.told[0].toStdString();
  EXPECT_FALSE(f.window.ReportWindow().isVisible());
}

TEST(LeagueReportMenu, BuiltReportsAreEnabled) {
  MenuFixture f;
  // EXPECT instead of ASSERT keeps the loop going, so one run names every disabled command.
  for (const char* name : {"INDIVIDUALRECORDSMENU", "TEAMRECORDSMENU", "AllTimeRecordsIndividual", "AllTimeTeamRecords",
                           "CurrentInjuriesMen", "InjuryHistoryMenu", "TeamSalaries", "TopPlayerSaleriesMenu",
                           "TeamVsTeamMenu", "AllDefensiveTeamsMENU", "LeagueDirectoryMENU", "HIghlightsMenu",
                           "QuickLeagueReportMenu", "TopPlayerPerformances", "TopTeamPerformances", "STANDINGSMENU",
                           "POWERRANKINGSMENU", "MvpAwardMenu", "AllStarTeamsMenu"})
    EXPECT_TRUE(f.window.MenuCommand(name)->isEnabled()) << name;
}

}  // namespace
