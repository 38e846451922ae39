#pragma once
// The front page's lists of the league's latest results and its next unplayed games, with the
// betting line of every upcoming game.
#include <string>

#include "app/FrontPageState.h"

namespace zo {

struct League;

// The month's name by calendar month 1..12 (empty for any other number).
const std::string& MonthName(int month);

// The betting line of a game: the visitor's power rating minus the home team's, less 3.5 for
// the home court unless neutral, rounded (the whole part of x + 0.5); the favourite is 1 (the
// visitor), 2 (the home team) or 0 (even).
struct PointSpreadLine {
  double PointSpread = 0;
  int SpreadFavorite = 0;
};
PointSpreadLine PointSpreadOf(double visitorRating, double homeRating, bool neutralCourt);

// `RecentGamesGrid`: the last 100 stored results with both teams set, the last stored first.
// Names team 999 "TBD" in the team table first.
void FillRecentGames(League& league, FrontPageState& news);

// `UpcomingGamesGrid` and `UpcomingGameRows`: the first 200 unplayed games ("U" or "N") of the
// schedule by season month, day and schedule order, each with its line; only the heading in a
// playoff folder. Months run September to August, or January to December when the schedule has
// games in both August and September.
void FillUpcomingGames(const League& league, FrontPageState& news);

}  // namespace zo
