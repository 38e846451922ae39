// The quick pass.
#include "PlayChoiceFixture.h"

#include "support/HeadlessGame.h"

namespace zo::test {
namespace {

// A quick pass to the small forward (slot 3, court position 3) with 4.0 seconds gone on the
// shot clock, so the grid already marks the ball handler and no new one is drawn.
struct QuickPassFixture : ChoiceFixture {
  QuickPassFixture() { g.ShotClock = 200; }
  QuickPassResult Pass(int target = 3) { return QuickPassChosen(s, target, r); }
  // The bonus draws of the chance: no bonus.
  void NoBonus() { Draws({{2, 3}, {1, 4}}); }
  // The pass arrives (no shot after it) or not (no shot, no turnover); the defense does not foul.
  void Arrives(int passDraw) { Draws({{passDraw, 100}, {2, 50}, {1000, 1000}}); }
  void Missed(int passDraw) { Draws({{passDraw, 100}, {2, 20}, {100, 100}, {1000, 1000}}); }
  void SetReceiverShooting(int realFga, int realMinutes, int replayFga, int replayMinutes, int gameFga, int played) {
    PlayerRecord& p = OffensePlayer(3);
    p.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(realFga);
    p.Stats[0].Minutes = static_cast<std::int16_t>(realMinutes);
    p.Stats[1].FieldGoalsAttempted = static_cast<std::int16_t>(replayFga);
    p.Stats[1].Minutes = static_cast<std::int16_t>(replayMinutes);
    p.Stats[2].FieldGoalsAttempted = static_cast<std::int16_t>(gameFga);
    Offense(3).PlayingTimes = static_cast<std::int16_t>(played);
  }
};

// The pass arrives when a draw of 1..100 is at most the chance; `edge` is the last draw that
// reaches the receiver.
TEST(QuickPassChosen, ChanceByTheReceiversOpenness) {
  struct Case {
    int level, bonusDraw, levelDraw, edge;
  };
  const Case cases[] = {
      {0, 2, 1, 20},  // 20 in 100 for a covered receiver
      {0, 1, 1, 26},  // x 1.3
      {0, 1, 2, 20},  // the bonus needs the openness to reach the second draw less one
      {1, 2, 1, 29},  // 29.29
      {2, 2, 1, 30},  {2, 1, 3, 39}, {2, 1, 4, 30},
      {3, 2, 1, 30},  // 30.71
  };
  for (const Case& c : cases)
    for (const bool reach : {true, false}) {
      QuickPassFixture f;
      f.g.Play.OpenLevels[3] = static_cast<std::int16_t>(c.level);
      f.Draws({{c.bonusDraw, 3}, {c.levelDraw, 4}});
      if (reach) f.Arrives(c.edge);
      else f.Missed(c.edge + 1);
      const QuickPassResult result = f.Pass();
      SCOPED_TRACE(testing::Message() << "level " << c.level << " bonus " << c.bonusDraw << "/" << c.levelDraw);
      EXPECT_EQ(result.outcome, reach ? QuickPassOutcome::Pass : QuickPassOutcome::NoPass);
      f.rng.ExpectAllUsed();
    }
}

// A receiver who has been shooting far above his real rate is harder to reach: 0.9 for each
// rate that is too high, once he has played 3 minutes and shot 3 times in the game.
TEST(QuickPassChosen, BallHogDamping) {
  struct Case {
    int replayFga, gameFga, played, edge;
  };
  const Case cases[] = {
      {100, 3, 1800, 30},  // his usual rate: 30
      {100, 6, 1800, 21},  // twice his rate in the game: 30 x 0.9^3
      {112, 6, 1800, 17},  // and above it in the replay season too: 30 x 0.9^5
      {100, 6, 1799, 30},  // under 3 minutes
      {112, 2, 1800, 30},  // under 3 attempts
  };
  for (const Case& c : cases)
    for (const bool reach : {true, false}) {
      QuickPassFixture f;
      f.g.Play.OpenLevels[3] = 2;
      f.SetReceiverShooting(100, 99, c.replayFga, 99, c.gameFga, c.played);
      f.NoBonus();
      if (reach) f.Arrives(c.edge);
      else f.Missed(c.edge + 1);
      SCOPED_TRACE(testing::Message() << "replay " << c.replayFga << " game " << c.gameFga << " played " << c.played);
      EXPECT_EQ(f.Pass().outcome, reach ? QuickPassOutcome::Pass : QuickPassOutcome::NoPass);
      f.rng.ExpectAllUsed();
    }
}

// A human coach who keeps passing risks more turnovers from his fifth quick pass of the game
// on; the computer coach never does.
TEST(QuickPassChosen, TurnoverChanceOfAHumanWhoPassesTooOften) {
  struct Case {
    const char* coach;
    int passesBefore, shotsAndTurnovers, edge;
  };
  const Case cases[] = {
      {"H", 4, 9, 24},   // 5 / 10: 10 x 1.5 + 9
      {"H", 4, 13, 19},  // 5 / 14: 10 x 1.3 + 6
      {"H", 4, 14, 14},  // 5 / 15: 10 x 1.1 + 3
      {"H", 4, 24, 14},  // 5 / 25 = 0.2
      {"H", 4, 25, 10},  // 5 / 26: no more than the plain 10
      {"H", 3, 0, 10},   // the fourth pass
      {"C", 4, 9, 10},
  };
  for (const Case& c : cases)
    for (const bool lost : {true, false}) {
      QuickPassFixture f;
      f.g.Play.OpenLevels[3] = 2;  // plain turnover chance (4 - 2) x 5
      f.g.Side(1).CoachTypes = c.coach;
      f.g.Side(1).QuickPassCounts = static_cast<std::int16_t>(c.passesBefore);
      f.OffensePlayer(1).Stats[2].FieldGoalsAttempted = static_cast<std::int16_t>(c.shotsAndTurnovers / 2);
      f.OffensePlayer(2).Stats[2].Turnovers = static_cast<std::int16_t>(c.shotsAndTurnovers - c.shotsAndTurnovers / 2);
      f.NoBonus();
      f.Draws({{31, 100}, {2, 20}, {lost ? c.edge : c.edge + 1, 100}, {1000, 1000}});
      SCOPED_TRACE(testing::Message() << c.coach << " " << c.passesBefore << " passes, " << c.shotsAndTurnovers);
      EXPECT_EQ(f.Pass().outcome, lost ? QuickPassOutcome::Turnover : QuickPassOutcome::NoPass);
      EXPECT_EQ(f.g.Side(1).QuickPassCounts, c.passesBefore + 1);
      f.rng.ExpectAllUsed();
    }
}

TEST(QuickPassChosen, ShotTurnoverAndFoulRunThePlay) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> draws;
    int quickFoul;
    QuickPassOutcome outcome;
    int passTurnover, passFoul;
  };
  const Case cases[] = {
      {"shot after the pass", {{1, 100}, {1, 50}, {1000, 1000}}, 0, QuickPassOutcome::Shoot, 0, 0},
      {"shot instead", {{100, 100}, {1, 20}, {11, 100}, {1000, 1000}}, 0, QuickPassOutcome::Shoot, 0, 0},
      {"turnover replaces the shot", {{100, 100}, {1, 20}, {10, 100}, {1000, 1000}}, 0, QuickPassOutcome::Turnover, 1, 0},
      {"fouled", {{1, 100}, {2, 50}, {999, 1000}}, 1, QuickPassOutcome::Foul, 0, 1},
      {"foul choice, 1 in 1000 not", {{1, 100}, {2, 50}, {1000, 1000}}, 3, QuickPassOutcome::Pass, 0, 0},
      {"a foul replaces a turnover", {{100, 100}, {2, 20}, {1, 100}, {5, 1000}}, 2, QuickPassOutcome::Foul, 0, 1},
  };
  for (const Case& c : cases) {
    QuickPassFixture f;
    f.g.Play.OpenLevels[3] = 2;
    f.g.Side(2).QuickFoulChoices = static_cast<std::int16_t>(c.quickFoul);
    f.g.QuickPassMade = 1;
    f.NoBonus();
    for (const auto& d : c.draws) f.rng.N(d.first, d.second);
    const QuickPassResult result = f.Pass();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(f.g.Play.PassTurnover, c.passTurnover);
    EXPECT_EQ(f.g.Play.PassFoul, c.passFoul);
    const bool played = c.outcome != QuickPassOutcome::Pass;
    EXPECT_EQ(f.Logged("RunPlay"), played);  // through the shot, at 10:00 at once
    EXPECT_EQ(f.Logged("CalculatePlayTime"), !played);
    EXPECT_FALSE(result.scoreboardAfterDriver && played);
    if (played) { EXPECT_EQ(f.g.QuickPassMade, 0); }
    f.rng.ExpectAllUsed();
  }
}

// A computer defense first decides whether it fouls late in the game; so does a human one whose
// defense the computer runs.
TEST(QuickPassChosen, TheComputerDefenseMayFoul) {
  struct Case {
    const char* defense;
    int runsBoth;
    bool decides;
  };
  const Case cases[] = {{"C", 0, true}, {"H", 1, true}, {"H", 0, false}};
  for (const Case& c : cases) {
    QuickPassFixture f;
    f.g.Side(2).CoachTypes = c.defense;
    f.s.settings.SettingsRecord.ComputerRunsBothDefenses = static_cast<std::uint8_t>(c.runsBoth);
    f.r.DecideLateGameFoul = [&f](Session&) {
      f.log.push_back("DecideLateGameFoul side " + std::to_string(f.g.CurrentSide));
      f.g.Side(f.g.CurrentSide).QuickFoulChoices = 1;
    };
    f.g.Play.OpenLevels[3] = 2;
    f.NoBonus();
    f.Draws({{1, 100}, {2, 50}, {999, 1000}});
    const QuickPassResult result = f.Pass();
    SCOPED_TRACE(c.defense);
    EXPECT_EQ(f.Logged("DecideLateGameFoul side 2"), c.decides);
    EXPECT_EQ(result.outcome, c.decides ? QuickPassOutcome::Foul : QuickPassOutcome::Pass);
    if (c.decides) { EXPECT_EQ(f.g.PromptedSide, 2); }
    f.rng.ExpectAllUsed();
  }
}

TEST(QuickPassChosen, ThePassMovesTheBall) {
  QuickPassFixture f;
  f.g.Play.OpenLevels[3] = 2;
  f.g.Side(1).QuickPassCounts = 2;
  f.g.QuickPasserSlot = 9;
  f.g.Play.OffenseKeepsBall = 1;
  f.g.Play.AfterTimeout = 1;
  f.g.ResultCode = "G";
  f.g.GameState = "FASTBREAK";
  f.g.PlayKind = "INSIDE";
  f.NoBonus();
  f.Arrives(1);
  const QuickPassResult result = f.Pass();
  const PlayState& play = f.g.Play;
  EXPECT_EQ(result.outcome, QuickPassOutcome::Pass);
  EXPECT_TRUE(result.scoreboardAfterDriver);
  // From the point guard ...
  EXPECT_EQ(play.AssisterPosition, 1);
  EXPECT_EQ(play.AssisterSlot, 1);
  EXPECT_EQ(f.g.QuickPasserSlot, 1);
  EXPECT_EQ(f.g.QuickPasserSide, 1);
  EXPECT_EQ(play.PassAnimationPositions[0], 1);
  EXPECT_EQ(f.g.PasserPosition, 1);
  // ... to the small forward.
  EXPECT_EQ(play.BallHandlerPosition, 3);
  EXPECT_EQ(play.BallHandlerSlot, 3);
  EXPECT_EQ(play.BallAnimationPosition, 3);
  EXPECT_EQ(f.g.QuickPassReceiverSlot, 3);
  EXPECT_EQ(f.g.QuickPassReceiverSide, 1);
  EXPECT_EQ(f.g.QuickPassMade, 1);
  EXPECT_EQ(play.OffenseKeepsBall, 0);
  EXPECT_EQ(f.g.PossessionPassCounts[0], 1);
  EXPECT_EQ(f.g.Side(1).QuickPassCounts, 3);
  // The pass takes its time and the offense decides again.
  EXPECT_EQ(play.AfterTimeout, 0);
  EXPECT_EQ(play.CalledShotFlag, 1);
  EXPECT_EQ(play.DefenseResponseDue, 1);
  EXPECT_EQ(f.g.ResultCode, "");
  EXPECT_EQ(f.g.GameClock, 6000 - f.playTime);
  EXPECT_EQ(f.g.GameState, "OFFENSE");
  EXPECT_EQ(f.g.PlayKind, "");
  EXPECT_EQ(f.log, (std::vector<std::string>{"CalculatePlayTime", "RunGameClock"}));
  EXPECT_FALSE(f.view.panelShown);
  EXPECT_TRUE(f.view.Called("RefreshCourtPicture"));
  f.rng.ExpectAllUsed();
}

TEST(QuickPassChosen, ThePassNotMadeKeepsTheBallWithTheHandler) {
  QuickPassFixture f;
  f.g.Play.OpenLevels[3] = 2;
  f.NoBonus();
  f.Missed(31);
  EXPECT_EQ(f.Pass().outcome, QuickPassOutcome::NoPass);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 1);
  EXPECT_EQ(f.g.PasserPosition, 1);
  EXPECT_EQ(f.g.Play.PassAnimationPositions[0], 1);
  EXPECT_EQ(f.g.QuickPassMade, 1);
  EXPECT_EQ(f.g.QuickPasserSlot, 0);
  EXPECT_EQ(f.g.GameState, "OFFENSE");
  f.rng.ExpectAllUsed();
}

TEST(QuickPassChosen, ATargetOutsideTheCourtIsDrawn) {
  QuickPassFixture f;
  f.g.Play.OpenLevels[5] = 2;
  f.Draws({{5, 5}});
  f.NoBonus();
  f.Arrives(30);
  EXPECT_EQ(f.Pass(0).outcome, QuickPassOutcome::Pass);
  EXPECT_EQ(f.g.QuickPassTarget, 5);
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 5);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 5);
  f.rng.ExpectAllUsed();
}

// Before the shot clock runs the grid marks no ball handler: one is drawn when the pass did
// not happen (every draw of the test made in each round).
TEST(QuickPassChosen, DrawsABallHandlerWhenNoneIsMarked) {
  struct Case {
    const char* name;
    int shotClock, keepsBall;
    std::vector<std::pair<int, int>> rounds;  // per round: target, then the three/ten/two/hundred draws
    int handler;
  };
  const Case cases[] = {
      {"open enough", 240, 0, {{4, 1}}, 4},
      {"second round, loosely open", 240, 0, {{5, 2}, {2, 3}}, 2},
      {"one in a hundred", 240, 0, {{3, 9}}, 3},
      {"kept the ball at a dead ball", 200, 1, {{4, 1}}, 4},
      {"marked", 200, 0, {}, 1},
  };
  for (const Case& c : cases) {
    QuickPassFixture f;
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.Play.OffenseKeepsBall = static_cast<std::int16_t>(c.keepsBall);
    f.g.Play.OpenLevels = {0, 1, 1, 0, 1, 1};  // the target, position 3, is covered
    f.NoBonus();
    f.Missed(100);
    for (const auto& [target, how] : c.rounds) {
      switch (how) {
        case 1: f.Draws({{target, 5}, {1, 3}, {2, 10}, {2, 2}, {2, 100}}); break;   // openness 1 >= 1
        case 2: f.Draws({{target, 5}, {3, 3}, {2, 10}, {1, 2}, {2, 100}}); break;   // rejected
        case 3: f.Draws({{target, 5}, {3, 3}, {1, 10}, {1, 2}, {2, 100}}); break;   // 1 in 10, openness >= 1
        case 9: f.Draws({{target, 5}, {3, 3}, {1, 10}, {2, 2}, {1, 100}}); break;   // 1 in 100
      }
    }
    f.Pass();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.g.Play.BallHandlerPosition, c.handler);
    EXPECT_EQ(f.g.Play.BallHandlerSlot, c.handler);
    if (!c.rounds.empty()) {
      EXPECT_EQ(f.g.QuickPassTarget, c.handler);
      EXPECT_EQ(f.g.Play.BallAnimationPosition, c.handler);
    }
    f.rng.ExpectAllUsed();
  }
}

TEST(QuickPassChosen, TheBallHandlerDrawStopsAfterAThousandRounds) {
  QuickPassFixture f;
  f.g.ShotClock = 240;
  f.g.Play.OpenLevels = {0, 0, 0, 0, 0, 0};
  f.NoBonus();
  f.Missed(100);
  for (int round = 1; round <= 1000; ++round) f.Draws({{round == 1000 ? 2 : 4, 5}, {1, 3}, {2, 10}, {1, 2}, {2, 100}});
  f.Pass();
  EXPECT_EQ(f.g.Play.BallHandlerPosition, 2);  // the last draw stands
  f.rng.ExpectAllUsed();
}

// A pass that leaves a tenth of the period leaves a play; one that takes the rest ends the
// period, whose end is shown whether anybody watches or not.
TEST(QuickPassChosen, ThePassThatUsesUpThePeriod) {
  struct Case {
    int clock;
    const char* visitor;
    int courtSize;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {51, "H", 1, {"CalculatePlayTime", "RunGameClock"}},
      {50, "H", 1, {"CalculatePlayTime", "AnnounceEndOfPeriod", "ShowPlayByPlay", "RunGameClock"}},
      // Nobody watches; the computer defense first decides on a late foul.
      {50, "C", 0, {"DecideLateGameFoul", "CalculatePlayTime", "AnnounceEndOfPeriod", "ShowPlayByPlay", "RunGameClock"}},
  };
  for (const Case& c : cases) {
    QuickPassFixture f;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.Side(1).CoachTypes = c.visitor;
    f.g.Side(2).CoachTypes = c.visitor;
    f.s.settings.SettingsRecord.CourtSize = static_cast<std::uint8_t>(c.courtSize);
    f.g.GameState = "FASTBREAK";
    f.g.Lines.OpenLine("an earlier line");
    f.g.Play.OpenLevels[3] = 2;
    f.NoBonus();
    f.Arrives(1);
    const QuickPassResult result = f.Pass();
    SCOPED_TRACE(c.clock);
    EXPECT_EQ(f.log, c.log);
    const bool periodEnds = c.clock - f.playTime < 1;
    EXPECT_EQ(result.scoreboardAfterDriver, !periodEnds);
    EXPECT_EQ(f.g.GameState, periodEnds ? "FASTBREAK" : "OFFENSE");
    EXPECT_EQ(f.g.Lines.PlayByPlayLineCount, periodEnds ? 0 : 1);
    EXPECT_EQ(f.view.Called("PlaceBallWithHandler"), !periodEnds && c.courtSize == 1);
    f.rng.ExpectAllUsed();
  }
}


// The computer coach's quick passes in whole instant games: they happen, and a pass's
// turnover ends its own play only (the games score like games).
TEST(QuickPassChosen, ComputerCoachesPassInWholeGames) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2010});
  int passes = 0;
  for (unsigned seed = 1; seed <= 3; ++seed) {
    const HeadlessGameResult r = games.Play(seed);
    ASSERT_EQ(r.exit, DriverExit::GameOver) << seed;
    for (int side = 1; side <= 2; ++side) {
      passes += games.session().game.Side(side).QuickPassCounts;
      EXPECT_GE(r.score[static_cast<std::size_t>(side)], 60) << "seed " << seed << " side " << side;
    }
  }
  EXPECT_GT(passes, 0);
}

}  // namespace
}  // namespace zo::test
