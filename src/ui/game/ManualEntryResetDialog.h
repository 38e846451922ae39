#pragma once
// ZoManualEntryResetForm, "Manual Entry Reset": under "Game Situation" the four choices (no
// change, either side's possession, a jump ball) and "Cancel". A choice closes the dialog;
// the panel applies it (core: game/manualentry/ManualEntryReset.h).
#include <QDialog>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ManualEntryResetDialog : public QDialog {
  Q_OBJECT
 public:
  ManualEntryResetDialog(const Session& s, QWidget* parent = nullptr);
  // The index chosen in the list; -1 after "Cancel".
  int Choice() const { return choice_; }

  QListWidget* list1 = nullptr;
  QPushButton* cancel = nullptr;

 private:
  int choice_ = -1;
};

// Shows the dialog modally; the chosen index, or -1 after "Cancel".
int ShowManualEntryReset(QWidget* parent, const Session& s);

}  // namespace zo::ui
