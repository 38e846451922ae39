#pragma once
// Who is charged with a foul, which extra defender the full-court animation shows reacting to
// the play, and the shared test of neighbouring floor spots.
namespace zo {

struct Session;
class RandomSource;

// The player of `CurrentSide` charged with a foul (`FoulerSide`, `FoulerSlot`,
// `FoulerPosition`, `FoulerName`): weighed by his real fouls per minute and the play (the
// shooter's own defender and the big men on drives and inside shots, almost only the
// shooter's defender on jump shots, nobody far from the ball), sparing heavy-minute players
// in foul trouble, players one foul from fouling out and players who foul more in the replay
// than in reality. Up to ten passes keep regulars from fouling out with a short bench and
// rarely fouling regulars from being charged.
void FindFouler(Session& s);

// The extra defender of the animation (`MatchupDefenderPosition`, 0 = none): drawn among the
// defenders near the ball when none is set; never the blocker's or the fouler's position.
void FindMatchupDefender(Session& s);
// The same drawn from `rng`: a screen draws the defender it shows from its own display stream,
// so a watched game draws from the game's stream what the instant game draws.
void FindMatchupDefender(Session& s, RandomSource& rng);

// Whether two floor spots (101-104 inside, 201-208 outside, 301-309 beyond the arc) are next
// to each other: the same or adjacent numbers, the neighbour table, and on a drive
// (`PlayKind` "DRIVE", four draws) the lanes to the basket. A spot of 0 is nobody's.
bool PositionsCompatible(Session& s, int handlerSpot, int defenderManSpot);
bool PositionsCompatible(Session& s, RandomSource& rng, int handlerSpot, int defenderManSpot);

}  // namespace zo
