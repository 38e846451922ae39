// A season run's day, or a part of a big league's day (SeasonRunner::PlayBatch): its games
// played on the workers' threads, each counted on the run's thread in the chooser's order as
// soon as it and those before it are played, the day's commit sealed and handed to the commit
// thread, and the day's times added to the run's.
#include "season/SeasonRunner.h"

#include "season/SeasonRunWorkers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <latch>
#include <mutex>
#include <thread>
#include <utility>

#include <time.h>

#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReadOverlay.h"
#include "data/ReportFile.h"
#include "engine/Driver.h"
#include "season/BoxScore.h"
#include "season/GameFilm.h"
#include "season/SavedGame.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo {

using namespace season_run;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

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

bool RunPlaysAtDayStart(std::size_t games, double countPerGame, double gameSeconds) {
  // Unknown before the first day's figures.
  if (countPerGame <= 0 || gameSeconds <= 0) return false;
  return static_cast<double>(games) * countPerGame < 2 * gameSeconds;
}

// What the steps of one batch share, in the order they come to need it: the workers' threads
// end (`pool`) before anything they read goes.
struct SeasonRunner::Batch {
  // On several threads each game is counted as soon as it and those before it are played, while
  // the workers play the rest; the run itself plays the game it waits for when no worker has
  // taken it yet, so no more than `jobs` threads are busy. A stop while counting lets no worker
  // take another game.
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

  Batch(const std::vector<int>& games, std::size_t threadCount, std::size_t workerThreads, bool followed)
      : batch(games), follow(followed), threads(threadCount), onThreads(workerThreads),
        runPlays(workerThreads < threadCount), synced(static_cast<std::ptrdiff_t>(workerThreads)) {}

  const std::vector<int>& batch;
  const bool follow;
  // The threads playing the batch, and of them the workers' own (the rest is the run's thread).
  const std::size_t threads, onThreads;
  const bool runPlays;
  // What earlier games changed that a game reads: the teams' records and its own entry (a
  // game loads its teams' plans). A worker with a thread of its own today copies them there,
  // the others on the run's thread; nothing changes them until every copy is made (`synced`).
  std::latch synced;
  // The games' loads read the team, plan, player and daily files as the day before leaves them:
  // over its commit's writes while it is made, or once it has applied those files.
  std::shared_ptr<const ReadOverlay> overlay;
  // One date for the day's box scores, wherever they are written.
  BoxSaveStamp stamp;
  FollowingView view;
  // The test's order of ends: the first game waits for the others, each on a thread of its own.
  bool firstEndsLast = false;
  std::mutex endsMutex;
  std::condition_variable endsChanged;
  std::size_t othersEnded = 0;
  Clock::time_point t0;
  double waited = 0, commitWaited = 0;
  Pool pool;
  // Counted in the chooser's order, on the run's session.
  // Built on the day before's commit, which may still be under way.
  std::optional<LeagueCommit> day;
  PostGameOptions update;
  // The day's games add no saved game: the folder's are listed once for all of them.
  std::vector<std::string> savedGames;
  bool scheduleChanged = false;
};

bool SeasonRunner::PlayBatch(const std::vector<int>& batch, SeasonRunResult& result) {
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
  MakeWorkers(threads);
  Batch b(batch, threads, onThreads, follow);
  PrepareBatch(b);
  if (!b.overlay && !AwaitCommitReadable(result)) return false;
  Move(RunEvent::GameStarted);
  StartBatchGames(b);
  if (b.overlay && !AwaitDayBeforeCommit(b, result)) return false;
  OpenDayCommit(b);
  for (std::size_t k = 0; k < batch.size(); ++k)
    if (!CountGame(b, k, result)) return false;
  if (b.day && !SealDay(b, result)) return false;
  AddDayTimes(b);
  if (b.day && !HandDayToCommitThread(b, result)) return false;
  AddDaySpans(b);
  Move(RunEvent::GameEnded);
  if (observer_) observer_->Progress(done_, selected_);
  return true;
}

void SeasonRunner::MakeWorkers(std::size_t threads) {
  if (workers_.size() >= threads) return;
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

void SeasonRunner::PrepareBatch(Batch& b) {
  const std::vector<int>& batch = b.batch;
  b.overlay = inFlight_ ? inFlight_->overlay : nullptr;
  for (auto& w : workers_) w->s.readOverlay = b.overlay;
  if (b.overlay) ++daysOverCommit_;

  // Each worker takes the batch's next game: the games start from the same state and draw from
  // their own streams, so which worker plays a game changes nothing of it.
  while (played_.size() < batch.size()) played_.push_back(std::make_unique<PlayedGame>());
  b.stamp = options_.update.stamp.Date.empty() ? CurrentBoxSaveStamp(s_) : options_.update.stamp;
  FollowingView& view = b.view;
  view.observer = observer_;
  view.flags = &frame_;
  view.exit = &exit_;
  view.join = &join_;
  view.move = [this](RunEvent e) { Move(e); };
  b.firstEndsLast = options_.firstGameEndsLast && batch.size() > 1 && b.onThreads == batch.size();
}

void SeasonRunner::SyncWorker(const Batch& b, Worker& w) {
  const League& league = s_.league;
  for (int team : changedTeams_) w.s.league.TeamTable[At(team)] = league.TeamTable[At(team)];
  w.s.league.Ticker = league.Ticker;
  w.s.league.Ticker.Pending.clear();
  for (int index : b.batch) w.s.league.ScheduleTable[At(index)] = league.ScheduleTable[At(index)];
}

void SeasonRunner::PlayOnWorker(Batch& b, Worker& w, std::size_t k) {
  const std::vector<int>& batch = b.batch;
  const auto started = Clock::now();
  const double processorStarted = ThreadProcessorSeconds();
  played_[k]->started = started;
  w.Play(batch[k], options_.seed, b.follow ? &b.view : nullptr);
  if (b.firstEndsLast && k == 0) {
    std::unique_lock lock(b.endsMutex);
    b.endsChanged.wait(lock, [&] { return b.othersEnded + 1 == batch.size(); });
  }
  PlayedGame& p = *played_[k];
  p.exit = w.exit;
  p.aloneSeconds = w.seconds;
  p.notPlayed = w.notPlayed;
  p.error = w.error;
  p.filmBuilt = p.reportBuilt = false;
  p.local.built = false;
  BuildGameLocalParts(b, w, p, k);
  HandOverGame(w, p);
  p.ended = Clock::now();
  p.seconds = std::chrono::duration<double>(p.ended - started).count();
  p.processorSeconds = ThreadProcessorSeconds() - processorStarted;
  if (b.firstEndsLast && k > 0) {
    {
      std::lock_guard lock(b.endsMutex);
      ++b.othersEnded;
    }
    b.endsChanged.notify_all();
  }
}

void SeasonRunner::BuildGameLocalParts(const Batch& b, Worker& w, PlayedGame& p, std::size_t k) {
  const std::vector<int>& batch = b.batch;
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
    p.report = ReportFileBytes(BoxScoreLines(w.s, b.stamp.Date));
    p.reportBuilt = true;
    // Then the game's own figures, counted into the blocks and teams handed over below: the
    // run's update does only the league's steps. The worker's table keeps them out too.
    RunGameLocalSteps(w.s, p.local);
  }
}

void SeasonRunner::HandOverGame(Worker& w, PlayedGame& p) {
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
}

bool SeasonRunner::PlayNext(Batch& b, Worker& w) {
  Batch::Pool& pool = b.pool;
  if (pool.stop) return false;
  const std::size_t k = pool.next.fetch_add(1);
  if (k >= b.batch.size()) return false;
  PlayOnWorker(b, w, k);
  pool.Done(k);
  return true;
}

bool SeasonRunner::PlayOwn(Batch& b) {
  // The run's thread plays a game itself only while no worker has taken it.
  if (!b.runPlays || !PlayNext(b, *workers_[b.threads - 1])) return false;
  ++runThreadGames_;
  return true;
}

void SeasonRunner::StartBatchGames(Batch& b) {
  const std::vector<int>& batch = b.batch;
  b.t0 = Clock::now();
  b.pool.ready.assign(batch.size(), 0);
  Worker& own = *workers_[b.threads - 1];
  if (b.threads == 1) {
    for (auto& w : workers_) SyncWorker(b, *w);
    for (std::size_t k = 0; k < batch.size(); ++k) PlayOnWorker(b, own, k);
    runThreadGames_ += static_cast<int>(batch.size());
    b.pool.ready.assign(batch.size(), 1);
    b.waited = SecondsSince(b.t0);
    return;
  }
  if (!gameThreads_) gameThreads_ = std::make_unique<KeptThreads>();
  b.pool.threads = gameThreads_.get();
  gameThreads_->Start(b.onThreads, [this, &b](std::size_t t) {
    Worker& w = *workers_[t];
    SyncWorker(b, w);
    b.synced.count_down();
    while (PlayNext(b, w)) {
    }
  });
  for (std::size_t t = b.onThreads; t < workers_.size(); ++t) SyncWorker(b, *workers_[t]);
  // The workers have mostly taken the day's first games by now: rather than wait a whole game
  // for the first, the run may play the next one itself, which ends about when the first does.
  // A day of up to twice as many games as threads is then two rounds of games, not three, but
  // the counting starts a little later: worth it only when the third round is waited for.
  const auto w0 = Clock::now();
  if (!b.pool.Ready(0) && RunPlaysAtDayStart(batch.size(), countPerGame_, gamesSeconds_)) PlayOwn(b);
  b.waited += SecondsSince(w0);
}

bool SeasonRunner::AwaitDayBeforeCommit(Batch& b, SeasonRunResult& result) {
  if (options_.commitsAfterNextDayPlayed)
    for (std::size_t k = 0; k < b.batch.size(); ++k) {
      while (!b.pool.Ready(k) && PlayOwn(b)) {
      }
      b.pool.Await(k);
    }
  // Nothing of the day is counted before the day before's commit is known not to have failed.
  // That wait is the commit's, not the counting's.
  const double commitBefore = commitSeconds_;
  // The stop drops the selections, which the workers may still be copying.
  if (!AwaitCommitReadable(result, [&] {
        if (b.threads > 1) b.synced.wait();
      }))
    return false;
  b.commitWaited = commitSeconds_ - commitBefore;
  return true;
}

void SeasonRunner::OpenDayCommit(Batch& b) {
  League& league = s_.league;
  if (options_.dayCommit) {
    CommitOptions commitOptions = WithCaches(options_.update.commit, league.Commits.get());
    if (options_.faultyCommit > 0 && ++dayCommits_ != options_.faultyCommit) commitOptions.stopAfterWrites = -1;
    b.day.emplace(league.LeagueFolder, commitOptions, inFlight_ ? inFlight_->commit.get() : nullptr);
  }
  PostGameOptions& update = b.update;
  update = options_.update;
  update.stamp = b.stamp;
  if (b.day) {
    b.savedGames = SavedGamesAmong(b.day->FolderFiles());
    update.savedGames = &b.savedGames;
  }
  update.sharedCommit = b.day ? &*b.day : nullptr;
  update.scheduleSavedByCaller = update.sharedCommit != nullptr;
}

void SeasonRunner::AdoptGame(Batch& b, std::size_t k) {
  League& league = s_.league;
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
  league.ScheduleIndex = b.batch[k];
}

bool SeasonRunner::CountGame(Batch& b, std::size_t k, SeasonRunResult& result) {
  League& league = s_.league;
  // "Playing" is the time the run waits for the games, "counting" the rest.
  const auto w0 = Clock::now();
  // The run plays a game itself only while game k is not yet taken: once a worker plays it,
  // starting another would hold the counting up for a whole game.
  while (!b.pool.Ready(k) && b.pool.next.load() <= k && PlayOwn(b)) {
  }
  b.pool.Await(k);
  b.waited += SecondsSince(w0);
  if (k == 0) {
    // Nothing a worker copies for the day (`sync`) changes before its first game is taken in:
    // until then the workers wake and copy while the first games are played, which on a busy
    // machine is a while.
    if (b.threads > 1) b.synced.wait();
    changedTeams_.clear();
  }
  const int index = b.batch[k];
  PlayedGame& p = *played_[k];
  const ScheduleGameRecord& entry = league.ScheduleTable[At(index)];
  if (!p.error.empty() || !p.notPlayed.empty()) {
    const auto city = [&](int team) { return NameForMessage(TeamOf(s_, team).City, "team " + std::to_string(team)); };
    result = Stop(RunEnd::Failed, "Game not played",
                  "The game " + city(entry.Teams[0]) + " at " + city(entry.Teams[1]) +
                      " was not played: " + (p.error.empty() ? p.notPlayed : p.error));
    return false;
  }
  if (p.exit == DriverExit::AutoPlayStopped) {
    StopAtHeldGame(b, k, result);
    return false;
  }
  AdoptGame(b, k);
  ReseedStream(s_.random, GameSeed(options_.seed, index, entry, 1));
  s_.game.GameResultsProcessed = false;
  PostGameOptions& update = b.update;
  update.film = p.filmBuilt ? &p.film : nullptr;
  update.reportBytes = p.reportBuilt ? &p.report : nullptr;
  update.local = p.reportBuilt ? &p.local : nullptr;
  const PostGameResult r = ProcessGameResults(s_, update);
  s_.game.GameResultsProcessed = true;
  if (r.status == PostGameResult::Status::Failed) {
    result = Stop(RunEnd::Failed, "Results not saved", r.message);
    return false;
  }
  b.scheduleChanged = b.scheduleChanged || r.status != PostGameResult::Status::NothingToDo;
  ++done_;
  if (observer_) observer_->GamePlayed(s_, index);
  return true;
}

void SeasonRunner::StopAtHeldGame(Batch& b, std::size_t k, SeasonRunResult& result) {
  League& league = s_.league;
  const int index = b.batch[k];
  if (join_ && !exit_) {
    // Joined: the game goes on from where the held play left it, both coaches human, and its
    // update runs when the game screen ends it.
    AdoptGame(b, k);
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
    return;
  }
  // Left with Exit during a hold: nothing of the game is counted.
  Move(RunEvent::Exit);
  result = Stop(RunEnd::Exited, "", "");
  result.entry = index;
}

bool SeasonRunner::SealDay(Batch& b, SeasonRunResult& result) {
  try {
    // The day's schedule entries, saved once with the day's other writes.
    if (b.scheduleChanged)
      for (const std::string& note : SaveScheduleInto(s_, *b.day)) s_.box.Note(note);
    b.day->Seal();
  } catch (const std::exception& e) {
    result = Stop(RunEnd::Failed, "Results not saved", std::string("The day's results were not saved: ") + e.what());
    return false;
  }
  return true;
}

void SeasonRunner::AddDayTimes(const Batch& b) {
  const std::vector<int>& batch = b.batch;
  playSeconds_ += b.waited;
  countSeconds_ += SecondsSince(b.t0) - b.waited - b.commitWaited;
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
  dayFloorSeconds_ += std::max(longest, games / static_cast<double>(b.threads));
  dayPackedSeconds_ += PackedDaySeconds(taken, b.threads);
  // The day's figures, for the next day's start.
  if (b.threads > 1) {
    gamesSeconds_ = games / static_cast<double>(batch.size());
    countPerGame_ = (SecondsSince(b.t0) - b.waited - b.commitWaited) / static_cast<double>(batch.size());
  }
}

bool SeasonRunner::HandDayToCommitThread(Batch& b, SeasonRunResult& result) {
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
  auto sealed = std::make_shared<LeagueCommit>(std::move(*b.day));
  std::shared_ptr<const ReadOverlay> writes = filesUnsettled_ ? nullptr : DayLoadOverlay(sealed, s_.league);
  if (!commitThread_) commitThread_ = std::make_unique<KeptThreads>();
  inFlight_ = std::make_unique<CommitInFlight>(*commitThread_, std::move(sealed), options_.holdCommits,
                                               options_.commitsAfterNextDayPlayed, std::move(writes));
  return true;
}

void SeasonRunner::AddDaySpans(const Batch& b) {
  // The day's games were played from its first game's start to its last game's end; before
  // that, since the day before's commit was handed over, and after it, no game was played.
  Clock::time_point firstStart = played_[0]->started, lastEnd = played_[0]->ended;
  for (std::size_t k = 0; k < b.batch.size(); ++k) {
    firstStart = std::min(firstStart, played_[k]->started);
    lastEnd = std::max(lastEnd, played_[k]->ended);
  }
  const Clock::time_point dayEnd = Clock::now();
  if (dayEnded_) dayStartSeconds_ += std::chrono::duration<double>(firstStart - *dayEnded_).count();
  daySpanSeconds_ += std::chrono::duration<double>(lastEnd - firstStart).count();
  dayTailSeconds_ += std::chrono::duration<double>(dayEnd - lastEnd).count();
  dayEnded_ = dayEnd;
}

}  // namespace zo
