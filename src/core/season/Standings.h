#pragma once
// The standings order of the front page and its hidden team table: a key per league team
// (percentage, then wins, then fewer losses for teams without a win, then team number), the
// per-game team columns, and the power rankings the table shows (ranked by the league reports'
// RankPowerRatings).
#include "session/FrontPageState.h"
#include "data/TeamRecord.h"

namespace zo {

struct League;

// What decides the standings key besides the team's own record.
struct StandingsBasis {
  int StandingsMode = 0;  // the rules' 0 "Total Record", 1 "Division\Conference"
  int PeriodsPerGame = 4;
  int ReplayStandingsShown = 0;
  int ShowRealStandings = 0;
  int ScoresCount = 0;
};

struct StandingsKey {
  double Key = 0;   // 100000 per unit of percentage, plus the wins; minus the losses when winless
  int Divisor = 1;  // the games the per-game columns divide by
};

// Teams of leagues playing halves with division standings rank by their record in the
// division, which such leagues call a conference.
bool ConferenceRecordMode(int standingsMode, int periodsPerGame);
// Leagues playing quarters with division standings are split into two conferences.
bool ConferenceSplitMode(int standingsMode, int periodsPerGame);

StandingsKey StandingsKeyOf(const TeamRecord& team, const StandingsBasis& basis);

// The sort value of a team's row: the whole part of (key x 10000 + 1000 - team), so equal keys
// put the lower team number first.
long long StandingsSortValue(double key, int team);

// Fills `TeamGrid` with one row per league team in team-number order, sets `TeamWinPcts`, and
// sorts the rows into the standings order.
void FillTeamGrid(const League& league, FrontPageState& news);

// The standings basis of the league and the front page as they stand.
StandingsBasis StandingsBasisOf(const League& league, const FrontPageState& news);

}  // namespace zo
