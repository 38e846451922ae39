#pragma once
// ZONEWSCHEDULE, "Enter Schedule Name": a new, empty schedule under a typed name, or the
// current schedule renamed. OK carries out the change and closes; Cancel changes nothing.
#include <QDialog>

#include "season/ScheduleName.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class NewScheduleDialog : public QDialog {
  Q_OBJECT
 public:
  NewScheduleDialog(Session& session, Desktop& desktop, ScheduleNameMode mode, QWidget* parent = nullptr);

  // Command1: a refused name is told and the dialog stays open; a schedule of games under the
  // new name is only emptied or replaced after a question.
  void Ok();

  QLineEdit* NameText() const { return Text1_; }

 private:
  Session& s_;
  Desktop& desktop_;
  ScheduleNameMode mode_;
  QLineEdit* Text1_;
  QPushButton* Command1_;
  QPushButton* Command2_;
};

}  // namespace zo::ui
