#pragma once
// The web site's report pages: the league's record book (RECORDS.htm), the leader lists of the
// user's leader board (LEADERS.htm), the team and opponent charts (TeamCharts.htm) and one page
// per league team with its four statistics tables (TeamPage<n>.htm). Each page runs its
// report's own model, leaves the lines in the report file ZPC.txt as the report would, and
// copies them into its frame (WebSite.h). Nothing here changes or saves a setting.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "reports/web/WebSite.h"

namespace zo {

struct League;
struct Session;
class ReportGrid;

inline constexpr const char* kRecordsPageName = "RECORDS.htm";
inline constexpr const char* kLeadersPageName = "LEADERS.htm";
inline constexpr const char* kTeamChartsPageName = "TeamCharts.htm";
// "TeamPage" + the team number + ".htm".
std::string TeamPageName(int team);

// The width of a column after the first, from its header trimmed and read in any case. The
// charts: "Pts" and "Avg" 7, "Pts/100" 8, any other 5. The team pages: "Bk" 3, "Avg" 6, any
// other 5.
std::size_t ChartColumnWidth(std::string_view header);
std::size_t TeamPageColumnWidth(std::string_view header);

// Grid rows (row 0 the headers) as text: the first column trimmed, padded and cut to
// `firstWidth`; every further column trimmed and right-aligned in the width its header gives,
// only its rightmost characters kept; nothing between the columns.
using ColumnWidthRule = std::size_t (*)(std::string_view header);
std::vector<std::string> GridTextLines(const std::vector<std::vector<std::string>>& rows, std::size_t firstWidth,
                                       ColumnWidthRule width);

// A line whose text after its leading blanks begins "League Le" (case counts).
bool IsWebHeadingLine(std::string_view line);
// Report lines into a page, escaped; with `headings`, a heading line becomes "<HR>", the red
// font, "<H2>" + two blanks + the line + "</H2>", "</FONT>" and an empty line. At most the
// report line table's lines are copied.
void CopyReportLines(WebPageText& page, const std::vector<std::string>& lines, bool headings);
// The team pages' copy: a line whose first character after blanks is "." becomes "<HR>" and
// an empty line.
void CopyTeamTableLines(WebPageText& page, const std::vector<std::string>& lines);

// The leaders page's text: "   Zandor! PC Basketball Leader Boards", an empty line, then the
// secondary lists of the user's leader board on replay statistics for all teams.
std::vector<std::string> LeaderPageLines(const Session& session);
// The charts' text: the "Team" grid, then the "Opponent" grid, each sorted by its last column
// ("Avg") largest first and followed by an empty line.
std::vector<std::string> TeamChartLines(const League& league);

// The team pages' list: slots with a city, ordered by the 20-character city (character codes,
// the exchange sort); only those with `InLeague` 1 get a page.
std::vector<int> TeamPageTeams(const League& league);
// The name text N of a team page: the city, and the nickname after a blank when it differs.
std::string TeamPageHeading(const League& league, int team);

// The page builders. Each throws FileError when a league file or the report file fails.
std::vector<WebPage> RecordsPage(Session& session);
std::vector<WebPage> LeadersPage(Session& session);
std::vector<WebPage> TeamChartsPage(Session& session);
// Loads each league team into roster block 1 in turn; the session's roster block, side and
// team numbers and settings are as they were afterwards. ZPC.txt is left with the last team's
// tables.
std::vector<WebPage> TeamPages(Session& session);

// Puts the four builders into the options' slots.
void PlugReportPages(WebSiteOptions& options);

}  // namespace zo
