/*
 * Checks how SetCourtPositions turns the drawn fast-break numbers into runners, defenders back,
 * lanes and floor spots, and that FindRebounder then picks from those players. Each round builds a
 * fresh game with its own seeded random source, sets the break's inputs, makes the call and reads
 * the marks back. Runner and back-defender marks are indexed by roster slot but lanes by court
 * position 1 to 5, so OnCourt has to translate between them.
 */
#include "engine/CourtPositions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/Random.h"
#include "session/GameAccess.h"
#include "engine/ReboundChoice.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

struct Break {
  int runners = 0, back = 0;
  std::set<int> spots;
  // Stays true only while having a spot and being a runner coincide for all five attackers.
  bool spotsOnlyForRunners = true;
};

Break Count(Session& s) {
  Break b;
  const Game& g = s.game;
  for (int p = 1; p <= 5; ++p) {
    const int slot = OnCourt(s, g.OffenseSide, p);
    const bool runs = g.Play.FastbreakRunners[static_cast<std::size_t>(slot)] == 1;
    const int spot = g.Player(g.OffenseSide, slot).CourtSpots;
    b.runners += runs ? 1 : 0;
    // The set drops duplicates, so two runners sharing a spot leave it smaller than the number of
    // attackers.
    if (runs) b.spots.insert(spot);
    // Equality catches both failures: a runner whose spot is 0, and a player who stays behind yet
    // has a spot.
    if (runs == (spot == 0)) b.spotsOnlyForRunners = false;
    b.back += g.Play.FastbreakBackDefenders[static_cast<std::size_t>(OnCourt(s, g.DefenseSide, p))];
  }
  return b;
}

TEST(CourtPositions, TheDrawnNumbersRunAndGetBack) {
  for (int attackers = 2; attackers <= 5; ++attackers)
    for (int defenders = 0; defenders <= 5; ++defenders)
      for (unsigned seed = 1; seed <= 5; ++seed) {
        auto s = MakeTestGame();
        s->random = std::make_unique<SeededRandom>(seed);
        Game& g = s->game;
        g.OffenseSide = 2;
        g.DefenseSide = 1;
        g.ResultCode = "ST";
        g.Play.StealerSlot = 4;  // the stealer now attacks
        g.Play.BallHandlerPosition = 1;
        g.Play.FastbreakThree = seed % 2;
        g.Play.FastbreakAttackers = static_cast<std::int16_t>(attackers);
        g.Play.FastbreakDefenders = static_cast<std::int16_t>(defenders);
        SetCourtPositions(*s);
        const Break b = Count(*s);
        const std::string where = std::to_string(attackers) + " on " + std::to_string(defenders);
        EXPECT_EQ(b.runners, attackers) << where;
        EXPECT_EQ(b.back, defenders) << where;
        // Index 4 is the stealer's slot, not a position; he must run even when only two attackers
        // are drawn.
        EXPECT_EQ(g.Play.FastbreakRunners[4], 1) << where << ": the stealer runs";
        EXPECT_EQ(static_cast<int>(b.spots.size()), attackers) << where << ": one spot each";
        EXPECT_TRUE(b.spotsOnlyForRunners) << where;
        const int shooterSpot = g.Player(2, OnCourt(*s, 2, 1)).CourtSpots;
        // The ball handler may not be among the runners; his spot is then 0 and there is no three
        // to check.
        if (g.Play.FastbreakThree == 1 && shooterSpot != 0) {
          EXPECT_GE(shooterSpot, 300) << where;
        }
      }
}

// The runners take the lanes in court-position order: the middle, then -1, 1, -2, 2.
TEST(CourtPositions, RunnersTakeTheLanesInCourtPositionOrder) {
  for (int attackers = 2; attackers <= 5; ++attackers)
    for (unsigned seed = 1; seed <= 8; ++seed) {
      auto s = MakeTestGame();
      s->random = std::make_unique<SeededRandom>(seed);
      Game& g = s->game;
      g.Play.FastbreakAttackers = static_cast<std::int16_t>(attackers);
      g.Play.FastbreakDefenders = 1;
      // Filled with 7, which is no lane, so the 0 expected of players who stay behind must be
      // written by the call.
      g.Play.FastbreakLanes = {7, 7, 7, 7, 7, 7};
      g.Play.FastbreakPositionsSet = 0;
      SetCourtPositions(*s);
      EXPECT_EQ(g.Play.FastbreakPositionsSet, 1);
      const int order[] = {0, -1, 1, -2, 2};
      int k = 0;
      for (int p = 1; p <= 5; ++p) {
        const bool runs = g.Play.FastbreakRunners[static_cast<std::size_t>(OnCourt(*s, g.OffenseSide, p))] == 1;
        const int lane = g.Play.FastbreakLanes[static_cast<std::size_t>(p)];
        // With runners at positions 2, 4 and 5 the lanes are 0, -1 and 1, while positions 1 and 3
        // hold 0. Lane 0 therefore means the middle or not running, and only the runner mark tells
        // which.
        EXPECT_EQ(lane, runs ? order[k] : 0) << attackers << " attackers, seed " << seed << ", position " << p;
        if (runs) ++k;
      }
      EXPECT_EQ(k, attackers);
    }
}

// A runner's floor spot by his lane, as seen from the end the offense attacks: the visitors'
// left wing (-2) is the home side's right wing, so the spot tables mirror each other.
TEST(CourtPositions, TheFloorSpotsOfEachLaneFromEitherEnd) {
  struct Range {
    int low, high;
  };
  // [offense side 1, 2][lane -2..2] for outside (2xx) and three-point (3xx) spots.
  const Range outside[2][5] = {{{206, 208}, {204, 208}, {203, 206}, {201, 205}, {201, 203}},
                               {{201, 203}, {201, 205}, {203, 206}, {204, 208}, {206, 208}}};
  // Row 2 is row 1 reversed: 307 to 309 belongs to lane -2 for side 1 and to lane 2 for side 2.
  // Neighbouring ranges may overlap, so a spot alone does not give the lane.
  const Range three[2][5] = {{{307, 309}, {306, 308}, {304, 306}, {301, 303}, {301, 303}},
                             {{301, 303}, {301, 303}, {304, 306}, {306, 308}, {307, 309}}};
  std::set<std::string> seen;
  for (int offense = 1; offense <= 2; ++offense)
    for (unsigned seed = 1; seed <= 60; ++seed) {
      auto s = MakeTestGame();
      s->random = std::make_unique<SeededRandom>(seed);
      Game& g = s->game;
      g.OffenseSide = static_cast<std::int16_t>(offense);
      g.DefenseSide = static_cast<std::int16_t>(3 - offense);
      for (int slot = 1; slot <= 12; ++slot) SidePlayer(*s, offense, slot).OutsideRating = 9;  // threes are common
      g.Play.BallHandlerPosition = 1;
      // All five run, so a lane of 0 below can only be the middle.
      g.Play.FastbreakAttackers = 5;
      SetCourtPositions(*s);
      for (int p = 1; p <= 5; ++p) {
        const int spot = g.Player(offense, OnCourt(*s, offense, p)).CourtSpots;
        const int lane = g.Play.FastbreakLanes[static_cast<std::size_t>(p)];
        const std::string where = "offense " + std::to_string(offense) + " lane " + std::to_string(lane) + " spot " +
                                  std::to_string(spot);
        if (spot < 200) {
          EXPECT_TRUE(spot == 102 || spot == 103) << where;
          continue;
        }
        // The lane shifted by 2 is the column: side 1 in lane -2 with spot 207 is checked against
        // outside[0][0], 206 to 208.
        const Range r = (spot < 300 ? outside : three)[offense - 1][lane + 2];
        EXPECT_GE(spot, r.low) << where;
        EXPECT_LE(spot, r.high) << where;
        seen.insert(std::to_string(offense) + (spot < 300 ? "out" : "three") + std::to_string(lane));
      }
    }
  // Two ends, two kinds of spot and five lanes make 20; without this count a range that no seed
  // ever reached would pass unnoticed.
  EXPECT_EQ(seen.size(), 20u);  // every kind of spot in every lane from both ends
}

// The rebound of a missed fast-break shot goes to the players of the break: without runners
// and defenders back nobody could take it and every miss went out of bounds.
TEST(CourtPositions, AMissedBreakIsReboundedByItsPlayers) {
  int team = 0, player = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    auto s = MakeTestGame();
    s->random = std::make_unique<SeededRandom>(seed);
    Game& g = s->game;
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.GameState = "FASTBREAK";
    g.PlayKind = "FASTBREAK";
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(OnCourt(*s, 1, 1));
    g.Play.BallHandlerPosition = 1;
    g.Play.FastbreakAttackers = 3;
    g.Play.FastbreakDefenders = 2;
    SetCourtPositions(*s);
    // Must follow SetCourtPositions, which sets the marks that the rebounder is checked against.
    FindRebounder(*s);
    const int side = g.Play.RebounderSide, slot = g.Play.RebounderSlot;
    if (g.Play.TeamRebound == 1) {
      ++team;
      continue;
    }
    ++player;
    // Side 1 has the ball here, so its rebounder must be a runner and one from side 2 a defender
    // who got back.
    const auto& marks = side == 1 ? g.Play.FastbreakRunners : g.Play.FastbreakBackDefenders;
    EXPECT_EQ(marks[static_cast<std::size_t>(slot)], 1) << "seed " << seed;
  }
  // The two counts add up to 200, so at least 161 rebounds must go to a player.
  EXPECT_GT(player, 4 * team);
}

}  // namespace
}  // namespace zo::test
