// Fast-break shots told draw by draw, against their exact lines.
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

// The easy-layup decision of a break with as many defenders back as attackers: no easy layup.
void NotEasy(ScriptedRandom& rng) { Script(rng, {{5, 10}, {5, 20}, {5, 1000}, {1, 4}}); }
// The dunk decision's five rules; `lob` only names the outcome (the lob rule draws nothing).
void DunkRules(ScriptedRandom& rng) {
  Script(rng, {{5, 10}, {5, 10}, {5, 10}, {1, 3}, {2, 3}, {5, 10}, {5, 10}, {1, 8}, {3, 3}});
}

// The shooting foul on a made shot, told plainly.
void PlainAndOne(ScriptedRandom& rng) {
  Script(rng, {{5, 10}, {1, 20}, {3, 5}, {50, 100}, {5, 10}, {5, 10}, {3, 5}, {2, 2}});
}

struct FastbreakShot : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);

  void SetUp() override {
    g.PlayKind = "FASTBREAK";
    g.Play.FastbreakAttackers = 2;
    g.Play.FastbreakDefenders = 2;
    shooter.DunkRating = 3;
    shooter.FastbreakRating = 6;
    shooter.OutsideRating = 5;
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far
    shooter.Stats[2].FreeThrowsMade = 2;
    g.Player(2, 5).ShotLocationWords = "in the lane";
  }
  void TearDown() override { rng.ExpectAllUsed(); }
};

TEST_F(FastbreakShot, AlleyOopDunkNamesThePasserAndCountsInThePaint) {
  g.Play.LobPlay = 1;
  g.Play.AssistedShot = true;
  shooter.DunkRating = 8;
  g.Lines.OpenLine("Pryce with the ball");
  g.Lines.OpenLine("ahead to Dunmore");
  NotEasy(rng);
  DunkRules(rng);  // the lob makes it a dunk
  Script(rng, {{1, 2}, {1, 5}, {2, 2}, {2, 4},  // the lob is named
               {3, 3}, {4, 10},               // "with the alley-oop to"
               {3, 6},                        // the spoken line
               {5, 50}});
  DescribeFastbreakShot(*s);

  // The alley-oop line takes the passer's line, the dunk the pass line.
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce with the alley-oop to Dunmore", "<dunk> (12)  [ev 2, sp 2, snd 8]"}));
  EXPECT_EQ(Spoken(*s, 2), "Dunmore scores on a dunk");
  EXPECT_EQ(BallPositions(*s), (Lines{"2:5", "3:6"}));
  EXPECT_EQ(g.Play.Narration.LobNarrated, 1);
  EXPECT_TRUE(g.Play.DunkShot);
  EXPECT_EQ(g.Side(2).FastBreakPaintPoints, 2);
  EXPECT_EQ(g.Play.Narration.DunkCounted, 1);
}

TEST_F(FastbreakShot, FouledEasyLayupIsToldWithItsResultAndTheFoul) {
  g.ResultCode = "GF";
  g.Play.Narration.ShooterAloneOnBreak = 1;
  g.Lines.OpenLine("Pryce with the ball");
  g.Lines.OpenLine("to Dunmore all alone!");
  NotEasy(rng);
  DunkRules(rng);
  Script(rng, {{1, 20}, {2, 3},               // "lays it up"
               {3, 10}, {1, 20},              // folded: "lays it up and in"
               {3, 6}});
  PlainAndOne(rng);
  rng.N(1, 50);  // the rare reaction draw: an easy layup adds none of its own
  DescribeFastbreakShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce with the ball", "to Dunmore all alone!", "lays it up and in (12)  [ev 2, sp 2]",
                                  "and he's fouled by Beckwith!  [ev 11, snd 2]", "<reaction>"}));
  EXPECT_EQ(Spoken(*s, 3), "Dunmore scores on a lay up");
  EXPECT_EQ(g.Side(2).FastBreakPaintPoints, 2);
  EXPECT_EQ(g.Play.ReactionToCallDue, 1);
}

TEST_F(FastbreakShot, PlainEasyLayupEndsWithoutTheTail) {
  g.ResultCode = "M";
  g.Play.Narration.ShooterAloneOnBreak = 1;
  g.Lines.OpenLine("to Dunmore all alone!");
  NotEasy(rng);
  DunkRules(rng);
  Script(rng, {{50, 100},                     // no dunk to cancel
               {2, 20}, {2, 3},               // phrase 47, variant 2
               {1, 20}, {1, 20}});            // "no good", "blows the layup!"
  DescribeFastbreakShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"to Dunmore all alone!", "p47v2", "no good",
                                  "blows the layup!  [ev 220, sp 220]"}));
  EXPECT_EQ(g.Play.ReactionToCallDue, 0);
}

TEST_F(FastbreakShot, PullUpJumperMadeRewritesThePullUpLine) {
  g.Lines.OpenLine("Pryce ahead to Dunmore");
  NotEasy(rng);
  DunkRules(rng);
  Script(rng, {{2, 15},                       // the short call name
               {5, 10}, {2, 10}, {10, 10}, {1, 3}, {5, 10},  // the pull-up jumper
               {4, 4},                        // not told as a layup
               {1, 3}, {2, 2},                // the squeak
               {70, 100}, {1, 20}, {1, 2}, {1, 10},  // "good", then "pulls up and nails it"
               {5, 50}});
  DescribeFastbreakShot(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce ahead to Dunmore", "Dunmore pulls up and nails it (12)  [ev 2, snd 3]"}));
  EXPECT_EQ(g.Play.Narration.ShotTypeText, " pull up three ");
  EXPECT_EQ(g.Play.Narration.PullUpShotNarrated, 1);
  // A jumper is no basket at the rim.
  EXPECT_EQ(g.Side(2).FastBreakPaintPoints, 0);
}

TEST_F(FastbreakShot, ShortStyleWritesOnePlainResult) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  struct Case {
    const char* result;
    bool blocked;
    Lines lines;
  };
  const Case cases[] = {
      {"G", false, {"Dunmore scores on a fastbreak"}},
      {"GF", false, {"Dunmore scores on a fastbreak", "and he's fouled by Beckwith"}},
      {"M", true, {"Hollister blocks fastbreak shot by Dunmore"}},
      {"MF", false, {"Dunmore misses on a fastbreak", "but he's fouled by Beckwith"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    FreshLines(*s);
    g.ResultCode = c.result;
    g.Play.ShotBlocked = c.blocked;
    DescribeFastbreakShot(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
  }
}

}  // namespace
