#include "rosters/LeagueTeams.h"

#include <filesystem>

#include "data/LeagueChoice.h"
#include "data/Paths.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

std::string LoadLeagueTeams(Session& s) {
  League& league = s.league;
  if (!FolderHoldsLeague(fs::path(league.LeagueFolder))) {
    // No league here yet: an empty team table, and no league files written into the folder.
    league.TeamTable.assign(league.TeamTable.size(), TeamRecord{});
    league.GamePlans.Clear();
    league.Structure = DeriveLeagueStructure(league.TeamTable);
    return {};
  }
  std::string damage;
  try {
    LoadTeams(league, [&](const std::string& told) { damage = told; });
  } catch (const FileError& e) {
    return "The teams of " + league.LeagueFolder + " could not be loaded: " + e.what();
  }
  return damage;
}

}  // namespace zo
