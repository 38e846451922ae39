// Times a season played from the scheduled-games window next to the same season played as the
// command-line program plays it: a 30-team test league with a generated 82-game schedule (1,230
// games), every game instant, made afresh for each run. The window runs offscreen with its
// "All" command and its own thread count; the command line's run is timed on one job and on the
// window's thread count. The goal: the window within 1.5 times the command line's time at the
// same thread count. Usage: window_season_bench [--games N] (N: stop at the end of the day that
// reaches N games, for a quick look).
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "session/Session.h"
#include "data/Schedule.h"
#include "season/ScheduleGenerator.h"
#include "season/SeasonRunner.h"
#include "support/HeadlessGame.h"
#include "support/TestEnv.h"
#include "ui/app/Desktop.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace {

// Says nothing and asks nothing: the window's closing message would wait for a click.
class QuietDesktop : public zo::ui::Desktop {
 public:
  void Tell(QWidget*, const QString&, const QString&, Icon) override {}
  bool Ask(QWidget*, const QString&, const QString&, Icon) override { return false; }
  bool AskDefaultNo(QWidget*, const QString&, const QString&, Icon) override { return false; }
};

struct Figures {
  double seconds = 0;
  int games = 0;
  std::string problem;
};

// A fresh league with its season's schedule saved, every game unselected.
struct SeasonLeague {
  zo::test::HeadlessGames games{{.teams = 30, .college = false, .seasonYear = 2010}};
  zo::Session& s = games.session();
  std::string problem;
  SeasonLeague() {
    s.settings.SettingsRecord.ViewComputerGames = 0;
    s.settings.SettingsRecord.ScheduledGamesTab = 0;
    zo::SeededRandom scheduleRandom(2024);
    const zo::GeneratedSchedule made = zo::GenerateSchedule(s.league, zo::NewLeagueScheduleSettings(), scheduleRandom);
    problem = made.Refusal;
    zo::UnloadSortedSchedule(s.league);
    zo::LoadSchedule(s.league, scheduleRandom);
  }
};

struct StopAfter : zo::SeasonObserver {
  zo::SeasonRunner* runner = nullptr;
  int games = 0;
  void Progress(int done, int) override {
    if (games > 0 && done >= games) runner->RequestPause();
  }
};

Figures CommandLine(int jobs, int stopAfter) {
  SeasonLeague league;
  Figures f;
  f.problem = league.problem;
  if (!f.problem.empty()) return f;
  zo::SelectForPlayCommand(league.s.league, zo::PlayCommand::All, 9, 1);
  zo::SeasonRunOptions options;  // as the command-line program sets them
  options.seed = 1;
  options.jobs = jobs;
  StopAfter stop;
  stop.games = stopAfter;
  zo::SeasonRunner runner(league.s, options, &stop);
  stop.runner = &runner;
  const auto t0 = std::chrono::steady_clock::now();
  const zo::SeasonRunResult r = runner.Run();
  f.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  f.games = r.played;
  if (r.end != zo::RunEnd::AllPlayed && !(stopAfter > 0 && r.end == zo::RunEnd::Paused))
    f.problem = r.title + " " + r.message;
  return f;
}

Figures Window(int stopAfter) {
  SeasonLeague league;
  Figures f;
  f.problem = league.problem;
  if (!f.problem.empty()) return f;
  QuietDesktop desktop;
  zo::ui::ScheduledGamesWindow w(league.s, desktop, nullptr);
  w.resize(1600, 1000);
  w.Activate();
  w.show();
  QApplication::processEvents();
  QElapsedTimer clock;
  clock.start();
  w.PlayDayCommand(4);  // "All"
  bool paused = false;
  // The event loop sleeps between events as the program's does (a timer wakes it to look).
  QTimer look;
  look.start(50);
  while (w.Running()) {
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (stopAfter > 0 && !paused && w.GamesPlayed() >= stopAfter) {
      w.PauseRun();
      paused = true;
    }
  }
  f.seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
  f.games = w.GamesPlayed();
  const zo::RunEnd end = w.LastRunEnd();
  if (end != zo::RunEnd::AllPlayed && !(paused && end == zo::RunEnd::Paused)) f.problem = "the run ended early";
  return f;
}

void Print(const char* what, int jobs, const Figures& f) {
  std::printf("%-34s (%d job%s): %4d games in %6.2f s, %4.0f games/s%s%s\n", what, jobs, jobs == 1 ? "" : "s", f.games,
              f.seconds, f.seconds > 0 ? f.games / f.seconds : 0.0, f.problem.empty() ? "" : " - stopped: ",
              f.problem.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int games = 0;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc) games = std::max(1, std::atoi(argv[++i]));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zo::test::SetUpTestDataRoot();
  // The window's own choice of threads (it is printed with its figures).
  const int windowJobs = zo::ui::ScheduledGamesWindow::RunJobs();
  const Figures one = CommandLine(1, games);
  Print("command line", 1, one);
  const Figures same = CommandLine(windowJobs, games);
  Print("command line", windowJobs, same);
  const Figures window = Window(games);
  Print("scheduled-games window", windowJobs, window);
  int status = one.problem.empty() && same.problem.empty() && window.problem.empty() ? 0 : 1;
  if (status == 0 && same.seconds > 0 && one.seconds > 0) {
    const double ratio = window.seconds / same.seconds;
    std::printf("window / command line at %d jobs: %.2f (goal: at most 1.50); window / command line on one job: %.2f\n",
                windowJobs, ratio, window.seconds / one.seconds);
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
