#pragma once
// The computer coach between plays: its reading of the game situation, the timeouts taken in
// the driver, and the end of a period in the narration.
namespace zo {

struct Session;

// On every pass of the driver, for each computer-coached side (not in manual entry): the
// offense pace, clock burning or holding the ball when leading late (`PlayKind` "BURN" or
// "HOLD BALL"), the last-shot switch, all threes when a late three is needed, and the two
// timeout requests ("Timeout After Score", "Timeout After Opp Possession") from the score,
// the clock, scoring runs, tired players and the crunch-time lineup, then the late-game
// fouling decision; after both sides a possible re-plan of the computer defense. Recomputed
// from scratch on every pass; human sides are left alone.
void GameSituationAdjustments(Session& s);

// On every pass of the driver, after the adjustments: at most one timeout, in this order a
// requested "Timeout After Score" of the defense after a made basket, a requested "Timeout
// After Opp Possession" of the offense after the other side's possession ended, a media
// timeout (league rule). A timeout is charged and counted, narrated and shown, and leaves the
// game in "TIMEOUT-DEFENSE". A pass that finds the game in "TIMEOUT-DEFENSE" then logs a
// timeout event; in a watched game the play box's buttons are reset.
void DriverTimeouts(Session& s);

// `AnnounceEndOfPeriod`: closes a period in the narration of the play on which the clock ran
// out. Clears the choices that live for one period, waits for pending free throws, then (once
// per period) adds the replay review of a basket at the horn, the game-winner call, the remark
// on the last possession, the end line ("end of the 1st quarter", ..., phrase 98 "Game Over"
// or 99 "Overtime!"), close-game and crowd remarks, and the final score or the score at the
// break with each side's leading scorers. On the way: in-game injuries shortened, the halftime
// rest of a game of halves, the timeouts cut for the last period and set for overtime.
void AnnounceEndOfPeriod(Session& s);

}  // namespace zo
