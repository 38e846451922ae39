// The game film and the average player analysis pages.
#include <algorithm>
#include <cmath>
#include <optional>

#include "data/NumText.h"
#include "reports/boxscore/BoxPageCells.h"
#include "narration/FilmFrames.h"
#include "reports/boxscore/BoxScorePages.h"

namespace zo {

using namespace box_page;

// ---- the old film names ----

int OldFilmGameNumber(std::string_view winLoss) {
  // The games played are the sum of the two halves: "12-5" gives 12 + 5 = 17. Text without a dash
  // is read as a single number.
  const std::string text = Trim(winLoss);
  const std::size_t dash = text.find('-');
  if (dash == std::string::npos) return static_cast<int>(Val(text));
  return static_cast<int>(Val(text.substr(0, dash)) + Val(text.substr(dash + 1)));
}

// ---- Game Film ----

std::string FilmBlockClockText(int period, int tenths) {
  // The clock counts tenths of a second, 600 to the minute. With 4375 tenths, 7 whole minutes
  // leave 175, which is 17.5 seconds cut down to 17, so the text ends in 7:17. Seconds below 10
  // get a leading zero.
  const long long minutes = Int(tenths / 600.0);
  const long long seconds = Int((tenths - minutes * 600) / 10.0);
  return CStr(period) + " " + " " + CStr(minutes) + ":" + (seconds < 10 ? "0" : "") + CStr(seconds);
}

// Cuts to the first 12 characters before trimming, then drops one trailing dash if the cut name
// ends in it.
std::string OldFilmTeamName(std::string_view stored) {
  std::string name = Trim(Left(stored, 12));
  if (name.ends_with('-')) name.pop_back();
  return name;
}

namespace {

// What the page reads of a frame of either format.
struct FrameView {
  // Clock is in tenths of a second, as FilmBlockClockText expects it.
  int Period = 0, Clock = 0;
  std::array<int, 2> Scores{};
  std::array<std::string, 2> Names{};
  std::vector<std::string> Lines;  // the shown lines
  std::vector<int> Sides;          // per line; empty without the sides mark
};

// Both record formats use the same member names, so one template reads either; the legacy flag
// changes only how the team names are cleaned.
template <class R>
FrameView ViewOf(const R& r, bool legacy) {
  FrameView v;
  v.Period = r.Period;
  v.Clock = r.GameClock;
  for (std::size_t k = 0; k < 2; ++k) {
    v.Scores[k] = r.Scores[k];
    v.Names[k] = legacy ? OldFilmTeamName(r.TeamNames[k]) : Trim(r.TeamNames[k]);
  }
  // The stored count is held to the record's line array, so a larger number cannot read past its
  // end; a negative one simply gives no lines.
  const int lines = std::min<int>(r.LineCount, static_cast<int>(R::kLines));
  for (int k = 0; k < lines; ++k) v.Lines.push_back(Trim(r.Lines[At(k)]));
  if (r.SidesMark == 99)
    for (int k = 0; k < lines; ++k) v.Sides.push_back(r.LineSides[At(k)]);
  return v;
}

}  // namespace

// Draws the film as blocks, one per shown frame, running down a column until a period or half
// changes. The clock, the names and the lines come from the frame itself, but the score in its
// header comes from the frame before it.
void BoxScoreGameFilm(BoxPageDraw& d) {
  const BoxScoreSource& src = d.Source;
  const BoxScoreFilm& film = src.Film;
  const double W = d.Page.SurfaceWidth;
  // The gap M and the column width C fill the page with four columns: 4 x 0.24 + 5 x 0.008 = 1. A
  // step is 7 less than a cell's height, so neighbouring rows overlap slightly.
  const double M = Rounded(W * 0.008);
  const double C = W * 0.24;
  const double step = d.Page.CellHeight - 7;
  d.LayoutLeft = M;
  d.LayoutTop = 100;

  const bool current = film.CurrentFormat();
  const int count = current ? static_cast<int>(film.FilmFrames.size()) : static_cast<int>(film.LegacyFilmFrames.size());
  // The smallest of the recorded plays, the frames held and the page's limit, so that frame(i)
  // stays inside its vector for each i from 1 to frames.
  const int frames = std::min({film.FilmPlayCount, count, kMaxFilmFrames});
  if (frames <= 0) {
    BoxCell& c = Place(d, 0, d.LayoutTop, W * 0.5, BoxAlign::Center, std::string(kBoxFilmMissing));
    // The notice is placed first and moved afterwards, because centring it under the line score
    // needs its own width.
    c.Left = d.ScoreGridLeft + d.ScoreGridWidth / 2 - c.Width / 2;
    c.BackColor = kCellBlack;
    c.ForeColor = kCellWhite;
    return;
  }
  auto frame = [&](int i) {
    return current ? ViewOf(film.FilmFrames[At(i - 1)], false) : ViewOf(film.LegacyFilmFrames[At(i - 1)], true);
  };
  const std::string search = UCase(Trim(src.FilmSearchText));
  const int F = std::clamp(d.FontSize, 0, 2);
  // A larger font breaks lines sooner: sizes 0, 1 and 2 break captions over 45, 42 and 39
  // characters, at the first blank from character 40, 37 and 34 on.
  const std::size_t breakAbove = static_cast<std::size_t>(45 - 3 * F);
  const std::size_t breakFrom = static_cast<std::size_t>(40 - 3 * F);
  const int regulation = src.PeriodsPerGame;
  // Both limits are in tenths of a second, like the clock: a 20-minute period has its half at 6000
  // and its full length at 12000.
  const double half = src.MinutesPerPeriod * 0.5 * 600;
  const int fullPeriod = src.MinutesPerPeriod * 600;
  const BoxScoreTeam& visitor = src.BoxTeams[1];
  const BoxScoreTeam& home = src.BoxTeams[2];

  // These follow the shown frames only. Under a search whose first match lies in a later period,
  // the first block therefore opens one new column, however many periods were skipped.
  int previousPeriod = 1, previousClock = 99999;
  FrameView before;
  for (int i = 1; i <= frames; ++i) {
    FrameView f = frame(i);
    const FrameView& scoreFrame = i == 1 ? f : before;
    // The score of the frame directly before, shown or hidden; the first frame has none before it
    // and uses its own.
    const std::array<int, 2> scores = scoreFrame.Scores;
    bool shown = false;
    // Without a search, frames of period 0 are left out. With one, a single line containing the
    // text is enough, and both are upper-cased so that case does not matter.
    if (search.empty()) {
      shown = f.Period != 0;
    } else {
      for (const std::string& line : f.Lines)
        if (UCase(line).find(search) != std::string::npos) shown = true;
    }
    if (!shown) {
      // A hidden frame still becomes the one before, otherwise the next header would show an
      // outdated score.
      before = std::move(f);
      continue;
    }

    if (i >= 2 && f.Period < 5) {
      // A new period opens a column, and so does crossing the middle of a period in a game of one
      // or two periods: with a half of 6000, going from 6100 to 5950 does it. Periods from 5 on
      // stay in the column already open.
      bool column = f.Period != previousPeriod ||
                    (regulation <= 2 && previousClock > half && f.Clock <= half);
      // In the current format, a game of halves keeps its extra periods in the last column: with
      // two regulation periods, period 3 opens none.
      if (current && regulation <= 2 && f.Period > regulation) column = false;
      if (column) {
        d.LayoutTop = 100;
        d.LayoutLeft = Rounded(d.LayoutLeft + C + M);
      }
    }
    previousPeriod = f.Period;
    previousClock = f.Clock;

    // Space between blocks, added only once the column has run below 300, so the block at a
    // column's top gets none.
    if (d.LayoutTop > 300) d.LayoutTop += 50;
    // The second frame gets no header when it still stands at the full clock of period 1; its
    // lines then follow directly under the first block.
    const bool header = !(i == 2 && f.Period == 1 && f.Clock == fullPeriod);
    // Each line's caption and its continuation, when it breaks.
    std::vector<std::pair<std::string, std::string>> parts;
    // Counts the cells of the whole block before any is taken: two for a header, one for each line
    // and one more for each line that breaks.
    int needed = header ? 2 : 0;
    for (const std::string& line : f.Lines) {
      std::string caption = " " + line, rest;
      if (caption.size() > breakAbove) {
        // The search starts at index breakFrom - 1, which is character breakFrom. A long caption
        // without a blank from there on stays in one piece.
        const std::size_t blank = caption.find(' ', breakFrom - 1);
        if (blank != std::string::npos) {
          rest = Trim(caption.substr(blank + 1));
          caption = " " + Trim(caption.substr(0, blank + 1));
        }
      }
      needed += rest.empty() ? 1 : 2;
      parts.emplace_back(std::move(caption), std::move(rest));
    }
    // A block that does not fit the pool whole is left out, and the drawing ends.
    if (d.ScratchNumber() + needed > kBoxCellPool) break;

    if (header) {
      BoxCell& clock = Place(d, d.LayoutLeft, d.LayoutTop, C * 0.21, BoxAlign::Center, FilmBlockClockText(f.Period, f.Clock));
      clock.BackColor = kCellBlack;
      clock.ForeColor = kCellWhite;
      BoxCell& score = Place(d, d.LayoutLeft + C * 0.21, d.LayoutTop, C * 0.79, BoxAlign::Center,
                             f.Names[0] + " " + CStr(scores[0]) + " " + f.Names[1] + " " + CStr(scores[1]));
      score.BackColor = kCellBlack;
      score.ForeColor = kCellWhite;
      d.LayoutTop = Rounded(d.LayoutTop + step);
    }
    for (std::size_t k = 0; k < parts.size(); ++k) {
      std::uint32_t back = kCellWhite, fore = kCellBlack;
      // Frames without the sides mark have no sides at all, so their lines fall back to 0 and stay
      // black on white.
      const int side = k < f.Sides.size() ? f.Sides[k] : 0;
      if (side == 1) {
        back = visitor.AwayBackColor;
        fore = visitor.AwayForeColor;
      } else if (side == 2) {
        back = home.BackColor;
        fore = home.ForeColor;
      }
      BoxCell& c = Place(d, d.LayoutLeft, d.LayoutTop, C, BoxAlign::Left, parts[k].first);
      // Carries the whole line, so a broken one can still be read in full from either of its
      // cells.
      c.ToolTip = " " + f.Lines[k] + " ";
      c.BackColor = back;
      c.ForeColor = fore;
      if (!parts[k].second.empty()) {
        // The continuation tucks in 8 under its caption's bottom edge, and the layout then moves
        // two steps for the pair.
        const double left = c.Left, top = c.Top + c.Height - 8;
        BoxCell& more = Place(d, left, top, C, BoxAlign::Left, " " + parts[k].second);
        more.ToolTip = c.ToolTip;
        more.BackColor = back;
        more.ForeColor = fore;
        d.LayoutTop = Rounded(d.LayoutTop + step);
      }
      d.LayoutTop = Rounded(d.LayoutTop + step);
    }
    before = std::move(f);
  }
}

// ---- Analysis ----

std::string AnalysisHeightText(double averageInches) {
  // An average of 79.4 inches is 6.6167 feet: 6 whole feet, and the remaining 7.4 inches round to
  // 7.
  const double x = averageInches / 12;
  const long long feet = Int(x);
  const long long inches = Int((x - feet) * 12 + 0.5);
  return CStr(feet) + "-" + Str(inches);
}

// Builds two columns of team averages weighted by court time. The labels go down first and leave
// their tops in rowTops, the values are then set against them side by side, and the pairs that
// differ enough are made bold last.
void DisplayBoxAnalysis2024(BoxPageDraw& d) {
  const BoxScoreSource& src = d.Source;
  const double W = d.Page.SurfaceWidth;
  const double B = W;  // the viewport is as wide as the canvas
  const double G = d.CellIndent;
  const int gameLength = src.MinutesPerPeriod * src.PeriodsPerGame;

  BoxCell& title = Place(d, 0, d.LayoutTop, W * 0.25, BoxAlign::Center, "Average Player Analysis");
  title.Left = Rounded(B / 2 - title.Width / 2);
  title.BackColor = kCellBlack;
  title.ForeColor = kCellWhite;
  d.LayoutLeft = Rounded(W * 0.373);
  d.LayoutTop = Rounded(title.Top + 1.2 * title.Height);

  std::array<double, 3> headerLefts{};
  double headerWidth = W * 0.06;
  for (int side = 1; side <= 2; ++side) {
    // The first heading stands clear of the label column, which is 0.13 of the width; the second
    // is measured from where the first was placed.
    const double left = side == 1 ? d.LayoutLeft + W * 0.13 + G : headerLefts[1] + headerWidth + G;
    BoxCell& h = Place(d, left, d.LayoutTop, headerWidth, BoxAlign::Center, src.Teams[At(side)].Abbreviation);
    d.CurrentSide = side;
    SetBoxHighlightColors(h, src, side);
    headerLefts[At(side)] = h.Left;
  }

  // Entry 0 is unused so that row r reads texts[r]. The blank entries 9, 13 and 16 space the
  // groups apart; the row numbers must stay in step with the cases of figure and the bold limits
  // below.
  const std::array<std::string, 20> texts = {"",
                                             "Real Scoring/" + CStr(gameLength),
                                             "Offense",
                                             "Offense-Inside",
                                             "Offense-Outside",
                                             "Offense-Three",
                                             "Offense-Drive",
                                             "Offense-Fastbreak",
                                             "Passing",
                                             "",
                                             "Defense-Outside",
                                             "Defense-Inside",
                                             "Defense-Force TO",
                                             "",
                                             "Rebound-Defense",
                                             "Rebound-Offense",
                                             "",
                                             "Height",
                                             "Age",
                                             "Experience"};
  std::array<double, 20> rowTops{};
  for (int r = 1; r <= 19; ++r) {
    d.LayoutTop += Rounded(1.2 * d.Page.Cells.back().Height);
    Place(d, d.LayoutLeft, d.LayoutTop, W * 0.13, BoxAlign::Left, " " + texts[At(r)]);
    rowTops[At(r)] = d.LayoutTop;
  }

  // A player's figure on row r, or nothing (he adds nothing to that row).
  auto figure = [](const BoxRatedPlayer& p, int r) -> std::optional<double> {
    switch (r) {
      case 3: return p.Inside;
      case 4: return p.Outside;
      case 5: return p.Three;
      case 6: return p.Drive;
      case 7: return p.Fastbreak;
      case 8: return p.Passing;
      case 10: return p.DefenseOutside;
      case 11: return p.DefenseInside;
      case 12: return p.ForceTurnover;
      case 14: return p.DefensiveRebound;
      case 15: return p.OffensiveRebound;
      case 17:
        // Height is averaged in inches: 6 feet 7 counts as 79.
        if (p.HeightFeet > 0) return p.HeightFeet * 12 + p.HeightInches;
        return std::nullopt;
      case 18:
        if (p.Age > 0) return p.Age;
        return std::nullopt;
      case 19:
        if (p.DebutYear > 0) return p.SeasonYear - p.DebutYear;
        return std::nullopt;
      default: return std::nullopt;
    }
  };

  // Numbers index the page's cells, with entry 0 of each array unused.
  std::array<std::array<std::size_t, 20>, 3> values{};  // cell numbers, for the bold pairs
  for (int side = 1; side <= 2; ++side) {
    long long total = 0;
    for (int slot = 1; slot <= 30; ++slot) total += src.PlayingTimes[At(side)][At(slot)];
    // Keeps the division below defined when nobody has played; the sums are then 0 and the
    // captions stay blank.
    if (total == 0) total = 1;
    d.LayoutLeft = Rounded(headerLefts[At(side)]);
    for (int r = 1; r <= 19; ++r) {
      double sum = 0;
      for (int slot = 1; slot <= 30; ++slot) {
        const int t = src.PlayingTimes[At(side)][At(slot)];
        if (src.RosterIds[At(side)][At(slot)] <= 0 || t <= 0) continue;
        const BoxRatedPlayer& p = src.RosterPlayers[At(side)][At(slot)];
        if (r == 1) {
          // A player without real minutes has no rate: he adds nothing.
          if (p.RealGames >= 1 && p.RealMinutes > 0)
            sum = Rounded(sum + static_cast<double>(p.RealPoints) * t / p.RealMinutes * gameLength);
        } else if (r == 2) {
          // The offense rating is held in tenths: 85 counts as 8.5.
          sum = Rounded(sum + static_cast<double>(p.Offense) * t / 10);
        } else if (const auto v = figure(p, r)) {
          sum += *v * t;
        }
      }
      std::string caption;
      if (sum > 0) caption = r == 17 ? AnalysisHeightText(sum / total) : Format(sum / total, "#0.0");
      // A cell is placed even for a blank caption, so each row has a cell number to compare later.
      Place(d, d.LayoutLeft, rowTops[At(r)], headerWidth, BoxAlign::Center, caption);
      values[At(side)][At(r)] = At(d.ScratchNumber() - 1);
    }
  }

  for (int r = 1; r <= 19; ++r) {
    double threshold = 0;
    if (r == 1) threshold = 1.5;
    else if (r == 2) threshold = 0.7;
    else if (r >= 8 && r <= 16) threshold = 0.5;
    else continue;
    if (values[1][At(r)] >= d.Page.Cells.size() || values[2][At(r)] >= d.Page.Cells.size()) continue;
    // The small allowance counts a difference equal to the limit, which binary fractions can miss:
    // 8.2 - 7.7 comes out just under 0.5. The spacer rows hold two equal blanks and so never turn
    // bold.
    BoxCell& a = d.Page.Cells[values[1][At(r)]];
    BoxCell& b = d.Page.Cells[values[2][At(r)]];
    // Read back as the captions show them, so a rounded pair compares as it reads.
    if (std::fabs(Val(a.Text) - Val(b.Text)) >= threshold - 1e-9) a.Bold = b.Bold = true;
  }

  // Copied before the next cell is taken; the note hangs below the last value of the second
  // column.
  const BoxCell last = d.Page.Cells.back();
  BoxCell& foot = Place(d, 0, 0, W * 0.33, BoxAlign::Center, "Averages are based on court time this game.");
  foot.Left = Rounded(B / 2 - foot.Width / 2);
  foot.Top = Rounded(last.Top + 2 * foot.Height);
  foot.BackColor = kCellBlack;
  foot.ForeColor = kCellWhite;
}

}  // namespace zo
