/*
 * Works the roster window as a user does, with mouse events and button clicks, and checks the
 * result in the window, the session and the league files. The Fixture plays a few games and
 * connects the front page's team signal to ShowRosterWindow; the first test comes in that way,
 * while the others open the window directly. Showing blocks until the window closes, so each test
 * queues its driver with WhenShown beforehand. The last member of the opening arguments tells
 * whether the game screen asks: then the roster block already in the session is used as it is, and
 * nothing is saved.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/RecentLeagues.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/FrontPage.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// Delivers the event directly to the widget and returns when it has been handled, so no real
// pointer is involved. The second button argument is the set still held down: the button itself on
// a press, none on a release.
void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

// A click and a double-click as the mouse makes them, at the centre of a cell.
void ClickCell(QAbstractItemView* view, int row, int col, Qt::MouseButton button = Qt::LeftButton) {
  // visualRect gives viewport coordinates, and item views take their mouse input on the viewport,
  // so the events go there. The cell must be in view, or its centre hits nothing.
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  Send(view->viewport(), QEvent::MouseButtonPress, at, button);
  Send(view->viewport(), QEvent::MouseButtonRelease, at, button);
}
void DoubleClickCell(QAbstractItemView* view, int row, int col) {
  // Qt reports a double-click as press, release, double-click, release, so a plain click comes
  // first and its handlers run too.
  ClickCell(view, row, col);
  // Worked out again, since the click may have changed the grid.
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  Send(view->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  Send(view->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Runs `drive` on the roster window once it is shown modally.
void WhenShown(std::function<void(ui::RosterWindow&)> drive) {
  // A zero timer queued before the window opens fires in the window's own event loop.
  QTimer::singleShot(0, [drive] {
    auto* w = qobject_cast<ui::RosterWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "no roster window shown";
      return;
    }
    drive(*w);
    // For drivers that do not press OK: without this the showing call would never return.
    if (w->isVisible()) w->reject();
  });
}

// A league of eight teams with a few games played, on the front page.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 8, .seasonYear = 2021});
  ScriptedDesktop desktop;
  bool rebuild = true;
  std::unique_ptr<ui::FrontPage> page;

  Fixture() {
    test::OpenTestLeague(*s, league);
    s->settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
    test::PlayTestGames(*s, league, 6);
    page = std::make_unique<ui::FrontPage>(*s, rebuild);
    page->resize(1200, 640);
    page->show();
    // The standings rows that FirstTeamSlab searches come from this page, so it is filled before a
    // test asks for them.
    page->SetNews();
    page->PaintNews();
    // The main window's wiring.
    QObject::connect(page.get(), &ui::FrontPage::TeamRosterRequested,
                     [this](int team) { ui::ShowRosterWindow(nullptr, *s, desktop, {1, team, false}); });
  }
  // The first standings row naming a team.
  int FirstTeamSlab() const {
    // Rows count from 1, and a row without a team gives 0. A result of 0 therefore means that no
    // row was found, which the caller must check.
    for (int i = 1; i <= page->SlabCount(); ++i)
      if (page->SlabTeam(i) != 0) return i;
    return 0;
  }
};

TEST(RosterWindow, ANewUserPlacesAStarterAndTheLeagueKeepsHim) {
  Fixture f;
  const int slab = f.FirstTeamSlab();
  ASSERT_GT(slab, 0);
  const int team = f.page->SlabTeam(slab);
  // Filled by the driver and compared after the window has closed, so these live outside the
  // lambda and are captured by reference.
  int chosenSlot = 0;
  QStringList tabTexts;
  int shownRows = 0;
  WhenShown([&](ui::RosterWindow& w) {
    EXPECT_EQ(w.objectName(), "ZOROSTER");
    EXPECT_TRUE(w.windowTitle().endsWith(" Roster"));
    for (int t = 0; t < w.Tabs()->count(); ++t) {
      w.Tabs()->setCurrentIndex(t);
      tabTexts << w.Tabs()->tabText(t);
      // The Team and History tabs show pages of their own in place of the player grid.
      EXPECT_EQ(w.Grid()->isVisible(), t != kRosterTabTeam && t != kRosterTabHistory) << t;
    }
    // The loop ended on History, where the grid is hidden; it has to be back before its rows can
    // be clicked.
    w.Tabs()->setCurrentIndex(kRosterTabReal);
    shownRows = w.Grid()->model()->rowCount();
    if (std::getenv("ZO_ROSTER_SHOT") != nullptr) w.grab().save(std::getenv("ZO_ROSTER_SHOT"));
    // Selects the player whom the double-click on the depth grid then places, so the order
    // matters.
    ClickCell(w.Grid(), 0, 2);
    // Noted here because the window is gone by the time the files are checked.
    chosenSlot = w.roster().selectedSlot();
    DoubleClickCell(w.DepthGrid(), 2, 0);  // "Small Forward", "Starters"
    EXPECT_TRUE(w.DepthGrid()->item(2, 0)->text().size() > 0);
    w.OkButton()->click();
    EXPECT_FALSE(w.isVisible());
  });
  // Takes the user's way in: the click raises TeamRosterRequested, and its handler opens the
  // window and blocks until the driver has pressed OK.
  f.page->SlabClicked(slab);
  EXPECT_EQ(tabTexts, QStringList({"Real", "Real/48", "Replay", "Ratings", "Offense", "Defense", "Special", "Highs",
                                   "Usage", "Info", "Status", "Career", "Team", "History"}));
  EXPECT_EQ(shownRows, 12);
  ASSERT_GT(chosenSlot, 0);
  // The tip of the first opening.
  ASSERT_FALSE(f.desktop.told.empty());
  EXPECT_EQ(f.desktop.told[0], "Players are most effective when playing at their PRIMARY position?");

  // A second session reads the league from its files, so the checks below see what was saved and
  // not what the first session still holds.
  auto fresh = std::make_unique<Session>();
  test::OpenTestLeague(*fresh, f.league);
  LoadTeams(fresh->league);
  LoadTeam(*fresh, 1, team);
  // Index 2 is the depth grid's row 2, and 6 is what placing him in its "Starters" column must
  // leave there.
  EXPECT_EQ(fresh->Rosters[1][chosenSlot].DepthChart[2], 6);
  // No teammate may keep the same value, so the earlier starter must have been moved out. Slots
  // with another team number are skipped.
  for (int slot = 1; slot <= 30; ++slot)
    if (slot != chosenSlot && fresh->Rosters[1][slot].TeamNumber == team) {
      EXPECT_NE(fresh->Rosters[1][slot].DepthChart[2], 6) << slot;
    }
}

TEST(RosterWindow, FromTheGameScreenNothingIsLoadedOrSaved) {
  Fixture f;
  const int team = f.league.teams[1];
  LoadTeam(*f.s, 2, team);
  // Changed in memory only, after the load, so a reload from the files would wipe it out.
  f.s->Rosters[2][1].LastName = "Changed In Game";
  // The bytes are taken before the window opens, so that any later write to either file shows as a
  // difference.
  const std::string before = test::LeagueFileBytes(f.league, "ZOPLAYER");
  const std::string teamsBefore = test::LeagueFileBytes(f.league, "ZOTEAMS");
  f.s->settings.SettingsRecord.PositionTipMarker = 99;
  f.s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  WhenShown([&](ui::RosterWindow& w) {
    EXPECT_FALSE(w.TeamList()->isEnabled());
    bool named = false;
    // Looks through every row, so the check does not depend on the order in which the grid lists
    // the players.
    for (int r = 0; r < w.Grid()->model()->rowCount(); ++r)
      named |= w.Grid()->model()->index(r, 2).data().toString().startsWith("Changed In Game");
    EXPECT_TRUE(named);  // the block as the game holds it, not reloaded
    // The same steps that change the saved league in the first test: choose a player, place him,
    // press OK. From the game screen the files must stay the same byte for byte.
    ClickCell(w.Grid(), 0, 2);
    DoubleClickCell(w.DepthGrid(), 0, 0);
    w.OkButton()->click();
  });
  // Names block 2, the one loaded and changed above.
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {2, team, true});
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOPLAYER"), before);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOTEAMS"), teamsBefore);
  EXPECT_TRUE(f.desktop.told.empty());
}

TEST(RosterWindow, CpuBuildsTheRotationGridAndShowsItsReport) {
  Fixture f;
  f.s->settings.SettingsRecord.PositionTipMarker = 99;
  f.s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  const int team = f.league.teams[0];
  LoadTeam(*f.s, 1, team);
  WhenShown([&](ui::RosterWindow& w) {
    auto* cpu = w.findChild<QPushButton*>("CPURotationsCommand");
    ASSERT_TRUE(cpu->isEnabled());
    // Queued before the click, because the question is asked and answered while the click is
    // handled.
    f.desktop.Answer(false);  // No: nothing built
    cpu->click();
    EXPECT_TRUE(f.desktop.titles.empty());
    f.desktop.Answer(true);
    cpu->click();
    // Must hold before back() is called, which is undefined on an empty list.
    ASSERT_FALSE(f.desktop.titles.empty());
    EXPECT_EQ(f.desktop.titles.back(), "Rotation Grid Report");
    EXPECT_NE(f.desktop.told.back().indexOf("Key players entered:"), -1);
    EXPECT_EQ(f.desktop.asked.back(), "Have the computer set a rotation grid?");
    int cells = 0;
    // Counts the filled entries over all positions and minutes; 0 marks an empty one.
    for (const auto& position : f.s->league.GamePlans[static_cast<std::size_t>(team)].RotationSlots)
      for (const auto& minute : position)
        for (std::uint8_t slot : minute) cells += slot ? 1 : 0;
    // A loose floor: it shows that the grid was really filled without fixing which players the
    // computer picks.
    EXPECT_GT(cells, 100);
    w.OkButton()->click();
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, team, false});
}

TEST(RosterWindow, CaptionsMenusAndTheRightClick) {
  Fixture f;
  f.s->settings.SettingsRecord.PositionTipMarker = 99;
  f.s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  f.s->game.GameSessionOpen = true;  // a game chosen: only Active/Inactive of the Player menu
  f.s->game.Period = 2;
  LoadTeam(*f.s, 1, f.league.teams[0]);
  WhenShown([&](ui::RosterWindow& w) {
    QStringList menus;
    for (QAction* a : w.findChild<QMenuBar*>("RosterMenuBar")->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"Team", "Player", "Coach", "Reports"}));
    QStringList entries;
    // The plus marks an enabled entry, so a single comparison covers wording, order and state: one
    // entry of ten is enabled here.
    for (QAction* a : w.PlayerMenu()->actions()) entries << a->text() + (a->isEnabled() ? "+" : "");
    EXPECT_EQ(entries, QStringList({"Active/Inactive+", "Create Player", "Modify Player", "Delete Player",
                                    "Trade Player", "Release Player", "Draft Players", "Copy Player",
                                    "Import Players", "Create Fictional Player(s)"}));
    for (const char* name : {"OkCommand", "PlayerUsageCommand", "GamePlanCommand", "ModifyTeamCommand", "CardCommand"})
      EXPECT_TRUE(w.findChild<QPushButton*>(name)) << name;
    EXPECT_EQ(w.findChild<QPushButton*>("OkCommand")->text(), "OK");
    EXPECT_FALSE(w.findChild<QPushButton*>("CPURotationsCommand")->isEnabled());  // a game is chosen
    auto* options = w.findChild<QComboBox*>("OptionList");
    ASSERT_EQ(options->count(), 8);
    EXPECT_EQ(options->itemText(1), "Copy 1st Period");
    EXPECT_EQ(w.findChild<QComboBox*>("CycleList")->currentText(), "6");
    EXPECT_EQ(w.DepthGrid()->horizontalHeaderItem(2)->text(), "Sub-2");
    EXPECT_EQ(w.LineupGrid()->horizontalHeaderItem(2)->text(), "Three Point");
    EXPECT_EQ(w.RotationGrid()->horizontalHeaderItem(0)->text(), "  PG");
    EXPECT_EQ(w.Grid()->model()->headerData(4, Qt::Horizontal).toString(), "Pos");
    EXPECT_EQ(w.Grid()->model()->headerData(6, Qt::Horizontal).toString(), "    G");
    // "Active/Inactive" from the menu, on the highlighted player.
    ClickCell(w.Grid(), 0, 2);
    // Noted before the menu entry runs, since that clears the selection, as the last check shows.
    const int slot = w.roster().selectedSlot();
    w.PlayerMenu()->actions()[0]->trigger();
    EXPECT_EQ(f.s->Rosters[1][slot].InactiveStatus, 99);
    EXPECT_EQ(w.roster().selectedSlot(), 0);
  });
  // Opened as from the game screen, so the window works on the block loaded above.
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.league.teams[0], true});
}

}  // namespace

// The roster opens no larger than its screen holds with the frame around it, so a small screen
// (1366 x 768) shows its bottom rows and buttons; it never shrinks below what its layout needs.
TEST(RosterWindow, OpensNoLargerThanTheScreenHolds) {
  Fixture f;
  LoadTeam(*f.s, 1, f.league.teams[0]);
  // Measured while the window is up and compared after it has closed.
  QSize shown, room, least;
  WhenShown([&](ui::RosterWindow& w) {
    shown = w.size();
    // The screen's free area, without task bars and the like, less the room for the window frame.
    room = w.screen()->availableGeometry().size() - ui::kWindowFrameRoom;
    // Takes the larger width and the larger height separately: 900 x 700 and 1000 x 600 give 1000
    // x 700.
    least = w.minimumSizeHint().expandedTo(w.minimumSize());
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.league.teams[0], false});
  // A QSize starts out invalid, so this fails when the driver never ran.
  ASSERT_TRUE(shown.isValid());
  // With room for 700 and a layout needing 650, the height may reach 700; if the layout needs 750,
  // it may reach 750.
  EXPECT_LE(shown.height(), std::max(room.height(), least.height()));
  EXPECT_LE(shown.width(), std::max(room.width(), least.width()));
}
