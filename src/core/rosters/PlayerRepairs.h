#pragma once
// The player steps of a team load: the repairs of each player read, the game availability
// of the loaded players and the completion of the roster block. `LoadTeam` calls them in
// this order; each works on roster block `side` of the session and the team `team` loaded
// into it (a team player is one whose `PlayerRecord.TeamNumber` is `team`).

namespace zo {

struct Session;

// The first group of repairs of the player just read into `slot` (a record whose team
// number is not 0): placeholders, bounds, one-time defaults behind marker bytes, the
// positional defense ratings, the copy of the team's real totals and the random shooting
// form of the coming game (drawn at every load).
void RepairPlayerFirstGroup(Session& session, int side, int slot, int team);

// The second group of repairs of the same player, right after the first: type and sex,
// more one-time defaults, dunk ratings of old seasons, opponent counts and share bases,
// photo file, record numbers above the file's range (the player is dropped), positions and
// the team's assist and block shares.
void RepairPlayerSecondGroup(Session& session, int side, int slot, int team);

// Who may play in the coming game, right after the daily records are read: finished
// injuries, inactive flags, suspensions and transaction dates. Only while a league game is
// set up (`GameMode` "L", `GameSessionOpen` "Y") do anything but inactive players sit out.
void SettleGameAvailability(Session& session, int side, int team);

// The passes over the block and the team after availability: coaching defaults, historical
// and biographical defaults, pregame scratches, shot-type shares, salaries, usage defaults,
// playing-time limits, season and statistics defaults, original team and roster status,
// alternate-reality factors and short names.
void CompleteRosterAfterLoad(Session& session, int side, int team);

}  // namespace zo
