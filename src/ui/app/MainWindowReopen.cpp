// The main window once a damaged file of the league is put back from a copy: every window of the
// league is closed, and when their loops are done and no command of the main window is under way
// the league is opened again from its files (app/LeagueReopen.h) and the user is told so. What the
// windows held was read while the file was damaged: nothing of it is saved (the core refuses it).
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

#include "app/LeagueReopen.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/MainWindow.h"
#include "ui/app/MainWindowParts.h"

namespace zo::ui {

namespace {

// The windows the league's commands opened: every visible window but the main one and the
// passing ones (menus, tips, the splash).
std::vector<QWidget*> LeagueWindows(const QWidget* main) {
  std::vector<QWidget*> out;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == main || !w->isVisible()) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen) continue;
    out.push_back(w);
  }
  return out;
}

}  // namespace

bool MainWindow::ReopenIfPutBack() {
  if (ended_ || !s_.league.Damage.readWhileDamaged) return false;
  // A game being played ends first.
  if (s_.game.GameSessionOpen && s_.game.GameStarted && !s_.game.GameOver) return false;
  if (!reopenFailedAt_.empty() && reopenFailedAt_ == s_.league.Damage.inputs) return false;
  if (!LeagueDueToReopen(s_)) return false;

  const std::vector<QWidget*> open = LeagueWindows(this);
  // A message the user has not read yet (a refusal, a question of a command) waits for him.
  for (QWidget* w : open)
    if (qobject_cast<QMessageBox*>(w)) return false;
  // Closed as they stand, past their own close steps: a window's save on closing, or its question
  // whether to close without one, would only be refused.
  for (QWidget* w : open) {
    if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->done(QDialog::Rejected);
    else w->hide();
  }
  // Opened again once the windows' loops and the commands that opened them are done.
  if (!open.empty() || commandsRunning_ > 0 || QThread::currentThread()->loopLevel() > 1) return false;

  const LeagueReopened reopened = ReopenLeagueOnly(s_);
  if (!reopened.reopened) {
    reopenFailedAt_ = s_.league.Damage.inputs;
    if (!reopened.message.empty())
      desktop_.Tell(this, Q(reopened.message), QString::fromUtf8(kLeagueOpenedAgainTitle), Desktop::Icon::Critical);
    return false;
  }
  reopenFailedAt_.clear();
  SetNews();
  PaintNews();
  SetCurrentLabel();
  UpdateCommandStates();
  desktop_.Tell(this, Q(reopened.message), QString::fromUtf8(kLeagueOpenedAgainTitle), Desktop::Icon::Information);
  return true;
}

}  // namespace zo::ui
