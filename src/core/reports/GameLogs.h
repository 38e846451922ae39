#pragma once
// The box searches: single-game lines of players and of teams read from the stored box files
// of the league's played games, the games between chosen teams with their season series, and
// the box score of a listed game with its scoring plays.
//
// A search reads every box it considers once, in the results table's order by the settings'
// game-log order, into a light form (teams, player ids, game lines); a missing, damaged or
// short box, or a name that is no plain file name of the league folder, gives no lines and
// nothing is created. The walk works on a snapshot of what it needs (`GameLogSnapshot`), so
// it can run off the window thread while the window waits.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GridTable.h"
#include "data/StatLine.h"

namespace zo {

struct League;
struct Session;
struct GameBoxRecord;
class ReportPresenter;

inline constexpr const char* kGameLogsReportKind = "GAMELOGS";
inline constexpr const char* kTeamVersusGameLogsReportKind = "TEAM-VERSUS-GAME-LOGS";
inline constexpr const char* kBoxScoringReportKind = "BOX";

// The design width of the game-log windows, in twips: the columns' design widths are for it.
inline constexpr int kGameLogDesignTwips = 12000;

// ---- the light form of a box ----

struct GameLogBox {
  std::array<std::int16_t, 2> Teams{};  // visitor, home, as the box records them
  std::array<std::array<std::int16_t, 30>, 2> PlayerIds{};
  std::array<std::array<StatLine, 30>, 2> Lines{};
};

// Reads record 1 of `boxFileName` (trailing blanks ignored) in `leagueFolder`. False, and
// nothing created, for a blank name, a name that is no plain file name, a missing or
// unreadable file, or one shorter than a whole record.
bool ReadGameLogBox(const std::string& leagueFolder, std::string_view boxFileName, GameLogBox& box);

// ---- the statistics the minimums test ----

enum class GameLogStat { Pts, Reb, Ast, ST, BK, TO, PF, FGM, FGA, F3M, F3A, FTM, FTA };
inline constexpr int kGameLogStats = 13;

// A minimum box's value: the number its text begins with (leading blanks skipped, decimals
// allowed), 0 for any other text. A value not above 0 sets no minimum.
double MinimumValue(std::string_view text);

// One value per statistic, by `GameLogStat`.
using GameLogMinimums = std::array<double, kGameLogStats>;

// A line's value of a statistic (points: 2 x field goals + threes + free throws).
int GameLogStatValue(const StatLine& line, GameLogStat stat);

// ---- the snapshot a search works on ----

struct GameLogSnapshot {
  std::string LeagueFolder;
  // The results table as loaded: entries 1..count, entry 0 unused.
  std::vector<std::array<std::int16_t, 2>> Teams;  // the record's teams, outside 0..720 as 0
  std::vector<std::uint8_t> Months;
  std::vector<std::uint8_t> Days;
  std::vector<std::string> BoxFileNames;
  int Order = 0;  // the settings' game-log order: 0 newest first, any other oldest first
  bool ThreePointShot = true;
  std::array<std::string, 721> Cities{};         // as stored
  std::array<std::string, 721> Abbreviations{};  // as stored
  // By player record number: the trimmed short name, with " (" his current team's trimmed
  // abbreviation ")" when that team number is 0..720. Filled for the player search only.
  std::vector<std::string> PlayerLabels;
};

// Takes the results table, the team table and the settings as they stand in `session`
// (the caller reloads the results first). `withPlayers` fills `PlayerLabels`.
GameLogSnapshot TakeGameLogSnapshot(const Session& session, bool withPlayers);

// Told how far a search has come: `done` of `total` boxes read. False stops it.
using GameLogProgress = std::function<bool(int done, int total)>;

// ---- the listed lines ----

// A search's grid: row 0 the headings, then one row a line; `RowGames` gives each row's
// results record (0 for the heading row). Column widths in twips, 0 for a hidden column.
struct GameLogTable {
  GridTable Grid;
  std::vector<int> RowGames;
  std::vector<int> Widths;
  bool Cancelled = false;  // the search was stopped: the table holds only the headings
  int Lines() const { return Grid.Rows() > 0 ? Grid.Rows() - 1 : 0; }
};

// The box file of the game a grid row lists (rows counted from 0 below the heading), out of the
// box names by results record the table was built from; empty when the row names no game.
std::string GameLogRowBox(const GameLogTable& table, const std::vector<std::string>& boxNames, int gridRow);

// The design widths scaled to a window `windowTwips` wide (halves to even).
std::vector<int> ScaledGameLogWidths(const std::vector<int>& designWidths, int windowTwips);

// The heading sort of the game-log grids: the first press sorts descending, and the
// presses alternate from then on.
class HeadingSortToggle {
 public:
  // The direction of the next press: true descending.
  bool Next() {
    order_ = order_ == 2 ? 1 : 2;
    return order_ == 2;
  }
  int Order() const { return order_; }  // 0 before the first press, 1 ascending, 2 descending

 private:
  int order_ = 0;
};

// Sorts the lines on `col` by the grids' generic comparison; each row keeps its game.
void SortGameLogTable(GameLogTable& table, int col, bool descending);

// The player search ("Box Search: Players"): 18 columns.
inline constexpr int kPlayerLogColumns = 18;
const std::vector<int>& PlayerLogDesignWidths();

struct PlayerLogFilter {
  int Team = 0;    // 0 all teams
  int Player = 0;  // the player's record number; 0 all players
  GameLogMinimums Minimums{};
};

// Every listed line: the team's sides only when a team is chosen, slots with a player and
// minutes, the chosen player, every minimum reached; visitor's slots before the home side's.
GameLogTable BuildPlayerGameLogs(const GameLogSnapshot& snap, const PlayerLogFilter& filter, int windowTwips,
                                 const GameLogProgress& progress = {});

// The team search ("Box Search: Teams"): 19 columns; the three-point columns are hidden in a
// league without the three-point shot.
inline constexpr int kTeamLogColumns = 19;
const std::vector<int>& TeamLogDesignWidths();

struct TeamLogFilter {
  int Team = 0;
  GameLogMinimums OneTeam{};    // a side's own total
  GameLogMinimums BothTeams{};  // both sides' totals together
};

// Two rows a game (visitor first), fewer when a minimum drops one; a chosen team's games
// give its opponent's row too.
GameLogTable BuildTeamGameLogs(const GameLogSnapshot& snap, const TeamLogFilter& filter, int windowTwips,
                               const GameLogProgress& progress = {});

// The "GAMELOGS" reports of the two grids, at their current widths and in their current
// order; the line after the headings is the empty row, a line of blanks.
std::vector<std::string> PlayerGameLogsReport(const GameLogTable& table);
std::vector<std::string> TeamGameLogsReport(const GameLogTable& table);

// ---- the team lists ----

// The league's teams sorted by their cities as stored (character codes): from the division
// order for the two box searches, from the team numbers for the team-versus-team window.
std::vector<int> GameLogTeamList(const League& league, bool divisionOrder);

struct PlayerChoice {
  int RecordNumber = 0;
  std::string Label;  // "Last,First"
};
// The players a team's load would give: its roster's players whose team is the team or who
// were released by it (team + 1000), sorted by their short names as stored.
std::vector<PlayerChoice> GameLogPlayerList(const League& league, int team);

// ---- team versus team ----

struct TeamVsTeamResult {
  std::string Message;  // a refusal or "No matches found!", with its title
  std::string Title;
  bool Refused = false;  // fewer than two teams: the grids keep what they showed
  GridTable Games;       // 8 columns, row 0 the headings
  std::vector<std::string> RowBoxFiles;  // by row of `Games`, "" for the heading row
  GridTable Summary;     // 7 columns, row 0 the headings
};

// The headings of the two grids, for a refresh that lists nothing yet.
GridTable TeamVsTeamGamesHeading();
GridTable TeamVsTeamSummaryHeading();

// Matches the results in stored order against the selected teams (`listTeams` in list order,
// `selected` by list position) and the must-include team (0 none); the leaders come from the
// schedule's matching entry (the last one wins). A tie counts as a home win.
TeamVsTeamResult MatchTeamVsTeam(const League& league, const std::vector<int>& listTeams,
                                 const std::vector<bool>& selected, int mustInclude);

// The "TEAM-VERSUS-GAME-LOGS" report: the summary (20-character cells, 9 for its last three),
// an empty line, then the games (20-character cells, the date 13).
std::vector<std::string> TeamVsTeamReport(const GridTable& summary, const GridTable& games);

// ---- the box score with its scoring plays ----

// The report lines of the box in `session.box.GameBox`: its text lines without trailing
// blanks, then, while no game is open, with "Scoring Plays" on and a scoring log loaded, the
// scoring section (clock with tenths under two minutes when `displayTenths`, else never).
std::vector<std::string> BoxScoringReportLines(const Session& session, bool displayTenths);

// Writes the box score of the loaded box to the report file as "BOX" and shows it.
// Throws FileError when the report file cannot be written.
void WriteBoxScoringReport(Session& session, ReportPresenter& presenter, bool displayTenths);

// A double-click's box: loads `boxFileName` view-only and writes and shows its report. While
// a game is open the box is read without the session (the game's box record, scoring log and
// roster flags stay as they are) and its text alone is shown.
// Nothing happens (false) for a blank name, a box that cannot be read or, with
// `boxNamesOnly`, a name that does not end in ".BOX" (any case).
bool ShowGameLogBox(Session& session, ReportPresenter& presenter, const std::string& boxFileName,
                    bool displayTenths, bool boxNamesOnly = false);

}  // namespace zo
