/*
 * Measures a team's roster by position and salary and releases players when the team is above the
 * league's limit. AssessRosterNeeds fills the tier counts and the three best players of each
 * position; ReduceRosterToMaxLimit uses the first tier's counts to mark down players at crowded
 * positions before it picks the lowest value. Both work on the roster block in memory and draw
 * from the session's random source, so changing the number or order of draws changes later
 * results.
 */
#include "league/RosterNeeds.h"

#include <utility>

#include "session/Session.h"

namespace zo {
namespace {

// Takes the place of the released player's team number, so later passes no longer see him as the
// team's.
constexpr int kReleased = 999;

RosterBlock* Block(Session& s, int side) {
  if (side < 0 || side >= static_cast<int>(s.Rosters.size())) return nullptr;
  return &s.Rosters[static_cast<std::size_t>(side)];
}

int CountTeamPlayers(const RosterBlock& block, int team) {
  int count = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (block[slot].TeamNumber == team) ++count;
  return count;
}

}  // namespace

RosterAssessment AssessRosterNeeds(Session& s, int side, int team) {
  RosterAssessment a;
  RosterBlock* found = Block(s, side);
  if (!found) return a;
  RosterBlock& block = *found;
  RandomSource& rng = s.rng();
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = block[slot];
    if (p.TeamNumber != team) continue;
    ++a.RosterCount;
    // The position indexes the counts below, so one outside 1..5 is replaced by a drawn one. The
    // change stays in the block.
    if (p.PrimaryPosition == 0 || p.PrimaryPosition > 5) p.PrimaryPosition = static_cast<std::uint8_t>(rng.RandomNumber(5));
    const std::size_t pos = p.PrimaryPosition;
    const std::int64_t salary = p.Salary;
    // Each tier has its own draw, made whether or not the tier before was reached. The tiers
    // overlap: a salary of 6000 counts in the first two, and one of 4000 reaches the second only
    // when r2 is at most 1000.
    const int r1 = rng.RandomNumber(300);
    if (salary >= 500 + r1) ++a.PositionCountsTier1[pos];
    const int r2 = rng.RandomNumber(2000);
    if (salary >= 3000 + r2) ++a.PositionCountsTier2[pos];
    const int r3 = rng.RandomNumber(2000);
    if (salary >= 7000 + r3) ++a.PositionCountsTier3[pos];
    const int r4 = rng.RandomNumber(2000);
    if (salary >= 13000 + r4) ++a.PositionCountsTier4[pos];
  }
  for (std::size_t pos = 1; pos <= 5; ++pos) {
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != team || p.PrimaryPosition != pos) continue;
      const std::int64_t score =
          static_cast<std::int64_t>(p.Salary) + block.RosterYouthValues[static_cast<std::size_t>(slot)];
      // A newcomer must beat rank 3, takes its place and then climbs. With 900, 700 and 500 held,
      // 800 replaces 500, swaps with 700 and stops below 900. On a tie the earlier slot stays
      // ahead.
      if (score <= a.PositionTopScores[3][pos]) continue;
      a.PositionTopScores[3][pos] = score;
      a.PositionTopSlots[3][pos] = slot;
      for (std::size_t i = 2; i >= 1; --i) {
        if (a.PositionTopScores[i][pos] >= a.PositionTopScores[i + 1][pos]) continue;
        std::swap(a.PositionTopScores[i][pos], a.PositionTopScores[i + 1][pos]);
        std::swap(a.PositionTopSlots[i][pos], a.PositionTopSlots[i + 1][pos]);
      }
    }
  }
  return a;
}

int ReduceRosterToMaxLimit(Session& s, int side, int team) {
  RosterBlock* found = Block(s, side);
  if (!found) return 0;
  RosterBlock& block = *found;
  const int limit = s.league.RulesRecord.MaxRosterLimit;
  const int count = CountTeamPlayers(block, team);
  // A limit of 0 means that there is none.
  if (limit == 0 || limit >= count) return 0;
  // Assessed once, before the first release, so the counts and `n` stay the same through all
  // passes.
  const RosterAssessment a = AssessRosterNeeds(s, side, team);
  const double n = a.RosterCount;
  RandomSource& rng = s.rng();
  int released = 0;
  for (int pass = 0; pass < count - limit; ++pass) {
    int best = 0;
    double lowest = 9999999;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != team) continue;
      // Raises the value of the young and lowers that of the old: age 28 gives 1.0, 19 gives 1.45
      // and 38 about 0.74. Ages below 14 or above 57 fall outside 0.5..2.0 and count as 1.
      double f = 29.0 / (p.Age + 1);
      if (f > 2.0 || f < 0.5) f = 1;
      double value = p.Salary * f;
      const double r = static_cast<double>(rng.Next()) * 2000 + 5000;
      if (value < r) {
        const int c = a.PositionCountsTier1[p.PrimaryPosition <= 5 ? p.PrimaryPosition : 0];
        // The cuts multiply. With 15 players and 5 at the position, 5 is above 3 and 4.5 but not
        // 6, so the value falls to 0.7 * 0.5 = 0.35 of itself.
        if (c > 0.2 * n) value *= 0.7;
        if (c > 0.3 * n) value *= 0.5;
        if (c > 0.4 * n) value *= 0.3;
      }
      if (value < lowest) {
        lowest = value;
        best = slot;
      }
    }
    if (best == 0) continue;
    block[best].TeamNumber = kReleased;
    ++released;
  }
  return released;
}

}  // namespace zo
