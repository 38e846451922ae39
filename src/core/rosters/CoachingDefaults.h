#pragma once
// The computer coach's defaults for a team loaded into a roster block: its depth chart and
// specialty lineups, and the clearing of depth chart, lineups and rotation grids. They
// change the block (and, for the rotations, the team's game plan) in memory only; the
// caller saves the team.

namespace zo {

struct Session;

// `ClearDepthChart`: every depth value of slots 1 to 30 of block `side` := 0, whatever team
// the slot's player belongs to.
void ClearDepthChart(Session& session, int side);

// `ClearSpecialtyLineups`: every specialty-lineup value of slots 1 to 30 of block `side` := 0.
void ClearSpecialtyLineups(Session& session, int side);

// `ClearRotations`: the rotation grid of slots 1 to 30 of block `side` and the rotation
// slots of the game plan of `team` := 0.
void ClearRotations(Session& session, int side, int team);

// `SetComputerDepthChart`: rebuilds the depth chart of block `side` for the players of `team`
// (6 starter, 5 first substitute .. 1, at most six players a court position), by how well
// each position suits him, his real minutes, starts and games and, at his primary position,
// his salary. When the team's preferred minutes add up to less than a game's worth (180;
// 150 in a league of halves) they are first set to each player's real minutes per game.
void SetComputerDepthChart(Session& session, int side, int team);

// `SetComputerSpecialtyLineups`: rebuilds specialty lineups 1 to 7 ("Blowout", "Offense",
// "Three Point", "Free Throw", "Fastbreak", "Defense", "Press") of block `side` from the
// players of `team` who have real games; lineups 8 to 10 are left empty.
void SetComputerSpecialtyLineups(Session& session, int side, int team);

}  // namespace zo
