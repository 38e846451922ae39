#include "ui/season/ScheduleMessages.h"

#include "ui/app/Desktop.h"

namespace zo::ui {

bool AskScheduleQuestions(QWidget* parent, Desktop& desktop, const std::vector<ScheduleMessage>& questions) {
  for (const ScheduleMessage& q : questions)
    if (!desktop.Ask(parent, QString::fromStdString(q.Text), QString::fromStdString(q.Title),
                     q.Stop ? Desktop::Icon::Warning : Desktop::Icon::Question))
      return false;
  return true;
}

bool PassScheduleCheck(QWidget* parent, Desktop& desktop, const ScheduleGameCheck& check) {
  if (check.Refused) {
    desktop.Tell(parent, QString::fromStdString(check.Refusal.Text), QString::fromStdString(check.Refusal.Title),
                 Desktop::Icon::Warning);
    return false;
  }
  return AskScheduleQuestions(parent, desktop, check.Questions);
}

}  // namespace zo::ui
