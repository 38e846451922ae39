#pragma once
// The team power rating: a team's point margin per game, corrected for home court and for the
// number of games played, plus the average strength of the opponents it has met in the results.
#include <span>

#include "data/TeamRecord.h"

namespace zo {

struct League;

// The weight of a team's margin by games played: 0.5 after one game rising to 1 at ten.
double PowerSampleFactor(int games);

// Rates `currentTeam` (set to 1 first when outside 1..720) from the team table (indexed by team
// number) and the results table of `league`: sets the team's `PowerRating` (80 plus the rating,
// 0 = none, never above 160) in memory, and its opponents' wins, losses and strength totals.
void CalculateTeamPowerRatings(League& league, std::span<TeamRecord> teamTable, int& currentTeam);
// The same on the league's own team table.
void CalculateTeamPowerRatings(League& league, int& currentTeam);

}  // namespace zo
