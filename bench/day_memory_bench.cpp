// The memory a large league's day takes: a 720-team test league plays one day of 360 games
// (every game instant, every post-game update, the day's games in one league commit) and the
// process's peak resident memory (getrusage ru_maxrss) is printed before the day and after it.
// The goal: the day's peak under 300 MB.
//
//   build/bench/day_memory_bench [jobs] [--teams N]   (default 1 job, 720 teams)
//
// Exit status 1 when the day did not play through or its peak reached 300 MB.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

int main(int argc, char** argv) {
  int jobs = 1, teams = 720;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--teams") == 0 && i + 1 < argc) teams = std::max(2, std::atoi(argv[++i]));
    else jobs = std::max(1, std::atoi(argv[i]));
  }
  teams -= teams % 2;
  zo::test::SetUpTestDataRoot();
  int status = 0;
  {
    zo::test::HeadlessGames games({.teams = teams, .pairSchedule = false});
    zo::Session& s = games.session();
    s.settings.SettingsRecord.ViewComputerGames = 0;
    zo::LoadSchedule(s.league, s.rng());
    // One day: each odd slot's team visits the next one.
    s.league.ScheduleTable.assign(1, zo::ScheduleGameRecord{});
    const std::vector<int>& t = games.league().teams;
    for (std::size_t k = 0; k + 1 < t.size(); k += 2) {
      zo::ScheduleGameRecord g;
      g.Month = 11;
      g.Day = 1;
      g.Year = 2009;
      g.Teams = {static_cast<std::int16_t>(t[k]), static_cast<std::int16_t>(t[k + 1])};
      g.CoachTypes = {"C", "C"};
      g.Status = "U";
      g.GameType = "R";
      g.PlayoffGame = "N";
      s.league.ScheduleTable.push_back(g);
    }
    s.league.ScheduleCount = static_cast<int>(s.league.ScheduleTable.size()) - 1;
    zo::SaveSchedule(s.league, s.rng());
    zo::SelectForPlayCommand(s.league, zo::PlayCommand::All, 9, 1);

    const double before = PeakMegabytes();
    zo::SeasonRunOptions options;
    options.seed = 1;
    options.jobs = jobs;
    options.update.commit.sync = false;
    options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
    zo::SeasonRunner runner(s, options);
    const auto t0 = std::chrono::steady_clock::now();
    const zo::SeasonRunResult r = runner.Run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double peak = PeakMegabytes();
    std::printf("%d teams, one day of %d games on %d job%s in %.2f s%s%s\n", teams, r.played, jobs, jobs == 1 ? "" : "s",
                seconds, r.end == zo::RunEnd::AllPlayed ? "" : " - stopped: ", r.end == zo::RunEnd::AllPlayed ? "" : r.message.c_str());
    std::printf("peak resident memory: %.1f MB before the day (the league loaded), %.1f MB with the day (goal: under 300 MB)\n",
                before, peak);
    status = r.end == zo::RunEnd::AllPlayed && peak < 300 ? 0 : 1;
  }
  zo::test::TearDownTestDataRoot();
  return status;
}
