#pragma once
// ZOCOMPUTERSCHEDULE, "Computer Generate  Schedule": collects the games per team, the
// divisional games, the preferred most games against another division's team and the start
// date, and runs the schedule generator after asking to overwrite the schedule.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zo {
struct Session;
}

namespace zo::ui {

class Desktop;

class ComputerScheduleDialog : public QDialog {
  Q_OBJECT
 public:
  ComputerScheduleDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // GENERATECommand: asks "Overwrite Existing Schedule?", then generates, reports and hides.
  // A refused setting is told and the window stays open.
  void Generate();
  // Command1: saves the schedule table unchanged and hides.
  void Cancel();

  QLineEdit* GamesText() const { return GAMETEXT_; }
  QLineEdit* DivisionText() const { return DIVISIONTEXT_; }
  QLineEdit* MaxVersusText() const { return MaxVersusNonDivisionalText_; }
  QComboBox* MonthList() const { return MonthList_; }
  QComboBox* DayList() const { return DayList_; }

 private:
  Session& s_;
  Desktop& desktop_;
  QLineEdit* GAMETEXT_;
  QLineEdit* DIVISIONTEXT_;
  QLineEdit* MaxVersusNonDivisionalText_;
  QComboBox* MonthList_;
  QComboBox* DayList_;
  QPushButton* GENERATECommand_;
  QPushButton* Command1_;
};

}  // namespace zo::ui
