#pragma once
// The one order of the roster's grids (and the player card's game log): two cells that both
// read as numbers compare as numbers, any other pair by its bytes. Sorts are stable, so equal
// cells keep the grid's order.
#include <algorithm>
#include <string_view>
#include <vector>

namespace zo {

// The number a cell reads as: the whole text, blanks around it allowed, is one decimal number
// (a sign, digits, at most one point: "12", "-3", ".456", "20.5"). False for an empty cell or
// any other text ("6-8", "Jan 15", "1,000").
bool CellNumber(std::string_view text, double& value);

// Below 0 when `a` sorts before `b`, 0 when they are equal, above 0 when after.
int CompareGridCells(std::string_view a, std::string_view b);

// Sorts `items` stably by the cell `cellOf(item)` gives, ascending or descending.
template <class T, class CellOf>
void SortByCell(std::vector<T>& items, CellOf cellOf, bool descending) {
  std::stable_sort(items.begin(), items.end(), [&](const T& x, const T& y) {
    const int c = CompareGridCells(cellOf(x), cellOf(y));
    return descending ? c > 0 : c < 0;
  });
}

}  // namespace zo
