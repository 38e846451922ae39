// Where the bench panel's controls go for the panel's size, the grid's columns and rows, the
// panel's place by court size and the frame of the "Team Bench" button.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "game/benchpanel/BenchPanel.h"
#include "game/benchpanel/BenchPanelLayout.h"
#include "game/GameDisplay.h"
#include "support/TestGame.h"

using namespace zo;

namespace {

// A control may touch the panel's edge but must have a size: a collapsed one of zero width or
// height fails.
bool Inside(const TwipRect& r, double width, double height) {
  return r.left >= 0 && r.top >= 0 && r.right() <= width && r.bottom() <= height && r.width > 0 && r.height > 0;
}

// The comparisons are strict, so two controls that share an edge do not overlap: one ending at 500
// and one starting at 500 pass.
bool Overlap(const TwipRect& a, const TwipRect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

TEST(BenchGridGeometry, NarrowEnergyColumnsAndNameColumnsShareTheRest) {
  std::array<int, 13> widths{};
  int rowHeight = 0;
  BenchGridGeometry(10000, 3000, widths, rowHeight);
  EXPECT_EQ(widths[0], 370);
  // The whole part of 10000 x 0.051 as doubles multiply (509.99999...).
  for (int column = 1; column < 13; column += 2) EXPECT_EQ(widths[static_cast<std::size_t>(column)], 509);
  // What the position and energy columns leave is split over six name columns: (10000 - 370 - 6 x
  // 509) / 6 = 1096.
  for (int column = 2; column < 13; column += 2) EXPECT_EQ(widths[static_cast<std::size_t>(column)], 1096);
  EXPECT_EQ(rowHeight, 445);
  int total = 0;
  for (const int w : widths) total += w;
  // Widths are whole numbers, so their sum may fall short of the grid but must not exceed it, or
  // the last column would be cut off.
  EXPECT_LE(total, 10000);
}

TEST(BenchPanelLayout, ButtonsAroundTheBannersCentreFramesEitherSideAndXInTheCorner) {
  // The banner takes 8820 of the 9000, which leaves 90 on either side. The grid starts 1.05 banner
  // heights below the banner's top, at 91 + 409.5 = 500.5.
  const BenchPanelLayoutResult r = BenchPanelLayout(9000, 6000);
  EXPECT_EQ(r.banner, (TwipRect{90, 91, 8820, 390}));  // centred once the buttons are placed
  EXPECT_DOUBLE_EQ(r.grid.left, 90);
  EXPECT_DOUBLE_EQ(r.grid.top, 91 + 1.05 * 390);
  EXPECT_DOUBLE_EQ(r.grid.width, 8820);
  // The accents start at 71 and not at the banner's final 90; the quick lineup buttons below are
  // measured from that same 71.
  EXPECT_DOUBLE_EQ(r.accentLeft, 71);
  EXPECT_DOUBLE_EQ(r.accentRight, 71 + 8820);
  // The two frames lie around the panel's own middle, 4500, not around the buttons' centre of
  // 4481.
  EXPECT_DOUBLE_EQ(r.defenseFrame.right(), 4500 - 200);
  EXPECT_DOUBLE_EQ(r.offenseFrame.left, 4500 + 200);
  // c = 71 + 4410 = 4481; the buttons are 1800 wide.
  const auto& q = r.quickLineups;
  // The upper row works out as 581, 2581, 4581 and 6581 for the left edges of buttons 0, 2, 3 and
  // 5, with gaps of 200 between them.
  EXPECT_DOUBLE_EQ(q[2].right(), 4481 - 100);
  EXPECT_DOUBLE_EQ(q[3].left, 4481 + 100);
  EXPECT_DOUBLE_EQ(q[0].left, q[2].left - 1800 - 200);
  EXPECT_DOUBLE_EQ(q[5].left, q[3].right() + 200);
  // Pairs of a lower button and the one above it. The index is not the reading order: the upper
  // row is 0, 2, 3, 5 and the lower row 1, 6, 4, 7.
  const std::array<std::pair<int, int>, 4> below = {{{1, 0}, {6, 2}, {4, 3}, {7, 5}}};
  for (const auto& [lower, upper] : below) {
    EXPECT_DOUBLE_EQ(q[static_cast<std::size_t>(lower)].left, q[static_cast<std::size_t>(upper)].left);
    EXPECT_GT(q[static_cast<std::size_t>(lower)].top, q[static_cast<std::size_t>(upper)].bottom());
  }
  for (const TwipRect& check : r.checks) EXPECT_DOUBLE_EQ(check.left, q[0].left);
  // Button 6 stands under button 2, so the label starts at 2581 + 1260 = 3841.
  EXPECT_DOUBLE_EQ(r.freeThrowLabel.left, q[6].left + 0.7 * 1800);
  EXPECT_DOUBLE_EQ(r.freeThrowList.left, r.freeThrowLabel.left);
  EXPECT_DOUBLE_EQ(r.timeoutFocusLabel.left, q[7].left);
  EXPECT_DOUBLE_EQ(r.timeoutFocusLabel.top, r.freeThrowLabel.top);
  EXPECT_DOUBLE_EQ(r.timeoutFocusList.top, r.freeThrowList.top);
  EXPECT_EQ(r.close, (TwipRect{9000 - 450 - 200, 6000 - 360 - 200, 450, 360}));
  EXPECT_EQ(r.frameShape, (TwipRect{7, 7, 8995, 5995}));
  // The width is cut to a whole number: 326.34 becomes 326.
  EXPECT_EQ(r.columnWidths[0], static_cast<int>(8820 * 0.037));
}

TEST(BenchPanelLayout, EveryControlFitsAndNoneCoversAnotherOnBothCourts) {
  // Court pictures of the half and the full court at a small and a large window.
  for (const auto& [width, height] : {std::pair{6000.0, 4500.0}, {9000.0, 6500.0}, {12000.0, 6340.0}, {16000.0, 8450.0}}) {
    const BenchPanelLayoutResult r = BenchPanelLayout(width, height);
    // The position in this list is the number a failure message gives: 0 to 9 as written here,
    // then the quick lineups, then the checks. The frame shape is left out because it surrounds
    // the others.
    std::vector<TwipRect> controls = {r.banner,          r.grid,         r.fatigueWarning,    r.freeThrowLabel,
                                      r.freeThrowList,   r.defenseFrame, r.offenseFrame,      r.close,
                                      r.timeoutFocusLabel, r.timeoutFocusList};
    controls.insert(controls.end(), r.quickLineups.begin(), r.quickLineups.end());
    controls.insert(controls.end(), r.checks.begin(), r.checks.end());
    for (std::size_t i = 0; i < controls.size(); ++i) {
      EXPECT_TRUE(Inside(controls[i], width, height)) << width << " control " << i;
      // Starts after i, so each pair is compared once and no control with itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(Overlap(controls[i], controls[j])) << width << " controls " << i << " and " << j;
    }
  }
}

TEST(BenchPanelPlace, AnotherCourtSizeLeavesThePanelWhereItIs) {
  const TwipRect court{500, 1000, 9000, 5000};
  const TwipRect previous{40, 60, 1, 1};
  // Size 0 sets the panel 20 below the court's top and size 1 covers the court exactly. Any other
  // size, here 2, keeps the previous left and top but takes the court's width and height, so the 1
  // x 1 of previous has no effect.
  EXPECT_EQ(BenchPanelPlace(court, 0, previous), (TwipRect{500, 1020, 9000, 5000}));
  EXPECT_EQ(BenchPanelPlace(court, 1, previous), court);
  EXPECT_EQ(BenchPanelPlace(court, 2, previous), (TwipRect{40, 60, 9000, 5000}));
}

TEST(BenchCommandFrame, TheDecidingSidesScoreboardColoursAroundTheButton) {
  auto s = test::MakeTestGame();
  const TwipRect button{1000, 2000, 1620, 360};
  // Side 0 means that nobody is deciding: the frame then falls back to black on white and the
  // plain caption.
  s->game.PromptedSide = 0;
  BenchCommandFrameView v = BenchCommandFrame(*s, button);
  EXPECT_EQ(v.border, 0);
  EXPECT_EQ(v.back, 0xFFFFFF);
  EXPECT_EQ(v.caption, "Team Bench");
  // The frame grows around the button's centre: 1733.4 x 486 about (1810, 2180), so its left edge
  // is at 943.3 and its top at 1937.
  EXPECT_DOUBLE_EQ(v.rect.width, 1.07 * 1620);
  EXPECT_DOUBLE_EQ(v.rect.height, 1.35 * 360);
  EXPECT_DOUBLE_EQ(v.rect.left + v.rect.width / 2, 1810);
  EXPECT_DOUBLE_EQ(v.rect.top + v.rect.height / 2, 2180);

  TeamRecord& home = SideTeam(*s, 2);
  home.AccentColor = 0x0000AA;
  // Each field gets a colour of its own, so the checks show which one was read. The back comes
  // from the away colours although this is side 2.
  home.AwayBackColor = 0x00BB00;
  home.AwayForeColor = 0xCC0000;
  s->game.PromptedSide = 2;
  // The name's trailing blank must not double the one before "Bench".
  s->game.Side(2).NarrationTeamNames = "Rivertown ";
  s->settings.SettingsRecord.ScoreboardStyle = 0;
  v = BenchCommandFrame(*s, button);
  EXPECT_EQ(v.caption, "Rivertown Bench");
  EXPECT_EQ(v.border, 0x0000AA);
  EXPECT_EQ(v.back, RoadColors(home).back);
  EXPECT_EQ(v.back, 0x00BB00);
  s->settings.SettingsRecord.ScoreboardStyle = 3;  // white frames, white on black
  v = BenchCommandFrame(*s, button);
  EXPECT_EQ(v.border, 0xFFFFFF);
  EXPECT_EQ(v.back, 0);
}

// In an internet game the button is this copy's coach's bench, also while the other copy's
// coach decides.
TEST(BenchCommandFrame, AnInternetGameNamesThisCopysOwnSide) {
  auto s = test::MakeTestGame();
  const TwipRect button{1000, 2000, 1620, 360};
  s->game.Side(1).NarrationTeamNames = "Arlington";
  s->game.Side(2).NarrationTeamNames = "Austin";
  SideTeam(*s, 1).AccentColor = 0x111111;
  SideTeam(*s, 2).AccentColor = 0x222222;
  s->settings.SettingsRecord.ScoreboardStyle = 0;
  // The local side stays 2 for host and client alike, so the caption must not change when side 1
  // is prompted.
  for (const bool host : {true, false}) {
    s->game.InternetHost = host;
    s->game.InternetClient = !host;
    s->game.LocalSide = 2;
    for (const int prompted : {1, 2}) {
      s->game.PromptedSide = static_cast<std::int16_t>(prompted);
      const BenchCommandFrameView v = BenchCommandFrame(*s, button);
      EXPECT_EQ(v.caption, "Austin Bench") << host << " " << prompted;
      EXPECT_EQ(v.border, 0x222222) << host << " " << prompted;
    }
  }
  // Outside an internet game it is the deciding side's.
  s->game.InternetHost = s->game.InternetClient = false;
  // LocalSide is still 2 here, which shows that it counts only in an internet game.
  s->game.PromptedSide = 1;
  EXPECT_EQ(BenchCommandFrame(*s, button).caption, "Arlington Bench");
}

}  // namespace
