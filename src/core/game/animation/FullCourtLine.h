#pragma once
// The full court's animation of a shown play, line by line: the driver that dispatches each
// narration line (AnimateShot) with its click-to-shoot wait, the drive or cut, the ball out of
// bounds, the violations, the defenders closing in on the ball handler, the fast-break run and
// the tip of a jump ball.
//
// Every routine works on the AnimationWork of the shown line (w.ShownLineIndex where the line
// matters). Draws come from the display's stream; the game is read, never written: the values
// the routines change (the block flag, the bank shot, the handler, the sides, the tip's winner,
// the help defender) are the play's copies in w.play.
#include <string>

#include "game/animation/PlayAnimation.h"
#include "narration/ClickToShoot.h"

namespace zo {

struct Settings;

// ---- the click to shoot ----
// The rule (ClickToShootDue) is the narration's; its input for the shown line.
ClickToShootInput ClickToShootInputOf(const AnimationWork& w);

// The one-time tip after the first click-to-shoot wait of an edition.
inline constexpr const char* kShotTipTitle = "Did You Know?";
inline constexpr const char* kShotTipText =
    "To view a shot, click the 'Click To Shoot' button, space bar, enter, or exit keys.  Also, you can "
    "select your 'click to shoot' preference from the setup screen.";
// The tip has not been shown in this edition yet.
bool ShotTipDue(const Settings& settings);
// Marks the tip shown for this edition (the caller saves the settings).
void MarkShotTipShown(Settings& settings);

// ---- the line driver ----
// One narration line of the shown play on the full court with the video chalkboard: the sides
// repaired, the click-to-shoot wait, the basket aimed at, a drive when the line calls for one,
// then by the line's animation code the steal (101..105), the ball out of bounds (90), a
// violation (91..95) or the shot sequence (the shot's end, the defenders closing in on the
// shooter, the rebound scramble, the flight and its result).
void AnimateShot(AnimationWork& w, int line);
// The click-to-shoot wait of a line, taken before the line's text is written, so that a
// line that tells the shot's result is not read before the click. The line's AnimateShot
// then draws the shot without a second wait.
void AwaitShotClick(AnimationWork& w, int line);

// The ball handler's drive to the basket: a layup, a dunk or a drive cut off, the defenders in
// front of him sagging toward the basket.
void AnimateDrive(AnimationWork& w);

// A ball out of bounds: to the deflector first, then over a sideline or the attacked baseline,
// " OUT OF BOUNDS " and the red ball blinking (only the caption and the blink on an inbounds
// play).
void AnimateOutOfBounds(AnimationWork& w);

// A violation or an offensive foul: the crowd, the caption by the line's code, the blinking ball.
void AnimateViolation(AnimationWork& w);
// The caption of a violation's animation code ("" for a code that has none).
std::string ViolationCaption(int code);

// The defence converging on the ball handler: the fouler beside him, a help defender from
// another side, the other free defenders shifting a little.
void AnimateDefendersCloseIn(AnimationWork& w);

// The first line of a fast break: the ten players run to the fast-break picture, the ball
// flashing beside the outlet's receiver and travelling with him.
void AnimateFastBreakTransition(AnimationWork& w);

// The tip of a jump ball: the jumpers' wait, the ball to a player who touches it, then to the
// receiver of the winning side, and a closing pause.
void AnimateJumpBallTip(AnimationWork& w);

}  // namespace zo
