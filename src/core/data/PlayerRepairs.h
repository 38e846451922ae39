#pragma once
// The player steps of a team load: the repairs of each player read, the game availability
// of the loaded players and the completion of the roster block. `LoadTeam` calls them in
// this order; each works on roster block `side` of the session and the team `team` loaded
// into it (a team player is one whose `PlayerRecord.TeamNumber` is `team`).

namespace zo {

struct Session;

// The first group of repairs of the player just read into `slot` (a record whose team
// number is not 0). Not yet filled in: the player is left as read.
void RepairPlayerFirstGroup(Session& session, int side, int slot, int team);

// The second group of repairs of the same player, right after the first.
// Not yet filled in: the player is left as read.
void RepairPlayerSecondGroup(Session& session, int side, int slot, int team);

// Who may play in the coming game, right after the daily records are read: finished
// injuries, inactive flags, suspensions and transaction dates.
// Not yet filled in: the flags stay as the load cleared them.
void SettleGameAvailability(Session& session, int side, int team);

// The passes over the block and the team after availability: coaching defaults, historical
// and biographical defaults, pregame scratches, shot-type shares, salaries, usage defaults,
// playing-time limits, season and statistics defaults, original team and roster status,
// alternate-reality factors and short names.
// Not yet filled in: the block and the team are left as they are.
void CompleteRosterAfterLoad(Session& session, int side, int team);

}  // namespace zo
