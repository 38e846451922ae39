/*
 * Builds the web site's records, leaders, team comparison and team pages as HTML text. Each
 * builder gathers plain report lines, writes them to the report file and wraps the same lines in a
 * page frame; for the team pages that file gets just the last team's tables. The team pages drive
 * a TeamReportModel through its tabs after loading each team into roster block 1, and put the
 * session state they touch back at the end. PlugReportPages hands the four builders to the site
 * options.
 */
#include "reports/web/ReportPages.h"

#include <algorithm>
#include <span>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/CustomLeaderBoards.h"
#include "reports/LeagueTextReports.h"
#include "reports/league/LeagueReportsModel.h"
#include "reports/team/ReportGrid.h"
#include "reports/team/TeamReportModel.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"

namespace zo {

namespace {

// The highest team number looked at for team pages, even when the team table is longer.
constexpr int kTeamSlots = 720;
constexpr const char* kPageBaseFont = "<BASEFONT FACE=COURIER NEW>";
constexpr const char* kNavyBaseFont = "<BASEFONT FACE=COURIER NEW COLOR=NAVY>";

// The calls append to the page in the order seen there: frame opening, font, lines, frame closing.
// The fixed-width font matters because the report lines align their columns with blanks.
std::string PageOf(PageFrame::Kind kind, const League& league, const std::vector<std::string>& lines, bool headings) {
  WebPageText page;
  PageFrame frame;
  frame.kind = kind;
  frame.Title = WebSiteTitle(league);
  frame.OpenTo(page);
  page.Line(kPageBaseFont);
  CopyReportLines(page, lines, headings);
  frame.CloseTo(page, {});
  return page.Text();
}

// The team report's tables of a team page, in the page's order, each with the sort the page
// gives it before it is written.
struct TeamTable {
  int tab;
  bool byLastColumn;  // last column largest first; else the names (column 1) ascending
};
constexpr TeamTable kTeamTables[] = {{1, false}, {2, true}, {3, true}, {4, false}};

// Leaves out grid column 0, so that the names in column 1 become the first cell of each row, the
// one GridTextLines sets to the left.
std::vector<std::vector<std::string>> RowsFromColumnOne(const ReportGrid& grid) {
  std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(grid.Rows()));
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 1; c < grid.Cols(); ++c) rows[static_cast<std::size_t>(r)].push_back(grid.Text(r, c));
  return rows;
}

// The four tables of the team loaded into roster block 1, each followed by two empty lines.
std::vector<std::string> TeamTablesOf(TeamReportModel& model, int team) {
  std::vector<std::string> lines;
  for (const TeamTable& table : kTeamTables) {
    model.ClickTab(table.tab);
    // ClickTab redraws the team the model already shows, which at a new team's first table is
    // still the previous one, or none at the start. Showing the loaded team corrects that; the
    // following tabs then find the right team.
    if (model.CurrentTeam() != team) model.ShowLoadedTeam(team);
    // A copy is sorted, so the model's own grid and its saved sort are left alone.
    ReportGrid grid = model.Grid();
    grid.Sort(table.byLastColumn ? grid.Cols() - 1 : 1, table.byLastColumn);
    for (std::string& line : GridTextLines(RowsFromColumnOne(grid), 12, TeamPageColumnWidth)) lines.push_back(std::move(line));
    lines.emplace_back();
    lines.emplace_back();
  }
  return lines;
}

}  // namespace

std::string TeamPageName(int team) { return "TeamPage" + CStr(team) + ".htm"; }

// The header is trimmed and upper-cased before the comparison, so " Pts" gives 7 as "PTS" does.
// The width holds for the whole column and includes the gap to the column before it.
std::size_t ChartColumnWidth(std::string_view header) {
  const std::string h = UCase(Trim(header));
  if (h == "PTS" || h == "AVG") return 7;
  if (h == "PTS/100") return 8;
  return 5;
}

std::size_t TeamPageColumnWidth(std::string_view header) {
  const std::string h = UCase(Trim(header));
  if (h == "BK") return 3;
  if (h == "AVG") return 6;
  return 5;
}

// The first row is taken as the header and alone decides the column widths. The first cell is
// padded or cut to `firstWidth`; the others are right-aligned, and a text that is too long loses
// its beginning: in width 5, "12.3" becomes " 12.3" and "123456" becomes "23456".
std::vector<std::string> GridTextLines(const std::vector<std::vector<std::string>>& rows, std::size_t firstWidth,
                                       ColumnWidthRule width) {
  std::vector<std::size_t> widths;
  if (!rows.empty())
    for (std::size_t c = 1; c < rows.front().size(); ++c) widths.push_back(width(rows.front()[c]));
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const std::vector<std::string>& row : rows) {
    std::string line = row.empty() ? Space(static_cast<long long>(firstWidth)) : FixedText(Trim(row.front()), firstWidth);
    // Stops at the shorter of the row and the header, so a short row gives a short line and cells
    // beyond the header are dropped.
    for (std::size_t c = 1; c < row.size() && c - 1 < widths.size(); ++c) {
      const auto w = static_cast<long long>(widths[c - 1]);
      line += Right(Space(w) + Trim(row[c]), w);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Just the start of the line counts, after leading blanks and with upper and lower case as
// written.
bool IsWebHeadingLine(std::string_view line) { return LTrim(line).starts_with("League Le"); }

void CopyReportLines(WebPageText& page, const std::vector<std::string>& lines, bool headings) {
  // Lines past kReportLineTable are left out of the page.
  const std::size_t shown = std::min(lines.size(), kReportLineTable);
  for (std::size_t k = 0; k < shown; ++k) {
    const std::string& line = lines[k];
    // With `headings` false, as for the records page, even a line that looks like a heading is
    // copied as ordinary text.
    if (headings && IsWebHeadingLine(line)) {
      page.Line("<HR>").Line("<FONT COLOR=RED FACE=ARIAL>").Line("<H2>  " + HtmlText(line) + "</H2>");
      page.Line("</FONT>").Line();
    } else {
      page.TextLine(line);
    }
  }
}

void CopyTeamTableLines(WebPageText& page, const std::vector<std::string>& lines) {
  const std::size_t shown = std::min(lines.size(), kReportLineTable);
  for (std::size_t k = 0; k < shown; ++k) {
    // A line whose first non-blank character is a point becomes a horizontal rule, and its own
    // text does not appear.
    if (LTrim(lines[k]).starts_with(".")) page.Line("<HR>").Line();
    else page.TextLine(lines[k]);
  }
}

std::vector<std::string> LeaderPageLines(const Session& session) {
  const League& league = session.league;
  const SettingsRecord& settings = session.settings.SettingsRecord;
  // The saved board number is forced into 1 to kCustomBoards, so 0 reads the first board. The
  // settings themselves stay as they are.
  LeaderBoardDefinition board = BoardDefinition(settings, std::clamp<int>(settings.LeaderBoardNumber, 1, kCustomBoards));
  if (board.SubList > 10) board.SubList = 1;  // as the leader-board window shows a damaged length
  std::vector<std::string> lines{std::string("   ") + kCustomLeadersTitle, ""};
  for (std::string& line : BuildLeaderBoardSections(board, 2, TeamsOfEntry(0, league), DatabasePlayers(league), league))
    lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> TeamChartLines(const League& league) {
  std::vector<std::string> lines;
  LeagueReportsModel model;
  model.ChooseTeams(0);
  for (int choice : {0, 1}) {
    // The grid repairs doubtful counts in the records it is given: a copy keeps the table as loaded.
    std::vector<TeamRecord> teams(league.TeamTable.begin(), league.TeamTable.end());
    model.Fill(std::span<TeamRecord>(teams), league.RulesRecord, choice);
    std::vector<std::vector<std::string>> rows = model.Grid().cells;
    // Without this test an empty table would make `last` wrap around and begin() + 1 pass the end.
    if (!rows.empty() && !rows.front().empty()) {
      const std::size_t last = rows.front().size() - 1;
      // Sorting starts after the header row. The swapped arguments put the largest last column
      // first, and the stable sort leaves equal rows in the order the model gave them.
      std::stable_sort(rows.begin() + 1, rows.end(), [last](const auto& a, const auto& b) {
        return GridCellLess(b[last], a[last]);
      });
    }
    for (std::string& line : GridTextLines(rows, 11, ChartColumnWidth)) lines.push_back(std::move(line));
    lines.emplace_back();
  }
  return lines;
}

std::vector<int> TeamPageTeams(const League& league) {
  struct Entry {
    int team;
    std::string key;  // the 20-character city in the file's code page: ordered by character code
  };
  std::vector<Entry> list;
  // The size is made an int before 1 is taken off, so an empty table gives -1 and the loop does
  // not run. Entry 0 is never listed.
  const int last = std::min<int>(kTeamSlots, static_cast<int>(league.TeamTable.size()) - 1);
  for (int t = 1; t <= last; ++t) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    if (RTrim(r.City).empty()) continue;
    list.push_back({t, Utf8ToCp1252(FixedText(r.City, 20))});
  }
  // This exchange sort can reorder equal cities: B1, B2, A becomes A, B2, B1, because A changes
  // places with B1. Teams outside the league therefore take part and are dropped afterwards;
  // dropping A first would leave B1 before B2. A library sort could give another order.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[i].key > list[j].key) std::swap(list[i], list[j]);
  std::vector<int> teams;
  for (const Entry& e : list)
    if (league.TeamTable[static_cast<std::size_t>(e.team)].InLeague == 1) teams.push_back(e.team);
  return teams;
}

std::string TeamPageHeading(const League& league, int team) {
  const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
  const std::string city = Trim(r.City), nickname = Trim(r.Nickname);
  // A team whose nickname repeats its city is named once.
  return city == nickname ? city : city + " " + nickname;
}

std::vector<WebPage> RecordsPage(Session& session) {
  League& league = session.league;
  const TextReport report = IndividualRecords(league, RecordsBookScope::League);
  WriteReportFile(league, report.lines);
  return {{kRecordsPageName, PageOf(PageFrame::Kind::Records, league, report.lines, false)}};
}

std::vector<WebPage> LeadersPage(Session& session) {
  League& league = session.league;
  const std::vector<std::string> lines = LeaderPageLines(session);
  WriteReportFile(league, lines);
  return {{kLeadersPageName, PageOf(PageFrame::Kind::Leaders, league, lines, true)}};
}

std::vector<WebPage> TeamChartsPage(Session& session) {
  League& league = session.league;
  const std::vector<std::string> lines = TeamChartLines(league);
  WriteReportFile(league, lines);
  return {{kTeamChartsPageName, PageOf(PageFrame::Kind::TeamCharts, league, lines, true)}};
}

std::vector<WebPage> TeamPages(Session& session) {
  League& league = session.league;
  // What the team loads and the team report touch, put back at the end (also on a failure).
  struct Keep {
    // The reference has to stay the first member: the members after it are initialised from it, in
    // the order they are declared.
    Session& s;
    RosterBlock block = s.Rosters[1];
    std::array<int, 4> sideTeams = s.SideTeams;
    std::int16_t side = s.game.CurrentSide, slot = s.game.CurrentSlot;
    SettingsRecord settings = s.settings.SettingsRecord;
    decltype(s.app.SkipNewsPaint) skipNewsPaint = s.app.SkipNewsPaint;
    ~Keep() {
      s.Rosters[1] = block;
      s.SideTeams = sideTeams;
      s.game.CurrentSide = side;
      s.game.CurrentSlot = slot;
      s.settings.SettingsRecord = settings;
      s.app.SkipNewsPaint = skipNewsPaint;
    }
  } keep{session};

  // `keep` is created before the model, so it holds the settings as they were before the
  // statistics choice below, and it restores them after the model is gone.
  TeamReportModel model(session);
  model.ClickStatistics(true);  // replay statistics
  std::vector<WebPage> pages;
  std::vector<std::string> lastTables;
  for (const int team : TeamPageTeams(league)) {
    // Block 1 must hold the team before its tables are made, since ShowLoadedTeam does no loading
    // itself.
    LoadTeam(session, 1, team);
    std::vector<std::string> tables = TeamTablesOf(model, team);
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(team)];
    WebPageText page;
    PageFrame frame;
    frame.kind = PageFrame::Kind::Team;
    frame.Title = TeamPageHeading(league, team);
    frame.Coach = FixedText(r.CoachName, 20);
    frame.LogoFile = r.LogoFile;
    frame.OpenTo(page);
    page.Line(kNavyBaseFont);
    CopyTeamTableLines(page, tables);
    frame.CloseTo(page, {});
    pages.push_back({TeamPageName(team), page.Text()});
    lastTables = std::move(tables);
  }
  // With three teams the report file gets the third one's tables; with no team it is not written.
  if (!pages.empty()) WriteReportFile(league, lastTables);
  return pages;
}

// Stores the functions without running them; each gets its session when it is called.
void PlugReportPages(WebSiteOptions& options) {
  options.RecordsBuilder = RecordsPage;
  options.LeadersBuilder = LeadersPage;
  options.TeamCompareBuilder = TeamChartsPage;
  options.TeamPagesBuilder = TeamPages;
}

}  // namespace zo
