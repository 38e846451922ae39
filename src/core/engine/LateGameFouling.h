#pragma once
// Whether a trailing computer defense fouls late in the game to stop the clock.
namespace zo {

struct Session;

// For `CurrentSide` (when the computer runs its defense): sets its quick-foul choice
// (`QuickFoulChoices` 0 "None", 1 "Any Shooter", 2 "Poor Shooter") from the margin, the clock
// and the shot clock, clears its `StealFoulFlags` and leaves the margin in `ScoreMargin`.
void DecideLateGameFoul(Session& s);

}  // namespace zo
