// The game screen's defense call panel, custom play panel, bench panel, keys and matchup drag,
// on a game of a test league coached by humans on both sides. With ZO_SCREENSHOT_DIR set,
// pictures of the three panels are saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"
#include "ui/game/CustomPlayPanel.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameDisplayWidgets.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayBoxPanels.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

// Returns before grabbing when the variable is unset or empty, so ordinary runs render nothing.
// The result of the save is dropped: a picture that cannot be written fails no test.
void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Delivers the press directly to the target and returns once it has been handled, so the tests
// need neither keyboard focus nor an active window. No release follows the press.
void Key(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

// Owns a prepared game and the screen opened on it. The destructor body runs before any member is
// destroyed, so the screen is closed and deleted while the session and desktop it uses still
// exist.
struct PanelGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  // Becomes null by itself when the screen is deleted, which is how the destructor knows whether
  // there is still something to close.
  QPointer<GameScreen> screen;

  PanelGame() {
    s = &games.Prepare(5, "H", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    // Set before the first play is run, because the tests read the game's state right after each
    // click.
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    // Lets the resize and the layout take effect before a test asks for visibility or cell
    // rectangles.
    QApplication::processEvents();
  }
  ~PanelGame() {
    if (screen) {
      // The answer is lined up before close(), so that a question asked while closing already has
      // its reply.
      desktop.Answer(true);
      screen->close();
    }
    // Deletions put off with deleteLater() normally wait for an event loop. None runs here, so
    // they are delivered by hand, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Continue and CPU until a side has the ball in the half court with the play grid up.
  bool UntilOffense() {
    // Each pass presses at most one button and then looks at the state afresh. The limit of 80
    // keeps a game that never reaches the wanted state from looping forever; that, a finished game
    // or no enabled button gives false.
    for (int i = 0; i < 80 && !s->game.GameOver; ++i) {
      if (s->game.GameState == "OFFENSE" && screen->CustomPlay()->frame->isVisible()) return true;
      QPushButton* go = screen->Button(PlayButton::Continue);
      QPushButton* ft = screen->Button(PlayButton::FreeThrow);
      QPushButton* cpu = screen->Button(PlayButton::Computer);
      // The order matters: a waiting defense call is accepted with the list's present choice
      // before the Computer button is considered.
      if (go->isEnabled()) go->click();
      else if (ft->isEnabled()) ft->click();
      else if (s->game.GameState == "DEFENSE-CALL") screen->PlayBox()->defenseOk->click();
      else if (cpu->isEnabled()) cpu->click();
      else return false;
    }
    return false;
  }
};

// Follows one custom play through both human coaches: the offense picks a command and a player,
// which moves the game to the defense's call, and a key then confirms that call.
TEST(GamePanels, CustomPlayThenTheDefensesCallFromTheKeyboard) {
  PanelGame f;
  ASSERT_TRUE(f.UntilOffense());
  ui::CustomPlayPanel* custom = f.screen->CustomPlay();
  QPushButton* drive = f.screen->findChild<QPushButton*>("CustomDriveCommand");
  ASSERT_NE(drive, nullptr);
  EXPECT_TRUE(drive->isEnabled());
  drive->click();
  ASSERT_TRUE(custom->playerPanel->isVisible());
  EXPECT_EQ(custom->heading->text(), " Select a player to drive ");
  EXPECT_TRUE(custom->force->isVisible());
  EXPECT_FALSE(custom->playerButtons[1]->text().isEmpty());
  Save(f.screen, "custom-panel");

  // P'n'R disables the ball handler; the next opener enables every button again.
  f.screen->findChild<QPushButton*>("CustomPickAndCommand")->click();
  EXPECT_FALSE(custom->playerButtons[6]->isEnabled());
  drive->click();
  // The player buttons are numbered from 1, and the number is printed on failure to tell which one
  // stayed disabled.
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(custom->playerButtons[static_cast<std::size_t>(k)]->isEnabled()) << k;

  // The pick leaves the play waiting for the human defense's call.
  custom->playerButtons[2]->click();
  EXPECT_FALSE(custom->playerPanel->isVisible());
  ASSERT_EQ(f.s->game.GameState, "DEFENSE-CALL");
  ui::PlayBoxPanels* box = f.screen->PlayBox();
  ASSERT_TRUE(box->defenseFrame->isVisible());
  box->defenseList->setCurrentRow(3);  // "Tight"
  Save(f.screen, "defense-panel");

  // "S" does nothing while Shoot is not offered; "O" presses "Ok".
  Key(f.screen, Qt::Key_S, "s");
  EXPECT_EQ(f.s->game.GameState, "DEFENSE-CALL");
  Key(f.screen, Qt::Key_O, "o");
  EXPECT_NE(f.s->game.GameState, "DEFENSE-CALL");
  // List rows count from 0 and the stored choice from 1, so the selected row 3 is kept as 4.
  EXPECT_EQ(f.screen->controller().state().DefenseCallChoice, 4);
}

TEST(GamePanels, TheBenchPanelSubstitutesShowsAPlayerAndClosesAfterItsChecks) {
  PanelGame f;
  ui::DeadBallBenchPanel* bench = f.screen->Bench();
  EXPECT_EQ(f.s->game.GameState, "JUMPBALL-1");
  ASSERT_TRUE(bench->teamBench->isEnabled());
  bench->teamBench->click();
  ASSERT_TRUE(bench->panel->isVisible());
  QTableWidget* grid = bench->grid;
  EXPECT_EQ(grid->item(0, 2)->text(), "Lineup");

  // A substitute cell: he comes in at the row's position.
  const int side = bench->Grid().side;
  // Column 4 goes with substitutes[1], as the hover and the click below confirm. The row is also
  // the court position, 1 to 5.
  int row = 1, column = 4;
  // Stops at the first row that has a substitute, 0 meaning none. If rows 1 and 2 are empty and 3
  // is filled, row ends as 3; with none at all it ends as 6, which the assertion below catches.
  for (; row <= 5 && bench->Grid().substitutes[1][static_cast<std::size_t>(row)] == 0; ++row) {
  }
  ASSERT_LE(row, 5);
  const int sub = bench->Grid().substitutes[1][static_cast<std::size_t>(row)];
  // Hovering shows his details.
  const QPoint centre = grid->visualItemRect(grid->item(row, column)).center();
  // Item views receive mouse events on their viewport, and visualItemRect() gives viewport
  // coordinates, so both the point and the receiver belong to it.
  QMouseEvent move(QEvent::MouseMove, centre, grid->viewport()->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &move);
  ASSERT_TRUE(bench->popup->isVisible());
  EXPECT_TRUE(bench->popupName->text().contains(QString::fromStdString(Trim(SidePlayer(*f.s, side, sub).LastName))));
  EXPECT_TRUE(bench->statLabels[1]->text().startsWith("Offense"));
  EXPECT_TRUE(bench->playingTime->text().startsWith("Playing Time:   Real "));
  Save(f.screen, "bench-panel");

  // Emitting the signal stands in for a real click on the cell; the connected code has run by the
  // next line.
  emit grid->cellClicked(row, column);
  EXPECT_EQ(OnCourt(*f.s, side, row), sub);

  // A duplicate lineup keeps the panel open.
  const int other = row == 1 ? 2 : 1;
  // Kept so that the lineup can be made valid again after the refused close.
  const int before = OnCourt(*f.s, side, other);
  f.s->game.Side(side).OnCourtLineups[static_cast<std::size_t>(other)] = static_cast<std::int16_t>(sub);
  bench->close->click();
  EXPECT_TRUE(bench->panel->isVisible());
  EXPECT_EQ(f.desktop.told.back(), "Invalid Lineup!");
  f.s->game.Side(side).OnCourtLineups[static_cast<std::size_t>(other)] = static_cast<std::int16_t>(before);
  bench->close->click();
  EXPECT_FALSE(bench->panel->isVisible());
}

TEST(GamePanels, TheBenchPanelsListsStoreForTheDecidingSide) {
  PanelGame f;
  ui::DeadBallBenchPanel* bench = f.screen->Bench();
  bench->teamBench->click();
  ASSERT_TRUE(bench->panel->isVisible());
  const int side = f.s->game.PromptedSide;
  // Checked before it is used to pick a side's record, since sides are numbered 1 and 2.
  ASSERT_TRUE(side == 1 || side == 2);
  auto* help = f.screen->findChild<QComboBox*>("HelpList");
  auto* pace = f.screen->findChild<QComboBox*>("OffPaceCombo");
  ASSERT_NE(help, nullptr);
  ASSERT_NE(pace, nullptr);
  EXPECT_EQ(help->count(), 5);
  EXPECT_EQ(help->currentIndex(), f.s->game.Side(side).HelpDefenses);
  EXPECT_EQ(pace->itemText(0), "Very Slow");
  help->setCurrentIndex(3);
  // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so the
  // test sends it itself.
  emit help->activated(3);
  EXPECT_EQ(f.s->game.Side(side).HelpDefenses, 3);

  // The opening tip is a period start: the timeout focus is offered with the side's focus.
  EXPECT_TRUE(bench->timeoutFocus->isVisible());
  EXPECT_EQ(bench->timeoutFocus->currentText(), "None");
  bench->timeoutFocus->setCurrentIndex(bench->timeoutFocus->findText("Defense"));
  emit bench->timeoutFocus->activated(bench->timeoutFocus->currentIndex());
  // The focus is stored as the entry's text, whereas the help defense above is stored as its
  // index.
  EXPECT_EQ(f.s->game.Side(side).TimeoutFocuses, "Defense");
  EXPECT_EQ(bench->teamLabel->text(), QString::fromStdString(" " + Trim(SideTeam(*f.s, side).Nickname) + " Bench"));
  Save(f.screen, "bench-panel-lists");
}

TEST(GamePanels, DraggingADefenderRowSwapsTheMatchup) {
  PanelGame f;
  ASSERT_TRUE(f.UntilOffense());
  f.s->game.GameState = "DEFENSE";  // the drag works on the defense here
  const int defense = f.s->game.DefenseSide;
  // Starts with each defender on his own number so that a swap stands out. Element 0 is a filler,
  // as positions start at 1.
  f.s->game.Side(defense).DefensiveMatchups = {0, 1, 2, 3, 4, 5};
  f.screen->RefreshGameScreen(*f.s);
  QListWidget* list = f.screen->findChild<QListWidget*>("DefenseMatchupList");
  ASSERT_NE(list, nullptr);
  auto* tabs = f.screen->findChild<QTabWidget*>("GamescreenTab");
  ASSERT_NE(tabs, nullptr);
  // The list's page must be in front and laid out before the row rectangles are asked for.
  tabs->setCurrentIndex(3);  // "Match"
  QApplication::processEvents();
  const auto press = [list](int row, QEvent::Type type) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // Qt reports the button that caused the event apart from the buttons still held, so a release
    // carries the left button with none held.
    QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &e);
  };
  press(0, QEvent::MouseButtonPress);
  press(3, QEvent::MouseButtonRelease);
  // Rows 0 and 3 are positions 1 and 4, so those two entries trade values: 1 and 4 become 4 and 1,
  // and the rest stay.
  EXPECT_EQ(f.s->game.Side(defense).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 4, 2, 3, 1, 5}));
  f.screen->findChild<QPushButton*>("MatchByPositionCommand")->click();
  EXPECT_EQ(f.s->game.Side(defense).DefensiveMatchups, (std::array<std::int16_t, 6>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace zo::test
