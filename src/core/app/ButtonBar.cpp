/*
 * Works out where the main bar's buttons go and which command each one gives, from the caption
 * text alone. The layout walks the captions in order and scales each width by a factor looked up
 * from its text; the command lookup takes the same text separately. Both compare exactly, so a new
 * or reworded caption needs a look at both lists, or it falls back to the plain width and to no
 * command.
 */
#include "app/ButtonBar.h"

#include <initializer_list>

namespace zo {

const std::array<const char*, MainCommandCount> MainCommandCaptions = {
    "Play",   "Exhibition",   "Rosters", "Coach/GM",    "Draft",  "Standings", "Compare", "Team Stats", "Leaders",
    "Database", "Encyclopedia", "Rules", "Reset Tools", "Legacy", "Setup",     "Season",  "Exit"};

namespace {

bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto x : list)
    if (s == x) return true;
  return false;
}

}  // namespace

double ButtonWidthFactor(std::string_view c) {
  if (OneOf(c, {"Play", "Rosters", "Compare", "Setup", "Season", "Legacy", "Rules"})) return 0.9;
  if (OneOf(c, {"Encyclopedia", "League Tools", "Reset Tools", "Team Stats"})) return 1.2;
  if (OneOf(c, {"Coach/GM", "Coach/GM Tools"})) return 1.25;
  if (c == "Exit") return 0.75;
  return 1.0;
}

// Places the buttons left to right, each starting from the one before. With H at 1000 the gap g is
// 7: the first button stands at 7 from the left and 3.5 from the top, and each later one 3.5 past
// its neighbour's right edge.
std::vector<ButtonPlace> LayoutButtonBar(const std::vector<std::string>& captions, double W, double H) {
  const double g = 0.007 * H;
  // Divided by the full command count, not by the captions passed in, so a shorter list keeps its
  // button sizes and leaves room at the right.
  const double unit = (W - 8.5 * g) / MainCommandCount;
  std::vector<ButtonPlace> out;
  out.reserve(captions.size());
  for (std::size_t i = 0; i < captions.size(); ++i) {
    ButtonPlace p;
    p.Width = ButtonWidthFactor(captions[i]) * unit;
    if (i == 0) {
      p.Left = g;
      p.Top = 0.5 * g;
    } else {
      p.Left = out[i - 1].Left + out[i - 1].Width + 0.5 * g;
      p.Top = out[0].Top;
    }
    out.push_back(p);
  }
  return out;
}

// Several captions may lead to one command, as "Setup" and "Preferences" do. Unknown text gives
// None.
BarCommand BarCommandFor(std::string_view c) {
  using B = BarCommand;
  struct Row {
    std::string_view caption;
    BarCommand command;
  };
  static constexpr Row table[] = {
      {"Coach/GM", B::CoachGm},       {"Coach/GM Tools", B::CoachGm}, {"GM Tools", B::CoachGm},
      {"GM", B::CoachGm},             {"GM Dashboard", B::CoachGm},   {"GM + Coach", B::CoachGm},
      {"GM + Coach Tools", B::CoachGm}, {"Legacy", B::Legacy},        {"Legacy Tools", B::Legacy},
      {"Legacy Roll", B::Legacy},     {"Draft", B::Draft},            {"Play", B::Play},
      {"Exhibition", B::Exhibition},  {"Rosters", B::Rosters},        {"Standings", B::Standings},
      {"Compare", B::Compare},        {"Stats", B::TeamStats},        {"Team Stats", B::TeamStats},
      {"Team Reports", B::TeamStats}, {"Leaders", B::Leaders},        {"Database", B::Database},
      {"Encyclopedia", B::Encyclopedia}, {"Rules", B::Rules},         {"Tools", B::LeagueTools},
      {"Reset Tools", B::LeagueTools}, {"Preferences", B::Preferences}, {"Setup", B::Preferences},
      {"Active Season", B::ActiveSeason}, {"Active", B::ActiveSeason}, {"Season", B::ActiveSeason},
      {"Exit", B::Exit},
  };
  for (const auto& row : table)
    if (row.caption == c) return row.command;
  return B::None;
}

}  // namespace zo
