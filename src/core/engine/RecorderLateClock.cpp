// Stage 5 of the recorder: a trapped ball handler's forced time-out, and for every other play
// the remarks about the clock, a loose-ball scramble, the lob, the two-man play, the charge
// check, kick-out passes, fast-break points and the shooting streak.
#include "session/GameAccess.h"
#include "engine/RecorderCommon.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"

namespace zo {

namespace {

void Call(const EngineServices::Routine& routine, Session& s) {
  if (routine) routine(s);
}

// A loose ball and who comes up with it, each on a line opened for it.
void NarrateScramble(NarrationContext& n) {
  n.Open();
  n.Run(&NarrationRoutines::DescribeLooseBall);
  n.Open();
  n.Run(&NarrationRoutines::DescribeLooseBallRecovery);
}

// The lob or alley-oop pass replaces everything written so far: it is the play's first line.
void NarrateLob(NarrationContext& n) {
  PlayState& p = n.play;
  n.lines.ClearLines();
  const int wordsDraw = n.R(10);
  std::string_view words = " with the lob to ";
  if (wordsDraw == 2) words = " lobs it to ";
  else if (wordsDraw >= 3 && wordsDraw <= 5) words = " with the alley-oop to ";
  n.Open(p.AssisterName, words, p.BallHandlerName);
  // An intercepted lob is the passer's lost ball.
  if (p.PassOrigin[1] == 1) {
    p.BallHandlerPosition = static_cast<std::uint8_t>(p.PassOrigin[0]);
    p.BallHandlerSlot = p.AssisterSlot;
    p.BallHandlerName = p.AssisterName;
  }
}

}  // namespace

void NarrateForcedTimeout(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  const PlayState& p = g.Play;

  n.Open();
  const int trapDraw = n.R(10);
  if (trapDraw <= 2) n.Set(g.Side(g.DefenseSide).NarrationTeamNames, " ", n.Phrase(86));
  else if (trapDraw == 3) n.Set("he's trapped");
  else n.Set(n.Phrase(31));
  // The pressure on the ball may have said it already ("in trouble" twice).
  if (n.Count() >= 2 && n.lines.Text(n.Count() - 1) == n.Line()) n.lines.DropLastLine();

  const int looseDraw = n.R(5);
  if (looseDraw == 1) {
    const int looseLine = n.Open();
    n.Run(&NarrationRoutines::DescribeLooseBall);
    const int plainDraw = n.R(5);
    if (plainDraw == 1) n.lines.PlayByPlayLines[static_cast<std::size_t>(looseLine)].assign(n.Phrase(56));
    const int pileDraw = n.R(5);
    if (pileDraw == 1) {
      n.Open();
      n.Run(&NarrationRoutines::DescribePileOnFloor);
    }
    n.Open();
    n.Run(&NarrationRoutines::DescribeLooseBallRecovery);
  }

  n.Open();
  const int timeDraw = n.R(10);
  if (timeDraw <= 3) {
    n.Set(p.BallHandlerName, " calls time");
    n.SpeechCode(88);
  } else if (timeDraw <= 5) {
    n.Set(p.BallHandlerName, " is trying to call a time out");
    n.SpeechCode(88);
    n.Open("and gets the time out");
  } else {
    n.Set(p.BallHandlerName, " has to call a time out");
    n.SpeechCode(88);
  }
  n.Sound(22);
}

void NarrateBeforeResult(Session& s) {
  NarrationContext n(s);
  Game& g = s.game;
  PlayState& p = g.Play;
  const RulesRecord& rules = Rules(s);
  const int offense = g.OffenseSide, defense = g.DefenseSide;

  // Holding for the last shot: a window of the game clock that only a long shot clock has.
  const bool offenseLeads = g.Side(offense).GameScores > g.Side(defense).GameScores;
  if (g.GameState == "OFFENSE" && g.Side(offense).LastShotFlags == 1 && g.LastShotRemarkMade != 1 && g.GameClock > 100 &&
      g.GameClock < 3 * rules.ShotClockSeconds && (!offenseLeads || g.Period < rules.PeriodsPerGame)) {
    const int line = n.Open(n.Phrase(150));
    n.lines.BallPosition(line + 1) = 1;
  }

  const int windDownDraw = n.R(50);
  if (g.GameState == "OFFENSE" && g.GameClock > g.ShotClock && g.ShotClock < windDownDraw + 20) {
    const int firstDraw = n.R(3);
    const int secondDraw = n.R(10);
    if (firstDraw <= 2 || g.ShotClock < secondDraw + 11) n.Run(&NarrationRoutines::DescribeShotClockWindingDown);
  }

  const int nervousDraw = n.R(2);
  const int marginDraw = n.R(3);
  // The clock's window first: it seldom lets the test through to the draws.
  if (g.Period == rules.PeriodsPerGame && g.GameClock > 50 && g.GameClock < 600 && nervousDraw == 1 &&
      recorder::Margin(g) <= marginDraw)
    n.Open(n.Phrase(124));

  const int scrambleDraw = n.R(100);
  if (scrambleDraw == 1 && g.PlayKind != "OFFREB" && (g.ShotClock > 50 || rules.ShotClockSeconds == 0) &&
      p.PassNamed != 1) {
    const int anyResultDraw = n.R(3);
    if (anyResultDraw == 1 || !g.ResultCode.starts_with("G")) NarrateScramble(n);
  }

  // A steal on a lob play is only told as a lob when it intercepted the lob.
  if (p.LobReceiverPosition > 0 && (g.ResultCode != "ST" || p.PassOrigin[1] != 0)) NarrateLob(n);

  if (p.PlayOptionHandler > 0) n.Run(&NarrationRoutines::DescribeDriveOrPass);
  if (g.PlayKind == "DRIVE" && p.PlayOptionHandler == 0 && p.LobReceiverPosition == 0)
    n.Run(&NarrationRoutines::DescribeCharge);

  // Each test reads the result afresh: a kick-out replaces the result and the play kind.
  if (p.PlayOptionHandler == 0 && p.LobReceiverPosition == 0) {
    for (std::string_view kind : {"DRIVE", "INSIDE", "OUTSIDE", "THREE"})
      if (g.ResultCode == "PASS" && g.PlayKind == kind) Call(s.services.TryKickOutPass, s);
    // Too late in the period for a kick-out, the drive still ends in its pass.
    if (g.ResultCode == "PASS" && g.PlayKind == "DRIVE") n.Open("and kicks it back out");
  }

  if (g.PlayKind == "FASTBREAK") {
    std::int16_t& points = g.Side(offense).FastbreakPoints;
    if (g.ResultCode.IsOneOf({"G", "GF"})) points = Saturate<std::int16_t>(points + 2);
    if (g.ResultCode.IsOneOf({"G3", "G3F"})) points = Saturate<std::int16_t>(points + 3);
  }

  Call(s.services.UpdateShootingStreak, s);
}

StageExit RecordPlayNarration(Session& s) {
  if (recorder::InFreeThrowState(s.game)) return StageExit::Next();
  NarrateClockAndPass(s);
  if (s.game.ResultCode == "FORCED-TIMEOUT") {
    NarrateForcedTimeout(s);
    return StageExit::JumpTo(RecorderStage::PossessionAfterPlay);
  }
  NarrateBeforeResult(s);
  CountShotKinds(s);
  NarrateClockKilling(s);
  return StageExit::Next();
}

}  // namespace zo
