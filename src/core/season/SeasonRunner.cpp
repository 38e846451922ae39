#include "season/SeasonRunner.h"

#include "season/SeasonRunWorkers.h"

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
#include <time.h>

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

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr const char* kNothingMarked = "No games are marked to play";
// The most games played and committed together (about 2 MB a game is held until its commit),
// or two for each thread when more.
constexpr std::size_t kDayPartGames = 16;
constexpr const char* kAllPlayed = "All requested games have been played.";
constexpr const char* kTbdText =
    "Scheduled teams are not set for this date and\\or preceeding dates! To edit the schedule go to Organize\\Schedule.";
constexpr const char* kTbdTitle = "TBD Games On The Schedule!";

using Clock = std::chrono::steady_clock;
double SecondsSince(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The calling thread's processor time so far.
double ThreadProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The day's games (their wall times, in the order they were taken) laid back to back on
// `threads` threads, each on the first thread free: when the last one ends.
double PackedDaySeconds(const std::vector<double>& games, std::size_t threads) {
  std::vector<double> freeAt(std::max<std::size_t>(1, threads), 0.0);
  for (const double g : games) *std::min_element(freeAt.begin(), freeAt.end()) += g;
  return *std::max_element(freeAt.begin(), freeAt.end());
}

// Shows nothing; asks the key-play decision after each play of a followed game.
struct FollowingView : GameView {
  SeasonObserver* observer = nullptr;
  NowPlayingFlags* flags = nullptr;
  const std::atomic<bool>* exit = nullptr;
  const std::atomic<bool>* join = nullptr;
  std::function<void(RunEvent)> move;
  void ShowPlayByPlay(Session& s) override {
    if (s.game.AutoPlayStopRequested == 1) return;
    observer->PlayShown(s);
    const KeyPlayDecision d = DecideKeyPlay(KeyPlayFactsOf(s), s.league.RulesRecord, *flags);
    if (!d.hold) return;
    move(RunEvent::Hold);
    observer->KeyPlay(s, d);
    if (exit->load() || join->load()) {
      // Exit: the game loop returns at once and nothing of this game is counted. Join: the
      // same, and the run hands the game as it stands to the game screen.
      s.game.AutoPlayStopRequested = 1;
      return;
    }
    move(RunEvent::Release);
  }
};

}  // namespace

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
      const auto t0 = Clock::now();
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
      seconds = SecondsSince(t0);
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

bool RunPlaysAtDayStart(std::size_t games, double countPerGame, double gameSeconds) {
  // Unknown before the first day's figures.
  if (countPerGame <= 0 || gameSeconds <= 0) return false;
  return static_cast<double>(games) * countPerGame < 2 * gameSeconds;
}

SeasonRunner::SeasonRunner(Session& session, SeasonRunOptions options, SeasonObserver* observer)
    : s_(session), options_(std::move(options)), observer_(observer) {}

SeasonRunner::~SeasonRunner() = default;

bool SeasonRunner::AwaitCommitReadable(SeasonRunResult& result, const std::function<void()>& beforeStop) {
  if (!inFlight_) return true;
  const auto t0 = Clock::now();
  inFlight_->AwaitReadable();
  commitSeconds_ += SecondsSince(t0);
  // A commit that failed has stopped: its reason is told now rather than after the next day.
  if (!inFlight_->error) return true;
  std::string problem = FinishCommitInFlight();
  if (problem.empty()) return true;
  if (beforeStop) beforeStop();
  result = Stop(RunEnd::Failed, "Results not saved", std::move(problem));
  return false;
}

std::string SeasonRunner::FinishCommitInFlight() {
  if (!inFlight_) return {};
  const auto t0 = Clock::now();
  inFlight_->Join();
  commitSeconds_ += SecondsSince(t0);
  commitThreadSeconds_ += inFlight_->seconds;
  const std::unique_ptr<CommitInFlight> done = std::move(inFlight_);
  filesUnsettled_ = done->error != nullptr;
  if (!done->error) return {};
  try {
    std::rethrow_exception(done->error);
  } catch (const CommitInterrupted&) {
    throw;
  } catch (const std::exception& e) {
    // After the mark the writes count as made: the next commit, or the next open, finishes them.
    if (!done->commit->Marked()) return std::string("The day's results were not saved: ") + e.what();
  }
  return {};
}

void SeasonRunner::Move(RunEvent event) {
  if (const auto next = RunTransition(state_.load(), event)) state_ = *next;
}

std::string SeasonRunner::FolderGone() const {
  if (!folderKnown_) return {};
  struct stat st {};
  const std::string& folder = s_.league.LeagueFolder;
  const bool same = ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                    static_cast<std::uint64_t>(st.st_dev) == folderDevice_ &&
                    static_cast<std::uint64_t>(st.st_ino) == folderInode_;
  std::error_code ec;
  if (same && std::filesystem::is_regular_file(ResolveInFolder(folder, kTeamFile), ec)) return {};
  return "The league folder " + folder +
         " is gone: it was deleted or moved away while the games were played. The run stopped and wrote "
         "nothing more; the days played before it went were saved in the folder.";
}

SeasonRunResult SeasonRunner::Stop(RunEnd end, std::string title, std::string message) {
  // Every way out waits for the day's commit under way, so the files are at a day's end.
  if (std::string problem = FinishCommitInFlight(); !problem.empty()) {
    end = RunEnd::Failed;
    title = "Results not saved";
    message = std::move(problem);
  }
  // A folder that went away explains whatever failed after it, and gets no schedule saved.
  if (std::string gone = FolderGone(); !gone.empty()) {
    end = RunEnd::Failed;
    title = kLeagueFolderGoneTitle;
    message = std::move(gone);
  }
  // Nothing temporary outlives the run: the old files kept to be written over go.
  if (s_.league.Commits) s_.league.Commits->RemoveSpares();
  SeasonRunResult r;
  r.end = end;
  r.played = done_;
  r.title = std::move(title);
  r.message = std::move(message);
  r.playSeconds = playSeconds_;
  r.countSeconds = countSeconds_;
  r.commitSeconds = commitSeconds_;
  r.commitThreadSeconds = commitThreadSeconds_;
  r.daysLoadedOverCommit = daysOverCommit_;
  r.runThreadGames = runThreadGames_;
  r.gameSeconds = allGamesSeconds_;
  r.dayFloorSeconds = dayFloorSeconds_;
  r.gameAloneSeconds = gamesAloneSeconds_;
  r.gameProcessorSeconds = gamesProcessorSeconds_;
  r.dayPackedSeconds = dayPackedSeconds_;
  r.dayTailSeconds = dayTailSeconds_;
  r.dayStartSeconds = dayStartSeconds_;
  r.daySpanSeconds = daySpanSeconds_;
  // Pause, Cancel, the TBD stop and Exit drop the selections and save the schedule.
  if (end == RunEnd::Paused || end == RunEnd::Cancelled || end == RunEnd::TbdStop || end == RunEnd::Exited) {
    DropSelections(s_.league);
    try {
      for (const std::string& note : SaveSchedule(s_.league, s_.rng())) s_.box.Note(note);
    } catch (const std::exception& e) {
      r.end = RunEnd::Failed;
      r.title = "Schedule";
      r.message = std::string("The schedule could not be saved: ") + e.what();
    }
  }
  return r;
}

bool SeasonRunner::PlayBatch(const std::vector<int>& batch, SeasonRunResult& result) {
  League& league = s_.league;
  // Games loaded from a folder that is gone would read empty rosters.
  if (std::string gone = FolderGone(); !gone.empty()) {
    result = Stop(RunEnd::Failed, kLeagueFolderGoneTitle, std::move(gone));
    return false;
  }
  const bool follow = observer_ && observer_->FollowsGames();
  const auto jobs = static_cast<std::size_t>(std::max(1, options_.jobs));
  const std::size_t threads = follow ? 1 : std::min<std::size_t>(batch.size(), jobs);
  // A day of fewer games than jobs plays every game on a worker's thread, so the run's thread
  // counts each game as soon as it ends, while the others still play (no more than `jobs`
  // threads are busy even so); a longer day's run plays games too, while no worker has taken them.
  const std::size_t onThreads = threads == 1 ? 0 : batch.size() < jobs ? threads : threads - 1;
  const bool runPlays = onThreads < threads;
  if (workers_.size() < threads) {
    // Each copy of the session is made on a thread of its own: a league's tables are large, and
    // made one after another the copies held up the first day.
    const std::size_t had = workers_.size();
    workers_.resize(threads);
    std::vector<std::thread> copying;
    std::vector<std::exception_ptr> failed(threads);
    const season_run::SetAsideForCopies aside(s_);
    for (std::size_t t = had; t < threads; ++t)
      copying.emplace_back([this, t, &failed] {
        try {
          auto w = std::make_unique<Worker>();
          w->CopyFrom(s_, *start_);
          workers_[t] = std::move(w);
        } catch (...) {
          failed[t] = std::current_exception();
        }
      });
    for (std::thread& t : copying) t.join();
    for (const std::exception_ptr& e : failed)
      if (e) {
        workers_.resize(had);
        std::rethrow_exception(e);
      }
  }
  // What earlier games changed that a game reads: the teams' records and its own entry (a
  // game loads its teams' plans). A worker with a thread of its own today copies them there,
  // the others on the run's thread; nothing changes them until every copy is made (`synced`).
  const auto sync = [this, &league, &batch](Worker& w) {
    for (int team : changedTeams_) w.s.league.TeamTable[At(team)] = league.TeamTable[At(team)];
    w.s.league.Ticker = league.Ticker;
    w.s.league.Ticker.Pending.clear();
    for (int index : batch) w.s.league.ScheduleTable[At(index)] = league.ScheduleTable[At(index)];
  };
  std::latch synced(static_cast<std::ptrdiff_t>(onThreads));
  // The games' loads read the team, plan, player and daily files as the day before leaves them:
  // over its commit's writes while it is made, or once it has applied those files.
  const std::shared_ptr<const ReadOverlay> overlay = inFlight_ ? inFlight_->overlay : nullptr;
  for (auto& w : workers_) w->s.readOverlay = overlay;
  if (overlay) ++daysOverCommit_;

  // Each worker takes the batch's next game: the games start from the same state and draw from
  // their own streams, so which worker plays a game changes nothing of it.
  while (played_.size() < batch.size()) played_.push_back(std::make_unique<PlayedGame>());
  // One date for the day's box scores, wherever they are written.
  const BoxSaveStamp stamp = options_.update.stamp.Date.empty() ? CurrentBoxSaveStamp(s_) : options_.update.stamp;
  FollowingView view;
  view.observer = observer_;
  view.flags = &frame_;
  view.exit = &exit_;
  view.join = &join_;
  view.move = [this](RunEvent e) { Move(e); };
  // The test's order of ends: the first game waits for the others, each on a thread of its own.
  const bool firstEndsLast = options_.firstGameEndsLast && batch.size() > 1 && onThreads == batch.size();
  std::mutex endsMutex;
  std::condition_variable endsChanged;
  std::size_t othersEnded = 0;
  auto playOne = [&](Worker& w, std::size_t k) {
    const auto started = Clock::now();
    const double processorStarted = ThreadProcessorSeconds();
    played_[k]->started = started;
    w.Play(batch[k], options_.seed, follow ? &view : nullptr);
    if (firstEndsLast && k == 0) {
      std::unique_lock lock(endsMutex);
      endsChanged.wait(lock, [&] { return othersEnded + 1 == batch.size(); });
    }
    PlayedGame& p = *played_[k];
    p.exit = w.exit;
    p.aloneSeconds = w.seconds;
    p.notPlayed = w.notPlayed;
    p.error = w.error;
    p.filmBuilt = p.reportBuilt = false;
    p.local.built = false;
    const bool over = p.error.empty() && p.notPlayed.empty() && p.exit == DriverExit::GameOver && w.s.game.GameOver;
    if (over && options_.gameLocalOnWorkers && options_.update.steps.GameFilm && GameFilmWanted(w.s)) {
      p.film = MadeGameFilm(w.s.game);
      p.filmBuilt = true;
    }
    // The box score text, after the film as the update has it, before the game's blocks are
    // handed over. It reads the game, the rosters and the two teams' records, all as the run's
    // session will hold them when it counts the game; a playoff game's text also reads the brackets, which only the run's session keeps
    // up to date, and a championship game's update puts its figures back after it.
    const ScheduleGameRecord* entry =
        At(batch[k]) < w.s.league.ScheduleTable.size() ? &w.s.league.ScheduleTable[At(batch[k])] : nullptr;
    // Its totals posted into the two teams' season lines go to the run's session with the
    // teams; the worker's table keeps them out, as the update on the run's thread would: the
    // next game it plays reads every team's record (w.teamsBefore).
    if (over && options_.gameLocalOnWorkers && !w.s.game.PlayoffGame && entry && TrimView(entry->GameType) != "C") {
      for (int side = 1; side <= 2; ++side) {
        const int team = w.s.SideTeams[At(side)];
        w.teamsBefore[At(side)] = {team, team >= 1 && At(team) < w.s.league.TeamTable.size()
                                             ? w.s.league.TeamTable[At(team)]
                                             : TeamRecord{}};
      }
      w.s.game.GameResultsProcessed = false;
      p.report = ReportFileBytes(BoxScoreLines(w.s, stamp.Date));
      p.reportBuilt = true;
      // Then the game's own figures, counted into the blocks and teams handed over below: the
      // run's update does only the league's steps. The worker's table keeps them out too.
      RunGameLocalSteps(w.s, p.local);
    }
    // Handed over by where they lie, not copied: the worker's next load reads every slot of the
    // blocks it gets back over whole (whatever game they held), in texts that keep their storage.
    ExchangeBlocks(w.s.Rosters, p.rosters);
    p.sideTeams = w.s.SideTeams;
    p.loaded = w.s.LoadedPlayerRecords;
    for (int side = 1; side <= 2; ++side) {
      const int team = w.s.SideTeams[At(side)];
      if (team < 1 || At(team) >= w.s.league.TeamTable.size()) continue;
      p.teams[At(side)] = w.s.league.TeamTable[At(team)];
      p.plans[At(side)] = w.s.league.GamePlans[At(team)];
    }
    if (p.reportBuilt)
      for (const auto& [team, record] : w.teamsBefore)
        if (team >= 1 && At(team) < w.s.league.TeamTable.size()) w.s.league.TeamTable[At(team)] = record;
    auto& pending = w.s.league.Ticker.Pending;
    p.ticker.assign(pending.begin() + static_cast<std::ptrdiff_t>(std::min(w.tickerStart, pending.size())), pending.end());
    pending.clear();
    p.tickerSequence = w.s.league.Ticker.TickerSequence;
    std::swap(p.game, w.s.game);
    p.ended = Clock::now();
    p.seconds = std::chrono::duration<double>(p.ended - started).count();
    p.processorSeconds = ThreadProcessorSeconds() - processorStarted;
    if (firstEndsLast && k > 0) {
      {
        std::lock_guard lock(endsMutex);
        ++othersEnded;
      }
      endsChanged.notify_all();
    }
  };
  // On several threads each game is counted as soon as it and those before it are played, while
  // the workers play the rest; the run itself plays the game it waits for when no worker has
  // taken it yet, so no more than `jobs` threads are busy. A stop while counting lets no worker take another game.
  struct Pool {
    KeptThreads* threads = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> ready;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stop{false};
    ~Pool() {
      stop = true;
      if (threads) threads->Wait();
    }
    void Done(std::size_t k) {
      {
        std::lock_guard lock(mutex);
        ready[k] = 1;
      }
      changed.notify_all();
    }
    bool Ready(std::size_t k) {
      std::lock_guard lock(mutex);
      return ready[k] != 0;
    }
    void Await(std::size_t k) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return ready[k] != 0; });
    }
  };
  if (!overlay && !AwaitCommitReadable(result)) return false;
  Move(RunEvent::GameStarted);
  const auto seconds = SecondsSince;
  auto t0 = Clock::now();
  double waited = 0, commitWaited = 0;
  Pool pool;
  pool.ready.assign(batch.size(), 0);
  // Plays the batch's next game not yet taken on `w`; false when none is left.
  auto playNext = [&pool, &playOne, &batch](Worker& w) {
    if (pool.stop) return false;
    const std::size_t k = pool.next.fetch_add(1);
    if (k >= batch.size()) return false;
    playOne(w, k);
    pool.Done(k);
    return true;
  };
  Worker& own = *workers_[threads - 1];
  if (threads == 1) {
    for (auto& w : workers_) sync(*w);
    for (std::size_t k = 0; k < batch.size(); ++k) playOne(own, k);
    runThreadGames_ += static_cast<int>(batch.size());
    pool.ready.assign(batch.size(), 1);
    waited = seconds(t0);
  } else {
    if (!gameThreads_) gameThreads_ = std::make_unique<KeptThreads>();
    pool.threads = gameThreads_.get();
    gameThreads_->Start(onThreads, [this, &playNext, &sync, &synced](std::size_t t) {
      Worker& w = *workers_[t];
      sync(w);
      synced.count_down();
      while (playNext(w)) {
      }
    });
  }
  // The run's thread plays a game itself only while no worker has taken it.
  auto playOwn = [&] {
    if (!runPlays || !playNext(own)) return false;
    ++runThreadGames_;
    return true;
  };
  if (threads > 1) {
    for (std::size_t t = onThreads; t < workers_.size(); ++t) sync(*workers_[t]);
    // The workers have mostly taken the day's first games by now: rather than wait a whole game
    // for the first, the run may play the next one itself, which ends about when the first does.
    // A day of up to twice as many games as threads is then two rounds of games, not three, but
    // the counting starts a little later: worth it only when the third round is waited for.
    const auto w0 = Clock::now();
    if (!pool.Ready(0) && RunPlaysAtDayStart(batch.size(), countPerGame_, gamesSeconds_)) playOwn();
    waited += seconds(w0);
  }

  if (overlay) {
    if (options_.commitsAfterNextDayPlayed)
      for (std::size_t k = 0; k < batch.size(); ++k) {
        while (!pool.Ready(k) && playOwn()) {
        }
        pool.Await(k);
      }
    // Nothing of the day is counted before the day before's commit is known not to have failed.
    // That wait is the commit's, not the counting's.
    const double commitBefore = commitSeconds_;
    // The stop drops the selections, which the workers may still be copying.
    if (!AwaitCommitReadable(result, [&] {
          if (threads > 1) synced.wait();
        }))
      return false;
    commitWaited = commitSeconds_ - commitBefore;
  }

  // Counted in the chooser's order, on the run's session.
  // Built on the day before's commit, which may still be under way.
  std::optional<LeagueCommit> day;
  if (options_.dayCommit) {
    CommitOptions commitOptions = WithCaches(options_.update.commit, league.Commits.get());
    if (options_.faultyCommit > 0 && ++dayCommits_ != options_.faultyCommit) commitOptions.stopAfterWrites = -1;
    day.emplace(league.LeagueFolder, commitOptions, inFlight_ ? inFlight_->commit.get() : nullptr);
  }
  PostGameOptions update = options_.update;
  update.stamp = stamp;
  // The day's games add no saved game: the folder's are listed once for all of them.
  std::vector<std::string> savedGames;
  if (day) {
    savedGames = SavedGamesAmong(day->FolderFiles());
    update.savedGames = &savedGames;
  }
  update.sharedCommit = day ? &*day : nullptr;
  update.scheduleSavedByCaller = update.sharedCommit != nullptr;
  bool scheduleChanged = false;
  // The session takes game k as its worker left it.
  auto adopt = [&](std::size_t k) {
    PlayedGame& p = *played_[k];
    CalibrationTallies counted = s_.game.Calibration;
    ResolutionTallies resolved = s_.game.ResolutionCalibration;
    season_run::TakeGame(s_.game, p.game);
    AddCalibrationTallies(counted, s_.game.Calibration);
    AddResolutionTallies(resolved, s_.game.ResolutionCalibration);
    s_.game.Calibration = counted;
    s_.game.ResolutionCalibration = resolved;
    // The blocks change holders, nothing is copied: the slot keeps the session's blocks of the
    // game before until a worker takes them in exchange for the next game it plays here.
    ExchangeBlocks(s_.Rosters, p.rosters);
    s_.SideTeams = p.sideTeams;
    s_.LoadedPlayerRecords = p.loaded;
    for (int side = 1; side <= 2; ++side) {
      const int team = p.sideTeams[At(side)];
      league.TeamTable[At(team)] = p.teams[At(side)];
      league.GamePlans[At(team)] = p.plans[At(side)];
      changedTeams_.push_back(team);
    }
    league.Ticker.Pending.insert(league.Ticker.Pending.end(), p.ticker.begin(), p.ticker.end());
    league.Ticker.TickerSequence = p.tickerSequence;
    league.ScheduleIndex = batch[k];
  };
  for (std::size_t k = 0; k < batch.size(); ++k) {
    // "Playing" is the time the run waits for the games, "counting" the rest.
    const auto w0 = Clock::now();
    // The run plays a game itself only while game k is not yet taken: once a worker plays it,
    // starting another would hold the counting up for a whole game.
    while (!pool.Ready(k) && pool.next.load() <= k && playOwn()) {
    }
    pool.Await(k);
    waited += seconds(w0);
    if (k == 0) {
      // Nothing a worker copies for the day (`sync`) changes before its first game is taken in:
      // until then the workers wake and copy while the first games are played, which on a busy
      // machine is a while.
      if (threads > 1) synced.wait();
      changedTeams_.clear();
    }
    const int index = batch[k];
    PlayedGame& p = *played_[k];
    const ScheduleGameRecord& entry = league.ScheduleTable[At(index)];
    if (!p.error.empty() || !p.notPlayed.empty()) {
      const auto city = [&](int team) { return NameForMessage(TeamOf(s_, team).City, "team " + std::to_string(team)); };
      result = Stop(RunEnd::Failed, "Game not played",
                    "The game " + city(entry.Teams[0]) + " at " + city(entry.Teams[1]) +
                        " was not played: " + (p.error.empty() ? p.notPlayed : p.error));
      return false;
    }
    if (p.exit == DriverExit::AutoPlayStopped && join_ && !exit_) {
      // Joined: the game goes on from where the held play left it, both coaches human, and its
      // update runs when the game screen ends it.
      adopt(k);
      Game& g = s_.game;
      g.AutoPlayStopRequested = 0;
      g.Side(1).CoachTypes = "H";
      g.Side(2).CoachTypes = "H";
      league.ScheduleTable[At(index)].CoachTypes = {"H", "H"};
      g.GameStarted = true;
      g.GameResultsProcessed = false;
      g.QuickPlayMode = 0;
      Move(RunEvent::Join);
      result = Stop(RunEnd::Joined, "", "");
      result.entry = index;
      return false;
    }
    if (p.exit == DriverExit::AutoPlayStopped) {
      // Left with Exit during a hold: nothing of the game is counted.
      Move(RunEvent::Exit);
      result = Stop(RunEnd::Exited, "", "");
      result.entry = index;
      return false;
    }
    adopt(k);
    s_.random = std::make_unique<SeededRandom>(GameSeed(options_.seed, index, entry, 1));
    s_.game.GameResultsProcessed = false;
    update.film = p.filmBuilt ? &p.film : nullptr;
    update.reportBytes = p.reportBuilt ? &p.report : nullptr;
    update.local = p.reportBuilt ? &p.local : nullptr;
    const PostGameResult r = ProcessGameResults(s_, update);
    s_.game.GameResultsProcessed = true;
    if (r.status == PostGameResult::Status::Failed) {
      result = Stop(RunEnd::Failed, "Results not saved", r.message);
      return false;
    }
    scheduleChanged = scheduleChanged || r.status != PostGameResult::Status::NothingToDo;
    ++done_;
    if (observer_) observer_->GamePlayed(s_, index);
  }
  if (day) {
    try {
      // The day's schedule entries, saved once with the day's other writes.
      if (scheduleChanged)
        for (const std::string& note : SaveScheduleInto(s_, *day)) s_.box.Note(note);
      day->Seal();
    } catch (const std::exception& e) {
      result = Stop(RunEnd::Failed, "Results not saved", std::string("The day's results were not saved: ") + e.what());
      return false;
    }
  }
  playSeconds_ += waited;
  countSeconds_ += seconds(t0) - waited - commitWaited;
  double games = 0, longest = 0;
  std::vector<double> taken;
  for (std::size_t k = 0; k < batch.size(); ++k) {
    games += played_[k]->seconds;
    gamesAloneSeconds_ += played_[k]->aloneSeconds;
    gamesProcessorSeconds_ += played_[k]->processorSeconds;
    longest = std::max(longest, played_[k]->seconds);
    taken.push_back(played_[k]->seconds);
  }
  allGamesSeconds_ += games;
  dayFloorSeconds_ += std::max(longest, games / static_cast<double>(threads));
  dayPackedSeconds_ += PackedDaySeconds(taken, threads);
  // The day's figures, for the next day's start.
  if (threads > 1) {
    gamesSeconds_ = games / static_cast<double>(batch.size());
    countPerGame_ = (seconds(t0) - waited - commitWaited) / static_cast<double>(batch.size());
  }
  if (day) {
    // One commit at a time, in the days' order: the day before's ends before this one starts.
    if (std::string problem = FinishCommitInFlight(); !problem.empty()) {
      result = Stop(RunEnd::Failed, "Results not saved", std::move(problem));
      return false;
    }
    // The day goes only into the folder the run opened.
    if (std::string gone = FolderGone(); !gone.empty()) {
      result = Stop(RunEnd::Failed, kLeagueFolderGoneTitle, std::move(gone));
      return false;
    }
    auto sealed = std::make_shared<LeagueCommit>(std::move(*day));
    std::shared_ptr<const ReadOverlay> writes = filesUnsettled_ ? nullptr : DayLoadOverlay(sealed, league);
    if (!commitThread_) commitThread_ = std::make_unique<KeptThreads>();
    inFlight_ = std::make_unique<CommitInFlight>(*commitThread_, std::move(sealed), options_.holdCommits,
                                                 options_.commitsAfterNextDayPlayed, std::move(writes));
  }
  // The day's games were played from its first game's start to its last game's end; before
  // that, since the day before's commit was handed over, and after it, no game was played.
  Clock::time_point firstStart = played_[0]->started, lastEnd = played_[0]->ended;
  for (std::size_t k = 0; k < batch.size(); ++k) {
    firstStart = std::min(firstStart, played_[k]->started);
    lastEnd = std::max(lastEnd, played_[k]->ended);
  }
  const Clock::time_point dayEnd = Clock::now();
  if (dayEnded_) dayStartSeconds_ += std::chrono::duration<double>(firstStart - *dayEnded_).count();
  daySpanSeconds_ += std::chrono::duration<double>(lastEnd - firstStart).count();
  dayTailSeconds_ += std::chrono::duration<double>(dayEnd - lastEnd).count();
  dayEnded_ = dayEnd;
  Move(RunEvent::GameEnded);
  if (observer_) observer_->Progress(done_, selected_);
  return true;
}

SeasonRunResult SeasonRunner::Run() {
  SeasonRunResult r = PlayRun();
  // The session holds the last game counted, which no screen shows: left open, every box viewed
  // after the run would take that game's score, clocks and sides for its own. A joined game
  // goes on on the game screen.
  if (done_ > 0 && r.end != RunEnd::Joined) s_.game.GameSessionOpen = false;
  return r;
}

SeasonRunResult SeasonRunner::PlayRun() {
  League& league = s_.league;
  done_ = 0;
  playSeconds_ = countSeconds_ = commitSeconds_ = commitThreadSeconds_ = 0;
  dayCommits_ = daysOverCommit_ = runThreadGames_ = 0;
  countPerGame_ = gamesSeconds_ = 0;
  allGamesSeconds_ = dayFloorSeconds_ = gamesAloneSeconds_ = dayTailSeconds_ = 0;
  gamesProcessorSeconds_ = dayPackedSeconds_ = 0;
  dayStartSeconds_ = daySpanSeconds_ = 0;
  dayEnded_.reset();
  filesUnsettled_ = false;
  selected_ = SelectedCount(league);
  {
    struct stat st {};
    folderKnown_ = ::stat(league.LeagueFolder.c_str(), &st) == 0;
    folderDevice_ = static_cast<std::uint64_t>(st.st_dev);
    folderInode_ = static_cast<std::uint64_t>(st.st_ino);
  }
  if (selected_ == 0) {
    SeasonRunResult r;
    r.end = RunEnd::NothingSelected;
    r.title = r.message = kNothingMarked;
    return r;
  }
  // Gone since the league was opened (a window left open on it): its games would load empty
  // rosters from nowhere.
  if (!folderKnown_) {
    SeasonRunResult r;
    r.end = RunEnd::Failed;
    r.title = kLeagueFolderGoneTitle;
    r.message = "The league folder " + league.LeagueFolder +
                " is gone: it was deleted or moved away since the league was opened. No game was played.";
    return r;
  }
  // Emptied players or game plans: every game would be refused, or played on plans made up.
  if (std::string gone = PlayersOrGamePlansGone(league); !gone.empty()) {
    SeasonRunResult r;
    r.end = RunEnd::Failed;
    r.title = kLeagueFilesGoneTitle;
    r.message = std::move(gone);
    return r;
  }
  // Held until the run returns: a second run on this league stops here, having played nothing.
  std::optional<FolderLock> lock;
  if (!options_.heldLock) lock.emplace(league.LeagueFolder);
  if (lock && lock->Busy()) {
    SeasonRunResult r;
    r.end = RunEnd::Failed;
    r.title = kLeagueInUseTitle;
    r.message = LeagueInUseMessage(league.LeagueFolder);
    return r;
  }
  Move(RunEvent::Start);
  // Every game starts from the game state the run began with, whichever worker plays it.
  start_ = std::make_unique<Game>(s_.game);
  workers_.clear();
  changedTeams_.clear();
  frame_.finishRequested = false;
  exit_ = false;
  join_ = false;
  if (observer_) observer_->Progress(0, selected_);
  for (;;) {
    if (cancel_) {
      Move(RunEvent::Cancel);
      return Stop(RunEnd::Cancelled, "", "");
    }
    if (pause_) {
      Move(RunEvent::Pause);
      return Stop(RunEnd::Paused, "", "");
    }
    // The day's choices are made over facts taken from the schedule once.
    GameChooser chooser(league);
    const NextGame next = chooser.Next();
    if (next.index == 0) {
      Move(RunEvent::NothingLeft);
      SeasonRunResult r = Stop(RunEnd::AllPlayed, "Complete!", kAllPlayed);
      return r;
    }
    if (next.tbdStop) {
      Move(RunEvent::TbdStop);
      return Stop(RunEnd::TbdStop, kTbdTitle, kTbdText);
    }
    const ScheduleGameRecord& first = league.ScheduleTable[At(next.index)];
    if (!ComputerGame(first) || Setup(s_).ViewComputerGames == 1) {
      // The game screen plays it; the run ends with it, once the days before are saved.
      if (std::string problem = FinishCommitInFlight(); !problem.empty())
        return Stop(RunEnd::Failed, "Results not saved", std::move(problem));
      Move(RunEvent::HumanGameStarted);
      SeasonRunResult r;
      r.end = RunEnd::HumanGame;
      r.played = done_;
      r.entry = next.index;
      return r;
    }
    // The day's games that share no team, in the chooser's order (one at a time when followed).
    const bool follow = observer_ && observer_->FollowsGames();
    std::vector<int> batch = follow ? std::vector<int>{next.index} : chooser.DayBatch(next);
    // A large league's day goes in parts of a bounded number of games, each part one commit
    // (each game still wholly in one): a day's games are held until their commit, and a day of
    // hundreds of games would hold hundreds of games' logs, films and writes at once.
    const std::size_t part = std::max<std::size_t>(kDayPartGames, 2 * static_cast<std::size_t>(std::max(1, options_.jobs)));
    if (batch.size() > part) batch.resize(part);
    SeasonRunResult stopped;
    if (!PlayBatch(batch, stopped)) return stopped;
  }
}

}  // namespace zo
