// The foul on a shot.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct ShootingFoul : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;

  void SetUp() override {
    SideTeam(*s, 2).ArenaName = "Calder Dome          ";
    SidePlayer(*s, 2, 5).Stats[2].FieldGoalsMade = 5;  // 10 points so far
    g.Side(2).GameScores = 60;
    g.Side(1).GameScores = 55;
    NarrationContext(*s).Open("the shot");
  }
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(ShootingFoul, AFoulAlreadyToldWritesAndDrawsNothing) {
  g.ResultCode = "MF";
  g.Play.FoulNarrated = 1;
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot"}));
  EXPECT_EQ(rng.Drawn(), 0);
}

TEST_F(ShootingFoul, TheAndOneMayRewriteTheMadeLineWithoutAMark) {
  g.ResultCode = "GF";
  rng.N(1, 10).N(9, 10);
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"count it and he's fouled by Beckwith! (12)"}));
  EXPECT_EQ(g.Play.Narration.FoulLineMarked, 0);
  EXPECT_EQ(g.Play.Narration.WhistleSoundQueued, 0);
}

TEST_F(ShootingFoul, AHardAndOneThreeEndsWithTheFourPointPlayAndTheHomeCrowd) {
  g.ResultCode = "G3F";
  g.Play.Narration.HardFoul = 1;
  rng.N(2, 10).N(1, 20).N(2, 5).N(9, 10).N(1, 20);  // phrase 51, then the hard foul; phrase 221
  rng.N(1, 10).N(9, 10);                             // the crowd only boos a home defense
  rng.N(1, 5).N(1, 2);                               // the home crowd on its feet
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "and he's fouled hard by Beckwith!",
                                  "chance for a four point play!  [ev 11, snd 2]", "Calder Dome is on its feet!"}));
  EXPECT_EQ(g.Play.Narration.FoulLineMarked, 1);
}

TEST_F(ShootingFoul, OnlyTheFirstFoulLineOfAPlayGetsTheWhistle) {
  g.ResultCode = "M3F";
  g.Play.Narration.WhistleSoundQueued = 1;
  rng.N(1, 20).N(2, 3).N(2, 20).N(2, 5).N(2, 10).N(2, 100);  // a plain foul line
  rng.N(3, 5).N(1, 2);                                      // no crowd on a fouled miss of three
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "but he's fouled by Beckwith  [ev 11]"}));
}

TEST_F(ShootingFoul, AWomensSideIsTouchedOnHerArm) {
  SideTeam(*s, 1).Sex = "W";
  g.ResultCode = "MF";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  FreshLines(*s);
  NarrationContext(*s).Open("the shot");
  rng.N(1, 20).N(2, 3).N(2, 20).N(1, 5).N(5, 10);  // the body contact takes no phrase for her
  rng.N(2, 10).N(2, 100).N(2, 100);                // no "somebody", no begging, no weak call
  rng.N(1, 10).N(9, 10).N(1, 2);                   // the home crowd, in its arena
  rng.N(3, 5).N(1, 2);
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "but Beckwith got her with the body  [ev 11, snd 2]",
                                  "Calder Dome didn't like the call  [crowd 66]"}));
}

TEST_F(ShootingFoul, TheContactOnAMissIsToldByteForByte) {
  g.ResultCode = "M3F";
  const std::pair<int, const char*> cases[] = {{1, "but Beckwith hit him on the arm"},
                                               {2, "but Beckwith got him on the arm"},
                                               {3, "but Beckwith got him on the hand"},
                                               {4, "but Beckwith got him with the body"}};
  for (const auto& [draw, line] : cases) {
    FreshLines(*s);
    g.Play.Narration = {};
    rng.N(1, 20).N(2, 3).N(2, 20).N(1, 5).N(draw, 10).N(2, 10).N(2, 100).N(3, 5).N(1, 2);
    DescribeShootingFoul(*s);
    EXPECT_EQ(g.Lines.Text(1), line);
  }
}

TEST_F(ShootingFoul, OnANeutralCourtNoLineNamesTheArena) {
  g.NeutralCourt = true;
  g.ResultCode = "MF";
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  FreshLines(*s);
  NarrationContext(*s).Open("the shot");
  rng.N(1, 20).N(2, 3).N(2, 20).N(2, 5).N(2, 10).N(2, 100).N(2, 100);
  rng.N(1, 10).N(9, 10);
  rng.N(3, 5).N(1, 2);
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "but he's fouled by Beckwith  [ev 11, snd 2]",
                                  "the crowd didn't like that call"}));
}

TEST_F(ShootingFoul, AMissedHardFoulNamesBothAndTheCallMayFollowThePlea) {
  g.ResultCode = "MF";
  g.Play.Narration.HardFoul = 1;
  rng.N(1, 20).N(1, 3).N(2, 20).N(2, 5);  // "but" + the foul call
  rng.N(3, 10);                           // hard: "Beckwith hammered Dunmore"
  rng.N(1, 10).N(9, 10).N(3, 5).N(1, 2);
  DescribeShootingFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "Beckwith hammered Dunmore  [ev 11, snd 2]"}));

  FreshLines(*s);
  NarrationContext(*s).Open("the shot");
  g.Play.Narration = {};
  rng.N(1, 20).N(1, 3).N(2, 20).N(2, 5);
  rng.N(1, 10).N(2, 10).N(3, 10);          // "somebody got him on the arm", then the call
  rng.N(1, 100).N(1, 3);                   // begging, "he'll get it", the call on a new line
  rng.N(2, 100).N(2, 10).N(9, 10).N(3, 5).N(1, 2);
  DescribeShootingFoul(*s);
  // The plea rewrites the line of the call before it.
  EXPECT_EQ(PlayLines(*s), (Lines{"the shot", "but somebody got him on the arm", "<begging>", "he'll get it",
                                  "<foul call on Beckwith>  [ev 11, snd 2]"}));
}

}  // namespace
