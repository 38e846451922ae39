#pragma once
// How long the computer coach leaves a player on the floor without rest and how long he
// then rests, so that over a game each player comes near his real minutes per game.

namespace zo {

struct PlayerRecord;
struct Session;

// `CheckBackToBackGame`: 1 when `player` played on the day before the coming game of `team`,
// else 0. The coming game is the game being played while a (non-playoff) game session is
// open, otherwise the team's earliest unplayed, unselected game of the schedule.
int CheckBackToBackGame(const Session& session, int team, const PlayerRecord& player);

// `CalculatePlayingTimeLimits`: sets the playing stretch and rest length (tenths of a second)
// of every player of roster block `side` who belongs to the team recorded for the block
// (`SideTeams`; `team` when none is recorded), and their base copies, in the game's player
// values of that side (blocks 0 to 2; block 3 has no game side and keeps nothing). `team` is the team being loaded: its type and its
// schedule are used. A negative real-season game count is set to 0 in the record.
void CalculatePlayingTimeLimits(Session& session, int side, int team);

}  // namespace zo
