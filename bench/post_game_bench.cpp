// Times the post-game update of one league game on a test league: the CPU time of computing
// the game's figures and writing them through one league commit, without flushes and then with
// them; first with the built steps (standings, results, books, lists), then without them, in
// turns, so the steps' share shows in one run, both without the film the rules write by default;
// last with the game's film written as well (every
// copy of the game has the same film name, so each film replaces the one before), and then with
// a film of a new name each game, as a season makes them.
// Usage: post_game_bench [games] (default 200).
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "session/Session.h"
#include "season/PostGameUpdate.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The calling thread's time in user space and in the kernel, apart, and its page faults so far
// (a fault is kernel time: a new page of a big buffer or of a file's mapping).
void UserAndSystemSeconds(double& user, double& system, long& faults) {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  faults = u.ru_minflt + u.ru_majflt;
  user = static_cast<double>(u.ru_utime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec) * 1e-6;
  system = static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) * 1e-6;
}

struct Figures {
  double cpuMs = 0, wallMs = 0, userMs = 0, systemMs = 0, faults = 0;
};

// Counts `games` copies of one finished game as league games, each from the same state.
Figures Run(zo::test::HeadlessGames& games, const zo::Game& finished, const std::array<zo::RosterBlock, 4>& rosters,
            int count, bool sync, bool steps, bool newFilmNames = false) {
  zo::Session& s = games.session();
  zo::PostGameOptions options;
  if (steps) options.steps = zo::DefaultPostGameSteps();
  options.commit.sync = sync;
  double cpu = 0, wall = 0, user = 0, system = 0;
  long faults = 0;
  for (int i = 0; i < count; ++i) {
    s.game = finished;
    s.Rosters = rosters;
    if (newFilmNames) {  // the film is named after the game's date
      s.game.SeasonMonth = 1 + (i / 28) % 12;
      s.game.GameDay = 1 + i % 28;
    }
    double u0 = 0, s0 = 0, u1 = 0, s1 = 0;
    long f0 = 0, f1 = 0;
    UserAndSystemSeconds(u0, s0, f0);
    const double c0 = CpuSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    const zo::PostGameResult r = zo::ProcessGameResults(s, options);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
    cpu += CpuSeconds() - c0;
    UserAndSystemSeconds(u1, s1, f1);
    faults += f1 - f0;
    user += u1 - u0;
    system += s1 - s0;
    if (r.status != zo::PostGameResult::Status::Committed) {
      std::fprintf(stderr, "the update failed: %s\n", r.message.c_str());
      std::exit(1);
    }
  }
  return {1000.0 * cpu / count, 1000.0 * wall / count, 1000.0 * user / count, 1000.0 * system / count,
          static_cast<double>(faults) / count};
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  zo::test::SetUpTestDataRoot();
  {
    zo::test::HeadlessGames games({.teams = 4, .college = false, .seasonYear = 2010});
    games.Play(3);
    zo::Session& s = games.session();
    s.game.GameMode = "L";
    s.game.ScheduledGame = false;
    s.game.SeasonMonth = 3;
    s.game.GameDay = 12;
    s.league.RulesRecord.ScoreTicker = 1;
    // The film (on by default for every game) has lines of its own below.
    s.league.RulesRecord.FilmComputerGames = 0;
    s.league.RulesRecord.FilmHumanGames = 0;
    const auto finished = std::make_unique<zo::Game>(s.game);
    const auto rosters = s.Rosters;
    Run(games, *finished, rosters, 5, false, true);  // warm-up

    for (int round = 1; round <= 2; ++round)
      for (const bool steps : {true, false}) {
        const char* what = steps ? "with the steps   " : "without the steps";
        const Figures off = Run(games, *finished, rosters, count, false, steps);
        const Figures on = Run(games, *finished, rosters, std::max(1, count / 10), true, steps);
        std::printf("post-game update %s, fsync off: %.3f ms CPU (%.3f user, %.3f system), %.3f ms wall, %.1f page faults a game (%d games)\n",
                    what, off.cpuMs, off.userMs, off.systemMs, off.wallMs, off.faults, count);
        std::printf("post-game update %s, fsync on:  %.3f ms CPU, %.3f ms wall a game (%d games)\n", what, on.cpuMs,
                    on.wallMs, std::max(1, count / 10));
      }
    // The same with the game's film written (one more file a game).
    s.league.RulesRecord.FilmComputerGames = 1;
    s.league.RulesRecord.FilmHumanGames = 1;
    const Figures off = Run(games, *finished, rosters, count, false, true);
    const Figures on = Run(games, *finished, rosters, std::max(1, count / 10), true, true);
    std::printf("post-game update with the film   , fsync off: %.3f ms CPU (%.3f user, %.3f system), %.3f ms wall, %.1f page faults a game (%d games, %d frames)\n",
                off.cpuMs, off.userMs, off.systemMs, off.wallMs, off.faults, count, static_cast<int>(finished->FilmPlayCount));
    std::printf("post-game update with the film   , fsync on:  %.3f ms CPU, %.3f ms wall a game (%d games)\n", on.cpuMs,
                on.wallMs, std::max(1, count / 10));
    const Figures offNew = Run(games, *finished, rosters, count, false, true, true);
    std::printf("post-game update with a new film , fsync off: %.3f ms CPU (%.3f user, %.3f system), %.3f ms wall, %.1f page faults a game (%d games, a new name each)\n",
                offNew.cpuMs, offNew.userMs, offNew.systemMs, offNew.wallMs, offNew.faults, count);
  }
  zo::test::TearDownTestDataRoot();
  return 0;
}
