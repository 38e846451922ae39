/*
 * Compares the shooting, foul, turnover, steal and block rates of the replayed league with an era
 * table row and stores the ratios as clamped factors in Game. ApplyEraCorrection sums the totals
 * and sets the rate factors; its result then goes to ApplyFgaGoal for the pace factor. When the
 * correction is off the totals come back as zeros, and ApplyFgaGoal then leaves its factor at 1.0.
 */
#include "engine/EraCorrection.h"

#include <cmath>

#include "session/GameAccess.h"

namespace zo {

// A NaN fails both comparisons and comes back unchanged, so callers must rule out 0/0 beforehand.
double ClampFactor(double x, double lo, double hi) {
  if (x > hi) return hi;
  if (x < lo) return lo;
  return x;
}

LeagueTotals SumLeagueTotals(const Session& s) {
  LeagueTotals t;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    const TeamRecord& rec = TeamOf(s, team);
    const StatLine& own = rec.Stats[0];  // the team's own replay-season totals
    if (rec.InLeague != 1 || rec.Wins + rec.Losses <= 0 || own.FieldGoalsAttempted <= 0) continue;
    t.Games += rec.Wins + rec.Losses;
    t.Fga += own.FieldGoalsAttempted;
    // Field goals include the threes, so the two-point figures are differences.
    t.TwoPa += own.FieldGoalsAttempted - own.ThreesAttempted;
    t.TwoPm += own.FieldGoalsMade - own.ThreesMade;
    t.ThreePa += own.ThreesAttempted;
    t.ThreePm += own.ThreesMade;
    t.Fta += own.FreeThrowsAttempted;
    t.Ftm += own.FreeThrowsMade;
    t.Fouls += own.PersonalFouls;
    t.Turnovers += own.Turnovers;
    t.Steals += own.Steals;
    t.Blocks += own.Blocks;
  }
  return t;
}

LeagueTotals ApplyEraCorrection(Session& s) {
  Game& g = s.game;
  if (g.MixedSeasonLeague != 0 || g.GameMode != "L") return {};
  const LeagueTotals t = SumLeagueTotals(s);
  const TeamRecord& visitor = SideTeam(s, 1);
  if (visitor.TeamType == "W" || visitor.TeamType == "A") return t;
  // The one safe lookup: a season outside the table takes the nearest filled season, and a
  // filled row never has a zero field-goal attempt figure.
  const EraSeasonRecord& era = EraRow(s.league.ProEraTable, SideTeam(s, 2).SeasonYear);
  const double eraFga = era.Fga;
  const double fga = static_cast<double>(t.TwoPa + t.ThreePa);
  // These minimum samples also keep the divisors below above zero.
  if (t.TwoPa > 200 && t.TwoPm > 50 && t.Turnovers > 50 && t.Fouls > 30) {
    // The power magnifies small gaps: 0.505 against 0.500 is 1.01 and gives 1.051, while a ratio
    // of 1.02 gives 1.104 and is held at 1.07.
    g.EraShootingFactor = ClampFactor(
        std::pow((static_cast<double>(era.Fgm) / eraFga) / (static_cast<double>(t.TwoPm) / t.TwoPa), 5), 0.93, 1.07);
    if (era.ThreesAttempted >= 1.0f && t.ThreePa > 100 && t.ThreePm > 20)
      g.EraThreePointFactor = ClampFactor(
          std::pow((static_cast<double>(era.ThreesMade) / era.ThreesAttempted) / (static_cast<double>(t.ThreePm) / t.ThreePa), 5),
          0.93, 1.07);
    if (era.Turnovers >= 10)
      g.EraTurnoverFactor = ClampFactor(
          std::pow((era.Turnovers / eraFga) / (t.Turnovers / fga) * g.LeagueSizeFactor, 3), 0.75, 1.25);
    if (era.PersonalFouls >= 10 && t.Fouls >= 50) {
      // A league without a free throw has no rate to compare: the correction ends here, as
      // it always has, with the factors set so far.
      if (t.Fta == 0) return t;
      g.EraFoulFactor = ClampFactor(std::pow((era.Fta / eraFga) / (t.Fta / fga), 3), 0.75, 1.25);
    }
  }
  if (t.TwoPa > 500) {
    if (era.Steals >= 3 && t.Steals >= 50)
      g.EraStealFactor = ClampFactor(std::pow((era.Steals / eraFga) / (t.Steals / fga), 2), 0.7, 1.3);
    if (era.Blocks >= 3 && t.Blocks >= 50)
      g.EraBlockFactor = ClampFactor(std::pow((era.Blocks / eraFga) / (t.Blocks / fga), 2), 0.7, 1.3);
  }
  return t;
}

void ApplyFgaGoal(Session& s, const LeagueTotals& totals) {
  Game& g = s.game;
  g.FgaGoalFactor = 1.0;
  // Drawn before any return, so every call uses one number. The draw is at least 1, so a league
  // with no games returns below before the division.
  const int draw = s.rng().RandomNumber(3);
  const TeamRecord& home = SideTeam(s, 2);
  if (g.MixedSeasonLeague != 0 || totals.Games < draw || home.SeasonYear <= 0) return;
  const double fgaPerGame = static_cast<double>(totals.Fga) / static_cast<double>(totals.Games);
  double goal = 1.0;
  if (home.TeamType == "W") {
    goal = 1.0;
  } else if (home.TeamType == "C") {
    goal = fgaPerGame / EraRow(s.league.CollegeEraTable, home.SeasonYear).Fga;
  } else {
    // A LeagueSizeFactor of 1.3 raises the era figure by one percent: 0.3 / 30 + 1 = 1.01.
    const double scale = home.DraftType == "D" ? (g.LeagueSizeFactor - 1) / 30 + 1 : 1.0;
    goal = fgaPerGame / (EraRow(s.league.ProEraTable, home.SeasonYear).Fga * scale);
  }
  g.FgaGoalFactor = ClampFactor(std::pow(goal, 5), 0.93, 1.07);
}

}  // namespace zo
