/*
 * Fills the main grid for the Roster, Stats, Per 48 and Game Avg pages and hands the other pages
 * to MorePageHeader and MorePageRow. A page is a fixed table of captions and widths plus a row
 * function whose cells stand in the same order as that table. PageHeader must run before PageRow,
 * because it sets the number of columns the rows write into. Columns 0 and 1 belong to the caller,
 * so entry k of a table or cell array lands in grid column k + 2. Nothing is kept between calls:
 * the grid holds the result, and PageContext brings the session, team, statistics line and slot.
 */
#include "reports/team/TeamPages.h"

#include <cstddef>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/TeamRecord.h"
#include "session/Session.h"
#include "reports/team/TeamPagesMore.h"
#include "teams/PlayerFormulas.h"

namespace zo {

namespace {

// One grid column of a page. Its place in the page's array decides its grid column, so moving an
// entry means moving the matching cell in the row function too.
struct Column {
  const char* caption;
  int width;
};

// Sets the grid's columns and writes the captions and widths of columns 2 on.
template <std::size_t N>
void Header(ReportGrid& grid, const std::array<Column, N>& columns) {
  // The two extra columns are 0 and 1, which the caller fills. The Stats page with its 21 entries
  // gets 23 columns, the last one numbered 22.
  grid.SetCols(static_cast<int>(N) + 2);
  for (std::size_t k = 0; k < N; ++k) {
    const int c = static_cast<int>(k) + 2;
    grid.SetText(0, c, columns[k].caption);
    grid.SetWidth(c, columns[k].width);
  }
}

// Picks the player's totals for a statistics line: 2 reads Stats[1], and any other value falls
// back to Stats[0].
const StatLine& LineOf(const PlayerRecord& player, int statLine) {
  return player.Stats[statLine == 2 ? 1 : 0];
}

// ---- Roster ----
constexpr std::array<Column, 5> kRosterColumns{{{"  Pos", 1100}, {"   Ht", 500}, {"   Wt", 500}, {" Age", 450}, {"", 0}}};

// Writes the five Roster cells. The row needs no statistics, so the context's statistics line
// plays no part here.
void RosterRow(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  const League& league = c.session.league;
  grid.SetText(row, 2, RosterPositionText(p, league.PositionAbbreviations, league.RulesRecord.TraditionalPositions == 1));
  // Height is shown as feet and inches, such as "6-10", a text that does not sort by size; column
  // 6 carries the sortable form.
  grid.SetText(row, 3, CStr(p.HeightFeet) + "-" + CStr(p.HeightInches));
  grid.SetText(row, 4, CStr(p.Weight));
  grid.SetText(row, 5, CStr(p.Age));
  // Total inches in a column of width 0, there for sorting: 6 feet 10 gives 6 * 12 + 10 = 82.
  // ClickGrid sends a click on the height column here.
  grid.SetText(row, 6, CStr(p.HeightFeet * 12 + p.HeightInches));
}

// ---- Stats ----
constexpr std::array<Column, 21> kStatsColumns{{{" G", 300},       {"      M", 520}, {" FGM", 520},   {"  FGA", 520},
                                                {" FG%", 520},     {" F3M", 520},    {"  F3A", 520},  {"3P%", 520},
                                                {" FTM", 520},     {"   FTA", 520},  {"FT%", 520},    {"   Off", 520},
                                                {"  Reb", 520},    {"    Ast", 520}, {"   To", 450},  {"    St", 450},
                                                {"   Bk", 450},    {"    Pf", 450},  {"DQ", 350},     {"    Pts", 520},
                                                {"   Avg", 520}}};

// Writes season totals. The percentages and the scoring average are worked out from the same stat
// line, so they agree with the counts beside them.
void StatsRow(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  const StatLine& s = LineOf(p, c.statLine);
  const int points = s.Points();
  // The order must follow kStatsColumns. The array size catches a surplus cell when compiling, but
  // a forgotten one would just leave an empty string at the end and shift the cells after the gap.
  const std::array<std::string, 21> cells{
      CStr(s.Games),          CStr(s.Minutes),
      CStr(s.FieldGoalsMade), CStr(s.FieldGoalsAttempted),
      PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted),
      CStr(s.ThreesMade),     CStr(s.ThreesAttempted),
      PercentageText(s.ThreesMade, s.ThreesAttempted),
      CStr(s.FreeThrowsMade), CStr(s.FreeThrowsAttempted),
      PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted),
      CStr(s.OffensiveRebounds), CStr(s.Rebounds),
      CStr(s.Assists),        CStr(s.Turnovers),
      CStr(s.Steals),         CStr(s.Blocks),
      CStr(s.PersonalFouls),  CStr(s.Disqualifications),
      CStr(points),           Format(PerGame(points, s.Games), "#0.0")};
  for (std::size_t k = 0; k < cells.size(); ++k) grid.SetText(row, static_cast<int>(k) + 2, cells[k]);
}

// ---- Per 48 ----
constexpr std::array<Column, 17> kPer48Columns{{{"  FGM", 575},   {"  FGA", 575},   {"  FG%", 575},    {"   F3M", 575},
                                                {"   F3A", 575},  {"  3P%", 575},   {"   FTM", 575},   {"   FTA", 575},
                                                {"  FT%", 575},   {"   Off", 575},  {"   Reb", 575},   {"    Ast", 575},
                                                {"      To", 575}, {"     St", 575}, {"    Bk", 575},   {"     Pf", 575},
                                                {"    Avg", 575}}};

// Shows rates from CalculatePlayerFormulas beside percentages taken from the raw totals; scaling
// makes and attempts by one factor would not change a percentage.
void Per48Row(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  const StatLine& s = LineOf(p, c.statLine);
  // The team decides the forty-minute flag handed to the formulas, so the same stat line can be
  // rated differently for another team.
  const PlayerFormulas f = CalculatePlayerFormulas(s, PlaysFortyMinutes(c.team));
  auto rate = [](double v) { return Format(v, "#0.0"); };
  const std::array<std::string, 17> cells{
      rate(f.FgmPer48),         rate(f.FgaPer48),      PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted),
      rate(f.ThreePmPer48),     rate(f.ThreePaPer48),  PercentageText(s.ThreesMade, s.ThreesAttempted),
      rate(f.FtmPer48),         rate(f.FtaPer48),      PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted),
      rate(f.OffReboundsPer48), rate(f.ReboundsPer48), rate(f.AssistsPer48),
      rate(f.TurnoversPer48),   rate(f.StealsPer48),   rate(f.BlocksPer48),
      rate(f.FoulsPer48),       rate(f.PointsPer48)};
  for (std::size_t k = 0; k < cells.size(); ++k) grid.SetText(row, static_cast<int>(k) + 2, cells[k]);
}

// ---- Game Avg ----
constexpr std::array<Column, 19> kGameAvgColumns{{{"     G", 530}, {"  Min", 530}, {"FGM", 530},    {" FGA", 530},
                                                  {" FG%", 530},   {"F3M", 530},   {" F3A", 530},   {" 3P%", 530},
                                                  {" FTM", 530},   {" FTA", 530},  {" FT%", 530},   {"  Off", 530},
                                                  {"  Reb", 530},  {"  Ast", 530}, {"    To", 530}, {"   St", 530},
                                                  {"   Bk", 530},  {"   Pf", 530}, {" Avg", 530}}};

void GameAvgRow(ReportGrid& grid, int row, const PlayerRecord& p, const PageContext& c) {
  const StatLine& s = LineOf(p, c.statLine);
  // Fewer than one game counts as one, which keeps the divisions below from dividing by zero. It
  // is a double so that 7 over 2 games gives 3.5 and not 3.
  const double g = s.Games < 1 ? 1.0 : s.Games;
  auto avg = [g](int count) { return Format(count / g, "##.0"); };
  const std::array<std::string, 19> cells{
      CStr(s.Games),           avg(s.Minutes),
      avg(s.FieldGoalsMade),   Format(s.FieldGoalsAttempted / g, "##0.0"),
      PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted),
      avg(s.ThreesMade),       avg(s.ThreesAttempted),
      PercentageText(s.ThreesMade, s.ThreesAttempted),
      avg(s.FreeThrowsMade),   avg(s.FreeThrowsAttempted),
      PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted),
      avg(s.OffensiveRebounds), avg(s.Rebounds),
      avg(s.Assists),          avg(s.Turnovers),
      avg(s.Steals),           avg(s.Blocks),
      avg(s.PersonalFouls),    Format(s.Points() / g, "#0.0")};
  // Cell 0 goes to column 2 and cell 18 to column 20, the last column Header made for this page.
  for (std::size_t k = 0; k < cells.size(); ++k) grid.SetText(row, static_cast<int>(k) + 2, cells[k]);
}

}  // namespace

// The comparison is exact, so a caption in mixed case gives None; TeamReportModel::Page
// upper-cases the tab caption before asking.
TeamPage PageNamed(std::string_view name) {
  if (name == "ROSTER") return TeamPage::Roster;
  if (name == "GAME AVG" || name == "GAME AVE") return TeamPage::GameAvg;
  if (name == "PER 48") return TeamPage::Per48;
  if (name == "SHOOTING") return TeamPage::Shooting;
  if (name == "TEAM SHOOTING") return TeamPage::TeamShooting;
  if (name == "STATS") return TeamPage::Stats;
  if (name == "RATINGS") return TeamPage::Ratings;
  if (name == "STATUS") return TeamPage::Status;
  return TeamPage::None;
}

// The result must be in the grid before PageHeader runs, since the shooting header takes its own
// name width as a share of this one.
int NameColumnWidth(TeamPage page) {
  if (page == TeamPage::Shooting || page == TeamPage::TeamShooting) return 1900;
  if (page == TeamPage::Ratings) return 1800;
  return 2000;
}

// Sets columns, captions and widths, and writes no player row. Pages not listed here go on to
// MorePageHeader, which leaves the grid alone for None.
void PageHeader(TeamPage page, ReportGrid& grid, const PageContext& context) {
  switch (page) {
    case TeamPage::Roster: Header(grid, kRosterColumns); break;
    case TeamPage::Stats: Header(grid, kStatsColumns); break;
    case TeamPage::Per48: Header(grid, kPer48Columns); break;
    case TeamPage::GameAvg: Header(grid, kGameAvgColumns); break;
    default: MorePageHeader(page, grid, context); break;
  }
}

// The caller must have made row `row` already and must set context.slot, which the Ratings and
// Status rows need to find the player in the session.
void PageRow(TeamPage page, ReportGrid& grid, int row, const PlayerRecord& player, const PageContext& context) {
  switch (page) {
    case TeamPage::Roster: RosterRow(grid, row, player, context); break;
    case TeamPage::Stats: StatsRow(grid, row, player, context); break;
    case TeamPage::Per48: Per48Row(grid, row, player, context); break;
    case TeamPage::GameAvg: GameAvgRow(grid, row, player, context); break;
    default: MorePageRow(page, grid, row, player, context); break;
  }
}

// Works from the captions, so it must follow PageHeader, which would otherwise set the widths
// again. "3" is the Ratings column; the shooting captions "OR-3", "3-Ply" and "FB-3" do not match
// and stay visible.
void HideThreePointColumns(ReportGrid& grid) {
  for (int c = 1; c < grid.Cols(); ++c) {
    const std::string word = UCase(Trim(grid.Text(0, c)));
    if (word == "F3M" || word == "F3A" || word == "3P%" || word == "3") grid.SetWidth(c, 0);
  }
}

// Joins up to three stored positions. Without the traditional marks their order is kept; with them
// the order is guard, forward, center, whichever position is primary.
std::string RosterPositionText(const PlayerRecord& p, const std::array<std::string, 6>& abbreviations,
                               bool traditional) {
  const std::array<int, 3> positions{p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition};
  // Positions count from 1, and element 0 of the abbreviations is not used here. The range test
  // also keeps a stray stored number from indexing outside the array.
  auto abbreviation = [&](int k) { return k >= 1 && k <= 5 ? abbreviations[static_cast<std::size_t>(k)] : std::string(); };
  if (!traditional) {
    std::string text = abbreviation(positions[0]);
    for (int k : {positions[1], positions[2]})
      if (k >= 1 && k <= 5) text += "-" + abbreviation(k);
    return text;
  }
  // Flags merge positions that share a mark: 1 and 2 give a single "G", while 2 and 5 give "G C".
  bool guard = false, forward = false, center = false;
  for (int k : positions) {
    guard = guard || k == 1 || k == 2;
    forward = forward || k == 3 || k == 4;
    center = center || k == 5;
  }
  std::string text;
  if (guard) text = "G";
  if (forward) text += " F";
  if (center) text += " C";
  // The later marks bring their own leading blank, so a forward alone is " F" until this trim
  // makes it "F".
  return Trim(text);
}

}  // namespace zo
