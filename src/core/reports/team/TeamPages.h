#pragma once
// The pages of the Team Reports window's main grid. Each page has a header step (its columns,
// their captions and widths from column 2 on) and a row step (columns 2 on of one player's
// row); the frame (TeamReportModel) sizes the grid, fills the slot and name columns and calls
// them. The printed team report and the web pages read the same grid.
#include <array>
#include <string>
#include <string_view>

#include "reports/team/ReportGrid.h"

namespace zo {

struct PlayerRecord;
struct Session;
struct TeamRecord;

enum class TeamPage { Roster, Stats, Per48, GameAvg, Ratings, Status, Shooting, TeamShooting, None };

// The tab captions of the main grid, by tab index 0..7.
inline constexpr std::array<const char*, 8> kTeamReportTabs = {
    "Roster", "Stats", "Per 48", "Game Avg", "Ratings", "Status", "Shooting", "Team Shooting"};

// The page of an upper-cased tab caption ("GAME AVE" is taken for "GAME AVG"); None for a
// caption that names no page.
TeamPage PageNamed(std::string_view pageName);
// The name column's width on a page: 1900 on the two shooting pages, 1800 on Ratings, else 2000.
int NameColumnWidth(TeamPage page);

// What a row step reads besides the player: the shown team, its number and the statistics line
// (1 real, 2 replay).
struct PageContext {
  Session& session;
  const TeamRecord& team;
  int teamNumber = 0;
  int statLine = 1;
  int slot = 0;  // the row's roster slot in block 1 (row steps only)
};

// The header step of a page (the two shooting pages share theirs); nothing for None.
void PageHeader(TeamPage page, ReportGrid& grid, const PageContext& context);
// The row step of a page for the player of row `row`; nothing for None and Team Shooting.
void PageRow(TeamPage page, ReportGrid& grid, int row, const PlayerRecord& player, const PageContext& context);

// In a league without the three-point shot: width 0 for every column from 1 on whose caption,
// trimmed and upper-cased, is exactly "F3M", "F3A", "3P%" or "3" (the cells stay).
void HideThreePointColumns(ReportGrid& grid);

// The position text of the Roster page: "PG-SG-C" (primary, then secondary and spot when set),
// or with traditional positions the marks "G", "F", "C" one blank apart ("G C"). A stored
// position above 5 counts as none.
std::string RosterPositionText(const PlayerRecord& player, const std::array<std::string, 6>& abbreviations,
                               bool traditional);

}  // namespace zo
