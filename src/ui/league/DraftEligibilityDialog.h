#pragma once
// ZoDraftEligibility, "Set Draft Eligibility": the league's ranges of season year, age, games
// and minutes that a free agent must lie within to be listed and chosen. "Ok" stores the texts
// (each the number it begins with, a minimum below 0 or above its maximum made 0) and saves
// the rules.
#include <QDialog>
#include <array>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class DraftEligibilityDialog : public QDialog {
  Q_OBJECT
 public:
  DraftEligibilityDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The eight texts filled from the rules.
  void Activate();
  void PressOk();

 private:
  Session& s_;
  Desktop& desktop_;
  // Year, age, games, minutes; minimum then maximum of each.
  std::array<QLineEdit*, 8> texts_{};
};

// Shows the dialog modally; true when "Ok" saved the ranges.
bool ShowDraftEligibility(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
