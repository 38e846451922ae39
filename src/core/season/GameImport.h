#pragma once
// An exported game brought into this league from its box record alone: the players' season
// figures, the teams' season tallies, the current-game lines and playoff-series totals, the
// team totals, standings and split records, the injury history and the game date, the records
// books, last-game summaries, leader lists and top performances, and the teams' single-game
// highs and lows. Nothing of the game is replayed.
//
// The caller loads the box's two teams (`GameBoxRecord::Teams`, visitor then home) into roster
// blocks 1 and 2 from this league's files and names the game's box file in
// `Game::BoxFileName`; for a playoff game `League::Playoffs` holds the brackets as they stand.
// Every value of the box's [side][slot] tables goes to the player standing in that slot of
// that side here: players are not found by name or record number.
//
// Compute first, write last: the steps change the session's blocks and the two team records,
// and hand the files they write (the injury history, the books, the leader lists, the top 40)
// to the caller's league commit, where the caller adds the two team saves
// (`AddImportedTeamSaves`) and the rest of the import's writes, so a game is imported whole or
// not at all. A counter that would pass its field's range is held at its limit and noted; the
// update never stops half-way through a game.
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"

namespace zo {

struct Session;
struct PostGameWork;

// The six steps in their order. Each returns the notes it added to `work.notes`.
// 1. Every player's season statistics, splits, highs, doubles, period figures and tallies. The
//    box's signed tallies are limited to -2000..2000 in `box` as they are added.
std::vector<std::string> ImportPlayerSeasonStatistics(Session& s, GameBoxRecord& box, PostGameWork& work);
// 2. Both teams' team turnovers and rebounds, opponents' shots by kind, plays by kind,
//    defensive settings used and coverage tallies.
std::vector<std::string> ImportTeamSeasonTallies(Session& s, const GameBoxRecord& box, PostGameWork& work);
// 3. Every player's current-game line, tallies and shot counts from the box, and for a playoff
//    game the series totals (cleared at a series' first game).
std::vector<std::string> ImportCurrentGameLines(Session& s, const GameBoxRecord& box, PostGameWork& work);
// 4. The team game totals into the season statistics, the possessions, and the standings and
//    split records of the winner and the loser.
std::vector<std::string> ImportTeamTotalsAndStandings(Session& s, const GameBoxRecord& box, PostGameWork& work);
// 5. Playing times and injury return dates from the box, an injury history line for each
//    player who played and left injured (into the commit), and the game date.
std::vector<std::string> ImportInjuriesAndGameDate(Session& s, const GameBoxRecord& box, PostGameWork& work);
// 6. The records books, last-game summaries, leader lists and top 40 (the routines a game
//    played here runs), then the team game totals of those who played and the teams'
//    single-game highs and lows.
std::vector<std::string> ImportRecordsLeadersAndHighs(Session& s, const GameBoxRecord& box, PostGameWork& work);

// `UpdateTeamAndPlayerData`: the winner and loser from the final scores, then steps 1 to 6.
// Returns why nothing was done (a team number of the box that is no team slot of this league),
// or "" when the game was counted.
std::string UpdateTeamAndPlayerData(Session& s, GameBoxRecord& box, PostGameWork& work);

// The two teams of the box saved from blocks 1 and 2 into the commit, as the import saves them
// after the update. Returns the messages of saves refused.
std::vector<std::string> AddImportedTeamSaves(Session& s, const GameBoxRecord& box, PostGameWork& work);

}  // namespace zo
