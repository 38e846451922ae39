// pcbasketball-season: plays a league's scheduled games without a window.
//
//   pcbasketball-season <league folder> [--through MM-DD] [--seed N] [--jobs N]
//
// Selects every unplayed game (or those through a date, in season order), plays them instantly
// with every post-game update and prints the progress. Ctrl+C stops the run between games as
// the window's Pause does: the game under way is finished and the selections are dropped.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/Session.h"
#include "season/SeasonRunner.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: pcbasketball-season <league folder> [--through MM-DD] [--seed N] [--jobs N]\n");
  return 2;
}

bool ReadNumber(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

struct Printer : zo::SeasonObserver {
  void Progress(int done, int selected) override {
    std::printf("\r%d of %d games played", done, selected);
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string folder;
  int month = 0, day = 0, jobs = 1;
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
    } else if (!arg.empty() && arg[0] != '-' && folder.empty()) {
      folder = arg;
    } else {
      return Usage();
    }
  }
  if (folder.empty()) return Usage();

  // Ctrl+C is taken by a thread of its own, which asks the run to pause.
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigaddset(&interrupt, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);

  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  std::vector<std::string> notes;
  const std::string failure = zo::OpenSeasonLeague(s, folder, notes);
  for (const std::string& note : notes) std::fprintf(stderr, "%s\n", note.c_str());
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    return 1;
  }
  // Computer games are played instantly here: there is no game screen to watch them on.
  s.settings.SettingsRecord.ViewComputerGames = 0;
  const int selected = month == 0 ? zo::SelectForPlayCommand(s.league, zo::PlayCommand::All, 9, 1)
                                  : zo::SelectForPlayCommand(s.league, zo::PlayCommand::Through, month, day);
  std::printf("%s: %d games selected, seed %llu, %d job%s\n", s.league.LeagueFolder.c_str(), selected,
              static_cast<unsigned long long>(seed), jobs, jobs == 1 ? "" : "s");

  zo::SeasonRunOptions options;
  options.seed = seed;
  options.jobs = jobs;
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
