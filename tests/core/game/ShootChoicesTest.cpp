// The shot and the play-calling grid.
#include "PlayChoiceFixture.h"

namespace zo::test {
namespace {

struct CrunchCase {
  int periods;
  int period;
  int clock;
  bool defenseCalls;
};

TEST(ShootChosen, DefenseCallsFirstInCrunchTime) {
  const CrunchCase cases[] = {
      {4, 4, 1800, true},  {4, 4, 1801, false}, {4, 5, 1800, true},  {4, 3, 1800, false},
      {4, 1, 600, true},   {4, 1, 601, false},  {4, 3, 600, true},   {2, 2, 1800, true},
      {2, 1, 1800, false}, {2, 3, 1801, false},
  };
  for (const CrunchCase& c : cases) {
    ChoiceFixture f;
    f.s.league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    ShootChosen(f.s, f.r);
    SCOPED_TRACE(testing::Message() << c.periods << " periods, period " << c.period << ", clock " << c.clock);
    EXPECT_EQ(f.g.GameState == "DEFENSE-CALL", c.defenseCalls);
    EXPECT_EQ(f.Logged("RunPlay"), !c.defenseCalls);
    f.rng.ExpectAllUsed();
  }
}

TEST(PlayGridChosen, DefenseCallsOnlyLateInTheLastPeriod) {
  const CrunchCase cases[] = {
      {4, 4, 1200, true}, {4, 4, 1201, false}, {4, 6, 1200, true},  {4, 3, 1200, false},
      {4, 1, 600, false}, {4, 4, 600, true},   {2, 2, 1200, true},  {2, 1, 100, false},
  };
  for (const CrunchCase& c : cases) {
    ChoiceFixture f;
    f.s.league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    f.g.Period = static_cast<std::int16_t>(c.period);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.Draws({{600, 600}});  // the quick-shot limit is drawn on every grid call
    ASSERT_TRUE(PlayGridChosen(f.s, 1, true, f.r));  // the ball handler himself: no pass draw
    SCOPED_TRACE(testing::Message() << c.periods << " periods, period " << c.period << ", clock " << c.clock);
    EXPECT_EQ(f.g.GameState == "DEFENSE-CALL", c.defenseCalls);
    EXPECT_EQ(f.Logged("RunPlay"), !c.defenseCalls);
    f.rng.ExpectAllUsed();
  }
}

TEST(ShootChosen, ShotKindAndCalledShot) {
  struct Case {
    int kind;
    const char* state;
    int passCalled, quickPassMade, shotClock, shotClockSeconds;
    const char* playKind;
    int calledShot;
  };
  const Case cases[] = {
      {1, "OFFENSE", 0, 0, 240, 24, "INSIDE", 1},
      {2, "OFFENSE", 1, 0, 240, 24, "OUTSIDE", 1},
      {3, "OFFENSE", 0, 1, 240, 24, "THREE", 1},
      {0, "OFFENSE", 0, 0, 240, 24, "DRIVE", 1},   // no shot option: the kind stays
      {3, "OFFREB", 0, 0, 240, 24, "OFFREB", 1},
      {2, "OFFENSE", 1, 1, 240, 24, "OUTSIDE", 0},  // after a called quick pass, a full shot clock
      {2, "OFFENSE", 1, 1, 239, 24, "OUTSIDE", 1},  // the shot clock runs
      {2, "OFFENSE", 1, 1, 450, 0, "OUTSIDE", 0},   // no shot clock
  };
  for (const Case& c : cases) {
    ChoiceFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.GameState = c.state;
    f.g.PlayKind = "DRIVE";
    f.Offense(1).ShotKinds = static_cast<std::int16_t>(c.kind);
    f.g.PassCalled = static_cast<std::int16_t>(c.passCalled);
    f.g.QuickPassMade = static_cast<std::int16_t>(c.quickPassMade);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.Play.UsePlayNow = 1;
    f.g.ChosenPlayOption = 3;
    f.g.ChosenPlayPlayer = 2;
    ShootChosen(f.s, f.r);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " " << c.state << " shot clock " << c.shotClock);
    EXPECT_EQ(f.g.PlayKind, c.playKind);
    EXPECT_EQ(f.g.Play.CalledShotFlag, c.calledShot);
    EXPECT_EQ(f.g.PassCalled, 0);
    EXPECT_EQ(f.g.QuickPassMade, 0);
    EXPECT_EQ(f.g.Play.UsePlayNow, 0);
    EXPECT_EQ(f.g.ChosenPlayOption, 0);
    EXPECT_EQ(f.g.ChosenPlayPlayer, 0);
    EXPECT_TRUE(f.Logged("RunPlay"));
  }
}

// "Quick Shot" late in a period: below 100 + a limit drawn from 1..600 the shooter choice
// decides instead of the grid.
TEST(PlayGridChosen, QuickShotOverridesThePick) {
  struct Case {
    int quickShot, clock, limitDraw;
    bool overruled;
  };
  const Case cases[] = {
      {1, 100, 1, true},    // at 10.0 seconds always
      {1, 700, 600, false},  // at 70.0 seconds never
      {1, 650, 551, true},  {1, 650, 550, false},
      {0, 100, 1, false},  // not ticked: the limit is still drawn
  };
  for (const Case& c : cases) {
    ChoiceFixture f;
    f.g.Side(1).QuickShotFlags = static_cast<std::int16_t>(c.quickShot);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.PlayKind = "THREE";
    f.Draws({{c.limitDraw, 600}});
    if (!c.overruled) f.Draws({{1, 100}});  // the pass to position 3 arrives
    PlayGridChosen(f.s, 3, false, f.r);
    SCOPED_TRACE(testing::Message() << "quick shot " << c.quickShot << " clock " << c.clock << " draw " << c.limitDraw);
    EXPECT_EQ(f.Logged("FindShooter"), c.overruled);
    EXPECT_EQ(f.g.Play.BallHandlerSlot, c.overruled ? f.shooterPick : 3);
    if (c.overruled) { EXPECT_EQ(f.g.PlayKind, "THREE"); }  // the shooter choice keeps the play's kind
    EXPECT_EQ(f.view.Called("DisplayCourtPlayers"), c.overruled);
    f.rng.ExpectAllUsed();
  }
}

// The ball handler's pass to the picked player arrives with a chance set by his openness.
TEST(PlayGridChosen, PassArrivesByOpenLevel) {
  struct Case {
    int openLevel, limit;
  };
  const Case cases[] = {{0, 10}, {1, 30}, {2, 60}, {3, 90}, {4, 10}};
  for (const Case& c : cases)
    for (const bool arrives : {true, false}) {
      ChoiceFixture f;
      f.g.Play.OpenLevels[4] = static_cast<std::int16_t>(c.openLevel);
      f.shooterPick = 2;  // a three-point shooter
      f.Draws({{600, 600}, {arrives ? c.limit : c.limit + 1, 100}});
      PlayGridChosen(f.s, 4, true, f.r);  // the power forward, set up inside
      SCOPED_TRACE(testing::Message() << "open level " << c.openLevel << (arrives ? " arrives" : " missed"));
      EXPECT_EQ(f.g.Play.PlayGridPassMade, arrives ? 1 : 0);
      EXPECT_EQ(f.g.Play.BallHandlerSlot, arrives ? 4 : 2);
      EXPECT_EQ(f.g.PlayKind, arrives ? "INSIDE" : "THREE");
      EXPECT_EQ(f.g.CurrentSlot, 4);
      EXPECT_EQ(f.g.Play.CalledShotFlag, 0);  // only the ball handler's own shot is called
      // A missed pass lets the offense set up again on the court.
      EXPECT_EQ(f.Logged("FindShooter"), !arrives);
      EXPECT_EQ(f.Logged("SetShotOptions"), !arrives);
      EXPECT_EQ(f.view.Called("DisplayCourtPlayers"), !arrives);
      EXPECT_FALSE(f.Logged("CalculateShotSelectionWeight"));
      f.rng.ExpectAllUsed();
    }
}

TEST(PlayGridChosen, TheBallHandlersOwnLineDrawsNoPass) {
  for (const bool shootOffered : {true, false}) {
    ChoiceFixture f;
    f.Draws({{600, 600}});
    PlayGridChosen(f.s, 1, shootOffered, f.r);
    EXPECT_EQ(f.g.Play.BallHandlerSlot, 1);
    EXPECT_EQ(f.g.PlayKind, "OUTSIDE");
    EXPECT_EQ(f.g.Play.CalledShotFlag, shootOffered ? 1 : 0);
    // An outside shot may still become a drive.
    EXPECT_TRUE(f.Logged("CalculateShotSelectionWeight"));
    EXPECT_TRUE(f.Logged("RunPlay"));
    f.rng.ExpectAllUsed();
  }
}

// An instant game draws no new shot options after a missed pass; a game played on to a
// simulate-to target does.
TEST(PlayGridChosen, NewShotOptionsOnlyWhereTheGameIsShownOrFastForwarded) {
  for (const bool simulating : {false, true}) {
    ChoiceFixture f;
    f.g.QuickPlayMode = 1;
    if (simulating) f.g.SimulateToTarget = "End 1st Period";
    f.Draws({{600, 600}, {100, 100}});
    PlayGridChosen(f.s, 2, false, f.r);
    EXPECT_TRUE(f.Logged("FindShooter"));
    EXPECT_EQ(f.Logged("SetShotOptions"), simulating);
    f.rng.ExpectAllUsed();
  }
}

TEST(PlayGridChosen, ALineOutsideTheGridIsRefused) {
  for (const int line : {0, 6, -1}) {
    ChoiceFixture f;
    EXPECT_FALSE(PlayGridChosen(f.s, line, true, f.r));
    EXPECT_TRUE(f.log.empty());
    f.rng.ExpectAllUsed();
  }
}

TEST(GrayButtons, NobodyIsPromptedAndTheButtonsRepaintWhereSomebodyWatches) {
  struct Case {
    const char* visitor;
    const char* home;
    int viewComputerGames;
    bool repaint;
  };
  const Case cases[] = {{"H", "C", 0, true}, {"C", "H", 0, true}, {"C", "C", 1, true}, {"C", "C", 0, false}};
  for (const Case& c : cases) {
    ChoiceFixture f;
    f.g.Side(1).CoachTypes = c.visitor;
    f.g.Side(2).CoachTypes = c.home;
    f.s.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(c.viewComputerGames);
    GrayButtons(f.s);
    EXPECT_EQ(f.g.PromptedSide, 0);
    EXPECT_EQ(f.view.calls, std::vector<std::string>{c.repaint ? "GrayButtons repaint" : "GrayButtons"});
  }
}

}  // namespace
}  // namespace zo::test
