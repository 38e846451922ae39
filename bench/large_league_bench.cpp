// A league of the largest size: 720 teams and 50,000 players, built through the program's own
// routines, then timed as a user meets it:
//  - the league: a 2022 league of 720 teams of 15 players by the test league's record makers and the program's
//    savers, free agents by the fictional-player run up to its last record number (32,767), and
//    the rest to 50,000 through the record layer (copies of those free agents);
//  - the main window's start (offscreen) on it, first as a first start (the one-time repairs
//    of the players and teams run) and then, once its writes have settled, as a start of a
//    league opened before: the window constructed, its first paint, and the front page painted
//    with the league's news;
//  - a front-page rebuild (SetNews + PaintNews), and a team load into a roster block;
//  - a start on a copy with its player file cut to a twentieth, the file then put back: the first check
//    after the put-back and the league opened again, with the start's peak memory;
//  - a day of 360 games (every game instant, every post-game update) on 1 and on 8 jobs, with
//    the player database and the front page's player grid loaded (as the window's run has
//    them) and without (the command-line run), each from a copy of the league as the starts
//    left it; the four copies' fingerprints must agree.
// Each start and each day runs in a process of its own (this program started again), so each
// pays for its first font lookup and has its own peak resident memory (getrusage ru_maxrss).
//
//   build/bench/large_league_bench [--players N] [--jobs N] [--keep]
//
// The league is made under the temporary folder ($TMPDIR) and removed at the end (--keep, or
// ZO_KEEP_TEST_DATA=1, keeps it). Saves skip the flush to the disk unless ZO_NO_FSYNC=0.
// Exit status 1 when a step failed or the days' fingerprints differ.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DayOfPairs.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "app/LeagueReopen.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/Schedule.h"
#include "rosters/TeamLoad.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/FictionalPlayers.h"
#include "teams/PlayerLookup.h"
#include "ui/app/Desktop.h"
#include "ui/app/MainWindow.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kTeams = 720;
constexpr int kPlayersPerTeam = 15;
// A season whose league meets every one-time repair of a first start: the long names, the
// combined-season totals and the traded players' corrections.
constexpr int kSeason = 2022;

double MsSince(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Runs this program again with `args`; true when it exited with 0.
bool RunSelf(const std::vector<std::string>& args) {
  std::vector<std::string> all{"/proc/self/exe"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::fflush(stdout);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// ---- the league ----

bool BuildLeague(int players, zo::test::TestLeague& built) {
  auto t0 = Clock::now();
  built = zo::test::BuildTestLeague(
      {.teams = kTeams, .playersPerTeam = kPlayersPerTeam, .college = false, .seasonYear = kSeason, .pairSchedule = false});
  const double teamsMs = MsSince(t0);

  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  s.random = std::make_unique<zo::SeededRandom>(2024);
  if (std::string problem = zo::LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
      !problem.empty())
    std::printf("era table: %s\n", problem.c_str());
  s.league.LeagueFolder = built.leagueFolder;
  const int generated = std::min(players, zo::kFictionLastRecordNumber) - built.playerRecords;
  double fictionMs = 0;
  if (generated > 0) {
    zo::FictionRunRequest request;
    request.Wanted = generated;
    request.Quality = zo::kFictionVeteranRookieMix;
    request.Year = built.options.seasonYear;
    request.MaxAssign = 0;  // every one a free agent: the teams are full
    t0 = Clock::now();
    const zo::FictionRunResult r = zo::CreateFictionalPlayers(s, request);
    fictionMs = MsSince(t0);
    if (r.Outcome != zo::FictionRunOutcome::Created) {
      std::printf("fictional players not made: %s\n", r.Problem.c_str());
      return false;
    }
  }
  // The rest, past the last record number the fictional-player run gives, through the record layer.
  t0 = Clock::now();
  zo::LoadPlayerDatabase(s.league);
  auto& db = s.league.PlayerDatabase;
  const int had = s.league.PlayerCount;
  for (int n = had + 1; n <= players; ++n) {
    zo::PlayerRecord p = db[static_cast<std::size_t>(built.playerRecords + 1 + (n - had - 1) % std::max(1, generated))];
    p.TeamNumber = static_cast<std::int16_t>(zo::kFreeAgentTeam);
    p.Age = static_cast<std::uint8_t>(20 + n % 17);
    db.push_back(p);
  }
  s.league.PlayerCount = s.league.PlayerFileRecords = static_cast<int>(db.size()) - 1;
  zo::SavePlayerDatabase(s.league);
  const double recordsMs = MsSince(t0);
  std::error_code ec;
  const auto bytes = fs::file_size(zo::LeagueFile(s.league, zo::kPlayerFile), ec);
  std::printf("league: %d teams of %d players in %.0f ms, %d fictional free agents in %.0f ms, %d more records in "
              "%.0f ms: %d players, player file %.1f MB\n",
              kTeams, kPlayersPerTeam, teamsMs, std::max(0, generated), fictionMs, players - had, recordsMs,
              s.league.PlayerCount, static_cast<double>(bytes) / 1e6);

  // The league becomes the active one: entry 1 of the recent leagues.
  s.settings.RecentLeagues[1] = built.leagueFolder;
  zo::SaveRecentLeagues(s.settings, s.league);
  return s.league.PlayerCount == players;
}

// The league under a test data root of its own, kept: the root and the league folder go to
// the file `told`, a line each.
int Build(int players, const char* told) {
  ::setenv("ZO_KEEP_TEST_DATA", "1", 1);
  zo::test::SetUpTestDataRoot();
  std::printf("data root: %s\n", zo::test::TestDataRoot().c_str());
  zo::test::TestLeague built;
  const bool ok = BuildLeague(players, built);
  std::ofstream(told) << zo::test::TestDataRoot().string() << "\n" << built.leagueFolder << "\n";
  std::printf("peak memory building: %.1f MB\n", PeakMegabytes());
  return ok ? 0 : 1;
}

// ---- a start of the main window ----

// Answers every question No and prints what it is told (a start that tells something is worth
// knowing about), so a start never waits on a message box.
class QuietDesktop : public zo::ui::Desktop {
 public:
  void Tell(QWidget*, const QString& text, const QString& title, Icon) override {
    std::printf("  told: %s: %s\n", qPrintable(title), qPrintable(text));
  }
  bool Ask(QWidget*, const QString&, const QString&, Icon) override { return false; }
  bool AskDefaultNo(QWidget*, const QString&, const QString&, Icon) override { return false; }
};

// Notes the time of the window's first paint, and of its first paint with the front page built.
class Paints : public QObject {
 public:
  Paints(const QElapsedTimer& clock, const zo::Session& s) : clock_(clock), s_(s) {}
  double first = -1, news = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const double ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      if (first < 0) first = ms;
      if (news < 0 && !s_.app.RebuildNews) news = ms;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const QElapsedTimer& clock_;
  const zo::Session& s_;
};

int Start(int argc, char** argv, const char* what, bool more) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QElapsedTimer clock;
  clock.start();
  zo::Session session;
  QuietDesktop desktop;
  zo::ui::MainWindow window(session, desktop);
  const double constructed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  Paints paints(clock, session);
  window.installEventFilter(&paints);
  window.show();
  while (paints.news < 0 && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  window.removeEventFilter(&paints);
  std::printf("%s: window constructed %.0f ms, first paint %.0f ms, front page painted %.0f ms; peak memory %.1f MB\n",
              what, constructed, paints.first, paints.news, PeakMegabytes());
  if (paints.news < 0) return 1;
  if (!more) return 0;

  // The front page built again, as a league change or a closed window asks for it.
  std::vector<double> rebuilds, setNews, paintNews;
  for (int run = 0; run < 5; ++run) {
    QApplication::processEvents();
    const auto t0 = Clock::now();
    session.app.RebuildNews = true;
    window.SetNews();
    const auto t1 = Clock::now();
    window.PaintNews();
    const auto t2 = Clock::now();
    QApplication::processEvents();
    rebuilds.push_back(MsSince(t0));
    setNews.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    paintNews.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  for (auto* times : {&rebuilds, &setNews, &paintNews}) std::sort(times->begin(), times->end());
  std::printf("front-page rebuild (SetNews + PaintNews): median %.0f ms of 5 (fastest %.0f, slowest %.0f); "
              "SetNews median %.1f ms, PaintNews median %.1f ms\n",
              rebuilds[2], rebuilds.front(), rebuilds.back(), setNews[2], paintNews[2]);

  // A team into a roster block, as the roster screen and a game load it.
  const auto t0 = Clock::now();
  int loaded = 0;
  for (int team = 1; team <= zo::kLeagueTeamSlots; ++team)
    if (session.league.TeamTable[static_cast<std::size_t>(team)].InLeague == 1) {
      zo::LoadTeam(session, 1, team);
      ++loaded;
    }
  const double ms = MsSince(t0);
  std::printf("team load: %.2f ms a team (%d teams in %.0f ms); peak memory %.1f MB\n", loaded ? ms / loaded : 0.0,
              loaded, ms, PeakMegabytes());
  return 0;
}

// ---- a start on the league with its player file cut, the file then put back ----

// The window started on `folder` (a copy) with its player file cut short of the rosters, the
// front page painted with the players loaded; the file put back whole; the first check after it
// and the league opened again, timed, with the peak memory of the whole.
int DamagedStart(int argc, char** argv, const std::string& folder) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The whole file waits on the disk, not in this process's memory.
  const fs::path players = zo::ResolveInFolder(folder, zo::kPlayerFile);
  const fs::path spare = fs::path(folder).parent_path().parent_path() / "ZOPLAYER.whole";
  fs::copy_file(players, spare, fs::copy_options::overwrite_existing);
  fs::resize_file(players, fs::file_size(players) / 20);
  zo::Session session;
  {
    // The copy becomes the active league.
    zo::LoadSetup(session);
    session.settings.RecentLeagues[1] = folder;
    zo::SaveRecentLeagues(session.settings, session.league);
  }
  QuietDesktop desktop;
  zo::ui::MainWindow window(session, desktop);
  QElapsedTimer clock;
  clock.start();
  window.show();
  while (session.app.RebuildNews && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  const double opened = PeakMegabytes();
  fs::copy_file(spare, players, fs::copy_options::overwrite_existing);
  auto t0 = Clock::now();
  std::clock_t cpu0 = std::clock();
  const bool whole_again = zo::LeagueDueToReopen(session);
  const double checkMs = MsSince(t0), checkCpuMs = 1000.0 * static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
  // The windows open (the season installation the start offers) are closed first, then the
  // league is opened again, as the window's watch does it.
  t0 = Clock::now();
  bool reopened = window.ReopenIfPutBack();
  for (int pass = 0; !reopened && pass < 100; ++pass) {
    QApplication::processEvents();
    reopened = window.ReopenIfPutBack();
  }
  const double reopenMs = MsSince(t0);
  std::printf("damaged start (player file cut to a twentieth): front page painted, peak memory %.1f MB; file put back: first "
              "check %.1f ms (processor %.1f ms)%s, league opened again in %.0f ms%s; peak memory %.1f MB\n",
              opened, checkMs, checkCpuMs, whole_again ? "" : " - NOT WHOLE", reopenMs, reopened ? "" : " - NOT OPENED",
              PeakMegabytes());
  return whole_again && reopened && zo::CheckLeagueFiles(session.league) ? 0 : 1;
}

// ---- a day of games ----

int Day(const std::string& folder, int jobs, bool database) {
  auto session = std::make_unique<zo::Session>();
  zo::Session& s = *session;
  s.random = std::make_unique<zo::SeededRandom>(1);
  std::vector<std::string> notes;
  auto t0 = Clock::now();
  if (std::string problem = zo::OpenSeasonLeague(s, folder, notes); !problem.empty()) {
    std::printf("day: the league did not open: %s\n", problem.c_str());
    return 1;
  }
  const double openMs = MsSince(t0);
  // The window's run plays over the player database its front page loaded; the command-line
  // run has none.
  if (database) {
    // As the window's front page has them: the players, and the player grid made from them.
    zo::LoadPlayerDatabase(s.league);
    zo::CreateDataBaseGrid(s.league, s.frontPage);
  }
  s.settings.SettingsRecord.ViewComputerGames = 0;
  // One day: each league team visits the next one.
  std::vector<int> teams;
  for (int t = 1; t <= zo::kLeagueTeamSlots; ++t)
    if (s.league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1) teams.push_back(t);
  zo::bench::ScheduleDayOfPairs(s, teams, kSeason - 1);

  const double before = PeakMegabytes();
  zo::SeasonRunOptions options;
  options.seed = 1;
  options.jobs = jobs;
  options.update.commit.sync = false;
  options.update.stamp = {"01-02-2025", "2025 Edition 1-0-2025"};
  zo::SeasonRunner runner(s, options);
  t0 = Clock::now();
  const zo::SeasonRunResult r = runner.Run();
  const double seconds = MsSince(t0) / 1000;
  const bool ok = r.end == zo::RunEnd::AllPlayed;
  // The peak before the fingerprint, which reads every league file whole.
  const double peak = PeakMegabytes();
  const std::uint64_t fingerprint = zo::LeagueFingerprint(s.league.LeagueFolder);
  std::printf("day of %d games on %d job%s%s: %.2f s (playing %.2f s, counting %.2f s, waiting for commits %.2f s); "
              "league opened in %.0f ms; peak memory %.1f MB opened, %.1f MB with the day; fingerprint %016" PRIx64 "%s%s\n",
              r.played, jobs, jobs == 1 ? "" : "s", database ? ", player database loaded" : ", no player database", seconds, r.playSeconds, r.countSeconds, r.commitSeconds, openMs,
              before, peak, fingerprint, ok ? "" : " - stopped: ",
              ok ? "" : r.message.c_str());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The steps this program runs of itself, each in a process of its own.
  if (argc >= 4 && std::strcmp(argv[1], "--build") == 0) return Build(std::atoi(argv[2]), argv[3]);
  if (argc >= 2 && std::strcmp(argv[1], "--first-start") == 0) return Start(argc, argv, "first start", false);
  if (argc >= 2 && std::strcmp(argv[1], "--start") == 0) return Start(argc, argv, "start, opened before", true);
  if (argc >= 3 && std::strcmp(argv[1], "--damaged-start") == 0) return DamagedStart(argc, argv, argv[2]);
  if (argc >= 5 && std::strcmp(argv[1], "--day") == 0)
    return Day(argv[2], std::max(1, std::atoi(argv[3])), std::strcmp(argv[4], "database") == 0);

  int players = zo::kMaxPlayerRecords, jobs = 8;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--players") == 0 && i + 1 < argc)
      players = std::clamp(std::atoi(argv[++i]), kTeams * kPlayersPerTeam, zo::kMaxPlayerRecords);
    else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--keep") == 0) keep = true;
  }
  if (const char* k = std::getenv("ZO_KEEP_TEST_DATA"); k && *k) keep = true;
  ::setenv("ZO_NO_FSYNC", "1", 0);
  const char* flush = std::getenv("ZO_NO_FSYNC");
  std::printf("saves %s\n", flush && std::strcmp(flush, "0") == 0 ? "flushed to the disk" : "not flushed (ZO_NO_FSYNC=0 flushes them)");
  // The league is built in a process of its own as well: a process's peak memory outlives its
  // exec, so this one stays small for the steps it starts.
  const fs::path tmp = fs::temp_directory_path();
  std::string pattern = (tmp / "zo-large-league-bench-XXXXXX").string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    std::perror("mkstemp");
    return 1;
  }
  ::close(fd);
  bool ok = RunSelf({"--build", std::to_string(players), pattern});
  std::string root, folder;
  {
    std::ifstream in(pattern);
    std::getline(in, root);
    std::getline(in, folder);
  }
  fs::remove(pattern);
  if (ok && (root.empty() || folder.empty())) ok = false;
  if (ok) ::setenv("ZO_DATA_DIR", root.c_str(), 1);
  // The starts, then the days each on a copy of the league as the starts left it.
  ok = ok && RunSelf({"--first-start"});
  // A league opened before was written some time before it is opened again: a load keeps what it
  // decoded (the players, the team tables) only from files written at least two seconds before,
  // so the starts wait until the first start's repairs have settled.
  if (ok) std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ok = ok && RunSelf({"--start"}) && RunSelf({"--start"});
  if (ok) {
    const fs::path copy = fs::path(root) / "scratch" / "damaged";
    fs::remove_all(copy);
    fs::copy(folder, copy, fs::copy_options::recursive);
    ok = RunSelf({"--damaged-start", copy.string() + "/"});
  }
  // Each day on 1 and on `jobs` jobs, with the player database loaded (as the window's run has
  // it) and without (as the command-line run); all four leave the same files.
  std::vector<std::string> copies;
  for (const char* database : {"database", "none"})
    for (int j : {1, jobs}) {
      if (!ok) break;
      const fs::path copy = fs::path(root) / "scratch" / ("day-" + std::to_string(j) + "-jobs-" + database);
      fs::remove_all(copy);
      fs::copy(folder, copy, fs::copy_options::recursive);
      copies.push_back(copy.string() + "/");
      ok = RunSelf({"--day", copies.back(), std::to_string(j), database});
    }
  if (ok && copies.size() == 4) {
    bool same = true;
    for (const std::string& c : copies) same = same && zo::LeagueFingerprint(c) == zo::LeagueFingerprint(copies[0]);
    std::printf("the days' fingerprints on 1 and %d jobs, with and without the player database, %s\n", jobs,
                same ? "equal" : "DIFFER");
    ok = same;
  }
  if (!root.empty() && !keep) {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  return ok ? 0 : 1;
}
