#pragma once
// The computer coach's default game plan for a team.

namespace zo {

struct Session;

// `SetComputerGamePlan`: fills all eleven plans (the general plan and the plans against named
// opponents) of the game plan of `team` with the computer coach's defaults: every strategy
// slider 2 and, unless `keepPlayerCoverages` is set (the game-plan window's own command),
// the per-player settings of roster slots 1 to 30 reset to normal coverage (3), no double
// teams and usage 0. Reads the players of roster block `side` that belong to `team`.
// Memory only; the caller saves the team.
void SetComputerGamePlan(Session& session, int side, int team, bool keepPlayerCoverages = false);

}  // namespace zo
