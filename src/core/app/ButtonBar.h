#pragma once
// The main window's bar of 17 command buttons: their captions, the width each caption gets,
// their places, and the command a caption stands for (a click dispatches on the caption the
// button carries, not on its position).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

inline constexpr int MainCommandCount = 17;

// Captions given at start-up, by element 0..16.
extern const std::array<const char*, MainCommandCount> MainCommandCaptions;

// Width factor of a button carrying this caption.
double ButtonWidthFactor(std::string_view caption);

struct ButtonPlace {
  double Left = 0;
  double Top = 0;
  double Width = 0;
};

// Places the buttons carrying these captions across a window of width W and height H:
// gap g = 0.007 H; width = factor (W - 8.5 g) / 17; the first at (g, 0.5 g), each next one
// half a gap right of the one before, on the same top.
std::vector<ButtonPlace> LayoutButtonBar(const std::vector<std::string>& captions, double W, double H);

enum class BarCommand {
  None,
  CoachGm,
  Legacy,
  Draft,
  Play,
  Exhibition,
  Rosters,
  Standings,
  Compare,
  TeamStats,
  Leaders,
  Database,
  Encyclopedia,
  Rules,
  LeagueTools,
  Preferences,
  ActiveSeason,
  Exit,
};

// The command a button carrying this caption runs; None for an unknown caption.
BarCommand BarCommandFor(std::string_view caption);

}  // namespace zo
