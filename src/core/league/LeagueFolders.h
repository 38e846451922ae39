#pragma once
// League folders as whole things: a draft-ready league made from other leagues, a copy of the
// active league that becomes the active one, and the deletion of a league folder below the
// seasons folder. Each command checks first and returns what to show; the windows only ask the
// questions.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct PlayerRecord;
struct Session;

inline constexpr const char* kFolderExistsTitle = "Folder already exists!";
inline constexpr const char* kOverwriteQuestion = "Directory already exists, overwrite?";
inline constexpr const char* kInvalidSelectionTitle = "Invalid Selection!";

struct FolderCommandResult {
  enum class Outcome {
    Done,            // the command did its work
    Refused,         // nothing was changed; Message (with Title) says why
    NeedsOverwrite,  // the target holds files: ask Message, then run again with the overwrite confirmed
    Cancelled,       // stopped through the progress callback: nothing changed
    Failed,          // a file could not be read or written: nothing changed, the previous league active
  };
  Outcome Result = Outcome::Refused;
  std::string Message;
  std::string Title;
  std::string Folder;               // the folder made, copied to or deleted (ending in '/')
  std::vector<std::string> Notes;   // further messages to show first
  std::vector<std::string> NotRemoved;  // what a deletion could not remove
  bool Done() const { return Result == Outcome::Done; }
};

// ---- saved games ----
// The resume chooser lists a league folder's saved games with ListSavedGames (season/SavedGame.h):
// the files whose names hold ".HAL" in any letter case, by name without regard to case. Each
// has its play log and tallies beside it, names holding ".Ha2" and ".Ha3".

// Deletes the box files of the chosen saved games (names of that list; any other name is left
// alone); their logs stay, as "Delete Selected Games" leaves them. Returns the chosen saved
// games that are still there: those that could not be deleted.
std::vector<std::string> DeleteSavedGames(const std::filesystem::path& leagueFolder,
                                          const std::vector<std::string>& names, const CommitOptions& options = {});

// Deletes every saved game of the folder with every play log and tally file, also those left
// without a box. Films are not touched. Returns the files that could not be deleted.
std::vector<std::string> DeleteAllSavedGames(const std::filesystem::path& leagueFolder,
                                             const CommitOptions& options = {});

// What the chooser tells after a deletion that left files: their names, one a line ("" when
// every file went).
std::string SavedGamesNotDeletedMessage(const std::vector<std::string>& names);

// ---- new draft league ----

inline constexpr const char* kMissingSelectionTitle = "Missing Selection!";
inline constexpr const char* kNoTeamFolderMessage = "You must select a TEAM folder!";
inline constexpr const char* kNoPlayerFolderMessage = "You must select a PLAYER folder!";
inline constexpr const char* kNoNewFolderNameMessage = "You must enter a new folder name!";
inline constexpr const char* kDraftLeagueCreatedMessage = "New Folder Created!";

enum class DraftTeams { None, Import, New };

struct DraftLeagueChoices {
  std::string FolderText;          // the new folder's name, as typed
  int Year = 2025;
  DraftTeams Teams = DraftTeams::None;
  std::string TeamSource;          // a folder name of the seasons folder, or empty
  int Divisions = 2;               // 1..32
  int TeamsPerDivision = 8;        // 1..10
  bool ImportPlayers = false;
  std::string PlayerSource;        // a folder name of the seasons folder, or empty
};

// Called at each step; false stops the creation, which leaves nothing behind.
using DraftLeagueProgress = std::function<bool(int step, int steps, const std::string& caption)>;

// The sub-folders of the seasons folder that can be a source, in name order (hidden folders
// left out).
std::vector<std::string> DraftSourceFolders();

// The partial records of a player file: each record whose stored first and last name equal
// another record's with a larger real-season total of minutes and field-goal attempts. Returns
// a mark per element of `players` (element 0 unused, as in the player database).
std::vector<bool> PartialPlayerRecords(const std::vector<PlayerRecord>& players, int count);

// Makes the draft league under the seasons folder: built whole in a hidden folder beside its
// place, moved into place, then opened as the active league. Never throws.
FolderCommandResult CreateDraftLeague(Session& session, const DraftLeagueChoices& choices,
                                      const DraftLeagueProgress& progress = {});

// ---- league copy ----

inline constexpr const char* kNoFilesToCopyMessage = "There are no files to install!";

// The target the copy window proposes: the league folder without its separator, "Backup/".
std::string DefaultCopyTarget(const std::string& leagueFolder);

// Copies every plain file of the active league (hidden files, sub-folders, the commit journal
// and temporary files left out) into the target folder and makes the copy the active league.
// A target ending in '/' that holds files is refused (" already exists!"); one typed without it
// asks the overwrite question first. Files are written under temporary names and renamed, so a
// failed copy leaves the target's files as they were and the active league unchanged.
FolderCommandResult CopyLeagueFolder(Session& session, const std::string& targetText, bool overwriteConfirmed);

// ---- league folder deletion ----

inline constexpr const char* kNotASeasonFolderMessage = "Double-Click A Valid Season Folder!";
inline constexpr const char* kActiveLeagueFolderMessage = "You Can't Delete The Active League Folder!";
inline constexpr const char* kDeleteSeasonFolderTitle = "Delete Season Folder?";

// The two questions before the deletion of `folder` (shown without a trailing separator).
std::vector<std::string> DeleteLeagueFolderQuestions(const std::filesystem::path& folder);

// Why `folder` may not be deleted, or "": it must lie strictly below the seasons folder once
// links and ".." are resolved, and must not be, nor hold, the active league.
std::string DeleteLeagueFolderRefusal(const Session& session, const std::filesystem::path& folder);

// Deletes the folder whole (links inside it removed, never followed) after the refusal check.
// What could not be removed is named in NotRemoved and in the message.
FolderCommandResult DeleteLeagueFolder(const Session& session, const std::filesystem::path& folder);

}  // namespace zo
