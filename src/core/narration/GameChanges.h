#pragma once
// Every change the narration makes to the game itself. The describers write their lines and
// the lines' codes, their flags (narration/NarrationFlags.h) and the play's display names
// (BallHandlerName, DefenderName, BlockerName, AssisterName, ...) directly; anything else they
// change - statistics, energy and bench time, the block and assist credit, the play's
// players, the possession - goes through these functions and nowhere else, so what the
// narration does to the game can be read (and is tested) in one place.
namespace zo {

struct Session;

// A made dunk: one more in the shooter's (the ball handler's) replay-season and current-game
// dunk statistics.
void CountMadeDunk(Session& s);

// Every player of both sides' own teams (roster slots 1..30 whose player belongs to the
// side's team) gets `benchTenths` more bench time and full energy: a long delay rests them.
void RestAllPlayers(Session& s, int benchTenths);

// The block of the play is taken back (a lob finish is never blocked): no blocker, so no
// block is credited.
void CancelBlock(Session& s);

// The shot of the play was an air ball (the shot clock and the rebound take it into account).
void MarkAirBall(Session& s);

// The shot finishes a lob pass.
void MarkLobPlay(Session& s);

// The shot is not assisted (a put-back never is).
void RemoveAssist(Session& s);

// The defender matched against the ball handler (roster slot of the defense, 0 = none).
void SetDefender(Session& s, int slot);

// The ball handler: roster slot of the offense and court position.
void SetBallHandler(Session& s, int slot, int position);

// The ball goes to `side` (1 or 2); the other side defends.
void GivePossession(Session& s, int side);

// ---- fast breaks, free throws and rebounds ----

// A made fast-break basket at the rim: two more fast-break points in the paint for the offense.
void AddFastBreakPaintPoints(Session& s);

// The missed shot of the play was not an air ball.
void ClearAirBall(Session& s);

// Before a free throw: nothing of the last play call (pass origin, quick pass, alley-oop,
// forced player, custom play, the pass commands' outcomes) carries into it.
void ClearPlayCallLeftovers(Session& s);

// One more attempt of the free-throw award told; `RetakeFreeThrow` takes it back, so the
// attempt is shot (and told) again.
void CountFreeThrowTaken(Session& s);
void RetakeFreeThrow(Session& s);

// The lane violation of the free throw: none (`side` 0), or on the shooting side or the
// defense (the side that violated).
void SetLaneViolation(Session& s, int side);

// After a missed shot: the rebound (and with it the ball) goes to `side` (1 or 2).
void GiveReboundTo(Session& s, int side);

}  // namespace zo
