/*
 * Drives the roster editing dialogs of a small generated league the way a user would, with keys
 * sent to the cell editor and clicks on named buttons, and then compares the player records, the
 * team file and the messages told. Fixture owns the session, the league folder and the
 * ScriptedDesktop. The desktop takes scripted answers and collects what was asked and told. Values
 * typed into a grid reach the records when the dialog saves, so the tests type first, press the
 * button, and then look. Where a menu entry opens a dialog, the WhenShown callback has to be set
 * before the entry is triggered.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/CellEditGrid.h"
#include "ui/teams/DefaultRatingsDialog.h"
#include "ui/teams/RosterEditDialogs.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamStatsDialog.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

// Delivers the press synchronously, so the effects of the key can be checked on the next line. The
// event lives on the stack, which sendEvent allows because it does not take ownership. No release
// event follows.
void Key(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : "");
  QApplication::sendEvent(target, &press);
}

// Types `text` into the editor over the current cell, then Enter.
void Type(ui::CellEditGrid* grid, const QString& text) {
  // setText replaces what the editor held, so the new value is not appended to the cell's old
  // text. The Return then commits it and moves one cell to the right, which is why consecutive
  // Type calls fill neighbouring columns.
  grid->Editor()->setText(text);
  Key(grid->Editor(), Qt::Key_Return);
}

// Members are initialised in the order they are declared, so `league` has to stay above `team`,
// which reads it. Dialogs made after a Fixture in a test are destroyed before it, so the session
// and desktop they refer to outlive them.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  int team = league.teams[0];
  // The dialogs show players in this order: row 0 is slot 3, row 1 is slot 1 and row 2 is slot 2.
  // Row and slot differ, so code that confuses the two fails the tests.
  std::vector<int> listed{3, 1, 2};

  // The order matters: the league is opened first, then the team table is read, and then the
  // players of one team are loaded into Rosters[1], the side that P() and the dialogs use.
  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, team);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  }
  // Takes a roster slot, not a grid row, and returns a reference to the live record. Tests write
  // through it before a dialog is built and read through it after a save.
  PlayerRecord& P(int slot) { return s->Rosters[1][slot]; }
};

// Needs a header item on each column, because horizontalHeaderItem gives null for a column without
// one.
QStringList Captions(QTableWidget* grid) {
  QStringList list;
  for (int c = 0; c < grid->columnCount(); ++c) list << grid->horizontalHeaderItem(c)->text();
  return list;
}

TEST(RosterEditDialogs, CaptionsOfEveryDialog) {
  Fixture f;
  // Set before the dialogs are built, because the team dialog takes its title from it: 2 gives
  // "Modify REPLAY Team Stats".
  f.s->app.EditStatLine = 2;
  ui::PlayerBiographyDialog bio(*f.s, f.desktop, 1, f.listed);
  ui::PositionsDialog positions(*f.s, f.desktop, 1, f.listed);
  ui::EditStatsTypeDialog choice(*f.s, f.desktop);
  ui::PlayerStatsDialog stats(*f.s, f.desktop, 1, f.listed);
  ui::TeamStatsDialog team(*f.s, f.desktop);
  struct Case {
    QWidget* window;
    const char* name;
    const char* title;
    std::vector<std::pair<const char*, const char*>> buttons;
  } cases[] = {
      {&bio, "ZOEDITROSTER", "Edit Roster", {{"SAVECHANGES", "&Save Changes"}, {"Command1", "&Cancel"}}},
      {&positions, "ZOPOSITIONS", "Real Life Positions Played", {{"Command1", "&Clear Positions"}, {"OKCOMMAND", "&OK"}}},
      {&choice,
       "ZoEditZ",
       "Edit Stats Type",
       {{"EditCommand1", "Edit REAL Statistics"}, {"EditCommand2", "Edit REPLAY Statistics"}}},
      {&stats, "ZOEDITSTATS", "Edit Player Stats", {{"SAVECommand", "&Save Changes"}, {"CANCELCommand", "&Cancel"}}},
      {&team, "ZOREALTEAM", "Real Team Stats", {{"SAVECOMMAND", "&Ok"}}},
  };
  // The dialogs have not been shown here. findChild searches the object tree, so the buttons are
  // found anyway.
  for (const Case& c : cases) {
    EXPECT_EQ(c.window->objectName(), c.name);
    EXPECT_EQ(c.window->windowTitle(), c.title);
    for (const auto& [name, caption] : c.buttons) {
      auto* b = c.window->findChild<QPushButton*>(name);
      // ASSERT leaves the test at once, so a missing button is reported by name and the null
      // pointer is not used below.
      ASSERT_NE(b, nullptr) << c.name << " " << name;
      EXPECT_EQ(b->text(), caption);
    }
  }
  // Compared character for character, so the leading spaces in the captions count.
  EXPECT_EQ(Captions(bio.Grid()), (QStringList{"First", "Last", "Short", "Age", " Ft", " In", "        Wt",
                                               "       $$$", "College-Year", "Uniform"}));
  // Row 0 belongs to slot 3, the first entry of `listed`.
  EXPECT_EQ(bio.Grid()->verticalHeaderItem(0)->text().toStdString(), f.P(3).ShortName);
  EXPECT_EQ(Captions(positions.Grid()), (QStringList{"Primary", "Secondary", "Spot"}));
  EXPECT_EQ(stats.Grid()->columnCount(), 17);
  EXPECT_EQ(stats.Grid()->horizontalHeaderItem(12)->text(), "  To");
  EXPECT_EQ(team.Title()->text(), "Modify REPLAY Team Stats");
  EXPECT_EQ(team.OffenseOption()->text(), "Offense");
  EXPECT_EQ(team.DefenseOption()->text(), "Defense");
  EXPECT_TRUE(team.findChild<QLabel*>("Label2")->text().startsWith("Real team stats are used"));
  EXPECT_EQ(team.Grid()->rowCount(), 3);
  EXPECT_NE(choice.findChild<QLabel*>(), nullptr);
  // Pictures are written when the variable is set. Its value is a path prefix: "/tmp/a" gives
  // "/tmp/a-ZOEDITROSTER.png" and so on. The Age cell of the second row is opened first, so that
  // the biography picture includes the editor.
  if (const char* shot = std::getenv("ZO_EDIT_DIALOGS_SHOT")) {
    bio.Grid()->EditCell(1, 3);
    for (QWidget* w : std::initializer_list<QWidget*>{&bio, &positions, &choice, &stats, &team}) {
      w->show();
      w->grab().save(QString(shot) + "-" + w->objectName() + ".png");
    }
  }
}

TEST(RosterEditDialogs, EnterMovesRightWrapsAndStaysOnTheLastRow) {
  Fixture f;
  ui::PlayerBiographyDialog bio(*f.s, f.desktop, 1, f.listed);
  ui::CellEditGrid* grid = bio.Grid();
  const int last = grid->columnCount() - 1;
  // With ten columns `last` is 9, so editing starts in column 8. The first Return goes to column 9
  // and the second to column 0 of row 1.
  grid->EditCell(0, last - 1);
  // The dialog is not shown yet, so isVisible() would be false. isVisibleTo asks whether the
  // editor would appear along with the dialog.
  EXPECT_TRUE(grid->Editor()->isVisibleTo(&bio));
  Key(grid->Editor(), Qt::Key_Return);
  EXPECT_EQ(grid->currentColumn(), last);
  Key(grid->Editor(), Qt::Key_Return);
  EXPECT_EQ(grid->currentRow(), 1);
  EXPECT_EQ(grid->currentColumn(), 0);
  // Row 2 is the last of the three listed players. Return goes back to its first column, as there
  // is no row 3 to go to.
  grid->EditCell(2, last);
  Key(grid->Editor(), Qt::Key_Return);
  EXPECT_EQ(grid->currentRow(), 2);
  EXPECT_EQ(grid->currentColumn(), 0);
  // The box shows the new cell's text, and Escape in it does not close the dialog.
  EXPECT_EQ(grid->Editor()->text(), grid->item(2, 0)->text());
  // Gives a Return that slips past the editor a button to click. QDialog presses its default
  // button on Enter.
  bio.findChild<QPushButton*>("SAVECHANGES")->setDefault(true);
  // Has to be shown before the keys are sent, since a dialog that was not shown reports itself as
  // invisible in any case.
  bio.show();
  Key(grid->Editor(), Qt::Key_Escape);
  EXPECT_TRUE(bio.isVisible());
  // Nor does Enter reach a default button.
  Key(grid->Editor(), Qt::Key_Return);
  EXPECT_TRUE(bio.isVisible());
}

TEST(RosterEditDialogs, TypedBiographyIsSavedAndCancelKeepsTheRecords) {
  Fixture f;
  // A copy, not a reference, so later edits to the record do not change the values compared
  // against.
  const PlayerRecord before = f.P(1);
  {
    // The first round types the same values and cancels. Its block ends the dialog before the
    // second round builds a new one from the unchanged records.
    ui::PlayerBiographyDialog bio(*f.s, f.desktop, 1, f.listed);
    bio.Grid()->EditCell(1, 0);  // the second listed player, slot 1
    Type(bio.Grid(), "  Zed  ");
    bio.Grid()->EditCell(1, 3);
    Type(bio.Grid(), "7.5");  // Age
    // No EditCell is needed, because the Return after Age has already moved the editor to Ft.
    Type(bio.Grid(), "9");    // Ft: refused
    bio.findChild<QPushButton*>("Command1")->click();
  }
  EXPECT_EQ(f.P(1).FirstName, before.FirstName);
  EXPECT_EQ(f.P(1).Age, before.Age);
  ui::PlayerBiographyDialog bio(*f.s, f.desktop, 1, f.listed);
  bio.Grid()->EditCell(1, 0);
  Type(bio.Grid(), "  Zed  ");
  // The surrounding blanks are gone from the cell as soon as Return commits it, before anything is
  // saved.
  EXPECT_EQ(bio.Grid()->item(1, 0)->text(), "Zed");
  bio.Grid()->EditCell(1, 3);
  Type(bio.Grid(), "7.5");
  Type(bio.Grid(), "9");
  bio.findChild<QPushButton*>("SAVECHANGES")->click();
  // The record holds the name in its FixedText form of 15, not as the bare word the cell shows.
  EXPECT_EQ(f.P(1).FirstName, FixedText("Zed", 15));
  // 7.5 is rounded to 8 rather than cut to 7.
  EXPECT_EQ(f.P(1).Age, 8);
  EXPECT_EQ(f.P(1).HeightFeet, before.HeightFeet);
  // One message for both rounds together: the refused height is told when the dialog saves, and
  // the cancelled round told nothing.
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].contains(QString::fromStdString(Trim(f.P(1).ShortName) + ": Ft")));
  EXPECT_EQ(f.desktop.titles[0], "Values Not Stored");
}

TEST(RosterEditDialogs, PositionClicksStepAndClearAllAsks) {
  Fixture f;
  // Starts from no position, so that six clicks step through the five positions and come back to
  // the blank.
  f.P(1).PrimaryPosition = 0;
  ui::PositionsDialog dialog(*f.s, f.desktop, 1, f.listed);
  const char* names[] = {"Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center", ""};
  for (const char* name : names) {
    // ClickCell takes row and column counted from 1, with row 0 for the captions, whereas item()
    // counts from 0. So ClickCell(2, 1) changes item(1, 0), the primary position of slot 1.
    dialog.ClickCell(2, 1);
    EXPECT_EQ(dialog.Grid()->item(1, 0)->text(), name);
  }
  EXPECT_EQ(f.P(1).PrimaryPosition, 0);
  dialog.ClickCell(0, 1);  // a caption: beeps only
  const int unlisted = 9;  // not in the dialog's list
  // Clear Positions works on the whole roster and not just on the rows shown. A player outside the
  // list is what makes that visible.
  f.P(unlisted).SpotPosition = 4;
  dialog.ClickCell(1, 2);
  // The answer is scripted before the click because the question comes up during it. No leaves the
  // 4 in place; the yes that follows clears it without OK being pressed.
  f.desktop.Answer(false);
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(f.P(unlisted).SpotPosition, 4);
  f.desktop.Answer(true);
  dialog.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(f.desktop.asked, (std::vector<QString>{"Clear all positions?", "Clear all positions?"}));
  EXPECT_EQ(f.P(unlisted).SpotPosition, 0);
  EXPECT_EQ(f.P(3).SecondaryPosition, 0);
  // The secondary position of slot 3, set by ClickCell(1, 2) above, is blank in the grid too.
  EXPECT_EQ(dialog.Grid()->item(0, 1)->text(), "");
}

TEST(RosterEditDialogs, TheChoiceOfLine) {
  Fixture f;
  f.s->league.RulesRecord.HideRealStats = 1;
  ui::EditStatsTypeDialog choice(*f.s, f.desktop);
  choice.show();
  choice.Choose(1);
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"Not available for leagues hiding real stats!"}));
  EXPECT_EQ(f.desktop.titles, (std::vector<QString>{"Invalid Choice!"}));
  EXPECT_EQ(f.s->app.EditStatLine, 2);
  EXPECT_FALSE(choice.isVisible());
  // Put back to 1, so that a refused choice of 2 would show if it wrote the line anyway.
  f.s->app.EditStatLine = 1;
  choice.show();
  f.desktop.Answer(false);
  choice.Choose(2);
  EXPECT_TRUE(choice.isVisible());
  EXPECT_EQ(f.s->app.EditStatLine, 1);
}

TEST(RosterEditDialogs, TypedStatisticsAreSavedOnTheChosenLine) {
  Fixture f;
  f.s->app.EditStatLine = 2;
  // Set before the dialog is built, because the cells are filled from the records at that point.
  f.P(3).Stats[1].FieldGoalsAttempted = 50;
  const StatLine real = f.P(3).Stats[0];
  ui::PlayerStatsDialog dialog(*f.s, f.desktop, 1, f.listed);
  EXPECT_EQ(dialog.Grid()->item(0, 3)->text(), "50");
  dialog.Grid()->EditCell(0, 4);  // FGM
  // More than the 50 attempts. Saving stores 50, and the 70 threes attempted typed next also come
  // out as 50.
  Type(dialog.Grid(), "60");
  Type(dialog.Grid(), "70");  // 3PA
  dialog.Grid()->EditCell(0, 0);
  Type(dialog.Grid(), "300");  // G: refused and told
  dialog.findChild<QPushButton*>("SAVECommand")->click();
  EXPECT_EQ(f.P(3).Stats[1].FieldGoalsMade, 50);
  EXPECT_EQ(f.P(3).Stats[1].ThreesAttempted, 50);
  EXPECT_EQ(f.P(3).Stats[0].FieldGoalsMade, real.FieldGoalsMade);
  // The values cut to 50 give no message; the refused 300 games is the single one told.
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].contains(": G"));
}

TEST(RosterEditDialogs, TeamStatsKeepTheOtherKindsEditsAndWriteTheFile) {
  Fixture f;
  f.s->app.EditStatLine = 1;
  // Chosen before the dialog is built, so it starts with offense in the grid.
  f.s->app.TeamStatType = "O";
  ui::TeamStatsDialog dialog(*f.s, f.desktop);
  const std::vector<int> teams = TeamStatsTeams(f.s->league);
  // TeamStatsTeams lists the teams in the order of the grid's rows, so its first entry is the team
  // in row 0.
  const int first = teams[0];
  dialog.Grid()->EditCell(0, 0);
  Type(dialog.Grid(), "1234");
  // Switching the kind refills the same cells. The dialog has to keep 1234 aside, since nothing is
  // saved until the button is clicked.
  dialog.DefenseOption()->click();
  EXPECT_EQ(f.s->app.TeamStatType, "D");
  dialog.Grid()->EditCell(0, 0);
  Type(dialog.Grid(), "4321");
  dialog.OffenseOption()->click();
  EXPECT_EQ(dialog.Grid()->item(0, 0)->text(), "1234");
  dialog.DefenseOption()->click();
  EXPECT_EQ(dialog.Grid()->item(0, 0)->text(), "4321");
  dialog.Grid()->EditCell(0, 13);
  Type(dialog.Grid(), "100");  // wins: refused
  const std::string before = test::LeagueFileBytes(f.league, "ZOTEAMS");
  // Cleared first, so that finding it true afterwards shows that the save set it.
  f.s->app.RebuildNews = false;
  dialog.findChild<QPushButton*>("SAVECOMMAND")->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(f.s->app.RebuildNews);
  EXPECT_NE(test::LeagueFileBytes(f.league, "ZOTEAMS"), before);
  // Reads the table back from disk over the one in memory, so the totals checked next come from
  // the file. Offense is RealTotals[0] and defense is RealTotals[1].
  ReadTeamTable(f.s->league);
  EXPECT_EQ(f.s->league.TeamTable[static_cast<std::size_t>(first)].RealTotals[0].FieldGoalsAttempted, 1234);
  EXPECT_EQ(f.s->league.TeamTable[static_cast<std::size_t>(first)].RealTotals[1].FieldGoalsAttempted, 4321);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].contains(" Wins") || f.desktop.told[0].contains(": Wins"));
}

TEST(RosterEditDialogs, TeamStatsWithoutTeamsStillWriteAndAFailedWriteIsTold) {
  Fixture f;
  // With no team in the league the grid has no rows, but saving still writes the whole table.
  for (TeamRecord& t : f.s->league.TeamTable) t.InLeague = 0;
  f.s->app.EditStatLine = 0;
  {
    ui::TeamStatsDialog dialog(*f.s, f.desktop);
    EXPECT_EQ(dialog.Grid()->rowCount(), 0);
    EXPECT_EQ(dialog.Title()->text(), "Real Team Stats");
    // Removed so that the file measured below must have been made by the save. It holds all 720
    // records, whatever the grid shows.
    std::filesystem::remove(f.league.folder / "ZOTEAMS");
    dialog.findChild<QPushButton*>("SAVECOMMAND")->click();
    EXPECT_EQ(std::filesystem::file_size(f.league.folder / "ZOTEAMS"), 720 * TeamRecord::kFileLength);
  }
  ui::TeamStatsDialog dialog(*f.s, f.desktop);
  dialog.show();
  // Without a league folder the write fails. The dialog then stays open, whereas a successful save
  // hides it.
  f.s->league.LeagueFolder.clear();
  dialog.findChild<QPushButton*>("SAVECOMMAND")->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_TRUE(f.desktop.told[0].startsWith("The team file could not be saved"));
  EXPECT_TRUE(dialog.isVisible());
}

// Looks through the whole object tree by object name, not by caption. A missing entry is recorded
// as a failure and returned as null.
QAction* EditEntry(QWidget& w, const char* control) {
  auto* action = w.findChild<QAction*>(control);
  if (action == nullptr) ADD_FAILURE() << "no entry " << control;
  return action;
}

TEST(RosterEditDialogs, TheRosterOpensTheEditorsAndTellsWhenNoPlayerIsListed) {
  Fixture f;
  {
    ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
    w.Open();
    for (const char* control : {"EDITGENERAL", "EDITSTATS", "POSITIONS", "DEFAULTRATINGS", "REALTEAMSTATS"})
      EXPECT_TRUE(EditEntry(w, control)->isEnabled()) << control;
    EXPECT_TRUE(EditEntry(w, "PrintPlayerCards")->isEnabled());
    // "General Player Information": the first listed player's first name typed and saved.
    const int firstSlot = w.roster().view().RosterRowSlots[0];
    // Set up before the trigger, because the dialog runs inside trigger() and the check after it
    // relies on the save being done.
    WhenShown<ui::PlayerBiographyDialog>([&](ui::PlayerBiographyDialog& d) {
      d.Grid()->EditCell(0, 0);
      Type(d.Grid(), "Quentin");
      d.Save();
    });
    EditEntry(w, "EDITGENERAL")->trigger();
    EXPECT_EQ(f.P(firstSlot).FirstName, FixedText("Quentin", 15));
    // "Player Statistics": the choice, then the editor on the replay line.
    f.desktop.Answer(true);
    WhenShown<ui::EditStatsTypeDialog>([&](ui::EditStatsTypeDialog& d) {
      // Nested, because the statistics editor opens once the choice has closed. Its callback has
      // to be waiting before Choose(2) is called.
      WhenShown<ui::PlayerStatsDialog>([&](ui::PlayerStatsDialog& e) {
        EXPECT_EQ(e.Line(), 2);
        e.Grid()->EditCell(0, 16);
        Type(e.Grid(), "3");
        e.Save();
      });
      d.Choose(2);
    });
    EditEntry(w, "EDITSTATS")->trigger();
    EXPECT_EQ(f.P(firstSlot).Stats[1].Disqualifications, 3);
    // The choice closed before a choice: the editor opens on the line chosen last.
    WhenShown<ui::EditStatsTypeDialog>([&](ui::EditStatsTypeDialog& d) {
      WhenShown<ui::PlayerStatsDialog>([&](ui::PlayerStatsDialog& e) { EXPECT_EQ(e.Line(), 2); });
      d.reject();
    });
    EditEntry(w, "EDITSTATS")->trigger();
    // "Default Ratings" rates this team only; "Real Team Stats" leaves the roster on its team.
    bool rated = false, teamStats = false;
    WhenShown<ui::DefaultRatingsDialog>([&](ui::DefaultRatingsDialog& d) {
      rated = true;
      EXPECT_EQ(d.Mode(), "ONE");
    });
    EditEntry(w, "DEFAULTRATINGS")->trigger();
    WhenShown<ui::TeamStatsDialog>([&](ui::TeamStatsDialog& d) {
      teamStats = true;
      EXPECT_EQ(d.Title()->text(), "Modify REPLAY Team Stats");
    });
    EditEntry(w, "REALTEAMSTATS")->trigger();
    EXPECT_TRUE(rated);
    EXPECT_TRUE(teamStats);
    EXPECT_EQ(w.roster().team(), f.team);
  }
  // A team without players: told, and nothing opens.
  const int empty = 700;
  // Entry 700 borrows the fields of an existing team and gets its own city. No player was put on
  // it, so its roster has no rows.
  TeamRecord& t = f.s->league.TeamTable[empty];
  t = f.s->league.TeamTable[static_cast<std::size_t>(f.team)];
  t.InLeague = 1;
  t.City = FixedText("Nowhere", 20);
  ui::RosterWindow w(*f.s, f.desktop, {1, empty, false});
  w.Open();
  ASSERT_EQ(w.roster().view().RosterRowCount, 0);
  // Drops the messages of the first part, since the lists below are compared whole.
  f.desktop.told.clear();
  f.desktop.titles.clear();
  for (const char* control : {"EDITGENERAL", "EDITSTATS", "POSITIONS"}) EditEntry(w, control)->trigger();
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"This team doesn't have any players!",
                                                 "This team doesn't have any players!", "There are no players here!"}));
  EXPECT_EQ(f.desktop.titles, (std::vector<QString>{"No Players", "No Players", ""}));
}

// The main window's "&Edit Team Stats": the choice of line, then the team dialog on it, which
// writes the team file.
TEST(RosterEditDialogs, TheMainWindowEntryAsksForTheLineThenEditsTheTeams) {
  auto session = std::make_unique<Session>();
  ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 5});
  test::OpenTestLeague(*session, league);
  QAction* command = window.MenuCommand("REALTEAMSTATS");
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->isEnabled());
  bool edited = false;
  WhenShown<ui::EditStatsTypeDialog>([&](ui::EditStatsTypeDialog& d) {
    WhenShown<ui::TeamStatsDialog>([&](ui::TeamStatsDialog& t) {
      edited = true;
      EXPECT_EQ(t.Title()->text(), "Modify REAL Team Stats");
      // Column 13 holds the wins. Row 1 is the second team, which is why teams[1] is checked after
      // the reload.
      t.Grid()->EditCell(1, 13);
      Type(t.Grid(), "61");
      t.Ok();
    });
    d.Choose(1);
  });
  command->trigger();
  EXPECT_TRUE(edited);
  // Takes the table from the file again, so the 61 wins are shown to be on disk and not just in
  // memory.
  ReadTeamTable(session->league);
  const auto teams = TeamStatsTeams(session->league);
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(session->league.TeamTable[static_cast<std::size_t>(teams[1])].RealWins, 61);
}

}  // namespace
