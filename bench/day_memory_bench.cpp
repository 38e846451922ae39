// The memory a large league's day takes: a 720-team test league plays one day of 360 games
// (every game instant, every post-game update, the day's games in league commits) and the
// process's peak resident memory (getrusage ru_maxrss) is printed before the day and after it.
// The goal: the day's peak under 300 MB. The day is played twice, each time in a fresh league:
// with the commits' flushes to the disk off (as the other benchmarks run) and on (as the
// command-line season runs), and both times are printed. --serial-flush plays it a third time
// with every flush made one after another (each waits for the one before), as the commits made
// them before each phase's flushes were made together.
//
//   build/bench/day_memory_bench [jobs] [--teams N] [--no-flush] [--serial-flush]   (default 1 job, 720 teams)
//
// Exit status 1 when a day did not play through or the peak reached 300 MB.
#include <sys/resource.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DayOfPairs.h"
#include "session/Session.h"
#include "data/Schedule.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

namespace {

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

struct Day {
  int played = 0;
  double seconds = 0;
  bool whole = false;
  std::string message;
  double before = 0;  // the peak with the league loaded, before the day
};

// One day of `teams / 2` games in a fresh league, with the commits flushed to the disk or not.
Day PlayDay(int jobs, int teams, bool flush, bool serial = false) {
  zo::test::HeadlessGames games({.teams = teams, .pairSchedule = false});
  zo::Session& s = games.session();
  s.settings.SettingsRecord.ViewComputerGames = 0;
  zo::LoadSchedule(s.league, s.rng());
  zo::bench::ScheduleDayOfPairs(s, games.league().teams, 2009);

  Day day;
  day.before = PeakMegabytes();
  zo::SeasonRunOptions options;
  options.seed = 1;
  options.jobs = jobs;
  options.update.commit.sync = flush;
  std::mutex oneAtATime;
  if (serial)
    options.update.commit.flush = [&oneAtATime](int fd) {
      const std::lock_guard lock(oneAtATime);
      return ::fsync(fd) == 0 ? 0 : errno;
    };
  options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  zo::SeasonRunner runner(s, options);
  const auto t0 = std::chrono::steady_clock::now();
  const zo::SeasonRunResult r = runner.Run();
  day.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  day.played = r.played;
  day.whole = r.end == zo::RunEnd::AllPlayed;
  day.message = r.message;
  return day;
}

}  // namespace

int main(int argc, char** argv) {
  int jobs = 1, teams = 720;
  bool withFlush = true, serialFlush = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--teams") == 0 && i + 1 < argc) teams = std::max(2, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--no-flush") == 0) withFlush = false;
    else if (std::strcmp(argv[i], "--serial-flush") == 0) serialFlush = true;
    else jobs = std::max(1, std::atoi(argv[i]));
  }
  teams -= teams % 2;
  zo::test::SetUpTestDataRoot();
  int status = 0;
  const Day off = PlayDay(jobs, teams, false);
  const double peak = PeakMegabytes();
  std::printf("%d teams, one day of %d games on %d job%s in %.2f s without flushing%s%s\n", teams, off.played, jobs,
              jobs == 1 ? "" : "s", off.seconds, off.whole ? "" : " - stopped: ", off.whole ? "" : off.message.c_str());
  std::printf("peak resident memory: %.1f MB before the day (the league loaded), %.1f MB with the day (goal: under 300 MB)\n",
              off.before, peak);
  status = off.whole && peak < 300 ? 0 : 1;
  if (withFlush) {
    const Day on = PlayDay(jobs, teams, true);
    std::printf("the same day with every commit flushed to the disk: %d games in %.2f s (%.2f s more)%s%s\n", on.played,
                on.seconds, on.seconds - off.seconds, on.whole ? "" : " - stopped: ", on.whole ? "" : on.message.c_str());
    if (!on.whole) status = 1;
  }
  if (serialFlush) {
    const Day one = PlayDay(jobs, teams, true, true);
    std::printf("the same day with the flushes made one after another: %d games in %.2f s (%.2f s more)%s%s\n", one.played,
                one.seconds, one.seconds - off.seconds, one.whole ? "" : " - stopped: ", one.whole ? "" : one.message.c_str());
    if (!one.whole) status = 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
