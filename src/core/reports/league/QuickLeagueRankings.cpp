// The quick league report's ranked sections: the standings report without its showing and the
// power rankings' tables.
#include "data/League.h"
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
  return QuickLeagueReport(league, tables);
}

}  // namespace zo
