// The court animation on the game screen: a computer game watched on the half court to its end
// with every line animated, a frame painted only when the event loop turns, the crowd's volume
// held to 0..100, and the screen's answers about the result caption and the ball's colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../app/ScriptedDesktop.h"
#include "data/SettingsFile.h"
#include "game/animation/FullCourtLine.h"
#include "narration/Presentation.h"
#include "session/PresentationPlan.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GamePopups.h"
#include "ui/game/PlayerPopupCard.h"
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
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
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

// Click To Shoot on for the home side's shots on the full court, with the tip shown up to
// `tipEdition`; the screen made at a time scale of 0 and shown at 1200 by 900 (wait for it to
// be ready before playing).
GameScreen* ClickToShootScreen(Session& s, ui::Desktop& desktop, int tipEdition, bool shooterCard = false) {
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 0;
  set.ClickToShoot = 1;
  set.ClickToShootTeams = 1;
  if (shooterCard) set.ShooterCard = 1;
  set.ShotTipEdition = static_cast<std::int16_t>(tipEdition);
  auto* screen = new GameScreen(s, desktop);
  screen->pacer().SetTimeScale(0);
  screen->resize(1200, 900);
  screen->show();
  return screen;
}
GameScreen* ClickToShootScreen(HalfCourtScreenGame& f, Session& s, int tipEdition, bool shooterCard = false) {
  return ClickToShootScreen(s, f.desktop, tipEdition, shooterCard);
}

// Side 1's shooting guard has a three (`result`) against side 2, the five on each side filled
// in (the game has not sent its starters out yet).
void SetUpTheThree(Game& g, const char* result) {
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= 5; ++k)
      if (g.Side(side).OnCourtLineups[static_cast<std::size_t>(k)] == 0)
        g.Side(side).OnCourtLineups[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(k);
  g.Play.PreviousOffenseSide = 1;
  g.Play.PreviousDefenseSide = 2;
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Play.ShownPlayKind = "THREE";
  g.ResultCode = result;
  g.Play.PlayBallHandler = {static_cast<std::int16_t>(g.Side(1).OnCourtLineups[2]), 2};
}

// A computer game watched to its end: the screen made at a time scale of 0, then shown at
// 1200 by 900 with its "Start" clicked whenever it shows it.
class WatchedScreenGame : public ::testing::Test {
 protected:
  Session& Prepare(unsigned seed) {
    s_ = &f_.Prepare("C", "C", seed);
    return *s_;
  }
  GameScreen& Open() {
    screen_ = std::make_unique<GameScreen>(*s_, f_.desktop);
    screen_->pacer().SetTimeScale(0);
    return *screen_;
  }
  // True when the game is over within `ms`.
  bool WatchToTheEnd(int ms) {
    ClickStartWhenShown(starter_, *screen_);
    screen_->resize(1200, 900);
    screen_->show();
    Session& s = *s_;
    return WaitFor([&s] { return s.game.GameOver; }, ms);
  }
  void TearDown() override {
    starter_.stop();
    screen_.reset();
  }

  HalfCourtScreenGame f_;
  Session* s_ = nullptr;
  QTimer starter_;
  std::unique_ptr<GameScreen> screen_;
};

TEST_F(WatchedScreenGame, WatchesAComputerGameOnTheHalfCourtToTheEnd) {
  Session& s = Prepare(5);
  GameScreen* screen = &Open();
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
  EXPECT_TRUE(WatchToTheEnd(180000));
  EXPECT_GE(s.game.Period, 4);
  // Lines were animated: frames shown and the ball moved between waits.
  EXPECT_GT(screen->Court()->FramesPainted(), 1000);
  EXPECT_GT(movesSeen, 1000);
  EXPECT_FALSE(screen->ResultPopupVisible());
}

// The full court with the video chalkboard: every line animated (the shots fly, the steals and
// the balls out of bounds show their captions), the whole game through.
TEST_F(WatchedScreenGame, WatchesAComputerGameOnTheFullCourtToTheEnd) {
  Session& s = Prepare(7);
  SettingsRecord& set = s.settings.SettingsRecord;
  set.CourtSize = 1;
  set.VideoChalkboard = 1;
  set.ChalkboardSpeed = 10;
  set.FullCourtGreenBall = 1;
  GameScreen* screen = &Open();
  // With ZO_ANIMATION_SCREENSHOT=<file>, a picture of the screen while a shot is in flight.
  const char* shot = std::getenv("ZO_ANIMATION_SCREENSHOT");
  int shotMoves = 0;
  bool shotTaken = false;
  const char* stealShot = std::getenv("ZO_STEAL_SCREENSHOT");
  const char* outShot = std::getenv("ZO_OUT_OF_BOUNDS_SCREENSHOT");
  int steals = 0, outs = 0;
  bool stealTaken = false, outTaken = false;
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
    // The captions of the steal and the ball out of bounds (ZO_STEAL_SCREENSHOT and
    // ZO_OUT_OF_BOUNDS_SCREENSHOT name pictures taken while they show).
    const CourtLabel& caption = screen->Court()->Scene().PopupPlayResultLabel;
    if (caption.Visible && caption.Caption.starts_with(" STEAL - ")) ++steals;
    if (caption.Visible && caption.Caption == " OUT OF BOUNDS ") ++outs;
    for (auto& [env, count, taken] : {std::tie(stealShot, steals, stealTaken), std::tie(outShot, outs, outTaken)})
      if (env != nullptr && count == 8 && !taken) {
        taken = true;
        screen->grab().save(QString::fromUtf8(env));
      }
  });
  EXPECT_TRUE(WatchToTheEnd(240000));
  EXPECT_GE(s.game.Period, 4);
  EXPECT_TRUE(screen->Court()->FullCourtShown());
  EXPECT_GT(shotMoves, 300);
  // Steals and balls out of bounds were drawn with their captions.
  EXPECT_GT(steals + outs, 0);
}

// A human offence's three at the basket with "In,Out,Three": the green button at the court's
// foot until Space is pressed on it, the shooter's card meanwhile; the tip once per edition,
// its edition read back from the settings file; Enter and Esc end later waits, and other keys
// do not.
TEST(GameScreenAnimation, TheClickToShootWaitEndsOnSpaceAndTheTipComesOncePerEdition) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  SettingsRecord& set = s.settings.SettingsRecord;
  auto* screen = ClickToShootScreen(f, s, 0, true);
  ASSERT_TRUE(WaitUntilReady(*screen));
  ASSERT_TRUE(screen->Court()->FullCourtShown());
  Game& g = s.game;

  auto shotLine = [&g] {
    SetUpTheThree(g, "M3");
    g.Lines.BallPosition(1) = 6;
    g.Lines.PlayByPlayAnimationCodes[1] = 0;
  };
  struct Seen {
    bool shown = false, green = false, atFoot = false, cardOpen = false, otherKeyKept = false;
  };
  // Presses `key` on the button once the wait shows it (an "A" first, which must not end it).
  auto pressWhenShown = [&](int key, Seen& seen) {
    auto* timer = new QTimer(screen);
    QObject::connect(timer, &QTimer::timeout, [&, key, timer] {
      QPushButton* b = screen->ClickToShootButton();
      if (!screen->ClickToShootShown() || b == nullptr) return;
      seen.shown = true;
      seen.green = b->styleSheet().contains("rgb(0, 255, 0)") && b->text() == "Shoot";
      const QRect court = screen->Court()->rect();
      seen.atFoot = b->geometry().bottom() <= court.bottom() && b->geometry().bottom() > court.bottom() - 2 * b->height() &&
                    std::abs(b->geometry().center().x() - court.center().x()) <= 2;
      seen.cardOpen = screen->Popups()->Card()->isVisible();
      QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
      QApplication::sendEvent(b, &other);
      seen.otherKeyKept = screen->ClickToShootShown();
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(b, &press);
      timer->deleteLater();
      timer->stop();
    });
    timer->start(5);
  };

  Seen first;
  shotLine();
  screen->Court()->Animation().BeginPlay(g);
  pressWhenShown(Qt::Key_Space, first);
  screen->Animate(s, PlayPresenter::Animation::Shot, 1);
  EXPECT_TRUE(first.shown);
  EXPECT_TRUE(first.green);
  EXPECT_TRUE(first.atFoot);
  EXPECT_TRUE(first.cardOpen);
  EXPECT_TRUE(first.otherKeyKept);
  EXPECT_FALSE(screen->ClickToShootShown());
  EXPECT_FALSE(screen->Popups()->Card()->isVisible());  // the key closed the card with the button
  EXPECT_EQ(screen->Court()->Animation().ClickToShootActive, 1);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0].toStdString(), kShotTipText);
  EXPECT_EQ(f.desktop.titles.back(), "Did You Know?");
  EXPECT_EQ(set.ShotTipEdition, s.settings.EditionYear + 1);
  set.ShotTipEdition = 0;
  ReloadSettingsRecord(s.settings, s.league);
  EXPECT_EQ(set.ShotTipEdition, s.settings.EditionYear + 1);

  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    Seen later;
    shotLine();
    screen->Court()->Animation().BeginPlay(g);
    pressWhenShown(key, later);
    screen->Animate(s, PlayPresenter::Animation::Shot, 1);
    EXPECT_TRUE(later.shown) << key;
    EXPECT_FALSE(screen->ClickToShootShown()) << key;
  }
  EXPECT_EQ(f.desktop.told.size(), 1u);  // no second tip

  // The computer's offence with "Human Teams": no wait at all.
  shotLine();
  g.Play.PreviousOffenseSide = 2;
  g.Play.PreviousDefenseSide = 1;
  screen->Court()->Animation().BeginPlay(g);
  screen->Animate(s, PlayPresenter::Animation::Shot, 1);
  EXPECT_EQ(screen->Court()->Animation().ClickToShootActive, 0);
  delete screen;
}

// A key held down since before the Shoot button came (the Enter that closed a message, held)
// reaches it as repeats: presses flagged as auto-repeated, and a release and a press of one
// timestamp that carry no flag (as the window system repeats a key Qt could not pair). None of
// them shoots; the key released and pressed again does.
TEST(GameScreenAnimation, AHeldKeysRepeatsOfEitherKindAreNoClickOfTheShootButton) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = ClickToShootScreen(f, s, s.settings.EditionYear + 1);  // the tip seen already
  ASSERT_TRUE(WaitUntilReady(*screen));
  Game& g = s.game;
  for (const int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    SetUpTheThree(g, "M3");
    g.Lines.BallPosition(1) = 6;
    g.Lines.PlayByPlayAnimationCodes[1] = 0;
    bool shown = false, keptByFlagged = false, keptByUnflagged = false;
    auto* timer = new QTimer(screen);
    QObject::connect(timer, &QTimer::timeout, [&, key, timer] {
      QPushButton* b = screen->ClickToShootButton();
      if (!screen->ClickToShootShown() || b == nullptr) return;
      timer->stop();
      timer->deleteLater();
      shown = true;
      const auto send = [b, key](QEvent::Type type, quint64 at, bool flagged) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), flagged);
        e.setTimestamp(at);
        QApplication::sendEvent(b, &e);
      };
      for (int i = 0; i < 3; ++i) send(QEvent::KeyPress, 5000 + 33 * i, true);
      keptByFlagged = screen->ClickToShootShown();
      for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, 6000 + 33 * i, false);
        send(QEvent::KeyPress, 6000 + 33 * i, false);
      }
      keptByUnflagged = screen->ClickToShootShown();
      send(QEvent::KeyRelease, 7000, false);  // let go ...
      send(QEvent::KeyPress, 7400, false);    // ... and pressed again
    });
    timer->start(5);
    // A shot that no key took is clicked at last, so a failure ends.
    bool clickedAtLast = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
      clickedAtLast = screen->ClickToShootShown();
      if (clickedAtLast) screen->ClickToShootButton()->click();
    });
    rescue.start(WaitLimitMs(5000));
    screen->Court()->Animation().BeginPlay(g);
    screen->Animate(s, PlayPresenter::Animation::Shot, 1);
    EXPECT_FALSE(clickedAtLast);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(keptByFlagged);
    EXPECT_TRUE(keptByUnflagged);
    EXPECT_FALSE(screen->ClickToShootShown());
  }
  delete screen;
}

// A desktop that shows the tip in its own box, as the program's does.
class TipBoxDesktop : public ScriptedDesktop {
 public:
  void TellWithoutWaiting(QWidget* parent, const QString& text, const QString& title, Icon icon) override {
    ScriptedDesktop::Tell(parent, text, title, icon);
    ui::Desktop::TellWithoutWaiting(parent, text, title, icon);
  }
};

// The tip comes after the first shot's click, in a box that leaves the game going (the shot's
// play ends while it is up); Enter, space or Esc on the box closes it and is no click of the
// next shot's button, which waits for its own key.
TEST(GameScreenAnimation, TheShotTipClosesByEnterSpaceOrEscapeAndTheNextShotStillWaits) {
  for (const int tipKey : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
    HalfCourtScreenGame f;
    TipBoxDesktop desktop;
    Session& s = f.Prepare("H", "C", 9);
    auto* screen = ClickToShootScreen(s, desktop, 0);
    ASSERT_TRUE(WaitUntilReady(*screen));
    Game& g = s.game;
    const auto shot = [&] {
      SetUpTheThree(g, "M3");
      g.Lines.BallPosition(1) = 6;
      g.Lines.PlayByPlayAnimationCodes[1] = 0;
      screen->Court()->Animation().BeginPlay(g);
    };
    const auto tipBox = [screen] { return screen->findChild<QMessageBox*>("TellWithoutWaiting"); };
    // Clicks the button once the wait shows it; counts the event loop's turns it waited.
    int turnsWaited = 0;
    bool clickOnShown = true;
    auto* clicker = new QTimer(screen);
    QObject::connect(clicker, &QTimer::timeout, [&] {
      if (!screen->ClickToShootShown()) return;
      if (++turnsWaited < 5 || !clickOnShown) return;
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
      QApplication::sendEvent(screen->ClickToShootButton(), &press);
    });
    clicker->start(1);

    shot();
    screen->Animate(s, PlayPresenter::Animation::Shot, 1);
    ASSERT_EQ(desktop.told.size(), 1u) << tipKey;
    QPointer<QMessageBox> box = tipBox();
    ASSERT_NE(box, nullptr) << "the play went on with the tip up " << tipKey;
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isModal());

    // The next shot waits while the tip is still up, and the key on the tip is not its click.
    clickOnShown = false;
    turnsWaited = 0;
    QTimer::singleShot(0, [&] {
      const auto closeTip = [&] {
        QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box.data();
        QKeyEvent press(QEvent::KeyPress, tipKey, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        if (box.isNull()) return;
        QKeyEvent release(QEvent::KeyRelease, tipKey, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
      };
      WaitFor([&] { return screen->ClickToShootShown(); }, 5000);
      closeTip();
      WaitFor([&] { return box.isNull() || !box->isVisible(); }, 5000);
      EXPECT_TRUE(box.isNull() || !box->isVisible()) << "the tip stays up after its key " << tipKey;
      WaitFor([] { return false; }, 50);
      EXPECT_TRUE(screen->ClickToShootShown()) << "the key that closed the tip took the shot " << tipKey;
      clickOnShown = true;
    });
    shot();
    screen->Animate(s, PlayPresenter::Animation::Shot, 1);
    EXPECT_GE(turnsWaited, 5) << tipKey;
    EXPECT_FALSE(screen->ClickToShootShown());
    EXPECT_FALSE(screen->pacer().Cancelled()) << tipKey;
    EXPECT_EQ(desktop.told.size(), 1u) << "no second tip " << tipKey;
    delete screen;
  }
}

// The play-by-play panel from its first row: a play that goes on past the visible rows moves
// every row up, the first included, and a fresh play clears them all (a first line left at the
// top headed the next team's fast break as if it were its own).
TEST(GameScreenAnimation, ThePlayByPlayPanelScrollsAndClearsFromItsFirstRow) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = new GameScreen(s, f.desktop);
  screen->pacer().SetTimeScale(0);
  screen->resize(1200, 900);
  screen->show();
  ASSERT_TRUE(WaitUntilReady(*screen));
  const int visible = screen->VisibleNarrationRows();
  ASSERT_GE(visible, 2);
  PresentationPlan plan;
  plan.ClearPanel = true;
  screen->BeginPlayDisplay(s, plan);
  const auto show = [&](int row, bool scroll, const std::string& caption) {
    PresentedLine line;
    line.Row = static_cast<std::int16_t>(row);
    line.ScrollFirst = scroll;
    line.Caption = caption;
    screen->ShowNarrationLine(s, line);
  };
  for (int row = 0; row <= visible; ++row) show(row, false, " line " + std::to_string(row));
  show(visible, true, " the next play's first line");
  EXPECT_EQ(screen->NarrationRow(0)->text().toStdString(), " line 1");
  EXPECT_EQ(screen->NarrationRow(visible - 1)->text().toStdString(), " line " + std::to_string(visible));
  EXPECT_EQ(screen->NarrationRow(visible)->text().toStdString(), " the next play's first line");

  screen->BeginPlayDisplay(s, plan);
  for (int row = 0; row <= visible; ++row) {
    EXPECT_TRUE(screen->NarrationRow(row)->text().isEmpty()) << row;
    EXPECT_FALSE(screen->NarrationRow(row)->isVisible()) << row;
  }
  delete screen;
}

// A shot's two lines shown with "In,Out,Three": the shot line is written, then the green
// button waits, and the line that tells the result (the ball at the basket) is written only
// after the click; that line's animation then draws the shot without a second wait.
TEST(GameScreenAnimation, TheShotsResultLineWaitsForTheClickToShoot) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = ClickToShootScreen(f, s, s.settings.EditionYear + 1);  // no tip
  ASSERT_TRUE(WaitUntilReady(*screen));
  ASSERT_TRUE(screen->Court()->FullCourtShown());
  Game& g = s.game;
  SetUpTheThree(g, "G3");
  g.Lines.BallPosition(1) = 2;
  g.Lines.BallPosition(2) = 6;
  g.Lines.PlayByPlayAnimationCodes[1] = g.Lines.PlayByPlayAnimationCodes[2] = 0;

  PresentationPlan& plan = g.Presentation;
  plan = PresentationPlan{};
  plan.Shown = true;
  plan.ClearPanel = true;
  plan.LineCount = 2;
  plan.Lines[0].Line = 1;
  plan.Lines[0].Row = 1;
  plan.Lines[0].Caption = " Smith fires from the corner";
  plan.Lines[1].Line = 2;
  plan.Lines[1].Row = 2;
  plan.Lines[1].Caption = " GOOD!";
  for (int k = 0; k < 2; ++k) plan.Lines[static_cast<std::size_t>(k)].AnimateShot = true;
  screen->BeginPlayDisplay(s, plan);

  int waits = 0;
  QString shotRow, resultRow;
  QTimer click;
  QObject::connect(&click, &QTimer::timeout, [&] {
    if (!screen->ClickToShootShown()) return;
    ++waits;
    shotRow = screen->NarrationRow(1)->text();
    resultRow = screen->NarrationRow(2)->isVisible() ? screen->NarrationRow(2)->text() : QString();
    screen->ClickToShootButton()->click();
  });
  click.start(5);
  PlayPresentation(s);
  click.stop();
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(shotRow.toStdString(), " Smith fires from the corner");
  EXPECT_TRUE(resultRow.isEmpty()) << resultRow.toStdString();
  EXPECT_EQ(screen->NarrationRow(2)->text().toStdString(), " GOOD!");
  EXPECT_EQ(screen->Court()->Animation().ClickToShootActive, 1);
  delete screen;
}

// While the green button waits, a click on a box line or a line-up row opens no player card
// (its game line would tell the shot's result); once the shot is seen it opens.
TEST(GameScreenAnimation, NoPlayerCardOpensWhileTheShotWaitsForItsClick) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = ClickToShootScreen(f, s, s.settings.EditionYear + 1);  // no tip
  ASSERT_TRUE(WaitUntilReady(*screen));
  Game& g = s.game;
  SetUpTheThree(g, "G3");
  g.Lines.BallPosition(1) = 6;
  g.Lines.PlayByPlayAnimationCodes[1] = 0;
  screen->Court()->Animation().BeginPlay(g);
  const QList<ui::GameBoxPanel*> panels = screen->findChildren<ui::GameBoxPanel*>();
  ASSERT_FALSE(panels.isEmpty());

  // A card that opens is modal: it is seen and closed by the next turn of its own loop.
  int cardsOpened = 0;
  auto clickALine = [&] {
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        ++cardsOpened;
        modal->close();
      }
    });
    emit panels.front()->playerClicked(1, 3);
    QApplication::processEvents();
  };
  bool clickedDuringTheWait = false;
  QTimer wait;
  QObject::connect(&wait, &QTimer::timeout, [&] {
    if (!screen->ClickToShootShown() || clickedDuringTheWait) return;
    clickedDuringTheWait = true;
    clickALine();
    screen->ClickToShootButton()->click();
  });
  wait.start(5);
  screen->Animate(s, PlayPresenter::Animation::Shot, 1);
  wait.stop();
  ASSERT_TRUE(clickedDuringTheWait);
  EXPECT_EQ(cardsOpened, 0);
  clickALine();
  EXPECT_EQ(cardsOpened, 1);
  delete screen;
}

// Nor does the "Box" button show the box while the green button waits (it holds the shot's
// result), as the menus' Box does not; once the shot is seen it does.
TEST(GameScreenAnimation, NoBoxOpensWhileTheShotWaitsForItsClick) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = ClickToShootScreen(f, s, s.settings.EditionYear + 1);  // no tip
  ASSERT_TRUE(WaitUntilReady(*screen));
  Game& g = s.game;
  SetUpTheThree(g, "G3");
  // The starting fives the tip would have kept: a box to show.
  for (int side = 1; side <= 2; ++side) g.Side(side).StartingLineups = g.Side(side).OnCourtLineups;
  ASSERT_NE(g.Side(1).StartingLineups[1], 0);
  g.Lines.BallPosition(1) = 6;
  g.Lines.PlayByPlayAnimationCodes[1] = 0;
  screen->Court()->Animation().BeginPlay(g);

  QPushButton* box = screen->findChild<QPushButton*>("BoxCommand");
  ASSERT_NE(box, nullptr);
  bool clickedDuringTheWait = false;
  std::size_t openedDuringTheWait = 0;
  QTimer wait;
  QObject::connect(&wait, &QTimer::timeout, [&] {
    if (!screen->ClickToShootShown() || clickedDuringTheWait) return;
    clickedDuringTheWait = true;
    const std::size_t before = f.desktop.opened.size();
    box->click();
    openedDuringTheWait = f.desktop.opened.size() - before;
    screen->ClickToShootButton()->click();
  });
  wait.start(5);
  screen->Animate(s, PlayPresenter::Animation::Shot, 1);
  wait.stop();
  ASSERT_TRUE(clickedDuringTheWait);
  EXPECT_EQ(openedDuringTheWait, 0u);
  const std::size_t before = f.desktop.opened.size();
  box->click();
  EXPECT_EQ(f.desktop.opened.size(), before + 1);
  delete screen;
}

// The program told to quit (a SIGTERM closes the main window, which ends the event loop) while
// the green button waits: the wait ends with no shot and no tip, and so do the waits after it.
TEST(GameScreenAnimation, TheClickToShootWaitEndsWhenTheProgramQuits) {
  HalfCourtScreenGame f;
  Session& s = f.Prepare("H", "C", 9);
  auto* screen = ClickToShootScreen(f, s, 0);
  ASSERT_TRUE(WaitUntilReady(*screen));
  ASSERT_TRUE(screen->Court()->FullCourtShown());
  Game& g = s.game;
  SetUpTheThree(g, "M3");
  g.Lines.BallPosition(1) = 6;
  g.Lines.PlayByPlayAnimationCodes[1] = 0;
  screen->Court()->Animation().BeginPlay(g);

  bool shown = false, quitAsked = false, returned = false;
  int waitsAfterQuit = 0;
  // A safety bound: a wait that spins after the quit is stopped here, and the test fails.
  screen->pacer().SetWaitObserver([&] {
    if (quitAsked && ++waitsAfterQuit == 1000) screen->pacer().Cancel();
  });
  QTimer quit;
  QObject::connect(&quit, &QTimer::timeout, [&] {
    if (!screen->ClickToShootShown()) return;
    shown = true;
    quit.stop();
    quitAsked = true;
    QCoreApplication::exit(0);
  });
  quit.start(5);
  QTimer::singleShot(0, [&] {
    screen->Animate(s, PlayPresenter::Animation::Shot, 1);
    returned = true;
    QCoreApplication::exit(0);
  });
  QCoreApplication::exec();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(returned);
  EXPECT_TRUE(screen->pacer().Cancelled());
  EXPECT_LT(waitsAfterQuit, 10);
  EXPECT_FALSE(screen->ClickToShootShown());
  EXPECT_TRUE(f.desktop.told.empty());  // no tip on the way out
  screen->pacer().SetWaitObserver(nullptr);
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
  DeleteScreenWhenLeaving leaving{screen};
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
