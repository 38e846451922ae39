#pragma once
// The grid of the roster's edit dialogs with its one in-place editor: a click lays an edit box
// over the cell, every change of the box goes into the cell at once, and Enter moves one cell
// to the right (wrapping to the next row, and from the last cell to column 1 of that row). The
// captions and the names are the headers, so they are never edited.
#include <QTableWidget>

#include "teams/RosterEditing.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// Fills `table` with `grid`: row 0 becomes the column captions, column 0 the row names.
void ShowEditGrid(QTableWidget* table, const EditGrid& grid);

class CellEditGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit CellEditGrid(QWidget* parent = nullptr);

  void SetGrid(const EditGrid& grid);
  // The texts as edited, with the captions and names, in the layout of `SetGrid`.
  EditGrid Grid() const;

  QLineEdit* Editor() const { return editor_; }
  // Lays the edit box over the cell (0-based, without the headers) and gives it the focus.
  void EditCell(int row, int column);
  void HideEditor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The box stays over its cell when the grid is laid out again or scrolled.
  void updateGeometries() override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void NextCell();
  void PlaceEditor();

  QLineEdit* editor_ = nullptr;
  EditGrid shape_;  // captions, names and widths of the grid shown
};

}  // namespace zo::ui
