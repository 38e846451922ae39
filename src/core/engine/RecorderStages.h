#pragma once
#include "data/PlayerNames.h"
// The recorder's stage functions (see engine/Recorder.h for the frame). Each stage is declared
// here and named at its place in DefaultRecorderStages().
#include <string>
#include <string_view>

#include "engine/Recorder.h"

namespace zo {

// Stage 1, preparation: the opening bookkeeping, the result's normalisation, the two rare
// shot events, the per-play state, the exchange of words, the calibration tallies, the ball
// handler's check and name, the bank-shot allowance. Stops when the game is already over.
StageExit PreparePlay(Session& s);

// Stage 3, fast-break bookkeeping: the calibration tally of fast-break shots, then whether the
// defense got back.
StageExit RecordFastBreakBookkeeping(Session& s);

// The calibration tallies of a recorded play (the lead, the ball handler's rating by shot kind,
// the defenders by shot kind and court position). Sets Play.ShotKindIndex.
void TallyCalibration(Session& s);
// The fast-break shot and three tallies.
void TallyFastBreakShot(Session& s);

// Shot kind of a play kind for the calibration tallies: "OFFREB" 1, "DRIVE" 2, "INSIDE" 3,
// "OUTSIDE" 4, "THREE" 5, "FASTBREAK" 6, any other 0. The shot chances tell the kinds apart by
// the same numbers.
constexpr int CalibrationShotKind(std::string_view playKind) {
  if (playKind == "OFFREB") return 1;
  if (playKind == "DRIVE") return 2;
  if (playKind == "INSIDE") return 3;
  if (playKind == "OUTSIDE") return 4;
  if (playKind == "THREE") return 5;
  if (playKind == "FASTBREAK") return 6;
  return 0;
}


// ---- the result stages: dead-ball results, result statistics, put-backs, lost balls, ending ----

// Stage 2: the inbound plays, the bring-up step and clock burning; they go on at the ending
// (or leave at the end of the period). Any other result goes on with stage 3.
StageExit RecordDeadBallResult(Session& s);

// Stage 11: the statistics of the result, one branch by `ResultCode`. A branch that ends the
// period stops the recording.
StageExit RecordResultBranches(Session& s);
// The branch of a result code (empty: the code has none).
RecorderStageFn ResultBranchFor(std::string_view code);
// The branches: made baskets "G", "G3"; shots with a shooting foul "GF", "G3F", "MF", "M3F";
// missed twos "M" and threes "M3" with their rebound; free throws "FTG", "FTM"; steals,
// turnovers and offensive fouls "ST", "TO", "OF".
StageExit RecordMadeBasket(Session& s);
StageExit RecordShotWithFoul(Session& s);
StageExit RecordMissedTwo(Session& s);
StageExit RecordMissedThree(Session& s);
StageExit RecordFreeThrow(Session& s);
StageExit RecordTurnover(Session& s);

// Stage 12: a tip straight back up after an offensive rebound taken inside; stops after one.
StageExit RecordPutBack(Session& s);

// Stage 13: a rebounder who loses the ball at once, then the remark late in a decided game.
StageExit RecordLostBallAndBlowout(Session& s);

// Stage 14: the end-of-period check, the state the next possession starts in, players back
// from a temporary injury, the old free-throw rules.
StageExit RecordEnding(Session& s);
// ---- stages 3 to 11: the play's lead-in, its narration, fouls, tallies and possession ----

// Stage 3 (after the fast-break tally): on a fast break, whether the defense got back.
void DecideDefenseBackOnBreak(Session& s);

// Stage 4, lead-in: the starting lineups of a new period, the held-over entry line, the ball
// handler's display name, the press line, the outlet, the assisted-shot decision, the scoring
// run, the bring-up and set-up lines and the assist overrides.
StageExit RecordLeadIn(Session& s);
// Whether the coming shot counts as assisted (`AssistedShot`): the era's share of assisted
// baskets, the shooter's passing and a pull of a teammate's replay assist rate toward his real
// one.
void DecideAssistedShot(Session& s);

// Stage 5, outside the free-throw states: the called assist, the sub-second clock line and the
// pass narration; then a forced time-out's lines (going on at PossessionAfterPlay) or the
// late-clock lines, scrambles, the lob, the two-man play, the charge, kick-out passes,
// fast-break points and the shooting streak, the shot-kind counters and the clock killing.
StageExit RecordPlayNarration(Session& s);
// Its parts, in their order.
void NarrateClockAndPass(Session& s);
void NarrateForcedTimeout(Session& s);
void NarrateBeforeResult(Session& s);
void CountShotKinds(Session& s);
void NarrateClockKilling(Session& s);

// Stage 6: the two teams' possession counters.
StageExit RecordPossessionCounters(Session& s);

// Stage 7: the describer of the play's outcome, and a foul before a half-court shot narrated
// as a shot that is waved off.
StageExit NarrateResult(Session& s);

// Stage 8: the score sentence, the crowd's reaction, the called-pass assist line and, in
// instant games, the reaction to the call.
StageExit GivePostShotCues(Session& s);

// Stage 9: flagrant fouls and ejections, the foul count and free-throw award lines (long
// narration only) with the free-throw tally, the shooting-streak line, the assist count line,
// the matchup tallies and the blocked shot.
StageExit RecordFoulsAndTallies(Session& s);
void DecideFlagrantFoul(Session& s);
// Returns whether a free-throw award line was written.
bool NarrateFoulAndAward(Session& s);
void NarrateFreeThrowTally(Session& s);
void NarrateShootingStreak(Session& s);
void RecordAssistAndBlock(Session& s);

// Stage 10: the inbound spot and bring-up need, a forced time-out's booking, a held ball, and
// the on-court players' shot and rebound tallies. A held ball with no time left ends the
// period.
StageExit RecordPossessionAfterPlay(Session& s);

// Stage 11, the branches of the fouls away from a shot ("F0", "F1", "F2", "F1-1", "F3-2") and
// of the dead balls "OB", "NOSHOT", "SHOTCLOCK" and "HOLD BALL". `RecordFoulOrDeadBallResult`
// picks between the two by `ResultCode` (any other code: nothing, and the recording goes on).
StageExit RecordFoulOrDeadBallResult(Session& s);
StageExit RecordFoulWithoutShot(Session& s);
StageExit RecordDeadBall(Session& s);

// The line that ends a period on a held ball: "end of the 1st quarter", "Game Over",
// "Overtime" ...; empty for a period count that has no such line.
std::string EndOfPeriodText(const Session& s);

}  // namespace zo
