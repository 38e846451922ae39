/*
 * Rates one team from its own point margin and from the opponents found in the results table. A
 * first pass gives every league team with games a base margin; a second walks the results to sum
 * the team's blowout corrections and opponent strength, and both sums are then averaged over its
 * games. No other team's PowerRating is read, so teams can be rated in any order.
 */
#include "data/PowerRating.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

bool IsCollege(const TeamRecord& t) { return Trim(t.TeamType) == "C"; }

// The correction of one game for a margin beyond 15 points (losses beyond 20 weigh double).
double BlowoutCorrection(int margin) {
  double a = 0;
  if (margin > 0) {
    // The steps add up: a win by 30 gives 1.5 + 1.0 + 0.5 = 3.0, a loss by 30 gives -4.0. The
    // caller subtracts the sum, so lopsided wins lower a rating and lopsided losses raise it.
    if (margin > 15) a += (margin - 15) * 0.1;
    if (margin > 20) a += (margin - 20) * 0.1;
    if (margin > 25) a += (margin - 25) * 0.1;
  } else {
    int lost = -margin;
    if (lost > 15) a -= (lost - 15) * 0.1;
    if (lost > 20) a -= (lost - 20) * 0.2;
    if (lost > 25) a -= (lost - 25) * 0.1;
  }
  return a;
}

double StrengthWeight(int games) {
  if (games <= 1) return 0.1;
  if (games <= 3) return 0.3;
  if (games <= 5) return 0.5;
  if (games <= 7) return 0.7;
  if (games <= 9) return 0.9;
  return 1;
}

}  // namespace

double PowerSampleFactor(int games) {
  if (games >= 10 || games == 0) return 1;
  if (games == 1) return 0.5;
  return 0.5 + 0.055 * (games - 1);
}

void CalculateTeamPowerRatings(League& league, std::span<TeamRecord> teamTable, int& currentTeam) {
  if (currentTeam < 1 || currentTeam > kLeagueTeamSlots) currentTeam = 1;
  const int ct = currentTeam;
  if (teamTable.size() <= static_cast<std::size_t>(ct)) return;
  auto inTable = [&](int t) { return t >= 1 && t <= kLeagueTeamSlots && static_cast<std::size_t>(t) < teamTable.size(); };

  TeamRecord& team = teamTable[static_cast<std::size_t>(ct)];
  team.PowerRating = 0;
  // The totals are summed afresh on each call, so they must start at zero or a second rating would
  // double them.
  league.OpponentWinsTotals[ct] = 0;
  league.OpponentLossesTotals[ct] = 0;
  league.OpponentStrengthTotals[ct] = 0;

  std::vector<double> base(kLeagueTeamSlots + 1, 0.0);
  for (int t = 1; t <= kLeagueTeamSlots && inTable(t); ++t) {
    const TeamRecord& r = teamTable[static_cast<std::size_t>(t)];
    int g = r.Wins + r.Losses;
    if (g <= 0 || r.InLeague != 1) continue;
    double m = static_cast<double>(r.Stats[0].Points() - r.Stats[1].Points()) / g;
    // Three points a game for every road (or neutral) game beyond the home games.
    m += 3.0 * (g - 2 * (r.HomeWins + r.HomeLosses)) / g;
    base[t] = PowerSampleFactor(g) * m;
  }

  const int games = team.Wins + team.Losses;
  double strength = 0;
  double blowouts = 0;
  // Entry 0 of the results is not used; an empty table gives -1 and the loop does not run.
  int count = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  for (int n = 1; n <= count; ++n) {
    const auto& game = league.ScoresTable[static_cast<std::size_t>(n)];
    int visitor = game.Teams[0], home = game.Teams[1];
    if (visitor != ct && home != ct) continue;
    int opponent = visitor == ct ? home : visitor;
    int margin = visitor == ct ? game.Scores[0] - game.Scores[1] : game.Scores[1] - game.Scores[0];
    blowouts += BlowoutCorrection(margin);
    // A result against a number outside the league's slots has no opponent to count.
    if (!inTable(opponent)) continue;
    const TeamRecord& o = teamTable[static_cast<std::size_t>(opponent)];
    int opponentGames = o.Wins + o.Losses;
    league.OpponentWinsTotals[ct] = Saturate<std::int32_t>(static_cast<long long>(league.OpponentWinsTotals[ct]) + o.Wins);
    league.OpponentLossesTotals[ct] =
        Saturate<std::int32_t>(static_cast<long long>(league.OpponentLossesTotals[ct]) + o.Losses);
    league.OpponentStrengthTotals[ct] = Saturate<std::int32_t>(static_cast<long long>(league.OpponentStrengthTotals[ct]) +
                                                               static_cast<long long>(o.StrengthOfSchedule) * opponentGames);
    // The base already carries the sample factor, so it applies twice here: an opponent with one
    // game counts a quarter of its corrected margin.
    double v = PowerSampleFactor(opponentGames) * base[opponent];
    // A schedule strength of 7 is neutral. An opponent at 9 adds 2 * 0.5 = 1.0 when the rated team
    // has played four games.
    if (IsCollege(o) && IsCollege(team)) v += (o.StrengthOfSchedule - 7) * StrengthWeight(games);
    strength += v;
  }

  if (team.InLeague == 1 && games > 0) {
    // With a base of 5, blowouts of 3 and strength of 20 over ten games, r is 5 - 0.3 + 2 = 6.7,
    // which is added to 80.
    double r = base[ct] - blowouts / games + strength / games;
    if (r > 80) r = 80;
    team.PowerRating = 80 + r;
  }
  if (team.PowerRating < 0) team.PowerRating = 0;
}

void CalculateTeamPowerRatings(League& league, int& currentTeam) {
  CalculateTeamPowerRatings(league, league.TeamTable, currentTeam);
}

}  // namespace zo
