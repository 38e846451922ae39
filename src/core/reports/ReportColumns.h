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

}  // namespace zo
