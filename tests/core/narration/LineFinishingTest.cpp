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
