#include "data/GridCompare.h"

#include <cstdlib>
#include <string>

namespace zo {

bool CellNumber(std::string_view text, double& value) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  const std::string_view t = text.substr(b, e - b);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  int digits = 0, points = 0;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++digits;
    } else if (t[i] == '.' && points == 0) {
      ++points;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  value = std::strtod(std::string(t).c_str(), nullptr);
  return true;
}

int CompareGridCells(std::string_view a, std::string_view b) {
  double x = 0, y = 0;
  if (CellNumber(a, x) && CellNumber(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace zo
