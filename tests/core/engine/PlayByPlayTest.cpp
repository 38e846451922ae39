#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <string_view>

#include "session/GameCode.h"
#include "session/PlayByPlay.h"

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

// Equal only as whole texts, whichever way the other text comes (a literal, a pointer, a view),
// also where a shorter code was written over a longer one.
TEST(GameCode, EqualsOnlyTheWholeText) {
  struct Case {
    const char* code;
    const char* other;
    bool equal;
  };
  const Case cases[] = {
      {"OFFENSE", "OFFENSE", true},       {"OFFENSE", "OFFENSF", false}, {"OFFENSE", "OFFENS", false},
      {"OFFENSE", "OFFENSE-1", false},   {"OFF", "OFFENSE", false},     {"", "", true},
      {"", "G", false},                  {"G", "", false},              {"FT1", "FT2", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " / " + c.other);
    GameCode code = "OFFENSE-BASKET-INTERFERENCE";  // longer bytes left behind the shorter code
    code = c.code;
    const std::string other = c.other;
    EXPECT_EQ(code == c.other, c.equal);
    EXPECT_EQ(code == std::string_view(other), c.equal);
    EXPECT_EQ(code == GameCode(other), c.equal);
    EXPECT_EQ(code.IsOneOf({"X", std::string_view(other)}), c.equal);
  }
  GameCode code = "OFFENSE";
  code = "OFF";
  EXPECT_TRUE(code == "OFF");
  EXPECT_FALSE(code == "OFFENSE");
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

// Clearing empties the text and spoken text of every line opened since the last clearing,
// also lines taken back, dropped or left behind when the count was set back without one.
TEST(PlayByPlayBuffer, ClearingEmptiesEveryLineOpenedSinceTheLast) {
  struct Case {
    const char* what;
    int opened;     // lines opened first
    int countBack;  // the count set back to this (-1: left)
    int reopened;   // lines opened after that
    int takenBack;  // lines then taken back
  };
  const Case cases[] = {
      {"nothing opened", 0, -1, 0, 0},
      {"a few lines", 3, -1, 0, 0},
      {"a line or two more than most plays", 9, -1, 0, 0},
      {"the count set back, fewer lines opened again", 7, 0, 2, 0},
      {"lines taken back", 5, -1, 0, 3},
      {"a full buffer and its overflow entry", 52, -1, 0, 0},
      {"set back after a full buffer", 50, 0, 1, 1},
  };
  for (const Case& c : cases) {
    PlayByPlayBuffer b;
    auto open = [&b](int n) {
      for (int k = 0; k < n; ++k) {
        b.OpenLine("line text that is long enough to leave the small buffer");
        b.PlayByPlaySpeechLines[static_cast<std::size_t>(b.Current())] = "spoken";
      }
    };
    open(c.opened);
    if (c.countBack >= 0) b.PlayByPlayLineCount = static_cast<std::int16_t>(c.countBack);
    open(c.reopened);
    for (int k = 0; k < c.takenBack; ++k) b.TakeBackLine();
    EXPECT_EQ(b.HighestLineOpened(), std::min(c.opened, PlayByPlayBuffer::kMaxLines)) << c.what;
    b.ClearLines();
    EXPECT_EQ(b.HighestLineOpened(), 0) << c.what;
    for (int line = 0; line <= PlayByPlayBuffer::kMaxLines; ++line) {
      EXPECT_EQ(b.Text(line), "") << c.what << ", line " << line;
      EXPECT_EQ(b.PlayByPlaySpeechLines[static_cast<std::size_t>(line)], "") << c.what << ", line " << line;
    }
    EXPECT_EQ(b, PlayByPlayBuffer{}) << c.what;
  }
}

// The code arrays and the ball positions are emptied as far as any entry was written, by
// index, by a whole fill or past the lines opened, however often they were emptied before.
TEST(PlayByPlayBuffer, EmptyingReachesEveryCodeWritten) {
  struct Case {
    const char* what;
    std::vector<int> entries;  // code entries written (ball positions: the same lines)
    bool filledFirst;          // the arrays filled with a code over all entries first
  };
  const Case cases[] = {
      {"nothing written", {}, false},
      {"the first lines", {0, 1, 2, 3}, false},
      {"one entry far past the lines", {100}, false},
      {"lines out of order", {7, 2, 40}, false},
      {"a whole fill", {}, true},
      {"a whole fill, then a few lines", {1, 2}, true},
  };
  for (const Case& c : cases) {
    PlayByPlayBuffer b;
    for (int round = 1; round <= 2; ++round) {  // emptied once, then written and emptied again
      if (c.filledFirst) {
        b.LineEventCodes.fill(5);
        b.PlayByPlayCutLines.fill(5);
      }
      for (const int e : c.entries) {
        const auto at = static_cast<std::size_t>(e);
        b.PlayByPlaySpeechCodes[at] = 9;
        b.LineEventCodes[at] = 9;
        b.PlayByPlayTeamSoundSides[at] = 9;
        b.PlayByPlayAnimationCodes[at] = 9;
        b.PlayByPlayDriveLines[at] = 9;
        b.PlayByPlayCutLines[at] = 9;
        b.BallPosition(e - 1) = 6;
        b.BallPosition(e + 1) = 6;
      }
      b.ClearLines();
      b.ClearAnimationCues();
      EXPECT_EQ(b, PlayByPlayBuffer{}) << c.what << ", round " << round;
      const PlayByPlayBuffer& seen = b;  // read without reaching
      for (int e = -1; e <= PlayByPlayBuffer::kCodeEntries; ++e) EXPECT_EQ(seen.BallPosition(e), 0) << c.what << ", entry " << e;
      EXPECT_LT(seen.LastBallEntry(), 0) << c.what;
    }
  }
}

// The team colours go to lines 1..upToLine (never past the code entries) and nowhere else,
// whatever was written before: a whole fill, or single entries before and past the lines given.
TEST(PlayByPlayBuffer, LineSidesGoToTheFirstLinesOnly) {
  for (const int upTo : {-3, 0, 1, 30, 50, 100, 150}) {
    PlayByPlayBuffer b;
    const auto expectOnly = [&](const char* after) {
      for (int n = 0; n < PlayByPlayBuffer::kCodeEntries; ++n)
        EXPECT_EQ(b.LineSides.values()[static_cast<std::size_t>(n)], n >= 1 && n <= upTo ? 2 : 0)
            << after << ", up to " << upTo << ", entry " << n;
    };
    b.LineSides.fill(7);
    b.SetLineSides(2, upTo);
    expectOnly("a whole fill");
    for (const std::size_t entry : {0, 5, 31, 77, 100}) b.LineSides[entry] = 1;
    b.SetLineSides(2, upTo);
    expectOnly("single entries");
    b.SetLineSides(1, 100);
    b.SetLineSides(2, upTo);
    expectOnly("a longer run");
  }
}
