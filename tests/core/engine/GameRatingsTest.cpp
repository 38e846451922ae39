/*
 * Checks the ten team ratings that CalculateGameRatings works out for each side from its five
 * players on court, along with the usage level, position fit and position rating behind them.
 * RatingsGame builds a session with round, known numbers; a test changes one input, calculates,
 * and compares the side's totals with sums written out by hand. The baseline totals proved in the
 * first test, such as 225 offense, 33 defensive and 30 offensive rebounding, are what later tests
 * subtract from. Because calculated ratings are kept on the game between calls, two tests also
 * compare kept results with fresh ones and check that a new or copied game starts without them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "rosters/PositionRating.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "engine/GameRatings.h"
#include "engine/PlayCaches.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

// Filled by position in brace lists, so the order of the fields is part of every row of numbers
// below: the fourth is passing, the last outside defense. Moving a field would shift the data
// silently, since all are int.
struct Ratings {
  int offense, forceTurnover, defenseInside, passing, defRebound, offRebound, outside, inside, fastbreak, defenseOutside;
};

// Overwrites the three positions and ten ratings and leaves the rest of the record alone. The
// values are narrowed to unsigned bytes, so they must lie in 0 to 255; a negative one would wrap
// round instead of failing.
void SetPlayer(PlayerRecord& p, int primary, int secondary, int spot, const Ratings& r) {
  p.PrimaryPosition = static_cast<std::uint8_t>(primary);
  p.SecondaryPosition = static_cast<std::uint8_t>(secondary);
  p.SpotPosition = static_cast<std::uint8_t>(spot);
  p.OffenseRating = static_cast<std::uint8_t>(r.offense);
  p.ForceTurnoverRating = static_cast<std::uint8_t>(r.forceTurnover);
  p.DefenseInsideRating = static_cast<std::uint8_t>(r.defenseInside);
  p.PassingRating = static_cast<std::uint8_t>(r.passing);
  p.DefensiveReboundRating = static_cast<std::uint8_t>(r.defRebound);
  p.OffensiveReboundRating = static_cast<std::uint8_t>(r.offRebound);
  p.OutsideRating = static_cast<std::uint8_t>(r.outside);
  p.InsideRating = static_cast<std::uint8_t>(r.inside);
  p.FastbreakRating = static_cast<std::uint8_t>(r.fastbreak);
  p.DefenseOutsideRating = static_cast<std::uint8_t>(r.defenseOutside);
}

// Side 1: five players at their primary positions. Side 2: five players none of whose
// positions fit and whose ratings are all 0. An exhibition game: no usage levels.
std::unique_ptr<Session> RatingsGame() {
  // Row 0 of the table is filler so that a row number equals the position and player number, both
  // counted from 1.
  auto s = MakeTestGame();
  s->game.GameMode = "E";
  const Ratings side1[6] = {{},
                            {50, 5, 6, 7, 6, 5, 6, 4, 7, 7},
                            {45, 4, 5, 6, 6, 4, 7, 3, 6, 6},
                            {40, 3, 6, 5, 8, 6, 5, 5, 5, 5},
                            {42, 2, 7, 4, 9, 8, 3, 7, 3, 4},
                            {48, 1, 9, 3, 9, 9, 2, 8, 2, 4}};
  for (int p = 1; p <= 5; ++p) {
    // The secondary and spot positions must differ from the primary, because a later match
    // replaces an earlier one and would lower the fit from 1.02. Player 1 gets 1, 2, 3 and player
    // 5 gets 5, 4, 4.
    SetPlayer(SidePlayer(*s, 1, p), p, p == 5 ? 4 : p + 1, p == 1 ? 3 : p - 1, side1[p]);
    SetPlayer(SidePlayer(*s, 2, p), 0, 0, 0, Ratings{});
  }
  // Side 1's power forward guards a man set up outside.
  s->game.Player(2, 4).ShotKinds = 2;
  return s;
}

// Puts the whole-number and fractional totals in one array of doubles, so a single == covers all
// ten and a change in just one of them shows.
std::array<double, 10> TenRatings(const GameSide& g) {
  return {double(g.TeamOffenseRatings),        g.TeamOutsideDefenseRatings,       double(g.TeamForceTurnoverRatings),
          g.TeamInsideDefenseRatings,          double(g.OnCourtPassingRatings),   double(g.OnCourtDefensiveReboundRatings),
          double(g.OnCourtReboundRatings),     double(g.TeamOutsideOffenseRatings), double(g.TeamInsideOffenseRatings),
          double(g.TeamFastbreakRatings)};
}

}  // namespace

TEST(GameRatings, FivePlayersAtTheirPositionsAndFiveOutOfPosition) {
  auto s = RatingsGame();
  // One call rates both sides, which is why side 2 can be read below without another.
  CalculateGameRatings(*s);
  const GameSide& a = s->game.Side(1);
  // Each fits with 1.02: +0.04 on the full-point ratings, +0.02 on the others, before rounding.
  EXPECT_EQ(a.TeamOffenseRatings, 225);
  EXPECT_EQ(a.TeamForceTurnoverRatings, 15);
  EXPECT_EQ(a.TeamInsideDefenseRatings, 3 + 3 + 5 + 7 + 9);  // guards capped at 3, small forward at 5
  EXPECT_EQ(a.OnCourtPassingRatings, 7 + 6 + 5 + 4 + 3);     // no cap at a player's own position
  EXPECT_EQ(a.OnCourtDefensiveReboundRatings, 4 + 5 + 7 + (9 - 1) + 9);  // caps 4, 5, 7; drawn outside
  EXPECT_EQ(a.OnCourtReboundRatings, 4 + 4 + 6 + (8 - 1) + 9);
  EXPECT_EQ(a.TeamOutsideOffenseRatings, 23);
  EXPECT_EQ(a.TeamInsideOffenseRatings, 27);
  EXPECT_EQ(a.TeamFastbreakRatings, 23);
  // Outside defense is a blend of a player's outside and inside defense, weighted by the position
  // he plays. Position 1 gives 0.931 x 7 + 0.069 x 6 = 6.931 and position 5 gives 7.695; the five
  // add up to 31.346.
  const double positionRatings = (0.931 * 7 + 0.069 * 6) + (0.956 * 6 + 0.044 * 5) + (0.853 * 5 + 0.147 * 6) +
                                 (0.461 * 4 + 0.539 * 7) + (0.261 * 4 + 0.739 * 9);
  // This total is not rounded, so the bonus for fit shows in full: 2 x (1.02 - 1) = 0.04 a player,
  // 0.2 for five, making 31.546. In the whole-number ratings the same bonus rounds away.
  EXPECT_NEAR(a.TeamOutsideDefenseRatings, positionRatings + 5 * 0.04, 1e-9);

  // F = 0: two points off each full-point rating, one off the others; floors at 0 except
  // for offense, outside and inside offense.
  const GameSide& b = s->game.Side(2);
  // Five players at 0 less 2 each. Offense has no floor, so the total goes below zero.
  EXPECT_EQ(b.TeamOffenseRatings, -10);
  EXPECT_EQ(b.TeamOutsideDefenseRatings, 0.0);
  EXPECT_EQ(b.TeamForceTurnoverRatings, 0);
  EXPECT_EQ(b.TeamInsideDefenseRatings, 0.0);
  EXPECT_EQ(b.OnCourtPassingRatings, 0);
  EXPECT_EQ(b.OnCourtDefensiveReboundRatings, 0);
  EXPECT_EQ(b.OnCourtReboundRatings, 0);
  EXPECT_EQ(b.TeamFastbreakRatings, 0);
}

TEST(GameRatings, AnEmptyPositionLeavesTheOthersCounted) {
  auto s = RatingsGame();
  // Lineup entries are player numbers and 0 marks an empty position. Player 3's offense of 40 and
  // fastbreak of 5 should drop out, and nothing else.
  s->game.Side(1).OnCourtLineups[3] = 0;
  CalculateGameRatings(*s);
  EXPECT_EQ(s->game.Side(1).TeamOffenseRatings, 225 - 40);
  EXPECT_EQ(s->game.Side(1).TeamFastbreakRatings, 23 - 5);
  EXPECT_EQ(s->game.Side(2).TeamOffenseRatings, -10);  // the other side is rated too
}

TEST(GameRatings, FatigueLowersRebounding) {
  auto s = RatingsGame();
  s->league.RulesRecord.FatiguePenalties = 1;
  s->game.Player(1, 5).PlayerEnergy = 35;  // two off defensive, one off offensive rebounding
  // His defensive rebounding of 8 is capped at 7 at small forward. The point must come off after
  // the cap: taken first, 8 - 1 = 7 would hide the loss and the total would stay one higher.
  s->game.Player(1, 3).PlayerEnergy = 60;  // one off defensive only
  CalculateGameRatings(*s);
  EXPECT_EQ(s->game.Side(1).OnCourtDefensiveReboundRatings, 33 - 2 - 1);
  EXPECT_EQ(s->game.Side(1).OnCourtReboundRatings, 30 - 1);
}

TEST(GameRatings, FatigueStepsAtEachMarksEdge) {
  struct Case {
    int energy, defensiveLoss, offensiveLoss;
  };
  // Each mark belongs to the tired side: 70 or less costs a defensive point, 50 or less an
  // offensive one as well, and 35 or less a second defensive point. Energy below zero counts as
  // the lowest step.
  const Case cases[] = {{100, 0, 0}, {71, 0, 0}, {70, 1, 0}, {51, 1, 0}, {50, 1, 1},
                        {36, 1, 1},  {35, 2, 1}, {0, 2, 1},  {-5, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    auto s = RatingsGame();
    s->league.RulesRecord.FatiguePenalties = 1;
    // Player 4 already loses a point for being drawn outside, which is inside the 33 and 30, so
    // these cases also show that the two losses add up.
    s->game.Player(1, 4).PlayerEnergy = static_cast<std::int16_t>(c.energy);
    CalculateGameRatings(*s);
    EXPECT_EQ(s->game.Side(1).OnCourtDefensiveReboundRatings, 33 - c.defensiveLoss);
    EXPECT_EQ(s->game.Side(1).OnCourtReboundRatings, 30 - c.offensiveLoss);
  }
}

// A point off both rebounding ratings for each big man (primary position 4 or 5) playing at 4
// or 5 whose man is set up outside; a big man elsewhere, or a smaller man there, loses none.
TEST(GameRatings, OnlyABigManUpFrontIsDrawnOutside) {
  struct Case {
    int position, primary, loss;
  };
  const Case cases[] = {{4, 4, 1}, {5, 5, 1}, {4, 5, 1}, {5, 3, 0}, {4, 2, 0}, {3, 5, 0}, {2, 4, 0}, {1, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.position << ", primary " << c.primary);
    auto s = RatingsGame();
    // Undoes the outside setup from RatingsGame, so the only man who moves outside between the two
    // calculations is the one opposite the position under test.
    s->game.Player(2, 4).ShotKinds = 1;
    // A new primary position can change the fit and caps too. Both calculations share that effect,
    // so the difference between them holds only the point for being drawn outside.
    SidePlayer(*s, 1, c.position).PrimaryPosition = static_cast<std::uint8_t>(c.primary);
    CalculateGameRatings(*s);
    // Copied out now because the next calculation overwrites the side's totals.
    const int defensive = s->game.Side(1).OnCourtDefensiveReboundRatings;
    const int offensive = s->game.Side(1).OnCourtReboundRatings;
    s->game.Player(2, c.position).ShotKinds = 2;  // his man now set up outside
    CalculateGameRatings(*s);
    EXPECT_EQ(defensive - s->game.Side(1).OnCourtDefensiveReboundRatings, c.loss);
    EXPECT_EQ(offensive - s->game.Side(1).OnCourtReboundRatings, c.loss);
  }
}

TEST(GameRatings, PassingCapsOffThePlayersOwnPosition) {
  auto s = RatingsGame();
  // A point guard with passing 9 at shooting guard (capped 4) and at small forward (3).
  SetPlayer(SidePlayer(*s, 1, 2), 1, 2, 3, {45, 4, 5, 9, 6, 4, 7, 3, 6, 6});
  SetPlayer(SidePlayer(*s, 1, 3), 1, 2, 3, {40, 3, 6, 9, 8, 6, 5, 5, 5, 5});
  CalculateGameRatings(*s);
  // Fits 0.9 (secondary) and 0.7 (spot): 4 - 0.1 -> 4, 3 - 0.3 -> 3.
  EXPECT_EQ(s->game.Side(1).OnCourtPassingRatings, 7 + 4 + 3 + 4 + 3);
}

TEST(GameRatings, UsageLevelLowersTheFitInLeagueGames) {
  auto s = RatingsGame();
  s->game.GameMode = "L";
  s->game.GameSessionOpen = true;
  RulesRecord& rules = s->league.RulesRecord;
  // Percentages over the real season: level 1 starts above 110%, level 2 above 120%, level 3 above
  // 130%.
  rules.UsagePenaltyGames = {10, 20, 30};
  rules.UsagePenaltyMinutes = {10, 20, 30};
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 5; ++p) {
      StatLine& real = SidePlayer(*s, side, p).Stats[0];
      StatLine& replay = SidePlayer(*s, side, p).Stats[1];
      // Half the real games and minutes, far below the first mark, so everyone starts at level 0
      // and only the player changed next is penalised.
      real.Games = 60, real.Minutes = 2000, replay.Games = 30, replay.Minutes = 1000;
    }
  SidePlayer(*s, 1, 1).Stats[1].Games = 80;  // (80 + 1) / 60 = 1.35: level 3
  CalculateGameRatings(*s);
  // Level 3 gives 3^1.5 = 5.196, times 0.05 = 0.26, so the fit falls from 1.02 to about 0.755. His
  // outside defense then loses 2 x 0.245 = 0.49 where it used to gain 0.04.
  const double fit = 1.02 * (1 - 0.05 * std::pow(3.0, 1.5));
  const double guard = 0.931 * 7 + 0.069 * 6;
  const double others = (0.956 * 6 + 0.044 * 5) + (0.853 * 5 + 0.147 * 6) + (0.461 * 4 + 0.539 * 7) +
                        (0.261 * 4 + 0.739 * 9) + 4 * 0.04;
  EXPECT_NEAR(s->game.Side(1).TeamOutsideDefenseRatings, others + guard - 2 * (1 - fit), 1e-9);

  // Outside an open game session the stored level counts instead.
  s->game.GameSessionOpen = false;
  s->game.Player(1, 1).UsageOverLevels = 0;
  CalculateGameRatings(*s);
  EXPECT_NEAR(s->game.Side(1).TeamOutsideDefenseRatings, others + guard + 0.04, 1e-9);
}

// The ratings are kept between plays while their inputs stay the same: whatever changes one
// of them must give the ratings the routine works out afresh, not the kept ones.
TEST(GameRatings, KeptRatingsFollowEveryInputThatChangesInAGame) {
  // Holds a plain function pointer, so the lambdas in the table can't capture anything and reach
  // the game only through the Session they are given.
  struct Change {
    const char* what;
    void (*apply)(Session&);
  };
  const Change changes[] = {
      {"a substitution", [](Session& s) { s.game.Side(1).OnCourtLineups[2] = 7; }},
      {"energy past a step at position 1", [](Session& s) { s.game.Player(1, OnCourt(s, 1, 1)).PlayerEnergy = 34; }},
      {"energy past a step at position 2", [](Session& s) { s.game.Player(1, OnCourt(s, 1, 2)).PlayerEnergy = 34; }},
      {"energy past a step at position 3", [](Session& s) { s.game.Player(1, OnCourt(s, 1, 3)).PlayerEnergy = 34; }},
      {"energy past a step at position 4", [](Session& s) { s.game.Player(1, OnCourt(s, 1, 4)).PlayerEnergy = 34; }},
      {"players trading positions", [](Session& s) { std::swap(s.game.Side(1).OnCourtLineups[1], s.game.Side(1).OnCourtLineups[3]); }},
      {"a position left empty", [](Session& s) { s.game.Side(1).OnCourtLineups[5] = 0; }},
      {"energy past a fatigue step", [](Session& s) { s.game.Player(1, 5).PlayerEnergy = 50; }},
      {"the man guarded moving inside", [](Session& s) { s.game.Player(2, 4).ShotKinds = 1; }},
      {"minutes that raise the usage level", [](Session& s) { s.game.Player(1, 1).PlayingTimes = 6000; }},
      {"the stored level of a closed session", [](Session& s) {
         // The level is stored after closing the session because an open one works it out from
         // games and minutes and would not show the stored value.
         s.game.GameSessionOpen = false;
         s.game.Player(1, 1).UsageOverLevels = 2;
       }},
      {"the stored level of the last position's player", [](Session& s) {
         s.game.GameSessionOpen = false;
         s.game.Player(1, OnCourt(s, 1, 5)).UsageOverLevels = 2;
       }},
      {"traditional positions", [](Session& s) { s.league.RulesRecord.TraditionalPositions = 1; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    auto s = RatingsGame();
    s->game.GameMode = "L";
    s->game.GameSessionOpen = true;
    s->league.RulesRecord.FatiguePenalties = 1;
    s->league.RulesRecord.UsagePenaltyMinutes = {10, 20, 30};
    // With the exemptions at 0 no usage test is skipped, so the case that adds minutes can reach a
    // penalty.
    s->league.RulesRecord.UsageExemptGames = 0;
    s->league.RulesRecord.UsageExemptMinutes = 0;
    s->league.RulesRecord.UsageExemptMinutesPerGame = 0;
    StatLine& real = SidePlayer(*s, 1, 1).Stats[0];
    // Before the change he has played 0 of 5 minutes, level 0. Afterwards 6000 tenths of a second
    // are 10 minutes, 10 / 5 = 2.0, above the 1.30 mark for level 3.
    real.Games = 60, real.Minutes = 5;  // 10 minutes played here is twice his real season
    SidePlayer(*s, 1, 1).Stats[1] = StatLine{};
    // A weak substitute whose only position is 1. The substitution case puts him at 2, where he
    // doesn't fit, so the totals are bound to move.
    SetPlayer(SidePlayer(*s, 1, 7), 1, 0, 0, {20, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    SidePlayer(*s, 1, 7).TeamNumber = SidePlayer(*s, 1, 1).TeamNumber;
    CalculateGameRatings(*s);
    const auto before = TenRatings(s->game.Side(1));
    change.apply(*s);
    CalculateGameRatings(*s);
    const auto kept = TenRatings(s->game.Side(1));
    // Drops the kept values so the next call has to calculate from the records, giving the
    // reference for the result before it.
    s->game.Caches.Invalidate();
    CalculateGameRatings(*s);
    const auto fresh = TenRatings(s->game.Side(1));
    // Without this check a change that had no effect would pass the next line even if the kept
    // ratings were never refreshed.
    EXPECT_NE(fresh, before);  // the change matters to the ratings
    EXPECT_EQ(kept, fresh);
  }
}

TEST(GameRatings, ANewGameForgetsTheKeptRatings) {
  auto s = RatingsGame();
  CalculateGameRatings(*s);
  ASSERT_EQ(s->game.Side(1).TeamOffenseRatings, 225);
  // Another team's centre in the same slot: his record changes, the lineup does not.
  SidePlayer(*s, 1, 5).OffenseRating = 8;
  // Starting a game has to drop the kept ratings itself: the changed rating belongs to a player
  // whose number in the lineup stays the same.
  InitializeGame(*s);
  EXPECT_FALSE(s->game.Caches.Get().ratingsKept[1]);
  s->game.Side(1).OnCourtLineups = {0, 1, 2, 3, 4, 5};
  s->game.Side(2).OnCourtLineups = {0, 1, 2, 3, 4, 5};
  CalculateGameRatings(*s);
  EXPECT_EQ(s->game.Side(1).TeamOffenseRatings, 225 - 40);

  // A copy of a game starts without kept values, and the two still compare equal.
  Game copy = s->game;
  EXPECT_FALSE(copy.Caches.Get().ratingsKept[1]);
  // Kept ratings are left out of the comparison, as they only repeat what can be worked out again.
  EXPECT_TRUE(copy == s->game);
}

// Either comparison, games or minutes, can raise the level alone. Games count the one being
// played, (66 + 1) / 60; minutes add those played so far in it. A ratio must be above a mark, not
// equal to it, and a player without a real season gets level 0.
TEST(UsageLevel, GamesMinutesAndExemptions) {
  struct Case {
    int realGames, replayGames, realMinutes, replayMinutes, playingTimes;
    int exemptGames, exemptMinutes, exemptPerGame, level;
  };
  const Case cases[] = {
      {60, 30, 2000, 1000, 0, 0, 0, 0, 0},
      {60, 66, 2000, 1000, 0, 0, 0, 0, 1},        // 67 / 60 = 1.117 > 1.10
      {60, 72, 2000, 1000, 0, 0, 0, 0, 2},        // 1.217 > 1.20
      {60, 30, 2000, 2350, 6000, 0, 0, 0, 1},     // (10 + 2350) / 2000 = 1.18 > 1.10
      {60, 30, 2000, 2390, 6000, 0, 0, 0, 1},     // exactly 1.20: not above
      {60, 30, 2000, 2400, 6000, 0, 0, 0, 2},     // 1.205
      {60, 30, 2000, 2700, 0, 0, 0, 0, 3},        // 1.35
      {60, 80, 2000, 1000, 0, 50, 0, 0, 0},       // 60 real games: not below the exemption of 50
      {40, 80, 2000, 1000, 0, 50, 0, 0, 3},
      {60, 30, 2000, 2700, 0, 0, 10, 0, 0},       // 2000 real minutes: not below 10 x 100, so no test
      {60, 30, 900, 2700, 0, 0, 10, 0, 3},
      {60, 30, 2000, 2700, 0, 0, 30, 0, 3},
      {60, 80, 2000, 1000, 0, 0, 0, 20, 0},       // 12.5 replay minutes a game, under 20
      {0, 80, 0, 1000, 0, 0, 0, 0, 0},            // no real season to compare with
  };
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    RulesRecord& rules = s->league.RulesRecord;
    rules.UsagePenaltyGames = {10, 20, 30};
    rules.UsagePenaltyMinutes = {10, 20, 30};
    rules.UsageExemptGames = static_cast<std::uint8_t>(c.exemptGames);
    // Counted in hundreds of minutes: 10 exempts a player with 1000 or more real minutes from the
    // minutes test, while 30 leaves one with 2000 subject to it.
    rules.UsageExemptMinutes = static_cast<std::uint8_t>(c.exemptMinutes);
    rules.UsageExemptMinutesPerGame = static_cast<std::uint8_t>(c.exemptPerGame);
    PlayerRecord& p = SidePlayer(*s, 1, 1);
    p.Stats[0].Games = static_cast<std::int16_t>(c.realGames);
    p.Stats[1].Games = static_cast<std::int16_t>(c.replayGames);
    p.Stats[0].Minutes = static_cast<std::int16_t>(c.realMinutes);
    p.Stats[1].Minutes = static_cast<std::int16_t>(c.replayMinutes);
    s->game.Player(1, 1).PlayingTimes = static_cast<std::int16_t>(c.playingTimes);
    EXPECT_EQ(UsageLevel(*s, 1, 1), c.level) << c.realGames << "/" << c.replayGames << " games, " << c.realMinutes
                                             << "/" << c.replayMinutes << " minutes";
  }
}

TEST(PositionFit, PositionsAndTraditionalPairs) {
  struct Case {
    int primary, secondary, spot, p;
    bool traditional;
    double fit;
  };
  // Primary gives 1.02, secondary 0.9, spot 0.7, no match 0. With traditional positions 1 and 2
  // stand in for each other, as do 3 and 4, while 5 stands alone. A primary match within a pair
  // gives 1.01, even at the player's exact position, but primary 4 at position 5 still gives 0.
  const Case cases[] = {
      {1, 2, 3, 1, false, 1.02}, {1, 2, 3, 2, false, 0.9},  {1, 2, 3, 3, false, 0.7}, {1, 2, 3, 4, false, 0.0},
      {1, 1, 3, 1, false, 0.9},  // the later test wins
      {1, 4, 5, 2, true, 1.01},  {2, 4, 5, 2, true, 1.01}, {5, 3, 2, 4, true, 0.9},  {5, 4, 1, 2, true, 0.7},
      {4, 3, 2, 5, true, 0.0},   {5, 4, 3, 5, true, 1.02},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(PositionFit(c.primary, c.secondary, c.spot, c.p, c.traditional), c.fit)
        << c.primary << c.secondary << c.spot << " at " << c.p << (c.traditional ? " traditional" : "");
}

TEST(PositionRating, BlendPenaltyAndLimits) {
  PlayerRecord centre;
  centre.PrimaryPosition = 5;
  centre.DefenseOutsideRating = 4;
  centre.DefenseInsideRating = 9;
  EXPECT_NEAR(CalculatePositionRating(centre, 5), 7.695, 1e-12);
  // Out of position the blend is halved: 0.931 x 4 + 0.069 x 9 = 4.345, times 0.5 = 2.1725.
  EXPECT_NEAR(CalculatePositionRating(centre, 1), 2.1725, 1e-12);
  // Positions outside 1 to 5 give 0 whatever the ratings.
  EXPECT_EQ(CalculatePositionRating(centre, 0), 0.0);
  EXPECT_EQ(CalculatePositionRating(centre, 6), 0.0);
  centre.SecondaryPosition = 5;  // repeats the primary: the later test wins
  EXPECT_NEAR(CalculatePositionRating(centre, 5), 7.695 * 0.98, 1e-12);
  // The spot position is tested last, so its 0.9 replaces the secondary's 0.98 instead of
  // multiplying with it.
  centre.SpotPosition = 5;
  EXPECT_NEAR(CalculatePositionRating(centre, 5), 7.695 * 0.9, 1e-12);
  PlayerRecord giant;
  giant.PrimaryPosition = 3;
  giant.DefenseOutsideRating = 200;
  giant.DefenseInsideRating = 200;
  // The two weights add up to 1, so the blend comes to 200 and is cut to the upper limit of 10.
  EXPECT_EQ(CalculatePositionRating(giant, 3), 10.0);
}
