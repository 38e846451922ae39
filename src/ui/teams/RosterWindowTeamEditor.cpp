// The roster window's way into the team editor: the Team menu's and the button's "Modify
// Team", and a click on the team, coach or arena label. The editor opens in team scope on the
// roster's own team and block, and saves only the team records on its Ok; the roster saves its
// players as it always does.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <exception>

#include "data/SettingsFile.h"
#include "session/Session.h"
#include "teams/RosterOpeners.h"
#include "ui/app/Desktop.h"
#include "ui/game/GameScreen.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"

namespace zo::ui {

namespace {

// Runs `open` on a left click of the watched labels.
class LabelClicks : public QObject {
 public:
  LabelClicks(QObject* parent, std::function<void()> open) : QObject(parent), open_(std::move(open)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      open_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> open_;
};

}  // namespace

void RosterWindow::WireTeamEditor() {
  const RosterOpener* opener = FindRosterOpener("MODIFYTEAMMENU");
  if (opener == nullptr || !opener->built) return;
  if (auto* team = findChild<QMenu*>("TEAMMENU"))
    for (QAction* a : team->actions())
      if (a->text() == opener->caption) {
        a->setObjectName(opener->control);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, &RosterWindow::OpenTeamEditor);
      }
  if (auto* button = findChild<QPushButton*>("ModifyTeamCommand")) {
    button->setEnabled(true);
    connect(button, &QPushButton::clicked, this, &RosterWindow::OpenTeamEditor);
  }
  auto* clicks = new LabelClicks(this, [this] { OpenTeamEditor(); });
  for (const char* name : {"TeamLabel", "CoachLabel", "ArenaLabel"})
    if (QLabel* label = Label(name)) {
      label->installEventFilter(clicks);
      label->setCursor(Qt::PointingHandCursor);
    }
}

void RosterWindow::OpenTeamEditor() {
  const int team = roster_->team();
  if (team < 1 || team > kLeagueTeamSlots) return;
  s_.settings.SettingsRecord.RosterTab = static_cast<std::uint8_t>(roster_->tab());
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const std::exception&) {
    // The tab is kept in memory; the next save of the settings writes it.
  }
  ShowTeamEditor(this, s_, desktop_, TeamEditScope::Team, team, roster_->side(), reports_);
  // A team changed during a game shows its new court, colours and pictures at once.
  if (s_.game.GameSessionOpen)
    if (auto* screen = dynamic_cast<GameScreen*>(s_.view)) screen->ReloadCourtPictures();
}

}  // namespace zo::ui
