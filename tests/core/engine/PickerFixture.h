#pragma once
// The quiet resolution game with the manual-entry panel's list selections a test can set.
#include <array>

#include "session/GameView.h"
#include "ResolutionFixture.h"

namespace zo::test {

// A game view whose manual-entry lists hold the selections a test gives (-1 = none).
class ManualEntryView final : public GameView {
 public:
  std::array<int, 6> selected{-1, -1, -1, -1, -1, -1};
  int ManualEntrySelectedIndex(int list) const override {
    return list >= 0 && list < 6 ? selected[static_cast<std::size_t>(list)] : -1;
  }
};

class PickerFixture : public ResolutionFixture {
 public:
  void SetUp() override {
    ResolutionFixture::SetUp();
    s->view = &view;
    for (int side : {1, 2})
      for (int p = 1; p <= 5; ++p) Player(side, p).ShortName = "Name" + std::to_string(side) + std::to_string(p) + "    ";
  }
  // Per-minute counts that make a weight an easy number: `count` in 999 minutes is `count`
  // per thousand minutes.
  static void Rate(StatLine& line, std::int16_t StatLine::*field, int count) {
    line.Minutes = 999;
    line.*field = static_cast<std::int16_t>(count);
  }
  ManualEntryView view;
};

}  // namespace zo::test
