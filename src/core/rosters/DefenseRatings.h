#pragma once
// A player's two defensive ratings as the play engine uses them (0 to 10), derived from his
// two position-free base ratings and the positions he plays: a guard's outside defense is
// pulled up and his inside defense capped, a big man's outside defense is rebuilt from the
// gap between his two bases.
#include <string_view>

namespace zo {

struct PlayerRecord;
struct Session;

// Sets `DefenseOutsideRating` and `DefenseInsideRating` from the bases and the primary,
// secondary and spot positions (weights 70, 25, 5), and marks the player done
// (`DefenseRatingsMarker`). A player with no valid position gets 0 and 0.
void SetPositionalDefenseRatings(PlayerRecord& player);

// `CalculatePositionalDefenseRatings`: "PLAYER" mode derives the ratings of the roster
// player as above; "DATA" mode copies the two bases into the database player's ratings and
// leaves his marker alone; any other mode does nothing.
void CalculatePositionalDefenseRatings(Session& session, std::string_view mode, int side, int slot);

}  // namespace zo
