// The game screen's manual-entry panel on a game coached by humans on both sides: Alt+L only
// for a developer, the play-time box bounded as it is typed in, the "TO" refusal, the
// buttons' states; in a league that allows manual entry, the lists at a human
// decision and GO lit by a complete entry. With ZO_SCREENSHOT_DIR set, pictures of the
// screen with the panel are saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "session/GameAccess.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

struct ManualGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;

  explicit ManualGame(bool developer, bool allowed = false) {
    if (developer)
      qputenv("ZO_DEVELOPER", "1");
    else
      qunsetenv("ZO_DEVELOPER");
    RulesRecord& rules = games.session().league.RulesRecord;
    rules.AllowManualEntry = allowed ? 1 : 0;
    rules.ManualEntryAtStart = 1;
    rules.ManualEntryComputerPlayers = 1;
    s = &games.Prepare(5, "H", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    s->league.RulesRecord.ShotClockSeconds = 24;
    s->league.RulesRecord.ManualEntryPlayTime = "12";
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    QApplication::processEvents();
    qunsetenv("ZO_DEVELOPER");
  }
  ~ManualGame() {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ui::ManualEntryPanel& Panel() { return *screen->ManualEntry(); }
};

TEST(ManualEntryPanelWindow, AltLOpensThePanelOnlyForADeveloper) {
  for (const bool developer : {false, true}) {
    ManualGame m(developer);
    ui::ManualEntryPanel& p = m.Panel();
    EXPECT_FALSE(p.Shown());
    EXPECT_EQ(p.altL->isEnabled(), developer);
    EXPECT_EQ(p.altL->key(), QKeySequence(Qt::ALT | Qt::Key_L));
    emit p.altL->activated();
    EXPECT_EQ(p.Shown(), developer);
  }
}

TEST(ManualEntryPanelWindow, PlayTimeBoxAndButtons) {
  ManualGame m(true);
  ui::ManualEntryPanel& p = m.Panel();
  m.screen->DisplayManualEntryChoices(*m.s);
  ASSERT_TRUE(p.Shown());
  EXPECT_EQ(p.timeText->text(), "12");
  emit p.timeText->textEdited("30");
  EXPECT_EQ(p.timeText->text(), "24");
  emit p.timeText->textEdited("-2");
  EXPECT_EQ(p.timeText->text(), "");
  // "Rules" opens the league rules window; the two "Edit" buttons open the statistics. Before
  // the tip there is no possession to reset or swap, and no time to put back.
  for (const int i : {0, 2, 3, 10}) EXPECT_FALSE(p.commands[static_cast<std::size_t>(i)]->isEnabled()) << i;
  for (const int i : {4, 5, 6, 7, 8, 9, 11, 12}) EXPECT_TRUE(p.commands[static_cast<std::size_t>(i)]->isEnabled()) << i;
  EXPECT_EQ(p.commands[11]->toolTip(), "Edit Game Stats");
  EXPECT_EQ(p.commands[2]->toolTip(), "Reset Manual Play Entry Box");
  EXPECT_EQ(p.commands[9]->text(), "-Sec");
  EXPECT_EQ(p.commands[0]->text(), "GO");
  EXPECT_FALSE(p.onOff->isVisible());  // the league does not allow manual entry

  // Before the tip-off nobody has the ball.
  m.s->game.OffenseSide = 1;
  m.s->game.DefenseSide = 2;
  p.commands[7]->click();
  ASSERT_EQ(m.desktop.told.size(), 1u);
  EXPECT_EQ(m.desktop.told[0], "You must have the ball to call time!");
  EXPECT_EQ(m.desktop.titles[0], "You must have the ball to call time!");

  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) m.screen->grab().save(QString::fromUtf8(dir) + "/manual_entry_panel.png");
  m.screen->HideManualEntryPanel();
  EXPECT_FALSE(p.Shown());
}

int Row(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) return i;
  return -1;
}

void ClickRow(QListWidget* list, int row) {
  ASSERT_GE(row, 0);
  ASSERT_TRUE(list->isEnabled());
  emit list->itemClicked(list->item(row));
}

TEST(ManualEntryPanelWindow, AHumanDecisionShowsTheListsAndACompleteEntryLightsGo) {
  ManualGame m(false, true);
  ui::ManualEntryPanel& p = m.Panel();
  Session& s = *m.s;
  // The game starts with manual entry on: the tip is entered on the panel.
  ASSERT_EQ(s.game.ManualEntryMode, 1);
  ASSERT_TRUE(p.Shown());
  EXPECT_TRUE(p.onOff->isVisible());
  EXPECT_EQ(p.onOff->text(), "ME: On");
  EXPECT_EQ(p.prompt->text(), "JUMP BALL");
  EXPECT_TRUE(p.title->isVisible());
  QListWidget* results = p.lists[kResultList];
  ASSERT_EQ(results->count(), 3);
  EXPECT_EQ(results->item(2)->text(), "Injury");
  EXPECT_FALSE(p.commands[0]->isEnabled());
  ClickRow(results, 1);
  EXPECT_TRUE(p.commands[0]->isEnabled());
  EXPECT_EQ(p.commands[0]->text(), "GO!");
  EXPECT_EQ(m.screen->ManualEntryResultText(), results->item(1)->text().toStdString());

  // A possession of the visitor: a made two needs its shooter and its passer.
  Game& g = s.game;
  g.GameStarted = true;
  g.GameState = "OFFENSE";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.GameClock = 5000;
  g.ShotClock = 150;
  g.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, 1, 1));
  m.screen->DisplayManualEntryChoices(s);
  ASSERT_TRUE(p.Shown());
  EXPECT_EQ(p.lists[kShooterList]->count(), 5);
  EXPECT_EQ(p.lists[kShooterList]->currentRow(), 0);  // the ball handler
  EXPECT_EQ(p.lists[kPlayList]->currentItem()->text(), "Computer");
  EXPECT_EQ(p.commands[0]->text(), "GO");
  EXPECT_TRUE(p.moreChoices->isVisible());
  ClickRow(results, Row(results, "2-Good"));
  EXPECT_FALSE(p.commands[0]->isEnabled());
  ClickRow(p.lists[kShooterList], 2);
  EXPECT_TRUE(m.screen->Popups()->Card()->isVisible());  // the shooter's card, pinned
  EXPECT_TRUE(m.screen->Popups()->Pinned());
  ClickRow(p.lists[kPasserList], 3);  // "Computer", "Unassisted", then the first player
  EXPECT_TRUE(p.commands[0]->isEnabled());
  EXPECT_EQ(p.commands[0]->text(), "GO!");
  EXPECT_TRUE(p.commands[0]->styleSheet().contains("rgb(0, 255, 0)"));
  EXPECT_FALSE(p.moreChoices->isVisible());
  EXPECT_EQ(m.screen->ManualEntrySelectedIndex(kShooterList), 2);
  EXPECT_EQ(m.screen->ManualEntrySelectedIndex(kPasserList), 3);
  EXPECT_EQ(m.screen->ManualEntryResultText(), "2-Good");
  // The same player as passer takes him off the shooter list, and the card closes.
  ClickRow(p.lists[kPasserList], 4);
  EXPECT_EQ(p.lists[kShooterList]->currentRow(), -1);
  EXPECT_FALSE(m.screen->Popups()->Card()->isVisible());
  EXPECT_FALSE(p.commands[0]->isEnabled());
  ClickRow(p.lists[kShooterList], 0);
  EXPECT_TRUE(p.commands[0]->isEnabled());

  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) m.screen->grab().save(QString::fromUtf8(dir) + "/manual_entry_lists.png");

  // "ME: Off" hides the panel.
  p.onOff->click();
  EXPECT_EQ(p.onOff->text(), "ME: Off");
  EXPECT_FALSE(p.Shown());
  EXPECT_EQ(g.ManualEntryMode, 0);
}

}  // namespace
}  // namespace zo::test
