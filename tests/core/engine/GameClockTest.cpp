#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/GameClock.h"
#include "support/RecordingView.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

// A game under way: the home side on offense in the first period, slots 1..5 on the court.
std::unique_ptr<Session> ClockGame() {
  auto s = MakeTestGame();
  Game& g = s->game;
  g.GameStarted = true;
  g.GameSessionOpen = true;
  g.Period = 1;
  g.GameClock = 5000;
  g.ShotClock = 200;
  g.OffenseSide = 2;
  g.DefenseSide = 1;
  g.GameState = "OFFENSE";
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "G";
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 12; ++slot) {
      g.Player(side, slot).PlayingStretches = 6000;
      g.Player(side, slot).RestLengths = 1200;
    }
  return s;
}

// The clock at zero after a play that ended the period.
void EndThePeriod(Session& s, int period) {
  Game& g = s.game;
  g.Period = static_cast<std::int16_t>(period);
  g.GameClock = 50;
  g.PlayTime = 50;
  RunGameClock(s);
}

}  // namespace

TEST(RunGameClock, TakesThePlayOffBothClocks) {
  struct Case {
    const char* kind;
    int airBall;
    bool blocked;
    int shotBefore, playTime;
    int gameAfter, shotAfter;
  };
  const Case cases[] = {
      {"OUTSIDE", 0, false, 200, 80, 4920, 120},
      {"OUTSIDE", 0, false, 83, 80, 4920, 10},   // 0.3 s left shows 1.0 s
      {"OFFREB", 0, false, 83, 30, 4970, 240},   // a plain miss: a full shot clock
      {"OFFREB", 1, false, 83, 30, 4970, 53},    // off an air ball: no reset
      {"OFFREB", 0, true, 83, 30, 4970, 53},     // off a blocked shot: no reset
      {"OUTSIDE", 0, false, 200, -10, 5010, 210},  // the manual clock buttons go back
  };
  for (const Case& c : cases) {
    auto s = ClockGame();
    Game& g = s->game;
    g.PlayKind = c.kind;
    g.Play.AirBall = static_cast<std::int16_t>(c.airBall);
    g.Play.ShotBlocked = c.blocked;
    g.ShotClock = static_cast<std::int16_t>(c.shotBefore);
    g.PlayTime = static_cast<std::int16_t>(c.playTime);
    RunGameClock(*s);
    EXPECT_EQ(g.GameClock, c.gameAfter) << c.kind << " " << c.playTime;
    EXPECT_EQ(g.ShotClock, c.shotAfter) << c.kind << " " << c.playTime;
    EXPECT_EQ(g.Period, 1);
  }
}

TEST(RunGameClock, ChargesPlayingFatigueAndBenchTime) {
  auto s = ClockGame();
  Game& g = s->game;
  g.Side(1).DefensePressures = 2;  // the defense presses
  InactiveFlag(*s, 2, 9) = 1;
  g.Player(1, 3).BenchTimes = 500;
  g.PlayTime = 100;
  RunGameClock(*s);
  const GamePlayer& offense = g.Player(2, 3);
  EXPECT_EQ(offense.PlayingTimes, 100);
  EXPECT_EQ(offense.FatigueTimes, 100);
  EXPECT_EQ(offense.PeriodPlayingTimes[3], 100);
  const GamePlayer& presser = g.Player(1, 3);
  EXPECT_EQ(presser.PlayingTimes, 100);
  EXPECT_EQ(presser.FatigueTimes, 150);  // half as much again under pressure
  EXPECT_EQ(presser.BenchTimes, 0);
  EXPECT_EQ(g.Player(2, 7).BenchTimes, 100);
  EXPECT_EQ(g.Player(2, 7).PlayingTimes, 0);
  EXPECT_EQ(g.Player(2, 9).BenchTimes, 0);  // inactive players gain nothing
}

// A court player's playing times count on past the 16-bit range (a player on the court for
// 60.9 minutes of a triple-overtime game).
TEST(RunGameClock, ACourtPlayersTimeCountsPastSixteenBits) {
  struct Case {
    int before, playTime, after;
  };
  const Case cases[] = {{32666, 100, 32766}, {32700, 100, 32800}, {36500, 40, 36540}, {32767, 20000, 52767}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.playTime));
    auto s = ClockGame();
    Game& g = s->game;
    g.GameClock = 32767;
    GamePlayer& gp = g.Player(2, 3);
    gp.PlayingTimes = c.before;
    gp.PeriodPlayingTimes[3] = c.before;
    g.PlayTime = static_cast<std::int16_t>(c.playTime);
    RunGameClock(*s);
    EXPECT_EQ(gp.PlayingTimes, c.after);
    EXPECT_EQ(gp.PeriodPlayingTimes[3], c.after);
  }
}

// A play that takes longer than the clock has left (a tip with 0.6 seconds to go takes 1.3):
// the court's minutes gain what the clock ran, so a side's time is five times the period's.
TEST(RunGameClock, MinutesCountOnlyTheTimeTheClockRan) {
  struct Case {
    int clock, playTime, counted;
  };
  const Case cases[] = {{6, 13, 6}, {20, 35, 20}, {0, 31, 0}, {40, 40, 40}, {50, 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clock) + " left, " + std::to_string(c.playTime) + " played");
    auto s = ClockGame();
    Game& g = s->game;
    g.Period = 2;
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.PlayTime = static_cast<std::int16_t>(c.playTime);
    RunGameClock(*s);
    for (int side = 1; side <= 2; ++side) {
      int total = 0;
      for (int slot = 1; slot <= 30; ++slot) total += g.Player(side, slot).PlayingTimes;
      EXPECT_EQ(total, 5 * c.counted);
    }
    EXPECT_EQ(g.Player(2, 3).PeriodPlayingTimes[3], c.counted);
  }
}

// The defence's players tire faster by its pressure: a quarter again under pressures 1 and 3,
// half again under 2 and 4, nothing under a code outside 0..4; the offence's own pressure adds
// nothing to its players.
TEST(RunGameClock, PressureAddsToTheDefendersFatigueOnly) {
  struct Case {
    int pressure;
    int defenderFatigue;
  };
  const Case cases[] = {{0, 100}, {1, 125}, {2, 150}, {3, 125}, {4, 150}, {5, 100}, {-1, 100}, {200, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pressure);
    auto s = ClockGame();
    Game& g = s->game;
    g.Side(1).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.Side(2).DefensePressures = static_cast<std::int16_t>(c.pressure);
    g.PlayTime = 100;
    RunGameClock(*s);
    for (int slot = 1; slot <= 5; ++slot) {
      EXPECT_EQ(g.Player(1, slot).FatigueTimes, c.defenderFatigue);
      EXPECT_EQ(g.Player(2, slot).FatigueTimes, 100);
    }
  }
}

// A bench player after a play: his bench time, fatigue and energy are what charging him the
// play and then working out his energy afresh gives, rested or not, active or not.
TEST(RunGameClock, TheBenchAfterAPlayIsChargedAndRestedByTheEnergyRule) {
  struct Case {
    int fatigue, stretch, bench, rest;
    bool inactive;
    int energy, fatigueAfter, benchAfter;
  };
  const Case cases[] = {
      {0, 6000, 500, 1200, false, 100, 0, 600},     // fresh, resting
      {0, 6000, 1100, 1200, false, 100, 0, 0},      // reaches his rest: starts again
      {0, 6000, 1099, 1200, false, 100, 0, 1199},   // one tenth short
      {0, 6000, 4750, 9000, false, 100, 0, 4800},   // bench time kept under 4800
      {0, 6000, 500, 1200, true, 100, 0, 500},      // inactive: no bench time
      {0, 6000, 1200, 1200, true, 100, 0, 0},       // inactive and rested
      {0, 6000, 32700, 32767, false, 100, 0, 0},    // the charge saturates at his rest
      {0, 6000, 500, -100, false, 100, 0, 0},       // a negative rest length: always rested
      {0, 5, 500, 1200, false, 99, 0, 600},         // a short stretch takes the full rule
      {300, 6000, 100, 1200, false, 100, 300, 200}, // some fatigue: the full rule
      {300, 6000, 200, 1200, false, 100, 0, 300},   // nearly rested: less fatigue
      {3300, 6000, 300, 1200, false, 90, 3000, 400},
      {3300, 6000, 1100, 1200, false, 100, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = ClockGame();
    Game& g = s->game;
    g.PlayTime = 100;
    GamePlayer& gp = g.Player(1, 8);
    gp.FatigueTimes = static_cast<std::int16_t>(c.fatigue);
    gp.PlayingStretches = static_cast<std::int16_t>(c.stretch);
    gp.BenchTimes = static_cast<std::int16_t>(c.bench);
    gp.RestLengths = static_cast<std::int16_t>(c.rest);
    gp.PlayerEnergy = 50;
    InactiveFlag(*s, 1, 8) = c.inactive ? 1 : 0;

    // The same player charged by hand and given his energy by the rule alone.
    auto reference = ClockGame();
    GamePlayer& ref = reference->game.Player(1, 8);
    ref = gp;
    if (!c.inactive) ref.BenchTimes = Saturate<std::int16_t>(ref.BenchTimes + g.PlayTime);
    UpdatePlayerEnergy(*reference, 1, 8);

    RunGameClock(*s);
    EXPECT_EQ(gp.PlayerEnergy, c.energy) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.FatigueTimes, c.fatigueAfter) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.BenchTimes, c.benchAfter) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.PlayerEnergy, ref.PlayerEnergy) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.FatigueTimes, ref.FatigueTimes) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.BenchTimes, ref.BenchTimes) << c.fatigue << " " << c.bench << " " << c.rest;
    EXPECT_EQ(gp.PlayingTimes, 0);
  }
}

TEST(UpdatePlayerEnergy, FatigueAndRestGiveTheEnergy) {
  struct Case {
    int fatigue, stretch, bench, rest;
    bool onCourt;
    int energy, fatigueAfter, benchAfter;
  };
  const Case cases[] = {
      {0, 6000, 0, 1200, true, 100, 0, 0},
      {599, 6000, 0, 1200, true, 100, 599, 0},    // under a tenth of his stretch
      {600, 6000, 0, 1200, true, 99, 600, 0},     // at it: 100, capped
      {3300, 6000, 0, 1200, true, 90, 3300, 0},   // 100 - 2700 * 20 / 5430, rounded
      {6029, 6000, 0, 1200, true, 80, 6029, 0},   // just short of his stretch and 30
      {6030, 6000, 0, 1200, true, 79, 6030, 0},   // past it: 80 - 60 / 60 = 79
      {12000, 6000, 0, 1200, true, 0, 12000, 0},  // far past it
      {3300, 6000, 1200, 1200, false, 100, 0, 0},  // rested: fresh again
      {3300, 6000, 400, 1200, false, 90, 3000, 400},  // nearly rested: less fatigue
      {3300, 6000, 200, 1200, false, 90, 3300, 200},
      {0, 6000, 6000, 9000, false, 100, 0, 4800},     // bench time is kept under 4800
      // Short stretches: with no fatigue, a stretch whose tenth rounds to 0 is already past
      // the tenth (99, capped), one of six tenths or more is fresh.
      {0, 6, 0, 1200, true, 100, 0, 0},
      {0, 5, 0, 1200, true, 99, 0, 0},  // 0.5 rounds to 0
      {0, 0, 0, 1200, false, 99, 0, 0},
      {0, -30, 0, 1200, true, 79, 0, 0},  // no fatigue reaches a stretch of -30 and 30
  };
  for (const Case& c : cases) {
    auto s = ClockGame();
    Game& g = s->game;
    const int slot = c.onCourt ? 2 : 8;
    GamePlayer& gp = g.Player(1, slot);
    gp.FatigueTimes = static_cast<std::int16_t>(c.fatigue);
    gp.PlayingStretches = static_cast<std::int16_t>(c.stretch);
    gp.BenchTimes = static_cast<std::int16_t>(c.bench);
    gp.RestLengths = static_cast<std::int16_t>(c.rest);
    UpdatePlayerEnergy(*s, 1, slot);
    EXPECT_EQ(gp.PlayerEnergy, c.energy) << c.fatigue << " " << c.bench;
    EXPECT_EQ(gp.FatigueTimes, c.fatigueAfter) << c.fatigue << " " << c.bench;
    EXPECT_EQ(gp.BenchTimes, c.benchAfter) << c.fatigue << " " << c.bench;
  }
}

// A player on the court stays fresh while his fatigue is under the tenth of his stretch,
// rounded half to even from the product with 0.1 (short of his stretch and 30): every 16-bit
// stretch, at the fatigue just under that tenth and at it.
TEST(UpdatePlayerEnergy, FreshUnderTheRoundedTenthOfEveryStretch) {
  auto s = ClockGame();
  GamePlayer& gp = s->game.Player(1, 2);
  int wrong = 0;
  for (int stretch = INT16_MIN; stretch <= INT16_MAX; ++stretch) {
    const int tenth = StoreRounded<int>(stretch * 0.1);
    for (const int fatigue : {tenth - 1, tenth}) {
      gp.FatigueTimes = static_cast<std::int16_t>(fatigue);
      gp.PlayingStretches = static_cast<std::int16_t>(stretch);
      gp.BenchTimes = 0;
      UpdatePlayerEnergy(*s, 1, 2);
      const bool fresh = fatigue < stretch + 30 && fatigue < tenth;
      if ((gp.PlayerEnergy == 100) != fresh && ++wrong <= 5)
        ADD_FAILURE() << "stretch " << stretch << ", fatigue " << fatigue << ": energy " << gp.PlayerEnergy;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(RunGameClock, AQuarterEndsIntoTheNextByAlternatingPossession) {
  for (int opener : {1, 2}) {
    auto s = ClockGame();
    Game& g = s->game;
    int substitutions = 0;
    s->services.ComputerSubstitutions = [&](Session&) { ++substitutions; };
    g.OpeningTipWinner = static_cast<std::int16_t>(opener);
    g.Side(1).TeamFouls = 4;
    g.Player(1, 2).FatigueTimes = 1000;
    g.Player(1, 8).BenchTimes = 100;
    const int loser = 3 - opener;
    // Periods 2 and 3 start with the side that lost the opening tip, period 4 with the winner.
    const int expected[5] = {0, 0, loser, loser, opener};
    for (int period = 1; period <= 3; ++period) {
      EndThePeriod(*s, period);
      EXPECT_EQ(g.Period, period + 1);
      EXPECT_EQ(g.GameClock, 7200);
      EXPECT_EQ(g.ShotClock, 240);
      EXPECT_EQ(g.GameState, "QUARTER-DEFENSE");
      EXPECT_EQ(g.OffenseSide, expected[period + 1]) << "opener " << opener << " period " << period + 1;
      EXPECT_EQ(g.DefenseSide, 3 - expected[period + 1]);
      EXPECT_EQ(g.PossessionArrow, g.DefenseSide);
      EXPECT_TRUE(g.PlayKind.empty());
      EXPECT_TRUE(g.ResultCode.empty());
      EXPECT_EQ(g.LastSubstitutionClock, 7200);
      EXPECT_EQ(g.Side(1).TeamFouls, 0);  // counted per quarter
      EXPECT_FALSE(g.GameOver);
      if (period == 1) {
        EXPECT_EQ(g.Player(1, 2).FatigueTimes, 150);  // 1000 + 50 played - 900
        EXPECT_EQ(g.Player(1, 8).BenchTimes, 750);   // 100 + 50 + 600
      }
      if (period == 2) {
        EXPECT_EQ(g.Player(1, 2).FatigueTimes, 0);  // cleared at the half
      }
      g.PlayKind = "OUTSIDE";
      g.ResultCode = "G";
    }
    EXPECT_EQ(substitutions, 3);
  }
}

TEST(RunGameClock, PeriodsWithJumpBallsAndHalves) {
  auto s = ClockGame();
  Game& g = s->game;
  s->league.RulesRecord.PeriodJumpBall = 1;
  g.Side(1).JumpBallPlayers = 4;
  EndThePeriod(*s, 1);
  EXPECT_EQ(g.GameState, "JUMPBALL-1");
  EXPECT_EQ(g.Side(1).JumpBallPlayers, 0);

  auto halves = ClockGame();
  Game& h = halves->game;
  halves->league.RulesRecord.PeriodsPerGame = 2;
  halves->league.RulesRecord.MinutesPerPeriod = 20;
  h.OpeningTipWinner = 2;
  h.Side(1).GameScores = 40;
  h.Side(2).GameScores = 38;
  h.Side(2).TeamFouls = 6;
  EndThePeriod(*halves, 1);
  EXPECT_EQ(h.Period, 2);
  EXPECT_EQ(h.GameClock, 12000);
  EXPECT_EQ(h.OffenseSide, 1);  // the side that lost the opening tip
  EXPECT_EQ(h.Side(1).HalftimeScores, 40);
  EXPECT_EQ(h.Side(2).HalftimeScores, 38);
  EXPECT_EQ(h.Side(2).TeamFouls, 0);
}

TEST(RunGameClock, TeamFoulsByTheCountingRule) {
  struct Case {
    int minutes, method, period;
    bool cleared;
  };
  const Case cases[] = {{12, 0, 1, true}, {12, 1, 1, false}, {12, 1, 2, true}, {8, 0, 1, false}, {8, 1, 2, false}};
  for (const Case& c : cases) {
    auto s = ClockGame();
    s->league.RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(c.minutes);
    s->league.RulesRecord.PenaltyCountingMethod = static_cast<std::uint8_t>(c.method);
    s->game.Side(2).TeamFouls = 5;
    EndThePeriod(*s, c.period);
    EXPECT_EQ(s->game.Side(2).TeamFouls == 0, c.cleared) << c.minutes << " " << c.method << " " << c.period;
  }
}

TEST(RunGameClock, BestPeriodAndBestHalf) {
  auto s = ClockGame();
  Game& g = s->game;
  GamePlayer& gp = g.Player(2, 1);
  const int points[5] = {0, 6, 14, 6, 6};
  for (int period = 1; period <= 4; ++period) {
    gp.CurrentPeriodPoints = static_cast<std::int16_t>(points[period]);
    if (period == 4) g.Side(2).GameScores = 1;  // decided, so the game ends
    EndThePeriod(*s, period);
  }
  EXPECT_EQ(gp.BestPeriodPoints, 14);
  EXPECT_EQ(gp.BestHalfPoints, 20);
  EXPECT_EQ(gp.CurrentPeriodPoints, 0);
}

TEST(RunGameClock, FreeThrowsAtTheHornKeepThePeriodAlive) {
  struct Case {
    const char* result;
    const char* kind;
    const char* state;
    int noShotPlay;
    bool ends;
  };
  const Case cases[] = {
      {"GF", "OUTSIDE", "OFFENSE", 0, false},      // an and-one at 0:00
      {"F2", "OUTSIDE", "OFFENSE", 0, false},      // two shots awarded
      {"FTG", "SHOOT2", "OFFENSE", 0, false},      // a free-throw kind still set
      {"TO", "OUTSIDE", "OFFENSE", 0, true},
      {"G", "OUTSIDE", "FREETHROW-WAIT", 0, false},
      {"NOSHOT", "OUTSIDE", "FREETHROW-WAIT", 0, true},
      {"GF", "OUTSIDE", "OFFENSE", 1, true},
  };
  for (const Case& c : cases) {
    auto s = ClockGame();
    Game& g = s->game;
    g.ResultCode = c.result;
    g.PlayKind = c.kind;
    g.GameState = c.state;
    g.NoShotPlay = static_cast<std::int16_t>(c.noShotPlay);
    EndThePeriod(*s, 1);
    EXPECT_EQ(g.Period == 2, c.ends) << c.result << " " << c.kind << " " << c.state;
  }
}

TEST(RunGameClock, ATieStartsOvertimeWithEveryPlayerFresh) {
  auto s = ClockGame();
  Game& g = s->game;
  s->league.RulesRecord.OvertimeMinutes = 0;  // a rule of no length gives a minute
  g.Side(1).GameScores = g.Side(2).GameScores = 99;
  g.Player(1, 8).FatigueTimes = 4000;
  g.Player(1, 8).PlayerEnergy = 40;
  EndThePeriod(*s, 4);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.Period, 5);
  EXPECT_EQ(g.GameClock, 600);
  EXPECT_EQ(g.GameState, "JUMPBALL-1");
  EXPECT_EQ(g.Player(1, 8).PlayerEnergy, 100);
  EXPECT_EQ(g.Player(1, 8).FatigueTimes, 0);

  // A free throw still to come at the end of overtime waits for the throw.
  g.Side(2).GameScores = 101;
  g.GameState = "FREETHROW-WAIT";
  g.ResultCode = "FTG";
  g.PlayKind = "SHOOT1";
  EndThePeriod(*s, 5);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.Period, 5);
  g.GameState = "OFFENSE";
  g.ResultCode = "G";
  g.PlayKind = "OUTSIDE";
  EndThePeriod(*s, 5);
  EXPECT_TRUE(g.GameOver);
}

TEST(RunGameClock, TheEndOfAGameIsProcessedOnce) {
  struct Case {
    bool scheduled;
    const char* mode;
    int quick;
    int autoBox;
    bool shown;
  };
  const Case cases[] = {
      {true, "L", 1, 0, false},  // an instant scheduled game of two computer coaches
      {true, "L", 0, 0, true},   // the same game watched
      {false, "E", 1, 1, true},  // an instant exhibition
  };
  for (const Case& c : cases) {
    auto s = ClockGame();
    Game& g = s->game;
    zo::test::RecordingView view;
    s->view = &view;
    g.ScheduledGame = c.scheduled;
    g.GameMode = c.mode;
    g.QuickPlayMode = static_cast<std::int16_t>(c.quick);
    s->settings.SettingsRecord.AutoBoxAfterGame = static_cast<std::uint8_t>(c.autoBox);
    std::vector<std::string> calls;
    auto note = [&calls](const char* name) { return [&calls, name](Session&) { calls.push_back(name); }; };
    s->services.ProcessGameResults = note("ProcessGameResults");
    s->services.WriteBoxScore = note("WriteBoxScore");
    s->services.SaveGameBox = note("SaveGameBox");
    s->services.WriteBoxReport = [&calls](Session&, const std::vector<std::string>&) { calls.push_back("WriteBoxReport"); };
    g.Side(2).GameScores = 100;
    g.Side(1).GameScores = 98;
    EndThePeriod(*s, 4);
    EXPECT_TRUE(g.GameOver);
    EXPECT_TRUE(g.GameResultsProcessed);
    RunGameClock(*s);  // a later call finds the game finished
    FinishGame(*s);
    std::vector<std::string> expected = {"ProcessGameResults"};
    if (c.shown && c.autoBox) expected.insert(expected.end(), {"WriteBoxScore", "SaveGameBox", "WriteBoxReport"});
    EXPECT_EQ(calls, expected) << c.mode << " " << c.quick;
    EXPECT_EQ(g.GameSessionOpen, !c.shown);
    EXPECT_EQ(view.Called("DisplayScoreboard"), c.shown);
    if (c.shown) {
      EXPECT_EQ(g.QuickPlayMode, 0);
      EXPECT_TRUE(g.RebuildNews);
    }
    EXPECT_EQ(g.BoxSaved, c.shown && c.autoBox ? 1 : 0);
  }
}

TEST(RunGameClock, LateGameRulesAndTheSimulateToTarget) {
  auto s = ClockGame();
  Game& g = s->game;
  RulesRecord& rules = s->league.RulesRecord;
  rules.PenaltyUnderTwoMinutes = 1;
  rules.FoulLimit1 = 5;
  rules.LastThreeMinutesTimeouts = 2;
  g.Period = 4;
  g.GameClock = 1200;
  g.Side(1).TeamFouls = 1;
  g.Side(2).TeamFouls = 4;
  g.Side(1).TimeoutsLeft = 5;
  g.SimulateToTarget = "4th Period - Two Minutes";
  g.PlayTime = 10;
  RunGameClock(*s);
  EXPECT_EQ(g.Side(1).TeamFouls, 3);
  EXPECT_EQ(g.Side(1).TwoMinuteFoulFlags, 1);
  EXPECT_EQ(g.Side(2).TeamFouls, 4);
  EXPECT_EQ(g.Side(2).TwoMinuteFoulFlags, 0);
  EXPECT_EQ(g.Side(1).TimeoutsLeft, 2);
  EXPECT_EQ(g.SimulateToTarget, "NONE");

  g.SimulateToTarget = "4th Period - One Minute";
  RunGameClock(*s);
  EXPECT_EQ(g.SimulateToTarget, "4th Period - One Minute");
}

TEST(ScoringSummaryLines, OneLinePerBasket) {
  auto s = ClockGame();
  Game& g = s->game;
  SideTeam(*s, 1).Abbreviation = "ASH";
  SideTeam(*s, 2).Abbreviation = "MB";
  SidePlayer(*s, 2, 4).ShortName = "Quillby";
  SidePlayer(*s, 1, 2).ShortName = "";
  SidePlayer(*s, 1, 2).LastName = "Ostrander";
  g.ScoringLogCount = 2;
  g.ScoringLog[1] = {4, 2, 0, 2, 1, 6540, 'I', 2};
  g.ScoringLog[2] = {2, 1, 3, 2, 4, 605, '3', 17};
  std::vector<std::string> lines = ScoringSummaryLines(*s);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], " Q   Time ASH-MB  Scoring");
  EXPECT_EQ(lines[1], " 1  10:54   0-2    MB Quillby 2          Inside      ");
  EXPECT_EQ(lines[2], " 4   1:01   3-2   ASH Ostrander 17       Three       ");  // 0.5 s shows as a second
  s->league.RulesRecord.DisplayTenths = 1;
  lines = ScoringSummaryLines(*s);
  EXPECT_EQ(lines[2], " 4 1:00.5   3-2   ASH Ostrander 17       Three       ");
}
