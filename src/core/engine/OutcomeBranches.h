#pragma once
// The branches of the outcome draw: what the band of the draw that was hit turns into, the
// rewrites of inbound and bring-up plays, the block of a missed shot, and the free throw.
// Each works on the current play and leaves `ResultCode` set.
namespace zo {

struct Session;

// A double personal foul ("2XPF"): one offensive player other than the ball handler and one
// defender, in `DoubleFoulPlayers` ([side - 1] = his roster slot).
void DoubleFoulResult(Session& s);

// A personal foul on the defense: a shooting foul on a missed shot ("MF", "M3F"), or a foul
// away from the shot ("F0", "F1", "F1-1", "F2", "F3-2" by the league's penalty rules and its
// backcourt rule), now and then "HOLD BALL" instead of a quick foul; the fouled player gets
// the ball, and the defense's fouler is named.
void PersonalFoulResult(Session& s);

// A turnover: "TO", a steal ("ST", by a drawn defender's steal rate against his era) or an
// offensive foul ("OF", by the ball handler's foul habits; the ball handler is the fouler).
void TurnoverResult(Session& s);

// The ball handler shoots: the made-shot chance of his shot, adjusted to the clock, a lob,
// the season, his replay form in college and other amateur games, a few famous defenses and
// the draft-league ceiling; then made or missed, and the and-one with its fouler.
void ShotResult(Session& s);

// A missed "M" or "M3": the odds of a block (the era's misses per block, by the kind of
// shot), the block decision and the blocker.
void BlockDecision(Session& s);

// On an inbound play the result becomes the inbound's: "IN-EZ", or "IN-OB", "IN-5", "IN-ST"
// when the pass in is lost. Does nothing on another play.
void InboundResult(Session& s);

// On the bring-up step the result becomes "MOVE-UP", or "MOVE-UP-OB", "MOVE-UP-ST". Does
// nothing on another play.
void MoveUpResult(Session& s);

// A free throw ("FTG" or "FTM") from the shooter's real rate normalised to the game's era.
// Does nothing on a play that is not a free throw.
void FreeThrowResult(Session& s);

// The historical defenses: stock teams (by city and season) whose opponents shoot worse.
bool IsHistoricalDefense(const Session& s, int side);

}  // namespace zo
