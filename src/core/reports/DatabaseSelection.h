#pragma once
// The player database list without its window: the team list and the team set it chooses,
// who of the player file is listed (the filters in order, or the earlier list kept by Combo
// Search), the table of the listed rows whose cells are worked out as rows are shown or sorted
// and kept until the next build, the heading sort and the sort each report remembers, the row
// numbers, and the list's View/Print text.
//
// Every player of the file is considered (player indexes are 32-bit; the list handles 50,000
// rows). A row shows what it derives for itself (a team number out of range counts as 0, the
// positional defense copied from the bases) without changing the player records.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/CsvExport.h"
#include "reports/DatabaseReport.h"
#include "reports/ReportOutput.h"
#include "teams/PlayerEfficiency.h"

namespace zo {

struct League;
struct PlayerRecord;
struct RulesRecord;
struct Session;
struct Settings;
struct SettingsRecord;

// ---- teams ----
inline constexpr int kDatabaseTeamSetSize = 1721;  // team numbers 0 to 1720
inline constexpr int kDatabaseFreeAgentTeam = 999;
using DatabaseTeamSet = std::array<std::uint8_t, kDatabaseTeamSetSize>;

// The "Teams" list: "All Teams", the 36 division names, the league teams by city (as stored),
// "Free Agents Only"; `sortedTeams[k - 1]` is the team at position 36 + k.
struct DatabaseTeamList {
  std::vector<std::string> entries;
  std::vector<int> sortedTeams;
};
DatabaseTeamList BuildDatabaseTeamList(const League& league);

// The team set of list position `position`: all 720 slots, a division's slots (from the
// league structure), one league team, or the free agents (the last position).
DatabaseTeamSet DatabaseTeamSelection(const League& league, const DatabaseTeamList& list, int position);

// The team position the settings restore: a division that has its entry, anything else "All
// Teams" (`ListedTeamChoice`).
int RestoredDatabaseTeamChoice(int stored, const RulesRecord& rules);
// A choice in the team list: its team set; the position goes into the settings (saved with
// their next write).
DatabaseTeamSet ChooseDatabaseTeam(SettingsRecord& settings, const League& league, const DatabaseTeamList& list,
                                   int position);

// ---- the other controls ----
// The report the list shows for the stored report number: 0 or above 100 shows report 1.
int DatabaseReportNumber(int stored);
// The report a Reports > Players entry shows, by its caption (an access key "&" is ignored):
// "Expanded" 1, "Basic" 2, "Per Game" 3, "Per 48 Minutes" 4, "Home Games" 5, "Road Games" 6,
// "High Games" 7, "Shooting" 8, "Ratings" 10, "Real vs Replay" 11; 0 for any other caption.
int PlayersMenuReport(std::string_view caption);
// "Season Total", "Per Game", "Per " and the game length in minutes ("Per 48").
std::vector<std::string> DatabaseMinimumStatEntries(const RulesRecord& rules);

// The eight minimum boxes the settings keep.
enum class DatabaseMinimumBox { Games, Minutes, MinutesPerGame, Points, Rebounds, Assists, Steals, Blocks };
// A minimum box changed: a number below 0 makes the box "0" (true when `text` was replaced);
// the number is stored (games and minutes rounded, and held to their fields' ranges).
bool StoreDatabaseMinimum(SettingsRecord& settings, DatabaseMinimumBox box, std::string& text);

// The player a row's name ("Last,First") opens: the first in the player file whose trimmed
// last name, ",", trimmed first name equals the trimmed name; 0 when none.
int FindDatabasePlayer(const League& league, const std::string& name);

// ---- selection ----
// The filter controls as the build reads them; the number boxes are read as the number their
// text begins with (0 when none).
struct DatabaseFilters {
  DatabaseTeamSet teams{};
  bool freeAgents = false;  // "Free Agents": lists team 999 besides the chosen teams
  bool combo = false;       // "Combo Search"
  int position = 0;         // 0 "All Positions", else the primary position
  std::string minimumGames, minimumMinutes;
  std::string firstName, lastName, college;
  std::string firstYear, lastYear;
  int minimumStat = 0;  // 0 "Season Total", 1 "Per Game", 2 "Per" the game length; -1 none chosen
  std::string minMinutes, minPoints, minRebounds, minAssists, minBlocks, minSteals;
};

// `SelectPlayers`: the player indexes listed, in file order, for stat line `line`. With Combo
// Search ticked every index of `previous` is listed as well, untested.
std::vector<int> SelectPlayers(const League& league, const DatabaseFilters& f, int line, const std::vector<int>& previous);

// The team number a row uses: out of 0..999 counts as 0.
int DatabaseRowTeam(const PlayerRecord& p);
// Whether the row copies the positional defense from the bases.
bool DatabaseRowDerivesDefense(const PlayerRecord& p);

// ---- the table ----
class DatabaseTable {
 public:
  // Lays out the columns of `report` and lists `players` (rows 1.. in this order); no cell is
  // worked out yet. The league must outlive the table, or the next build.
  void Build(const League& league, const SettingsRecord& settings, int report, const DatabaseChecks& checks, int line,
             std::vector<int> players);

  int RowCount() const { return static_cast<int>(rows_.size()); }  // listed rows
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  const std::vector<DatabaseColumn>& columns() const { return columns_; }
  int report() const { return report_; }

  // Row 0 the headings, rows 1.. the players; column 0 the row number. Works out the row's
  // cells on first use and keeps them. Outside the table: empty.
  std::string Cell(int row, int col);
  // Whether the row's report cells have been worked out.
  bool RowFilled(int row) const;
  int PlayerOfRow(int row) const;  // the player index, 0 outside

  // Sorts rows 1.. on column `col` (cells that read as numbers by value, other cells as text),
  // working out that column of every row first (for a category column, every row's report
  // cells). Equal cells keep their order. A column outside does nothing.
  void Sort(int col, bool descending);

 private:
  // Works out a row's fixed cells, and with `categories` its report's cells as well.
  void Fill(std::size_t row, bool categories);
  struct Row {
    int player = 0;
    std::vector<std::string> cells;  // empty until first needed
    bool full = false;               // the report's cells are worked out too
  };
  const League* league_ = nullptr;
  std::vector<DatabaseColumn> columns_;
  std::vector<Row> rows_;
  std::optional<PlayerEfficiency> per_;
  DatabaseCellContext context_;
  int report_ = 0;
  bool hideRealStats_ = false;
};

// The column a heading press or a remembered sort sorts: the pressed one, or, for "Salary"
// with the current row 0 or 1, the hidden salary column beside it.
int DatabaseSortColumn(const DatabaseTable& table, int pressed, int currentRow);

// What the list keeps for the program run (whoever owns the window holds it, also while the
// window is closed): the players of the last build, which Combo Search keeps, and the direction
// of the last heading sort.
struct DatabaseListState {
  std::vector<int> result;
  int sortDirection = 0;  // 0 none yet, 1 ascending, 2 descending
};

// `DisplayData`: lists the players that pass the filters (with Combo Search ticked, and only
// when Refresh is pressed, together with the last list) for `report` on stat line `line`, and
// keeps the list in `state`. False when Combo Search waits for Refresh and nothing changed.
bool DisplayDatabaseData(Session& session, DatabaseListState& state, const DatabaseFilters& f, int report,
                         const DatabaseChecks& checks, int line, bool refreshPressed, DatabaseTable& table);

// A heading press: the first press of a program run sorts descending and every further press
// alternates (`state.sortDirection`). The report's list position (`report` - 1) remembers the
// pressed column and the direction in the settings, which are saved.
void PressDatabaseHeading(Session& session, DatabaseListState& state, DatabaseTable& table, int pressed, int currentRow);

// The refresh's sort: the report's remembered column and direction, when the column exists.
void ApplyRememberedDatabaseSort(const SettingsRecord& settings, DatabaseTable& table, int currentRow);

// The stat line a refresh uses for the "Real Stats"/"Replay Stats" choice, or nothing when the
// report cannot show real statistics (then `kRealStatsRefused` is shown and the list kept).
inline constexpr const char* kRealStatsRefused = "This report is not available for real statistics";
std::optional<int> DatabaseStatLine(int statChoice, bool hideRealStats, int report);

// ---- View/Print ----
inline constexpr const char* kPrintMaxEntries[] = {"All", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
// The report lines of the list: the heading line, then at most `printMax` rows (0 or more than
// listed: every row).
std::vector<std::string> DatabasePrintLines(DatabaseTable& table, int printMax);
// The rows a "Print Max" entry asks for: "All" (0) or the number.
int PrintMaxRows(const std::string& entry);
// "View/Print": saves the settings, then writes the lines into the league folder's report file,
// to be shown as a report of kind `kDatabaseReportKind`. Throws FileError.
void WriteDatabaseReport(Session& session, DatabaseTable& table, int printMax);

// "CSV": the whole list as the export's grid (widths and texts, heading row first).
CsvGrid DatabaseCsvGrid(DatabaseTable& table);

}  // namespace zo
