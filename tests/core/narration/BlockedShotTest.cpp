// The block of a missed shot.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct BlockedShot : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayerRecord& blocker = SidePlayer(*s, 1, 5);

  void SetUp() override {
    g.ResultCode = "M";
    g.Play.ShotBlocked = true;
    s->settings.SettingsRecord.GameStatsInPlayByPlay = 0;
    blocker.DefenseInsideRating = 4;  // no shot-blocker remark
    NarrationContext(*s).Open("Dunmore shoots");
    NarrationContext(*s).Open();  // the line the block fills
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The draws after the block line when nothing more is said.
  void QuietEnd() { rng.N(2, 10).N(5, 5).N(2, 3).N(1, 3).N(50, 100).N(2, 1000); }
};

TEST_F(BlockedShot, IsToldOncePerPlay) {
  rng.N(2, 10).N(2, 5).N(5, 10);  // "blocked by"
  QuietEnd();
  DescribeBlockedShot(*s);
  const Lines once = PlayLines(*s);
  EXPECT_EQ(once, (Lines{"Dunmore shoots", "blocked by Hollister  [ev 22, sp 22]"}));
  NarrationContext(*s).Open();
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "blocked by Hollister  [ev 22, sp 22]", ""}));
}

TEST_F(BlockedShot, ALobFinishIsNeverBlocked) {
  g.Play.LobPlay = 1;
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", ""}));
  EXPECT_FALSE(g.Play.ShotBlocked);
  EXPECT_EQ(g.Play.BlockerSlot, 0);
  EXPECT_EQ(g.Play.Narration.BlockNarrated, 1);
}

TEST_F(BlockedShot, TheShortStyleAddsOnePlainLine) {
  s->settings.SettingsRecord.PlayByPlayStyle = 1;
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "", "blocked by Hollister"}));
}

TEST_F(BlockedShot, AThreeIsOnlyEverTouchedAndAnUglyShotMovesTheMarksDown) {
  g.PlayKind = "THREE";
  s->settings.SettingsRecord.GameStatsInPlayByPlay = 1;
  blocker.Stats[2].Blocks = 0;
  rng.N(2, 10).N(2, 5);
  rng.N(4, 10).N(1, 100);  // "tipped by", then "ugly shot!"
  rng.N(2, 10).N(5, 5);    // no drive remark
  rng.N(1, 10);            // the three-point text
  rng.N(2, 3).N(1, 3).N(50, 100).N(2, 1000);
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "ugly shot!", "Hollister deflected it! (1)  [ev 22, sp 22]"}));
  EXPECT_EQ(g.Play.CleanBlock[0], 0);
}

TEST_F(BlockedShot, AHomeDefenderMayGoByHisNickname) {
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  FreshLines(*s);
  NarrationContext(*s).Open("Dunmore shoots");
  NarrationContext(*s).Open();
  g.Play.BlockerSlot = 3;
  g.Play.BlockerName = "Lasko";
  s->Rosters[2].PlayerNicknames[3] = "The Wall";
  rng.N(1, 10).N(1, 5);  // the nickname wins over the full name
  rng.N(7, 10).N(2, 20).N(1, 10).N(2, 10).N(2, 10);  // phrase 4 (variant 2), "got a piece of it!"
  rng.N(1, 2).N(1, 4).N(1, 3);
  QuietEnd();
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "The Wall got a piece of it!  [ev 22, sp 22]"}));
  EXPECT_EQ(Spoken(*s, 2), "Lasko blocked the shot by Dunmore");
  EXPECT_EQ(g.Play.CleanBlock[0], 0);
}

TEST_F(BlockedShot, AFastBreakBlockFromBehindIsAChaseDown) {
  g.PlayKind = "FASTBREAK";
  rng.N(2, 10).N(2, 5);
  rng.N(2, 10).N(1, 20);           // "blocks it!" (phrase 5) ...
  rng.N(2, 10).N(1, 2).N(5, 10);   // ... from behind on a fast break
  rng.N(1, 2).N(7, 10);            // the chase-down, one draw not used
  QuietEnd();
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "chase down block by Hollister!  [ev 22, sp 22]"}));
  EXPECT_EQ(g.Play.CleanBlock[0], 0);
}

TEST_F(BlockedShot, ATallShotBlockerEarnsHisRemarkAndADriveIsSentBack) {
  g.PlayKind = "DRIVE";
  blocker.DefenseInsideRating = 9;
  blocker.Stats[0].Blocks = 150;
  rng.N(2, 10).N(2, 5).N(5, 10);                   // "blocked by"
  rng.N(1, 10).N(3, 5).N(1, 20);                   // sent back air mail (phrase 125)
  rng.N(1, 3).N(2, 3).N(40, 100).N(2, 10);         // "he won't let much by him!"
  rng.N(2, 1000);
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Dunmore shoots", "Hollister sends it back air mail!  [ev 22, sp 22]",
                                  "he won't let much by him!"}));
  EXPECT_EQ(g.Play.CleanBlock[0], 1);

  // One inch shorter, never.
  g.Play.Narration = {};
  blocker.HeightFeet = 6;
  blocker.HeightInches = 9;
  FreshLines(*s);
  NarrationContext(*s).Open();
  rng.N(2, 10).N(2, 5).N(5, 10).N(2, 10).N(3, 5);
  rng.N(1, 3).N(1, 3).N(1, 100).N(2, 1000);
  DescribeBlockedShot(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"blocked by Hollister  [ev 22, sp 22]"}));
}

}  // namespace
