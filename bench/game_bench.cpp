// Plays seeded computer-versus-computer games instantly, narration on, and prints games per
// second, the processor time a game and the peak resident memory, beside the peak after the
// warm-up game (goal: flat, 5,000 games within 10 % of 500). Usage: game_bench [games] [--check]
// (default 3000 games).
// --check also captures the narration and prints a fingerprint of every game's narration and
// score, so a change meant only to make games faster can show that the games stayed the same,
// and a fingerprint of the play alone (every player's box line and the score), which a change
// of the narration's words leaves as it was.
// game_bench --print SEED [YEAR] prints that one game's whole play-by-play and its score (a
// league of YEAR, 2010 by default) and plays nothing else.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "data/Fnv1a.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

int main(int argc, char** argv) {
  int games = 3000;
  bool check = false;
  int printSeed = 0, printYear = 2010;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) check = true;
    else if (std::strcmp(argv[i], "--print") == 0 && i + 1 < argc) {
      printSeed = std::max(1, std::atoi(argv[++i]));
      if (i + 1 < argc && std::atoi(argv[i + 1]) >= 1900) printYear = std::atoi(argv[++i]);
    } else games = std::max(1, std::atoi(argv[i]));
  }
  std::uint64_t fingerprint = zo::kHashSeed, playFingerprint = zo::kHashSeed;
  const auto mix = [&fingerprint](const void* data, std::size_t size) { fingerprint = zo::Fnv1a(fingerprint, data, size); };
  const auto mixPlay = [&playFingerprint](const void* data, std::size_t size) {
    playFingerprint = zo::Fnv1a(playFingerprint, data, size);
  };
  zo::test::SetUpTestDataRoot();
  if (printSeed > 0) {
    zo::test::HeadlessGames league({.teams = 4, .college = false, .seasonYear = printYear});
    const zo::test::HeadlessGameResult r = league.Play(static_cast<unsigned>(printSeed), {.captureNarration = true});
    std::fwrite(r.narration.data(), 1, r.narration.size(), stdout);
    std::printf("final: %d - %d\n", r.score[1], r.score[2]);
    zo::test::TearDownTestDataRoot();
    return 0;
  }
  zo::test::HeadlessGames league({.teams = 4, .college = false, .seasonYear = 2010});
  league.Play(1);  // warm-up: first-touch memory, buffers sized
  const auto peakMegabytes = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
  };
  const double warmPeak = peakMegabytes();

  long long points = 0, lines = 0;
  // The machines are shared: the processor time this process used says more than the wall time.
  const auto cpuNow = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
  };
  const double cpuStart = cpuNow();
  const auto start = std::chrono::steady_clock::now();
  for (int game = 1; game <= games; ++game) {
    const zo::test::HeadlessGameResult r =
        league.Play(static_cast<unsigned>(game), {.captureNarration = check});
    if (check) {
      mix(r.narration.data(), r.narration.size());
      mix(r.score.data(), sizeof r.score);
      mixPlay(r.score.data(), sizeof r.score);
      for (const auto& side : r.players)
        for (const zo::StatLine& line : side) {
          const std::int16_t box[] = {line.FieldGoalsAttempted, line.FieldGoalsMade, line.ThreesAttempted,
                                      line.ThreesMade,          line.FreeThrowsAttempted, line.FreeThrowsMade,
                                      line.Rebounds,            line.OffensiveRebounds, line.Assists,
                                      line.Steals,              line.Blocks,          line.Turnovers,
                                      line.PersonalFouls};
          mixPlay(box, sizeof box);
        }
    }
    points += r.score[1] + r.score[2];
    lines += r.narrationLines;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double cpuSeconds = cpuNow() - cpuStart;

  std::printf("games: %d in %.3f s\n", games, seconds);
  std::printf("games per second: %.0f (%.3f ms a game)\n", games / seconds, 1000.0 * seconds / games);
  std::printf("processor time a game: %.3f ms\n", 1000.0 * cpuSeconds / games);
  std::printf("points a game: %.1f, narration lines a game: %.1f\n", double(points) / games, double(lines) / games);
  if (check) {
    std::printf("fingerprint: %016llx\n", static_cast<unsigned long long>(fingerprint));
    std::printf("play fingerprint: %016llx\n", static_cast<unsigned long long>(playFingerprint));
  }
  std::printf("peak memory: %.1f MB (%.1f MB after the warm-up game)\n", peakMegabytes(), warmPeak);
  zo::test::TearDownTestDataRoot();
  return 0;
}
