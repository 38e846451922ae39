// Free throws told draw by draw, against their exact lines.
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

struct FreeThrows : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);

  void SetUp() override {
    g.PlayKind = "SHOOT2";
    g.ResultCode = "FTM";
    g.FreeThrowsAwarded = 2;
    g.FreeThrowsTaken = 0;
    s->settings.SettingsRecord.NarrateShotResults = 1;
    TeamRecord& home = SideTeam(*s, 2);
    home.City = "Ashbury";
    home.Nickname = "Foxes";
    shooter.Stats[0].FreeThrowsAttempted = 100;  // an .800 shooter
    shooter.Stats[0].FreeThrowsMade = 80;
    shooter.Stats[1].FreeThrowsAttempted = 40;   // .750 in the replay season
    shooter.Stats[1].FreeThrowsMade = 30;
    shooter.Stats[2] = StatLine{};
    shooter.Stats[2].FieldGoalsMade = 4;  // 10 points in the game so far, no miss at the line
    shooter.Stats[2].FreeThrowsAttempted = 2;
    shooter.Stats[2].FreeThrowsMade = 2;
    shooter.FreeThrowStreak = 0;
    g.QuickPassTarget = 3;  // a leftover of the last play call
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The first of two made, told folded into the shot line: "Dunmore knocks down the first one".
  void ScriptFoldedMake() {
    Script(rng, {{3, 10},                       // "made the"
                 {2, 2},                        // no swish
                 {2, 2}});                      // no step to the line: the wrong man is not drawn...
    rng.U(0.5f);
    Script(rng, {{3, 500},                      // ...the shooter is too good for that
                 {2, 3}, {5, 20},               // no season percentage
                 {1, 20}, {2, 2}, {2, 3},
                 {5, 10},
                 {5, 10},                       // the spoken make
                 {30, 50},                      // "good"...
                 {1, 3}, {2, 10}, {1, 3}});     // ...folded: "knocks down the first one"
  }
};

TEST_F(FreeThrows, MissedFirstRetakenAfterALaneViolationThenMade) {
  Script(rng, {{5, 10},                       // the summary's unused draw
               {1, 2}, {1, 20}, {2, 3},       // he steps to the line
               {1, 3}, {1, 2}, {2, 2},        // for the Foxes (a nickname of its own)
               {1, 3}, {5, 20}, {1, 10},      // his season percentage
               {1, 20}, {2, 2}, {2, 3},       // the shot line, not the ordinal wording
               {5, 10},                       // not the intentional miss
               {2, 2}, {1, 2},                // no folded miss (it is the first, not the second)
               {30, 100}, {1, 20}, {5, 20},   // "off the rim"
               {1, 200}, {2, 2}, {1, 20},     // a lane violation on the defense: "there's a whistle"
               {2, 2}, {2, 10}});             // at position 5
  DescribeFreeThrows(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore steps to the line for the Foxes", "shooting .750 from the line",
                                  "Dunmore shoots the free throw  [snd 7]", "off the rim  [ev 221, sp 55, snd 7]",
                                  "there's a whistle  [snd 2]", "..",
                                  "Hollister is called for a lane violation  [side 1]",
                                  "Dunmore will get another chance"}));
  EXPECT_EQ(Spoken(*s, 4), "Dunmore missed the free throw");
  EXPECT_EQ(g.Lines.Text(0), "Dunmore missed the first");  // the summary, on the unshown line
  EXPECT_EQ(g.FreeThrowText, "Dunmore missed the free throw");
  EXPECT_EQ(g.Play.DefensiveLaneViolation, 1);
  EXPECT_EQ(g.Play.OffensiveLaneViolation, 0);
  EXPECT_EQ(g.FreeThrowsTaken, 0);  // shot again as the first
  EXPECT_EQ(g.QuickPassTarget, 0);
  EXPECT_EQ(BallPositions(*s), (Lines{"2:5", "4:6"}));

  // The retaken attempt goes in, folded into the shot line, and the streak is remarked.
  FreshLines(*s);
  g.Play.Narration = {};
  g.ResultCode = "FTG";
  shooter.FreeThrowStreak = 14;
  ScriptFoldedMake();
  Script(rng, {{5, 200},                      // no lane violation
               {1, 10}, {7, 10}});            // 14 straight
  DescribeFreeThrows(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore knocks down the first one (11)  [ev 1, sp 55, snd 7]",
                                  "that's 14 straight for Dunmore"}));
  EXPECT_EQ(Spoken(*s, 1), "Dunmore knocks down the first one");
  EXPECT_EQ(g.Lines.Text(0), "Dunmore made the first");
  EXPECT_EQ(g.FreeThrowsTaken, 1);
  EXPECT_EQ(g.Play.DefensiveLaneViolation, 0);
}

// A make wiped away by the shooting side's lane violation: the point told with it goes too.
TEST_F(FreeThrows, AMakeWipedAwayTakesItsPointBack) {
  g.ResultCode = "FTG";
  ScriptFoldedMake();
  Script(rng, {{1, 200}, {1, 2}, {1, 20},     // a lane violation on the shooting side
               {2, 2}, {5, 10}});             // at position 5: "a lane violation is called on"
  DescribeFreeThrows(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore knocks down the first one  [ev 1, sp 55, snd 7]", "there's a whistle  [snd 2]",
                                  "..", "a lane violation is called on Lasko", "that one will be wiped away"}));
  EXPECT_EQ(g.Play.OffensiveLaneViolation, 1);
}

TEST_F(FreeThrows, SummaryReplacesTheLineAtTheCountInTheShortStyle) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  g.ResultCode = "FTG";
  g.FreeThrowsTaken = 1;
  g.Lines.OpenLine("Beckwith fouls Dunmore");
  Script(rng, {{1, 10},                       // "hit the"
               {1, 2}});                      // a swish
  DescribeFreeThrows(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore hit the second", "Dunmore makes the free throw  [snd 9]"}));
  EXPECT_EQ(BallPositions(*s), (Lines{"2:5", "3:6"}));
  EXPECT_EQ(g.FreeThrowsTaken, 1);  // the short style counts no attempt
  EXPECT_EQ(g.FreeThrowText, "Dunmore made the free throw");
}

TEST_F(FreeThrows, IntentionalMissIsToldAsIntended) {
  g.PlayKind = "SHOOT1";
  g.FreeThrowsAwarded = 1;
  g.IntentionalMissFT = 1;
  struct Case {
    int intentionalDraw;
    std::initializer_list<Draw> rest;
    Lines lines;
  };
  const Case cases[] = {
      {3, {{5, 10}}, {"Dunmore shoots the free throw  [snd 7]", "hard off the front of the rim  [ev 221, sp 55]"}},
      // One time in ten the shot is told as a plain miss, owned up to afterwards.
      {10, {{1, 200}, {1, 10}}, {"Dunmore shoots the free throw  [snd 7]", "  [ev 221]", "that was intentional"}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    g.Play.Narration = {};
    g.FreeThrowsTaken = 0;
    Script(rng, {{5, 10}, {1, 2}});
    rng.U(0.5f);
    Script(rng, {{2, 500}, {2, 3}, {1, 20}, {1, 20}, {1, 2}, {1, 3}});
    rng.N(c.intentionalDraw, 10);
    for (const Draw& d : c.rest) rng.N(d.value, d.n);
    DescribeFreeThrows(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
  }
  EXPECT_EQ(g.Play.DefensiveLaneViolation, 0);
}

}  // namespace
