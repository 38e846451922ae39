#pragma once
// The strategy window's three player grids and its matchup lists, as data: the coverage grid
// of the opposing players (`Grid`), the preferred-positioning grid (`OffenseGrid`) and the
// aggressiveness grid (`SafeGrid`) of the own players, and the offense and defender lists of
// the defensive matchups. Rows 1..5 hold the five on court, the bench follows by time played;
// the clicks change the game's per-player settings at once.
#include <array>
#include <string>
#include <vector>

namespace zo {

struct Session;

inline constexpr int kStrategyGridRows = 31;  // row 0 the headings, rows 1..30 players

// How time played orders the bench of a grid.
enum class BenchTimeMeasure {
  RoundedMinutes,    // the coverage grid: whole minutes, rounded
  CappedSixSeconds,  // the offense grid: six-second units, rounded, 60 at most
  SixSeconds,        // the aggressiveness grid: six-second units, truncated
};

// The roster slot shown in each row 0..30 (0: no player): the five on court at positions
// 1..5, then every other slot of the side's team, most time played first, ties in slot order.
std::array<int, kStrategyGridRows> StrategyGridRowSlots(const Session& s, int side, BenchTimeMeasure measure);

// A row is shown when it holds a player of the side's team who is not inactive for the game.
bool StrategyGridRowShown(const Session& s, int side, int slot);

struct StrategyGridView {
  int columns = 0;
  std::array<int, kStrategyGridRows> rowSlots{};
  std::array<bool, kStrategyGridRows> shown{};
  std::vector<std::vector<std::string>> cells;  // [row 0..30][column]
};

// The coverage texts by code 0..6; the grid shows code 3 ("Normal") as eight dashes.
inline constexpr std::array<const char*, 7> kCoverageNames = {"------", "Off",  "Loose", "Normal",
                                                              "Tight",  "Deny", "Foul"};
std::string GridCoverageName(int code);
std::string DoubleTeamText(int value);

// The coverage grid of `side`'s defense: the opposing players with their ratings, coverages and
// double teams (14 columns).
StrategyGridView BuildCoverageGrid(const Session& s, int side);
// Columns 8..13 of one player's row (the coverages and the double teams).
std::array<std::string, 6> CoverageCells(const Session& s, int side, int slot);
// A button released on cell (`row`, `column`): columns 8..10 advance the coverage ("Foul" turns
// into "Off"), 11..13 toggle the double team. False when the cell holds nothing to change.
bool CoverageGridReleased(Session& s, int side, const StrategyGridView& grid, int row, int column);

// The offense grid (3 columns: name, real inside percentage, preferred positioning).
StrategyGridView BuildOffenseGrid(const Session& s, int side);
// A click on a row advances the player's preferred positioning ("Real", "Inside", "Outside",
// "Three"; without the three-point shot "Three" is passed over). False for a row with no player.
bool OffenseGridClicked(Session& s, int side, const StrategyGridView& grid, int row);

// The aggressiveness grid (2 columns: name, "Normal" or "Safe").
StrategyGridView BuildSafeGrid(const Session& s, int side);
// A click toggles the row's player between "Normal" and "Safe" (another value stays).
bool SafeGridClicked(Session& s, int side, const StrategyGridView& grid, int row);

struct MatchupListsView {
  std::array<std::string, 5> offense;   // the opposing player at each position 1..5
  std::array<std::string, 5> defense;   // his defender, "*" first when not the one at his position
  bool defenderListEnabled = false;     // a drag may swap defenders
  bool matchByPositionEnabled = false;
  bool computerSuggestEnabled = false;
  bool computerMatchupsShown = false;
  bool computerMatchupsChecked = false;  // the club's game plan, when shown
};

// Redraws the matchup lists of `side`: under a zone the side's matchups are first set by
// position. The controls are locked in "DEFENSE-CALL", under a zone, and where the rules keep
// the computer's matchups from human coaches.
MatchupListsView BuildMatchupLists(Session& s, int side);

// Whether the side's five matchups name each court position once.
bool MatchupsArePermutation(const Session& s, int side);

}  // namespace zo
