#pragma once
// The set-up of a fast break, made by the between-plays driver once it has drawn how many
// attackers run and how many defenders get back.
namespace zo {

struct Session;

// Picks the offense's runners (`FastbreakRunners`; after a steal the stealer first), gives each
// runner a lane (`FastbreakLanes`) and a floor spot (`CourtSpots`, `TakenShotSpots`: 3xx beyond
// the arc, which is what lets the break's shot become a three), marks the defenders who got
// back (`FastbreakBackDefenders`) and sets `FastbreakPositionsSet`. The pickers of the break's shooter, rebounder, fouler and stealer
// choose among these players.
void SetCourtPositions(Session& s);

}  // namespace zo
