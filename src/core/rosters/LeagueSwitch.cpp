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
  // The league opened starts its check anew: its saves go on while its files are whole (one held
  // from an earlier open of the folder, or from the league made anew in it, is let go).
  next.Damage = LeagueDamage{};
  if (next.Commits) next.Commits->ReleaseSaves(next.LeagueFolder);
  // The same folder opened again (after a damaged file was put back, or a league made anew in it):
  // what the loads kept of the files is dropped, and every roster block and window's model made
  // before counts as read before it.
  const bool sameFolder = again || next.LeagueFolder == session.league.LeagueFolder;
  if (sameFolder) {
    next.TeamFilesLoaded.reset();
    next.PlayerFileLoaded = {};
    next.ScheduleSaved = {};
    ++next.Opening;
  }
  // Should the open fail, the league the session keeps has its saves held again as its last
  // check found them.
  struct HoldAgainUnlessOpened {
    Session& session;
    const LeagueSwitchResult& result;
    ~HoldAgainUnlessOpened() {
      if (!result.switched) CheckLeagueFiles(session.league);
    }
  } holdAgain{session, result};
  try {
    ReadTeamTable(next);
    // The files opened again are written only by the loads' own repairs, as at a start.
    if (!again) SaveTeams(next);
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
    return result;
  }

  // The player database is read again by its next load (the front page's).
  if (!sameFolder) next.PlayerDatabase = std::move(session.league.PlayerDatabase);
  session.league = std::move(next);
  if (sameFolder)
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
