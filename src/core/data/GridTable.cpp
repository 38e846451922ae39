#include "data/GridTable.h"

#include <algorithm>
#include <numeric>

#include "data/GridCompare.h"
#include "data/NumText.h"

namespace zo {

namespace {
const std::string kEmpty;
}

void GridTable::Reset(int rows, int cols) {
  cols_ = std::max(cols, 0);
  cells_.assign(static_cast<std::size_t>(std::max(rows, 0)), std::vector<std::string>(static_cast<std::size_t>(cols_)));
}

int GridTable::AddRow() {
  cells_.emplace_back(static_cast<std::size_t>(cols_));
  return Rows() - 1;
}

int GridTable::AddRow(std::vector<std::string> cells) {
  cells.resize(static_cast<std::size_t>(cols_));
  cells_.push_back(std::move(cells));
  return Rows() - 1;
}

const std::string& GridTable::Text(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return kEmpty;
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void GridTable::SetText(int row, int col, std::string text) {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
}

std::vector<std::string> GridTable::TakeRow(int row) {
  if (row < 0 || row >= Rows()) return {};
  return std::move(cells_[static_cast<std::size_t>(row)]);
}

void GridTable::SortNumeric(int col, bool descending) {
  if (Rows() <= 2 || col < 0 || col >= cols_) return;
  const std::size_t n = cells_.size() - 1;
  std::vector<double> key(n);
  for (std::size_t i = 0; i < n; ++i) key[i] = Val(cells_[i + 1][static_cast<std::size_t>(col)]);
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return descending ? key[a] > key[b] : key[a] < key[b];
  });
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(cells_.size());
  sorted.push_back(std::move(cells_[0]));
  for (std::size_t i : order) sorted.push_back(std::move(cells_[i + 1]));
  cells_ = std::move(sorted);
}

std::vector<int> GridTable::SortGeneric(int col, bool descending) {
  const int n = std::max(Rows() - 1, 0);
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  if (n < 2 || col < 0 || col >= cols_) return order;
  const auto cell = [&](int row) -> const std::string& {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  };
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const int c = CompareGridCells(cell(a), cell(b));
    return descending ? c > 0 : c < 0;
  });
  std::vector<std::vector<std::string>> sorted;
  sorted.reserve(cells_.size());
  sorted.push_back(std::move(cells_[0]));
  for (int row : order) sorted.push_back(std::move(cells_[static_cast<std::size_t>(row)]));
  cells_ = std::move(sorted);
  return order;
}

}  // namespace zo
