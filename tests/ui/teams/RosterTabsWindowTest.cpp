/*
 * Walks the roster window through nine player tabs and checks on each the column captions, the
 * hidden columns and the grid's first row, then that the columns fill the grid again after the
 * Status tab. All of it happens in one modal showing: the driver is queued first, and
 * ShowRosterWindow returns after it has run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "data/RecentLeagues.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "teams/RosterView.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;

namespace {

// Runs `drive` on the roster window once it is shown modally.
void WhenShown(std::function<void(ui::RosterWindow&)> drive) {
  // Fires from the modal window's event loop, which is why it must be queued before the window is
  // shown.
  QTimer::singleShot(0, [drive] {
    auto* w = qobject_cast<ui::RosterWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "no roster window shown";
      return;
    }
    drive(*w);
    // Lets the blocked ShowRosterWindow call return, also when an ASSERT ended the driver early.
    if (w->isVisible()) w->reject();
  });
}

// Asks the model and not the header widget, so it works for hidden columns too.
QString Caption(const ui::RosterWindow& w, int col) {
  return w.Grid()->model()->headerData(col, Qt::Horizontal).toString();
}

TEST(RosterTabsWindow, EachPlayerTabShowsItsColumns) {
  auto s = std::make_unique<Session>();
  const test::TestLeague league = test::BuildTestLeague({.teams = 4, .seasonYear = 2021});
  test::OpenTestLeague(*s, league);
  test::PlayTestGames(*s, league, 2);
  s->settings.SettingsRecord.PositionTipMarker = 99;
  s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  test::ScriptedDesktop desktop;
  struct Case {
    int tab;
    int column;
    const char* caption;
    int hiddenColumn;  // -1: none
  };
  // Columns count from 0 with hidden ones included, and captions are compared with their leading
  // spaces. For Info, column 12 must read "Salary" after its padding, and column 13 must be
  // hidden.
  const Case cases[] = {
      {kRosterTabRatings, 22, "Overall", -1},       {kRosterTabOffense, 14, "  In%", -1},
      {kRosterTabDefense, 12, "    Man-C", -1},     {kRosterTabSpecial, 11, "        PER", -1},
      {kRosterTabHighs, 18, "    Pts", -1},        {kRosterTabUsage, 5, "Games - Replay", -1},
      {kRosterTabInfo, 12, "         Salary", 13}, {kRosterTabStatus, 7, "Inj Return", 13},
      {kRosterTabCareer, 19, "     Avg", -1},
  };
  bool walked = false;
  WhenShown([&](ui::RosterWindow& w) {
    auto* frame = w.findChild<QWidget*>("PlaySpurtFrame");
    ASSERT_NE(frame, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.caption);
      w.Tabs()->setCurrentIndex(c.tab);
      // Lets the pending layout work finish before visibility is read.
      QApplication::processEvents();
      const RosterView& v = w.roster().view();
      // Model and view must have the same columns, because the loop below uses one index for both.
      ASSERT_EQ(w.Grid()->model()->columnCount(), static_cast<int>(v.columns.size()));
      EXPECT_EQ(Caption(w, c.column), c.caption);
      EXPECT_EQ(Caption(w, 4), "Pos");
      EXPECT_EQ(Caption(w, 2), "Player");
      EXPECT_TRUE(w.Grid()->isVisible());
      EXPECT_EQ(frame->isVisible(), c.tab == kRosterTabStatus);
      if (c.hiddenColumn >= 0) { EXPECT_TRUE(w.Grid()->isColumnHidden(c.hiddenColumn)); }
      // Starts at the position column. Columns to which the view gives no width are left out, as
      // they need not be visible.
      for (int col = 4; col < static_cast<int>(v.columns.size()); ++col)
        if (col != c.hiddenColumn && v.columns[static_cast<std::size_t>(col)].width > 0) {
          EXPECT_FALSE(w.Grid()->isColumnHidden(col)) << col;
        }
      ASSERT_GT(w.Grid()->model()->rowCount(), 0);
      EXPECT_FALSE(w.Grid()->model()->index(0, 4).data().toString().isEmpty());  // the position
    }
    // The test league's players have played: the Info tab's salaries are in currency units.
    w.Tabs()->setCurrentIndex(kRosterTabInfo);
    QApplication::processEvents();
    // The comma separates thousands, as in 1,250,000, which a small plain number would not have.
    EXPECT_TRUE(w.Grid()->model()->index(0, 12).data().toString().contains(','));
    // From the Status tab, whose legend narrows the grid, to a tab without it: the columns fill
    // the wider grid again.
    w.Tabs()->setCurrentIndex(kRosterTabStatus);
    QApplication::processEvents();
    if (const char* shot = std::getenv("ZO_ROSTER_TABS_SHOT")) w.grab().save(shot);
    w.Tabs()->setCurrentIndex(kRosterTabCareer);
    QApplication::processEvents();
    // Adds up the visible columns only. In a viewport 900 pixels wide they must take more than
    // 860, so widths left over from the narrower Status grid would show up here.
    int used = 0;
    for (int col = 0; col < w.Grid()->model()->columnCount(); ++col)
      if (!w.Grid()->isColumnHidden(col)) used += w.Grid()->columnWidth(col);
    EXPECT_GT(used, w.Grid()->viewport()->width() - 40);
    walked = true;
  });
  ui::ShowRosterWindow(nullptr, *s, desktop, {1, league.teams[0], false});
  // Fails when the driver never ran or stopped at an ASSERT before its last line.
  EXPECT_TRUE(walked);
}

}  // namespace
