#pragma once
// An illegal-defense call against the defending side.
namespace zo {

struct Session;

// Narrates the offense bringing the ball up or setting up, the whistle and the call, then
// issues the side's one warning (`RulesRecord.IllegalDefense` 1, first call of the game:
// "DEADBALL-DEFENSE", shot clock reset) or charges a technical: one or two free throws by the
// offense's best free-throw shooter, after which the offense keeps the ball.
void CheckForIllegalDefense(Session& s);

}  // namespace zo
