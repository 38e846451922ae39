// The quick league report: standings, power rankings, leaders, top performances, all-star
// teams and award candidates in one report.
#include "data/League.h"
#include "data/NumText.h"
#include "reports/LeagueTextReports.h"
#include "reports/ReportColumns.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

using Tables = QuickLeagueReportTables;

// Prints ten rows whatever the table's length, so the section keeps its height. The table counts
// from 0 and the ranks from 1, hence `r - 1`.
void PowerRankings(ReportWriter& out, const League& league, const Tables& t) {
  out.EndLine().Print("  Power Rankings").EndLine();
  for (int r = 1; r <= 10; ++r) {
    // Ranks past the league's teams hold no team: an empty name.
    const Tables::PowerRank none;
    // Both choices are const objects, so the reference binds to one of them without a copy; `none`
    // must therefore live as long as `rank`.
    const Tables::PowerRank& rank = static_cast<std::size_t>(r) <= t.powerRanks.size() ? t.powerRanks[r - 1] : none;
    // Guards the team table lookup: team 0, the default, prints an empty name while its record and
    // value are still printed.
    const bool known = rank.team >= 1 && rank.team <= kLeagueTeamSlots;
    out.Print(PadLeft(Format(r, "#0"), 2)).Print(" ");
    out.Print(known ? RTrim(league.TeamTable[static_cast<std::size_t>(rank.team)].City) : std::string()).Print(" ");
    out.Tab(30).Print(rank.record).Tab(37).Print(PadLeft(Format(rank.value, "##0.0"), 6)).Print(" ").EndLine();
  }
}

// Two blocks of four categories side by side, each with five ranks. An unfilled place still prints
// its rank number and a zero value.
void LeagueLeaders(ReportWriter& out, const Tables& t) {
  out.EndLine().Print("  League Leaders").EndLine();
  static constexpr const char* kHeadings[2][4] = {{"  Scoring", "Rebounds", "Assists", "Steals"},
                                                  {"  Blocks", "Field Goal%", "Free Throw%", "Three Point%"}};
  for (int block = 0; block < 2; ++block) {
    if (block > 0) out.EndLine();
    out.Print(kHeadings[block][0]).Tab(30).Print(kHeadings[block][1]).Tab(58).Print(kHeadings[block][2]);
    out.Tab(86).Print(kHeadings[block][3]).EndLine();
    for (int r = 1; r <= 5; ++r) {
      for (int j = 1; j <= 4; ++j) {
        // Block 0 covers categories 1 to 4 and block 1 covers 5 to 8. Blocks, category 5, is thus
        // the one per-game figure in the second block: a stored 253 is 2.53 a game, while a stored
        // 455 in category 6 is the percentage 0.455.
        const int category = block * 4 + j;
        const Tables::Leader& l = t.leaders[category][r];
        // Per-game figures are kept in hundredths, percentages in thousandths.
        const std::string value =
            category <= 5 ? Format(l.value / 100.0, "##0.0") : Format(l.value / 1000.0, "#.000");
        out.Tab(28 * (j - 1)).Print(CStr(r)).Print(" ").Print(FixedText(l.name, 14)).Print(" ");
        out.Print(FixedText(l.team, 3)).Print(" ").Print(value);
      }
      out.EndLine();
    }
  }
}

// Three blocks of three categories, so block 1 with j = 3 is category 6, the game score, which
// alone is printed with a decimal.
void TopPerformances(ReportWriter& out, const Tables& t) {
  out.EndLine().Print("    Top 5 Performances").EndLine();
  static constexpr const char* kHeadings[3][3] = {{"    Scoring", "    Rebounds", "    Assists"},
                                                  {"    Steals", "    Blocks", "     Game Score"},
                                                  {"    Field Goals", "    Three Pointers", "     Free Throws"}};
  for (int block = 0; block < 3; ++block) {
    if (block > 0) out.EndLine();
    out.Print(kHeadings[block][0]).Tab(45).Print(kHeadings[block][1]).Tab(90).Print(kHeadings[block][2]).EndLine();
    for (int r = 1; r <= 5; ++r) {
      for (int j = 1; j <= 3; ++j) {
        const int category = block * 3 + j;
        const Tables::Performance& p = t.performances[category][r];
        // Moving to the column before the empty test lets a blank place keep its width, so entries
        // to its right stay under their headings.
        out.Tab(45 * (j - 1));
        if (p.value == 0) continue;
        out.Print(PerformanceEntry(category == 6 ? Format(p.value, "##0.0") : RightAligned(CStr(p.value), 3),
                                   p.playerName, p.gameText));
      }
      out.EndLine();
    }
  }
}

// One row per position and one column per team; the position is repeated before each name, even
// when the name is empty.
void AllStarTeams(ReportWriter& out, const League& league, const Tables& t) {
  out.EndLine().Print("   All-Star Teams").EndLine();
  out.Print("   First Team").Tab(30).Print("   Second Team").Tab(60).Print("   Third Team").EndLine();
  for (std::size_t p = 1; p <= 5; ++p) {
    for (std::size_t k = 1; k <= 3; ++k) {
      out.Print(RightAligned(league.PositionAbbreviations[p], 2)).Print(" ").Print(t.allStars[p][k]);
      // Tabs to where the next team starts: 30 after the first, 60 after the second, in line with
      // the headings.
      out.Tab(30 * static_cast<int>(k));
    }
    out.EndLine();
  }
}

void AwardCandidates(ReportWriter& out, const Tables& t) {
  out.EndLine().Print("    MVP Award Standings").EndLine();
  // Place 0 of the array is unused; ranks without a candidate still print their number.
  for (std::size_t k = 1; k <= 10; ++k)
    out.Print(RightAligned(CStr(static_cast<long long>(k)), 3)).Print(" ").Print(t.mvpCandidates[k]).EndLine();
}

}  // namespace

// All sections write to one writer, so their order here is their order in the report. Each section
// after the standings opens with a line end of its own, which sets it apart from the text before
// it.
TextReport QuickLeagueReport(const League& league, const QuickLeagueReportTables& tables) {
  ReportWriter out;
  // With no standings lines the loop prints nothing, not even a heading.
  for (const std::string& line : tables.standings) out.Print(line).EndLine();
  PowerRankings(out, league, tables);
  LeagueLeaders(out, tables);
  TopPerformances(out, tables);
  AllStarTeams(out, league, tables);
  AwardCandidates(out, tables);
  return {SplitReportText(out.Take()), kQuickLeagueReportKind};
}

}  // namespace zo
