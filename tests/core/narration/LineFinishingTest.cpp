// The last touches on a play's lines: the feminine forms of a women's game and the narrator's
// line-by-line words with the and-one, fouled and assist endings.
#include <string>

#include "OtherPlaysFixture.h"
#include "narration/LineFinishing.h"
#include "narration/NarrationContext.h"

using namespace zo;
using namespace zo::test;

namespace {

struct LineFinishing : OtherPlays {};

TEST_F(LineFinishing, AWomensGameReadsSheAndHer) {
  const std::pair<const char*, const char*> cases[] = {
      {"he's tied up by Hollister", "she's tied up by Hollister"},
      {"  he'll take the last shot ", "she'll take the last shot"},
      {"but he got it back", "but she got it back"},
      {"and he's fouled", "and she's fouled"},
      {"he drives right at him", "she drives right at her"},  // both ends
      {"Dunmore grabbed his jersey and pushed him away", "Dunmore grabbed her jersey and pushed him away"},
      {"Pryce beat him to his spot", "Pryce beat her to his spot"},  // only the first inside
      {"Lasko hurt himself", "Lasko hurt herself"},
      {"Beckwith got him", "Beckwith got her"},
      {"Hollister cuts him off", "Hollister cuts her off"},
      {"Ferrand found him!", "Ferrand found her!"},
      {"He walked", "He walked"},  // the rules look at lower case only
      {"the heroes win", "the heroes win"},
  };
  for (const auto& [before, after] : cases) {
    FreshLines(*s);
    g.Lines.OpenLine(before);
    ApplyFemalePronouns(*s);
    EXPECT_EQ(g.Lines.Text(1), after) << before;
  }
}

// The home side (Pryce, Tolliver, Lasko, Ferrand, Dunmore) has the ball: a man shown with it
// right after a team-mate, no pass told and no pause between, got it by a pass.
TEST_F(LineFinishing, TheBallGoesFromOneManToAnotherByAPass) {
  const struct {
    std::vector<const char*> before;
    Lines after;
  } cases[] = {
      {{"Pryce with the ball", "Lasko outside", "passes to Pryce"}, {"Pryce with the ball", "to Lasko outside", "passes to Pryce"}},
      {{"Pryce brings it up", "Dunmore with the ball"}, {"Pryce brings it up", "to Dunmore"}},
      {{"Pryce brings it up", "Lasko dribbles into the frontcourt"},
       {"Pryce brings it up", "to Lasko, who dribbles into the frontcourt"}},
      {{"Pryce takes it into the frontcourt", "Lasko bringing it up"}, {"Pryce takes it into the frontcourt", "to Lasko, bringing it up"}},
      // A pass told, a pause, the same man again, a defender's name: nothing to add.
      {{"Pryce brings it up", "passes to Lasko", "Lasko outside"}, {"Pryce brings it up", "passes to Lasko", "Lasko outside"}},
      {{"Pryce brings it up", "..", "Lasko outside"}, {"Pryce brings it up", "..", "Lasko outside"}},
      {{"Pryce outside", "Pryce on the perimeter"}, {"Pryce outside", "Pryce on the perimeter"}},
      {{"Pryce outside", "Hollister outside"}, {"Pryce outside", "Hollister outside"}},
  };
  g.Play.PreviousOffenseSide = 2;
  for (const auto& c : cases) {
    FreshLines(*s);
    for (const char* line : c.before) g.Lines.OpenLine(line);
    TellPassesBetweenHolders(*s);
    EXPECT_EQ(PlayLines(*s), c.after) << c.before[1];
  }
}

// A man shown shooting, driving, passing or running the clock down right after a team-mate had
// the ball got it by a pass too; a loose ball, a shot's result or a defender is no holder.
TEST_F(LineFinishing, AManDoingSomethingWithTheBallGotItByAPass) {
  const struct {
    std::vector<const char*> before;
    std::vector<int> codes;
    Lines after;
  } cases[] = {
      {{"Pryce outside", "Ferrand sets a screen for Lasko", "Lasko with the jump shot"}, {},
       {"Pryce outside", "Ferrand sets a screen for Lasko", "to Lasko for the jump shot"}},
      {{"Pryce outside", "Lasko drives to the basket"}, {}, {"Pryce outside", "to Lasko, who drives to the basket"}},
      {{"Pryce outside", "Lasko to Dunmore"}, {}, {"Pryce outside", "to Lasko, who passes to Dunmore"}},
      {{"Pryce outside", "Lasko looking to pass"}, {}, {"Pryce outside", "to Lasko, who is looking to pass"}},
      {{"Pryce outside", "Lasko quickly gets it over to Dunmore"}, {}, {"Pryce outside", "to Lasko, who quickly gets it over to Dunmore"}},
      {{"Pryce is dribbling out the clock", "..", "Lasko is dribbling out the clock"}, {},
       {"Pryce is dribbling out the clock", "..", "to Lasko, who is dribbling out the clock"}},
      {{"Pryce outside", "Lasko with it outside"}, {}, {"Pryce outside", "to Lasko outside"}},
      {{"Lasko inbounds to Pryce", "Lasko takes it into the frontcourt", "Pryce is dribbling out the clock"}, {},
       {"Lasko inbounds to Pryce", "to Lasko, who takes it into the frontcourt", "to Pryce, who is dribbling out the clock"}},
      {{"Pryce outside", "Lasko way outside"}, {}, {"Pryce outside", "to Lasko way outside"}},
      // The full name of the man who got it; a loose ball; a shot's result; a pass after the pause.
      {{"Pryce outside", "bounces it to Idris Dunmore", "Dunmore shoots"}, {}, {"Pryce outside", "bounces it to Idris Dunmore", "Dunmore shoots"}},
      {{"Pryce outside", "stolen by Hollister", "Lasko outside"}, {}, {"Pryce outside", "stolen by Hollister", "Lasko outside"}},
      {{"Pryce shoots", "no good", "Lasko outside"}, {0, 220}, {"Pryce shoots", "no good  [ev 220]", "Lasko outside"}},
      {{"Pryce drives", "and kicks it back out", "Lasko outside"}, {}, {"Pryce drives", "and kicks it back out", "Lasko outside"}},
  };
  g.Play.PreviousOffenseSide = 2;
  for (const auto& c : cases) {
    FreshLines(*s);
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      const int line = g.Lines.OpenLine(c.before[i]);
      g.Lines.LineEventCodes[static_cast<std::size_t>(line)] = static_cast<std::int16_t>(i < c.codes.size() ? c.codes[i] : 0);
    }
    TellPassesBetweenHolders(*s);
    EXPECT_EQ(PlayLines(*s), c.after) << c.before.back();
  }
  // A defender called as one of the five, in his side's colours, is not given the ball.
  FreshLines(*s);
  g.Lines.OpenLine("Pryce outside");
  const int line = g.Lines.OpenLine("Lasko shoots");
  g.Lines.LineSides[static_cast<std::size_t>(line)] = 1;
  TellPassesBetweenHolders(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Pryce outside", "Lasko shoots  [side 1]"}));
}

// A play that leaves the ball live with its side (a pass, the move up, a hold) hands its last
// holder to that side's next play of the period; a dead ball, the other side or another period
// starts afresh, and a play with no line keeps him.
TEST_F(LineFinishing, TheNextPlayGoesOnFromTheManTheBallWasLeftWith) {
  const struct {
    const char* result;  // of the play before
    int side;            // with the ball in the next play
    int period;          // of the next play
    bool emptyPlayBetween;
    bool told;
  } cases[] = {
      {"MOVE-UP", 2, 2, false, true}, {"PASS", 2, 2, false, true},  {"HOLD BALL", 2, 2, false, true},
      {"MOVE-UP", 2, 2, true, true},  {"OB", 2, 2, false, false},   {"MOVE-UP", 1, 2, false, false},
      {"MOVE-UP", 2, 3, false, false},
  };
  for (const auto& c : cases) {
    g.Narration = {};
    g.Period = 2;
    g.Play.PreviousOffenseSide = 2;
    g.ResultCode = c.result;
    FreshLines(*s);
    g.Lines.OpenLine("Pryce brings it up");
    TellPassesBetweenHolders(*s);
    if (c.emptyPlayBetween) {
      FreshLines(*s);
      g.ResultCode = "IN-EZ";
      TellPassesBetweenHolders(*s);
    }
    g.Period = static_cast<std::int16_t>(c.period);
    g.Play.PreviousOffenseSide = static_cast<std::int16_t>(c.side);
    g.ResultCode = "G";
    FreshLines(*s);
    // The visitors' five are named otherwise: the home side's names stand for them here.
    if (c.side == 1) SidePlayer(*s, 1, 3).ShortName = "Lasko";
    g.Lines.OpenLine("Lasko outside");
    g.Lines.OpenLine("Lasko shoots");
    TellPassesBetweenHolders(*s);
    EXPECT_EQ(PlayLines(*s).front(), c.told ? "to Lasko outside" : "Lasko outside") << c.result << " " << c.side << " " << c.period;
    EXPECT_EQ(PlayLines(*s).back(), "Lasko shoots");
  }
}

TEST_F(LineFinishing, AJumpBallOfAWomensGameIsToldWithHerPronouns) {
  SideTeam(*s, 1).Sex = "W";
  SideTeam(*s, 2).Sex = "W";
  g.Lines.OpenLine("<earlier>");
  p.DefenderSlot = 5;
  Draws({{8, 10}, {2, 4}, {5, 10}, {4, 10}});
  DescribeJumpBall(*s);
  ApplyFemalePronouns(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"<earlier>", "she's tied up by Hollister  [snd 2]", "they'll jump"}));
}

struct NarratorWords : OtherPlays {
  void SetUp() override {
    SettingsRecord& setup = s->settings.SettingsRecord;
    setup.NarrateShotResults = 1;
    setup.NarrateAssists = 1;
    setup.NarrateTurnovers = 0;
    g.Lines.OpenLine("Dunmore scores");
    g.Lines.PlayByPlaySpeechCodes[1] = 2;
    AssignFixed(g.Lines.PlayByPlaySpeechLines[1], "Dunmore scores", kSpokenLineWidth);
    p.AssisterName = "Pryce";
    p.AssistedShot = true;
  }
  std::string words;
  const std::string spoken = std::string("Dunmore scores") + std::string(86, ' ');
};

TEST_F(NarratorWords, AnAndOneWithTheAssist) {
  g.ResultCode = "GF";
  Draws({{3, 10}, {2, 10}});
  EXPECT_TRUE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_EQ(words, spoken + " , and one " + " , Pryce gets the assist");
  g.ResultCode = "G";
  Draws({{5, 10}});
  EXPECT_TRUE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_EQ(words, spoken + " , from  Pryce");
}

TEST_F(NarratorWords, TheFouledEndingOfAMissIsSpokenOncePerGame) {
  g.ResultCode = "MF";
  p.AssistedShot = false;
  Draws({{7, 10}, {7, 10}});
  EXPECT_TRUE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_EQ(words, spoken + " , but he was fouled ");
  EXPECT_TRUE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_EQ(words, spoken);
}

TEST_F(NarratorWords, SilentLinesAndManualEntry) {
  g.ResultCode = "TO";
  g.Lines.PlayByPlaySpeechCodes[1] = 91;  // turnovers are not narrated
  EXPECT_FALSE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_TRUE(words.empty());
  s->settings.SettingsRecord.NarrateTurnovers = 1;
  AssignFixed(g.Lines.PlayByPlaySpeechLines[1], "stolen by Beckwith (2)", 22);
  EXPECT_TRUE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_EQ(words, "stolen by Beckwith (2)" + std::string(78, ' '));  // the count is not at the very end
  g.ManualEntryMode = 1;
  EXPECT_FALSE(AssistAndFoulSpeech(*s, 1, words));
  EXPECT_FALSE(AssistAndFoulSpeech(*s, 400, words));
}

}  // namespace
