#pragma once
// Column helpers of the league text reports.
#include <string>

#include "data/NumText.h"

namespace zo {

// Right-aligned in `width`: blanks before a shorter text; a longer text is written whole.
inline std::string PadLeft(const std::string& text, std::size_t width) {
  const std::size_t length = Len(text);
  return length >= width ? text : Space(static_cast<long long>(width - length)) + text;
}

// A top performance as the reports list it: the value as shown, the player's name (15) and
// the game (20).
inline std::string PerformanceEntry(const std::string& value, const std::string& name, const std::string& game) {
  return value + " " + FixedText(name, 15) + "  " + FixedText(game, 20);
}

}  // namespace zo
