/*
 * Checks the text that EstimatePlayOutcome writes for one offensive player: four columns of shot,
 * field goal chance, turnover and foul. Fixed raw weights replace the weight finders, so a column
 * can be worked out by hand as a weight's share of the sum of the three, times a factor for how
 * open the player is.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayEstimate.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

// The home side on offense in a game, its point guard (slot 1) with the ball; the weight
// finders stand in with fixed raw weights.
std::unique_ptr<Session> EstimateGame(int shot, int turnover, int foul) {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.GameSessionOpen = true;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.PlayKind = "HOLD BALL";
  g.Play.BallHandlerSlot = 1;
  g.Play.BallHandlerPosition = 1;
  // No one's slot in the play, so a test can tell whether the estimate put the old value back.
  g.CurrentSlot = 9;
  for (int p = 1; p <= 5; ++p) g.Player(2, p).ShotKinds = 2;
  // The weights are captured by value because these functions run after EstimateGame has returned.
  s->services.FindShotWeight = [shot](Session& ss) { ss.game.Play.ShotWeight = static_cast<std::int16_t>(shot); };
  s->services.FindTurnoverWeight = [turnover](Session& ss) {
    ss.game.Play.TurnoverWeight = static_cast<std::int16_t>(turnover);
  };
  s->services.FindFoulWeight = [foul](Session& ss) { ss.game.Play.FoulWeight = static_cast<std::int16_t>(foul); };
  return s;
}

std::string FgField(double chance) {
  // The format drops a leading zero, so 0.45 gives ".450", padded to five places. A text longer
  // than five would make the unsigned subtraction wrap.
  const std::string value = Format(chance, "#.000");
  return " " + std::string(5 - value.size(), ' ') + value;
}

}  // namespace

TEST(EstimatePlayOutcome, ScalesTheRatesByHowOpenThePlayerIs) {
  auto s = EstimateGame(800, 100, 100);
  Game& g = s->game;
  g.Play.OpenLevels = {0, 1, 2, 0, 3, 3};
  g.Side(1).CurrentMatchups[2] = 4;  // their 4 guards our 2

  EstimatePlayOutcome(*s, 2);
  const std::string& text = g.PlayEstimateTexts[2];
  ASSERT_EQ(text.size(), 18u);
  EXPECT_EQ(text.substr(0, 4), "  48");  // 80 % x 0.6
  EXPECT_EQ(text.substr(4, 6), FgField(g.Play.TwoPointChance / 1000.0));
  EXPECT_EQ(text.substr(10), "   6   6");
  // The open factor scales only the text; the raw weight stays whole.
  EXPECT_EQ(g.Play.ShotWeight, 800);
  EXPECT_DOUBLE_EQ(g.EstimateOpenFactor, 0.6);
  EXPECT_EQ(g.Play.DefenderSlot, OnCourt(*s, 1, 4));
  EXPECT_EQ(g.Play.BallHandlerSlot, 1);
  EXPECT_EQ(g.PlayKind, "HOLD BALL");
  EXPECT_EQ(g.CurrentSlot, 9);
  EXPECT_EQ(g.EstimateMode, 0);
  for (int p : {1, 3, 4, 5}) EXPECT_TRUE(g.PlayEstimateTexts[static_cast<std::size_t>(p)].empty());

  EstimatePlayOutcome(*s, 1);  // the ball handler: the whole rate
  EXPECT_EQ(g.PlayEstimateTexts[1].substr(0, 4), "  80");
  EXPECT_TRUE(g.PlayEstimateTexts[2].empty());

  // Shot kind 3 moves the second column from the two-point to the three-point chance.
  g.Player(2, 4).ShotKinds = 3;
  EstimatePlayOutcome(*s, 4);  // a three-point shooter, wide open: 0.9
  EXPECT_EQ(g.PlayEstimateTexts[4].substr(0, 10), "  72" + FgField(g.Play.ThreePointChance / 1000.0));
}

TEST(EstimatePlayOutcome, ACoveredPlayerGetsATenth) {
  auto s = EstimateGame(880, 60, 60);
  Game& g = s->game;
  g.Play.OpenLevels = {0, 1, 0, 0, 0, 0};
  EstimatePlayOutcome(*s, 3);
  // 880 of 1000 is 88 %, and a tenth of that, 8.8, rounds to 9.
  EXPECT_EQ(g.PlayEstimateTexts[3].substr(0, 4), "   9");
  EXPECT_EQ(g.PlayEstimateTexts[3].substr(10), "  .6  .6");

  auto none = EstimateGame(0, 500, -40);  // no shot; a negative weight counts 0
  Game& n = none->game;
  n.Play.OpenLevels = {0, 1, 2, 0, 0, 0};
  EstimatePlayOutcome(*none, 2);
  // With the foul weight at 0 the sum is 500, so turnovers are 100 % x 0.6 = 60.
  EXPECT_EQ(n.PlayEstimateTexts[2], "   0  .000  60  .0");
}
