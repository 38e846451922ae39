#pragma once
// The recorder's stage functions (see engine/Recorder.h for the frame). Each later part
// declares its stage here and names it in DefaultRecorderStages().
#include <string>
#include <string_view>

#include "engine/Recorder.h"

namespace zo {

// Stage 1, preparation: the opening bookkeeping, the result's normalisation, the two rare
// shot events, the per-play state, the exchange of words, the calibration tallies, the ball
// handler's check and name, the bank-shot allowance. Stops when the game is already over.
StageExit PreparePlay(Session& s);

// Stage 3, fast-break bookkeeping: so far the calibration tally of fast-break shots.
StageExit RecordFastBreakBookkeeping(Session& s);

// The calibration tallies of a recorded play (the lead, the ball handler's rating by shot kind,
// the defenders by shot kind and court position). Sets Play.ShotKindIndex.
void TallyCalibration(Session& s);
// The fast-break shot and three tallies.
void TallyFastBreakShot(Session& s);

// Shot kind of a play kind for the calibration tallies: "OFFREB" 1, "DRIVE" 2, "INSIDE" 3,
// "OUTSIDE" 4, "THREE" 5, "FASTBREAK" 6, any other 0.
int CalibrationShotKind(std::string_view playKind);

// Completes a short name that older player files cut at 15 characters (a small data table).
void CompleteCutSurname(std::string& name);

// ---- the result stages: dead-ball results, result statistics, put-backs, lost balls, ending ----

// Stage 2: the inbound plays, the bring-up step and clock burning; they go on at the ending
// (or leave at the end of the period). Any other result goes on with stage 3.
StageExit RecordDeadBallResult(Session& s);

// Stage 11: the statistics of the result, one branch by `ResultCode`. A branch that ends the
// period stops the recording.
StageExit RecordResultBranches(Session& s);
// The branch of a result code (empty: none, or not built yet).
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

}  // namespace zo
