/*
 * Checks how the preferences window lays out, loads and saves its settings, both built directly on
 * a test game and opened from the main window. The tests work the controls by name, close the
 * window through Ok, Esc or the close box, and mostly read the settings file back to see what was
 * stored. Where the window is opened modally, the steps must be queued before the opening call,
 * because that call returns only after the window has closed. The last test puts a recording view
 * into the session to see what Ok asks of an open game's screen.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "../app/ScriptedDesktop.h"
#include "app/ButtonBar.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "data/SettingsFile.h"
#include "support/ScopedDataRoot.h"
#include "support/TestGame.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GamePreferencesDialog.h"
#include "narration/Presentation.h"
#include "session/GameView.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// Reads the file into a fresh record instead of looking at the session's own copy, so a change
// that never reached the disk is noticed.
SettingsRecord SavedRecord(const Session& s) {
  SettingsRecord r;
  ReadSettingsRecord(SettingsFilePath(s.settings), r);
  return r;
}

// Runs `step` on the preferences window once its modal loop is running.
void WhenShown(std::function<void(ui::GamePreferencesDialog&)> step) {
  // A zero timer fires on the next turn of an event loop, which is the one the modal window
  // starts. This must therefore be called before the window is opened, and whatever the step
  // captures by reference must live until the opening call returns.
  QTimer::singleShot(0, [step = std::move(step)] {
    auto* d = qobject_cast<ui::GamePreferencesDialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "the preferences window is not open";
      // Hiding whichever other window is modal ends its loop, so the test fails instead of waiting
      // forever.
      if (QWidget* w = QApplication::activeModalWidget()) w->hide();
      return;
    }
    step(*d);
  });
}

// The ASSERT macros work only in functions returning void, so a missing control is recorded as a
// failure and null is returned. The lookup matches class and object name together.
template <class W>
W* Find(ui::GamePreferencesDialog& d, const char* name) {
  auto* w = d.findChild<W*>(name);
  if (!w) ADD_FAILURE() << "no control " << name;
  return w;
}

}  // namespace

// On a screen smaller than the tallest page (the test platform's), the window opens within the
// screen with Ok on it, and every preference's control can be scrolled to on its page.
TEST(GamePreferencesDialog, OnASmallScreenTheWindowFitsAndEveryControlScrollsIntoView) {
  auto s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 4});
  ScriptedDesktop desktop;
  ui::GamePreferencesDialog d(*s, desktop);
  d.show();
  QApplication::processEvents();
  // Moved to the origin because only sizes are compared, not where the window stands on the
  // desktop.
  const QRect screen(QPoint(0, 0), d.screen()->availableGeometry().size());
  QSize pages;
  for (int t = 0; t < d.Tabs()->count(); ++t) {
    auto* scroll = qobject_cast<QScrollArea*>(d.Tabs()->widget(t));
    ASSERT_NE(scroll, nullptr) << t;
    // Takes the larger width and the larger height separately: pages of 400 by 900 and 600 by 500
    // give 600 by 900.
    pages = pages.expandedTo(scroll->widget()->sizeHint());
  }
  // Guards the test's premise. A screen of 800 by 600 and a page of 700 by 900 expand to 800 by
  // 900, which differs from the screen, so the test goes on; if all pages fitted, scrolling would
  // prove nothing.
  ASSERT_FALSE(screen.size().expandedTo(pages) == screen.size()) << "a screen smaller than a page is needed";
  EXPECT_TRUE(screen.contains(QRect(QPoint(0, 0), d.size())));
  auto* ok = Find<QPushButton>(d, "Command1");
  ASSERT_NE(ok, nullptr);
  // The button's corner is mapped into window coordinates first, since its own geometry is
  // relative to its parent.
  EXPECT_TRUE(d.rect().contains(QRect(ok->mapTo(&d, QPoint(0, 0)), ok->size())));
  for (const auto& b : PreferenceBindings()) {
    QWidget* w = d.Control(b.control);
    ASSERT_TRUE(w) << b.control;
    d.Tabs()->setCurrentIndex(static_cast<int>(b.tab));
    QApplication::processEvents();  // the page laid out before its controls are scrolled to
    // The plain cast is sound because the loop above has asserted that each page is a scroll area.
    auto* scroll = static_cast<QScrollArea*>(d.Tabs()->currentWidget());
    scroll->ensureWidgetVisible(w, 0, 0);
    QApplication::processEvents();
    // Controls that are hidden in the window's present state cannot be scrolled to and are passed
    // over.
    if (!w->isVisibleTo(&d)) continue;
    const QRect seen(QPoint(0, 0), scroll->viewport()->size());
    // Partly in view is enough, as a control may be larger than the viewport.
    EXPECT_TRUE(seen.intersects(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()))) << b.control;
  }
}

TEST(GamePreferencesDialog, EveryPreferenceHasItsControlOnItsTab) {
  auto s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 4});
  ScriptedDesktop desktop;
  ui::GamePreferencesDialog d(*s, desktop);
  EXPECT_EQ(d.windowTitle(), "Zandor! PC Basketball Preferences");
  ASSERT_EQ(d.Tabs()->count(), 4);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(d.Tabs()->tabText(t), kPreferenceTabCaptions[static_cast<std::size_t>(t)]);
  for (const auto& b : PreferenceBindings()) {
    QWidget* w = d.Control(b.control);
    ASSERT_TRUE(w) << b.control;
    // Asks for an ancestor, not the direct parent, because a control may sit in a group box within
    // the page.
    EXPECT_TRUE(d.Tabs()->widget(static_cast<int>(b.tab))->isAncestorOf(w)) << b.control;
    if (b.kind == PrefKind::Check) { EXPECT_EQ(static_cast<QCheckBox*>(w)->text().toStdString(), b.caption); }
    // Lists for which the table gives no entries are skipped here; for the others the count and
    // the last entry are compared.
    if (b.kind == PrefKind::List && !b.entries.empty()) {
      auto* list = static_cast<QComboBox*>(w);
      ASSERT_EQ(list->count(), static_cast<int>(b.entries.size())) << b.control;
      EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), b.entries.back()) << b.control;
    }
    if (b.kind == PrefKind::Scroll) { EXPECT_EQ(static_cast<QScrollBar*>(w)->maximum(), b.maximum) << b.control; }
  }
  auto* zoom = Find<QComboBox>(d, "ZoomList");
  // This test never shows the window, so it is activated by hand before the zoom list is read.
  d.Activate();
  ASSERT_EQ(zoom->count(), 17);
  EXPECT_EQ(zoom->itemText(0), "End 1st Period");
  EXPECT_EQ(zoom->itemText(16), "4th Period - 30 Seconds");
  EXPECT_EQ(Find<QComboBox>(d, "VoiceList")->count(), 0);
}

TEST(GamePreferencesDialog, OpenedFromTheMenuAndTheButtonBarSavesWhatTheUserChanged) {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
  QPushButton* setup = nullptr;
  // Finds the button by the command its caption stands for, so the order of the bar may change.
  for (int i = 0; i < MainCommandCount; ++i)
    if (BarCommandFor(MainCommandCaptions[i]) == BarCommand::Preferences) setup = window.BarButton(i);
  ASSERT_TRUE(setup);
  ASSERT_TRUE(setup->isEnabled());
  QAction* menu = window.MenuCommand("GAMEPREFERENCES");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(menu->isEnabled());

  // Gives 40 on the first pass and 50 on the second, so a value left from the first opening cannot
  // satisfy the second check.
  int volume = 30;
  for (const std::function<void()>& open : {std::function<void()>([menu] { menu->trigger(); }),
                                            std::function<void()>([setup] { setup->click(); })}) {
    volume += 10;
    bool ran = false;
    WhenShown([&](ui::GamePreferencesDialog& d) {
      ran = true;
      EXPECT_EQ(d.Tabs()->currentIndex(), 1) << "no game: the window opens on Game Screen";
      EXPECT_FALSE(Find<QGroupBox>(d, "TodaysGameFrame")->isVisible());
      Find<QCheckBox>(d, "PbpIconsCheck")->click();
      Find<QScrollBar>(d, "SoundAmbientScroll")->setValue(volume);
      d.OkButton()->click();
    });
    // Read anew on each pass, because the click toggles the setting: a 1 must be saved as 0, and
    // the next pass turns it back to 1.
    const auto before = session.settings.SettingsRecord.PlayByPlayIcons;
    open();
    ASSERT_TRUE(ran);
    const SettingsRecord saved = SavedRecord(session);
    EXPECT_EQ(saved.PlayByPlayIcons, before == 1 ? 0 : 1);
    EXPECT_EQ(saved.CrowdBackgroundVolume, volume);
  }
  EXPECT_EQ(window.findChildren<ui::GamePreferencesDialog*>().size(), 1) << "loaded once, then hidden";
}

TEST(GamePreferencesDialog, AGameBeingChosenShowsItsCoachesAndEscRunsOk) {
  auto s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 4});
  // An open session whose game has not started is what makes the window show today's game and its
  // coaches.
  s->game.GameSessionOpen = true;
  s->game.GameStarted = false;
  s->league.TeamTable[3].City = "Denver";
  s->league.TeamTable[4].City = "Boston";
  s->league.TeamTable[4].ArenaName = "The Garden";
  s->league.TeamTable[3].BackColor = 0x8b0000;  // dark blue (red in the low byte)
  s->league.TeamTable[3].ForeColor = 0xffffff;
  s->league.TeamTable[4].BackColor = 0x00a000;
  s->league.TeamTable[4].ForeColor = 0xffffff;
  s->game.Side(1).CoachTypes = "H";
  s->game.Side(2).CoachTypes = "C";
  ScriptedDesktop desktop;
  ui::GamePreferencesDialog d(*s, desktop);
  d.resize(1100, 760);
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.Tabs()->currentIndex(), 0);
  EXPECT_TRUE(Find<QGroupBox>(d, "TodaysGameFrame")->isVisible());
  EXPECT_EQ(Find<QLabel>(d, "TeamLabel(1)")->text(), "Denver");
  EXPECT_EQ(Find<QLabel>(d, "ArenaLabel")->text(), "The Garden");
  EXPECT_TRUE(Find<QRadioButton>(d, "HumanOption(1)")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(d, "ComputerOption(2)")->isChecked());
  EXPECT_TRUE(Find<QGroupBox>(d, "DefaultSubFrame")->isEnabled());

  // Narrator checks stay exclusive in the window too.
  auto* full = Find<QCheckBox>(d, "NarratorFullPBPCheck");
  auto* fouls = Find<QCheckBox>(d, "NarratorFoulsCheck");
  // A click toggles, so each box is first brought to a known state whatever the settings held:
  // full off, fouls on. Only then does clicking full show that it clears fouls.
  if (full->isChecked()) full->click();
  fouls->click();
  if (!fouls->isChecked()) fouls->click();
  full->click();
  EXPECT_TRUE(full->isChecked());
  EXPECT_FALSE(fouls->isChecked());
  // The screen name box warns of the placeholder name.
  auto* name = Find<QLineEdit>(d, "ScreenNameText");
  // Lower case with blanks around it, so the warning must not depend on the exact spelling.
  name->setText(" myname ");
  EXPECT_TRUE(name->styleSheet().contains("red"));
  name->setText("Coach Z");
  EXPECT_FALSE(name->styleSheet().contains("red"));

  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
    for (int t = 0; t < 4; ++t) {
      d.Tabs()->setCurrentIndex(t);
      QApplication::processEvents();
      d.grab().save(dir + QStringLiteral("/preferences-tab%1.png").arg(t + 1));
    }

  Find<QRadioButton>(d, "ComputerOption(1)")->click();
  Find<QCheckBox>(d, "SubWhenTiredCheck")->click();
  // The state after the click is read, not assumed, because the box started from whatever had been
  // loaded.
  const bool tired = Find<QCheckBox>(d, "SubWhenTiredCheck")->isChecked();
  // QDialog calls reject() for the Esc key. Here that keeps the changes, as the checks below show.
  d.reject();  // Esc
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(s->game.Side(1).CoachTypes, "C");
  EXPECT_EQ(s->game.Side(2).AutoSubTiredFlags, tired ? 1 : 0);
  // Compares just the 7 characters of "Coach Z", so anything that follows them in the stored name
  // does not matter.
  EXPECT_EQ(SavedRecord(*s).ScreenName.substr(0, 7), "Coach Z");
  EXPECT_EQ(SavedRecord(*s).NarrateFullPlayByPlay, 1);

  // The close box runs OK as well.
  d.show();
  QApplication::processEvents();
  Find<QCheckBox>(d, "PlusMinusCheck")->click();
  const bool plusMinus = Find<QCheckBox>(d, "PlusMinusCheck")->isChecked();
  d.close();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(SavedRecord(*s).BoxPlusMinus, plusMinus ? 1 : 0);
}

// An empty screen name is not put back to "MyName" unsaid: Ok says so and the window stays,
// with the name's box in front; a name typed in then closes it.
TEST(GamePreferencesDialog, AnEmptyScreenNameIsToldAndKeepsTheWindowOpen) {
  Session session;
  ScriptedDesktop desktop;
  ui::MainWindow window{session, desktop};
  QAction* menu = window.MenuCommand("GAMEPREFERENCES");
  ASSERT_TRUE(menu);
  // Results are carried out of the step and checked after the window has closed. An ASSERT inside
  // the step would leave only the step, with the modal loop still running.
  bool ran = false, stayed = false, boxInFront = false;
  WhenShown([&](ui::GamePreferencesDialog& d) {
    ran = true;
    auto* name = Find<QLineEdit>(d, "ScreenNameText");
    // Hiding the window lets the menu call return, so the test can go on to report the failure.
    if (!name) return d.hide();
    d.Tabs()->setCurrentIndex(1);
    // Blanks alone count as an empty name.
    name->setText("   ");
    d.OkButton()->click();
    stayed = d.isVisible();
    boxInFront = name->isVisibleTo(&d) && d.Tabs()->currentWidget()->isAncestorOf(name);
    name->setText("Coach K");
    // This second Ok must succeed, since it ends the modal loop that the menu call is waiting in.
    d.OkButton()->click();
  });
  menu->trigger();
  ASSERT_TRUE(ran);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(boxInFront);
  // Exactly one message: the Ok with a proper name said nothing.
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_TRUE(desktop.told[0].startsWith("The screen name is empty.")) << desktop.told[0].toStdString();
  EXPECT_EQ(Trim(SavedRecord(session).ScreenName), "Coach K");
}

namespace {

// A game screen that records what is asked of its crowd.
struct RecordingScreen : GameView, PlayPresenter {
  // Keeps the calls in order, so one comparison checks which were made, how often and in what
  // sequence.
  std::vector<std::string> asked;
  // The view is its own presenter, so requests made through the session's view end up in the same
  // list.
  PlayPresenter* Presenter() override { return this; }
  void StopCrowdAmbience() override { asked.push_back("stop"); }
  void StartCrowdAmbience(Session&) override { asked.push_back("start"); }
};

}  // namespace

// OK hands the crowd's ambience to the open game's screen: sound switched off stops it, on again
// starts it; without a game session the screen is asked nothing.
TEST(GamePreferencesDialog, OkStopsOrStartsTheOpenGamesCrowd) {
  // Both passes do the same clicks and differ only in whether a game session is open.
  for (const bool session : {true, false}) {
    // Ok saves the settings: into a data root of this test's own, not the one the program's
    // later game screens read theirs from.
    test::ScopedDataRoot root("preferences");
    auto s = test::MakeTestGame({.visitorTeam = 3, .homeTeam = 4});
    s->game.GameSessionOpen = session;
    // A name is needed here, because Ok refuses an empty one and keeps the window open.
    s->settings.SettingsRecord.ScreenName = "Coach Z";
    // Sound starts switched on with a volume above zero, so the first click turns it off and the
    // second, after reopening, turns it on.
    s->settings.SettingsRecord.SoundEffects = 1;
    s->settings.SettingsRecord.CrowdBackgroundVolume = 30;
    RecordingScreen screen;
    s->view = &screen;
    ScriptedDesktop desktop;
    ui::GamePreferencesDialog d(*s, desktop);
    d.show();
    QApplication::processEvents();
    auto* sound = Find<QCheckBox>(d, "SoundCheck");
    ASSERT_TRUE(sound && sound->isChecked());
    sound->click();
    d.OkButton()->click();
    d.show();
    QApplication::processEvents();
    Find<QCheckBox>(d, "SoundCheck")->click();
    d.OkButton()->click();
    const std::vector<std::string> expected = session ? std::vector<std::string>{"stop", "start"} : std::vector<std::string>{};
    EXPECT_EQ(screen.asked, expected) << (session ? "a game open" : "no game");
    // The session holds a plain pointer to a local that is destroyed before it, so the pointer is
    // cleared while the screen still exists.
    s->view = nullptr;
  }
}
