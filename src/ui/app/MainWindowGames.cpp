// The main window's ways into a game: the upcoming game's preview and Play Now, a saved game
// resumed, the set-up game played, and the front page painted again once the game screen goes.
#include "ui/app/MainWindow.h"
#include "ui/app/MainWindowParts.h"

#include <QObject>
#include <functional>
#include <string>

#include "app/GameLaunch.h"
#include "app/MainCommands.h"
#include "app/ResumeGame.h"
#include "data/LeagueDamage.h"
#include "game/setup/GameSetup.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/UpcomingGamePreview.h"
#include "ui/game/GameScreen.h"

namespace zo::ui {

using namespace main_window;

void MainWindow::PlayUpcomingGame(int scheduleIndex) {
  if (GameOpen()) return;
  if (TeamsNotSelected(s_.league, scheduleIndex)) {
    desktop_.Tell(this, kTeamsNotSelectedText, kTeamsNotSelectedTitle, Desktop::Icon::Warning);
    return;
  }
  if (LeagueFilesDamaged()) return;
  // The grid's hidden columns of the game's row hold its long betting line and its full date.
  const FrontPageState& news = s_.frontPage;
  std::string line, date;
  for (std::size_t row = 1; row < news.UpcomingGameRows.size(); ++row)
    if (news.UpcomingGameRows[row] == scheduleIndex) {
      line = news.UpcomingGamesGrid.Text(int(row), 3);
      date = news.UpcomingGamesGrid.Text(int(row), 4);
      break;
    }
  UpcomingGamePreview preview(PreviewOf(s_.league, scheduleIndex, line, date), this);
  preview.exec();
  if (preview.PreviewPlayNowChosen() != 1) return;
  SetUpPlayNow(s_, scheduleIndex);
  // The coaches and the game's options are chosen in the game preferences window.
  PlaySetUpGame();
  UpdateCommandStates();
}

void MainWindow::SetResumeChooser(std::function<std::string()> choose) {
  RegisterWindow("ZORESUMECHOICES", [this, choose = std::move(choose)] {
    for (const auto& problem : PrepareResume(s_)) desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Critical);
    return ResumeChosenGame(choose());
  });
}

bool MainWindow::LeagueFilesDamaged() {
  // A league game saves over the league's files: none is played while one of them is damaged.
  const std::string damaged = DamagedLeagueMessage(s_.league);
  if (damaged.empty()) return false;
  desktop_.Tell(this, Q(damaged), QString::fromLatin1(kLeagueFilesGoneTitle), Desktop::Icon::Warning);
  return true;
}

bool MainWindow::ResumeChosenGame(const std::string& boxFileName) {
  if (LeagueFilesDamaged()) return false;
  const ResumeResult r = ResumeSavedGame(s_, boxFileName, [this](const std::string& text, const std::string& title) {
    return desktop_.Ask(this, Q(text), Q(title), Desktop::Icon::Warning);
  });
  if (!r.Message.empty())
    desktop_.Tell(this, Q(r.Message), QStringLiteral("Resume Saved Game"), Desktop::Icon::Warning);
  if (r.status != ResumeResult::Status::Resumed && r.status != ResumeResult::Status::Finished) return false;
  // The coaches and the game's options can be changed before the game goes on; a game that
  // had ended shows them too, and goes no further.
  commands_.OpenWindow("ZOGAMEsetup");
  s_.app.RebuildNews = false;
  // The preferences may have called the game off (an internet host chose no side for the
  // opponent).
  if (r.status != ResumeResult::Status::Resumed || !s_.game.GameSessionOpen) return false;
  s_.game.GameRunning = 1;
  // The replay list goes on from the saved game's earlier plays, not from an empty list.
  RepaintFrontPageAfter(GameScreen::OpenResumed(s_, desktop_, this, r.ReplayLines));
  return true;
}

void MainWindow::PlaySetUpGame() {
  commands_.OpenWindow("ZOGAMEsetup");
  const PlayOutcome outcome = PlayPreparedGame(s_);
  if (outcome == PlayOutcome::GameScreen) {
    RepaintFrontPageAfter(GameScreen::Open(s_, desktop_, this));
  } else {
    // Played through (or called off in the preferences): no session stays open, and the page
    // shows the result.
    if (outcome == PlayOutcome::PlayedAtOnce)
      desktop_.Tell(this, Q(FinalScoreText(s_)), QStringLiteral("Game Over"), Desktop::Icon::Information);
    s_.game.GameSessionOpen = false;
    s_.app.RebuildNews = true;
    SetNews();
    PaintNews();
    UpdateCommandStates();
  }
}

void MainWindow::RepaintFrontPageAfter(GameScreen* screen) {
  // Closing a game holds the front page's paint back while the game is saved; once the screen
  // has gone, whatever the game came to (played out, or closed and saved to be resumed), the
  // page is rebuilt and painted.
  // A game played to its end only hides its screen, and the window manager need not hand the
  // main window the focus (which would rebuild it too): the page is rebuilt then as well, once
  // the engine's step that hid the screen is over.
  if (screen == nullptr) return;
  const auto rebuild = [this] {
    if (ended_ || GameOpen()) return;
    s_.app.RebuildNews = true;
    s_.app.SkipNewsPaint = 0;
    SetNews();
    PaintNews();
  };
  connect(screen, &QObject::destroyed, this, rebuild);
  connect(screen, &GameScreen::hiddenAtTheEnd, this, rebuild, Qt::QueuedConnection);
}

}  // namespace zo::ui
