#pragma once
// Clearing a player's statistics: one stat line with the fields that go with it.
#include "data/PlayerRecord.h"
#include "data/StatLine.h"

namespace zo {

// The counters from `Games` to `Disqualifications`.
void ClearStatLineCounters(StatLine& l);
// A line of single-game highs (and the team's spare line): the games and the counters from
// minutes to personal fouls; starts, foul-outs and the byte fields stay.
void ClearStatLineHighs(StatLine& l);

// Clears stat line `statLine` (1 real season, 2 replay season, 3 current game) of a player
// with its companion fields; the playoff totals too unless a game is open.
void ResetPlayerStatSet(PlayerRecord& p, int statLine, bool gameSessionOpen);

}  // namespace zo
