/*
 * Runs SetComputerGamePlan twice on one record filled with non-neutral values, first keeping the
 * player settings and then without that argument, so the second call must reset what the first had
 * to leave alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Session.h"
#include "engine/ComputerGamePlan.h"

using namespace zo;

TEST(ComputerGamePlan, NeutralPlansForEveryOpponent) {
  auto owned = std::make_unique<Session>();  // too large for the stack
  Session& session = *owned;
  GamePlanRecord& g = session.league.GamePlans[9];
  for (auto& slider : g.StrategySliders) slider.fill(4);
  g.CoverageInside[0][0] = 6;
  g.DoubleTeamThree[29][10] = 1;
  g.UsageLevels[14][5] = 3;
  g.OverallPace = 4;
  g.OpponentTeams[0] = 12;

  SetComputerGamePlan(session, 1, 9, /*keepPlayerCoverages=*/true);
  for (const auto& slider : g.StrategySliders)
    for (auto v : slider) EXPECT_EQ(v, 2);
  EXPECT_EQ(g.CoverageInside[0][0], 6);  // the game-plan window keeps the player settings
  EXPECT_EQ(g.UsageLevels[14][5], 3);

  // With the flag left at its default the player settings go too: the coverage 6 becomes 3, the
  // usage 3 becomes 0.
  SetComputerGamePlan(session, 1, 9);
  EXPECT_EQ(g.CoverageInside[0][0], 3);
  EXPECT_EQ(g.CoverageThree[29][10], 3);
  EXPECT_EQ(g.DoubleTeamThree[29][10], 0);
  EXPECT_EQ(g.UsageLevels[14][5], 0);
  EXPECT_EQ(g.OverallPace, 4);  // not part of the plan's sliders
  EXPECT_EQ(g.OpponentTeams[0], 12);
}
