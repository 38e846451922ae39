// The spoken-line check: a spoken line must name the player it is about.
#include <gtest/gtest.h>

#include "narration/Describers.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"

using namespace zo;
using namespace zo::test;

namespace {

struct LineCheck : ::testing::Test {
  std::unique_ptr<Session> s = MakeNarrationGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;

  void SetUp() override {
    g.Player(2, 5).ShotLocationWords = "in the lane";
    g.Play.StealerName = "Beckwith";
    g.Play.RebounderName = "Hollister";
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // Opens a line whose spoken form is `spoken` with speech code `code` (the first of a fresh
  // play unless `fresh` is false), then checks it.
  std::string Check(int code, const std::string& spoken, bool fresh = true) {
    if (fresh) FreshLines(*s);
    NarrationContext n(*s);
    n.Open("shown text");
    n.SpeechCode(code);
    n.Spoken(spoken);
    VerifyPlayByPlayTalk(*s);
    return Spoken(*s, n.Count());
  }

  // The whole padded spoken form of a line `text` spoken with `code` (after a line spoken as
  // `before` when that is not empty), made by Speak or else by copying it and checking the copy.
  std::string Said(int code, const std::string& text, const std::string& before, bool bySpeak) {
    FreshLines(*s);
    NarrationContext n(*s);
    if (!before.empty()) {
      n.Open(before);
      n.Spoken(before);
    }
    n.Open(text);
    if (bySpeak) {
      n.Speak(code);
    } else {
      n.SpeechCode(code);
      n.Spoken(text);
      VerifyPlayByPlayTalk(*s);
    }
    EXPECT_EQ(s->game.Lines.PlayByPlaySpeechCodes[static_cast<std::size_t>(n.Count())], code);
    return s->game.Lines.PlayByPlaySpeechLines[static_cast<std::size_t>(n.Count())];
  }
};

// Speak tests the line before making its spoken copy (a line it rewrites is never copied):
// whatever the line, the name and the line before, it leaves the spoken form the copy and its
// check leave.
TEST_F(LineCheck, SpeakLeavesTheSpokenFormTheCheckOfTheCopyLeaves) {
  struct Case {
    int code;
    std::string text, before, name;
  };
  const std::string x96(96, 'x'), x97(97, 'x'), x120(120, 'x');
  const Case cases[] = {
      {220, "Dunmore misses badly", "", "Dunmore"},
      {220, "no good", "", "Dunmore"},
      {220, "no good", "Dunmore shoots", "Dunmore"},
      {220, "Dunmor", "", "Dunmore"},  // shorter than the name
      {21, "it's stolen", "", "Dunmore"},
      {21, "Beckwith takes it", "", "Dunmore"},
      {33, "off the glass", "", "Dunmore"},
      {93, "charge!", "", "Dunmore"},
      {22, "what a block", "", "Dunmore"},  // a code that is never rewritten
      {94, "Dunmore ran out of time", "", "Dunmore"},
      {220, "Dunmore" + x96, "", "Dunmore"},  // cut to the width
      {220, x96, "", "Dunmore"},
      {220, x97, "", "Dunmore"},
      {220, x120, "", "Dunmore"},
      {220, x96.substr(7) + "Dunmore(9)!", "", "Dunmore"},
      {220, "no good", "", ""},
      {220, "no good", "", "Dunmore "},  // a name ending in a blank ends the padding
      {220, "\xc3\xa9" + x97, "", "Dunmore"},  // 98 characters in 99 bytes
  };
  for (const Case& c : cases) {
    g.Play.BallHandlerName = c.name;
    const std::string checked = Said(c.code, c.text, c.before, false);
    EXPECT_EQ(Said(c.code, c.text, c.before, true), checked) << c.code << " " << c.text << " | " << c.name;
  }
}

TEST_F(LineCheck, AcceptsALineThatNamesItsPlayerAndRewritesOneThatDoesNot) {
  struct Case {
    int code;
    std::string spoken, expected;
  };
  const Case cases[] = {
      {220, "Dunmore misses badly", "Dunmore misses badly"},
      {220, "no good", "Dunmore missed from in the lane"},
      {21, "Beckwith takes it away", "Beckwith takes it away"},
      {21, "it's stolen", "stolen by Beckwith"},
      // A line ending in the name is not seen as naming him unless it fills all 100
      // characters; it is rewritten to what sounds the same.
      {21, "stolen by Beckwith", "stolen by Beckwith"},
      {33, "off the glass", "rebounded by Hollister"},
      {90, "out of bounds", "Dunmore lost it out of bounds"},
      {91, "walk", "Dunmore traveled"},
      {92, "twice", "Dunmore double dribbled"},
      {93, "charge!", "Dunmore is called for an offensive foul"},
      {22, "what a block", "what a block"},  // other codes are never rewritten
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.code, c.spoken), c.expected) << c.code << " " << c.spoken;
    EXPECT_EQ(s->game.Lines.PlayByPlaySpeechLines[1].size(), 100u) << "padded to 100 characters";
  }
}

TEST_F(LineCheck, TheLineBeforeMayNameThePlayer) {
  NarrationContext n(*s);
  n.Open("Dunmore shoots");
  n.Spoken("Dunmore shoots");
  EXPECT_EQ(Check(220, "no good", false), "no good");
  // The first line of a play is tested alone.
  EXPECT_EQ(Check(220, "no good"), "Dunmore missed from in the lane");
}

TEST_F(LineCheck, AFullLineEndingInTheNameAndACountNamesHim) {
  const std::string tail = "Dunmore(9)!";
  const std::string full = std::string(100 - tail.size(), 'x') + tail;
  EXPECT_EQ(Check(220, full), full);
  const std::string cut = std::string(100 - 8, 'x') + "Dunmore9";
  EXPECT_EQ(Check(220, cut), "Dunmore missed from in the lane");
}

TEST_F(LineCheck, MissedShotRewritesTakeTheLastRuleThatApplies) {
  g.Player(2, 5).ShotLocationWords = "  ";
  EXPECT_EQ(Check(220, "no"), "Dunmore missed");
  g.Play.Narration.ShotTypeText = "set shot";
  EXPECT_EQ(Check(220, "no"), "Dunmore misses a set shot");
  g.Play.DriveShot = 1;
  EXPECT_EQ(Check(220, "no"), "Dunmore misses on a drive");
  g.Play.DunkShot = true;
  EXPECT_EQ(Check(220, "no"), "Dunmore missed a dunk");
  g.Play.LayupNarrated = 1;
  EXPECT_EQ(Check(220, "no"), "Dunmore missed a lay up");
}

// A made shot ranks a named shot type above a drive (a miss ranks the drive higher).
TEST_F(LineCheck, MadeShotRewritesTakeTheLastRuleThatApplies) {
  g.Player(2, 5).ShotLocationWords = "  ";
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores");
  g.Play.DriveShot = 1;
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores on a drive");
  g.Play.Narration.ShotTypeText = "set shot";
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores on a set shot");
  g.Play.DunkShot = true;
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores on a dunk");
  g.Play.LayupNarrated = 1;
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores on a lay up");
}

TEST_F(LineCheck, MadeShotRewritesDrawForThePlainForms) {
  g.PlayKind = "OUTSIDE";
  rng.N(1, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores from outside");
  rng.N(2, 6);
  EXPECT_EQ(Check(2, "swish"), "Dunmore scores from in the lane");
  g.Play.DunkShot = true;
  rng.N(1, 6);  // drawn, but a dunk stays a dunk
  EXPECT_EQ(Check(2, "slam"), "Dunmore scores on a dunk");

  g.Play.DunkShot = false;
  g.Player(2, 5).ShotSpots = 301;
  rng.N(1, 3).N(2, 10);
  EXPECT_EQ(Check(3, "yes"), "Dunmore hits a 3 from the corner");
  g.Play.Narration.DeepThreeNarrated = 1;
  rng.N(1, 3).N(9, 10).N(4, 10);
  EXPECT_EQ(Check(3, "yes"), "Dunmore scores on a deep 3");
  g.Player(2, 5).ShotSpots = 305;
  g.Play.Narration.DeepThreeNarrated = 0;
  rng.N(1, 3);
  EXPECT_EQ(Check(3, "yes"), "Dunmore hits a three");
}

TEST_F(LineCheck, ViolationsAreAlwaysTheirFixedTextAndAFouledMissIsNoted) {
  EXPECT_EQ(Check(94, "Dunmore ran out of time"), "shot clock violation");
  EXPECT_EQ(Check(97, "five seconds"), "5 second violation");
  EXPECT_EQ(g.Narration.FouledTailSpoken, 0);
  g.ResultCode = "M3F";
  EXPECT_EQ(Check(220, "Dunmore misses"), "Dunmore misses");
  EXPECT_EQ(g.Narration.FouledTailSpoken, 1);
}

TEST_F(LineCheck, AnEmptyNamePassesEveryLine) {
  g.Play.BallHandlerName.clear();
  EXPECT_EQ(Check(220, "no good"), "no good");
  // A name of blanks ends every padded line.
  g.Play.BallHandlerName = " ";
  EXPECT_EQ(Check(220, "no good"), "no good");
}

// Only the last four characters of a full line tell whether a count may end it: a line with
// fewer trailing blanks is measured as it stands.
TEST_F(LineCheck, AFullLineWithFewTrailingBlanksIsMeasuredAsItStands) {
  struct Case {
    std::string tail;
    bool named;
  };
  const Case cases[] = {
      {"Dunmore(9)   ", false},  // the count is not last: blanks follow it
      {"x Dunmore   ", false},
      {"Dunmore(12)", true},
      {"Dunmore (7)", false},  // the blank before the count stays
  };
  for (const Case& c : cases) {
    const std::string full = std::string(100 - c.tail.size(), 'x') + c.tail;
    EXPECT_EQ(Check(220, full), c.named ? full : "Dunmore missed from in the lane") << c.tail;
  }
}

}  // namespace
