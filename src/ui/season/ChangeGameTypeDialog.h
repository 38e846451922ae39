#pragma once
// ZoScheduleEditGameType, "Change Game Type": the game type of one calendar date, chosen from the
// seven types by a double-click. The choice is checked against the tournament's rules (a refusal
// keeps the dialog open; the round-order question may let it through) before the calendar letter
// is written and the dialog closes.
#include <QDialog>

#include "season/ScheduleWindowModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
struct League;
}

namespace zo::ui {

class Desktop;

class ChangeGameTypeDialog : public QDialog {
  Q_OBJECT
 public:
  ChangeGameTypeDialog(League& league, Desktop& desktop, ScheduleDay date, QWidget* parent = nullptr);

  // A double-click on list entry `entry` (0 "Regular Season" .. 6 "Championship").
  void ChooseType(int entry);

  QListWidget* GameTypeList() const { return GameTypeList_; }
  QLabel* Label1() const { return Label1_; }

 private:
  League& league_;
  Desktop& desktop_;
  ScheduleDay date_;
  QLabel* Label1_;
  QListWidget* GameTypeList_;
  QPushButton* CancelCommand_;
};

}  // namespace zo::ui
