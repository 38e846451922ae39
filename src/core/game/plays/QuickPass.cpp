// The quick pass: the ball handler passes to a teammate before anybody shoots.
#include <string>
#include <tuple>
#include <utility>

#include "data/NumText.h"
#include "engine/PlayCalling.h"
#include "game/plays/PlayChoices.h"
#include "game/plays/PlayChoicesCommon.h"

namespace zo {

using choices::Run;
using choices::SlotAt;

namespace {

// A new ball handler is drawn at most this often; then the last draw stands.
constexpr int kMaxHandlerDraws = 1000;

// The chance in 100 (a real number) that the pass reaches position `t`, before the draw.
double PassChance(Session& s, int t) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int level = g.Play.OpenLevels[static_cast<std::size_t>(t)];
  double c = level == 0 ? 20.0 : (level * 2.5 + 100) / 3.5;

  const int bonusDraw = rng.RandomNumber(3);
  const int levelDraw = rng.RandomNumber(4);
  if (bonusDraw == 1 && level >= levelDraw - 1) c *= 1.3;

  // A receiver who has been shooting far above his real rate is hard to reach.
  const int slot = SlotAt(s, g.OffenseSide, t);
  const int played = g.Player(g.OffenseSide, slot).PlayingTimes;
  const PlayerRecord& receiver = SidePlayer(s, g.OffenseSide, slot);
  const StatLine& real = receiver.Stats[0];
  const StatLine& replay = receiver.Stats[1];
  const StatLine& game = receiver.Stats[2];
  if (played / 600.0 >= 3 && game.FieldGoalsAttempted >= 3) {
    const double realRate = real.FieldGoalsAttempted / (real.Minutes + 1.0);
    const double replayRate = replay.FieldGoalsAttempted / (replay.Minutes + 1.0);
    const double gameRate = game.FieldGoalsAttempted * 600.0 / played;
    for (const bool holds : {replayRate > realRate * 1.05, replayRate > realRate * 1.1, gameRate > realRate * 1.2,
                             gameRate > realRate * 1.4, gameRate > realRate * 1.6})
      if (holds) c *= 0.9;
  }
  return c;
}

// The turnover chance in 100 of a pass that is not made; a human coach who passes far more
// than his team shoots or loses the ball is punished from his fifth quick pass on.
double TurnoverChance(const Session& s, int level) {
  const Game& g = s.game;
  const int off = g.OffenseSide;
  double u = (4 - level) * 5;
  const int passes = g.Side(off).QuickPassCounts;
  if (g.Side(off).HumanCoached() && passes >= 5) {
    const double share = passes / static_cast<double>(TeamGameTurnovers(s, off) + TeamGameFGA(s, off) + 1);
    if (share >= 0.5) u = u * 1.5 + 9;
    else if (share >= 0.35) u = u * 1.3 + 6;
    else if (share >= 0.2) u = u * 1.1 + 3;
  }
  return u;
}

// Draws the ball handler when the pass did not happen and no ball handler is marked yet.
void DrawBallHandler(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  int t = 1;
  for (int round = 0; round < kMaxHandlerDraws; ++round) {
    t = rng.RandomNumber(5);
    const int level = play.OpenLevels[static_cast<std::size_t>(t)];
    const int openDraw = rng.RandomNumber(3);
    const int chanceDraw = rng.RandomNumber(10);
    const int looseDraw = rng.RandomNumber(2);
    const int anyDraw = rng.RandomNumber(100);
    if (level >= openDraw || (chanceDraw == 1 && level >= looseDraw) || anyDraw == 1) break;
  }
  g.QuickPassTarget = static_cast<std::int16_t>(t);
  play.BallHandlerPosition = static_cast<std::uint8_t>(t);
  play.BallHandlerSlot = static_cast<std::int16_t>(SlotAt(s, g.OffenseSide, t));
  play.BallAnimationPosition = static_cast<std::int16_t>(t);
}

// Whether the play-calling grid marks the ball handler: once the shot clock has run more than
// 1.5 seconds (or after a quick pass, which is never offered twice on a possession), unless the
// offense kept the ball at a dead ball.
bool BallHandlerMarked(const Session& s) {
  const Game& g = s.game;
  const int seconds = Rules(s).ShotClockSeconds;
  return seconds > 0 && g.ShotClock + 15 < seconds * 10 && g.Play.OffenseKeepsBall != 1;
}

}  // namespace

std::array<std::string, 6> QuickPassTargetCaptions(const Session& s) {
  const Game& g = s.game;
  std::array<std::string, 6> captions{};
  for (int p = 1; p <= 5; ++p) {
    const int slot = SlotAt(s, g.OffenseSide, p);
    const PlayerRecord& player = SidePlayer(s, g.OffenseSide, slot);
    std::string& text = captions[static_cast<std::size_t>(p)];
    switch (g.Play.OpenLevels[static_cast<std::size_t>(p)]) {
      case 1: text = "*  "; break;
      case 2: text = "** "; break;
      case 3: text = "***"; break;
      default: text = "-  "; break;
    }
    text += " " + s.league.PositionAbbreviations[static_cast<std::size_t>(p)] + " ";
    text += Trim(player.FirstName) + " " + Trim(player.LastName);
    int rating = -1;
    switch (g.Player(g.OffenseSide, slot).ShotKinds) {
      case 1: text += "  - Inside"; rating = player.InsideRating; break;
      case 2: text += "  - Outside"; rating = player.OutsideRating; break;
      case 3: text += "  - Three"; rating = player.ThreeRating; break;
      default: break;  // no shot option: no kind and no rating
    }
    if (rating >= 0) text += " " + (rating > 10 ? std::string("10+") : Str(rating));
  }
  return captions;
}

QuickPassResult QuickPassChosen(Session& s, int target, const ChoiceRoutines& r) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RandomSource& rng = s.rng();
  const int off = g.OffenseSide, def = g.DefenseSide;
  // The grid's ball marker as the offense's prompt showed it (decided from the game, so a
  // watched and an instant game pass alike).
  const bool handlerMarked = BallHandlerMarked(s);

  g.QuickPasserSlot = 0;
  g.QuickPasserSide = 0;
  g.QuickPassReceiverSlot = 0;
  g.QuickPassReceiverSide = 0;
  s.gameView().HideCustomPlayerPanel();
  ++g.PossessionPassCounts[0];
  ++g.Side(off).QuickPassCounts;
  s.gameView().RefreshCourtPicture();
  play.OffenseKeepsBall = 0;
  g.QuickPassMade = 0;

  int t = target;
  if (t < 1 || t > 5) t = rng.RandomNumber(5);
  g.QuickPassTarget = static_cast<std::int16_t>(t);  // the pass goes where the drawn target is
  g.CurrentSlot = static_cast<std::int16_t>(SlotAt(s, off, t));
  const int level = play.OpenLevels[static_cast<std::size_t>(t)];

  const double chance = PassChance(s, t);
  QuickPassOutcome outcome;
  const int passDraw = rng.RandomNumber(100);
  if (passDraw <= chance) {
    outcome = QuickPassOutcome::Pass;
    const int shootDraw = rng.RandomNumber(50);
    if (shootDraw == 1) outcome = QuickPassOutcome::Shoot;
  } else {
    outcome = QuickPassOutcome::NoPass;
    const int shootDraw = rng.RandomNumber(20);
    if (shootDraw == 1) outcome = QuickPassOutcome::Shoot;
    const double u = TurnoverChance(s, level);
    const int turnoverDraw = rng.RandomNumber(100);
    if (turnoverDraw <= u) outcome = QuickPassOutcome::Turnover;
  }

  // The defense's answer: a computer defense first decides whether it fouls late in the game.
  if (g.Side(def).ComputerCoached() || RunsBothDefenses(s)) {
    g.CurrentSide = static_cast<std::int16_t>(def);
    g.PromptedSide = static_cast<std::int16_t>(def);
    Run(r.DecideLateGameFoul, s);
  }
  const int foulDraw = rng.RandomNumber(1000);
  if (g.Side(def).QuickFoulChoices >= 1 && foulDraw <= 999) outcome = QuickPassOutcome::Foul;

  const bool passMissed = outcome == QuickPassOutcome::Turnover || outcome == QuickPassOutcome::NoPass ||
                          outcome == QuickPassOutcome::Shoot;
  if (passMissed && !handlerMarked) DrawBallHandler(s);

  QuickPassResult result;
  result.outcome = outcome;
  switch (outcome) {
    case QuickPassOutcome::Shoot:
      ShootChosen(s, r);
      return result;
    case QuickPassOutcome::Foul:
      play.PassFoul = 1;
      ShootChosen(s, r);
      return result;
    case QuickPassOutcome::Turnover:
      play.PassTurnover = 1;
      ShootChosen(s, r);
      return result;
    case QuickPassOutcome::Pass: {
      const int oldPosition = play.BallHandlerPosition;
      const int oldSlot = SlotAt(s, off, oldPosition);
      play.AssisterPosition = static_cast<std::int16_t>(oldPosition);
      play.AssisterSlot = static_cast<std::int16_t>(oldSlot);
      if (oldSlot > 0) {
        g.QuickPasserSlot = static_cast<std::int16_t>(oldSlot);
        g.QuickPasserSide = static_cast<std::int16_t>(off);
      }
      play.PassAnimationPositions[0] = static_cast<std::int16_t>(oldPosition);
      g.PasserPosition = static_cast<std::int16_t>(oldPosition);
      play.BallHandlerPosition = static_cast<std::uint8_t>(g.QuickPassTarget);
      play.BallHandlerSlot = static_cast<std::int16_t>(SlotAt(s, off, g.QuickPassTarget));
      g.QuickPassReceiverSlot = play.BallHandlerSlot;
      play.BallAnimationPosition = g.QuickPassTarget;
      g.QuickPassReceiverSide = static_cast<std::int16_t>(off);
      play.OffenseKeepsBall = 0;
      g.QuickPassMade = 1;
      break;
    }
    case QuickPassOutcome::NoPass:
      play.PassAnimationPositions[0] = play.BallHandlerPosition;
      g.PasserPosition = play.BallHandlerPosition;
      play.OffenseKeepsBall = 0;
      g.QuickPassMade = 1;
      break;
  }

  // The pass or the hesitation takes time; the offense then decides again.
  play.AfterTimeout = 0;
  play.CalledShotFlag = 1;
  g.ResultCode.clear();
  Run(r.CalculatePlayTime, s);
  play.DefenseResponseDue = 1;
  // A pass that leaves a tenth leaves a play: the clock ends the period only at 0.
  if (g.GameClock - g.PlayTime >= 1) {
    Run(r.RunGameClock, s);
    g.GameState = "OFFENSE";
    g.PlayKind.clear();
    if (Setup(s).CourtSize == 1) s.gameView().PlaceBallWithHandler(s);
    result.scoreboardAfterDriver = true;
    return result;
  }
  // The pass used up the period. Its end is shown in an instant game too: the film and the
  // play-by-play of a game played unseen tell it like a watched one.
  g.Lines.ClearLines();
  g.Lines.ClearSounds();
  Run(r.AnnounceEndOfPeriod, s);
  {
    g.ResultCode.clear();
    // Showing the period's end starts a new play display, which clears the play's facts, the
    // quick pass and the possession's pass count; the game keeps them into the next period.
    const PlayState play0 = play;
    const auto passes = g.PossessionPassCounts;
    const auto passer = std::pair{g.QuickPasserSlot, g.QuickPasserSide};
    const auto receiver = std::pair{g.QuickPassReceiverSlot, g.QuickPassReceiverSide};
    const auto passTarget = g.QuickPassTarget;
    const auto missedFreeThrow = g.IntentionalMissFT;
    Run(r.ShowPlayByPlay, s);
    play = play0;
    g.PossessionPassCounts = passes;
    std::tie(g.QuickPasserSlot, g.QuickPasserSide) = passer;
    std::tie(g.QuickPassReceiverSlot, g.QuickPassReceiverSide) = receiver;
    g.QuickPassTarget = passTarget;
    g.IntentionalMissFT = missedFreeThrow;
  }
  Run(r.RunGameClock, s);
  return result;
}

void QuickPassService(Session& s) { QuickPassChosen(s, s.game.QuickPassTarget); }

}  // namespace zo
