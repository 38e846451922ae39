#include "ui/teams/MoveTeamWindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/League.h"
#include "league/TeamSlots.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

MoveTeamWindow::MoveTeamWindow(Session& s, Desktop& desktop, int team, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), team_(team) {
  setObjectName("ZOMOVETEAM");
  setWindowTitle(QString::fromLatin1(kMoveTeamCaption));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  frame_ = new QGroupBox(this);
  frame_->setObjectName("Frame1");
  auto* inner = new QVBoxLayout(frame_);
  auto* label = new QLabel(QString::fromLatin1(kMoveTeamLabel), frame_);
  label->setObjectName("Label1");
  list_ = new QListWidget(frame_);
  list_->setObjectName("List1");
  QFont fixed = list_->font();
  fixed.setFamily(QStringLiteral("Monospace"));
  fixed.setStyleHint(QFont::TypeWriter);
  list_->setFont(fixed);
  inner->addWidget(label);
  inner->addWidget(list_, 1);
  outer->addWidget(frame_, 1);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command1");
  cancel->setAutoDefault(false);
  outer->addWidget(cancel, 0, Qt::AlignRight);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { DoubleClickRow(list_->row(item)); });
}

void MoveTeamWindow::Activate() {
  const auto& teams = s_.league.TeamTable;
  if (team_ >= 1 && team_ < static_cast<int>(teams.size()))
    frame_->setTitle(Q(MoveTeamFrameCaption(teams[static_cast<std::size_t>(team_)])));
  list_->clear();
  rows_.clear();
  for (const SlotRow& row : MoveTeamWindowRows(teams, s_.league.RulesRecord)) {
    rows_.push_back(row.team);
    list_->addItem(Q(row.text));
  }
}

void MoveTeamWindow::DoubleClickRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const int to = rows_[static_cast<std::size_t>(row)];
  const auto& teams = s_.league.TeamTable;
  if (to < static_cast<int>(teams.size()) && teams[static_cast<std::size_t>(to)].InLeague == 1) {
    desktop_.Tell(this, QString::fromLatin1(kSpotNotAvailable), QString::fromLatin1(kSpotNotAvailable),
                  Desktop::Icon::Warning);
    return;
  }
  const QString question = Q(MoveTeamQuestion(teams[static_cast<std::size_t>(team_)]));
  if (!desktop_.Ask(this, question, question)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TeamSlotResult r = MoveTeamToEmptySlot(s_, team_, to);
  QApplication::restoreOverrideCursor();
  if (!r.changed) {
    desktop_.Tell(this, Q(r.message), QString::fromLatin1(kMoveTeamCaption), Desktop::Icon::Warning);
    return;
  }
  movedTo_ = to;
  accept();
}

int ShowMoveTeam(QWidget* parent, Session& s, Desktop& desktop, int team) {
  MoveTeamWindow window(s, desktop, team, parent);
  window.resize(520, 600);
  window.Activate();
  window.exec();
  return window.MovedTo();
}

}  // namespace zo::ui
