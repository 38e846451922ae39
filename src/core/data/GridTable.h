#pragma once
// A table of texts in rows and columns, kept in memory where the program keeps data in a grid
// that is never shown (the front page's team and player tables) or that a window shows as it
// stands (the games lists). Row 0 is the fixed heading row; sorting moves only the rows below it.
#include <string>
#include <vector>

namespace zo {

class GridTable {
 public:
  // Empties the table and gives it `rows` rows of `cols` empty cells.
  void Reset(int rows, int cols);
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  // Adds one empty row at the end and gives its number.
  int AddRow();
  // Adds a row of these cells (cut or padded with empty cells to the table's width) at the end
  // and gives its number.
  int AddRow(std::vector<std::string> cells);

  // A cell outside the table reads as empty; writing outside it does nothing.
  const std::string& Text(int row, int col) const;
  void SetText(int row, int col, std::string text);
  // Takes the cells of row `row` out, leaving the row without cells: for a table that a
  // rebuild of it takes rows from before it is dropped. No cells for a row outside the table.
  std::vector<std::string> TakeRow(int row);

  // Sorts the rows below the heading on column `col`, comparing the cells as numbers (the
  // number a cell starts with; a cell without one counts as 0). Rows with equal numbers keep
  // their order.
  void SortNumeric(int col, bool descending);

  // Sorts the rows below the heading on column `col` by the grids' generic comparison (cells
  // that read as numbers by value, other cells as text; data/GridCompare.h), stably. Gives,
  // for each row below the heading in its new place, the row it held before (row 1 is
  // element 0), so a caller can move what it keeps per row along; nothing moves for a column
  // outside the table.
  std::vector<int> SortGeneric(int col, bool descending);

 private:
  std::vector<std::vector<std::string>> cells_;
  int cols_ = 0;
};

}  // namespace zo
