#pragma once
// The questions the game screen's handlers ask alike, and the tests of a side and a state
// they share.
#include <string_view>

#include "session/Game.h"

namespace zo::game_screen {

inline constexpr std::string_view kNoTimeToCallPlay = "You don't have enough time to call a play!";
inline constexpr std::string_view kMayNeedTimeout = "You May Need A Timeout To Complete This Play. Continue?";
inline constexpr std::string_view kConfirmChoice = "Confirm Choice.";

inline bool IsFreeThrowState(const Game& g) { return g.GameState == "FREETHROW-SHOOT" || g.GameState == "FREETHROW-WAIT"; }

inline bool IsSide(int side) { return side == 1 || side == 2; }

}  // namespace zo::game_screen
