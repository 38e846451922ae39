#include "ui/app/StepProgress.h"

#include <QApplication>
#include <QProgressDialog>

#include "ui/app/TitleRoom.h"

namespace zo::ui {

void RunWithStepProgress(QWidget* parent, const StepProgressLook& look,
                         const std::function<void(const StepCallback&)>& job, const std::function<bool()>& stopped) {
  QProgressDialog progress(look.label, look.cancel, 0, look.steps, parent);
  progress.setObjectName(look.objectName);
  if (look.minimumWidth > 0) progress.setMinimumWidth(look.minimumWidth);
  progress.setWindowTitle(look.title);
  FitTitle(progress);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(look.showAfterMs);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setValue(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  job([&](int step, int steps, const std::string& caption) {
    progress.setMaximum(steps);
    progress.setLabelText(QString::fromStdString(caption));
    progress.setValue(step - 1);
    QCoreApplication::processEvents();  // the step is shown and Cancel is seen
    return !progress.wasCanceled() && !(stopped && stopped());
  });
  QApplication::restoreOverrideCursor();
  progress.reset();
}

}  // namespace zo::ui
