#include "ui/season/ChangeGameTypeDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/League.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleCsv.h"
#include "season/TournamentSetup.h"
#include "ui/app/Desktop.h"
#include "ui/season/ScheduleMessages.h"

namespace zo::ui {

ChangeGameTypeDialog::ChangeGameTypeDialog(League& league, Desktop& desktop, ScheduleDay date, QWidget* parent)
    : QDialog(parent), league_(league), desktop_(desktop), date_(date) {
  setObjectName(QStringLiteral("ZoScheduleEditGameType"));
  setWindowTitle(QStringLiteral("Change Game Type"));
  if (parent) setWindowIcon(parent->windowIcon());
  Label1_ = new QLabel(QStringLiteral("Double-Click To Change Game Type For ") +
                           QString::fromStdString(ScheduleMonthName(league, date.Month)) + QLatin1Char(' ') +
                           QString::number(date.Day),
                       this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  GameTypeList_ = new QListWidget(this);
  GameTypeList_->setObjectName(QStringLiteral("GameTypeList"));
  for (const auto& name : GameTypeListNames()) GameTypeList_->addItem(QString::fromStdString(name));
  GameTypeList_->setCurrentRow(GameTypeListEntry(league, date));
  connect(GameTypeList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ChooseType(GameTypeList_->row(item)); });
  CancelCommand_ = new QPushButton(QStringLiteral("Cancel"), this);
  CancelCommand_->setObjectName(QStringLiteral("CancelCommand"));
  connect(CancelCommand_, &QPushButton::clicked, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1_);
  layout->addWidget(GameTypeList_);
  layout->addWidget(CancelCommand_);
}

void ChangeGameTypeDialog::ChooseType(int entry) {
  if (entry < 0 || entry >= kGameTypes) return;
  const std::string letter = GameTypeLetter(entry + 1);
  if (!PassScheduleCheck(this, desktop_, CheckGameTypeChange(league_, date_, letter))) return;
  SetDateGameType(league_, date_, letter);
  accept();
}

}  // namespace zo::ui
