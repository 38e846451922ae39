#pragma once
// The developer tools' own text files: name lists and correction tables, one entry a line.
#include <sstream>
#include <string>

#include "data/NumText.h"

namespace zo {

// Hands `visit` each line of `text` that holds an entry, with its line number (from 1): a
// carriage return at its end is dropped, and blank lines and '#' comments are passed over.
template <class Visit>
void ForEachDataLine(const std::string& text, Visit&& visit) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view trimmed = TrimView(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    visit(number, line);
  }
}

}  // namespace zo
