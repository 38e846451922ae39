#include <gtest/gtest.h>

#include "game/court/CourtLayout.h"

using namespace zo;

namespace {

// A window of 960 by 720 pixels at 15 twips a pixel.
constexpr double kW = 14400, kH = 10800;

CourtLayoutResult Layout(int courtSize, int courtSide, int playCallSide, double w = kW, double h = kH,
                         const CourtLayoutResult& previous = {}) {
  return CourtLayout({.width = w, .height = h, .courtSize = courtSize, .courtSide = courtSide,
                      .playCallSide = playCallSide, .benchWidth = 4000, .benchHeight = 3000},
                     previous);
}

}  // namespace

TEST(CourtLayoutTest, ScreenFontSizeFollowsTheWidthAndSmallSizesBecomeTen) {
  const struct {
    double width;
    int font;
  } cases[] = {{6000, 10}, {9000, 5}, {12000, 7}, {14400, 8}, {8600, 5}, {7000, 10}};
  for (const auto& c : cases)
    for (int size = 0; size <= 1; ++size) EXPECT_EQ(Layout(size, 0, 0, c.width).ScreenFontSize, c.font) << c.width;
}

TEST(CourtLayoutTest, ScoreboardLabelsTakeTheFontSize) {
  const CourtLayoutResult half = Layout(0, 0, 0), full = Layout(1, 0, 0);
  EXPECT_NEAR(half.nameLabelHeight, 370.0 / 12 * 8 + 120, 1e-9);
  EXPECT_NEAR(full.nameLabelHeight, 370.0 / 12 * 8 + 20, 1e-9);
  EXPECT_NEAR(half.pointsLabelWidth, 460, 1e-9);
  EXPECT_EQ(half.shotClockFontSize, 6);
  EXPECT_NEAR(half.shotClockHeight, half.nameLabelHeight * 6 / 8, 1e-9);
  EXPECT_NEAR(half.nameLabelWidth, 0.35 * 7171, 1e-9);
  EXPECT_NEAR(full.nameLabelWidth, 0.2 * 11271, 1e-9);
}

// The four half-court arrangements: the play box under the court when the court and the play
// box are on the same side, under the scoreboard otherwise; the play-by-play box in the other
// half against the middle; the tabs on that half's outer edge.
TEST(CourtLayoutTest, HalfCourtArrangements) {
  const struct {
    int courtSide, playCallSide;
    double court, scoreboard, playBox, playByPlay, tabs;
  } cases[] = {
      {0, 0, 10, 7229, 10, 7229, 11799.4595},
      {0, 1, 10, 7229, 7229, 2644.5135, 10},
      {1, 0, 7218.8, 10, 10, 7218.8, 11799.4595},
      {1, 1, 7218.8, 10, 7218.8, 2644.5135, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.courtSide << c.playCallSide);
    const CourtLayoutResult r = Layout(0, c.courtSide, c.playCallSide);
    EXPECT_NEAR(r.court.left, c.court, 1e-3);
    EXPECT_NEAR(r.scoreboard.left, c.scoreboard, 1e-3);
    EXPECT_NEAR(r.playBox.left, c.playBox, 1e-3);
    EXPECT_NEAR(r.playByPlay.left, c.playByPlay, 1e-3);
    EXPECT_NEAR(r.tabs.left, c.tabs, 1e-3);
    // Court and scoreboard share the top half; the bottom row shares one top.
    EXPECT_EQ(r.court.top, 10);
    EXPECT_NEAR(r.court.width, 7171.2, 1e-9);
    EXPECT_EQ(r.court.height, 7135);
    EXPECT_EQ(r.ScoreboardWidth, 7171);
    EXPECT_EQ(r.ScoreboardHeight, 1296);
    EXPECT_EQ(r.scoreboard.top, 10);
    EXPECT_NEAR(r.playBox.top, kH - 3585.4251 - 20, 1e-3);
    EXPECT_EQ(r.playByPlay.top, r.playBox.top);
    EXPECT_EQ(r.tabs.top, r.playBox.top);
    EXPECT_NEAR(r.playBox.width, 7157.8378, 1e-3);
    EXPECT_NEAR(r.playBox.height, 3585.4251, 1e-3);
    // The grids under the scoreboard, one at each end.
    EXPECT_EQ(r.grids[1], (TwipRect{c.scoreboard, 1346, 3560, 5799}));
    EXPECT_EQ(r.grids[2], (TwipRect{c.scoreboard + 7171 - 3560 - 10, 1346, 3560, 5799}));
    EXPECT_NEAR(r.ballSize, 7171.2 * 243 / 8468, 1e-9);
    // The bench panel near the top of the court, centred across it.
    EXPECT_NEAR(r.bench.left, c.court + 7171.2 / 2 - 2000, 1e-9);
    EXPECT_EQ(r.bench.top, 30);
  }
}

TEST(CourtLayoutTest, ScoreboardIsFlushRightOnlyWithTheCourtOnTheLeft) {
  EXPECT_EQ(Layout(0, 0, 0).scoreboard.right(), kW);
  EXPECT_EQ(Layout(0, 1, 0).scoreboard.left, 10);
}

TEST(CourtLayoutTest, FullCourtArrangements) {
  const struct {
    int playCallSide;
    double playBox, playByPlay, tabs;
  } cases[] = {{0, 0, 7242.1622, 11809.4595}, {1, 7240, 2633.5135, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playCallSide);
    const CourtLayoutResult r = Layout(1, 0, c.playCallSide);
    EXPECT_NEAR(r.playBox.left, c.playBox, 1e-3);
    EXPECT_NEAR(r.playByPlay.left, c.playByPlay, 1e-3);
    EXPECT_NEAR(r.tabs.left, c.tabs, 1e-3);
    // A centred court under the scoreboard, as wide as the scoreboard.
    EXPECT_NEAR(r.court.height, 5954.5749, 1e-3);
    EXPECT_NEAR(r.court.left + r.court.width / 2, kW / 2, 1e-9);
    EXPECT_EQ(r.court.top, 1180);
    EXPECT_EQ(r.ScoreboardWidth, 11271);
    EXPECT_EQ(r.ScoreboardHeight, 1188);
    EXPECT_NEAR(r.scoreboard.left, kW / 2 - 11271 / 2.0, 1e-9);
    // A grid on each side of the court, from the top of the window to the court's bottom.
    const double gridWidth = (kW - r.court.width) / 2 - 80;
    EXPECT_EQ(r.grids[1], (TwipRect{0, 0, gridWidth, r.court.bottom()}));
    EXPECT_EQ(r.grids[2], (TwipRect{kW - gridWidth, 0, gridWidth, r.court.bottom()}));
    EXPECT_NEAR(r.ballSize, r.court.height * 0.025, 1e-9);
    // The bench panel centred on the court both ways.
    EXPECT_NEAR(r.bench.top + 1500, r.court.top + r.court.height / 2, 1e-9);
  }
}

TEST(CourtLayoutTest, FullCourtKeeps106To56WhateverTheWindow) {
  for (const auto& [w, h] : {std::pair{14400.0, 10800.0}, {30000.0, 9000.0}, {9000.0, 16000.0}, {20000.0, 20000.0}}) {
    const CourtLayoutResult r = Layout(1, 0, 0, w, h);
    EXPECT_NEAR(r.court.width / r.court.height, 106.0 / 56, 1e-12) << w << "x" << h;
  }
}

TEST(CourtLayoutTest, TinyWindows) {
  // Half court: the court and the grids are clamped to 1 twip high.
  const CourtLayoutResult half = Layout(0, 0, 0, 1500, 100);
  EXPECT_EQ(half.court.height, 1);
  EXPECT_EQ(half.grids[1].height, 1);
  EXPECT_EQ(half.grids[2].height, 1);

  // Full court: what the window cannot take keeps the previous layout's value.
  const CourtLayoutResult before = Layout(1, 0, 0);
  const CourtLayoutResult narrow = Layout(1, 0, 0, 2000, kH, before);
  EXPECT_EQ(narrow.grids[1].width, before.grids[1].width);
  EXPECT_EQ(narrow.grids[2].left, 2000 - before.grids[2].width);
  const CourtLayoutResult flat = Layout(1, 0, 0, kW, 300, before);
  EXPECT_EQ(flat.court.height, before.court.height);
  EXPECT_NEAR(flat.court.width / flat.court.height, 106.0 / 56, 1e-12);
  EXPECT_EQ(flat.court.top, 130);
}

TEST(CourtLayoutTest, SettingsOutsideZeroAndOneKeepThePreviousPlaces) {
  const CourtLayoutResult before = Layout(0, 1, 1);
  const CourtLayoutResult r = Layout(0, 2, 1, kW, kH, before);
  EXPECT_EQ(r.court.left, before.court.left);
  EXPECT_EQ(r.scoreboard.left, before.scoreboard.left);
  EXPECT_EQ(r.playByPlay.left, before.playByPlay.left);
  EXPECT_EQ(r.tabs.left, before.tabs.left);
  const CourtLayoutResult odd = Layout(7, 0, 0, kW, kH, before);
  EXPECT_EQ(odd.court, before.court);
  EXPECT_EQ(odd.scoreboard, before.scoreboard);
  EXPECT_EQ(odd.grids, before.grids);
  const CourtLayoutResult fullOdd = Layout(1, 0, 3, kW, kH, before);
  EXPECT_EQ(fullOdd.playBox.left, before.playBox.left);
  EXPECT_EQ(fullOdd.tabs.left, before.tabs.left);
}

TEST(CourtLayoutTest, ButtonGrid) {
  const CourtLayoutResult r = Layout(0, 0, 0);
  // PW 7157.84 and PH 3585.43: buttons 932 by 410, columns around 3578.92 with S = 972.
  const double c = 7157.8378 / 2;
  const double lefts[6] = {c - 2916, c - 1944, c - 972, c + 20, c + 1012, c + 1984};
  for (int i = 0; i < kLayoutButtons; ++i) {
    SCOPED_TRACE(i);
    const TwipRect& b = r.buttons[static_cast<std::size_t>(i)];
    EXPECT_NEAR(b.left, lefts[i % 6], 1e-3);
    EXPECT_NEAR(b.top, i < 6 ? 2665.4251 : 3115.4251, 1e-3);
    EXPECT_EQ(b.width, 932);
    EXPECT_EQ(b.height, 410);
  }
  // 40 between the columns, 60 each side of the fourth.
  EXPECT_NEAR(r.Button(LayoutButton::Drive).left - r.Button(LayoutButton::Shoot).right(), 40, 1e-9);
  EXPECT_NEAR(r.Button(LayoutButton::Continue).left - r.Button(LayoutButton::Pass).right(), 60, 1e-9);
  EXPECT_NEAR(r.Button(LayoutButton::Strategy).left - r.Button(LayoutButton::Continue).right(), 60, 1e-9);
  EXPECT_EQ(r.Button(LayoutButton::Timeout).left, r.Button(LayoutButton::Strategy).left);
  EXPECT_EQ(r.offenseFrame.left, 60);
  EXPECT_EQ(r.offenseFrame.top, 40);
  EXPECT_NEAR(r.offenseFrame.width, 7157.8378 - 120, 1e-3);
  EXPECT_NEAR(r.offenseFrame.height, 2550.6073, 1e-3);
}
