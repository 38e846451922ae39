/*
 * Turns a report grid into fixed-width text lines: every grid row is copied with field widths
 * derived from the column widths, and on the Stats tab totals are added below. For the real season
 * the totals are summed from the grid's own texts; for the replay season they come from the team's
 * statistics and the roster block's minutes. The caller's column totals are overwritten as columns
 * are summed, and percentages and the average are then worked out from them. Team number 0 gives
 * an empty page.
 */
#include "reports/team/TeamDiskStats.h"

#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/RosterBlock.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

std::string RightIn(const std::string& text, int width) { return Right(Space(width) + text, width); }

// The team's games: the real season's record, else the season's games of the era table (1 when
// it has none); the replay season's record.
int TeamGames(const TeamRecord& team, int statLine, const League& league) {
  // This can be 0 early in a replay season, unlike the real season's count below, so the users of
  // the number guard their divisions.
  if (statLine == 2) return team.Wins + team.Losses;
  int games = team.RealWins + team.RealLosses;
  if (games == 0) {
    const int year = team.SeasonYear;
    // A season outside the era table's range is not looked up, because the table is asked only for
    // years it covers; such a team counts one game.
    games = year >= kEraFirstSeason && year <= kEraLastSeason ? league.ProEraTable.Season(year).Games : 0;
    if (games < 1) games = 1;
  }
  return games;
}

std::string Per(long long points, int games) {
  // Without games the points are divided by 1: 8200 points in 80 games give 102.5, 0 points in 0
  // games give zero.
  return Format(static_cast<double>(points) / (games == 0 ? 1 : games), "###.0");
}

// The team's or the opponents' two lines of the replay season: `line` their totals, `games`
// and `minutes` the team's.
void ReplayPair(ReportWriter& w, bool first, const std::string& label, const StatLine& s, int games, int minutes,
                bool three) {
  const long long points = s.Points();
  auto n = [](long long v, int width) { return RightIn(CStr(v), width); };
  w.Print(label);
  // The layout depends on the three-point shot. Without it the free throws stand on the second
  // line; with it they move up to the first and the threes take their place, which pushes the
  // rebounds, turnovers, blocks and disqualifications to the second line.
  if (!three && first) {
    w.Tab(13).Print(n(games, 4));
    w.Tab(23).Print(n(s.FieldGoalsMade, 6)).Print(" ").Print(n(s.FieldGoalsAttempted, 5)).Print(" ");
    w.Print(RightIn(PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted), 5));
    w.Tab(59).Print(n(s.OffensiveRebounds, 6)).Print(" ").Print(n(s.Rebounds, 5));
    w.Tab(77).Print(n(s.Turnovers, 6));
    w.Tab(89).Print(n(s.Blocks, 6));
    w.Tab(99).Print(n(s.Disqualifications, 6));
    w.Tab(112).Print(RightIn(Per(points, games), 5));
  } else if (!three) {
    w.Tab(18).Print(n(minutes, 5));
    w.Tab(42).Print(n(s.FreeThrowsMade, 5)).Print(n(s.FreeThrowsAttempted, 6)).Print(" ");
    w.Print(RightIn(PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted), 5));
    w.Tab(70).Print(n(s.Assists, 6));
    w.Tab(83).Print(n(s.Steals, 6));
    w.Tab(95).Print(n(s.PersonalFouls, 6));
    w.Tab(106).Print(n(points, 5));
  } else if (first) {
    w.Tab(13).Print(n(games, 4));
    w.Tab(23).Print(n(s.FieldGoalsMade, 6)).Print(" ").Print(n(s.FieldGoalsAttempted, 5)).Print(" ");
    w.Print(RightIn(PercentageText(s.FieldGoalsMade, s.FieldGoalsAttempted), 5));
    w.Tab(60).Print(n(s.FreeThrowsMade, 5)).Print(n(s.FreeThrowsAttempted, 6)).Print(" ");
    w.Print(RightIn(PercentageText(s.FreeThrowsMade, s.FreeThrowsAttempted), 5));
    w.Tab(89).Print(n(s.Assists, 6));
    w.Tab(101).Print(n(s.Steals, 6));
    w.Tab(113).Print(n(s.PersonalFouls, 6));
    w.Tab(124).Print(n(points, 5));
  } else {
    w.Tab(18).Print(n(minutes, 5));
    w.Tab(42).Print(n(s.ThreesMade, 5)).Print(n(s.ThreesAttempted, 6)).Print(" ");
    w.Print(RightIn(PercentageText(s.ThreesMade, s.ThreesAttempted), 5));
    w.Tab(77).Print(n(s.OffensiveRebounds, 6)).Print(" ").Print(n(s.Rebounds, 5));
    w.Tab(95).Print(n(s.Turnovers, 6));
    w.Tab(107).Print(n(s.Blocks, 6));
    w.Tab(117).Print(n(s.Disqualifications, 6));
    w.Tab(130).Print(RightIn(Per(points, games), 5));
  }
  w.EndLine();
}

}  // namespace

// Widths between the bands, such as 550 or 750, fall through to 6. The test for 1200 must come
// before the one for 800, or the widest columns would get 12 instead of 15.
int DiskFieldWidth(int w) {
  if (w < 50) return 0;
  if (w <= 449) return 4;
  if (w >= 451 && w <= 490) return 5;
  if (w >= 600 && w <= 700) return 9;
  if (w >= 1200) return 15;
  if (w >= 800) return 12;
  return 6;
}

DiskStatsText TeamDiskStats(const ReportGrid& grid, const std::string& tabCaption, const TeamRecord& team,
                            int teamNumber, int statLine, const League& league, const RosterBlock& block,
                            ColumnTotals& totals) {
  DiskStatsText out;
  if (teamNumber == 0) return out;
  const int extra = tabCaption == "Team Shooting" ? 3 : 0;
  // The Roster tab's last column is left off the page.
  const int last = tabCaption == "Roster" ? grid.Cols() - 2 : grid.Cols() - 1;
  ReportWriter w;
  // Column 0 is never printed; column 1 is cut to 11 characters and the rest start at position 13.
  // Body cells are trimmed so that stray blanks do not shift a right-aligned figure, while heading
  // texts keep theirs.
  auto copyRow = [&](int r, bool trim) {
    w.Print(Left(grid.Text(r, 1), 11)).Tab(13);
    for (int c = 2; c <= last; ++c) {
      const int width = DiskFieldWidth(grid.Width(c));
      if (width == 0) continue;
      w.Print(RightIn(trim ? Trim(grid.Text(r, c)) : grid.Text(r, c), width + extra));
    }
    w.EndLine();
  };
  copyRow(0, false);
  for (int r = 1; r < grid.Rows(); ++r) copyRow(r, true);
  const int games = TeamGames(team, statLine, league);

  if (UCase(tabCaption) == "STATS") {
    if (statLine == 1) {
      w.Print("Total        ").Print(RightIn(CStr(games), 3));
      for (int c = 3; c < grid.Cols(); ++c) {
        const int width = DiskFieldWidth(grid.Width(c));
        if (width == 0) continue;
        double sum = 0;
        // The sum is rounded after every row, not once at the end, so fractions in the cells do
        // not build up.
        for (int r = 1; r < grid.Rows(); ++r) sum = RoundHalfEven(sum + Val(grid.Text(r, c)));
        totals[static_cast<std::size_t>(c)] = sum;
        const std::string caption = Trim(grid.Text(0, c));
        std::string text;
        if (caption == "G") {
          text = CStr(games);
        } else if (caption == "FG%" || caption == "3P%" || caption == "FT%") {
          // The percentage comes from the sums of the two columns before it, attempts directly
          // before and made before that, never from adding up percentages. Moving these columns in
          // the grid would break it.
          const double attempts = totals[static_cast<std::size_t>(c - 1)];
          text = PercentageText(totals[static_cast<std::size_t>(c - 2)], attempts);
        } else if (caption == "Avg") {
          // The points are expected in the last column but one, which has to stand before Avg so
          // that its sum is already there.
          const int points = grid.Cols() - 2;
          text = Format(games > 0 && points >= 0 && points < 26 ? totals[static_cast<std::size_t>(points)] / games : 0.0,
                        "##0.0");
        } else {
          text = CStr(static_cast<long long>(sum));
        }
        w.Print(RightIn(text, width));
      }
      out.lastLineOpen = true;
      w.EndLine();
    } else if (league.RulesRecord.ThreePointShot <= 1) {
      int minutes = 0;
      // Team minutes are added up from the players in the block whose TeamNumber matches; the
      // opponents' lines show the same number.
      for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
        if (block[slot].TeamNumber == teamNumber) minutes += block[slot].Stats[1].Minutes;
      const bool three = league.RulesRecord.ThreePointShot == 1;
      const std::string city = FixedText(team.City, 20);
      // The first lines of both sides are printed before their second lines. The name is cut to 11
      // characters on the first, where games start at position 13, and to 15 on the second, where
      // minutes start at 18.
      for (bool first : {true, false}) {
        ReplayPair(w, first, " " + Left(city, first ? 11 : 15), team.Stats[0], games, minutes, three);
        ReplayPair(w, first, " Opponent", team.Stats[1], games, minutes, three);
      }
    }
  }
  out.lines = SplitReportText(w.Take());
  return out;
}

}  // namespace zo
