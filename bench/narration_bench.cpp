// Shot narration cost: tells 200,000 inside and outside shots (made, missed, fouled, blocked,
// in turn) with a seeded random stream, after a warm-up, and prints the time per play and the
// memory allocations per play. The goal is no allocation at all once the line buffer is warm.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "engine/Recorder.h"
#include "narration/Describers.h"

#include "NarrationBenchGame.h"

namespace {

// Sets up play n by hand and has it told. Sides, slots, results and assists come from remainders
// of n, so the situations repeat every 60 plays, while the random stream runs on through them.
void OnePlay(zo::Session& s, long long n) {
  using namespace zo;
  static constexpr const char* kResults[] = {"G", "GF", "M", "MF", "G", "M"};
  Game& g = s.game;
  ResetPlayState(g);
  // Cleared for each play, because main adds up the line count after every call and would
  // otherwise count earlier lines again.
  g.Lines.ClearLines();
  g.Lines.ClearSounds();
  g.Lines.ClearAnimationCues();
  g.Lines.SetLineSides(g.OffenseSide, 30);
  g.OffenseSide = n % 2 == 0 ? 2 : 1;
  g.DefenseSide = OtherSide(g.OffenseSide);
  g.Period = 2;
  g.GameClock = 3000;
  g.ShotClock = 150;
  g.PlayTime = 60;
  g.ResultCode = kResults[n % 6];
  // Tied to the result through n: outside shots are G or MF (n % 6 is 0 or 3), inside ones GF, M
  // or G.
  g.PlayKind = n % 3 == 0 ? "OUTSIDE" : "INSIDE";
  PlayState& p = g.Play;
  const int slot = static_cast<int>(n % 5) + 1;
  p.BallHandlerSlot = static_cast<std::int16_t>(slot);
  p.BallHandlerPosition = static_cast<std::uint8_t>(slot);
  p.BallHandlerName.assign(TrimView(SidePlayer(s, g.OffenseSide, slot).ShortName));
  p.DefenderSlot = static_cast<std::int16_t>(slot);
  p.DefenderName.assign(TrimView(SidePlayer(s, g.DefenseSide, slot).ShortName));
  p.FoulerName.assign(p.DefenderName);
  p.BlockerSlot = 5;
  p.BlockerName.assign(TrimView(SidePlayer(s, g.DefenseSide, 5).ShortName));
  // Falls on the last entry of kResults, a plain M, and always on an inside shot, since n % 3 is
  // then 2.
  p.ShotBlocked = n % 6 == 5;
  // Slot 1 assists, or slot 2 when slot 1 shoots, so nobody assists his own shot.
  p.AssisterSlot = slot == 1 ? 2 : 1;
  p.AssistedShot = n % 4 == 0;
  p.AssisterName.assign(TrimView(SidePlayer(s, g.OffenseSide, p.AssisterSlot).ShortName));
  p.TwoPointChance = 520;
  DescribeDefensivePressure(s);
  if (g.PlayKind == "OUTSIDE") DescribeOutsideShot(s);
  else DescribeInsideShot(s);
}

}  // namespace

int main(int argc, char** argv) {
  const long long plays = argc > 1 ? std::atoll(argv[1]) : 200000;
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  s.random = std::make_unique<zo::SeededRandom>(20250101);
  SetUpNarrationGame(s);

  // Lets the buffers grow before the counter is read. These 2,000 plays pass through the cycle of
  // 60 situations 33 times.
  for (long long n = 0; n < 2000; ++n) OnePlay(s, n);

  // Only the difference from this value is reported, which leaves out the allocations of the setup
  // and the warm-up.
  const long long before = gAllocations.load();
  const auto t0 = std::chrono::steady_clock::now();
  long long lines = 0;
  for (long long n = 0; n < plays; ++n) {
    OnePlay(s, n);
    lines += s.game.Lines.PlayByPlayLineCount;
  }
  const auto t1 = std::chrono::steady_clock::now();
  const long long allocations = gAllocations.load() - before;
  const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
  std::printf("%lld plays, %.2f lines a play: %.3f us a play, %.4f allocations a play (%lld in all)\n", plays,
              static_cast<double>(lines) / static_cast<double>(plays), us / static_cast<double>(plays),
              static_cast<double>(allocations) / static_cast<double>(plays), allocations);
  // The status is 0 whatever the figures, so the goal has to be checked in the printed line.
  return 0;
}
