#include "app/LeagueSwitch.h"

#include <utility>

#include "app/LeagueChoice.h"
#include "app/Session.h"
#include "data/DataFolders.h"
#include "data/LeagueLoad.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"

namespace zo {

namespace {

// Loads the league of `folder` aside; only when it loads does it become the active league,
// with the recent list and the settings saved.
LeagueSwitch Switch(Session& s, std::string folder, int shiftCount) {
  LeagueSwitch out;
  if (!TestLeagueFolder(folder)) {
    out.Message = folder + " is not available!";
    return out;
  }
  NormalizeLeagueFolder(folder);
  League candidate;
  candidate.ProEraTable = s.league.ProEraTable;
  candidate.CollegeEraTable = s.league.CollegeEraTable;
  candidate.LeagueFolder = folder;
  Settings settings = s.settings;
  LeagueLoadResult loaded = LoadLeague(settings, candidate);
  if (!loaded.loaded) {
    out.Message = loaded.message.empty() ? "The league in " + folder + " could not be loaded." : loaded.message;
    return out;
  }
  s.league = std::move(candidate);
  s.settings = std::move(settings);
  PushRecentLeague(s, folder, shiftCount);
  try {
    SaveRecentLeagues(s.settings, s.league);
    SaveSetup(s.settings, s.league);
  } catch (const FileError& e) {
    out.Message = std::string("The league is open, but the list of recent leagues could not be saved: ") + e.what();
  }
  if (out.Message.empty() && !loaded.message.empty()) out.Message = loaded.message;
  s.app.SkipNewsPaint = 0;
  s.app.RebuildNews = true;
  MakeFolder(PlayerPhotosFolder());
  out.Switched = true;
  return out;
}

// A switch from the Active Season window marks the new league's player file for another check.
void MarkPlayerFileUnchecked(Session& s, LeagueSwitch& result) {
  s.league.RulesRecord.PlayerFileCheckedMarker = 0;
  try {
    SaveRules(s.league);
  } catch (const FileError& e) {
    if (result.Message.empty()) result.Message = std::string("The league's rules could not be saved: ") + e.what();
  }
}

}  // namespace

void PushRecentLeague(Session& s, const std::string& folder, int count) {
  auto& r = s.settings.RecentLeagues;
  for (int i = count; i >= 1; --i) r[i + 1] = r[i];
  r[1] = folder;
}

LeagueSwitch OpenRecentLeagueFolder(Session& s, const std::string& folder) { return Switch(s, folder, 29); }

LeagueSwitch SwitchFromActiveSeasonWindow(Session& s, const std::string& folder) {
  LeagueSwitch result = Switch(s, folder, 29);
  if (result.Switched) MarkPlayerFileUnchecked(s, result);
  return result;
}

LeagueSwitch SaveActiveSeason(Session& s, const std::string& folder) {
  LeagueSwitch result = Switch(s, folder, 29);
  if (result.Switched) MarkPlayerFileUnchecked(s, result);
  return result;
}

LeagueSwitch SwitchToOpeningSeason(Session& s, const std::string& folder) { return Switch(s, folder, 19); }

std::string SetOpeningScreenChoice(Session& s, bool ticked) {
  auto& rec = s.settings.SettingsRecord;
  std::optional<int> next = OpeningScreenAfterCheck(rec.OpeningScreen, ticked);
  if (!next) return {};
  rec.OpeningScreen = static_cast<std::uint8_t>(*next);
  try {
    SaveSetup(s.settings, s.league);
  } catch (const FileError& e) {
    return std::string("The settings could not be saved: ") + e.what();
  }
  return {};
}

}  // namespace zo
