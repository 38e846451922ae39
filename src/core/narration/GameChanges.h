#pragma once
// Every change the narration makes to the game itself. The describers write their lines and
// the lines' codes, their flags (narration/NarrationFlags.h) and the play's display names
// (BallHandlerName, DefenderName, BlockerName, AssisterName, ...) directly; anything else they
// change - statistics, energy and bench time, the block and assist credit, the play's
// players, the possession - goes through these functions and nowhere else, so what the
// narration does to the game can be read (and is tested) in one place.
#include <cstdint>
#include <string>
#include <string_view>

#include "session/GameCode.h"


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
// ---- the pass to the shooter ----

// Nobody is credited with an assist on the shot: not assisted, no assister (slot 0). The
// narration uses it where the shooter would be credited with his own assist.
void ClearAssister(Session& s);

// The shot comes off a drive (the passer drove before he passed).
void MarkDriveShot(Session& s);

// The shot does not finish a lob pass.
void ClearLobPlay(Session& s);

// While it lives, another offensive player is told as the player with the ball: the ball
// handler (roster slot, court position, display name), the play kind (the kind of shot he is
// set up for) and the defender on the ball (his matched defender, or nobody) are his. When
// it goes, all of them are the play's own again, the defender's name included.
class BallHandlerStandIn {
 public:
  BallHandlerStandIn(Session& s, int slot, int position, std::string_view name, std::string_view playKind);
  ~BallHandlerStandIn();
  BallHandlerStandIn(const BallHandlerStandIn&) = delete;
  BallHandlerStandIn& operator=(const BallHandlerStandIn&) = delete;

 private:
  Session& s_;
  std::int16_t slot_, defenderSlot_;
  std::uint8_t position_;
  std::string name_, defenderName_;
  GameCode playKind_;
};

// ---- fouls, turnovers, the clocks and the next possession (the other plays) ----

// A double foul: one more team foul for `side` and one more personal foul in this game for
// its player `slot`, whose name `name` is noted in the detail of the game's current event.
void ChargeDoubleFoul(Session& s, int side, int slot, std::string_view name);

// A ball lost out of bounds: one more turnover in this game and in this period for player
// `slot` of `side`.
void ChargeLostBall(Session& s, int side, int slot);

// The shot clock starts afresh (the rules' length).
void ResetShotClock(Session& s);

// Whether the engine resets the shot clock after this out-of-bounds play.
void SetShotClockResetDue(Session& s, bool due);

// Where the next possession is inbounded: 0 none, 1..2 frontcourt, 3..4 backcourt.
void SetInboundSpot(Session& s, int spot);

// The player of `side` who jumps at the next tip (roster slot, 0 none).
void SetJumpBallPlayer(Session& s, int side, int slot);

// The ball handler's roster slot alone (his court position stays).
void SetBallHandlerSlot(Session& s, int slot);

// The player who had the ball when the play was recorded (an illegal screen charges another).
void SetPlayBallHandler(Session& s, int slot);

// The player reacting to the call, and whether his reaction earned a technical foul.
void SetComplainingPlayer(Session& s, int side, int slot);
void SetTechnicalPending(Session& s, bool pending);

// One more exchange of words in this game.
void CountWordExchange(Session& s);

// A stoppage of `tenths` rests the players of both sides' own teams: each one's fatigue
// drops by it (not below 0), and who is then fully rested gets it as bench time.
void RestPlayersForStoppage(Session& s, int tenths);

// The play's kind becomes `kind` (the shot after an offensive rebound is a put-back).
void SetPlayKind(Session& s, std::string_view kind);

// The game's state becomes `state`.
void SetGameState(Session& s, std::string_view state);

// Whether the offense passed the ball back out after its offensive rebound: then the driver
// turns the offensive-rebound state into a new half-court possession (the ball counts as
// passed out and a second chance is pending). `false` only clears the reset.
void SetOffensiveReboundReset(Session& s, bool reset);
// ... and the offense keeps the ball without a move-up step.
void MarkOffenseRegainedBall(Session& s);

// The ball was stolen in the bring-up step.
void MarkMoveUpStolen(Session& s);

}  // namespace zo
