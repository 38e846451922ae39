#pragma once
// Steps that several shot describers share.
#include "narration/NarrationContext.h"

namespace zo {

// A two's result codes, with or without the foul.
inline bool IsMade(const GameCode& r) { return r == "G" || r == "GF"; }
inline bool IsMissed(const GameCode& r) { return r == "M" || r == "MF"; }

// After a made, assisted shot: when this is the assister's tenth assist of the game, a line
// on his double-double or triple-double (the assister named again from his record). The
// caller decides by the result code whether the step applies.
void DescribeAssisterMilestone(NarrationContext& n);

// The assist credited on a made basket: when no line of the play names the passer (a break
// told from the layup on, a pass told without its passer), a line names him.
void NameUntoldAssister(Session& s);

// A made dunk is counted once, however many describers tell it.
void CountMadeDunkOnce(NarrationContext& n);

// A miss stuck on the rim, or one that bounced in off a defender, is told by its own describer,
// which ends the shot's narration: true then.
bool DescribeRimEvent(NarrationContext& n);

// The miss in one of three forms, then the rare air ball (never after a layup line). True on
// an air ball.
bool DescribeMissAndAirBall(NarrationContext& n);

// The dunk line with its sound, and a made dunk's points, event and words.
void DescribeDunkAndPoints(NarrationContext& n);

}  // namespace zo
