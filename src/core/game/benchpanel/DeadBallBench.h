#pragma once
// The dead-ball bench panel's grid as data: the five court positions with the lineup player and
// up to five substitutes each, the free-throw substitute list, and the player details pop-up of
// a hovered cell. core/game/benchpanel/BenchPanel.h fills it. The screen shows what these give
// it; the clicks go to the controller (core/game/GameScreenController.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zo {

struct Session;

inline constexpr int kBenchGridColumns = 13;  // 0 position, 1-2 lineup, 3-4 .. 11-12 "Sub-1" .. "Sub-5"
inline constexpr int kBenchGridRows = 6;      // 0 headings, 1..5 court positions

struct DeadBallBenchGrid {
  int side = 0;
  // [row 1..5] the lineup player's slot; [substitute 1..5][row 1..5] the substitute offered
  // there (0 none).
  std::array<int, 6> lineup{};
  std::array<std::array<int, 6>, 6> substitutes{};
  std::array<std::array<std::string, kBenchGridColumns>, kBenchGridRows> cells;
  std::string teamLabel;
  std::int32_t teamForeColor = 0;  // red in the low byte
  std::int32_t teamBackColor = 0xFFFFFF;
  std::int32_t teamAccentColor = 0;  // the panel's frame and the banner's accent line
  bool autoSubFoulTrouble = false;
  bool autoSubTired = false;
  bool useRotationGrid = false;
  // `FreeThrowShooterSubList`: entry 0 "None", then candidates with their slots.
  std::vector<std::string> freeThrowItems;
  std::vector<int> freeThrowSlots;
  int freeThrowSelection = 0;
};

// The side the panel works on: the prompted side, else the offense, else the visitor.
int BenchSide(const Session& s);

// The substitute column group of grid column `column`: 1..5 for columns 3..12, 0 for the
// lineup columns 0..2 and anything else.
int BenchSubstituteOfColumn(int column);

// The player details pop-up of a hovered player.
struct BenchPopup {
  int slot = 0;
  int side = 0;
  std::string nameLabel;                    // `BenchMouseOverGridLabel`
  std::array<std::string, 13> statLabels;   // `BenchStatLabel(1..12)`
  std::string playingTime;                  // `BenchPlayingTimeLabel`
  std::string photoPath;                    // "" when no picture can be named
  std::int32_t accentColor = 0;
};

// The pop-up of the player in cell (`row`, `column`) of the grid (`indexAt` of the view);
// nothing when the cell holds nobody.
std::optional<BenchPopup> BenchPopupAt(const Session& s, const DeadBallBenchGrid& grid, int row, int column);
// The pop-up's texts for a player of `side`.
BenchPopup BuildBenchPopup(const Session& s, int side, int slot);

}  // namespace zo
