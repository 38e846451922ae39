/*
 * Runs the schedule dialogs and the tools menu's commands against a small league whose schedule
 * file is written to disk. A scripted desktop plays the user: answers and file picks are queued
 * before the call that uses them, and questions and messages are kept in order for the checks.
 * ScheduleSession gives each test its own league with one saved game, and FileDescribed reads the
 * file back, which tells a refused or cancelled command from one that replaced the games. The
 * generator works from the event loop, so its tests must turn that loop themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QPushButton>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "session/Session.h"
#include "core/season/ScheduleTestKit.h"
#include "data/Paths.h"
#include "rosters/TeamTableLoad.h"
#include "season/ScheduleName.h"
#include "ui/reports/ReportDesktop.h"
#include "ui/season/ComputerScheduleDialog.h"
#include "ui/season/NewScheduleDialog.h"
#include "ui/season/ScheduleTools.h"

namespace zo::test {
namespace {

using namespace zo::ui;

class ScheduleDesktop : public ReportDesktop {
 public:
  // The request is recorded before the queue is looked at, so a cancelled pick leaves its filter
  // and folder too. With the queue empty the null string plays a user who cancels the file dialog.
  QString ChooseOpenFile(QWidget*, const QString&, const QString& folder, const QString& filter) override {
    openFilters.push_back(filter);
    openFolders.push_back(folder);
    if (openFiles.empty()) return {};
    const QString f = openFiles.front();
    openFiles.pop_front();
    return f;
  }
  // A pick is used up by one call, oldest first.
  std::deque<QString> openFiles;
  std::vector<QString> openFilters, openFolders;
};

// Two divisions of five league teams, with one game saved.
std::unique_ptr<Session> ScheduleSession() {
  auto s = std::make_unique<Session>();
  s->league = std::move(*ScheduleLeague(0));
  // Teams 1 to 5 and 13 to 17 make the two divisions. The city carries the team's number, so a CSV
  // row naming City 13 must come back as team 13.
  for (int t : {1, 2, 3, 4, 5, 13, 14, 15, 16, 17}) {
    s->league.TeamTable[static_cast<std::size_t>(t)].InLeague = 1;
    s->league.TeamTable[static_cast<std::size_t>(t)].City = FixedText("City " + std::to_string(t), 20);
  }
  // Derived from the team table, so the teams have to be marked as in the league first.
  s->league.Structure = DeriveLeagueStructure(s->league.TeamTable);
  // Month, day, visitor, home: the checks read this game as "11/2 1@2". Saving it makes the file
  // and the table start out equal.
  SetGames(s->league, {SkedGame(11, 2, 1, 2)});
  SaveSchedule(s->league, s->rng());
  return s;
}

// Reads from disk and not from the league's table, so a change made in memory alone does not pass
// for a saved one.
std::vector<std::string> FileDescribed(const League& league) { return Describe(FileGames(ScheduleFilePath(league))); }

TEST(ComputerScheduleDialog, AsksThenGeneratesOrTellsTheRefusal) {
  auto s = ScheduleSession();
  ScheduleDesktop desktop;
  ComputerScheduleDialog dialog(*s, desktop);
  EXPECT_EQ(dialog.windowTitle(), "Computer Generate  Schedule");
  EXPECT_EQ(dialog.GamesText()->text(), "82");
  EXPECT_EQ(dialog.DivisionText()->text(), "4");
  EXPECT_EQ(dialog.MaxVersusText()->text(), "2");
  EXPECT_EQ(dialog.MonthList()->currentText(), "October");
  EXPECT_EQ(dialog.MonthList()->itemText(0), "September");
  EXPECT_EQ(dialog.DayList()->currentText(), "30");

  // Queued first because the question comes up inside Generate.
  desktop.Answer(false);
  dialog.Generate();
  EXPECT_EQ(desktop.asked, std::vector<QString>{"Overwrite Existing Schedule?"});
  EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});

  // Cut to 82 the text would pass, being even and between 10 and 98, so the refusal shows that it
  // is rounded.
  dialog.GamesText()->setText("82.6");  // reads as 83: odd
  desktop.Answer(true);
  dialog.Generate();
  EXPECT_EQ(desktop.told.back(), "Schedules must be an even number of games between 10 and 98.");
  EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});

  dialog.GamesText()->setText("10");
  dialog.DivisionText()->setText("2");
  desktop.Answer(true);
  dialog.Generate();
  // The tries are made from the event loop: the window's title gains a "." a try meanwhile.
  ASSERT_TRUE(dialog.Running());
  EXPECT_EQ(dialog.windowTitle(), "Please Wait..");
  QStringList titles;
  // The limit on turns makes a run that never ends fail the check after the loop instead of
  // hanging the test.
  int turns = 0;
  while (dialog.Running() && turns < 10000) {
    QApplication::processEvents();
    ++turns;
    // Running is asked again after the turn, since the end of the run puts the normal title back
    // and that must not be collected.
    if (dialog.Running() && (titles.isEmpty() || titles.back() != dialog.windowTitle())) titles << dialog.windowTitle();
  }
  ASSERT_FALSE(dialog.Running());
  ASSERT_FALSE(titles.isEmpty());
  EXPECT_EQ(titles.front(), "Please Wait...");
  // One dot more from title to title: no two tries may pass between two looks at the window.
  for (int k = 1; k < titles.size(); ++k) EXPECT_EQ(titles[k], titles[k - 1] + ".");
  EXPECT_EQ(dialog.windowTitle(), "Computer Generate  Schedule");
  EXPECT_EQ(desktop.told.back(), "Schedule complete!");
  // Ten teams with 10 games apiece, two teams to a game: 10 * 10 / 2 = 50. A leftover of the old
  // schedule would make it 51.
  EXPECT_EQ(FileGames(ScheduleFilePath(s->league)).size(), 50u);
  EXPECT_EQ(s->league.ScheduleCount, 50);
}

// Cancel while the tries go on stops the run: the schedule and its file stay as they were.
TEST(ComputerScheduleDialog, CancelDuringTheRunLeavesTheSchedule) {
  auto s = ScheduleSession();
  ScheduleDesktop desktop;
  ComputerScheduleDialog dialog(*s, desktop);
  dialog.GamesText()->setText("10");
  dialog.DivisionText()->setText("2");
  desktop.Answer(true);
  dialog.Generate();
  ASSERT_TRUE(dialog.Running());
  // Lets the run take a turn of the event loop before Cancel is clicked.
  QApplication::processEvents();
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_FALSE(dialog.Running());
  // Gives a try still waiting in the event loop the chance to run; the schedule must be unchanged
  // even after that.
  for (int k = 0; k < 100; ++k) QApplication::processEvents();
  EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});
  EXPECT_EQ(s->league.ScheduleCount, 1);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(dialog.windowTitle(), "Computer Generate  Schedule");
}

TEST(NewScheduleDialog, RefusesAsksAndRenames) {
  auto s = ScheduleSession();
  ScheduleDesktop desktop;
  {
    NewScheduleDialog dialog(*s, desktop, ScheduleNameMode::New);
    EXPECT_EQ(dialog.NameText()->text(), "NewSchedule");
    // Blanks alone count as no name.
    dialog.NameText()->setText("  ");
    dialog.Ok();
    EXPECT_EQ(desktop.told.back(), "Please enter a name for the schedule.");
    dialog.NameText()->setText("sked");  // the schedule of games already there
    desktop.Answer(false);
    dialog.Ok();
    EXPECT_EQ(desktop.asked.back(), "sked.skd already holds a schedule. Empty it?");
    EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});
  }
  // Modify starts from the present file's name without its extension, where New offered a fixed
  // suggestion.
  NewScheduleDialog rename(*s, desktop, ScheduleNameMode::Modify);
  EXPECT_EQ(rename.NameText()->text(), "Sked");
  rename.NameText()->setText("Season Two");
  rename.Ok();
  EXPECT_EQ(rename.result(), QDialog::Accepted);
  EXPECT_EQ(Trim(s->league.RulesRecord.ScheduleFile), "Season Two.skd");
  // The path is worked out anew from the league, so the game must be found there after the rename.
  EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});
}

TEST(ScheduleTools, ImportAndExportCommands) {
  auto s = ScheduleSession();
  ScheduleDesktop desktop;
  const std::filesystem::path folder = s->league.LeagueFolder;

  // Export, then import the file back after a question.
  desktop.saveFiles.push_back(QString::fromStdString((folder / "out").string()));
  ASSERT_TRUE(ExportCsvScheduleCommand(nullptr, desktop, *s));
  // The name was picked without an extension and .csv was added to it. Months are written in full
  // and the line ends in CR LF.
  EXPECT_EQ(ReadWholeFile(folder / "out.csv"), "November,2,City 1,City 2\r\n");

  // Differs from the exported form on purpose of coverage: short month names and bare LF line ends
  // must be read as well.
  WriteFileBytes(folder / "in.csv", "Dec,25,City 13,City 14\nJan,1,City 2,City 1\n");
  desktop.openFiles.push_back(QString::fromStdString((folder / "in.csv").string()));
  desktop.Answer(true);
  // Export may have told something already, so the import's messages are counted from here.
  const std::size_t toldBefore = desktop.told.size();
  EXPECT_TRUE(ImportCsvScheduleCommand(nullptr, desktop, *s));
  // The file's format is told before the file is chosen.
  ASSERT_GE(desktop.told.size(), toldBefore + 2);
  EXPECT_EQ(desktop.told[toldBefore].toStdString(),
            "Required File Format:\n Month, Day, Visitor, Home\n\nFile Format Notes:\nNote: Month may be a number "
            "(1-12), full name (April) or three letter abbreviation (Apr). Team name must be the full city name used "
            "in your game folder.");
  EXPECT_EQ(desktop.openFilters.back(), "Schedules (*.csv *.txt)");
  EXPECT_EQ(desktop.asked.back().toStdString(), "Import in.csv from " + (folder / "in.csv").parent_path().string() + "?");
  EXPECT_EQ(desktop.told.back(), "Imported 2 games!");
  // The import replaces the schedule: the 11/2 game is gone, and "Dec,25,City 13,City 14" has
  // become 12/25 13@14.
  EXPECT_EQ(FileDescribed(s->league), (std::vector<std::string>{"12/25 13@14", "1/1 2@1"}));

  // No file chosen: nothing asked; a refused file is told and changes nothing.
  const auto asked = desktop.asked.size();
  // The one queued pick is used up, so this call meets a cancelled file dialog.
  EXPECT_FALSE(ImportCsvScheduleCommand(nullptr, desktop, *s));
  EXPECT_EQ(desktop.asked.size(), asked);
  // Three fields, with the home team left out.
  WriteFileBytes(folder / "bad.csv", "Dec,25,City 13");
  desktop.openFiles.push_back(QString::fromStdString((folder / "bad.csv").string()));
  desktop.Answer(true);
  EXPECT_FALSE(ImportCsvScheduleCommand(nullptr, desktop, *s));
  EXPECT_EQ(desktop.told.back(), "This file is not in the proper format!");
  // The two games of the good import are still on disk, so a bad file must not cost the schedule
  // it would have replaced.
  EXPECT_EQ(FileDescribed(s->league), (std::vector<std::string>{"12/25 13@14", "1/1 2@1"}));
}

TEST(ScheduleTools, MenuCommands) {
  auto s = ScheduleSession();
  ScheduleDesktop desktop;
  QMenu menu;
  int changed = 0;
  AddScheduleTools(&menu, nullptr, desktop, *s, [&](bool) { ++changed; });
  QStringList names, captions;
  for (QAction* a : menu.actions()) {
    names << a->objectName();
    captions << a->text();
  }
  // Object names are compared letter for letter, since findChild looks the actions up by them.
  EXPECT_EQ(names, (QStringList{"EditScheduleNameMenu", "CreateNewBlanScheduleMenu", "COMPUTERGENERATESCHEDULE",
                                "ImportCsvSchedule", "ExportCsvSchedule"}));
  EXPECT_EQ(captions, (QStringList{"Edit Schedule Name", "Create New Blank Schedule", "Computer Generate Schedule",
                                   "Import .csv Schedule", "Export .csv Schedule"}));
  menu.findChild<QAction*>("ImportCsvSchedule")->trigger();  // the file dialog is cancelled
  // The callback runs even though the cancelled import changed nothing, so a call to it is no
  // proof of a new schedule.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(FileDescribed(s->league), std::vector<std::string>{"11/2 1@2"});
}

}  // namespace
}  // namespace zo::test
