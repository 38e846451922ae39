#pragma once
// The roster window's "Team" and "History" tabs without a window: the team's recent results,
// its unplayed games with the betting line, its league ranks in fourteen team statistics, and
// its past seasons from an encyclopedia's team file. Each builder reads what it is given and
// changes nothing; the session-level builders below add the file work the window needs.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zo {

class GridTable;
struct League;
struct Session;

// A column of the tab's small grids: its heading and its share of the grid's width.
struct ShareColumn {
  const char* caption;
  double share;
};
inline constexpr std::array<ShareColumn, 4> kRecentGamesColumns = {
    {{"", 0.0}, {"", 0.1}, {"      Recent Games", 0.6}, {"High Scorer", 0.3}}};
inline constexpr std::array<ShareColumn, 3> kUpcomingGamesColumns = {
    {{"", 0.2}, {"Upcoming Games", 0.45}, {"", 0.35}}};
inline constexpr std::array<ShareColumn, 4> kRankColumns = {{{"", 0.55}, {"", 0.2}, {"    Rank", 0.2}, {"", 0.05}}};
// The most games either games grid lists.
inline constexpr int kTeamTabGameRows = 100;

// The date as the tab writes it: the month's first three letters and the day after a blank
// ("Oct 5"); `month` is the calendar month 1..12.
std::string TeamTabDate(int month, int day);

struct RecentGameRow {
  std::string box;     // the box file name, trimmed (hidden column)
  std::string date;
  std::string score;   // "OT " or six blanks, visitor and points, home team and points
  std::string leader;  // the game's high scorer
};
// The team's results, newest first in season order (May to April, years not looked at), games
// of one date in results-file order, at most 100. A regular-season result takes the points
// leader of the last schedule entry of the same date, teams and scores.
std::vector<RecentGameRow> RecentGamesRows(const League& league, int team);

struct UpcomingGameRow {
  std::string date;
  std::string opponent;  // the visitor's city at home, "@ " and the home city on the road
  std::string line;      // "BOS by 4", or "NL"
};
// The team's unplayed games (status "U"), soonest first in season order, at most 100, each with
// the line of the two teams' power ratings (`PointSpreadOf`); reads no game state.
std::vector<UpcomingGameRow> UpcomingGamesRows(const League& league, int team);

struct TeamRankRow {
  std::string label;
  std::string value;  // the front page's text
  std::string rank;
};
struct TeamRanks {
  std::string heading;               // " " and the city as stored
  std::array<TeamRankRow, 16> rows;  // statistic rows 1..16 at [0]..[15]
};
// Where the team stands among the league's teams in the front page's team table `teamGrid`
// (column 0 the team number): each statistic sorted on a copy, the table left as it was, ties
// in the table's order. Teams with an opponents' field-goal percentage of 0 have not played
// and are not counted in the ranks of the statistics where the lowest ranks first.
TeamRanks TeamRankRows(const GridTable& teamGrid, const League& league, int team);

// ---- History ----
enum class HistoryReport { General = 0, TeamStats = 1, OpponentStats = 2 };
enum class HistoryStats { GameAverages = 0, Totals = 1 };
inline constexpr const char* kHistoryReports[] = {"General", "Team Stats", "Opponent Stats"};
inline constexpr const char* kHistoryStatsTypes[] = {"Game Averages", "Totals"};

struct HistoryColumn {
  std::string caption;
  int width = 0;  // twips; 0 hides the column
};
struct TeamHistoryGrid {
  std::vector<HistoryColumn> columns;
  std::vector<std::vector<std::string>> rows;  // one per season, oldest first
  std::string problem;  // why the file could not be read, fit to show the user
};

// The abbreviations a team's seasons are found by: its own and its game plan's three others.
struct TeamHistoryNames {
  std::array<std::string, 4> abbreviations;
};
TeamHistoryNames HistoryNamesOf(const League& league, int team);

// The seasons of `teamFile` (1500-byte team records) whose abbreviation, trimmed and
// upper-cased, equals one of `names` (a blank one matches nothing) and that have games, in the
// chosen view. A missing file gives the captions alone and is not created.
TeamHistoryGrid TeamHistoryRows(const std::filesystem::path& teamFile, const TeamHistoryNames& names,
                                HistoryReport report, HistoryStats stats);

// The team file of the settings' current encyclopedia (its name and "-Team" in the data root);
// empty when no encyclopedia is chosen.
std::filesystem::path EncyclopediaTeamFile(const Session& s);

// ---- the tab's session-level builders ----
struct RosterTeamTab {
  std::vector<RecentGameRow> recent;
  std::vector<UpcomingGameRow> upcoming;
  TeamRanks ranks;
  std::string problem;  // the results file could not be read: the results in memory are shown
};
// Reloads the results file, then builds the three grids for `team`.
RosterTeamTab BuildRosterTeamTab(Session& s, int team);

// The History tab for `team` from the current encyclopedia.
TeamHistoryGrid BuildRosterHistory(const Session& s, int team, HistoryReport report, HistoryStats stats);

// The encyclopedia list's choice (0-based position): stores it, saves the settings and rebuilds
// the index of the encyclopedia's players the Career tab reads. Returns a problem to tell.
std::string ChooseRosterEncyclopedia(Session& s, int position);

}  // namespace zo
