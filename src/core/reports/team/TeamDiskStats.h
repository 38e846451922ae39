#pragma once
// The printed page of the Team Reports window: the main grid's page as text, column by column,
// each column as wide as its grid width gives, and on the Stats page the team's totals (the
// Total line of the real season, or the team's and its opponents' line pairs of the replay
// season).
#include <array>
#include <string>
#include <vector>

#include "reports/team/ReportGrid.h"

namespace zo {

struct League;
struct RosterBlock;
struct TeamRecord;

inline constexpr const char* kTeamReportKind = "TEAMREPORT";
inline constexpr const char* kAllTeamsReportKind = "TEAMREPORT-ALL";

// The text field of a grid column `twips` wide: 0 for a column left out (below 50).
int DiskFieldWidth(int twips);

struct DiskStatsText {
  std::vector<std::string> lines;
  bool lastLineOpen = false;  // the real Total line ends without a line end of its own
};

// The sums of the Total line's columns, kept from one page to the next as the window keeps them.
using ColumnTotals = std::array<double, 26>;

// The page of `team` as `grid` shows it on the tab `tabCaption`, with the statistics line
// `statLine` (1 real, 2 replay); `block` holds the team (its players' minutes).
DiskStatsText TeamDiskStats(const ReportGrid& grid, const std::string& tabCaption, const TeamRecord& team,
                            int teamNumber, int statLine, const League& league, const RosterBlock& block,
                            ColumnTotals& totals);

}  // namespace zo
