#include "data/GamePlanRecord.h"

namespace zo {

int GamePlanRecord::PlanAgainst(int opposingTeam) const {
  for (int p = 1; p <= 10; ++p) {
    if (OpponentTeams[static_cast<std::size_t>(p - 1)] == opposingTeam) return p;
  }
  return 0;
}

}  // namespace zo
