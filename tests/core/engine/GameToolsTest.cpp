/*
 * Checks the game helpers for the betting line, blowout flag, substitution check, timeout rest and
 * play buttons. A test starts from MakeTestGame, writes the few session fields the helper reads,
 * calls it, and then looks at the fields it wrote or at what reached a hook, view or scripted
 * random source. The table-driven tests build a new session for each row, so no row inherits state
 * from the one before. Expected values sit on both sides of a threshold where they can, so moving
 * a limit by one breaks a row.
 */
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/GameTools.h"
#include "support/RecordingView.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;
using zo::test::RecordingView;
using zo::test::ScriptedRandom;

// The line is visitor rating minus home rating, less 3.5 unless the court is neutral, then Int(x +
// 0.5). Int rounds down, not toward zero: 3 v 10 on a neutral court gives Int(-6.5) = -7, where
// truncation would give -6. A positive spread makes side 1 the favourite, a negative one side 2,
// and zero leaves 0.
TEST(PointSpread, HomeEdgeRoundingAndFavourite) {
  struct Case {
    double visitor, home;
    bool neutral;
    double spread;
    int favourite;
  };
  const Case cases[] = {
      {5, 5, false, -3, 2},       // Int(-3.5 + 0.5)
      {5, 5, true, 0, 0},
      {8.9, 5, false, 0, 0},      // 0.4 rounds to Int(0.9) = 0
      {9.0, 5, false, 1, 1},      // 0.5 rounds to 1
      {3, 10, true, -7, 2},
      {10, 2, false, 5, 1},       // 4.5 -> Int(5.0)
  };
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    SideTeam(*s, 1).PowerRating = c.visitor;
    SideTeam(*s, 2).PowerRating = c.home;
    s->game.NeutralCourt = c.neutral;
    CalculatePointSpread(*s);
    EXPECT_EQ(s->game.PointSpread, c.spread) << c.visitor << " v " << c.home;
    EXPECT_EQ(s->game.SpreadFavorite, c.favourite) << c.visitor << " v " << c.home;
  }
}

TEST(PointSpread, ABadTeamNumberGivesNoLineAndKeepsTheFavourite) {
  auto s = MakeTestGame();
  // Both fields start nonzero so the test can tell a reset from a value left alone: the spread
  // goes from 6 to 0, while the favourite stays 2.
  s->game.SpreadFavorite = 2;
  s->game.PointSpread = 6;
  s->SideTeams[2] = 4000;
  CalculatePointSpread(*s);
  EXPECT_EQ(s->game.PointSpread, 0.0);
  EXPECT_EQ(s->game.SpreadFavorite, 2);
}

// The clock counts tenths of a second, so 299 is just under 30 seconds and 5999 just under ten
// minutes. The rows pair a margin or clock that sets the flag with a neighbour that does not.
TEST(BlowoutFlag, RulesByPeriodMarginAndClock) {
  struct Case {
    int periods, period, visitor, home, clock, blowout;
  };
  const Case cases[] = {
      {4, 4, 56, 50, 50, 0},    // 6 points with 5 seconds left
      {4, 4, 57, 50, 50, 1},    // 7 points
      {4, 4, 60, 50, 299, 1},   // 10 inside 30 seconds
      {4, 4, 60, 50, 300, 0},
      {4, 4, 50, 85, 7000, 1},  // 35 at any time of the last period
      {4, 5, 50, 84, 7000, 0},  // overtime: 34 with time left
      {4, 3, 90, 53, 7000, 1},  // 37 in the third quarter at any clock
      {4, 3, 80, 50, 5999, 1},  // 30 under ten minutes
      {4, 3, 80, 50, 6000, 0},
      {4, 2, 90, 50, 7000, 0},  // 40 in the second quarter of four
      {2, 1, 90, 50, 7000, 1},  // 40 in the first half of two
      {2, 3, 80, 50, 5000, 1},  // the first overtime of a game of halves is period 3
      {2, 3, 60, 50, 200, 0},   // ... and uses the period-3 rule, not the last-period table
  };
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    s->game.Period = static_cast<std::int16_t>(c.period);
    s->game.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    s->game.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    s->game.GameClock = static_cast<std::int16_t>(c.clock);
    SetBlowoutFlag(*s);
    EXPECT_EQ(s->game.BlowoutFlag, c.blowout) << c.period << ": " << c.visitor << "-" << c.home << " at " << c.clock;
    // The margin keeps its sign although the flag ignores it: 50-85 gives -35 and still counts as
    // a 35-point blowout.
    EXPECT_EQ(s->game.ScoreMargin, c.visitor - c.home);
  }
}

namespace {

// A rested game early in the first period: the starters at their positions, fresh, with time
// left in their stretches.
std::unique_ptr<Session> RestedGame() {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.Period = 1;
  g.GameClock = 6000;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) {
      // 600 played of a 3000 stretch leaves 2400. The rows below move PlayingTimes against this
      // limit: 2600 is near the end, 3001 is past it.
      g.Player(side, slot).PlayingStretches = 3000;
      g.Player(side, slot).PlayingTimes = 600;
    }
  return s;
}

}  // namespace

TEST(SubstitutionNeed, OnlyASituationThatAsksForItRunsTheSubstitutions) {
  struct Case {
    const char* what;
    std::function<void(Session&)> set;
    // The scripted result of a draw from 1 to 3. It matters in the rows with two tiring players,
    // where 1 asks for substitutions and 2 does not; rested starters stay on even with a 1.
    int draw;
    bool need;
  };
  const Case cases[] = {
      {"rested starters", [](Session&) {}, 1, false},
      {"one point of energy gone", [](Session& x) { x.game.Player(1, 3).PlayerEnergy = 99; }, 1, true},
      {"not the starter at his position", [](Session& x) { SidePlayer(x, 2, 4).DepthChart[3] = 5; }, 1, true},
      {"stretch used up", [](Session& x) { x.game.Player(2, 1).PlayingTimes = 3001; }, 1, true},
      {"two near the end of their stretch, draw 1",
       [](Session& x) { x.game.Player(1, 1).PlayingTimes = x.game.Player(1, 2).PlayingTimes = 2600; }, 1, true},
      {"two near the end of their stretch, draw 2",
       [](Session& x) { x.game.Player(1, 1).PlayingTimes = x.game.Player(1, 2).PlayingTimes = 2600; }, 2, false},
      {"fouled out", [](Session& x) { SidePlayer(x, 1, 5).Stats[2].PersonalFouls = 6; }, 1, true},
      {"foul trouble",
       [](Session& x) {
         // The fouler is found by side and slot, not through the lineup, so two fouls on a bench
         // player are enough in the first period.
         x.game.Play.FoulerSide = 2;
         x.game.Play.FoulerSlot = 9;  // on the bench
         SidePlayer(x, 2, 9).Stats[2].PersonalFouls = 2;
       },
       1, true},
      {"empty position", [](Session& x) { x.game.Side(2).OnCourtLineups[3] = 0; }, 1, true},
      {"injured on court", [](Session& x) { x.game.Player(2, 2).InGameInjuries = 3; }, 1, true},
      {"quick substitution asked", [](Session& x) { x.game.Side(1).QuickSubFlags = 1; }, 1, true},
      {"crunch time", [](Session& x) { x.game.CrunchTimeFlag = 1; }, 1, true},
      {"late in the last period", [](Session& x) { x.game.Period = 4; x.game.GameClock = 3599; }, 1, true},
  };
  for (const Case& c : cases) {
    auto s = RestedGame();
    // Rates each starter 6 at his own position; DepthChart is indexed from 0, so position p is
    // entry p - 1. This must run before c.set, or it would overwrite the row that lowers one of
    // these ratings to 5.
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) SidePlayer(*s, side, p).DepthChart[static_cast<std::size_t>(p - 1)] = 6;
    c.set(*s);
    int runs = 0;
    s->services.ComputerSubstitutions = [&](Session& x) {
      ++runs;
      EXPECT_EQ(x.game.SubstitutionSide, 0);
    };
    auto rng = std::make_unique<ScriptedRandom>();
    rng->N(c.draw, 3);
    // The session takes ownership of the generator in the next line, so this plain pointer is kept
    // to query it afterwards. It is valid while s lives.
    ScriptedRandom* raw = rng.get();
    s->random = std::move(rng);
    EXPECT_EQ(CheckSubstitutionNeed(*s), c.need) << c.what;
    EXPECT_EQ(runs, c.need ? 1 : 0) << c.what;
    // The draw must be consumed in every row, including those where another condition already
    // settles the answer. Returning before the draw would fail here.
    raw->ExpectAllUsed();
  }
}

// A timeout is worth 150: players on the court lose it from FatigueTimes, and those on the bench
// gain it in BenchTimes. The other counter stays at 1000.
TEST(TimeoutRest, OwnActivePlayersRestAndTheirEnergyIsRecomputed) {
  auto s = MakeTestGame();
  Game& g = s->game;
  for (int slot = 1; slot <= 12; ++slot) {
    g.Player(1, slot).FatigueTimes = 1000;
    g.Player(1, slot).BenchTimes = 1000;
  }
  InactiveFlag(*s, 1, 8) = 1;         // inactive: untouched
  SidePlayer(*s, 1, 9).TeamNumber = 99;  // not the side's own: untouched
  std::vector<std::pair<int, int>> recomputed;
  s->services.UpdatePlayerEnergy = [&](Session&, int side, int slot) { recomputed.emplace_back(side, slot); };
  RestPlayersDuringTimeout(*s);
  EXPECT_EQ(g.Player(1, 2).FatigueTimes, 850);  // on the court
  EXPECT_EQ(g.Player(1, 2).BenchTimes, 1000);
  EXPECT_EQ(g.Player(1, 7).FatigueTimes, 1000);  // on the bench
  EXPECT_EQ(g.Player(1, 7).BenchTimes, 1150);
  EXPECT_EQ(g.Player(1, 8).BenchTimes, 1000);
  EXPECT_EQ(g.Player(1, 9).BenchTimes, 1000);
  // Two sides of twelve, less slots 8 and 9 of side 1, make 22 calls. The first and last entries
  // fix the order, side 1 before side 2 and slots ascending.
  EXPECT_EQ(recomputed.size(), 2u * 12 - 2);
  EXPECT_EQ(recomputed.front(), std::make_pair(1, 1));
  EXPECT_EQ(recomputed.back(), std::make_pair(2, 12));
}

TEST(PlayButtons, MarkedUnlessSimulatingOrTheOtherCoachDecides) {
  auto s = MakeTestGame();
  RecordingView view;
  s->view = &view;
  ColorPlayButtons(*s);
  s->game.LocalSide = 2;
  s->game.PromptedSide = 1;
  ColorPlayButtons(*s);
  // The sides set above still differ, so without this target the third call would add another
  // "plain". The two recorded entries show that simulating skips the view altogether.
  s->game.SimulateToTarget = "END OF GAME";
  ColorPlayButtons(*s);
  EXPECT_EQ(view.calls, (std::vector<std::string>{"ColorPlayButtons marked", "ColorPlayButtons plain"}));
}
