// Narration cost of the other shots and what follows them: tells 200,000 plays in turn - drives,
// threes, fast breaks, free throws and rebounds (made, missed, fouled, blocked, out of bounds)
// - with a seeded random stream, after a warm-up, and prints the time per play and the memory
// allocations per play. The goal is no allocation at all once the line buffer is warm.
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

// Builds one game and tells the same pattern of plays through it again and again. SetUpGame fills
// in the figures and rules once. OnePlay then resets the play state and line buffers, derives the
// whole situation from the play number n and calls the one describer that fits. The main function
// runs 2,000 plays uncounted, then notes the allocation counter and the clock around the measured
// loop. All plays share one session, so storage grown in the warm-up can serve the measured plays.
void SetUpGame(zo::Session& s) {
  using namespace zo;
  SetUpNarrationGame(s);
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = SidePlayer(s, side, slot);
      // Free throws come to 75 percent here (150 of 200) and 76 percent in the next record (76 of
      // 100), so the two records never give the same figure.
      p.Stats[0].FreeThrowsAttempted = 200;
      p.Stats[0].FreeThrowsMade = 150;
      p.Stats[1].FreeThrowsAttempted = 100;
      p.Stats[1].FreeThrowsMade = 76;
      p.Stats[0].Games = 70;
      p.Stats[0].Rebounds = 400;
      p.Stats[2].Rebounds = 4;
      p.ThreeRating = 6;
      p.FastbreakRating = 6;
    }
  s.league.RulesRecord.ShotClockSeconds = 24;
  s.league.RulesRecord.ReplayReviews = 1;
}

void OnePlay(zo::Session& s, long long n) {
  using namespace zo;
  // The tables are read with n % 6 and the kind of play with n % 5. As 5 and 6 share no factor,
  // each shot kind meets all six codes within 30 plays.
  static constexpr const char* kTwos[] = {"G", "GF", "M", "MF", "G", "M"};
  static constexpr const char* kThrees[] = {"G3", "G3F", "M3", "M3F", "G3", "M3"};
  Game& g = s.game;
  ResetPlayState(g);
  g.Lines.ClearLines();
  g.Lines.ClearSounds();
  g.Lines.ClearAnimationCues();
  // Even plays give the ball to side 2 and odd plays to side 1, so both rosters are narrated.
  g.OffenseSide = n % 2 == 0 ? 2 : 1;
  g.DefenseSide = OtherSide(g.OffenseSide);
  g.Lines.SetLineSides(g.OffenseSide, 30);
  g.PossessionSpeech.clear();  // the presentation speaks and empties it after each play
  g.Period = 4;
  g.GameClock = 1000;
  g.ShotClock = 150;
  g.PlayTime = 60;
  PlayState& p = g.Play;
  // The same n % 5 picks the slot and the kind of play, so drives always go to slot 1, threes to
  // slot 2 and rebounds to slot 5.
  const int slot = static_cast<int>(n % 5) + 1;
  p.BallHandlerSlot = static_cast<std::int16_t>(slot);
  p.BallHandlerPosition = static_cast<std::uint8_t>(slot);
  p.BallHandlerName.assign(TrimView(SidePlayer(s, g.OffenseSide, slot).ShortName));
  p.DefenderSlot = static_cast<std::int16_t>(slot);
  p.DefenderName.assign(TrimView(SidePlayer(s, g.DefenseSide, slot).ShortName));
  p.FoulerName.assign(p.DefenderName);
  p.BlockerSlot = 5;
  p.BlockerName.assign(TrimView(SidePlayer(s, g.DefenseSide, 5).ShortName));
  // Must stay in step with the result tables: remainder 5 picks "M" or "M3", so a block never
  // falls on a made shot. Play 5 is a blocked drive.
  p.ShotBlocked = n % 6 == 5;
  // Keeps the shooter from assisting himself: slot 1 gets slot 2 as assister, the others slot 1.
  p.AssisterSlot = slot == 1 ? 2 : 1;
  p.AssistedShot = n % 4 == 0;
  p.AssisterName.assign(TrimView(SidePlayer(s, g.OffenseSide, p.AssisterSlot).ShortName));
  p.LobPlay = n % 7 == 0 ? 1 : 0;
  p.Narration.ShooterAloneOnBreak = n % 11 == 0 ? 1 : 0;

  switch (n % 5) {
    case 0:
      g.PlayKind = "DRIVE";
      g.ResultCode = kTwos[n % 6];
      DescribeDriveShot(s);
      break;
    case 1:
      g.PlayKind = "THREE";
      g.ResultCode = kThrees[n % 6];
      DescribeThreePointShot(s);
      break;
    case 2:
      g.PlayKind = "FASTBREAK";
      g.ResultCode = kTwos[n % 6];
      DescribeFastbreakShot(s);
      break;
    case 3:
      g.PlayKind = "SHOOT2";
      g.ResultCode = n % 3 == 0 ? "FTM" : "FTG";
      g.FreeThrowsAwarded = 2;
      g.FreeThrowsTaken = static_cast<std::int16_t>(n % 2);
      DescribeFreeThrows(s);
      break;
    default: {
      g.PlayKind = n % 2 == 0 ? "THREE" : "DRIVE";
      g.ResultCode = "REB";
      // True for plays 4, 44, 84 and so on. No single player has the ball then, so the rebounder
      // slot becomes 0.
      const bool outOfBounds = n % 8 == 4;
      p.TeamRebound = outOfBounds ? 1 : 0;
      p.RebounderSide = static_cast<std::int16_t>(n % 3 == 0 ? g.OffenseSide : g.DefenseSide);
      p.RebounderSlot = static_cast<std::int16_t>(outOfBounds ? 0 : slot);
      // Only an offensive rebound gets a kind other than 0: play 9 goes to the offense with kind
      // 1, play 4 to the defense with kind 0.
      p.OffensiveReboundKind = static_cast<std::int16_t>(n % 3 == 0 ? n % 4 : 0);
      DescribeRebound(s);
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long long plays = argc > 1 ? std::atoll(argv[1]) : 200000;
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  s.random = std::make_unique<zo::SeededRandom>(20250101);
  SetUpGame(s);

  for (long long n = 0; n < 2000; ++n) OnePlay(s, n);

  const long long before = gAllocations.load();
  const auto t0 = std::chrono::steady_clock::now();
  long long lines = 0;
  // Starts again at play 0, but the random stream runs on from the warm-up.
  for (long long n = 0; n < plays; ++n) {
    OnePlay(s, n);
    // Has to be read after each play, because the next one clears the lines.
    lines += s.game.Lines.PlayByPlayLineCount;
  }
  const auto t1 = std::chrono::steady_clock::now();
  const long long allocations = gAllocations.load() - before;
  const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
  std::printf("%lld plays, %.2f lines a play: %.3f us a play, %.4f allocations a play (%lld in all)\n", plays,
              static_cast<double>(lines) / static_cast<double>(plays), us / static_cast<double>(plays),
              static_cast<double>(allocations) / static_cast<double>(plays), allocations);
  return 0;
}
