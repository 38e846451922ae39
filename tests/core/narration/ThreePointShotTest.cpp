// Three-point attempts told draw by draw, against their exact lines.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct Draw {
  int value, n;
};
void Script(ScriptedRandom& rng, std::initializer_list<Draw> draws) {
  for (const Draw& d : draws) rng.N(d.value, d.n);
}

struct ThreePointShot : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);

  void SetUp() override {
    g.PlayKind = "THREE";
    g.ResultCode = "G3";
    g.Play.AssistedShot = true;
    shooter.ThreeRating = 8;
    shooter.OutsideRating = 7;
    shooter.SportsmanshipRating = 9;
    shooter.Age = 27;
    shooter.FavoriteShotIndex = 0;
    shooter.Stats[0].ThreesAttempted = 300;
    shooter.Stats[0].ThreesMade = 120;
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far
    shooter.Stats[2].FreeThrowsMade = 2;
    shooter.Stats[2].FieldGoalsAttempted = 9;
    shooter.Stats[2].ThreesAttempted = 2;
    g.Player(2, 5).ShotSpots = 305;
    g.Side(2).GameScores = 60;
    g.Side(1).GameScores = 50;
  }
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(ThreePointShot, MadeDeepThreeIsASwishWithTheHomeSound) {
  g.Lines.OpenLine("Pryce passes to Dunmore");
  Script(rng, {{1, 20},                       // "fires a three"
               {1, 10}});                     // a deep three...
  rng.U(0.5f);
  Script(rng, {{1, 5}, {3, 5},                // ...as a make on the first chance
               {5, 10},                       // "with a deep three"
               {2, 50}, {2, 50}, {2, 3},      // not from way outside, not wild
               {2, 4}, {3, 5}, {2, 2},        // no favourite, not another three, no pull-up
               {3, 3}, {100, 200}, {2, 20},   // no rainbow
               {2, 7},                        // no set-up
               {2, 10},                       // no prayer
               {5, 9}, {3, 10}, {2, 2},       // a swish on the rating
               {1, 3}, {1, 2}, {1, 5}, {1, 2}, {1, 3},  // no streak: no three made yet
               {1, 3}, {1, 3},                // not hot
               {3, 5}, {5, 20},               // no begging
               {2, 30}, {1, 4}, {1, 4}});     // no veteran remark
  DescribeThreePointShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "Dunmore with a deep three", "<tough shot>",
                                  "<made shot>  [snd 1]"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"1:5", "3:6"}));
  EXPECT_EQ(g.Play.Narration.DeepThreeNarrated, 1);
  EXPECT_EQ(g.Play.Narration.SwishShot, 1);
}

TEST_F(ThreePointShot, MissedHeaveAtTheHorn) {
  g.ResultCode = "M3";
  g.Play.AssistedShot = false;
  g.Play.AssisterSlot = 0;
  g.Play.HalfcourtHeave = 1;
  g.GameClock = 20;
  g.PlayTime = 20;
  g.Player(2, 5).ShotSpots = 0;
  Script(rng, {{1, 20},
               {1, 10},                       // the deep-three draw: a heave is never one
               {2, 4}, {1, 5}, {2, 2}, {3, 3}, {100, 200}, {2, 20},
               {1, 20},                       // "throws it up from there"
               {1, 7},                        // no set-up for a heave
               {1, 10}, {2, 10},              // the prayer: "if that goes in.."
               {1, 5}, {1, 20},               // no begging from a good sport
               {1, 30}, {1, 4}, {1, 4}});
  DescribeThreePointShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"throws it up from there", "<buzzer>", "if that goes in..", "I'm walking home!",
                                  "<tough shot>", "<missed shot>"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"0:5", "2:6"}));
  EXPECT_EQ(g.Play.Narration.DeepThreeNarrated, 1);
  EXPECT_EQ(g.Play.Narration.OpenShotNarrated, 0);
}

// A three waved off by a foul away from the ball: the shot is told and its result line left
// empty for the recorder, which writes the result there before the foul lines.
TEST_F(ThreePointShot, WavedOffThreeLeavesTheResultLineEmpty) {
  g.ResultCode = "F1";
  Script(rng, {{1, 20},                       // "fires a three"
               {2, 10},                       // no deep three
               {2, 4}, {3, 5}, {2, 2},        // no favourite, not another three, no pull-up
               {3, 3}, {100, 200}, {2, 20},   // no rainbow
               {2, 7},                        // no set-up
               {2, 10},                       // no prayer
               {3, 5}, {5, 20},               // no begging
               {2, 30}, {1, 4}, {1, 4}});     // no veteran remark
  DescribeThreePointShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore fires a three", "<tough shot>", ""}));
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 3);
  EXPECT_EQ(g.Play.ReactionToCallDue, 0);
}

TEST_F(ThreePointShot, HotShooterInOvertimeTakesTheLineBeforeTheResult) {
  g.Period = 5;                // overtime, the home side behind: no home sound
  g.Side(2).GameScores = 90;
  g.Side(1).GameScores = 92;
  g.Narration.CoverageWord = "LOOSE";
  shooter.Age = 35;
  shooter.Stats[2].FieldGoalsMade = 8;  // 24 points: 8 field goals, 6 of them threes, 2 free throws
  shooter.Stats[2].ThreesMade = 6;
  shooter.Stats[2].ThreesAttempted = 7;
  shooter.Stats[2].FieldGoalsAttempted = 14;
  g.Lines.OpenLine("Pryce passes to Dunmore");
  Script(rng, {{1, 20},
               {2, 10},                       // no deep three
               {2, 4}, {3, 5}, {2, 2}, {3, 3}, {100, 200}, {2, 20}, {2, 7},
               {1, 20}, {1, 4}, {1, 20}, {3, 5}, {1, 20},  // open: "shoots the wide open three"
               {2, 10},
               {9, 9}, {9, 10}, {2, 2},       // no swish
               {1, 3}, {1, 2},                // the streak: six made, at least 5 + 1
               {1, 5}, {1, 2}, {3, 3},
               {3, 10}, {3, 20},              // it replaces the tough-shot line; phrase 220, variant 3
               {3, 3}, {1, 3},                // not hot: too few field goals for the period
               {3, 5}, {5, 20},
               {1, 30}, {1, 4}, {1, 4}, {2, 10}});  // the old man
  DescribeThreePointShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce passes to Dunmore", "Dunmore shoots the wide open three",
                                  "Dunmore p220v3! (27)  [ev 3]", "the old man can still drain the three!"}));
  EXPECT_EQ(g.Play.Narration.OpenShotNarrated, 1);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 4);
}

TEST_F(ThreePointShot, ShortStyleWritesOnePlainResult) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  struct Case {
    const char* result;
    bool blocked;
    Lines lines;
  };
  const Case cases[] = {
      {"G3", false, {"Dunmore scores a three"}},
      {"G3F", false, {"Dunmore scores a three", "and he's fouled by Beckwith  [snd 2]"}},
      {"M3", true, {"Hollister blocks three by Dunmore"}},
      {"M3F", false, {"Dunmore misses a three", "but he's fouled by Beckwith  [snd 2]"}},
      {"F1", false, {""}},  // a waved-off three leaves its line for the recorder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    FreshLines(*s);
    g.Play.Narration = {};
    g.ResultCode = c.result;
    g.Play.ShotBlocked = c.blocked;
    DescribeThreePointShot(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
  }
}

}  // namespace
