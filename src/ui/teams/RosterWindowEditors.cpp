// The Team menu's "Edit " entries of the roster window: each runs through the openers' table
// (teams/RosterOpeners.h), which checks before, and says what to do after, the window it opens.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "session/Session.h"
#include "teams/RosterMoves.h"
#include "teams/RosterOpeners.h"
#include "ui/app/Desktop.h"
#include "ui/teams/CompactCardsWindow.h"
#include "ui/teams/DailyLineupsWindow.h"
#include "ui/teams/DefaultRatingsDialog.h"
#include "ui/teams/GamePlanWindow.h"
#include "ui/teams/MovePlayersDialog.h"
#include "ui/teams/PlayerPhotosWindow.h"
#include "ui/teams/PrintPlayerCardsWindow.h"
#include "ui/teams/RatingsGridWindow.h"
#include "ui/teams/RosterEditDialogs.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamStatsDialog.h"
#include "ui/teams/UsageWindow.h"

namespace zo::ui {

void RosterWindow::WireEditors() {
  // The "Edit " entries, the Team menu's own entries that open a window, and the Player menu's
  // "Modify Player": all run through the same table.
  QList<QAction*> entries;
  if (auto* team = findChild<QMenu*>("TEAMMENU"))
    for (QAction* a : team->actions()) {
      if (a->menu() == nullptr) entries << a;
      else if (a->text() == "Edit ") entries << a->menu()->actions();
    }
  if (playerMenu_ != nullptr) entries << playerMenu_->actions();
  for (QAction* entry : entries) {
    for (const RosterOpener& o : kRosterOpeners) {
      if (entry->text() != o.caption) continue;
      entry->setObjectName(o.control);
      if (!o.built) break;
      editEntries_ << entry;
      const char* control = o.control;
      connect(entry, &QAction::triggered, this, [this, control] { RunOpener(control); });
      break;
    }
  }
  // The Coach menu's "Game Plan" (the button beside the rotation grid runs the same opener)
  // and "Daily Lineups" (painted with the menus: not during a game session).
  if (auto* coach = findChild<QMenu*>("CoachMenu")) {
    for (QAction* entry : coach->actions()) {
      if (entry->text() == "Game Plan") {
        entry->setObjectName("GamePlanMenu2");
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this] { RunOpener("GamePlanMenu2"); });
      } else if (entry->text() == "Daily Lineups") {
        entry->setObjectName("DailyLineupsMenu");
        connect(entry, &QAction::triggered, this, [this] { RunOpener("DailyLineupsMenu"); });
      } else if (entry->text() == "Player Usage and Availability") {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this] { RunOpener("PlayerUsageCommand"); });
      }
    }
  }
}

void RosterWindow::PaintEditors() {
  const bool usable = roster_->Menus().playerEdits;
  // The player editor is the main window's, opened by its name: none without a main window.
  for (QAction* a : editEntries_)
    a->setEnabled(usable && (a->objectName() != "ModifyPlayerMenu" || s_.app.OpenWindow != nullptr));
  if (auto* daily = findChild<QAction*>("DailyLineupsMenu")) daily->setEnabled(roster_->Menus().dailyLineups);
}

bool RosterWindow::OpenPlayerEditor(int slot) {
  s_.app.PlayerEditSide = roster_->side();
  s_.app.PlayerEditSlot = slot;
  s_.app.PlayerEditTeam = roster_->team();
  return s_.app.OpenWindow != nullptr && s_.app.OpenWindow("ZoModifyPlayer");
}

void RosterWindow::RunOpener(const char* control) {
  const RosterOpener* o = FindRosterOpener(control);
  if (o == nullptr || !o->built) return;
  const RosterView& view = roster_->view();
  if (const auto refusal = CheckRosterOpener(*o, view.RosterRowCount, roster_->selectedSlot())) {
    desktop_.Tell(this, QString::fromStdString(refusal->text), QString::fromStdString(refusal->title),
                  Desktop::Icon::Warning);
    return;
  }
  if (o->warnsRosterChange && !RosterChangeAllowed(s_, *prompt_)) return;
  const std::vector<int> listed(view.RosterRowSlots.begin(),
                               view.RosterRowSlots.begin() +
                                   std::min<std::ptrdiff_t>(view.RosterRowCount,
                                                            static_cast<std::ptrdiff_t>(view.RosterRowSlots.size())));
  const int side = roster_->side();
  const int team = roster_->team();
  const std::string window = o->window;
  if (window == "ZOEDITROSTER") {
    PlayerBiographyDialog dialog(s_, desktop_, side, listed, this);
    dialog.exec();
  } else if (window == "ZOPOSITIONS") {
    PositionsDialog dialog(s_, desktop_, side, listed, this);
    dialog.exec();
  } else if (window == "ZOEDITSTATS") {
    ShowPlayerStatsEditor(this, s_, desktop_, side, listed);
  } else if (window == "zoratings") {
    DefaultRatingsDialog dialog(s_, desktop_, this);
    dialog.SetMode("ONE", side, team);
    dialog.exec();
  } else if (window == "ZOREALTEAM") {
    ShowTeamStats(this, s_, desktop_);
  } else if (window == "ZOEDITRATINGS") {
    RatingsGridWindow dialog(s_, side, listed, this);
    dialog.exec();
  } else if (window == "ZOPHOTOS") {
    PlayerPhotosWindow dialog(s_, desktop_, side, team, this);
    dialog.KeepChosen(photoChoice_);
    dialog.exec();
    photoChoice_ = dialog.Chosen();
  } else if (window == "ZOGAMEPLAN") {
    ShowGamePlanWindow(this, s_, desktop_, team, side);  // writes the team's game plan after
  } else if (window == "ZoDailyLineups") {
    DailyLineupsWindow dialog(s_, desktop_, side, team, this);
    dialog.exec();
  } else if (window == "ZOAVAIL") {
    UsageWindow dialog(s_, desktop_, side, team, listed, roster_->selectedSlot(), this);
    dialog.exec();  // its edits stay in the block: the roster saves the team
  } else if (window == "ZoMoveMultiplePlayers") {
    MovePlayersDialog dialog(s_, desktop_, side, team, listed, findChild<QLabel*>("TeamLabel"), this);
    dialog.exec();
    roster_->Highlight(0);
  } else if (window == "ZOPrintPlayerCards") {
    ShowPrintPlayerCards(this, s_, desktop_, team, side, listed);
  } else if (window == "ZoModifyPlayer") {
    OpenPlayerEditor(roster_->selectedSlot());
  } else if (window == "ZoPlayerCardsALL") {
    ShowCompactCards(this, s_, desktop_, CardsMode::Team, side, &view);
  }
  // The roster keeps its block and team whatever the window did; it shows them afresh.
  if (o->redraws) Repaint(roster_->SelectTab(roster_->tab()));
}

}  // namespace zo::ui
