#pragma once
// Two decisions of the computer coach: whether a ball handler set for a jump shot drives to
// the basket instead, and which defender guards which opponent.
#include <array>
#include <cstdint>

#include "session/Game.h"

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

// The score table and search behind every matchup suggestion (the computer coach's and the
// play analysis window's "Computer Suggest"): scores the five court players of `defending`
// against the five of the other side (25 draws, offensive position by position) and stores
// the best of the 120 assignments into `matchups`; an assignment is taken only when its total
// is above the best so far (starting at 0), so `matchups` keep what they held when none is.
void ScoreAndPickMatchups(Session& s, int defending, std::array<std::int16_t, kCourtPositions>& matchups);

// The search of ScoreAndPickMatchups over a score table [defender position][offensive
// position]: the first of the 120 assignments in lexicographic order with the best total,
// each total summed position by position; `matchups` are left as they are when no total is
// above 0.
void BestMatchups(const double (&score)[6][6], std::array<std::int16_t, kCourtPositions>& matchups);

// The inside-play multiplier of an offensive player's inside percentage (0..100 by tens):
// 0.92 up to 20, 0.97 at 30, 1 at 40, 1.1 at 50 and 60, 1.14 at 70 and 80, 1.15 at 90 and
// 100. Other values take the band of the nearest ten (halves up); above 100 counts as 100.
double InsidePlayMultiplier(int realInsidePct);

}  // namespace zo
