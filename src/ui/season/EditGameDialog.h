#pragma once
// ZoScheduleEditGame, "Edit Scheduled Game": moves one unplayed game of the schedule table to
// another date, gives it other teams, or deletes it. Changes stay in the table; the schedule
// window's Save writes them.
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class EditGameDialog : public QDialog {
  Q_OBJECT
 public:
  // The game at table index `index`.
  EditGameDialog(Session& session, Desktop& desktop, int index, QWidget* parent = nullptr);

  // SaveCommand: the checks and questions of the new date and teams, then the game is stored
  // and the dialog closes; a refusal or a No keeps it open and changes nothing.
  void Save();
  // DeleteCommand: asks twice, then marks the game deleted and closes.
  void DeleteGame();

  QComboBox* MonthList() const { return MonthList_; }
  QComboBox* DayList() const { return DayList_; }
  QComboBox* TeamList(int side) const { return side == 1 ? VisitorList_ : HomeList_; }
  QLabel* GameTypeLabel() const { return GameTypeLabel_; }

 private:
  // Fills the day list for the chosen month; the game's own day is offered too in its own
  // month, so a 29 February or an imported 31st opens as it stands.
  void FillDays();
  int ChosenMonth() const;
  int ChosenTeam(int side) const;

  Session& s_;
  Desktop& desktop_;
  int index_;
  std::vector<int> teams_;  // list position p shows teams_[p]; the last entry is "TBD"
  QComboBox* MonthList_;
  QComboBox* DayList_;
  QComboBox* VisitorList_;
  QComboBox* HomeList_;
  QLabel* GameTypeLabel_;
  QPushButton* SaveCommand_;
  QPushButton* DeleteCommand_;
  QPushButton* CancelCommand_;
};

}  // namespace zo::ui
