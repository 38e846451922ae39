// The league rules window: its captions read back from the widgets, a control of each kind
// changed on each tab from the main window and found again after Save, and the game screen's
// Rules menu changing the rules of a game in progress.
#include "ui/league/RulesWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "../game/ScreenPlay.h"
#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ManualEntryPanel.h"

namespace zo::test {
namespace {

// Counts beeps, so a test can tell a refused command from one that did nothing at all.
class BeepingDesktop : public ScriptedDesktop {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// A missing control is recorded as a failure by name, but null is still returned; callers that go
// on without checking would crash just after that message.
template <class W>
W* Find(const QWidget& root, const char* name) {
  auto* w = root.findChild<W*>(name);
  if (!w) ADD_FAILURE() << "no control " << name;
  return w;
}

// Runs `step` on the rules window once its modal loop runs; the step must close it.
void WhenShown(std::function<void(ui::RulesWindow&)> step) {
  // The step is moved into the timer's callback because this function returns before the callback
  // runs. Whatever the step captures by reference must live until the window has closed, which
  // holds when the caller opens the window in the same scope.
  QTimer::singleShot(0, [step = std::move(step)] {
    auto* w = qobject_cast<ui::RulesWindow*>(QApplication::activeModalWidget());
    if (!w) {
      ADD_FAILURE() << "the rules window is not open";
      // Hiding some other modal window ends its loop, so a wrong window fails the test and does
      // not hang it.
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    step(*w);
  });
}

// Reads the rules back from the league's file, not from the session, so a match proves that Save
// wrote them.
RulesRecord FileRules(const TestLeague& league) {
  RulesRecord r;
  RecordFile(ResolveInFolder(league.folder, "ZORULES"), kRulesRecordLength).Read(1, r);
  return r;
}

// Every list is wide enough for its longest entry on the window as it opens (the Game Timing
// column is the narrowest), and the window, with Save and Cancel, fits a screen narrower than
// its widest page (the test platform's): the pages scroll.
TEST(RulesWindow, EveryListShowsItsLongestEntryWholeAndTheWindowFitsTheScreen) {
  Session s;
  const TestLeague league = BuildTestLeague({.teams = 3});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  ScriptedDesktop desktop;
  ui::RulesWindow w(s, desktop);
  w.Activate();
  w.show();
  // Lets the layout settle first; sizes read before this would not be those of the window as
  // shown.
  QApplication::processEvents();
  const QSize screen = w.screen()->availableGeometry().size();
  auto* first = qobject_cast<QScrollArea*>(w.Tabs()->widget(0));
  ASSERT_NE(first, nullptr);
  // A precondition of the test: if the page fitted the screen by itself, the fit check below would
  // pass without any scrolling.
  ASSERT_GT(first->widget()->sizeHint().width(), screen.width()) << "a screen narrower than the page is needed";
  EXPECT_TRUE(w.screen()->availableGeometry().contains(w.geometry()));
  for (const char* name : {"SAVE", "CANCEL"}) {
    auto* b = Find<QPushButton>(w, name);
    ASSERT_NE(b, nullptr);
    // The button's corner is mapped into window coordinates, so a button pushed partly past an
    // edge fails even though the window itself fits.
    EXPECT_TRUE(w.rect().contains(QRect(b->mapTo(&w, QPoint(0, 0)), b->size()))) << name;
  }
  for (int t = 0; t < w.Tabs()->count(); ++t) {
    // A page gets its final layout once it is the current tab, so lists are measured tab by tab
    // and not in one pass over the table.
    w.Tabs()->setCurrentIndex(t);
    QApplication::processEvents();
    for (const RulesBinding& b : RulesBindings()) {
      auto* list = qobject_cast<QComboBox*>(w.Control(b.control));
      // Skips bindings that are not lists, lists that belong to another tab and lists hidden on
      // their own page.
      if (!list || static_cast<int>(b.tab) != t || !list->isVisibleTo(&w)) continue;
      int longest = 0;
      for (int i = 0; i < list->count(); ++i) longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
      QStyleOptionComboBox option;
      option.initFrom(list);
      // Measures the room left for text after the frame and arrow. A list 120 pixels wide with a
      // 120 pixel entry would therefore fail, as the arrow takes part of that width.
      const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
      EXPECT_GE(text.width(), longest) << b.control;
    }
  }
}

TEST(RulesWindow, CaptionsAndEveryControlOnItsTab) {
  Session s;
  const TestLeague league = BuildTestLeague({.teams = 3});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  ScriptedDesktop desktop;
  ui::RulesWindow w(s, desktop);
  w.Activate();
  EXPECT_EQ(w.windowTitle(), "Rules Menu");
  EXPECT_EQ(TabCaptions(w.Tabs()), (std::vector<std::string>{"League Structure", "Fouls", "Usage", "Display",
                                                              "Quick Play", "Manual Entry(ME)"}));
  // Walks the same table the window's controls are bound by, so a new binding is checked here
  // without a change to the test: its control must exist, sit on the page of its tab, carry its
  // tip and, if a list, hold the model's entries.
  for (const RulesBinding& b : RulesBindings()) {
    QWidget* c = w.Control(b.control);
    ASSERT_TRUE(c) << b.control;
    EXPECT_TRUE(w.Tabs()->widget(static_cast<int>(b.tab))->isAncestorOf(c)) << b.control;
    EXPECT_EQ(c->toolTip().toStdString(), b.tip) << b.control;
    if (auto* list = qobject_cast<QComboBox*>(c)) {
      const auto& entries = w.model().Entries(b.control);
      ASSERT_EQ(list->count(), static_cast<int>(entries.size())) << b.control;
      EXPECT_EQ(list->itemText(list->count() - 1).toStdString(), entries.back()) << b.control;
    }
  }
  ExpectCaptions(&w, {
                         {"SAVE", "Save"},
                         {"CANCEL", "Cancel"},
                         {"AutomaticTimeoutsCheck", "Media Timeouts"},
                         {"TemporaryGameInjuriesCheck", "Temporary Partial Game Injuries"},
                         {"InjuryOption(0)", "None"},
                         {"AlternateRealityCheck", "Alternate Reality"},
                         {"TwoToMakeOneAllMadeShotsCheck", "2 To Make 1 On ALL Made Shots "},
                         {"TechnicalPFCheck", "Count Technical As Personal Foul"},
                         {"StandingsOption(1)", "Division\\Conference"},
                         {"PrivateLeaguePhotoFolderCheck",
                          "Locate Player Photos in Sub-Folder of tzsports-data\\basketball\\PlayerPhotos"},
                         {"USELOGOCommand", "Assign Logo"},
                         {"Command4", "Delete Logo"},
                         {"SelectAllTeamsFavoriteCommand", "Select All Teams"},
                         {"ClearAllPauseTeamsCommand", "Clear Team Selection"},
                         {"Frame27", "Pause Teams"},
                         {"Frame28", "Key Play Pauses"},
                         {"Frame16", "League Logo"},
                         {"Frame19", "Selecting ME Results"},
                         {"Label18", "Select team(s) to be highlighted on the opening program display."},
                         {"Label27", "!!! = Major Usage Penalties"},
                         {"Label40", "Note: ME may be toggled ON/OFF at any time during a game."},
                         {"AlternateRealityModeLabel", " Alternate Reality Mode "},
                         {"HistoricalEraLabel", "Average historical era is recommended for this league."},
                     });
  EXPECT_EQ(Find<QLabel>(w, "CurrentLabel")->text().toStdString(), s.league.LeagueFolder);
  // One row for each of the three teams in the test league, in both team lists.
  EXPECT_EQ(Find<QListWidget>(w, "TeamList")->count(), 3);
  EXPECT_EQ(Find<QListWidget>(w, "PauseTeamList")->count(), 3);
  EXPECT_EQ(Find<QListWidget>(w, "File1")->toolTip(),
            " Press ctrl key and begin typing name to quickly locate a file. ");
  // The window has not been shown here, so isVisible would be false for any control; isVisibleTo
  // tells whether the label would appear along with the window.
  EXPECT_FALSE(Find<QLabel>(w, "HistoricalEraLabel")->isVisibleTo(&w));
  // This box has three states and starts grey, which is why a single click in the next test makes
  // it checked.
  EXPECT_EQ(Find<QCheckBox>(w, "TemporaryGameInjuriesCheck")->checkState(), Qt::PartiallyChecked);

  // Runs only when the variable names a folder, which must already exist. It writes one picture
  // for each tab, rules-tab0.png to rules-tab5.png.
  if (const char* folder = std::getenv("ZO_RULES_SCREENSHOTS")) {
    w.resize(1500, 900);
    w.show();
    for (int tab = 0; tab < 6; ++tab) {
      w.Tabs()->setCurrentIndex(tab);
      QApplication::processEvents();
      w.grab().save(QString::fromUtf8(folder) + QStringLiteral("/rules-tab%1.png").arg(tab));
    }
    w.hide();
  }
}

TEST(RulesWindow, FromTheMainWindowEveryTabsChangesAreSavedAndFoundAgain) {
  Session s;
  BeepingDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague league = BuildTestLeague({.teams = 3});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  // A logo to assign.
  if (s.settings.TeamLogosFolder.empty()) CreateDataFolders(s.settings);
  const fs::path logos(s.settings.TeamLogosFolder);
  fs::create_directories(logos);
  // The only picture put in the logos folder, so the file list on the Display tab must show
  // exactly one row.
  QImage crest(40, 30, QImage::Format_RGB32);
  crest.fill(Qt::darkGreen);
  ASSERT_TRUE(crest.save(QString::fromStdString((logos / "Crest.bmp").string()), "BMP"));
  main.show();
  main.Activate();

  QAction* rules = main.MenuCommand("RULES");
  ASSERT_NE(rules, nullptr);
  ASSERT_TRUE(rules->isEnabled());
  // A copy, not a reference: the window changes the live record while it is open, and the toggled
  // rules are later compared with these starting values.
  const RulesRecord before = s.league.RulesRecord;
  // Counts the steps that really ran. The checks inside a step prove nothing if the window never
  // opens, so the count is tested after each opening.
  int shown = 0;
  int favoriteTeam = 0;
  WhenShown([&](ui::RulesWindow& w) {
    ++shown;
    EXPECT_EQ(w.Tabs()->currentIndex(), 0);
    // League Structure: an immediate list, a deferred list, a box, an option button.
    Find<QComboBox>(w, "MinuteList")->setCurrentIndex(9);
    // Setting the row from code does not send activated, the signal a user's pick sends, so it is
    // emitted by hand. Row 9 is "10 Minutes", which gives the 10 checked below.
    emit Find<QComboBox>(w, "MinuteList")->activated(9);
    Find<QComboBox>(w, "TimeoutList")->setCurrentIndex(2);
    emit Find<QComboBox>(w, "TimeoutList")->activated(2);
    Find<QCheckBox>(w, "NeutralCheck")->click();
    Find<QRadioButton>(w, "InjuryOption(2)")->click();
    Find<QCheckBox>(w, "TemporaryGameInjuriesCheck")->click();  // grey to checked
    EXPECT_EQ(s.league.RulesRecord.MinutesPerPeriod, 10);      // immediate
    // A deferred list leaves the live record alone until Save, so the old timeout count must still
    // be there although row 2 was picked.
    EXPECT_EQ(s.league.RulesRecord.RegulationTimeouts, before.RegulationTimeouts);
    // Fouls.
    emit Find<QComboBox>(w, "FoulLimit(1)")->activated(4);
    Find<QCheckBox>(w, "TechnicalPFCheck")->click();
    // Usage.
    emit Find<QComboBox>(w, "SeasonUsageMinutesExemptionList")->activated(12);
    Find<QCheckBox>(w, "SeasonUsagePenaltiesCheck")->click();
    // Display: the logo, a favourite team, the standings.
    QListWidget* files = Find<QListWidget>(w, "File1");
    ASSERT_EQ(files->count(), 1);
    files->setCurrentRow(0);
    EXPECT_FALSE(Find<QLabel>(w, "Image1")->pixmap().isNull());  // the preview
    Find<QPushButton>(w, "USELOGOCommand")->click();
    // Emptied first so that exactly one favourite is left, as the check of the file's whole team
    // table requires.
    Find<QPushButton>(w, "ClearFavoriteTeamSelectionCommand")->click();
    QListWidget* favorites = Find<QListWidget>(w, "TeamList");
    // The list follows the model's team order, so the number for row 1 is looked up and kept for
    // the check after the window has closed.
    favoriteTeam = w.model().TeamOrder()[1].team;
    favorites->item(1)->setSelected(true);
    // Selecting an item from code does not send itemClicked, so the click is emitted separately.
    emit favorites->itemClicked(favorites->item(1));
    // Picks whichever button is not set, 0 to 1 or 1 to 0, because clicking the one already chosen
    // would change nothing.
    Find<QRadioButton>(w, QStringLiteral("StandingsOption(%1)").arg(1 - s.league.RulesRecord.StandingsMode).toLatin1())
        ->click();
    // Quick Play.
    emit Find<QComboBox>(w, "PlayerReachesList(0)")->activated(40);
    Find<QPushButton>(w, "ClearAllPauseTeamsCommand")->click();
    // Manual Entry: the play time is checked as typed.
    QLineEdit* time = Find<QLineEdit>(w, "ManualPlayEntryTimeText");
    time->setText("99");
    // setText does not send textEdited, which a typed change does. The 99 is then replaced by the
    // shot clock's seconds.
    emit time->textEdited("99");
    EXPECT_EQ(time->text().toStdString(), std::to_string(s.league.RulesRecord.ShotClockSeconds));
    // Save is clicked from the last tab, so the next opening can show that the tab is remembered.
    w.Tabs()->setCurrentIndex(5);
    Find<QPushButton>(w, "SAVE")->click();
  });
  // Returns only once the step has closed the window, so the file is read after Save has finished.
  rules->trigger();
  ASSERT_EQ(shown, 1);
  const RulesRecord file = FileRules(league);
  EXPECT_EQ(file.MinutesPerPeriod, 10);
  EXPECT_EQ(file.RegulationTimeouts, 2);
  EXPECT_EQ(file.NeutralCourts, 1 - before.NeutralCourts);
  EXPECT_EQ(file.InjuryMode, 2);
  EXPECT_EQ(file.PartialGameInjuries, 1);
  EXPECT_EQ(file.FoulLimit1, 4);
  // This rule is stored as 1 or 2, not 0 or 1, so its toggle cannot be written as 1 minus the old
  // value.
  EXPECT_EQ(file.TechnicalIsPersonalFoul, before.TechnicalIsPersonalFoul == 2 ? 1 : 2);
  // The file keeps the row, 12, which the window shows as "1200 Minutes" when it is opened again.
  EXPECT_EQ(file.UsageExemptMinutes, 12);
  EXPECT_EQ(file.UsagePenalties, 1 - before.UsagePenalties);
  EXPECT_EQ(Trim(file.LeagueLogoFile), "Crest.bmp");
  // Goes through all 720 team slots and not just the three in the league, so a mark left over in
  // an unused slot is caught as well.
  for (int t = 1; t <= 720; ++t)
    EXPECT_EQ(file.FavoriteTeams[static_cast<std::size_t>(t)], t == favoriteTeam ? 255 : 0) << t;
  EXPECT_EQ(file.StandingsMode, 1 - before.StandingsMode);
  EXPECT_EQ(file.PauseAtPoints, 40);
  EXPECT_EQ(file.PauseTeams[1], 0);
  EXPECT_EQ(Trim(file.ManualEntryPlayTime), std::to_string(before.ShotClockSeconds));

  // The bar's "Rules" finds them again, on the tab left, and Cancel keeps nothing.
  QPushButton* bar = nullptr;
  // The button is found by its caption, so a changed text ends in the null check below.
  for (QPushButton* b : main.findChildren<QPushButton*>())
    if (b->text() == "Rules") bar = b;
  ASSERT_NE(bar, nullptr);
  WhenShown([&](ui::RulesWindow& w) {
    ++shown;
    EXPECT_EQ(w.Tabs()->currentIndex(), 5);
    EXPECT_EQ(Find<QComboBox>(w, "MinuteList")->currentText(), "10 Minutes");
    EXPECT_EQ(Find<QComboBox>(w, "TimeoutList")->currentText(), "2");
    EXPECT_EQ(Find<QCheckBox>(w, "TemporaryGameInjuriesCheck")->checkState(), Qt::Checked);
    EXPECT_TRUE(Find<QRadioButton>(w, "InjuryOption(2)")->isChecked());
    EXPECT_EQ(Find<QComboBox>(w, "PlayerReachesList(0)")->currentText(), "Points: 40");
    EXPECT_EQ(Find<QComboBox>(w, "SeasonUsageMinutesExemptionList")->currentText(), "1200 Minutes");
    QListWidget* favorites = Find<QListWidget>(w, "TeamList");
    int selected = 0;
    for (int r = 0; r < favorites->count(); ++r) selected += favorites->item(r)->isSelected() ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(favorites->item(1)->isSelected());
    EXPECT_EQ(Find<QListWidget>(w, "PauseTeamList")->selectedItems().size(), 0);
    EXPECT_FALSE(Find<QLabel>(w, "Image1")->pixmap().isNull());  // the league logo
    // The shot clock is an immediate list, so the live record is already 0 before the window
    // closes. Cancel therefore has to put the old value back, not merely skip writing the file.
    emit Find<QComboBox>(w, "ShotClockList")->activated(0);
    EXPECT_EQ(s.league.RulesRecord.ShotClockSeconds, 0);
    w.close();  // the close box runs Cancel
  });
  bar->click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(s.league.RulesRecord.ShotClockSeconds, before.ShotClockSeconds);
  // Two openings must leave a single rules window under the main window.
  EXPECT_EQ(main.findChildren<ui::RulesWindow*>().size(), 1u);
}

// A coached game on the game screen: its Rules menu saves two periods and no shot clock, and
// the game plays on by them to its end.
TEST(RulesWindow, TheGameScreensRulesMenuChangesTheGameInProgress) {
  HeadlessGames games{TestLeagueOptions{}};
  BeepingDesktop desktop;
  Session& s = games.Prepare(5, "H", "C");
  QuietGameSettings(s.settings.SettingsRecord);
  StillCourts(s.settings.SettingsRecord);
  // The change to two periods means something only if the game starts with four.
  ASSERT_EQ(s.league.RulesRecord.PeriodsPerGame, 4);
  // A QPointer turns null when the screen is destroyed, so the check before the closing call stays
  // valid even if the screen has gone by then.
  QPointer<ui::GameScreen> screen = ui::GameScreen::Open(s, desktop);
  ASSERT_TRUE(WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  screen->Button(PlayButton::Continue)->click();
  // A short stretch of play, so that the rules change while the first period is under way; the two
  // checks after it confirm that.
  PlayHumanSideByTheComputersChoices(*screen, s, 10);
  ASSERT_FALSE(s.game.GameOver);
  ASSERT_EQ(s.game.Period, 1);

  auto* menu = screen->findChild<QAction*>("RulesMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isEnabled());
  WhenShown([&](ui::RulesWindow& w) {
    // Row 0 stands for two periods here and for no shot clock in the next list.
    emit Find<QComboBox>(w, "PeriodList")->activated(0);
    emit Find<QComboBox>(w, "ShotClockList")->activated(0);
    Find<QPushButton>(w, "SAVE")->click();
  });
  menu->trigger();
  EXPECT_EQ(s.league.RulesRecord.PeriodsPerGame, 2);
  EXPECT_EQ(s.league.RulesRecord.ShotClockSeconds, 0);
  EXPECT_EQ(FileRules(games.league()).PeriodsPerGame, 2);

  // In an internet game both openers only beep.
  s.game.RemoteClientSide = 1;
  // No step is queued this time: if the window did open, the call would wait in its loop instead
  // of returning.
  menu->trigger();
  QPushButton* panelRules = screen->findChild<QPushButton*>("ManualEntryCommand8");
  ASSERT_NE(panelRules, nullptr);
  // The button stays enabled in an internet game; the refusal comes when it is clicked.
  EXPECT_TRUE(panelRules->isEnabled());
  panelRules->click();
  // One beep from the menu and one from the panel's button, as nothing before them beeped.
  EXPECT_EQ(desktop.beeps, 2);
  s.game.RemoteClientSide = 0;

  PlayHumanSideByTheComputersChoices(*screen, s, 4000);
  EXPECT_TRUE(s.game.GameOver);
  EXPECT_LE(s.game.Period, 3);  // two halves, and an overtime at most
  // The scores must differ at the end, since a tie goes to overtime.
  EXPECT_NE(s.game.Side(1).GameScores, s.game.Side(2).GameScores);
  s.game.Side(1).CoachTypes = "H";
  // The reply is queued before closing, so a question asked on the way out is answered No.
  desktop.Answer(false);
  if (screen) screen->close();
  // Runs pending deleteLater calls now, while the session and desktop the screen was given still
  // exist; both are gone when the test returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
