// Whole plays told by the shot describers, draw by draw, against their exact lines.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

// Scripted draws: value and range, in order.
struct Draw {
  int value, n;
};
void Script(ScriptedRandom& rng, std::initializer_list<Draw> draws) {
  for (const Draw& d : draws) rng.N(d.value, d.n);
}

// The moves before an inside shot that tell nothing: no pump fake, no spin, no travel.
void NoFakes(ScriptedRandom& rng) { Script(rng, {{5, 20}, {2, 250}, {3, 20}, {2, 10}, {10, 50}}); }
// The dunk decision that says no; `miss` adds the miss draw of a missed shot.
void NoDunk(ScriptedRandom& rng, bool miss = false) {
  Script(rng, {{5, 10}, {5, 10}, {5, 10}, {10, 30}, {3, 7}, {3, 7}, {5, 10}, {1, 40}, {10, 30}, {3, 7}, {3, 7},
               {5, 10}, {10, 10}});
  if (miss) rng.N(50, 100);
}

struct ShotGolden : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);
  PlayerRecord& center = SidePlayer(*s, 1, 5);

  void SetUp() override {
    shooter.InsideRating = 7;
    shooter.OutsideRating = 7;
    shooter.DunkRating = 3;
    shooter.RealInsidePct = 50;
    shooter.SportsmanshipRating = 3;
    shooter.Age = 27;
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far
    shooter.Stats[2].FreeThrowsMade = 2;
    shooter.Stats[2].FieldGoalsAttempted = 9;
    center.DefenseInsideRating = 8;
    center.DefenseOutsideRating = 8;
    center.Stats[0].Blocks = 150;
    center.Stats[2].Blocks = 2;
    g.Player(2, 5).ShotLocationWords = "in the lane";
    g.Side(2).GameScores = 60;
    g.Side(1).GameScores = 50;
  }
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(ShotGolden, MadeInsideShotWithPostUpPowerMoveAndTheAssistersDoubleDouble) {
  g.Play.AssistedShot = true;
  PlayerRecord& assister = SidePlayer(*s, 2, 1);
  assister.Stats[2].Assists = 9;
  assister.Stats[2].Rebounds = 12;
  assister.Stats[2].FieldGoalsMade = 2;

  NoFakes(rng);
  NoDunk(rng);
  Script(rng, {{2, 10},                     // the post path
               {5, 9}, {3, 10}, {2, 3},     // swish
               {1, 3}, {1, 20}, {2, 3},     // posting up (phrase 30), no pump fake
               {1, 20}, {2, 2}, {2, 10},    // short jumper (phrase 70); no turnaround
               {3, 6}, {5, 10}, {4, 20},    // no hook, no runner
               {2, 3},                      // no favourite shot
               {1, 3}, {2, 2}, {3, 6}, {2, 4},  // a power move
               {5, 10}, {1, 20}, {5, 10},   // phrase 88 "by"; "shoots"
               {50, 100},                   // no tip: the made-shot narration
               {3, 5}, {5, 20},             // no begging
               {3, 3}, {1, 20},             // the assister named; phrase 103
               {5, 10}, {1, 4}, {1, 4}, {7, 75}});
  DescribeInsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"posting up against Hollister", "strong move to the basket by Dunmore", "shoots",
                                  "<tough shot>", "<made shot>", "that's a double-double for Pryce"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"0:5", "3:6"}));
  EXPECT_EQ(g.Play.Narration.PostUpNarrated, 1);
  EXPECT_EQ(g.Play.Narration.SwishShot, 0);  // a power move is never a swish
  EXPECT_FALSE(g.Play.DunkShot);
}

TEST_F(ShotGolden, MissedInsideShotOffTheRimWithGoodDefenseAndBegging) {
  g.ResultCode = "M";
  NoFakes(rng);
  NoDunk(rng, true);
  Script(rng, {{9, 10},                       // the layup path
               {2, 20},                       // phrase 47, variant 2
               {2, 4}, {2, 3}, {3, 8}, {1, 5},  // no layup remarks, no strong move
               {1, 10}, {1, 20}, {1, 50}, {1, 20},  // off the rim, then high off the rim
               {5, 5}, {2, 10}, {2, 1000},    // no brick, no air ball
               {1, 5}, {1, 4}, {8, 10}, {1, 20},  // good defense (phrase 229)
               {5, 5}, {1, 20},               // begging for a call
               {5, 10}, {1, 4}, {1, 4}, {7, 75}});
  DescribeInsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore p47v2", "<tough shot>", "high off the rim  [ev 220, sp 220]",
                                  "Hollister with the tough defense", "<begging>"}));
  // The spoken miss names the shooter, by the layup the lines told.
  EXPECT_EQ(Spoken(*s, 3), "Dunmore missed a lay up");
  EXPECT_EQ(g.Play.LayupNarrated, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"0:5", "2:6"}));
}

TEST_F(ShotGolden, DunkPosterizesTheDefenderAndCountsOnce) {
  shooter.DunkRating = 8;
  shooter.Age = 35;
  const std::int16_t seasonDunks = shooter.Stats[1].Dunks, gameDunks = shooter.Stats[2].Dunks;
  NoFakes(rng);
  Script(rng, {{3, 10}, {4, 10}, {2, 10},             // rule 1 makes it a dunk
               {10, 30}, {3, 7}, {3, 7}, {5, 10},
               {1, 40}, {10, 30}, {3, 7}, {3, 7}, {5, 10}, {10, 10},
               {2, 25},                               // no move before the dunk
               {1, 6},                                // the spoken line check
               {1, 5}, {2, 6}, {1, 5}, {1, 10},       // posterizing
               {1, 3}, {5, 10},                       // "he posterized"
               {1, 3}, {4, 10}, {1, 10}, {3, 5},      // the crowd, a chest bump from position 3
               {2, 3}, {5, 10000},                    // tail: no lob remark, the backboard holds
               {1, 10}, {1, 4}, {1, 4},               // the old man
               {7, 75}});
  DescribeInsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"<dunk> (12)  [ev 2, sp 2, snd 8]", "he posterized Hollister!",
                                  "that brings the crowd to their feet!", "and Dunmore gets a chest bump from Lasko!",
                                  "the old man can still throw it down!"}));
  EXPECT_EQ(Spoken(*s, 1), "Dunmore scores on a dunk");
  EXPECT_TRUE(g.Play.DunkShot);
  EXPECT_EQ(shooter.Stats[1].Dunks, seasonDunks + 1);
  EXPECT_EQ(shooter.Stats[2].Dunks, gameDunks + 1);
  EXPECT_EQ(g.Play.Narration.DunkCounted, 1);
}

TEST_F(ShotGolden, BlockedInsideShotIsARejectionByTheFullName) {
  g.ResultCode = "M";
  g.Play.ShotBlocked = true;
  NoFakes(rng);
  NoDunk(rng, true);
  Script(rng, {{2, 10},                          // the post path
               {5, 9}, {3, 10}, {2, 3}, {2, 3},  // swish draws; no posting up
               {1, 20}, {2, 2}, {2, 10}, {3, 6}, {5, 10}, {4, 20}, {2, 3},  // "shoots the short jumper"
               {2, 5}, {2, 2}, {3, 6}, {2, 4},   // no power move
               // the block
               {1, 10}, {1, 5},                  // the full name (the nickname is for home defenders)
               {8, 10}, {1, 20}, {2, 10}, {1, 10}, {3, 10},  // phrase 4, "with the rejection!"
               {1, 2}, {1, 4}, {1, 3},           // ladder B: not a fast break
               {1, 10}, {1, 5},                  // not a drive
               {1, 3}, {1, 3}, {1, 100}, {5, 10}, {1, 20},  // the shot blocker's remark (phrase 183)
               {2, 1000},
               {5, 5}, {2, 20},                  // no begging
               {5, 10}, {1, 4}, {1, 4}, {7, 75}});
  DescribeInsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots the short jumper", "<tough shot>",
                                  "Cyrus Hollister with the rejection! (3)  [ev 22, sp 22]", "he's an enforcer!"}));
  EXPECT_EQ(Spoken(*s, 3), "Hollister blocked the shot by Dunmore");
  EXPECT_EQ(g.Play.CleanBlock[0], 1);
  EXPECT_TRUE(g.Play.ShotBlocked);
  EXPECT_EQ(g.Play.BlockerSlot, 5);
}

TEST_F(ShotGolden, MissedAndFouledInsideShotAfterPumpFakesAndAnUncalledTravel) {
  g.ResultCode = "MF";
  Script(rng, {{1, 3},                          // a pump fake
               {2, 250}, {3, 20},
               {1, 20}, {1, 50}, {1, 10},       // phrase 106; "double pumps"
               {1, 10}, {10, 50}, {2, 5}, {1, 5}, {1, 20}, {2, 10},  // the travel: phrase 72, "no call"
               {5, 10}, {5, 10}, {5, 10}, {10, 30}, {3, 7}, {3, 7}, {5, 10},
               {1, 40}, {10, 30}, {3, 7}, {3, 7}, {5, 10}, {10, 10}, {50, 100},  // no dunk
               {2, 10},                         // the post path
               {5, 9}, {3, 10}, {2, 3}, {1, 3},  // no posting up after a pump fake
               {1, 20}, {2, 2}, {1, 10},        // short jumper; no turnaround after a pump fake
               {3, 6}, {5, 10}, {4, 20}, {2, 3},
               {2, 5}, {2, 2}, {3, 6}, {2, 4},  // no power move
               {7, 10}, {1, 20}, {5, 5}, {2, 10}, {2, 1000},  // "no good"
               {5, 5}, {2, 20},
               // the shooting foul
               {1, 20}, {1, 3}, {2, 20}, {2, 5}, {2, 10}, {2, 100},
               {1, 7}, {1, 20},                 // he came down on top of him (phrase 107)
               {1, 10}, {5, 10},                // the crowd: the home side has the ball
               {3, 5}, {1, 2},
               {5, 10}, {1, 4}, {1, 4}, {7, 75}});
  DescribeInsideShot(*s);

  EXPECT_EQ(PlayLines(*s),
            (Lines{"Dunmore pump fakes", "double pumps", "traveled", "no call", "shoots the short jumper",
                   "<tough shot>", "no good  [ev 220, sp 220]", "Beckwith came down on top of him  [ev 11, snd 2]",
                   "<reaction>"}));
  EXPECT_EQ(Spoken(*s, 7), "Dunmore missed from in the lane");
  EXPECT_EQ(g.Narration.FouledTailSpoken, 1);
  EXPECT_EQ(g.Play.Narration.FoulLineMarked, 1);
  EXPECT_EQ(g.Play.ReactionToCallDue, 1);
}

TEST_F(ShotGolden, OutsideJumperAfterTightPressureIsNamedAndClutch) {
  g.PlayKind = "OUTSIDE";
  g.Play.AssistedShot = true;
  g.Play.TwoPointChance = 450;
  g.Play.DefenderCoverage = 5;
  g.Play.GoAheadShot = 1;
  g.Player(2, 5).OutsideCoverages = 5;  // denied
  FreshLines(*s);
  g.Lines.OpenLine("Pryce passes to Dunmore");

  Script(rng, {{5, 10}, {3, 3}, {1, 3}, {1, 3}, {1, 2}, {1, 2}, {1, 3}, {9, 10}, {2, 2},  // "TIGHT"
               {4, 10}, {1, 3}, {2, 100}, {1, 2},  // "defended by", "on him pretty tight"
               {1, 3},                             // the squeak
               {1, 4}, {2, 2}, {4, 4}, {1, 20}, {2, 20},  // a tough defender (phrase 181)
               {1, 3}, {1, 2}, {4, 4},             // not a weak one
               {2, 50}});                          // no trap
  DescribeDefensivePressure(*s);

  Script(rng, {{2, 5000},
               {7, 10}, {1, 20}, {2, 3}, {2, 3},   // phrase 41, named after the defender
               {2, 50}, {2, 3}, {2, 10}, {50, 100}, {2, 10}, {2, 5}, {50, 100}, {2, 10}, {2, 3},
               {3, 5}, {1, 2}, {2, 20},            // no set shot, no set-up
               {100, 200},                         // not open: a tough shot
               {5, 9}, {3, 10}, {2, 2},            // a swish
               {1, 3}, {1, 3},                     // no hot hand
               {1, 20}, {1, 2},                    // not as good as a layup
               {5, 100}});
  DescribeOutsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "defended by Hollister", "on him pretty tight  [snd 3]",
                                  "a tough defender", "Dunmore shoots the jump shot", "<tough shot>", "<go ahead>",
                                  "<made shot>!"}));
  EXPECT_EQ(g.Narration.CoverageWord, "TIGHT");
  EXPECT_EQ(g.Play.Narration.CoverageRemarkMade, 1);
  EXPECT_EQ(g.Play.Narration.SwishShot, 1);
  EXPECT_EQ(BallPositions(*s), (Lines{"4:5", "6:6"}));
}

// An open look at the buzzer is the shot's own line, written there after the buzzer's line, not
// told again as a second shot.
TEST_F(ShotGolden, AnOpenJumperAtTheBuzzerIsToldOnce) {
  g.PlayKind = "OUTSIDE";
  g.Play.TwoPointChance = 800;
  g.GameClock = 40;
  g.PlayTime = 40;
  FreshLines(*s);
  g.Lines.OpenLine("Pryce passes to Dunmore");

  Script(rng, {{2, 5000},
               {7, 10}, {1, 20}, {2, 3}, {2, 3},   // phrase 41
               {2, 50}, {2, 3}, {2, 10}, {50, 100}, {2, 10}, {2, 5}, {50, 100}, {2, 10}, {2, 3},
               {3, 5}, {1, 2}, {2, 20},            // no set shot, no set-up
               {100, 200}, {1, 20}, {2, 4},        // open: phrase 74
               {5, 9}, {3, 10}, {2, 2},            // a swish
               {1, 3}, {1, 3},                     // no hot hand
               {1, 20}, {1, 2},                    // not as good as a layup
               {5, 100}});
  DescribeOutsideShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "open jump shot", "<buzzer>", "<made shot>"}));
  EXPECT_EQ(g.Play.Narration.OpenJumperNarrated, 1);
}

TEST_F(ShotGolden, PutBackTippedByTheCenterStillGoesIn) {
  g.PlayKind = "OFFREB";
  g.Play.OffensiveReboundKind = 1;
  g.Play.AssistedShot = true;
  NoFakes(rng);
  NoDunk(rng);
  Script(rng, {{9, 10},                             // the layup path
               {1, 20}, {1, 4}, {1, 20}, {2, 3},    // "with the layup" (phrase 138)
               {2, 3}, {1, 5},                      // no strong move
               {1, 100}, {2, 100},                  // tipped by the center, but it went in
               {5, 5}, {2, 20},
               {5, 10}, {1, 4}, {1, 4}, {7, 75}});
  DescribeOffensiveReboundShot(*s);

  EXPECT_EQ(PlayLines(*s),
            (Lines{"Dunmore with the layup", "<tough shot>", "tipped by Hollister", "but it went in! (12)"}));
  EXPECT_FALSE(g.Play.AssistedShot);  // a put-back is never assisted
  EXPECT_EQ(g.Play.BlockerName, "Hollister");
}

}  // namespace
