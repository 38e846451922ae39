#pragma once
// What the turnover and foul weights (engine/OutcomeWeights.cpp) work out afresh only when its
// inputs change, kept in the play caches and looked up on every play: the ball handler's facts
// from his real season and his era, the two teams' facts, and the five defenders' fouling rates
// (engine/OutcomeFacts.cpp); and the weights' factor tables, which the team facts read too.
// Only those two files include this.
#include "engine/PlayCaches.h"

namespace zo::outcome_weights {

// The factor tables of the turnover and the foul weight.
struct Column {
  double insideOutside, insideThree, outside, threeInside, threeOutside;  // not his shot
  double neutralVisitor, neutralHome;                                    // home court
  double noFouls;                                                        // told not to foul
  double college, other;                                                 // league types (ABA below)
  double women;                                                          // women's teams
};
inline constexpr Column kTurnoverColumn{1.4, 1.8, 1.4, 1.8, 1.4, 1.03, 0.97, 0.25, 1.35, 1.25, 1.3};
inline constexpr Column kFoulColumn{0.9, 0.8, 0.9, 0.8, 0.9, 0.96, 1.04, 0.1, 0.8, 0.85, 0.8};

// The ball handler's facts from his real season and his era alone.
HandlerWeightFacts WorkOutHandlerFacts(const Session& s, const PlayerRecord& h);

// The team facts worked out afresh into the kept entry.
const TeamPairFacts& WorkOutTeamFacts(Session& s, TeamPairFacts& kept);

// The five's fouling rates and era fouls, worked out from the players on the court.
DefenderFoulRates DefenderFoulRatesOf(const Session& s, int defense);

}  // namespace zo::outcome_weights
