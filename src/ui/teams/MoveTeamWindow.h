#pragma once
// ZOMOVETEAM, "Move Team": every team slot in division order; a double-click on an open slot
// moves the team there (league/TeamSlots.h `MoveTeamToEmptySlot`, one league commit).
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class MoveTeamWindow : public QDialog {
  Q_OBJECT
 public:
  // `team`: the league team to move.
  MoveTeamWindow(Session& s, Desktop& desktop, int team, QWidget* parent = nullptr);

  // The frame's caption and the list, afresh.
  void Activate();
  // A double-click on row `row`: the checks, the question, the move.
  void DoubleClickRow(int row);
  // The slot the team was moved to; 0 while it has not moved.
  int MovedTo() const { return movedTo_; }
  QListWidget* List() const { return list_; }

 private:
  Session& s_;
  Desktop& desktop_;
  int team_;
  int movedTo_ = 0;
  std::vector<int> rows_;
  QGroupBox* frame_ = nullptr;
  QListWidget* list_ = nullptr;
};

// Shows the window modally on `team`; the slot it was moved to, 0 when it was not.
int ShowMoveTeam(QWidget* parent, Session& s, Desktop& desktop, int team);

}  // namespace zo::ui
