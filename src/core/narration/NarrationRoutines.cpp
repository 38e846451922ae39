/*
 * Builds the table that connects each narration step to the free function that performs it.
 * Building it runs no describer: the assignments only store function pointers, so their order has
 * no effect. A caller later names an entry through a pointer to member, and RunNarrationRoutine
 * reads that entry from the session's table and calls it with the session. Describers reach one
 * another through the table, so replacing one entry changes the step for every caller that goes
 * through it.
 */
#include "narration/NarrationRoutines.h"

#include "session/Session.h"
#include "narration/Announcements.h"
#include "narration/Describers.h"

namespace zo {

NarrationRoutines DefaultNarrationRoutines() {
  // An entry not assigned below keeps the default that the struct gives it.
  NarrationRoutines routines;
  // ---- the announcer's spoken sentences ----
  routines.SpeakScore = SpeakScore;
  // The left name is the table's member, the right one the free function in zo. The two can share
  // a name because this builder is not itself a member of the struct.
  routines.SpeakFoul = SpeakFoul;
  routines.SpeakPeriodEnd = SpeakPeriodEnd;
  // Every built describer has its entry here.
  // ---- drives, threes, fast breaks, free throws and rebounds ----
  routines.DescribeDriveShot = DescribeDriveShot;
  routines.DescribeThreePointShot = DescribeThreePointShot;
  routines.DescribeFastbreakShot = DescribeFastbreakShot;
  routines.DescribeFreeThrows = DescribeFreeThrows;
  routines.DescribeRebound = DescribeRebound;
  // ---- steals, passes to the shooter, two-man plays, runs and the clock ----
  routines.DescribeSteal = DescribeSteal;
  routines.DescribeAssistPass = DescribeAssistPass;
  routines.DescribeDriveOrPass = DescribeDriveOrPass;
  routines.DescribeScoringRun = DescribeScoringRun;
  routines.DescribeClockKilling = DescribeClockKilling;
  routines.DescribeCannotFoul = DescribeCannotFoul;
  routines.DescribeLastShot = DescribeLastShot;
  // ---- the other plays: fouls, stoppages, results, turnovers, loose balls, passes, inbounds ----
  routines.DecideHardFoul = DecideHardFoul;
  routines.DescribeFoulCall = DescribeFoulCall;
  routines.DescribeWeakCallRemark = DescribeWeakCallRemark;
  routines.DescribeBeggingForCall = DescribeBeggingForCall;
  routines.DescribeReactionToCall = DescribeReactionToCall;
  routines.DescribeSpinMove = DescribeSpinMove;
  routines.DescribeToughShot = DescribeToughShot;
  // May add lines of its own after the shot line, so DescribeOutsideShot notes the shot's line
  // number before running this entry.
  routines.DescribeBuzzerBeater = DescribeBuzzerBeater;
  routines.DescribeGoAheadBasket = DescribeGoAheadBasket;
  routines.DescribeTyingBasket = DescribeTyingBasket;
  routines.DescribeLayup = DescribeLayup;
  routines.DescribeDunk = DescribeDunk;
  // The outside shot sets SwishShot before running this entry and reads ShotAlreadyNarrated
  // straight after it.
  routines.DescribeMadeShot = DescribeMadeShot;
  routines.DescribeMissedShot = DescribeMissedShot;
  routines.DescribeMissedDunk = DescribeMissedDunk;
  routines.DescribeGoaltending = DescribeGoaltending;
  routines.DescribeBallStuckOnRim = DescribeBallStuckOnRim;
  routines.DescribeBasketInterference = DescribeBasketInterference;
  routines.DescribeReplayReview = DescribeReplayReview;
  routines.DescribeDiveForLooseBall = DescribeDiveForLooseBall;
  routines.SetRandomLineStyle = SetRandomLineStyle;
  routines.DescribeNonShootingFoul = DescribeNonShootingFoul;
  routines.DescribeCharge = DescribeCharge;
  routines.DescribeOffensiveFoul = DescribeOffensiveFoul;
  routines.DescribeDoubleFoul = DescribeDoubleFoul;
  routines.DescribeFlagrantFoul = DescribeFlagrantFoul;
  routines.DescribeDelay = DescribeDelay;
  routines.DescribeTurnover = DescribeTurnover;
  routines.DescribeShotClockViolation = DescribeShotClockViolation;
  routines.DescribeShotClockWindingDown = DescribeShotClockWindingDown;
  routines.DescribeDeflection = DescribeDeflection;
  routines.DescribeJumpBall = DescribeJumpBall;
  routines.DescribeLooseBall = DescribeLooseBall;
  routines.DescribeLooseBallRecovery = DescribeLooseBallRecovery;
  routines.DescribePileOnFloor = DescribePileOnFloor;
  routines.DescribeBringBallUp = DescribeBringBallUp;
  routines.DescribeOutletAndBreak = DescribeOutletAndBreak;
  routines.DescribePassToShooter = DescribePassToShooter;
  routines.DescribePressureTrouble = DescribePressureTrouble;
  routines.DescribeOffenseReset = DescribeOffenseReset;
  routines.DescribeInbounds = DescribeInbounds;
  routines.DescribeMoveUp = DescribeMoveUp;
  routines.DescribeAssist = DescribeAssist;
  // Returned by value, so a session can change its own copy without touching another table.
  return routines;
}

}  // namespace zo
