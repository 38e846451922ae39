// The game screen's manual-entry panel on a game coached by humans on both sides: Alt+L only
// for a developer, the play-time box bounded as it is typed in, the "TO" refusal, the
// buttons not built yet disabled. With ZO_SCREENSHOT_DIR set, a picture of the screen with
// the panel is saved there to be looked at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

struct ManualGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;

  explicit ManualGame(bool developer) {
    if (developer)
      qputenv("ZO_DEVELOPER", "1");
    else
      qunsetenv("ZO_DEVELOPER");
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
  // Not built yet: "GO!", "Reset", "Edit". "Rules" opens the league rules window.
  for (const int i : {0, 2, 11, 12}) EXPECT_FALSE(p.commands[static_cast<std::size_t>(i)]->isEnabled()) << i;
  for (const int i : {3, 4, 5, 6, 7, 8, 9, 10}) EXPECT_TRUE(p.commands[static_cast<std::size_t>(i)]->isEnabled()) << i;
  EXPECT_EQ(p.commands[9]->text(), "-Sec");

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

}  // namespace
}  // namespace zo::test
