#pragma once
// Who gets the ball after a missed shot or free throw.
namespace zo {

struct Session;

// Weighs the two sides' rebounding on the court (league type, sex, conference, home court,
// team quality, score, timeout focus, shot kind, schedule strength), decides whether the ball
// goes out of bounds (a team rebound), then draws the player of the winning side by his real
// rebounding rate. Leaves `RebounderSide` (99 after a stuck shot or basket interference),
// `RebounderSlot`, `RebounderPosition`, `RebounderName`, `TeamRebound`, `ReboundCode` and, on
// an offensive rebound, where the offense got the ball back (`OffensiveReboundKind`). On the
// manual-entry panel the rebound picked in list 3 (offense) or 4 (defense) stands.
void FindRebounder(Session& s);

}  // namespace zo
