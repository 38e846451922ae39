/*
 * Fills the roster list from a roster block, and the totals, highs and lows from a team record.
 * Each filler clears the old texts first, then sets columns and headings and writes its figures,
 * so one grid can be filled again for another team. The totals and the highs or lows share one
 * frame, which sets the row count and so runs before labels and values are put in. Nothing is kept
 * between calls, and the records are read but not changed.
 */
#include "reports/team/TeamSmallGrids.h"

#include "data/League.h"
#include "data/NumText.h"
#include "data/RosterBlock.h"
#include "data/TeamRecord.h"

namespace zo {

void FillRosterList(ReportGrid& grid, const RosterBlock& block, int team, int statLine, const League& league,
                    int gridWidthTwips) {
  grid.ClearTexts();
  grid.SetCols(4);
  // At the model's default width of 3900 twips the visible columns come to 546, 2418 and 546,
  // which leaves 390 unused.
  grid.SetWidth(0, static_cast<int>(CInt(gridWidthTwips * 0.14)));
  grid.SetWidth(1, static_cast<int>(CInt(gridWidthTwips * 0.62)));
  grid.SetWidth(2, static_cast<int>(CInt(gridWidthTwips * 0.14)));
  // Column 3 has no width but holds the row's roster slot, the link from a row back to its player.
  grid.SetWidth(3, 0);
  grid.SetText(0, 0, "Pos");
  grid.SetText(0, 1, "Player");
  grid.SetText(0, 2, "Avg");
  const bool traditional = league.RulesRecord.TraditionalPositions == 1;
  int r = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    ++r;
    // The row count follows the players found, plus the header: 12 players end with 13 rows, also
    // when the team before had more.
    grid.SetRows(r + 1);
    grid.SetText(r, 3, CStr(slot));
    const int primary = p.PrimaryPosition;
    // A position above 5 has no abbreviation to look up and leaves the cell blank.
    grid.SetText(r, 0, primary <= 5 ? league.PositionAbbreviations[primary] : std::string());
    grid.SetText(r, 1, RTrim(p.LastName) + ", " + RTrim(p.FirstName));
    // Traditional positions replace the abbreviation with one letter. The three writes overwrite
    // each other, so positions 2, 3 and 0 put "G" and then "F" in the cell, and "F" stays. With no
    // position from 1 to 5 the text written above remains.
    if (traditional) {
      bool guard = false, forward = false, center = false;
      for (int k : {static_cast<int>(p.PrimaryPosition), static_cast<int>(p.SecondaryPosition),
                    static_cast<int>(p.SpotPosition)}) {
        guard = guard || k == 1 || k == 2;
        forward = forward || k == 3 || k == 4;
        center = center || k == 5;
      }
      // The last of G, F, C that applies.
      if (guard) grid.SetText(r, 0, "G");
      if (forward) grid.SetText(r, 0, "F");
      if (center) grid.SetText(r, 0, "C");
    }
    const StatLine& line = p.Stats[statLine == 2 ? 1 : 0];
    grid.SetText(r, 2, Format(PerGame(line.Points(), line.Games), "#0.0"));
  }
}

namespace {

// A value right-aligned in six characters (a longer text keeps its last six).
std::string Six(const std::string& text) { return Right(Space(6) + text, 6); }

// Three equal columns of 0.333: a width of 3900 gives 1299 each, 3897 together, so they fit. Both
// headings are six characters long, as the values are, and so stand right above them.
void SmallGridFrame(ReportGrid& grid, const TeamRecord& team, int rows, int gridWidthTwips) {
  grid.ClearTexts();
  grid.SetCols(3);
  grid.SetRows(rows);
  for (int c = 0; c < 3; ++c) grid.SetWidth(c, static_cast<int>(CInt(gridWidthTwips * 0.333)));
  grid.SetText(0, 1, "   " + FixedText(team.Abbreviation, 3));
  grid.SetText(0, 2, "   Opp");
}

}  // namespace

void FillTeamTotals(ReportGrid& grid, const TeamRecord& team, int gridWidthTwips) {
  static const std::array<const char*, 11> labels{"     G", "   FG%", "   3P%", "   FT%", "   Reb", "   Ast",
                                                  "    To", "    St", "    Bk", "    Pf", "   Avg"};
  SmallGridFrame(grid, team, 12, gridWidthTwips);
  // Labels and the values below are matched by position alone: entry k of either list goes to row
  // k + 1, so a change to one list needs the same change in the other.
  for (std::size_t k = 0; k < labels.size(); ++k) grid.SetText(static_cast<int>(k) + 1, 0, labels[k]);
  const int games = team.Wins + team.Losses;
  // Leaving here keeps headings and labels without figures, and it also keeps the divisor g below
  // from being zero.
  if (games < 1) return;
  auto pct = [](int made, int attempted) {
    // Without attempts the share is taken as 0 and shown as ".000"; 45 of 100 gives ".450", with
    // no leading zero.
    return Format(attempted != 0 ? static_cast<double>(made) / attempted : 0.0, "#.000");
  };
  const double g = games;
  auto perGame = [g](long long count) { return Format(static_cast<double>(count) / g, "##0.0"); };
  // Column 1 is the team, from Stats[0], and column 2 its opponents, from Stats[1]; the team
  // rebounds and turnovers have to switch sides along with it. With 100 rebounds, 20 team rebounds
  // and 3 games the cell reads "  40.0".
  for (int c = 1; c <= 2; ++c) {
    const StatLine& s = team.Stats[static_cast<std::size_t>(c - 1)];
    const int teamRebounds = c == 1 ? team.TeamRebounds : team.OpponentTeamRebounds;
    const int teamTurnovers = c == 1 ? team.TeamTurnovers : team.OpponentTeamTurnovers;
    // Sums in a wide integer: a very long season's can pass 16 bits.
    const std::array<std::string, 11> values{CStr(games),
                                             pct(s.FieldGoalsMade, s.FieldGoalsAttempted),
                                             pct(s.ThreesMade, s.ThreesAttempted),
                                             pct(s.FreeThrowsMade, s.FreeThrowsAttempted),
                                             perGame(static_cast<long long>(s.Rebounds) + teamRebounds),
                                             perGame(s.Assists),
                                             perGame(static_cast<long long>(s.Turnovers) + teamTurnovers),
                                             perGame(s.Steals),
                                             perGame(s.Blocks),
                                             perGame(s.PersonalFouls),
                                             perGame(s.Points())};
    for (std::size_t k = 0; k < values.size(); ++k) grid.SetText(static_cast<int>(k) + 1, c, Six(values[k]));
  }
}

void FillHighsOrLows(ReportGrid& grid, const TeamRecord& team, bool lows, int gridWidthTwips) {
  struct Row {
    const char* label;
    int highElement, lowElement;
  };
  // Turnovers and blocks stand in opposite order in the two blocks.
  static const std::array<Row, 13> rows{{{"   FGM", 2, 2},
                                         {"   FGA", 1, 1},
                                         {"   F3M", 4, 4},
                                         {"   F3A", 3, 3},
                                         {"   FTM", 6, 6},
                                         {"   FTA", 5, 5},
                                         {"   Reb", 7, 7},
                                         {"   Ast", 9, 9},
                                         {"    To", 11, 10},
                                         {"    St", 12, 12},
                                         {"    Bk", 10, 11},
                                         {"    Pf", 13, 13},
                                         {"   Pts", 0, 0}}};
  SmallGridFrame(grid, team, 14, gridWidthTwips);
  for (std::size_t k = 0; k < rows.size(); ++k) grid.SetText(static_cast<int>(k) + 1, 0, rows[k].label);
  if (team.Wins + team.Losses < 1) return;
  // The highs are the first 28 bytes of the block, the lows the next 28: element j's own value
  // at 2j, the opponents' at 2j + 1.
  const std::size_t base = lows ? 28 : 0;
  for (int c = 1; c <= 2; ++c)
    for (std::size_t k = 0; k < rows.size(); ++k) {
      // Rebounds are element 7: the highs read entries 14 (own) and 15 (opponents), the lows 42
      // and 43. The largest index reached is 28 + 2 * 13 + 1 = 55.
      const auto element = static_cast<std::size_t>(lows ? rows[k].lowElement : rows[k].highElement);
      grid.SetText(static_cast<int>(k) + 1, c, Six(CStr(team.GameHighs[base + 2 * element + static_cast<std::size_t>(c - 1)])));
    }
}

}  // namespace zo
