#pragma once
// The recorder's opening bookkeeping, run first in every recording: it closes the previous
// play and opens the current one (the live-ball redraw of an inbound, the end of a period
// whose clock ran out without a shot, second-chance points, the court positions of the ball
// handler and the assister, the save before the play, the defender shown reacting, the
// players' shooting form, late tying and go-ahead shots, the per-play narration state, a
// scorer's star-play line, the team names the narration uses).
namespace zo {

struct Session;

void FinishPlay(Session& s);

}  // namespace zo
