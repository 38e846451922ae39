// The driver's play-box set-up: the inbound as a step of its own, and the reset of the previous
// play call with the offense panel's option buttons.
#include "engine/PlayBoxSetup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Driver.h"
#include "session/EngineServices.h"
#include "session/GameAccess.h"
#include "session/GameView.h"
#include "GameLoopStandIns.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

// Spot 0 is a live ball, 1 and 2 are frontcourt spots, 3 and 4 backcourt ones. The frontcourt
// gives an inbound whatever the rest says. The backcourt needs either the clock under the limit of
// the setting for that period, or a defense in halfcourt (2) or fullcourt (4) pressure.
TEST(SetInboundsPlayFlag, FrontcourtAlwaysBackcourtBySettingOrPressure) {
  struct Case {
    int spot, period, clock, early, last, pressure;
    int expected;
    const char* why;
  };
  // The clock counts tenths of a second, so 1800 is exactly 3:00 and a setting of 3 must compare
  // strictly: 1799 passes, 1800 does not. The pressure rows use a clock of 6000 with both settings
  // at 0 ("Never"), which leaves the pressure alone to decide them.
  const Case cases[] = {
      {0, 4, 100, 3, 3, 4, 0, "a live ball is never an inbound, even pressed"},
      {1, 1, 6000, 0, 0, 0, 1, "frontcourt"},
      {2, 1, 6000, 0, 0, 0, 1, "frontcourt, the other side"},
      {3, 1, 3000, 3, 3, 0, 0, "5 minutes left, setting under 3 minutes"},
      {3, 1, 1799, 3, 0, 0, 1, "2:59.9 left, setting under 3 minutes"},
      {4, 1, 1800, 3, 0, 0, 0, "3:00 left is not under 3 minutes"},
      {4, 3, 1799, 0, 3, 0, 0, "before the last period the early setting decides"},
      {4, 4, 1799, 0, 3, 0, 1, "in the last period its own setting decides"},
      {3, 5, 1799, 3, 0, 0, 0, "overtime takes the last period's \"Never\""},
      {3, 5, 599, 0, 2, 0, 1, "overtime with a minute left"},
      {3, 1, 6000, 0, 0, 2, 1, "halfcourt pressure, whatever the clock"},
      {3, 4, 6000, 0, 0, 4, 1, "fullcourt pressure, whatever the clock"},
      {4, 1, 6000, 0, 0, 1, 0, "a halfcourt trap does not force it"},
      {4, 1, 6000, 0, 0, 3, 0, "a fullcourt trap does not force it"},
  };
  for (const Case& c : cases) {
    auto s = MakeTestGame();
    Game& g = s->game;
    // With four periods, period 4 is the last one and period 5 is overtime. The rows that tell the
    // early setting from the last-period setting depend on this number.
    s->league.RulesRecord.PeriodsPerGame = 4;
    s->settings.SettingsRecord.BackcourtClickEarly = static_cast<std::uint8_t>(c.early);
    s->settings.SettingsRecord.BackcourtClickLastPeriod = static_cast<std::uint8_t>(c.last);
    g.OffenseSide = 1;
    g.DefenseSide = 2;
    g.Side(2).DefensePressures = static_cast<std::int16_t>(c.pressure);
    // Reading the wrong side would show at once: in the row with 3000 on the clock the defense has
    // 0 and the offense 4, so a routine that looked at the offense would answer 1 instead of 0.
    g.Side(1).DefensePressures = c.pressure == 0 ? 4 : 0;  // the offense's own press counts for nothing
    g.InboundSpot = static_cast<std::int16_t>(c.spot);
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    // The flag starts at the opposite of the expected value, so a routine that leaves it untouched
    // fails in both directions, for an expected 0 as well as for an expected 1.
    g.Play.InboundsPlay = 1 - c.expected;
    SetInboundsPlayFlag(*s);
    EXPECT_EQ(g.Play.InboundsPlay, c.expected) << c.why;
  }
}

// Every option of the previous call is cleared; the quick-pass tallies it reads stay.
TEST(SetQuickPassButton, ClearsEveryOptionOfThePreviousCall) {
  // Pairs a setter that gives one field a non-default value with a check that it is back at its
  // default. A further option of the play call needs just one more row in the table, and the name
  // identifies it when the check fails.
  struct Option {
    const char* name;
    std::function<void(Game&)> set;
    std::function<bool(const Game&)> cleared;
  };
  const Option options[] = {
      {"ManualEntryResultCode", [](Game& g) { g.ManualEntryResultCode = "G"; },
       [](const Game& g) { return g.ManualEntryResultCode.empty(); }},
      {"MediaTimeoutJustCalled", [](Game& g) { g.MediaTimeoutJustCalled = 1; },
       [](const Game& g) { return g.MediaTimeoutJustCalled == 0; }},
      {"KickOutShooterPosition", [](Game& g) { g.Play.KickOutShooterPosition = 3; },
       [](const Game& g) { return g.Play.KickOutShooterPosition == 0; }},
      {"KickOutLine", [](Game& g) { g.Play.KickOutLine = 4; }, [](const Game& g) { return g.Play.KickOutLine == 0; }},
      {"PassOrigin[0]", [](Game& g) { g.Play.PassOrigin[0] = 2; }, [](const Game& g) { return g.Play.PassOrigin[0] == 0; }},
      {"PassOrigin[1]", [](Game& g) { g.Play.PassOrigin[1] = 1; }, [](const Game& g) { return g.Play.PassOrigin[1] == 0; }},
      {"QuickPassTarget", [](Game& g) { g.QuickPassTarget = 5; }, [](const Game& g) { return g.QuickPassTarget == 0; }},
      {"AlleyOopCall", [](Game& g) { g.AlleyOopCall = 1; }, [](const Game& g) { return g.AlleyOopCall == 0; }},
      {"ForceToPlayerCall", [](Game& g) { g.ForceToPlayerCall = 1; }, [](const Game& g) { return g.ForceToPlayerCall == 0; }},
      {"ForcedPlayerPosition", [](Game& g) { g.ForcedPlayerPosition = 2; },
       [](const Game& g) { return g.ForcedPlayerPosition == 0; }},
      {"CustomPlayCall", [](Game& g) { g.CustomPlayCall = 3; }, [](const Game& g) { return g.CustomPlayCall == 0; }},
      {"PassTurnover", [](Game& g) { g.Play.PassTurnover = 1; }, [](const Game& g) { return g.Play.PassTurnover == 0; }},
      {"PassFoul", [](Game& g) { g.Play.PassFoul = 1; }, [](const Game& g) { return g.Play.PassFoul == 0; }},
  };
  auto s = MakeTestGame();
  Game& g = s->game;
  // An instant game shows no buttons, so this also proves that the clearing does not depend on the
  // panel being shown.
  g.QuickPlayMode = 1;
  for (const Option& o : options) o.set(g);
  // These three must survive the reset because the buttons are worked out from them. Without
  // QuickPassMade and the possession count, a second quick pass would be offered in the same
  // possession; without the side's count, the overuse marks in the caption would be lost.
  g.QuickPassMade = 1;
  g.Side(2).QuickPassCounts = 4;
  g.PossessionPassCounts[0] = 1;
  SetQuickPassButton(*s);
  for (const Option& o : options) EXPECT_TRUE(o.cleared(g)) << o.name;
  EXPECT_EQ(g.QuickPassMade, 1);
  EXPECT_EQ(g.Side(2).QuickPassCounts, 4);
  EXPECT_EQ(g.PossessionPassCounts[0], 1);
}

// The offense (side 2) with `quickPasses` this game against `fga` attempts and `turnovers`.
std::unique_ptr<Session> OffenseWithQuickPasses(int quickPasses, int fga, int turnovers) {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.GameState = "OFFENSE";
  g.Side(2).QuickPassCounts = static_cast<std::int16_t>(quickPasses);
  // The attempts and the turnovers go to different players, so the caption comes out right only if
  // the whole side is summed. Stats[2] is the line of the current game. The 40 attempts given to
  // the defense would turn 5 / 10 into 5 / 50 and remove the marks.
  SidePlayer(*s, 2, 1).Stats[2].FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  SidePlayer(*s, 2, 3).Stats[2].Turnovers = static_cast<std::int16_t>(turnovers);
  SidePlayer(*s, 1, 1).Stats[2].FieldGoalsAttempted = 40;  // the defense's count no part
  return s;
}

TEST(OffenseOptionButtons, TheQuickPassCaptionMarksOveruse) {
  struct Case {
    int quickPasses, fga, turnovers;
    const char* caption;
  };
  // The share is quick passes over attempts plus turnovers plus one: 5 / (7 + 2 + 1) = 0.5. The
  // rows close in on the limits: 0.2 still earns one mark and 0.19 none, the second mark comes
  // between 0.31 and 0.357, the third above 0.357 and at 0.5 at the latest. Below five quick
  // passes the share does not matter.
  const Case cases[] = {
      {5, 7, 2, "Q-Pass!!!"},   // 5 / 10 = 0.5
      {4, 3, 0, "Q-Pass"},      // 1.0, but fewer than five quick passes
      {5, 10, 3, "Q-Pass!!"},   // 5 / 14 = 0.357
      {5, 12, 3, "Q-Pass!"},    // 5 / 16 = 0.31
      {5, 20, 4, "Q-Pass!"},    // 5 / 25 = 0.2
      {5, 22, 3, "Q-Pass"},     // 5 / 26 = 0.19
  };
  for (const Case& c : cases) {
    auto s = OffenseWithQuickPasses(c.quickPasses, c.fga, c.turnovers);
    EXPECT_EQ(OffenseOptionButtonsFor(*s).QuickPassCaption, c.caption)
        << c.quickPasses << " quick passes, " << c.fga << " attempts, " << c.turnovers << " turnovers";
  }
}

TEST(OffenseOptionButtons, OneQuickPassAPossessionAndNoneOnABreakOrAReboundPlay) {
  struct Case {
    const char* state;
    int madeThisCall, possessionQuickPasses;
    bool enabled;
  };
  // Either count is enough to disable the button, so the second and third rows set one at a time.
  // The last two rows have both at zero, which leaves the game state as the only reason for the
  // refusal.
  const Case cases[] = {
      {"OFFENSE", 0, 0, true},
      {"OFFENSE", 1, 0, false},
      {"OFFENSE", 0, 1, false},
      {"OFFREB", 0, 0, false},
      {"FASTBREAK", 0, 0, false},
  };
  for (const Case& c : cases) {
    auto s = OffenseWithQuickPasses(0, 0, 0);
    s->game.GameState = c.state;
    s->game.QuickPassMade = static_cast<std::int16_t>(c.madeThisCall);
    s->game.PossessionPassCounts[0] = static_cast<std::int16_t>(c.possessionQuickPasses);
    EXPECT_EQ(OffenseOptionButtonsFor(*s).QuickPassEnabled, c.enabled) << c.state << " " << c.madeThisCall << " "
                                                                         << c.possessionQuickPasses;
  }
}

TEST(OffenseOptionButtons, ThePickAndRollNeedsAJumpShooterAndAPossessionUnderWay) {
  struct Case {
    const char* state;
    int position, slot, shotKind, shotClockSeconds, shotClock;
    bool enabled;
    const char* why;
  };
  // The shot clock is in tenths, so 240 is a full 24 seconds and 180 means six have run off.
  // Without a shot clock both values are 0, and a plain test for a full clock would refuse the
  // play; that row must still be enabled.
  const Case cases[] = {
      {"OFFENSE", 1, 1, 2, 24, 180, true, "an outside shooter with the clock running"},
      {"OFFENSE", 1, 1, 3, 24, 180, true, "a three-point shooter"},
      {"OFFENSE", 1, 1, 1, 24, 180, false, "an inside shooter"},
      {"OFFENSE", 0, 1, 2, 24, 180, false, "no ball handler's position"},
      {"OFFENSE", 1, 0, 2, 24, 180, false, "no ball handler"},
      {"OFFENSE", 1, 1, 2, 24, 240, false, "the shot clock is still full"},
      {"OFFENSE", 1, 1, 2, 0, 0, true, "no shot clock"},
      {"OFFREB", 1, 1, 2, 24, 180, false, "after an offensive rebound"},
  };
  for (const Case& c : cases) {
    auto s = OffenseWithQuickPasses(0, 0, 0);
    Game& g = s->game;
    s->league.RulesRecord.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClockSeconds);
    g.GameState = c.state;
    g.ShotClock = static_cast<std::int16_t>(c.shotClock);
    g.Play.BallHandlerPosition = static_cast<std::uint8_t>(c.position);
    g.Play.BallHandlerSlot = static_cast<std::int16_t>(c.slot);
    g.Player(2, 1).ShotKinds = static_cast<std::int16_t>(c.shotKind);
    // A jump shooter in slot 0 makes the row without a ball handler meaningful: code that looked
    // up the slot without checking it for zero would find a three-point shooter and enable the
    // button.
    g.Player(2, 0).ShotKinds = 3;  // nobody's slot
    // The opponent gets the contrary kind, 3 against an inside shooter and 1 otherwise, so looking
    // up the wrong side reverses the shooter test.
    g.Player(1, 1).ShotKinds = c.shotKind == 1 ? 3 : 1;  // the defense's player in the same slot
    EXPECT_EQ(OffenseOptionButtonsFor(*s).PickAndRollEnabled, c.enabled) << c.why;
  }
}

// Counts the calls and keeps a copy of the last buttons, so a test can inspect them after the call
// has returned.
struct OptionsView : GameView {
  int shown = 0;
  OffenseOptionButtons last;
  void ShowOffenseOptions(const OffenseOptionButtons& b) override {
    ++shown;
    last = b;
  }
};

TEST(SetQuickPassButton, AShownGameGetsTheButtonsInTheOffensesRoadColours) {
  auto s = OffenseWithQuickPasses(5, 7, 2);
  OptionsView view;
  s->view = &view;
  // Three different colours tell apart a swap of text and background and a label taken from the
  // defense's team.
  SideTeam(*s, 2).AwayForeColor = 0x112233;
  SideTeam(*s, 2).AwayBackColor = 0x445566;
  SideTeam(*s, 1).AwayForeColor = 0x778899;
  SetQuickPassButton(*s);
  EXPECT_EQ(view.shown, 1);
  EXPECT_EQ(view.last.QuickPassCaption, "Q-Pass!!!");
  EXPECT_TRUE(view.last.PlayerButtonsEnabled);
  EXPECT_EQ(view.last.TeamLabelTextColor, 0x112233);
  EXPECT_EQ(view.last.TeamLabelBackColor, 0x445566);

  s->game.QuickPlayMode = 1;  // an instant game shows nothing
  SetQuickPassButton(*s);
  EXPECT_EQ(view.shown, 1);
  // The view is declared after the session and is destroyed before it, so the session's pointer is
  // cleared while the view still exists.
  s->view = nullptr;
}

// The driver runs both routines from the default services: an inbound from the frontcourt is
// the next play of its own, and a pass in "OFFENSE" clears the call options.
TEST(SetPlayBox, SetsTheInboundAndClearsTheLastCallFromTheDefaultServices) {
  auto s = MakeTestGame();
  Game& g = s->game;
  zo::test::InstallOutcomeStandIns(*s);
  g.GameStarted = true;
  g.Period = 1;
  g.GameClock = 6000;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.Side(2).CoachTypes = "H";
  for (int p = 1; p <= 5; ++p)
    for (int t = 1; t <= 3; ++t) s->settings.SettingsRecord.PlayCallFrequencyAt(p, t) = 10;
  // Checked before the driver runs, so a routine missing from the services is reported here and
  // not as a wrong flag further down.
  EXPECT_TRUE(static_cast<bool>(s->services.SetInboundsPlayFlag));
  EXPECT_TRUE(static_cast<bool>(s->services.SetQuickPassButton));

  g.GameState = "DEADBALL-OFFENSE";
  g.InboundSpot = 1;
  DriverStop stop = SetPlayBox(*s);
  EXPECT_EQ(stop.reason, DriverExit::HumanDecision);
  EXPECT_EQ(g.Play.InboundsPlay, 1);

  // The second run reuses the session, where the inbound flag is still 1 from the first. With the
  // ball live again it must return to 0, which shows that the driver works it out afresh for the
  // new play.
  g.GameState = "OFFENSE";
  g.InboundSpot = 0;
  g.Play.KickOutLine = 7;
  g.Play.PassOrigin = {2, 1};
  g.MediaTimeoutJustCalled = 1;
  stop = SetPlayBox(*s);
  EXPECT_EQ(stop.state, "OFFENSE");
  EXPECT_EQ(g.Play.InboundsPlay, 0);
  EXPECT_EQ(g.Play.KickOutLine, 0);
  EXPECT_EQ(g.Play.PassOrigin[1], 0);
  EXPECT_EQ(g.MediaTimeoutJustCalled, 0);
}

}  // namespace
