#pragma once
// The main window's tidying commands for the active league: the player-file clean-up, the
// emptied recent-leagues list and the cleared original-team abbreviations.
#include <string>

#include "data/LeagueCommit.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Session;

inline constexpr const char* kCleanFolderQuestion = "Clean folder by removing duplicate or damaged player data?";
inline constexpr const char* kFolderCleanedMessage = "League Folder Cleaned!";
inline constexpr const char* kListClearedMessage = "List Cleared!";
inline constexpr const char* kClearOriginalTeamsQuestion = "Clear Original Team Abbreviations?";

// Two roster entries of one team are the same player: same first and last name and the same
// real-season games, minutes, field-goal and free-throw attempts and rebounds.
bool SameRosterPlayer(const PlayerRecord& a, const PlayerRecord& b);

struct CleanLeagueResult {
  int DuplicatesRemoved = 0;  // roster entries that went as the duplicate of another
  int RecordsBlanked = 0;     // player records blanked that were not blank already
};

// Every player record of the league's player file that is a free agent (team 999) or on a
// league team's roster (its roster slot naming him and his team number that team's) stays;
// every other is blanked in place (team 0, blank names, the rest kept). Of two entries of one
// roster that are the same player, the later goes unless it has replay games, else the earlier
// unless it has none too. All in one league commit; the session's player database is read
// again. Throws FileError as the commit does, with the league as it was.
CleanLeagueResult CleanLeagueFolderRoutine(Session& session, const CommitOptions& options = {});

// Empties the recent-leagues list; the active league stays active and stays its first entry,
// which the main window's list does not show. Throws FileError when the list cannot be saved.
void ClearListOfRecentSeasons(Session& session);

// Every record of the player file gets a blank original-team abbreviation, in one league
// commit; the session's player database is read again. Throws FileError.
void ClearOriginalTeamAbbreviations(Session& session, const CommitOptions& options = {});

}  // namespace zo
