#include "rosters/LeagueSwitch.h"

#include <utility>

#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/CommitCaches.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/SettingsFile.h"
#include "data/Schedule.h"

namespace zo {

namespace {

// A working copy of the league to load the new one into. The player database, which the switch
// does not load, is not copied: it moves over only when the switch is made.
League CopyWithoutPlayers(League& league) {
  std::vector<PlayerRecord> players = std::move(league.PlayerDatabase);
  league.PlayerDatabase.clear();
  League copy;
  try {
    copy = league;
  } catch (...) {
    league.PlayerDatabase = std::move(players);
    throw;
  }
  league.PlayerDatabase = std::move(players);
  return copy;
}

}  // namespace

namespace {

// Opens `chosenLeagueFolder` into the session; `again`: it is the active league, opened again
// from its files after a damaged file of it was put back, with nothing of what was read of it
// before kept and the recent-leagues list left as it is.
LeagueSwitchResult OpenLeague(Session& session, const std::string& chosenLeagueFolder, bool again) {
  LeagueSwitchResult result;
  if (!TestLeagueFolder(chosenLeagueFolder)) {
    result.message = chosenLeagueFolder + " is not available!";
    return result;
  }

  // A save the program was stopped in is finished (or dropped) before anything is read.
  std::string note;
  try {
    note = PrepareLeagueFolder(std::filesystem::path(chosenLeagueFolder));
  } catch (const FileError& e) {
    result.message = "The league in " + chosenLeagueFolder + " cannot be opened: a save that was under way when the "
                     "program stopped could not be finished (" + e.what() + ").";
    return result;
  }

  Settings settings = session.settings;
  League next = CopyWithoutPlayers(session.league);
  next.LeagueFolder = chosenLeagueFolder;
  NormalizeLeagueFolder(next.LeagueFolder);
  if (again) {
    // A fresh state of the league: its check starts anew (and lets the saves go while the files
    // are whole), what the loads kept of the files is dropped, and every roster block loaded
    // before counts as read while the file was damaged.
    next.Damage = LeagueDamage{};
    next.TeamFilesLoaded.reset();
    next.PlayerFileLoaded = {};
    next.ScheduleSaved = {};
    ++next.Opening;
    if (next.Commits) next.Commits->ReleaseSaves(next.LeagueFolder);
  }
  try {
    ReadTeamTable(next);
    SaveTeams(next);
    LeagueLoadResult loaded = LoadLeague(settings, next);
    if (!loaded.loaded) {
      result.message = loaded.message;
      return result;
    }
    result.message = !loaded.message.empty() ? loaded.message : note;
    for (const auto& scheduleNote : LoadSchedule(next, session.rng()))
      result.message += (result.message.empty() ? "" : "\n") + scheduleNote;
    // The new league's own book, whichever book was worked on last.
    next.RecordsFolder = next.LeagueFolder;
    LoadRecords(next);

    if (!again) {
      auto& list = settings.RecentLeagues;
      for (int n = kRecentLeagueEntries; n >= 2; --n) list[n] = list[n - 1];
      list[1] = chosenLeagueFolder;
      SaveRecentLeagues(settings, next);
      SaveSetup(settings, next);
    }
  } catch (const FileError& e) {
    result.message = "The league in " + chosenLeagueFolder + " cannot be opened: " + e.what();
    // The saves stay held while the league holds what was read while its file was damaged.
    if (again) CheckLeagueFiles(session.league);
    return result;
  }

  // The player database is read again by its next load (the front page's).
  if (!again) next.PlayerDatabase = std::move(session.league.PlayerDatabase);
  session.league = std::move(next);
  if (again)
    for (int side = 0; side < 4; ++side) session.Rosters[static_cast<std::size_t>(side)].ReadBeforeReopen = true;
  session.settings = std::move(settings);
  MakeFolder(PlayerPhotosFolder());
  result.switched = true;
  result.rebuildNews = true;
  return result;
}

}  // namespace

LeagueSwitchResult OpenRecentLeague(Session& session, const std::string& chosenLeagueFolder) {
  return OpenLeague(session, chosenLeagueFolder, false);
}

LeagueSwitchResult ReopenLeague(Session& session) {
  return OpenLeague(session, session.league.LeagueFolder, true);
}

}  // namespace zo
