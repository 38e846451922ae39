#pragma once
// How well the defending five cover the offense on the current play, measured just before a
// made-shot chance: six coverage ratings (the man on the ball and the help around him), their
// expected values for the ball handler's court position, their weights for the kind of play,
// and the team field-goal defense of all five matchups (`TeamFgDefense` against its reference
// `TeamFgDefenseNorm`). Everything lands in the current play; the running total and count of
// `TeamFgDefense` go to the calibration tallies.
namespace zo {

struct Session;

void FindCoverageFactors(Session& s);

}  // namespace zo
