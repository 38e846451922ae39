#pragma once
// Which offensive player takes the coming shot, and what kind of shot it is.
namespace zo {

struct Session;

// In the half court weighs the five offensive players by how open each is, their offense
// rating, court position, usage settings and real and replayed shot rates; on a fast break
// the runners by their fast-break rating. Leaves the shooter in `BallHandlerSlot` and
// `BallHandlerPosition`, the kind of shot in `PlayKind` (a jump shot may become a "DRIVE")
// and his defender in `DefenderSlot`. Does nothing while a two-man play option is set.
void FindShooter(Session& s);

}  // namespace zo
