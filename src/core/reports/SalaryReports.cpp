// The salary reports: team payrolls and the league's best-paid players.
#include <array>
#include <utility>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "reports/LeagueTextReports.h"
#include "reports/ReportColumns.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

constexpr int kTopSalaryPlaces = 50;

// The salary the league's rules count: derived from the ratings, or the contract's.
long long CountedSalary(const League& league, const PlayerRecord& p) {
  return league.RulesRecord.SalaryDisplay == 1 ? p.ContractSalary : p.Salary;
}

}  // namespace

TextReport TeamSalariesReport(const League& league, const TeamRosterLoader& loadTeam) {
  // Places 0..720: the team held there and its payroll.
  std::array<int, kLeagueTeamSlots + 1> teams{};
  std::array<long long, kLeagueTeamSlots + 1> totals{};
  for (int t = 1; t <= kLeagueTeamSlots; ++t) {
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague != 1) continue;
    const RosterBlock& block = loadTeam(t);
    teams[t] = t;
    for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
      if (block[slot].TeamNumber == t) totals[t] += CountedSalary(league, block[slot]);
  }
  // Largest first by exchange, so that equal payrolls keep the order the exchanges give them.
  for (int i = 1; i <= kLeagueTeamSlots; ++i)
    for (int j = i; j <= kLeagueTeamSlots; ++j)
      if (totals[i] < totals[j]) {
        std::swap(totals[i], totals[j]);
        std::swap(teams[i], teams[j]);
      }

  ReportWriter out;
  out.Print("League Salary Cap Report").EndLine().EndLine();
  for (int place = 1; place <= kLeagueTeamSlots; ++place) {
    if (teams[place] <= 0) continue;
    out.Print(RTrim(league.TeamTable[static_cast<std::size_t>(teams[place])].City));
    out.Tab(22).Print(PadLeft(Format(static_cast<double>(totals[place]), "#,###,##0"), 6)).Print(",000").EndLine();
  }
  out.EndLine();
  return {SplitReportText(out.Take()), kSalaryReportKind};
}

TextReport TeamSalaries(Session& session) { return TeamSalariesReport(session.league, LoadIntoFirstBlock(session)); }

TextReport TopPlayerSalariesReport(const League& league) {
  const int count = std::min<int>(league.PlayerCount, static_cast<int>(league.PlayerDatabase.size()) - 1);
  std::vector<long long> salaries(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
  std::vector<int> order(salaries.size(), 0);
  for (int n = 1; n <= count; ++n) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(n)];
    const bool onTeam = p.TeamNumber >= 1 && p.TeamNumber <= kLeagueTeamSlots;
    salaries[n] = onTeam ? CountedSalary(league, p) : 0;
    order[n] = n;
  }
  // The exchange sort, largest first; only the first 50 places are printed, and each pass of
  // the outer loop settles one place, so it stops there.
  for (int i = 1; i <= std::min(count, kTopSalaryPlaces); ++i)
    for (int j = i + 1; j <= count; ++j)
      if (salaries[order[j]] > salaries[order[i]]) std::swap(order[i], order[j]);

  ReportWriter out;
  out.Tab(5).Print("Player Salaries").EndLine().EndLine();
  for (int i = 1; i <= std::min(count, kTopSalaryPlaces); ++i) {
    const int n = order[i];
    if (salaries[n] < 1) continue;
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(n)];
    const int position = p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5 ? p.PrimaryPosition : 0;
    const std::string name =
        Trim(p.FirstName) + " " + Trim(p.LastName) + " - " + league.PositionAbbreviations[static_cast<std::size_t>(position)];
    const std::string& team = league.TeamTable[static_cast<std::size_t>(p.TeamNumber)].Abbreviation;
    out.Print(PadLeft(CStr(i), 3)).Print(" ").Print(FixedText(name, 27)).Print(" ");
    out.Print(PadLeft(Trim(team), 3)).Print("  ");
    out.Print(PadLeft(Format(static_cast<double>(salaries[n]) * 1000, "###,###,###"), 12)).EndLine();
  }
  return {SplitReportText(out.Take()), kTopSalariesReportKind};
}

TextReport TopPlayerSalaries(League& league) {
  LoadPlayerDatabase(league);
  return TopPlayerSalariesReport(league);
}

}  // namespace zo
