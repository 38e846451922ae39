#include "ui/teams/TeamStatsDialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "session/Session.h"
#include "teams/RosterEditing.h"
#include "ui/app/Desktop.h"
#include "ui/teams/CellEditGrid.h"
#include "ui/teams/RosterEditDialogs.h"

namespace zo::ui {
namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

TeamStatsDialog::TeamStatsDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOREALTEAM");
  setWindowTitle("Real Team Stats");
  if (parent) setWindowIcon(parent->windowIcon());
  title_ = new QLabel("Real Team Stats", this);
  title_->setObjectName("Label1");
  QFont big = title_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  title_->setFont(big);
  auto* note = new QLabel(kTeamStatsNote, this);
  note->setObjectName("Label2");
  note->setWordWrap(true);
  grid_ = new CellEditGrid(this);
  grid_->setObjectName("EDITGrid");
  auto* frame = new QGroupBox("Stat Type", this);
  offense_ = new QRadioButton("Offense", frame);
  offense_->setObjectName("Option1");
  defense_ = new QRadioButton("Defense", frame);
  defense_->setObjectName("Option2");
  auto* frameLayout = new QHBoxLayout(frame);
  frameLayout->addWidget(offense_);
  frameLayout->addWidget(defense_);
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("SAVECOMMAND");
  ok->setAutoDefault(false);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(title_);
  outer->addWidget(note);
  outer->addWidget(grid_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(frame);
  row->addStretch();
  row->addWidget(ok);
  outer->addLayout(row);
  resize(1200, 700);

  // Activation: the title of the line, the kind kept from the last showing, the list.
  const std::string title = TeamStatsTitle(s_.app.EditStatLine);
  if (!title.empty()) title_->setText(Q(title));
  if (s_.app.TeamStatType != "O" && s_.app.TeamStatType != "D") s_.app.TeamStatType = "O";
  (s_.app.TeamStatType == "D" ? defense_ : offense_)->setChecked(true);
  teams_ = TeamStatsTeams(s_.league);
  DisplayTeams();

  connect(offense_, &QRadioButton::clicked, this, [this] { ShowKind("O"); });
  connect(defense_, &QRadioButton::clicked, this, [this] { ShowKind("D"); });
  connect(ok, &QPushButton::clicked, this, &TeamStatsDialog::Ok);
}

void TeamStatsDialog::DisplayTeams() {
  grid_->SetGrid(TeamStatsGrid(s_.league, teams_, s_.app.EditStatLine, s_.app.TeamStatType));
}

void TeamStatsDialog::SaveGrid() {
  grid_->HideEditor();
  const auto refused = SaveTeamStats(s_.league, teams_, s_.app.EditStatLine, s_.app.TeamStatType, grid_->Grid());
  TellRefused(desktop_, this, refused);
}

void TeamStatsDialog::ShowKind(const char* type) {
  SaveGrid();
  s_.app.TeamStatType = type;
  (s_.app.TeamStatType == "D" ? defense_ : offense_)->setChecked(true);
  DisplayTeams();
}

void TeamStatsDialog::Ok() {
  SaveGrid();
  try {
    SaveTeams(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(SaveFailureText(e, "The team file could not be saved: ")), "Real Team Stats",
                  Desktop::IconOf(e));
    return;
  }
  s_.app.RebuildNews = true;
  accept();
}

void ShowEditTeamStats(QWidget* owner, Session& session, Desktop& desktop) {
  // The main window's choice: closed without a choice, the dialog still opens on the line kept.
  ShowEditStatsType(owner, session, desktop);
  ShowTeamStats(owner, session, desktop);
}

void ShowTeamStats(QWidget* owner, Session& session, Desktop& desktop) {
  TeamStatsDialog dialog(session, desktop, owner);
  dialog.exec();
}

}  // namespace zo::ui
