/*
 * Turns draft data into text reports, a CSV grid and a roster listing. The two text reports are
 * collected in a ReportWriter, split into lines and tagged with a kind, which ShowDraftReport
 * later reads to decide whether the front page stays unpainted. The grid, CSV and pick builders
 * only read what they are given, while LoadTeamSnapshot loads a team over whatever the session's
 * side 3 held.
 */
#include "league/DraftReports.h"

#include <algorithm>
#include <set>

#include "data/DraftLog.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "league/FreeAgentGrid.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"

namespace zo {
namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

bool DefenseHeading(const std::string& heading) { return UCase(Trim(heading)) == "DEFENSE"; }

// A column's width in characters: its width in twips by 100, the salary and college columns
// their own.
int ReportWidth(const FreeAgentGrid& grid, int column) {
  if (column == grid.SalaryColumn) return 13;
  if (column == grid.CollegeColumn) return 25;
  // CInt rounds a half to the even number, so 1250 twips give 12 characters and 1350 give 14.
  return static_cast<int>(CInt(grid.designWidths()[At(column)] / 100.0));
}

std::string PositionText(const League& league, int position) {
  return position >= 1 && position <= 5 ? league.PositionAbbreviations[At(position)] : std::string();
}

std::string PlayerText(const League& league, int record) {
  // A number below 1 or past the database gives an empty text, so the callers can pass on what a
  // draft table holds.
  if (record < 1 || At(record) >= league.PlayerDatabase.size()) return "";
  const PlayerRecord& p = league.PlayerDatabase[At(record)];
  return Trim(p.FirstName) + " " + Trim(p.LastName) + " - " + PositionText(league, p.PrimaryPosition);
}

}  // namespace

TextReport FreeAgentGridReport(const FreeAgentGrid& grid) {
  const auto& headings = grid.headings();
  const int last = grid.ColumnCount() - 1;
  ReportWriter out;
  out.Print(Left(last >= 1 ? headings[1] : std::string(), 13)).Tab(20);
  for (int c = 2; c <= last; ++c) {
    const std::string& h = headings[At(c)];
    if (DefenseHeading(h)) out.Print("  " + Left(h + Space(39), 25));
    else if (c == 2) out.Print("   ");
    else if (c == 3) out.Print("  Pos    ");
    else out.Print(Right(Space(12) + h, ReportWidth(grid, c)));
  }
  out.EndLine();
  for (const std::vector<std::string>& row : grid.rows()) {
    out.Print(Left(row[1], 16)).Tab(18);
    for (int c = 2; c <= last; ++c) {
      // Trimmed before padding, so that Right keeps the end of the value itself: at width 6,
      // "12.5" gets two blanks in front, and a longer value loses its beginning.
      const std::string v = Trim(row[At(c)]);
      if (DefenseHeading(headings[At(c)])) out.Print(Left("  " + v + Space(39), 25) + " ");
      else if (c == 3) out.Print("  " + Left(v + Space(8), 7));
      else out.Print(Right(Space(17) + v, ReportWidth(grid, c)));
    }
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kFreeAgentReportKind};
}

CsvGrid FreeAgentCsvGrid(const FreeAgentGrid& grid) {
  CsvGrid csv;
  const int columns = grid.ColumnCount();
  // Row 0 takes the headings, so grid row r lands in CSV row r + 1. Column 0 is included here,
  // though the text report leaves it out.
  csv.Resize(static_cast<int>(grid.rows().size()) + 1, columns);
  for (int c = 0; c < columns; ++c) {
    csv.ColWidths[At(c)] = grid.designWidths()[At(c)];
    csv.Cell(0, c) = grid.headings()[At(c)];
  }
  for (int r = 0; r < static_cast<int>(grid.rows().size()); ++r)
    for (int c = 0; c < columns; ++c) csv.Cell(r + 1, c) = grid.rows()[At(r)][At(c)];
  return csv;
}

TextReport TeamDraftReport(const League& league, int team) {
  ReportWriter out;
  const std::string city = team >= 1 && At(team) < league.TeamTable.size() ? Trim(league.TeamTable[At(team)].City) : "";
  out.Print(city).Print(" Draft Report").EndLine();
  std::set<int> listed;
  // Register entry 0 is not used, so 21 entries allow 20 rounds; an empty register gives -1 and
  // the loop does not run.
  const int rounds = std::min<int>({league.DraftSettings.Rounds, kDraftRounds, static_cast<int>(league.DraftRegister.size()) - 1});
  for (int round = 1; round <= rounds; ++round) {
    const DraftRegisterRecord& r = league.DraftRegister[At(round)];
    for (int pick = 1; pick <= kDraftTeams; ++pick) {
      if (r.Teams[At(pick)] != team) continue;
      const int player = r.Players[At(pick)];
      out.Print(Right(" " + CStr(round), 2)).Print("-").Print(CStr(pick)).Tab(8);
      if (player > 0) {
        out.Print(PlayerText(league, player));
        // Remembered so that a log entry for the same player does not list him again under FA.
        listed.insert(player);
      }
      out.EndLine();
    }
  }
  const DraftPicksBlock& picks = league.DraftPicks;
  for (int k = 1; k <= kDraftLogEntries && k < static_cast<int>(picks.Teams.size()); ++k) {
    const int player = picks.Players[At(k)];
    if (picks.Teams[At(k)] != team || player <= 0 || listed.contains(player)) continue;
    out.Print(" FA").Tab(8).Print(PlayerText(league, player)).EndLine();
  }
  return {SplitReportText(out.Take()), kTeamDraftReportKind};
}

void ShowDraftReport(Session& s, ReportPresenter& presenter, const TextReport& report) {
  // Written first, so a failed write throws before the report kind or the paint flag has changed.
  WriteReportFile(s.league, report.lines);
  s.game.ReportKind = report.kind;
  const bool draftLog = report.kind == kTeamDraftReportKind;
  if (draftLog) s.app.SkipNewsPaint = 1;
  StatReportXXX(s, presenter);
  if (draftLog) s.app.SkipNewsPaint = 0;
}

TeamSnapshot LoadTeamSnapshot(Session& s, int team) {
  s.game.CurrentSide = 3;
  s.SideTeams[3] = team;
  LoadTeam(s, 3, team);
  const RosterBlock& block = s.Rosters[3];
  const League& league = s.league;
  TeamSnapshot snapshot;
  const std::string rule(99, '-');
  // The divisor is the loop's g, at least 1, so it cannot be zero: 1640 points in 82 games give
  // 20.0, padded to 6 characters.
  const auto average = [](int total, int games) { return Right(Space(6) + Format(static_cast<double>(total) / games, "#0.0"), 6); };
  for (int q = 1; q <= 5; ++q) {
    bool any = false;
    // Counting the games down sorts without comparing players: each pass takes those with exactly
    // g games, in slot order. A player with no real games, or with 200 or more, matches no pass
    // and is not listed.
    for (int g = 199; g >= 1; --g) {
      for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
        const PlayerRecord& p = block[slot];
        const StatLine& real = p.Stats[0];
        if (p.TeamNumber != team || p.PrimaryPosition != q || real.Games != g) continue;
        const int points = real.Points();
        snapshot.lines.push_back(Right(Space(2) + PositionText(league, q), 2) + " " + Left(p.LastName + Space(15), 15) +
                                 " " + Right(Space(3) + CStr(g), 3) + average(real.Minutes, g) +
                                 average(real.Rebounds, g) + average(real.Assists, g) + average(points, g));
        // Pushed along with the line, so that rowSlots[i] stays the slot behind lines[i].
        snapshot.rowSlots.push_back(slot);
        any = true;
      }
    }
    if (any && q < 5) {
      snapshot.lines.push_back(rule);
      snapshot.rowSlots.push_back(0);
    }
  }
  return snapshot;
}

}  // namespace zo
