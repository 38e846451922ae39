/*
 * Builds the text reports about one team: roster grid, scouting, salaries, real against replay,
 * draft, game plan, injury history and shot shares. The builders lay out lines through a
 * ReportWriter, using Tab for fixed columns and Fit or Pad for right-aligned values, and return
 * the split lines together with the report kind. They change neither the session nor the league.
 * ShowRosterReport then writes such a report to the report file and has StatReportXXX show it.
 */
#include "reports/RosterReports.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "data/DraftLog.h"
#include "data/FileLimits.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "rosters/ShotShares.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/RosterView.h"

namespace zo {

namespace {

// A negative index would turn into a huge one, so callers check the range first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Right-aligned in `width`, cut on the left when longer.
std::string Fit(std::string_view text, int width) { return Right(Space(width) + std::string(text), width); }
// Right-aligned in `width`, printed whole when longer.
std::string Pad(std::string_view text, int width) {
  // Signed, so that a text longer than `width` gives a negative count and no blanks instead of
  // wrapping round.
  const long long blanks = width - static_cast<long long>(Len(text));
  return (blanks > 0 ? Space(blanks) : std::string()) + std::string(text);
}

// The block is indexed by slot, and a slot counts for the team only when its TeamNumber agrees.
bool OnTeam(const RosterReportTeam& t, int slot) { return t.block()[slot].TeamNumber == t.team; }

std::string PositionAbbreviation(const League& league, int position) {
  // The abbreviations are read from index 1; any other position gives an empty text.
  return position >= 1 && position <= 5 ? league.PositionAbbreviations[At(position)] : std::string();
}

// The first 12 characters of the short name as its 15-character field holds it.
std::string ShortName12(const PlayerRecord& p) { return Left(FixedText(p.ShortName, 15), 12); }

// ---- the roster grid ----

struct ReportWidth {
  int caption;
  int player;
};

// `caption` must come trimmed and in upper case, as RosterGridReport passes it, because the match
// is exact. A caption not in the table gets 5 characters for both head and cells.
ReportWidth WidthFor(const std::string& caption) {
  struct Entry {
    std::initializer_list<const char*> captions;
    ReportWidth width;
  };
  // The first width is for the head and the second for the cells under it; they differ for INJ
  // RETURN, SCHOOL and NOTES.
  static const Entry kTable[] = {
      {{"TENDEX", "EFFECTIVE%", "PTS/FGA", "TWO%", "FT RATE", "PTS/36"}, {11, 11}},
      {{"MAN-PG", "MAN-SG", "MAN-SF", "MAN-PF", "MAN-C"}, {7, 7}},
      {{"POS"}, {9, 9}},
      {{"START", "END"}, {17, 17}},
      {{"INJ RETURN"}, {22, 17}},
      {{"SALARY VALUE", "SALARY"}, {14, 14}},
      {{"AVG"}, {6, 6}},
      {{"CLUTCH"}, {7, 7}},
      {{"OVERALL"}, {8, 8}},
      {{"REPLAY", "REAL", "PACE"}, {8, 8}},
      {{"GAMES - REPLAY", "MIN - REPLAY"}, {15, 15}},
      {{"SCHOOL", "NOTES"}, {25, 20}},
      {{"VALUE"}, {11, 11}},
  };
  for (const Entry& e : kTable)
    for (const char* c : e.captions)
      if (caption == c) return e.width;
  return {5, 5};
}

constexpr std::string_view kSalarySortColumn = "SALARY SORT COLUMN";
constexpr int kHiddenWidth = 199;  // twips: a column this narrow is not shown

bool ColumnPrinted(const RosterView& view, int c) {
  const RosterColumn& col = view.columns[At(c)];
  // A hidden column counts as width 0. Columns below 4 are printed regardless; from there on 199
  // twips is left out and 200 is printed.
  const int width = col.hidden ? 0 : col.width;
  return width > kHiddenWidth || c < 4;
}

// ---- statistics ----

void PrintStatLine(ReportWriter& out, const StatLine& l) {
  // Fit keeps each field at its exact width, so a long value loses its left characters rather than
  // pushing the rest of the line along. The 22 widths add up to 103, the length of the heading in
  // RealVsReplayReport; change both together.
  const auto put = [&](const std::string& text, int width) { out.Print(Fit(text, width)); };
  put(CStr(l.Games), 3);
  put(CStr(l.GamesStarted), 3);
  put(Format(PerGame(l.Minutes, l.Games), "#0.0"), 5);
  put(CStr(l.FieldGoalsMade), 5);
  put(CStr(l.FieldGoalsAttempted), 5);
  put(PercentageText(l.FieldGoalsMade, l.FieldGoalsAttempted), 6);
  put(CStr(l.ThreesMade), 5);
  put(CStr(l.ThreesAttempted), 5);
  put(PercentageText(l.ThreesMade, l.ThreesAttempted), 6);
  put(CStr(l.FreeThrowsMade), 5);
  put(CStr(l.FreeThrowsAttempted), 5);
  put(PercentageText(l.FreeThrowsMade, l.FreeThrowsAttempted), 6);
  put(CStr(l.OffensiveRebounds), 5);
  put(CStr(l.Rebounds), 5);
  put(CStr(l.Assists), 5);
  put(CStr(l.Steals), 4);
  put(CStr(l.Blocks), 4);
  put(CStr(l.Turnovers), 4);
  put(CStr(l.PersonalFouls), 4);
  put(CStr(l.Disqualifications), 3);
  put(CStr(l.Points()), 5);
  put(Format(PerGame(l.Points(), l.Games), "#0.0"), 5);
}

// ---- scouting ----

template <std::size_t N>
double Total(const std::array<std::int16_t, N>& counts) {
  double total = 0;
  for (auto c : counts) total += c;
  // Used as a divisor, so an empty set of counts yields 1 and its shares print as 0.0.
  return total < 1 ? 1 : total;
}

// `counts` is read in step with `labels` and must hold at least as many values. The caller
// supplies the total: 30 of 120 prints as 25.0. Pad does not cut, so 100.0 in a width of 4 is
// printed whole.
void ShareLines(ReportWriter& out, const char* heading, std::initializer_list<const char*> labels,
                const std::int16_t* counts, double total, const char* pattern, int width) {
  out.Print(heading).EndLine();
  int k = 0;
  for (const char* label : labels) out.Print(label).Print(Pad(Format(counts[k++] / total * 100.0, pattern), width)).EndLine();
  out.EndLine();
}

}  // namespace

const RosterBlock& RosterReportTeam::block() const { return s.Rosters[At(side)]; }
const TeamRecord& RosterReportTeam::record() const { return TeamOf(s, team); }

TextReport RosterGridReport(const RosterReportTeam& t, const RosterView& view) {
  ReportWriter out;
  out.Print(Trim(t.record().City)).EndLine().EndLine();
  const int columns = static_cast<int>(view.columns.size());
  const auto caption = [&](int c) { return UCase(Trim(view.columns[At(c)].caption)); };
  // Columns 0 and 1 are not printed. The loop over the rows must skip the same columns as this
  // one, or values would end up under the wrong heads.
  for (int c = 2; c < columns; ++c) {
    if (caption(c) == kSalarySortColumn || !ColumnPrinted(view, c)) continue;
    if (c == 2)
      out.Print(view.columns[At(c)].caption).Tab(24);
    else
      out.Print(Fit(Trim(view.columns[At(c)].caption), WidthFor(caption(c)).caption));
  }
  out.EndLine();
  for (const RosterRow& row : view.rows) {
    // A row may hold fewer cells than there are columns; the line then ends early.
    for (int c = 2; c < columns && c < static_cast<int>(row.cells.size()); ++c) {
      if (caption(c) == kSalarySortColumn || !ColumnPrinted(view, c)) continue;
      if (c == 2) {
        // Cell 0 holds the player's slot as text. A number outside the block falls back to slot 0
        // instead of reading past its end.
        const int slot = static_cast<int>(Val(row.cells[0].text));
        const PlayerRecord& p = t.block()[slot >= 0 && slot < RosterBlock::kSlots ? slot : 0];
        // Cut to 22 characters so that the name stays clear of column 24, where the next field
        // starts.
        out.Print(Left(Trim(p.LastName) + "," + Trim(p.FirstName), 22)).Tab(24);
      } else {
        out.Print(Fit(Trim(row.cells[At(c)].text), WidthFor(caption(c)).player));
      }
    }
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kRosterReportKind};
}

TextReport ScoutingReport(const TeamRecord& team) {
  ReportWriter out;
  out.Print(RTrim(team.City)).Print(" Scouting Report").EndLine().EndLine();
  // The first offense count has no label here, so the shares start at element 1.
  ShareLines(out, "Offense", {"Inside     ", "Outside    ", "Three      ", "Fastbreak  ", "Drive      "},
             team.OffensePlayCounts.data() + 1, Total(team.OffensePlayCounts), "#0.0", 4);
  ShareLines(out, "Defense - Type", {"Man         ", "2-1-2 Zone  ", "3-2 Zone    ", "2-3 Zone    "},
             team.DefenseTypeCounts.data(), Total(team.DefenseTypeCounts), "##0.0", 6);
  ShareLines(out, "Defense - Help",
             {"Normal          ", "Inside          ", "Outside         ", "Strong Inside   ", "Strong Outside  "},
             team.DefenseHelpCounts.data(), Total(team.DefenseHelpCounts), "##0.0", 4);
  ShareLines(out, "Defense - Pressure",
             {"Normal           ", "Halfcourt Trap   ", "Halfcourt Press  ", "Fullcourt Trap   ", "Fullcourt Press  "},
             team.DefensePressureCounts.data(), Total(team.DefensePressureCounts), "##0.0", 4);
  const char* headings[] = {"Defense - Coverage Of Inside Players", "Defense - Coverage Of Outside Players",
                            "Defense - Coverage Of Players Beyond Three Point Line"};
  for (int kind = 1; kind <= 3; ++kind) {
    out.Print(headings[kind - 1]).EndLine();
    out.Print("Rating    Off   Loose Normal  Tight  Deny   Foul").EndLine();
    for (int rating = 10; rating >= 0; --rating) {
      double total = 0;
      // The shares are taken within one rating: counts of 2, 0, 6, 0, 0 and 2 print as 20.0, 0.0,
      // 60.0, 0.0, 0.0 and 20.0. A rating without plays divides by 1 and prints zeros.
      for (int k = 0; k < 6; ++k) total += team.CoverageCounts[At(k)][At(rating)][At(kind - 1)];
      if (total < 1) total = 1;
      out.Print(Pad(CStr(rating), 6));
      for (int k = 0; k < 6; ++k)
        out.Print(Pad(Format(team.CoverageCounts[At(k)][At(rating)][At(kind - 1)] / total * 100.0, "##0.0"), 7));
      out.EndLine();
    }
    // A blank line separates the three tables; none follows the last.
    if (kind < 3) out.EndLine();
  }
  return {SplitReportText(out.Take()), kScoutingReportKind};
}

TextReport TeamSalaryReport(const RosterReportTeam& t) {
  struct Paid {
    int slot;
    long long salary;
  };
  // One league rule decides which amount is listed, sorted and added up, so the total agrees with
  // the lines above it.
  const bool contract = t.s.league.RulesRecord.SalaryDisplay == 1;
  // Sorted below from highest to lowest by swaps that can reorder equal salaries: A 5, B 5, C 9
  // becomes C, B, A, because C changes places with A. A library sort, even a stable one, could
  // list ties differently.
  std::vector<Paid> list;
  for (int s = 1; s <= RosterBlock::kLastSlot; ++s)
    if (OnTeam(t, s)) list.push_back({s, contract ? t.block()[s].ContractSalary : t.block()[s].Salary});
  // The exchange sort the report has always used: equal salaries keep the order it leaves.
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i; j < list.size(); ++j)
      if (list[i].salary < list[j].salary) std::swap(list[i], list[j]);
  // Amounts are held in thousands and the last three zeros are added as text: 1250 becomes
  // "1,250", is padded to 6 characters and ends as " 1,250,000".
  const auto money = [](long long thousands, const char* pattern) {
    const std::string text = Format(static_cast<double>(thousands), pattern);
    return Pad(text, 6) + ",000";
  };
  ReportWriter out;
  out.Print(RTrim(t.record().City)).Print(" Salary Report").EndLine().EndLine();
  long long total = 0;
  for (const Paid& e : list) {
    const PlayerRecord& p = t.block()[e.slot];
    total += e.salary;
    out.Print(" ").Print(Trim(p.FirstName)).Print(" ").Print(Trim(p.LastName)).Tab(25).Print(money(e.salary, "##,##0")).EndLine();
  }
  out.EndLine().Print(" Total Payroll:").Tab(25).Print(money(total, "#,###,##0")).EndLine();
  return {SplitReportText(out.Take()), kSalaryReportKind};
}

TextReport RealVsReplayReport(const RosterReportTeam& t, const RosterView& view) {
  ReportWriter out;
  out.Print(RTrim(t.record().City)).Print(" Real vs Replay").EndLine().EndLine();
  for (const RosterRow& row : view.rows) {
    // Rows whose slot lies outside the block are passed over, as there is no player record to
    // read.
    if (row.slot < 0 || row.slot >= RosterBlock::kSlots) continue;
    const PlayerRecord& p = t.block()[row.slot];
    out.Print(FixedText(p.LastName, 20)).Tab(17);
    // Must stay in step with the field widths of PrintStatLine, which fills the two lines below
    // from the same column.
    out.Print("  G  GS Min  FGM  FGA   FG%  F3M  F3A   F3%  FTM  FTA   FT% OReb  Reb  Ast  St  Bk  To  Pf Dq  Pts  Avg");
    out.EndLine();
    out.Print("Real").Tab(17);
    // Stats[0] holds the real season and Stats[1] the replayed one.
    PrintStatLine(out, p.Stats[0]);
    out.EndLine().Print("Replay").Tab(17);
    PrintStatLine(out, p.Stats[1]);
    out.EndLine().EndLine();
  }
  return {SplitReportText(out.Take()), kRealVsReplayReportKind};
}

// Goes through the draft register first and the log of picks second. Both passes share `listed`,
// so a player already shown with round and pick is not repeated as "FA"; the order of the passes
// matters for that.
TextReport DraftReport(const RosterReportTeam& t, const League& league) {
  const RosterBlock& block = t.block();
  // The last slot holding the player of this record; 0 when none does. An empty slot holds
  // record 0, so a pick without a player finds nobody.
  const auto slotOf = [&](int record) {
    int found = 0;
    if (record <= 0) return found;
    for (int s = 1; s <= RosterBlock::kLastSlot; ++s)
      if (block[s].RecordNumber == record) found = s;
    return found;
  };
  const auto playerText = [&](const PlayerRecord& p) {
    return Trim(p.FirstName) + " " + Trim(p.LastName) + " - " + PositionAbbreviation(league, p.PrimaryPosition);
  };
  ReportWriter out;
  out.Print(Trim(t.record().City)).Print(" Draft Report").EndLine();
  std::array<bool, RosterBlock::kSlots> listed{};
  // The league's setting is capped at kDraftRounds, and the loop also stops at the end of the
  // register, whose entries are used from index 1.
  const int rounds = std::min<int>(league.DraftSettings.Rounds, kDraftRounds);
  for (int round = 1; round <= rounds && round < static_cast<int>(league.DraftRegister.size()); ++round) {
    const DraftRegisterRecord& r = league.DraftRegister[At(round)];
    for (int pick = 1; pick <= kDraftTeams; ++pick) {
      if (r.Teams[At(pick)] != t.team) continue;
      const int s = slotOf(r.Players[At(pick)]);
      // The player is no longer in the roster block, so there is no record to take a name from and
      // the pick is left out.
      if (s == 0) continue;
      listed[At(s)] = true;
      out.Print(Pad(CStr(round), 2)).Print("-").Print(CStr(pick)).Tab(8).Print(playerText(block[s])).EndLine();
    }
  }
  const DraftPicksBlock& picks = league.DraftPicks;
  for (int n = 1; n <= kDraftLogEntries && n < static_cast<int>(picks.Teams.size()); ++n) {
    if (picks.Teams[At(n)] != t.team || picks.Players[At(n)] <= 0) continue;
    const int s = slotOf(picks.Players[At(n)]);
    // Leaves out players shown by the register pass, and a second log entry for the same slot.
    if (s == 0 || listed[At(s)]) continue;
    listed[At(s)] = true;
    out.Print(" FA").Tab(8).Print(playerText(block[s])).EndLine();
  }
  return {SplitReportText(out.Take()), kDraftLogReportKind};
}

TextReport GamePlanReport(const RosterReportTeam& t) {
  const RosterBlock& block = t.block();
  const League& league = t.s.league;
  ReportWriter out;
  out.Print(Trim(t.record().City)).Print(" Game Plan").EndLine().EndLine().Print("Depth Chart").EndLine();
  for (int p = 1; p <= 5; ++p) {
    out.Print(PositionAbbreviation(league, p)).Tab(4);
    // Value 6 is the leftmost column. Going down from 6 to 1 moves the tab stops rightward: 6, 20,
    // 34, 48, 62 and 76. They lie 14 apart, so a 12-character name leaves two blanks.
    for (int value = 6; value >= 1; --value)
      for (int s = 1; s <= RosterBlock::kLastSlot; ++s)
        if (OnTeam(t, s) && block[s].DepthChart[At(p - 1)] == value)
          out.Tab(6 + 14 * (6 - value)).Print(ShortName12(block[s]));
    out.EndLine();
  }
  out.EndLine().Print("Rotation").EndLine();
  const char* labels[] = {"1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter", "Overtime"};
  for (int q = 1; q <= 5; ++q) {
    out.Print("   ").Print(labels[q - 1]).EndLine();
    // The stops are 4, 17, 30, 43 and 56. The names below use the same formula, so both must
    // change together; 13 apart leaves one blank after a 12-character name.
    for (int b = 1; b <= 5; ++b) out.Tab(13 * b - 9).Print(PositionAbbreviation(league, b));
    out.EndLine();
    for (int minute = 1; minute <= 20; ++minute) {
      out.Print(CStr(minute)).Tab(3);
      // Positions form the outer loop so that names are written from left to right whatever slots
      // the players have. A position nobody holds in that minute stays blank, as the next Tab
      // jumps over it.
      for (int k = 1; k <= 5; ++k)
        for (int s = 1; s <= RosterBlock::kLastSlot; ++s)
          if (OnTeam(t, s) && block[s].RotationGrid[At(minute - 1)][At(q - 1)] == k)
            out.Tab(13 * k - 9).Print(ShortName12(block[s]));
      out.EndLine();
    }
    out.EndLine().EndLine();
  }
  return {SplitReportText(out.Take()), kGamePlanReportKind};
}

TextReport TeamInjuryHistoryReport(const TeamRecord& team, std::string_view historyText) {
  ReportWriter out;
  out.Print(RTrim(team.City)).Print(" Injury History").EndLine().EndLine();
  out.Print("Injury Date").Tab(14).Print("Team").Tab(19).Print("Pos").Tab(23).Print("Player");
  out.Tab(46).Print("Return Date").Tab(59).Print("Injury").EndLine();
  const std::string abbreviation = UCase(Trim(team.Abbreviation));
  static constexpr int kColumns[] = {1, 14, 19, 23, 46, 59};
  // Line by line: a short line lists what it has and does not shift the next one.
  std::size_t start = 0;
  while (start < historyText.size()) {
    std::size_t end = historyText.find('\n', start);
    // The last line may lack a line end; it then runs to the end of the text.
    if (end == std::string_view::npos) end = historyText.size();
    std::vector<std::string> fields = ParseLineValues(historyText.substr(start, end - start));
    // Moved on before the `continue` below; otherwise a line of another team would be read again
    // without end.
    start = end + 1;
    // The second field is the team abbreviation, compared without regard to letter case or outer
    // blanks. Lines with fewer than two fields cannot be matched to a team and are skipped.
    if (fields.size() < 2 || UCase(Trim(fields[1])) != abbreviation) continue;
    for (std::size_t k = 0; k < 6 && k < fields.size(); ++k) out.Tab(kColumns[k]).Print(fields[k]);
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kInjuriesReportKind};
}

TextReport TeamInjuryHistory(const League& league, const TeamRecord& team) {
  // The history grows by one line an injury; a file far larger than any season is damage.
  constexpr std::uint64_t kMaxBytes = 16u << 20;
  // The limit handed to the read is 16 * 1,048,576 = 16,777,216 bytes.
  return TeamInjuryHistoryReport(team, ReadWholeFile(LeagueFolderFile(league.LeagueFolder, "ZoInjuryHistory"), kMaxBytes));
}

TextReport ShotSharesReport(const RosterReportTeam& t, const RosterView& view) {
  // Held on the heap, so the whole array of game players does not take up stack space.
  auto players = std::make_unique<std::array<GamePlayer, kGameSlots>>();
  CalculateShotTypeShares(t.block(), *players);
  ReportWriter out;
  out.Tab(24).Print("OffReb").Tab(33).Print("Inside").Tab(43).Print("Outside").Tab(54).Print("Drive");
  out.Tab(63).Print("Fastbreak").EndLine();
  for (const RosterRow& row : view.rows) {
    // Slot 0 is not listed, and the upper bound keeps the index inside the players array, which is
    // read with the same slot number as the roster block.
    if (row.slot < 1 || row.slot >= kGameSlots) continue;
    const PlayerRecord& p = t.block()[row.slot];
    const GamePlayer& g = (*players)[At(row.slot)];
    out.Print(Left(Trim(p.LastName) + ", " + Trim(p.FirstName), 23));
    const double shares[] = {g.OffensiveReboundShotShares, g.InsideShotShares, g.OutsideShotShares, g.DriveShotShares,
                             g.FastbreakShotShares};
    // The stops are 25, 35, 45, 55 and 65. The pattern has no digit forced before the point, so
    // 0.5 prints as ".50" and 7.5 as "7.50".
    for (int k = 0; k < 5; ++k) out.Tab(25 + 10 * k).Print(Format(shares[k], "###.00"));
    out.EndLine();
  }
  return {SplitReportText(out.Take()), kShotSharesReportKind};
}

}  // namespace zo

#include "reports/ReportOutput.h"

namespace zo {

void ShowRosterReport(Session& s, ReportPresenter& presenter, const TextReport& report) {
  // Written first because StatReportXXX shows what is in the file. If the write throws, neither
  // the report kind nor the paint flag has been touched.
  WriteReportFile(s.league, report.lines);
  s.game.ReportKind = report.kind;
  // Set around the call because StatReportXXX repaints the front page once the report has been
  // shown; cleared afterwards so that later repaints are not affected.
  s.app.SkipNewsPaint = 1;
  StatReportXXX(s, presenter);
  s.app.SkipNewsPaint = 0;
}

}  // namespace zo
