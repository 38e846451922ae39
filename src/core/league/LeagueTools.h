#pragma once
// The league tools ("ZOLEAGUETOOLS"): bulk work on the active league between seasons or before
// a draft. Each press of a tool button is one function here, working on the league files of
// `League::LeagueFolder` in one league commit, so a stop part-way leaves the league as it was
// or with the press wholly done; the window only asks its questions and shows the messages.
// Each function returns its notes (problems the user should hear of besides the message);
// each throws FileError, with a message fit to show, when a file cannot be read or the commit
// cannot be made, and before the commit's mark nothing has changed. While a file of the league
// is damaged each is refused (DamagedLeagueRefusal, data/LeagueDamage.h); those that change the
// session's tables before their commit are refused before they change anything.
//
// The draft window's Tools menu uses two of them on their own: `DeletePartialPlayers` and
// `ClearFreeAgentOriginalTeams` (the main window's clear of every record is in FolderMaintenance.h).
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "reports/Encyclopedia.h"

namespace zo {

struct PlayerRecord;
struct Session;

inline constexpr const char* kLeagueToolsCaption = "Zandor! PC Basketball League Tools";
inline constexpr const char* kDraftToolsQuestion = "Perform Draft Tools?";
inline constexpr const char* kDraftToolsConfirm = "Please confirm! Execute Draft Tools?";
inline constexpr const char* kDraftToolsComplete = "Draft Tools Complete!";
inline constexpr const char* kTeamSetupQuestion = "Perform Team Setup Tools?";
inline constexpr const char* kNoPhotoFormat = "You must select a photo format!";
inline constexpr const char* kOnePhotoFormat = "You may select only one photo format!";
inline constexpr const char* kPhotosReset = "Player Photos Have Been Reset!";
inline constexpr const char* kResetLeagueQuestion = "Reset League?";
inline constexpr const char* kResetComplete = "League Reset Complete!";
inline constexpr const char* kDeletePlayoffFolderQuestion = "Delete League Playoff Folder?";
inline constexpr const char* kPartialPlayersDeleted = "Partial Players Deleted!";

// A player's original-team marker once a release has filled in the abbreviation, and the team
// totals marker a release leaves.
inline constexpr std::uint8_t kReleasedTotalsMarker = 119;

// ---- draft tools ----

struct DraftToolChoices {
  bool releaseInactive = false;  // "Release INACTIVE Players"
  bool deletePartial = false;    // "Delete Partial Players"
  bool releaseAll = false;       // "Release ALL Players"
  bool deleteAllTeams = false;   // "Delete All Teams"
};

// "Perform Draft Tools" once both questions are answered Yes: the chosen tools in the order
// delete partial players, release all, release inactive, delete all teams. A released player
// becomes a free agent (999) with no depth or rotation, the team's abbreviation as his original
// team unless a release filled that in before, and (from a stock team) the team's real totals.
// Releasing all also empties every named team's roster and the drafted players of the draft
// register and log; releasing the inactive players takes them off their team's roster too.
// Deleting all teams leaves 720 blank team records and an empty schedule.
std::vector<std::string> PerformDraftTools(Session& s, const DraftToolChoices& choices, const CommitOptions& options = {});

// In every group of records with the same name fields (as stored, trailing blanks aside) and
// height, each record with fewer real-season games than the group's most is taken out of play
// (team 0); those with the most keep theirs. Works on `players` (record k at index k - 1) in one
// pass; returns the indices changed.
std::vector<std::size_t> DeletePartialPlayersTool(std::vector<PlayerRecord>& players);

// The draft window's "Delete Partial Players": the tool over the league's player file, in one
// commit; the loaded player database is read again.
std::vector<std::string> DeletePartialPlayers(Session& s, const CommitOptions& options = {});

// The draft window's "Clear Original Team Abbreviations": every player who is on no league team
// (team 0 or below, or above 720) loses his original team and its marker; one commit.
std::vector<std::string> ClearFreeAgentOriginalTeams(Session& s, const CommitOptions& options = {});

// ---- team set-up tools ----

inline constexpr int kFirstListYear = 1946;
inline constexpr int kLastListYear = 2050;
const std::array<const char*, 4>& TeamTypeEntries();   // "Pro", "College", "ABA", "Olympic"
const std::array<const char*, 2>& TeamDraftEntries();  // "Stock", "Draft"
const std::array<const char*, 2>& TeamSexEntries();    // "Men", "Women"

struct TeamSetupChoices {
  // List positions; -1: nothing selected (the item is skipped).
  int teamType = 0, draftType = 0, sex = 0;
  int year = -1;      // position in "1946".."2050"
  int strength = -1;  // 0..10
  bool setTeamType = false;       // "Team Type"
  bool setTeamYear = false;       // "Team Year"
  bool setStrength = false;       // "Team Strength Of Schedule (College or Olympic)"
  bool assignLogo = false;        // "Assign Team Logo As 'TeamName.jpg'"
  bool assignCourt = false;       // "Assign Team Court Graphic As 'ZPC-Court-TeamName.jpg'"
  bool clearPreviousTeams = false;  // "Clear Player Previous Team Abbreviations"
  bool resetSalaries = false;     // "Reset Player Salaries"
};

// A team's city as a plain file-name part: no separators, no "..", no control characters.
std::string CityFileName(const std::string& city);

// "Perform Team Setup Tools" once its question is answered Yes: the chosen items on every league
// team (and its players), then the salaries of every player, in one commit.
std::vector<std::string> PerformTeamSetupTools(Session& s, const TeamSetupChoices& choices,
                                               const CommitOptions& options = {});

// ---- player photo tools ----

enum class PhotoNameFormat { FirstLast, LastFirst, CommaFirstLast, CommaLastFirst };

struct PhotoNameChoices {
  std::array<bool, 4> formats{};  // by PhotoNameFormat
  bool yearPrefix = false;        // "Player Year Prefix (Year-Name)"
  bool yearSuffix = false;        // "Player Year Suffix (Name-Year)"
  std::string type = "jpg";       // "Photo File Type"
};

// "" when exactly one format is chosen, else the message that says so.
std::string PhotoFormatProblem(const PhotoNameChoices& choices);
// The question asked before the names are assigned: "Assign photo names in the format:
// 1957-John_Smith.jpg?".
std::string PhotoNameQuestion(const PhotoNameChoices& choices);
// One player's photo name in the chosen (first) format: the name cut to 25 characters, then
// the type added and cut to 25 again. Names and year are reduced to plain file-name parts.
std::string ToolPhotoName(const PlayerRecord& p, const PhotoNameChoices& choices);
// "Default Photo Names": every player of a team 1..720 or a free agent gets his default photo
// name; others keep theirs. One commit.
std::vector<std::string> AssignDefaultPhotoNames(Session& s, const PhotoNameChoices& choices,
                                                 const CommitOptions& options = {});

// ---- league reset ----

struct LeagueToolsResetChoices {
  bool statisticsToZero = false;   // "Set Statistics To Zero"
  bool resetInjuries = false;      // "Reset Injuries"
  bool leagueRecords = false;      // "Reset LEAGUE Records"
  bool allTimeRecords = false;     // "Reset ALL-TIME Records"
  bool originalActiveStatus = false;  // "Set All Players To Original Active\Inactive Status"
  bool clearPostPoolGames = false;    // "Clear Teams From Unplayed In-Season Tournament Post-Pool Games"
  // Told each stage's text ("Deleting player stats..", ...) for the window's progress label.
  std::function<void(const std::string&)> progress{};
};

// True for a file of the league folder the reset deletes with the window shown: a saved game
// with its play log and tally (".HAL", ".HA2", ".HA3" in its name) or a game film (".flm"),
// ignoring letter case.
bool IsSavedGameOrFilm(const std::string& name);

// "Begin Reset" once its question is answered Yes: the in-season tournament's unplayed
// post-pool games deleted, with the window shown the league's saved games and films, the
// statistics (and in a playoff folder the bracket's results), injuries, start-of-season active
// status and the roster clean-up (league/LeagueReset.h), the league and all-time records books,
// the post-pool games once more (those played before the reset are unplayed now): all in one
// commit. The session's tables hold the reset league afterwards.
// "Add Data To Encyclopedia" is `AddLeagueToEncyclopedia`, run first.
std::vector<std::string> ResetCommandChosen(Session& s, const LeagueToolsResetChoices& choices, bool windowShown,
                                            const CommitOptions& options = {});

// "Add Data To Encyclopedia", run before the reset changes anything: every player of the
// league's player file appended to the current encyclopedia by the encyclopedia's own add (his
// season's team, "FA" for a player on no league team). The box and the reset's question stand for
// the add's own confirmation; its failures are told through `prompt`. False when nothing was
// added (no usable encyclopedia, a failed or stopped add): the reset must not go on, or the
// season's statistics would be lost before they reach the encyclopedia.
bool AddLeagueToEncyclopedia(Session& s, EncyclopediaPrompt& prompt, const UpkeepOptions& options = {});
inline constexpr const char* kAddingToEncyclopedia = "Adding stats to encyclopedia..";
inline constexpr const char* kNoEncyclopediaForReset =
    "There is no current encyclopedia to add this season to. The league was not reset.";

// Whether "Delete Playoff Folder For This League" is enabled: a regular-season folder whose
// playoff module exists.
bool PlayoffFolderDeletable(const Session& s);

// The league's playoff folder, `<leaf>-Playoffs` beside it; empty when the league folder has no
// leaf of its own (the root, the data root).
std::filesystem::path PlayoffFolderOf(const std::string& leagueFolder);

struct PlayoffFolderDeletion {
  bool done = false;     // the bracket emptied, the module flag off (and the folder removed)
  std::string message;   // why nothing was done; empty when done
};

// "Delete Playoff Folder For This League" once its question is answered Yes: the playoff folder
// is removed with everything in it only when it is a real folder (no link) that holds a playoff
// league (rules with the playoff mode on), never the data root or the league itself; then the
// bracket file is emptied and the module flag cleared in one commit. A missing folder is passed
// over (the bracket and flag are still cleared); anything else refuses with a message and
// changes nothing.
PlayoffFolderDeletion DeletePlayoffFolder(Session& s, const CommitOptions& options = {});

}  // namespace zo
