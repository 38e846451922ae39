#pragma once
// What the developer tools keep for the whole run: the test panel of their window (built once,
// its choices kept while the window is hidden) and the player count that the tools which
// append players record before they append.
#include <array>

namespace zo {

// The "Test Tools" panel: five rows (offensive rebound, drive, inside, outside, three) of six
// lists each showing 0..50, and three boxes. Nothing in the play reads the lists or the two
// visible boxes; the hidden box is always checked, so the engine's defensive-ratings
// adjustment always applies.
struct DevTestPanel {
  static constexpr int kRows = 5;
  static constexpr int kColumns = 6;
  static constexpr int kMaxValue = 50;
  // Rows by shot kind 1..5 ([0] = 1), columns Man-Out, Man-In, Help-Out from out, Help-Out
  // from in, Help-In from out, Help-In from in.
  static constexpr std::array<std::array<int, kColumns>, kRows> kDefaults{{
      {1, 9, 0, 1, 2, 7},
      {8, 3, 1, 1, 3, 10},
      {1, 11, 0, 1, 2, 7},
      {9, 1, 2, 1, 0, 0},
      {7, 1, 2, 0, 0, 0},
  }};
  std::array<std::array<int, kColumns>, kRows> Lists = kDefaults;
  bool DefenseRatingsCheck = true;  // hidden, so it cannot be changed
  bool TeamDefensiveRatingAdjustmentCheck = true;
  bool TestShotAdjCheck = true;
  bool FrameVisible = true;

  // "Default Above Adjustments".
  void ApplyDefaults() { Lists = kDefaults; }
  // What the three-point chance reads: its first adjustment applies unless the box is clear
  // while the frame is shown; with the panel as built (and nothing changes it) always.
  bool DefenseRatingsAdjustment() const { return DefenseRatingsCheck || !FrameVisible; }
};

struct DevToolsState {
  DevTestPanel TestPanel;
  // The player file's record count before a tool last appended players to it in this run;
  // 0 until then. The season statistics import checks new players against those records.
  int OriginalPlayerCount = 0;
};

}  // namespace zo
