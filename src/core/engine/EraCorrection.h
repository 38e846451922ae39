#pragma once
// Era and pace correction: at the start of each league game the league's replay-season team
// totals are compared with the era table row of the home team's season, giving the game's
// six rate factors and the FGA goal (pace) factor. The factors stay 1.0 when off.
namespace zo {

struct Session;

// The league's replay-season totals over the teams in the league that have played and shot.
struct LeagueTotals {
  long long Games = 0;  // team-games
  long long Fga = 0, TwoPa = 0, TwoPm = 0, ThreePa = 0, ThreePm = 0, Fta = 0, Ftm = 0;
  long long Fouls = 0, Turnovers = 0, Steals = 0, Blocks = 0;
};
LeagueTotals SumLeagueTotals(const Session& s);

// Sets EraShootingFactor .. EraBlockFactor for a league game of one-season teams; returns the
// league totals it summed (all 0 when the correction does not run). Expects the six factors
// at 1.0.
LeagueTotals ApplyEraCorrection(Session& s);

// Sets FgaGoalFactor from the totals ApplyEraCorrection returned. Makes one draw.
void ApplyFgaGoal(Session& s, const LeagueTotals& totals);

// `x` clamped to lo..hi (inclusive bounds stay as they are).
double ClampFactor(double x, double lo, double hi);

}  // namespace zo
