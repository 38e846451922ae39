// Holding the ball, no fouls to give, and a possession that runs out.
#include <gtest/gtest.h>

#include "core/narration/CourtNames.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct ClockRemarks : ::testing::Test {
  std::unique_ptr<Session> s = MakeCourtGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;

  void SetUp() override {
    // The last period; Ashbury (on offense) trails Port Calder 88-90.
    g.Period = 4;
    g.GameClock = 40;
    g.ResultCode = "NOSHOT";
    g.PlayKind = "OUTSIDE";
    g.Side(2).GameScores = 88;
    g.Side(1).GameScores = 90;
    OpenForTheDescriber();
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The caller opens the line the describer writes on.
  void OpenForTheDescriber() { NarrationContext(*s).Open(); }
};

TEST_F(ClockRemarks, DribblingOutTheClockOrHoldingTheBall) {
  // In the final period always the ball handler.
  Phrase(rng, 1);
  rng.N(1, 10).N(1, 2);
  DescribeClockKilling(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore is dribbling out the clock"}));

  // Before it, a big man holding the ball is his team one time in ten; a guard one in twenty.
  g.Period = 2;
  SidePlayer(*s, 2, 5).PrimaryPosition = 5;
  Phrase(rng, 1);
  rng.N(1, 10).N(2, 2).N(5, 10);
  DescribeClockKilling(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Ashbury will just hold the ball"}));
  SidePlayer(*s, 2, 5).PrimaryPosition = 1;
  Phrase(rng, 1);
  rng.N(1, 10).N(2, 2);
  DescribeClockKilling(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore is dribbling out the clock"}));
  Phrase(rng, 1);
  rng.N(1, 10).N(1, 2).N(1, 10);
  DescribeClockKilling(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Ashbury is killing some clock"}));
}

TEST_F(ClockRemarks, TheDefenseCannotFoulOncePerGameInTheFinalPeriod) {
  g.Period = 3;
  for (int call = 0; call < 2; ++call) {
    rng.N(2, 10);
    DescribeCannotFoul(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{"Port Calder can't foul!"}));
  }
  g.Period = 4;
  rng.N(5, 10);
  Phrase(rng, 3);
  DescribeCannotFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Port Calder  p197v3!"}));
  EXPECT_EQ(g.CannotFoulRemarkFlags[1], 1);
  g.Lines.SetCurrent("");
  DescribeCannotFoul(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{""}));
}

TEST_F(ClockRemarks, NoShotForATrailingOffenseThatMayNotBeFouled) {
  g.Side(1).StealFoulFlags = 2;
  rng.N(3, 10);         // they won't get a shot off
  rng.N(4, 10);         // Port Calder can't foul
  Phrase(rng, 1);
  rng.N(2, 10).N(2, 10);  // no shot at the horn
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "they won't get a shot off!", "Port Calder is unable to foul!"}));
  EXPECT_EQ(g.LastShotRemarkMade, 1);

  // Once per game in the final period ...
  FreshLines(*s);
  OpenForTheDescriber();
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{""}));
  // ... unless the end-of-period announcer asks for it.
  g.Narration.LastShotRemarkAtPeriodEnd = 1;
  g.Side(1).StealFoulFlags = 0;
  rng.N(9, 10);
  Phrase(rng, 1);
  rng.N(2, 10).N(2, 10);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "they won't get the shot off!"}));
  // Nothing once the game's end is announced.
  g.PeriodEndRemarkFlags[0] = 1;
  FreshLines(*s);
  OpenForTheDescriber();
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{""}));
}

TEST_F(ClockRemarks, FarBehindTheCityWontTakeAShot) {
  g.Side(1).GameScores = 96;
  rng.N(5, 10).N(7, 10);
  rng.N(2, 10).N(2, 10);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "Ashbury won't take a shot", ".."}));
}

TEST_F(ClockRemarks, AheadTheClockIsKilled) {
  g.Side(2).GameScores = 92;
  Phrase(rng, 1);
  rng.N(3, 10).N(2, 2);
  rng.N(2, 10).N(2, 10);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "Dunmore is dribbling out the clock", ""}));
  EXPECT_EQ(g.LastShotRemarkMade, 0);
}

// Burning the clock while behind: the clock-killing remark's draws are made, but the side behind
// won't get a shot off rather than dribble the clock out.
TEST_F(ClockRemarks, BehindTheClockRunsOutOnTheOffense) {
  g.PlayKind = "BURN";
  Phrase(rng, 1);
  rng.N(3, 10).N(2, 2);
  rng.N(2, 10).N(2, 10);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"..", "Ashbury won't get a shot off", ""}));
}

TEST_F(ClockRemarks, AShotAtTheHornThatIsReviewedAndWavedOff) {
  // From the end-of-period announcer after a move-up, earlier in the game.
  g.Period = 2;
  g.ResultCode = "MOVE-UP";
  g.PlayKind = "THREE";
  s->league.RulesRecord.ReplayReviews = 1;
  SidePlayer(*s, 2, 5).Stats[2].FieldGoalsMade = 5;  // 10 points so far
  rng.N(1, 10);
  rng.N(2, 10).N(1, 10);  // the horn: on the review chance
  rng.N(4, 10);           // "at the buzzer"
  Phrase(rng, 1);         // good
  rng.N(2, 2);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "at the buzzer  [snd 22]", "..", "good (13)  [ev 3]", "..",
                                  "this one will be reviewed", "..", "..", "and it will be waved off"}));
  EXPECT_EQ(BallPositions(*s), (std::vector<std::string>{"2:5", "3:6"}));
  EXPECT_EQ(p.Narration.BuzzerShotNarrated, 1);
  EXPECT_EQ(p.Narration.ShotGoodNarrated, 1);

  // Without reviews the basket is simply waved off; a "NOSHOT" never gets this far.
  s->league.RulesRecord.ReplayReviews = 0;
  FreshLines(*s);
  p.Narration = {};
  OpenForTheDescriber();
  rng.N(1, 10);
  rng.N(1, 10).N(2, 10).N(3, 10);
  Phrase(rng, 1);
  rng.N(1, 2);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s),
            (Lines{"Dunmore shoots", "at the buzzer  [snd 22]", "..", "good", "but it's being waved off"}));

  g.ResultCode = "NOSHOT";
  FreshLines(*s);
  OpenForTheDescriber();
  rng.N(1, 10);
  rng.N(1, 10).N(1, 10);
  DescribeLastShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"they won't get a shot off"}));
}

}  // namespace
