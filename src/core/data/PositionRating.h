#pragma once
// A player's defensive value at one court position, 0 to 10: his outside and inside
// defense blended by how much the position defends inside, lowered when the position is
// not among his listed positions.
#include <string_view>

namespace zo {

struct PlayerRecord;
struct Session;

// `CalculatePositionRating` for `player` at court position `position` (1 point guard ..
// 5 center). Any other position gives 0.
double CalculatePositionRating(const PlayerRecord& player, int position);

// The same for the player a mode names (see PlayerSource.h); a mode other than "PLAYER"
// or "DATA" gives 0.
double CalculatePositionRating(Session& session, std::string_view mode, int side, int slot, int position);

}  // namespace zo
