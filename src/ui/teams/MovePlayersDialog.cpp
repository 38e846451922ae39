#include "ui/teams/MovePlayersDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/teams/DesktopRosterPrompt.h"

namespace zo::ui {

namespace {

QPushButton* Command(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

MovePlayersDialog::MovePlayersDialog(Session& session, Desktop& desktop, int side, int team, std::vector<int> rows,
                                     const QLabel* rosterLabel, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), side_(side), team_(team), rows_(std::move(rows)),
      rosterLabel_(rosterLabel) {
  setObjectName("ZoMoveMultiplePlayers");
  setWindowTitle("Move Multiple Players");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  prompt_ = std::make_unique<DesktopRosterPrompt>(desktop, this);
  auto* layout = new QGridLayout(this);
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  teamLabel_->setMinimumHeight(32);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PlayerList");
  playerList_->setSelectionMode(QAbstractItemView::MultiSelection);
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  auto* trade = Command(this, "TradeCommand", "Trade Players");
  auto* remove = Command(this, "DeleteCommand", "Delete Players");
  auto* release = Command(this, "ReleaseCommand", "Release Players To Free Agent Pool");
  auto* exit = Command(this, "ExitCommand", "Exit");
  layout->addWidget(teamLabel_, 0, 0, 1, 2);
  layout->addWidget(playerList_, 1, 0, 5, 1);
  layout->addWidget(teamList_, 1, 1);
  layout->addWidget(trade, 2, 1);
  layout->addWidget(remove, 3, 1);
  layout->addWidget(release, 4, 1);
  layout->addWidget(exit, 5, 1, Qt::AlignBottom);
  connect(teamList_, &QComboBox::activated, this, [this](int index) {
    tradeTeam_ = index >= 0 && static_cast<std::size_t>(index) < teams_.size() ? teams_[static_cast<std::size_t>(index)].team
                                                                                : 0;
  });
  connect(trade, &QPushButton::clicked, this, &MovePlayersDialog::TradeClicked);
  connect(remove, &QPushButton::clicked, this, &MovePlayersDialog::DeleteClicked);
  connect(release, &QPushButton::clicked, this, &MovePlayersDialog::ReleaseClicked);
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(620, 460);
  Activate();
}

MovePlayersDialog::~MovePlayersDialog() = default;

void MovePlayersDialog::Activate() {
  if (rosterLabel_ != nullptr) {
    teamLabel_->setText("  " + rosterLabel_->text() + "  ");
    teamLabel_->setStyleSheet(rosterLabel_->styleSheet());
    teamLabel_->setPalette(rosterLabel_->palette());
  }
  items_ = MovePlayerItems(s_, side_, team_, rows_);
  playerList_->clear();
  for (const MovePlayerItem& item : items_) playerList_->addItem(QString::fromStdString(item.text));
  teams_ = TradeTeamItems(s_);
  teamList_->clear();
  for (const TradeTeamItem& item : teams_) teamList_->addItem(QString::fromStdString(item.text));
  teamList_->setCurrentIndex(0);
  tradeTeam_ = 0;
}

std::vector<int> MovePlayersDialog::ChosenSlots() const {
  std::vector<int> chosen;
  for (int row = 0; row < playerList_->count(); ++row)
    if (playerList_->item(row)->isSelected() && static_cast<std::size_t>(row) < items_.size())
      chosen.push_back(items_[static_cast<std::size_t>(row)].slot);
  return chosen;
}

void MovePlayersDialog::ReleaseClicked() {
  if (items_.empty()) return;
  if (!ReleaseMultiplePlayers(s_, *prompt_, side_, team_, ChosenSlots())) return;
  changed_ = true;
  accept();
}

void MovePlayersDialog::DeleteClicked() {
  if (items_.empty()) return;
  if (!DeleteMultiplePlayers(s_, *prompt_, side_, team_, ChosenSlots())) return;
  changed_ = true;
  accept();
}

void MovePlayersDialog::TradeClicked() {
  if (!TradeMultiplePlayers(s_, *prompt_, side_, team_, ChosenSlots(), tradeTeam_)) return;
  changed_ = true;
  accept();
}

}  // namespace zo::ui
