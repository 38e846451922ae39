// Rebounds told draw by draw, against their exact lines.
#include <gtest/gtest.h>

#include "data/PlayerNames.h"
#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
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

// Neither team's crashing the boards is remarked.
void NoCrashRemarks(ScriptedRandom& rng) { Script(rng, {{2, 5}, {2, 2}, {2, 5}, {2, 2}}); }
// The opposing partner: the player at court position 3.
void PartnerAtThree(ScriptedRandom& rng) { Script(rng, {{1, 3}, {2, 2}, {2, 4}}); }

struct Rebound : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& center = SidePlayer(*s, 1, 5);  // Hollister
  PlayerRecord& forward = SidePlayer(*s, 2, 3);  // Lasko

  void SetUp() override {
    g.PlayKind = "INSIDE";
    g.ResultCode = "REB";
    TeamRecord& visitors = SideTeam(*s, 1);
    visitors.City = "Port Calder";
    visitors.Nickname = "Herons";
    TeamRecord& home = SideTeam(*s, 2);
    home.City = "Ashbury";
    home.Nickname = "Foxes";
    SettingsRecord& setup = s->settings.SettingsRecord;
    setup.SoundEffects = 1;
    setup.CrowdReactionVolume = 50;
    s->services.Narration.QueueLooseBallCrowdReaction = [](Session& session) { NarrationContext(session).Crowd(60); };
    s->services.Narration.DescribeReplayReview = [](Session& session) {
      NarrationContext n(session);
      n.Open("<review>");
      n.Side(0);
    };
    for (PlayerRecord* p : {&center, &forward}) {
      p->Stats[0].Games = 70;
      p->Stats[0].Rebounds = 200;
      p->Stats[2] = StatLine{};
      p->LastGameRebounds = 5;
      p->LastOpponent = "Herons";
    }
    g.Lines.OpenLine("Dunmore shoots");
    g.Lines.OpenLine("no good");
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  void ReboundBy(int side, int slot, int offensiveKind = 0) {
    g.Play.RebounderSide = static_cast<std::int16_t>(side);
    g.Play.RebounderSlot = static_cast<std::int16_t>(slot);
    g.Play.OffensiveReboundKind = static_cast<std::int16_t>(offensiveKind);
  }
};

TEST_F(Rebound, OffensiveReboundBeyondTheArc) {
  g.PlayKind = "THREE";
  ReboundBy(2, 3, 3);
  forward.Stats[2].Rebounds = 4;  // this one included
  NoCrashRemarks(rng);
  PartnerAtThree(rng);
  Script(rng, {{1, 20},                       // phrase 189
               {3, 3}, {2, 5}, {2, 3},        // not yet another, not "with the offensive rebound"
               {3, 5}});                      // no last-game remark
  DescribeRebound(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "no good",
                                  "rebounded beyond the arc by Lasko (4)  [ev 33, sp 33, crowd 60]"}));
  // The line check looks at the start of the padded spoken line only.
  EXPECT_EQ(Spoken(*s, 3), "rebounded by Lasko");
  EXPECT_EQ(g.Play.RebounderName, "Lasko");
  EXPECT_EQ(g.Play.Narration.ReboundFirstLine, 3);
}

TEST_F(Rebound, DefensiveTenthReboundMakesADoubleDoubleAndRecallsTheLastGameOnce) {
  ReboundBy(1, 5);
  center.Stats[0].Rebounds = 700;  // ten a game
  center.LastGameRebounds = 18;
  center.Stats[2].Rebounds = 10;
  center.Stats[2].FieldGoalsMade = 6;  // 12 points
  NoCrashRemarks(rng);
  PartnerAtThree(rng);
  Script(rng, {{12, 20}, {5, 10},             // "rebounded by"
               {1, 3}, {5, 10}, {1, 3}, {9, 10}, {2, 10},  // "grabs his 10th board"
               {5, 15},                       // no tap
               {3, 3}, {2, 5}, {1, 3},        // not yet another; not an offensive rebound
               {3, 5}, {1, 10},               // "he grabbed 18 last game"
               {1, 20}});                     // phrase 103
  DescribeRebound(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "no good", "Hollister grabs his 10th board  [ev 33, sp 33, side 1]",
                                  "he grabbed 18 last game against Herons (10)  [side 1]",
                                  "that's a double-double for Hollister  [side 1]"}));
  EXPECT_EQ(g.Player(1, 5).LastGameRemarked, 1);

  // His next rebound of the game: no second remark on the last game.
  FreshLines(*s);
  center.Stats[2].Rebounds = 11;
  NoCrashRemarks(rng);
  PartnerAtThree(rng);
  Script(rng, {{5, 20}, {5, 10}, {2, 20}, {2, 30},  // "with the rebound"
               {3, 3}, {2, 5}, {1, 3}});
  DescribeRebound(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Hollister with the rebound (11)  [ev 33, sp 33, side 1]"}));
}

TEST_F(Rebound, TeamReboundOutOfBoundsIsReviewedLate) {
  g.Play.TeamRebound = 1;
  ReboundBy(2, 0);
  g.Period = 4;
  g.GameClock = 900;
  s->league.RulesRecord.ReplayReviews = 1;
  NoCrashRemarks(rng);
  Script(rng, {{1, 20},                       // phrase 28
               {5, 10}, {2, 3},               // no detail of the miss
               {2, 3},                        // not into the stands
               {1, 2},                        // reviewed
               {2, 10}, {2, 2}, {1, 3},       // the first call goes the other way
               {1, 2}});                      // the final call by the nickname
  DescribeRebound(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "no good", "it bounces out of bounds  [snd 2]",
                                  "Port Calder ball  [side 1]", "<review>", "Foxes ball  [crowd 60]"}));
  EXPECT_EQ(g.Lines.LineSides[5], 0);  // the review's lines take no team's colours
  EXPECT_EQ(g.Play.Narration.PlayUnderReview, 1);
  EXPECT_EQ(g.PossessionSpeech, "Ashbury ball, ");
  EXPECT_EQ(g.Play.RebounderSide, 2);
}

TEST_F(Rebound, ShortStyleTellsTheBallOutOfBoundsOnALineOfItsOwn) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  g.Play.TeamRebound = 1;

  // An air ball out of bounds: the ball goes to the defense.
  g.Play.AirBall = 1;
  ReboundBy(2, 0);
  NoCrashRemarks(rng);
  Script(rng, {{1, 2}, {1, 20}, {1, 3},       // a battle, then ".."
               {8, 10},                       // "out of bounds"
               {2, 2}});
  DescribeRebound(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "no good", "there's a battle for the rebound", "..",
                                  "out of bounds  [ev 90, snd 2]", "Port Calder ball  [side 1]"}));
  EXPECT_EQ(g.Play.RebounderSide, 1);
  EXPECT_EQ(g.Lines.PlayByPlayAnimationCodes[5], 90);

  // A named rebounder keeps his line.
  FreshLines(*s);
  g.Play.Narration = {};
  g.Play.AirBall = 0;
  ReboundBy(2, 3);
  NoCrashRemarks(rng);
  Script(rng, {{2, 2}, {3, 10}, {2, 2}});
  DescribeRebound(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"rebounded by Lasko  [ev 33, sp 33]", "knocked out of bounds  [ev 90, snd 2]",
                                  "Ashbury ball  [crowd 60]"}));
}

// Two ways the narration ends without a rebounder's line of the usual kind: nobody secures
// the ball (a held ball: no rebounder, no crowd), and the shooter takes his own inside miss
// (nothing follows his line).
TEST_F(Rebound, HeldBallAndTheShootersOwnRebound) {
  PlayerRecord& shooter = SidePlayer(*s, 2, 5);  // Dunmore
  shooter.Stats[2] = StatLine{};
  shooter.Stats[2].Rebounds = 3;
  shooter.Stats[0].Games = 70;
  shooter.Stats[0].Rebounds = 200;
  struct Case {
    int slot, kind;
    std::initializer_list<Draw> draws;
    Lines lines;
  };
  const Case cases[] = {
      {0, 0,
       {{1, 3}, {1, 20},                      // a battle
        {2, 20},                              // no elbows
        {1, 10}, {1, 20},                     // "loose ball" takes its line
        {1, 3},                               // ".."
        {1, 3}, {1, 20}},                     // "there's a whistle"
       {"Dunmore shoots", "no good", "loose ball", "..  [snd 2]", "there's a whistle"}},
      {5, 1,
       {{1, 3}, {2, 2}, {2, 4},               // the partner
        {2, 20}, {2, 3}, {1, 20}},            // no battle, no "..": his own rebound
       {"Dunmore shoots", "no good", "Dunmore got his own rebound (3)  [ev 33, sp 33, crowd 60]"}},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    g.Play.Narration = {};
    g.Lines.OpenLine("Dunmore shoots");
    g.Lines.OpenLine("no good");
    ReboundBy(2, c.slot, c.kind);
    NoCrashRemarks(rng);
    Script(rng, c.draws);
    DescribeRebound(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
  }
}

TEST_F(Rebound, LooseBallFoulOnTheDefense) {
  g.ResultCode = "LOOSE-DEF";
  s->settings.SettingsRecord.SoundEffects = 0;
  ReboundBy(2, 3, 1);
  forward.Stats[2].Rebounds = 4;
  NoCrashRemarks(rng);
  PartnerAtThree(rng);
  Script(rng, {{5, 20}, {5, 10}, {2, 20}, {2, 30},  // "with the rebound"
               {3, 3}, {2, 5},                // not yet another
               {5, 10}, {2, 10}, {6, 10}});   // "loose ball foul", "over the back"
  DescribeRebound(*s);

  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "no good", "Lasko with the rebound (4)  [ev 33, sp 33]",
                                  "loose ball foul", "Beckwith over the back  [ev 11]"}));
  EXPECT_EQ(g.Play.ReactionToCallDue, 1);
}


// An air ball out of bounds goes to the defense: the rebounder told after it is the player of
// the side the ball went to, whatever name the narration began with (each draw's stream as it
// comes: the name does not hang on the draws).
TEST(ReboundOutOfBounds, NamesThePlayerOfTheSideTheBallWentTo) {
  for (const int slot : {3, 5}) {
    std::unique_ptr<Session> s = MakeNarrationGame();
    Game& g = s->game;
    g.PlayKind = "INSIDE";
    g.ResultCode = "REB";
    g.Lines.OpenLine("Dunmore shoots");
    g.Lines.OpenLine("no good");
    g.Play.TeamRebound = 1;
    g.Play.AirBall = 1;
    g.Play.RebounderSide = g.OffenseSide;
    g.Play.RebounderSlot = static_cast<std::int16_t>(slot);
    const int defense = g.DefenseSide;
    std::string before(RTrimView(SidePlayer(*s, g.OffenseSide, slot).ShortName));
    std::string after(RTrimView(SidePlayer(*s, defense, slot).ShortName));
    CompleteCutSurname(before);
    CompleteCutSurname(after);
    ASSERT_NE(before, after);
    DescribeRebound(*s);
    EXPECT_EQ(g.Play.RebounderSide, defense);
    EXPECT_EQ(g.Play.RebounderName, after) << "slot " << slot;
  }
}

}  // namespace
