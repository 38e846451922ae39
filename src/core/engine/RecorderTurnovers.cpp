// Steals ("ST"), turnovers ("TO") and offensive fouls ("OF").
#include <algorithm>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/RecorderShared.h"
#include "narration/NarrationRoutines.h"
#include "engine/RecorderStages.h"

namespace zo {

using namespace recorder;

namespace {

// Crowd reactions need the sound setting, a nonzero volume and a game outside quick play; both the
// steal and lost-ball paths ask this before queueing one.
bool CrowdReactionsOn(const Session& s) {
  return Setup(s).SoundEffects == 1 && Setup(s).CrowdReactionVolume != 0 && s.game.QuickPlayMode == 0;
}

// The caller's text brings its own leading space, so 5 and " Steals" read "5 Steals". A nonzero
// slot in StarPlayer[0] marks the pop-up as taken.
void SetStarPlayer(PlayState& play, int slot, int side, int count, std::string_view what) {
  play.StarPlayer = {static_cast<std::int16_t>(slot), static_cast<std::int16_t>(side)};
  play.StarPlayerText.clear();
  AppendNumber(play.StarPlayerText, count);
  play.StarPlayerText.append(what);
}

// A big night of steals (or of turnovers) fills the star-player pop-up: the fifth always,
// each one after it now and then.
void CheckStealAndTurnoverStars(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  // An earlier claim on this play stands, and leaving here also skips both draws below.
  if (play.StarPlayer[0] != 0) return;
  RandomSource& rng = s.rng();
  const int steals = GameStat(s, g.DefenseSide, play.StealerSlot, &StatLine::Steals);
  // Drawn before the count is looked at, so the random stream moves on equally whatever the count.
  const int stealDraw = rng.RandomNumber(3);
  if (steals == 5 || (steals > 5 && stealDraw == 1)) {
    SetStarPlayer(play, play.StealerSlot, g.DefenseSide, steals, " Steals");
    return;
  }
  const int turnovers = GameStat(s, g.OffenseSide, play.BallHandlerSlot, &StatLine::Turnovers);
  const int turnoverDraw = rng.RandomNumber(4);
  if (turnovers == 5 || (turnovers > 5 && turnoverDraw == 1))
    SetStarPlayer(play, play.BallHandlerSlot, g.OffenseSide, turnovers, " Turnovers");
}

StageExit RecordSteal(Session& s) {
  Game& g = s.game;
  Run(s.services.FindStealer, s);
  RunNarrationRoutine(s, &NarrationRoutines::DescribeSteal);
  if (CrowdReactionsOn(s)) Run(s.services.QueueOffenseCrowdReaction, s);
  CreditSteal(s);
  BookTurnover(s);
  CheckStealAndTurnoverStars(s);
  // Set ahead of the time check, so the clock is full even when the period ends on this steal.
  g.ShotClock = static_cast<std::int16_t>(FullShotClock(s));
  if (NoTimeLeft(g)) return EndOfPeriodExit(s);
  g.PlayKind.clear();
  return StageExit::Next();
}

StageExit RecordLostBall(Session& s) {
  Game& g = s.game;
  RunNarrationRoutine(s, &NarrationRoutines::DescribeTurnover);
  if (CrowdReactionsOn(s)) Run(s.services.QueueOffenseCrowdReaction, s);
  BookTurnover(s);
  if (NoTimeLeft(g)) return EndOfPeriodExit(s);
  g.PlayKind.clear();
  return StageExit::Next();
}

// The free-throw shooter of the side fouled by a charge: mostly the player who guarded the
// fouler, taken by his real-season rebounds (each try accepts him with rebounds + 1 in 1200).
// After kMaxHandlerTries refusals the last player drawn shoots.
void FindChargeShooter(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const int offense = g.OffenseSide;
  RandomSource& rng = s.rng();
  // Slot 0 means no occupied position has been drawn yet.
  int lastPosition = 0, lastSlot = 0;
  for (int tries = 0; tries < kMaxHandlerTries; ++tries) {
    int position = rng.RandomNumber(5);
    const int guardDraw = rng.RandomNumber(10);
    if (guardDraw <= 9 && play.OffBallFoul != 1) {
      // BallHandlerPosition still belongs to the fouler here; the clamp keeps it a valid matchup
      // index.
      const int fouler = std::clamp<int>(play.BallHandlerPosition, 0, kCourtPositions - 1);
      const int guard = g.Side(g.DefenseSide).CurrentMatchups[static_cast<std::size_t>(fouler)];
      // A matchup outside 1 to 5 leaves the randomly drawn position in force.
      if (guard >= 1 && guard <= 5) position = guard;
    }
    const int c = OnCourt(s, offense, position);
    const int draw = rng.RandomNumber(1200);
    if (!IsPlayerSlot(c)) continue;
    lastPosition = position;
    lastSlot = c;
    // With 599 real-season rebounds he is accepted on draws up to 600, half the tries.
    if (draw <= SidePlayer(s, offense, c).Stats[0].Rebounds + 1) break;
  }
  // Reached with 0 only if no try met an occupied position: the lowest occupied one is taken, and
  // with none both values stay 0.
  if (lastSlot == 0)
    for (int p = 1; p <= 5 && lastSlot == 0; ++p)
      if (IsPlayerSlot(OnCourt(s, offense, p))) {
        lastPosition = p;
        lastSlot = OnCourt(s, offense, p);
      }
  play.BallHandlerSlot = static_cast<std::int16_t>(lastSlot);
  play.BallHandlerPosition = static_cast<std::uint8_t>(lastPosition);
}

StageExit RecordOffensiveFoul(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const RulesRecord& rules = Rules(s);
  g.InboundSpot = 4;
  RunNarrationRoutine(s, &NarrationRoutines::DescribeOffensiveFoul);

  // Copied now because SwapPossession changes the sides and FindChargeShooter overwrites
  // BallHandlerSlot with the shooter.
  play.FoulerSlot = play.BallHandlerSlot;
  play.FoulerSide = g.OffenseSide;
  // This foul is added to his line only further down, hence the + 1: with 3 on record the text
  // tells of the fourth.
  const int count = GameStat(s, play.FoulerSide, play.FoulerSlot, &StatLine::PersonalFouls) + 1;
  play.FoulOrdinalText.assign(OrdinalWord(s, count));
  const bool ejected = IsGamePlayer(play.FoulerSide, play.FoulerSlot) && g.Player(play.FoulerSide, play.FoulerSlot).EjectedFlags != 0;
  if (!ejected) {
    play.FoulerName = play.BallHandlerName;
    FoulCountLine(s, count, false);
  }
  const bool teamFoul = rules.OffensiveFoulTeamFoul == 1;
  if (teamFoul && IsSide(play.FoulerSide)) Add(g.Side(play.FoulerSide).TeamFouls, 1);
  BookTurnover(s);
  AddGameStat(s, play.FoulerSide, play.FoulerSlot, &StatLine::PersonalFouls);

  // From here OffenseSide is the fouled side, as FindChargeShooter expects; the fouler is reached
  // through FoulerSide.
  SwapPossession(g);
  g.PlayKind.clear();
  if (!teamFoul) return StageExit::Next();

  const int teamFouls = IsSide(play.FoulerSide) ? g.Side(play.FoulerSide).TeamFouls : 0;
  // TeamFouls already includes this foul: with a limit of 5, the side's fifth gets here. If
  // neither rule applies, ResultCode stays as it was.
  if (teamFouls >= rules.FoulLimit1) {
    if (rules.OffensiveFoulOnePlusOne == 1) g.ResultCode = "F1-1";
  } else if (rules.OffensiveFoulShotBeforePenalty == 1) {
    g.ResultCode = "F1";
  }
  FindChargeShooter(s);
  FreeThrowAwardLine(s);
  return StageExit::Next();
}

}  // namespace

// Any code other than "ST" or "TO" takes the offensive-foul path, with no test for "OF".
StageExit RecordTurnover(Session& s) {
  const GameCode& result = s.game.ResultCode;
  if (result == "ST") return RecordSteal(s);
  if (result == "TO") return RecordLostBall(s);
  return RecordOffensiveFoul(s);
}

}  // namespace zo
