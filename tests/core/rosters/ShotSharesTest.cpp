/*
 * Checks the split of a player's shots into five kinds whose shares add up to 1. Players are made
 * from short rows of statistics and ratings, placed in a roster block, and their shares are read
 * at the same slot number. Further cases fix the limits, the input that is passed over and the
 * block that the session call chooses.
 */
#include <gtest/gtest.h>

#include "session/Session.h"
#include "rosters/ShotShares.h"

using namespace zo;

namespace {

// Rows are filled by position, so the order of these fields matters; Make shows which record field
// each one sets.
struct Shooter {
  int fga, tpa, orb, off, ins, out, fb, drv, rip;
};

PlayerRecord Make(const Shooter& s) {
  PlayerRecord p;
  p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(s.fga);
  p.Stats[0].ThreesAttempted = static_cast<std::int16_t>(s.tpa);
  p.Stats[0].OffensiveRebounds = static_cast<std::int16_t>(s.orb);
  p.OffenseRating = static_cast<std::uint8_t>(s.off);
  p.InsideRating = static_cast<std::uint8_t>(s.ins);
  p.OutsideRating = static_cast<std::uint8_t>(s.out);
  p.FastbreakRating = static_cast<std::uint8_t>(s.fb);
  p.DriveRating = static_cast<std::uint8_t>(s.drv);
  p.RealInsidePct = static_cast<std::uint8_t>(s.rip);
  return p;
}

using GamePlayers = std::array<GamePlayer, kGameSlots>;

double Sum(const GamePlayer& g) {
  return g.OffensiveReboundShotShares + g.FastbreakShotShares + g.InsideShotShares + g.OutsideShotShares +
         g.DriveShotShares;
}

}  // namespace

TEST(ShotShares, FiveKindsAddUpToOne) {
  RosterBlock block;
  GamePlayers shares{};
  const Shooter shooters[] = {
      {0, 0, 0, 50, 5, 5, 5, 5, 50},         // no statistics
      {500, 100, 300, 40, 10, 2, 3, 4, 100},  // a big man's put-backs
      {1200, 600, 20, 70, 2, 10, 9, 9, 20},   // an outside shooter
      {400, 0, 900, 255, 255, 255, 255, 255, 255},
  };
  // Roster slots count from 1, so row i goes to slot i + 1.
  for (std::size_t i = 0; i < std::size(shooters); ++i) block[static_cast<int>(i) + 1] = Make(shooters[i]);
  CalculateShotTypeShares(block, shares);
  for (std::size_t k = 1; k <= std::size(shooters); ++k) EXPECT_NEAR(Sum(shares[k]), 1.0, 1e-12) << k;

  // A player with no statistics: the put-back share at its floor, the rest from his ratings.
  EXPECT_DOUBLE_EQ(shares[1].OffensiveReboundShotShares, 0.01);
  // 300 offensive rebounds on 401 two-point chances of an inside player.
  EXPECT_NEAR(shares[2].OffensiveReboundShotShares, 300.0 / 401 * 1.3 * 0.4676692849 * 1.46, 1e-12);
  // The divisor is 500 - 100 two-point attempts plus 1, so it stays above 0 for a player without
  // attempts. 300 / 401 = 0.748 becomes 0.973 after the 1.3, 0.455 after the next factor and 0.664
  // after the last.
  EXPECT_NEAR(shares[2].OffensiveReboundShotShares, 0.664, 0.001);
  // 900 rebounds on 401 chances would give a ratio above 2; the share stops at 0.99.
  EXPECT_DOUBLE_EQ(shares[4].OffensiveReboundShotShares, 0.99);
}

TEST(ShotShares, FastbreakShareFloorComesBeforeItsFactor) {
  RosterBlock block;
  GamePlayers shares{};
  block[1] = Make({100, 0, 0, 100, 5, 5, 0, 5, 50});  // a negative fast-break estimate
  CalculateShotTypeShares(block, shares);
  // The estimate is first raised to its floor and then multiplied, so the stored share can end
  // below that floor.
  EXPECT_NEAR(shares[1].FastbreakShotShares, 0.009, 1e-15);
}

TEST(ShotShares, MoreThreesThanFieldGoalsKeepsTheOldShares) {
  RosterBlock block;
  GamePlayers shares{};
  // 120 threes in 100 attempts would mean -20 two-point shots. Such a player is skipped, and the
  // shares set beforehand must come through unchanged.
  block[5] = Make({100, 120, 10, 50, 5, 5, 5, 5, 50});
  shares[5].OffensiveReboundShotShares = 0.5;
  shares[5].DriveShotShares = 0.25;
  CalculateShotTypeShares(block, shares);
  EXPECT_EQ(shares[5].OffensiveReboundShotShares, 0.5);
  EXPECT_EQ(shares[5].DriveShotShares, 0.25);
}

TEST(ShotShares, ABlockAboveTwoComputesBlockOne) {
  Session session;
  // Only block 1 has a player, and the shares asked for with block 3 must appear in block 1's game
  // slots.
  session.Rosters[1][1] = Make({300, 50, 40, 50, 6, 6, 6, 6, 60});
  CalculateShotTypeShares(session, 3);
  EXPECT_NEAR(Sum(session.game.Player(1, 1)), 1.0, 1e-12);
}
