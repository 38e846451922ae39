#pragma once
// How strongly the current possession leans towards a shot, a turnover and a drawn foul:
// three whole-number weights of the ball handler (`BallHandlerSlot` of `OffenseSide`) against
// his defender, left in `ShotWeight`, `TurnoverWeight` and `FoulWeight` of the current play.
// The play set-up turns them into shares of 1000. A real play calls the shot weight first,
// then the turnover and the foul weight, which both use the shot weight as their floor.
namespace zo {

struct Session;

void FindShotWeight(Session& s);
void FindTurnoverWeight(Session& s);
void FindFoulWeight(Session& s);

// The foul weight's factor for how often the five defenders of `defense` foul against their
// eras, the man on the ball (`onBallSlot`) counted heavier: committed / expected, or 1 when
// no defender has a season to measure.
double DefenderFoulingFactor(Session& s, int defense, int onBallSlot);

// What the weights and the shot take from the two sides' teams alone: both draft teams, both
// college or both other amateur teams, a stock defense, the league-type factors
// (engine/PlayCaches.h: kept with the sides' team numbers).
struct TeamPairFacts;
const TeamPairFacts& TeamFactsOf(Session& s);

// What the turnover and foul weights take from the real season and the era of the player in
// `slot` of `side` alone (engine/PlayCaches.h: kept per side and slot for the game).
struct HandlerWeightFacts;
const HandlerWeightFacts& HandlerFacts(Session& s, int side, int slot);

}  // namespace zo
