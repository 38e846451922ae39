#pragma once
// How likely the current shot is to go in, in per mille. The shooter is `BallHandlerSlot` of
// `OffenseSide`, his man `DefenderSlot` of `DefenseSide`; `FindCoverageFactors` must have run
// for the same play just before. The results go to `TwoPointChance` / `ThreePointChance` of
// the current play, with the work values `EraAverageRatio`, `RawChanceFraction` and
// `LeagueAverageTarget` beside them.
namespace zo {

struct Session;

// The chance of a two-point shot of the current `PlayKind` ("INSIDE", "OUTSIDE", "DRIVE",
// "FASTBREAK", "OFFREB"), 0..1000.
void FindTwoPointChance(Session& s);
// The chance of a three-point shot, 0 up to its ceiling (750, or the shooter's real rate plus
// a margin in a league game of the blended era).
void FindThreePointChance(Session& s);

}  // namespace zo
