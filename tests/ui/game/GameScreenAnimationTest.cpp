// The court animation on the game screen: a computer game watched on the half court to its end
// with every line animated, a frame painted only when the event loop turns, the crowd's volume
// held to 0..100, and the screen's answers about the result caption and the ball's colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "../app/ScriptedDesktop.h"
#include "session/PresentationPlan.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScreen.h"
#include "ui/game/QtPacer.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::CourtWidget;
using zo::ui::GameScreen;

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

struct HalfCourtScreenGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;

  Session& Prepare(const char* visitor, const char* home, unsigned seed) {
    Session& s = games.Prepare(seed, visitor, home);
    SettingsRecord& set = s.settings.SettingsRecord;
    QuietGameSettings(set);
    set.CourtSize = 0;
    set.BallMovement = 1;
    set.BallSpeed = 10;
    set.HalfCourtGreenBall = 1;
    return s;
  }
};

TEST(GameScreenAnimation, WatchesAComputerGameOnTheHalfCourtToTheEnd) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("C", "C", 5);
  auto* screen = new GameScreen(s, f.desktop);
  screen->pacer().SetTimeScale(0);
  // With ZO_ANIMATION_SCREENSHOT=<file>, a picture of the screen while a ball is in flight.
  const char* shot = std::getenv("ZO_ANIMATION_SCREENSHOT");
  int movesSeen = 0;
  bool shotTaken = false;
  CourtBall last;
  screen->pacer().SetWaitObserver([&] {
    const CourtBall& ball = screen->Court()->Scene().ZoBall;
    if (ball.Visible && (ball.Left != last.Left || ball.Top != last.Top)) ++movesSeen;
    last = ball;
    if (shot != nullptr && !shotTaken && movesSeen > 400 && s.game.Lines.BallPosition(s.game.ShownLineIndex) == 6) {
      shotTaken = true;
      screen->grab().save(QString::fromUtf8(shot));
    }
  });
  QTimer starter;
  ClickStartWhenShown(starter, *screen);
  screen->resize(1200, 900);
  screen->show();
  EXPECT_TRUE(WaitFor([&s] { return s.game.GameOver; }, 180000));
  EXPECT_GE(s.game.Period, 4);
  // Lines were animated: frames shown and the ball moved between waits.
  EXPECT_GT(screen->Court()->FramesPainted(), 1000);
  EXPECT_GT(movesSeen, 1000);
  EXPECT_FALSE(screen->ResultPopupVisible());
  delete screen;
}

// The full court with the video chalkboard: the shot lines fly, the whole game through.
TEST(GameScreenAnimation, WatchesAComputerGameOnTheFullCourtToTheEnd) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("C", "C", 7);
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 10;
  set.FullCourtGreenBall = 1;
  auto* screen = new GameScreen(s, f.desktop);
  screen->pacer().SetTimeScale(0);
  // With ZO_ANIMATION_SCREENSHOT=<file>, a picture of the screen while a shot is in flight.
  const char* shot = std::getenv("ZO_ANIMATION_SCREENSHOT");
  int shotMoves = 0;
  bool shotTaken = false;
  CourtBall last;
  screen->pacer().SetWaitObserver([&] {
    const CourtBall& ball = screen->Court()->Scene().ZoBall;
    const bool shotLine = s.game.Lines.BallPosition(s.game.ShownLineIndex) == 6;
    if (shotLine && ball.Visible && (ball.Left != last.Left || ball.Top != last.Top)) ++shotMoves;
    last = ball;
    if (shot != nullptr && !shotTaken && shotMoves > 300 && shotLine && ball.Width > 130) {
      shotTaken = true;
      screen->grab().save(QString::fromUtf8(shot));
    }
  });
  QTimer starter;
  ClickStartWhenShown(starter, *screen);
  screen->resize(1200, 900);
  screen->show();
  EXPECT_TRUE(WaitFor([&s] { return s.game.GameOver; }, 240000));
  EXPECT_GE(s.game.Period, 4);
  EXPECT_TRUE(screen->Court()->FullCourtShown());
  EXPECT_GT(shotMoves, 300);
  delete screen;
}

TEST(GameScreenAnimation, AFrameIsPaintedAtTheNextTurnOfTheEventLoopNotAtOnce) {
  CourtWidget court;
  ui::QtPacer pacer;
  pacer.SetTimeScale(0);
  CourtWidget::AnimationHooks hooks;
  hooks.pacer = &pacer;
  bool open = true;
  hooks.stillOpen = [&open] { return open; };
  std::vector<int> volumes;
  hooks.setCrowdVolume = [&volumes](int v) { volumes.push_back(v); };
  court.SetAnimationHooks(hooks);
  court.resize(400, 350);
  court.show();
  QApplication::processEvents();

  struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  court.installEventFilter(&counter);
  CourtScene scene;
  scene.Redraw = CourtRedraw::Drawn;
  scene.ZoBall = {1000, 1000, 120, true};
  court.ShowFrame(scene);
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(court.Scene().ZoBall.Left, 1000);
  EXPECT_TRUE(court.Sleep(0));
  EXPECT_EQ(counter.paints, 1);
  // A closed screen ends the animation at its next wait.
  open = false;
  EXPECT_FALSE(court.Sleep(0));
  // The stadium crowd's volume is held to 0..100.
  court.SetCrowdVolume(150);
  court.SetCrowdVolume(-5);
  court.SetCrowdVolume(40);
  EXPECT_EQ(volumes, (std::vector<int>{100, 0, 40}));
}

TEST(GameScreenAnimation, TheResultCaptionAndTheBallColoursAreTheScreensAnswers) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 7);
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  ASSERT_TRUE(WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  const CourtScene& sc = screen->Court()->Scene();

  ResultPopup popup;
  popup.Caption = " JUMP ";
  popup.Back = kBlack;
  popup.Text = kWhite;
  screen->ShowResultPopup(popup);
  EXPECT_TRUE(screen->ResultPopupVisible());
  EXPECT_EQ(sc.PopupPlayResultLabel.Caption, " JUMP ");
  EXPECT_TRUE(sc.PopupPlayResultLabelShape.Visible);
  // Centred on the court.
  const CourtPictureSizes sizes = screen->Court()->Sizes({});
  EXPECT_NEAR(sc.PopupPlayResultLabel.Left + sc.PopupPlayResultLabel.Width / 2.0, sizes.CourtPictureWidth / 2.0, 1);
  EXPECT_NEAR(sc.PopupPlayResultLabel.Top + sc.PopupPlayResultLabel.Height / 2.0, sizes.CourtPictureHeight / 2.0, 1);
  screen->HideResultPopup();
  EXPECT_FALSE(screen->ResultPopupVisible());
  EXPECT_TRUE(sc.PopupPlayResultLabel.Caption.empty());
  EXPECT_FALSE(sc.PopupPlayResultLabelShape.Visible);

  screen->SetBallRed();
  EXPECT_EQ(sc.ZoBall.BackColor, kBallRed);
  EXPECT_EQ(sc.ZoBall.BorderColor, kBallWhite);
  screen->ResetBall();
  EXPECT_EQ(sc.ZoBall.BackColor, kBallShapeColor);
  EXPECT_EQ(sc.ZoBall.BorderColor, kBallBorderColor);

  s.game.Side(1).CoachTypes = "H";
  f.desktop.Answer(false);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
