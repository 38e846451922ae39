// A season run's loop over its days and its ways out: the day's commit waited for, the stops
// and what they save, and the run's checks of its league folder. A day's games are played in
// SeasonRunDay.cpp.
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
#include "data/LeagueDamage.h"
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

using namespace season_run;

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

}  // namespace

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
  // A damaged league file: a day played on it would save what was read from it over the
  // league's other files (a cut player file empties the rosters of the players it lost).
  if (std::string gone = DamagedLeagueMessage(league); !gone.empty()) {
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
