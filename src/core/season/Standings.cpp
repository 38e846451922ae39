/*
 * Turns each league team's record into one numeric standings key and fills the front page's team
 * table with it. The basis, gathered once from the league and the front page, decides whether the
 * total, division or real-life record counts. The key goes through a sort value into column 2, and
 * the last step sorts the rows by that column. The same key comes with a divisor that turns season
 * sums into per-game figures.
 */
#include "season/Standings.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "data/League.h"
#include "data/NumText.h"

namespace zo {

namespace {

bool IsLeagueTeam(const TeamRecord& t) { return t.InLeague == 1; }

}  // namespace

// With standings mode 1, two periods turn this one on and four periods the next one; three periods
// turn on neither.
bool ConferenceRecordMode(int standingsMode, int periodsPerGame) { return standingsMode == 1 && periodsPerGame < 3; }
bool ConferenceSplitMode(int standingsMode, int periodsPerGame) { return standingsMode == 1 && periodsPerGame == 4; }

// The percentage weighs 100000 and the wins 1, so wins only separate teams of nearly equal
// percentage. A 30-10 team on its total replay record gets 75000 + 30 = 75030 and a divisor of 40.
StandingsKey StandingsKeyOf(const TeamRecord& t, const StandingsBasis& b) {
  const int w = t.Wins, l = t.Losses;
  const int g = w + l;
  int d = g == 0 ? 1 : g;
  double p = static_cast<double>(w) / d;
  // Only the percentage changes to the division record here; the divisor stays at all games, since
  // the per-game columns cover them all.
  if (ConferenceRecordMode(b.StandingsMode, b.PeriodsPerGame)) {
    p = 0;
    if (t.DivisionWins + t.DivisionLosses > 0)
      p = static_cast<double>(t.DivisionWins) / (t.DivisionWins + t.DivisionLosses);
  }
  // Before the first replay game, or when asked for, the real-life record ranks the teams.
  if ((g == 0 && b.ScoresCount == 0) || b.ReplayStandingsShown == 0 || b.ShowRealStandings == 1) {
    // The divisor moves to the real-life games together with the percentage, and is 1 for a team
    // without any, so nothing divides by zero.
    d = t.RealWins + t.RealLosses;
    if (d == 0) d = 1;
    p = static_cast<double>(t.RealWins) / d;
  }
  double k = p * 100000;
  const bool split = ConferenceSplitMode(b.StandingsMode, b.PeriodsPerGame);
  // The wins added to the key follow their own test: division wins in mode 1 unless the league
  // plays four periods, otherwise replay or real-life wins.
  const bool divisionRecord = b.StandingsMode == 1 && b.PeriodsPerGame != 4;
  int a;
  if (divisionRecord) a = t.DivisionWins;
  else a = b.ReplayStandingsShown == 1 ? w : t.RealWins;
  k += a;
  // Without a percentage or wins the key is 0, so the losses alone order these teams: 0-3 gives -3
  // and stands above 0-8 with -8.
  if (!(k > 0)) {
    // Winless teams: fewer (replay-season) losses first.
    k -= split || !divisionRecord ? l : t.DivisionLosses;
  }
  return {k, d};
}

// Key 75030 gives 750300993 for team 7 and 750300992 for team 8. One win is worth 10000 here, more
// than any difference between team numbers up to 720.
long long StandingsSortValue(double key, int team) { return Int(key * 10000 + 1000 - team); }

StandingsBasis StandingsBasisOf(const League& league, const FrontPageState& news) {
  StandingsBasis b;
  b.StandingsMode = league.RulesRecord.StandingsMode;
  b.PeriodsPerGame = league.RulesRecord.PeriodsPerGame;
  b.ReplayStandingsShown = news.ReplayStandingsShown;
  b.ShowRealStandings = news.ShowRealStandings;
  b.ScoresCount = league.ScoresCount;
  return b;
}

void FillTeamGrid(const League& league, FrontPageState& news) {
  static const char* const kHeadings[] = {"TEAM-ID", "TEAM-NAME", "PCT",   "PTS/G", "OPP/G",   "POWER",
                                          "FG%",     "3P%",       "FT%",   "REB/G", "AST/G",   "TO/G",
                                          "ST/G",    "BL/G",      "PTS/100", "Opponent FG%", "Opponent 3P%",
                                          "Opponent FT%"};
  GridTable& grid = news.TeamGrid;
  grid.Reset(1, 25);
  for (int c = 0; c < static_cast<int>(std::size(kHeadings)); ++c) grid.SetText(0, c, kHeadings[c]);

  // Indexed by team number, with entry 0 unused. The separate flags tell a team rated 0 from one
  // without a rating.
  std::array<double, kLeagueTeamSlots + 1> power{};
  std::array<bool, kLeagueTeamSlots + 1> ranked{};
  for (std::size_t k = 0; k < news.PowerRankTeams.size() && k < news.PowerRankValues.size(); ++k) {
    int t = news.PowerRankTeams[k];
    // Skips numbers outside the slots; of a team listed twice, the first value stays.
    if (t < 1 || t > kLeagueTeamSlots || ranked[static_cast<std::size_t>(t)]) continue;
    ranked[static_cast<std::size_t>(t)] = true;
    power[static_cast<std::size_t>(t)] = news.PowerRankValues[k];
  }

  // Cleared first, so slots without a league team read 0 and not a value from an earlier fill.
  news.TeamWinPcts.fill(0);
  const StandingsBasis basis = StandingsBasisOf(league, news);
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    if (!IsLeagueTeam(team)) continue;
    const StandingsKey key = StandingsKeyOf(team, basis);
    // Holds the whole key, wins or losses included, not a bare percentage.
    news.TeamWinPcts[static_cast<std::size_t>(t)] = key.Key;
    const double d = key.Divisor;
    const StatLine& own = team.Stats[0];
    const StatLine& opp = team.Stats[1];
    const int r = grid.AddRow();
    grid.SetText(r, 0, std::to_string(t));
    grid.SetText(r, 1, Trim(team.City));
    // This column carries the sort value, not a readable percentage, because the sort at the end
    // works on it.
    grid.SetText(r, 2, std::to_string(StandingsSortValue(key.Key, t)));
    grid.SetText(r, 3, Format(own.Points() / d, "##0.0"));
    grid.SetText(r, 4, Format(opp.Points() / d, "##0.0"));
    // A team missing from the power rankings keeps an empty cell.
    if (ranked[static_cast<std::size_t>(t)]) grid.SetText(r, 5, Format(power[static_cast<std::size_t>(t)], "##0.0"));
    grid.SetText(r, 6, PercentageText(own.FieldGoalsMade, own.FieldGoalsAttempted));
    grid.SetText(r, 7, PercentageText(own.ThreesMade, own.ThreesAttempted));
    grid.SetText(r, 8, PercentageText(own.FreeThrowsMade, own.FreeThrowsAttempted));
    // Rebounds credited to the team and to no player are added to the players' sum; turnovers
    // below work the same way.
    grid.SetText(r, 9, Format((team.TeamRebounds + own.Rebounds) / d, "##0.0"));
    grid.SetText(r, 10, Format(own.Assists / d, "##0.0"));
    grid.SetText(r, 11, Format((team.TeamTurnovers + own.Turnovers) / d, "##0.0"));
    grid.SetText(r, 12, Format(own.Steals / d, "##0.0"));
    grid.SetText(r, 13, Format(own.Blocks / d, "##0.0"));
    grid.SetText(r, 15, PercentageText(opp.FieldGoalsMade, opp.FieldGoalsAttempted));
    grid.SetText(r, 16, PercentageText(opp.ThreesMade, opp.ThreesAttempted));
    grid.SetText(r, 17, PercentageText(opp.FreeThrowsMade, opp.FreeThrowsAttempted));
    grid.SetText(r, 18, Format(own.PersonalFouls / d, "##0.0"));
  }
  grid.SortNumeric(2, true);
}

}  // namespace zo
