#pragma once
// The game screen's box-score panels: for each side a small text table of the five on the
// court, the bench by minutes, the TOTAL and percentage lines and an additional-statistics
// view, built from the session alone. Building a panel never changes the game: the injury
// reset, the usage level and the bench, paint and second-chance points are worked out here
// from copies and left where they were.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/StatLine.h"

namespace zo {

struct Session;

inline constexpr int kBoxRowSlotRows = 31;  // rows 0..30 hold a player's slot

// The columns of the box-score panel for the court size in use (half or full court).
struct BoxColumns {
  bool position = false, fatigue = false, minutes = false, fieldGoals = false, threes = false, freeThrows = false;
  bool rebounds = false, assists = false, steals = false, blocks = false, turnovers = false, fouls = false,
       points = false;
  int nameLength = 0;  // characters of the team's city and of each short name
};
BoxColumns BoxColumnsOf(const Session& s);

// A side's team totals of the game, summed from its players' game lines (all of its roster
// slots for the information panel, the listed players for a box-score panel).
struct TeamGameTotals {
  int fga = 0, fgm = 0, threesAttempted = 0, threesMade = 0, fta = 0, ftm = 0;
  int rebounds = 0, offensiveRebounds = 0, assists = 0, turnovers = 0, steals = 0, blocks = 0, fouls = 0;
  void Add(const StatLine& g);
};

// How far the player is over his real-life usage (0..3) as the status column marks it.
int BoxUsageLevel(const Session& s, int side, int slot);
// The status text before it is aligned: energy ("85", "*79"), "Inj", "NA", " Ej", with "!"
// after it when he is over his usage; empty when the fatigue column is not shown.
std::string PlayerStatusText(const Session& s, int side, int slot);
// One player's line: `start` (the position cell or nothing), the status column, the short
// name and his game statistics in the columns shown. Adds his counts to `totals`.
std::string BoxScoreLine(const Session& s, int side, int slot, const std::string& start, TeamGameTotals& totals);

// Colours are 0x00BBGGRR.
struct BoxPanelColors {
  std::int32_t headerFore = 0, headerBack = 0;  // row 0
  std::int32_t cellFore = 0, cellBack = 0;      // the lines
  std::int32_t emptyBack = 0;                   // the panel's area below the lines
};

// One side's panel. Rows that hold no text are empty strings.
struct BoxPanel {
  std::vector<std::string> rows;
  BoxPanelColors colors;
  // The roster slot of the player whose line a row holds (0 none), by the line's own row.
  std::array<std::int16_t, kBoxRowSlotRows> rowSlots{};
  int benchFirstRow = 0;  // 0 when no bench line was written
  int benchEndRow = 0;    // one more than the last bench line's row; 0 when none
  int totalRow = 0;       // set even when the panel is too short to hold it
  int extraFirstRow = 0;  // the additional-statistics rows; 0 when none
  int extraLastRow = 0;
  std::array<int, 10> columnStarts{};  // FG, FT, 3P, R, A, ST, BK, TO, F, Pts
  TeamGameTotals totals;
  // This game's points of the bench, in the paint and on second chances, as the additional
  // view counted them (kept only when the view area was there).
  int benchPoints = 0, paintPoints = 0, secondChancePoints = 0;
};

// The panel of `side` with `rowCount` rows, the number its grid has room for.
BoxPanel BuildBoxScorePanel(const Session& s, int side, int rowCount);
// Whether the panels are drawn now: not while a play's narration is shown.
bool BoxScorePanelsDrawn(const Session& s);
// The row count a grid of `heightTwips` gets with rows `rowHeightTwips` high.
int BoxPanelRowCount(int heightTwips, int rowHeightTwips);

// A click on row `row` of side `side`'s panel: the player whose line it is (0 none, the
// heading and the total lines).
int BoxRowPlayer(const BoxPanel& panel, int row);

}  // namespace zo
