// The main window's league-folder commands: the playoff folder and the season-mode toggle, the
// All-Star folder, the tidying commands of the Utilities menu and the photo assignments of the
// User Mods menu. The rules are in core; this file asks the questions and shows the results.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <exception>
#include <string>

#include "data/LeagueTables.h"
#include "league/AllStarFolder.h"
#include "league/FolderMaintenance.h"
#include "league/PhotoAssignments.h"
#include "league/PlayoffFolder.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/FrontPage.h"
#include "ui/app/MainWindow.h"
#include "ui/league/LeagueFolderWindows.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// How long the window waits at most for the desktop to take a closed question's box away.
constexpr int kQuestionGoneMs = 250;

// Ends a wait once the window is shown again where something covered it.
class ExposeWait : public QObject {
 public:
  explicit ExposeWait(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose) loop_.quit();
    return false;  // the window paints the place as it always does
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

void MainWindow::LetQuestionGo() {
  QWindow* handle = windowHandle();
  if (handle == nullptr || !isVisible()) return;
  QEventLoop loop;
  ExposeWait wait(loop);
  handle->installEventFilter(&wait);
  QTimer::singleShot(kQuestionGoneMs, &loop, &QEventLoop::quit);
  // The activation the box's closing brings would repaint the page mid-command: the command
  // shows the league itself when it ends.
  const bool wasActivating = activating_;
  activating_ = true;
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  activating_ = wasActivating;
  handle->removeEventFilter(&wait);
}

void MainWindow::ShowActiveLeague() {
  s_.app.RebuildNews = true;
  s_.app.SkipNewsPaint = 0;
  s_.app.LeaderBoardsLoaded = 0;
  SetNews();
  PaintNews();
  SetCurrentLabel();
  UpdateCommandStates();
}

void MainWindow::RunPlayoffFolderCommand(PlayoffFolderCommand command) {
  if (GameOpen()) return;
  const PlayoffQuestion ask = [this](const std::string& q) {
    // Unplayed games are warned of; a missing playoff module is only offered.
    return desktop_.Ask(this, Q(q), Q(q), q == kNoPlayoffModuleQuestion ? Desktop::Icon::Question : Desktop::Icon::Warning);
  };
  bool busy = false;
  PlayoffFolderOptions options;
  // The steps' captions take the season-mode label's place while the folder is made.
  options.progress = [this, &busy](int, int, const std::string& caption) {
    if (!busy) {
      // The questions are answered and the work starts: the last one's box goes first, and the
      // wait shows.
      LetQuestionGo();
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    busy = true;
    SeasonModeLabel_->setText(Q(caption));
    SeasonModeLabel_->adjustSize();
    SeasonModeLabel_->repaint();
    return true;
  };
  PlayoffFolderSwitch r;
  switch (command) {
    case PlayoffFolderCommand::Create: r = CreatePlayoffFolderChecked(s_, ask, options); break;
    case PlayoffFolderCommand::Toggle: r = ToggleSeasonMode(s_, ask, options); break;
    case PlayoffFolderCommand::Button:
      r = zo::RunPlayoffFolderCommand(s_, FrontPage_->CreatePlayoffFolderCommand()->text().toStdString(), ask, options);
      break;
  }
  if (busy) QApplication::restoreOverrideCursor();
  if (!r.Message.empty())
    desktop_.Tell(this, Q(r.Message), Q(r.Message), r.Switched ? Desktop::Icon::Warning : Desktop::Icon::Critical);
  // The label shows the league's mode again, whatever happened.
  ShowActiveLeague();
}

void MainWindow::RegisterFolderCommands() {
  MainCommands& c = commands_;
  c.RegisterWindow("CreatePlayoffFolderMenu", [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Create); });
  c.RegisterWindow("SwtchToPlayoffsMenu", [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Toggle); });

  c.RegisterWindow("CreateAllStarFolderMenu", [this] {
    const AllStarFolderResult r = CreateAllStarFolder(s_, s_.frontPage.TeamGrid, [this](const std::string& q) {
      return desktop_.Ask(this, Q(q), Q(q), Desktop::Icon::Question);
    });
    if (!r.Message.empty()) desktop_.Tell(this, Q(r.Message), Q(r.Message), Desktop::IconOf(r.Kind));
    if (r.Opened) ShowActiveLeague();
  });

  c.RegisterWindow("CleanLeagueFolder", [this] {
    if (!desktop_.Ask(this, Q(kCleanFolderQuestion), Q(kCleanFolderQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string problem;
    try {
      CleanLeagueFolderRoutine(s_);
    } catch (const std::exception& e) {
      problem = std::string("The league folder could not be cleaned: ") + e.what();
    }
    QApplication::restoreOverrideCursor();
    s_.game.GameSessionOpen = false;
    ShowActiveLeague();
    if (!problem.empty()) desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Critical);
    else desktop_.Tell(this, Q(kFolderCleanedMessage), windowTitle(), Desktop::Icon::Information);
  });

  c.RegisterWindow("Clearlistofrecentseasons", [this] {
    try {
      ClearListOfRecentSeasons(s_);
    } catch (const std::exception& e) {
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
      return;
    }
    FillRecentList();
    desktop_.Tell(this, Q(kListClearedMessage), windowTitle(), Desktop::Icon::Information);
  });

  c.RegisterWindow("ClearOriginalTeamDesignationsMenu", [this] {
    if (!desktop_.Ask(this, Q(kClearOriginalTeamsQuestion), Q(kClearOriginalTeamsQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      ClearOriginalTeamAbbreviations(s_);
      QApplication::restoreOverrideCursor();
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    }
  });

  c.RegisterWindow("SavePlayerPhotoAssignmentsMenu", [this] {
    if (!desktop_.Ask(this, Q(kSavePhotosQuestion), Q(kSavePhotosQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      SavePhotoAssignments(s_.league);
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, Q(kPhotosSavedMessage), Q(kPhotosSavedMessage), Desktop::Icon::Information);
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    }
  });

  c.RegisterWindow("RestorePlayerPhotoAssignmentsMenu", [this] {
    if (!PhotoAssignmentsPresent(s_.league)) {
      desktop_.Tell(this, Q(PhotosNotFoundText(s_.league.LeagueFolder)), Q(kPhotosNotFoundTitle), Desktop::Icon::Warning);
      return;
    }
    if (!desktop_.Ask(this, Q(kRestorePhotosQuestion), Q(kRestorePhotosQuestion))) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
      RestorePhotoAssignments(s_.league);
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, Q(kPhotosRestoredMessage), Q(kPhotosRestoredMessage), Desktop::Icon::Information);
    } catch (const std::exception& e) {
      QApplication::restoreOverrideCursor();
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    }
    ShowActiveLeague();
  });

  // The windows that make, copy and delete whole league folders, each made at its first use and
  // kept; the front page follows the league each leaves active.
  auto draft = std::make_shared<DraftLeagueWindow*>(nullptr);
  c.RegisterWindow("ZoCreateNewDraftLeague", [this, draft] {
    if (!*draft) *draft = new DraftLeagueWindow(s_, desktop_, this);
    if ((*draft)->exec() == QDialog::Accepted) ShowActiveLeague();
  });
  auto copy = std::make_shared<CopyDatabaseWindow*>(nullptr);
  c.RegisterWindow("ZOCOPYDATABASE", [this, copy] {
    if (!*copy) *copy = new CopyDatabaseWindow(s_, desktop_, this);
    (*copy)->exec();
  });
  auto remove = std::make_shared<DeleteLeagueFolderWindow*>(nullptr);
  c.RegisterWindow("ZoDeleteLeagueFolders", [this, remove] {
    if (!*remove) *remove = new DeleteLeagueFolderWindow(s_, desktop_, this);
    (*remove)->exec();
  });

  // "Backup Current Database" opens the copy window once there is one.
  if (c.Registered("ZOCOPYDATABASE"))
    c.RegisterWindow("COPYCURRENTDATABASE", [this] {
      commands_.OpenWindow("ZOCOPYDATABASE");
      LoadLeagueTeams(s_);
      ShowActiveLeague();
    });
}

}  // namespace zo::ui
