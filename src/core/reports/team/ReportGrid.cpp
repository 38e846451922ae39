/*
 * Keeps a table of texts beside a list of column widths, where the width list alone decides how
 * many columns there are. Every change of size must therefore keep each row as long as that list,
 * since reads, writes and the sort check a column only against it.
 */
#include "reports/team/ReportGrid.h"

#include <algorithm>

#include "teams/GridSort.h"

namespace zo {

void ReportGrid::SetRows(int rows) {
  // New rows take their length from the widths, which is why Resize sets the columns first.
  cells_.resize(static_cast<std::size_t>(std::max(rows, 0)), std::vector<std::string>(widths_.size()));
}

void ReportGrid::SetCols(int cols) {
  const auto n = static_cast<std::size_t>(std::max(cols, 0));
  widths_.resize(n, kDefaultWidth);
  for (auto& row : cells_) row.resize(n);
}

const std::string& ReportGrid::Text(int row, int col) const {
  static const std::string empty;
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return empty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void ReportGrid::SetText(int row, int col, std::string text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= Cols()) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

int ReportGrid::Width(int col) const {
  if (col < 0 || col >= Cols()) return 0;
  return widths_[static_cast<std::size_t>(col)];
}

void ReportGrid::SetWidth(int col, int twips) {
  if (col < 0 || col >= Cols()) return;
  widths_[static_cast<std::size_t>(col)] = std::max(twips, 0);
}

void ReportGrid::ClearTexts() {
  for (auto& row : cells_)
    for (auto& cell : row) cell.clear();
}

bool ReportGrid::Sort(int col, bool descending) {
  if (col < 0 || col >= Cols()) return false;
  if (Rows() <= 2) return true;
  const auto c = static_cast<std::size_t>(col);
  // The body rows are moved out, sorted whole and moved back, so the heading stays in row 0 and
  // the cells of a row stay together.
  std::vector<std::vector<std::string>> body(std::make_move_iterator(cells_.begin() + 1),
                                             std::make_move_iterator(cells_.end()));
  SortByCell(body, [c](const std::vector<std::string>& row) -> const std::string& { return row[c]; }, descending);
  std::move(body.begin(), body.end(), cells_.begin() + 1);
  return true;
}

}  // namespace zo
