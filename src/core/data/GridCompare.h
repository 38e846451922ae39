#pragma once
// The generic order of the program's grids: two cells that both read as numbers compare as
// numbers, any other pair by its bytes (so upper-case letters sort before lower-case ones).
#include <string_view>

namespace zo {

// The number a cell reads as: the whole text, blanks around it allowed, is one decimal number
// (a sign, digits, at most one point: "12", "-3", ".456", "20.5"). False for an empty cell or
// any other text ("6-8", "Jan 15", "1,000").
bool CellNumber(std::string_view text, double& value);

// Below 0 when `a` sorts before `b`, 0 when they are equal, above 0 when after.
int CompareGridCells(std::string_view a, std::string_view b);

}  // namespace zo
