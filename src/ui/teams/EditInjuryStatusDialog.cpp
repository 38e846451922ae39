#include "ui/teams/EditInjuryStatusDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "teams/CardEditDialogs.h"

namespace zo::ui {
namespace {

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << QString::fromStdString(s);
  return list;
}

}  // namespace

EditInjuryStatusDialog::EditInjuryStatusDialog(PlayerRecord& player, QWidget* parent)
    : QDialog(parent), player_(player) {
  setObjectName("ZoEditInjuryStatus");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* grid = new QGridLayout(this);
  auto* suspensionLabel = new QLabel("Current Suspension", this);
  suspensionLabel->setObjectName("Label1");
  suspension_ = new QLineEdit(this);
  suspension_->setObjectName("SuspensionText");
  suspension_->setMaxLength(2);
  suspension_->setMaximumWidth(60);
  auto* dateLabel = new QLabel("Select injury return date and click OK.", this);
  dateLabel->setObjectName("Label2");
  month_ = new QComboBox(this);
  month_->setObjectName("ReturnMonthList");
  month_->addItems(Items(ReturnMonthItems()));
  day_ = new QComboBox(this);
  day_->setObjectName("ReturnDayList");
  day_->addItems(Items(ReturnDayItems()));
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  grid->addWidget(suspensionLabel, 0, 0);
  grid->addWidget(suspension_, 0, 1);
  grid->addWidget(dateLabel, 1, 0, 1, 2);
  grid->addWidget(month_, 2, 0);
  grid->addWidget(day_, 2, 1);
  grid->addWidget(ok, 3, 1);

  const InjuryStatusView v = InjuryStatusFor(player_);
  setWindowTitle(QString::fromStdString(v.caption));
  suspension_->setText(QString::fromStdString(v.suspensionText));
  month_->setCurrentIndex(v.month);
  day_->setCurrentIndex(v.day);
  connect(ok, &QPushButton::clicked, this, &EditInjuryStatusDialog::Ok);
}

void EditInjuryStatusDialog::Ok() {
  hide();
  SaveInjuryStatus(player_, suspension_->text().toStdString(), month_->currentIndex(), day_->currentIndex());
  accept();
}

}  // namespace zo::ui
