#pragma once
// The one order of the roster's grids (and the player card's game log): the grids' generic
// comparison (data/GridCompare.h). Sorts are stable, so equal cells keep the grid's order.
#include <algorithm>
#include <string_view>
#include <vector>

#include "data/GridCompare.h"

namespace zo {

// Sorts `items` stably by the cell `cellOf(item)` gives, ascending or descending.
template <class T, class CellOf>
void SortByCell(std::vector<T>& items, CellOf cellOf, bool descending) {
  std::stable_sort(items.begin(), items.end(), [&](const T& x, const T& y) {
    const int c = CompareGridCells(cellOf(x), cellOf(y));
    return descending ? c > 0 : c < 0;
  });
}

}  // namespace zo
