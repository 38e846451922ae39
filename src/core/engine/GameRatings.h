#pragma once
// The in-game team ratings of the five players each side has on the court, recomputed before
// every play and read by the shot, turnover, foul and rebound choices.
namespace zo {

struct Session;

// Sets each side's ten on-court ratings (GameSide::TeamOffenseRatings .. TeamFastbreakRatings)
// from its five players, each reduced when he plays out of position or beyond his real-life
// usage. An empty court position adds nothing; the other positions still count.
void CalculateGameRatings(Session& s);

// How far the player in `slot` of `side` is over his real-life usage, 0..3 (the games test,
// then the minutes test, then the minutes-per-game exemption). No stored level is taken here.
int UsageLevel(const Session& s, int side, int slot);

// A player's fit at court position `p`: 1.02 at his primary position, 0.9 at his secondary,
// 0.7 at his spot position, 0 elsewhere; with traditional positions the guard pair (1, 2) and
// the forward pair (3, 4) count as one position (1.01 for the primary).
double PositionFit(int primary, int secondary, int spot, int p, bool traditionalPositions);

}  // namespace zo
