#pragma once
// Two decisions of the computer coach: whether a ball handler set for a jump shot drives to
// the basket instead, and which defender guards which opponent.
namespace zo {

struct Session;

// On an "OUTSIDE" or "THREE" play of the ball handler (`BallHandlerSlot` of `OffenseSide`):
// builds his drive weight in per cent (his drive preference and rating against his shooting,
// how often he has really driven, his coverage, the score and clock, the defense's inside
// strength) and turns the play into a "DRIVE" when a draw of 1..100 falls within it. Returns
// the weight.
int CalculateShotSelectionWeight(Session& s);

// Sets `DefensiveMatchups` of `CurrentSide`: the assignment of its five court players to the
// five opponents with the best total score of all 120 (each defender's inside and outside
// defense against the opponent's shot mix, his forcing of turnovers, the distance between
// their positions, weighted by the opponent's offense and a small random term). The identity
// against a zone defense or for a human coach who may not use the computer's matchups.
void SuggestDefensiveMatchups(Session& s);

}  // namespace zo
