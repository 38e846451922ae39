/*
 * Checks the sentences built for the spoken announcer: fouls, baskets and assists, starting
 * lineups, period ends and the final score. A test sets game state and settings, scripts random
 * draws as a value and its range, calls a Speak function and compares the text left in the shared
 * game record. The draws pick names and wordings, so they must be scripted in the order the code
 * asks for them. Spaces and commas in the expected text count, since the comparisons are literal.
 */
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "narration/Announcements.h"
#include "support/NarrationKit.h"

using namespace zo;
using test::ScriptedRandom;

namespace {

struct Announce : ::testing::Test {
  // Must stay the first member: the references below bind into the session during construction, in
  // declaration order.
  std::unique_ptr<Session> s = test::MakeNarrationGame();
  Game& g = s->game;
  SettingsRecord& set = s->settings.SettingsRecord;
  ScriptedRandom& rng = test::ScriptRandom(*s);

  void SetUp() override {
    Named(1, 4, "Rafe", "Beckwith");
    Named(2, 5, "Idris", "Dunmore");
    Named(2, 1, "Tomas", "Pryce");
    SideTeam(*s, 1).City = "Port Calder";
    SideTeam(*s, 1).Nickname = "Herons";
    SideTeam(*s, 2).City = "Ashbury";
    SideTeam(*s, 2).Nickname = "Foxes";
  }
  PlayerRecord& Named(int side, int slot, const char* first, const char* last) {
    PlayerRecord& p = SidePlayer(*s, side, slot);
    p.FirstName = first;
    p.LastName = last;
    p.UseFirstNameInPbp = 0;
    // With no nickname stored, a draw that would pick one leaves the ordinary name; the score test
    // scripts 1 of 5 and relies on this.
    s->Rosters[static_cast<std::size_t>(side)].PlayerNicknames[static_cast<std::size_t>(slot)].clear();
    return p;
  }
  // Draws left over fail the test, so a branch that stops drawing is noticed.
  void TearDown() override { rng.ExpectAllUsed(); }
};

}  // namespace

TEST_F(Announce, TheFoulCallNamesTheFoulerAndBothCounts) {
  set.NarrateFouls = 1;
  g.Play.FoulerSide = 1;
  g.Play.FoulerSlot = 4;
  g.FoulOrdinalText = "3rd";
  // MessageText is an input here: it holds the team-foul ordinal and must be set before the call.
  g.MessageText = "5th";
  // The 3 of 3 keeps the last name; the other two draws settle the wording of the personal and
  // team counts.
  rng.N(3, 3).N(2, 10).N(5, 10);
  SpeakFoul(*s);
  EXPECT_EQ(g.FoulSpeech, "foul is on Beckwith  , his 3rd , 5th team foul");

  // Without a team-foul ordinal there is no team part (and no draw for it); a fouler who goes
  // by his first name is called by it two times in three.
  SidePlayer(*s, 1, 4).UseFirstNameInPbp = 1;
  g.MessageText.clear();
  rng.N(2, 3).N(8, 10);
  SpeakFoul(*s);
  EXPECT_EQ(g.FoulSpeech, "foul is on Rafe  , 3rd personal");
}

TEST_F(Announce, TheScoreSentenceByResult) {
  set.NarrateShotResults = 0;
  struct Case {
    const char* result;
    int threePointRule;
    const char* speech;
  };
  // "For two" needs both the foul and the three-point rule: GF gives it with the rule on and
  // "scores" with it off, while a plain G adds nothing to the name.
  const Case cases[] = {
      {"G", 1, "Idris Dunmore"},
      {"GF", 1, "Idris Dunmore for two "},
      {"GF", 0, "Idris Dunmore scores "},
      {"G3", 1, "Idris Dunmore for three "},
      {"G3F", 1, "Idris Dunmore for three "},
  };
  for (const Case& c : cases) {
    g.ResultCode = c.result;
    s->league.RulesRecord.ThreePointShot = static_cast<std::uint8_t>(c.threePointRule);
    rng.N(1, 5).N(3, 3);  // no nickname to use; the last name kept
    SpeakScore(*s);
    EXPECT_EQ(g.ScoreSpeech, c.speech) << c.result;
    EXPECT_EQ(g.AssistSpeech, "");
  }
}

TEST_F(Announce, AnAssistedBasketAddsTheAssisterWhenTheLineDoesNotSayIt) {
  set.NarrateShotResults = 1;  // the shot lines are spoken: no score sentence
  set.NarrateAssists = 0;
  g.ResultCode = "G";
  g.Play.AssistedShot = true;
  // The slot is looked up on side 2, where slot 1 is Pryce.
  g.Play.AssisterSlot = 1;
  rng.N(3, 3);
  SpeakScore(*s);
  EXPECT_EQ(g.ScoreSpeech, "");
  EXPECT_EQ(g.AssistSpeech, " , from Pryce");
}

TEST_F(Announce, TheStartingLineupsShortAndLong) {
  set.NarratorStartingLineups = 1;
  // One name draw for each of the ten starters, 3 of 3 keeping the last name.
  for (int k = 0; k < 10; ++k) rng.N(3, 3);
  SpeakLineups(*s);
  const std::string& text = g.MessageText;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("here are today's starting lineups,  first for  the visiting Port Calder Herons , , ", 0), 0u) << text;
  EXPECT_NE(text.find(",  Beckwith, and "), std::string::npos) << text;
  EXPECT_NE(text.find(" and now for  your Ashbury Foxes , "), std::string::npos) << text;
  EXPECT_NE(text.find(", and  Dunmore , Ashbury is coached by "), std::string::npos) << text;

  // Long: years, school, height and number; 21 seasons give "21st"; "0" is a number.
  set.NarratorStartingLineups = 2;
  PlayerRecord& veteran = SidePlayer(*s, 2, 5);
  veteran.SeasonYear = 2020;
  // The debut season counts as the first: 2020 - 2000 + 1 = 21.
  veteran.DebutYear = 2000;
  veteran.Uniform = "0";
  veteran.School = "Lakeside";
  // No draws are scripted, as the long form speaks first and last name together.
  SpeakLineups(*s);
  EXPECT_NE(g.MessageText.find(" and at center  ,  , in his 21st year,  from Lakeside,   6  10 ,  number 0 ,  Idris , Dunmore , "),
            std::string::npos)
      << g.MessageText;
}

TEST_F(Announce, TheEndOfAPeriod) {
  // The leader is spoken first, so Ashbury's 44 precedes Port Calder's 40 although Ashbury is side
  // 2.
  g.Side(1).GameScores = 40;
  g.Side(2).GameScores = 44;
  struct Case {
    int periods, period, draw;  // draw 0: none made
    const char* speech;
  };
  // The wording is drawn only at the midpoint, period 2 of 4 or period 1 of 2.
  const Case cases[] = {
      {4, 1, 0, "at the end of the first quarter,  Ashbury  44 , Port Calder  40"},
      {4, 2, 2, "at the end of the first half,  Ashbury  44 , Port Calder  40"},
      {4, 2, 4, "at the end of the second quarter,  Ashbury  44 , Port Calder  40"},
      {4, 2, 7, "at the half,  Ashbury  44 , Port Calder  40"},
      {2, 1, 4, "at the end of the first half,  Ashbury  44 , Port Calder  40"},  // halves have no quarters
      {2, 1, 9, "at the half,  Ashbury  44 , Port Calder  40"},
      {4, 3, 0, "at the end of the third quarter,  Ashbury  44 , Port Calder  40"},
  };
  for (const Case& c : cases) {
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    g.Period = static_cast<std::int16_t>(c.period);
    if (c.draw) rng.N(c.draw, 10);
    SpeakPeriodEnd(*s);
    EXPECT_EQ(g.PeriodEndSpeech, c.speech) << c.periods << " " << c.period << " " << c.draw;
  }

  // The end of regulation: a decided game leaves the sentence to the final score.
  s->league.RulesRecord.PeriodsPerGame = 4;
  g.Period = 4;
  SpeakPeriodEnd(*s);
  EXPECT_EQ(g.PeriodEndSpeech, "");
  EXPECT_EQ(g.MessageText, "final score, ");
  // Level at 44, the score is spoken without a period phrase, side 1 first.
  g.Side(1).GameScores = 44;
  SpeakPeriodEnd(*s);
  EXPECT_EQ(g.PeriodEndSpeech, " Port Calder  44 , Ashbury  44");
}

TEST_F(Announce, TheFinalScoreNamesEachSidesLeadersOnce) {
  // Clears what the kit may have stored, leaving the three lines set below as the only candidates
  // for leader.
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 30; ++slot) SidePlayer(*s, side, slot).Stats[2] = StatLine{};
  g.Side(1).GameScores = 101;
  g.Side(2).GameScores = 99;
  // No three-pointers are set, so points are two per field goal plus free throws: 14 * 2 + 2 = 30.
  auto line = [&](int side, int slot, int fgm, int ftm, int reb, int ast) {
    StatLine& l = SidePlayer(*s, side, slot).Stats[2];
    l.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    l.FreeThrowsMade = static_cast<std::int16_t>(ftm);
    l.Rebounds = static_cast<std::int16_t>(reb);
    l.Assists = static_cast<std::int16_t>(ast);
  };
  line(1, 4, 14, 2, 8, 3);  // 30 points, 8 rebounds: the rebounds are named
  line(1, 2, 7, 1, 8, 0);   // 15 points, 8 rebounds: not a leader
  line(2, 5, 5, 0, 12, 10);  // 10 points, 12 rebounds, 10 assists
  SpeakFinalScore(*s);
  const std::string& text = g.FinalScoreSpeech;
  const std::string visitor = SideTeam(*s, 1).City, home = SideTeam(*s, 2).City;
  // Dunmore leads in three figures but is named once; Beckwith's 3 assists go unspoken.
  EXPECT_EQ(text, "The final score ,  " + visitor + "  101 ,  " + home + "  99 ,  , " + visitor +
                      " was led by  Beckwith with  30 points   ,  8 re-bounds  ,  , " + home +
                      " was led by  Dunmore with  10 points   ,  12 re-bounds  ,  10 assists  , ");

  g.FinalScoreSpoken = 1;
  // Emptied so the earlier sentence cannot pass for a new one.
  g.FinalScoreSpeech.clear();
  SpeakFinalScore(*s);
  EXPECT_EQ(g.FinalScoreSpeech, "");
}
