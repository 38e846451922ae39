#include <gtest/gtest.h>

#include "engine/GameCode.h"
#include "engine/PlayByPlay.h"

using namespace zo;

TEST(GameCode, ComparesAsExactTextAndKeepsLongestCode) {
  GameCode code = "OFFENSE-BASKET-INTERFERENCE";
  EXPECT_EQ(code, "OFFENSE-BASKET-INTERFERENCE");
  EXPECT_FALSE(code == "OFFENSE");
  code = "G3F";
  EXPECT_TRUE(code.starts_with("G"));
  EXPECT_TRUE(code.ends_with("F"));
  EXPECT_TRUE(code.IsOneOf({"G", "G3F"}));
  EXPECT_FALSE(code.IsOneOf({"G", "G3"}));
  EXPECT_EQ(GameCode(), "");
  EXPECT_TRUE(GameCode().empty());
}

TEST(PlayByPlayBuffer, OpensFiftyLinesAndNeverWritesPastThem) {
  PlayByPlayBuffer b;
  for (int n = 1; n <= 50; ++n) EXPECT_EQ(b.OpenLine("line " + std::to_string(n)), n);
  EXPECT_EQ(b.OpenLine("line 51"), 0);  // full: goes to the never-shown entry 0
  EXPECT_EQ(b.Current(), 0);
  EXPECT_EQ(b.PlayByPlayLineCount, 50);
  EXPECT_EQ(b.Text(50), "line 50");
  b.SetCurrent("still hidden");
  EXPECT_EQ(b.Text(50), "line 50");
}

TEST(PlayByPlayBuffer, ClearingGroupsLeavesTheOthers) {
  PlayByPlayBuffer b;
  int n = b.OpenLine("a");
  b.LineSoundCodes[n] = 2;
  b.LineEventCodes[n] = 11;
  b.PlayByPlayAnimationCodes[n] = 90;
  b.BallPosition(-1) = 3;
  b.BallPosition(n + 1) = 6;
  b.ClearLines();
  EXPECT_EQ(b.PlayByPlayLineCount, 0);
  EXPECT_EQ(b.Text(1), "");
  EXPECT_EQ(b.LineEventCodes[1], 0);
  EXPECT_EQ(b.BallPosition(-1), 0);
  EXPECT_EQ(b.BallPosition(2), 0);
  EXPECT_EQ(b.LineSoundCodes[1], 2);  // the play runner clears the sounds itself
  EXPECT_EQ(b.PlayByPlayAnimationCodes[1], 90);
  b.SetLineSides(2);
  EXPECT_EQ(b.LineSides[0], 0);
  EXPECT_EQ(b.LineSides[30], 2);
  EXPECT_EQ(b.LineSides[31], 0);
  b.ClearAll();
  EXPECT_EQ(b, PlayByPlayBuffer{});
}
