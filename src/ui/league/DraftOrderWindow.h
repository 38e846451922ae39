#pragma once
// ZODRAFTORDER, the draft order: the number of rounds, the Loop or Standard type, the team
// of each pick (entered by choosing a team and clicking a cell, filled for every round from
// round 1), a random order, clearing the picks not made and cancelling a made pick. Changes
// stay in memory until "&Ok" saves the draft files; "&Clear Draft Grid" saves at once and a
// cancelled pick is written when it is cancelled.
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class DraftOrderWindow : public QDialog {
  Q_OBJECT
 public:
  DraftOrderWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The draft files read, the lists filled, the grid drawn.
  void Activate();
  void ChooseTeam(int row);
  void ChooseRounds(int rounds);
  void ChooseStyle(int style);
  // A click on the cell of pick `pick` (grid row) of round `round` (grid column), both 1-based.
  void ClickPick(int round, int pick);
  void PressOk();
  void ClearDraftGrid();
  void RandomOrder();

 private:
  void DisplayGrid();

  Session& s_;
  Desktop& desktop_;
  std::vector<int> teamIndex_;
  int orderTeam_ = 0;
  QComboBox* teamList_ = nullptr;
  QComboBox* roundsList_ = nullptr;
  QButtonGroup* style_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

// Shows the window modally; the draft files are read again once it is closed, so that changes
// it did not save are dropped.
void ShowDraftOrderWindow(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
