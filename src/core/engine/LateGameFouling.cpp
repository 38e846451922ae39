#include "engine/LateGameFouling.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ResolutionCommon.h"

namespace zo {

using namespace resolution;

namespace {

// Foul the poorest free-throw shooter on the floor while there is time for it.
void ChoosePoorShooterFoul(Session& s, GameSide& gs, int behind) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const int attemptsDraw = rng.RandomNumber(100);
  const int marginDraw = rng.RandomNumber(5);
  const StatLine& real = Real(SidePlayer(s, g.OffenseSide, PlayerSlot(g.PoorShooterSlot)));
  if (g.PoorShooterSlot > 0 && real.FreeThrowsAttempted >= 5 + attemptsDraw && behind < 9 + marginDraw) {
    const double u = rng.Next();
    if (Percentage(real.FreeThrowsMade, real.FreeThrowsAttempted) < 0.551 + 0.101 * u) {
      const int early = rng.RandomNumber(100);
      const int late = rng.RandomNumber(180);
      if (g.GameClock > 100 + early && g.GameClock < 300 + late) gs.QuickFoulChoices = 2;
    }
  }
}

// The foul chosen or called off for a side `margin` points up in a close finish (or with the
// poor shooter's foul chosen), `secondsDraw` added to the seconds left.
void ChooseFinishFoul(Session& s, GameSide& gs, int margin, bool closeFinish, int secondsDraw) {
  Game& g = s.game;
  RandomSource& rng = s.rng();
  const RulesRecord& rules = Rules(s);
  const int shotClock = rules.ShotClockSeconds;
  // t: seconds left and a little; n: possessions needed; q: the time a possession takes
  // without a shot clock.
  const double t = g.GameClock / 10.0 + secondsDraw;
  const int n = static_cast<int>(std::floor(std::abs(margin) / (rules.ThreePointShot == 0 ? 2.0 : 3.0) + 0.99));
  const double q = shotClock == 0 ? 30 + 5 * std::abs(margin) : 0;

  std::int16_t& choice = gs.QuickFoulChoices;
  if (closeFinish) {
    if (choice == 0 && (n == 2 || n == 3) && t <= 1.5 * shotClock + 1.5 * q) choice = 1;
    if (choice != 1 && shotClock > 0 && t <= 10.0 * shotClock) choice = 1;
    if (choice == 0 && n <= 5) {
      static constexpr int kLead[6] = {30, 30, 50, 70, 90, 110};
      const int spare = rng.RandomNumber(20);
      if (t < kLead[std::max(n, 0)] + spare + q) choice = 1;
    }
    if (shotClock == 0 && choice != 1 && t <= 19.2 + q) choice = 1;
  }

  // Too early (one possession needed and more than a shot clock left), or hopeless.
  if (shotClock > 0 && g.GameClock > 10 * shotClock && n <= 1) choice = 0;
  if ((margin <= -10 && t < 60) || (margin <= -9 && t < 40) || (margin <= -7 && t < 20) || (margin <= -6 && t < 5))
    choice = 0;
  const int size = std::abs(margin);
  if (size >= 12 || (size >= 10 && g.GameClock < 200) || (size >= 8 && g.GameClock < 100) ||
      (size >= 7 && g.GameClock < 35) || (size >= 4 && g.GameClock < 15))
    choice = 0;
}

// A side `margin` points behind, by 1 to 12, in the last period: the poor shooter's foul, the
// seconds' draw and the close finish's foul. Out of line: the calls of the rest of a game (some
// two a play), which make the draw alone, need not save the registers these parts use.
[[gnu::noinline]] void ChooseTrailingFoul(Session& s, GameSide& gs, int margin) {
  const Game& g = s.game;
  if (g.GameClock <= 450) ChoosePoorShooterFoul(s, gs, -margin);
  const int secondsDraw = s.rng().RandomNumber(10);
  const bool closeFinish = g.GameClock <= 600;
  if (closeFinish || gs.QuickFoulChoices != 0) ChooseFinishFoul(s, gs, margin, closeFinish, secondsDraw);
}

}  // namespace

void DecideLateGameFoul(Session& s) {
  Game& g = s.game;
  const int side = g.CurrentSide == 2 ? 2 : 1;
  GameSide& gs = g.Side(side);
  if (!(gs.ComputerCoached() || RunsBothDefenses(s))) return;

  gs.QuickFoulChoices = 0;
  gs.StealFoulFlags = 0;
  const int margin = gs.GameScores - g.Side(OtherSide(side)).GameScores;
  g.ScoreMargin = Saturate<std::int16_t>(margin);
  const int behind = -margin;
  if (g.Period >= Rules(s).PeriodsPerGame && behind >= 1 && behind <= 12) {
    ChooseTrailingFoul(s, gs, margin);
    return;
  }
  // Otherwise nothing can choose a foul, only call one off, and none is chosen: the seconds'
  // draw is made all the same, unread.
  s.rng().RandomNumber(10);
}

}  // namespace zo
