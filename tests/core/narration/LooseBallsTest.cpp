// The ball getting away: out of bounds with the possession it leaves, and the tie-up.
#include "OtherPlaysFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

struct LooseBalls : OtherPlays {
  void SetUp() override {
    p.DefenderSlot = 5;  // Hollister guards Dunmore
    p.PreviousOffenseSide = 2;
  }
};

TEST_F(LooseBalls, AKickedBallGivesTheHeronsTheBallAndChargesTheLostBall) {
  g.InboundSpot = 2;
  g.ShotClock = 73;
  Draws({{2, 4}, {3, 5},  // Hollister touched it; Lasko of the offense
         {1, 2}, {9, 10},  // the Herons get it
         {5, 10}, Ph(), {2, 3},  // knocked out
         {1, 3}, {9, 10},        // kicked, by the Foxes' Lasko
         {1, 3},                 // no beat after a kick
         {1, 2}, {1, 3},         // the Herons by their nickname
         {2, 4}});               // the inbound spot mirrored
  DescribeDeflection(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"kicked out by Lasko  [ev 23, snd 2, side 2]", "Herons ball"}));
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.DefenseSide, 2);
  EXPECT_EQ(g.LastDrawnSides[0], 2);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_EQ(p.OutOfBoundsChangesPossession, 1);
  EXPECT_EQ(Player(2, 5).Stats[2].Turnovers, 1);
  EXPECT_EQ(g.Player(2, 5).CurrentPeriodTurnovers, 1);
  EXPECT_EQ(g.InboundSpot, 3);
  EXPECT_EQ(g.PossessionSpeech, "Herons ball");
  EXPECT_EQ(Animation(1), 90);
  EXPECT_EQ(f.KickedBallOnPlay, 1);
  EXPECT_EQ(f.DeflectorSide, 1);
  EXPECT_EQ(f.DeflectorPosition, 5);
}

TEST_F(LooseBalls, AReviewedDeflectionTellsTwoPossessionsAndTheOffenseKeepsIt) {
  g.Period = Rules(*s).PeriodsPerGame;
  g.GameClock = 1000;
  s->league.RulesRecord.ReplayReviews = 1;
  g.InboundSpot = 0;
  g.ShotClock = 73;
  Draws({{2, 4}, {1, 5}, {2, 2}, {3, 10},  // the Foxes keep it
         {1, 10}, Ph(), {5, 10}, {5, 10},  // Hollister knocked it away
         {1, 3}, {1, 10}, {5, 10}, {5, 40}, {2, 2}, Ph(),  // Dunmore dives for it, in vain
         Ph(), {1, 2},                    // out of bounds, and a review
         {2, 3},                          // no beat
         {2, 10}, {2, 2}, {2, 3},         // first told as the Herons' ball
         Ph(), {1, 3}, {2, 5}, {3, 7},    // the review
         {1, 2}, {1, 3},                  // then the Foxes' ball by the nickname
         {2, 2}});                        // a frontcourt inbound
  DescribeDeflection(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Hollister knocked it away", "dives for it", "can't come up with it",
                                  "out of bounds  [ev 90, snd 2]", "Port Calder ball  [side 1]",
                                  "the play is under review", "..", "Foxes ball"}));
  EXPECT_EQ(g.Lines.LineSides[6], 0);  // the review in no team's colours
  EXPECT_EQ(g.Lines.LineSides[7], 0);
  EXPECT_EQ(g.OffenseSide, 2);
  EXPECT_EQ(g.ShotClock, 73);
  EXPECT_EQ(p.OutOfBoundsChangesPossession, 0);
  EXPECT_EQ(Player(2, 5).Stats[2].Turnovers, 0);
  EXPECT_EQ(g.InboundSpot, 2);
  EXPECT_EQ(g.PossessionSpeech, "Foxes ball");
}

TEST_F(LooseBalls, InManualEntryTheBallAlwaysGoesToTheDefense) {
  g.ManualEntryMode = 1;
  g.InboundSpot = 3;
  Draws({{2, 4}, {1, 5}, {2, 2}, {3, 10},      // the Foxes would keep it
         {5, 10}, Ph(), {2, 3}, {2, 3}, {2, 2},  // knocked out, no kick, no review
         {1, 3},                                 // a beat
         {2, 2}, {2, 3}, {1, 4}});
  DescribeDeflection(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"it's knocked out of bounds  [ev 23, snd 2, side 2]", "..  [side 2]", "Port Calder ball"}));
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.InboundSpot, 3);  // the neighbour of the mirrored spot 2
}

TEST_F(LooseBalls, TheBallHandlerTiedUpAndTheyWillJump) {
  g.Player(2, 5).ShotLocationWords = "at the elbow";
  Draws({{8, 10}, {2, 4}, {5, 10},  // tied up by his own defender
         {1, 10}});                 // both names
  DescribeJumpBall(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore with the ball at the elbow", "he's tied up by Hollister  [snd 2]",
                                  "Hollister and Dunmore will jump"}));
  EXPECT_EQ(g.Side(2).JumpBallPlayers, 5);
  EXPECT_EQ(g.Side(1).JumpBallPlayers, 5);
}

TEST_F(LooseBalls, APassTiedUpByANeighbourUnderTheAlternatingRule) {
  s->league.RulesRecord.TiedBallRule = 1;
  p.BallHandlerPosition = 5;
  g.Lines.OpenLine("<earlier>");
  Draws({{6, 10}, {3, 4}, Ph(), {2, 3}, {2, 3}, {2, 10},  // passes to Lasko
         {1, 4}, {2, 2}, {1, 2}, {2, 10},               // guarded by Beckwith, a neighbour
         {2, 10}});
  DescribeJumpBall(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"<earlier>", "passes to Lasko", "Beckwith tied him up  [snd 2]"}));
  EXPECT_EQ(p.BallHandlerSlot, 3);
  EXPECT_EQ(p.BallHandlerName, "Lasko");
  EXPECT_EQ(g.Side(1).JumpBallPlayers, 0);  // the arrow decides: nobody jumps
  EXPECT_EQ(g.Side(2).JumpBallPlayers, 0);
}

TEST_F(LooseBalls, AScrambleWithATimeoutThatIsNotGranted) {
  g.Lines.OpenLine("<earlier>");
  g.GameClock = 500;
  Draws({{2, 10}, {3, 10}, {1, 3}, {1, 10},  // the ball is loose, a pile
         {2, 5}, {2, 3}, {7, 10},              // Tolliver and Abernath
         {1, 2}, {5, 10}, {1, 2},              // the Herons' man wants a timeout
         {5, 10}, Ph(5)});
  DescribeJumpBall(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"<earlier>", "the ball is loose", "there's a pile on the floor",
                                  "Abernath and Tolliver are tied up", "Abernath is trying to call a time out",
                                  "but he won't get one  [snd 2]", "p196v5"}));
  EXPECT_EQ(g.Side(2).JumpBallPlayers, 2);
  EXPECT_EQ(g.Side(1).JumpBallPlayers, 2);
}

}  // namespace
