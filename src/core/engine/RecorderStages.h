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

}  // namespace zo
