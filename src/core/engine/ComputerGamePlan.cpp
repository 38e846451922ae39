// The computer coach's default game plan. For now every plan gets the neutral settings;
// the offense sliders tilted by the team's own shooters come with the computer coach of the
// game loop.
#include "engine/ComputerGamePlan.h"

#include "app/Session.h"

namespace zo {

void SetComputerGamePlan(Session& session, int side, int team, bool keepPlayerCoverages) {
  if (team < 1 || team >= static_cast<int>(session.league.GamePlans.size())) return;
  GamePlanRecord& plan = session.league.GamePlans[static_cast<std::size_t>(team)];
  for (int p = 0; p < GamePlanRecord::kPlans; ++p) {
    if (!keepPlayerCoverages) {
      for (int s = 0; s < GamePlanRecord::kRosterSlots; ++s) {
        plan.CoverageInside[s][p] = 3;
        plan.CoverageOutside[s][p] = 3;
        plan.CoverageThree[s][p] = 3;
        plan.DoubleTeamInside[s][p] = 0;
        plan.DoubleTeamOutside[s][p] = 0;
        plan.DoubleTeamThree[s][p] = 0;
        plan.UsageLevels[s][p] = 0;
      }
    }
    for (auto& slider : plan.StrategySliders) slider[static_cast<std::size_t>(p)] = 2;
  }
}

}  // namespace zo
