#pragma once
// The compact standings of the scheduled-games window: six divisions a tab, each a block of
// team, wins, losses and games behind. Computed here; the window only shows the cells.
#include <array>
#include <string>
#include <vector>

namespace zo {

struct League;
struct RulesRecord;
struct TeamRecord;

inline constexpr int kStandingsBlocks = 6;
inline constexpr int kStandingsColumns = 4 * kStandingsBlocks;
// The columns' shares of the grid's width (team, W, L, GB), out of this whole.
inline constexpr int kStandingsWidthWhole = 18825;
inline constexpr std::array<int, 4> kStandingsColumnWidths = {1858, 395, 395, 475};
inline constexpr const char* kMaskedNumber = "*******************";  // 19 asterisks

// The division of a team slot: 1..36 by groups of 12 (slots 1..432) and of 8 (433..720).
int StandingsDivisionOf(int team);

// The sort key of a team (its record by the rules' standings mode).
double StandingsGridKey(const TeamRecord& team, const RulesRecord& rules);

// The shown day's games: masked while it has both played and unplayed games and the league's
// score ticker is on.
struct DayCounts {
  int unplayed = 0;  // "U" or "N"
  int played = 0;    // "P"
};
DayCounts CountDayGames(const League& league, int month, int day);
bool HideScoresFor(const DayCounts& counts, int scoreTicker);

// A team without games has its home, neutral and division counters and its streak cleared.
void ClearCountersOfTeamsWithoutGames(std::vector<TeamRecord>& teams);

struct StandingsRow {
  int team = 0;
  std::string name, wins, losses, behind;
};
struct StandingsBlock {
  int division = 0;
  std::string heading;  // the division's name, all 15 characters
  std::vector<StandingsRow> rows;  // one per team, in standings order
};
struct StandingsGrid {
  std::array<StandingsBlock, kStandingsBlocks> blocks;
  // Rows of the grid under its heading row: the longest block (a division of more than 12
  // teams gets a row for each).
  int TeamRows() const;
  // The cell at grid row (0 the heading) and column (0..23); empty where a block has no row.
  std::string Cell(int row, int column) const;
};

// The grid of tab `tab` (0..5: divisions 6 tab + 1 ..) from the team table (slots 1..720),
// the rules, the team-name setting (0 city, 1 nickname) and the day's masking.
StandingsGrid BuildStandingsGrid(const std::vector<TeamRecord>& teams, const RulesRecord& rules, int teamNameSetting,
                                 int tab, bool hideScores);

// Games behind as the grid writes it: "-" for none, else 1.5, 3, -0.5.
std::string GamesBehindText(double behind);

}  // namespace zo
