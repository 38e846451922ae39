#pragma once
// Shared steps of the game-screen tests: settings that make a shown game quiet and quick, and
// the human side's decisions left to the computer's choices.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/game/GameScreen.h"

namespace zo::test {

// An opened screen is built in steps on the event loop: turns the loop until it is complete
// (and an opened coached game has started). False when it is not within `ms`.
inline bool WaitUntilReady(const ui::GameScreen& screen, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  const int limit = WaitLimitMs(ms);
  while (!screen.Ready() && clock.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 5);
  return screen.Ready();
}

// Deletes a screen still open when its test leaves early (a failed wait or check). Declared after
// the session's owner, it goes first: a screen left to a deferred delete would be deleted in a
// later test's event loop, and put the services back into a session that no longer exists.
struct DeleteScreenWhenLeaving {
  QPointer<ui::GameScreen>& screen;
  ~DeleteScreenWhenLeaving() { delete screen.data(); }
};

// A watched game waits for its green "Start": `starter` clicks it whenever the screen shows it,
// checking every 5 ms while it lives.
inline void ClickStartWhenShown(QTimer& starter, ui::GameScreen& screen) {
  QObject::connect(&starter, &QTimer::timeout, [&screen] {
    if (screen.StartButtonShown()) screen.PauseButton()->click();
  });
  starter.start(5);
}

// No play-by-play waits, anthem, narrator, sound effects or game-finished window.
inline void QuietGameSettings(SettingsRecord& set) {
  set.PlayByPlaySpeed = 0;
  set.PlayByPlayPause = 0;
  set.NationalAnthem = 0;
  set.Narrator = 0;
  set.SoundEffects = 0;
  // No star-play pop-up waits for its seconds.
  set.NotablesPause = 0;
  // No shot of a human side waits for the click to shoot (the screen's own test presses it).
  set.ClickToShoot = 0;
  // The end of a game shows the box report rather than the game-finished window, which waits
  // for the user.
  set.AutoBoxAfterGame = 1;
  // Reports (the finished game's box among them) open as documents, which a test's desktop
  // only records, rather than in a window that waits for the user.
  set.ReportStyle = 1;
  set.BoxReportStyle = 1;
}

// Neither court moves its players or the ball from spot to spot: for tests that follow the game
// and its windows rather than the court's pictures (each animated play paints its frames, which
// made a watched game take minutes of processor time on the offscreen platform).
inline void StillCourts(SettingsRecord& set) {
  set.BallMovement = 0;
  set.VideoChalkboard = 0;
}

// Clicks CPU, Continue, Free Throw or the defense panel's Ok, whichever the screen offers, at
// most `clicks` times, until the game is over or nothing is offered.
inline void PlayHumanSideByTheComputersChoices(ui::GameScreen& screen, const Session& s, int clicks) {
  QPushButton* defenseOk = screen.findChild<QPushButton*>("DefenseShape");
  for (int i = 0; i < clicks && !s.game.GameOver; ++i) {
    QPushButton* cpu = screen.Button(PlayButton::Computer);
    QPushButton* go = screen.Button(PlayButton::Continue);
    QPushButton* ft = screen.Button(PlayButton::FreeThrow);
    if (cpu->isEnabled()) cpu->click();
    else if (go->isEnabled()) go->click();
    else if (ft->isEnabled()) ft->click();
    else if (s.game.GameState == "DEFENSE-CALL" && defenseOk) defenseOk->click();
    else break;
  }
}

}  // namespace zo::test
