#include <algorithm>
#include <cstdlib>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderStages.h"

namespace zo {

namespace {

bool IsMiss(const GameCode& result) { return result == "M" || result == "M3"; }

// The stuck-ball and rim-bounce test of a missed shot: a blocked miss never counts, nor a
// manually entered one; a three only on a 1-in-20 draw (made on every test, in its place).
// The play is read once for both tests: nothing it reads changes between them. The play kind
// is read only after a miss: on the other plays no test can hold.
struct RareShotEventTest {
  explicit RareShotEventTest(const Game& g)
      : missed(IsMiss(g.ResultCode) && !g.Play.ShotBlocked && g.ManualEntryMode != 1),
        twoPointKind(missed && g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE", "DRIVE"})),
        three(missed && g.PlayKind == "THREE") {}
  bool Possible(Session& s) const {
    const int threeDraw = s.rng().RandomNumber(20);
    return missed && (twoPointKind || (three && threeDraw == 1));
  }
  bool missed, twoPointKind, three;
};

// Two players exchanging words: only on a live ball in the half court, with more than two
// minutes of the period played and a minute left, when neither side plays for fouls and both
// have ten players; the sides' worst sportsmanship on the court makes it likelier.
void CheckExchangingWords(Session& s) {
  Game& g = s.game;
  const RulesRecord& rules = Rules(s);
  const int chance = s.rng().RandomNumber(10);
  const int firstPeriodDraw = s.rng().RandomNumber(3);
  bool considered = chance == 1;
  considered = considered && g.InboundSpot < 1 && g.MoveUpFlags[1] != 1;
  considered = considered && (g.GameState == "DEFENSE" || g.GameState == "OFFENSE");
  considered = considered && g.Play.KeepBallFreeThrows != 1;
  considered = considered && !(g.Period == 1 && firstPeriodDraw == 1);
  considered = considered && g.GameClock < rules.MinutesPerPeriod * 600 - 1200 && g.GameClock > 599;
  for (int side = 1; side <= 2; ++side) {
    const GameSide& gs = g.Side(side);
    considered = considered && gs.StealFoulFlags != 1 && gs.QuickFoulChoices == 0 && gs.AvailablePlayerCounts > 9;
  }
  if (!considered) return;

  int lowest[3] = {10, 10, 10};
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      const int slot = OnCourt(s, side, p);
      if (slot == 0) continue;  // nobody there to exchange words
      lowest[side] = std::min<int>(lowest[side], SidePlayer(s, side, slot).SportsmanshipRating);
    }
  RandomSource& rng = s.rng();
  const int a1 = rng.RandomNumber(3), a2 = rng.RandomNumber(3);
  const int b1 = rng.RandomNumber(5), b2 = rng.RandomNumber(6), b3 = rng.RandomNumber(6);
  const int c1 = rng.RandomNumber(10), c2 = rng.RandomNumber(9), c3 = rng.RandomNumber(9);
  const bool testA = lowest[1] <= a1 && lowest[2] <= a2;
  const bool testB = b1 == 1 && lowest[1] <= b2 && lowest[2] <= b3;
  const bool testC = c1 == 1 && lowest[1] <= c2 && lowest[2] <= c3;
  if (!(testA || testB || testC)) return;
  if (s.services.ChooseIncidentPlayers) s.services.ChooseIncidentPlayers(s);
  if (s.services.DescribeExchangingWords) s.services.DescribeExchangingWords(s);
}

// The ball handler must be a player of the offense who may play; otherwise one of the five
// on the court takes his place.
void CheckBallHandler(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  const int offense = g.OffenseSide;
  const bool valid = p.BallHandlerPosition > 0 && p.BallHandlerSlot > 0 && p.BallHandlerSlot <= 30 &&
                     IsOwnPlayer(s, offense, p.BallHandlerSlot) && InactiveFlag(s, offense, p.BallHandlerSlot) != 1;
  if (valid) return;
  p.BallHandlerPosition = static_cast<std::uint8_t>(s.rng().RandomNumber(5));
  p.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(s, offense, p.BallHandlerPosition));
  const PlayerRecord& player = SidePlayer(s, offense, p.BallHandlerSlot);
  p.BallHandlerName = Trim(player.ShortName);
  CompleteCutSurname(p.BallHandlerName);
  const int firstNameDraw = s.rng().RandomNumber(3);
  if (player.UseFirstNameInPbp == 1 && firstNameDraw <= 2) p.BallHandlerName = Trim(player.FirstName);
}

// Whether the shot narration may call the shot off the glass, by the ball handler's spot.
void DecideBankShot(Session& s) {
  Game& g = s.game;
  const int spot = g.Player(g.OffenseSide, g.Play.BallHandlerSlot).ShotSpots;
  int allowed = 1;
  switch (spot) {
    case 201: case 208: case 301: case 302: case 308: case 309:
      allowed = 0;
      break;
    case 204: case 205: case 304: case 305: case 306:
      allowed = s.rng().RandomNumber(10) <= 7 ? 0 : 1;
      break;
    case 303: case 307:
      allowed = s.rng().RandomNumber(10) <= 6 ? 0 : 1;
      break;
    default:
      break;
  }
  g.Play.BankShotAllowed = static_cast<std::int16_t>(allowed);
}

}  // namespace

StageExit PreparePlay(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  if (s.services.FinishPlay) s.services.FinishPlay(s);

  const bool foul = g.ResultCode.starts_with("F") || g.ResultCode.ends_with("F");
  p.DeadBallAfterPlay =
      (g.ResultCode.starts_with("G") || g.ResultCode == "FTG" || (g.PlayKind == "FASTBREAK" && foul)) ? 1 : 0;

  if (g.PlayKind == "HOLD BALL" && g.ResultCode == "TO" && g.ManualEntryMode != 1) g.ResultCode = "ST";

  ResetPlayState(g);
  p.Narration.PeriodEndToldBefore = g.PeriodEndNarratedFlags[static_cast<std::size_t>(std::clamp<int>(g.Period, 0, 99))];

  const RareShotEventTest rareShotEvent(g);
  if (rareShotEvent.Possible(s)) p.ShotStuck = s.rng().RandomNumber(1000) == 1 ? 1 : 0;
  p.RimBounceIn = 0;
  if (rareShotEvent.Possible(s) && p.ShotStuck == 0) p.RimBounceIn = s.rng().RandomNumber(1000) == 1 ? 1 : 0;

  p.ShotAlreadyNarrated = 0;
  g.Lines.ClearLines();
  g.Lines.ClearAnimationCues();
  g.MoveUpFlags[0] = 0;
  g.PreviousInboundSpot = g.InboundSpot;

  if (g.QuickPlayMode != 1) s.gameView().HideReplayFrame();

  CheckExchangingWords(s);
  TallyCalibration(s);
  CheckBallHandler(s);
  CompleteCutSurname(p.BallHandlerName);
  CompleteCutSurname(p.AssisterName);

  // Start values taken from the play.
  p.PeriodSlot = g.Period > Rules(s).PeriodsPerGame ? static_cast<std::int16_t>(5) : g.Period;
  p.PlayBallHandler = {p.BallHandlerSlot, static_cast<std::int16_t>(p.BallHandlerPosition)};
  p.PassAnimationPositions[0] = p.BallHandlerPosition;
  p.PreviousOffenseSide = g.OffenseSide;
  p.PreviousDefenseSide = g.DefenseSide;
  g.ShownPlayState = g.GameState;
  g.LastPlayKind = g.PlayKind;

  DecideBankShot(s);

  p.BallAnimationPosition = 0;
  g.Lines.SetLineSides(g.OffenseSide, 30);
  p.ReactionToCallDue = 0;

  if (g.GameOver || g.GameResultsProcessed) return StageExit::Stop();
  p.ShownResultCode = g.ResultCode;
  return StageExit::Next();
}

void TallyCalibration(Session& s) {
  Game& g = s.game;
  CalibrationTallies& t = g.Calibration;
  t.MarginSum += std::abs(g.Side(1).GameScores - g.Side(2).GameScores);
  t.MarginPlays += 1;

  const int k = CalibrationShotKind(g.PlayKind);
  g.Play.ShotKindIndex = static_cast<std::int16_t>(k);
  const int handler = g.Play.BallHandlerSlot;
  if (k <= 0 || handler <= 0 || handler > 30) return;
  const int offense = g.OffenseSide, defense = g.DefenseSide;
  const PlayerRecord& shooter = SidePlayer(s, offense, handler);
  static constexpr std::uint8_t PlayerRecord::*kRatingByKind[7] = {
      nullptr,
      &PlayerRecord::InsideRating,
      &PlayerRecord::DriveRating,
      &PlayerRecord::InsideRating,
      &PlayerRecord::OutsideRating,
      &PlayerRecord::ThreeRating,
      &PlayerRecord::FastbreakRating,
  };
  t.PlaysByKind[static_cast<std::size_t>(k)] += 1;
  t.RatingSumByKind[static_cast<std::size_t>(k)] += shooter.*kRatingByKind[k];

  int p = 0;
  for (int position = 1; position <= 5 && p == 0; ++position)
    if (OnCourt(s, offense, position) == handler) p = position;
  if (p == 0) return;  // not on the court

  const auto ki = static_cast<std::size_t>(k), pi = static_cast<std::size_t>(p);
  const int defenderSlot = g.Play.DefenderSlot >= 0 && g.Play.DefenderSlot <= 30 ? g.Play.DefenderSlot : 0;
  const PlayerRecord& defender = SidePlayer(s, defense, defenderSlot);
  t.PlaysByKindAndPosition[ki][pi] += 1;
  t.DefenderOutsideSum[ki][pi] += defender.DefenseOutsideRating;
  t.DefenderInsideSum[ki][pi] += defender.DefenseInsideRating;
  // Each attacker's shot option and the slot of the defender matched on him; fast breaks have no
  // matchups to count.
  for (int j = 1; j <= 5; ++j) {
    const auto ji = static_cast<std::size_t>(j);
    const int option = g.Player(offense, OnCourt(s, offense, j)).ShotKinds;
    const int position = g.Side(defense).CurrentMatchups[ji];
    const int guard = position >= 1 && position <= 5 ? OnCourt(s, defense, position) : 0;
    if (option == 1) t.InsideOptionCount[ki][pi] += 1;
    if (guard != defenderSlot) {
      const PlayerRecord& help = SidePlayer(s, defense, guard);
      if (option == 1) {
        t.HelpOnInsideOutsideSum[ki][pi] += help.DefenseOutsideRating;
        t.HelpOnInsideInsideSum[ki][pi] += help.DefenseInsideRating;
      } else if (option == 2 || option == 3) {
        t.HelpOnOutsideOutsideSum[ki][pi] += help.DefenseOutsideRating;
        t.HelpOnOutsideInsideSum[ki][pi] += help.DefenseInsideRating;
      }
    }
    if (k == 6) continue;
    if (guard == defenderSlot) t.MatchupDefenderCount[ki][ji] += 1;
    else if (option == 1) t.HelpInsideCount[ki][ji] += 1;
    else t.HelpOutsideCount[ki][ji] += 1;
  }
}

void TallyFastBreakShot(Session& s) {
  Game& g = s.game;
  if (g.PlayKind != "FASTBREAK") return;
  if (!g.ResultCode.IsOneOf({"G", "GF", "M", "MF", "G3", "G3F", "M3", "M3F"})) return;
  g.Calibration.FastbreakShots += 1;
  // A fouled missed three counts as a fast-break shot but not as a three.
  if (g.ResultCode.IsOneOf({"G3", "G3F", "M3"})) g.Calibration.FastbreakThrees += 1;
}

StageExit RecordFastBreakBookkeeping(Session& s) {
  TallyFastBreakShot(s);
  DecideDefenseBackOnBreak(s);
  return StageExit::Next();
}

}  // namespace zo
