#include "engine/CourtPositions.h"

#include <gtest/gtest.h>

#include <set>

#include "data/Random.h"
#include "engine/GameAccess.h"
#include "engine/ReboundChoice.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

struct Break {
  int runners = 0, back = 0;
  std::set<int> spots;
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
    if (runs) b.spots.insert(spot);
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
        EXPECT_EQ(g.Play.FastbreakRunners[4], 1) << where << ": the stealer runs";
        EXPECT_EQ(static_cast<int>(b.spots.size()), attackers) << where << ": one spot each";
        EXPECT_TRUE(b.spotsOnlyForRunners) << where;
        const int shooterSpot = g.Player(2, OnCourt(*s, 2, 1)).CourtSpots;
        if (g.Play.FastbreakThree == 1 && shooterSpot != 0) {
          EXPECT_GE(shooterSpot, 300) << where;
        }
      }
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
    FindRebounder(*s);
    const int side = g.Play.RebounderSide, slot = g.Play.RebounderSlot;
    if (g.Play.TeamRebound == 1) {
      ++team;
      continue;
    }
    ++player;
    const auto& marks = side == 1 ? g.Play.FastbreakRunners : g.Play.FastbreakBackDefenders;
    EXPECT_EQ(marks[static_cast<std::size_t>(slot)], 1) << "seed " << seed;
  }
  EXPECT_GT(player, 4 * team);
}

}  // namespace
}  // namespace zo::test
