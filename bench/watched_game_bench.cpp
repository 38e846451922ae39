// Watches seeded computer-versus-computer games on the game screen (offscreen), every wait at
// zero length, and prints the longest stretch the engine ran without a visit of the event loop
// (the screen's responsiveness; goal under 16 ms) with the games' wall time.
// Usage: watched_game_bench [games] (default 3). With ZO_SCREENSHOT_DIR set, pictures of the
// first game's screen at fixed points of the game are saved there (the same game gives the
// same pictures, so two builds can be compared).
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/Session.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/game/GameScreen.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  zo::test::SetUpTestDataRoot();
  zo::test::HeadlessGames league({.teams = 4, .college = false, .seasonYear = 2010});
  zo::ui::Desktop desktop;

  double longest = 0;
  long long totalMs = 0;
  for (int game = 1; game <= games; ++game) {
    zo::Session& s = league.Prepare(static_cast<unsigned>(game), "C", "C");
    s.settings.SettingsRecord.PlayByPlaySpeed = 0;
    s.settings.SettingsRecord.PlayByPlayPause = 0;
    s.settings.SettingsRecord.Narrator = 0;
    s.settings.SettingsRecord.SoundEffects = 0;
    auto* screen = new zo::ui::GameScreen(s, desktop);
    screen->pacer().SetTimeScale(0);
    std::vector<int> shotsAt;
    if (game == 1 && qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) shotsAt = {20, 90, 200, 320};
    std::size_t nextShot = 0;
    screen->pacer().SetWaitObserver([&] {
      if (nextShot >= shotsAt.size() || s.game.GameEventCount < shotsAt[nextShot]) return;
      const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR");
      screen->grab().save(QString("%1/watched-event%2.png").arg(dir).arg(shotsAt[nextShot]));
      ++nextShot;
    });
    QTimer starter;
    QObject::connect(&starter, &QTimer::timeout, [screen] {
      // The finished game's box report (or the game-finished window) waits for the user.
      // Closed from the event loop, so a window that asks something on closing gets its own turn.
      if (QWidget* modal = QApplication::activeModalWidget()) QTimer::singleShot(0, modal, &QWidget::close);
      if (screen->StartButtonShown()) {
        screen->pacer().ResetStretch();
        screen->PauseButton()->click();
      }
    });
    starter.start(1);
    QElapsedTimer clock;
    clock.start();
    screen->show();
    while (!s.game.GameOver && clock.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double stretch = screen->pacer().LongestStretchMs();
    std::printf("game %d: %d-%d, %lld ms, longest stretch without the event loop %.3f ms\n", game,
                s.game.Side(1).GameScores, s.game.Side(2).GameScores, static_cast<long long>(clock.elapsed()),
                stretch);
    longest = std::max(longest, stretch);
    totalMs += clock.elapsed();
    delete screen;
  }
  std::printf("watched games: %d, wall time %lld ms, longest stretch without the event loop %.3f ms (goal < 16 ms)\n",
              games, totalMs, longest);
  zo::test::TearDownTestDataRoot();
  return 0;
}
