#pragma once
// The roster's edit dialogs as grids of texts: the biographies, the real-life positions, a
// statistics line of the listed players, and the season totals of every league team. Each grid
// is built from the records; each save reads the edited texts back into the records and
// returns the cells it refused, so the dialog can say which values were not stored.
//
// Player rows follow the roster grid's order: dialog row r (1-based) shows the player of slot
// `slots[r - 1]` of roster block `side`.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct League;
struct RulesRecord;
struct Session;
class RosterPrompt;

// A dialog's grid: row 0 holds the captions and column 0 the names; neither is edited.
struct EditGrid {
  std::vector<int> widths;                      // twips, one per column
  std::vector<std::vector<std::string>> cells;  // [row][column]
  int rows() const { return static_cast<int>(cells.size()); }
  int columns() const { return static_cast<int>(widths.size()); }
};

// A cell whose value was not stored: the row's player or team and the column's caption.
struct RefusedCell {
  int row = 0;
  int column = 0;
  std::string who;
  std::string caption;
};

// The one reader of a numeric cell: the number the text begins with (blanks skipped, 0 when
// there is none). Ranges are tested on this value; the record gets it rounded half to even.
double CellNumber(std::string_view text);

// The notice for refused cells, one line per cell; empty when every cell was stored.
std::string RefusedCellsText(const std::vector<RefusedCell>& refused);

// ---- "Edit Roster": names, age, height, weight, salary, college year, uniform ----
EditGrid BiographyGrid(const Session& s, int side, const std::vector<int>& slots);
std::vector<RefusedCell> SaveBiography(Session& s, int side, const std::vector<int>& slots, const EditGrid& grid);

// ---- "Real Life Positions Played" ----
EditGrid PositionsGrid(const Session& s, int side, const std::vector<int>& slots);
// A click on a player row's position cell (column 1 primary, 2 secondary, 3 spot) steps it:
// none, 1 .. 5, none. Other columns change nothing; false when nothing changed.
bool StepPosition(Session& s, int side, int slot, int column);
// "Clear all positions?" answered Yes: every player of slots 1 to 30 of the block, listed or not.
void ClearPositions(Session& s, int side);

// ---- "Edit Stats Type" and "Edit Player Stats" ----
// The choice of button `index` (1 real, 2 replay): the line to edit, or 0 when the dialog stays
// open (the replay confirmation answered No). A league hiding real statistics gets the replay line.
int ChooseEditStatLine(int index, const RulesRecord& rules, RosterPrompt& prompt);
// `line` 1 real, 2 replay.
EditGrid PlayerStatsGrid(const Session& s, int side, const std::vector<int>& slots, int line);
std::vector<RefusedCell> SavePlayerStats(Session& s, int side, const std::vector<int>& slots, int line,
                                         const EditGrid& grid);

// ---- "Real Team Stats" ----
// Every team in use, by city in byte order (the exchange sort, which also fixes the order of
// teams of the same city).
std::vector<int> TeamStatsTeams(const League& league);
// `editLine` 1 real, 2 replay (any other: the names only); `type` "D" the opponents' totals,
// anything else the teams' own.
EditGrid TeamStatsGrid(const League& league, const std::vector<int>& teams, int editLine, std::string_view type);
// Nothing is stored when `editLine` is neither 1 nor 2.
std::vector<RefusedCell> SaveTeamStats(League& league, const std::vector<int>& teams, int editLine,
                                       std::string_view type, const EditGrid& grid);
// The title of the dialog for the line: "Modify REAL Team Stats", "Modify REPLAY Team Stats",
// empty for any other line.
std::string TeamStatsTitle(int editLine);

inline constexpr const char* kTeamStatsNote =
    "Real team stats are used when generating default player ratings and have no impact on play results.";

}  // namespace zo
