#pragma once
// The computer general manager's judgement of one team's roster: how many of its players stand
// in each of four salary tiers at each position, and its three most valuable players at each
// position; and the cut of a roster over the league's maximum, releasing its least valuable
// players one at a time, with chance and position depth shaping the choice.
#include <array>
#include <cstdint>

namespace zo {

struct Session;

// Indexed by position 1..5 (entry 0 unused); top scores and slots by rank 1..3 as well.
struct RosterAssessment {
  int RosterCount = 0;  // the team's players in slots 1..30
  std::array<int, 6> PositionCountsTier1{};  // salary >= 500 + R(300)
  std::array<int, 6> PositionCountsTier2{};  // salary >= 3000 + R(2000)
  std::array<int, 6> PositionCountsTier3{};  // salary >= 7000 + R(2000)
  std::array<int, 6> PositionCountsTier4{};  // salary >= 13000 + R(2000)
  // Salary plus youth value; 0 where no player holds the rank.
  std::array<std::array<std::int64_t, 6>, 4> PositionTopScores{};
  std::array<std::array<int, 6>, 4> PositionTopSlots{};
};

// `AssessRosterNeeds`: the team `team`'s players of roster block `side` (a player belongs to it
// while his team number is `team`). A primary position outside 1..5 is replaced by a random
// one in the block. Four tier draws a player, in slot order, whether or not a tier is reached.
RosterAssessment AssessRosterNeeds(Session& s, int side, int team);

// `ReduceRosterToMaxLimit`: releases (team number 999, the roster slot kept) the team's players
// over the league's maximum roster limit, one a pass: the lowest value of salary times an age
// factor, where a value under a fresh draw of 5000..7000 is cut further when his position is
// crowded with tier-1 players. A team at or under the limit, or a league without one (0),
// is left untouched. Changes the block only: the caller saves the team. Returns the number
// released.
int ReduceRosterToMaxLimit(Session& s, int side, int team);

}  // namespace zo
