// The developer reports and the position estimates button, offscreen: Alt+L's calibration
// report (nothing without ZO_DEVELOPER=1), the tools window's fiction averages report and its
// position estimates import, each on a small league.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "devtools/DevPaths.h"
#include "reports/ReportOutput.h"
#include "season/SeasonRunner.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/devtools/DeveloperToolsWindow.h"

namespace zo {
namespace {

using test::ScriptedDesktop;

// Sets or clears the variable for the life of the object. Passing false also clears a value
// inherited from the shell, so the test does not depend on how it was started.
struct DeveloperMode {
  explicit DeveloperMode(bool on) {
    if (on) ::setenv("ZO_DEVELOPER", "1", 1);
    else ::unsetenv("ZO_DEVELOPER");
  }
  // Clears the variable whatever it held before; an earlier value is not put back. Two of these
  // should not overlap, since the first to go would switch the mode off for the other.
  ~DeveloperMode() { ::unsetenv("ZO_DEVELOPER"); }
};

class FakePresenter : public ReportPresenter {
 public:
  explicit FakePresenter(Session& s) : s_(s) {}
  // Notes the session's report kind and reads the report file at the moment of showing, before a
  // later report can replace either.
  void ShowReportWindow() override {
    shown.push_back(s_.game.ReportKind.str());
    lines = ReadReportLines(ReportFilePath(s_.league));
  }
  // Leaves a mark in the same list as the report kinds, so a document opened in place of the
  // report window makes the comparisons of `shown` fail.
  void OpenDocument(const std::string&) override { shown.push_back("document"); }
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  std::vector<std::string> shown;
  std::vector<std::string> lines;

 private:
  Session& s_;
};

// A small 2010 league opened in its own session. `s` refers to what `session` owns, so it must
// stay declared after it. The year reappears in the sheet file names and in the fiction report's
// first line.
struct OpenLeague {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 8, .seasonYear = 2010});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  OpenLeague() {
    std::vector<std::string> notes;
    EXPECT_EQ(OpenSeasonLeague(s, league.leagueFolder, notes), "");
    // The front page's database, and reports shown in the report window.
    LoadPlayerDatabase(s.league);
    // Has to come after OpenSeasonLeague if opening the league loads settings of its own; a test
    // that opens the league again sets it again.
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  }
};

TEST(DeveloperReports, AltLDoesNothingWithoutDeveloperMode) {
  // Declared before the main window so that the mode is already in force while the window is
  // built.
  DeveloperMode mode(false);
  OpenLeague f;
  ScriptedDesktop desktop;
  ui::MainWindow main(f.s, desktop);
  QAction* action = main.findChild<QAction*>("Command1");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->shortcut(), QKeySequence("Alt+L"));
  EXPECT_FALSE(action->isEnabled());
  // Qt ignores trigger() on a disabled action, so this proves nothing about the report itself. The
  // direct call to RunCalibrationReport below checks that the report also refuses when the action
  // is bypassed.
  action->trigger();
  FakePresenter presenter(f.s);
  EXPECT_FALSE(ui::RunCalibrationReport(&main, f.s, desktop, presenter));
  EXPECT_TRUE(presenter.shown.empty());
  // The refusal comes before anything is written: there is no report file, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(ReportFilePath(f.s.league)));
  EXPECT_TRUE(desktop.told.empty());
}

TEST(DeveloperReports, AltLShowsTheCalibrationReport) {
  DeveloperMode mode(true);
  OpenLeague f;
  ScriptedDesktop desktop;
  FakePresenter presenter(f.s);
  // Run first with the fake presenter and no parent window. The lines it collects are the
  // reference that the report from the main window's action is compared with at the end.
  ASSERT_TRUE(ui::RunCalibrationReport(nullptr, f.s, desktop, presenter));
  EXPECT_EQ(presenter.shown, std::vector<std::string>{"ALT-L"});
  ASSERT_FALSE(presenter.lines.empty());
  EXPECT_TRUE(presenter.lines.front().starts_with("Total Plays ")) << presenter.lines.front();
  EXPECT_EQ(presenter.lines.back(), std::string(120, '-'));
  EXPECT_TRUE(desktop.told.empty());

  // Through the main window's action: its report window comes up on the report of the league
  // opened after the window's start-up.
  ui::MainWindow main(f.s, desktop);
  std::vector<std::string> notes;
  ASSERT_EQ(OpenSeasonLeague(f.s, f.league.leagueFolder, notes), "");
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;  // the start-up read the settings
  QAction* action = main.findChild<QAction*>("Command1");
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  QString seen;
  // Set before trigger(), which does not return while the report window is modal; the callback
  // runs inside that window's own event loop. Hiding the window ends the loop. If no modal window
  // is up, `seen` stays empty and the name check below fails.
  QTimer::singleShot(100, [&seen] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      seen = w->objectName();
      w->hide();
    }
  });
  action->trigger();
  EXPECT_EQ(seen, "ZOSTATREPORT");
  // The real report window has no recorder, so the text is taken from the report file it was
  // opened on.
  const std::vector<std::string> shown = ReadReportLines(ReportFilePath(f.s.league));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown, presenter.lines);  // the same league, the same counters: the same report
}

TEST(DeveloperReports, FictionAveragesTellTheYearThenShowTheReport) {
  DeveloperMode mode(true);
  OpenLeague f;
  ScriptedDesktop desktop;
  FakePresenter presenter(f.s);
  ui::DeveloperToolsWindow window(f.s, desktop);
  // Must precede the click, since the report is expected to arrive at this presenter.
  window.SetReports(&presenter);
  QPushButton* button = window.Button("FictionLeagueAveragesCommand");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  button->click();
  // The year is the league's season year. The same sentence is told as a message and stands as the
  // report's first line.
  EXPECT_EQ(desktop.told, std::vector<QString>{QStringLiteral("Important: Formulas Based on 2010")});
  EXPECT_EQ(presenter.shown, std::vector<std::string>{"DATA"});
  ASSERT_FALSE(presenter.lines.empty());
  EXPECT_EQ(presenter.lines.front(), "Important: Formulas Based on 2010");
}

TEST(DeveloperReports, PositionEstimatesButtonTellsItsClosingMessage) {
  DeveloperMode mode(true);
  OpenLeague f;
  ScriptedDesktop desktop;
  ui::DeveloperToolsWindow window(f.s, desktop);
  // Takes the default folders under the test data root, then moves the statistics folder to one of
  // its own, so the import finds just the sheet written below.
  DevPaths paths = DefaultDevPaths(test::TestDataRoot(), test::TestDataRoot());
  paths.StatisticsFolder = test::FreshFolder("h-dev-ui-sheets");
  window.SetPaths(paths);
  // One row for every league player, each a point guard.
  std::string sheet = "Tm,First,Last,MP,PG%,SG%,SF%,PF%,C%\n";
  int rows = 0;
  for (int r = 1; r <= f.s.league.PlayerCount; ++r) {
    const PlayerRecord& p = f.s.league.PlayerDatabase[static_cast<std::size_t>(r)];
    // Players whose team number is outside 1 to 720 get no row. The check also comes before the
    // number is used as an index into TeamTable, and `rows` counts just the players written, which
    // is the figure the closing message must give.
    if (p.TeamNumber < 1 || p.TeamNumber > 720) continue;
    // The row reads 100 minutes, then 90 for PG, 10 for SG and 0 for the rest, so the import
    // should make position 1 the primary and position 2 the secondary.
    sheet += Trim(f.s.league.TeamTable[static_cast<std::size_t>(p.TeamNumber)].Abbreviation) + "," + Trim(p.FirstName) +
             "," + Trim(p.LastName) + ",100,90,10,0,0,0\n";
    ++rows;
  }
  // The unnamed stream is closed at the end of this statement, so the whole sheet is on disk
  // before the button reads it.
  std::ofstream(paths.StatisticsFolder / StatisticsFileName(2010, "PositionEstimates.csv"), std::ios::binary) << sheet;
  desktop.Answer(true);
  window.Button("ImportPositionEstimatesCommand")->click();
  EXPECT_EQ(desktop.asked, std::vector<QString>{QStringLiteral("Import Position Estimates?")});
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told.front().toStdString(), "Done:" + Str(rows));
  for (int r = 1; r <= f.s.league.PlayerCount; ++r) {
    const PlayerRecord& p = f.s.league.PlayerDatabase[static_cast<std::size_t>(r)];
    // Packs both positions into one number: primary 1 and secondary 2 give 1 * 10 + 2 = 12. The
    // same range test as above leaves out players who had no row.
    if (p.TeamNumber >= 1 && p.TeamNumber <= 720) { EXPECT_EQ(p.PrimaryPosition * 10 + p.SecondaryPosition, 12) << r; }
  }
}

// Each sheet import's button once, on rows for every league player; its closing message.
TEST(DeveloperReports, SheetImportButtonsTellTheirClosingMessages) {
  DeveloperMode mode(true);
  struct Case {
    const char* button;
    const char* kind;
    const char* header;
    // The sheets order their columns differently, so a case builds its own row. The arguments come
    // as team code, first name, last name, whatever order the sheet wants.
    std::function<std::string(const std::string& code, const std::string& first, const std::string& last)> row;
    int questions;  // Yes answers scripted
    // Gets the number of rows written, for messages that tell a count. The dunk import's message
    // has none and ignores it.
    std::function<std::string(int rows)> told;
  };
  const Case cases[] = {
      {"ImportPlayerPositionsCommand", "PositionEstimates.csv", "Tm,Player,MP,PG,SG,SF,PF,C\n",
       [](const std::string& c, const std::string& f, const std::string& l) { return c + "," + f + " " + l + ",100,0,80,20,0,0\n"; },
       1, [](int rows) { return Str(rows) + " Players Updated!"; }},
      {"ImportDQCommand", "DQs.csv", "First,Last,Tm,DQ\n",
       [](const std::string& c, const std::string& f, const std::string& l) { return f + "," + l + "," + c + ",2\n"; }, 0,
       [](int rows) { return "FoundCt:" + Str(rows); }},
      {"ImportDunkStatsCreateDunkRatingCommand", "Dunks.csv", "First,Last,Tm,Share,Dunks\n",
       [](const std::string& c, const std::string& f, const std::string& l) { return f + "," + l + "," + c + ",0.05,10\n"; }, 0,
       [](int) { return std::string("Done!"); }},
      {"ImportRPMCommand", "DefensiveWinShares.csv", "First,Last,Tm,DWS\n",
       [](const std::string& c, const std::string& f, const std::string& l) { return f + "," + l + "," + c + ",1.5\n"; }, 1,
       [](int rows) { return Str(rows) + " Players!"; }},
  };
  for (const Case& c : cases) {
    // A new league for each button, so that what one import changes in the players cannot affect
    // the next.
    OpenLeague f;
    ScriptedDesktop desktop;
    ui::DeveloperToolsWindow window(f.s, desktop);
    DevPaths paths = DefaultDevPaths(test::TestDataRoot(), test::TestDataRoot());
    paths.StatisticsFolder = test::FreshFolder("h-dev-ui-buttons");
    // The program folder is replaced too, so an import that writes there does not reach the shared
    // test data.
    paths.ProgramFolder = test::FreshFolder("h-dev-ui-program");
    window.SetPaths(paths);
    std::string sheet = c.header;
    int rows = 0;
    for (int r = 1; r <= f.s.league.PlayerCount; ++r) {
      const PlayerRecord& p = f.s.league.PlayerDatabase[static_cast<std::size_t>(r)];
      if (p.TeamNumber < 1 || p.TeamNumber > 720) continue;
      sheet += c.row(Trim(f.s.league.TeamTable[static_cast<std::size_t>(p.TeamNumber)].Abbreviation), Trim(p.FirstName),
                     Trim(p.LastName));
      ++rows;
    }
    // 2010 is the season year of the open league; with another year the sheet would get another
    // name.
    std::ofstream(paths.StatisticsFolder / StatisticsFileName(2010, c.kind), std::ios::binary) << sheet;
    // Queues as many Yes answers as the case expects questions, none for some of them. The check
    // after the click that no answer is left over shows that the questions were really asked.
    for (int i = 0; i < c.questions; ++i) desktop.Answer(true);
    QPushButton* button = window.Button(c.button);
    // An ASSERT in this loop leaves the whole test, so the buttons after a failing one are not
    // tried; the EXPECTs let the loop go on.
    ASSERT_NE(button, nullptr) << c.button;
    EXPECT_TRUE(button->isEnabled()) << c.button;
    button->click();
    EXPECT_TRUE(desktop.answers.empty()) << c.button;
    ASSERT_FALSE(desktop.told.empty()) << c.button;
    const std::string told = desktop.told.back().toStdString();
    // The win shares import tells its position averages first.
    if (std::string(c.button) == "ImportRPMCommand") { EXPECT_TRUE(told.starts_with("DWS Averages:\n\n")) << told; }
    // The ending is checked for every button. The stricter comparison with the whole message
    // follows for all but the win shares import, whose text begins with the averages.
    EXPECT_TRUE(told.ends_with(c.told(rows))) << c.button << ": " << told;
    if (std::string(c.button) != "ImportRPMCommand") { EXPECT_EQ(told, c.told(rows)) << c.button; }
  }
  // The debut-year import stays disabled in the window.
  OpenLeague f;
  ScriptedDesktop desktop;
  ui::DeveloperToolsWindow window(f.s, desktop);
  EXPECT_FALSE(window.Button("ImportDebutYearCommand")->isEnabled());
  EXPECT_FALSE(window.Button("ImportNumbersCommand")->isEnabled());
}

}  // namespace
}  // namespace zo
