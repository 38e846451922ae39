// Made baskets ("G", "G3") and shots with a shooting foul ("GF", "G3F", "MF", "M3F").
#include <algorithm>

#include "data/NumText.h"
#include "engine/AfterResult.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderShared.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"
#include "narration/OtherPlaySteps.h"

namespace zo {

using namespace recorder;

namespace {

// The shooter's field goal, in his line and in the side's period counts.
void CountFieldGoal(Session& s, bool three) {
  Game& g = s.game;
  const int offense = g.OffenseSide, shooter = g.Play.BallHandlerSlot;
  if (three) {
    AddGameStat(s, offense, shooter, &StatLine::ThreesAttempted);
    AddGameStat(s, offense, shooter, &StatLine::ThreesMade);
  }
  AddGameStat(s, offense, shooter, &StatLine::FieldGoalsAttempted);
  AddGameStat(s, offense, shooter, &StatLine::FieldGoalsMade);
  if (!IsSide(offense)) return;
  const auto slot = static_cast<std::size_t>(std::clamp<int>(g.Play.PeriodSlot, 0, kPeriodSlots - 1));
  Add(g.Side(offense).PeriodFieldGoalsAttempted[slot], 1);
  Add(g.Side(offense).PeriodFieldGoalsMade[slot], 1);
}

// Now and then a three is taken back to two: the shooter's toe was on the line.
bool ToeOnTheLine(Session& s) {
  NarrationContext n(s);
  const int toeDraw = n.R(200);
  if (toeDraw != 1 || n.flags.DeepThreeNarrated == 1) return false;
  const int footDraw = n.R(10);
  if (footDraw <= 3) n.Open("but his toe was on the line");
  else if (footDraw <= 5) n.Open("but he had a toe on the line");
  else if (footDraw == 6) n.Open("but he had a sneaker on the line");
  else n.Open("but his foot was on the line");
  const int twoDraw = n.R(10);
  if (twoDraw <= 3) n.Open("they'll only give him 2");
  else if (twoDraw <= 6) n.Open("just a 2 pointer");
  else if (twoDraw <= 8) n.Open("just a two");
  else n.Open("take a point away");
  n.Event(2);
  // The three's line told his points with it: one fewer; and it is no three of his.
  const int points = NarrationContext::GamePoints(n.Shooter()) + 2;
  if (n.GameStatsShown()) RetellFigure(n, 3, points);
  UncountTheThree(n);
  return true;
}

StageExit RecordTwo(Session& s) {
  Game& g = s.game;
  ScoreBasket(s, 2);
  CountFieldGoal(s, false);
  CreditScorerPoints(s, 2, 2);
  PointQuarterLine(s, 3, 14, 4);
  CreditAssist(s, false);
  if (g.Play.ShotAlreadyNarrated == 1) {
    g.GameState = "DEADBALL-DEFENSE";
    g.InboundSpot = 4;
    g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
  }
  g.PlayKind.clear();
  return NoTimeLeft(g) ? EndOfPeriodExit(s) : StageExit::Next();
}

StageExit RecordThree(Session& s) {
  Game& g = s.game;
  int points = 3;
  const bool toe = ToeOnTheLine(s);
  if (toe) {
    g.ResultCode = "G";
    points = 2;
  }
  ScoreBasket(s, points);
  // Position points: one for the three itself, two for the basket.
  CreditScorerPoints(s, points == 3 ? 3 : 2, points);
  CountFieldGoal(s, points == 3);
  CreditAssist(s, false);
  GameEventRecord& row = CurrentEventRow(g);
  row.EventCode.assign(g.ResultCode.view().substr(0, kEventCodeWidth));
  WriteEventScore(s);
  if (toe) row.PlayKind.assign("Three/2");
  g.PlayKind.clear();
  return NoTimeLeft(g) ? EndOfPeriodExit(s) : StageExit::Next();
}

// The shooting foul: the event row names the fouler, his personal foul, his side's team foul.
void ChargeShootingFoul(Session& s) {
  Game& g = s.game;
  const PlayState& play = g.Play;
  AppendFoulerToEventDetail(s, play.FoulerSide, play.FoulerSlot);
  AddGameStat(s, play.FoulerSide, play.FoulerSlot, &StatLine::PersonalFouls);
  if (IsSide(play.FoulerSide)) Add(g.Side(play.FoulerSide).TeamFouls, 1);
  g.PlayKind.clear();
}

}  // namespace

StageExit RecordMadeBasket(Session& s) {
  return s.game.ResultCode == "G3" ? RecordThree(s) : RecordTwo(s);
}

StageExit RecordShotWithFoul(Session& s) {
  Game& g = s.game;
  const GameCode result = g.ResultCode;
  if (result == "MF" || result == "M3F") {  // a fouled miss is no field-goal attempt
    ChargeShootingFoul(s);
    return StageExit::Next();
  }
  const bool three = result == "G3F";
  const int points = three ? 3 : 2;
  ScoreBasket(s, points);
  CountFieldGoal(s, three);
  CreditScorerPoints(s, points, points);
  if (three) {
    PointQuarterLine(s, 2, 14, 3);
    CreditAssist(s, false);
    ChargeShootingFoul(s);
  } else {
    CreditAssist(s, true);
    ChargeShootingFoul(s);
    PointQuarterLine(s, 2, 14, 3);
  }
  return StageExit::Next();
}

}  // namespace zo
