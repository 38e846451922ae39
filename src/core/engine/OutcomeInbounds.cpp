/*
 * Overwrites the drawn result on an inbounds play and on a bring-up step. `DrawOutcome` calls
 * `InboundResult` first, so a move-up code wins when both apply. Each function sets its uneventful
 * code and replaces it only when the risk draws, helped by the ratings of passer and defender, go
 * against the offense.
 */
#include "engine/OutcomeBranches.h"
#include "engine/ResolutionCommon.h"

namespace zo {

namespace {

// Halfcourt Pressure (2) and Fullcourt Pressure (4) press the ball all the way.
bool PressesTheBall(const Game& g) {
  const int pressure = g.Side(g.DefenseSide).DefensePressures;
  return pressure == 2 || pressure == 4;
}

// The player at `position` of `side` (nobody for a position outside 1..5).
const PlayerRecord& AtPosition(const Session& s, int side, int position) {
  return SidePlayer(s, side, position >= 1 && position <= 5 ? OnCourt(s, side, position) : 0);
}

}  // namespace

void InboundResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  if (g.InboundSpot == 0) play.InboundsPlay = 0;
  if (play.InboundsPlay != 1) return;
  play.OffBallFoul = 0;
  g.ResultCode = "IN-EZ";
  // A backcourt inbound is only contested by a pressing defense.
  if (!(g.InboundSpot == 1 || g.InboundSpot == 2 || PressesTheBall(g))) return;

  const int passing = AtPosition(s, g.OffenseSide, play.InboundPasserPosition).PassingRating;
  // A passing rating of 7 is at risk on draws of 8 to 10; a rating of 10 never is.
  const bool passerRisk = passing < rng.RandomNumber(10);
  const int position = rng.RandomNumber(5);
  const int forcing = AtPosition(s, g.DefenseSide, position).ForceTurnoverRating;
  const bool defenderRisk = forcing >= rng.RandomNumber(10);
  const int a = rng.RandomNumber(10);
  const int b = rng.RandomNumber(10);
  // One draw in ten opens the way; without a risky passer or defender, b must be 1 too, making it
  // 1 in 100.
  if (a == 1 && (b == 1 || passerRisk || defenderRisk)) {
    g.ResultCode = "IN-OB";
    if (rng.RandomNumber(5) == 1) g.ResultCode = "IN-5";
    // Comes last so that a steal replaces `IN-5`, and needs the defender's risk.
    if (const int r = rng.RandomNumber(5); defenderRisk && r == 1) g.ResultCode = "IN-ST";
  }
}

void MoveUpResult(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  if (g.MoveUpFlags[1] != 1) return;
  play.OffBallFoul = 0;
  g.ResultCode = "MOVE-UP";
  bool risk = false;
  if (PressesTheBall(g)) {
    if (rng.RandomNumber(100) == 1) risk = true;
    int position = rng.RandomNumber(2);
    if (rng.RandomNumber(10) == 1) position = rng.RandomNumber(5);
    {
      const int forcing = AtPosition(s, g.DefenseSide, position).ForceTurnoverRating;
      const int a = rng.RandomNumber(50);
      const int b = rng.RandomNumber(10);
      // A forcing rating of 7 passes on b of 1 to 6, so 6 times in 500.
      if (a == 1 && forcing > b) risk = true;
    }
    {
      const int passing = AtPosition(s, g.OffenseSide, 1).PassingRating;
      const int a = rng.RandomNumber(50);
      const int b = rng.RandomNumber(10);
      if (a == 1 && passing < b) risk = true;
    }
  }
  // Applies without pressure too, so an unpressed bring-up still fails once in 300.
  if (rng.RandomNumber(300) == 1) risk = true;
  if (!risk) return;
  g.ResultCode = "MOVE-UP-OB";
  if (rng.RandomNumber(3) == 1) g.ResultCode = "MOVE-UP-ST";
}

}  // namespace zo
