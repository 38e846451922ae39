// The quick league report's ranked sections: the standings report without its showing, the
// power rankings, the all-star teams and the MVP candidates.
#include "data/League.h"
#include "data/LeagueTables.h"
#include "reports/league/LeagueRankings.h"
#include "session/Session.h"

namespace zo {

TextReport QuickLeagueReportWithRankings(Session& session) {
  League& league = session.league;
  QuickLeagueReportTables tables = QuickLeagueFileTables(league);
  tables.standings = DisplayStandings(session, {.ComputeOnly = true}).report.lines;
  const PowerRankingResult power = RankPowerRatings(league, league.TeamTable, {.ComputeOnly = true});
  for (int k = 0; k < power.PowerRankCount(); ++k) {
    const auto i = static_cast<std::size_t>(k);
    tables.powerRanks.push_back({power.PowerRankTeams[i], power.PowerRankTexts[i], power.PowerRankValues[i]});
  }
  LoadPlayerDatabase(league);
  const AllStarResult allStars = RankAllStars(league, {.ComputeOnly = true});
  for (std::size_t p = 1; p <= 5; ++p)
    for (std::size_t t = 1; t <= 3; ++t) tables.allStars[p][t] = allStars.AllStarCandidates[p][t - 1].text;
  const MvpResult mvp = RankMvpCandidates(league, {.ComputeOnly = true});
  for (std::size_t k = 1; k <= 10; ++k) tables.mvpCandidates[k] = mvp.MvpCandidates[k - 1].text;
  return QuickLeagueReport(league, tables);
}

}  // namespace zo
