#pragma once
// The roll of a finished season into the next season's league folder, without a window.
//
// The new league is built whole in a working session on a hidden folder beside its final
// place (".<leaf>-NNN.roll~"): the played league's files copied there, the rookie draft order,
// the free-agent merge, the new year and ages, the retirements, the rookies, the teams' coaching
// defaults and development, the emptied season, the limits pass and the shuffled schedule. Then
// one rename puts it in place, one write gives the old league its season-number fields, and the
// new league is opened. The old folder is otherwise only read: a failure or a Cancel before the
// rename leaves the old league active and unchanged and removes the working folder; a working
// folder a killed program left behind is removed at the next start-up, and a stop between the
// rename and that write is finished there (FinishInterruptedRolls).
//
// The general managers' dashboard at the end is the window's to show (LegacyRollHooks).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/RulesRecord.h"
#include "league/NewSeason.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Settings;
struct TeamRecord;
struct Session;

inline constexpr const char* kLegacyRollTitle = "Legacy Roll Tool";
inline constexpr const char* kLegacyConfirmTitle = "Please Confirm!";
inline constexpr const char* kRealRookiesMissingTitle = "'BasketballRookies.dat'file missing!";
inline constexpr const char* kFictionMissingTitle = "Fiction Data files are missing!";

struct LegacyRollOptions {
  NewSeasonOptions Season;  // retirements, rookie source, draft rounds
  // The write of the old league's season-number fields (tests stop it part-way).
  CommitOptions OldRulesCommit;
};

enum class LegacyRollOutcome {
  Rolled,
  Refused,    // nothing was written; Message says why
  Cancelled,  // stopped through the progress callback: nothing changed
  Failed,     // a file could not be read or written: the old league stays active and unchanged
};

struct LegacyRollResult {
  LegacyRollOutcome Outcome = LegacyRollOutcome::Refused;
  std::string Message;
  std::string Title;
  std::string NewLeagueFolder;  // ending in '/'
  std::string NewLeagueName;
  int NewSeasonNumber = 0;
  int NewSeasonYear = 0;
  int Retired = 0;
  int Rookies = 0;
  int PlayersBeforeRookies = 0;  // the new season's player count before its rookies
  std::vector<std::string> Notes;
};

// Called at each step with its number (1..steps) and caption; returning false cancels the
// roll, which is possible until the new league is moved into place.
using LegacyRollProgress = std::function<bool(int step, int steps, const std::string& caption)>;

// The whole roll of the session's active league (its regular-season folder). Never throws.
LegacyRollResult RollLeague(Session& session, const LegacyRollOptions& options,
                            const LegacyRollProgress& progress = {});

// ---- what the roll window asks and shows ----

// What the window shows at every showing, from the active league.
struct LegacyWindowState {
  std::string RealRookiesCaption;   // "Add Real Rookies From 2025-26" for a league of 2024
  bool RealRookiesEnabled = true;   // false (and fictional rookies chosen) from the edition year on
  bool SeasonNotFinished = false;   // a game of the schedule is still unplayed ("U")
};
LegacyWindowState LegacyRollWindowState(const League& league, int editionYear);

// The rookie source's check, made before anything else: a Refused result with the message and
// title to show, or nothing when the chosen source is there.
std::optional<LegacyRollResult> RookieSourceProblem(const Session& session, const NewSeasonOptions& options);

// "Create Season 2 for this league?" for a league never rolled.
std::string LegacyRollQuestion(const RulesRecord& rules);

// ---- the working folders ----

// True for a name the roll gives its working folder: ".<leaf>-NNN.roll~" (three digits or more).
bool IsRollStagingName(std::string_view name);
// Removes the working folders a roll killed part-way left in `folders` (each a parent of league
// folders): real folders with a working folder's name only, never a link or a file, never
// anything else. Returns the folders removed; one that cannot be removed is left as it is.
std::vector<std::filesystem::path> RemoveStaleRollFolders(const std::vector<std::filesystem::path>& folders);

// The last write of a roll, finished after a stop: a season 2 the roll moved into place in one
// of `folders` (a parent of league folders) beside the league it was rolled from (the same
// folder name without "-002"), whose season-number fields the stop left unwritten, gets them
// now, as the roll would have written them. Returns the old leagues written.
std::vector<std::filesystem::path> FinishInterruptedRolls(const std::vector<std::filesystem::path>& folders,
                                                          const Settings& settings);

// The temporary files of whole-file saves (".tmp~") a stop left in the leagues the roll made in
// `folders` (a parent of league folders): the new season's opening saves its results, rules
// and teams that way, and a stop between a write and its rename leaves the spare beside the
// whole file. A league with a save under way is left for its opening to finish. Returns the
// leagues cleaned.
std::vector<std::filesystem::path> RemoveRolledLeaguesTemporaryFiles(const std::vector<std::filesystem::path>& folders);

// ---- pieces the roll and the tests use ----

// The league's place in its chain of rolls: 1 unless the marker is 111 and the number 1 or more.
int LegacySeasonNumberOf(const RulesRecord& rules);

// True for a league the roll made (its rolled marker is 111).
bool MadeByRoll(const RulesRecord& rules);

// The new folder's leaf: for a league the roll made, its trailing "-NNN" (three digits or more)
// replaced by the new season's number in three digits (more when it needs them); for any other
// league, and a made one whose number was taken off, "-NNN" appended.
std::string RolledFolderLeaf(const std::string& leaf, int newSeasonNumber, bool madeByRoll);
// The new league name: the old one trimmed; for a league the roll made, a trailing number of
// three digits or more (after a blank) replaced by the new number, else " NNN" appended; a
// name that would pass 30 characters is cut before its number, so the number stays.
std::string RolledLeagueName(const std::string& name, int newSeasonNumber, bool madeByRoll);

// The free-agent merge: every free agent (team 999) with real games whose key (first name, last
// name, age) matches a team copy takes that copy's roster place when the copy is available to
// month 12, otherwise the copy leaves with its real games set to 0. `players` is indexed by
// record number (element 0 unused); `teams` by team number 1..720. A free agent whose record
// number does not fit a roster entry (above 32,767) takes no roster place. Linear: one key map.
void MergeFreeAgents(std::vector<PlayerRecord>& players, int count, std::vector<TeamRecord>& teams);

// The limits pass on one record: made shots within their attempts' shares, the inside
// percentage, the positional defense ratings and the base ratings; marks the defense ratings set.
void ApplyRollLimits(PlayerRecord& player);

}  // namespace zo
