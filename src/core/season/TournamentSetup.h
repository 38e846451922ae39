#pragma once
// The in-season tournament's set-up, computed from the league: the setup rule, the pool and team
// grids, the pool changes, the date list and the games of a date, the game-type rows, the rules
// of a date's game-type change, random pools, the pools' round-robin pool-play games, the clear
// commands and the removal of the whole tournament. The set-up window and its change-type dialog
// only show these and ask the questions they return.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/Schedule.h"
#include "season/ScheduleWindowModel.h"

namespace zo {

struct League;
class RandomSource;

// Pools 1..6 are "A".."F"; pools 1..3 form bracket 1, 4..6 bracket 2.
inline constexpr int kTournamentPools = 6;
// "A".."F" for pools 1..6, fifteen hyphens for a team without a pool.
std::string PoolLetter(int pool);

// The setup rule for `teams` league teams (the window's team count T): complete when every league
// team has a pool 1..6 and no pool holds more than T / 6 (halves to the even neighbour) teams.
// A pool number outside 1..6 counts as none.
struct TournamentSetupState {
  bool Complete = false;
  int TeamsPerPool = 0;                      // n
  int MinimumDates = 0;                      // D, the rounds of a round robin of n teams
  std::array<int, kTournamentPools + 1> PoolTeamCounts{};  // league teams per pool 1..6
};
TournamentSetupState CheckTournamentSetup(const League& league, int teams);

// The pool grid: 8 rows of "Bracket" or "Pool" name, the pool's team count and its members'
// cities, members in the order of `teams` (the window's team list).
using TournamentPoolGridRow = std::array<std::string, 3>;
std::array<TournamentPoolGridRow, 8> TournamentPoolGrid(const League& league, const std::vector<int>& teams);
// The team grid: per team of `teams`, its 20-character city and "  " with its pool letter.
std::vector<std::array<std::string, 2>> TournamentTeamGrid(const League& league, const std::vector<int>& teams);

// Tournament play has started: a played game stands on a date the calendar gives a tournament
// type. The pools and the pool tools are locked from then on.
bool TournamentPlayStarted(const League& league);
// A click on a team of the team grid: its pool moves on (none and F go to A), or the refusal
// when tournament play has started (nothing changes).
std::optional<ScheduleMessage> ChangeTeamPool(League& league, int team);

// Month list index 0..11 (September first) to calendar month.
int TournamentListMonth(int monthIndex);
// The date list of a calendar month: per day "Oct", the day right-aligned in 2, "(games)"
// right-aligned in 4 and the date's game-type name; games count unless deleted.
std::vector<std::string> TournamentDateList(const League& league, int month);

// The games of a date: the title row, the type row, then one row per game not deleted, in table
// order; and the Change Game Type caption for the date.
struct TournamentDateGames {
  std::vector<std::string> Rows;
  std::string CommandCaption;
};
TournamentDateGames TournamentGamesOfDate(const League& league, ScheduleDay date);

// The game-type rows under "G Dates  Sch  Ply    Setup": recounts the calendar and the games,
// then each row with its dates, games and played games, red with its status text when its date
// count misses the requirement (`minimumDates` pool-play dates).
std::array<ScheduleTypePanelLine, 8> TournamentGameTypeRows(League& league, int minimumDates);

// The question before a date's game type changes when the date has a played game, or nothing.
std::optional<ScheduleMessage> PlayedDateQuestion(const League& league, ScheduleDay date);

// The change-type dialog's list: the seven type names in calendar order R, P, N, Q, L, S, C, and
// the entry of a date's present letter (a letter that is none of the seven: "Regular Season").
const std::array<std::string, 7>& GameTypeListNames();
int GameTypeListEntry(const League& league, ScheduleDay date);
// The games of a date that are not deleted (the dialog's `DateGameCount`).
int DateGameCount(const League& league, ScheduleDay date);
// The rules of giving a date game type `letter`: a refusal, or the round-order question to ask,
// or nothing.
ScheduleGameCheck CheckGameTypeChange(const League& league, ScheduleDay date, std::string_view letter);
// Writes the date's calendar letter.
void SetDateGameType(League& league, ScheduleDay date, std::string_view letter);

// The Tools commands of the set-up window, by their index.
enum TournamentTool : int {
  kClearPoolsTool = 0,
  kRandomPoolsTool,
  kGeneratePoolPlayTool,
  kClearPoolPlayTool,
  kClearPostPoolTool,
};
inline constexpr int kTournamentTools = 5;
const std::array<std::string, kTournamentTools>& TournamentToolCaptions();
// The refusal of a tool before its questions (tournament play has started; the post-pool clear
// is never refused), or nothing.
std::optional<ScheduleMessage> TournamentToolRefusal(const League& league, int tool);
// The questions a tool asks, in order; every one needs Yes.
std::vector<ScheduleMessage> TournamentToolQuestions(int tool);

// Clear Pools: no team has a pool.
void ClearPools(League& league);
// Create Random Pools for `teams` league teams: n turns per pool A..F, each turn the eligible
// league team without a pool with the highest draw of 100 (lower team number on a tie). When the
// league has two conferences of T / 2 teams, pools A..C take conference 1 and D..F conference 2.
void CreateRandomPools(League& league, int teams, RandomSource& rng);

// The pairings of round `round` (1..D) of a round robin of positions 1..n: (visitor, home).
std::vector<std::pair<int, int>> RoundRobinPairings(int teamsPerPool, int round);
// Why the pool-play games cannot be generated for pool size n (too few pool-play dates, games on
// pool-play dates, or a table too full for them), or nothing.
std::optional<ScheduleMessage> PoolPlayGenerationRefusal(const League& league, int teamsPerPool);
// Appends every pool's round robin on the first D pool-play dates of the season (pools of fewer
// than 4 teams get none; pairings with an empty position are skipped). Returns the games added.
int ComputerGeneratePoolPlayGames(League& league, int teamsPerPool, RandomSource& rng);
// Clear Scheduled Pool Play Games: every pool-play game is deleted (in memory).
void ClearPoolPlayGames(League& league);
// Clear Teams From Unplayed Post-Pool Play Games: every unplayed game of types N, Q, L, S and C
// is deleted (in memory).
void ClearPostPoolGames(League& league);

// Delete In-Season Tournament with its writes: the calendar record goes at once to record 2 of
// the rules file, the schedule file is rewritten in date order. Throws FileError when a file
// cannot be written.
ScheduleNotes RemoveInSeasonTournament(League& league);

}  // namespace zo
