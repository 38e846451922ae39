// Stage 10 of the recorder: where the next possession is inbounded and whether it is brought
// up first, a forced time-out's booking, a held ball under the league's tied-ball rule, and
// the on-court players' shot and rebound tallies.
#include <algorithm>
#include <cstdint>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

template <class T>
void Add1(T& value) {
  value = Saturate<T>(static_cast<long long>(value) + 1);
}

// What the play's result asks of this stage, told from its code once: the code is the draws',
// so every test of its text is a branch they decide. The four shots that count as attempts
// come first, the two misses last of them.
enum class ResultCase : std::uint8_t {
  Basket,           // "G", "G3"
  FouledBasket,     // "GF", "G3F"
  MissedTwo,        // "M"
  MissedThree,      // "M3"
  FouledMissedTwo,  // "MF"
  Steal,            // "ST"
  BallToBaseline,   // "SHOTCLOCK", "OF": inbounded under the other basket
  OutOfBounds,      // "OB"
  ForcedTimeout,    // "FORCED-TIMEOUT"
  HeldBall,         // "JUMPBALL"
  Delay,            // "DELAY"
  DoublePersonal,   // "2XPF"
  Other,
};

ResultCase ResultCaseOf(const GameCode& r) {
  if (r.IsOneOf({"G", "G3"})) return ResultCase::Basket;
  if (r == "M") return ResultCase::MissedTwo;
  if (r == "M3") return ResultCase::MissedThree;
  if (r.IsOneOf({"GF", "G3F"})) return ResultCase::FouledBasket;
  if (r == "MF") return ResultCase::FouledMissedTwo;
  if (r == "ST") return ResultCase::Steal;
  if (r.IsOneOf({"SHOTCLOCK", "OF"})) return ResultCase::BallToBaseline;
  if (r == "OB") return ResultCase::OutOfBounds;
  if (r == "FORCED-TIMEOUT") return ResultCase::ForcedTimeout;
  if (r == "JUMPBALL") return ResultCase::HeldBall;
  if (r == "DELAY") return ResultCase::Delay;
  if (r == "2XPF") return ResultCase::DoublePersonal;
  return ResultCase::Other;
}

void SetInboundSpot(Session& s, ResultCase result) {
  Game& g = s.game;
  switch (result) {
    case ResultCase::Delay:
      g.InboundSpot = 1;
      g.GameState = "DEADBALL-DEFENSE";
      break;
    case ResultCase::DoublePersonal:
      g.InboundSpot = 1;
      g.GameState = "DEADBALL-DEFENSE";
      g.ShotClock = static_cast<std::int16_t>(Rules(s).ShotClockSeconds * 10);
      break;
    case ResultCase::Basket:
    case ResultCase::BallToBaseline:
      g.InboundSpot = 4;
      break;
    case ResultCase::OutOfBounds:
    case ResultCase::ForcedTimeout:
      // unchanged: a time-out resumes with the ball where it was (and may move it up, below)
      break;
    case ResultCase::MissedTwo:
    case ResultCase::FouledMissedTwo:
      g.MoveUpFlags[0] = 1;
      g.InboundSpot = static_cast<std::int16_t>(g.Play.TeamRebound == 1 ? 4 : 0);
      break;
    case ResultCase::Steal:
      g.MoveUpFlags[0] = 1;
      g.InboundSpot = 0;
      break;
    default:
      g.InboundSpot = 0;  // a missed three's rebound stage decides its inbound later
      break;
  }
}

// The time-out a trapped ball handler called: charged to the offense, booked by the clock, and
// late in a half it moves the inbound to the frontcourt. Out of line, as is the held ball
// below: the plays that have neither (nearly all) save none of the registers they take.
[[gnu::noinline]] void BookForcedTimeout(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  GameSide& offense = g.Side(g.OffenseSide);
  g.GameState = "TIMEOUT-DEFENSE";
  g.TimeoutPending = 1;
  g.Play.AfterTimeout = 1;
  offense.TimeoutsLeft = Saturate<std::int16_t>(offense.TimeoutsLeft - 1);
  const int bucket = std::clamp(g.GameClock / 60, 0, 20);
  Add1(offense.TimeoutsByClockBucket[static_cast<std::size_t>(bucket)]);
  const bool latePeriod =
      rules.PeriodsPerGame == 2 || (rules.PeriodsPerGame == 4 && (g.Period == 2 || g.Period >= 4));
  if (g.GameClock <= 1200 && latePeriod && g.InboundSpot > 2) g.InboundSpot = 2;
}

// A held ball: a jump ball, or the ball to the side of the possession arrow.
[[gnu::noinline]] StageExit SettleHeldBall(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  g.JumpBallSide = g.OffenseSide;
  RunNarrationRoutine(s, &NarrationRoutines::DescribeJumpBall);
  if (recorder::PeriodUsedUp(g)) return recorder::LeaveAtEndOfPeriod(s);
  if (rules.TiedBallRule != 1) {
    g.GameState = "JUMPBALL-1";
    return StageExit::Next();
  }

  const int hadBall = g.Play.PreviousOffenseSide;
  g.GameState = "DEADBALL-DEFENSE";
  g.InboundSpot = 2;
  // An arrow that names neither side (never set) leaves the ball where it was.
  const int arrow = g.PossessionArrow == 1 || g.PossessionArrow == 2 ? g.PossessionArrow : g.OffenseSide;
  g.OffenseSide = static_cast<std::int16_t>(arrow);
  g.DefenseSide = static_cast<std::int16_t>(OtherSide(arrow));
  if (g.OffenseSide != hadBall && recorder::SideIndex(hadBall) != 0) {
    GameSide& loser = g.Side(hadBall);
    Add1(loser.TurnoverTally);
    Add1(loser.TeamTurnovers);
  }
  g.PossessionArrow = g.DefenseSide;

  NarrationContext n(s);
  n.Open(g.Side(g.OffenseSide).NarrationTeamNames);
  const int wordingDraw = n.R(10);
  n.Append(wordingDraw <= 3 ? " will get possession" : " ball");
  n.Side(g.OffenseSide);
  g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);
  return StageExit::Next();
}

// Every field-goal attempt counts for the ten on the floor; a plain miss is also a rebound
// chance for each of them. A fouled miss is no attempt. The miss is asked once, not for each of
// the ten: it is the draws' and would be mispredicted at every player.
template <bool kMiss>
void TallyOnCourtPlayersOf(Session& s) {
  Game& g = s.game;
  GameSide& offense = g.Side(g.OffenseSide);
  GameSide& defense = g.Side(g.DefenseSide);
  RosterBlock& offenseRoster = s.Rosters[static_cast<std::size_t>(g.OffenseSide)];
  RosterBlock& defenseRoster = s.Rosters[static_cast<std::size_t>(g.DefenseSide)];
  for (std::size_t position = 1; position <= 5; ++position) {
    if (const int slot = recorder::SlotIndex(offense.OnCourtLineups[position]); slot != 0) {
      PlayerRecord& player = offenseRoster[slot];
      GamePlayer& game = offense.Players[static_cast<std::size_t>(slot)];
      Add1(player.ShotShareBase);
      Add1(game.OffensivePossessionCounts);
      if constexpr (kMiss) {
        Add1(player.OffensiveReboundPctBase);
        Add1(game.OffensiveReboundChances);
      }
    }
    if (const int slot = recorder::SlotIndex(defense.OnCourtLineups[position]); slot != 0) {
      PlayerRecord& player = defenseRoster[slot];
      GamePlayer& game = defense.Players[static_cast<std::size_t>(slot)];
      Add1(player.BlockPctBase);
      Add1(game.DefensivePossessionCounts);
      if constexpr (kMiss) {
        Add1(player.DefensiveReboundPctBase);
        Add1(game.DefensiveReboundChances);
      }
    }
  }
}

void TallyOnCourtPlayers(Session& s, ResultCase result) {
  if (result > ResultCase::MissedThree) return;
  if (result >= ResultCase::MissedTwo) TallyOnCourtPlayersOf<true>(s);
  else TallyOnCourtPlayersOf<false>(s);
}

}  // namespace

StageExit RecordPossessionAfterPlay(Session& s) {
  Game& g = s.game;
  // Nothing below changes the result code.
  const ResultCase result = ResultCaseOf(g.ResultCode);
  if (!(result == ResultCase::Steal && g.OffenseSide == g.Play.PreviousOffenseSide)) g.MoveUpOutOfBounds = 0;
  SetInboundSpot(s, result);
  if (result == ResultCase::ForcedTimeout) BookForcedTimeout(s);
  if (result == ResultCase::HeldBall) {
    const StageExit exit = SettleHeldBall(s);
    if (exit.kind != StageExit::Kind::Next) return exit;
  }
  TallyOnCourtPlayers(s, result);
  return StageExit::Next();
}

}  // namespace zo
