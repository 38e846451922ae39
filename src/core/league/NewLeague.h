#pragma once
// A new league made from nothing: a league folder under the seasons folder with fresh rules,
// blank teams spread over divisions, fictional players and a computer schedule, which then
// becomes the active league. The window only collects the choices and asks the overwrite
// questions; everything else is here.
//
// The league is built whole under a temporary folder name beside its final place and only
// then moved into place (a new folder by one rename, an existing folder's files through one
// league commit). The league becomes the active one (settings, recent list) only after every
// file is written, so a failure or a Cancel leaves the previous league active.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

class RandomSource;
struct FictionNameLists;
struct Session;

inline constexpr const char* kInvalidChoiceTitle = "Invalid Choice!";
inline constexpr const char* kNoFolderNameMessage = "You Must Specify A Folder Name!";
inline constexpr const char* kPlainFolderNameMessage =
    "The Folder Name Must Be One Plain Folder Name, Without \\ Or / (And Not . Or ..)!";
inline constexpr const char* kNoPositionMessage = "Please Select A Position!";
inline constexpr const char* kNoQualityMessage = "Please Select A Player Quality!";
inline constexpr const char* kTooManyPlayersMessage = "The Maximum Quantity Of Players To Create Is 5000!";
inline constexpr const char* kCreatedTitle = "New League Folder Created!";
inline constexpr int kNewLeagueMaxPlayers = 5000;
inline constexpr int kNewLeagueMaxDivisions = 32;
inline constexpr int kNewLeagueMaxTeamsPerDivision = 10;
inline constexpr int kNewLeagueFirstYear = 1920;
inline constexpr int kNewLeagueLastYear = 2050;
// The first season a new league plays with a shot clock: the engine plays seasons to 1954 as
// the years before it.
inline constexpr int kNewLeagueFirstShotClockYear = 1955;
// The first season a new league allows zone defences (the 2001-02 season).
inline constexpr int kNewLeagueFirstZoneYear = 2002;
inline constexpr const char* kStarterLeagueFolder = "Starter League";

// The window's choices as numbers. A list left on typed text is "no choice" (-1).
struct NewLeagueOptions {
  std::string FolderText;         // as typed; trimmed, it must be one plain folder name
  int Year = 0;                   // 1920..2050
  int Divisions = 0;              // D: 0 "None", 1..32
  int TeamsPerDivision = 0;       // T: 0 "None", 1..10
  bool RandomCities = false;      // "Random Cities" rather than "Team 1, 2, 3, etc"
  std::string QuantityText = "None";  // read by its numeric value ("None" gives 0)
  int Position = 0;               // 0 mixed, 1..5 PG..C; -1 no choice
  int Quality = 3;                // 0 "Replacement Value" .. 3 "Veteran/Rookie Mix"; -1 no choice
  int MaxAssign = 0;              // most players a team is given, 0..30
  bool GenerateSchedule = false;  // "Computer Generate Schedule"
  bool OverwriteConfirmed = false;  // the user said Yes to both overwrite questions
};

// The first-start league: "Starter League" of the edition year, 6 divisions of 5 teams with
// random cities, 480 "Veteran/Rookie Mix" players at most 15 a team, the computer schedule.
NewLeagueOptions StarterLeagueOptions(int editionYear);

enum class NewLeagueOutcome {
  Created,
  Refused,            // a choice is wrong: nothing changed; Message says which
  NeedsOverwrite,     // the folder holds files and OverwriteConfirmed was not set: nothing changed
  Cancelled,          // stopped through the progress callback: nothing changed
  Failed,             // a file could not be read or written: the previous league stays active
};

struct NewLeagueResult {
  NewLeagueOutcome Outcome = NewLeagueOutcome::Refused;
  std::string Message;  // what to show (the created message, or the problem)
  std::string Title;
  std::string LeagueFolder;  // the new folder (ending in '/'), also when it could not be opened
  int TeamsCreated = 0;
  int PlayersMade = 0;
  int PlayersAssigned = 0;
  int FreeAgents = 0;
  int ScheduledGames = 0;
  // Further messages to show before the created one, in order (the schedule generator's
  // refusal, a fictional-player run that stopped early).
  std::vector<std::string> Notes;
};

// Called at each step with its number (1..steps) and its caption; returning false cancels the
// creation, which is possible until the league is moved into place.
using NewLeagueProgress = std::function<bool(int step, int steps, const std::string& caption)>;

// The whole creation. Checks the choices first (the folder name, then position, quality and
// quantity, with the window's messages), then asks for OverwriteConfirmed when the folder
// holds plain files, builds, moves into place and opens the league. Never throws.
NewLeagueResult CreateNewLeague(Session& session, const NewLeagueOptions& options,
                                const NewLeagueProgress& progress = {});

// ---- pieces the window and the tests use ----

// The folder name: the trimmed text when it is one plain folder name, else empty with
// `problem` set to the message to show.
std::string NewLeagueFolderName(std::string_view folderText, std::string* problem = nullptr);

// True when the folder holds at least one plain file (sub-folders and hidden files do not
// count); a missing folder holds none.
bool FolderHoldsPlainFiles(const std::filesystem::path& folder);

// The two overwrite questions for the folder path `shownFolder`.
std::vector<std::string> NewLeagueOverwriteQuestions(const std::string& shownFolder);

// The team slots in creation order: round t = 1..T, within it division d = 1..D, each the
// lowest unused slot of its division. Element n - 1 is the slot of team number n.
std::vector<int> NewLeagueTeamSlots(int divisions, int teamsPerDivision);

// A random city: entry k (1-based) of `cities`, drawn as the window draws it, unmarked and of
// 3 or more characters (trimmed), then marked. `used` is sized to the list (index k). Returns
// empty when no such city is left; after 100,000 draws without one the first such city in list
// order is taken, so the draw always ends.
std::string DrawRandomCity(RandomSource& rng, const std::vector<std::string>& cities, std::vector<bool>& used);

// The teams' three-letter abbreviations, one per city in the order given, no two alike in any
// letter case (leader and highlight lines name teams by them). A city whose first three letters
// no other city shares keeps them; the others take their words' initials ("New York" "NY"), then
// a first letter with two later ones, then a number.
std::vector<std::string> NewLeagueAbbreviations(const std::vector<std::string>& cities);

// A made-up arena for a made-up team of `city`: a person of the word lists and a kind of hall
// ("Walter Brennan Fieldhouse"), at most 40 characters and never blank. Picked by the city's
// letters and `variant`, not drawn, so the creation's draws (players, schedule) stay those of
// its seed; another variant may give another name. With no names in the lists, the city's.
std::string NewLeagueArenaName(std::string_view city, const FictionNameLists& names, int variant = 0);

// A random back colour (24-bit, red in the low byte) with at most one component above 200, so
// white text on it stays readable.
std::int32_t DrawTeamBackColor(RandomSource& rng);

// The numeric value of a text as the window reads the quantity: leading number, rounded half
// to even; 0 when there is none.
long long NewLeagueQuantity(std::string_view text);

// True when the data root holds no league: no recent-list entry and no folder of the seasons
// folder is a league folder. Start-up then builds the starter league.
bool DataRootHoldsNoLeague(const Session& session);

// The first start: the starter league built and opened. A folder "Starter League" that holds
// files but no league is never overwritten: "Starter League 2" (and so on) is used instead.
NewLeagueResult CreateStarterLeague(Session& session, const NewLeagueProgress& progress = {});

// A league folder made here, just opened as the active league: the note of opening it (when
// there is one), the notes of loading its teams and its players, and the front page to be
// rebuilt.
void LoadOpenedLeague(Session& session, const std::string& openedMessage, std::vector<std::string>& notes);

}  // namespace zo
