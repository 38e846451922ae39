/*
 * Fills the cell pool for four of the box score pages: team figures with notes, the scoring plays,
 * scoring by period, and playing time by position. BoxPageBuilders hands these routines out, and
 * each receives a BoxPageDraw whose surface width, row and cell heights and LayoutTop must already
 * be set, since column positions are fractions of that width. The first two pages cut their texts
 * from fixed columns of the report lines, while the other two read the figure arrays of the
 * source. Cells go in through Place in drawing order, and that order matters because many rows
 * take their position from the cell placed last.
 */
#include "reports/boxscore/BoxScorePages.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "data/NumText.h"
#include "reports/boxscore/BoxPageCells.h"

namespace zo {

using namespace box_page;

namespace {

// Line i counts from 1. Outside the report the result is an empty view, so the notes window of
// BoxScoreMisc may run past the last line. The view points into ReportLines and lasts no longer
// than those strings.
std::string_view LineAt(const BoxPageDraw& d, int i) {
  const auto& lines = d.Source.ReportLines;
  return i >= 1 && i <= static_cast<int>(lines.size()) ? std::string_view(lines[At(i - 1)]) : std::string_view();
}
int LineCount(const BoxPageDraw& d) { return static_cast<int>(d.Source.ReportLines.size()); }

void WhiteOnBlack(BoxCell& c) {
  c.BackColor = kCellBlack;
  c.ForeColor = kCellWhite;
}

// The cell after `c` on its row.
double Beside(const BoxPageDraw& d, const BoxCell& c) { return c.Left + c.Width + d.CellIndent; }

}  // namespace

const BoxPageRoutines& BoxPageBuilders() {
  // Filled by position, so the order must match the fields of BoxPageRoutines. The entries all
  // have the same type: two swapped names would still compile and draw the wrong page. The table
  // is built on the first call and lives until the program ends, so callers may keep the
  // reference.
  static const BoxPageRoutines routines{BoxScoreMisc,          BoxScoreScoring,        BoxScoreByQuarter,
                                        BoxScorePlayingTime,   DisplayBoxAnalysis2024, BoxScoreGameFilm};
  return routines;
}

// ---- Complete: the team figures and notes ----

void BoxScoreMisc(BoxPageDraw& d) {
  const double W = d.Page.SurfaceWidth;
  const double rowHeight = d.Page.RowHeight;
  const int count = LineCount(d);
  auto begins = [&](int i, std::string_view title) { return LineAt(d, i).starts_with(title); };

  // With W = 10000 and an indent of 45 the titles run from 3700 to 5000, the visitor's cells from
  // 5045 to 5645 and the home team's from 5690 to 6290, which puts the middle of the table near W
  // / 2.
  d.LayoutLeft = Rounded(0.37 * W);
  // The cell the next one is placed beside. It is null until title() has run, so each row calls
  // title() before pair(). It points into Page.Cells across later Place calls, so that vector must
  // keep its storage while the page is drawn.
  BoxCell* last = nullptr;
  auto title = [&](std::string text) -> BoxCell& {
    BoxCell& c = Place(d, d.LayoutLeft, d.LayoutTop, 0.13 * W, BoxAlign::Left, std::move(text));
    last = &c;
    return c;
  };
  // The visitor's figure from column 16 on, the home team's from 22: a cell one row high,
  // broken at blanks, shows the first figure of its text and no more.
  auto firstFigure = [](std::string_view text) {
    const std::string t = Trim(text);
    return t.substr(0, t.find(' '));
  };
  // Adds the two figures of report line i to the right of the last cell. The text from column 16
  // also holds the home team's figure, which is why it is cut at the first blank.
  auto pair = [&](int i) {
    const std::string_view line = LineAt(d, i);
    BoxCell& v = Place(d, Beside(d, *last), d.LayoutTop, 0.06 * W, BoxAlign::Center, firstFigure(Mid(line, 16)));
    last = &v;
    BoxCell& h = Place(d, Beside(d, v), d.LayoutTop, 0.06 * W, BoxAlign::Center, firstFigure(Mid(line, 22)));
    last = &h;
  };

  WhiteOnBlack(title(" Shooting"));
  for (int side = 1; side <= 2; ++side) {
    BoxCell& c = Place(d, Beside(d, *last), d.LayoutTop, 0.06 * W, BoxAlign::Center, d.Source.Teams[At(side)].Abbreviation);
    d.CurrentSide = side;
    SetBoxHighlightColors(c, d.Source, side);
    last = &c;
  }
  // These four rows keep their place even when the report has no such line; the title then stands
  // alone. The leading blank is part of the match.
  for (std::string_view t : {" Inside", " Outside", " Three", " Drive"}) {
    d.LayoutTop += rowHeight;
    title(std::string(t));
    for (int i = 1; i <= count; ++i)
      if (begins(i, t)) pair(i);
  }
  d.LayoutTop += rowHeight;
  for (int i = 1; i <= count; ++i) {
    // " Off-Reb" is also the beginning of " Off-Reb(3)", which has its own row below, so the
    // longer title has to be excluded here.
    if (!begins(i, " Off-Reb") || begins(i, " Off-Reb(3)")) continue;
    title(Left(LineAt(d, i), 11));
    pair(i);
  }
  d.LayoutTop += rowHeight;
  for (int i = 1; i <= count; ++i) {
    if (!begins(i, " Off-Reb(3)")) continue;
    title(" Off-Reb(3)");
    pair(i);
    // From here on the top moves only after a row was drawn, so a missing line leaves no gap.
    d.LayoutTop += rowHeight;
  }
  for (int i = 1; i <= count; ++i) {
    // The points lines share this prefix and would otherwise be taken for the fastbreak shooting
    // row.
    if (!begins(i, " Fastbreak") || begins(i, " Fastbreak Pts") || begins(i, " Fastbreak Points")) continue;
    title(Left(LineAt(d, i), 13));
    pair(i);
    d.LayoutTop += rowHeight;
  }
  // The count rows belong to boxes of the current format only.
  for (std::string_view t :
       {" Fastbreak Pts", " Bench", " Second Chance", " Paint", " Biggest Lead", " Team Rebounds", " Team Turnovers"}) {
    if (d.Source.FormatMark != 2018) continue;
    for (int i = 1; i <= count; ++i) {
      if (!begins(i, t)) continue;
      // Fifteen characters hold the longest of these titles, " Team Turnovers", and stop just
      // before the visitor's figure at column 16.
      title(t == " Fastbreak Pts" ? std::string(" Fastbreak Points") : Left(LineAt(d, i), 15));
      pair(i);
      d.LayoutTop += rowHeight;
    }
  }

  // The notes, from "Lead Changes" to the MVP, in a window of 16 lines.
  d.LayoutTop += rowHeight;
  d.LayoutLeft = Rounded(0.33 * W - d.CellIndent);
  int from = 1;
  bool ended = false;
  // Draws the lines after a "Lead Changes" line until a line beginning "Q " (not drawn) or "Game
  // MVP" (drawn). When the window passes without either, the search goes on below the line last
  // found. As `from` grows each time, the loop ends at the latest when no further match is left.
  while (!ended) {
    int found = 0;
    for (int i = from; i <= count; ++i)
      if (Trim(LineAt(d, i)).starts_with("Lead Changes")) {
        found = i;
        break;
      }
    if (found == 0) break;
    for (int i = found; i <= found + 15 && !ended; ++i) {
      const std::string_view line = LineAt(d, i);
      const std::string t = Trim(line);
      // Skips blank and very short lines without using up a row. This also covers the empty views
      // past the end of the report.
      if (t.size() <= 5) continue;
      if (t.starts_with("Q ")) {
        ended = true;
        break;
      }
      BoxCell& c = Place(d, d.LayoutLeft, d.LayoutTop, 0.33 * W + 2 * d.CellIndent, BoxAlign::Left, Left(line, 100));
      c.Wrap = true;
      d.LayoutTop += rowHeight;
      if (t.starts_with("Game MVP")) {
        c.BackColor = kCellWhite;
        c.ForeColor = kCellBlack;
        ended = true;
      }
    }
    from = found + 1;
  }
  d.LayoutTop += 2 * rowHeight;
  d.CurrentSide = 2;
}

// ---- Scoring ----

void BoxScoreScoring(BoxPageDraw& d) {
  const double W = d.Page.SurfaceWidth;
  const int count = LineCount(d);
  // The six widths below add up to 0.45 W, so a start at 0.275 W centres them on W / 2. The three
  // indents taken off make up for about half of the five gaps between the cells.
  auto tableLeft = [&] { return Rounded(0.275 * W - 3 * d.CellIndent); };
  d.LayoutLeft = tableLeft();
  int header = 0;
  for (int i = 1; i <= count; ++i) {
    const std::string t = Trim(LineAt(d, i));
    if (t.ends_with("Scoring") || t.starts_with("Qtr")) {
      header = i;
      break;
    }
  }
  if (header == 0) return;

  const double widths[6] = {0.03 * W, 0.045 * W, 0.065 * W, 0.04 * W, 0.16 * W, 0.11 * W};
  // One row of six cells from the table's left edge.
  auto row = [&](const std::array<std::string, 6>& texts, const std::array<BoxAlign, 6>& aligns, auto&& each) {
    double left = d.LayoutLeft;
    for (std::size_t k = 0; k < 6; ++k) {
      BoxCell& c = Place(d, left, d.LayoutTop, widths[k], aligns[k], texts[k]);
      each(k, c);
      left = Beside(d, c);
    }
  };
  const BoxScoreTeam& v = d.Source.Teams[1];
  const BoxScoreTeam& h = d.Source.Teams[2];
  using A = BoxAlign;
  row({"Per", "Time", v.Abbreviation + "-" + h.Abbreviation, "Team", "  Player", "  Play"},
      {A::Center, A::Center, A::Center, A::Center, A::Left, A::Left}, [](std::size_t, BoxCell& c) { WhiteOnBlack(c); });
  d.LayoutTop += d.Page.RowHeight;
  // Past this limit the whole page is emptied, including cells drawn before this routine, rather
  // than left with a heading and no plays.
  if (d.ScratchNumber() > kBoxScoringCellLimit) {
    d.Page.Cells.clear();
    return;
  }

  int period = 1;
  for (int i = header + 1; i <= count; ++i) {
    // A row is drawn whole or not at all: nothing past the pool.
    if (d.ScratchNumber() + 6 > kBoxCellPool) break;
    d.LayoutLeft = tableLeft();
    const std::string_view line = LineAt(d, i);
    const std::string per = Trim(Mid(line, 1, 2));
    const int number = static_cast<int>(Val(per));
    // Half a cell of space separates the periods. Counting starts at 1, so rows numbered 1, 1, 2
    // get a single gap, before the third.
    if (number != period) {
      d.LayoutTop += Rounded(d.Page.CellHeight / 2);
      period = number;
    }
    // The side teams' abbreviations are tried first, then those stored in the box record, which
    // may differ from them. Text beginning with "-" marks a rule line, side 0; anything else
    // counts as the home side.
    const std::string team = Trim(Mid(line, 19, 3));
    int side = 0;
    if (team == v.Abbreviation) side = 1;
    else if (team == h.Abbreviation) side = 2;
    else if (team == d.Source.BoxTeams[1].Abbreviation) side = 1;
    else if (team == d.Source.BoxTeams[2].Abbreviation) side = 2;
    else side = team.starts_with("-") ? 0 : 2;
    d.CurrentSide = side;
    // The column numbers follow the layout of the text report: a change of its columns has to be
    // made here too.
    std::array<std::string, 6> texts{per, Trim(Mid(line, 4, 7)) + " ", Trim(Mid(line, 11, 8)), team,
                                     "  " + Trim(Mid(line, 23, 19)) + " ", "  " + Trim(Mid(line, 42, 19)) + " "};
    if (side == 0) texts.fill(std::string(kBoxRuleText));
    row(texts, {A::Center, A::Right, A::Center, A::Center, A::Left, A::Left}, [&](std::size_t k, BoxCell& c) {
      if (k == 3 && side != 0) SetBoxHighlightColors(c, d.Source, side);
    });
    d.LayoutTop += d.Page.RowHeight;
  }
  d.LayoutLeft = tableLeft();
}

// ---- By Period ----

void BoxScoreByQuarter(BoxPageDraw& d) {
  const BoxScoreSource& src = d.Source;
  const double W = d.Page.SurfaceWidth;
  const double V = W;  // the viewport is as wide as the canvas
  const int regulation = src.PeriodsPerGame;
  const bool halves = regulation == 2;

  BoxCell& title = Place(d, 0, d.LayoutTop, 0.15 * W, BoxAlign::Center, "Scoring By Period");
  title.Left = Rounded(V / 2 - title.Width / 2);
  WhiteOnBlack(title);

  auto points = [&](int side, int period) { return src.PeriodScores[At(side)][At(period)]; };
  // Counts only overtimes in which somebody scored. With four periods and points in the fifth and
  // sixth, this gives 2 and a count of 6.
  int overtimes = 0;
  for (int p = regulation + 1; p <= 10; ++p)
    if (p >= 1 && (points(1, p) > 0 || points(2, p) > 0)) ++overtimes;
  const int count = std::min(std::max(regulation, 0) + overtimes, 7);

  std::vector<double> lefts(6, 0);
  int lastColumn = 0;
  if (halves) {
    // Two halves alone stand at 0.345 W and 0.5 W. One overtime makes the count 3, so the start is
    // 0.423 W - 0.15 W = 0.273 W, with columns at 0.273, 0.428 and 0.583 W. Unused columns up to
    // the fifth are passed over below, as they have no points.
    double start = (0.345 - 0.15 * (count - 2)) * W;
    lastColumn = count;
    if (count > 2) {
      start = (0.423 - 0.15 * (count - 2)) * W;
      lastColumn = 5;
    }
    // Three overtimes and more would start left of the canvas: the columns move right.
    start = std::max(start, 100.0);
    for (int p = 1; p <= 5; ++p) lefts[At(p)] = Rounded(p == 1 ? start : start + 0.155 * (p - 1) * W);
  } else {
    const double quarters[6] = {0, 0.185, 0.345, 0.505, 0.665, 0.835};
    for (int p = 1; p <= 5; ++p) lefts[At(p)] = Rounded(quarters[p] * W);
    lastColumn = std::min(count, 5);
  }

  for (int side = 1; side <= 2; ++side) {
    d.CurrentSide = side;
    const BoxCell last = d.Page.Cells.back();
    d.LayoutTop = Rounded(last.Top + 1.5 * last.Height);
    // The last cell belongs to the last column, which need not be the longest. The home team's
    // block therefore starts below the lowest cell of any column.
    if (side == 2) {
      double lowest = 0;
      for (const BoxCell& c : d.Page.Cells) lowest = std::max(lowest, c.Top);
      d.LayoutTop = std::max(d.LayoutTop, lowest) + Rounded(2 * d.Page.CellHeight);
    }
    for (int p = 1; p <= lastColumn; ++p) {
      // The fifth column gathers periods 5 to 10, so in a game of quarters it shows the points of
      // all overtimes together.
      int teamPoints = points(side, p);
      if (p == 5)
        for (int k = 6; k <= 10; ++k) teamPoints += points(side, k);
      if (teamPoints <= 0) continue;
      d.LayoutLeft = lefts[At(p)];
      static const char* const kNames[6] = {"", "1st", "2nd", "3rd", "4th", "5th"};
      const std::string name = p > regulation ? "OT" : kNames[p];
      BoxCell& head = Place(d, d.LayoutLeft, d.LayoutTop, 0.15 * W, BoxAlign::Center,
                            name + ": " + src.Teams[At(side)].City + " " + CStr(teamPoints));
      SetBoxHighlightColors(head, src, side);
      // Shooting and player points keep all overtimes in slot 5, so the third column of a game of
      // halves reads slot 5, not 3.
      const int slot = p <= regulation ? p : 5;
      if (src.PeriodShooting) {
        const int attempted = src.PeriodFieldGoalsAttempted[At(side)][At(slot)];
        const int made = src.PeriodFieldGoalsMade[At(side)][At(slot)];
        const BoxCell& above = d.Page.Cells.back();
        BoxCell& fg = Place(d, d.LayoutLeft, above.Top + above.Height, 0.15 * W, BoxAlign::Center,
                            "FG% " + PercentageText(made, attempted));
        SetBoxHighlightColors(fg, src, side);
      }
      // Counting down from 99 lists the top scorers first without sorting, and equal scores in
      // slot order. Players without points in the period are never matched.
      for (int n = 99; n >= 1; --n)
        for (int s = 1; s <= 30; ++s) {
          if (src.PlayerPeriodPoints[At(side)][At(s)][At(slot)] != n) continue;
          const BoxCell previous = d.Page.Cells.back();
          BoxCell& scorer = Place(d, d.LayoutLeft, previous.Top + 1.05 * previous.Height, 0.12 * W, BoxAlign::Left,
                                  " " + src.BoxPlayerNames[At(side)][At(s)]);
          // Name and points together take 0.12 W + 0.03 W, the width of the column's head. The
          // next name reads its top from the points cell, which shares this row's top.
          const double right = scorer.Left + scorer.Width, top = scorer.Top;
          Place(d, right, top, 0.03 * W, BoxAlign::Right, CStr(n) + " ");
        }
    }
  }
}

// ---- Playing Time ----

std::string PlayingTimeText(int tenths) {
  // The input is in tenths of a second. Adding 0.49 rounds a half down: 7255 gives 725.99, so 725
  // seconds and "12:05", while 7256 gives 726.09 and "12:06".
  const long long seconds = Int(tenths / 10.0 + 0.49);
  const long long minutes = Int(static_cast<double>(seconds) / 60);
  const long long rest = seconds - 60 * minutes;
  return CStr(minutes) + ":" + (rest <= 9 ? "0" : "") + CStr(rest);
}

// Draws two tables side by side, the visitor's in the left half of the canvas and the home team's
// in the right. Each has a header row, the players by time played and a closing row of points per
// position.
void BoxScorePlayingTime(BoxPageDraw& d) {
  const BoxScoreSource& src = d.Source;
  const double W = d.Page.SurfaceWidth;
  const double V = W;
  BoxCell& title = Place(d, 0, d.LayoutTop, 0.15 * W, BoxAlign::Center, "Playing Time - Points");
  d.LayoutLeft = Rounded(V / 2 - title.Width / 2);
  title.Left = d.LayoutLeft;
  WhiteOnBlack(title);
  // Without position tallies the title cell itself becomes the notice, widened and centred over
  // the line score.
  if (!src.PositionTallies) {
    title.Text = std::string(kBoxNotAvailable);
    title.Width = 0.5 * W;
    title.Left = d.ScoreGridLeft + d.ScoreGridWidth / 2 - title.Width / 2;
    title.Top = 100;
    return;
  }
  double headerTop = Rounded(title.Top + 1.5 * title.Height);
  // A city longer than a player's name (15 characters) does not fit the names' column: both
  // tables' cities then stand whole on a row of their own over the names and the minutes.
  const bool cityRows = Len(Trim(src.Teams[1].City)) > 15 || Len(Trim(src.Teams[2].City)) > 15;
  if (cityRows) {
    for (int side = 1; side <= 2; ++side) {
      BoxCell& city = Place(d, Rounded(((side - 1) * 0.5 + 0.005) * W), headerTop, 0.15 * W, BoxAlign::Left,
                            " " + Trim(src.Teams[At(side)].City));
      SetBoxHighlightColors(city, src, side);
    }
    headerTop = Rounded(headerTop + 1.05 * d.Page.Cells.back().Height);
  }

  // Set by the header row and read by the totals row, so the header must be drawn first for each
  // side.
  std::array<double, 6> abbreviationLefts{};
  for (int side = 1; side <= 2; ++side) {
    d.CurrentSide = side;
    const auto& times = src.PlayingTimes[At(side)];
    std::array<int, 6> teamPoints{};
    // Sums every slot, whether or not the player has time and gets a row below.
    for (int slot = 1; slot <= 30; ++slot)
      for (int p = 1; p <= 5; ++p) teamPoints[At(p)] += src.PositionPoints[At(side)][At(slot)][At(p)];
    d.LayoutLeft = Rounded(((side - 1) * 0.5 + 0.005) * W);

    // One row: the name, the total, then each position's time and points cells.
    auto row = [&](double top, bool highlighted, std::string name, std::string total,
                   const std::array<std::string, 6>& timeTexts, const std::array<std::string, 6>& pointTexts, bool header) {
      BoxCell& n = Place(d, d.LayoutLeft, top, 0.11 * W, BoxAlign::Left, std::move(name));
      SetBoxHighlightColors(n, src, side);
      BoxCell& t = Place(d, 0, top, 0.038 * W, BoxAlign::Right, std::move(total));
      t.Left = n.Left + n.Width + 0.05 * t.Width;
      if (highlighted) SetBoxHighlightColors(t, src, side);
      const BoxCell* previous = &t;
      for (int p = 1; p <= 5; ++p) {
        BoxCell& time = Place(d, 0, top, 0.043 * W, BoxAlign::Right, timeTexts[At(p)]);
        // Each gap is a share of the cell's own width. Name, total and five position pairs come to
        // about 0.491 W, so a table starting 0.005 W into its half ends before the other half
        // begins.
        time.Left = previous->Left + previous->Width + (p == 1 ? 0.06 : 0.05) * time.Width;
        BoxCell& pts = Place(d, time.Left + time.Width - 5, top, 0.023 * W, BoxAlign::Right, pointTexts[At(p)]);
        if (highlighted) {
          SetBoxHighlightColors(time, src, side);
          SetBoxHighlightColors(pts, src, side);
        } else {
          time.BackColor = pts.BackColor = kCellWhite;
          time.ForeColor = pts.ForeColor = kCellBlack;
        }
        if (header) abbreviationLefts[At(p)] = pts.Left;
        previous = &pts;
      }
    };
    std::array<std::string, 6> abbreviations{}, empty{};
    for (int p = 1; p <= 5; ++p) abbreviations[At(p)] = Trim(src.PositionAbbreviations[At(p)]) + " ";
    row(headerTop, true, cityRows ? " " : " " + FixedText(src.Teams[At(side)].City, 20), "Min ", empty, abbreviations, true);

    std::vector<int> slots;
    for (int slot = 1; slot <= 30; ++slot)
      if (times[At(slot)] > 0) slots.push_back(slot);
    // The stable sort keeps players with equal time in slot order.
    std::stable_sort(slots.begin(), slots.end(), [&](int a, int b) { return times[At(a)] > times[At(b)]; });
    for (int slot : slots) {
      std::array<std::string, 6> timeTexts{}, pointTexts{};
      for (int p = 1; p <= 5; ++p) {
        const int t = src.PositionPlayingTimes[At(side)][At(slot)][At(p)];
        const int pts = src.PositionPoints[At(side)][At(slot)][At(p)];
        // A position not played shows a blank time, while no points show as a dash.
        timeTexts[At(p)] = t == 0 ? "" : PlayingTimeText(t) + " ";
        pointTexts[At(p)] = pts == 0 ? "- " : CStr(pts) + " ";
      }
      const BoxCell last = d.Page.Cells.back();
      row(last.Top + 1.05 * last.Height, false, " " + src.BoxPlayerNames[At(side)][At(slot)],
          PlayingTimeText(times[At(slot)]) + " ", timeTexts, pointTexts, false);
    }
    // If nobody played, this is still the header row and the totals follow directly below it.
    const BoxCell last = d.Page.Cells.back();
    const double top = last.Top + 1.05 * last.Height;
    for (int p = 1; p <= 5; ++p) {
      // The totals cell is wider than a points cell, 0.03 W against 0.023 W. Moving it left by
      // 0.0065 W brings the right edges within 0.0005 W of each other, so the figures line up.
      BoxCell& c = Place(d, abbreviationLefts[At(p)] - 0.0065 * W, top, 0.03 * W, BoxAlign::Right,
                         CStr(teamPoints[At(p)]) + " ");
      SetBoxHighlightColors(c, src, side);
    }
  }
}

}  // namespace zo
