// The league directory and the season's highlights.
#include <algorithm>
#include <utility>

#include "data/Cp1252.h"
#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueTables.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"

namespace zo {

namespace {

constexpr std::string_view kHighlightsFile = "ZoHighlights.txt";
// The highlights report keeps the newest lines the report table holds.
constexpr std::uint64_t kHighlightsMaxBytes = 64u << 20;

std::vector<int> LeagueTeams(const League& league) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);
  return teams;
}

// The contact fields of a game plan, with their starting values when it has never carried
// them.
std::pair<std::string, std::string> Contact(const TeamRecord& team, const GamePlanRecord& plan) {
  if (plan.AlternateNicknameMarker != GamePlanRecord::kAlternateNicknameDone) return {team.Nickname, "-"};
  return {plan.AlternateNickname, plan.CoachEmail};
}

}  // namespace

TextReport LeagueDirectoryReport(const League& league) {
  std::vector<int> teams = LeagueTeams(league);
  // By city in character-code order (capitals before small letters), by exchange: equal
  // cities are never swapped.
  std::vector<std::string> cities;
  for (int t : teams) cities.push_back(Utf8ToCp1252(FixedText(league.TeamTable[static_cast<std::size_t>(t)].City, 20)));
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (cities[i] > cities[j]) {
        std::swap(cities[i], cities[j]);
        std::swap(teams[i], teams[j]);
      }

  ReportWriter out;
  out.Print(RTrim(league.RulesRecord.LeagueName)).Print(" League Directory").EndLine().EndLine().EndLine();
  out.Print("Team                      Nickname             Abbrev   Arena                         Coach                Email")
      .EndLine();
  for (int t : teams) {
    const TeamRecord& team = league.TeamTable[static_cast<std::size_t>(t)];
    const std::string email = Contact(team, league.GamePlans[static_cast<std::size_t>(t)]).second;
    out.Print(CStr(team.SeasonYear)).Print(" ").Print(FixedText(team.City, 20)).Print(" ");
    out.Print(FixedText(team.Nickname, 20)).Print(" ").Print(FixedText(team.Abbreviation, 3)).Print(Space(6));
    out.Print(FixedText(team.ArenaName, 25)).Print(Space(5)).Print(FixedText(team.CoachName, 20)).Print(" ");
    out.Print(FixedText(email, 40)).EndLine();
  }
  return {SplitReportText(out.Take()), ""};
}

TextReport ViewLeagueDirectory(League& league) {
  for (int t : LeagueTeams(league)) {
    ReadTeamRecord(league, t);
    ReadGamePlan(league, t);
    GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(t)];
    if (plan.AlternateNicknameMarker != GamePlanRecord::kAlternateNicknameDone) {
      std::tie(plan.AlternateNickname, plan.CoachEmail) = Contact(league.TeamTable[static_cast<std::size_t>(t)], plan);
      plan.AlternateNicknameMarker = GamePlanRecord::kAlternateNicknameDone;
    }
  }
  return LeagueDirectoryReport(league);
}

TextReport HighlightsReport(const League& league) {
  // A league that has played no game yet may have no highlights file: the title alone.
  std::vector<std::string> highlights = ParseLineValues(
      ReadWholeFile(LeagueFolderFile(league.LeagueFolder, kHighlightsFile), kHighlightsMaxBytes));
  if (highlights.size() > kReportLineTable)
    highlights.erase(highlights.begin(), highlights.end() - static_cast<long>(kReportLineTable));
  TextReport report{{Trim(league.RulesRecord.LeagueName) + " Highlights"}, kHighlightsReportKind};
  report.lines.insert(report.lines.end(), highlights.rbegin(), highlights.rend());
  return report;
}

}  // namespace zo
