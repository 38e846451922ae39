#pragma once
// The one-letter keys of the game screen: each presses a button the coach is offered now
// (enabled and green), so the keyboard can never do what a click could not.
#include <array>
#include <vector>

#include "session/GameView.h"

namespace zo {

// What a key presses.
enum class KeyAction { Box, Replay, DefenseOk, Shoot, Drive, Pass, Fastbreak, FreeThrow, Continue, Computer };

// The screen as the keys see it.
struct OfferedKeys {
  std::array<bool, 9> offered{};   // by `PlayButton`: enabled and green
  bool defenseOkOffered = false;   // the defense panel is up and its "Ok" is green
  bool manualEntryShown = false;   // only "B" and "R" act meanwhile
  bool Offered(PlayButton b) const { return offered[static_cast<std::size_t>(b)]; }
  void Offer(PlayButton b) { offered[static_cast<std::size_t>(b)] = true; }
};

// Enter and space arrive as these.
inline constexpr char kEnterKey = '\r';
inline constexpr char kSpaceKey = ' ';

// The buttons a key presses, in order ("F" may press Fastbreak and then Free Throw); none for
// any other key. Letters count in either case.
std::vector<KeyAction> PlayKeyActions(char key, const OfferedKeys& screen);

}  // namespace zo
