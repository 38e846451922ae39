#pragma once
// What a season run plays its games on: the workers' copies of the session, a played game kept
// until it is counted, the threads kept for the whole run, and the day's commit on its thread.
// Only the run itself (SeasonRunner.cpp, SeasonRunDay.cpp) includes this.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <latch>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include "data/LeagueChoice.h"
#include "session/Session.h"
#include "data/Colleges.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/FolderLock.h"
#include "data/Fnv1a.h"
#include "data/LeagueCommit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/PhraseTable.h"
#include "data/ReadOverlay.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "rosters/TeamTableLoad.h"
#include "rosters/GameSides.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/TeamLoad.h"
#include "engine/Driver.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"
#include "season/SavedGame.h"
#include "data/Schedule.h"
#include "season/BoxScore.h"
#include "season/GameFilm.h"
#include "data/ReportFile.h"
#include "narration/FilmFrames.h"
#include "season/ScheduleGameLoad.h"

namespace zo {

namespace season_run {

using Clock = std::chrono::steady_clock;
inline double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A played game into the session by one move, where a swap makes three on the thread the day
// waits for. The tables whose storage is worth keeping (the event log, the scoring log, the film
// frames, the play-by-play history, the play caches) change places instead, so the session's are
// not freed here but go back with `from`; the rest of `from` is left moved from, which
// `Worker::Play` assigns whole before it plays a game there.
inline void TakeGame(Game& to, Game& from) {
  std::vector<GameEventRecord> log = std::move(to.GameEventLog);
  std::vector<ScoringLogEntry> scoring = std::move(to.ScoringLog);
  std::vector<FilmFrame> frames = std::move(to.FilmFrames);
  decltype(Game::PlayByPlayHistory) history = std::move(to.PlayByPlayHistory);
  PlayCacheHolder caches = std::move(to.Caches);
  to = std::move(from);
  from.GameEventLog = std::move(log);
  from.ScoringLog = std::move(scoring);
  from.FilmFrames = std::move(frames);
  from.PlayByPlayHistory = std::move(history);
  from.Caches = std::move(caches);
}

// What the session holds that the workers' copies of it do without, set aside while they are
// made. The player database (110 MB for 50,000 players) and the front page's tables of players
// and teams (the grid a player card ranks by, the encyclopedia index: 5 MB and more for a big
// league) only windows read: a game loads its players from the player file, so a worker holds
// the league as a run opened without the database has it (none loaded, a count of 0). A game
// loads its two teams' plans as well, so a worker's plan table starts empty and holds only the
// plans of the game it plays (`Worker::Play`), rather than every team's (11 MB) a thread.
class SetAsideForCopies {
 public:
  explicit SetAsideForCopies(Session& s)
      : s_(s),
        plans_(std::exchange(s.league.GamePlans, GamePlanTable(s.league.GamePlans.size()))),
        players_(std::exchange(s.league.PlayerDatabase, {})),
        salaries_(std::exchange(s.league.DatabaseSalaries, {})),
        count_(std::exchange(s.league.PlayerCount, 0)),
        records_(std::exchange(s.league.PlayerFileRecords, 0)),
        playerGrid_(std::exchange(s.frontPage.PlayerGrid, {})),
        teamGrid_(std::exchange(s.frontPage.TeamGrid, {})),
        playerGridSources_(std::exchange(s.frontPage.PlayerGridSources, {})),
        encyclopedia_(std::exchange(s.frontPage.EncyclopediaIndex, {})) {}
  ~SetAsideForCopies() {
    s_.league.GamePlans = std::move(plans_);
    s_.league.PlayerDatabase = std::move(players_);
    s_.league.DatabaseSalaries = std::move(salaries_);
    s_.league.PlayerCount = count_;
    s_.league.PlayerFileRecords = records_;
    s_.frontPage.PlayerGrid = std::move(playerGrid_);
    s_.frontPage.PlayerGridSources = std::move(playerGridSources_);
    s_.frontPage.TeamGrid = std::move(teamGrid_);
    s_.frontPage.EncyclopediaIndex = std::move(encyclopedia_);
  }
  SetAsideForCopies(const SetAsideForCopies&) = delete;
  SetAsideForCopies& operator=(const SetAsideForCopies&) = delete;

 private:
  Session& s_;
  GamePlanTable plans_;
  std::vector<PlayerRecord> players_;
  std::vector<std::int32_t> salaries_;
  int count_, records_;
  GridTable playerGrid_, teamGrid_;
  std::vector<PlayerGridSource> playerGridSources_;
  std::vector<EncyclopediaIndexEntry> encyclopedia_;
};

}  // namespace season_run

// One copy of the session a game is played on, and the game state every game starts from.
struct SeasonRunner::Worker {
  Session s;
  Game base;
  std::size_t tickerStart = 0;
  // The game just played.
  DriverExit exit = DriverExit::GameOver;
  // Its two teams' records before its box score text was built (team number, record).
  std::array<std::pair<int, TeamRecord>, 3> teamsBefore;
  std::string notPlayed, error;
  // The wall time of the game just played, its load included.
  double seconds = 0;

  void CopyFrom(const Session& from, const Game& start) {
    s.settings = from.settings;
    s.league = from.league;
    s.fictionNames = from.fictionNames;
    s.colleges = from.colleges;
    s.history = from.history;
    s.narratorTranslations = from.narratorTranslations;
    s.app = from.app;
    s.frontPage = from.frontPage;  // the season-length factor of the injuries
    s.services = from.services;
    // The results are counted by the run, in the chooser's order, on the run's session.
    s.services.ProcessGameResults = nullptr;
    s.services.SpeakFinalScore = nullptr;
    s.services.SendGameDone = nullptr;
    base = start;
    // The game's load sets up every row of the event log again: the start keeps none, and each
    // game reuses the rows' storage of the worker's game before.
    base.GameEventLog = {};
  }

  void Play(int index, std::uint64_t seed, GameView* view) {
    notPlayed.clear();
    error.clear();
    const auto started = std::chrono::steady_clock::now();
    // Every way out of the game counts its time.
    struct Timed {
      double& seconds;
      std::chrono::steady_clock::time_point from;
      ~Timed() { seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count(); }
    } timed{seconds, started};
    try {
      const ScheduleGameRecord& e = s.league.ScheduleTable.at(static_cast<std::size_t>(index));
      ReseedStream(s.random, GameSeed(seed, index, e, 0));
      std::vector<GameEventRecord> rows = std::move(s.game.GameEventLog);
      s.game = base;
      s.game.GameEventLog = std::move(rows);
      // The engine's counters count this game alone; the run adds them to the session's.
      s.game.Calibration = {};
      s.game.ResolutionCalibration = {};
      tickerStart = s.league.Ticker.Pending.size();
      // The plans of the game before went to the run with it; this game loads its own.
      s.league.GamePlans.Clear();
      LoadInstantGame(s, index);
      notPlayed = SidesCannotPlay(s);
      if (!notPlayed.empty()) return;
      s.view = view;
      StartGame(s);
      exit = SetPlayBox(s).reason;
      s.view = nullptr;
    } catch (const std::exception& ex) {
      s.view = nullptr;
      error = ex.what();
    }
  }
};

// A game as its worker left it, until it is counted. Kept from batch to batch, so a game's large
// blocks reuse the pages of the days before.
struct SeasonRunner::PlayedGame {
  Game game;
  // The game's blocks, taken from its worker in exchange for the blocks this slot held (the
  // run's session's of a game counted before), which the worker's next load reads over.
  RosterBlocks rosters;
  std::array<int, 4> sideTeams{};
  std::array<std::array<std::int16_t, RosterBlock::kSlots>, 4> loaded{};
  std::array<TeamRecord, 3> teams;
  std::array<GamePlanRecord, 3> plans;
  std::vector<TickerRecord> ticker;
  std::int32_t tickerSequence = 0;
  DriverExit exit = DriverExit::GameOver;
  std::string notPlayed, error;
  // The film file, kept as the game's frames on the game's thread, its size and checksum taken
  // there, and made by the day's commit as it writes it: held as bytes until then, a big
  // league's films took more of its day's memory than any other part, and writing them where
  // the games were played held the games up.
  LeagueCommit::MadeFile film;
  bool filmBuilt = false;
  // The wall time its thread took for it, the parts built there included; and the game alone.
  double seconds = 0, aloneSeconds = 0;
  // The processor time its thread took for it, over the same stretch as `seconds`.
  double processorSeconds = 0;
  std::chrono::steady_clock::time_point started, ended;
  // The box score text (PostGameOptions::reportBytes), likewise.
  std::string report;
  bool reportBuilt = false;
  // The game's own steps, run after the box score text (PostGameOptions::local).
  PostGameLocal local;
};

// Threads kept for the whole run. Each day hands its work to them rather than to threads of its
// own: made and ended every day, threads cost the run's thread more in the kernel (their stacks
// mapped, then unmapped and flushed from every core) than counting a game does.
class SeasonRunner::KeptThreads {
 public:
  ~KeptThreads() {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  // Runs work(0) .. work(n - 1) at once, each on a thread of its own, once the work before is done.
  void Start(std::size_t n, std::function<void(std::size_t)> work) {
    Wait();
    while (threads_.size() < n) {
      const std::size_t t = threads_.size();
      threads_.emplace_back([this, t, seen = round_] { Loop(t, seen); });
    }
    {
      std::lock_guard lock(mutex_);
      work_ = std::move(work);
      wanted_ = running_ = n;
      ++round_;
    }
    start_.notify_all();
  }
  // Returns once every work of the last Start has returned.
  void Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return running_ == 0; });
    work_ = nullptr;  // what it refers to may be gone once the caller goes on
  }

 private:
  void Loop(std::size_t t, std::uint64_t seen) {
    std::unique_lock lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return quit_ || round_ != seen; });
      if (quit_) return;
      seen = round_;
      if (t >= wanted_) continue;
      const std::function<void(std::size_t)>& work = work_;
      lock.unlock();
      work(t);  // unchanged until every thread of the round is done
      lock.lock();
      if (--running_ == 0) done_.notify_all();
    }
  }
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable start_, done_;
  std::function<void(std::size_t)> work_;
  std::uint64_t round_ = 0;  // written by the caller alone, under the lock
  std::size_t wanted_ = 0, running_ = 0;
  bool quit_ = false;
};

// A day's commit, made on its own thread. It owns every byte it writes (the journal, the staged
// files) and reads nothing of the session.
struct SeasonRunner::CommitInFlight {
  // Shared with the overlay the next day's loads read its writes through.
  std::shared_ptr<LeagueCommit> commit;
  KeptThreads& thread;
  bool joined = false;
  std::mutex mutex;
  std::condition_variable changed;
  // Marked and, without an overlay, the files the games' loads read applied (or it failed).
  bool readable = false;
  bool hold = false, released = false;
  // A test's gate: the commit starts once the run waits for it.
  bool gated = false, opened = false;
  std::exception_ptr error;
  double seconds = 0;
  // Its writes to the files a game's load reads, taken before it starts (null: none to lay).
  std::shared_ptr<const ReadOverlay> overlay;

  CommitInFlight(KeptThreads& on, std::shared_ptr<LeagueCommit> day, bool holdUntilReleased, bool gatedUntilAwaited,
                 std::shared_ptr<const ReadOverlay> writes)
      : commit(std::move(day)), thread(on), hold(holdUntilReleased), gated(gatedUntilAwaited), overlay(std::move(writes)) {
    thread.Start(1, [this](std::size_t) {
      {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !gated || opened; });
      }
      const auto t0 = season_run::Clock::now();
      // With an overlay the next day's loads need none of its files on the disk, and its
      // counting only that it can no longer fail: it is readable at its mark.
      const auto applyFirst = overlay ? std::function<bool(std::string_view)>([](std::string_view) { return false; })
                                      : std::function<bool(std::string_view)>(GameLoadReads);
      try {
        commit->Commit(applyFirst, [this] {
          TellReadable();
          std::unique_lock lock(mutex);
          changed.wait(lock, [this] { return !hold || released; });
        });
      } catch (...) {
        error = std::current_exception();
      }
      seconds = season_run::SecondsSince(t0);
      TellReadable();
    });
  }
  ~CommitInFlight() {
    if (!joined) Join();
  }
  void Join() {
    {
      std::lock_guard lock(mutex);
      released = opened = true;
    }
    changed.notify_all();
    thread.Wait();
    joined = true;
  }
  void TellReadable() {
    {
      std::lock_guard lock(mutex);
      readable = true;
    }
    changed.notify_all();
  }
  void AwaitReadable() {
    std::unique_lock lock(mutex);
    opened = true;
    changed.notify_all();
    changed.wait(lock, [this] { return readable; });
  }
};

}  // namespace zo
