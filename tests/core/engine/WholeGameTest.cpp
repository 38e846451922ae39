// Whole games of two computer coaches through the between-plays driver, with stand-ins
// (GameLoopStandIns.h) for the shooter choice and the outcome branches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "engine/Driver.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "GameLoopStandIns.h"
#include "support/RecordingView.h"
#include "support/TestLeague.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::InstallOutcomeStandIns;
using zo::test::MakeTestGame;
using zo::test::OutcomeStandIns;

namespace {

// One entry per period, filled by the first pass in which PlayWholeGame sees that period number,
// so state, offense and clock are those the period opens with. The clock is in tenths of a second:
// a 12 minute period opens at 12 x 600 = 7200.
struct PeriodStart {
  int period;
  std::string state;
  int offense;
  int clock;
};

// The defaults are values a finished game cannot leave behind: an exit of UnknownState or a
// finalClock of -1 means that the driver's result was not copied in. The shot clock bounds start
// outside its range, so the first reading replaces both.
struct GameTrace {
  DriverExit exit = DriverExit::UnknownState;
  int passes = 0;
  int plays = 0;             // plays that took time
  int possessionChanges = 0;
  int processed = 0;         // post-game processing runs
  int minShotClock = 10000;
  int maxShotClock = -1;
  bool clockWentUp = false;  // within a period
  std::vector<PeriodStart> periods;
  std::string log;  // every pass: period, clock, state, offense, score
  int visitor = 0, home = 0, lastPeriod = 0, finalClock = -1;
};

// Plays one game to the driver's stop and returns what the service hooks saw on the way. Without a
// given session it builds its own and drops it at the end; a test that needs a special setup, or
// wants to inspect the session afterwards, passes one in.
GameTrace PlayWholeGame(unsigned seed, OutcomeStandIns options = {}, Session* given = nullptr, bool quick = false) {
  auto owned = given == nullptr ? MakeTestGame() : nullptr;
  Session& s = given != nullptr ? *given : *owned;
  Game& g = s.game;
  // Seeded before the game is initialized, so every draw from InitializeGame on comes from this
  // seed.
  s.random = std::make_unique<SeededRandom>(seed);
  // A given session keeps its own mode unless quick is set; the watched game relies on that,
  // because it has to go through the pauses.
  if (given == nullptr || quick) g.QuickPlayMode = 1;
  g.ScheduledGame = true;
  InstallOutcomeStandIns(s, options);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      g.Player(side, slot).PlayingStretches = 6000;
      g.Player(side, slot).RestLengths = 1200;
    }

  GameTrace t;
  // Zero stands for nothing seen yet: the first pass then records period 1 and is not counted as a
  // change of possession.
  int lastOffense = 0, lastPeriod = 0, lastClock = 0;
  s.services.GameSituationAdjustments = [&](Session& ss) {
    const Game& gg = ss.game;
    ++t.passes;
    // The last clock is reset along with the period. Otherwise the step from 0 at the end of one
    // period to 7200 at the start of the next would count as a clock that went up.
    if (gg.Period != lastPeriod) {
      t.periods.push_back({gg.Period, gg.GameState.str(), gg.OffenseSide, gg.GameClock});
      lastPeriod = gg.Period;
      lastClock = gg.GameClock;
    }
    if (gg.GameClock > lastClock) t.clockWentUp = true;
    lastClock = gg.GameClock;
    // The last offense is kept across period breaks, so a period that opens with the other side on
    // offense counts as a change too.
    if (lastOffense != 0 && gg.OffenseSide != lastOffense) ++t.possessionChanges;
    lastOffense = gg.OffenseSide;
    // One line a pass, so two games can be compared as plain text: side 1 on offense at 30-28
    // gives a line such as 2:5000:OFFENSE:1:30-28.
    t.log += std::to_string(gg.Period) + ":" + std::to_string(gg.GameClock) + ":" + gg.GameState.str() + ":" +
             std::to_string(gg.OffenseSide) + ":" + std::to_string(gg.Side(1).GameScores) + "-" +
             std::to_string(gg.Side(2).GameScores) + "\n";
  };
  // The installed function is copied before the hook takes its place. The hook calls that copy;
  // calling through the service again would call the hook itself without end.
  const auto playTime = s.services.CalculatePlayTime;
  s.services.CalculatePlayTime = [&t, playTime](Session& ss) {
    ++t.plays;
    playTime(ss);
  };
  const auto clock = s.services.RunGameClock;
  s.services.RunGameClock = [&t, clock](Session& ss) {
    const int period = ss.game.Period;
    clock(ss);
    // The period was noted before the clock ran, because running it can end the period or the
    // game. The shot clock then no longer belongs to the play just timed, so such a reading is
    // left out.
    if (ss.game.Period == period && !ss.game.GameOver) {
      t.minShotClock = std::min<int>(t.minShotClock, ss.game.ShotClock);
      t.maxShotClock = std::max<int>(t.maxShotClock, ss.game.ShotClock);
    }
  };
  // This one replaces the service instead of wrapping it: no results are processed, the runs are
  // only counted.
  s.services.ProcessGameResults = [&t](Session&) { ++t.processed; };

  // The hooks must be in place before this point. SetPlayBox comes back only when the driver
  // stops, and its reason tells a finished game from any other stop.
  InitializeGame(s);
  StartGame(s);
  const DriverStop stop = SetPlayBox(s);
  t.exit = stop.reason;
  t.visitor = g.Side(1).GameScores;
  t.home = g.Side(2).GameScores;
  t.lastPeriod = g.Period;
  t.finalClock = g.GameClock;
  return t;
}

}  // namespace

TEST(WholeGame, RunsFromTheTipToTheFinalBuzzer) {
  const GameTrace t = PlayWholeGame(7);
  EXPECT_EQ(t.exit, DriverExit::GameOver);
  EXPECT_EQ(t.processed, 1);
  EXPECT_NE(t.visitor, t.home);
  EXPECT_GE(t.lastPeriod, 4);
  EXPECT_EQ(t.finalClock, 0);
  EXPECT_FALSE(t.clockWentUp);
  // Both clocks ran: the shot clock was seen low and full again.
  EXPECT_LE(t.minShotClock, 100);
  // In tenths of a second: the lowest reading must lie between 1 and 10 seconds, and the highest
  // must be exactly the full 24 seconds, 240.
  EXPECT_GE(t.minShotClock, 10);
  EXPECT_EQ(t.maxShotClock, 240);
  // 48 minutes of 12 to 20 second possessions.
  EXPECT_GE(t.possessionChanges, 150);
  // 48 minutes are 2880 seconds: 144 possessions of 20 seconds or 240 of 12. Overtime would add to
  // the count.
  EXPECT_LE(t.possessionChanges, 280);
  EXPECT_GT(t.visitor + t.home, 120);

  // Each period after the first starts by alternating possession, with the defense first:
  // the side that lost the opening tip in periods 2 and 3, the winner in period 4.
  ASSERT_GE(t.periods.size(), 4u);
  EXPECT_EQ(t.periods[0].state, "JUMPBALL-1");
  EXPECT_EQ(t.periods[0].clock, 7200);
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_EQ(t.periods[i].period, static_cast<int>(i) + 1);
    EXPECT_EQ(t.periods[i].state, "QUARTER-DEFENSE");
    EXPECT_EQ(t.periods[i].clock, 7200);
  }
  EXPECT_EQ(t.periods[1].offense, t.periods[2].offense);
  EXPECT_NE(t.periods[3].offense, t.periods[2].offense);
}

TEST(WholeGame, TheSameSeedPlaysTheSameGame) {
  const GameTrace a = PlayWholeGame(11);
  const GameTrace b = PlayWholeGame(11);
  const GameTrace c = PlayWholeGame(12);
  EXPECT_EQ(a.log, b.log);
  EXPECT_EQ(a.visitor, b.visitor);
  EXPECT_EQ(a.home, b.home);
  // The control for the equal logs above: a log that did not depend on the seed would pass those
  // checks as well.
  EXPECT_NE(a.log, c.log);
}

TEST(WholeGame, ATiedRegulationGoesToOvertime) {
  const GameTrace t = PlayWholeGame(5, {.scoreInRegulation = false, .fouls = false});
  EXPECT_EQ(t.exit, DriverExit::GameOver);
  EXPECT_EQ(t.processed, 1);
  EXPECT_NE(t.visitor, t.home);
  ASSERT_GE(t.periods.size(), 5u);
  EXPECT_EQ(t.periods[4].period, 5);
  EXPECT_EQ(t.periods[4].state, "JUMPBALL-1");
  EXPECT_EQ(t.periods[4].clock, 3000);  // five minutes of overtime
  // Each period is recorded once, so the number of entries equals the last period however many
  // overtimes were played.
  EXPECT_EQ(t.lastPeriod, static_cast<int>(t.periods.size()));
}

TEST(WholeGame, AWatchedGamePausesBetweenPlaysThroughThePacer) {
  // The pause button: shown red with "Pause" before each computer play after the tip.
  struct PauseView : GameView {
    // The caption is the state shared by view and pacer: the pacer changes it to play the user's
    // clicks, and the driver reads it back through PauseCaption.
    std::string caption;
    int shown = 0;
    void ShowPauseButton() override {
      ++shown;
      caption = "Pause";
    }
    std::string PauseCaption() const override { return caption; }
    void HidePauseButton() override { caption.clear(); }
  };
  // Waits 150 ms at a time; the user clicks Pause during the 25th wait and Continue when the
  // game holds.
  struct ClickingPacer : Pacer {
    PauseView* view = nullptr;
    int waits = 0;
    int holds = 0;
    void Wait(int ms) override {
      EXPECT_EQ(ms, 150);
      // After a click on Pause the button reads "Continue", so setting the caption stands for the
      // click.
      if (++waits == 25) view->caption = "Continue";
    }
    void WaitWhile(const std::function<bool()>& condition) override {
      // A call whose condition is already false is no hold and is not counted.
      if (!condition()) return;
      ++holds;
      // Clearing the caption stands for the click on Continue. The function returns at once
      // instead of looping, so the condition is tested a single time.
      view->caption.clear();
    }
  };
  PauseView view;
  ClickingPacer pacer;
  pacer.view = &view;
  auto s = MakeTestGame();
  s->view = &view;
  s->pacer = &pacer;
  s->settings.SettingsRecord.ViewComputerGames = 1;
  const GameTrace t = PlayWholeGame(3, {}, s.get());
  EXPECT_EQ(t.exit, DriverExit::GameOver);
  EXPECT_GT(view.shown, 100);
  // Ten waits of 150 ms follow each showing of the button, a pause of 1.5 seconds.
  EXPECT_EQ(pacer.waits, 10 * view.shown);
  EXPECT_EQ(pacer.holds, 1);
}

TEST(WholeGame, TwoTeamsLoadedFromTheTestLeaguePlayAGame) {
  for (bool college : {false, true}) {
    const auto league = zo::test::BuildTestLeague({.teams = 4, .college = college, .seasonYear = 2010});
    auto s = std::make_unique<Session>();
    zo::test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, league.teams[0]);
    LoadTeam(*s, 2, league.teams[1]);
    s->services.ComputerSubstitutions = zo::test::StandInSubstitutions;
    // Quick play must be asked for, since a given session does not get it by itself.
    const GameTrace t = PlayWholeGame(21, {}, s.get(), true);
    EXPECT_EQ(t.exit, DriverExit::GameOver) << college;
    EXPECT_EQ(t.processed, 1);
    EXPECT_NE(t.visitor, t.home);
    const RulesRecord& rules = s->league.RulesRecord;
    EXPECT_GE(t.lastPeriod, rules.PeriodsPerGame);
    ASSERT_FALSE(t.periods.empty());
    // Minutes become tenths of a second, so the check holds for the period length of either rule
    // set.
    EXPECT_EQ(t.periods[0].clock, rules.MinutesPerPeriod * 600);
    if (rules.PeriodsPerGame >= 2) {
      ASSERT_GE(t.periods.size(), 2u);
      EXPECT_EQ(t.periods[1].period, 2);
    }
  }
}

TEST(WholeGame, TheComputerSubstitutesAndTakesTimeouts) {
  // Lineups and substitutions are not stood in for here, so the engine's own choices are what the
  // playing times below measure.
  auto s = MakeTestGame({.lineups = false, .standInSubstitutions = false});
  RulesRecord& rules = s->league.RulesRecord;
  rules.MediaTimeouts = 1;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      SidePlayer(*s, side, slot).PullWhenFatigueNears = 60;
      // The wishes add up to 5 x 34 + 7 x 14 = 268 minutes a side, more than the 5 x 48 = 240 that
      // regulation has to give.
      SidePlayer(*s, side, slot).PreferredMinutes = slot <= 5 ? 34 : 14;
      s->game.Player(side, slot).BasePlayingStretches = 6000;
      s->game.Player(side, slot).BaseRestLengths = 1200;
    }
  const GameTrace t = PlayWholeGame(17, {}, s.get(), true);
  ASSERT_EQ(t.exit, DriverExit::GameOver);
  const Game& g = s->game;
  // Tenths of a second, overtime included: 4 x 12 x 600 = 28800, and one overtime of 5 minutes
  // makes it 31800.
  const int gameLength = rules.PeriodsPerGame * rules.MinutesPerPeriod * 600 + (t.lastPeriod - rules.PeriodsPerGame) *
                                                                                  rules.OvertimeMinutes * 600;
  for (int side = 1; side <= 2; ++side) {
    int total = 0, played = 0, most = 0;
    for (int slot = 1; slot <= 12; ++slot) {
      const int time = g.Player(side, slot).PlayingTimes;
      EXPECT_LE(time, gameLength) << side << " " << slot;
      total += time;
      played += time > 0 ? 1 : 0;
      most = std::max(most, time);
    }
    // Five on the court all game; the starters rest now and then, the bench plays.
    EXPECT_EQ(total, 5 * gameLength) << side;
    EXPECT_GE(played, 8) << side;
    EXPECT_LT(most, gameLength) << side;
    for (int p = 1; p <= 5; ++p) {
      // Slot 0 would mean an empty position, so it is ruled out before the slot is used to look up
      // the player.
      const int slot = OnCourt(*s, side, p);
      ASSERT_NE(slot, 0);
      EXPECT_LT(SidePlayer(*s, side, slot).Stats[2].PersonalFouls, rules.FoulOutLimit);
    }
  }
  int timeouts = 0;
  // The event log is counted from 1, so the row equal to GameEventCount is still an entry.
  for (int row = 1; row <= g.GameEventCount; ++row)
    if (g.GameEventLog[static_cast<std::size_t>(row)].PlayKind == "Timeout") ++timeouts;
  EXPECT_GE(timeouts, 2);
  EXPECT_LT(g.Side(1).TimeoutsLeft + g.Side(2).TimeoutsLeft, 2 * rules.RegulationTimeouts);
}
