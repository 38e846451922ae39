// The manual-entry panel's handlers: the play-time box, "TO", "O/D", the clock buttons.
#include "PlayChoiceFixture.h"
#include "game/manualentry/ManualEntryPanel.h"

namespace zo::test {
namespace {

// The panel is built on the first call to P(), so a test sets `developer`, the rules and the game
// before that call. `drivers` counts the runs of the driver callback handed to the controller.
struct PanelFixture : ControllerFixture {
  int drivers = 0;
  bool developer = false;
  std::unique_ptr<ManualEntryController> panel;
  ManualEntryController& P() {
    if (!panel) panel = std::make_unique<ManualEntryController>(s, prompts, display, [this] { ++drivers; }, developer, r);
    return *panel;
  }
};

TEST(ManualEntryPlayTime, BoundsInTheirOrder) {
  struct Case {
    const char* typed;
    int clock, shotClock;
    const char* text;
    int beeps;
  };
  // Game clock values are tenths of a second, so 45 allows "4.5". The game clock bounds the entry
  // first, then the shot clock, and each cut beeps: "30" at 200 with a shot clock of 10 drops to
  // 20, then to 10, for two beeps. In the other order it would beep once. A shot clock of 0 sets
  // no bound, and an entry equal to a bound passes silently.
  const Case cases[] = {
      {"0", 6000, 24, "", 0},       {"-3", 6000, 24, "", 0},     {"abc", 6000, 24, "", 0},
      {"9", 45, 24, "4.5", 1},      {"30", 6000, 24, "24", 1},   {"24", 6000, 24, "24", 0},
      {"30", 6000, 0, "30", 0},     {"30", 45, 24, "4.5", 1},    {"12", 120, 24, "12", 0},
      {"13", 120, 24, "12", 1},     {"30", 200, 10, "10", 2},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.s.league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClock);
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    const PlayTimeEdit edit = f.P().PlayTimeChanged(c.typed);
    EXPECT_EQ(edit.text, c.text) << c.typed << " at " << c.clock;
    EXPECT_EQ(f.prompts.beeps, c.beeps) << c.typed << " at " << c.clock;
    // Entries that are blanked, such as "0" or "abc", count as changed too, though they make no
    // beep.
    EXPECT_EQ(edit.changed, std::string(c.typed) != c.text) << c.typed;
  }
}

TEST(ManualEntryTimeout, RefusalsAndTheirMessages) {
  struct Case {
    int side;
    const char* state;
    int clock, timeoutsLeft;
    const char* told;
  };
  // Rows that break two rules at once pin the order of the checks: possession, then start of
  // period, then timeouts left. A clock of 7200 is the full period, 12 minutes times 600 tenths.
  const Case cases[] = {
      {2, "OFFENSE", 3000, 5, "You must have the ball to call time!"},
      {1, "DEFENSE-CALL", 3000, 5, "You must have the ball to call time!"},
      {2, "DEFENSE-CALL", 7200, 0, "You must have the ball to call time!"},
      {1, "OFFENSE", 7200, 5, "Can't call time at the start of a period!"},
      {1, "OFFENSE", 7200, 0, "Can't call time at the start of a period!"},
      {1, "OFFENSE", 3000, 0, "No timeouts remaining!"},
  };
  for (const Case& c : cases) {
    PanelFixture f;
    f.s.league.RulesRecord.MinutesPerPeriod = 12;
    f.g.GameState = c.state;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    f.g.Side(1).TimeoutsLeft = static_cast<std::int16_t>(c.timeoutsLeft);
    // Set beforehand so that the 0 expected below shows a refusal still clears it. CurrentSide
    // likewise moves to the clicked side even when the timeout is refused.
    f.g.SkipBenchScreenOnce = 1;
    EXPECT_FALSE(f.P().TimeoutClicked(c.side));
    EXPECT_EQ(f.prompts.told, std::vector<std::string>{std::string(c.told) + " | " + c.told}) << c.side << c.state;
    EXPECT_EQ(f.g.Side(1).TimeoutsLeft, c.timeoutsLeft);
    EXPECT_EQ(f.g.CurrentSide, c.side);
    EXPECT_EQ(f.g.SkipBenchScreenOnce, 0);
    EXPECT_EQ(f.drivers, 0);
  }
}

TEST(ManualEntryTimeout, TheSideWithTheBallCallsItAndTheDriverFollows) {
  PanelFixture f;
  f.s.league.RulesRecord.MinutesPerPeriod = 12;
  f.g.GameClock = 3000;
  f.g.PromptedSide = 2;
  // The last timeout can still be called: the count goes from 1 to 0, and the other side's count
  // is untouched.
  f.g.Side(1).TimeoutsLeft = 1;
  EXPECT_TRUE(f.P().TimeoutClicked(1));
  EXPECT_TRUE(f.prompts.told.empty());
  EXPECT_EQ(f.g.Side(1).TimeoutsLeft, 0);
  EXPECT_EQ(f.g.Side(2).TimeoutsLeft, 5);
  EXPECT_EQ(f.g.GameState, "TIMEOUT-DEFENSE");
  EXPECT_EQ(f.drivers, 1);
}

TEST(ManualEntryClock, MinusAndPlusSecond) {
  struct Case {
    int clock;
    bool plus;
    int playTime, clockAfter;
  };
  // Play time is in tenths, and the new clock is the old one minus it. With 5 left the minus
  // button takes just those 5, so the clock stops at 0. The plus button uses a negative play time:
  // 600 - (-10) = 610.
  const Case cases[] = {{600, false, 10, 590}, {5, false, 5, 0}, {0, false, 0, 0}, {600, true, -10, 610}};
  for (const Case& c : cases) {
    PanelFixture f;
    f.g.GameClock = static_cast<std::int16_t>(c.clock);
    if (c.plus)
      f.P().PlusSecondClicked();
    else
      f.P().MinusSecondClicked();
    EXPECT_EQ(f.g.PlayTime, c.playTime) << c.clock;
    EXPECT_EQ(f.g.GameClock, c.clockAfter) << c.clock;
    EXPECT_TRUE(f.Logged("RunGameClock"));
    EXPECT_TRUE(f.view.Called("RefreshGameScreen"));
  }
  // A finished game's clock stays put.
  PanelFixture over;
  over.g.GameOver = true;
  over.g.GameClock = 0;
  over.P().PlusSecondClicked();
  over.P().MinusSecondClicked();
  EXPECT_EQ(over.g.GameClock, 0);
  EXPECT_FALSE(over.Logged("RunGameClock"));
}

TEST(ManualEntrySwap, YesSwapsNoKeeps) {
  for (const bool yes : {true, false}) {
    PanelFixture f;
    // The scripted answer to the question decides everything below: a No leaves both sides as they
    // were and does not refresh the screen.
    f.prompts.answer = yes;
    EXPECT_EQ(f.P().SwapClicked(), yes);
    EXPECT_EQ(f.prompts.asked,
              std::vector<std::string>{"Swap Offensive and Defensive Teams? | Swap Offensive and Defensive Teams?"});
    EXPECT_EQ(f.g.OffenseSide, yes ? 2 : 1);
    EXPECT_EQ(f.g.DefenseSide, yes ? 1 : 2);
    EXPECT_EQ(f.view.Called("RefreshGameScreen"), yes);
  }
}

TEST(ManualEntrySwitch, OnMakesBothSidesHumanOffHidesThePanel) {
  PanelFixture f;
  // Starts as a computer coach, so the "H" expected after switching on is a real change.
  f.g.Side(2).CoachTypes = "C";
  EXPECT_EQ(f.P().SwitchClicked(), "ME: On");
  EXPECT_EQ(f.g.ManualEntryMode, 1);
  EXPECT_EQ(f.g.Side(1).CoachTypes, "H");
  EXPECT_EQ(f.g.Side(2).CoachTypes, "H");
  EXPECT_EQ(f.P().SwitchClicked(), "ME: Off");
  EXPECT_EQ(f.g.ManualEntryMode, 0);
  EXPECT_TRUE(f.view.Called("HideManualEntryPanel"));
}

TEST(ManualEntryDeveloper, TheDiagnosticOnlyForADeveloper) {
  PanelFixture f;
  EXPECT_FALSE(f.P().BackgroundClicked());
  EXPECT_TRUE(f.prompts.told.empty());
  PanelFixture d;
  d.developer = true;
  SidePlayer(d.s, 1, 1).LastName = "Okafor";
  d.g.PlayKind = "DRIVE";
  d.g.Play.KeepBallFreeThrows = 2;
  EXPECT_TRUE(d.P().BackgroundClicked());
  // The "Offense:" part shows PlayKind and "TechnicalNow:" shows KeepBallFreeThrows, here the 2
  // set above.
  const std::string text = "Shooter:Okafor               Playbox: OFFENSE  Offense: DRIVE TechnicalNow: 2";
  EXPECT_EQ(d.prompts.told, std::vector<std::string>{text + " | " + text});
}

}  // namespace
}  // namespace zo::test
