#pragma once
// What the schedule window shows and decides, computed from the league: the picked date's
// games grid, the per-team count grid and game list, the game-type panel with the tournament
// label and the Add Game button, the first unplayed date, the checks of Add Game and of the
// edit dialog, the shuffle and the two printed reports. The window only shows these.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/Schedule.h"

namespace zo {

struct League;
struct ScheduleTables;
class RandomSource;

// A calendar date of the schedule (calendar month 1..12).
struct ScheduleDay {
  int Month = 0;
  int Day = 0;
  bool operator==(const ScheduleDay&) const = default;
};

// The placeholder team of a side still to be decided.
inline constexpr int kTbdTeam = 999;

// The name of a game-type letter: "R" "Regular Season" .. "C" "Championship"; any other letter
// gives "Regular Season".
std::string GameTypeName(std::string_view letter);

// The earliest date (season order, September first) of an unplayed ("U") game, cut to its
// month's length (February 28). Without one: 30 September.
ScheduleDay FirstUnplayedDate(const League& league);

// The league teams as the window's four team lists show them: division order, then sorted by
// their 20-character City (ordinal, trailing blanks included) with the exchange sort, which
// fixes the order of equal names.
std::vector<int> ScheduleTeamListTeams(const League& league);

// A played game's score text: the visitor's score with its leading blank, "-", the home score,
// and " (ot)" after overtime (" 101-99 (ot)").
std::string ScheduleScoreText(const ScheduleGameRecord& game);

// One row of the day grid: the table index of its game and its ten cells.
inline constexpr int kScheduleGridColumns = 10;
struct ScheduleGridRow {
  int GameIndex = 0;
  std::array<std::string, kScheduleGridColumns> Cells{};
};
// The grid's header texts.
const std::array<std::string, kScheduleGridColumns>& ScheduleGridHeaders();
// The games of one date that are not deleted, in table order. Names team 999 "TBD" and marks
// every shown game whose status is not "P", "N" or "D" as "U", as the window's redraw does.
std::vector<ScheduleGridRow> ScheduleGridRows(League& league, ScheduleDay date);

// The per-team count grid: a header row, then one row of eight cells per team of `teams`.
// `tournamentEnabled` gives the pool column ("Pool(Gms)"; "Pool(NA)" and empty cells when off).
using ScheduleTeamGridRow = std::array<std::string, 8>;
std::vector<ScheduleTeamGridRow> ScheduleTeamGrid(const League& league, const std::vector<int>& teams,
                                                  bool tournamentEnabled);

// The per-team game list: every game of `team`, whatever its status, in table order.
struct ScheduleTeamGames {
  std::vector<std::string> Entries;
  std::vector<int> GameIndexes;  // the table index of each entry
  std::string CountLine;         // " 12 Games Scheduled For BOS"
};
ScheduleTeamGames ScheduleTeamGameList(const League& league, int team);

// The game-type panel and what hangs on it, for the picked date.
struct ScheduleTypePanelLine {
  std::string Caption;
  bool Red = false;
};
struct ScheduleTypePanel {
  std::string TypeLabel;                            // the picked date's type name
  std::array<ScheduleTypePanelLine, 8> Lines{};     // 0 the header, 1..7 the types R..C
  std::string TournamentLabel;                      // "\r" between its two lines
  bool AddGameEnabled = true;
  bool TournamentAvailable = true;  // "Setup In-Season Tournament" may be enabled; lines 2..7 shown
};
// The header line and the seven game-type lines R..C from the counts in `tables`: each line's
// dates, games and played games, red with its status text when its date count misses the
// requirement (`minimumDates` pool-play dates; `nonAdvancingMissing` the "N" line's text).
std::array<ScheduleTypePanelLine, 8> GameTypeLines(const ScheduleTables& tables, int minimumDates,
                                                   std::string_view nonAdvancingMissing);
// Recounts the game types and the pool sizes from `teamListCount` league teams (the window's
// count), then builds the panel; also recounts the teams' scheduled pool-play games when the
// tournament is incomplete.
ScheduleTypePanel BuildScheduleTypePanel(League& league, int teamListCount, ScheduleDay picked);

// The league year (the season year after 1900 of the lowest-numbered league team; 0 when none)
// and the calendar year the window shows for a month: the next year for January to June.
int ScheduleLeagueYear(const League& league);
int ScheduleCalendarYear(int leagueYear, int month);

// A message box of the Add Game and edit checks.
struct ScheduleMessage {
  std::string Text;
  std::string Title;
  bool Stop = false;  // a question that warns (the warning icon); every refusal warns
  bool operator==(const ScheduleMessage&) const = default;
};
// What a check decided: a refusal, or the questions to ask in order (every Yes needed), then go.
struct ScheduleGameCheck {
  bool Refused = false;
  ScheduleMessage Refusal;
  std::vector<ScheduleMessage> Questions;
};

// Add Game on the picked date with the visitor and home list positions (-1: none) of `teams`.
ScheduleGameCheck CheckAddGame(const League& league, const std::vector<int>& teams, int visitorPosition,
                               int homePosition, ScheduleDay picked);
// Appends the game (coaches "C", status "U", the date's type). False when the table is full.
bool AddScheduledGame(League& league, int visitor, int home, ScheduleDay date);

// The edit dialog's Save: game `index` given date `date` (day 0: none picked) and teams
// `visitor`, `home` (999 for a list without selection).
ScheduleGameCheck CheckEditGame(const League& league, int index, ScheduleDay date, int visitor, int home);
// Stores the edit: type from the calendar, neutral court on a championship date.
void StoreEditedGame(League& league, int index, ScheduleDay date, int visitor, int home);
// The two questions the dialog's Delete Game asks.
std::vector<ScheduleMessage> DeleteGameQuestions(const League& league, int index);

// Days the edit dialog offers for a calendar month (February 28).
int EditDialogDaysIn(int month);

// Switches a coach letter "C" <-> "H"; any other letter stays.
std::string ToggledCoach(std::string_view coach);

// Favourite team: every side of `team` in every game gets coach "H".
void MarkFavoriteTeam(League& league, int team);
// Every game's two coaches become `coach`.
void SetAllCoaches(League& league, std::string_view coach);
// The season has begun: some league team has a win.
bool ScheduleSeasonBegun(const League& league);
// A team has a win or a loss: the schedule file can no longer be switched.
bool ScheduleFileLocked(const League& league);
// A game is played: the shuffle is not offered.
bool ScheduleHasPlayedGame(const League& league);

// Exchanges the schedules of random teams of one division (30000 rounds), then the games of
// random pairs of regular-season dates within a month that both had unplayed games (1000
// rounds). Days 29..31 and tournament dates never move. Nothing happens in a league without
// teams.
void ShuffleSchedule(League& league, RandomSource& rng);

// View/Print Schedule: "Schedule", an empty line, then one line per unplayed or played game.
std::vector<std::string> ScheduleReportLines(const League& league);
// Print of the team game list: "Schedule", an empty line and the entries.
std::vector<std::string> TeamGameListReportLines(const std::vector<std::string>& entries);

// The schedule help message for `teams` league teams (the game types, the panel's columns and
// the tournament notes); recounts each team's scheduled pool-play games and adds the check that
// every team has its pool games. Line breaks are "\n".
std::string ScheduleHelpText(League& league, int teams);

// Delete In-Season Tournament on the table and the calendar: pools and pool standings cleared,
// every calendar date "R", unplayed games of the later stages deleted.
void DeleteInSeasonTournament(League& league);

}  // namespace zo
