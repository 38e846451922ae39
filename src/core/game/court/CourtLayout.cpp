#include "game/court/CourtLayout.h"

#include <algorithm>

#include "data/NumText.h"

namespace zo {

namespace {

// Design sizes of the controls the layout reads but sizes only in part (twips at the design
// size of the window).
constexpr double kPlayBoxWidth = 8828, kPlayBoxHeight = 3690;
constexpr double kPlayByPlayWidth = 5595;
constexpr double kTabWidth = 3195;
constexpr double kOffenseFrameHeight = 2625;

double Rounded(double v) { return static_cast<double>(CInt(v)); }

// The play buttons: two rows at the bottom of the play box, six columns around its middle with
// 40 between columns and 60 on each side of the fourth.
void PlaceButtons(CourtLayoutResult& r) {
  const double pw = r.playBox.width, ph = r.playBox.height;
  const double bw = static_cast<double>(Int(pw * 1160 / 8900));
  const double bh = static_cast<double>(Int(ph * 450 / 3927));
  const double c = pw / 2, s = bw + 40;
  const double lefts[6] = {c - 3 * s, c - 2 * s, c - s, c + 20, c + 40 + s, c + 40 + 2 * s};
  const double upper = ph - 2 * bh - 100, lower = ph - bh - 60;
  for (int i = 0; i < kLayoutButtons; ++i)
    r.buttons[static_cast<std::size_t>(i)] = {lefts[i % 6], i < 6 ? upper : lower, bw, bh};
}

}  // namespace

CourtLayoutResult CourtLayout(const CourtLayoutInput& in, const CourtLayoutResult& previous) {
  CourtLayoutResult r = previous;
  const double W = in.width, H = in.height;
  const bool half = in.courtSize == 0, full = in.courtSize == 1;
  const double pw = kPlayBoxWidth * W / kLayoutDesignWidth, ph = kPlayBoxHeight * H / kLayoutDesignHeight;
  const double pbpWidth = kPlayByPlayWidth * W / kLayoutDesignWidth;
  const double tabWidth = kTabWidth * W / kLayoutDesignWidth;

  // The scoreboard's labels.
  int font = static_cast<int>(CInt(0.00058 * W));
  if (font <= 4) font = 10;
  r.ScreenFontSize = font;
  r.nameLabelHeight = 370.0 / 12 * font + 20 + (half ? 100 : 0);
  r.pointsLabelWidth = 690.0 / 12 * font;
  r.shotClockFontSize = font - 2;
  r.shotClockHeight = r.nameLabelHeight * (font - 2) / font;

  // The court and the scoreboard.
  if (half) {
    r.ScoreboardHeight = static_cast<int>(CInt(0.12 * H));
    r.ScoreboardWidth = static_cast<int>(CInt(0.498 * W));
    r.court.width = 0.498 * W;
    r.court.height = std::max(1.0, Rounded(H - ph - 80));
    r.court.top = 10;
    if (in.courtSide == 0) r.court.left = 10;
    if (in.courtSide == 1) r.court.left = W - r.court.width - 10;
    r.scoreboard.top = 10;
    // With the court on the left the scoreboard is flush with the right edge.
    if (in.courtSide == 0) r.scoreboard.left = W - r.ScoreboardWidth;
    if (in.courtSide == 1) r.scoreboard.left = 10;
  } else if (full) {
    const double boardHeight = Rounded(0.1 * H);
    // A window too small for a court keeps the court's previous height.
    const double courtHeight = H - ph - boardHeight - 180;
    if (courtHeight >= 0) r.court.height = courtHeight;
    r.court.width = r.court.height * 106 / 56;
    r.court.left = W / 2 - r.court.width / 2;
    r.court.top = boardHeight + 100;
    r.ScoreboardWidth = static_cast<int>(CInt(r.court.width));
    // The scoreboard's own display makes it a little taller than the layout's tenth.
    r.ScoreboardHeight = static_cast<int>(CInt(0.11 * H));
    r.scoreboard.top = 10;
    r.scoreboard.left = W / 2 - r.ScoreboardWidth / 2.0;
  }
  r.scoreboard.width = r.ScoreboardWidth;
  r.scoreboard.height = r.ScoreboardHeight;
  r.nameLabelWidth = (half ? 0.35 : 0.2) * r.ScoreboardWidth;
  r.ballSize = half ? r.court.width * 243 / 8468 : r.court.height * 0.025;

  // The bottom row: play box, play-by-play box and tab strip share one top.
  const double bottomTop = H - ph - 20;
  r.playBox.top = r.playByPlay.top = r.tabs.top = bottomTop;
  r.playBox.width = pw;
  r.playBox.height = r.playByPlay.height = r.tabs.height = ph;
  r.playByPlay.width = pbpWidth;
  r.tabs.width = tabWidth;
  if (half) {
    // The play box goes under the court when the court and the play box are on the same side;
    // the play-by-play box takes the other half against the middle, the tabs its outer edge.
    const TwipRect& sb = r.scoreboard;
    r.playBox.left = in.courtSide == in.playCallSide ? r.court.left : sb.left;
    const int code = in.courtSide * 10 + in.playCallSide;
    const bool known = (in.courtSide == 0 || in.courtSide == 1) && (in.playCallSide == 0 || in.playCallSide == 1);
    if (known) {
      switch (code) {
        case 0: r.playByPlay.left = sb.left; break;
        case 1: r.playByPlay.left = r.court.left + sb.width - pbpWidth; break;
        case 10: r.playByPlay.left = r.court.left; break;
        case 11: r.playByPlay.left = sb.left + sb.width - pbpWidth; break;
      }
      r.tabs.left = in.playCallSide == 0 ? W - tabWidth - 10 : 10;
    }
    const double gridWidth = 0.25 * W - 40;
    const double gridHeight = std::max(1.0, Rounded(r.court.height - r.ScoreboardHeight - 40));
    const double gridTop = sb.top + r.ScoreboardHeight + 40;
    r.grids[1] = {sb.left, gridTop, gridWidth, gridHeight};
    r.grids[2] = {sb.left + sb.width - gridWidth - 10, gridTop, gridWidth, gridHeight};
  } else if (full) {
    if (in.playCallSide == 0) {
      r.playBox.left = 0;
      r.playByPlay.left = W - pw;
      r.tabs.left = W - tabWidth;
    } else if (in.playCallSide == 1) {
      r.playBox.left = W / 2 + 40;
      r.playByPlay.left = W / 2 - pbpWidth - 30;
      r.tabs.left = 0;
    }
    // A window too narrow for grids beside the court keeps their previous width.
    const double gridWidth = (W - r.court.width) / 2 - 80;
    for (int side = 1; side <= 2; ++side) {
      TwipRect& g = r.grids[static_cast<std::size_t>(side)];
      if (gridWidth >= 0) g.width = gridWidth;
      g.height = r.court.top + r.court.height;
      g.top = 0;
      g.left = side == 1 ? 0 : W - g.width;
    }
  }

  r.offenseFrame = {60, 40, pw - 120, kOffenseFrameHeight * H / kLayoutDesignHeight};
  PlaceButtons(r);

  // The bench panel over the court: near its top on the half court, centred on the full one.
  r.bench.width = in.benchWidth;
  r.bench.height = in.benchHeight;
  r.bench.left = r.court.left + r.court.width / 2 - in.benchWidth / 2;
  if (half) r.bench.top = r.court.top + 20;
  if (full) r.bench.top = r.court.top + (r.court.height - in.benchHeight) / 2;
  return r;
}

}  // namespace zo
