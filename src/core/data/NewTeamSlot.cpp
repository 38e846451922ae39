#include "data/NewTeamSlot.h"

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"

namespace zo {

bool AddTeamToLeague(std::span<TeamRecord> teamTable, int newTeamSlot, std::string_view newTeamName, int editionYear,
                     std::array<int, 4>& sideTeams, const SaveTeamFn& saveTeam) {
  const int t = newTeamSlot;
  if (t < 1 || t > kLeagueTeamSlots || static_cast<std::size_t>(t) >= teamTable.size()) return false;
  sideTeams[1] = t;

  TeamRecord& team = teamTable[static_cast<std::size_t>(t)];
  team.InLeague = 1;
  team.City = FixedText(newTeamName, 20);
  team.Nickname = FixedText(newTeamName, 20);
  team.Abbreviation = FixedText(Left("N" + std::to_string(t), 3), 3);
  team.CoachName = FixedText("", 20);
  team.RealWins = 0;
  team.RealLosses = 0;

  team.SeasonYear = Saturate<std::int16_t>(editionYear);
  const TeamRecord& first = teamTable[1];
  if (first.InLeague == 1 && first.SeasonYear > 1880 && first.SeasonYear < 2050) team.SeasonYear = first.SeasonYear;

  team.BackColor = 16777215;
  team.ForeColor = 0;
  team.AwayBackColor = 16777215;
  team.AwayForeColor = 0;
  team.Roster.fill(0);

  if (saveTeam) saveTeam(t, 1);
  return true;
}

bool AddTeamToLeague(League& league, int newTeamSlot, std::string_view newTeamName, int editionYear,
                     std::array<int, 4>& sideTeams, const SaveTeamFn& saveTeam) {
  return AddTeamToLeague(league.TeamTable, newTeamSlot, newTeamName, editionYear, sideTeams, saveTeam);
}

int WarnRosterChange(std::int16_t& rosterWarningEdition, int editionYear, const std::function<void()>& saveRules,
                     const YesNoPrompt& ask) {
  if (rosterWarningEdition == editionYear) return kAnswerYes;
  // Recorded before it is shown: the warning comes once per edition, whatever the answer.
  rosterWarningEdition = Saturate<std::int16_t>(editionYear);
  if (saveRules) saveRules();
  if (!ask) return kAnswerYes;
  return ask(kRosterWarningTitle, kRosterWarningText) == kAnswerYes ? kAnswerYes : kAnswerNo;
}

int WarnRosterChange(League& league, int editionYear, const YesNoPrompt& ask) {
  return WarnRosterChange(league.RulesRecord.RosterWarningEdition, editionYear, [&league] {
    try {
      SaveRules(league);
    } catch (const DamagedLeagueRefusal&) {
      // Kept in memory: the league's saves are held, and the command's own save is refused.
    }
  }, ask);
}

}  // namespace zo
