// The roster window's entries that put players on the team or take them off: Create, Copy,
// Delete, Release and Trade Player, Create Fictional Player(s), Release All and Delete All
// Players, and the hidden spreadsheet import (Alt+I). The rules are in teams/RosterMoves.h.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <exception>
#include <functional>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "rosters/TeamLoad.h"
#include "teams/PlayerImport.h"
#include "teams/PlayerTransactions.h"
#include "teams/RosterMoves.h"
#include "ui/app/Desktop.h"
#include "ui/league/DraftWindow.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/ImportSpreadsheetWindow.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TradeDialog.h"

namespace zo::ui {

namespace {

QAction* Entry(QMenu* menu, const QString& caption) {
  if (menu == nullptr) return nullptr;
  for (QAction* a : menu->actions())
    if (a->text() == caption) return a;
  return nullptr;
}

}  // namespace

void RosterWindow::WireMoves() {
  const auto target = [this] { return RosterMoveTarget{roster_->side(), roster_->team(), roster_->selectedSlot()}; };
  using Command = std::function<RosterMoveResult(const RosterMoveTarget&)>;
  const auto hook = [&](QMenu* menu, const char* caption, Command run) {
    QAction* a = Entry(menu, caption);
    if (a == nullptr) return;
    moveEntries_ << a;
    connect(a, &QAction::triggered, this, [this, target, run] { ShowMove(run(target())); });
  };
  if (QAction* create = Entry(playerMenu_, "Create Player")) {
    moveEntries_ << create;
    connect(create, &QAction::triggered, this, &RosterWindow::CreateClicked);
  }
  hook(playerMenu_, "Copy Player", [this](const RosterMoveTarget& t) { return CopyPlayer(s_, *prompt_, t); });
  hook(playerMenu_, "Delete Player", [this](const RosterMoveTarget& t) { return DeletePlayer(s_, *prompt_, t); });
  hook(playerMenu_, "Release Player", [this](const RosterMoveTarget& t) { return ReleasePlayer(s_, *prompt_, t); });
  QMenu* team = findChild<QMenu*>("TEAMMENU");
  hook(team, "Release All Players", [this](const RosterMoveTarget& t) { return ReleaseAllPlayers(s_, *prompt_, t); });
  hook(team, "Delete All Players", [this](const RosterMoveTarget& t) { return DeleteAllPlayers(s_, *prompt_, t); });
  if (QAction* trade = Entry(playerMenu_, "Trade Player")) {
    moveEntries_ << trade;
    connect(trade, &QAction::triggered, this, &RosterWindow::TradeClicked);
  }
  if (QAction* fiction = Entry(playerMenu_, "Create Fictional Player(s)")) {
    moveEntries_ << fiction;
    connect(fiction, &QAction::triggered, this, &RosterWindow::FictionClicked);
  }
  if (QAction* import = Entry(playerMenu_, "Import Players")) {
    moveEntries_ << import;
    connect(import, &QAction::triggered, this, [this, target] {
      const RosterMoveTarget t = target();
      if (!PrepareRosterImport(s_, *prompt_, t.side, t.team)) return;
      ShowImportPlayer(this, s_, desktop_, t.side, t.team);
      // The team as the import left it in the files.
      try {
        LoadTeam(s_, t.side, t.team);
      } catch (const std::exception& e) {
        desktop_.Tell(this, QString::fromStdString(std::string("The team could not be read: ") + e.what()), "",
                      Desktop::Icon::Critical);
      }
      ShowMove({true, RosterRedraw::All(), 0});
    });
  }
  if (QAction* draft = Entry(playerMenu_, "Draft Players")) {
    moveEntries_ << draft;
    draftPlayers_ = draft;
    connect(draft, &QAction::triggered, this, &RosterWindow::DraftPlayersClicked);
  }

  // The spreadsheet import answers only its access key.
  auto* spreadsheet = new QPushButton("&Import From Spreadsheet", this);
  spreadsheet->setObjectName("ImportSpreadsheetCommand");
  spreadsheet->hide();
  auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_I), this);
  connect(key, &QShortcut::activated, spreadsheet, &QPushButton::click);
  connect(spreadsheet, &QPushButton::clicked, this, [this] {
    // A developer's tool (ZO_DEVELOPER=1); the team it changes is saved as the roster saves.
    if (!DeveloperToolsAllowed()) {
      desktop_.Tell(this, "Invalid Choice!", "", Desktop::Icon::Warning);
      return;
    }
    ShowImportSpreadsheet(this, s_, desktop_, roster_->side(), roster_->team());
    ShowMove({true, RosterRedraw::All(), -1});
  });
}

void RosterWindow::PaintMoves() {
  const bool usable = roster_->Menus().playerEdits;
  // The draft window is the main window's, opened by its name.
  for (QAction* a : moveEntries_) a->setEnabled(usable && (a != draftPlayers_ || s_.app.OpenWindow != nullptr));
}

void RosterWindow::DraftPlayersClicked() {
  const int side = roster_->side(), team = roster_->team();
  if (team < 1 || team > kLeagueTeamSlots || !s_.app.OpenWindow) return;
  // Only whether an open slot exists matters here; the draft window signs into it.
  if (OpenRosterSlot(s_, side, team) == 0) {
    const QString full = QString::fromStdString(FullRosterMessage(s_, team));
    desktop_.Tell(this, full, full, Desktop::Icon::Warning);
    return;
  }
  // The draft window works on the team's files: they get the roster's latest state first.
  if (!SaveAndReloadTeam(s_, *prompt_, side, team)) return;
  // The main window shows its kept draft window, which signs for this team.
  ui::DraftWindow::KeptUnder(this, s_, desktop_).SetDraftTeam(team);
  s_.app.OpenWindow("ZODRAFTFORM");
  // The players it signed, as the league files now hold the team.
  try {
    LoadTeam(s_, side, team);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromStdString(std::string("The team could not be read: ") + e.what()), "",
                  Desktop::Icon::Critical);
  }
  ShowMove({true, RosterRedraw::All(), 0});
}

void RosterWindow::ShowMove(const RosterMoveResult& result) {
  if (!result.changed) return;
  if (result.selected >= 0) roster_->Highlight(result.selected);
  roster_->Redraw();
  RosterRedraw redraw = result.redraw;
  redraw.roster = true;
  Repaint(redraw);
}

void RosterWindow::CreateClicked() {
  const RosterMoveResult made = CreatePlayer(s_, *prompt_, {roster_->side(), roster_->team(), roster_->selectedSlot()});
  ShowMove(made);
  // The new player opens in the player editor; afterwards the team is saved again with what the
  // editor stored (or the "Noname" player, when it was cancelled).
  if (!made.changed || made.selected < 1 || !OpenPlayerEditor(made.selected)) return;
  ShowMove({true, RosterRedraw::All(), -1});
  roster_->Save();
}

void RosterWindow::TradeClicked() {
  const RosterMoveTarget target{roster_->side(), roster_->team(), roster_->selectedSlot()};
  if (!TradeAllowed(s_, *prompt_, target)) return;
  ShowTradeDialog(this, s_, desktop_, target);
  // Whatever the dialog did, nothing is highlighted afterwards.
  ShowMove({true, RosterRedraw::All(), 0});
}

void RosterWindow::FictionClicked() {
  const RosterMoveTarget target{roster_->side(), roster_->team(), roster_->selectedSlot()};
  if (target.team < 1 || target.team > kLeagueTeamSlots || !RosterChangeAllowed(s_, *prompt_)) return;
  FictionWindowOpening opening;
  opening.CurrentTeam = target.team;
  opening.RosterShown = true;
  opening.RosterSide = target.side;
  opening.RosterOpenSlots = FictionRosterRoom(s_.league.TeamTable[static_cast<std::size_t>(target.team)]);
  CreateFictionalPlayerDialog dialog(s_, desktop_, this);
  dialog.Activate(opening);
  dialog.exec();
  ShowMove(SaveAfterFiction(s_, *prompt_, target));
}

}  // namespace zo::ui
