#pragma once
// The players, the active players and the payroll of the team loaded into one roster block, as
// the roster header, the availability window and a game's start show and use them.
#include <cstdint>

namespace zo {

struct Session;

struct TeamPayroll {
  int RosterCount = 0;  // players of the block's team in slots 1..30
  int ActiveCount = 0;  // of them, those not injured and not kept out of the coming game
  std::int64_t PayrollTotal = 0;  // thousands: salaries, or contract salaries by the league's rule
};

// Block 0 counts as block 1. A block outside 1..3 has no team and counts nothing.
TeamPayroll CalculateTeamPayroll(const Session& session, int side);

// The same count, kept as the game side's `ActiveCounts` for blocks 1 and 2 (the sides of a
// game); a game's start runs it for both sides.
TeamPayroll UpdateTeamPayroll(Session& session, int side);

}  // namespace zo
