#pragma once
// Builds the ticker snapshot of the game being played and hands it to the league's ticker.
#include <array>
#include <span>

#include "data/RosterBlock.h"
#include "data/TeamRecord.h"
#include "data/Ticker.h"

namespace zo {

struct League;

// The values of the game in progress that a snapshot records. Sides are 1 (visitor) and 2 (home).
struct TickerGameState {
  int SeasonMonth = 0;
  int GameDay = 0;
  int Period = 0;
  int GameClock = 0;  // tenths of a second left in the period
  bool GameOver = false;
  std::array<int, 3> SideTeams{};   // [1], [2]
  std::array<int, 3> GameScores{};  // [1], [2]
};

// The snapshot of the game: its values, and as news line the game's top scorer (ties go to the
// visitor, then to the lower roster slot) or, early in the first period while nobody has more
// than 7 points, a team on a streak of five or more games.
TickerRecord BuildGameTicker(int sequence, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                             std::span<const TeamRecord> teamTable);

// Adds the snapshot to the league's ticker and advances `TickerSequence`. Buffered (during a game):
// kept in memory until `league.Ticker.Flush`; otherwise appended to ZoTicker at once.
void WriteGameTicker(League& league, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                     std::span<const TeamRecord> teamTable, bool buffered = true);
// The same with the league's own team table.
void WriteGameTicker(League& league, const TickerGameState& game, const std::array<RosterBlock, 4>& rosters,
                     bool buffered = true);

}  // namespace zo
