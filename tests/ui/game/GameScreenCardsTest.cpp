// The game screen's openers of the compact cards: the "Cards" button shows the ten players on
// the court; a press on the court picture shows the cards in the mode they last showed; on the
// other coach's turn of a head-to-head game both beep and open nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>

#include "../app/ScriptedDesktop.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"
#include "ui/teams/CompactCardsWindow.h"

namespace zo::test {
namespace {

struct CardsGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  QPointer<ui::GameScreen> screen;
  Session* s = nullptr;

  CardsGame() {
    s = &games.Prepare(7, "H", "C");
    QuietGameSettings(s->settings.SettingsRecord);
    s->settings.SettingsRecord.PlayerCardTipMarker = 99;  // the one-time tip was seen
    screen = ui::GameScreen::Open(*s, desktop);
    EXPECT_TRUE(WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
  }
  ~CardsGame() {
    if (screen) {
      desktop.Answer(true);
      screen->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPushButton* Cards() const { return screen->findChild<QPushButton*>("PbpCommand"); }
  ui::CourtWidget* Court() const { return screen->findChild<ui::CourtWidget*>(); }
  // A press on the bare floor (a press on a drawn player opens his own card).
  void Press(Qt::MouseButton button) const {
    ui::CourtWidget* court = Court();
    QPointF at(court->width() / 2.0, court->height() / 2.0);
    for (int i = 0; court->PlayerAt(at) && i < 400; ++i)
      at = QPointF(2 + (i % 20) * court->width() / 20.0, 2 + (i / 20) * court->height() / 20.0);
    ASSERT_FALSE(court->PlayerAt(at).has_value());
    QMouseEvent press(QEvent::MouseButtonPress, at, court->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(court, &press);
  }
};

// Runs `check` on the compact cards window once it shows, then closes it; counts the showings.
// Looks again every few milliseconds for a while (the modal window shows in its own loop), but
// no longer than `test` lives: a look left over would close the next test's window.
void WhenCardsShown(QObject& test, int& shown, const std::function<void(ui::CompactCardsWindow&)>& check,
                    int tries = 100) {
  QTimer::singleShot(10, &test, [&test, &shown, check, tries] {
    auto* w = qobject_cast<ui::CompactCardsWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      if (tries > 0) WhenCardsShown(test, shown, check, tries - 1);
      return;
    }
    ++shown;
    check(*w);
    w->reject();
  });
}

TEST(GameScreenCards, TheCardsButtonShowsTheTenOnTheCourt) {
  CardsGame f;
  ASSERT_NE(f.Cards(), nullptr);
  EXPECT_EQ(f.Cards()->text(), "Cards");
  Session& s = *f.s;
  int shown = 0;
  QObject looking;
  WhenCardsShown(looking, shown, [&s](ui::CompactCardsWindow& w) {
    EXPECT_EQ(w.mode(), CardsMode::Court);
    if (const char* shot = std::getenv("ZO_CARDS_SHOT")) w.grab().save(QString(shot) + "-game-court.png");
    for (int k = 0; k < 10; ++k) {
      const int side = k < 5 ? 1 : 2;
      const PlayerRecord& p = SidePlayer(s, side, OnCourt(s, side, k % 5 + 1));
      EXPECT_TRUE(w.NameLabel(k)->text().contains(QString::fromStdString(Trim(p.LastName)))) << k;
    }
    // The second team's own players, so that the court press below finds the window in TEAM.
    w.findChild<QPushButton*>("TeamCommand2")->click();
  });
  f.Cards()->click();
  EXPECT_EQ(shown, 1);

  WhenCardsShown(looking, shown, [](ui::CompactCardsWindow& w) { EXPECT_EQ(w.mode(), CardsMode::Team); });
  f.Press(Qt::LeftButton);
  EXPECT_EQ(shown, 2) << "a press on the court shows the cards in their last mode";
  EXPECT_EQ(f.desktop.beeps, 0);
}

TEST(GameScreenCards, OnTheOtherCoachsTurnBothOpenersBeep) {
  CardsGame f;
  f.s->game.LocalSide = 1;
  f.s->game.PromptedSide = 2;
  int shown = 0;
  QObject looking;
  WhenCardsShown(looking, shown, [](ui::CompactCardsWindow&) {});
  f.Cards()->click();
  f.Press(Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(f.desktop.beeps, 2);
}

}  // namespace
}  // namespace zo::test
