#pragma once
// The Team Reports window's game list: every game the team has played this season, with the
// running record, the score and the two sides' main totals, then its games still to be played;
// a played game's stored box score, and the list as a report.
#include <string>
#include <vector>

#include "reports/LeagueTextReports.h"

namespace zo {

struct League;
struct Session;

inline constexpr const char* kGameListHeader =
    " Date                        Record     Score       FG%        FT%     Reb    Ast    To    St    Bk    Pf";
inline constexpr const char* kGameListHeaderWithThree =
    " Date                        Record     Score       FG%        3p%        FT%     Reb    Ast    To    St    Bk    Pf";

struct TeamGameList {
  std::string header;
  std::vector<std::string> lines;
  std::vector<int> resultRecords;  // the results entry of each played line (lines 0 on)
  int playedCount = 0;             // the played lines come first
};

// The list of `team`: the results in memory (newest first with `gameLogOrder` 0, else oldest
// first), then the schedule's unplayed games that are not chosen for automatic play ("U").
TeamGameList BuildTeamGameList(const League& league, int team, int gameLogOrder);

// A date as the list writes it: the month's first three letters, a blank and the day in two.
std::string GameListDate(int calendarMonth, int day);

// The stored box of the played line `line` ("BOX"), with its scoring summary when the settings
// ask for it. A box name that is not a plain file name of the league folder, or a box that
// cannot be read, gives an empty report.
TextReport PlayedGameBox(Session& session, const TeamGameList& list, int line);

// "View/Print Scores": the team's city with " Game Scores", the header and every line (no kind).
TextReport GameScoresReport(const League& league, int team, const TeamGameList& list);

}  // namespace zo
