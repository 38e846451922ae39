#pragma once
// The small grids of the Team Reports window's second tab control: the roster list (every
// player of the shown team, by scoring average) and, beside it, the team's totals, highs and
// lows.
#include "reports/team/ReportGrid.h"

namespace zo {

struct League;
struct RosterBlock;
struct TeamRecord;

// The roster list of `team` from roster block `block`: "Pos", "Player", "Avg" and the hidden
// slot column; widths from the grid's own width (0.14, 0.62, 0.14 of it). Only the team's own
// players are listed (never one it released), whether or not they played. When none is found
// the grid keeps its rows, every cell empty but the headers. Rows are in slot order.
void FillRosterList(ReportGrid& grid, const RosterBlock& block, int team, int statLine, const League& league,
                    int gridWidthTwips);

// The team's replay-season figures beside its opponents': games, the three percentages and the
// per-game rebounds (team rebounds included), assists, turnovers (team turnovers included),
// steals, blocks, fouls and points, each right-aligned in six characters. A team without games
// shows its headings and labels only.
void FillTeamTotals(ReportGrid& grid, const TeamRecord& team, int gridWidthTwips);
// The team's and its opponents' single-game highs (`lows` false) or lows of the season.
void FillHighsOrLows(ReportGrid& grid, const TeamRecord& team, bool lows, int gridWidthTwips);

}  // namespace zo
