#pragma once
// The single-player transactions of the transactions window (any team of the league, shown in
// roster block 1): Create New Player, Delete and Release, and the window's refresh. Each
// command's record writes and the team save that follows them go to the league files in one
// league commit (the books of teams/RosterBooks.h, shared with the roster's commands), and the
// team is then read back, as the window's refresh reads it. The free-slot rule is this
// window's own (`FindFreeRosterSlot`), also used before its Import Player.
#include "data/LeagueCommit.h"

namespace zo {

struct Session;
class RosterPrompt;

// The lowest free roster slot of `team` in block `side`, 0 when the team is full: a slot is
// free unless its player has the team's number, or has the team's number + 1000 or 999 (free
// agent) and has played (replay-season games). A deleted player (0), another team's player and
// a released or free-agent player who never played leave the slot free.
int FindFreeRosterSlot(const Session& s, int side, int team);

// Create: refused for a draft team ("You can't create players for a draft team!", "Invalid
// Choice!") and a full team ("This team is full!"). Otherwise the new player is set up in the
// free slot from a cleared record with the lowest player-file record at team 0 (else the
// record after the last); nothing is written until the refresh that follows the player
// editor. Returns the new player's slot, 0 when refused.
int CreateTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team);

// Delete of the player in `slot`: refused for a player who has played (short name " has
// already played games and may not be deleted!"); asks "Delete <first> <last>?"; Yes gives him
// team number 0 and takes him off the roster, saving the team with it, then reads it back.
// True when the league changed.
bool DeleteTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team, int slot,
                             const CommitOptions& options = {});

// Release of the player in `slot` (0: "You must highlight a player to release!"); asks
// "Release <first> <last>?"; Yes: a player who has played keeps his record on the team marked
// team + 1000 and a free-agent copy is appended; one who has not becomes a free agent in his
// own record. The team is saved with it and read back. True when the league changed.
bool ReleaseTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team, int slot,
                              const CommitOptions& options = {});

// The window's refresh of a team: block `side` saved as `team` (one commit) and read back. A
// failed save is told and the block is kept as it was (so nothing shown is lost); true when the
// team was saved (or there was none to save).
bool SaveAndReloadTeam(Session& s, RosterPrompt& prompt, int side, int team, const CommitOptions& options = {});

// Reads `team` into block `side` (the window's change of team); a failure is told.
bool ReloadTeam(Session& s, RosterPrompt& prompt, int side, int team);

}  // namespace zo
