// The developer tools window behind the main window's Alt+D: nothing without ZO_DEVELOPER=1;
// with it, the window's captions, frames and disabled buttons, its test panel defaults and
// the state it keeps between showings.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>

#include "devtools/DevToolsCommands.h"
#include "session/Session.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/devtools/DeveloperToolsWindow.h"

namespace zo {
namespace {

using test::ScriptedDesktop;

// Switches developer mode for the life of the object through the process environment. It has to be
// created before the main window, and its destructor clears the variable, so the next test starts
// without it.
struct DeveloperMode {
  explicit DeveloperMode(bool on) {
    if (on) ::setenv("ZO_DEVELOPER", "1", 1);
    else ::unsetenv("ZO_DEVELOPER");
  }
  ~DeveloperMode() { ::unsetenv("ZO_DEVELOPER"); }
};

// Presses Alt+D's action and runs `inside` on the modal tools window once it is up; the window
// is closed after it.
ui::DeveloperToolsWindow* PressAltD(ui::MainWindow& main, const std::function<void(ui::DeveloperToolsWindow&)>& inside) {
  // The action is looked up by object name; when it is missing the helper gives up with null,
  // since there is nothing to trigger.
  QAction* action = main.findChild<QAction*>("TibosToolsCommand");
  EXPECT_NE(action, nullptr);
  if (!action) return nullptr;
  EXPECT_EQ(action->shortcut(), QKeySequence("Alt+D"));
  bool ran = false;
  // Queued before trigger(), which blocks in the modal window's own event loop; the zero timer
  // fires inside that loop, once the window is up. Called after trigger() it would come too late,
  // with the window already closed or the test stuck.
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<ui::DeveloperToolsWindow*>(QApplication::activeModalWidget());
    // Leaves the callback, not PressAltD. `ran` then stays false, which the check after trigger()
    // picks up if the window exists.
    ASSERT_NE(w, nullptr);
    ran = true;
    inside(*w);
    // The modal loop ends when the window closes, so without this trigger() would not return. The
    // test skips it when `inside` has closed the window itself.
    if (w->isVisible()) w->Button("ExitCommand")->click();
  });
  action->trigger();
  // The window stays a child of the main window after Exit and can still be found here. Null means
  // it was not built at all, and then `ran` is not checked.
  auto* w = main.findChild<ui::DeveloperToolsWindow*>();
  if (w) { EXPECT_TRUE(ran); }
  return w;
}

TEST(DeveloperToolsWindow, AltDOpensNothingWithoutDeveloperMode) {
  DeveloperMode mode(false);
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow main(session, desktop);
  QAction* action = main.findChild<QAction*>("TibosToolsCommand");
  ASSERT_NE(action, nullptr);
  // Two ways in are tried, the action and then a direct call to ShowDeveloperTools. Neither may
  // build a window or tell a message.
  action->trigger();
  EXPECT_EQ(main.findChild<ui::DeveloperToolsWindow*>(), nullptr);
  EXPECT_EQ(ui::ShowDeveloperTools(&main, session, desktop), nullptr);
  EXPECT_TRUE(desktop.told.empty());
}

TEST(DeveloperToolsWindow, CaptionsFramesPanelAndKeptState) {
  DeveloperMode mode(true);
  // No league is opened: the window has to come up and keep its state on an empty session.
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow main(session, desktop);
  // All the checks in the callback run while the window is modal. A failed ASSERT there ends the
  // callback only, and PressAltD still closes the window.
  ui::DeveloperToolsWindow* first = PressAltD(main, [&](ui::DeveloperToolsWindow& w) {
    EXPECT_EQ(w.windowTitle(), "ZoTibosToolForm");
    auto* tabs = w.findChild<QTabWidget*>("Tabs");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "New Season");
    EXPECT_EQ(tabs->tabText(1), "History + Rookie File");
    EXPECT_EQ(tabs->tabText(2), "Tab 2");
    EXPECT_EQ(tabs->currentIndex(), 0);
    for (const char* frame : {kNewSeasonFrame, kRookieCountFrame, kHistoryFrame, kFictionFrame, kTestToolsFrame, kToolsFrame}) {
      bool found = false;
      // findChildren searches the whole tree, so a frame is found on whichever tab it lies.
      for (auto* g : w.findChildren<QGroupBox*>()) found = found || g->title() == frame;
      EXPECT_TRUE(found) << frame;
    }
    // Every button of the table, its caption and state.
    const std::map<std::string, std::pair<std::string, bool>> expected = {
        {"ImportLeagueRosterCSVCommand", {"Import League Roster CSV", true}},
        {"ImportLeaguePlayerStatsCSVCommand", {"Import League Player Stats CVS", true}},
        {"CorrectGSCommand", {"Correct GS Stats - Not Needed?", true}},
        {"ImportNumbersCommand", {"Import Uniform Numbers And Colleges", false}},
        {"ImportDebutYearCommand", {"Import Debut Year", false}},
        {"ComboPlayerRatingsCommand", {"Combo Player Ratings AFTER Season Complete!", false}},
        {"CorrectSeasonPlayerFileCommand", {"DELETE! Correct Season Player File", false}},
        {"ImportPositionEstimatesCommand", {"Import Position Estimates", true}},
        {"FbFictionOnePlayerCommand", {"Fiction - One Player TEST", true}},
        {"FictionCommand", {"Fiction - Shortcut", true}},
        {"TestDefaultCommand", {"Default Above Adjustments", true}},
        {"ExitCommand", {"Exit", true}},
        {"ImportScheduleCommand", {"Import Schedule", true}},
        {"Base82StatsCommand", {"Base 82 STATS", true}},
    };
    for (const auto& [name, want] : expected) {
      QPushButton* b = w.Button(name.c_str());
      ASSERT_NE(b, nullptr) << name;
      EXPECT_EQ(b->text().toStdString(), want.first) << name;
      EXPECT_EQ(b->isEnabled(), want.second) << name;
    }
    // The list above fixes some captions and states as literal text; this loop goes through the
    // command table itself, so a command without its button fails here even if the list does not
    // name it.
    for (const DevToolCommand& c : DevToolCommands()) {
      QPushButton* b = w.Button(c.name);
      ASSERT_NE(b, nullptr) << c.name;
      EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
      EXPECT_EQ(b->isEnabled(), c.enabled) << c.name;
    }
    // "Fiction - Shortcut" does nothing.
    w.Button("FictionCommand")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(desktop.told.empty());
    // The boxes as built: the hidden one checked.
    auto* hidden = w.findChild<QCheckBox*>("DefenseRatingsCheck");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isChecked());
    // Asks whether the box would show given that the window does, so the answer does not depend on
    // the window's own state.
    EXPECT_FALSE(hidden->isVisibleTo(&w));
    EXPECT_EQ(hidden->text(), "Defender and Help Defensive Ratings ");
    EXPECT_TRUE(w.findChild<QCheckBox*>("TeamDefensiveRatingAdjustmentCheck")->isChecked());
    EXPECT_TRUE(w.findChild<QCheckBox*>("TestShotAdjCheck")->isChecked());
    // The 30 lists, each 0..50, at the defaults.
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 6; ++c) {
        // TestList counts rows and columns from 1, kDefaults from 0, hence the subtraction below.
        QComboBox* list = w.TestList(r, c);
        // With 51 entries from 0 to 50, a list's index is also its value: entry 50 reads "50". The
        // tests can therefore set and compare indexes directly.
        ASSERT_EQ(list->count(), 51);
        EXPECT_EQ(list->itemText(50), "50");
        EXPECT_EQ(list->currentIndex(), DevTestPanel::kDefaults[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)])
            << r << "," << c;
      }
    // Changes, kept past Exit.
    w.TestList(1, 1)->setCurrentIndex(40);
    w.TestList(5, 6)->setCurrentIndex(33);
    w.findChild<QCheckBox*>("TestShotAdjCheck")->setChecked(false);
    // The roster import asks first; No changes nothing.
    desktop.Answer(false);
    w.Button("ImportLeagueRosterCSVCommand")->click();
    // One question in all, so none of the earlier clicks asked anything either.
    ASSERT_EQ(desktop.asked.size(), 1u);
    EXPECT_TRUE(desktop.asked[0].startsWith("Import roster data for"));
    EXPECT_TRUE(desktop.told.empty());
  });
  ASSERT_NE(first, nullptr);
  // Exit hides the window and does not destroy it, which is why `first` can still be used here and
  // compared with the second showing.
  EXPECT_FALSE(first->isVisible());
  // The choice has reached the session as well as the list widget. TestList(1, 1) is Lists[0][0],
  // and 40 is the index set above.
  EXPECT_EQ(session.devTools.TestPanel.Lists[0][0], 40);
  EXPECT_TRUE(session.devTools.TestPanel.DefenseRatingsAdjustment());

  ui::DeveloperToolsWindow* second = PressAltD(main, [&](ui::DeveloperToolsWindow& w) {
    EXPECT_EQ(&w, first);  // built once
    EXPECT_EQ(w.TestList(1, 1)->currentIndex(), 40);
    EXPECT_EQ(w.TestList(5, 6)->currentIndex(), 33);
    EXPECT_FALSE(w.findChild<QCheckBox*>("TestShotAdjCheck")->isChecked());
    // Adds a third changed list to the two kept from the first showing, so the default button has
    // 40, 33 and 0 to undo.
    w.TestList(3, 2)->setCurrentIndex(0);
    w.Button("TestDefaultCommand")->click();
    for (int r = 1; r <= 5; ++r)
      for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(w.TestList(r, c)->currentIndex(),
                  DevTestPanel::kDefaults[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
    // Optional: when the variable names a file, a picture of the window is saved there. The events
    // are processed first so that the new size is laid out before the grab.
    if (const char* shot = std::getenv("ZO_DEVTOOLS_SHOT")) {
      w.resize(1400, 900);
      QApplication::processEvents();
      w.grab().save(QString::fromLocal8Bit(shot));
    }
  });
  EXPECT_EQ(second, first);
  // Compares the whole 5 by 6 table, so the reset must have reached the session and not just the
  // lists on screen.
  EXPECT_EQ(session.devTools.TestPanel.Lists, DevTestPanel::kDefaults);
}

}  // namespace
}  // namespace zo
