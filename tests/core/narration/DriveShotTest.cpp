// Drives to the basket told draw by draw, against their exact lines.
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

// The three dunk tests of a drive, none passing.
void NoDunkTests(ScriptedRandom& rng) {
  Script(rng, {{5, 10}, {5, 10}, {5, 10}, {10, 30}, {3, 7}, {3, 7}, {5, 10}, {1, 40}, {10, 30}, {3, 7}, {3, 7},
               {5, 10}});
}

// A defender chosen with the first draws (position 4 beats the center), then nine tries that
// change nothing.
void ChooseDefenderAtFour(ScriptedRandom& rng) {
  Script(rng, {{1, 5}, {4, 5}, {5, 5}});
  for (int k = 0; k < 9; ++k) Script(rng, {{1, 5}, {1, 5}});
}

struct DriveShot : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);

  void SetUp() override {
    g.PlayKind = "DRIVE";
    shooter.DunkRating = 3;
    shooter.SeasonYear = 2020;
    shooter.RealInsidePct = 50;
    shooter.FavoriteShotIndex = 0;
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far
    shooter.Stats[2].FreeThrowsMade = 2;
    const int insideDefense[6] = {0, 3, 3, 3, 9, 8};
    for (int slot = 1; slot <= 5; ++slot) {
      SidePlayer(*s, 1, slot).DefenseInsideRating = static_cast<std::uint8_t>(insideDefense[slot]);
      SidePlayer(*s, 1, slot).DefenseOutsideRating = 8;
    }
    g.Player(2, 5).ShotLocationWords = "in the lane";
    g.Side(2).GameScores = 60;
    g.Side(1).GameScores = 50;
    g.Lines.OpenLine("Dunmore drives the lane");
  }
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(DriveShot, MadeAndFouledDriveRunsIntoTheFouler) {
  g.ResultCode = "GF";
  NoDunkTests(rng);
  Script(rng, {{2, 10}, {4, 10},              // contact: "he ran into" the fouler
               {50, 100},                     // no flop
               {1, 3}, {1, 10}, {1, 2}, {1, 10}});  // no inside player: never cut off
  for (int k = 0; k < 21; ++k) rng.N(1, 5);   // the weak-defense defender, chosen and not used
  Script(rng, {{1, 20}, {2, 3}, {1, 20},      // "lays it up", then named after the contact
               {5, 50}, {2, 3}, {2, 3}, {5, 20}, {5, 9}, {2, 3},
               {3, 3}, {5, 10}, {1, 20},      // the make told as "with the layup"
               {2, 3}, {2, 2},                // no squeak or dribble
               {1, 3},                        // no floor line after contact
               {5, 10}, {10, 100}, {1, 20},   // "off the glass and in"
               {3, 6},                        // the spoken line
               {2, 500}, {1, 4},              // no joke
               // the shooting foul
               {5, 10}, {1, 20}, {3, 5}, {50, 100}, {5, 10}, {5, 10}, {3, 5}, {2, 2},
               {5, 50}});
  DescribeDriveShot(*s);

  EXPECT_EQ(PlayLines(*s),
            (Lines{"Dunmore drives the lane", "he ran into Beckwith  [snd 51]", "Dunmore with the layup",
                   "off the glass and in (12)  [ev 2, sp 2]", "and he's fouled by Beckwith!  [ev 11, snd 2]",
                   "<reaction>"}));
  EXPECT_EQ(Spoken(*s, 4), "Dunmore scores on a lay up");
  EXPECT_EQ(BallPositions(*s), (Lines{"4:6"}));
  EXPECT_EQ(g.Play.Narration.DriveContact, 1);
  EXPECT_EQ(g.Play.Narration.DriveCutOff, 0);
  EXPECT_EQ(g.Play.LayupNarrated, 1);
}

TEST_F(DriveShot, MissedDriveCutOffByTheHelpDefenderEndsInAPullUp) {
  g.ResultCode = "M";
  g.Player(2, 4).ShotKinds = 1;  // two inside players, the shooter one of them
  g.Player(2, 5).ShotKinds = 1;
  NoDunkTests(rng);
  Script(rng, {{50, 100},                     // the miss cancels nothing here
               {5, 20},                       // no contact
               {2, 3}, {5, 10}, {1, 2}, {1, 10}, {3, 10}});  // cut off
  ChooseDefenderAtFour(rng);
  Script(rng, {{5, 10},                       // "cut off by"
               {1, 2}, {1, 2}, {1, 10}});     // "is tough to drive on"
  ChooseDefenderAtFour(rng);                  // the weak-defense defender: no remark after a cut-off
  Script(rng, {{6, 10}, {2, 10},              // "pulls up and shoots"
               {2, 3}, {2, 2}, {5, 20},       // no floor line
               {8, 10}, {2, 20},              // phrase 63, variant 2
               {5, 1000}, {1, 3},             // no air ball; no blown layup after a pull-up
               {1, 5}, {1, 4}, {3, 7},        // "tough defense by"
               {5, 50}});
  DescribeDriveShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore drives the lane", "cut off by Beckwith", "Beckwith is tough to drive on",
                                  "Dunmore pulls up and shoots", "p63v2  [ev 220, sp 220]",
                                  "tough defense by Hollister"}));
  EXPECT_EQ(Spoken(*s, 5), "Dunmore missed from in the lane");
  EXPECT_EQ(g.Play.Narration.DriveCutOff, 1);
  EXPECT_EQ(g.Play.Narration.PullUpShotNarrated, 1);
  EXPECT_EQ(g.Play.LayupNarrated, 0);
  // The cut-off jumper stops short: the ball is never marked at the basket.
  EXPECT_EQ(BallPositions(*s), Lines{});
}

TEST_F(DriveShot, DunkPosterizesTheDefenderAndCountsOnce) {
  shooter.DunkRating = 9;
  const std::int16_t seasonDunks = shooter.Stats[1].Dunks, gameDunks = shooter.Stats[2].Dunks;
  Script(rng, {{3, 10}, {3, 10}, {2, 10},     // the first test makes it a dunk
               {10, 30}, {3, 7}, {3, 7}, {5, 10}, {1, 40}, {10, 30}, {3, 7}, {3, 7}, {5, 10},
               {3, 6},                        // the spoken line
               {1, 10}, {1, 3}, {1, 20}, {5, 9}, {5, 10},  // "he posterized"
               {1, 10}, {1, 3}, {2, 10},      // the home crowd, ten points up
               {5, 50}});
  DescribeDriveShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore drives the lane", "<dunk> (12)  [ev 2, sp 2, snd 8]",
                                  "he posterized Hollister!", "and this place is going crazy!"}));
  EXPECT_EQ(Spoken(*s, 2), "Dunmore scores on a dunk");
  EXPECT_TRUE(g.Play.DunkShot);
  EXPECT_EQ(shooter.Stats[1].Dunks, seasonDunks + 1);
  EXPECT_EQ(shooter.Stats[2].Dunks, gameDunks + 1);
}

TEST_F(DriveShot, ShortStyleWritesOnePlainResult) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  struct Case {
    const char* result;
    bool blocked;
    Lines lines;
  };
  const Case cases[] = {
      {"G", false, {"Dunmore scores on a drive"}},
      {"GF", false, {"Dunmore scores on a drive", "and he's fouled by Beckwith"}},
      {"M", true, {"Hollister blocks drive shot by Dunmore"}},
      {"MF", false, {"Dunmore misses on a drive", "but he's fouled by Beckwith"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    FreshLines(*s);
    g.ResultCode = c.result;
    g.Play.ShotBlocked = c.blocked;
    DescribeDriveShot(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
  }
}

}  // namespace
