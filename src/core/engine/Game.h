#pragma once
// The game being chosen or played, as far as loading and saving teams needs to know it.
// The game loop keeps the rest of a game's state beside these values.
#include <string>

namespace zo {

struct Game {
  // "Y" from the moment a game is chosen until the game screen closes, else "N".
  std::string GameSessionOpen = "N";
  // "L" a league game, "E" an exhibition.
  std::string GameMode = "E";
  // The date of the current game: the season month (1 = September .. 12 = August) and day.
  int SeasonMonth = 0;
  int GameDay = 0;
  // 1 while the current game is played instantly: no picture files are looked at.
  int QuickPlayMode = 0;
};

}  // namespace zo
