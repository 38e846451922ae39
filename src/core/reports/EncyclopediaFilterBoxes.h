#pragma once
// The encyclopedia searches' filter boxes, read the same way by every list: a box holds
// something when it is not blank, and its number is the number its text begins with.
#include <string>

#include "data/NumText.h"

namespace zo {

inline bool BoxHolds(const std::string& box) { return !TrimView(box).empty(); }
inline double BoxNumber(const std::string& box) { return BoxHolds(box) ? Val(box) : 0.0; }

}  // namespace zo
