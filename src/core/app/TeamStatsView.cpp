// The front page's team views: the team statistics view in its three modes and the
// Snapshot's team boxes. Both order a local list of the team table's rows and leave the
// table itself as the rebuild made it.
#include <algorithm>
#include <numeric>
#include <system_error>

#include "app/LeaderPanel.h"
#include "app/LeaderPanelCells.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "reports/league/LeagueRankings.h"
#include "session/FrontPageState.h"

namespace zo {

namespace {

using panel::Cell;
using panel::Favourite;
using panel::Round;
using panel::Share;

// The team table's data rows in its present order.
std::vector<int> GridOrder(const GridTable& grid) {
  std::vector<int> rows(static_cast<std::size_t>(std::max(0, grid.Rows() - 1)));
  std::iota(rows.begin(), rows.end(), 1);
  return rows;
}

// `rows` put in order of the numbers in `col`, rows of equal numbers kept in their order.
void SortRows(std::vector<int>& rows, const GridTable& grid, int col, bool descending) {
  std::vector<std::pair<double, int>> keyed;
  keyed.reserve(rows.size());
  for (int r : rows) keyed.emplace_back(Val(grid.Text(r, col)), r);
  std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    return descending ? a.first > b.first : a.first < b.first;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = keyed[i].second;
}

int TeamOfRow(const GridTable& grid, int row) {
  const double v = Val(grid.Text(row, 0));
  return v >= 1 && v <= kLeagueTeamSlots ? static_cast<int>(v) : 0;
}

// ---- the team statistics tables ----

// One statistic column of the tables: its header, width, the team's value from the line the
// table shows (own totals or the opponents') over g games, and whether a candidate counts.
struct TeamColumn {
  const char* header;
  double share;
  bool threeOnly;
  const char* format;
  bool lowerIsBetterOwn;  // the team totals' best is the highest, but the lowest for turnovers
  double (*value)(const TeamRecord& t, int line, double g);
  bool (*compared)(const TeamRecord& t, int line);
};

const StatLine& LineOf(const TeamRecord& t, int line) { return t.Stats[static_cast<std::size_t>(line)]; }
bool Always(const TeamRecord&, int) { return true; }
bool PossessionsCounted(const TeamRecord& t, int) {
  return t.SeasonCountersMarker == TeamRecord::kSeasonCountersDone && t.TurnoverPctBases[0] > 0;
}

// Line 0 the team's own totals, line 1 its opponents'. Points per 100 possessions divide by
// the team's own possessions on offense in both tables.
const TeamColumn kColumns[] = {
    {" FG% ", 0.08, false, "#.000", false,
     [](const TeamRecord& t, int l, double) { return Percentage(LineOf(t, l).FieldGoalsMade, LineOf(t, l).FieldGoalsAttempted); },
     [](const TeamRecord& t, int l) { return LineOf(t, l).FieldGoalsAttempted > 0; }},
    {" 3P% ", 0.06, true, "#.000", false,
     [](const TeamRecord& t, int l, double) { return Percentage(LineOf(t, l).ThreesMade, LineOf(t, l).ThreesAttempted); },
     [](const TeamRecord& t, int l) { return LineOf(t, l).ThreesAttempted > 0; }},
    {" FT% ", 0.06, false, "#.000", false,
     [](const TeamRecord& t, int l, double) { return Percentage(LineOf(t, l).FreeThrowsMade, LineOf(t, l).FreeThrowsAttempted); },
     [](const TeamRecord& t, int l) { return LineOf(t, l).FreeThrowsAttempted > 0; }},
    {" Reb ", 0.09, false, "#0.0", false,
     [](const TeamRecord& t, int l, double g) {
       return (LineOf(t, l).Rebounds + (l == 0 ? t.TeamRebounds : t.OpponentTeamRebounds)) / g;
     },
     Always},
    {" Ast ", 0.06, false, "#0.0", false, [](const TeamRecord& t, int l, double g) { return LineOf(t, l).Assists / g; },
     Always},
    {" To ", 0.06, false, "#0.0", true,
     [](const TeamRecord& t, int l, double g) {
       return (LineOf(t, l).Turnovers + (l == 0 ? t.TeamTurnovers : t.OpponentTeamTurnovers)) / g;
     },
     Always},
    {" St ", 0.06, false, "#0.0", false, [](const TeamRecord& t, int l, double g) { return LineOf(t, l).Steals / g; },
     Always},
    {" Bk ", 0.06, false, "#0.0", false, [](const TeamRecord& t, int l, double g) { return LineOf(t, l).Blocks / g; },
     Always},
    {" Pts/100 ", 0.09, false, "#0.0", false,
     [](const TeamRecord& t, int l, double) {
       return PossessionsCounted(t, l) ? 100.0 * LineOf(t, l).Points() / t.TurnoverPctBases[0] : 0.0;
     },
     PossessionsCounted},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

struct TeamTable {
  const char* title;
  int line;        // 0 own totals, 1 opponents'
  int averageCol;  // the team table's column shown as the average
  int limit;
  double top;
};

// The best value of every column among the league teams with games, compared unrounded; a
// cell is bold when no such team beats it, whether or not that team is drawn.
std::array<double, kColumnCount> LeagueBest(const League& league, int line, std::array<bool, kColumnCount>& any) {
  std::array<double, kColumnCount> best{};
  any.fill(false);
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    const int games = team.Wins + team.Losses;
    if (games <= 0 || team.InLeague != 1) continue;
    for (int c = 0; c < kColumnCount; ++c) {
      const TeamColumn& col = kColumns[c];
      if (!col.compared(team, line)) continue;
      const double v = col.value(team, line, games);
      // The opponents' table wants the reverse of the team totals' best.
      const bool lower = col.lowerIsBetterOwn != (line == 1);
      if (!any[static_cast<std::size_t>(c)] || (lower ? v < best[static_cast<std::size_t>(c)] : v > best[static_cast<std::size_t>(c)]))
        best[static_cast<std::size_t>(c)] = v;
      any[static_cast<std::size_t>(c)] = true;
    }
  }
  return best;
}

void DrawTeamTable(LeaderPanelModel& m, const FrontPageState& news, const League& league, const PanelGeometry& g,
                   const TeamTable& table, const std::vector<int>& order) {
  const double w = g.W;
  const bool threes = league.RulesRecord.ThreePointShot == 1;
  const GridTable& grid = news.TeamGrid;
  m.LayoutTop = table.top;
  m.LayoutLeft = Round(g.Slab1Left);

  Cell(m, "", Share(0.03, w), 0);
  LeaderPanelModel::Header(m.Current());
  m.Place(m.LayoutLeft, m.LayoutTop);
  m.FrameStart();
  auto header = [&m](std::string caption, double width, int align) {
    Cell(m, std::move(caption), width, align);
    LeaderPanelModel::Header(m.Current());
    m.PlaceBeside();
  };
  header(table.title, Share(0.19, w), 0);
  header("  G ", Share(0.04, w), 1);
  for (const TeamColumn& col : kColumns)
    if (threes || !col.threeOnly) header(col.header, Share(col.share, w), 1);
  header(" Avg  ", Share(0.1, w), 1);

  std::array<bool, kColumnCount> any{};
  const std::array<double, kColumnCount> best = LeagueBest(league, table.line, any);
  int n = 0;
  for (std::size_t i = 0; i < order.size() && n < table.limit; ++i) {
    const int r = order[i];
    const int team = TeamOfRow(grid, r);
    if (team == 0 || Val(grid.Text(r, 3)) <= 0) continue;
    ++n;
    const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
    const double games = std::max(1, t.Wins + t.Losses);
    const int first = m.CellCount() + 1;
    Cell(m, " " + CStr(n) + " ", Share(0.03, w), 1);
    m.Place(Round(g.Slab1Left), m.NextRowTop());
    auto beside = [&m](std::string caption, double width, int align) -> PanelCell& {
      PanelCell& c = Cell(m, std::move(caption), width, align);
      m.PlaceBeside();
      return c;
    };
    beside("  " + Trim(t.City), Share(0.19, w), 0);
    beside(CStr(static_cast<long long>(games)) + " ", Share(0.04, w), 1);
    for (int c = 0; c < kColumnCount; ++c) {
      const TeamColumn& col = kColumns[c];
      if (col.threeOnly && !threes) continue;
      const double v = col.value(t, table.line, games);
      const bool lower = col.lowerIsBetterOwn != (table.line == 1);
      const double b = best[static_cast<std::size_t>(c)];
      PanelCell& cell = beside(Format(v, col.format) + " ", Share(col.share, w), 1);
      cell.Bold = !any[static_cast<std::size_t>(c)] || (lower ? v <= b : v >= b);
    }
    // The team totals mark the first row of the sorted table, the opponents' the first drawn.
    const bool firstRow = table.line == 0 ? i == 0 : n == 1;
    beside(Format(Val(grid.Text(r, table.averageCol)), "#0.0") + "  ", Share(0.1, w), 1).Bold = firstRow;
    const int cells = m.CellCount() - first + 1;
    m.RowClick(cells, CellClick::Team, team);
    Favourite(m, league, team, cells);
  }
  m.FrameStop();
}

// ---- the Snapshot's team boxes ----

// A row of a Snapshot team box `box` twips wide: the city, then its figure ("114.0 ") in a
// cell the figure fills; the city has the rest.
void TeamBoxRow(LeaderPanelModel& m, const League& league, const GridTable& grid, double w, double box, int row, int col) {
  const int team = TeamOfRow(grid, row);
  const double figure = Share(0.055, w);
  Cell(m, " " + grid.Text(row, 1), box - figure, 0);
  m.Place(m.LayoutLeft, m.NextRowTop());
  Cell(m, Format(Val(grid.Text(row, col)), "##0.0") + " ", figure, 1);
  m.PlaceBeside();
  m.RowClick(2, CellClick::Team, team);
  Favourite(m, league, team, 2);
}

}  // namespace

std::uintmax_t ScoresFileBytes(const League& league) {
  std::error_code ec;
  const std::uintmax_t n = fs::file_size(LeagueFolderFile(league.LeagueFolder, kScoresFile), ec);
  return ec ? 0 : n;
}

LeaderPanelModel DisplayOpeningTeams(const FrontPageState& news, const League& league, const PanelGeometry& g,
                                     std::string_view mode, std::uintmax_t scoresBytes) {
  LeaderPanelModel m;
  if (scoresBytes < 10) {
    Cell(m, "No Games Played", Share(0.33, g.W), 2);
    LeaderPanelModel::Header(m.Current());
    m.Place(Round(g.Slab1Left), 298);
    return m;
  }
  std::vector<int> order = GridOrder(news.TeamGrid);
  if (mode != "Team - Defense") {
    SortRows(order, news.TeamGrid, 3, true);
    DrawTeamTable(m, news, league, g, {"  Team Stats", 0, 3, mode == "Team - Offense" ? 33 : 15, 298}, order);
    if (mode == "Team - Offense") return m;
  }
  SortRows(order, news.TeamGrid, 4, false);
  const bool alone = mode == "Team - Defense";
  DrawTeamTable(m, news, league, g,
                {"  Opponent Stats", 1, 4, alone ? 30 : 15, alone ? 298.0 : Round(0.51 * g.PanelHeight)}, order);
  return m;
}

void DrawSnapshotTeamBoxes(LeaderPanelModel& m, const FrontPageState& news, const League& league,
                           const PanelGeometry& g, const std::function<AllStarResult()>& rankAllStars) {
  if (LeaderPanelStatLine(league) == 1) return;
  const GridTable& grid = news.TeamGrid;
  const double w = g.W, p = g.PanelWidth;
  const double top = Round(0.77 * g.PanelHeight);
  const int n = std::min(7, std::max(0, grid.Rows() - 1));
  std::vector<int> order = GridOrder(grid);

  // The four boxes share the panel's width between its margins, 5 pixels apart, so that a city
  // of 20 characters shows whole beside its figure on a small screen. The margin is the first
  // box's above, but never further in than the standings' first column (0.013 of the page): that
  // box follows the news panel, whose playoff title stands further in, and left these too narrow.
  constexpr double kGap = 75;
  const double left0 = std::min(m.Cell(1).Left, Round(0.013 * w));
  const double slot = std::max(0.0, p - 2 * left0 + kGap) / 4;
  const double box = std::max(0.0, slot - kGap);
  auto title = [&](const char* caption, int k) {
    m.LayoutLeft = Round(left0 + k * slot);
    m.LayoutTop = top;
    panel::Title(m, caption, box - 7, m.LayoutLeft, m.LayoutTop);
    m.FrameStart();
  };
  // Offense and Power Rankings look at the first n sorted rows only; Defense walks on past
  // the teams without games (0.0, sorted first) until 7 are drawn.
  SortRows(order, grid, 3, true);
  title("Offense", 0);
  for (int i = 0; i < n; ++i)
    if (Val(grid.Text(order[static_cast<std::size_t>(i)], 3)) > 0) TeamBoxRow(m, league, grid, w, box, order[static_cast<std::size_t>(i)], 3);
  m.FrameStop();

  SortRows(order, grid, 4, false);
  title("Defense", 1);
  int drawn = 0;
  for (std::size_t i = 0; i < order.size() && drawn < 7; ++i)
    if (Val(grid.Text(order[i], 4)) > 0) {
      TeamBoxRow(m, league, grid, w, box, order[i], 4);
      ++drawn;
    }
  m.FrameStop();

  SortRows(order, grid, 5, true);
  title("Power Rankings", 2);
  for (int i = 0; i < n; ++i)
    if (Val(grid.Text(order[static_cast<std::size_t>(i)], 5)) > 0) TeamBoxRow(m, league, grid, w, box, order[static_cast<std::size_t>(i)], 5);
  m.FrameStop();

  // The all-star ranking is left out of leagues of more than 100 teams.
  if (news.RowCounter > 100) return;
  const AllStarResult allStars = rankAllStars();
  title("All-Stars", 3);
  for (int pos = 1; pos <= 5; ++pos) {
    const std::vector<AwardCandidate>& list = allStars.AllStarCandidates[static_cast<std::size_t>(pos)];
    const AwardCandidate best = list.empty() ? AwardCandidate{} : list.front();
    Cell(m, " " + best.text, box - 7, 0);
    m.Place(m.LayoutLeft, m.NextRowTop());
    m.RowClick(1, CellClick::Player, best.player);
    if (best.player >= 1 && best.player < static_cast<int>(league.PlayerDatabase.size()))
      Favourite(m, league, league.PlayerDatabase[static_cast<std::size_t>(best.player)].TeamNumber, 1);
  }
  m.FrameStop();
}

}  // namespace zo
