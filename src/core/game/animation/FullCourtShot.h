#pragma once
// The full court's shot in flight, one routine per stage, each on the AnimationWork of the
// shown line (w.ShownLineIndex): where the ball ends, where the ten players go for the
// rebound, the flight with the players' glide, the result with its sound, caption and crowd,
// the drop off the glass, the rebound with any put-back, and the steal.
//
// Every draw comes from the display's stream; the game is read, never written (the sound codes
// a line plays are the work's LineSoundCode, the sides the play's copies). The stadium crowd's
// volume is held to 0..100 after each change.
#include <string>

#include "game/animation/PlayAnimation.h"

namespace zo {

// Where the shot's flight ends (BallTargetX, BallTargetY): the basket, a scattered miss, the
// block spot, an air ball short or out over the end line, or the backboard of a bank shot.
void SetShotBallTarget(AnimationWork& w);

// The end of every label for the rebound scramble of a shot or last free throw (the end
// entries of the label arrays, the crash and drift flags).
void SetReboundPositions(AnimationWork& w);

// The ball to its holder or to the basket along its arc, the labels gliding to their ends, the
// whistle of a fouled shot and the home crowd's swell; then ShowShotResult.
void AnimateBallFlight(AnimationWork& w);

// What became of the shot: the block, the sound, the drop off the glass, the rebound, the
// crowd, the green ball, the three-point and dunk captions and the pause.
void ShowShotResult(AnimationWork& w);

// A result caption where the caption label stands, in the colours of `side`'s score label.
void ShowResultCaption(AnimationWork& w, const std::string& text, int side);

// A bank shot's rest on the board and drop into (or beside) the basket, with its sound.
void AnimateBankShotDrop(AnimationWork& w);

// The missed ball to the rebounder, a loose spot or the end line, then any put-back.
void AnimateRebound(AnimationWork& w);

// A defender takes the ball: the ball to his marker, the home crowd, the caption, the red ball.
void ShowStealCaption(AnimationWork& w);

// The sides' score-label colours the captions take (text, background), side 1 or 2.
struct CaptionColours {
  std::int32_t fore = 0, back = 0;
};
CaptionColours ScoreLabelColours(const Session& s, int side);

}  // namespace zo
