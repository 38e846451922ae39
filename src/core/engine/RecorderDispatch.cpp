// Stages 7 and 8 of the recorder: the describer of the play's outcome, a foul before a
// half-court shot told as a waved-off shot, and the cues after the shot (score sentence,
// crowd, the called-pass assist, the reaction to the call).
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "narration/ShortShotNarration.h"

namespace zo {

using recorder::IsFoulWithoutShot;

namespace {

void Call(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// The crowd's reactions are only queued for a game on the screen with its sounds on.
bool CrowdReactionsOn(const Session& s) {
  const SettingsRecord& setup = Setup(s);
  return setup.SoundEffects == 1 && setup.CrowdReactionVolume > 0 && s.game.QuickPlayMode == 0;
}

// One foul in seven on a half-court shot comes before the shot: the shot is told going in or
// off the rim, and the foul lines then wave it off.
void DecideFoulBeforeShot(NarrationContext& n) {
  Game& g = n.g;
  PlayState& p = n.play;
  if (!g.PlayKind.IsOneOf({"INSIDE", "OUTSIDE", "THREE"})) return;
  const int beforeShotDraw = n.R(7);
  if (beforeShotDraw != 1 || g.Side(g.DefenseSide).QuickFoulChoices != 0 || p.EarlyOffense == 1 ||
      !IsFoulWithoutShot(g.ResultCode))
    return;
  if (g.PlayKind == "INSIDE") DescribeInsideShot(n.s);
  else if (g.PlayKind == "OUTSIDE") DescribeOutsideShot(n.s);
  else n.Run(&NarrationRoutines::DescribeThreePointShot);
  n.Set(n.Phrase(46));
  n.Event(g.PlayKind == "THREE" ? 3 : 2);
  p.ShotAttemptShown = 1;
  const int rimDraw = n.R(2);
  if (rimDraw == 1) {
    n.Set(n.Phrase(44));
    n.Event(0);
    p.ShotAttemptShown = 0;
  }
  p.ShotWavedOff = 1;
}

void NarrateWavedOffShot(NarrationContext& n) {
  const std::string& fouler = n.play.FoulerName;
  n.Open();
  const int waveDraw = n.R(10);
  if (waveDraw <= 3) n.Set("the shot is being waved off");
  else if (waveDraw <= 5) n.Set("but the shot is being waved off");
  else n.Set("they are waving the shot off");
  n.Open();
  const int callDraw = n.R(10);
  if (callDraw <= 3) n.Set(fouler, " was called for a foul");
  else if (callDraw <= 5) n.Set(fouler, " was called for a foul before the shot");
  else n.Set("a foul was called on ", fouler);
}

// The two-point shot by its play kind ("G", "GF", "M", "MF"); another kind is not told here.
void NarrateTwoPointShot(NarrationContext& n) {
  const GameCode& kind = n.g.PlayKind;
  if (kind == "INSIDE") DescribeInsideShot(n.s);
  else if (kind == "OUTSIDE") DescribeOutsideShot(n.s);
  else if (kind == "DRIVE") n.Run(&NarrationRoutines::DescribeDriveShot);
  else if (kind == "OFFREB") DescribeOffensiveReboundShot(n.s);
  else if (kind == "FASTBREAK") n.Run(&NarrationRoutines::DescribeFastbreakShot);
  // A kick-out's receiver set for no shot of his own keeps the play a three's while his shot
  // counts two: its describers would draw, so it is told in the short form, which draws nothing.
  else if (kind == "THREE") DescribeShortShot(n, {" scores from outside", " misses from outside", " blocks outside shot by ", false, true});
}

}  // namespace

StageExit NarrateResult(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  const GameCode& r = g.ResultCode;

  if (r == "OB") n.Run(&NarrationRoutines::DescribeDeflection);
  else if (r == "SHOTCLOCK") n.Run(&NarrationRoutines::DescribeShotClockViolation);
  else if (r == "NOSHOT") {
    n.Open();
    n.Run(&NarrationRoutines::DescribeLastShot);
    if (n.LineIsBlank()) n.lines.TakeBackLine();  // nothing left to say: no empty line
  }

  DecideFoulBeforeShot(n);

  if (r == "DELAY") {
    g.GameState = "DEADBALL-DEFENSE";
    n.Run(&NarrationRoutines::DescribeDelay);
  } else if (r == "2XPF") {
    g.ShotClock = static_cast<std::int16_t>(Rules(s).ShotClockSeconds * 10);
    g.GameState = "DEADBALL-DEFENSE";
    n.Run(&NarrationRoutines::DescribeDoubleFoul);
  } else if (r.IsOneOf({"G", "GF", "M", "MF"})) {
    NarrateTwoPointShot(n);
  } else if (r.IsOneOf({"G3", "G3F", "M3", "M3F"})) {
    n.Run(&NarrationRoutines::DescribeThreePointShot);
  } else if (r.IsOneOf({"FTM", "FTG"})) {
    n.Run(&NarrationRoutines::DescribeFreeThrows);
  } else if (IsFoulWithoutShot(r)) {
    if (g.Play.ShotWavedOff == 1) NarrateWavedOffShot(n);
    else n.Run(&NarrationRoutines::DescribeNonShootingFoul);
    if (CrowdReactionsOn(s)) Call(s.services.QueueDefenseCrowdReaction, s);
  }
  return StageExit::Next();
}

StageExit GivePostShotCues(Session& s) {
  Game& g = s.game;
  PlayState& p = g.Play;
  const GameCode& r = g.ResultCode;

  // The game's settings and the play's call are asked before the result: they seldom let the
  // test through to the code, whose text the draws decide.
  if (g.QuickPlayMode == 0 && r.starts_with("G")) RunNarrationRoutine(s, &NarrationRoutines::SpeakScore);
  if (CrowdReactionsOn(s) && r.IsOneOf({"G", "GF", "M", "MF", "G3F", "M3", "G3", "M3F", "FTM", "FTG"}))
    Call(s.services.QueueShotCrowdReaction, s);
  if (p.CalledShotFlag == 1 && p.AssistedShot && r.IsOneOf({"G", "GF"}))
    RunNarrationRoutine(s, &NarrationRoutines::DescribeAssist);

  // The reaction to the call is drawn here whether the game is shown or instant, so that
  // watching a game never changes it.
  {
    p.ReactionToCallDue = 0;
    int odds = 250;
    if (r.IsOneOf({"F0", "F1", "F2", "F3-2", "OF", "MF", "M3F", "GF", "G3F"})) odds = 2;
    else if (r == "TO") odds = 30;
    const int reactionDraw = s.rng().RandomNumber(odds);
    if (reactionDraw == 1) p.ReactionToCallDue = 1;
    if (p.ReactionToCallDue == 1) RunNarrationRoutine(s, &NarrationRoutines::DescribeReactionToCall);
  }
  return StageExit::Next();
}

}  // namespace zo
