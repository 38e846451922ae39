#include "league/PlayoffFolder.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "rosters/LeagueSwitch.h"
#include "rosters/LeagueTeams.h"
#include "session/Session.h"

namespace zo {

namespace fs = std::filesystem;

std::string RegularSeasonFolderFor(const std::string& leagueFolder) {
  fs::path folder(leagueFolder);
  if (!folder.has_filename()) folder = folder.parent_path();
  const std::string leaf = folder.filename().string();
  const std::string_view ending = kPlayoffFolderEnding;
  if (leaf.size() <= ending.size() || !std::string_view(leaf).ends_with(ending)) return "";
  return FolderText(folder.parent_path() / leaf.substr(0, leaf.size() - ending.size()));
}

PlayoffFolderSwitch SwitchToRegularSeasonFolder(Session& session) {
  PlayoffFolderSwitch result;
  const std::string active = session.league.LeagueFolder;
  const std::string regular = RegularSeasonFolderFor(active);
  if (regular.empty()) {
    result.Message = active + " is not a playoff folder.";
    return result;
  }
  std::error_code ec;
  if (!fs::is_regular_file(ResolveInFolder(fs::path(regular), kRulesFile), ec)) {
    result.Message = "The regular season folder " + regular + " holds no league.";
    return result;
  }
  const LeagueSwitchResult opened = OpenRecentLeague(session, regular);
  result.Message = opened.message;
  if (!opened.switched) return result;
  if (std::string teams = LoadLeagueTeams(session); !teams.empty())
    result.Message += (result.Message.empty() ? "" : "\n") + teams;
  result.Switched = true;
  session.app.RebuildNews = true;
  session.app.SkipNewsPaint = 0;
  return result;
}

}  // namespace zo
