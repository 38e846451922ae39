#include "ui/teams/GamePlanTeamChooser.h"

#include <QFontDatabase>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/Desktop.h"

namespace zo::ui {

GamePlanTeamChooser::GamePlanTeamChooser(GamePlanModel& model, Desktop& desktop, QWidget* parent)
    : QDialog(parent), model_(model), desktop_(desktop) {
  setObjectName("ZoGamePlanTeamChoose");
  setWindowTitle("Choose Opponent For Game Plan");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  // The cities are shown as stored, blank-padded: a fixed-pitch font keeps them in line.
  teamList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(teamList_);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Command1");
  cancel->setAutoDefault(false);
  layout->addWidget(cancel);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(teamList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseRow(teamList_->row(item)); });
  resize(320, 420);
}

void GamePlanTeamChooser::showEvent(QShowEvent* event) {
  setWindowTitle(QString::fromStdString(model_.ChooserCaption()));
  teamList_->clear();
  for (const GamePlanChooserRow& row : model_.ChooserRows()) teamList_->addItem(QString::fromStdString(row.text));
  QDialog::showEvent(event);
}

void GamePlanTeamChooser::ChooseRow(int row) {
  if (row < 0) return;  // no entry under the pointer: nothing to choose
  bool closes = false;
  if (const auto refusal = model_.ChooseOpponent(row, closes)) {
    desktop_.Tell(this, QString::fromStdString(refusal->text), QString::fromStdString(refusal->title),
                  Desktop::Icon::Warning);
    return;
  }
  if (closes) accept();
}

}  // namespace zo::ui
