#pragma once
// The computer general manager's choice of who is active for a game when the league limits
// the active roster: it brings back the team's key players, then benches or calls up players
// one at a time, by scores built from real-life and replay games, minutes, the depth chart and
// chance, until the number of active players equals the limit.
namespace zo {

struct Session;

// `SetComputerActiveRoster` for the team loaded into roster block `side` (0 counts as 1). Does
// nothing while a saved game is resumed, for a team number outside 1..720 or in a league
// without an active-roster limit; nor, unless `force` (the dashboard's run over a team it has
// made all inactive), for a team with a human general manager or one already at the limit.
// Injured players and those unavailable on the game's date are never made active. Changes the
// block only (statuses and inactive flags) and keeps the game side's `ActiveCounts` in step;
// nothing is saved and nothing allocated. Returns the team's active players afterwards.
int SetComputerActiveRoster(Session& s, int side, bool force = false);

}  // namespace zo
