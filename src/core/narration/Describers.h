#pragma once
// The describers of the narration area. Each takes the session, returns nothing and never
// fails: it reads the play (result code, play kind, players, clocks, settings, rules), writes
// lines of `Game::Lines` with their codes, sets narration flags and changes the game only
// through narration/GameChanges.h. A describer either opens its own lines or fills the line
// its caller opened; each says which.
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

// ---- the spoken lines ----

// Makes the spoken form of the line at the count name the player the line is about,
// rewriting it by its speech code when neither it nor the line before names him.
void VerifyPlayByPlayTalk(Session& s);

}  // namespace zo
