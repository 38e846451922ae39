#pragma once
// ZOCOMPUTERSCHEDULE, "Computer Generate  Schedule": collects the games per team, the
// divisional games, the preferred most games against another division's team and the start
// date, and runs the schedule generator after asking to overwrite the schedule. The run makes
// one try at a time from the event loop, each adding a "." to the title, so the window stays
// live and its Cancel stops the run before the schedule is changed.
#include <QDialog>
#include <QString>
#include <memory>

#include "ui/app/WindowDeclarations.h"

namespace zo {
class ScheduleGeneratorRun;
}

namespace zo::ui {

class ComputerScheduleDialog : public QDialog {
  Q_OBJECT
 public:
  ComputerScheduleDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~ComputerScheduleDialog() override;

  // GENERATECommand: asks "Overwrite Existing Schedule?", then starts the run; when its last
  // try is made it reports and hides. A refused setting is told and the window stays open.
  void Generate();
  // A run is going on (its tries are made from the event loop).
  bool Running() const { return run_ != nullptr; }
  // Command1: stops a run going on (the schedule stays as it was), saves the schedule table
  // unchanged and hides.
  void Cancel();
  // Closing the window is its Cancel.
  void reject() override;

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
  // One try of the run, then the next from the event loop; the report after the last.
  void NextTry();
  void FinishRun();
  void EndRun();
  std::unique_ptr<ScheduleGeneratorRun> run_;
  QString title_;
};

}  // namespace zo::ui
