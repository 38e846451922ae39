// The bench panel laid over the court: its size and place for both court sizes, its controls
// inside it, the quick-lineup buttons and the frame of "Team Bench". With ZO_SCREENSHOT_DIR set,
// pictures of the panel on both courts are saved there to be looked at.
#include <QFontMetrics>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "support/HeadlessGame.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/DeadBallBenchPanel.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ManualEntryPanel.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

struct BenchGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session* s = nullptr;
  QPointer<GameScreen> screen;

  explicit BenchGame(int courtSize) {
    s = &games.Prepare(5, "H", "H");
    QuietGameSettings(s->settings.SettingsRecord);
    s->settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(courtSize);
    screen = GameScreen::Open(*s, desktop);
    EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    screen->resize(1200, 900);
    QApplication::processEvents();
  }
  ~BenchGame() {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

bool Within(const QWidget* w, const QWidget* panel) {
  return QRect(QPoint(0, 0), panel->size()).contains(w->geometry());
}

TEST(DeadBallBenchLayout, ThePanelTakesTheCourtAndHoldsItsControls) {
  for (const int courtSize : {0, 1}) {
    BenchGame f(courtSize);
    ui::DeadBallBenchPanel* bench = f.screen->Bench();
    ASSERT_TRUE(bench->teamBench->isEnabled());
    bench->teamBench->click();
    ASSERT_TRUE(bench->panel->isVisible()) << courtSize;
    const QRect court = f.screen->Layout().CourtRect();
    const QRect panel = bench->panel->geometry();
    EXPECT_EQ(panel.size(), court.size()) << courtSize;
    EXPECT_EQ(panel.left(), court.left());
    // 20 twips (about a pixel) below the court's top on the half court, over it on the full.
    if (courtSize == 0) EXPECT_NEAR(panel.top(), court.top() + 1, 1);
    else EXPECT_EQ(panel.top(), court.top());

    for (int index = 0; index < kQuickLineups; ++index) {
      QPushButton* button = bench->quickLineups[static_cast<std::size_t>(index)];
      EXPECT_TRUE(button->isVisible());
      EXPECT_EQ(button->text().toStdString(), QuickLineupCaption(index));
      EXPECT_TRUE(Within(button, bench->panel)) << index;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{bench->grid, bench->teamLabel, bench->close, bench->defenseFrame,
                                                      bench->offenseFrame, bench->autoSubTired, bench->freeThrowSubs})
      EXPECT_TRUE(Within(w, bench->panel)) << w->objectName().toStdString() << " " << courtSize;
    // " X " in the lower right corner; the two frames either side of the centre.
    EXPECT_GT(bench->close->geometry().left(), bench->panel->width() * 3 / 4);
    EXPECT_GT(bench->close->geometry().top(), bench->panel->height() * 3 / 4);
    EXPECT_LT(bench->defenseFrame->geometry().right(), bench->panel->width() / 2);
    EXPECT_GT(bench->offenseFrame->geometry().left(), bench->panel->width() / 2);
    // Every grid column shows within the grid.
    int columns = 0;
    for (int column = 0; column < bench->grid->columnCount(); ++column) columns += bench->grid->columnWidth(column);
    EXPECT_LE(columns, bench->grid->width());
  EXPECT_GT(columns, bench->grid->width() * 9 / 10);
    Save(f.screen, courtSize == 0 ? "bench-panel-half-court" : "bench-panel-full-court");
  }
}

TEST(DeadBallBenchLayout, AQuickLineupPutsItsFiveOnTheCourtAndTheFrameFollowsTheButton) {
  BenchGame f(0);
  ui::DeadBallBenchPanel* bench = f.screen->Bench();
  bench->teamBench->click();
  ASSERT_TRUE(bench->panel->isVisible());
  const int side = bench->Grid().side;
  const auto starters = QuickLineup(*f.s, side, 0);
  ASSERT_GT(starters[1], 0);
  // Someone else at the first position; "Enter Starters" puts the starters back.
  f.s->game.Side(side).OnCourtLineups[1] = starters[2];
  bench->quickLineups[0]->click();
  EXPECT_EQ(f.s->game.Side(side).OnCourtLineups, starters);
  EXPECT_TRUE(bench->panel->isVisible());
  EXPECT_EQ(bench->grid->item(1, 2)->text().toStdString().substr(0, 3),
            Trim(SidePlayer(*f.s, side, starters[1]).ShortName).substr(0, 3));

  // The Options menu's "Bench" is there and enabled.
  auto* menu = f.screen->findChild<QAction*>("BenchMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->isEnabled());

  // The frame around "Team Bench" is centred on it and shows exactly when it does.
  ASSERT_TRUE(bench->teamBench->isVisible());
  EXPECT_TRUE(bench->teamBenchFrame->isVisible());
  EXPECT_TRUE(bench->teamBenchFrame->geometry().contains(bench->teamBench->geometry()));
  EXPECT_NEAR(bench->teamBenchFrame->geometry().center().x(), bench->teamBench->geometry().center().x(), 1);
  bench->teamBench->hide();
  EXPECT_FALSE(bench->teamBenchFrame->isVisible());
  bench->teamBench->show();
  EXPECT_TRUE(bench->teamBenchFrame->isVisible());

  // A long city's caption takes a smaller type, down to 7 pixels, to fit its button (this
  // window is small: at 7 pixels it may still not).
  f.s->game.Side(f.s->game.PromptedSide).NarrationTeamNames = "West Palm Beach Heights";
  const int before = QFontInfo(bench->teamBench->font()).pixelSize();
  bench->SetBenchCommandColor();
  EXPECT_EQ(bench->teamBench->text().toStdString(), "West Palm Beach Heights Bench");
  const int after = QFontInfo(bench->teamBench->font()).pixelSize();
  EXPECT_LT(after, before);
  EXPECT_TRUE(zo::ui::CaptionWhole(bench->teamBench) || after <= 7);
}

TEST(DeadBallBenchLayout, InManualEntryTheTeamBenchButtonsOpenTheirSidesBenchInAnyState) {
  BenchGame f(1);
  Game& g = f.s->game;
  g.ManualEntryMode = 1;
  g.GameState = "OFFENSE";
  g.PromptedSide = 1;
  g.SkipBenchScreenOnce = 1;
  ui::ManualEntryPanel* manual = f.screen->ManualEntry();
  ASSERT_TRUE(manual->commands[5]->isEnabled());
  manual->commands[5]->click();
  ui::DeadBallBenchPanel* bench = f.screen->Bench();
  ASSERT_TRUE(bench->panel->isVisible());
  EXPECT_EQ(bench->Grid().side, 2);
  EXPECT_EQ(g.SkipBenchScreenOnce, 0);
  EXPECT_TRUE(manual->Shown());  // the display ends with the manual-entry lists
  manual->commands[4]->click();
  EXPECT_EQ(bench->Grid().side, 1);
  g.ManualEntryMode = 0;
}

}  // namespace
}  // namespace zo::test
