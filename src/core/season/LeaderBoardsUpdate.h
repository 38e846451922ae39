#pragma once
// The leader lists after a league game: every player on the two teams' rosters merged with his
// season figures into the eight lists of ZoLeaders, which go into the game's commit.
#include <cstdint>

namespace zo {

struct Session;
struct PostGameWork;
struct PlayerRecord;
struct LeaderBoardRecord;

// A player's value in category 1..8 from his replay-season line, with `teamGames` his team's
// games: per-game figures × 100 and percentages × 1000, rounded halves to even; one who does
// not qualify gets -99 (categories 1..5) or 0 (6..8).
std::int16_t LeaderValue(const PlayerRecord& p, int category, int teamGames);

// Ranks 1..10 of a category sorted, greatest first; equal values keep their order.
void InsertLeaderEntry(LeaderBoardRecord& r, int category);

// Merges the two rosters into the lists and hands record 1 to the commit. A playoff game
// neither reads nor writes the file.
void UpdateLeaderBoards(Session& s, PostGameWork& work);

}  // namespace zo
