#pragma once
// The describers of the narration area. Each takes the session, returns nothing and never
// fails: it reads the play (result code, play kind, players, clocks, settings, rules), writes
// lines of `Game::Lines` with their codes, sets narration flags and changes the game only
// through narration/GameChanges.h. A describer either opens its own lines or fills the line
// its caller opened; each says which.
#include <string_view>

namespace zo {

struct Session;

// ---- shots ----

// The shot taken close to the basket with its result: fakes and moves, the dunk decision,
// the post and layup paths, the result lines, the dunk's remarks and the tail (shooting foul,
// the assister's tenth assist, reactions). For "INSIDE" plays and put-backs taken inside;
// opens its own lines.
void DescribeInsideShot(Session& s);

// The two-point jump shot from outside with its result and remarks; opens its own lines. For
// a waved-off shot (a non-shooting foul code) it leaves its last line empty.
void DescribeOutsideShot(Session& s);

// The shot after an offensive rebound: inside or outside by where the rebound was taken.
void DescribeOffensiveReboundShot(Session& s);

// The shot at the end of a drive ("DRIVE" plays): the dunk decision and finish, the contact,
// a help defender cutting the drive off, the layup wordings, the result and the tail (the
// shooting foul, reactions); opens its own lines.
void DescribeDriveShot(Session& s);

// Every three-point attempt ("G3", "G3F", "M3", "M3F" of any play kind, and a three waved
// off by a foul away from the ball): the shot line, its remarks, the result and the tail;
// opens its own lines. For a waved-off three it leaves its last line empty.
void DescribeThreePointShot(Session& s);

// The shot at the end of a fast break (two-point results): an easy layup, a drive into the
// lane, a pull-up, a lob finish, the dunk decision, the result and the tail; opens its own
// lines and counts a made dunk or layup as fast-break points in the paint.
void DescribeFastbreakShot(Session& s);

// ---- free throws and rebounds ----

// One free-throw attempt ("FTG", "FTM"): the summary (on the line at the count), the lead-in
// lines, the shot line and the result with lane violations and streaks.
void DescribeFreeThrows(Session& s);

// What becomes of the ball after a miss: the rebounder, a ball out of bounds (with a review
// of the call), a held ball, a loose-ball foul, the remarks; opens its own lines.
void DescribeRebound(Session& s);

// ---- blocks and fouls on the shot ----

// The block of a missed shot, once per play; fills the line at the count (its caller has
// opened it) and may add remark lines. Cancels the block of a lob finish instead.
void DescribeBlockedShot(Session& s);

// The foul on a shot ("MF", "M3F", "GF", "G3F"), after the shot and its result; the count
// stands on the caller's last line. Once per play.
void DescribeShootingFoul(Session& s);

// ---- the defense on the ball ----

// How the defense plays the player with the ball just before the shot (double team, the
// coverage, remarks on the defender, a trap); opens its own lines. Sets the coverage word.
void DescribeDefensivePressure(Session& s);

// ---- steals, the pass to the shooter, two-man plays ----

// A steal ("ST"): an interception, a pass read and stolen, or a steal off the dribble, with
// the steal line's codes and the stealer's steals in the game. Sets `StealerName` to his
// short name. Opens its own lines.
void DescribeSteal(Session& s);

// How the ball gets from the assister to the shooter of an assisted shot: the pass chain of
// a fast break, or in the half court the lead-in to the passer, his drive, the pass, the
// catch and the closing remarks, ending with the defense on the shooter. Opens its own lines.
void DescribeAssistPass(Session& s);

// A play run from a two-man option starts its narration over: the handler's move, the pick
// and roll with the partner, the pass when the partner shoots. Nobody keeps an assist on his
// own made basket.
void DescribeDriveOrPass(Session& s);

// ---- the state of the game and the clock ----

// Before a play's own lines: the offense's scoring run, or the lead or the score, the lead
// changes, the defense played and the offense's scoring drought. Opens its own lines.
void DescribeScoringRun(Session& s);

// On the line the caller opened: the ball handler dribbles out the clock (or his team holds
// the ball).
void DescribeClockKilling(Session& s);

// On the line the caller opened: the defense can't foul (once per game in the final period).
void DescribeCannotFoul(Session& s);

// From the line the caller opened: a possession that runs out (they won't get a shot off, or
// the clock killed), the defense unable to foul, now and then a waved-off shot at the horn.
void DescribeLastShot(Session& s);

// ---- the spoken lines ----

// Makes the spoken form of the line at the count name the player the line is about,
// rewriting it by its speech code when neither it nor the line before names him.
void VerifyPlayByPlayTalk(Session& s);
// The spoken form of the current line made from it (cut and padded to the spoken width), then
// checked as VerifyPlayByPlayTalk checks it: the same spoken line.
void SpeakCurrentLine(Session& s);

// ---- the other plays (fouls, reactions, results, turnovers, loose balls, passes) ----
// "Opens" means the describer opens its own lines; "fills" that it writes the line its caller
// opened (and may open more).

// Fouls. The non-shooting foul (results "F0", "F1", "F2", "F1-1", "F3-2") with its hard-foul
// and weak-call remarks and the reaction; opens. Nothing when a foul line is already written.
void DescribeNonShootingFoul(Session& s);
// Decides HardFoul (and the defender matched against the ball handler); writes no line.
void DecideHardFoul(Session& s);
void DescribeWeakCallRemark(Session& s);  // opens; sets ReactionToCallDue
void DescribeFoulCall(Session& s);        // fills: who is called for the foul
// The drive itself on a plain "DRIVE" play, with the charge, flop or fall; opens.
void DescribeCharge(Session& s);
// The offensive foul ("OF"), or the illegal screen of an off-ball "OF" (which makes a
// screener the ball handler); opens.
void DescribeOffensiveFoul(Session& s);
// "2XPF": fills the current line, then opens; a team and a personal foul for each side.
void DescribeDoubleFoul(Session& s);
// The officials' look at a flagrant foul and the ruling; opens.
void DescribeFlagrantFoul(Session& s);

// Around the call.
void DescribeReactionToCall(Session& s);  // opens; may earn a technical (TechnicalPending)
void DescribeBeggingForCall(Session& s);  // fills, may open one more
void DescribeReplayReview(Session& s);    // opens
void DescribeDelay(Session& s);           // "DELAY": fills, then opens; rests the players
void DescribeExchangingWords(Session& s);  // opens; counts the exchange
void SetRandomLineStyle(Session& s);       // a court sound on the current line, now and then

// The result of a shot (each fills the line its caller opened, then opens its own).
void DescribeMadeShot(Session& s);  // ends with the scoring remarks
void DescribeMissedShot(Session& s);
void DescribeGoaltending(Session& s);         // fills
void DescribeBasketInterference(Session& s);  // resets the shot clock
void DescribeBallStuckOnRim(Session& s);
void DescribeBuzzerBeater(Session& s);   // opens; files the highlight of a winning basket
void DescribeGoAheadBasket(Session& s);  // opens
void DescribeTyingBasket(Session& s);    // opens

// Kinds of shot.
void DescribeDunk(Session& s);        // opens; marks the ball at the basket
void DescribeMissedDunk(Session& s);  // opens
void DescribeLayup(Session& s);       // fills
void DescribeToughShot(Session& s);   // opens, now and then
void DescribeSpinMove(Session& s);    // opens, once per play

// Turnovers and violations. The turnover without a steal ("TO", before the ball changes
// sides) sets the next inbound spot; opens.
void DescribeTurnover(Session& s);
void DescribeTravel(Session& s);  // opens
void DescribeShotClockViolation(Session& s);    // "SHOTCLOCK": opens
void DescribeShotClockWindingDown(Session& s);  // opens

// Loose balls. The ball out of bounds ("OB") decides who keeps it (the turnover, the shot
// clock, the inbound spot); the jump ball ("JUMPBALL") names the jumpers; both open.
void DescribeDeflection(Session& s);
void DescribeJumpBall(Session& s);
void DescribeDribbleMove(Session& s);        // fills, may open one more
void DescribeDiveForLooseBall(Session& s);   // fills, may open one more
void DescribeLooseBall(Session& s);          // fills
void DescribeLooseBallRecovery(Session& s);  // fills
void DescribePileOnFloor(Session& s);        // fills

// The ball on its way to the shooter; each opens.
void DescribeBringBallUp(Session& s);
// One pass to the player at PassTargetPosition; fills.
void DescribeSimplePass(Session& s);
// The location words of that pass's receiver.
std::string_view DescribePassLocation(Session& s);
void DescribeOutletAndBreak(Session& s);
void DescribePassToShooter(Session& s);
void DescribePressureTrouble(Session& s);
void DescribeOffenseReset(Session& s);

// Inbounds ("IN-EZ", "IN-5", "IN-ST", "IN-OB"; clears the inbound spot), the move-up step
// ("MOVE-UP", "MOVE-UP-ST", "MOVE-UP-OB") and the assist on a called shot; each opens.
void DescribeInbounds(Session& s);
void DescribeInboundStruggle(Session& s);
void DescribeMoveUp(Session& s);
void DescribeAssist(Session& s);

}  // namespace zo
