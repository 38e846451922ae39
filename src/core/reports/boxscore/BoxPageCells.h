#pragma once
// What the box score's page builders place their cells with: the colours of a header cell, the
// rounding of a position and a cell put at its place on the page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "data/NumText.h"
#include "reports/boxscore/BoxScorePage.h"

namespace zo::box_page {

inline std::size_t At(int i) { return static_cast<std::size_t>(i); }

inline constexpr std::uint32_t kCellBlack = 0;
inline constexpr std::uint32_t kCellWhite = kBoxWhite;

inline double Rounded(double v) { return static_cast<double>(CInt(v)); }

inline BoxCell& Place(BoxPageDraw& d, double left, double top, double width, BoxAlign align, std::string text) {
  BoxCell& c = d.NextCell();
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Align = align;
  c.Text = std::move(text);
  return c;
}

}  // namespace zo::box_page
