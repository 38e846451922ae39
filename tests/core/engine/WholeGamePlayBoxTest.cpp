// Whole headless games with every part of the engine: the driver's play-box set-up happens in
// computer games, and the free throws of a foul at the final horn are shot.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "support/HeadlessGame.h"

using namespace zo;
using zo::test::HeadlessGameResult;
using zo::test::HeadlessGames;

TEST(WholeGamePlayBox, InboundPlaysAndClearedCallsHappenInComputerGames) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2015});
  Session& s = games.session();
  int inbounds = 0, contested = 0, resets = 0, leftovers = 0;
  const auto inbound = s.services.InboundResult;
  s.services.InboundResult = [&, inbound](Session& ss) {
    inbound(ss);
    if (ss.game.ResultCode.starts_with("IN-")) ++inbounds;
    if (ss.game.ResultCode.IsOneOf({"IN-OB", "IN-5", "IN-ST"})) ++contested;
  };
  const auto reset = s.services.SetQuickPassButton;
  s.services.SetQuickPassButton = [&, reset](Session& ss) {
    reset(ss);
    ++resets;
    const Game& g = ss.game;
    if (g.Play.PassOrigin != std::array<std::int16_t, 2>{} || g.Play.KickOutLine != 0 ||
        g.Play.KickOutShooterPosition != 0 || g.MediaTimeoutJustCalled != 0 || g.Play.PassTurnover != 0)
      ++leftovers;
  };
  constexpr int kGames = 4;
  for (unsigned seed = 1; seed <= kGames; ++seed) ASSERT_EQ(games.Play(seed).exit, DriverExit::GameOver);
  // Every made basket, foul and ball out of bounds gives an inbound from the frontcourt or,
  // at the settings' late clock, from the backcourt: a few dozen a game.
  EXPECT_GT(inbounds, 15 * kGames);
  EXPECT_LT(inbounds, 80 * kGames);
  EXPECT_GT(contested, 0);
  EXPECT_GT(resets, 80 * kGames);
  EXPECT_EQ(leftovers, 0);
}

// A shooting foul on the play that runs out a period's clock leaves its free throws to be shot
// before the period ends; at the end of regulation a tie after them goes on into overtime.
TEST(WholeGamePlayBox, FreeThrowsAwardedAtTheHornAreShot) {
  HeadlessGames games({.teams = 4, .college = false, .seasonYear = 1962});
  Session& s = games.session();
  int fouledAtHorn = 0, shotAfterHorn = 0, lost = 0;
  bool pending = false;
  const auto clock = s.services.RunGameClock;
  s.services.RunGameClock = [&, clock](Session& ss) {
    const Game& g = ss.game;
    const bool foul = g.ResultCode.IsOneOf({"MF", "GF", "M3F", "G3F", "F3-2", "F2", "F1", "F1-1"});
    const bool runsOut = g.GameClock - g.PlayTime <= 0;
    const int period = g.Period;
    clock(ss);
    if (pending && (g.Period != period || g.GameOver)) {  // the period ended before them
      ++lost;
      pending = false;
    }
    if (foul && runsOut && g.Period == period && !g.GameOver) {
      ++fouledAtHorn;
      pending = true;
    }
  };
  const auto freeThrow = s.services.FreeThrowResult;
  s.services.FreeThrowResult = [&, freeThrow](Session& ss) {
    freeThrow(ss);
    if (pending) ++shotAfterHorn;
    pending = false;
  };
  for (unsigned seed = 1; seed <= 100 && fouledAtHorn < 4; ++seed) {
    pending = false;
    const HeadlessGameResult r = games.Play(seed);
    ASSERT_EQ(r.exit, DriverExit::GameOver) << "seed " << seed;
    EXPECT_FALSE(pending) << "seed " << seed << ": the game ended before the free throws of the horn";
    EXPECT_NE(r.score[1], r.score[2]) << "seed " << seed;
  }
  EXPECT_GE(fouledAtHorn, 4);
  EXPECT_EQ(shotAfterHorn, fouledAtHorn);
  EXPECT_EQ(lost, 0);
}
