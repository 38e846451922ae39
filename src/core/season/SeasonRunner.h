#pragma once
// The scheduled-games run without a window: it plays the selected games of the league schedule
// one after another in the chooser's order, instantly, each with the post-game update. A game a
// human coaches (or a computer game to be watched on the game screen) ends the run, naming its
// entry, for the window to open the game screen.
//
// Same seed, same season: each game draws from its own stream, derived from the run's seed and
// its schedule entry, and starts from the same game state. The games of one day that share no
// team are independent: they may be played on several threads, each on its own copy of the
// session, and are committed in the chooser's order, a day's results in one league commit. A
// large league's day goes in parts of a bounded number of games (16, or two a thread), each
// part one commit, so a day of hundreds of games does not hold them all in memory; a game is
// always wholly in one commit.
//
// A day's commit is made on a commit thread while the next day is played and counted: the next
// day's games are loaded once the commit has applied the record files they read, its results
// are counted into a commit built on the day's (which sees the day's writes as made), and it is
// committed only after the day's commit has finished, so the league files are always at the
// end of a day. Every way out of the run waits for the commit under way first.
//
// The run's state is one value with named transitions; pause, cancel and exit are requests the
// runner takes between games (exit also between plays, when a game is followed).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/LeagueDamage.h"
#include "season/KeyPlay.h"
#include "season/PostGameUpdate.h"
#include "season/SeasonSelection.h"

namespace zo {

struct Game;
struct Session;
class FolderLock;
class LeagueCommit;
class ReadOverlay;
struct League;

enum class RunState {
  Idle,          // no run
  BetweenGames,  // choosing the next game
  InstantGame,   // an instant game under way
  Held,          // the followed game is held at a key play
  HumanGame,     // a human or watched game on the game screen: the run ends with it
  Halted,        // paused or stopped by the TBD check: no game starts by itself
  Over,          // all played, cancelled or left with Exit
};

enum class RunEvent {
  Start,        // a play command
  GameStarted,  // an instant game begins
  HumanGameStarted,
  GameEnded,
  Hold,         // a key play holds the followed game
  Release,      // Continue, Next, Finish or the countdown
  Join,         // the held game is taken over on the game screen
  Pause,
  Cancel,
  Exit,         // the now-playing frame's Exit: the held game is abandoned
  TbdStop,
  NothingLeft,
};

const char* RunStateName(RunState state);
// The state after `event`; empty when the event does not apply in `from`.
std::optional<RunState> RunTransition(RunState from, RunEvent event);

// The seed of a game's stream: the run's seed mixed with the entry's record number, date and
// teams. `purpose` tells the game's own stream (0) from its update's (1).
std::uint64_t GameSeed(std::uint64_t runSeed, int index, const ScheduleGameRecord& entry, int purpose = 0);

enum class RunEnd {
  NothingSelected,  // "No games are marked to play"
  AllPlayed,        // "All requested games have been played."
  Paused,
  Cancelled,
  TbdStop,
  HumanGame,        // `entry` needs the game screen
  Joined,           // Join during a hold: the followed game, under way, goes on on the game screen
  Exited,           // Exit during a hold: that game is abandoned
  Failed,           // a file could not be read or written; `message` says which
};

// The title of a run stopped because its league folder was deleted or moved away.
inline constexpr const char* kLeagueFolderGoneTitle = "League folder gone";
// The title of a run refused because a file of the league is damaged: kLeagueFilesGoneTitle
// (data/LeagueDamage.h).
// The title of a run refused because another run is playing the same league.
inline constexpr const char* kLeagueInUseTitle = "League in use";

struct SeasonRunResult {
  RunEnd end = RunEnd::AllPlayed;
  int played = 0;
  int entry = 0;  // the human or watched game, or the abandoned one
  std::string title, message;  // what the window shows
  // Wall time spent playing the games, counting their results and committing the days. On
  // several threads a day's games are counted while the rest are played: `playSeconds` is the
  // time the run waited for a game or played one itself, `countSeconds` the rest of the day.
  // `commitSeconds` is the time the run waited for commits; `commitThreadSeconds` the time the
  // commits took on their thread, mostly while the next day was played and counted.
  double playSeconds = 0, countSeconds = 0, commitSeconds = 0, commitThreadSeconds = 0;
  // Days whose games were loaded over the day before's writes while its commit was under way.
  int daysLoadedOverCommit = 0;
  // Games the run's own thread played (on one thread: all of them).
  int runThreadGames = 0;
  // Every game's wall time on the thread that played it, added up; and, day by day, the longer
  // of the day's longest game and its games' time shared among the day's threads, added up. A
  // day's games start only once the day before is counted, so the run takes no less than that
  // floor however quickly it counts.
  double gameSeconds = 0, dayFloorSeconds = 0;
  // The same games' processor time on their threads: below `gameSeconds` by what they waited
  // for a core (more threads than free cores), above one job's by what they lost to each other
  // (caches, memory, cores the host shares).
  double gameProcessorSeconds = 0;
  // Day by day, added up: the day's games' wall times laid back to back on its threads in the
  // order they were taken, each on the first thread free. Between the floor and the span: what
  // the games' order costs over the floor, and the span above it what the threads waited
  // between games.
  double dayPackedSeconds = 0;
  // Of `gameSeconds`, the games alone: each game's load and play, without the parts of its
  // update built on its thread (the film, the box score text, its own steps).
  double gameAloneSeconds = 0;
  // Day by day, added up: the wall time from the day's first game's start to its last game's
  // end (`daySpanSeconds`); from then until its commit was handed to the commit thread
  // (`dayTailSeconds`: what the run's thread counted, sealed and waited for, the day before's
  // commit included, while no game was played); and from that hand-over to the next day's first
  // game's start (`dayStartSeconds`: the next day chosen, the workers woken and synced).
  double daySpanSeconds = 0, dayTailSeconds = 0, dayStartSeconds = 0;
};

// What the window (or the command-line program) hears of the run. Called on the thread that
// runs the games.
class SeasonObserver {
 public:
  virtual ~SeasonObserver() = default;
  virtual void Progress(int done, int selected) {}
  virtual void GamePlayed(const Session& s, int entry) {}
  // True to follow instant games play by play (one at a time): `KeyPlay` is asked after each.
  virtual bool FollowsGames() const { return false; }
  // Each play of a followed game, once its narration is written and before the key-play
  // decision: what the now-playing frame shows. Called on the game's thread.
  virtual void PlayShown(const Session& s) {}
  // A key play of the followed game holds it: the call waits until its owner releases the hold
  // (Continue, Next, Finish, Exit through the runner's requests). Not called for plays that
  // do not stop.
  virtual void KeyPlay(Session& s, const KeyPlayDecision& decision) {}
};

struct SeasonRunOptions {
  std::uint64_t seed = 1;
  int jobs = 1;           // threads for a day's independent games
  // The post-game steps (every one built), the commit options, the box date.
  PostGameOptions update = [] {
    PostGameOptions o;
    o.steps = DefaultPostGameSteps();
    return o;
  }();
  bool dayCommit = true;  // a day's games in one league commit
  // The parts of a game's update that read only the game, its rosters and its two teams (the
  // film, the box score text) built on the thread that played it; false (tests): all of the
  // update on the run's thread, as a game screen counts a game.
  bool gameLocalOnWorkers = true;
  // Tests: the day commit (1 = the run's first) that the fault injection of `update.commit`
  // stops; 0 = every commit.
  int faultyCommit = 0;
  // Tests: a day's commit, once the next day may be counted over it (its mark written and,
  // when the next day's loads have no overlay of it, the files they read applied), waits until
  // the run waits for it, so the next day is always counted while the rest of it is written.
  bool holdCommits = false;
  // Tests: a day's commit writes nothing until the next day's games are all played (or the run
  // waits for it before), so those games load while the files are still the day before's.
  bool commitsAfterNextDayPlayed = false;
  // Tests: on a day whose every game has a thread of its own, its first game ends only once the
  // others have, so the games end in another order than the chooser's (they are counted in the
  // chooser's all the same).
  bool firstGameEndsLast = false;
  // The league folder's lock, taken by the caller before it opened the league (the command
  // line); the run takes its own when none is given.
  std::shared_ptr<const FolderLock> heldLock;
};

class SeasonRunner {
 public:
  SeasonRunner(Session& session, SeasonRunOptions options, SeasonObserver* observer = nullptr);
  ~SeasonRunner();

  // Plays the selected games until the run ends. The caller marks them "N" first.
  SeasonRunResult Run();

  // Requests, safe from any thread: acted on between games (Exit also between plays).
  void RequestPause() { pause_ = true; }
  void RequestCancel() { cancel_ = true; }
  void RequestExit() { exit_ = true; }
  // Join during a hold: the held play is finished, then the game under way becomes the
  // session's, both coaches human, and the run ends with it.
  void RequestJoin() { join_ = true; }
  // The followed game's frame: Next and Finish (Continue needs nothing here).
  NowPlayingFlags& FrameFlags() { return frame_; }

  RunState State() const { return state_.load(); }

 private:
  struct Worker;
  struct CommitInFlight;
  struct PlayedGame;
  class KeptThreads;
  // Run's games, days and stops.
  SeasonRunResult PlayRun();
  void Move(RunEvent event);
  // Waits until the day's commit under way has applied what the next games read; false (with
  // `result` set) when it failed before its mark. `beforeStop` runs before the run stops then.
  bool AwaitCommitReadable(SeasonRunResult& result, const std::function<void()>& beforeStop = {});
  // Waits for the day's commit under way to finish: empty, or why its results were not saved.
  // A CommitInterrupted of the fault injection is thrown again here.
  std::string FinishCommitInFlight();
  SeasonRunResult Stop(RunEnd end, std::string title, std::string message);
  // Empty while the league folder is the one the run opened (the same folder, not one put in
  // its place, still holding its team file); else why the run stops.
  std::string FolderGone() const;
  // Plays and counts a day's batch of games and hands its commit to the commit thread; false
  // (with `result` set) when the run stops. Its steps, in their order (SeasonRunDay.cpp):
  bool PlayBatch(const std::vector<int>& batch, SeasonRunResult& result);
  struct Batch;
  void MakeWorkers(std::size_t threads);
  void PrepareBatch(Batch& b);
  void StartBatchGames(Batch& b);
  bool AwaitDayBeforeCommit(Batch& b, SeasonRunResult& result);
  void OpenDayCommit(Batch& b);
  bool CountGame(Batch& b, std::size_t k, SeasonRunResult& result);
  bool SealDay(Batch& b, SeasonRunResult& result);
  void AddDayTimes(const Batch& b);
  bool HandDayToCommitThread(Batch& b, SeasonRunResult& result);
  void AddDaySpans(const Batch& b);
  // What the steps share: a worker's copy of what earlier games changed, the batch's next game
  // played on a worker's thread (its film, box score text and own steps built there, then
  // handed over) or on the run's, and a played game counted or stopped at.
  void SyncWorker(const Batch& b, Worker& w);
  bool PlayNext(Batch& b, Worker& w);
  bool PlayOwn(Batch& b);
  void PlayOnWorker(Batch& b, Worker& w, std::size_t k);
  void BuildGameLocalParts(const Batch& b, Worker& w, PlayedGame& p, std::size_t k);
  void HandOverGame(Worker& w, PlayedGame& p);
  void AdoptGame(Batch& b, std::size_t k);
  void StopAtHeldGame(Batch& b, std::size_t k, SeasonRunResult& result);

  Session& s_;
  SeasonRunOptions options_;
  SeasonObserver* observer_;
  std::atomic<RunState> state_{RunState::Idle};
  std::atomic<bool> pause_{false}, cancel_{false}, exit_{false}, join_{false};
  NowPlayingFlags frame_;
  std::vector<std::unique_ptr<Worker>> workers_;
  // The threads the days' games and the days' commits run on, kept from day to day.
  std::unique_ptr<KeptThreads> gameThreads_, commitThread_;
  std::unique_ptr<CommitInFlight> inFlight_;
  std::unique_ptr<Game> start_;
  std::vector<std::unique_ptr<PlayedGame>> played_;  // a batch's games, played and not yet counted
  std::vector<int> changedTeams_;
  // The league folder's identity (device and inode) as the run found it.
  std::uint64_t folderDevice_ = 0, folderInode_ = 0;
  bool folderKnown_ = false;
  int selected_ = 0, done_ = 0, dayCommits_ = 0, daysOverCommit_ = 0, runThreadGames_ = 0;
  // The last commit failed after its mark: the files are neither one day's end nor the other's
  // until the next commit finishes it, so the next day's loads wait for that.
  bool filesUnsettled_ = false;
  double playSeconds_ = 0, countSeconds_ = 0, commitSeconds_ = 0, commitThreadSeconds_ = 0;
  // The day before's wall time counting a game, and playing one (on several threads).
  double countPerGame_ = 0, gamesSeconds_ = 0;
  // SeasonRunResult::gameSeconds and dayFloorSeconds, added up day by day (unlike the two above).
  double allGamesSeconds_ = 0, dayFloorSeconds_ = 0, gamesAloneSeconds_ = 0;
  double gamesProcessorSeconds_ = 0, dayPackedSeconds_ = 0;
  double daySpanSeconds_ = 0, dayTailSeconds_ = 0, dayStartSeconds_ = 0;
  // When the last day's commit was handed over (none before the run's first day).
  std::optional<std::chrono::steady_clock::time_point> dayEnded_;
};

// Whether the run's thread plays a game itself at a day's start rather than wait for the first:
// when counting `games` games (`countPerGame` seconds each, as the day before took) is shorter
// than two rounds of games (`gameSeconds` each), the third round would be waited for. False
// without figures.
bool RunPlaysAtDayStart(std::size_t games, double countPerGame, double gameSeconds);

// A fingerprint of every file of a league folder (names and bytes, in name order): two runs
// that leave the same files give the same number. The league commit's finished journal and the
// old files its whole-file replacements keep under temporary names, both kept for the next commit
// to write over, are no league files and are left out.
std::uint64_t LeagueFingerprint(const std::string& folder);

// Opens a league for a run without a window: the settings, the era tables and the narration
// phrases as start-up loads them, then the league in `folder` (a finished journal applied
// first), its teams and its schedule, whose selected games (a stopped run's) are dropped in
// memory. No other league is read or written. Returns the reason it could not be opened, or
// empty; `notes` gets what is worth telling. A damaged league file is told to `tellDamage`
// (when given, else put in `notes`) before anything is written.
// A caller that runs the league (the command line) takes its lock (data/FolderLock.h) first:
// this finishes the league's journal, removes its temporary files and drops its selections,
// which are another run's while that run plays.
std::string OpenSeasonLeague(Session& s, const std::string& folder, std::vector<std::string>& notes,
                             const std::function<void(const std::string&)>& tellDamage = nullptr);

// What a run refused because another holds the league in `folder` says.
std::string LeagueInUseMessage(const std::string& folder);

// What a sealed day's commit writes into the files a game's load reads (`ZOTEAMS`, `ZOgameplan`,
// `ZOPLAYER`, `ZoDaily`), for the next day's games to load over while it is made; null when it
// replaces or removes one of them or writes past its end (a load would see the file's length
// change), or writes none of them. The files must be as the commit found them.
// The overlay reads the writes where the commit holds them, and keeps it.
std::shared_ptr<const ReadOverlay> DayLoadOverlay(std::shared_ptr<const LeagueCommit> commit, const League& league);
// The same over a commit the caller keeps while the overlay is read.
std::shared_ptr<const ReadOverlay> DayLoadOverlay(const LeagueCommit& commit, const League& league);
// Whether `file` is one of the league files a game's load reads (its teams, game plans, players
// and their daily records): a day's commit applies them first, and the next day's games wait
// only for them.
bool GameLoadReads(std::string_view file);

// Loads the schedule entry `index` into the session as an instant computer game, ready for the
// driver: date, kind, coaches, both teams, the game initialised and started.
void LoadInstantGame(Session& s, int index);

}  // namespace zo
