// The game screen's handlers: their guards, messages and what they hand to the choices.
#include "PlayChoiceFixture.h"

#include "data/NumText.h"
#include "engine/GameClock.h"

namespace zo::test {
namespace {

// ---- Shoot ----

TEST(ShootClicked, ShootsAndRunsTheDriver) {
  ControllerFixture f;
  // The three call settings start away from zero so that the checks below prove the shot cleared
  // them. One left standing would carry over into the next play.
  f.g.ChosenPlayOption = 4;
  f.g.AlleyOopCall = 1;
  f.g.ForceToPlayerCall = 1;
  f.C().ShootClicked();
  EXPECT_TRUE(f.Logged("RunPlay"));
  EXPECT_TRUE(f.DriverRan());
  // Zero means that no side is being asked for a decision any more.
  EXPECT_EQ(f.g.PromptedSide, 0);
  EXPECT_TRUE(f.view.Called("GrayButtons repaint"));
  EXPECT_EQ(f.g.AlleyOopCall, 0);
  EXPECT_EQ(f.g.ForceToPlayerCall, 0);
  EXPECT_EQ(f.g.ChosenPlayOption, 0);
  EXPECT_TRUE(f.prompts.told.empty());
  EXPECT_TRUE(f.prompts.asked.empty());
}

TEST(ShootClicked, IgnoredWhilePausingOrOnTheOtherCoachsTurn) {
  for (const int guard : {0, 1}) {
    // A new fixture for each guard, so one guard cannot hide that the other has stopped working.
    ControllerFixture f;
    if (guard == 0) f.view.pauseVisible = true;
    else f.g.LocalSide = 2;  // an internet game where the visitor decides
    f.C().ShootClicked();
    EXPECT_TRUE(f.log.empty());
    // The prompt still stands at side 1, so the click was dropped before it changed any state and
    // the coach can still decide.
    EXPECT_EQ(f.g.PromptedSide, 1);
    EXPECT_FALSE(f.DriverRan());
  }
  // The counterpart of the second guard: a local side equal to the prompted side may shoot.
  ControllerFixture mine;
  mine.g.LocalSide = 1;
  mine.C().ShootClicked();
  EXPECT_TRUE(mine.Logged("RunPlay"));
}

TEST(ShootClicked, AtFreeThrowsItOnlyContinues) {
  for (const char* state : {"FREETHROW-SHOOT", "FREETHROW-WAIT"}) {
    ControllerFixture f;
    f.g.GameState = state;
    // An empty position would normally bring the invalid lineup message. None may appear, so the
    // free throw branch has to come ahead of the lineup check.
    f.g.Side(1).OnCourtLineups[3] = 0;  // no lineup check either
    f.C().ShootClicked();
    EXPECT_EQ(f.continues, 1);
    EXPECT_TRUE(f.prompts.told.empty());
    EXPECT_TRUE(f.log.empty());
  }
}

TEST(ShootClicked, RefusesAnInvalidLineup) {
  struct Case {
    const char* name;
    int prompted, side, position, slot;
    bool refused;
  };
  // The side checked is the prompted one, or the offense when nobody is prompted. Slot 0 is an
  // empty position, and slot 2 at position 4 repeats a player who already stands elsewhere. The
  // last row breaks side 2's lineup while side 1 is prompted, and the shot goes through.
  const Case cases[] = {
      {"empty position", 1, 1, 3, 0, true},
      {"one player at two positions", 1, 1, 4, 2, true},
      {"the prompted defense's lineup", 2, 2, 5, 0, true},
      {"the offense's when nobody is prompted", 0, 1, 2, 0, true},
      {"the other side's lineup does not count", 1, 2, 5, 0, false},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.PromptedSide = static_cast<std::int16_t>(c.prompted);
    f.g.Side(c.side).OnCourtLineups[static_cast<std::size_t>(c.position)] = static_cast<std::int16_t>(c.slot);
    f.C().ShootClicked();
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.prompts.told, c.refused ? std::vector<std::string>{"Invalid Lineup! | Invalid Lineup!"}
                                        : std::vector<std::string>{});
    EXPECT_EQ(f.Logged("RunPlay"), !c.refused);
  }
}

// "Shoot" and a line of the play grid ask alike.
TEST(ShootClicked, AsksUnderFiveSeconds) {
  struct Case {
    int clock;
    bool answer;
    bool asked, shot;
  };
  // The clock is in tenths, so 50 is exactly five seconds and asks nothing, while 49 asks. At 49
  // the answer decides: no leaves the play uncalled, yes goes on as if there had been no question.
  const Case cases[] = {{50, false, false, true}, {49, false, true, false}, {49, true, true, true}};
  for (const bool grid : {false, true})
    for (const Case& c : cases) {
      ControllerFixture f;
      f.g.GameClock = static_cast<std::int16_t>(c.clock);
      f.prompts.answer = c.answer;
      if (grid) {
        // Queued only when the play will really run. A declined call must draw nothing, and a draw
        // left in the queue would fail the check at the end of the loop.
        if (c.shot) f.Draws({{600, 600}});  // the quick-shot limit
        f.C().PlayGridClicked(0);
      } else {
        f.C().ShootClicked();
      }
      SCOPED_TRACE(testing::Message() << (grid ? "grid " : "Shoot ") << c.clock);
      EXPECT_EQ(f.prompts.asked, c.asked ? std::vector<std::string>{"You May Need A Timeout To Complete This Play. "
                                                                     "Continue? | Confirm Choice."}
                                         : std::vector<std::string>{});
      // In the last minute a shot waits for the defense's call; the grid's call runs at once
      // before the last period.
      EXPECT_EQ(f.g.GameState == "DEFENSE-CALL", c.shot && !grid);
      EXPECT_EQ(f.Logged("RunPlay"), c.shot && grid);
      EXPECT_EQ(f.g.PromptedSide, c.shot ? 0 : 1);  // No leaves everything as it was
      f.rng.ExpectAllUsed();
    }
}

TEST(ShootClicked, TheInternetClientSendsTheShot) {
  ControllerFixture f;
  f.MakeClient();
  f.C().ShootClicked();
  EXPECT_EQ(f.sent, std::vector<std::string>{"SHOOT"});
  // The client only reports the shot. Its button goes grey, the play is not run on its side and
  // the driver stays still, so the shot is not played twice.
  EXPECT_FALSE(f.view.shootEnabled);
  EXPECT_TRUE(f.log.empty());
  EXPECT_FALSE(f.DriverRan());
}

// ---- Pause ----

TEST(PauseClicked, CyclesItsCaption) {
  struct Case {
    const char* caption;
    const char* after;
    bool visibleAfter;
    const char* shown;  // the recorded caption change, "" none
  };
  // "Pause" and "Continue" swap, and continuing also hides the button. "Start" clears the caption
  // and hides it. A caption outside these three, blank or "Stop", changes nothing and records no
  // call.
  const Case cases[] = {
      {"Pause", "Continue", true, "Pause caption 'Continue' green"},
      {"Continue", "Pause", false, "Pause caption 'Pause'"},
      {"Start", "", false, "Pause caption ''"},
      {"", "", true, ""},
      {"Stop", "Stop", true, ""},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.view.pauseCaption = c.caption;
    f.view.pauseVisible = true;
    f.C().PauseClicked();
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(f.view.pauseCaption, c.after);
    EXPECT_EQ(f.view.pauseVisible, c.visibleAfter);
    EXPECT_EQ(f.view.Called(c.shown), *c.shown != '\0');
  }
}

// ---- Timeout ----

TEST(TimeoutClicked, RefusalsInTheirOrder) {
  struct Case {
    const char* state;
    int clock, timeoutsLeft;
    const char* told;
    const char* asked;
  };
  // Each row drops one reason for refusal, so the message that appears shows the order of the
  // checks. The first row has the wrong state, a clock at the start of a period and no timeouts,
  // yet only the ball message comes. That one is recorded as a question, the next two as plain
  // messages. The last row passes them all and reaches the real confirmation.
  const Case cases[] = {
      {"DEFENSE-CALL", 7200, 0, "", "You must have the ball to call time! | You must have the ball to call time!"},
      {"OFFENSE", 7200, 0, "Can't call time at the start of a period! | Can't call time at the start of a period!", ""},
      {"OFFENSE", 7199, 0, "Ashbury is out of timeouts! | Ashbury is out of timeouts!", ""},
      {"OFFENSE", 7199, 1, "", "Call Time? | Confirm Timeout Selection!"},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    // The stored name has trailing blanks, and the expected message does not, so the handler has
    // to trim it.
    SideTeam(f.s, 1).City = "Ashbury     ";
    f.g.GameState = c.state;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    // Answering no makes the last row end without a timeout as well, so the same unchanged-state
    // checks fit every row.
    f.prompts.answer = false;
    f.C().TimeoutClicked();
    SCOPED_TRACE(c.told);
    EXPECT_EQ(f.prompts.told, *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    EXPECT_EQ(f.prompts.asked, *c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{});
    EXPECT_EQ(f.g.Side(1).TimeoutsLeft, c.timeoutsLeft);  // nothing taken
    EXPECT_EQ(f.g.GameState, c.state);
    EXPECT_EQ(f.g.PromptedSide, 1);
  }
}

// An overtime period shorter than a regulation one may be called at its first tick.
TEST(TimeoutClicked, ConfirmsOnlyWithTwoMinutesOrMoreLeft) {
  // Two minutes are 1200 tenths: 1200 and 3000 ask for confirmation, 1199 takes the timeout at
  // once. 3000 is also the very start of a five-minute overtime, which is not refused because that
  // check looks for the regulation length.
  for (const int clock : {1200, 1199, 3000}) {
    ControllerFixture f;
    f.g.GameClock = static_cast<std::int16_t>(clock);
    f.g.Period = 5;
    f.C().TimeoutClicked();
    EXPECT_EQ(f.prompts.asked.size(), clock >= 1200 ? 1u : 0u) << clock;
    // One of the five timeouts is spent in all three cases, whether or not the question was asked.
    EXPECT_EQ(f.g.Side(1).TimeoutsLeft, 4) << clock;
    EXPECT_EQ(f.g.GameState, "TIMEOUT-DEFENSE");
    EXPECT_TRUE(f.DriverRan());
  }
}

TEST(TimeoutClicked, IgnoredWhileAComputerGamePausesOrOnTheOtherCoachsTurn) {
  for (const int guard : {0, 1}) {
    ControllerFixture f;
    if (guard == 0) {
      // The pause guard is tried with both coaches of type C, the game between two computer
      // coaches that the test is about.
      f.g.Side(1).CoachTypes = "C";
      f.g.Side(2).CoachTypes = "C";
      f.view.pauseVisible = true;
    } else {
      f.g.LocalSide = 2;
    }
    f.C().TimeoutClicked();
    EXPECT_EQ(f.g.Side(1).TimeoutsLeft, 5);
    EXPECT_TRUE(f.prompts.asked.empty());
  }
}

// The timeout's last step waits for the driver: the play the driver may run is not yet one
// after a called timeout.
TEST(TimeoutClicked, MarksThePlayAfterTheDriver) {
  ControllerFixture f;
  f.g.AutoPlayStopRequested = 0;
  f.g.GameClock = 600;
  f.rng.ThenAlways(0.5f);
  // Starts at a value the flag does not take here. If the driver never reached the callback, -1
  // would stay and the check for 0 would fail instead of passing by accident.
  int flagDuringDriver = -1;
  // This service is called from within the driver, so it can look at the flag in mid-run. After
  // the click returns, only the final value is left to see.
  f.s.services.GameSituationAdjustments = [&](Session& ss) { flagDuringDriver = ss.game.Play.TimeoutCalledFlag; };
  f.C().TimeoutClicked();
  EXPECT_EQ(flagDuringDriver, 0);
  EXPECT_EQ(f.g.Play.TimeoutCalledFlag, 1);
  // The driver has to stop for a person's decision in the timeout state, so the flag is set on a
  // game that waits and not on one that has played on.
  EXPECT_EQ(f.C().LastStop().reason, DriverExit::HumanDecision);
  EXPECT_EQ(f.C().LastStop().state, "TIMEOUT-DEFENSE");
}

TEST(TimeoutClicked, TheInternetClientSendsTheCall) {
  ControllerFixture f;
  f.MakeClient();
  // One minute is under the two-minute limit, so the call is sent without a question.
  f.g.GameClock = 600;
  f.C().TimeoutClicked();
  EXPECT_EQ(f.sent, std::vector<std::string>{"TIMEOUT"});
  // The client only notes that a timeout is pending and greys its button.
  EXPECT_EQ(f.g.TimeoutPending, 1);
  EXPECT_FALSE(f.view.timeoutEnabled);
  EXPECT_EQ(f.g.Side(1).TimeoutsLeft, 5);  // the host takes it
  EXPECT_EQ(f.g.PromptedSide, 0);
}

// ---- Q-Pass ----

TEST(QuickPassClicked, RefusedWithTooLittleTime) {
  struct Case {
    int timeoutsLeft, shotClockSeconds, shotClock, gameClock;
    bool refused;
  };
  // With a timeout left and a shot clock in use, 15 tenths on the shot clock is refused and 16 is
  // enough. With no timeouts left, or with the shot clock turned off by a length of 0, a shot
  // clock of 5 is no obstacle. The last two rows test the game clock by itself: 14 tenths is
  // refused and 15 is enough.
  const Case cases[] = {
      {1, 24, 15, 6000, true},  {1, 24, 16, 6000, false}, {0, 24, 5, 6000, false},
      {1, 0, 5, 6000, false},   {0, 24, 240, 14, true},   {0, 24, 240, 15, false},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.g.GameClock = static_cast<std::int16_t>(c.gameClock);
    f.C().QuickPassClicked();
    SCOPED_TRACE(testing::Message() << c.timeoutsLeft << " timeouts, shot clock " << c.shotClock << ", clock "
                                    << c.gameClock);
    EXPECT_EQ(f.prompts.told, c.refused ? std::vector<std::string>{"You don't have enough time to call a play! | "
                                                                    "You don't have enough time to call a play!"}
                                        : std::vector<std::string>{});
    // The panel opens exactly when no message was given.
    EXPECT_EQ(f.view.panelShown, !c.refused);
  }
}

TEST(QuickPassClicked, ListsThePassTargets) {
  ControllerFixture f;
  // Index 0 is a filler, as slots count from 1. Levels 1 to 3 become that many stars in the
  // captions, and anything else, here 0 and 7, becomes a dash.
  f.g.Play.OpenLevels = {0, 0, 3, 1, 2, 7};
  // Also counted from slot 1. The captions below show 1 as Inside, 2 as Outside and 3 as Three,
  // and 0 leaves out both the kind and the rating.
  const int kinds[] = {0, 2, 3, 1, 0, 1};
  for (int slot = 1; slot <= 5; ++slot) f.Offense(slot).ShotKinds = static_cast<std::int16_t>(kinds[slot]);
  f.OffensePlayer(1).FirstName = "Arlo    ";
  f.OffensePlayer(1).LastName = "Varnell   ";
  f.OffensePlayer(1).OutsideRating = 7;
  // A rating above 10 is shown as "10+", while the exact 10 given to slot 3 is printed as it is.
  f.OffensePlayer(2).ThreeRating = 12;
  f.OffensePlayer(3).InsideRating = 10;
  // These three are set so that the zeros checked below prove that opening the panel clears what
  // an earlier call left behind.
  f.g.QuickPassMade = 1;
  f.g.AlleyOopCall = 1;
  f.g.ForceToPlayerCall = 1;
  f.g.ShotClock = 239;  // the set has started
  f.C().QuickPassClicked();
  const CustomPlayerPanel& panel = f.view.panel;
  auto name = [&f](int slot) {
    return Trim(f.OffensePlayer(slot).FirstName) + " " + Trim(f.OffensePlayer(slot).LastName);
  };
  EXPECT_EQ(panel.heading, " Quick pass to: ");
  EXPECT_EQ(panel.captions[1], "-   PG Arlo Varnell  - Outside  7");
  EXPECT_EQ(panel.captions[2], "*** SG " + name(2) + "  - Three 10+");
  EXPECT_EQ(panel.captions[3], "*   SF " + name(3) + "  - Inside  10");
  EXPECT_EQ(panel.captions[4], "**  PF " + name(4));  // no shot option: no kind, no rating
  EXPECT_EQ(panel.captions[5].substr(0, 6), "-   C ");
  // Index 1 is the ball handler, who cannot pass to himself once the set has started. Index 6
  // stands for no player, so it is no target for a pass.
  EXPECT_EQ(panel.disable, (std::array<bool, 7>{false, true, false, false, false, false, true}));
  EXPECT_FALSE(panel.forceBoxShown);
  EXPECT_FALSE(panel.lobBoxShown);
  EXPECT_EQ(f.g.QuickPassMade, 0);
  EXPECT_EQ(f.g.AlleyOopCall, 0);
  EXPECT_EQ(f.g.ForceToPlayerCall, 0);
  EXPECT_EQ(f.C().state().CustomPlayKind, "QUICK-PASS");
}

// The ball handler may pass to himself until the shot clock runs; without a shot clock always.
TEST(QuickPassClicked, TheHandlersOwnButtonOnceTheSetHasStarted) {
  struct Case {
    int shotClockSeconds, shotClock;
    bool disabled;
  };
  // A full 24-second clock reads 240 tenths and leaves the handler's button usable, and one tick
  // less disables it. With a shot clock length of 0 the reading of 450 is not compared at all.
  for (const Case& c : {Case{24, 240, false}, Case{24, 239, true}, Case{0, 450, false}}) {
    ControllerFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    // Position and slot are both moved to 2, so the rule has to follow the handler and not a fixed
    // first button. Position 1 is then an ordinary target and stays enabled.
    f.g.Play.BallHandlerPosition = 2;
    f.g.Play.BallHandlerSlot = 2;
    f.C().QuickPassClicked();
    EXPECT_EQ(f.view.panel.disable[2], c.disabled) << c.shotClock;
    EXPECT_FALSE(f.view.panel.disable[1]);
  }
}

TEST(CustomPlayerClicked, AQuickPassTargetRunsThePass) {
  ControllerFixture f;
  f.g.ShotClock = 200;
  f.g.Play.OpenLevels[4] = 2;
  // Opening the panel has to come first, because it stores the kind QUICK-PASS that the player
  // click goes by.
  f.C().QuickPassClicked();
  // The draws are used in the order given, and the check at the end fails if the pass takes fewer.
  // A change to the order or number of random draws in the pass therefore shows up here.
  f.Draws({{2, 3}, {1, 4}, {1, 100}, {2, 50}, {1000, 1000}});
  f.C().CustomPlayerClicked(4, true, true);
  EXPECT_FALSE(f.view.quickPassEnabled);
  EXPECT_EQ(f.g.Play.BallHandlerSlot, 4);
  EXPECT_EQ(f.g.QuickPassTarget, 4);
  EXPECT_EQ(f.g.AlleyOopCall, 0);  // the pass ignores the boxes
  EXPECT_TRUE(f.DriverRan());
  // The scoreboard follows the driver.
  ASSERT_FALSE(f.view.calls.empty());
  EXPECT_EQ(f.view.calls.back(), "DisplayScoreboard");
  f.rng.ExpectAllUsed();
}

TEST(CustomPlayerClicked, TheClientSendsTheCall) {
  struct Case {
    const char* kind;
    int index;
    bool lob, force;
    const char* call;
    int option, forced;
  };
  // The kind decides the option number, and the index decides the player. Forcing keeps the
  // position only for a player, so 3 is stored as 3 while 6 gives 0 and leaves the force flag off.
  // A quick pass sets no option and fills the pass target instead.
  const Case cases[] = {
      {"QUICK-PASS", 2, false, false, "QUICK-PASS", 0, 0},
      {"INSIDE", 3, true, true, "USEPLAY", 1, 3},
      {"GOTO", 6, false, true, "USEPLAY", 5, 0},  // "Force" only with a player
      {"HOLD BALL", 1, false, false, "USEPLAY", 8, 0},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.MakeClient();
    // Set directly in place of opening the panel, which lets each row choose its kind without that
    // handler's own time checks.
    f.C().state().CustomPlayKind = c.kind;
    f.view.panelShown = true;
    f.C().CustomPlayerClicked(c.index, c.lob, c.force);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(f.sent, std::vector<std::string>{c.call});
    EXPECT_EQ(f.g.ChosenPlayPlayer, c.index);
    EXPECT_EQ(f.g.ChosenPlayOption, c.option);
    EXPECT_EQ(f.g.ForcedPlayerPosition, c.forced);
    EXPECT_EQ(f.g.ForceToPlayerCall, c.forced > 0 ? 1 : 0);
    if (std::string_view(c.kind) == "QUICK-PASS") {
      EXPECT_EQ(f.g.QuickPassTarget, c.index);
    } else {
      EXPECT_EQ(f.g.AlleyOopCall, c.lob ? 1 : 0);
      // The custom plays close the panel as soon as the call is sent.
      EXPECT_FALSE(f.view.panelShown);
    }
    // The panel's kind is written with a blank and the game's play kind with a hyphen, so the
    // handler has to translate it.
    if (std::string_view(c.kind) == "HOLD BALL") { EXPECT_EQ(f.g.PlayKind, "HOLD-BALL"); }
    EXPECT_TRUE(f.log.empty());
  }
}

TEST(ForceThreeClicked, CallsTheForcedThree) {
  ControllerFixture f;
  // As a client the call is only sent, so the option can be checked before any play uses it up and
  // resets it.
  f.MakeClient();
  f.g.AlleyOopCall = 1;
  f.g.ForceToPlayerCall = 1;
  f.C().ForceThreeClicked();
  EXPECT_EQ(f.g.ChosenPlayOption, 7);
  // A lob or force left over from an earlier call must not go along with the forced three.
  EXPECT_EQ(f.g.AlleyOopCall, 0);
  EXPECT_EQ(f.g.ForceToPlayerCall, 0);
  EXPECT_EQ(f.sent, std::vector<std::string>{"USEPLAY"});
}

// The custom player panel and "Force 3" act only for the coach whose turn it is.
TEST(ForceThreeClicked, CustomCallsIgnoredOnTheOtherCoachsTurn) {
  for (const char* kind : {"QUICK-PASS", "INSIDE", "Force 3"}) {
    SCOPED_TRACE(kind);
    ControllerFixture f;
    f.MakeClient();
    f.g.LocalSide = 2;  // the visitor decides
    // Only the player panel's handler goes by this kind. In the "Force 3" round the next line
    // picks the other handler by name.
    f.C().state().CustomPlayKind = kind;
    if (std::string_view(kind) == "Force 3") f.C().ForceThreeClicked();
    else f.C().CustomPlayerClicked(3, true, true);
    // Nothing is sent and the option, player and target stay at 0, so the turn check comes before
    // the handlers store anything.
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(f.g.ChosenPlayOption, 0);
    EXPECT_EQ(f.g.ChosenPlayPlayer, 0);
    EXPECT_EQ(f.g.QuickPassTarget, 0);
    EXPECT_TRUE(f.log.empty());
  }
}

// ---- the custom play box and the grid ----

TEST(ChoosePlayListClicked, NumbersThePlaysAsTheCustomPlayRunsThem) {
  // Upper and lower case do not matter, as "INSIDE" and "outside" show. The numbers are the ones
  // the play code goes by, and 6 is missing from the list, so a row ending in 6 means that the
  // text was not recognised.
  const std::pair<const char*, int> cases[] = {
      {"Computer", 0}, {"INSIDE", 1},      {"outside", 2},   {"Three", 3},  {"Drive", 4},
      {"Create", 5},   {"Force Three", 7}, {"Hold Ball", 8}, {"Lob", 6},  // not a list entry: kept
  };
  for (const auto& [text, option] : cases) {
    ControllerFixture f;
    // Starts at a number no list entry has, so a kept value cannot be mistaken for a newly chosen
    // one.
    f.g.ChosenPlayOption = 6;
    f.C().ChoosePlayListClicked(text);
    EXPECT_EQ(f.g.ChosenPlayOption, option) << text;
  }
}

TEST(CallPlayClicked, RefusedWithASecondOrLessOnTheShotClock) {
  struct Case {
    int timeoutsLeft, shotClockSeconds, shotClock;
    bool refused;
  };
  // The limit is 10 tenths: 10 is refused and 11 passes. As with the quick pass, it applies only
  // with a timeout left and a shot clock in use, so 9 passes without timeouts and 5 passes when
  // the shot clock length is 0.
  const Case cases[] = {{1, 24, 10, true}, {1, 24, 11, false}, {0, 24, 9, false}, {1, 0, 5, false}};
  for (const Case& c : cases) {
    ControllerFixture f;
    f.MakeClient();
    f.g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    f.g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    f.C().CallPlayClicked(2);
    SCOPED_TRACE(c.shotClock);
    EXPECT_EQ(f.prompts.told.size(), c.refused ? 1u : 0u);
    EXPECT_EQ(f.sent, c.refused ? std::vector<std::string>{} : std::vector<std::string>{"USEPLAY"});
    // The grid row counts from 0 and players from 1, so row 2 is player 3.
    if (!c.refused) { EXPECT_EQ(f.C().state().PlayerChoice, 3); }
  }
}

// "Call Play!" with the player list at "Computer" calls the play for the player picked in the
// grid; a player chosen in the list keeps his call; with no grid line the computer chooses.
TEST(CallPlayClicked, ThePlayerPickedInTheGridIsThePlayersCall) {
  struct Case {
    int gridRow, listPlayer, called, playerChoice;
  };
  // Row 2 with the list at 0 calls player 3, but with the list at 4 the call goes to player 4
  // although the grid choice still reads 3. Row -1 means no line, so the choice is 0 and only a
  // player from the list is called. Row 0 is a real line and gives player 1, so it must not be
  // taken for no selection.
  const Case cases[] = {{2, 0, 3, 3}, {2, 4, 4, 3}, {-1, 0, 0, 0}, {-1, 5, 5, 0}, {0, 0, 1, 1}};
  for (const Case& c : cases) {
    // The trace number joins both inputs: row 2 with list player 4 reads 24.
    SCOPED_TRACE(c.gridRow * 10 + c.listPlayer);
    ControllerFixture f;
    f.MakeClient();
    // The play is chosen through its own handler first, so the check for option 3 below also shows
    // that calling the play leaves it alone.
    f.C().ChoosePlayListClicked("Three");
    f.g.ChosenPlayPlayer = static_cast<std::int16_t>(c.listPlayer);
    f.C().CallPlayClicked(c.gridRow);
    EXPECT_EQ(f.sent, std::vector<std::string>{"USEPLAY"});
    EXPECT_EQ(f.g.ChosenPlayOption, 3);
    EXPECT_EQ(f.g.ChosenPlayPlayer, c.called);
    EXPECT_EQ(f.C().state().PlayerChoice, c.playerChoice);
  }
}

TEST(PlayGridClicked, RunsTheLineWithTheOfferedShot) {
  for (const bool shootOffered : {true, false}) {
    ControllerFixture f;
    // The shoot button's state at the click decides whether the play carries the called-shot flag.
    // The play itself runs either way.
    f.view.shootEnabled = shootOffered;
    f.Draws({{600, 600}});
    f.C().PlayGridClicked(0);  // the ball handler's own line
    EXPECT_EQ(f.C().state().PlayerChoice, 1);
    EXPECT_EQ(f.g.Play.CalledShotFlag, shootOffered ? 1 : 0);
    EXPECT_TRUE(f.Logged("RunPlay"));
    EXPECT_TRUE(f.DriverRan());
    f.rng.ExpectAllUsed();
  }
  ControllerFixture ft;
  // At free throws a grid line acts like the shoot button and only continues the game.
  ft.g.GameState = "FREETHROW-WAIT";
  ft.C().PlayGridClicked(2);
  EXPECT_EQ(ft.continues, 1);
  ControllerFixture client;
  client.MakeClient();
  client.C().PlayGridClicked(4);
  EXPECT_EQ(client.sent, std::vector<std::string>{"PLAYGRID"});
  // The client stores the chosen player before it sends the message: row 4 gives player 5. The
  // play is left to the host.
  EXPECT_EQ(client.C().state().PlayerChoice, 5);
}

// ---- Zoom ----

TEST(ZoomClicked, SetsTheTargetAndEndsManualEntry) {
  ControllerFixture f;
  f.g.ManualEntryMode = 1;
  // Index 16 is the last of the 17 menu items.
  f.C().ZoomClicked(16);
  EXPECT_EQ(f.g.SimulateToTarget, "4th Period - 30 Seconds");
  EXPECT_EQ(f.g.ManualEntryMode, 0);
  EXPECT_TRUE(f.view.Called("HideManualEntryPanel"));

  // Guard 0 is the click-to-shoot wait, guard 1 the other coach's turn, and guard 2 an index one
  // past the last item. Each must leave both the target and manual entry alone.
  for (const int guard : {0, 1, 2}) {
    ControllerFixture refused;
    refused.g.ManualEntryMode = 1;
    if (guard == 0) refused.view.clickToShoot = true;
    if (guard == 1) refused.g.LocalSide = 2;
    refused.C().ZoomClicked(guard == 2 ? 17 : 3);
    EXPECT_EQ(refused.g.SimulateToTarget, "NONE") << guard;
    EXPECT_EQ(refused.g.ManualEntryMode, 1) << guard;
  }
}

// Every item of the menu is a target the game clock stops at: in its period, once the clock
// falls below its mark.
TEST(ZoomClicked, EveryItemIsATargetTheClockKnows) {
  struct Item {
    const char* caption;
    int period, below;
  };
  // The rows stand in menu order, because the loop uses one index for this table and for the
  // handler. A new menu item needs a row here, or the loop would read past the end of the table.
  const Item items[] = {
      {"End 1st Period", 1, 1},
      {"End 2nd Period", 2, 1},
      {"End 3rd Period", 3, 1},
      {"End 4th Period", 4, 1},
      {"1st Period - Six Minutes", 1, 3600},
      {"1st Period - Two Minutes", 1, 1200},
      {"1st Period - One Minute", 1, 600},
      {"2nd Period - Six Minutes", 2, 3600},
      {"2nd Period - Two Minutes", 2, 1200},
      {"2nd Period - One Minute", 2, 600},
      {"3rd Period - Six Minutes", 3, 3600},
      {"3rd Period - Two Minutes", 3, 1200},
      {"3rd Period - One Minute", 3, 600},
      {"4th Period - Six Minutes", 4, 3600},
      {"4th Period - Two Minutes", 4, 1200},
      {"4th Period - One Minute", 4, 600},
      {"4th Period - 30 Seconds", 4, 300},
  };
  for (int index = 0; index < kZoomItems; ++index) {
    const Item& item = items[index];
    EXPECT_EQ(ZoomMenuCaption(index), item.caption);
    for (const bool reached : {false, true}) {
      // A new game for every pass, since reaching a target resets it to NONE and moves the clock.
      auto s = MakeTestGame();
      Game& g = s->game;
      g.GameState = "OFFENSE";
      g.Period = static_cast<std::int16_t>(item.period);
      // The clock starts 10 tenths above the mark and the play takes 10 or 11. For the six-minute
      // items 3610 - 10 leaves 3600, which is not yet below the mark, and 3610 - 11 leaves 3599,
      // which is. For the end of a period the mark of 1 makes the clock stop at 0.
      g.GameClock = static_cast<std::int16_t>(item.below + 10);
      g.PlayTime = static_cast<std::int16_t>(reached ? 11 : 10);
      ScriptedPrompts prompts;
      GameScreenController controller(*s, prompts);
      controller.ZoomClicked(index);
      // Checked before the clock runs, because a target that was never set would also read NONE
      // afterwards and look as if it had been reached.
      ASSERT_EQ(g.SimulateToTarget, item.caption);
      RunGameClock(*s);
      EXPECT_EQ(g.SimulateToTarget == "NONE", reached) << item.caption;
    }
  }
}

// ---- the strategy controls ----

TEST(StrategyControls, StoreTheSidesSettings) {
  using Handler = void (*)(GameScreenController&);
  struct Case {
    const char* name;
    Handler click;
    int side;           // the side whose setting changes: 1 the offense, 2 the defense
    bool promptedSide;  // stored for the prompted side
    bool turnGuard;
    // A pointer to the member lets one loop read and write a different setting for each row.
    std::int16_t GameSide::*field;
    int value;
  };
  // In the fixture side 1 is both prompted and on offense, so the first pass cannot tell those two
  // apart; the pass without a prompted side does. The greyed checkbox state 2 is stored as 0, so
  // only a clear tick turns the quick shot on.
  const Case cases[] = {
      {"Pressure", [](GameScreenController& c) { c.PressureChosen(3); }, 1, true, false, &GameSide::DefensePressures, 3},
      {"Type", [](GameScreenController& c) { c.DefenseTypeChosen(2); }, 1, true, false, &GameSide::DefenseTypes, 2},
      {"Quick Foul", [](GameScreenController& c) { c.QuickFoulChosen(2); }, 2, false, true, &GameSide::QuickFoulChoices, 2},
      {"Steal/Foul", [](GameScreenController& c) { c.StealFoulChecked(1); }, 2, false, true, &GameSide::StealFoulFlags, 1},
      {"Timeout", [](GameScreenController& c) { c.TimeoutDefenseChecked(1); }, 2, false, true,
       &GameSide::TimeoutAfterPossessionFlags, 1},
      {"Quick Shot", [](GameScreenController& c) { c.QuickShotChecked(1); }, 1, false, true, &GameSide::QuickShotFlags, 1},
      {"Quick Shot greyed", [](GameScreenController& c) { c.QuickShotChecked(2); }, 1, false, true,
       &GameSide::QuickShotFlags, 0},
      {"TO After Score", [](GameScreenController& c) { c.TimeoutOffenseChecked(1); }, 1, false, true,
       &GameSide::TimeoutAfterScoreFlags, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      ControllerFixture f;
      // None of the rows stores 9, so a 9 that is still there afterwards means the handler did not
      // write.
      f.g.Side(c.side).*c.field = 9;
      c.click(f.C());
      EXPECT_EQ(f.g.Side(c.side).*c.field, c.value);
    }
    {
      ControllerFixture f;  // between decisions nobody is prompted
      f.g.PromptedSide = 0;
      f.g.Side(c.side).*c.field = 9;
      c.click(f.C());
      // Settings kept for the prompted side have nowhere to go when nobody is prompted and stay at
      // 9. The others find their side from who has the ball, so they are stored between decisions
      // too.
      EXPECT_EQ(f.g.Side(c.side).*c.field, c.promptedSide ? 9 : c.value);
    }
    {
      ControllerFixture f;  // the other coach's turn in an internet game
      f.g.LocalSide = 2;
      f.g.Side(c.side).*c.field = 9;
      c.click(f.C());
      // Pressure and defense type have no turn check and are stored even now, while the other
      // settings keep their 9.
      EXPECT_EQ(f.g.Side(c.side).*c.field, c.turnGuard ? 9 : c.value);
    }
  }
  ControllerFixture f;
  f.g.PromptedSide = 2;
  // The blanks around the text are trimmed before it is stored.
  f.C().TimeoutFocusChosen("  Inside  ");
  EXPECT_EQ(f.g.Side(2).TimeoutFocuses, "Inside");
  f.g.PromptedSide = 0;
  f.C().TimeoutFocusChosen("Outside");
  // With nobody prompted the second choice is dropped: side 1 keeps its starting value and side 2
  // keeps the earlier one.
  EXPECT_EQ(f.g.Side(1).TimeoutFocuses, "None");
  EXPECT_EQ(f.g.Side(2).TimeoutFocuses, "Inside");
}

// The compact cards from the "Cards" button and the court picture: the turn check first, the
// click-to-shoot button silencing the court, the button choosing cards or the Options menu.
TEST(CompactCardsOpeners, TurnClickToShootAndButton) {
  using Answer = GameScreenController::CardsAnswer;
  struct Case {
    int localSide, promptedSide;
    bool clickToShoot, left;
    Answer command, court;
  };
  // Local side 0 sets no limit by turn. The command looks only at the turn, so it shows the cards
  // even in the click-to-shoot wait. For the court that wait wins over the turn, as the last row
  // is ignored and does not beep. Otherwise the left button shows the cards and the other one the
  // Options menu.
  const Case cases[] = {
      {0, 2, false, true, Answer::Show, Answer::Show},
      {0, 2, false, false, Answer::Show, Answer::OptionsMenu},
      {2, 2, false, true, Answer::Show, Answer::Show},
      {1, 2, false, true, Answer::Beep, Answer::Beep},
      {1, 2, false, false, Answer::Beep, Answer::Beep},
      {0, 2, true, true, Answer::Show, Answer::Ignore},
      {1, 2, true, true, Answer::Beep, Answer::Ignore},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.LocalSide = static_cast<std::int16_t>(c.localSide);
    f.g.PromptedSide = static_cast<std::int16_t>(c.promptedSide);
    f.view.clickToShoot = c.clickToShoot;
    SCOPED_TRACE(std::to_string(c.localSide) + " " + std::to_string(c.clickToShoot) + " " + std::to_string(c.left));
    // Both handlers are asked on the same fixture, so the first must not change what the second
    // looks at.
    EXPECT_EQ(f.C().CardsCommandClicked(), c.command);
    EXPECT_EQ(f.C().CourtPictureClicked(c.left), c.court);
  }
}

// A side's name on the scoreboard and its heading on the box panel open its roster: both are
// silent in the click-to-shoot wait and beep while the defense call waits; in an internet game
// the other coach's side beeps, and on his turn the heading is silent where the name beeps.
TEST(RosterOpeners, NameAndHeadingGuards) {
  using Answer = GameScreenController::RosterAnswer;
  struct Case {
    int localSide, promptedSide, side;
    const char* state;
    bool clickToShoot;
    Answer name, heading;
  };
  // The sixth row is where the two openers part: side 1 is the local coach's own, but side 2 is to
  // decide, so the name beeps and the heading stays silent. The fifth row asks for the other
  // coach's side and beeps in both. Side 3 does not exist and is ignored by both.
  const Case cases[] = {
      {0, 0, 2, "OFFENSE", false, Answer::Open, Answer::Open},
      {0, 0, 1, "DEFENSE-CALL", false, Answer::Beep, Answer::Beep},
      {0, 0, 1, "OFFENSE", true, Answer::Ignore, Answer::Ignore},
      {1, 1, 1, "OFFENSE", false, Answer::Open, Answer::Open},
      {1, 1, 2, "OFFENSE", false, Answer::Beep, Answer::Beep},
      {1, 2, 1, "OFFENSE", false, Answer::Beep, Answer::Ignore},
      {0, 0, 3, "OFFENSE", false, Answer::Ignore, Answer::Ignore},
  };
  for (const Case& c : cases) {
    ControllerFixture f;
    f.g.LocalSide = static_cast<std::int16_t>(c.localSide);
    f.g.PromptedSide = static_cast<std::int16_t>(c.promptedSide);
    f.g.GameState = c.state;
    f.view.clickToShoot = c.clickToShoot;
    SCOPED_TRACE(std::to_string(c.localSide) + " " + std::to_string(c.promptedSide) + " " + std::to_string(c.side) +
                 " " + c.state + " " + std::to_string(c.clickToShoot));
    EXPECT_EQ(f.C().ScoreNameClicked(c.side), c.name);
    EXPECT_EQ(f.C().TeamHeadingClicked(c.side), c.heading);
  }
}

TEST(CompactCardsOpeners, OpenOnTheOffenseElseTheVisitor) {
  // Only an offense of 2 opens side 2. The values 0 and 3 name no side and fall back to 1, so the
  // result is always a usable side number.
  for (const auto& [offense, side] : {std::pair{1, 1}, {2, 2}, {0, 1}, {3, 1}}) {
    ControllerFixture f;
    f.g.OffenseSide = static_cast<std::int16_t>(offense);
    EXPECT_EQ(f.C().CardsSide(), side) << offense;
  }
}

}  // namespace
}  // namespace zo::test
