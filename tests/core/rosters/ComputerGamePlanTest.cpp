#include <gtest/gtest.h>

#include <memory>

#include "session/Session.h"
#include "rosters/ComputerGamePlan.h"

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

  SetComputerGamePlan(session, 1, 9);
  EXPECT_EQ(g.CoverageInside[0][0], 3);
  EXPECT_EQ(g.CoverageThree[29][10], 3);
  EXPECT_EQ(g.DoubleTeamThree[29][10], 0);
  EXPECT_EQ(g.UsageLevels[14][5], 0);
  EXPECT_EQ(g.OverallPace, 4);  // not part of the plan's sliders
  EXPECT_EQ(g.OpponentTeams[0], 12);
}

namespace {

struct RosterCase {
  const char* what;
  int guards;              // players at position 1 with ...
  int guardForce;          // ... this force-turnover rating
  int scorers;             // players at position 4 with an offense rating of ...
  int offense;             // ... this, and the ratings below
  int three, inside, outside, drive;
  int otherClub;           // players of another club with extreme ratings in the same block
  int wantThree, wantInside, wantOutside, wantDrive;
};

PlayerRecord Rated(int team, int position, int force, int offense, int three, int inside, int outside, int drive) {
  PlayerRecord p;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PrimaryPosition = static_cast<std::uint8_t>(position);
  p.ForceTurnoverRating = static_cast<std::uint8_t>(force);
  p.OffenseRating = static_cast<std::uint8_t>(offense);
  p.ThreeRating = static_cast<std::uint8_t>(three);
  p.InsideRating = static_cast<std::uint8_t>(inside);
  p.OutsideRating = static_cast<std::uint8_t>(outside);
  p.DriveRating = static_cast<std::uint8_t>(drive);
  return p;
}

}  // namespace

TEST(ComputerGamePlan, ShotMixFollowsTheTeamsScorers) {
  const RosterCase cases[] = {
      // average ratings: 2.5 rounds to the even 2
      {"average", 4, 5, 6, 60, 5, 5, 5, 5, 0, 2, 2, 2, 2},
      // four ball-hawking guards: 4 x 0.8 = 3.2, Int(3.7) = 3, (3 + 5) / 2 = 4
      {"ball pressure", 4, 9, 0, 60, 5, 5, 5, 5, 0, 4, 2, 2, 2},
      // six scorers with high ratings: 2 + 6 x 0.4 = 4.4 held at 4; low: 2 - 6 x 0.5 held at 0
      {"strong scorers", 0, 5, 6, 60, 9, 9, 9, 9, 0, 4, 4, 4, 4},
      {"weak scorers", 0, 5, 6, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // three scorers at 8: 2 + 0.9 = 2.9 rounds to 3; the three slider 2.5 + 0.9 = 3.4 -> 3
      {"some scorers", 0, 5, 3, 60, 8, 8, 8, 8, 0, 3, 3, 3, 3},
      // an offense rating of 5.0 is no scorer
      {"not scorers", 0, 5, 6, 50, 9, 9, 9, 9, 0, 2, 2, 2, 2},
      // players of another club in the same block count for nothing
      {"other club", 0, 5, 0, 60, 5, 5, 5, 5, 8, 2, 2, 2, 2},
  };
  for (const RosterCase& c : cases) {
    auto owned = std::make_unique<Session>();
    Session& session = *owned;
    RosterBlock& roster = session.Rosters[2];
    int slot = 1;
    for (int i = 0; i < c.guards; ++i) roster.Players[slot++] = Rated(7, 1, c.guardForce, 40, 5, 5, 5, 5);
    for (int i = 0; i < c.scorers; ++i) roster.Players[slot++] = Rated(7, 4, 5, c.offense, c.three, c.inside, c.outside, c.drive);
    for (int i = 0; i < c.otherClub; ++i) roster.Players[slot++] = Rated(8, 1, 9, 90, 9, 9, 9, 9);
    SetComputerGamePlan(session, 2, 7);
    const GamePlanRecord& plan = session.league.GamePlans[7];
    for (int p : {0, 10}) {
      const auto i = static_cast<std::size_t>(p);
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kThreeLevel][i], c.wantThree) << c.what;
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kInsideLevel][i], c.wantInside) << c.what;
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kOutsideLevel][i], c.wantOutside) << c.what;
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kDriveLevel][i], c.wantDrive) << c.what;
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kFastbreakLevel][i], 2) << c.what;
      EXPECT_EQ(plan.StrategySliders[GamePlanRecord::kDefenseCrashBoardsLevel][i], 2) << c.what;
    }
  }
}
