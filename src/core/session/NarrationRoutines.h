#pragma once
// The describers of the other plays' narration that the shot describers call: the foul call
// and its remarks, the reactions, the made and missed shots, dunks, layups, rim events and
// the late-game remarks. The session holds them in a table (`Session::services.Narration`) so
// that each is reached the same way whether it is built yet or not: an empty entry is skipped
// (the caller writes nothing in its place), and tests put their own stand-ins there.
//
// Every built describer has its entry in DefaultNarrationRoutines(); a describer that needs
// another one not listed adds its entry here.
namespace zo {

struct Session;

struct NarrationRoutines {
  using Routine = void (*)(Session&);

  // ---- fouls and calls ----
  Routine DecideHardFoul = nullptr;          // decides HardFoul; writes no line
  Routine DescribeFoulCall = nullptr;        // on the current line: who is called for the foul
  Routine DescribeWeakCallRemark = nullptr;  // new lines: a remark on a weak call
  Routine DescribeBeggingForCall = nullptr;  // on the current line (may add lines)
  Routine DescribeReactionToCall = nullptr;  // new lines: a player's reaction

  // ---- the shot ----
  Routine DescribeSpinMove = nullptr;       // new line, once per play
  Routine DescribeToughShot = nullptr;      // new line, now and then
  Routine DescribeBuzzerBeater = nullptr;   // new lines: the shot at the horn
  Routine DescribeGoAheadBasket = nullptr;  // new lines: "for the lead"
  Routine DescribeTyingBasket = nullptr;    // new lines: "for the tie"
  Routine DescribeLayup = nullptr;          // rewrites the current line as a layup
  Routine DescribeDunk = nullptr;           // new line: the dunk; marks the basket

  // ---- the result (each starts on the line the caller has opened) ----
  Routine DescribeMadeShot = nullptr;
  Routine DescribeMissedShot = nullptr;
  Routine DescribeMissedDunk = nullptr;  // opens its own line
  Routine DescribeGoaltending = nullptr;
  Routine DescribeBallStuckOnRim = nullptr;
  Routine DescribeBasketInterference = nullptr;

  // ---- drives, threes, fast breaks, free throws and rebounds ----
  // The describers themselves (narration/Describers.h), for the result recorder to call.
  Routine DescribeDriveShot = nullptr;
  Routine DescribeThreePointShot = nullptr;
  Routine DescribeFastbreakShot = nullptr;
  Routine DescribeFreeThrows = nullptr;
  Routine DescribeRebound = nullptr;
  // What the rebound narration calls.
  Routine DescribeReplayReview = nullptr;      // new lines: the officials review the play
  // The crowd's reaction to an offensive rebound, queued on the current last line.
  Routine QueueLooseBallCrowdReaction = nullptr;
  // ---- steals, passes to the shooter, two-man plays, runs and the clock ----
  // Called by the steal and assist-pass narration:
  Routine SetRandomLineStyle = nullptr;        // writes no line: maybe a court sound on the current line
  Routine DescribeDiveForLooseBall = nullptr;  // on the current line (may add a line)
  // The describers themselves (narration/Describers.h), for the play result recorder and the
  // end-of-period announcer to call.
  Routine DescribeSteal = nullptr;
  Routine DescribeAssistPass = nullptr;
  Routine DescribeDriveOrPass = nullptr;
  Routine DescribeScoringRun = nullptr;
  Routine DescribeClockKilling = nullptr;  // on the line the caller opened
  Routine DescribeCannotFoul = nullptr;    // on the line the caller opened
  Routine DescribeLastShot = nullptr;      // from the line the caller opened
  // ---- the other results, as the recorder's result stages call them (each opens its own
  // lines) ----
  // (also "ST": DescribeSteal above)
  Routine DescribeTurnover = nullptr;       // "TO"
  Routine DescribeOffensiveFoul = nullptr;  // "OF"
  // (the rebound: DescribeRebound above; it sets `ReboundFirstLine` and `ReboundBattedBack`)
  Routine DescribeOffenseReset = nullptr;  // after an offensive rebound; sets `OffensiveReboundReset`
  Routine DescribeInbounds = nullptr;      // "IN-EZ", "IN-5", "IN-ST", "IN-OB"
  Routine DescribeMoveUp = nullptr;        // "MOVE-UP", "MOVE-UP-ST", "MOVE-UP-OB"

  // ---- called by the play result recorder ----
  // Each opens its own lines unless it says "on the line the caller opened".
  // Before the play's outcome (also the scoring run, the assist pass, the two-man play and
  // the clock remarks above):
  Routine DescribePressureTrouble = nullptr;  // the press and the trouble it gives the offense
  Routine DescribeOutletAndBreak = nullptr;   // the outlet pass and the break
  Routine DescribePassToShooter = nullptr;    // the pass that leads to an unassisted shot
  Routine DescribeLooseBall = nullptr;          // on the line the caller opened
  Routine DescribeLooseBallRecovery = nullptr;  // on the line the caller opened
  Routine DescribePileOnFloor = nullptr;        // on the line the caller opened
  Routine DescribeShotClockWindingDown = nullptr;
  Routine DescribeCharge = nullptr;        // a charge or a flop on a drive
  // The outcome (the shot describers are above):
  Routine DescribeDeflection = nullptr;
  Routine DescribeShotClockViolation = nullptr;
  Routine DescribeNonShootingFoul = nullptr;
  Routine DescribeDoubleFoul = nullptr;
  Routine DescribeDelay = nullptr;
  Routine DescribeJumpBall = nullptr;
  // After it:
  Routine DescribeFlagrantFoul = nullptr;  // the replay review of a possible flagrant foul
  Routine DescribeAssist = nullptr;        // the assist line of a called shot
  // The announcer's spoken sentences (no lines).
  Routine SpeakScore = nullptr;
  Routine SpeakFoul = nullptr;

  // ---- around the shot: loose balls, court sounds ----

  // ---- the other plays: fouls, stoppages, turnovers, loose balls, passes, inbounds ----
  // The describers of narration/Describers.h that the play result recorder calls. Each opens
  // its own lines unless it says "on the line the caller opened".
  Routine DescribeBringBallUp = nullptr;

  // ---- the end of a period ----
  Routine SpeakPeriodEnd = nullptr;  // the announcer's spoken score (no lines)
};

}  // namespace zo
