#pragma once
// Whether the two sides of a game can take the floor. A game plays roster block 1 (the visitor)
// against block 2 (the home team); each needs five players of its own team in its block. A
// player file cut short, or a roster emptied by damage, leaves a side with fewer, and such a
// game is not played: whoever starts a game asks here first and shows the message.
#include <string>

namespace zo {

struct Session;

inline constexpr int kPlayersOnCourt = 5;

// The players of side 1 or 2 who belong to its team (`Session::SideTeams`): a player record
// in the block whose team number is the side's team.
int PlayersOfSide(const Session& session, int side);

// Empty when both sides can field five players; otherwise why the game is not played, naming
// the side that cannot ("Boston Blues cannot field five players (2 on the roster), so the game
// is not played.").
std::string SidesCannotPlay(const Session& session);

}  // namespace zo
