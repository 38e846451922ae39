#pragma once
// Showing the schedule checks' messages through the desktop.
#include <vector>

#include "season/ScheduleWindowModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

// Shows the refusal, or asks the questions in order; true when every question was answered
// Yes (or there was none).
bool PassScheduleCheck(QWidget* parent, Desktop& desktop, const ScheduleGameCheck& check);
// Asks the questions in order; true when every one was answered Yes.
bool AskScheduleQuestions(QWidget* parent, Desktop& desktop, const std::vector<ScheduleMessage>& questions);

}  // namespace zo::ui
