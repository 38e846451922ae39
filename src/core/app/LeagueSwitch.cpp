/*
 * Runs each switch of the active league through one shared helper, then adds what the calling
 * window needs. Open raises the front-page flags only when OpenRecentLeague reports success, and
 * callers with further work test Switched first, so a refused switch sets no flag, marker or list
 * entry here. A failed save after the switch becomes message text and does not undo the switch.
 */
#include "app/LeagueSwitch.h"

#include "data/LeagueChoice.h"
#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "rosters/LeagueSwitch.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"

namespace zo {

namespace {

LeagueSwitch Open(Session& s, const std::string& folder) {
  LeagueSwitchResult r = OpenRecentLeague(s, folder);
  if (r.switched) {
    s.app.SkipNewsPaint = 0;
    s.app.RebuildNews = true;
  }
  return {r.switched, r.message};
}

// A switch from the Active Season window marks the new league's player file for another check.
void MarkPlayerFileUnchecked(Session& s, LeagueSwitch& result) {
  s.league.RulesRecord.PlayerFileCheckedMarker = 0;
  try {
    SaveRules(s.league);
  } catch (const FileError& e) {
    // A message from the switch itself wins; the save failure is shown only when there is none.
    if (result.Message.empty()) result.Message = std::string("The league's rules could not be saved: ") + e.what();
  }
}

}  // namespace

LeagueSwitch OpenRecentLeagueFolder(Session& s, const std::string& folder) { return Open(s, folder); }

LeagueSwitch SwitchFromActiveSeasonWindow(Session& s, const std::string& folder) {
  LeagueSwitch result = Open(s, folder);
  if (result.Switched) MarkPlayerFileUnchecked(s, result);
  return result;
}

LeagueSwitch SaveActiveSeason(Session& s, const std::string& folder) {
  LeagueSwitch result = Open(s, folder);
  if (result.Switched) MarkPlayerFileUnchecked(s, result);
  return result;
}

LeagueSwitch SwitchToOpeningSeason(Session& s, const std::string& folder) {
  // The opening-season list moves only entries 1..19 down: entry 20 is dropped and
  // entries 21..30 keep their places.
  const auto before = s.settings.RecentLeagues;
  LeagueSwitch result = Open(s, folder);
  if (!result.Switched) return result;
  auto& list = s.settings.RecentLeagues;
  // Entry 21 gets back before[21], and so on to the last entry; entries 1 to 20 stay as Open left
  // them.
  for (int k = 21; k <= kRecentLeagueEntries; ++k) list[k] = before[k];
  try {
    SaveRecentLeagues(s.settings, s.league);
  } catch (const FileError& e) {
    if (result.Message.empty()) result.Message = std::string("The list of recent leagues could not be saved: ") + e.what();
  }
  return result;
}

std::string SetOpeningScreenChoice(Session& s, bool ticked) {
  auto& rec = s.settings.SettingsRecord;
  std::optional<int> next = OpeningScreenAfterCheck(rec.OpeningScreen, ticked);
  if (!next) return {};
  // The record changes before the save, so after a failed save the new choice still holds in
  // memory.
  rec.OpeningScreen = static_cast<std::uint8_t>(*next);
  try {
    SaveSetup(s.settings, s.league);
  } catch (const FileError& e) {
    return std::string("The settings could not be saved: ") + e.what();
  }
  return {};
}

}  // namespace zo
