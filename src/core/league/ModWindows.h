#pragma once
// What the mod tools window and the two user zip pack windows share: their list of the league's
// teams by city, and their size on opening.
#include <string>
#include <vector>

namespace zo {

struct League;

struct CityTeam {
  int team = 0;
  std::string city;  // trailing blanks removed
};
// The league teams (1..720 in use) sorted by their 20-character city text, character code by
// character code (capitals before small letters); teams of one city keep their number order.
std::vector<CityTeam> TeamsByCity(const League& league);

struct WindowSize {
  int width = 0, height = 0;
};
// The size on opening: 90% of the screen's height (80% on a screen more than 2.1 times as wide
// as high), the width keeping the designed shape; the designed size when that would not fit.
WindowSize ModWindowSize(WindowSize designed, WindowSize screen);

}  // namespace zo
