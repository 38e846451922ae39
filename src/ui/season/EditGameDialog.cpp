#include "ui/season/EditGameDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/ScheduleCalendar.h"
#include "season/ScheduleCsv.h"
#include "season/ScheduleWindowModel.h"
#include "ui/app/Desktop.h"
#include "ui/season/ScheduleMessages.h"

namespace zo::ui {

EditGameDialog::EditGameDialog(Session& session, Desktop& desktop, int index, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), index_(index) {
  setObjectName(QStringLiteral("ZoScheduleEditGame"));
  setWindowTitle(QStringLiteral("Edit Scheduled Game"));
  if (parent) setWindowIcon(parent->windowIcon());

  auto combo = [this](QWidget* owner, const char* name) {
    auto* box = new QComboBox(owner);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  auto* dateFrame = new QGroupBox(QStringLiteral("Date"), this);
  MonthList_ = combo(dateFrame, "MonthList");
  DayList_ = combo(dateFrame, "DayList");
  auto* dateRow = new QHBoxLayout(dateFrame);
  dateRow->addWidget(MonthList_);
  dateRow->addWidget(DayList_);
  auto* visitorFrame = new QGroupBox(QStringLiteral("Visitor"), this);
  VisitorList_ = combo(visitorFrame, "TeamList1");
  (new QVBoxLayout(visitorFrame))->addWidget(VisitorList_);
  auto* homeFrame = new QGroupBox(QStringLiteral("Home"), this);
  HomeList_ = combo(homeFrame, "TeamList2");
  (new QVBoxLayout(homeFrame))->addWidget(HomeList_);
  GameTypeLabel_ = new QLabel(this);
  GameTypeLabel_->setObjectName(QStringLiteral("GameTypeLabel"));
  SaveCommand_ = new QPushButton(QStringLiteral("Save"), this);
  SaveCommand_->setObjectName(QStringLiteral("SaveCommand"));
  DeleteCommand_ = new QPushButton(QStringLiteral("Delete Game"), this);
  DeleteCommand_->setObjectName(QStringLiteral("DeleteCommand"));
  CancelCommand_ = new QPushButton(QStringLiteral("Cancel"), this);
  CancelCommand_->setObjectName(QStringLiteral("CancelCommand"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(dateFrame);
  auto* teamsRow = new QHBoxLayout;
  teamsRow->addWidget(visitorFrame);
  teamsRow->addWidget(homeFrame);
  layout->addLayout(teamsRow);
  layout->addWidget(GameTypeLabel_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(SaveCommand_);
  buttons->addWidget(DeleteCommand_);
  buttons->addWidget(CancelCommand_);
  layout->addLayout(buttons);

  // The lists: the month names in season order, the league teams in the schedule window's
  // order with "TBD" after them, so a game of a team still to be decided keeps that side.
  for (int month : SeasonOrderMonths())
    MonthList_->addItem(QString::fromStdString(ScheduleMonthName(s_.league, month)), month);
  teams_ = ScheduleTeamListTeams(s_.league);
  teams_.push_back(kTbdTeam);
  for (QComboBox* list : {VisitorList_, HomeList_})
    for (int t : teams_)
      list->addItem(t == kTbdTeam ? QStringLiteral("TBD")
                                  : QString::fromStdString(s_.league.TeamTable[static_cast<std::size_t>(t)].City));

  const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(index_)];
  GameTypeLabel_->setText(QString::fromStdString(GameTypeName(game.GameType)));
  MonthList_->setCurrentIndex(MonthList_->findData(static_cast<int>(game.Month)));
  FillDays();
  DayList_->setCurrentIndex(DayList_->findData(static_cast<int>(game.Day)));
  // A team no longer in the league leaves its list without selection.
  auto position = [this](int team) {
    const auto it = std::find(teams_.begin(), teams_.end(), team);
    return it == teams_.end() ? -1 : static_cast<int>(it - teams_.begin());
  };
  VisitorList_->setCurrentIndex(position(game.Teams[0]));
  HomeList_->setCurrentIndex(position(game.Teams[1]));

  connect(MonthList_, qOverload<int>(&QComboBox::activated), this, [this](int) { FillDays(); });
  connect(SaveCommand_, &QPushButton::clicked, this, &EditGameDialog::Save);
  connect(DeleteCommand_, &QPushButton::clicked, this, &EditGameDialog::DeleteGame);
  connect(CancelCommand_, &QPushButton::clicked, this, &QDialog::reject);
}

int EditGameDialog::ChosenMonth() const { return MonthList_->currentIndex() < 0 ? 0 : MonthList_->currentData().toInt(); }

int EditGameDialog::ChosenTeam(int side) const {
  const int p = TeamList(side)->currentIndex();
  return p < 0 || p >= static_cast<int>(teams_.size()) ? kTbdTeam : teams_[static_cast<std::size_t>(p)];
}

void EditGameDialog::FillDays() {
  DayList_->clear();
  const int month = ChosenMonth();
  const ScheduleGameRecord& game = s_.league.ScheduleTable[static_cast<std::size_t>(index_)];
  int days = EditDialogDaysIn(month);
  if (month == game.Month && game.Day > days && game.Day <= 31) days = game.Day;
  for (int d = 1; d <= days; ++d) DayList_->addItem(QString::number(d), d);
  DayList_->setCurrentIndex(-1);
}

void EditGameDialog::Save() {
  const ScheduleDay date{ChosenMonth(), DayList_->currentIndex() < 0 ? 0 : DayList_->currentData().toInt()};
  const int visitor = ChosenTeam(1);
  const int home = ChosenTeam(2);
  if (!PassScheduleCheck(this, desktop_, CheckEditGame(s_.league, index_, date, visitor, home))) return;
  StoreEditedGame(s_.league, index_, date, visitor, home);
  accept();
}

void EditGameDialog::DeleteGame() {
  if (!AskScheduleQuestions(this, desktop_, DeleteGameQuestions(s_.league, index_))) return;
  s_.league.ScheduleTable[static_cast<std::size_t>(index_)].Status = "D";
  accept();
}

}  // namespace zo::ui
