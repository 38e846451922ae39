// Scoring runs, leads, lead changes, the defense played and scoring droughts.
#include <gtest/gtest.h>

#include "core/narration/CourtNames.h"
#include "narration/Describers.h"
#include "narration/NarrationContext.h"

using namespace zo;
using namespace zo::test;

namespace {

using Lines = std::vector<std::string>;

struct ScoringRun : ::testing::Test {
  std::unique_ptr<Session> s = MakeCourtGame();
  ScriptedRandom& rng = ScriptRandom(*s);
  Game& g = s->game;
  PlayState& p = g.Play;

  void SetUp() override {
    // The third period; Ashbury (home, on offense) leads Port Calder 62-57.
    g.Period = 3;
    g.GameState = "OFFENSE";
    g.PlayStartState = "OFFENSE";
    g.Side(2).GameScores = 62;
    g.Side(1).GameScores = 57;
    g.ScoringRunSide = 1;
    g.ScoringRunPoints = 4;
    g.LeadChanges[0] = 3;
    g.Side(2).TimeSinceLastScore = 100;
    p.Narration.NarratedBallHolderSlot = 4;
    // The team records' names padded as the records hold them: the lines take them trimmed.
    for (int side = 1; side <= 2; ++side) {
      TeamRecord& team = SideTeam(*s, side);
      team.City = "  " + team.City + "      ";
      team.Nickname = " " + team.Nickname + "         ";
    }
  }
  void TearDown() override { rng.ExpectAllUsed(); }

  // The run's first gate, drawn whoever has the run.
  void NoRun() { rng.N(2, 2); }
  // The draws after the lead text when nothing more is said: the lead said, no lead changes,
  // no defense remark, no drought.
  void SayTheLead() { rng.N(2, 2).N(5, 5).N(2, 3).N(5, 5).N(1, 5); }
  void NothingAfterTheLead() { rng.N(15, 15).N(2, 5).N(2, 20).N(600, 1200).N(2, 3).N(600, 1200).N(2, 3).N(2, 2); }
};

TEST_F(ScoringRun, TheOffensesRunEndsTheDescriber) {
  struct Case {
    int points, gate, plain, longRun, form, nickname;
    const char* line;  // nullptr: no run remark
  };
  const Case cases[] = {
      {9, 1, 1, 2, 5, 2, "Ashbury on a 9-0 run"},
      {8, 2, 1, 2, 6, 2, "Ashbury on an 8-0 run"},
      {11, 2, 2, 1, 2, 2, "Ashbury has scored 11 straight"},  // ten or more: a second chance
      {18, 1, 1, 1, 9, 1, "Foxes on an 18-0 run"},             // the home team's nickname
      {7, 2, 0, 0, 0, 0, nullptr},                             // 7 needs the first gate's 1
      {9, 1, 2, 1, 0, 0, nullptr},                             // under ten: one chance only
  };
  for (const Case& c : cases) {
    auto fresh = MakeCourtGame();
    ScriptedRandom& r = ScriptRandom(*fresh);
    Game& fg = fresh->game;
    fg.Period = 3;
    fg.Side(2).GameScores = 62;
    fg.Side(1).GameScores = 57;
    fg.ScoringRunSide = 2;
    fg.ScoringRunPoints = static_cast<std::int16_t>(c.points);
    r.N(c.gate, 2);
    if (6 + c.gate <= c.points) r.N(c.plain, 3).N(c.longRun, 2);
    if (c.line) r.N(c.form, 10).N(c.nickname, 2);
    if (!c.line) r.ThenAlways(0.99f);  // the lead text and the rest follow
    DescribeScoringRun(*fresh);
    if (c.line) {
      EXPECT_EQ(PlayLines(*fresh), (Lines{c.line})) << c.points;
      EXPECT_EQ(fg.Play.LeadInLineIndexes[1], 0) << c.points;
      r.ExpectAllUsed();
    } else {
      EXPECT_EQ(fg.Play.LeadInLineIndexes[1], fg.Lines.PlayByPlayLineCount) << c.points;
    }
  }
  // The visitors' run never takes the nickname.
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.Side(1).NarrationTeamNames = "Port Calder";
  g.ScoringRunSide = 1;
  g.ScoringRunPoints = 9;
  FreshLines(*s);
  rng.N(1, 2).N(1, 3).N(2, 2).N(5, 10).N(1, 2);
  DescribeScoringRun(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Port Calder on a 9-0 run"}));
}

TEST_F(ScoringRun, TheLeadOrTheScore) {
  struct Case {
    void (*script)(ScriptedRandom&);
    const char* line;
  };
  const Case cases[] = {
      {[](ScriptedRandom& r) { r.N(2, 2).N(2, 10).N(2, 3).N(2, 2).N(1, 4); }, "Ashbury with a 5 point lead"},
      {[](ScriptedRandom& r) { r.N(1, 2).N(2, 3).N(4, 10).N(2, 3).N(2, 2).N(1, 4); }, "Foxes lead by 5"},
      {[](ScriptedRandom& r) { r.N(1, 2).N(1, 3).N(7, 10).N(2, 3).N(2, 2).N(1, 4); }, "5 point lead for the Red Foxes"},
      {[](ScriptedRandom& r) { r.N(2, 2).N(9, 10).N(1, 3).N(2, 2).N(1, 4); }, "Ashbury 62 Port Calder 57"},
      {[](ScriptedRandom& r) { r.N(2, 2).N(9, 10).N(1, 3).N(1, 2).N(1, 4); }, "Red Foxes 62 Herons 57"},
  };
  for (const Case& c : cases) {
    FreshLines(*s);
    NoRun();
    c.script(rng);
    SayTheLead();
    NothingAfterTheLead();
    DescribeScoringRun(*s);
    EXPECT_EQ(PlayLines(*s), (Lines{c.line}));
    EXPECT_EQ(p.LeadInLineIndexes[1], 1);
    EXPECT_EQ(p.Narration.NarratedBallHolderSlot, 0);
  }

  // The offense behind; a tie is never said alone ("tie game" is too short), but its score
  // is, with the visitors first.
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  FreshLines(*s);
  NoRun();
  rng.N(2, 2).N(2, 10).N(2, 3).N(2, 2).N(1, 4);
  SayTheLead();
  NothingAfterTheLead();
  DescribeScoringRun(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Port Calder trails by 5"}));

  g.Side(1).GameScores = 62;
  for (int scoreForm : {2, 1}) {
    FreshLines(*s);
    NoRun();
    rng.N(2, 2);
    Phrase(rng, 1);
    rng.N(scoreForm, 3).N(2, 2).N(1, 4);
    SayTheLead();
    NothingAfterTheLead();
    DescribeScoringRun(*s);
    EXPECT_EQ(PlayLines(*s), scoreForm == 1 ? Lines{"Port Calder 62 Ashbury 62"} : Lines{});
    EXPECT_EQ(p.LeadInLineIndexes[1], scoreForm == 1 ? 1 : 0);
  }
}

TEST_F(ScoringRun, LeadChangesTheZoneAndADrought) {
  g.LeadChanges[0] = 14;
  g.Side(1).DefenseTypes = 2;
  // The count holds this play's 15 seconds already (the clock charges them before the play is
  // told): 2:05 since the last points when the play starts.
  g.Side(2).TimeSinceLastScore = 1400;
  g.PlayTime = 150;
  NoRun();
  rng.N(2, 2).N(2, 10).N(2, 3).N(2, 2).N(1, 4);
  SayTheLead();
  rng.N(3, 15).N(1, 5).N(1, 3);  // 14 lead changes "today"
  rng.N(1, 5).N(1, 3);           // the zone, turned round
  rng.N(50, 1200).N(1, 3).N(600, 1200).N(2, 3).N(2, 2).N(5, 10);  // 2:05 without a score
  DescribeScoringRun(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Ashbury with a 5 point lead", "14 lead changes today", "2-3 zone for Port Calder",
                                  "Ashbury scoreless the last 2:05"}));
  EXPECT_EQ(p.LeadInLineIndexes[1], 4);
  EXPECT_EQ(p.Narration.DroughtRemarked, 1);

  // Ten minutes; a man defense where zones are not legal is never remarked on.
  s->league.RulesRecord.ZoneLegal = 0;
  g.Side(1).DefenseTypes = 0;
  g.Side(2).TimeSinceLastScore = 6000;
  g.PlayTime = 0;
  FreshLines(*s);
  NoRun();
  rng.N(2, 2).N(2, 10).N(2, 3).N(2, 2).N(1, 4);
  SayTheLead();
  rng.N(15, 15).N(2, 5);
  rng.N(1, 20);
  rng.N(1200, 1200).N(2, 3).N(1200, 1200).N(2, 3).N(1, 2).N(8, 10);
  DescribeScoringRun(*s);
  EXPECT_EQ(PlayLines(*s), (Lines{"Ashbury with a 5 point lead", "10:00 scoring drought for Ashbury"}));
}

TEST_F(ScoringRun, SaysNothingWhenTheGameOrThePlayDoesNotAllowIt) {
  struct Case {
    const char* what;
    void (*set)(Session&);
  };
  const Case cases[] = {
      {"the last minute, 5 apart",
       [](Session& x) {
         x.game.Period = 4;
         x.game.GameClock = 599;
       }},
      {"the last three minutes, 10 apart",
       [](Session& x) {
         x.game.Period = 4;
         x.game.GameClock = 1799;
         x.game.Side(2).GameScores = 67;
       }},
      {"a quick foul", [](Session& x) { x.game.Side(1).QuickFoulChoices = 1; }},
      {"a quick shot", [](Session& x) { x.game.Side(2).QuickShotFlags = 1; }},
      {"the ball just changed hands", [](Session& x) { x.game.RegainAfterTurnover = 1; }},
      {"two lines already",
       [](Session& x) {
         NarrationContext n(x);
         n.Open("a");
         n.Open("b");
       }},
      {"the short style", [](Session& x) { x.settings.SettingsRecord.PlayByPlayStyle = 1; }},
      {"a pass-out", [](Session& x) { x.game.Play.BallPassedOut = 1; }},
      {"a fast break", [](Session& x) { x.game.PlayKind = "FASTBREAK"; }},
      {"after an offensive rebound", [](Session& x) { x.game.PlayStartState = "OFFREB"; }},
      {"nine points in all",
       [](Session& x) {
         x.game.Side(1).GameScores = 4;
         x.game.Side(2).GameScores = 5;
       }},
      {"free throws to come", [](Session& x) { x.game.GameState = "FREETHROW-WAIT"; }},
  };
  for (const Case& c : cases) {
    auto fresh = MakeCourtGame();
    ScriptedRandom& none = ScriptRandom(*fresh);
    Game& fg = fresh->game;
    fg.Period = 3;
    fg.Side(2).GameScores = 62;
    fg.Side(1).GameScores = 57;
    fg.GameState = "OFFENSE";
    c.set(*fresh);
    const int before = fg.Lines.PlayByPlayLineCount;
    DescribeScoringRun(*fresh);
    EXPECT_EQ(fg.Lines.PlayByPlayLineCount, before) << c.what;
    EXPECT_EQ(none.Drawn(), 0) << c.what;
  }
  // With 60.0 seconds left a 5-point game is still remarked on.
  g.Period = 4;
  g.GameClock = 600;
  rng.ThenAlways(0.99f);
  DescribeScoringRun(*s);
  EXPECT_GT(rng.Drawn(), 0);
}

}  // namespace
