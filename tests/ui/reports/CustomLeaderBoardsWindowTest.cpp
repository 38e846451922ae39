// The custom leader boards window on a test league: opened from the Leaders window's "Custom
// Leaders" button, board 8 edited by left and right clicks on the key grid, board 7 refused,
// the report built into the report window and the board found in the settings file after
// Exit; opened over the loaded database (as the older leader window opens it), a grid cleared
// after the question, board 50 renamed and a default board refused for real statistics; opened
// on a first start's blank-filled settings file, on All Teams with the players ranked. A
// picture of the window goes to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <fstream>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "reports/CustomLeaderBoards.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/reports/CustomLeaderBoardsWindow.h"
#include "ui/reports/LeaderBoardsWindow.h"
#include "ReportDesktop.h"
#include "ui/reports/StatReportWindow.h"

namespace zo::test {
namespace {

using namespace zo::ui;

struct CustomFixture {
  TestLeague league = BuildTestLeague({.teams = 4});
  Session s;
  ReportDesktop desktop;
  std::unique_ptr<StatReportWindow> reports;

  CustomFixture() {
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    LoadPlayerDatabase(s.league);
    ReloadSettingsRecord(s.settings, s.league);
    SettingsRecord& r = s.settings.SettingsRecord;
    r.ReportStyle = kReportStyleTraditional;
    r.LeaderBoardNumber = 8;
    r.LeaderStatSet = 1;
    r.LeaderBoardTeam = 0;
    r.LeaderBoardMainDisplay[8] = 1, r.LeaderBoardMainList[8] = 1, r.LeaderBoardSubList[8] = 1;
    reports = std::make_unique<StatReportWindow>(s, desktop);
  }
};

CustomLeaderBoardsWindow* OpenCustomWindow() {
  return dynamic_cast<CustomLeaderBoardsWindow*>(QApplication::activeModalWidget());
}

void Press(QTableWidget* grid, int row, int column, Qt::MouseButton button) {
  const QPointF at = grid->visualRect(grid->model()->index(row, column)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &press);
}

void Choose(QComboBox* box, const QString& text) {
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}

QString Cell(QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

// The settings record as the file holds it.
SettingsRecord StoredSettings(const Session& s) {
  Settings stored;
  stored.EditionYear = s.settings.EditionYear;
  League league = s.league;
  ReloadSettingsRecord(stored, league);
  return stored.SettingsRecord;
}

TEST(CustomLeaderBoardsWindow, EditsBoardEightFromTheLeadersWindowAndBuildsItsReport) {
  CustomFixture f;
  LeaderBoardsWindow leaders(f.s, f.desktop);
  leaders.SetReportPresenter(f.reports.get());
  leaders.show();
  ASSERT_TRUE(leaders.CustomButton()->isEnabled());

  bool opened = false;
  std::vector<std::string> shown;
  QTimer::singleShot(0, &leaders, [&] {
    CustomLeaderBoardsWindow* w = OpenCustomWindow();
    ASSERT_NE(w, nullptr);
    opened = true;
    EXPECT_EQ(w->objectName(), "ZOLEADERBOARD");
    EXPECT_EQ(w->windowTitle(), "Zandor! PC Basketball Leader Boards");
    ASSERT_EQ(w->ReportList()->count(), 50);
    EXPECT_EQ(w->ReportList()->itemText(0), "1 Basic               ");
    EXPECT_EQ(w->ReportList()->currentIndex(), 7);
    EXPECT_EQ(w->ReportText()->text(), "Custom");
    EXPECT_EQ(w->BoardFrame()->title(), "Current Leader Report:Custom");
    EXPECT_EQ(w->StatList()->currentItem()->text(), "Real Stats");
    ASSERT_EQ(w->TeamList()->count(), 37);
    EXPECT_EQ(w->TeamList()->currentRow(), 0);
    EXPECT_EQ(w->MainDisplay()->currentText(), "Scoring Average");
    EXPECT_EQ(w->SubList()->currentText(), "Top 5");
    EXPECT_EQ(w->KeyList()->currentText(), "Delete");
    QTableWidget* grid = w->LeaderGrid();
    EXPECT_EQ(grid->verticalHeaderItem(14)->text(), "Section 15");
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Column 3");

    // A left click enters the key statistic; a right click empties the cell.
    Choose(w->KeyList(), "Points");
    Press(grid, 0, 0, Qt::LeftButton);
    Press(grid, 0, 1, Qt::LeftButton);
    EXPECT_EQ(Cell(grid, 0, 0), "Points");
    EXPECT_EQ(Cell(grid, 0, 1), "Points");
    Press(grid, 0, 1, Qt::RightButton);
    EXPECT_EQ(Cell(grid, 0, 1), "");
    Choose(w->KeyList(), "Free Throw%");
    Press(grid, 1, 2, Qt::LeftButton);
    EXPECT_EQ(Cell(grid, 1, 2), "Free Throw%");
    Screenshot(*w, "custom-leaders-board8.png");

    // Board 7 is a default report: the click is refused and changes nothing.
    Choose(w->ReportList(), w->ReportList()->itemText(6));
    EXPECT_EQ(w->BoardFrame()->title(), "Current Leader Report:Shooting");
    EXPECT_EQ(Cell(grid, 0, 0), "Inside Attempts");
    Press(grid, 0, 0, Qt::LeftButton);
    EXPECT_EQ(Cell(grid, 0, 0), "Inside Attempts");
    ASSERT_FALSE(f.desktop.told.empty());
    EXPECT_EQ(f.desktop.told.back(), "You may not change default reports 1 thru 7");
    EXPECT_EQ(f.desktop.titles.back(), "You may not change default reports 1 thru 7");
    Choose(w->ReportList(), w->ReportList()->itemText(7));
    EXPECT_EQ(Cell(grid, 0, 0), "Points");

    // Build/View Report: the report window shows the LEADERS report.
    QTimer::singleShot(0, f.reports.get(), [&] {
      EXPECT_TRUE(f.reports->isVisible());
      shown = f.reports->ReportLines();
      f.reports->resize(900, 700);
      Screenshot(*f.reports, "custom-leaders-report.png");
      f.reports->hide();
    });
    w->BuildButton()->click();
    w->ExitButton()->click();
  });
  QTimer::singleShot(20000, &leaders, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
  });
  leaders.CustomButton()->click();
  ASSERT_TRUE(opened);

  ASSERT_GE(shown.size(), 10u);
  EXPECT_EQ(shown[0], "   Zandor! PC Basketball Leader Boards");
  EXPECT_EQ(shown[1], "");
  EXPECT_TRUE(shown[2].starts_with("   Scoring Average      ")) << shown[2];
  EXPECT_TRUE(shown[2].ends_with(" G    FG    FT   Pts   Avg")) << shown[2];
  EXPECT_TRUE(shown[3].starts_with(" 1 ")) << shown[3];
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.s.league)), shown);
  bool pointsHeading = false;
  for (const std::string& l : shown) pointsHeading |= l.starts_with("   Points ");
  EXPECT_TRUE(pointsHeading);

  // The board is in the settings file after Exit.
  const SettingsRecord stored = StoredSettings(f.s);
  SettingsRecord copy = stored;
  EXPECT_EQ(copy.LeaderBoardColumn(8, 1), 22);
  EXPECT_EQ(copy.LeaderBoardColumn(8, 2), 0);
  EXPECT_EQ(copy.LeaderBoardColumn(8, 6), 12);
  EXPECT_EQ(copy.LeaderBoardNumber, 8);
  EXPECT_EQ(copy.LeaderBoardColumn(7, 1), 140);
}

TEST(CustomLeaderBoardsWindow, OverTheDatabaseClearsRenamesAndRefusesRealStatistics) {
  CustomFixture f;
  SettingsRecord& r = f.s.settings.SettingsRecord;
  r.LeaderBoardColumn(8, 1) = 16;
  r.LeaderBoardNumber = 51;  // opens board 50
  const std::string before = "an earlier report\r\n";
  {
    std::ofstream(ReportFilePath(f.s.league), std::ios::binary) << before;
  }
  bool opened = false;
  // The test's timers end with the test: one left running would hide whatever window a later
  // test shows when it fires.
  QObject timers;
  QTimer::singleShot(0, &timers, [&] {
    CustomLeaderBoardsWindow* w = OpenCustomWindow();
    ASSERT_NE(w, nullptr);
    opened = true;
    EXPECT_EQ(w->ReportList()->currentIndex(), 49);
    // Renaming board 50 keeps it selected; the list shows the bare names.
    w->ReportText()->setText("My Own Board");
    emit w->ReportText()->editingFinished();
    EXPECT_EQ(w->ReportList()->currentIndex(), 49);
    EXPECT_EQ(w->ReportList()->itemText(49), "My Own Board        ");
    EXPECT_EQ(w->BoardFrame()->title(), "Current Leader Report:My Own Board");

    // Clear Grid asks first: No keeps the board, Yes clears it.
    Choose(w->ReportList(), w->ReportList()->itemText(7));
    EXPECT_EQ(Cell(w->LeaderGrid(), 0, 0), "Assists");
    f.desktop.Answer(false).Answer(true);
    w->ClearButton()->click();
    EXPECT_EQ(Cell(w->LeaderGrid(), 0, 0), "Assists");
    w->ClearButton()->click();
    EXPECT_EQ(Cell(w->LeaderGrid(), 0, 0), "");
    ASSERT_EQ(f.desktop.asked.size(), 2u);
    EXPECT_EQ(f.desktop.asked[0], "Clear this leader report?");
    // Board 1 cannot be cleared: refused before any question.
    Choose(w->ReportList(), w->ReportList()->itemText(0));
    w->ClearButton()->click();
    EXPECT_EQ(f.desktop.asked.size(), 2u);
    EXPECT_EQ(f.desktop.told.back(), "You may not change default reports 1 thru 7");

    // Board 5 with real statistics: refused, the report file untouched.
    Choose(w->ReportList(), w->ReportList()->itemText(4));
    w->StatList()->setCurrentRow(0);
    w->BuildButton()->click();
    EXPECT_EQ(f.desktop.told.back(), "This report is not available for real statistics");
    // The replay statistics choice is kept in the settings.
    w->StatList()->setCurrentRow(1);
    EXPECT_EQ(f.s.settings.SettingsRecord.LeaderStatSet, 2);
    w->TeamList()->setCurrentRow(2);
    EXPECT_EQ(f.s.settings.SettingsRecord.LeaderBoardTeam, 2);
    w->ExitButton()->click();
  });
  QTimer::singleShot(20000, &timers, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
  });
  ShowCustomLeaders(nullptr, f.s, f.desktop, f.reports.get());
  ASSERT_TRUE(opened);
  EXPECT_EQ(ReadWholeFile(ReportFilePath(f.s.league)), before);
  SettingsRecord stored = StoredSettings(f.s);
  EXPECT_EQ(RTrim(stored.LeaderBoardNames[50]), "My Own Board");
  EXPECT_EQ(stored.LeaderBoardColumn(8, 1), 0);
  EXPECT_EQ(stored.LeaderBoardNumber, 5);
  EXPECT_EQ(stored.LeaderStatSet, 2);
}

// A first start's settings file is all blanks: its team choice reads 32, a division without a
// name in this league. The window opens on All Teams and its report lists the players.
TEST(CustomLeaderBoardsWindow, ABlankFilledSettingsFileOpensOnAllTeamsWithAFullReport) {
  CustomFixture f;
  BlankFillSettingsFile(f.s.settings);
  ReloadSettingsRecord(f.s.settings, f.s.league);
  ASSERT_EQ(f.s.settings.SettingsRecord.LeaderBoardTeam, 32);
  ASSERT_EQ(RTrim(f.s.league.RulesRecord.DivisionNames[31]), "");
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  bool opened = false;
  std::vector<std::string> shown;
  QObject timers;
  QTimer::singleShot(0, &timers, [&] {
    CustomLeaderBoardsWindow* w = OpenCustomWindow();
    ASSERT_NE(w, nullptr);
    opened = true;
    EXPECT_EQ(w->TeamList()->currentRow(), 0);
    ASSERT_NE(w->TeamList()->currentItem(), nullptr);
    EXPECT_EQ(w->TeamList()->currentItem()->text(), "All Teams");
    EXPECT_EQ(f.s.settings.SettingsRecord.LeaderBoardTeam, 0);
    QTimer::singleShot(0, f.reports.get(), [&] {
      shown = f.reports->ReportLines();
      f.reports->hide();
    });
    w->BuildButton()->click();
    w->ExitButton()->click();
  });
  QTimer::singleShot(20000, &timers, [] {
    if (QWidget* modal = QApplication::activeModalWidget()) modal->hide();
  });
  ShowCustomLeaders(nullptr, f.s, f.desktop, f.reports.get());
  ASSERT_TRUE(opened);
  ASSERT_GE(shown.size(), 4u);
  EXPECT_TRUE(shown[2].starts_with("   Scoring Average      ")) << shown[2];
  int ranked = 0;
  for (const std::string& l : shown) ranked += l.starts_with(" 1 ") || l.starts_with(" 2 ") || l.starts_with(" 3 ");
  EXPECT_GE(ranked, 3) << "the players of every team are ranked";
  EXPECT_EQ(StoredSettings(f.s).LeaderBoardTeam, 0);
}

}  // namespace
}  // namespace zo::test
