#pragma once
// Where the dead-ball bench panel's controls go, in twips of the panel, from the panel's size
// (the court picture's): the banner and its accent line, the grid with its column widths and row
// heights, the Defense and Offense frames either side of the centre, the eight quick-lineup
// buttons in two rows of four around the banner's centre, the three check boxes, the free-throw
// substitute and timeout-focus lists, the fatigue warning, the frame and the " X ". Also the
// frame of the play box's "Team Bench" button in the deciding side's scoreboard colours.
#include <array>
#include <cstdint>
#include <string>

#include "game/court/CourtLayout.h"

namespace zo {

struct Session;

inline constexpr int kBenchQuickLineups = 8;

struct BenchPanelLayoutResult {
  TwipRect banner;                  // `DeadBallTeamLabel`
  double accentLeft = 0, accentRight = 0, accentTop = 0;  // `ThirdColorAccentLine1`
  TwipRect frameShape;              // `DeadballThirdColorShapeShape`
  TwipRect grid;                    // `DeadBallBenchGrid`
  std::array<int, 13> columnWidths{};
  int rowHeight = 0;                // every one of the six rows
  TwipRect fatigueWarning;          // `FatigueWarningLabel`
  std::array<TwipRect, kBenchQuickLineups> quickLineups;  // `QuickLineup`(0..7)
  std::array<TwipRect, 3> checks;   // rotation grid, foul trouble, tired
  TwipRect freeThrowLabel, freeThrowList;        // `Label9`(3), `FreeThrowShooterSubList`
  TwipRect timeoutFocusLabel, timeoutFocusList;  // `TimeoutFocusLabel`, `TimeoutFocusList`
  TwipRect defenseFrame, offenseFrame;           // `Frame3`, `Frame4`
  TwipRect close;                                // `DeadballBenchXlabel`
};

// The panel's controls for a panel of `width` by `height` twips.
BenchPanelLayoutResult BenchPanelLayout(double width, double height);

// The grid's column widths and row height for a grid of `width` by `height` twips: column 0
// 0.037 of the width, the energy columns 0.051, the name columns share the rest; rows a sixth
// of the height times 0.89 (whole twips).
void BenchGridGeometry(double width, double height, std::array<int, 13>& columnWidths, int& rowHeight);

// The frame around the "Team Bench" button (`BenchCommandShape`): 1.07 times its width and
// 1.35 times its height, centred on it, bordered and filled as the deciding side's scoreboard
// frame and name label; white with a black border when no side decides.
struct BenchCommandFrameView {
  TwipRect rect;
  std::int32_t border = 0, back = 0;
  // The button's caption when it offers the deciding side's bench: "<team> Bench" with the
  // team's name as the narration says it ("Team Bench" while no side decides).
  std::string caption = "Team Bench";
};
BenchCommandFrameView BenchCommandFrame(const Session& s, const TwipRect& button);

}  // namespace zo
