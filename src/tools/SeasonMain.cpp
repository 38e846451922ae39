// pcbasketball-season: plays a league's scheduled games without a window.
//
//   pcbasketball-season <league folder> [--through MM-DD] [--seed N] [--jobs N] [--replays N]
//
// Selects every unplayed game (or those through a date, in season order), plays them instantly
// with every post-game update and prints the progress. Ctrl+C stops the run between games as
// the window's Pause does: the game under way is finished and the selections are dropped.
//
// --replays N is the bulk replay (developers only, ZO_DEVELOPER=1: it wipes the league's
// statistics): the season N times from a reset league, the averages in BulkReplay.csv. Ctrl+C
// cancels it; the file keeps the replays finished before.
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "data/FolderLock.h"
#include "session/Session.h"
#include "league/BulkReplay.h"
#include "season/SeasonRunner.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: pcbasketball-season <league folder> [--through MM-DD] [--seed N] [--jobs N] [--replays N]\n");
  return 2;
}

bool ReadNumber(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

struct BulkPrinter : zo::BulkReplayObserver {
  std::atomic<bool> cancel{false};
  void Progress(int replay, int replays, int done, int selected) override {
    std::printf("\rReplay %d of %d: %d of %d games played", replay, replays, done, selected);
    std::fflush(stdout);
  }
  void ReplayDone(int completed, int) override {
    std::printf("\n%s\n", zo::BulkCompletedText(completed).c_str());
    std::fflush(stdout);
  }
  bool CancelRequested() const override { return cancel; }
};

bool DeveloperMode() {
  const char* value = std::getenv("ZO_DEVELOPER");
  return value != nullptr && std::string(value) == "1";
}

struct Printer : zo::SeasonObserver {
  void Progress(int done, int selected) override {
    std::printf("\r%d of %d games played", done, selected);
    std::fflush(stdout);
  }
};

int RunBulk(zo::Session& s, int replays, std::uint64_t seed, int jobs, sigset_t interrupt,
            std::shared_ptr<const zo::FolderLock> lock) {
  std::printf("%s: %d replays, seed %llu, %d job%s\n", s.league.LeagueFolder.c_str(), replays,
              static_cast<unsigned long long>(seed), jobs, jobs == 1 ? "" : "s");
  zo::BulkReplayOptions options;
  options.replays = replays;
  options.run.seed = seed;
  options.run.jobs = jobs;
  options.run.heldLock = std::move(lock);
  BulkPrinter printer;
  std::thread watcher([&printer, interrupt] {
    int signal = 0;
    if (sigwait(&interrupt, &signal) == 0) printer.cancel = true;
  });
  const zo::BulkReplayResult r = zo::RunBulkReplay(s, options, &printer);
  pthread_kill(watcher.native_handle(), SIGTERM);
  watcher.join();
  std::printf("\n");
  std::string message = r.message;
  std::replace(message.begin(), message.end(), '\r', '\n');
  if (r.end == zo::BulkReplayEnd::Done || r.end == zo::BulkReplayEnd::Cancelled) {
    std::printf("%s\n", message.c_str());
    return 0;
  }
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string folder;
  int month = 0, day = 0, jobs = 1, replays = 0;
  std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long long v = 0;
    if (arg == "--through" && hasValue) {
      const std::string date = argv[++i];
      long long m = 0, d = 0;
      if (date.size() != 5 || date[2] != '-' || !ReadNumber(date.substr(0, 2).c_str(), 1, 12, m) ||
          !ReadNumber(date.substr(3).c_str(), 1, 31, d)) {
        std::fprintf(stderr, "--through wants a date as MM-DD, such as 01-15\n");
        return 2;
      }
      month = static_cast<int>(m);
      day = static_cast<int>(d);
    } else if (arg == "--seed" && hasValue) {
      if (!ReadNumber(argv[++i], 0, 0x7fffffffffffffffLL, v)) return Usage();
      seed = static_cast<std::uint64_t>(v);
    } else if (arg == "--jobs" && hasValue) {
      if (!ReadNumber(argv[++i], 1, 256, v)) return Usage();
      jobs = static_cast<int>(v);
    } else if (arg == "--replays" && hasValue) {
      if (!ReadNumber(argv[++i], 1, zo::kBulkReplayMax, v)) {
        std::fprintf(stderr, "--replays wants a number from 1 to %d\n", zo::kBulkReplayMax);
        return 2;
      }
      replays = static_cast<int>(v);
    } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
      folder = arg;
    } else {
      return Usage();
    }
  }
  if (folder.empty()) return Usage();
  if (replays > 0 && !DeveloperMode()) {
    std::fprintf(stderr, "--replays is a developer tool that wipes the league's statistics; set ZO_DEVELOPER=1 to use it\n");
    return 2;
  }
  if (replays > 0 && month != 0) {
    std::fprintf(stderr, "--replays plays whole seasons: leave out --through\n");
    return 2;
  }

  // Ctrl+C is taken by a thread of its own, which asks the run to pause.
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigaddset(&interrupt, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);

  // The league is locked before it is opened: opening finishes its journal, removes its
  // temporary files and drops its selections, all of them another run's while that run plays.
  auto lock = std::make_shared<const zo::FolderLock>(folder);
  if (lock->Busy()) {
    std::fprintf(stderr, "%s %s\n", zo::kLeagueInUseTitle, zo::LeagueInUseMessage(folder).c_str());
    return 1;
  }

  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  std::vector<std::string> notes;
  // A damaged file is told as soon as it is found, before its repair is written.
  const std::string failure = zo::OpenSeasonLeague(s, folder, notes, [](const std::string& damage) {
    std::fprintf(stderr, "%s\n", damage.c_str());
    std::fflush(stderr);
  });
  for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  if (replays > 0) return RunBulk(s, replays, seed, jobs, interrupt, std::move(lock));
  // Computer games are played instantly here: there is no game screen to watch them on.
  s.settings.SettingsRecord.ViewComputerGames = 0;
  if (month == 0)
    zo::SelectForPlayCommand(s.league, zo::PlayCommand::All, 9, 1);
  else
    zo::SelectForPlayCommand(s.league, zo::PlayCommand::Through, month, day);
  // What the run will play: every game marked, counted the way the run counts them.
  const int selected = zo::SelectedCount(s.league);
  std::printf("%s: %d games selected, seed %llu, %d job%s\n", s.league.LeagueFolder.c_str(), selected,
              static_cast<unsigned long long>(seed), jobs, jobs == 1 ? "" : "s");

  zo::SeasonRunOptions options;
  options.seed = seed;
  options.jobs = jobs;
  options.heldLock = std::move(lock);
  Printer printer;
  zo::SeasonRunner runner(s, options, &printer);
  std::thread watcher([&runner, interrupt] {
    int signal = 0;
    if (sigwait(&interrupt, &signal) == 0) runner.RequestPause();
  });
  const zo::SeasonRunResult r = runner.Run();
  // Ends the watcher when no Ctrl+C came.
  pthread_kill(watcher.native_handle(), SIGTERM);
  watcher.join();

  std::printf("\n");
  switch (r.end) {
    case zo::RunEnd::AllPlayed: std::printf("%s\n", r.message.c_str()); return 0;
    case zo::RunEnd::NothingSelected: std::printf("%s\n", r.message.c_str()); return 0;
    case zo::RunEnd::Paused:
      std::printf("Paused after %d games; the other games are no longer selected.\n", r.played);
      return 0;
    case zo::RunEnd::HumanGame:
      std::printf("Game %d needs a coach or is to be watched: play it in the program.\n", r.entry);
      return 0;
    case zo::RunEnd::TbdStop: std::printf("%s\n%s\n", r.title.c_str(), r.message.c_str()); return 1;
    default: std::fprintf(stderr, "%s %s\n", r.title.c_str(), r.message.c_str()); return 1;
  }
}
