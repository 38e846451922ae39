// The league organiser's team dialogs on test leagues: their captions, the move by press and
// release (any mouse button), creating by the count lists, deleting the chosen rows, importing
// from another league's folder, and the organiser's pop-up and Teams menu commands.
#include "ui/league/TeamSlotDialogs.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/league/TeamRostersWindow.h"

namespace zo::test {
namespace {

// OpenTestLeague has to come first, because LoadTeams then fills the team table of the league the
// session now points at. The dialogs are built on a reference to this session, so each test keeps
// the returned pointer until its dialogs are gone.
std::unique_ptr<Session> Open(const TestLeague& league) {
  auto s = std::make_unique<Session>();
  OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// The table is indexed by slot number counted from 1, while list rows count from 0, so row 5 is
// slot 6. It returns a reference into the live table, so a call after a command sees what that
// command changed.
const TeamRecord& Team(const Session& s, int t) { return s.league.TeamTable[static_cast<std::size_t>(t)]; }

// Closes the next modal dialog named `name` once it shows, keeping its name.
void CloseWhenShown(const char* name, QString& seen) {
  // Arm this right before the call that opens the dialog. The timer fires once, on the next pass
  // of an event loop, which is the loop the modal dialog runs while its caller is blocked. `seen`
  // is held by reference and must outlive the timer; it stays empty if another window or none is
  // modal then.
  QTimer::singleShot(0, [name, &seen] {
    if (QWidget* m = QApplication::activeModalWidget(); m && m->objectName() == name) {
      seen = m->objectName();
      m->close();
    }
  });
}

// A press or release of `button` on row `row` of the list.
void MouseOnRow(QListWidget* list, int row, QEvent::Type type, Qt::MouseButton button) {
  // visualItemRect gives viewport coordinates, so a row far down the list has to be scrolled into
  // view before its centre is a point inside the viewport.
  list->scrollToItem(list->item(row));
  const QPoint at = list->visualItemRect(list->item(row)).center();
  // Qt passes both the button that caused the event and the buttons still held after it: a press
  // includes its own button, a release of the only button leaves none.
  QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), button,
                type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
  // Item views take mouse input through their viewport, so the event goes there and not to the
  // list. sendEvent returns only once it is handled, so the caller can check the result on the
  // next line.
  QApplication::sendEvent(list->viewport(), &e);
}

TEST(TeamSlotDialogs, CaptionsOfTheFourDialogs) {
  const TestLeague league = BuildTestLeague({.teams = 4, .pairSchedule = false});
  auto s = Open(league);
  ScriptedDesktop desktop;
  ui::MoveTeamsDialog move(*s, desktop, 0);
  ExpectCaptions(&move, {{"Label1", "Drag Team To Available Location"}, {"ExitCommand", "Exit"}});
  // One row for each slot, open or taken, so the count does not depend on how many teams the
  // league has.
  EXPECT_EQ(move.TeamList()->count(), 720);
  ui::CreateNewTeamsDialog create(*s, desktop);
  ExpectCaptions(&create, {{"DivisionSetFrame", "Divisions"},
                           {"DivisionCommand(1)", "<"},
                           {"DivisionCommand(2)", ">"},
                           {"Label1", "Create Teams"},
                           {"Label2", "Curent Teams"},
                           {"CreateCommand", "Create Teams"},
                           {"ExitCommand", "Exit"},
                           {"DivLabel(3)", "Division: North"},
                           {"CurrentTeamsListLabel(3)", "None"}});
  ui::DeleteTeamsDialog remove(*s, desktop);
  EXPECT_EQ(remove.windowTitle(), "Delete Teams");
  ExpectCaptions(&remove, {{"Label1", "Select Teams To Delete And Press Delete"},
                           {"Label2", "Teams that have already played games may not be deleted."},
                           {"DeleteTeamsCommand", "Delete Selected Teams "},
                           {"SelectAllCommand", "Select All"},
                           {"ClearCommand", "Clear"},
                           {"Command4", "Exit"}});
  // The last argument is the target slot: 0 lets many teams be imported, a slot number such as 5
  // limits the import to one. The maximum is the number of open slots, 720 - 4 = 716.
  ui::ImportTeamsDialog import(*s, desktop, 0);
  EXPECT_EQ(import.windowTitle(), "Import Teams");
  ExpectCaptions(&import, {{"Label1", "Import Folder"},
                           {"SelectTeamsToImportLabel", "Select Teams To Import\nMaximum 716"},
                           {"IMPORTCommand", "Import Teams"},
                           {"SelectAllCommand", "Select All"},
                           {"ClearCommand", "Clear"},
                           {"CANCEL", "Exit"}});
  ui::ImportTeamsDialog one(*s, desktop, 5);
  EXPECT_EQ(one.MaximumLabel()->text(), "Select One Team To Import");
}

TEST(TeamSlotDialogs, MoveByPressAndReleaseWithAnyButton) {
  const TestLeague league = BuildTestLeague({.teams = 4, .pairSchedule = false});
  auto s = Open(league);
  ScriptedDesktop desktop;
  const int team = league.teams[0];  // slot 1, row 0
  ui::MoveTeamsDialog move(*s, desktop, 0);
  // A press on an open row picks nothing up; the release that follows moves nothing.
  MouseOnRow(move.TeamList(), 5, QEvent::MouseButtonPress, Qt::LeftButton);
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told.back(), "Please select a team to move!");
  EXPECT_EQ(desktop.titles.back(), "Please select a team to move!");
  // Row 6 is slot 7, which was open before and has to stay open, since the refused press left no
  // team to drop.
  MouseOnRow(move.TeamList(), 6, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(Team(*s, 7).InLeague, 0);
  // Dropped on its own row.
  MouseOnRow(move.TeamList(), 0, QEvent::MouseButtonPress, Qt::RightButton);
  MouseOnRow(move.TeamList(), 0, QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(desktop.told.back(), "Please select an available location!");
  // The right button moves as the left does: row 5 is slot 6.
  const std::string city = Trim(Team(*s, team).City);
  MouseOnRow(move.TeamList(), 0, QEvent::MouseButtonPress, Qt::RightButton);
  MouseOnRow(move.TeamList(), 5, QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(Team(*s, 6).InLeague, 1);
  EXPECT_EQ(Trim(Team(*s, 6).City), city);
  EXPECT_EQ(Team(*s, team).InLeague, 0);
  // Rows stand for slots, so a move changes the text of two rows and shifts none: row 5 takes the
  // city and row 0 turns into an open location.
  EXPECT_EQ(move.TeamList()->item(5)->text().toStdString(), "Division 1  " + city);
  EXPECT_EQ(move.TeamList()->item(0)->text(), "Division 1  *** Available Location ***");

  // One team's mode: its row is chosen, and the dialog closes after one move.
  ui::MoveTeamsDialog single(*s, desktop, 6);
  EXPECT_EQ(single.TeamList()->currentRow(), 5);
  single.show();
  // Press and Release take slot numbers, not rows. Slot 6 holds the team moved there above, and
  // slot 30 is open.
  single.Press(6);
  single.Release(30);
  EXPECT_FALSE(single.isVisible());
  // Accepted tells a finished move from a dialog merely closed, which would leave QDialog's
  // Rejected.
  EXPECT_EQ(single.result(), QDialog::Accepted);
  EXPECT_EQ(Team(*s, 30).InLeague, 1);
}

TEST(TeamSlotDialogs, CreateAndDeleteByTheirLists) {
  const TestLeague league = BuildTestLeague({.teams = 4, .pairSchedule = false});
  auto s = Open(league);
  ScriptedDesktop desktop;
  ui::CreateNewTeamsDialog create(*s, desktop);
  EXPECT_EQ(create.CountList(0)->count(), 19);  // None, 1 Team .. 18 Teams
  EXPECT_EQ(create.CountList(0)->itemText(1), "1 Team");
  // Index n of a count list means n teams, so this asks for two teams in the first list and one in
  // the third.
  create.CountList(0)->setCurrentIndex(2);
  create.CountList(2)->setCurrentIndex(1);
  create.PressCreate();
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.told.back(), "Teams Created: 3");
  EXPECT_EQ(Trim(Team(*s, 3).City), "New Team 1");
  // Names are numbered across the lists and do not restart in each: the first list uses up 1 and
  // 2, so the third list's only team is New Team 3.
  EXPECT_EQ(Trim(Team(*s, 25).City), "New Team 3");

  ui::DeleteTeamsDialog remove(*s, desktop);
  // Four teams from the test league and the three just created.
  ASSERT_EQ(remove.TeamList()->count(), 7);
  remove.findChild<QPushButton*>("DeleteTeamsCommand")->click();
  EXPECT_EQ(desktop.told.back(), "No teams selected!");
  int row = -1;
  for (int i = 0; i < remove.TeamList()->count(); ++i)
    if (remove.TeamList()->item(i)->text() == "New Team 3") row = i;
  ASSERT_GE(row, 0);
  remove.TeamList()->item(row)->setSelected(true);
  desktop.Answer(true).Answer(false);  // No at the second question
  remove.PressDelete();
  EXPECT_EQ(Team(*s, 25).InLeague, 1);
  desktop.Answer(true).Answer(true);
  // The row is not selected again here: the selection has to survive the No above for this second
  // try to delete the team.
  remove.PressDelete();
  EXPECT_EQ(desktop.asked.back(), "Please confirm. Teams to delete: 1?");
  EXPECT_EQ(desktop.told.back(), "Teams Deleted: 1");
  EXPECT_EQ(Team(*s, 25).InLeague, 0);
}

// The source league has its own folder and another seed. The first dialog imports one team into a
// chosen slot, the second imports all teams and hands over to the move dialog.
TEST(TeamSlotDialogs, ImportFromAnotherLeaguesFolderThenPlaceTheTeams) {
  const TestLeague league = BuildTestLeague({.teams = 4, .pairSchedule = false});
  const TestLeague source = BuildTestLeague({.teams = 2, .seed = 5, .pairSchedule = false});
  auto s = Open(league);
  ScriptedDesktop desktop;
  ui::ImportTeamsDialog one(*s, desktop, 9);
  one.ShowFolder(QString::fromStdString(source.folder.string()));
  ASSERT_EQ(one.TeamList()->count(), 2);
  one.SelectAll();
  // SelectAll is refused outright for a single target, yet rows can still be selected one by one,
  // so PressImport checks the number again.
  EXPECT_EQ(desktop.told.back(), "Only one team may be imported!");
  one.TeamList()->item(0)->setSelected(true);
  one.TeamList()->item(1)->setSelected(true);
  one.PressImport();
  EXPECT_EQ(desktop.told.back(), "Only one team may be selected!");
  one.TeamList()->item(1)->setSelected(false);
  one.show();
  desktop.Answer(true);
  one.PressImport();
  EXPECT_EQ(desktop.asked.back(), "Import 1 team?");
  EXPECT_FALSE(one.isVisible());
  EXPECT_EQ(Team(*s, 9).InLeague, 1);

  ui::ImportTeamsDialog all(*s, desktop, 0);
  all.ShowFolder(QString::fromStdString(source.folder.string()));
  all.PressImport();
  EXPECT_EQ(desktop.told.back(), "No teams have been selected!");
  all.SelectAll();
  desktop.Answer(true);
  QString placed;
  CloseWhenShown("ZoMoveTeams2021", placed);
  // This call does not return until the move dialog it opens is closed, which is why the closing
  // timer is armed before it.
  all.PressImport();
  EXPECT_EQ(placed, "ZoMoveTeams2021");  // the new teams are placed next
  EXPECT_EQ(Team(*s, 3).InLeague, 1);
  EXPECT_EQ(Team(*s, 4).InLeague, 1);
  // Seven slots are taken now: the four original teams, the one imported into slot 9 and the two
  // in slots 3 and 4, so 720 - 7 = 713.
  EXPECT_EQ(all.MaximumLabel()->text(), "Select Teams To Import\nMaximum 713");
}

TEST(TeamSlotDialogs, TheOrganisersPopUpCommands) {
  const TestLeague league = BuildTestLeague({.teams = 4});
  auto s = Open(league);
  ScriptedDesktop desktop;
  // No opener or other callback is passed. The team commands below work on the session alone and
  // so stay enabled, unlike the links to the main window's windows.
  ui::TeamRostersWindow w(*s, desktop, {});
  for (const char* name : {"ModifyTeamsMenu", "CreateNewTeamsMenu", "ImportTeamsMenu", "MoveTeamsMenu",
                           "DeleteTeamsMenu", "SingleTeamCreate", "SingleTeamImport", "SingleTeamMove",
                           "SingleTeamDelete"})
    EXPECT_TRUE(w.findChild<QAction*>(name)->isEnabled()) << name;

  // Each command is run on the wrong kind of slot: create and import on a taken one, move and
  // delete on slot 8, which is open.
  const struct {
    std::function<void()> run;
    const char* told;
  } refusals[] = {
      {[&] { w.CreateSingle(league.teams[0]); }, "You must right-click an open team slot!"},
      {[&] { w.ImportSingle(league.teams[0]); }, "You must right-click an open team slot!"},
      {[&] { w.MoveSingle(8); }, "You must right-click a team to move!"},
      {[&] { w.DeleteSingle(8); }, "You must right-click a team to delete!"},
  };
  for (const auto& r : refusals) {
    r.run();
    EXPECT_EQ(desktop.told.back(), r.told);
  }

  w.CreateSingle(12);
  EXPECT_EQ(Trim(Team(*s, 12).City), "Team 12");
  bool onBoard = false;
  // The board is read as well as the team table, because creating a team must also redraw its
  // slot. The caption is compared exactly, with its trailing blank.
  for (const DivisionColumn& column : w.Board()->Board().columns)
    for (const SlotLook& slot : column.rows) onBoard = onBoard || (slot.team == 12 && slot.caption == "Team 12 ");
  EXPECT_TRUE(onBoard);

  // Move keeps its slot for the Teams menu's Move and Import.
  QString seen;
  CloseWhenShown("ZoMoveTeams2021", seen);
  // The move dialog is closed without a move, so the team is still in slot 12 for the delete
  // further down.
  w.MoveSingle(12);
  EXPECT_EQ(seen, "ZoMoveTeams2021");
  EXPECT_EQ(w.SingleTeamTarget(), 12);

  // The pop-up's Delete asks twice by the city; a team that has played is refused first.
  TeamRecord& played = s->league.TeamTable[static_cast<std::size_t>(league.teams[1])];
  played.Wins = 1;
  // The win is written to the file too, so it counts whether the delete check reads the table or
  // the file.
  SaveTeams(s->league);
  w.DeleteSingle(league.teams[1]);
  EXPECT_EQ(desktop.told.back(), "Teams that have already played games may not be deleted.");
  desktop.Answer(true).Answer(true);
  w.DeleteSingle(12);
  EXPECT_EQ(desktop.asked.back(), "Please Confirm! Delete Team 12?");
  EXPECT_EQ(Team(*s, 12).InLeague, 0);
}

TEST(TeamSlotDialogs, PlayAndExhibitionCloseTheOrganiserForTheMainWindowsCommand) {
  const TestLeague league = BuildTestLeague({.teams = 4, .pairSchedule = false});
  auto s = Open(league);
  for (const auto& [button, control] : std::vector<std::pair<const char*, const char*>>{
           {"PlayCommand", "SCHEDULEDGAME"}, {"ExhibitionCommand", "EXHIBITIONGAME"}}) {
    ScriptedDesktop desktop;
    std::vector<std::string> ran;
    bool wasOpen = false;
    // The init-capture gives the lambda its own copy of the pointer, as not all compilers accept
    // capturing a structured binding directly.
    QTimer::singleShot(0, [&, button = button] {
      auto* w = qobject_cast<ui::TeamRostersWindow*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      QPushButton* b = w->findChild<QPushButton*>(button);
      ASSERT_TRUE(b->isEnabled()) << button;
      b->click();
      // This is read while the organiser's event loop is still running. A command run straight
      // from the click would already be in `ran`.
      wasOpen = !ran.empty();  // nothing runs while the window is open
    });
    // The call blocks until the organiser closes, then passes the control's name to runAfterClose,
    // so `ran` can be checked as soon as it returns. Comparing the whole vector also proves the
    // command ran exactly once.
    ui::ShowTeamRosters(nullptr, *s, desktop, {.runAfterClose = [&](const std::string& c) { ran.push_back(c); }});
    EXPECT_FALSE(wasOpen);
    EXPECT_EQ(ran, std::vector<std::string>{control}) << button;
  }
  // Without the main window's commands they stay disabled.
  ScriptedDesktop desktop;
  ui::TeamRostersWindow w(*s, desktop, {});
  EXPECT_FALSE(w.findChild<QPushButton*>("PlayCommand")->isEnabled());
  EXPECT_FALSE(w.findChild<QPushButton*>("ScheduleCommand")->isEnabled());
}

}  // namespace
}  // namespace zo::test
