#pragma once
// The grid of a report window as texts and widths: rows and columns of cells, row 0 the fixed
// heading row, widths in twips (0 hides a column that still holds its texts). Both Team Reports
// grids and the pages that print them work on it; the window only draws it.
#include <string>
#include <vector>

namespace zo {

class ReportGrid {
 public:
  static constexpr int kDefaultWidth = 960;

  ReportGrid() { Resize(2, 2); }

  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return static_cast<int>(widths_.size()); }
  // Changing the number of rows or columns keeps the cells that remain; new cells are empty and
  // new columns take the default width.
  void SetRows(int rows);
  void SetCols(int cols);
  void Resize(int rows, int cols) {
    SetCols(cols);
    SetRows(rows);
  }

  // A cell outside the grid reads as empty; writing outside it does nothing.
  const std::string& Text(int row, int col) const;
  void SetText(int row, int col, std::string text);
  int Width(int col) const;
  void SetWidth(int col, int twips);
  // Empties every cell, the heading row included; rows, columns and widths stay.
  void ClearTexts();

  // The grid control's own sorts over the rows below the heading, on column `col`: two cells
  // that both read as numbers compare as numbers, any other pair as text. Rows that compare
  // equal keep their order. A column outside the grid sorts nothing (false).
  bool Sort(int col, bool descending);

 private:
  std::vector<std::vector<std::string>> cells_;
  std::vector<int> widths_;
};

}  // namespace zo
