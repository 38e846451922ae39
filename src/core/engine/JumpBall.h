#pragma once
#include "data/NumText.h"
// The tip-off: the opening tip of the game, the tip at the start of a period that begins
// with one, and the jump after a held ball, with the narration of the moment.
#include <string>

namespace zo {

struct Session;

// Plays a jump ball: decides the side that wins it from the jumpers' heights and chance,
// sets the possession arrow, writes the lines (at the opening tip the welcome, the starting
// lineups, the jumpers, the toss and the tip), shows them, runs the clock for the tip and
// leaves the game in "OFFENSE". It returns to its caller, the between-plays driver, which
// goes on from there; it never calls the driver itself.
void RunJumpBall(Session& s);

// Writes the lines that introduce the players on the court: the full introduction of both
// teams in period 1, a short list of each side's five at a later period. The callers check
// that the starting-lineups setting is not "None".
void AnnounceStartingLineups(Session& s);


}  // namespace zo
