// The head-to-head table of the league's teams over every result played.
#include "data/League.h"
#include "data/NumText.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

// The table is printed only for leagues of at most this many teams.
constexpr std::size_t kMostTableTeams = 30;

}  // namespace

TextReport TeamVersusTeamReport(const League& league) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);

  ReportWriter out;
  out.Print(Trim(league.RulesRecord.LeagueName)).Print(" Team Versus Team Report").EndLine();
  if (teams.size() <= kMostTableTeams) {
    // Wins and losses of team a against team b, indexed by team number.
    const std::size_t size = kLeagueTeamSlots + 1;
    std::vector<int> wins(size * size, 0), losses(size * size, 0);
    auto at = [size](int a, int b) { return static_cast<std::size_t>(a) * size + static_cast<std::size_t>(b); };
    auto valid = [](int t) { return t >= 0 && t <= kLeagueTeamSlots; };
    for (int k = 1; k <= league.ScoresCount && k < static_cast<int>(league.ScoresTable.size()); ++k) {
      const ScheduleGameRecord& r = league.ScoresTable[static_cast<std::size_t>(k)];
      const int v = r.Teams[0], h = r.Teams[1];
      if (!valid(v) || !valid(h)) continue;
      // Equal points count as a home win.
      if (r.Scores[0] > r.Scores[1]) {
        ++wins[at(v, h)];
        ++losses[at(h, v)];
      } else {
        ++wins[at(h, v)];
        ++losses[at(v, h)];
      }
    }
    out.Tab(21);
    for (int c : teams) out.Print(RightAligned(Trim(league.TeamTable[static_cast<std::size_t>(c)].Abbreviation), 6));
    out.EndLine();
    for (std::size_t i = 0; i < teams.size(); ++i) {
      const int r = teams[i];
      const auto& divisions = league.Structure.TeamDivisions;
      if (i > 0 && divisions[static_cast<std::size_t>(r)] != divisions[static_cast<std::size_t>(teams[i - 1])]) out.EndLine();
      out.Print(FixedText(league.TeamTable[static_cast<std::size_t>(r)].City, 20));
      for (int c : teams)
        out.Print(c == r ? std::string("     -") : RightAligned(CStr(wins[at(r, c)]) + "-" + CStr(losses[at(r, c)]), 6));
      out.EndLine();
    }
  }
  return {SplitReportText(out.Take()), kTeamVersusTeamReportKind};
}

TextReport TeamVersusTeam(League& league) {
  LoadTeams(league);
  LoadScores(league);
  return TeamVersusTeamReport(league);
}

}  // namespace zo
