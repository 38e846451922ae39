#pragma once
// How each player's real shots spread over five kinds: put-backs after his own offensive
// rebounds, fast breaks, inside shots, outside shots and drives. The play engine weights a
// shooter's choice of shot by these shares, which it keeps with the game's player values.
#include <array>

#include "session/Game.h"

namespace zo {

struct RosterBlock;
struct Session;

// Fills the five shot shares of `players` (slots 1 to 30) from each player of `block`, his
// real season and ratings. A slot whose three-point attempts exceed his field-goal attempts
// (a data error) keeps its old shares.
void CalculateShotTypeShares(const RosterBlock& block, std::array<GamePlayer, kGameSlots>& players);

// `CalculateShotTypeShares` for roster block `side` of the session, into the game's values of
// that side; a block above 2 computes the shares of block 1 instead, as the team load has
// always done.
void CalculateShotTypeShares(Session& session, int side);

}  // namespace zo
