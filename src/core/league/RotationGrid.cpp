/*
 * Reads and writes a team's rotation in both of its views, packs built periods into halves, and
 * guards the entry points that run RotationBuild. Give makes the single-cell changes, and
 * PackIntoHalves goes through it so that the two views stay matched; Clear resets both in bulk.
 */
#include "league/RotationGrid.h"

#include "league/RotationBuild.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "rosters/CoachingDefaults.h"
#include "session/Session.h"

namespace zo {

using namespace rotation_build;

int RotationPlan::SlotAt(int position, int minute, int period) const {
  if (!InGrid(position, minute, period)) return 0;
  return plan_.RotationSlots[At(position - 1)][At(minute - 1)][At(period - 1)];
}

int RotationPlan::PositionOf(int slot, int minute, int period) const {
  if (!IsSlot(slot) || !InGrid(1, minute, period)) return 0;
  return block_[slot].RotationGrid[At(minute - 1)][At(period - 1)];
}

void RotationPlan::Give(int slot, int position, int minute, int period) {
  if (!InGrid(position, minute, period) || (slot != 0 && !IsSlot(slot))) return;
  auto& cell = plan_.RotationSlots[At(position - 1)][At(minute - 1)][At(period - 1)];
  const int before = cell;
  // The displaced player's own grid has to be cleared here, or he would still read as on court in
  // a cell that names someone else.
  if (IsSlot(before) && before != slot) block_[before].RotationGrid[At(minute - 1)][At(period - 1)] = 0;
  if (slot == 0) {
    cell = 0;
    return;
  }
  auto& own = block_[slot].RotationGrid[At(minute - 1)][At(period - 1)];
  // Opens the cell he leaves; without this he would hold two positions in one minute.
  if (own >= 1 && own <= 5 && own != position)
    plan_.RotationSlots[At(own - 1)][At(minute - 1)][At(period - 1)] = 0;
  own = static_cast<std::uint8_t>(position);
  cell = static_cast<std::uint8_t>(slot);
}

void RotationPlan::Clear() {
  for (int k = kFirstSlot; k <= kLastSlot; ++k)
    for (auto& minute : block_[k].RotationGrid) minute.fill(0);
  for (auto& position : plan_.RotationSlots)
    for (auto& minute : position) minute.fill(0);
}

// For 12 minutes and 4 periods, 47 open minutes mean another build and 48 do not.
bool RotationBuildsAgain(int openCount, int minutesPerPeriod, int periodsPerGame) {
  return openCount < minutesPerPeriod * periodsPerGame;
}

void PackIntoHalves(RotationPlan& plan, int n) {
  const auto move = [&](int from, int to, int shift) {
    for (int m = 1; m <= n; ++m)
      for (int p = 1; p <= 5; ++p)
        if (const int s = plan.SlotAt(p, m, from)) plan.Give(s, p, m + shift, to);
  };
  const auto empty = [&](int q) {
    for (int m = 1; m <= n; ++m)
      for (int p = 1; p <= 5; ++p)
        if (plan.SlotAt(p, m, q)) plan.Give(0, p, m, q);
  };
  // Order matters: a building period is copied out and emptied before the next one lands in it.
  // With n = 10, minute 4 of period 2 becomes minute 14 of the first half, and minute 4 of period
  // 4 becomes minute 14 of the second.
  move(2, 1, n);
  empty(2);
  move(3, 2, 0);
  move(4, 2, n);
  empty(3);
  empty(4);
}

RotationBuildResult BuildComputerRotations(Session& session, int side, int team) {
  if (side < 0 || side >= static_cast<int>(session.Rosters.size()) || team < 1 ||
      static_cast<std::size_t>(team) >= session.league.GamePlans.size())
    return {};
  return RotationBuild(session, side, team).Run();
}

std::string SetComputerRotations(Session& session, int side, int team) {
  return BuildComputerRotations(session, side, team).report;
}

}  // namespace zo
