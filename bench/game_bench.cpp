// Plays seeded computer-versus-computer games instantly, narration on, and prints games per
// second and the peak memory. Usage: game_bench [games] (default 3000).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
  zo::test::SetUpTestDataRoot();
  zo::test::HeadlessGames league({.teams = 4, .college = false, .seasonYear = 2010});
  league.Play(1);  // warm-up: first-touch memory, buffers sized

  long long points = 0, lines = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int game = 1; game <= games; ++game) {
    const zo::test::HeadlessGameResult r = league.Play(static_cast<unsigned>(game));
    points += r.score[1] + r.score[2];
    lines += r.narrationLines;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("games: %d in %.3f s\n", games, seconds);
  std::printf("games per second: %.0f (%.3f ms a game)\n", games / seconds, 1000.0 * seconds / games);
  std::printf("points a game: %.1f, narration lines a game: %.1f\n", double(points) / games, double(lines) / games);
  std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  zo::test::TearDownTestDataRoot();
  return 0;
}
