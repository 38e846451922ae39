#pragma once
// A league game in the two teams' records: the power ratings moved by the game against the
// point spread, then the winner and loser and every standings counter (won-lost record, streak,
// last ten, home, neutral-court, division and conference records and the split records).
namespace zo {

struct Session;
struct PostGameWork;

// The change of one side's power rating: `margin` is the side's margin after the blowout
// damping and the +1 (the visitor's m or the home side's -m), `expected` the side's expected
// margin, `gamesBefore` its wins and losses before this game.
double PowerRatingChange(double margin, double expected, int gamesBefore);
// The visitor's margin as it enters the ratings: damped when 10 or more, then plus 1.
double RatedMargin(int visitorPoints, int homePoints);

// Both teams' `PowerRating` from the game's score and `PointSpread` (visitor first).
void UpdatePowerRatings(Session& s, PostGameWork& work);
// `WinnerSide`, `LoserSide` and the standings counters of both teams. A byte counter already
// at 255 is held there and noted.
void UpdateStandings(Session& s, PostGameWork& work);

// The side that won (2 when the home side scored more, else 1).
int WinnerSideOf(const Session& s);

}  // namespace zo
