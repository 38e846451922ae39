// Plays without a shot that the recorder takes apart from the others: the inbound pass of a
// dead ball ("IN-EZ", "IN-5", "IN-OB", "IN-ST"), the step that brings the ball up ("MOVE-UP",
// "MOVE-UP-ST", "MOVE-UP-OB") and clock burning ("BURN"). They go on at the recorder's ending.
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

void OffenseKeepsBall(Game& g) {
  PlayState& play = g.Play;
  play.OffenseKeepsBall = 1;
  g.GameState = "OFFENSE";
  g.InboundSpot = 0;
  g.MoveUpFlags[0] = 0;
  play.BallHandlerSlot = 0;
  play.BallHandlerPosition = 0;
}

// The other side takes the ball out at the mirror of the spot: a frontcourt spot becomes a
// backcourt one (and the ball must be brought up), a backcourt spot a frontcourt one.
void MirrorSpot(Game& g) {
  switch (g.InboundSpot) {
    case 1: g.InboundSpot = 4; g.MoveUpFlags[0] = 1; break;
    case 2: g.InboundSpot = 3; g.MoveUpFlags[0] = 1; break;
    case 3: g.InboundSpot = 2; g.MoveUpFlags[0] = 0; break;
    case 4: g.InboundSpot = 1; g.MoveUpFlags[0] = 0; break;
    default: break;
  }
}

void SetEventCode(Game& g, std::string_view code) { CurrentEventRow(g).EventCode.assign(code); }

void FullShotClockNow(Session& s) { s.game.ShotClock = static_cast<std::int16_t>(FullShotClock(s)); }

// "<defense> ball!": the ball goes over on the out-of-bounds.
void OtherSideBall(Session& s) {
  Game& g = s.game;
  g.ResultCode = "OB";
  SetEventCode(g, "OB");
  TeamLine(s, g.DefenseSide, " ball!");
  NarrationContext(s).Side(g.DefenseSide);
}

// The ball is knocked out of bounds: the offense keeps it 8 times in 10. Returns true when
// it goes over.
bool BallKnockedOut(Session& s, bool setEventCode) {
  Game& g = s.game;
  g.GameState = "DEADBALL-DEFENSE";
  if (setEventCode) SetEventCode(g, "OB");
  const int draw = s.rng().RandomNumber(10);
  if (draw <= 8) {
    if (!setEventCode) g.ResultCode = "IN-OB-OFF";
    TeamLine(s, g.OffenseSide, " maintains possession");
    return false;
  }
  OtherSideBall(s);
  CountPossession(s);
  BookTurnover(s);
  FullShotClockNow(s);
  return true;
}

StageExit RecordInbound(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  const bool easyBackcourt = g.ResultCode == "IN-EZ" && g.InboundSpot > 2;
  if (easyBackcourt) {
    const int silentDraw = s.rng().RandomNumber(10);
    if (silentDraw <= 9) {
      OffenseKeepsBall(g);
      play.InboundsPlay = 0;
      return StageExit::JumpTo(RecorderStage::Ending);
    }
  }
  const int runDraw = s.rng().RandomNumber(3);
  if (runDraw == 1 || g.GameClock < 1200) RunNarrationRoutine(s, &NarrationRoutines::DescribeScoringRun);
  RunNarrationRoutine(s, &NarrationRoutines::DescribeInbounds);
  if (easyBackcourt) Run(s.services.DescribeBringBallUp, s);

  const GameCode code = g.ResultCode;
  if (code == "IN-EZ") {
    OffenseKeepsBall(g);
    play.InboundsPlay = 0;
  } else if (code == "IN-ST") {
    g.ResultCode = "ST";
    SetEventCode(g, "ST");
    CountPossession(s);
    CreditSteal(s);
    BookTurnover(s);
    FullShotClockNow(s);
    if (NoTimeLeft(g)) return EndOfPeriodExit(s);
    g.PlayKind.clear();
    // A steal under the other side's own basket needs no bring-up.
    g.MoveUpFlags[0] = g.InboundSpot == 3 || g.InboundSpot == 4 ? 0 : 1;
    g.InboundSpot = 0;
  } else if (code == "IN-5") {
    g.ResultCode = "TO";
    SetEventCode(g, "TO");
    CountPossession(s);
    BookTurnover(s);
    FullShotClockNow(s);
    if (NoTimeLeft(g)) return EndOfPeriodExit(s);
    g.PlayKind.clear();
    g.GameState = "DEADBALL-DEFENSE";
    MirrorSpot(g);
    FullShotClockNow(s);
  } else if (code == "IN-OB") {
    if (BallKnockedOut(s, false)) {
      if (NoTimeLeft(g)) return EndOfPeriodExit(s);
      g.PlayKind.clear();
      g.GameState = "DEADBALL-DEFENSE";
      MirrorSpot(g);
      SwapPossession(g);
    }
    FullShotClockNow(s);
  }
  return StageExit::JumpTo(RecorderStage::Ending);
}

StageExit RecordMoveUp(Session& s) {
  Game& g = s.game;
  PlayState& play = g.Play;
  RunNarrationRoutine(s, &NarrationRoutines::DescribeMoveUp);
  g.MoveUpFlags[0] = 0;
  const GameCode code = g.ResultCode;
  if (code == "MOVE-UP") {
    OffenseKeepsBall(g);
    return StageExit::JumpTo(RecorderStage::Ending);
  }
  if (code == "MOVE-UP-OB") {
    if (BallKnockedOut(s, true)) {
      if (NoTimeLeft(g)) return EndOfPeriodExit(s);
      g.PlayKind.clear();
      g.GameState = "DEADBALL-DEFENSE";
      g.InboundSpot = 2;
      SwapPossession(g);
    }
  } else if (code == "MOVE-UP-ST") {
    g.InboundSpot = 0;
    if (play.StealerSlot == 0) {  // no stealer named: one of the two guards
      const int position = s.rng().RandomNumber(2);
      play.StealerPosition = static_cast<std::int16_t>(position);
      play.StealerSlot = static_cast<std::int16_t>(IsSide(g.DefenseSide) ? OnCourt(s, g.DefenseSide, position) : 0);
    }
    g.ResultCode = "ST";
    SetEventCode(g, "ST");
    CountPossession(s);
    CreditSteal(s);
    BookTurnover(s);
  } else {
    return StageExit::Next();  // the bring-up became another play: recorded as such
  }
  FullShotClockNow(s);
  if (NoTimeLeft(g)) return EndOfPeriodExit(s);
  g.PlayKind.clear();
  return StageExit::JumpTo(RecorderStage::Ending);
}

StageExit RecordClockBurning(Session& s) {
  Game& g = s.game;
  const int draw = s.rng().RandomNumber(10);
  TeamLine(s, g.OffenseSide, draw <= 2 ? " is milking the clock" : " is burning some clock");
  OffenseKeepsBall(g);
  return StageExit::JumpTo(RecorderStage::Ending);
}

}  // namespace

StageExit RecordDeadBallResult(Session& s) {
  const GameCode& code = s.game.ResultCode;
  if (code.IsOneOf({"IN-EZ", "IN-5", "IN-OB", "IN-ST"})) return RecordInbound(s);
  if (code.IsOneOf({"MOVE-UP", "MOVE-UP-ST", "MOVE-UP-OB"})) return RecordMoveUp(s);
  if (code == "BURN") return RecordClockBurning(s);
  return StageExit::Next();
}

}  // namespace zo
