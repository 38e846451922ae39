// A player who fouls out on a play near a period's end is replaced before the next play,
// whatever the clock: the clock runs the play, then the lineup check the play runner makes
// after it (none when the period ended into a tip: the runner returns before it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/AfterResult.h"
#include "engine/GameClock.h"
#include "engine/Substitutions.h"
#include "session/GameAccess.h"
#include "support/TestGame.h"

using namespace zo;
using zo::test::MakeTestGame;

namespace {

struct Case {
  const char* what;
  int period;
  int clock;     // before the play
  int playTime;  // the foul-out's play
  const char* result;
  const char* state;  // the state the play leaves before the clock runs
  bool tied;
  int nextPlay;  // the time of the play after it
};

int PlayedTenths(const Session& s, int side) {
  int sum = 0;
  for (int slot = 1; slot <= 30; ++slot) sum += s.game.Player(side, slot).PlayingTimes;
  return sum;
}

std::string Court(const Session& s, int side) {
  std::string text;
  for (int p = 1; p <= 5; ++p) text += std::to_string(OnCourt(s, side, p)) + (p < 5 ? " " : "");
  return text;
}

}  // namespace

TEST(LineupAtPeriodEnd, AFoulOutIsReplacedBeforeTheNextPlayWhateverTheClock) {
  const Case cases[] = {
      {"the clock left shorter than the play", 2, 80, 50, "G", "OFFENSE", false, 20},
      {"the period's last play", 1, 30, 50, "G", "OFFENSE", false, 40},
      {"free throws at the horn", 2, 50, 50, "F2", "FREETHROW-SHOOT", false, 0},
      {"regulation's horn, tied", 4, 30, 50, "G", "OFFENSE", true, 40},
      {"regulation's horn, tied, free throws to come", 4, 40, 40, "F2", "FREETHROW-SHOOT", true, 0},
      {"an overtime's horn, tied", 5, 12, 30, "G", "OFFENSE", true, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = MakeTestGame({.standInSubstitutions = false});
    s->services.ComputerSubstitutions = ComputerSubstitutions;
    Game& g = s->game;
    g.GameStarted = true;
    g.GameSessionOpen = true;
    g.SimulateToTarget = "NONE";
    g.OffenseSide = 2;
    g.DefenseSide = 1;
    for (int side = 1; side <= 2; ++side) {
      g.Side(side).CoachTypes = "C";
      g.Side(side).AvailablePlayerCounts = 12;
      g.Side(side).GameScores = side == 2 && !c.tied ? 80 : 78;
      for (int slot = 1; slot <= 12; ++slot) {
        g.Player(side, slot).PlayingStretches = 6000;
        g.Player(side, slot).RestLengths = 1200;
      }
    }
    g.Period = static_cast<std::int16_t>(c.period);
    g.GameClock = static_cast<std::int16_t>(c.clock);
    g.ShotClock = 240;
    g.PlayKind = "OUTSIDE";
    g.ResultCode = c.result;
    g.GameState = c.state;
    // The defender's sixth foul on the play.
    SidePlayer(*s, 1, 3).Stats[2].PersonalFouls = static_cast<std::uint8_t>(Rules(*s).FoulOutLimit);

    g.PlayTime = static_cast<std::int16_t>(c.playTime);
    RunGameClock(*s);
    ASSERT_FALSE(g.GameOver);
    if (!g.GameState.starts_with("JUMPBALL")) CheckLineups(*s);

    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 5; ++p) EXPECT_NE(OnCourt(*s, side, p), 0) << "side " << side << ": " << Court(*s, side);
    for (int p = 1; p <= 5; ++p) EXPECT_NE(OnCourt(*s, 1, p), 3) << Court(*s, 1);

    // Both sides' minutes add up to five times what the clock ran, the next play's too.
    const int ran = std::min(c.playTime, c.clock);
    const int clockBefore = g.GameClock;
    g.PlayTime = static_cast<std::int16_t>(c.nextPlay);
    g.ResultCode = "G";
    g.GameState = "OFFENSE";
    RunGameClock(*s);
    const int next = std::min(c.nextPlay, clockBefore);
    for (int side = 1; side <= 2; ++side) EXPECT_EQ(PlayedTenths(*s, side), 5 * (ran + next)) << "side " << side;
  }
}

// Once the game is over nobody comes on: no lineup is told after the final horn.
TEST(LineupAtPeriodEnd, NobodyComesOnAfterTheGame) {
  auto s = MakeTestGame({.standInSubstitutions = false});
  s->services.ComputerSubstitutions = ComputerSubstitutions;
  Game& g = s->game;
  g.GameStarted = true;
  g.GameSessionOpen = true;
  g.SimulateToTarget = "NONE";
  for (int side = 1; side <= 2; ++side) {
    g.Side(side).CoachTypes = "C";
    g.Side(side).AvailablePlayerCounts = 12;
  }
  g.Side(1).GameScores = 78;
  g.Side(2).GameScores = 80;
  g.Period = 4;
  g.GameClock = 30;
  g.PlayKind = "OUTSIDE";
  g.ResultCode = "G";
  g.GameState = "OFFENSE";
  SidePlayer(*s, 1, 3).Stats[2].PersonalFouls = static_cast<std::uint8_t>(Rules(*s).FoulOutLimit);
  g.PlayTime = 50;
  RunGameClock(*s);
  ASSERT_TRUE(g.GameOver);
  g.Lines.PlayByPlayLineCount = 0;
  CheckLineups(*s);
  EXPECT_EQ(OnCourt(*s, 1, 3), 0);
  EXPECT_EQ(g.Lines.PlayByPlayLineCount, 0);
}
