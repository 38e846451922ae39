// One free throw: made ("FTG") or missed ("FTM"). The last throw of an award ends it: a
// rebound after a miss, or the ball to the side that keeps it after free throws with
// possession. A lane violation drawn by the free-throw narration voids the throw here.

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderShared.h"
#include "narration/NarrationRoutines.h"
#include "engine/RecorderStages.h"

namespace zo {

using namespace recorder;

namespace {

// After free throws with possession the fouled side takes the ball out.
void GiveKeptBall(Session& s) {
  Game& g = s.game;
  const int side = g.Play.KeepBallFreeThrowSide;
  TeamLine(s, side, " will get the ball");
  g.GameState = "OFFENSE";
  g.PlayKind.clear();
  if (!IsSide(side)) return;
  g.OffenseSide = static_cast<std::int16_t>(side);
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(side));
}

StageExit RecordMissedFreeThrow(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (play.DefensiveLaneViolation == 1) return StageExit::Next();  // the throw is taken again
  AddGameStat(s, g.OffenseSide, play.BallHandlerSlot, &StatLine::FreeThrowsAttempted);
  if (!g.PlayKind.IsOneOf({"SHOOT1-1", "SHOOT1"})) return StageExit::Next();  // more to come

  if (NoTimeLeft(g)) {
    g.PlayKind = "ENDPERIOD";
    return EndOfPeriodExit(s);
  }
  if (play.KeepBallFreeThrows == 1) {
    GiveKeptBall(s);
    return StageExit::Next();
  }
  g.ResultCode = "REB";
  Run(s.services.FindRebounder, s);
  if (play.RebounderSlot > 0 && play.RebounderSide > 0) CreditRebound(s, play.RebounderSide == g.OffenseSide);
  if (play.TeamRebound == 1 && IsSide(play.RebounderSide)) Add(g.Side(play.RebounderSide).TeamRebounds, 1);
  RunNarrationRoutine(s, &NarrationRoutines::DescribeRebound);
  if (play.RebounderSide == g.OffenseSide && play.TeamRebound == 0) RunNarrationRoutine(s, &NarrationRoutines::DescribeOffenseReset);
  return StageExit::Next();
}

// A good night at the line fills the star-player pop-up: eight made at 90 per cent or better,
// and now and then each one after.
void CheckGoodNightAtTheLine(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (g.PlayKind == "SHOOT1" || play.StarPlayer[0] != 0) return;
  const int offense = g.OffenseSide, shooter = play.BallHandlerSlot;
  const int m = GameStat(s, offense, shooter, &StatLine::FreeThrowsMade);
  const int a = GameStat(s, offense, shooter, &StatLine::FreeThrowsAttempted);
  const int draw = s.rng().RandomNumber(3);
  if (!(m == 8 || (m > 8 && draw == 1)) || a <= 0 || static_cast<double>(m) / a < 0.9) return;
  play.StarPlayer = {static_cast<std::int16_t>(shooter), static_cast<std::int16_t>(offense)};
  std::string& text = play.StarPlayerText;
  text.clear();
  AppendNumber(text, m);
  text.push_back('-');
  AppendNumber(text, a);
  text.append(" From The Line");
}

StageExit RecordMadeFreeThrow(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // An offensive lane violation wipes the make away; a typed-in result always counts.
  if (play.OffensiveLaneViolation == 1 && g.ManualEntryMode != 1) return StageExit::Next();
  AddGameStat(s, g.OffenseSide, play.BallHandlerSlot, &StatLine::FreeThrowsAttempted);
  AddGameStat(s, g.OffenseSide, play.BallHandlerSlot, &StatLine::FreeThrowsMade);
  CreditScorerPoints(s, 1, 1);
  CheckGoodNightAtTheLine(s);
  ScoreBasket(s, 1);
  if (g.PlayKind.IsOneOf({"SHOOT2-1", "SHOOT1"}) && NoTimeLeft(g)) {
    g.PlayKind = "ENDPERIOD";
    return EndOfPeriodExit(s);
  }
  if (g.PlayKind == "SHOOT1" && play.KeepBallFreeThrows == 1) {
    GiveKeptBall(s);
    g.InboundSpot = 2;
  }
  return StageExit::Next();
}

}  // namespace

StageExit RecordFreeThrow(Session& s) {
  return s.game.ResultCode == "FTG" ? RecordMadeFreeThrow(s) : RecordMissedFreeThrow(s);
}

}  // namespace zo
