#pragma once
// A modal progress window while a long job runs its steps on this thread (making a league,
// rolling it to a new season): each step is shown, the event loop runs so that Cancel is seen,
// and the job is told whether to go on.
#include <QString>
#include <functional>
#include <string>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

struct StepProgressLook {
  QString objectName;
  QString label;   // shown until the first step names itself
  QString cancel;  // the Cancel button's caption
  QString title;
  int steps = 1;  // until the job says how many
  int minimumWidth = 0;
  // Milliseconds the job may take before the window shows: a job that looks to take less
  // goes by without it.
  int showAfterMs = 0;
};

// Shows step `step` of `steps` with its caption; false once the job is to stop.
using StepCallback = std::function<bool(int step, int steps, const std::string& caption)>;

// Runs `job` under the progress window; `stopped`, when given, also ends it (the program closing).
void RunWithStepProgress(QWidget* parent, const StepProgressLook& look,
                         const std::function<void(const StepCallback&)>& job,
                         const std::function<bool()>& stopped = {});

}  // namespace zo::ui
