// Missed twos ("M") and threes ("M3"): the attempt, the rebound and what may follow the miss
// (a loose-ball foul by either side with its free throws, a ball stuck on the rim, an
// offensive basket interference), and the player who takes the ball next.
#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayRunner.h"
#include "engine/RecorderShared.h"
#include "narration/NarrationRoutines.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

using namespace recorder;

namespace {

void CountAttempt(Session& s, bool three) {
  Game& g = s.game;
  const int offense = g.OffenseSide, shooter = g.Play.BallHandlerSlot;
  if (three) AddGameStat(s, offense, shooter, &StatLine::ThreesAttempted);
  AddGameStat(s, offense, shooter, &StatLine::FieldGoalsAttempted);
  if (!IsSide(offense)) return;
  const auto slot = static_cast<std::size_t>(std::clamp<int>(g.Play.PeriodSlot, 0, kPeriodSlots - 1));
  Add(g.Side(offense).PeriodFieldGoalsAttempted[slot], 1);
}

// A cold shooting night fills the star-player pop-up now and then: m makes in a attempts.
void CheckColdShooter(Session& s, bool three) {
  Game& g = s.game;
  PlayState& play = g.Play;
  if (play.StarPlayer[0] != 0) return;
  const int offense = g.OffenseSide, shooter = play.BallHandlerSlot;
  const int a = GameStat(s, offense, shooter, three ? &StatLine::ThreesAttempted : &StatLine::FieldGoalsAttempted);
  const int m = GameStat(s, offense, shooter, three ? &StatLine::ThreesMade : &StatLine::FieldGoalsMade);
  RandomSource& rng = s.rng();
  const int chanceDraw = rng.RandomNumber(3);
  const int lowDraw = three ? rng.RandomNumber(2) : rng.RandomNumber(3);
  const int least = three ? lowDraw + 4 : 5 + lowDraw;
  const float x = rng.Next();
  if ((chanceDraw != 1) | (a < least) | (a <= 0)) return;  // the draws' and the counts': one test
  if (!(0.1 * x + 0.1 > static_cast<double>(m) / a)) return;
  play.StarPlayer = {static_cast<std::int16_t>(shooter), static_cast<std::int16_t>(offense)};
  std::string& text = play.StarPlayerText;
  text.clear();
  AppendNumber(text, m);
  text.push_back('-');
  AppendNumber(text, a);
  text.append(three ? " From Three" : " From The Floor");
}

// The loose-ball foul chance of a rebound: 7 in 100, none late in a period, when a side plays
// for fouls, on a team rebound, after a put-back, or when a side is one foul from the penalty.
void DrawLooseBallFoul(Session& s, bool three) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  // Cheap facts of the play and the sides, joined into one value without jumps.
  bool none = (g.GameClock < 1200) | (play.TeamRebound == 1) | !play.PutBackResult.empty();
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    none |= (gs.QuickFoulChoices == 1) | (gs.StealFoulFlags == 1) | (gs.TeamFouls + 1 >= rules.FoulLimit1);
  }
  none |= (!three) & ((play.ShotStuck != 0) | (g.ManualEntryMode == 1));
  if (play.TeamRebound == 1) g.InboundSpot = 4;
  const int chance = none ? 0 : 7;
  const int draw = s.rng().RandomNumber(100);
  if (draw > chance || play.RebounderSlot <= 0) return;
  g.ResultCode = "LOOSE-OFF";
  g.InboundSpot = 4;
  const int defenseDraw = s.rng().RandomNumber(three ? 3 : 2);
  if (defenseDraw == 1) {
    g.ResultCode = "LOOSE-DEF";
    g.InboundSpot = 2;
  }
}

// The fouler of a loose-ball foul by `side`: the fouler picker's choice, or two times in three
// the rebounder himself when he plays for that side.
void FindLooseBallFouler(Session& s, int side) {
  Game& g = s.game;
  PlayState& play = g.Play;
  g.CurrentSide = static_cast<std::int16_t>(side);
  play.FoulerSide = static_cast<std::int16_t>(side);
  Run(s.services.FindFouler, s);
  const int rebounderDraw = s.rng().RandomNumber(3);
  if (play.RebounderSide == side && play.RebounderSlot > 0 && rebounderDraw < 3) play.FoulerSlot = play.RebounderSlot;
  play.FoulerName.assign(IsGamePlayer(side, play.FoulerSlot) ? RTrimView(SidePlayer(s, side, play.FoulerSlot).ShortName) : "");
}

void StuckShot(Session& s, bool three) {
  Game& g = s.game;
  g.JumpBallSide = g.OffenseSide;
  g.GameState = "JUMPBALL-1";
  const int rule = Rules(s).TiedBallRule;
  if (rule == 0) {
    NarrationContext(s).Open("we'll have a jump ball");
    return;
  }
  if (rule != 1) return;
  g.GameState = "DEADBALL-DEFENSE";
  g.InboundSpot = three ? 2 : 3;
  // An arrow that names no side leaves the ball with the side that shot.
  const int arrow = IsSide(g.PossessionArrow) ? g.PossessionArrow : g.OffenseSide;
  g.OffenseSide = static_cast<std::int16_t>(arrow);
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(arrow));
  g.PossessionArrow = g.DefenseSide;
  const int wordDraw = s.rng().RandomNumber(10);
  TeamLine(s, g.OffenseSide, wordDraw <= 3 ? " will get possession" : " ball");
  NarrationContext(s).Side(g.OffenseSide);
  g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
}

// What the rebound brings, by the code the rebound left.
void ApplyRebound(Session& s, bool three) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int playOffense = play.PreviousOffenseSide;
  if (g.ResultCode == "LOOSE-OFF") {
    if (IsSide(playOffense)) {
      Add(g.Side(playOffense).TurnoverTally, 1);
      Add(g.Side(playOffense).TeamTurnovers, 1);
    }
    if (play.RebounderSide == g.DefenseSide && play.RebounderSlot > 0) CreditRebound(s, false);
    FindLooseBallFouler(s, g.OffenseSide);
    SwapPossession(g);
  } else if (g.ResultCode == "LOOSE-DEF") {
    if (play.RebounderSide == g.OffenseSide && play.RebounderSlot > 0) CreditRebound(s, true);
    FindLooseBallFouler(s, g.DefenseSide);
  } else if (g.ResultCode == "REB") {
    if (play.RebounderSlot > 0) CreditRebound(s, play.RebounderSide == g.OffenseSide);
    if (play.TeamRebound == 1) {
      if (IsSide(play.RebounderSide)) Add(g.Side(play.RebounderSide).TeamRebounds, 1);
      g.InboundSpot = 4;
    }
    if (three && Rules(s).ShotClockReset != 0) g.ShotClock = static_cast<std::int16_t>(Rules(s).ShotClockReset * 10);
  } else if (g.ResultCode == "SHOTSTUCK") {
    StuckShot(s, three);
  } else if (g.ResultCode == "OFFENSE-BASKET-INTERFERENCE") {
    g.GameState = "DEADBALL-DEFENSE";
    g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
    SwapPossession(g);
    g.InboundSpot = 4;
  }
}

// The personal foul of a loose-ball foul, its count line and the penalty it brings.
void ChargeLooseBallFoul(Session& s, bool three) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  const int side = play.FoulerSide, slot = play.FoulerSlot;
  const int count = GameStat(s, side, slot, &StatLine::PersonalFouls) + 1;
  if (three) {
    play.FoulOrdinalText.assign(OrdinalWord(s, count));
    AppendFoulerToEventDetail(s, side, slot);
  } else if (!(IsGamePlayer(side, slot) && g.Player(side, slot).EjectedFlags != 0)) {
    play.FoulOrdinalText.assign(OrdinalWord(s, count));
    FoulCountLine(s, count, true);
  }
  AddGameStat(s, side, slot, &StatLine::PersonalFouls);
  // In the overtime of a game of three or more periods every side counts two fouls more.
  int fouls = IsSide(side) ? g.Side(side).TeamFouls : 0;
  if (g.Period > rules.PeriodsPerGame && rules.PeriodsPerGame >= 3) fouls += 2;
  if (three) FoulCountLine(s, count, true);

  int shots = 0;
  if (fouls >= rules.FoulLimit3) shots = rules.PenaltyShots3;
  else if (fouls >= rules.FoulLimit2) shots = rules.PenaltyShots2;
  else if (fouls >= rules.FoulLimit1) shots = rules.PenaltyShots1;
  else if (rules.OneShotPrePenalty == 1) shots = 1;
  if (shots == 1) g.ResultCode = "F1";
  else if (shots == 2) g.ResultCode = "F1-1";
  else if (shots == 3) g.ResultCode = "F2";
}

StageExit RecordMiss(Session& s, bool three) {
  Game& g = s.game;
  PlayState& play = g.Play;
  CountAttempt(s, three);
  if (NoTimeLeft(g)) return EndOfPeriodExit(s);  // the shot was the period's last act

  g.ResultCode = "REB";
  Run(s.services.FindRebounder, s);
  CheckColdShooter(s, three);
  DrawLooseBallFoul(s, three);
  ApplyRebound(s, three);

  int position = 0;
  play.BallHandlerSlot = static_cast<std::int16_t>(DrawNextBallHandler(s, position));
  RunNarrationRoutine(s, &NarrationRoutines::DescribeRebound);
  const bool looseBall = g.ResultCode.starts_with("LOOSE");
  if (!looseBall && play.RebounderSide == g.OffenseSide && play.TeamRebound == 0) RunNarrationRoutine(s, &NarrationRoutines::DescribeOffenseReset);
  if (!looseBall) {
    g.PlayKind.clear();
    return StageExit::Next();
  }

  ChargeLooseBallFoul(s, three);
  FreeThrowAwardLine(s);
  if (IsSide(play.FoulerSide)) Add(g.Side(play.FoulerSide).TeamFouls, 1);
  g.PlayKind.clear();
  return StageExit::Next();
}

}  // namespace

StageExit RecordMissedTwo(Session& s) { return RecordMiss(s, false); }
StageExit RecordMissedThree(Session& s) { return RecordMiss(s, true); }

}  // namespace zo
