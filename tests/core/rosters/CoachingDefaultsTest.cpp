/*
 * Checks the computer's coaching defaults on roster block 2: depth charts, preferred minutes,
 * specialty lineups and the clearing of all these with the rotations. A test fills slots through
 * Player, runs one of the Set or Clear functions on the shared session and reads the result back
 * from the same player records. In a depth chart 6 is the first place, 1 the last and 0 no place.
 * In a specialty lineup the number is the position the player takes, and 0 means he is not in it.
 */
#include <gtest/gtest.h>

#include "session/Session.h"
#include "rosters/CoachingDefaults.h"

using namespace zo;

namespace {

constexpr int kTeam = 9;
constexpr int kSide = 2;

class CoachingDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session.league.RulesRecord.PeriodsPerGame = 4;
    // The row is for 2010 because Player gives its players that season.
    EraSeasonRecord& row = session.league.ProEraTable.Season(2010);
    row.Games = 82;
    row.Fga = 80, row.Fgm = 37, row.Fta = 25, row.Turnovers = 14, row.PersonalFouls = 20;
  }
  // Resets the whole record first, so fields a test wants to differ, such as ratings or preferred
  // minutes, must be set after this call.
  PlayerRecord& Player(int slot, int primary, int secondary, int games, int started, int minutes) {
    PlayerRecord& p = session.Rosters[kSide][slot];
    p = PlayerRecord{};
    p.TeamNumber = kTeam;
    p.SeasonYear = 2010;
    p.PrimaryPosition = static_cast<std::uint8_t>(primary);
    p.SecondaryPosition = static_cast<std::uint8_t>(secondary);
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.Stats[0].GamesStarted = static_cast<std::int16_t>(started);
    p.Stats[0].Minutes = static_cast<std::int16_t>(minutes);
    p.PreferredMinutes = 30;
    return p;
  }
  // Positions count from 1, the chart's entries from 0.
  int Depth(int slot, int position) const {
    return session.Rosters[kSide][slot].DepthChart[static_cast<std::size_t>(position - 1)];
  }
  Session session;
};

}  // namespace

TEST_F(CoachingDefaultsTest, DepthChartListsUpToSixPlayersByScore) {
  // Eight point guards with falling minutes; the starter started every game.
  Player(1, 1, 0, 80, 80, 80 * 25);
  // Minutes a game fall from 22 for slot 2 to 10 for slot 8. Slots 1 and 10 take places 6 and 5,
  // so slots 2 to 5 get 4, 3, 2 and 1, and slot 6 with its 14 minutes is the first left out.
  for (int k = 2; k <= 8; ++k) Player(k, 1, 0, 80, 0, 80 * (26 - 2 * k));
  Player(9, 0, 0, 80, 80, 80 * 30);  // no position: never listed
  Player(10, 2, 1, 80, 80, 80 * 20);  // a starter whose second position is point guard
  PlayerRecord& other = Player(11, 1, 0, 80, 80, 80 * 30);
  other.TeamNumber = kTeam + 1;
  // Old entries that must vanish: clearing covers the block, listing the team alone.
  other.DepthChart = {3, 3, 3, 3, 3};
  SetComputerDepthChart(session, kSide, kTeam);
  EXPECT_EQ(Depth(1, 1), 6);
  EXPECT_EQ(Depth(10, 1), 5);  // 20 x 80 / 81 x 4.5 x 5
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(Depth(k, 1), 6 - k) << k;
  for (int k = 6; k <= 8; ++k) EXPECT_EQ(Depth(k, 1), 0) << k;  // a seventh player gets no place
  EXPECT_EQ(Depth(9, 1), 0);
  EXPECT_EQ(Depth(10, 2), 6);
  EXPECT_EQ(Depth(1, 2), 0);  // nobody else plays shooting guard
  EXPECT_EQ(session.Rosters[kSide][11].DepthChart, (std::array<std::uint8_t, 5>{}));  // cleared, not listed
}

TEST_F(CoachingDefaultsTest, EqualScoresGoToTheLowerSlotAndSmallScoresAreNotListed) {
  Player(3, 3, 0, 80, 0, 80 * 20);  // the same score as the next
  Player(4, 3, 0, 80, 0, 80 * 20);
  Player(5, 3, 0, 5, 0, 10);        // a score below 1
  SetComputerDepthChart(session, kSide, kTeam);
  EXPECT_EQ(Depth(3, 3), 6);
  EXPECT_EQ(Depth(4, 3), 5);
  EXPECT_EQ(Depth(5, 3), 0);
}

TEST_F(CoachingDefaultsTest, PreferredMinutesAreFilledOnlyWhenShortOfAGame) {
  for (int k = 1; k <= 6; ++k) Player(k, 1, 0, 80, 0, 80 * 20 + 10);  // 30 each: 180 in all
  // Adds nothing to the total of 180, and has no games to take an average from; his minutes must
  // stay 0.
  Player(7, 1, 0, 0, 0, 0).PreferredMinutes = 0;
  SetComputerDepthChart(session, kSide, kTeam);
  EXPECT_EQ(session.Rosters[kSide][1].PreferredMinutes, 30);
  // 29 + 5 x 30 = 179, one short of the total that was left alone above. Now everybody is set
  // anew, slot 2 included: 1610 minutes in 80 games are 20.1, stored as 20.
  session.Rosters[kSide][1].PreferredMinutes = 29;  // 179
  SetComputerDepthChart(session, kSide, kTeam);
  EXPECT_EQ(session.Rosters[kSide][1].PreferredMinutes, 20);
  EXPECT_EQ(session.Rosters[kSide][2].PreferredMinutes, 20);
  EXPECT_EQ(session.Rosters[kSide][7].PreferredMinutes, 0);
}

TEST_F(CoachingDefaultsTest, SpecialtyLineups) {
  for (int k = 1; k <= 5; ++k) {
    PlayerRecord& p = Player(k, k, 0, 70, 70, 70 * 36);  // starters at their positions
    p.PassingRating = 6, p.ThreeRating = 5, p.FastbreakRating = 5, p.DefenseOutsideRating = 5, p.ForceTurnoverRating = 5;
    p.Stats[0].FreeThrowsAttempted = 100, p.Stats[0].FreeThrowsMade = 80;
  }
  // Slots 6 to 10 play positions 1 to 5, so slot k + 5 is expected at position k.
  for (int k = 6; k <= 10; ++k) Player(k, k - 5, 0, 70, 0, 70 * 12);  // bench
  // His passing of 10 beats the starter's 6, yet slot 1 must keep the point guard's place in the
  // offense lineup.
  PlayerRecord& heavy = Player(11, 0, 1, 70, 70, 70 * 42);  // only a secondary point guard, above 40 minutes
  heavy.PassingRating = 10;
  Player(12, 1, 0, 0, 0, 0).PassingRating = 10;  // no real games: in no lineup
  SetComputerSpecialtyLineups(session, kSide, kTeam);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(session.Rosters[kSide][k].SpecialLineups[1], k) << k;  // "Offense"
    EXPECT_EQ(session.Rosters[kSide][k].SpecialLineups[0], 0) << k;  // heavy minutes: not "Blowout"
    EXPECT_EQ(session.Rosters[kSide][k + 5].SpecialLineups[0], k) << k;
  }
  EXPECT_EQ(session.Rosters[kSide][11].SpecialLineups[0], 0);
  EXPECT_EQ(session.Rosters[kSide][12].SpecialLineups, (std::array<std::uint8_t, 10>{}));
}

TEST_F(CoachingDefaultsTest, ClearingReachesEverySlotAndTheGamePlan) {
  for (int k = 1; k <= 30; ++k) {
    PlayerRecord& p = session.Rosters[kSide][k];
    // The team numbers are 0, 1 and 2, none of them kTeam, so the clearing has to go by slot and
    // not by team.
    p.TeamNumber = static_cast<std::int16_t>(k % 3);
    p.DepthChart.fill(4);
    p.SpecialLineups.fill(2);
    p.RotationGrid[19][4] = 5;
  }
  // The game plan is stored by team, not by roster block, which is why ClearRotations is given the
  // team as well.
  session.league.GamePlans[kTeam].RotationSlots[4][19][4] = 30;
  ClearDepthChart(session, kSide);
  ClearSpecialtyLineups(session, kSide);
  ClearRotations(session, kSide, kTeam);
  for (int k = 1; k <= 30; ++k) {
    const PlayerRecord& p = session.Rosters[kSide][k];
    EXPECT_EQ(p.DepthChart, (std::array<std::uint8_t, 5>{}));
    EXPECT_EQ(p.SpecialLineups, (std::array<std::uint8_t, 10>{}));
    EXPECT_EQ(p.RotationGrid[19][4], 0);
  }
  EXPECT_EQ(session.league.GamePlans[kTeam].RotationSlots[4][19][4], 0);
}
