/*
 * Checks how a player is valued and priced, from season statistics set against the era table and
 * from his ratings. The fixture fills the era rows, and Scorer builds a player whose counts grow
 * with his minutes. The tests put such players into a roster slot or the player database, pick the
 * source with "PLAYER" or "DATA", and compare the returned valuation with the fields written back
 * to the record.
 */
#include <gtest/gtest.h>

#include "session/Session.h"
#include "rosters/DefaultSalary.h"

using namespace zo;

namespace {

class DefaultSalaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int season : {1984, 2000, 2010}) {
      EraSeasonRecord& row = session.league.ProEraTable.Season(season);
      row.Games = 82;
      row.Fga = 82, row.Fgm = 38, row.ThreesMade = season == 1984 ? 0.5f : 6, row.Fta = 26, row.Ftm = 20;
      row.Turnovers = 14, row.PersonalFouls = 21;
    }
  }
  // Counts are cut to whole numbers, so the rates hold only roughly when minutes are few:
  // Scorer(9) has 4 attempts from 4.5, 2 made from 2.16 and no turnovers from 0.45. Scorer(0)
  // gives a line of zeros.
  PlayerRecord Scorer(int minutes) {
    PlayerRecord p;
    p.SeasonYear = 2010;
    p.PlayerType = "P";
    p.PrimaryPosition = 1;
    p.DefenseOutsideRating = 7, p.DefenseInsideRating = 3;
    p.PassingRating = 8, p.ForceTurnoverRating = 6, p.DefensiveReboundRating = 3, p.OffensiveReboundRating = 2;
    StatLine& s = p.Stats[0];
    s.Minutes = static_cast<std::int16_t>(minutes);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(minutes * 0.5);
    s.FieldGoalsMade = static_cast<std::int16_t>(minutes * 0.24);
    s.ThreesMade = static_cast<std::int16_t>(minutes * 0.03);
    s.ThreesAttempted = static_cast<std::int16_t>(minutes * 0.08);
    s.FreeThrowsAttempted = static_cast<std::int16_t>(minutes * 0.15);
    s.FreeThrowsMade = static_cast<std::int16_t>(minutes * 0.12);
    s.Turnovers = static_cast<std::int16_t>(minutes * 0.05);
    return p;
  }
  Session session;
};

}  // namespace

TEST_F(DefaultSalaryTest, ValueFromStatisticsAgainstTheEraAndRatings) {
  session.Rosters[1][4] = Scorer(2800);
  const PlayerValuation v = SetDefaultSalary(session, "PLAYER", 1, 4);
  EXPECT_GT(v.PlayerValue, 0);
  EXPECT_GE(v.OverallRating, 0);
  EXPECT_LE(v.OverallRating, 10);
  // The rating is the value over 2.85, capped at 10, so a value of 5.7 rates 2 and 28.5 or more
  // rates 10.
  EXPECT_NEAR(v.OverallRating, std::min(v.PlayerValue / 2.85, 10.0), 1e-12);
  EXPECT_GT(session.Rosters[1][4].Salary, 300);

  // More minutes at the same rates is worth more.
  session.Rosters[1][5] = Scorer(1400);
  SetDefaultSalary(session, "PLAYER", 1, 5);
  EXPECT_LT(session.Rosters[1][5].Salary, session.Rosters[1][4].Salary);
}

TEST_F(DefaultSalaryTest, FloorPositionsAndTheDatabase) {
  PlayerRecord idle = Scorer(0);
  idle.PrimaryPosition = 7;
  idle.Salary = 5000;
  session.Rosters[0][1] = idle;
  SetDefaultSalary(session, "PLAYER", 0, 1);
  EXPECT_EQ(session.Rosters[0][1].Salary, 300);  // no minutes: the floor
  EXPECT_EQ(session.Rosters[0][1].PrimaryPosition, 0);

  // The database player of few minutes is halved once more than the roster player.
  session.league.PlayerDatabase.resize(3);
  session.league.PlayerDatabase[2] = Scorer(9);
  session.Rosters[0][2] = Scorer(9);
  const double data = SetDefaultSalary(session, "DATA", 0, 2).PlayerValue;
  const double roster = SetDefaultSalary(session, "PLAYER", 0, 2).PlayerValue;
  EXPECT_NEAR(data, roster * 0.5, 1e-9);
  EXPECT_EQ(SetDefaultSalary(session, "DATA", 0, 3).PlayerValue, 0);  // no such entry: nothing valued
}

TEST_F(DefaultSalaryTest, OverallRatingOnlyStoresNothing) {
  session.league.PlayerDatabase.resize(2);
  // The reference stays good because the database is not resized again in this test.
  PlayerRecord& p = session.league.PlayerDatabase[1];
  p = Scorer(2800);
  p.PrimaryPosition = 9;
  p.Salary = 5000;
  // Has to run before SetDefaultSalary, which overwrites the salary used here to show that nothing
  // was stored.
  const double only = OverallRatingOnly(session, "DATA", 0, 1);
  EXPECT_EQ(p.Salary, 5000);
  EXPECT_EQ(p.PrimaryPosition, 9);
  EXPECT_DOUBLE_EQ(only, SetDefaultSalary(session, "DATA", 0, 1).OverallRating);
  EXPECT_GT(only, 0);
  EXPECT_NE(p.Salary, 5000);
  EXPECT_EQ(OverallRatingOnly(session, "DATA", 0, 2), 0);  // no such entry
}
