#pragma once
// The round-by-round draft order in the draft register: entering a team at a pick (and filling
// it for every round), a random order, clearing the picks not made, cancelling a made pick.
// Changes stay in memory until the order is saved (SaveDraftLog), except a cancel, which is one
// league commit of its own.
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct League;
struct Session;
class RandomSource;

inline constexpr int kLoopDraftStyle = 1;  // even rounds take the order backwards

// The pick of round `round` that the team of pick `pick` of round 1 holds: the same pick, or in
// the Loop style on even rounds `teamCount` + 1 - `pick`.
int FilledPick(int style, int round, int pick, int teamCount);

// A cell of the order grid: the trimmed city of the pick's team ("" for none); a made pick
// shows the team's abbreviation, the player's short name and position: "BOS - Smith(PG) ".
std::string DraftOrderCell(const League& league, int round, int pick);

// Puts `team` at pick (`round`, `pick`) when the pick is not made; a round-1 pick with
// `everyRound` fills rounds 2..`Rounds` too, never over a made pick. False for a made pick.
bool EnterDraftTeam(League& league, int round, int pick, int team, int teamCount, bool everyRound);

// "The draft has already begun!": a made pick in rounds 1..`Rounds`, picks 1..teamCount.
bool DraftBegun(const League& league, int teamCount);

// A random order of `teams` (the draft's team index) over picks 1..n of all twenty rounds, in
// the league's style. Each pick draws a team among those not placed; after 1,000 draws on
// placed teams it takes the first team not placed. False (nothing changed) once the draft has
// begun.
bool RandomDraftOrder(League& league, RandomSource& random, const std::vector<int>& teams);

// What to tell after a random order: the grid shows only rounds 1..`Rounds`, so with no rounds
// chosen the order just made would show nowhere. Empty when it shows.
inline constexpr const char* kRandomOrderWithoutRoundsMessage =
    "The random draft order is made for all 20 rounds. Choose the number of rounds to see it.";
std::string RandomDraftOrderNote(const League& league);

// Every pick not made of rounds 1..`Rounds`, picks 1..teamCount, loses its team.
void ClearUndraftedPicks(League& league, int teamCount);

// Cancels the made pick (`round`, `pick`): the player leaves the roster list of the league team
// he is on (if any) and is a free agent again, the pick is open for the same team. Team
// record, player record and the register's round are written in one league commit; the
// session's tables (team table, player database, register) follow it. False when the pick is
// not made. Throws FileError when the commit cannot be made (nothing changes).
bool CancelDraftPick(Session& s, int round, int pick, const CommitOptions& options = {});

}  // namespace zo
