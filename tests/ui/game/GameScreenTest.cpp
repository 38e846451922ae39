// The game screen opened on a game between two teams of a test league: coached with Continue
// and CPU, closed with No and with Yes, and a computer game watched to its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/EngineServices.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "game/GameDisplay.h"
#include "season/PostGameUpdate.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

struct ScreenGame {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;

  Session& Prepare(const char* visitor, const char* home, unsigned seed = 7) {
    Session& s = games.Prepare(seed, visitor, home);
    SettingsRecord& set = s.settings.SettingsRecord;
    QuietGameSettings(set);
    StillCourts(set);
    return s;
  }
  std::vector<std::string> Films() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(games.league().folder))
      if (e.path().extension() == ".flm") out.push_back(e.path().filename().string());
    return out;
  }
};

// Runs the event loop until `done` or `ms` pass.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// The bench panel that opens before the tip, closed by its X, stays closed through the
// Continues to the tip, the one that plays the anthem included.
TEST(GameScreen, TheBenchClosedBeforeTheTipStaysClosedUntilTheGameStarts) {
  for (const int anthem : {0, 1}) {
    SCOPED_TRACE(anthem ? "with the anthem" : "no anthem");
    ScreenGame f;
    Session& s = f.Prepare("H", "C");
    s.settings.SettingsRecord.BenchScreenPeriodStart = 1;
    s.settings.SettingsRecord.NationalAnthem = static_cast<std::uint8_t>(anthem);
    // The home team's anthem has a sound to play (one without takes no Continue).
    SideTeam(s, 2).AnthemIndex = 0;
    s.settings.SoundsFolder = zo::test::FreshFolder("sounds").string();
    for (int slot = 0; slot < kSoundSlots; ++slot) s.settings.SettingsRecord.SoundFile(21, slot) = "anthem";
    std::ofstream(std::filesystem::path(s.settings.SoundsFolder) / "anthem.mp3") << "mp3";
    QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
    DeleteScreenWhenLeaving leaving{screen};
    ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
    screen->pacer().SetTimeScale(0);
    ASSERT_EQ(s.game.GameState, "JUMPBALL-1");
    ASSERT_TRUE(screen->DeadBallBenchShown()) << "the period's start opens the bench";
    QPushButton* close = screen->findChild<QPushButton*>("DeadballBenchXlabel");
    ASSERT_TRUE(close);
    close->click();
    ASSERT_FALSE(screen->DeadBallBenchShown());
    int clicks = 0;
    while (!s.game.GameStarted && clicks < 4) {
      screen->Button(PlayButton::Continue)->click();
      ++clicks;
      if (!s.game.GameStarted) {
        EXPECT_FALSE(screen->DeadBallBenchShown()) << "after Continue " << clicks << ", state " << s.game.GameState.view();
      }
    }
    EXPECT_TRUE(s.game.GameStarted);
    EXPECT_EQ(clicks, anthem ? 2 : 1) << "Continues to the tip";
    s.game.Side(1).CoachTypes = "H";
    f.desktop.Answer(true);
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST(GameScreen, CoachedGameOpensWaitingForContinue) {
  ScreenGame f;
  Session& s = f.Prepare("H", "C");
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
  ASSERT_TRUE(screen);
  screen->pacer().SetTimeScale(0);
  // The caption names the date, the two teams with their records and the arena.
  EXPECT_EQ(screen->windowTitle().toStdString(), GameWindowCaption(s));
  EXPECT_NE(screen->windowTitle().indexOf(" vs "), -1);
  EXPECT_EQ(s.view, screen.data());
  EXPECT_EQ(s.game.GameState, "JUMPBALL-1");
  EXPECT_EQ(screen->Prompt(), "Click 'Continue' To Begin Game.");
  EXPECT_TRUE(screen->Button(PlayButton::Continue)->isEnabled());
  EXPECT_FALSE(screen->Button(PlayButton::Drive)->isEnabled());
  EXPECT_EQ(screen->findChildren<QAction*>(QRegularExpression("^ZoomMenu")).size(), 17);
  EXPECT_EQ(screen->findChild<QAction*>("ZoomMenu16")->text(), "4th Period - 30 Seconds");
  ASSERT_NE(screen->NarrationRow(50), nullptr);

  // Continue leaves the first jump-ball state; the computer's home side then runs the tip.
  screen->Button(PlayButton::Continue)->click();
  EXPECT_NE(s.game.GameState, "JUMPBALL-1");
  EXPECT_TRUE(s.game.GameStarted);
  // The tip's narration reached the panel.
  bool shown = false;
  for (int row = 1; row < GameScreen::kNarrationRows; ++row) shown |= !screen->NarrationRow(row)->text().isEmpty();
  EXPECT_TRUE(shown);

  // The human side's decisions go on with CPU until the game has moved well on.
  PlayHumanSideByTheComputersChoices(*screen, s, 60);
  EXPECT_LT(s.game.GameClock, 7200);
  EXPECT_GT(s.game.Side(1).GameScores + s.game.Side(2).GameScores, 0);

  if (const char* shot = std::getenv("ZO_GAME_SCREENSHOT")) {
    screen->resize(1200, 900);
    QApplication::processEvents();
    screen->grab().save(QString::fromUtf8(shot));
  }
  s.game.Side(1).CoachTypes = "H";  // the close below resets it anyway
  f.desktop.Answer(true);
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GameScreen, CloseWithNoChangesNothingYesSavesThePlainNamedFilm) {
  ScreenGame f;
  Session& s = f.Prepare("H", "C");
  SideTeam(s, 1).City = "Old/Town";  // a city typed with a separator
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  EXPECT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->Button(PlayButton::Continue)->click();
  const GameCode state = s.game.GameState;

  f.desktop.Answer(false);
  EXPECT_FALSE(screen->close());
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(f.desktop.asked, std::vector<QString>{"Are you sure?"});
  EXPECT_TRUE(s.game.GameSessionOpen);
  EXPECT_EQ(s.game.GameState, state);
  EXPECT_TRUE(f.Films().empty());

  f.desktop.Answer(true);
  EXPECT_TRUE(screen->close());
  WaitFor([&screen] { return screen.isNull(); }, 2000);
  EXPECT_TRUE(screen.isNull());  // deleted once closed
  const std::vector<std::string> films = f.Films();
  ASSERT_EQ(films.size(), 1u);
  EXPECT_EQ(films[0].find('/'), std::string::npos);
  EXPECT_NE(films[0].find(" @ "), std::string::npos);
  EXPECT_FALSE(s.game.GameSessionOpen);
  EXPECT_EQ(s.game.Side(2).CoachTypes, "H");
  EXPECT_EQ(s.view, nullptr);  // the session has no screen any more
}

// An opened screen shows a bare frame at once and builds its controls over later turns of the
// event loop; its game starts only once the window is complete.
TEST(GameScreen, AnOpenedScreenIsCompleteBeforeItsGameStarts) {
  for (const bool watched : {false, true}) {
    SCOPED_TRACE(watched ? "watched" : "coached");
    ScreenGame f;
    Session& s = f.Prepare(watched ? "C" : "H", "C");
    ASSERT_FALSE(s.game.GameSessionOpen);
    QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
    DeleteScreenWhenLeaving leaving{screen};
    int readySignals = 0;
    QObject::connect(screen.data(), &GameScreen::ready, [&] {
      ++readySignals;
      // Complete when told: the play buttons are there.
      EXPECT_NE(screen->Button(PlayButton::Continue), nullptr);
    });
    screen->pacer().SetTimeScale(0);
    // The controls built while the frame showed are shown, as showing the window shows them;
    // those hidden on purpose stay hidden.
    const auto lookAtTheControls = [&screen] {
      for (const char* name : {"ScoreBoardPicture", "GameGrid1", "GameGrid2", "GamescreenTab", "PlayByPlayPanel",
                               "ContinueCommand", "CourtPicture", "GameMenuBar", "PBPlabel0"}) {
        const auto* w = screen->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(w->isVisible()) << name;
      }
      EXPECT_FALSE(screen->findChild<QWidget*>("PBPlabel1")->isVisible());
      EXPECT_FALSE(screen->findChild<QWidget*>("ArenaImage")->isVisible());
    };
    // The watched game waits for its green Start inside the engine's wait, which may run within
    // the loop turned here: looked at, and the window closed, from a timer. The coached one is
    // closed once looked at below.
    bool startShown = false, lookedAt = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      if (screen.isNull() || !screen->Ready() || !(watched ? screen->StartButtonShown() : lookedAt)) return;
      closer.stop();
      startShown = screen->StartButtonShown();
      if (watched) lookAtTheControls();
      f.desktop.Answer(true);
      screen->close();
    });
    closer.start(5);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(screen->Ready());
    EXPECT_FALSE(s.game.GameSessionOpen);
    EXPECT_TRUE(screen->Prompt().isEmpty());
    EXPECT_FALSE(screen->StartButtonShown());
    if (!watched) {
      ASSERT_TRUE(WaitUntilReady(*screen));
      lookAtTheControls();
      EXPECT_TRUE(s.game.GameSessionOpen);
      EXPECT_EQ(screen->Prompt(), "Click 'Continue' To Begin Game.");
      EXPECT_TRUE(screen->Button(PlayButton::Continue)->isEnabled());
      lookedAt = true;
    }
    EXPECT_TRUE(WaitFor([&screen] { return screen.isNull(); }, 20000));
    EXPECT_EQ(readySignals, 1);
    EXPECT_EQ(startShown, watched);
    EXPECT_EQ(s.view, nullptr);
  }
}

// A click in the first moments, while the screen is still being completed, is not lost: it
// is acted on once the game has started (Continue leaves the opening jump ball).
TEST(GameScreen, AClickWhileTheScreenOpensIsActedOnOnceTheGameHasStarted) {
  ScreenGame f;
  Session& s = f.Prepare("H", "C");
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->pacer().SetTimeScale(0);
  bool clicked = false;
  ASSERT_TRUE(WaitFor(
      [&] {
        if (screen->Ready()) return true;
        QPushButton* go = screen->findChild<QPushButton*>("ContinueCommand");
        if (!go || !go->isVisible() || !go->isEnabled()) return false;
        go->click();
        clicked = true;
        return true;
      },
      20000));
  ASSERT_TRUE(clicked) << "the screen was complete before its Continue could be clicked";
  EXPECT_FALSE(screen->Ready());
  ASSERT_TRUE(WaitUntilReady(*screen));
  EXPECT_TRUE(s.game.GameStarted);
  EXPECT_NE(s.game.GameState, "JUMPBALL-1") << "the click left the opening jump ball";
  f.desktop.Answer(true);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closed while it is still being built (at once, or after some of its steps): the rest is
// built, the game is not started and the session ends as a close before the start does.
TEST(GameScreen, ClosingWhileTheScreenOpensEndsTheSessionWithoutAGame) {
  for (const bool watched : {false, true})
    for (const int turns : {0, 1, 3}) {
      SCOPED_TRACE(std::string(watched ? "watched" : "coached") + ", turns " + std::to_string(turns));
      ScreenGame f;
      Session& s = f.Prepare(watched ? "C" : "H", "C");
      QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
      DeleteScreenWhenLeaving leaving{screen};
      screen->pacer().SetTimeScale(0);
      for (int i = 0; i < turns; ++i) QApplication::processEvents();
      ASSERT_FALSE(screen->Ready());
      f.desktop.Answer(true);
      EXPECT_TRUE(screen->close());
      EXPECT_TRUE(WaitFor([&screen] { return screen.isNull(); }, 10000));
      EXPECT_EQ(f.desktop.asked, std::vector<QString>{"Are you sure?"});
      EXPECT_FALSE(s.game.GameStarted);
      EXPECT_FALSE(s.game.GameSessionOpen);
      EXPECT_EQ(s.view, nullptr);
      // Nothing queued by the opening runs after the window has gone.
      QApplication::processEvents();
      EXPECT_FALSE(s.game.GameStarted);
    }
}

// While the engine runs a click's plays no play button (nor Burn, Force 3, Hold or the bench) is
// live or green (a click then could not act); at the next decision the buttons it offers are live and
// green again.
TEST(GameScreen, NoPlayButtonIsLiveWhileTheEngineRuns) {
  ScreenGame f;
  Session& s = f.Prepare("C", "H");
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  const PlayButton all[] = {PlayButton::Continue, PlayButton::Computer, PlayButton::Shoot,
                            PlayButton::Drive,    PlayButton::Pass,     PlayButton::Fastbreak,
                            PlayButton::FreeThrow, PlayButton::QuickPass, PlayButton::Timeout};
  const auto live = [&] {
    std::string names;
    for (PlayButton b : all) {
      const QPushButton* button = screen->Button(b);
      if (button->isEnabled() || button->styleSheet().contains("rgb(0, 192, 0)"))
        names += button->objectName().toStdString() + " ";
    }
    for (const char* call : {"BurnCommand", "Force3Command", "HoldBallCommand", "BenchCommand"})
      if (screen->findChild<QPushButton*>(call)->isEnabled()) names += std::string(call) + " ";
    return names;
  };
  int waits = 0;
  std::string liveWhileRunning;
  screen->pacer().SetWaitObserver([&] {
    if (!screen->EngineRunning()) return;
    ++waits;
    if (liveWhileRunning.empty()) liveWhileRunning = live();
  });
  int decisions = 0;
  for (int click = 0; click < 12 && !s.game.GameOver; ++click) {
    if (s.game.GameState != "DEFENSE-CALL") {
      ++decisions;
      EXPECT_FALSE(live().empty()) << "the decision's buttons, at click " << click;
    }
    PlayHumanSideByTheComputersChoices(*screen, s, 1);
  }
  screen->pacer().SetWaitObserver(nullptr);
  EXPECT_GE(decisions, 4);
  EXPECT_GT(waits, 0);
  EXPECT_EQ(liveWhileRunning, "") << "live while the engine ran";
}

// A watched computer game: the screen starts it once up, waits for the green Start, and the
// computer plays it to the end on the event loop.
TEST(GameScreen, WatchesAComputerGameToTheEnd) {
  ScreenGame f;
  Session& s = f.Prepare("C", "C", 11);
  QPointer<GameScreen> screen = new GameScreen(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->pacer().SetTimeScale(0);
  QTimer starter;
  int startClicks = 0;
  QObject::connect(&starter, &QTimer::timeout, [&] {
    if (screen->StartButtonShown()) {
      ++startClicks;
      screen->PauseButton()->click();
    }
  });
  starter.start(5);
  screen->show();
  EXPECT_FALSE(s.game.GameStarted);  // the start waits for the event loop
  EXPECT_TRUE(WaitFor([&s] { return s.game.GameOver; }, 120000));
  EXPECT_EQ(startClicks, 1);
  EXPECT_GE(s.game.Period, 4);
  EXPECT_NE(s.game.Side(1).GameScores, s.game.Side(2).GameScores);
  EXPECT_FALSE(screen->EngineRunning());
  // The finished game's box report is shown from the report file.
  ASSERT_FALSE(f.desktop.opened.empty());
  EXPECT_TRUE(f.desktop.opened.back().endsWith("ZPC.txt")) << f.desktop.opened.back().toStdString();
  delete screen.data();
  EXPECT_EQ(s.view, nullptr);
}

// The finished game's box report, written by the program's own writer: shown from the file when
// written; told, never shown from the file an earlier game left, when it cannot be written.
TEST(GameScreen, TheBoxReportIsShownOnlyWhenWritten) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "written" : "not written");
    ScreenGame f;
    Session& s = f.Prepare("C", "C", 11);
    s.services.WriteBoxReport = DefaultEngineServices().WriteBoxReport;
    const std::filesystem::path report = ReportFilePath(s.league);
    std::filesystem::remove(report);
    // A folder of the report's own name: the file cannot be written.
    if (!writable) std::filesystem::create_directories(report);
    QPointer<GameScreen> screen = new GameScreen(s, f.desktop);
    DeleteScreenWhenLeaving leaving{screen};
    screen->pacer().SetTimeScale(0);
    QTimer starter;
    ClickStartWhenShown(starter, *screen);
    screen->show();
    ASSERT_TRUE(WaitFor([&] { return s.game.GameOver && !s.game.GameSessionOpen && !screen->EngineRunning(); }, 120000));
    if (writable) {
      EXPECT_TRUE(f.desktop.told.empty());
      ASSERT_EQ(f.desktop.opened.size(), 1u);
      EXPECT_TRUE(f.desktop.opened[0].endsWith("ZPC.txt")) << f.desktop.opened[0].toStdString();
    } else {
      EXPECT_TRUE(f.desktop.opened.empty());
      ASSERT_EQ(f.desktop.told.size(), 1u);
      EXPECT_TRUE(f.desktop.told[0].startsWith("The box score was not written")) << f.desktop.told[0].toStdString();
    }
    delete screen.data();
    std::filesystem::remove_all(report);
  }
}

// Closing while the computer plays: the game stops at the driver's next pass and the window
// closes after the engine is back.
TEST(GameScreen, CloseDuringAWatchedGameStopsTheEngineFirst) {
  ScreenGame f;
  Session& s = f.Prepare("C", "C", 12);
  QPointer<GameScreen> screen = new GameScreen(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->pacer().SetTimeScale(0);
  bool asked = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (screen.isNull()) return;
    if (screen->StartButtonShown()) screen->PauseButton()->click();
    else if (s.game.GameStarted && s.game.Period >= 2 && !asked) {
      asked = true;
      f.desktop.Answer(true);
      screen->close();
    }
  });
  closer.start(5);
  screen->show();
  EXPECT_TRUE(WaitFor([&screen] { return screen.isNull(); }, 120000));
  EXPECT_TRUE(asked);
  EXPECT_FALSE(s.game.GameOver);
  EXPECT_FALSE(s.game.GameSessionOpen);
  EXPECT_EQ(s.game.AutoPlayStopRequested, 0);
  EXPECT_EQ(f.Films().size(), 1u);
}

// The post-game update as the screen runs it: on a thread of its own, once, while the window's
// event loop keeps turning and its input is ignored. `Stalled` holds the update until the
// event loop has turned a few times (at most 10 s), so a run on the screen's thread shows.
struct PostGameProbe {
  std::atomic<int> loopTurns{0};
  std::atomic<int> calls{0};
  std::atomic<bool> turnedDuring{false};
  std::atomic<bool> release{false};  // no more turns to wait for (the window is closing)
  std::thread::id thread;

  // The real update (test games run without one) behind the probe.
  void Install(Session& s) {
    s.services.ProcessGameResults = [this](Session& game) {
      ++calls;
      thread = std::this_thread::get_id();
      const int from = loopTurns.load();
      QElapsedTimer t;
      t.start();
      while (loopTurns.load() < from + 3 && !release.load() && t.elapsed() < 10000) std::this_thread::yield();
      turnedDuring = loopTurns.load() >= from + 3;
      ProcessGameResults(game);
    };
  }
};

TEST(GameScreen, ThePostGameUpdateRunsOffTheWindowsThreadOnceWithTheWindowLive) {
  ScreenGame f;
  Session& s = f.Prepare("C", "C", 11);
  PostGameProbe probe;
  probe.Install(s);
  QPointer<GameScreen> screen = new GameScreen(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->pacer().SetTimeScale(0);
  bool sawLent = false, clickActed = false;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++probe.loopTurns;
    if (screen->StartButtonShown()) screen->PauseButton()->click();
    if (!screen->SessionLent()) return;
    sawLent = true;
    // A click meanwhile never reaches the window's controls.
    QPushButton* pause = screen->PauseButton();
    const bool visible = pause->isVisible();
    pause->show();
    QObject::connect(pause, &QPushButton::clicked, &ticker, [&clickActed] { clickActed = true; });
    const QPointF at(pause->width() / 2.0, pause->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, pause->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, pause->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pause, &press);
    QApplication::sendEvent(pause, &release);
    pause->setVisible(visible);
  });
  ticker.start(1);
  screen->show();
  ASSERT_TRUE(WaitFor([&s] { return s.game.GameOver && s.game.GameResultsProcessed; }, 120000));
  ticker.stop();
  EXPECT_EQ(probe.calls.load(), 1);
  EXPECT_NE(probe.thread, std::this_thread::get_id());
  EXPECT_TRUE(probe.turnedDuring.load());
  EXPECT_TRUE(sawLent);
  EXPECT_FALSE(clickActed);
  EXPECT_FALSE(screen->SessionLent());
  // The box report is shown after.
  ASSERT_FALSE(f.desktop.opened.empty());
  EXPECT_TRUE(f.desktop.opened.back().endsWith("ZPC.txt")) << f.desktop.opened.back().toStdString();
  delete screen.data();
  EXPECT_EQ(s.view, nullptr);
}

// Closing the window while the post-game update runs: the update finishes once, then the
// window closes as it does after a game.
TEST(GameScreen, CloseDuringThePostGameUpdateWaitsForItAndCountsTheGameOnce) {
  ScreenGame f;
  Session& s = f.Prepare("C", "C", 11);
  PostGameProbe probe;
  probe.Install(s);
  QPointer<GameScreen> screen = new GameScreen(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->pacer().SetTimeScale(0);
  bool closed = false;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    ++probe.loopTurns;
    if (screen.isNull()) return;
    if (screen->StartButtonShown()) screen->PauseButton()->click();
    if (screen->SessionLent() && !closed) {
      closed = true;
      f.desktop.Answer(true);
      screen->close();
      probe.release = true;
    }
  });
  ticker.start(1);
  screen->show();
  EXPECT_TRUE(WaitFor([&screen] { return screen.isNull(); }, 120000));
  ticker.stop();
  EXPECT_TRUE(closed);
  EXPECT_EQ(probe.calls.load(), 1);
  EXPECT_TRUE(s.game.GameResultsProcessed);
  EXPECT_EQ(s.view, nullptr);
}

// A side over its roster limits is asked about at the tip, with the warning icon (no failure is
// told); a No leaves the game at the tip.
TEST(GameScreen, ASideOverItsRosterLimitIsWarnedOfAtTheTip) {
  ScreenGame f;
  Session& s = f.Prepare("H", "C");
  s.league.RulesRecord.ActiveRosterLimit = 9;
  QPointer<GameScreen> screen = GameScreen::Open(s, f.desktop);
  DeleteScreenWhenLeaving leaving{screen};
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  f.desktop.Answer(false);
  screen->Button(PlayButton::Continue)->click();
  ASSERT_EQ(f.desktop.asked.size(), 1u);
  EXPECT_TRUE(f.desktop.asked[0].contains(" over the ACTIVE roster limit!")) << f.desktop.asked[0].toStdString();
  EXPECT_EQ(f.desktop.askedIcons[0], zo::ui::Desktop::Icon::Warning);
  EXPECT_EQ(s.game.GameState, "JUMPBALL-1");
  f.desktop.Answer(true);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test

