#pragma once
// The encyclopedia of past seasons: a named pair of files in the data root, one of
// player-season records (the name itself) and one of team-season records (the name and
// "-Team"), both of 1500-byte slots without a header. This file holds, in this order:
//
//   1. the names list and the file pair of the current encyclopedia;
//   2. the record reader: every record of either file in record order, read in chunks, with
//      progress and Cancel. Every pass over an encyclopedia goes through it; a search or a
//      record book is a visitor of its records and never opens the files itself;
//   3. the seasons-present marks and the season list;
//   4. the upkeep commands (Clean, Delete Found Records, Erase) and the found-record list
//      that searches leave for Delete Found Records;
//   5. the player-season search (`DisplayPlayerData`): a query over a filter struct, giving
//      the rows, the totals line and the found records;
//   6. the add of whole seasons from season folders.
//
// 5 is in EncyclopediaSearch.cpp, the rest in Encyclopedia.cpp.
//
// Other searches (team seasons, the record books) are built beside 5 on top of 2 and fill a
// `FoundRecords` of their own kind.
//
// Nothing here creates a file until a command that writes is carried out: a missing
// encyclopedia reads as an empty one. Whole-file rewrites go through a temporary file and a
// rename (data/Paths.h), so a stop at any write leaves each file either as it was or as it
// was to become.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/LongLastName.h"
#include "data/RecordsBook.h"
#include "session/MessageKind.h"

namespace zo {

namespace fs = std::filesystem;

struct League;
struct PlayerRecord;
struct Settings;
struct SettingsRecord;
struct TeamRecord;

// ---- 1. names and files ----

inline constexpr const char* kDefaultEncyclopediaName = "DEvuduvazuvadu";
inline constexpr int kEncyclopediaNames = 30;
inline constexpr std::size_t kEncyclopediaRecordLength = 1500;
inline constexpr const char* kEncyclopediaTeamSuffix = "-Team";
// The value a player record's draft and playoff flags hold when set.
inline constexpr std::uint8_t kEncyclopediaMark = 99;
// "Clean Encyclopedia" keeps the player file as it was under this prefix and the name.
inline constexpr const char* kCleanCopyPrefix = "Temp";

// Entries shorter than 3 characters (trimmed) become "DEvuduvazuvadu" and their number (no
// blank), and a current number of 0 becomes 1. True when anything changed (the caller saves
// the settings).
bool RepairEncyclopediaNames(SettingsRecord& record);

// The current encyclopedia's files in the data root, found ignoring letter case. `name` is
// empty (and so are the paths) when the current entry names nothing usable.
struct EncyclopediaFiles {
  std::string name;
  fs::path player;
  fs::path team;
  bool Valid() const { return !name.empty() && !player.empty() && !team.empty(); }
};
EncyclopediaFiles CurrentEncyclopediaFiles(const Settings& settings);
EncyclopediaFiles EncyclopediaFilesNamed(const std::string& name);

// The record count of a file: the whole part of (length / 1500 + 0.5), so a last player
// record without its spare byte still counts. 0 for a missing file.
long long EncyclopediaRecordCount(const fs::path& file);

// ---- 2. the record reader ----

// Told after every chunk with the records read so far and the file's count; returning false
// cancels the pass. An empty function never cancels.
using EncyclopediaProgress = std::function<bool(long long done, long long total)>;

enum class PassEnd {
  Finished,   // every record was visited
  Stopped,    // the visitor asked to stop
  Cancelled,  // the progress function cancelled
};

// Visits every record of a player file (a team file) in record order, from record 1. The
// visitor gets the record number, the record decoded (its own copy for this call, which it
// may change) and the slot's bytes as the file holds them (fewer than 1500 for a last record
// cut short); it returns false to stop. Throws FileError when the file cannot be read.
using PlayerVisitor = std::function<bool(long long number, PlayerRecord& record, std::span<const std::uint8_t> bytes)>;
using TeamVisitor = std::function<bool(long long number, TeamRecord& record, std::span<const std::uint8_t> bytes)>;
PassEnd ReadEncyclopediaPlayers(const fs::path& file, const PlayerVisitor& visit,
                                const EncyclopediaProgress& progress = {});
PassEnd ReadEncyclopediaTeams(const fs::path& file, const TeamVisitor& visit, const EncyclopediaProgress& progress = {});

// Copies fields of `record` (by their names in the record's layout) into a slot's bytes,
// leaving every other byte as it stands: a changed record is written back without
// re-encoding what it did not change.
void PatchPlayerFields(std::span<std::uint8_t> slot, const PlayerRecord& record,
                       std::initializer_list<const char*> fields);

// ---- 3. seasons present ----

inline constexpr int kFirstMarkedYear = 1876;
inline constexpr int kLastMarkedYear = 2100;
inline constexpr int kMarkedYears = kLastMarkedYear - kFirstMarkedYear + 1;

// `EncyclopediaPlayerYears` and `EncyclopediaTeamYears`: 1 for a year the file holds.
struct EncyclopediaMarks {
  std::array<std::int16_t, kMarkedYears> PlayerYears{};
  std::array<std::int16_t, kMarkedYears> TeamYears{};
  bool Player(int year) const;
  bool Team(int year) const;
};

// A player record marks its year (1876..2100) when its team number is 1..720 (not 0, not 999,
// not above 720); a team record its year (1880..2100) when `InLeague` is 1.
PassEnd BuildEncyclopediaMarks(const EncyclopediaFiles& files, EncyclopediaMarks& marks,
                               const EncyclopediaProgress& progress = {});

// One entry a year with a mark, ascending: "1999 (Player and Team)", "1999 (Player)" or
// "1999 (Team))" (that last text as the program always wrote it).
std::vector<std::string> SeasonsPresentEntries(const EncyclopediaMarks& marks);

// `SeasonsIncludedList`: the entries above, then "Seasons: All " and their count, with the
// box text "Seasons:" and the count; an encyclopedia without seasons lists only "None".
struct SeasonList {
  std::vector<std::string> entries;
  std::string text;
};
SeasonList BuildSeasonList(const EncyclopediaMarks& marks);

// `BuildSeasonsIncludedList`: the names repaired (the settings saved when that changed them;
// `league` gives the active folder the settings file keeps), the marks rebuilt from both files
// and the season list made from them. `problem` tells a file that could not be read or saved.
struct SeasonsIncluded {
  EncyclopediaMarks marks;
  SeasonList list;
  std::string problem;
  bool cancelled = false;
};
SeasonsIncluded BuildSeasonsIncludedList(Settings& settings, const League& league,
                                         const EncyclopediaProgress& progress = {});

// What a click on the season list puts into both year boxes: nothing at all (false) for the
// lone "None"; the whole entry text, suffix included, for a season; empty boxes for the
// "Seasons: All" entry.
bool SeasonListChoice(const std::string& text, int entries, std::string& yearBoxes);

// ---- 4. upkeep ----

// The questions and notices of the commands, answered by the window (or a test).
class EncyclopediaPrompt {
 public:
  virtual ~EncyclopediaPrompt() = default;
  // A Yes/No question; true for Yes. `warns`: it warns of a loss (the warning icon).
  virtual bool Ask(const std::string& text, const std::string& title, bool warns) = 0;
  // A notice with the icon of its kind.
  virtual void Tell(const std::string& text, const std::string& title, MessageKind kind) = 0;
};

struct UpkeepOptions {
  EncyclopediaProgress progress;  // the passes over the files
  // Called before each write with the file about to be written (a whole-file save, the clean's
  // copy, an add's append); a test throws FileError from it to stop the command there.
  std::function<void(const fs::path&)> beforeWrite;
};

// `FoundRecordNumbers`: the record numbers of the rows the last search listed, in the order
// they were added, with the file they number and how it stood when the search ended.
struct FoundRecords {
  enum class Kind { None, PlayerSeasons, TeamSeasons };
  Kind kind = Kind::None;
  fs::path file;
  std::optional<FileStamp> stamp;  // data/RecordsBook.h
  std::vector<long long> numbers;
  int Count() const { return static_cast<int>(numbers.size()); }
};

struct UpkeepResult {
  bool done = false;      // the command ran to its end and changed the files
  std::string problem;    // a file that could not be read or written (told already)
  long long kept = 0;     // Clean: records kept
  long long removed = 0;  // Clean: duplicates removed; Delete: records marked
};

// "Clean Encyclopedia": asks; a player file shorter than 1000 bytes ends the command without a
// word; the file is kept as "Temp" + name, then rewritten with the first record of every
// group of duplicates, in order, each migrated; "Cleanup Complete!". Two records are
// duplicates when their first names, both last names (each ignoring case), seasons, and real
// and replay minutes, field-goal and free-throw attempts are equal, the earlier one compared
// after its migration, the later one before its own. The team file is not touched.
UpkeepResult CleanEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                               const NameCompletionTable& completions, const UpkeepOptions& options = {});

// "Delete Found Records": only the found records of a player-season search of this player
// file, as the file still stands; anything else is "No records found to delete!". Asks twice,
// then gives each found record team number 0 in place (no record moves or goes). `found`'s
// stamp follows the file, so the same list can be deleted again.
UpkeepResult DeleteFoundRecords(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files, FoundRecords& found,
                                const UpkeepOptions& options = {});

// "Erase Encyclopedia": asks twice, then both files are left present and empty. The name stays.
UpkeepResult EraseEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                               const UpkeepOptions& options = {});

// ---- 5. the player-season search ----

// `PlayerZList` entries and `PlayerSingleCareerList`.
enum class PlayerList { RealStats = 0, ReplayStats = 1, PlayoffStats = 2, Ratings = 3 };

// The window's "Filter" frame and report choices, as texts as typed.
struct PlayerSearchFilter {
  PlayerList list = PlayerList::RealStats;
  bool career = false;
  int position = 0;  // 0 "All", 1..5 the positions
  std::string firstName, lastName;
  std::string startYear, lastYear;
  std::array<std::string, 4> abbreviations;
  bool pro = true, college = true, draft = false;
  // The "Minimums" frame.
  std::string games, minutes, points, average, rebounds, assists, turnovers, steals, blocks;
};

inline constexpr int kPlayerSearchRowLimit = 10000;

inline constexpr const char* kSearchingText = "  Searching records..  ";
inline constexpr const char* kCleaningText = "  Cleaning encyclopedia..  ";
inline constexpr const char* kNoRecordsText = " No records found. ";
inline constexpr const char* kRowLimitText = " Maximum Of 10,000 Records Displayed ";
// " 12 Records Found ", or "  1 Record Found  ".
std::string RecordsFoundText(int count);

// What the search shows: heads and widths (twips; 0 hides a column), the rows sorted by
// player, the totals line (empty: hidden), the label, and the found records.
struct PlayerSearchResult {
  std::vector<std::string> heads;
  std::vector<int> widths;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> totals;
  std::string label;
  bool labelRed = false;
  bool limitReached = false;
  bool cancelled = false;
  std::string problem;  // the file could not be read
  FoundRecords found;
};

// `DisplayPlayerData`: one pass over the player file (the career list a key pass first, which
// writes back, in place, each record it migrates). `league` gives the position texts and the
// era averages of the "Ratings" list's overall rating.
PlayerSearchResult DisplayPlayerData(const PlayerSearchFilter& filter, const EncyclopediaFiles& files,
                                     const League& league, const NameCompletionTable& completions,
                                     const EncyclopediaProgress& progress = {});

// The totals line of a statistics list's rows.
std::vector<std::string> PlayerTotalsLine(const std::vector<std::string>& heads,
                                          const std::vector<std::vector<std::string>>& rows);

// The sort of a heading click: by `column` in the grid's order, ascending unless the last sort
// (`lastSortOrder`: 1 ascending, 2 descending) was ascending; `lastSortOrder` becomes the
// order used.
void SortFoundRows(std::vector<std::vector<std::string>>& rows, int column, int& lastSortOrder);

// ---- 6. adding seasons ----

// The sub-folders of `folder` in the order the file system gives them ("." and "..", plain
// files and hidden folders left out); at most 10,000.
std::vector<std::string> SeasonFolderNames(const fs::path& folder);

struct AddSeasonsRequest {
  std::vector<fs::path> folders;  // in list order
  bool players = true;
  bool teams = true;
  bool emptyFirst = false;  // "Delete Current Encyclopedia Before Adding Data"
};

struct AddSeasonsResult {
  bool added = false;    // the update ran ("Encyclopedia Update Complete!" or a failure told)
  bool emptied = false;  // both files were emptied first
  int playerSeasons = 0;
  int teamSeasons = 0;
  std::string problem;   // the season that failed, and why (told already)
  bool cancelled = false;
};

// "&Add Data": the refusals, the confirmation and the emptying question, then every chosen
// folder's players appended (all folders in order), then their teams. Each season folder is
// only read: its league files, the active league and its tables stay as they were. A
// season's records go into the file in one append; a season that fails leaves the seasons
// before it and none of its own, and is named in the message.
AddSeasonsResult AddDataToEncyclopedia(EncyclopediaPrompt& prompt, const EncyclopediaFiles& files,
                                       const AddSeasonsRequest& request, const NameCompletionTable& completions,
                                       const UpkeepOptions& options = {});

}  // namespace zo
