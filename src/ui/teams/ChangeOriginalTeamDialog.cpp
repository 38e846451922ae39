#include "ui/teams/ChangeOriginalTeamDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "teams/CardEditDialogs.h"

namespace zo::ui {

ChangeOriginalTeamDialog::ChangeOriginalTeamDialog(PlayerRecord& player, QWidget* parent)
    : QDialog(parent), player_(player) {
  setObjectName("ZoChangeOriginalTeamForm");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QVBoxLayout(this);
  text_ = new QLineEdit("ABB", this);
  text_->setObjectName("Text1");
  text_->setMaxLength(3);
  outer->addWidget(text_);
  auto* row = new QHBoxLayout;
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  row->addWidget(save);
  row->addWidget(cancel);
  outer->addLayout(row);
  const OriginalTeamView v = OriginalTeamFor(player_);
  setWindowTitle(QString::fromStdString(v.caption));
  text_->setText(QString::fromStdString(v.text));
  resize(360, 100);
  connect(save, &QPushButton::clicked, this, &ChangeOriginalTeamDialog::Save);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ChangeOriginalTeamDialog::Save() {
  SaveOriginalTeam(player_, text_->text().toStdString());
  accept();
}

}  // namespace zo::ui
