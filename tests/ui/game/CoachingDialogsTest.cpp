// The human coach's play box on the game screen and the coaching dialogs, driven offscreen:
// the offense grid and the defense panel appear at their decisions; the quick substitution,
// the one-player substitution, the quick strategy and the team ratings change what they say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"
#include "support/TestGame.h"
#include "game/plays/DecisionPrompt.h"
#include "ui/game/CoachingDialogs.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using namespace zo::ui;

// Saves a picture of `w` into the folder ZO_DIALOG_SHOTS names (nothing when unset).
void Shot(QWidget* w, const char* name) {
  const char* folder = std::getenv("ZO_DIALOG_SHOTS");
  if (folder == nullptr) return;
  // Pending layout and paint events run first, so the picture shows the widget as it has settled
  // and not halfway through a change.
  QApplication::processEvents();
  // The result of save is not looked at: a folder that cannot be written costs the picture, not
  // the test.
  w->grab().save(QDir(QString::fromUtf8(folder)).filePath(QString(name) + ".png"));
}

// A quiet game whose human coach calls every play from the play grid.
void CallEveryPlay(SettingsRecord& set) {
  // The quiet settings come first because the lines after them overwrite some of the same record.
  QuietGameSettings(set);
  set.PlayCallHelpMode = 1;
  // Both indexes count from 1, so the two loops fill fifteen entries with the same value.
  for (int p = 1; p <= 5; ++p)
    for (int t = 1; t <= 3; ++t) set.PlayCallFrequencyAt(p, t) = 10;
}

TEST(PlayBox, CoachedGameShowsTheGridAndTheDefensePanelAtTheirDecisions) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(11, "H", "H");
  // The settings are written before the screen opens, so the first decision is already taken under
  // them.
  CallEveryPlay(s.settings.SettingsRecord);
  QPointer<GameScreen> screen = GameScreen::Open(s, desktop);
  // Declared after the games and the desktop, the guard is destroyed before them. That order also
  // holds when an ASSERT leaves the test early, so the screen does not outlive the session it
  // refers to.
  DeleteScreenWhenLeaving leaving{screen};
  EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
  // A QPointer turns null when its object is deleted, so this catches a screen that went away
  // during the wait.
  ASSERT_TRUE(screen);
  // A time scale of 0 keeps the waits of several hundred steps from adding up to real time.
  screen->pacer().SetTimeScale(0);
  screen->resize(1200, 900);
  PlayBoxPanels* box = screen->PlayBox();
  ASSERT_NE(box, nullptr);

  bool sawGrid = false, sawDefense = false;
  // Each pass looks at the panels and then makes one click. The cap of 300 ends a game that never
  // reaches one of the two decisions, and the flags checked after the loop turn that into a
  // failure.
  for (int i = 0; i < 300 && !s.game.GameOver && !(sawGrid && sawDefense); ++i) {
    QApplication::processEvents();
    // isVisibleTo asks whether the frame would show if the screen did, so the answer does not
    // depend on the state of the window itself. The flag limits the checks to the first time the
    // panel comes up.
    if (box->offenseFrame->isVisibleTo(screen) && !sawGrid) {
      sawGrid = true;
      ASSERT_EQ(box->playerChoiceList->count(), 5);
      EXPECT_TRUE(box->playerChoiceList->item(0)->text().startsWith("1 PG "));
      EXPECT_GE(box->choosePlayList->count(), 5);
      EXPECT_EQ(box->choosePlayList->itemText(0), "Computer");
      EXPECT_TRUE(screen->Button(PlayButton::Pass)->isEnabled());
      Shot(screen, "game-screen-offense");
    }
    if (box->defenseFrame->isVisibleTo(screen) && !sawDefense) {
      sawDefense = true;
      // The defense panel is tied to this state. The last check in this test relies on the same
      // link when it accepts the state as proof that a play was called.
      EXPECT_EQ(s.game.GameState, "DEFENSE-CALL");
      EXPECT_TRUE(box->defCallLabel->text().endsWith(" select defense and click Ok"));
      EXPECT_EQ(box->quickFoulList->count(), 4);
      EXPECT_EQ(box->defenseList->count(), 6);
      EXPECT_FALSE(screen->findChild<QPushButton*>("DefenseCommand")->isEnabled());
      Shot(screen, "game-screen-defense");
    }
    // Which buttons are enabled changes with each click, so one pass presses the first choice that
    // applies and leaves the rest to the next pass. If nothing can be pressed the loop ends, since
    // further passes would change nothing.
    QPushButton* cpu = screen->Button(PlayButton::Computer);
    QPushButton* go = screen->Button(PlayButton::Continue);
    QPushButton* ft = screen->Button(PlayButton::FreeThrow);
    // A called play waits for the human defense's call.
    if (box->defenseFrame->isVisibleTo(screen)) box->defenseOk->click();
    else if (box->offenseFrame->isVisibleTo(screen)) box->callPlay->click();
    else if (cpu->isEnabled()) cpu->click();
    else if (go->isEnabled()) go->click();
    else if (ft->isEnabled()) ft->click();
    else break;
  }
  EXPECT_TRUE(sawGrid);
  EXPECT_TRUE(sawDefense);

  // A grid row runs the play for that player.
  for (int i = 0; i < 100 && !s.game.GameOver && !box->offenseFrame->isVisibleTo(screen); ++i) {
    // Here the offense panel is the goal, so no branch answers it: the loop condition stops as
    // soon as it is up. The Computer button comes last, after the other ways to move the game on.
    QPushButton* cpu = screen->Button(PlayButton::Computer);
    QPushButton* go = screen->Button(PlayButton::Continue);
    QPushButton* ft = screen->Button(PlayButton::FreeThrow);
    if (box->defenseFrame->isVisibleTo(screen)) box->defenseOk->click();
    else if (go->isEnabled()) go->click();
    else if (ft->isEnabled()) ft->click();
    else if (cpu->isEnabled()) cpu->click();
  }
  // The row click needs the panel, so it is left out when the game ended or 100 passes went by
  // first.
  if (box->offenseFrame->isVisibleTo(screen)) {
    const int clock = s.game.GameClock;
    // Attempts of both sides are added up, so the comparison holds whichever side shoots.
    const int plays = s.game.Side(1).TeamGameStatLines.FieldGoalsAttempted + s.game.Side(2).TeamGameStatLines.FieldGoalsAttempted;
    // Emitting the signal does what a mouse click on the third row would, without working out
    // where that row lies on the screen.
    emit box->playerChoiceList->itemClicked(box->playerChoiceList->item(2));
    const int after = s.game.Side(1).TeamGameStatLines.FieldGoalsAttempted + s.game.Side(2).TeamGameStatLines.FieldGoalsAttempted;
    // One sign is enough: the clock moved, a shot was counted, or the play now waits for the
    // defense. A called play that still waits leaves clock and attempts as they were, hence the
    // third condition.
    EXPECT_TRUE(s.game.GameClock != clock || after != plays || s.game.GameState == "DEFENSE-CALL");
  }
  // The reply has to be set before close, so that a question asked on closing gets a yes.
  desktop.Answer(true);
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A play chosen in the offense panel runs without the panel: it is not left standing over the
// play and what follows it (the other side's possession, after a steal) until the next decision.
TEST(PlayBox, TheOffensePanelGoesWithTheClickThatRunsItsPlay) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(11, "H", "H");
  CallEveryPlay(s.settings.SettingsRecord);
  QPointer<GameScreen> screen = GameScreen::Open(s, desktop);
  DeleteScreenWhenLeaving leaving{screen};
  ASSERT_TRUE(screen);
  EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  screen->resize(1200, 900);
  PlayBoxPanels* box = screen->PlayBox();
  ASSERT_NE(box, nullptr);
  bool running = false;
  int waitsWithPanel = 0, waitsInRuns = 0, runs = 0;
  // The observer is called at the pacer's waits and counts those that fall inside a run. A run
  // with three waits and the panel gone adds 3 to waitsInRuns and 0 to waitsWithPanel.
  screen->pacer().SetWaitObserver([&] {
    if (!running) return;
    if (box->offenseFrame->isVisibleTo(screen)) ++waitsWithPanel;
    ++waitsInRuns;
  });
  // Six runs are enough; the cap of 400 passes covers a game in which the panel seldom comes up.
  for (int i = 0; i < 400 && !s.game.GameOver && runs < 6; ++i) {
    QApplication::processEvents();
    QPushButton* cpu = screen->Button(PlayButton::Computer);
    QPushButton* go = screen->Button(PlayButton::Continue);
    QPushButton* ft = screen->Button(PlayButton::FreeThrow);
    // The Computer button can also be enabled without the panel, and a branch further down presses
    // it then. Only a click made while the panel shows counts as a run.
    if (box->offenseFrame->isVisibleTo(screen) && cpu->isEnabled()) {
      ++runs;
      // click() returns after the connected slots have run, so the flag is up for exactly the
      // waits that happen inside the play.
      running = true;
      cpu->click();
      running = false;
    } else if (go->isEnabled()) go->click();
    else if (ft->isEnabled()) ft->click();
    else if (cpu->isEnabled()) cpu->click();
    else if (box->defenseFrame->isVisibleTo(screen)) box->defenseOk->click();
  }
  // Two runs mean that the panel came back after a play had hidden it.
  EXPECT_GE(runs, 2) << "the human's panel came up too seldom";
  // Without this check a run that never waited would let the zero below pass while proving
  // nothing.
  EXPECT_GT(waitsInRuns, 0) << "the runs waited for nothing";
  EXPECT_EQ(waitsWithPanel, 0);
  desktop.Answer(true);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The grid's heading names what its rows show in either help mode: the defenders under
// "Coverage" (1), the shot figures under "Percentages" (2).
TEST(PlayBox, TheGridsHeadingFollowsTheHelpMode) {
  for (const int mode : {1, 2}) {
    // Puts the mode into the failure messages, which would otherwise read the same for both
    // rounds.
    SCOPED_TRACE(mode);
    HeadlessGames games{TestLeagueOptions{}};
    ScriptedDesktop desktop;
    Session& s = games.Prepare(11, "H", "H");
    SettingsRecord& set = s.settings.SettingsRecord;
    QuietGameSettings(set);
    set.PlayCallHelpMode = static_cast<std::uint8_t>(mode);
    for (int p = 1; p <= 5; ++p)
      for (int t = 1; t <= 3; ++t) set.PlayCallFrequencyAt(p, t) = 10;
    QPointer<GameScreen> screen = GameScreen::Open(s, desktop);
    DeleteScreenWhenLeaving leaving{screen};
    ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    PlayBoxPanels* box = screen->PlayBox();
    for (int i = 0; i < 300 && !s.game.GameOver && !box->offenseFrame->isVisibleTo(screen); ++i) {
      QApplication::processEvents();
      QPushButton* cpu = screen->Button(PlayButton::Computer);
      QPushButton* go = screen->Button(PlayButton::Continue);
      QPushButton* ft = screen->Button(PlayButton::FreeThrow);
      if (box->defenseFrame->isVisibleTo(screen)) box->defenseOk->click();
      else if (go->isEnabled()) go->click();
      else if (ft->isEnabled()) ft->click();
      else if (cpu->isEnabled()) cpu->click();
    }
    // The heading is worth reading only while the panel is up, so a game that never got there ends
    // the test here.
    ASSERT_TRUE(box->offenseFrame->isVisibleTo(screen));
    EXPECT_EQ(box->playCallHelpLabel->text().toStdString(), PlayCallHeading(mode));
    // The two sides must differ. In mode 1 the right side is false, so the heading has to contain
    // "Defense"; in mode 2 it is true, so the word must be absent.
    EXPECT_NE(box->playCallHelpLabel->text().contains("Defense"), mode == 2);
    desktop.Answer(true);
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A test game with a screen-less dialog parent.
struct DialogGame {
  // Members are initialized in the order they are declared, so owned has to stand before the
  // reference that is bound to its content.
  std::unique_ptr<Session> owned = MakeTestGame();
  Session& s = *owned;
  ScriptedDesktop desktop;
  DialogGame() {
    // The empty entry at 0 lets a position number from 1 to 5 serve as the index: 1 gives PG, 5
    // gives C.
    s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    s.league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    s.game.Period = 1;
    s.game.GameClock = 7200;
  }
};

TEST(QuickSubDialog, PickAPlayerThenAPositionThenOk) {
  DialogGame f;
  QuickSubDialog dialog(f.s, f.desktop);
  dialog.Activate(1);
  EXPECT_EQ(dialog.windowTitle(), "Quick Sub");
  EXPECT_EQ(dialog.lineupGrid->rowCount(), 5);
  EXPECT_EQ(dialog.lineupGrid->item(0, 0)->text(), "Point Guard");
  EXPECT_EQ(dialog.rosterGrid->columnCount(), 20);
  EXPECT_EQ(dialog.rosterGrid->horizontalHeaderItem(17)->text(), "Status");
  EXPECT_EQ(dialog.minuteList->currentText(), "6 Minutes");
  const int rows = dialog.rosterGrid->rowCount();
  EXPECT_EQ(rows, 12);
  dialog.show();
  Shot(&dialog, "quick-sub");
  // Every heading and figure shows whole in its column.
  const QHeaderView* header = dialog.rosterGrid->horizontalHeader();
  // A heading needs its text width plus a margin on both sides: a 40 pixel text with a margin of 4
  // needs a 48 pixel column.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int c = 0; c < dialog.rosterGrid->columnCount(); ++c) {
    const QString heading = dialog.rosterGrid->horizontalHeaderItem(c)->text();
    EXPECT_GE(dialog.rosterGrid->columnWidth(c), header->fontMetrics().horizontalAdvance(heading) + margin) << heading.toStdString();
    // A cell without an item yields null and is passed over.
    for (int r = 0; r < rows; ++r)
      if (const QTableWidgetItem* item = dialog.rosterGrid->item(r, c)) {
        EXPECT_GE(dialog.rosterGrid->columnWidth(c), dialog.rosterGrid->fontMetrics().horizontalAdvance(item->text()))
            << heading.toStdString() << " row " << r;
      }
  }

  // A lineup click before a pick is refused; column 0 only beeps.
  emit dialog.lineupGrid->cellClicked(1, 1);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "You must select a player!");
  emit dialog.lineupGrid->cellClicked(1, 0);
  EXPECT_EQ(f.desktop.told.size(), 1u);

  // The last row's player takes position 2 for 3 minutes.
  dialog.minuteList->setCurrentIndex(2);
  emit dialog.rosterGrid->cellClicked(rows - 1, 0);
  const int slot = dialog.SelectedSlot();
  ASSERT_GT(slot, 0);
  emit dialog.lineupGrid->cellClicked(1, 1);
  // The count is still 1 from the refused click, so this one went through without a message.
  EXPECT_EQ(f.desktop.told.size(), 1u);
  // The stored name is padded to a fixed width, while the cell shows it without the trailing
  // blanks.
  EXPECT_EQ(dialog.lineupGrid->item(1, 1)->text().toStdString(), RTrim(SidePlayer(f.s, 1, slot).ShortName));
  const auto& grid = SidePlayer(f.s, 1, slot).RotationGrid;
  EXPECT_EQ(grid[0][0], 2);
  EXPECT_EQ(grid[2][0], 2);
  EXPECT_EQ(grid[3][0], 0);

  dialog.ok->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(f.s.game.Side(1).QuickSubFlags, 1);
  // Kept for the game: the pick survives the next activation.
  dialog.Activate(1);
  EXPECT_EQ(dialog.SelectedSlot(), slot);
}

TEST(OnePlayerSubDialog, DoubleClickAsksOutOfPositionAndBringsThePlayerIn) {
  DialogGame f;
  OnePlayerSubDialog dialog(f.s, f.desktop);
  dialog.Activate(1, 1);
  const int count = dialog.playerList->count();
  ASSERT_EQ(count, 7);  // twelve players, five on the court
  dialog.show();
  Shot(&dialog, "one-player-sub");
  // Make the first listed player a center only.
  int first = 0;
  // All seven on the bench become centers, so row 0 is out of position for place 1 whatever order
  // the list has.
  for (int slot = 6; slot <= 12; ++slot) {
    PlayerRecord& p = SidePlayer(f.s, 1, slot);
    p.PrimaryPosition = 5;
    p.SecondaryPosition = 0;
    p.SpotPosition = 0;
  }
  // Activated again so that the dialog works from the changed positions.
  dialog.Activate(1, 1);
  f.desktop.Answer(false);
  dialog.RowChosen(0);
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_TRUE(f.desktop.asked[0].startsWith("Use "));
  EXPECT_TRUE(f.desktop.asked[0].endsWith(" out of position?"));
  // A refusal leaves slot 1 on the court and the dialog open for another choice.
  EXPECT_EQ(OnCourt(f.s, 1, 1), 1);
  EXPECT_TRUE(dialog.isVisible());
  f.desktop.Answer(true);
  dialog.RowChosen(0);
  EXPECT_FALSE(dialog.isVisible());
  first = OnCourt(f.s, 1, 1);
  // Slots 1 to 5 started on the court, so a slot of 6 or more proves that the newcomer is from the
  // bench.
  EXPECT_GE(first, 6);
}

TEST(QuickStrategyDialog, FillingStoresNothingAndAPickIsStoredAtOnce) {
  DialogGame f;
  f.s.league.RulesRecord.ZoneLegal = 1;
  // Set before Activate, which has to turn the stored numbers into the matching list entries: 1
  // into "Halfcourt Trap", 3 into "Fast".
  f.s.game.Side(2).DefensePressures = 1;
  f.s.game.Side(2).OffensePaces = 3;
  QuickStrategyDialog dialog(f.s);
  dialog.Activate(2);
  EXPECT_EQ(dialog.windowTitle(), "Quick Strategy");
  EXPECT_EQ(dialog.typeList->count(), 4);
  EXPECT_EQ(dialog.pressureList->currentText(), "Halfcourt Trap");
  EXPECT_EQ(dialog.paceList->currentText(), "Fast");
  // Selecting an entry while filling must not write back, so the stored value is compared again
  // after Activate.
  EXPECT_EQ(f.s.game.Side(2).DefensePressures, 1);
  dialog.show();
  Shot(&dialog, "quick-strategy");

  // Qt emits activated for a choice made by the user, not for an index set by the program. That
  // difference lets the dialog store picks without storing its own filling.
  emit dialog.pressureList->activated(4);
  EXPECT_EQ(f.s.game.Side(2).DefensePressures, 4);
  emit dialog.crashBoardsList->activated(1);
  EXPECT_EQ(f.s.game.Side(2).OffenseCrashBoards, 1);
  // The dialog was activated for side 2, so side 1 has to keep its value.
  EXPECT_EQ(f.s.game.Side(1).OffenseCrashBoards, 0);
  dialog.useRotationGrid->setChecked(true);
  dialog.ok->click();
  EXPECT_EQ(f.s.game.Side(2).UseRotationGridFlags, 1);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(TeamRatingsWindow, ShowsBothSidesInWords) {
  DialogGame f;
  TeamRatingsWindow window(f.s);
  window.Activate();
  EXPECT_EQ(window.windowTitle(), "Team Ratings");
  EXPECT_EQ(window.grid->item(1, 0)->text(), "Offense");
  EXPECT_EQ(window.grid->item(10, 0)->text(), "Rebounding-Def");
  EXPECT_EQ(window.grid->item(0, 1)->text().toStdString(), Trim(SideTeam(f.s, 1).City));
  // Row 0 holds the team names and column 0 the words, which leaves rows 1 to 10 with one column
  // for each side.
  for (int row = 1; row <= 10; ++row)
    for (int side = 1; side <= 2; ++side) EXPECT_FALSE(window.grid->item(row, side)->text().isEmpty());
  window.show();
  Shot(&window, "team-ratings");
  window.ok->click();
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zo::test
