#pragma once
// The closing phase of a play, once its result is known (drawn by the engine or taken from the
// manual-entry panel): the clock-burning rewrite, the manual blocked-shot pick, free-throw
// streaks, the scoring log, the play time and the event row, the crowd's chant cue, the
// recording, the narration, a missed put-back, the clocks, the next state and the hand-offs
// (internet update, autosave, fouled-out players, redraws).
namespace zo {

struct Session;

// The two manual-entry results that replace a play ("Technical" with keep-ball free throws
// pending, "INJURY"). Returns true when the play goes on with the manual result in
// `ResultCode`, false when it ended here.
bool TakeManualEntryResult(Session& s);

// A clock-burning play ("BURN") turns its result into "BURN", and then perhaps into
// "SHOTCLOCK" or "NOSHOT" when the shot clock or the period runs out. Engine plays only.
void ApplyClockBurning(Session& s);

// Everything from the manual blocked-shot pick to the final redraw. Returns early when the
// period ended on a missed free throw ("ENDPERIOD") or the clocks started a jump ball.
void RunAfterResult(Session& s);

// Fouled-out players leave the court; an empty position (of a side with five available) or a
// player standing twice calls for the computer substitutions of both sides. After every play,
// and at the start of an overtime.
void CheckLineups(Session& s);

// A basket ("G...") or a made free throw opens its entry of the scoring log (the last entry is
// reused once the log is full): scorer, side, period, the kind of basket and the scorer's
// points; the clock and the score follow once the play is recorded.
void OpenScoringLogEntry(Session& s);

// The score text of the event log: the visitor's points right-aligned in three characters,
// "-", the home points ("  7-12").
void WriteEventScore(Session& s);

}  // namespace zo
