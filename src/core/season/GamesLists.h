#pragma once
// The front page's lists of the league's latest results and its next unplayed games, with the
// betting line of every upcoming game.
#include <string>

#include "session/FrontPageState.h"

namespace zo {

struct League;
struct Session;

// The month's name by calendar month 1..12 (empty for any other number).
const std::string& MonthName(int month);

// `RecentGamesGrid`: the last 100 stored results with both teams set, the last stored first.
// Names team 999 "TBD" in the team table first.
void FillRecentGames(League& league, FrontPageState& news);

// `UpcomingGamesGrid` and `UpcomingGameRows`: the first 200 unplayed games ("U" or "N") of the
// schedule by season month, day and schedule order, each with its betting line (the game's sides,
// court and line are left in the session as the last listed game set them); only the heading in
// a playoff folder. Months run September to August, or January to December when the schedule has
// games in both August and September.
void FillUpcomingGames(Session& session);

}  // namespace zo
