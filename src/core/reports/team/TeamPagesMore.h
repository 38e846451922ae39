#pragma once
// The pages of TeamPages.h that need more than a player's stat line: Ratings, Status and the
// two shooting pages (the dispatch of TeamPages.cpp calls them).
#include "reports/team/TeamPages.h"

namespace zo {

void MorePageHeader(TeamPage page, ReportGrid& grid, const PageContext& context);
void MorePageRow(TeamPage page, ReportGrid& grid, int row, const PlayerRecord& player, const PageContext& context);
// The Team Shooting page's own rows: the team and its opponents.
void TeamShootingRows(ReportGrid& grid, const PageContext& context);

}  // namespace zo
