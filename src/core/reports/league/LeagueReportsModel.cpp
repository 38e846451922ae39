// The League Reports window's grid of team statistics, its sort and its two reports.
#include "reports/league/LeagueReportsModel.h"

#include <algorithm>
#include <cstdlib>

#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/RulesRecord.h"
#include "data/SettingsRecord.h"
#include "reports/TeamChoice.h"
#include "reports/league/LeagueRankings.h"
#include "session/RosterBlocks.h"

namespace zo {

namespace {

// One grid column: its heading, whose leading blanks are part of the text, and its width before
// scaling to the grid.
struct Column {
  const char* header;
  int width;
};
// The position in this table is the column number that Fill, Click and GridCopyReport use.
// Inserting or moving an entry means changing the numbers in Fill's rows, its league totals and
// its three-point test as well.
constexpr std::array<Column, kLeagueGridColumns> kColumns = {{
    {"", 1250},       {"    G", 400},  {"  FGM", 570},  {"    FGA", 570}, {"FG%", 440},     {"   F3M", 540},
    {"   F3A", 540},  {"F3%", 440},    {"   FTM", 570}, {"   FTA", 570},  {"FT%", 440},     {" RebO", 550},
    {"   Reb", 550},  {"    Ast", 520}, {"     To", 520}, {"    St", 480}, {"    Bk", 480}, {"     Pf", 500},
    {"Dq", 350},      {"  To%", 550},  {"Pts/100", 630}, {"     Pts", 550}, {"     Avg", 550},
}};
// The grid's design width against the width its columns were laid out for.
constexpr double kGridWidth = 16215, kLayoutWidth = 12840;
// The marker a team record carries when its possession bases can be used; other teams show "n/a"
// in To% and Pts/100.
constexpr std::uint8_t kPossessionsCounted = 99;

// The number a cell starts with after its leading blanks; 0 without one.
double LeadingNumber(const std::string& s) { return std::strtod(LTrim(s).c_str(), nullptr); }

// A cell that reads wholly as a number.
bool ReadsAsNumber(const std::string& s, double& value) {
  const std::string t = Trim(s);
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  // The parse must reach the end of the trimmed text, so "12.5" passes while "12 x" and "n/a" do
  // not.
  return end == t.c_str() + t.size();
}

// A width of 0 gives an empty text, which is how hidden columns drop out of the copied report.
std::string Rt(const std::string& s, int n) { return n <= 0 ? std::string() : Right(std::string(static_cast<std::size_t>(n), ' ') + s, n); }

}  // namespace

// Two numbers compare by value, so "9" comes before "10". Otherwise the raw texts compare with
// their leading blanks, which puts "   n/a" before "10.5".
bool GridCellLess(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  if (ReadsAsNumber(a, x) && ReadsAsNumber(b, y)) return x < y;
  return a < b;
}

const std::array<std::string, 2>& LeagueReportsModel::ReportChoices() {
  static const std::array<std::string, 2> choices = {"Team", "Opponent"};
  return choices;
}

// Entry 0 is the choice that ChooseTeams takes as no filter.
std::vector<std::string> LeagueReportsModel::TeamChoices(const RulesRecord& rules) {
  std::vector<std::string> choices = {"All Teams"};
  for (const std::string& name : rules.DivisionNames) choices.push_back(RTrim(name));
  return choices;
}

// Corrects the settings in place: a report kind other than 0 or 1 falls back to 0, the team's own
// figures.
void LeagueReportsModel::CorrectChoices(SettingsRecord& settings, const RulesRecord& rules) {
  if (settings.LeagueReportKind > 1) settings.LeagueReportKind = 0;
  settings.LeagueReportTeam = static_cast<std::uint8_t>(ListedTeamChoice(settings.LeagueReportTeam, rules));
}

// Only sets the filter; the grid keeps its old rows until Fill runs again.
void LeagueReportsModel::ChooseTeams(int teamChoice) {
  filter_.fill(false);
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    filter_[static_cast<std::size_t>(t)] = teamChoice == 0 || SlotDivision(t) == teamChoice;
}

// Rebuilds the whole grid from the teams the filter lets through. The team table is not read-only
// here: an implausible opponent rebound count is set to 0 in the caller's records.
void LeagueReportsModel::Fill(std::span<TeamRecord> teams, const RulesRecord& rules, int reportChoice) {
  const bool opponent = reportChoice == 1;
  // Element 0 of a team's Stats is its own line, element 1 its opponents'.
  const std::size_t line = opponent ? 1 : 0;
  grid_ = LeagueGrid{};
  std::vector<std::string> header;
  for (int c = 0; c < kLeagueGridColumns; ++c) {
    const Column& col = kColumns[static_cast<std::size_t>(c)];
    int width = col.width;
    // Without the three-point shot its columns get width 0 but stay in the grid, so the column
    // numbers after them do not shift.
    if (rules.ThreePointShot == 0 && c >= 5 && c <= 7) width = 0;
    header.push_back("  " + (c == 0 ? ReportChoices()[opponent ? 1 : 0] : std::string(col.header)));
    // Stretches the layout width to the grid's: 570 becomes 720.
    grid_.widths.push_back(static_cast<int>(CInt(width * kGridWidth / kLayoutWidth)));
  }
  grid_.cells.push_back(header);

  double possessionsTotal = 0;
  // The table may be shorter than the slot range; element 0 is no team.
  const int last = std::min<int>(kLeagueTeamSlots, static_cast<int>(teams.size()) - 1);
  for (int k = 1; k <= last; ++k) {
    TeamRecord& team = teams[static_cast<std::size_t>(k)];
    if (!filter_[static_cast<std::size_t>(k)] || team.InLeague != 1) continue;
    const StatLine& s = team.Stats[line];
    const int games = team.Wins + team.Losses;
    const int teamRebounds = opponent ? team.OpponentTeamRebounds : team.TeamRebounds;
    const int teamTurnovers = opponent ? team.OpponentTeamTurnovers : team.TeamTurnovers;
    // A count that cannot be right (an older season's leftovers) is not carried further.
    if (team.OpponentTeamRebounds > 2000 || team.OpponentTeamRebounds / (games + 1.0) > 30 || games == 0)
      team.OpponentTeamRebounds = 0;
    const int points = s.Points();
    std::vector<std::string> row(kLeagueGridColumns);
    auto put = [&](int c, long long v) { row[static_cast<std::size_t>(c)] = std::to_string(v); };
    row[0] = RTrim(team.City);
    put(1, games);
    put(2, s.FieldGoalsMade);
    put(3, s.FieldGoalsAttempted);
    row[4] = PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted);
    put(5, s.ThreesMade);
    put(6, s.ThreesAttempted);
    row[7] = PercentageText(s.ThreesMade, s.ThreesAttempted);
    put(8, s.FreeThrowsMade);
    put(9, s.FreeThrowsAttempted);
    row[10] = PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted);
    put(11, s.OffensiveRebounds);
    // Team rebounds belong to no player, so they are added to the line's total here, as team
    // turnovers are two columns on.
    put(12, s.Rebounds + teamRebounds);
    put(13, s.Assists);
    put(14, s.Turnovers + teamTurnovers);
    put(15, s.Steals);
    put(16, s.Blocks);
    put(17, s.PersonalFouls);
    put(18, s.Disqualifications);
    if (team.SeasonCountersMarker == kPossessionsCounted) {
      // Base 0 is the team's own, base 2 the opponents'. 8000 points on a base of 7500 show as
      // 106.7 per 100; a base of zero shows 0.0 instead of dividing.
      const double q = team.TurnoverPctBases[opponent ? 2 : 0];
      possessionsTotal += q;
      row[19] = Format(q > 0 ? s.Turnovers / q * 100 : 0.0, "##0.0");
      row[20] = Format(q > 0 ? points / q * 100 : 0.0, "##0.0");
    } else {
      row[19] = "   n/a";
      row[20] = "      n/a";
    }
    put(21, points);
    row[22] = Format(static_cast<double>(points) / std::max(games, 1), "##0.0");
    grid_.cells.push_back(std::move(row));
  }

  // Kept apart from the cells so that sorting cannot move it among the teams.
  grid_.leagueRow.assign(kLeagueGridColumns, "");
  grid_.leagueRow[0] = "League";
  const int m = grid_.TeamRows();
  // With no team listed the row keeps only its label; the averages below would divide by zero.
  if (m == 0) return;
  std::array<double, kLeagueGridColumns> total{};
  // The totals are read back from the cell texts, starting at row 1 to skip the headings.
  // Percentage columns are summed too, but those sums are not used.
  for (int r = 1; r <= m; ++r)
    for (int c = 1; c < kLeagueGridColumns; ++c)
      total[static_cast<std::size_t>(c)] += LeadingNumber(grid_.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
  auto& out = grid_.leagueRow;
  // These columns show the average per listed team: totals of 82, 80 and 81 games give 81.0.
  for (int c : {1, 2, 3, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 21})
    out[static_cast<std::size_t>(c)] = Format(total[static_cast<std::size_t>(c)] / m, "#####.0");
  auto ratio = [&](int made, int attempted) {
    return PercentageText(total[static_cast<std::size_t>(made)], total[static_cast<std::size_t>(attempted)]);
  };
  // Percentages come from the summed makes and attempts, so teams weigh by their attempts: 40 of
  // 100 and 30 of 50 make 70 of 150, not the mean of the two percentages.
  out[4] = ratio(2, 3);
  out[7] = ratio(5, 6);
  out[10] = ratio(8, 9);
  out[19] = Format(possessionsTotal > 0 ? total[14] / possessionsTotal * 100 : 0.0, "##0.0");
  out[20] = Format(possessionsTotal > 0 ? total[21] / possessionsTotal * 100 : 0.0, "##0.0");
  // Points per game over all listed teams' games; the cell stays empty when none has played.
  if (total[1] > 0) out[22] = Format(total[21] / total[1], "####0.0");
}

// Sorts on a click in row 0 or 1 and returns whether it did. The direction flips on each accepted
// click, whichever column it is in, and Fill does not reset it.
bool LeagueReportsModel::Click(int row, int column) {
  if (row > 1 || column < 0 || column >= kLeagueGridColumns || grid_.TeamRows() == 0) return false;
  const bool descending = lastSortOrder_ == 1;
  lastSortOrder_ = descending ? 2 : 1;
  const auto c = static_cast<std::size_t>(column);
  // Starts past the heading row. The stable sort keeps the earlier order among equal cells, so
  // sorting by one column and then another combines them. Descending order swaps the arguments
  // instead of negating the result, since a negated test would call equal cells less than each
  // other.
  std::stable_sort(grid_.cells.begin() + 1, grid_.cells.end(), [&](const auto& a, const auto& b) {
    return descending ? GridCellLess(b[c], a[c]) : GridCellLess(a[c], b[c]);
  });
  return true;
}

// Prints the grid in its current sort order as fixed-width text. The league row is not part of it.
TextReport LeagueReportsModel::GridCopyReport(int currentRow) const {
  TextReport report{{}, kDatabaseReportKind};
  if (grid_.cells.empty()) return report;
  std::vector<int> width;
  for (int c = 0; c < kLeagueGridColumns; ++c) {
    // One character per 100 units of grid width: 720 gives 7. A hidden column gives 0 and must
    // stay 0, hence the test before these two columns are widened.
    int w = static_cast<int>(CInt(grid_.widths[static_cast<std::size_t>(c)] / 100.0));
    const std::string name = Trim(grid_.cells[0][static_cast<std::size_t>(c)]);
    if (w > 0 && (name == "Avg" || name == "Pts/100")) ++w;
    width.push_back(w);
  }
  ReportWriter out;
  out.Print("   ").Print(Left(grid_.cells[0][0], 15)).Tab(19);
  for (int c = 1; c < kLeagueGridColumns; ++c)
    out.Print(Rt("   " + grid_.cells[0][static_cast<std::size_t>(c)], width[static_cast<std::size_t>(c)]));
  out.EndLine();
  // The current row sets how many teams are printed: row 6 prints the first five, and a row past
  // the end is capped at the last team. Rows 0 and 1 give 0, which stands for all teams.
  const int r = std::min(std::max(currentRow - 1, 0), grid_.TeamRows());
  const int rows = r == 0 ? grid_.TeamRows() : r;
  for (int i = 1; i <= rows; ++i) {
    const auto& row = grid_.cells[static_cast<std::size_t>(i)];
    out.Print(Rt(std::to_string(i), 3)).Print(" ").Print(Left(row[0], 14)).Tab(19);
    for (int c = 1; c < kLeagueGridColumns; ++c)
      out.Print(Rt(Trim(row[static_cast<std::size_t>(c)]), width[static_cast<std::size_t>(c)]));
    out.EndLine();
  }
  report.lines = SplitReportText(out.Take());
  return report;
}

// Walks the team slots in order and loads a roster only for teams in the league. Each block is
// used up before the next load, so the loader may reuse its storage.
TextReport LeagueInjuriesReport(const League& league, const TeamRosterLoader& loadTeam) {
  ReportWriter out;
  out.Print(RTrim(league.RulesRecord.LeagueName)).Print(" Injuries").EndLine().EndLine();
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (team.InLeague != 1) continue;
    const RosterBlock& block = loadTeam(t);
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      // A return month of 0 means no injury. The team check drops slots whose record belongs to
      // another team.
      if (p.TeamNumber != t || p.InjuryReturnMonth == 0) continue;
      // A position outside the abbreviation table prints as two blanks, so the names stay aligned.
      const std::string position = p.PrimaryPosition >= 1 && p.PrimaryPosition < league.PositionAbbreviations.size()
                                       ? league.PositionAbbreviations[p.PrimaryPosition]
                                       : std::string();
      out.Print(Rt(position, 2)).Print(" ").Print(Trim(p.FirstName)).Print(" ").Print(Trim(p.LastName));
      out.Tab(30).Print(team.Abbreviation).Tab(35);
      // A month above 12 has no name to look up; the day is still printed.
      if (p.InjuryReturnMonth <= 12) out.Print(SeasonMonthNames()[p.InjuryReturnMonth]);
      out.Print(Str(p.InjuryReturnDay)).EndLine();
    }
  }
  return {SplitReportText(out.Take()), kInjuriesReportKind};
}

}  // namespace zo
