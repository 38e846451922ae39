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
