#pragma once
// ZOEDITRATINGS, "Edit Ratings": seventeen ratings of every listed player in one grid with the
// floating cell editor. "&Save Changes" stores the in-range cells into the roster block and
// closes; "&Cancel" closes storing nothing. The grid and its save are in core
// (teams/RatingsGrid.h); the roster window saves the block with its team.
#include <QDialog>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class CellEditGrid;

class RatingsGridWindow : public QDialog {
  Q_OBJECT
 public:
  RatingsGridWindow(Session& session, int side, std::vector<int> listed, QWidget* parent = nullptr);
  CellEditGrid* Grid() const { return grid_; }
  // Rebuilds the grid from the records (each showing).
  void DisplayRoster();
  void Save();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Session& s_;
  int side_;
  std::vector<int> slots_;
  CellEditGrid* grid_ = nullptr;
};

}  // namespace zo::ui
