// Times a whole season of a 30-team test league: a generated 82-game schedule (1,230 games),
// every game instant, every post-game update, a day's games in one league commit. Runs the
// season once on one thread and once on all cores (each from the same fresh league and seed)
// and prints the seconds, games a second and the league files' fingerprints, which must be
// equal. Usage: season_bench [jobs] [--one | --all] [--games N] [--active-limit N] (jobs: default the machine's
// cores; --one or --all runs only that season, for profiling; --games N pauses the run at the
// end of the day that reaches N games, so its fingerprint is not the whole season's). A day's
// commit is made on a commit thread while the next day is played and counted: "waiting" is what
// the run still waits for it, the commit thread's own time is given beside it. --active-limit N
// plays the season under an active-roster limit of N (0: none) in place of the league's own,
// so the computer general managers set their active rosters before every game. With both runs
// it also prints the all-cores season's time over the one-core season's playing time (its games'
// single-game times added up): the goal is 0.2 on 8 jobs. Beside it, the same time over the
// one-core season's games alone (each game's load and play, none of its update: 1,230 times
// the one-game time), which is the stricter of the two. --repeat N runs the two seasons N
// times, one after the other in turn, and prints the median of their ratios as well (on a
// shared machine a single pair's ratio moves by a tenth from run to run). Each run also prints
// its games' own time on their threads and the days' floor: a day's games wait for the day before
// to be counted, so no run is shorter than each day's longest game (or its games shared among
// the day's threads, when longer) added up over the days; the ratio of that floor is given too.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>
#include <sys/resource.h>

#include "session/Session.h"
#include "data/Schedule.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"

namespace {

struct Figures {
  double seconds = 0;
  int games = 0;
  std::uint64_t fingerprint = 0;
  std::string problem;
  double play = 0, count = 0, commit = 0, commitThread = 0;
  int overCommit = 0;  // days loaded over the day before's commit under way
  int runGames = 0;    // games the run's own thread played
  double runUser = 0, runSystem = 0;  // the run's own thread, where the results are counted
  double gameSeconds = 0, dayFloor = 0, gameAlone = 0, daySpan = 0, dayTail = 0, dayStart = 0;  // SeasonRunResult's
  double gameProcessor = 0, dayPacked = 0;
};

// The calling thread's time in user space and in the kernel so far.
void ThreadSeconds(double& user, double& system) {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  user = static_cast<double>(u.ru_utime.tv_sec) + static_cast<double>(u.ru_utime.tv_usec) * 1e-6;
  system = static_cast<double>(u.ru_stime.tv_sec) + static_cast<double>(u.ru_stime.tv_usec) * 1e-6;
}

// Pauses the run once `games` are played: the run stops at that day's end.
struct StopAfter : zo::SeasonObserver {
  zo::SeasonRunner* runner = nullptr;
  int games = 0;
  void Progress(int done, int) override {
    if (games > 0 && done >= games) runner->RequestPause();
  }
};

// Removes a season's league folder once the season is done with it. Kept until the program
// ended, each season's 1 GB of films stayed in the page cache unwritten, and from the third
// season on the kernel began writing them back under the next seasons' own writes, which then
// waited for it: a season's figures depended on how many seasons ran before it.
struct FolderRemovedAfter {
  std::filesystem::path folder;
  ~FolderRemovedAfter() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }
};

Figures Season(int jobs, int stopAfter, int activeLimit) {
  FolderRemovedAfter removed;
  zo::test::HeadlessGames games({.teams = 30, .college = false, .seasonYear = 2010});
  zo::Session& s = games.session();
  removed.folder = s.league.LeagueFolder;
  if (activeLimit >= 0) s.league.RulesRecord.ActiveRosterLimit = static_cast<std::uint8_t>(activeLimit);
  s.settings.SettingsRecord.ViewComputerGames = 0;
  zo::SeededRandom scheduleRandom(2024);
  const zo::GeneratedSchedule made = zo::GenerateSchedule(s.league, zo::NewLeagueScheduleSettings(), scheduleRandom);
  Figures f;
  if (!made.Refusal.empty()) {
    f.problem = made.Refusal;
    return f;
  }
  zo::UnloadSortedSchedule(s.league);
  zo::LoadSchedule(s.league, scheduleRandom);
  zo::SelectForPlayCommand(s.league, zo::PlayCommand::All, 9, 1);
  zo::SeasonRunOptions options;
  options.seed = 1;
  options.jobs = jobs;
  options.update.commit.sync = false;
  options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  StopAfter stop;
  stop.games = stopAfter;
  zo::SeasonRunner runner(s, options, &stop);
  stop.runner = &runner;
  double user0 = 0, system0 = 0;
  ThreadSeconds(user0, system0);
  const auto t0 = std::chrono::steady_clock::now();
  const zo::SeasonRunResult r = runner.Run();
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  ThreadSeconds(f.runUser, f.runSystem);
  f.runUser -= user0;
  f.runSystem -= system0;
  f.games = r.played;
  f.play = r.playSeconds;
  f.count = r.countSeconds;
  f.commit = r.commitSeconds;
  f.commitThread = r.commitThreadSeconds;
  f.overCommit = r.daysLoadedOverCommit;
  f.runGames = r.runThreadGames;
  f.gameSeconds = r.gameSeconds;
  f.dayFloor = r.dayFloorSeconds;
  f.gameAlone = r.gameAloneSeconds;
  f.daySpan = r.daySpanSeconds;
  f.dayTail = r.dayTailSeconds;
  f.dayStart = r.dayStartSeconds;
  f.gameProcessor = r.gameProcessorSeconds;
  f.dayPacked = r.dayPackedSeconds;
  if (r.end != zo::RunEnd::AllPlayed && !(stopAfter > 0 && r.end == zo::RunEnd::Paused)) f.problem = r.title + " " + r.message;
  f.fingerprint = zo::LeagueFingerprint(s.league.LeagueFolder);
  return f;
}

void Print(const char* what, int jobs, const Figures& f) {
  std::printf("%s (%d job%s): %d games in %.2f s, %.0f games/s, fingerprint %016" PRIx64 "%s%s\n", what, jobs,
              jobs == 1 ? "" : "s", f.games, f.seconds, f.seconds > 0 ? f.games / f.seconds : 0.0, f.fingerprint,
              f.problem.empty() ? "" : " - stopped: ", f.problem.c_str());
  std::printf("  playing %.2f s, counting the results %.2f s, waiting for the days' commits %.2f s (%.2f s on the commit thread), %d days loaded over the commit under way\n",
              f.play, f.count, f.commit, f.commitThread, f.overCommit);
  std::printf("  the run's own thread: %.2f s in user space, %.2f s in the kernel, %d games played there\n", f.runUser,
              f.runSystem, f.runGames);
  std::printf("  the games on their threads %.2f s (%.2f ms a game), %.2f s of processor time (%.2f ms a game); the days' floor %.2f s (each day's longest game, or its games' time shared among its threads)\n",
              f.gameSeconds, f.games > 0 ? 1000 * f.gameSeconds / f.games : 0.0, f.gameProcessor,
              f.games > 0 ? 1000 * f.gameProcessor / f.games : 0.0, f.dayFloor);
  std::printf("  the games alone (their loads and plays, none of their updates) %.2f s (%.2f ms a game)\n", f.gameAlone,
              f.games > 0 ? 1000 * f.gameAlone / f.games : 0.0);
  std::printf("  the days: from the first game's start to the last's end %.2f s (their games back to back on the threads, in the order taken: %.2f s); from there to the commit's hand-over %.2f s; from there to the next day's first game %.2f s\n",
              f.daySpan, f.dayPacked, f.dayTail, f.dayStart);
}

}  // namespace

int main(int argc, char** argv) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  int jobs = cores, games = 0, activeLimit = -1, repeat = 1;
  bool runOne = true, runAll = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--one") == 0) runAll = false;
    else if (std::strcmp(argv[i], "--all") == 0) runOne = false;
    else if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) games = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--active-limit") == 0 && i + 1 < argc) activeLimit = std::clamp(std::atoi(argv[++i]), 0, 30);
    else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) repeat = std::max(1, std::atoi(argv[++i]));
    else jobs = std::max(1, std::atoi(argv[i]));
  }
  zo::test::SetUpTestDataRoot();
  int status = 0;
  std::vector<double> ratios, aloneRatios;
  for (int round = 0; round < repeat; ++round) {
    Figures one, all;
    if (runOne) {
      one = Season(1, games, activeLimit);
      Print("one core", 1, one);
    }
    if (runAll) {
      all = Season(jobs, games, activeLimit);
      Print("all cores", jobs, all);
    }
    if (runOne && runAll) {
      const bool same = one.fingerprint == all.fingerprint && one.problem.empty() && all.problem.empty();
      std::printf("fingerprints %s\n", same ? "equal" : "DIFFER");
      // The one-core run's playing time is its games' single-game times added up.
      if (one.play > 0) {
        std::printf("the %d-job season takes %.2f of the one-core season's playing time (ideal %.3f)\n", jobs,
                    all.seconds / one.play, 1.0 / jobs);
        ratios.push_back(all.seconds / one.play);
        // The same season over its games alone, one after another: every game's load and play
        // on one job, none of the update (the film, the box score text and the counting left out).
        if (one.gameAlone > 0) {
          std::printf("the %d-job season takes %.2f of %d x the one-job game time alone (%.2f ms a game)\n", jobs,
                      all.seconds / one.gameAlone, one.games, 1000 * one.gameAlone / one.games);
          aloneRatios.push_back(all.seconds / one.gameAlone);
        }
        std::printf("  its days' floor alone takes %.2f of it, its games on their threads %.2f of their time alone (processor time %.2f of it)\n",
                    all.dayFloor / one.play, one.gameSeconds > 0 ? all.gameSeconds / one.gameSeconds : 0.0,
                    one.gameProcessor > 0 ? all.gameProcessor / one.gameProcessor : 0.0);
      }
      if (!same) status = 1;
    } else if (!one.problem.empty() || !all.problem.empty()) {
      status = 1;
    }
  }
  if (ratios.size() > 1) {
    std::sort(ratios.begin(), ratios.end());
    const std::size_t n = ratios.size();
    const double median = n % 2 == 1 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    std::printf("median of %zu pairs: the %d-job season takes %.2f of the one-core season's playing time (%.2f to %.2f)\n",
                n, jobs, median, ratios.front(), ratios.back());
    if (aloneRatios.size() == n) {
      std::sort(aloneRatios.begin(), aloneRatios.end());
      const double m = n % 2 == 1 ? aloneRatios[n / 2] : (aloneRatios[n / 2 - 1] + aloneRatios[n / 2]) / 2;
      std::printf("median of %zu pairs: the %d-job season takes %.2f of the one-job games alone (%.2f to %.2f)\n", n,
                  jobs, m, aloneRatios.front(), aloneRatios.back());
    }
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
