#include "game/benchpanel/BenchPanelLayout.h"

#include <algorithm>
#include <cmath>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"

static_assert(zo::kBenchQuickLineups == zo::kQuickLineups);

namespace zo {

namespace {

// Heights and widths the panel's design gives its controls, as shares of the panel.
constexpr double kBannerShare = 0.065;
constexpr double kGridShare = 0.36;
constexpr double kLineShare = 0.045;  // a label's or check box's height
constexpr double kButtonHeightShare = 0.06;
constexpr double kButtonWidthShare = 0.2;
constexpr double kFrameWidthShare = 0.3;
constexpr double kFrameHeightShare = 0.17;

}  // namespace

void BenchGridGeometry(double width, double height, std::array<int, 13>& columnWidths, int& rowHeight) {
  const int first = static_cast<int>(std::floor(width * 0.037));
  const int energy = static_cast<int>(std::floor(width * 0.051));
  const int name = static_cast<int>(std::floor((width - first - 6.0 * energy) / 6.0));
  columnWidths[0] = first;
  for (int column = 1; column < 13; ++column)
    columnWidths[static_cast<std::size_t>(column)] = column % 2 == 1 ? energy : name;
  rowHeight = static_cast<int>(std::floor(height / 6.0 * 0.89));
}

BenchPanelLayoutResult BenchPanelLayout(double W, double H) {
  BenchPanelLayoutResult r;
  const double line = kLineShare * H;
  const double bannerHeight = std::max(200.0, kBannerShare * H);

  // The banner at the top left, the grid under it, both 0.98 of the panel wide; the accent
  // line along the banner's foot.
  r.banner = {71, 91, 0.98 * W, bannerHeight};
  r.grid = {r.banner.left, r.banner.top + 1.05 * r.banner.height, r.banner.width, kGridShare * H};
  r.accentLeft = r.banner.left;
  r.accentRight = r.banner.right();
  r.accentTop = r.banner.bottom();

  // Defense ends 200 left of the centre, Offense starts 200 right of it, at the panel's foot,
  // as wide as the " X " in the corner leaves them.
  const double frameWidth = std::max(kFrameWidthShare * W, 0.45 * W - 500);
  const double frameTop = 0.79 * H;
  r.defenseFrame = {W / 2 - frameWidth - 200, frameTop, frameWidth, kFrameHeightShare * H};
  r.offenseFrame = {W / 2 + 200, frameTop, frameWidth, kFrameHeightShare * H};

  r.fatigueWarning = {r.grid.left, r.grid.bottom() + 0.008 * H, r.grid.width, line};

  // Two rows of four around the banner's centre: (0) (2) | (3) (5) above (1) (6) | (4) (7).
  const double c = r.banner.left + r.banner.width / 2;
  const double bw = kButtonWidthShare * W, bh = kButtonHeightShare * H;
  const double row1 = r.fatigueWarning.bottom() + 0.008 * H;
  const double row2 = row1 + bh + 0.007 * H;
  auto& q = r.quickLineups;
  q[2] = {c - 100 - bw, row1, bw, bh};
  q[3] = {c + 100, row1, bw, bh};
  q[0] = {q[2].left - bw - 200, row1, bw, bh};
  q[5] = {q[3].right() + 200, row1, bw, bh};
  q[1] = {q[0].left, row2, bw, bh};
  q[6] = {q[2].left, row2, bw, bh};
  q[4] = {q[3].left, row2, bw, bh};
  q[7] = {q[5].left, row2, bw, bh};

  // The check boxes under the left buttons; the free-throw and timeout-focus lists to their right.
  const double checksTop = row2 + bh + 0.013 * H;
  const double freeThrowLeft = q[6].left + 0.7 * q[6].width;
  const double checkWidth = std::max(1.0, freeThrowLeft - 100 - q[0].left);
  for (std::size_t k = 0; k < r.checks.size(); ++k)
    r.checks[k] = {q[0].left, checksTop + static_cast<double>(k) * line, checkWidth, line};
  const double freeThrowWidth = std::max(1.0, q[7].left - 100 - freeThrowLeft);
  r.freeThrowLabel = {freeThrowLeft, checksTop, freeThrowWidth, line};
  r.freeThrowList = {freeThrowLeft, checksTop + line, freeThrowWidth, bh};
  r.timeoutFocusLabel = {q[7].left, r.freeThrowLabel.top, bw, line};
  r.timeoutFocusList = {r.timeoutFocusLabel.left, r.freeThrowList.top, bw, bh};

  // The banner is centred once the buttons have their places; the grid goes with it.
  r.banner.left = W / 2 - r.banner.width / 2;
  r.grid.left = r.banner.left;
  BenchGridGeometry(r.grid.width, r.grid.height, r.columnWidths, r.rowHeight);

  r.frameShape = {7, 7, W - 5, H - 5};
  const double closeWidth = std::max(300.0, 0.05 * W), closeHeight = std::max(250.0, 0.06 * H);
  r.close = {W - closeWidth - 200, H - closeHeight - 200, closeWidth, closeHeight};
  return r;
}

BenchCommandFrameView BenchCommandFrame(const Session& s, const TwipRect& button) {
  BenchCommandFrameView v;
  const double width = 1.07 * button.width, height = 1.35 * button.height;
  v.rect = {button.left + button.width / 2 - width / 2, button.top + button.height / 2 - height / 2, width, height};
  // In an internet game the button is always this copy's coach's own bench.
  const bool internet = (s.game.InternetHost || s.game.InternetClient) && (s.game.LocalSide == 1 || s.game.LocalSide == 2);
  const int side = internet ? s.game.LocalSide : s.game.PromptedSide;
  if (side != 1 && side != 2) {
    v.border = 0;
    v.back = kWhite;
    return v;
  }
  // The scoreboard's frame and name label of that side: team colours with the plain styles,
  // white frames and white on black with the others.
  const std::string name = Trim(s.game.Side(side).NarrationTeamNames);
  if (!name.empty()) v.caption = name + " Bench";
  const int style = Setup(s).ScoreboardStyle;
  const TeamRecord& team = SideTeam(s, side);
  v.border = style <= 1 ? team.AccentColor : kWhite;
  v.back = style >= 2 ? 0 : RoadColors(team).back;
  return v;
}

}  // namespace zo
