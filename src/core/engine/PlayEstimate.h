#pragma once
// What one offensive player's play option would yield, without running a play: the shares of a
// shot, a turnover and a drawn foul, the made-shot chance, scaled by how open he is.
namespace zo {

struct Session;

// Estimates the option of roster slot `slot` of the offense (the play-calling grid's row, or
// the play analysis window's) as if he had the ball for his shot kind: runs the weight,
// coverage and chance routines in estimate mode, leaves `ShotWeight`, `TurnoverWeight`,
// `FoulWeight` as shares per mille, the chances, `EstimateOpenFactor`, `DefenderSlot` (his
// defender) and writes the 18-character text " sss .fff ttt fff" into `PlayEstimateTexts` at
// his court position. `BallHandlerSlot`, `PlayKind` and `CurrentSlot` are as before.
void EstimatePlayOutcome(Session& s, int slot);

}  // namespace zo
