// The computer coach's default game plan: neutral sliders and coverages, with the shot mix
// tilted toward what the team's scorers do well.
#include "rosters/ComputerGamePlan.h"

#include <algorithm>

#include "session/Session.h"
#include "data/NumText.h"

namespace zo {

namespace {

// A rating centred on 5 (the ratings run 0..9 with 5 average).
double Centred(std::uint8_t rating) { return rating - 5.0; }

// A scorer (offense rating above 5.0) moves the shot-mix sliders.
bool Scorer(const PlayerRecord& p) { return p.OffenseRating > 50; }

}  // namespace

// Computes one shot mix from the roster and writes it to each plan. An invalid team or side leaves
// everything unchanged, and team 0 counts as invalid.
void SetComputerGamePlan(Session& session, int side, int team, bool keepPlayerCoverages) {
  if (team < 1 || team >= static_cast<int>(session.league.GamePlans.size())) return;
  if (side < 0 || side >= static_cast<int>(session.Rosters.size())) return;
  GamePlanRecord& plan = session.league.GamePlans[static_cast<std::size_t>(team)];
  const RosterBlock& roster = session.Rosters[static_cast<std::size_t>(side)];

  // The shot mix, the same for every plan.
  double ballPressure = 0;
  // Starts from 2, the neutral slider value, so a team without scorers keeps it for these three.
  double inside = 2, outside = 2, drive = 2;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = roster.Players[static_cast<std::size_t>(slot)];
    if (p.TeamNumber != team) continue;
    const bool guard = p.PrimaryPosition == 1 || p.PrimaryPosition == 2;
    // Guards count double: a rating of 9 adds 0.8 for a guard and 0.4 for anyone else, and ratings
    // below 5 subtract.
    ballPressure += Centred(p.ForceTurnoverRating) * (guard ? 0.2 : 0.1);
  }
  // A negative total is clamped to 0. A pressure of 1.3 becomes 1 here and a starting three level
  // of 3.0 below.
  double three = std::clamp(static_cast<double>(Int(ballPressure + 0.5)), 0.0, 5.0);
  three = (three + 5) / 2;  // 2.5 .. 5.0
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = roster.Players[static_cast<std::size_t>(slot)];
    if (p.TeamNumber != team || !Scorer(p)) continue;
    // Each scorer shifts a level by a tenth of his distance from 5: a rating of 9 adds 0.4, a
    // rating of 3 takes off 0.2.
    three += Centred(p.ThreeRating) * 0.1;
    inside += Centred(p.InsideRating) * 0.1;
    outside += Centred(p.OutsideRating) * 0.1;
    drive += Centred(p.DriveRating) * 0.1;
  }
  // Clamps before converting, because the sums have no bound of their own; the three level can
  // already start at 5.0, above the top setting of 4.
  auto level = [](double x) { return static_cast<std::uint8_t>(CInt(std::clamp(x, 0.0, 4.0))); };

  for (int p = 0; p < GamePlanRecord::kPlans; ++p) {
    const auto i = static_cast<std::size_t>(p);
    // Only the per-player settings are protected by the flag; the sliders below are reset either
    // way.
    if (!keepPlayerCoverages) {
      for (int s = 0; s < GamePlanRecord::kRosterSlots; ++s) {
        const auto k = static_cast<std::size_t>(s);
        plan.CoverageInside[k][i] = 3;
        plan.CoverageOutside[k][i] = 3;
        plan.CoverageThree[k][i] = 3;
        plan.DoubleTeamInside[k][i] = 0;
        plan.DoubleTeamOutside[k][i] = 0;
        plan.DoubleTeamThree[k][i] = 0;
        plan.UsageLevels[k][i] = 0;
      }
    }
    // Has to precede the four shot-mix lines, since it writes 2 over every slider of this plan.
    for (auto& slider : plan.StrategySliders) slider[i] = 2;
    plan.StrategySliders[GamePlanRecord::kThreeLevel][i] = level(three);
    plan.StrategySliders[GamePlanRecord::kInsideLevel][i] = level(inside);
    plan.StrategySliders[GamePlanRecord::kOutsideLevel][i] = level(outside);
    plan.StrategySliders[GamePlanRecord::kDriveLevel][i] = level(drive);
  }
}

}  // namespace zo
