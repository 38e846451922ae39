#include <gtest/gtest.h>

#include <vector>

#include "data/League.h"
#include "data/PowerRating.h"
#include "data/Scores.h"

using namespace zo;

namespace {

// A small league: teams with records and season totals, and the results they played.
struct SmallLeague {
  League league;
  std::vector<TeamRecord>& teams = league.TeamTable;

  TeamRecord& Team(int t, int wins, int losses, int homeWins, int homeLosses, int pointsFor, int pointsAgainst) {
    TeamRecord& r = teams[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.TeamType = "P";
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    r.HomeWins = static_cast<std::uint8_t>(homeWins);
    r.HomeLosses = static_cast<std::uint8_t>(homeLosses);
    r.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(pointsFor);  // one point each
    r.Stats[1].FreeThrowsMade = static_cast<std::int16_t>(pointsAgainst);
    return r;
  }
  void Game(int visitor, int home, int visitorPoints, int homePoints) {
    ScheduleGameRecord g;
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Scores = {static_cast<std::int16_t>(visitorPoints), static_cast<std::int16_t>(homePoints)};
    AppendScore(league, g);
  }
  double Rate(int t) {
    int current = t;
    CalculateTeamPowerRatings(league, current);
    return teams[static_cast<std::size_t>(current)].PowerRating;
  }
};

}  // namespace

TEST(PowerRating, SampleFactor) {
  EXPECT_DOUBLE_EQ(PowerSampleFactor(0), 1);
  EXPECT_DOUBLE_EQ(PowerSampleFactor(1), 0.5);
  EXPECT_DOUBLE_EQ(PowerSampleFactor(2), 0.555);
  EXPECT_DOUBLE_EQ(PowerSampleFactor(9), 0.94);
  EXPECT_DOUBLE_EQ(PowerSampleFactor(10), 1);
}

TEST(PowerRating, SmallTableOfResults) {
  SmallLeague s;
  // Team 1 beat team 2 at home by 10; team 3 beat team 4 on the road by 30.
  s.Team(1, 1, 0, 1, 0, 100, 90);
  s.Team(2, 0, 1, 0, 0, 90, 100);
  s.Team(3, 1, 0, 0, 0, 130, 100);
  s.Team(4, 0, 1, 0, 1, 100, 130);
  s.Team(5, 0, 0, 0, 0, 0, 0);  // no games yet
  s.Game(2, 1, 90, 100);
  s.Game(3, 4, 130, 100);
  s.teams[6].InLeague = 0;

  // 1: 0.5 x (10 - 3) + 0.5 x 0.5 x (-10 + 3) = 3.5 - 1.75.
  EXPECT_DOUBLE_EQ(s.Rate(1), 81.75);
  EXPECT_DOUBLE_EQ(s.Rate(2), 78.25);
  // 3: base 0.5 x (30 + 3) = 16.5, a 30-point win adds 3.0 to the correction, the opponent
  // counts 0.5 x 0.5 x (-30 - 3) = -8.25.
  EXPECT_DOUBLE_EQ(s.Rate(3), 80 + 16.5 - 3.0 - 8.25);
  // 4: a 30-point loss takes 4.0 off the correction.
  EXPECT_DOUBLE_EQ(s.Rate(4), 80 - 16.5 + 4.0 + 8.25);
  EXPECT_DOUBLE_EQ(s.Rate(5), 0);
  EXPECT_DOUBLE_EQ(s.Rate(6), 0);

  // The opponents' totals of team 1: team 2's record and strength.
  s.teams[2].StrengthOfSchedule = 9;
  s.Rate(1);
  EXPECT_EQ(s.league.OpponentWinsTotals[1], 0);
  EXPECT_EQ(s.league.OpponentLossesTotals[1], 1);
  EXPECT_EQ(s.league.OpponentStrengthTotals[1], 9);
}

TEST(PowerRating, OtherTeamsResultsChangeNothing) {
  SmallLeague s;
  s.Team(1, 1, 0, 1, 0, 100, 90);
  s.Team(2, 0, 1, 0, 0, 90, 100);
  s.Game(2, 1, 90, 100);
  double before = s.Rate(1);
  s.Team(7, 3, 0, 2, 0, 330, 200);
  s.Team(8, 0, 3, 1, 2, 200, 330);
  for (int n = 0; n < 3; ++n) s.Game(8, 7, 60, 110);
  EXPECT_DOUBLE_EQ(s.Rate(1), before);
}

TEST(PowerRating, BoundsAndCurrentTeam) {
  SmallLeague s;
  s.Team(1, 10, 0, 5, 0, 3000, 1000);  // 200 a game: the rating stops at 160
  s.Team(2, 0, 10, 5, 5, 1000, 3000);
  EXPECT_DOUBLE_EQ(s.Rate(1), 160);
  EXPECT_DOUBLE_EQ(s.Rate(2), 0);

  int current = 0;
  CalculateTeamPowerRatings(s.league, s.teams, current);
  EXPECT_EQ(current, 1);
  current = 721;
  CalculateTeamPowerRatings(s.league, s.teams, current);
  EXPECT_EQ(current, 1);
}

TEST(PowerRating, CollegeOpponentsCountTheirStrength) {
  SmallLeague s;
  s.Team(1, 1, 0, 1, 0, 100, 90).TeamType = "C";
  s.Team(2, 0, 1, 0, 0, 90, 100).TeamType = "C";
  s.teams[2].StrengthOfSchedule = 17;
  s.Game(2, 1, 90, 100);
  // One game played: (17 - 7) x 0.1 more than the professional rating.
  EXPECT_NEAR(s.Rate(1), 81.75 + 1.0, 1e-12);
}

TEST(PowerRating, ResultAgainstANumberOutsideTheLeague) {
  SmallLeague s;
  s.Team(1, 1, 0, 1, 0, 100, 90);
  s.Game(999, 1, 90, 100);
  EXPECT_DOUBLE_EQ(s.Rate(1), 83.5);  // no opponent value, no totals
  EXPECT_EQ(s.league.OpponentLossesTotals[1], 0);
}
