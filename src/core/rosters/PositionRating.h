#pragma once
// A player's defensive value at one court position, 0..10: his outside and inside defense
// ratings blended by how much the position defends inside, lowered when the position is not
// one of his listed positions.
#include <string_view>

#include "data/PlayerRecord.h"

namespace zo {

// `CalculatePositionRating` for `player` at court position `position` (1 point guard ..
// 5 center); 0 for any other position.
double CalculatePositionRating(const PlayerRecord& player, int position);

struct Session;

// The same for the player a mode names (see PlayerSource.h); a mode other than "PLAYER"
// or "DATA" gives 0.
double CalculatePositionRating(Session& session, std::string_view mode, int side, int slot, int position);

}  // namespace zo
