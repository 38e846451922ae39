#include "reports/team/TeamPagesMore.h"

namespace zo {

// Not built yet: the Ratings, Status, Shooting and Team Shooting pages (their tabs show the
// slot and name columns only).
void MorePageHeader(TeamPage, ReportGrid&, const PageContext&) {}
void MorePageRow(TeamPage, ReportGrid&, int, const PlayerRecord&, const PageContext&) {}
void TeamShootingRows(ReportGrid&, const PageContext&) {}

}  // namespace zo
