#include "engine/OutcomeDraw.h"

#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/LocalDraws.h"
#include "engine/PlayRunner.h"

namespace zo {

namespace {

void Scale(std::int16_t& weight, double factor) { weight = StoreRounded<std::int16_t>(weight * factor); }

void Run(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

int ScoreDifference(const Game& g) { return std::abs(g.Side(1).GameScores - g.Side(2).GameScores); }

// Fewer fouls late in the game and in a lopsided one, when the defense has no foul choice. A
// pair of draws that cannot make its test hold in a game this close is passed over.
template <class Rng>
void AdjustLateGameFouls(Session& s, Rng& rng) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int periods = Rules(s).PeriodsPerGame;
  const bool lastPeriod = g.Period == periods;
  const int diff = ScoreDifference(g);
  if (g.GameClock < 150) Scale(play.FoulWeight, 0.2);
  if (g.GameClock < 100) Scale(play.FoulWeight, 0.1);
  if (g.GameClock < 50) Scale(play.FoulWeight, 0.1);
  if (diff <= 10) {
    SkipNumbers(rng, {10, 10});
  } else {
    const int a = rng.RandomNumber(10);
    const int b = rng.RandomNumber(10);
    if ((lastPeriod && g.GameClock < 1200 && diff >= 10 + a) || diff >= 20 + b) Scale(play.FoulWeight, 0.3);
  }
  if (diff <= 8) {
    SkipNumbers(rng, {7, 10});
  } else {
    const int a = rng.RandomNumber(7);
    const int b = rng.RandomNumber(10);
    if ((lastPeriod && g.GameClock < 300 && diff >= 8 + a) || diff >= 20 + b) Scale(play.FoulWeight, 0.3);
  }
  if (lastPeriod && g.GameClock < 200 && diff >= 15) Scale(play.FoulWeight, 0.01);
  if (lastPeriod && g.GameClock < 100 && diff >= 7) Scale(play.FoulWeight, 0.01);
}

// The defense fouls on purpose (its quick-foul choice or its gamble for steals); the gamble can
// turn into a turnover instead.
template <class Rng>
void ApplyIntentionalFoul(Session& s, Rng& rng, bool lastPeriodOrLater) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const GameSide& defense = g.Side(g.DefenseSide);
  bool foul = false;
  if (defense.StealFoulFlags == 1) {
    const int gambleDraw = rng.RandomNumber(10);
    foul = gambleDraw <= 7;
  } else {
    SkipNumbers(rng, {10});  // the gamble's draw counts only for a gambling defense
  }
  switch (defense.QuickFoulChoices) {
    case 1:
      foul = true;
      break;
    case 2: {
      const int draw = rng.RandomNumber(100);
      if (draw <= 95) foul = true;
      break;
    }
    case 3: {
      const int draw = rng.RandomNumber(100);
      if (draw <= 90) {
        if (g.Period < Rules(s).PeriodsPerGame || g.GameClock > 1200) foul = true;
        if (play.BallHandlerSlot == g.PoorShooterSlot) foul = true;
      }
      break;
    }
    default:
      break;
  }
  if (!foul) return;
  play.FoulWeight = 999;
  const int clockDraw = rng.RandomNumber(5);
  if (lastPeriodOrLater && g.GameClock > 5 + clockDraw) play.FoulWeight = 1000;
  const int turnDraw = rng.RandomNumber(50);
  const int stealDraw = rng.RandomNumber(25);
  if (turnDraw == 1 || (defense.StealFoulFlags == 1 && stealDraw == 1)) {
    play.FoulWeight = 0;
    play.TurnoverWeight = 1000;
  }
}

// The shares adjusted to the situation; returns the bands of the draw. Its draws come one after
// another, nothing else drawing meanwhile.
template <class Rng>
OutcomeBands AdjustShares(Session& s, Rng& rng) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const GameSide& defense = g.Side(g.DefenseSide);
  const bool lastPeriodOrLater = g.Period >= Rules(s).PeriodsPerGame;

  if (defense.QuickFoulChoices == 0) AdjustLateGameFouls(s, rng);

  const bool computerDefense = defense.ComputerCoached() || RunsBothDefenses(s);
  if (computerDefense && defense.QuickFoulChoices >= 1 && play.FoulWeight < 1000) {
    play.FoulWeight = 999;
    const int clockDraw = rng.RandomNumber(10);
    if (lastPeriodOrLater && g.GameClock > 5 + clockDraw) play.FoulWeight = 1000;
  }
  if (g.PlayKind == "BURN") {
    play.ShotWeight = 0;
    Scale(play.TurnoverWeight, 0.1);
  }
  // From here on the turnover weight is the upper edge of the turnover band.
  play.TurnoverWeight = Saturate<std::int16_t>(play.TurnoverWeight + play.FoulWeight);

  ApplyIntentionalFoul(s, rng, lastPeriodOrLater);

  if (defense.AvailablePlayerCounts < 4) Scale(play.FoulWeight, 0.01);
  if (defense.AvailablePlayerCounts == 1) play.FoulWeight = 0;
  if (g.GameClock <= 3) {  // the draw of the last tenths counts only in them
    const int lastTenths = rng.RandomNumber(3);
    if (g.GameClock <= lastTenths) play.FoulWeight = 0;
  } else {
    SkipNumbers(rng, {3});
  }

  play.ShotBlocked = false;
  g.ResultCode.clear();

  // A double foul only with time left and no foul choice; otherwise its two draws are passed over.
  OutcomeBands bands;
  bands.doubleFoul = 0;
  if (g.GameClock < 300 || defense.QuickFoulChoices != 0) {
    SkipNumbers(rng, {10, 10});
  } else {
    const int doubleDraw = rng.RandomNumber(10);
    if (doubleDraw > 8) bands.doubleFoul = 2;
    const int blowoutDraw = rng.RandomNumber(10);
    if (ScoreDifference(g) >= 15 + blowoutDraw) bands.doubleFoul *= 0.2;
  }

  play.DoubleFoulPlayers = {};

  if (play.LobPassMade == 1) {
    Scale(play.FoulWeight, 0.7);
    Scale(play.TurnoverWeight, 0.7);
    const int finishDraw = rng.RandomNumber(6);
    if (SidePlayer(s, g.OffenseSide, play.BallHandlerSlot).InsideRating >= 4 + finishDraw) {
      Scale(play.FoulWeight, 0.5);
      Scale(play.TurnoverWeight, 0.5);
    }
  }

  // A delay only from a dead ball, with time on both clocks; the state's texts are compared last.
  const bool mayDelay = g.GameClock >= 300 && g.ShotClock >= 200 && g.PlayKind != "FASTBREAK" &&
                        g.GameState.IsOneOf({"FREETHROW-WAIT", "FREETHROW-SHOOT", "DEADBALL-DEFENSE",
                                             "DEADBALL-OFFENSE", "TIMEOUT-DEFENSE", "TIMEOUT-OFFENSE",
                                             "QUARTER-DEFENSE", "QUARTER-OFFENSE", "JUMPBALL-1", "JUMPBALL-2"});
  bands.delay = mayDelay ? 2 : 0;

  if (g.GameClock < 15) play.FoulWeight = 0;
  if (play.PassFoul == 1) play.FoulWeight = 1000;

  bands.foulEdge = play.FoulWeight;
  bands.turnoverEdge = play.TurnoverWeight;
  return bands;
}

bool IsShotResult(const GameCode& code) { return code.IsOneOf({"G", "GF", "G3", "G3F", "M", "MF", "M3", "M3F"}); }

// A team holding the ball takes no shot and rarely loses it.
void ApplyHoldBall(Session& s) {
  Game& g = s.game;
  if (g.PlayKind != "HOLD BALL") return;
  const int draw = s.rng().RandomNumber(100);
  if (g.Side(g.DefenseSide).QuickFoulChoices != 0 && draw > 99) return;
  if (IsShotResult(g.ResultCode)) {
    g.ResultCode = "HOLD BALL";
  } else if (g.ResultCode == "TO" || g.ResultCode == "ST") {
    const int keepDraw = s.rng().RandomNumber(20);
    if (keepDraw < 20) g.ResultCode = "HOLD BALL";
  }
}

}  // namespace

int OutcomeBand(const OutcomeBands& bands, int r) {
  if (r <= bands.delay) return 0;
  if (r <= bands.delay + bands.doubleFoul) return 1;
  if (r <= bands.foulEdge) return 2;
  if (r <= bands.turnoverEdge) return 3;
  return 4;
}

bool DrawOutcome(Session& s) {
  Game& g = s.game;
  const EngineServices& sv = s.services;
  if (g.EstimateMode == 1) return false;

  if (IsFreeThrowKind(g.PlayKind)) {
    Run(sv.FreeThrowResult, s);
    return true;
  }

  if (sv.PreDrawStoppages && sv.PreDrawStoppages(s)) return true;

  const OutcomeBands bands = WithLocalStream(s.rng(), [&](auto& rng) { return AdjustShares(s, rng); });
  const int r = s.rng().RandomNumber(1000);
  switch (OutcomeBand(bands, r)) {
    case 0: g.ResultCode = "DELAY"; break;
    case 1: Run(sv.DoubleFoulResult, s); break;
    case 2: Run(sv.PersonalFoulResult, s); break;
    case 3: Run(sv.TurnoverResult, s); break;
    default: Run(sv.ShotResult, s); break;
  }

  ApplyHoldBall(s);
  Run(sv.InboundResult, s);
  Run(sv.MoveUpResult, s);
  if (g.ResultCode == "M" || g.ResultCode == "M3") {
    Run(sv.BlockDecision, s);
  } else {
    g.Play.ShotBlocked = false;
    g.Play.BlockerSlot = 0;
  }
  return true;
}

}  // namespace zo
