#pragma once
// The game window's layout for its size and the chosen court: the half court (court beside the
// scoreboard and the two box-score grids, the play box, play-by-play box and tab strip below)
// or the full court (a centred scoreboard over a centred court kept at 106:56, a grid on each
// side). Everything is in twips; the window turns twips into pixels (px = twips x dpi / 1440).
#include <array>

namespace zo {

struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool operator==(const TwipRect&) const = default;
};

// The twelve play buttons of the play box's grid, in its reading order (upper row, then lower).
enum class LayoutButton {
  Shoot, Drive, Pass, Continue, Strategy, Box,
  Fastbreak, FreeThrow, Cpu, Replay, Timeout, Cards,
};
inline constexpr int kLayoutButtons = 12;

// The window's design size: the sizes the layout does not set are these design sizes scaled by
// the window's size over this one.
inline constexpr double kLayoutDesignWidth = 17760;
inline constexpr double kLayoutDesignHeight = 11115;

struct CourtLayoutInput {
  double width = 0, height = 0;  // W and H: the window's area, twips
  int courtSize = 0;              // SettingsRecord.CourtSize: 0 half court, 1 full court
  int courtSide = 0;              // SettingsRecord.CourtSide: 0 left, 1 right (half court)
  int playCallSide = 0;           // SettingsRecord.PlayCallSide: 0 left, 1 right
  // The dead-ball bench panel's size as its own display gives it (the layout centres it).
  double benchWidth = 0, benchHeight = 0;
};

struct CourtLayoutResult {
  // The shared values: the scoreboard's font size in points and its height and width.
  int ScreenFontSize = 0;
  int ScoreboardHeight = 0;
  int ScoreboardWidth = 0;

  // In the window.
  TwipRect scoreboard, court, playBox, playByPlay, tabs, bench;
  std::array<TwipRect, 3> grids{};  // [side]: 1 visitor, 2 home
  // On the scoreboard: each team-name label's size, the points labels' width, the shot clock's
  // font size and height (the labels take ScreenFontSize).
  double nameLabelWidth = 0, nameLabelHeight = 0, pointsLabelWidth = 0;
  int shotClockFontSize = 0;
  double shotClockHeight = 0;
  // On the court: the ball marker's side.
  double ballSize = 0;
  // In the play box: the offense frame (the defense frame lies over it) and the play buttons.
  TwipRect offenseFrame;
  std::array<TwipRect, kLayoutButtons> buttons{};

  const TwipRect& Button(LayoutButton b) const { return buttons[static_cast<std::size_t>(b)]; }
};

// Lays the window out. `previous` is the last layout of this window (a default one before the
// first): what a setting outside 0 and 1 does not place, and what a window too small for the
// full court cannot take (a negative court height or grid width), keeps its previous value.
// In the half court the court and the grids are at least 1 twip high.
CourtLayoutResult CourtLayout(const CourtLayoutInput& in, const CourtLayoutResult& previous = {});

}  // namespace zo
