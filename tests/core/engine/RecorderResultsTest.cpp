// The recorder's result stages, each run on its own with a scripted random source: the
// box-score statistics of players and teams, the score, the lines with exact texts and the
// situation the next play starts from.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/PlayCaches.h"
#include "engine/Recorder.h"
#include "engine/RecorderShared.h"
#include "engine/RecorderStages.h"
#include "narration/NarrationContext.h"
#include "support/NarrationKit.h"
#include "support/ScriptedRandom.h"

using namespace zo;
using namespace zo::test;

namespace {

using Draws = std::initializer_list<std::pair<int, int>>;  // {value, range}

class ResultStages : public ::testing::Test {
 protected:
  // What the rebounder picker will hand over. A player's rebound names side and slot; a team
  // rebound has slot 0 and team 1, as in {1, 0, 1} for the visitors.
  struct Rebound {
    int side = 0, slot = 0, team = 0;
    const char* result = nullptr;  // the picker may turn "REB" into another code
  };

  // Builds the session and sets what the cases take for granted. It runs once before each test and
  // again wherever a test starts a new case, so presets made before a call are lost with the old
  // session.
  void SetUp() override {
    s = MakeNarrationGame();
    // Taken again for each new session: draws scripted before a SetUp() belong to the old
    // session's source, so a case calls Script only after it.
    rng = &ScriptRandom(*s);
    Game& g = s->game;
    // The tests read this period's tallies at index 2, such as PeriodScores[2] and
    // PeriodFieldGoalsAttempted[2].
    g.Play.PeriodSlot = 2;
    g.Play.PreviousOffenseSide = 2;
    g.Play.PreviousDefenseSide = 1;
    g.Play.StarPlayer = {};
    // Baskets are assisted by slot 1 unless a test turns this off, so a made basket brings the
    // line that names the passer.
    g.Play.AssistedShot = true;
    g.Play.AssisterSlot = 1;
    // Neither a full clock (240) nor zero, so a test can tell a reset to 240 from a clock left
    // alone at 150.
    g.ShotClock = 150;
    RulesRecord& r = s->league.RulesRecord;
    // The penalty begins with the fifth team foul whichever of the three limits applies. Tests
    // preset 4 to be one foul short of it and 5 to be in it.
    r.FoulLimit1 = r.FoulLimit2 = r.FoulLimit3 = 5;
    r.PenaltyShots1 = r.PenaltyShots2 = r.PenaltyShots3 = 3;
    // The foul count lines take their ordinals from here: "1st personal" needs entry 1.
    s->league.Phrases.OrdinalWords[1] = "1st";
    s->league.Phrases.OrdinalWords[2] = "2nd";
    s->league.Phrases.OrdinalWords[3] = "3rd";
    // Clears the stat line that line() reads for all twelve slots of both sides, so expected
    // counts can be written as plain totals. Other fields of the player records, such as
    // PlusMinus, keep the values the game was made with.
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 12; ++slot) SidePlayer(*s, side, slot).Stats[2] = StatLine{};

    // The pickers hand over the player the test names.
    EngineServices& sv = s->services;
    // Reads `rebound` when the stage calls it, not when it is installed, so a test may name the
    // rebounder after SetUp(). Position is set to the same number as the slot.
    sv.FindRebounder = [this](Session& ss) {
      PlayState& p = ss.game.Play;
      p.RebounderSide = static_cast<std::int16_t>(rebound.side);
      p.RebounderSlot = static_cast<std::int16_t>(rebound.slot);
      p.RebounderPosition = static_cast<std::int16_t>(rebound.slot);
      p.TeamRebound = static_cast<std::int16_t>(rebound.team);
      if (rebound.result) ss.game.ResultCode = rebound.result;
    };
    // The steal goes to slot 1 of whichever side is on defense at the moment of the call, so a
    // stage that changes sides first changes the stealer too.
    sv.FindStealer = [](Session& ss) {
      PlayState& p = ss.game.Play;
      p.StealerSlot = 1;
      p.StealerPosition = 1;
      p.StealerName = Trim(SidePlayer(ss, ss.game.DefenseSide, 1).ShortName);
    };
    sv.FindFouler = [](Session& ss) { ss.game.Play.FoulerSlot = 3; };
    // Stands in for the end of the period and just notes the call. A test checks the flag to see
    // that a stage ended the period itself.
    sv.AnnounceEndOfPeriod = [this](Session&) { periodEnded = true; };
  }

  // Queues draws as {value, range} in the order the code under test will ask for them. An added,
  // dropped or reordered draw in a stage therefore breaks the script, and ExpectAllUsed() catches
  // those left over. An empty list says that no more draws are made.
  void Script(Draws draws) {
    for (const auto& [value, range] : draws) rng->N(value, range);
  }
  Game& game() { return s->game; }
  // Returns a reference, so tests use it both to preset a count before the stage and to read it
  // afterwards.
  StatLine& line(int side, int slot) { return SidePlayer(*s, side, slot).Stats[2]; }
  std::string name(int side, int slot) { return Trim(SidePlayer(*s, side, slot).ShortName); }
  // Play-by-play lines are numbered from 1, so text(1) is the first line of the play.
  std::string text(int n) { return game().Lines.Text(n); }
  int lines() { return game().Lines.PlayByPlayLineCount; }

  std::unique_ptr<Session> s;
  ScriptedRandom* rng = nullptr;
  Rebound rebound;
  bool periodEnded = false;
};

// ---- made baskets and shots with a shooting foul ----

// A basket carries on its side's scoring run (the run's count saturates) or begins a new one.
TEST_F(ResultStages, AScoringRunGoesOnForTheSameSideAndBeginsForTheOther) {
  struct Case {
    int runSide, runPoints, scored, after;
  };
  // Traced: 6 + 2 = 8 for the same side; side 1's run of 6 gives way to a new one of 2; with no
  // run yet, the 3 begins one; and 32766 + 3 would be 32769, past the 16-bit maximum, so it stops
  // at 32767.
  for (const Case c : {Case{2, 6, 2, 8}, Case{1, 6, 2, 2}, Case{0, 0, 3, 3}, Case{2, 32766, 3, 32767}}) {
    SetUp();
    Game& g = game();
    // ScoreBasket credits the side on offense, so the expected run side of 2 rests on this.
    ASSERT_EQ(g.OffenseSide, 2);
    g.ScoringRunSide = static_cast<std::int16_t>(c.runSide);
    g.ScoringRunPoints = static_cast<std::int16_t>(c.runPoints);
    recorder::ScoreBasket(*s, c.scored);
    EXPECT_EQ(g.ScoringRunSide, 2) << c.runSide << " " << c.runPoints;
    EXPECT_EQ(g.ScoringRunPoints, c.after) << c.runSide << " " << c.runPoints;
  }
}

TEST_F(ResultStages, MadeBasketsScoreRunsLeadChangesAndCredits) {
  // Points also says whether the shot went in: with 0 there is no score, no assist, no plus-minus
  // and no line. The scorer's on-court assist has a column of its own because a fouled two (GF)
  // gives it to the passer alone, while G, G3 and G3F give it to both.
  struct Case {
    const char* code;
    int visitor, home, ledBefore;  // score before; the side last ahead
    Draws draws;
    int points, leadChanges, ties, fga, tpa;
    bool fouled, scorerSharesAssist;
  };
  // The lead changes when the scoring side goes ahead and the other side was last ahead. From
  // 10-10 with side 1 last ahead, 12 retakes it: one change. With nobody ahead before (0) or the
  // same side last ahead (2), going in front counts none. A three from 7-4 makes it 7-7: one tie
  // and no lead change.
  const Case cases[] = {
      {"G", 10, 10, 1, {{3, 3}, {2, 2}, {4, 4}}, 2, 1, 0, 1, 0, false, true},  // retakes the lead
      {"G", 0, 0, 0, {{3, 3}, {2, 2}, {4, 4}}, 2, 0, 0, 1, 0, false, true},    // the first basket
      {"G3", 7, 4, 1, {{2, 200}}, 3, 0, 1, 1, 1, false, true},                   // ties the game
      {"GF", 5, 5, 2, {{2, 2}, {2, 2}, {3, 3}}, 2, 0, 0, 1, 0, true, false},   // the side last ahead
      {"G3F", 20, 10, 1, {{2, 2}, {2, 2}, {3, 3}}, 3, 0, 0, 1, 1, true, true},
      {"MF", 20, 10, 1, {}, 0, 0, 0, 0, 0, true, false},  // a fouled miss is no attempt
      {"M3F", 20, 10, 1, {}, 0, 0, 0, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = c.code;
    g.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    // Entry 1 holds the side last ahead and entry 0 the number of changes, so this sets up the
    // history without adding to the count.
    g.LeadChanges[1] = static_cast<std::int16_t>(c.ledBefore);
    // A run of the other side: a basket must replace the 6 with its own points, and a fouled miss
    // must leave side and count alone.
    g.ScoringRunSide = 1;
    g.ScoringRunPoints = 6;
    g.Side(1).TeamFouls = 2;
    // The records' plus-minus is not cleared by SetUp(), so it is compared with its value before
    // the play. The game players' own plus-minus is expected to start at zero.
    const int homeRecord = SidePlayer(*s, 2, 3).PlusMinus, visitorRecord = SidePlayer(*s, 1, 3).PlusMinus;
    Script(c.draws);
    EXPECT_EQ(RecordResultBranches(*s).kind, StageExit::Kind::Next) << c.code;
    rng->ExpectAllUsed();

    EXPECT_EQ(g.Side(2).GameScores, c.home + c.points) << c.code;
    EXPECT_EQ(g.LeadChanges[0], c.leadChanges) << c.code;
    EXPECT_EQ(g.TimesTied, c.ties) << c.code;
    EXPECT_EQ(g.ScoringRunSide, c.points ? 2 : 1) << c.code;
    EXPECT_EQ(g.ScoringRunPoints, c.points ? c.points : 6) << c.code;
    EXPECT_EQ(line(2, 5).FieldGoalsAttempted, c.fga) << c.code;
    EXPECT_EQ(line(2, 5).FieldGoalsMade, c.fga) << c.code;
    EXPECT_EQ(line(2, 5).ThreesAttempted, c.tpa) << c.code;
    EXPECT_EQ(line(2, 5).ThreesMade, c.tpa) << c.code;
    EXPECT_EQ(g.Player(2, 5).CurrentPeriodPoints, c.points) << c.code;
    EXPECT_EQ(g.Player(2, 5).PeriodPoints[5], c.points) << c.code;
    EXPECT_EQ(SidePlayer(*s, 2, 5).GameMinutesByPosition[1], c.points) << c.code;  // points of the 2nd period
    EXPECT_EQ(g.Player(2, 3).PlusMinus, c.points) << c.code;
    EXPECT_EQ(g.Player(1, 3).PlusMinus, -c.points) << c.code;
    EXPECT_EQ(SidePlayer(*s, 2, 3).PlusMinus, homeRecord + c.points) << c.code;
    EXPECT_EQ(SidePlayer(*s, 1, 3).PlusMinus, visitorRecord - c.points) << c.code;
    EXPECT_EQ(g.Side(2).PeriodScores[2], c.points) << c.code;
    EXPECT_EQ(line(2, 1).Assists, c.points ? 1 : 0) << c.code;
    EXPECT_EQ(g.Player(2, 5).OnCourtAssists, c.scorerSharesAssist ? 1 : 0) << c.code;
    EXPECT_EQ(g.Player(2, 1).OnCourtAssists, c.points ? 1 : 0) << c.code;
    EXPECT_EQ(line(1, 4).PersonalFouls, c.fouled ? 1 : 0) << c.code;
    EXPECT_EQ(g.Side(1).TeamFouls, c.fouled ? 3 : 2) << c.code;
    // The stage clears the play's kind whether the shot went in or not, so the next play does not
    // start with the old one.
    EXPECT_EQ(g.PlayKind, "") << c.code;
    // No line of the play named the passer credited: a line names him.
    EXPECT_EQ(lines(), c.points ? 1 : 0) << c.code;
    if (c.points) {
      EXPECT_EQ(text(1), name(2, 1) + " with the assist") << c.code;
    }
  }
}

TEST_F(ResultStages, AThreeWithAToeOnTheLineCountsTwo) {
  Game& g = game();
  g.ResultCode = "G3";
  // Row 1 of the event log stands for this play's entry. Taking the three back must rewrite that
  // row's code, kind and score instead of adding another.
  g.GameEventCount = 1;
  g.Side(1).GameScores = 45;
  g.Side(2).GameScores = 50;
  // The 1 in 200 is what turns the three into a two; the made G3 of the test above draws a 2 and
  // stays a three. The two draws after it pick the wording of the two lines. The score goes from
  // 50 to 52, not 53.
  Script({{1, 200}, {1, 10}, {1, 10}});
  RecordResultBranches(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(g.ResultCode, "G");
  EXPECT_EQ(g.Side(2).GameScores, 52);
  EXPECT_EQ(line(2, 5).ThreesAttempted, 0);
  EXPECT_EQ(line(2, 5).FieldGoalsMade, 1);
  EXPECT_EQ(g.Player(2, 5).PeriodPoints[5], 2);
  EXPECT_EQ(text(1), "but his toe was on the line");
  EXPECT_EQ(text(2), "they'll only give him 2");
  EXPECT_EQ(g.Lines.LineEventCodes[2], 2);
  EXPECT_EQ(g.GameEventLog[1].EventCode, "G");
  EXPECT_EQ(g.GameEventLog[1].PlayKind, "Three/2");
  EXPECT_EQ(g.GameEventLog[1].ScoreText, " 45-52");

  // The counts the three's lines told are told again without it: the shooter's points, his
  // threes and his side's.
  SetUp();
  s->settings.SettingsRecord.GameStatsInPlayByPlay = 1;
  game().ResultCode = "G3";
  StatLine& shooter = SidePlayer(*s, 2, 5).Stats[2];
  // Before this shot he has four baskets, three of them threes: 4 x 2 + 3 = 11 points. The line
  // already told counts the shot as a three, 14; as a two it must read 13.
  shooter.FieldGoalsMade = shooter.FieldGoalsAttempted = 4;
  shooter.ThreesMade = shooter.ThreesAttempted = 3;
  // With the shooter's 3 for 3 this makes the side 3 for 5 before the shot. The told "4 for 6"
  // counts this three, so taking it back gives 3 for 5 again.
  SidePlayer(*s, 2, 1).Stats[2].ThreesAttempted = 2;
  NarrationContext n(*s);
  n.Open("nothing but net (14)");
  n.Event(3);
  // The narration keeps the number of the line that holds each count, and this is how the stage
  // finds the lines to reword. They must be the numbers Open gave, in the order the lines were
  // told.
  game().Play.Narration.ThreesCountLine = static_cast<std::int16_t>(n.Open("4 threes for ", name(2, 5)));
  game().Play.Narration.SideThreesLine = static_cast<std::int16_t>(n.Open("Ashbury is 4 for 6 from three"));
  Script({{1, 200}, {1, 10}, {1, 10}});
  RecordResultBranches(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(text(1), "nothing but net (13)");
  EXPECT_EQ(text(2), "3 threes for " + name(2, 5));
  EXPECT_EQ(text(3), "Ashbury is 3 for 5 from three");

  // A three told as a deep one is never taken back.
  SetUp();
  game().ResultCode = "G3";
  game().Play.Narration.DeepThreeNarrated = 1;
  // The draw is still made and comes up 1, the value that took the three back above, so it is the
  // deep-three mark alone that keeps this one.
  Script({{1, 200}});
  RecordResultBranches(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(game().ResultCode, "G3");
  EXPECT_EQ(line(2, 5).ThreesMade, 1);
}

TEST_F(ResultStages, PointQuarterLineOnlyInGamesOfQuarters) {
  struct Case {
    int periods, before;
    Draws draws;
    const char* line;  // nullptr: none
  };
  // The first draw is added to 14 to give the points needed. With 14 + 2 = 16 points, a draw of 1
  // asks for 15 and the line is told; a draw of 3 asks for 17 and it is not. At 18 the last draw
  // decides: a 2 gives no line, a 1 does. In a game of halves none of the three draws is made,
  // even with 22 points.
  const Case cases[] = {
      {4, 14, {{1, 3}, {1, 2}, {2, 4}}, "16 point quarter for Dunmore!"},
      {4, 14, {{3, 3}, {1, 2}, {1, 4}}, nullptr},  // 16 short of 14 + 3
      {4, 16, {{1, 3}, {1, 2}, {2, 4}}, nullptr},  // 18: only the 1 in 4
      {4, 16, {{1, 3}, {2, 2}, {1, 4}}, "18 point quarter for Dunmore!"},
      {2, 20, {}, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    game().ResultCode = "G";
    // Without this the passer's line would be counted by lines() along with the quarter line.
    game().Play.AssistedShot = false;
    game().Player(2, 5).CurrentPeriodPoints = static_cast<std::int16_t>(c.before);
    Script(c.draws);
    RecordResultBranches(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(lines(), c.line ? 1 : 0) << c.before;
    if (c.line) {
      EXPECT_EQ(text(1), c.line);
    }
  }
}

// ---- missed shots and their rebound ----

TEST_F(ResultStages, MissedShotsBringTheRebound) {
  // Offense is the side on offense when the stage is done. A defensive rebound leaves it at 2,
  // since the stage does not hand the ball over then; the loose-ball foul does so at once, giving
  // 1.
  struct Case {
    const char* name;
    const char* code;
    Rebound rebound;
    Draws draws;  // after the cold-shooting draws
    const char* result;
    int offense, rebounds, offensiveRebounds, inboundSpot;
  };
  // The first draw is the loose-ball foul's: 50 of 100 gives none and 3 gives one. The team
  // rebound draws a 1, which is also within the three, and still stays a rebound. The pair {3, 5},
  // {1, 1200} is the next ball handler: position 3 is drawn and accepted.
  const Case cases[] = {
      {"offensive rebound", "M", {2, 4}, {{50, 100}, {3, 5}, {1, 1200}}, "REB", 2, 1, 1, 0},
      {"defensive rebound of a three", "M3", {1, 5}, {{50, 100}, {3, 5}, {1, 1200}}, "REB", 2, 1, 0, 0},
      {"team rebound", "M", {1, 0, 1}, {{1, 100}, {3, 5}, {1, 1200}}, "REB", 2, 0, 0, 4},
      // A rebound that came off a foul on the side that shot: the ball goes over; one free
      // throw before the penalty.
      {"loose-ball foul on the offense", "M", {2, 4}, {{3, 100}, {2, 2}, {1, 3}, {3, 5}, {1, 1200}, {3, 10}, {1, 20}, {2, 2}},
       "F1", 1, 0, 0, 4},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = c.code;
    g.InboundSpot = 0;
    // The foul makes this 4, still below the limit of 5, so the award is the single shot of the
    // rule set on the next line. Starting from 4 would not do, as a side one foul from the penalty
    // draws no loose-ball foul.
    g.Side(2).TeamFouls = 3;
    s->league.RulesRecord.OneShotPrePenalty = 1;
    rebound = c.rebound;
    // A missed two and a missed three differ in the range of their second cold-shooting draw, 3
    // against 2.
    Script({{2, 3}, {1, c.code == std::string("M3") ? 2 : 3}});
    rng->U(0.5f);
    Script(c.draws);
    RecordResultBranches(*s);
    rng->ExpectAllUsed();
    const bool three = c.code == std::string("M3");
    EXPECT_EQ(line(2, 5).FieldGoalsAttempted, 1) << c.name;
    EXPECT_EQ(line(2, 5).ThreesAttempted, three ? 1 : 0) << c.name;
    EXPECT_EQ(g.Side(2).PeriodFieldGoalsAttempted[2], 1) << c.name;
    EXPECT_EQ(g.ResultCode, c.result) << c.name;
    EXPECT_EQ(g.OffenseSide, c.offense) << c.name;
    EXPECT_EQ(g.InboundSpot, c.inboundSpot) << c.name;
    // A team rebound has no slot, so slot 1 is read in its place to show that no player was
    // credited.
    const int rebSlot = c.rebound.slot ? c.rebound.slot : 1;
    EXPECT_EQ(line(c.rebound.side, rebSlot).Rebounds, c.rebounds) << c.name;
    EXPECT_EQ(line(c.rebound.side, rebSlot).OffensiveRebounds, c.offensiveRebounds) << c.name;
    EXPECT_EQ(g.Side(c.rebound.side).TeamRebounds, c.rebound.team) << c.name;
    EXPECT_EQ(g.Play.BallHandlerSlot, 3) << c.name;  // the next ball handler of the side with the ball
    EXPECT_EQ(g.PlayKind, "") << c.name;
  }
  // The loose-ball foul: the offensive rebounder fouled; his personal foul, the team foul,
  // the turnover, the count line and the award to the new offense's player.
  Game& g = game();
  // These checks read the session left by the last case of the table, so the loose-ball foul has
  // to stay at its end.
  EXPECT_EQ(line(2, 4).PersonalFouls, 1);
  EXPECT_EQ(g.Side(2).TeamFouls, 4);
  EXPECT_EQ(g.Side(2).TurnoverTally, 1);
  EXPECT_EQ(g.Side(2).TeamTurnovers, 1);
  EXPECT_EQ(g.FreeThrowsAwarded, 1);
  ASSERT_EQ(lines(), 2);
  EXPECT_EQ(text(1), "1st personal");
  EXPECT_EQ(text(2), name(1, 3) + " will shoot one");
  // The award line belongs to the side that now has the ball, not to the side that shot.
  EXPECT_EQ(g.Lines.LineSides[2], 1);
}

// A loose-ball foul's draw of 3 in 100 fouls on a rebound, except late in a period, when either
// side plays for fouls or steals, or when either side is one foul from the penalty.
TEST_F(ResultStages, NoLooseBallFoulWhenThePlayOrASideRulesItOut) {
  // Each entry changes one thing in a game where the foul would otherwise be given. The clock is
  // in tenths, so 1199 is just under two minutes; 4 team fouls are one short of the limit of 5.
  // The function runs after the common presets and may overwrite them, as the last entry does.
  const std::pair<const char*, void (*)(Game&)> cases[] = {
      {"late in the period", [](Game& g) { g.GameClock = 1199; }},
      {"the visitors play for steals", [](Game& g) { g.Side(1).StealFoulFlags = 1; }},
      {"the home side fouls quickly", [](Game& g) { g.Side(2).QuickFoulChoices = 1; }},
      {"the visitors a foul from the penalty", [](Game& g) { g.Side(1).TeamFouls = 4; }},
      {"the home side a foul from the penalty", [](Game& g) { g.Side(2).TeamFouls = 4; }},
  };
  for (const auto& [what, set] : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = "M";
    g.Side(2).TeamFouls = 3;
    rebound = {2, 4};
    set(g);
    Script({{2, 3}, {1, 3}});
    rng->U(0.5f);
    // The foul draw is made in these cases too, and with the same 3 that fouls in the test above;
    // the condition just voids it. The draws then go straight on to the next ball handler.
    Script({{3, 100}, {3, 5}, {1, 1200}});
    RecordResultBranches(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(g.ResultCode, "REB") << what;
    EXPECT_EQ(line(2, 4).PersonalFouls, 0) << what;
  }
}

TEST_F(ResultStages, AStuckShotAndAMissAtTheBuzzer) {
  // Alternating possession: the arrow's side takes the ball out and the arrow turns.
  Game& g = game();
  g.ResultCode = "M3";
  g.PossessionArrow = 1;
  s->league.RulesRecord.TiedBallRule = 1;
  // Side 99 is neither side, and the picker changes the code, so the stage has to go by the code
  // and not by the rebounder.
  rebound = {99, 0, 0, "SHOTSTUCK"};
  Script({{2, 3}, {1, 2}});
  rng->U(0.5f);
  // The loose-ball draw comes first even for a stuck shot. Then one draw words the possession
  // line, and the last two choose the ball handler of the side that gets the ball.
  Script({{50, 100}, {5, 10}, {3, 5}, {1, 1200}});
  RecordResultBranches(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(g.GameState, "DEADBALL-DEFENSE");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.PossessionArrow, 2);
  EXPECT_EQ(g.InboundSpot, 2);
  EXPECT_EQ(g.JumpBallSide, 2);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_EQ(text(1), "Port Calder ball");

  // No time left after the shot: the attempt counts, no rebound, the period ends.
  SetUp();
  game().ResultCode = "M";
  // The play takes exactly the time that is left. No draws are scripted, because the stage must
  // end the period before the rebound and its draws.
  game().GameClock = game().PlayTime;
  RecordResultBranches(*s);
  rng->ExpectAllUsed();
  EXPECT_TRUE(periodEnded);
  EXPECT_EQ(line(2, 5).FieldGoalsAttempted, 1);
  // The picker still holds the stuck shot of the first part and would have replaced the code, so
  // an unchanged "M" shows that it was not called.
  EXPECT_EQ(game().ResultCode, "M");
}

// ---- free throws ----

TEST_F(ResultStages, FreeThrowsCountEndTheAwardAndKeepTheBall) {
  // The kind tells how many throws remain: SHOOT2 has another to come and SHOOT1 is the last.
  // Offense is the side on offense afterwards.
  struct Case {
    const char* name;
    const char* code;
    const char* kind;
    int laneDefense, laneOffense, keepBall;
    Draws draws;
    int attempts, made;
    const char* result;
    int offense;
    const char* line;
  };
  // A lane violation voids the throw that would help the side that broke the rule: the offense's
  // voids a make, the defense's a miss. A voided throw is no attempt, and a voided last miss
  // brings no rebound. With the keep-ball award, the last make gives the ball to the side named
  // for it, here side 1, instead of a normal change of possession.
  const Case cases[] = {
      {"made, more to come", "FTG", "SHOOT2", 0, 0, 0, {{2, 3}}, 1, 1, "FTG", 2, nullptr},
      {"made, voided by the offense in the lane", "FTG", "SHOOT1", 0, 1, 0, {}, 0, 0, "FTG", 2, nullptr},
      {"missed, more to come", "FTM", "SHOOT2", 0, 0, 0, {}, 1, 0, "FTM", 2, nullptr},
      {"missed last: rebound", "FTM", "SHOOT1", 0, 0, 0, {}, 1, 0, "REB", 2, nullptr},
      {"missed, voided by the defense in the lane", "FTM", "SHOOT1", 1, 0, 0, {}, 0, 0, "FTM", 2, nullptr},
      {"made last with possession", "FTG", "SHOOT1", 0, 0, 1, {}, 1, 1, "FTG", 1, "Port Calder will get the ball"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = c.code;
    g.PlayKind = c.kind;
    g.InboundSpot = 0;
    g.Play.DefensiveLaneViolation = static_cast<std::int16_t>(c.laneDefense);
    g.Play.OffensiveLaneViolation = static_cast<std::int16_t>(c.laneOffense);
    g.Play.KeepBallFreeThrows = static_cast<std::int16_t>(c.keepBall);
    g.Play.KeepBallFreeThrowSide = 1;
    g.Side(2).GameScores = 40;
    // Set for all the cases, but used by just one: the last throw, missed and not voided. The
    // other cases check that slot 5 gets no rebound.
    rebound = {1, 5};
    Script(c.draws);
    RecordResultBranches(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(line(2, 5).FreeThrowsAttempted, c.attempts) << c.name;
    EXPECT_EQ(line(2, 5).FreeThrowsMade, c.made) << c.name;
    EXPECT_EQ(g.Side(2).GameScores, 40 + c.made) << c.name;
    EXPECT_EQ(g.Player(2, 5).CurrentPeriodPoints, c.made) << c.name;
    EXPECT_EQ(g.ResultCode, c.result) << c.name;
    EXPECT_EQ(g.OffenseSide, c.offense) << c.name;
    EXPECT_EQ(line(1, 5).Rebounds, g.ResultCode == "REB" ? 1 : 0) << c.name;
    EXPECT_EQ(lines(), c.line ? 1 : 0) << c.name;
    if (c.line) {
      EXPECT_EQ(text(1), c.line);
      EXPECT_EQ(g.InboundSpot, 2);
      EXPECT_EQ(g.GameState, "OFFENSE");
    }
  }

  // The last throw missed with no time left: the period ends, no rebound.
  SetUp();
  game().ResultCode = "FTM";
  game().PlayKind = "SHOOT1";
  // The clock is already at zero here, since a free throw uses no time. The miss is still the
  // play's result, but the play's kind turns to ENDPERIOD.
  game().GameClock = 0;
  RecordResultBranches(*s);
  EXPECT_TRUE(periodEnded);
  EXPECT_EQ(game().PlayKind, "ENDPERIOD");
  EXPECT_EQ(game().ResultCode, "FTM");
}

TEST_F(ResultStages, AGoodNightAtTheLine) {
  // From 7 for 7 the throw makes 8 for 8, which is told although the draw is a 2. From 9 for 9 it
  // makes 10 for 10, and the same 2 leaves the star text empty.
  for (int before : {7, 9}) {
    SetUp();
    game().ResultCode = "FTG";
    game().PlayKind = "SHOOT2";
    line(2, 5).FreeThrowsMade = static_cast<std::int16_t>(before);
    line(2, 5).FreeThrowsAttempted = static_cast<std::int16_t>(before);
    Script({{2, 3}});  // the 9th only with a 1 here
    RecordResultBranches(*s);
    EXPECT_EQ(game().Play.StarPlayerText, before == 7 ? "8-8 From The Line" : "") << before;
  }
}

// ---- steals, turnovers and offensive fouls ----

TEST_F(ResultStages, StealsTurnoversAndOffensiveFouls) {
  // Offense is the side on offense when the stage is done: a steal or a turnover leaves it at 2,
  // while an offensive foul gives the ball to side 1 at once.
  struct Case {
    const char* name;
    const char* code;
    int stealsBefore, teamFoulRule, teamFoulsBefore;
    Draws draws;
    int steals, personalFouls, teamFouls, offense;
    const char* result;
    const char* star;
  };
  // The fifth steal (4 + 1) makes the stealer the star, and the {2, 4} draw of an ordinary steal
  // is not made. The charge counts as a team foul under the rule alone: 4 + 1 = 5 reaches the
  // limit and the code becomes F1-1. There the {2, 5} draws position 2, the 10 prefers him to the
  // fouler's defender, and the 1 of 1200 accepts him.
  const Case cases[] = {
      {"steal", "ST", 0, 0, 0, {{2, 3}, {2, 4}}, 1, 0, 0, 2, "ST", ""},
      {"fifth steal", "ST", 4, 0, 0, {{2, 3}}, 5, 0, 0, 2, "ST", "5 Steals"},
      {"turnover", "TO", 0, 0, 0, {}, 0, 0, 0, 2, "TO", ""},
      {"charge, no team foul", "OF", 0, 0, 0, {{3, 10}}, 0, 1, 0, 1, "OF", ""},
      // The fifth team foul with the one-and-one option: the player who guarded the fouler
      // (or, with a 10, one drawn) shoots.
      {"charge in the penalty", "OF", 0, 1, 4, {{3, 10}, {2, 5}, {10, 10}, {1, 1200}, {1, 20}}, 0, 1, 5, 1, "F1-1", ""},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = c.code;
    RulesRecord& r = s->league.RulesRecord;
    r.OffensiveFoulTeamFoul = static_cast<std::uint8_t>(c.teamFoulRule);
    r.OffensiveFoulOnePlusOne = 1;
    g.Side(2).TeamFouls = static_cast<std::uint8_t>(c.teamFoulsBefore);
    line(1, 1).Steals = static_cast<std::int16_t>(c.stealsBefore);
    Script(c.draws);
    RecordResultBranches(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(line(1, 1).Steals, c.steals) << c.name;
    EXPECT_EQ(line(2, 5).Turnovers, 1) << c.name;
    EXPECT_EQ(g.Side(2).TurnoverTally, 1) << c.name;
    EXPECT_EQ(g.Player(2, 5).CurrentPeriodTurnovers, 1) << c.name;
    EXPECT_EQ(line(2, 5).PersonalFouls, c.personalFouls) << c.name;
    EXPECT_EQ(g.Side(2).TeamFouls, c.teamFouls) << c.name;
    EXPECT_EQ(g.OffenseSide, c.offense) << c.name;
    EXPECT_EQ(g.ResultCode, c.result) << c.name;
    EXPECT_EQ(g.Play.StarPlayerText, c.star) << c.name;
    EXPECT_EQ(g.PlayKind, "") << c.name;
  }
  // What follows reads the session of the last case, so the charge in the penalty has to stay at
  // the end of the table.
  Game& g = game();
  EXPECT_EQ(g.Play.BallHandlerSlot, 2);
  ASSERT_EQ(lines(), 2);
  EXPECT_EQ(text(1), "1st personal");
  EXPECT_EQ(text(2), name(1, 2) + " will shoot one and one");
}

TEST_F(ResultStages, AStealWithTheLastTenthEndsThePeriodAfterItsCounters) {
  // The order matters here: the steal and the reset of the shot clock must be booked before the
  // stage stops, or they would be lost with the end of the period. That is why the usual draws of
  // a steal are still scripted.
  game().ResultCode = "ST";
  game().GameClock = game().PlayTime;
  Script({{2, 3}, {2, 4}});
  EXPECT_EQ(RecordResultBranches(*s).kind, StageExit::Kind::Stop);
  EXPECT_TRUE(periodEnded);
  EXPECT_EQ(line(1, 1).Steals, 1);
  EXPECT_EQ(game().ShotClock, 240);
}

// ---- put-backs ----

class PutBacks : public ResultStages {
 protected:
  // An offensive rebound taken inside by the home forward (slot 4), told on the last line.
  void SetUp() override {
    // Must come first: it makes the session that the rest of this method changes.
    ResultStages::SetUp();
    Game& g = game();
    g.ResultCode = "REB";
    g.Side(1).GameScores = 30;
    g.Side(2).GameScores = 30;
    PlayState& p = g.Play;
    p.RebounderSide = 2;
    p.RebounderSlot = 4;
    p.RebounderPosition = 4;
    p.OffensiveReboundKind = 1;
    g.Player(2, 4).ShotKinds = 1;
    g.Lines.OpenLine("rebound");
    p.Narration.ReboundFirstLine = 1;
    // Gives the put-back a row in the event log whose score it can bring up to date, as in "
    // 30-32".
    g.GameEventCount = 1;
  }
};

TEST_F(PutBacks, AGoodTipScoresAndEndsTheRecording) {
  // After the 1 in 6 that brings the tip, the second draw decides it: 6 of 10 scores here, while 3
  // of 10 misses in the next test. The last two belong to the telling of the basket.
  Script({{1, 6}, {6, 10}, {5, 10}, {1, 20}});
  EXPECT_EQ(RecordPutBack(*s).kind, StageExit::Kind::Stop);
  rng->ExpectAllUsed();
  Game& g = game();
  EXPECT_EQ(g.ResultCode, "G");
  EXPECT_EQ(g.Play.PutBackResult, "G");
  EXPECT_EQ(g.Side(2).GameScores, 32);
  EXPECT_EQ(line(2, 4).FieldGoalsMade, 1);
  EXPECT_EQ(SidePlayer(*s, 2, 4).ShotCounts[1][5], 1);
  EXPECT_EQ(SidePlayer(*s, 2, 4).ShotCounts[1][13], 1);
  EXPECT_EQ(g.Play.PutBackLine, 1);
  EXPECT_EQ(text(1), name(2, 4) + " tips it in (2)");
  // A put-back writes its own entry in the scoring log, with the score after it: 30 + 2 = 32.
  ASSERT_EQ(g.ScoringLogCount, 1);
  EXPECT_EQ(g.ScoringLog[1].ShotLetter, 'R');
  EXPECT_EQ(g.ScoringLog[1].HomeScore, 32);
  EXPECT_EQ(g.GameEventLog[1].ScoreText, " 30-32");
}

TEST_F(PutBacks, AMissedTipGoesToTheDefense) {
  Script({{1, 6}, {3, 10}, {1, 10}, {4, 10}, {2, 20}, {10, 10}, {6, 10}});
  EXPECT_EQ(RecordPutBack(*s).kind, StageExit::Kind::Stop);
  rng->ExpectAllUsed();
  Game& g = game();
  EXPECT_EQ(g.Play.PutBackResult, "M");
  // The play's code stays a rebound, now the defense's; the miss itself is kept in PutBackResult
  // alone. The rebounder fields are overwritten with the new rebounder.
  EXPECT_EQ(g.ResultCode, "REB");
  EXPECT_EQ(line(2, 4).FieldGoalsAttempted, 1);
  EXPECT_EQ(g.Play.RebounderSide, 1);
  EXPECT_EQ(g.Play.RebounderSlot, 4);
  EXPECT_EQ(line(1, 4).Rebounds, 1);
  EXPECT_EQ(line(1, 4).OffensiveRebounds, 0);
  EXPECT_EQ(g.Play.ReboundPossessionSet, 1);
  EXPECT_EQ(g.OffenseSide, 2);  // the play runner hands the ball over
  EXPECT_EQ(text(1), name(2, 4) + " with the tip");
  EXPECT_EQ(text(2), "no good");
  EXPECT_EQ(text(3), "rebounded by " + name(1, 4) + " (1)");
}

TEST_F(PutBacks, NoTipAfterABlockATeamReboundABreakOrAPass) {
  // Each pass sets one of the four bars on a fresh session. The 1 in 6 draw still comes up for a
  // tip, so the bar is what prevents it, and the recording goes on (Next) instead of stopping.
  for (int c = 0; c < 4; ++c) {
    SetUp();
    Game& g = game();
    if (c == 0) g.Play.ShotBlocked = true;
    if (c == 1) g.Play.TeamRebound = 1;
    if (c == 2) g.PlayKind = "FASTBREAK";
    if (c == 3) g.Play.PassBeforeShot = 1;
    Script({{1, 6}});
    EXPECT_EQ(RecordPutBack(*s).kind, StageExit::Kind::Next) << c;
    rng->ExpectAllUsed();
    EXPECT_EQ(g.Play.PutBackResult, "") << c;
  }
}

// ---- the lost ball after a rebound and the blowout remark ----

TEST_F(ResultStages, ARebounderLosesTheBallToASteal) {
  Game& g = game();
  g.ResultCode = "REB";
  g.Play.RebounderSide = 1;
  g.Play.RebounderSlot = 5;
  g.GameEventCount = kGameEventRows;  // a full log reuses its last row
  // The 1 in 50 makes him lose the ball; the blowout tests draw a 2 there to keep it.
  Script({{1, 50}, {30, 100}, {1, 20}, {2, 4}, {2, 6}, {2, 10}});
  RecordLostBallAndBlowout(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(g.ResultCode, "ST");
  // The rebounder's side becomes the offense that lost the ball: side 1 books the turnover and its
  // opponents the steal, although side 2 had been on offense when the shot was missed.
  EXPECT_EQ(line(1, 5).Turnovers, 1);
  EXPECT_EQ(g.Side(1).TurnoverTally, 1);
  EXPECT_EQ(line(2, 1).Steals, 1);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.RegainAfterTurnover, 1);
  EXPECT_EQ(g.GameEventCount, kGameEventRows);
  EXPECT_EQ(g.GameEventLog[kGameEventRows].PlayKind, "Rebound");
  EXPECT_EQ(g.GameEventLog[kGameEventRows].EventCode, "ST");
  EXPECT_EQ(text(1), "stolen by " + name(2, 1) + " (1)");
  EXPECT_EQ(g.Lines.LineEventCodes[1], 21);
  EXPECT_EQ(g.Lines.PlayByPlayAnimationCodes[1], 101);
}

TEST_F(ResultStages, TheBlowoutRemarkLateInADecidedGame) {
  struct Case {
    int visitor, home, defense, clock, period;
    Draws draws;  // after the lost-ball draw
    int lines;
  };
  // The draws show the order of the checks. The remark's 1 in 3 is drawn once the home side leads
  // late, and the period is looked at after it, so overtime uses that draw and then says nothing.
  // A visitors' lead or a clock of 70 seconds ends things before it. The wording draw is made when
  // the remark is told.
  const Case cases[] = {
      {69, 80, 1, 449, 4, {{1, 10}, {3, 3}, {2, 10}}, 1},  // a home lead of 11 with 44.9 seconds left
      {69, 80, 1, 449, 4, {{1, 10}, {2, 3}}, 0},           // not due this time
      {69, 80, 1, 449, 5, {{1, 10}, {3, 3}}, 0},           // never in overtime
      {90, 60, 2, 300, 4, {{1, 10}}, 0},                   // a visitors' lead never
      {69, 80, 1, 700, 4, {{1, 10}}, 0},                   // not in the last minute
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.Side(1).GameScores = static_cast<std::int16_t>(c.visitor);
    g.Side(2).GameScores = static_cast<std::int16_t>(c.home);
    g.DefenseSide = static_cast<std::int16_t>(c.defense);
    g.OffenseSide = static_cast<std::int16_t>(3 - c.defense);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.Period = static_cast<std::int16_t>(c.period);
    // Not a 1, so the ball is not lost and the stage goes on to the remark.
    Script({{2, 50}});
    Script(c.draws);
    RecordLostBallAndBlowout(*s);
    rng->ExpectAllUsed();
    EXPECT_EQ(lines(), c.lines) << c.clock << " " << c.period;
    EXPECT_EQ(g.BlowoutRemarkMade, c.lines) << c.clock << " " << c.period;
  }
  SetUp();
  game().Side(2).GameScores = 80;
  game().GameClock = 449;
  game().Period = 4;
  // The last draw picks the wording: a 3 gives this remark of two lines, while the 2 in the table
  // above gives a single line.
  Script({{2, 50}, {1, 10}, {3, 3}, {3, 10}});
  RecordLostBallAndBlowout(*s);
  EXPECT_EQ(text(1), "turn out the lights");
  EXPECT_EQ(text(2), "the party is over");
}

// ---- inbounds, the bring-up and clock burning ----

TEST_F(ResultStages, InboundsBringUpAndClockBurning) {
  // Offense, spotAfter, moveUp and state are what the next play starts from. Turnovers are those
  // of the ball handler (2, 5) and steals those of slot 1 on the defense.
  struct Case {
    const char* code;
    int spot;
    Draws draws;
    const char* result;
    int offense, spotAfter, moveUp, turnovers, steals;
    const char* state;
    const char* line;
  };
  // An inbounds pass knocked out of bounds stays with the offense on an 8 of 10 and goes over on a
  // 9. The code then changes with it, to IN-OB-OFF or OB. A pass stolen from spot 1 sets the
  // move-up flag for the next play, one stolen from spot 3 does not.
  const Case cases[] = {
      {"IN-EZ", 3, {{5, 10}}, "IN-EZ", 2, 0, 0, 0, 0, "OFFENSE", ""},  // silent in the backcourt
      {"IN-EZ", 1, {{2, 3}}, "IN-EZ", 2, 0, 0, 0, 0, "OFFENSE", ""},
      {"IN-5", 4, {{2, 3}}, "TO", 2, 1, 0, 1, 0, "DEADBALL-DEFENSE", ""},
      {"IN-ST", 3, {{2, 3}}, "ST", 2, 0, 0, 1, 1, "DEADBALL-OFFENSE", ""},  // no bring-up for the stealers
      {"IN-ST", 1, {{2, 3}}, "ST", 2, 0, 1, 1, 1, "DEADBALL-OFFENSE", ""},
      {"IN-OB", 2, {{2, 3}, {8, 10}}, "IN-OB-OFF", 2, 2, 0, 0, 0, "DEADBALL-DEFENSE", "Ashbury maintains possession"},
      {"IN-OB", 2, {{2, 3}, {9, 10}}, "OB", 1, 3, 1, 1, 0, "DEADBALL-DEFENSE", "Port Calder ball!"},
      {"MOVE-UP", 0, {}, "MOVE-UP", 2, 0, 0, 0, 0, "OFFENSE", ""},
      {"MOVE-UP-OB", 0, {{9, 10}}, "OB", 1, 2, 0, 1, 0, "DEADBALL-DEFENSE", "Port Calder ball!"},
      {"MOVE-UP-ST", 0, {{2, 2}}, "ST", 2, 0, 0, 1, 0, "DEADBALL-OFFENSE", ""},  // a guard of the defense steals
      {"BURN", 0, {{1, 10}}, "BURN", 2, 0, 0, 0, 0, "OFFENSE", "Ashbury is milking the clock"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    g.ResultCode = c.code;
    g.GameState = "DEADBALL-OFFENSE";
    g.InboundSpot = static_cast<std::int16_t>(c.spot);
    // Set beforehand in this case, so that the expected 0 proves the steal clears the flag.
    g.MoveUpFlags[0] = c.code == std::string("MOVE-UP-ST") ? 1 : 0;
    g.Play.StealerSlot = c.code == std::string("IN-ST") ? 1 : 0;
    g.GameEventCount = 1;
    const auto possessions = SideTeam(*s, 2).TurnoverPctBases;
    Script(c.draws);
    const StageExit exit = RecordDeadBallResult(*s);
    rng->ExpectAllUsed();
    // These results leave by a jump, past the stages meant for shots and fouls, so this stage has
    // to do all their bookkeeping itself.
    EXPECT_EQ(exit.kind, StageExit::Kind::JumpTo) << c.code;
    EXPECT_EQ(g.ResultCode, c.result) << c.code << " " << c.spot;
    EXPECT_EQ(g.OffenseSide, c.offense) << c.code << " " << c.spot;
    EXPECT_EQ(g.InboundSpot, c.spotAfter) << c.code << " " << c.spot;
    EXPECT_EQ(g.MoveUpFlags[0], c.moveUp) << c.code << " " << c.spot;
    EXPECT_EQ(g.GameState, c.state) << c.code << " " << c.spot;
    EXPECT_EQ(line(2, 5).Turnovers, c.turnovers) << c.code << " " << c.spot;
    EXPECT_EQ(line(1, 1).Steals, c.steals) << c.code << " " << c.spot;
    const bool counted = c.turnovers == 1;
    // A turnover here also counts as a possession for the side, once; the other results must leave
    // the tally as it was.
    EXPECT_EQ(SideTeam(*s, 2).TurnoverPctBases[1], possessions[1] + (counted ? 1 : 0)) << c.code;
    if (counted) {
      EXPECT_EQ(g.ShotClock, 240) << c.code;
    }
    // The {2, 2} draw gives this steal to slot 2, so it shows here and not in the table's column,
    // which reads slot 1.
    if (c.code == std::string("MOVE-UP-ST")) {
      EXPECT_EQ(line(1, 2).Steals, 1);
    }
    EXPECT_EQ(text(1), c.line) << c.code << " " << c.spot;
  }
  // A bring-up that the describer turned into another play goes the normal way.
  SetUp();
  game().ResultCode = "MOVE-UP";
  // The describer may change the code while the bring-up is being told, so the stage has to look
  // at the code again after the call. Jumping on the old code would skip the stages that book the
  // turnover.
  s->services.Narration.DescribeMoveUp = [](Session& ss) { ss.game.ResultCode = "TO"; };
  EXPECT_EQ(RecordDeadBallResult(*s).kind, StageExit::Kind::Next);
}

// ---- the ending ----

TEST_F(ResultStages, TheEndingConvertsTheOldFreeThrowRules) {
  struct Case {
    const char* code;
    int inPenalty3, all3, inPenalty2, all2, defenseFouls;
    Draws draws;
    const char* result;
    const char* lastLine;
  };
  // In the penalty means that the defense has reached its limit: 5 fouls convert, 4 do not. The
  // rules for all misses or all makes convert with no fouls at all. A fouled three (M3F) is left
  // alone even with both of its rules on. The three-to-make-two line takes a draw and the
  // two-to-make-one line none.
  const Case cases[] = {
      {"MF", 1, 0, 0, 0, 5, {{1, 20}}, "F3-2", "Dunmore will get three to make two"},
      {"MF", 1, 0, 0, 0, 4, {}, "MF", "award"},
      {"MF", 0, 1, 0, 0, 0, {{1, 20}}, "F3-2", "Dunmore will get three to make two"},
      {"M3F", 1, 1, 0, 0, 5, {}, "M3F", "award"},
      {"GF", 0, 0, 1, 0, 5, {}, "F2-1", "Dunmore will get two to make one"},
      {"GF", 0, 0, 1, 0, 4, {}, "GF", "award"},
      {"GF", 0, 0, 0, 1, 0, {}, "F2-1", "Dunmore will get two to make one"},
  };
  for (const Case& c : cases) {
    SetUp();
    Game& g = game();
    RulesRecord& r = s->league.RulesRecord;
    r.ThreeToMakeTwoInPenalty = static_cast<std::uint8_t>(c.inPenalty3);
    r.ThreeToMakeTwoAllMisses = static_cast<std::uint8_t>(c.all3);
    r.TwoToMakeOneInPenalty = static_cast<std::uint8_t>(c.inPenalty2);
    r.TwoToMakeOneAllMakes = static_cast<std::uint8_t>(c.all2);
    g.Side(1).TeamFouls = static_cast<std::uint8_t>(c.defenseFouls);
    g.ResultCode = c.code;
    g.GameState = "FREETHROW-WAIT";
    // The award has already been told when the ending runs. A conversion rewords that line in
    // place; otherwise it stays.
    g.Lines.OpenLine("award");
    Script(c.draws);
    EXPECT_EQ(RecordEnding(*s).kind, StageExit::Kind::Next);
    rng->ExpectAllUsed();
    EXPECT_EQ(g.ResultCode, c.result) << c.code;
    EXPECT_EQ(text(1), c.lastLine) << c.code;
    // The ending hands the state on as the start of the next play.
    EXPECT_EQ(g.PlayStartState, "FREETHROW-WAIT");
  }
}

TEST_F(ResultStages, TheEndingBringsBackInjuredPlayersAndResetsTheShotClock) {
  Game& g = game();
  g.GameState = "FASTBREAK";
  g.ResultCode = "F1";
  // The count goes down by one a play. From 1 he reaches 0 and is announced, which takes one
  // wording draw; from 3 the other player goes to 2 without a line or a draw.
  g.Player(2, 7).InGameInjuries = 1;
  g.Player(1, 8).InGameInjuries = 3;
  Script({{1, 10}});
  RecordEnding(*s);
  rng->ExpectAllUsed();
  EXPECT_EQ(g.Player(2, 7).InGameInjuries, 0);
  EXPECT_EQ(g.Player(1, 8).InGameInjuries, 2);
  const PlayerRecord& back = SidePlayer(*s, 2, 7);
  EXPECT_EQ(text(1), Trim(back.FirstName) + " " + Trim(back.ShortName) + " is ready to play");
  // F1 awards a free throw, so the clock goes from 150 to a full 240; the F0 below awards none and
  // keeps 150.
  EXPECT_EQ(g.ShotClock, 240);

  // An offensive-rebound play counts nothing down; a foul without free throws keeps the clock.
  SetUp();
  game().GameState = "OFFREB";
  game().PlayKind = "OFFREB";
  game().ResultCode = "F0";
  game().Player(2, 7).InGameInjuries = 1;
  RecordEnding(*s);
  EXPECT_EQ(game().Player(2, 7).InGameInjuries, 1);
  EXPECT_EQ(game().ShotClock, 150);

  // The play used the rest of the period: the end of the period, nothing else.
  SetUp();
  game().GameState = "FASTBREAK";
  // The clock is checked before the injuries are counted down, so the player's 1 is still there
  // after the stage stops.
  game().GameClock = 0;
  game().Player(2, 7).InGameInjuries = 1;
  EXPECT_EQ(RecordEnding(*s).kind, StageExit::Kind::Stop);
  EXPECT_TRUE(periodEnded);
  EXPECT_EQ(game().Player(2, 7).InGameInjuries, 1);
}

// The sides marked as all zero since the last reset are passed over; an injury given since
// drops its side's mark, and it is run down however the other side is marked.
TEST_F(ResultStages, TheEndingRunsDownOnlyTheInjuriesGivenSinceTheMarks) {
  struct Case {
    int injuredSide;  // 0: nobody injured since the reset
    bool otherMarked;
  };
  for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{2, false}}) {
    SetUp();
    Game& g = game();
    g.GameState = "FASTBREAK";
    g.ResultCode = "F1";
    // Indexed by side; entry 0 is no side. A marked side is not searched at all, so the mark must
    // be true only while every count on that side is zero.
    std::array<bool, 3>& allZero = g.Caches.Get().inGameInjuriesZero;
    allZero = {false, true, true};
    if (c.injuredSide != 0) {
      // Writing the count directly does not touch the mark, so the next line drops it by hand. The
      // count is 2 so that it goes to 1: the player does not return, and neither a draw nor a line
      // is expected.
      g.Player(c.injuredSide, 7).InGameInjuries = 2;  // as the injury check gives one
      allZero[static_cast<std::size_t>(c.injuredSide)] = false;
      allZero[static_cast<std::size_t>(3 - c.injuredSide)] = c.otherMarked;
    }
    Script({});
    RecordEnding(*s);
    rng->ExpectAllUsed();
    if (c.injuredSide != 0) {
      EXPECT_EQ(g.Player(c.injuredSide, 7).InGameInjuries, 1) << c.injuredSide;
    }
    EXPECT_EQ(text(1), "") << c.injuredSide;
  }
}

// ---- the shared draw of the next ball handler ----

TEST_F(ResultStages, TheNextBallHandlerDrawEndsWithoutAnAcceptance) {
  // With no rebounds for any of the five, no position drawn can be accepted, so the draw must end
  // by its limit of tries.
  for (int p = 1; p <= 5; ++p) SidePlayer(*s, 2, OnCourt(*s, 2, p)).Stats[0].Rebounds = 0;
  rng->ThenAlways(0.999f);  // position 5 every time, never accepted
  int position = 0;
  EXPECT_EQ(recorder::DrawNextBallHandler(*s, position), OnCourt(*s, 2, 5));
  EXPECT_EQ(position, 5);
  // Each try takes two draws, one for the position and one for its acceptance. When the tries run
  // out, the last position drawn is used.
  EXPECT_EQ(rng->Drawn(), 2 * recorder::kMaxHandlerTries);
}

// On the seeded stream the draws are made with its place held in a local: the handler, his
// position and the stream left behind are those of the same draws made one by one.
TEST(RecorderNextBallHandler, DrawsOnTheSeededStreamAsTheSourcesOwnDrawsDo) {
  // Gives the same numbers as the seeded source but is a type of its own, so the code cannot take
  // its special path for SeededRandom and draws through the virtual call each time.
  struct OneByOne final : RandomSource {
    explicit OneByOne(std::uint64_t seed) : inner(seed) {}
    float DrawUniform() override { return inner.Next(); }
    SeededRandom inner;
  };
  // Rebounds 0..800 (mostly a few tries), all 0 (every try, then the last one seen), a slot empty.
  const int rebounds[][5] = {{120, 800, 40, 0, 300}, {0, 0, 0, 0, 0}, {5, 0, 1200, 60, 2}};
  for (const auto& weights : rebounds)
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      auto draw = [&](std::unique_ptr<RandomSource> random) {
        auto s = MakeNarrationGame();
        Game& g = s->game;
        g.OffenseSide = 2;
        g.DefenseSide = 1;
        for (int p = 1; p <= 5; ++p) SidePlayer(*s, 2, OnCourt(*s, 2, p)).Stats[0].Rebounds = static_cast<std::int16_t>(weights[p - 1]);
        // The 1200 marks the third row, which also tests an empty position. Position 4 is cleared
        // after the loop above, because the loop needs the lineup to reach that position's player.
        if (weights[2] == 1200) g.Side(2).OnCourtLineups[4] = 0;
        s->random = std::move(random);
        int position = -1;
        const int slot = recorder::DrawNextBallHandler(*s, position);
        // The extra draw compares the place in the stream: if one path took more or fewer draws,
        // or did not write its place back, this number would differ even with the same handler.
        return std::vector<int>{slot, position, s->rng().RandomNumber(1 << 20)};
      };
      EXPECT_EQ(draw(std::make_unique<SeededRandom>(seed)), draw(std::make_unique<OneByOne>(seed)))
          << "seed " << seed << ", rebounds " << weights[0];
    }
}

TEST(RecorderResultStages, TheDefaultTableHoldsTheResultStages) {
  const RecorderStageTable& t = DefaultRecorderStages();
  EXPECT_EQ(t[static_cast<int>(RecorderStage::DeadBallResults)], &RecordDeadBallResult);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::PutBacks)], &RecordPutBack);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::LostBallAndBlowout)], &RecordLostBallAndBlowout);
  EXPECT_EQ(t[static_cast<int>(RecorderStage::Ending)], &RecordEnding);
  // Checks that each code has a branch at all; which one it is belongs to the test below.
  for (const char* code : {"G", "G3", "GF", "MF", "M", "M3", "FTG", "FTM", "ST", "TO", "OF"})
    EXPECT_NE(ResultBranchFor(code), nullptr) << code;
}

// Each result code finds its own branch; a code that only shares a length or a first letter
// with one finds none.
TEST(RecorderResultStages, EachResultCodeFindsItsOwnBranch) {
  // The codes that expect nullptr guard against a lookup that tells codes apart by length and a
  // few letters. "FXG" has the length and the end letters of "FTG", a trailing space makes "G3F "
  // another code, and case matters: "g" is not "G".
  const std::pair<const char*, RecorderStageFn> cases[] = {
      {"G", &RecordMadeBasket},         {"G3", &RecordMadeBasket},
      {"GF", &RecordShotWithFoul},      {"G3F", &RecordShotWithFoul},
      {"MF", &RecordShotWithFoul},      {"M3F", &RecordShotWithFoul},
      {"M", &RecordMissedTwo},          {"M3", &RecordMissedThree},
      {"FTG", &RecordFreeThrow},        {"FTM", &RecordFreeThrow},
      {"ST", &RecordTurnover},          {"TO", &RecordTurnover},
      {"OF", &RecordTurnover},          {"F0", &RecordFoulOrDeadBallResult},
      {"F1-1", &RecordFoulOrDeadBallResult}, {"F3-2", &RecordFoulOrDeadBallResult},
      {"OB", &RecordFoulOrDeadBallResult},   {"HOLD BALL", &RecordFoulOrDeadBallResult},
      {"", nullptr},                    {"X", nullptr},
      {"G4", nullptr},                  {"GG", nullptr},
      {"F", nullptr},                   {"FTX", nullptr},
      {"JUMPBALL", nullptr},            {"g", nullptr},
      {"F1", &RecordFoulOrDeadBallResult},  {"F2", &RecordFoulOrDeadBallResult},
      {"NOSHOT", &RecordFoulOrDeadBallResult}, {"SHOTCLOCK", &RecordFoulOrDeadBallResult},
      // A code's length and first and last letters, another letter between.
      {"FXG", nullptr},                 {"HOLD-BALL", nullptr},
      {"SHOTCLOCX", nullptr},           {"G3F ", nullptr},
      {"DEAD-GOALTENDING", nullptr},
      {"OFFENSE-BASKET-INTERFERENCE", nullptr},
  };
  for (const auto& [code, branch] : cases) EXPECT_EQ(ResultBranchFor(code), branch) << code;
}

}  // namespace
