#pragma once
// Playoff game dates. The playoff record keeps a date as a season month (1 September ..
// 12 August) and a day; the schedule and results files keep calendar months. The dates a
// series is planned on are proposed from the schedule, the results and the previous round, and
// checked against the calendar, each other and the two teams' results before a game.
#include <string>
#include <vector>

namespace zo {

struct League;
struct PlayoffRecord;
struct Session;

struct PlayoffDate {
  int Month = 0;  // season month 1..12; 0 = no date
  int Day = 0;    // 1..31; 0 = no date
  bool operator==(const PlayoffDate&) const = default;
};

// Calendar month 1..12 of a season month (0 outside 1..12), and the other way round.
int CalendarMonthOfSeason(int seasonMonth);
int SeasonMonthOfCalendar(int calendarMonth);

// `a` comes after `b`: a later season month, or the same month and a later day.
bool IsLaterDate(PlayoffDate a, PlayoffDate b);
// Both parts inside their tables (month 1..12, day 1..31).
bool IsDateInTables(PlayoffDate d);

// The proposal's month lengths by season month (February 28 days) and its two days on: a day
// past its month's length runs into the next month, August into September.
int ProposalMonthLength(int seasonMonth);
PlayoffDate TwoDaysLater(PlayoffDate d);
// The check's month lengths by calendar month (February 29 days); 0 outside 1..12.
int CheckMonthLength(int calendarMonth);

// The round of a series: 1 for 1..8, 2 for 9..12, 3 for 13 and 14, 4 for 15 (0 outside).
int PlayoffRoundOf(int series);
// The games a series of `series`' round may take: 2 x its wins needed - 1, held to 1..7.
int SeriesGameCount(const PlayoffRecord& p, int series);

// The date a game of a series is planned on (game 1..7; no date outside).
PlayoffDate PlannedDate(const PlayoffRecord& p, int bracket, int series, int game);
void SetPlannedDate(PlayoffRecord& p, int bracket, int series, int game, PlayoffDate d);

// Proposes dates for every game of series `league.PlayoffSeries` of bracket `PlayoffBracket`
// (in memory): game 1 two days after the latest of the schedule, the two teams' results and the
// previous round's last games, each further game two days after the one before. Reloads the
// results file; sets `PlayoffRound`, the game's `SeasonMonth`, `GameDay` (the last date) and
// `GameYear`, and the session's `SideTeams` 1 and 2 to the series' road and home teams.
void FindStartDate(Session& s);

// Checks the planned dates of series `PlayoffSeries` of `PlayoffBracket`: every date a real
// date (February 29 allowed), none before the game before it, and the next game to be played
// after every result of the two teams (with the exceptions of the season's turn). Reloads the
// results file; sets `PlayoffRound`, `SeasonMonth` and `GameMonth`.
bool VerifyPlayoffDate(Session& s);

// The regular-season folder of a playoff copy: the league folder's name without its
// "-Playoffs" ending, beside it; "" when the folder's name does not end so.
std::string RegularSeasonFolderOf(const std::string& leagueFolder);

// The dates "Set Pairings" gives bracket `bracket`: from 15 September (19 March in a league of
// halves, which also sets the game's `SeasonMonth` 7 and `GameDay` 1), or from the last result
// of the regular-season folder when the league is its playoff copy, every game of every round
// from the first round with a team to the final two days after the one before, the same date
// for all series of a round. Reads that folder's results into a table of its own.
void DefaultPlayoffDates(Session& s, int bracket);

}  // namespace zo
