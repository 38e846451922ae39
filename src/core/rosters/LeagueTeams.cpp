#include "rosters/LeagueTeams.h"

#include <filesystem>

#include "data/LeagueChoice.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

std::string LoadLeagueTeams(Session& s) {
  League& league = s.league;
  // Each damaged file of the league, told once.
  std::string damage;
  const auto tell = [&](const std::string& told) { damage += (damage.empty() ? "" : "\n") + told; };
  if (!FolderHoldsLeague(fs::path(league.LeagueFolder))) {
    // No league here yet: an empty team table, and no league files written into the folder. An
    // emptied team file beside the players is damage, and told.
    league.TeamTable.assign(league.TeamTable.size(), TeamRecord{});
    league.GamePlans.Clear();
    league.Structure = DeriveLeagueStructure(league.TeamTable);
    CheckLeagueFiles(league, tell);
    return damage;
  }
  try {
    LoadTeams(league, tell);
  } catch (const FileError& e) {
    return (damage.empty() ? "" : damage + "\n") + "The teams of " + league.LeagueFolder +
           " could not be loaded: " + e.what();
  }
  return damage;
}

}  // namespace zo
