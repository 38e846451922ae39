#pragma once
// The bulk replay test, a developer tool: the league's season played a number of times, each
// time from a freshly reset league, and the teams' averages over the replays finished so far
// written to `BulkReplay.csv` in the league folder after every replay.
//
// It wipes the league's statistics, so the window and the command-line program offer it only
// to developers (ZO_DEVELOPER=1).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "league/LeagueReset.h"
#include "season/SeasonRunner.h"

namespace zo {

struct League;
struct Session;

inline constexpr const char* kBulkReplayFile = "BulkReplay.csv";
inline constexpr int kBulkReplayMax = 99;

// The sums over the replays, by team number (0..720); statistics by side: [0] the team's own
// totals, [1] its opponents'.
struct BulkReplayTotals {
  static constexpr std::size_t kTeams = 721;
  std::array<std::int32_t, kTeams> BulkSeasons{}, BulkGames{}, BulkWins{}, BulkLosses{};
  std::array<std::array<std::int32_t, 2>, kTeams> BulkFieldGoalsAttempted{}, BulkFieldGoalsMade{},
      BulkThreesAttempted{}, BulkThreesMade{}, BulkFreeThrowsMade{}, BulkTurnovers{};
};

// Adds one season (the team table as the replay left it) to the sums: every team 1..720 in the
// league.
void AddBulkSeason(const League& league, BulkReplayTotals& totals);
// The file's text: the heading, then a line per league team in team-number order. A team
// without games over the replays shows 0.0 in its per-game fields.
std::string BulkReplayCsv(const League& league, const BulkReplayTotals& totals);

// What the window and the command-line program show.
std::string BulkReplayQuestion(int replays);           // "Run 5 Replays?"
std::string BulkCompletedText(int completed);          // "Bulk Completed: 3"
std::string BulkReplayDoneMessage(int replays, const std::string& leagueFolder);

// What the developer panel (or the command-line program) hears of a bulk run. Called on the
// thread that runs it.
class BulkReplayObserver {
 public:
  virtual ~BulkReplayObserver() = default;
  // Replay `replay` of `replays` has played `done` of its `selected` games.
  virtual void Progress(int replay, int replays, int done, int selected) {}
  // `completed` replays are finished and in the file.
  virtual void ReplayDone(int completed, int replays) {}
  // Polled between games: true stops the run after the day under way. The replay under way is
  // then left out of the file, which keeps the replays finished before it.
  virtual bool CancelRequested() const { return false; }
};

struct BulkReplayOptions {
  int replays = 1;
  // Replay k plays with the seed `run.seed + k - 1`, so a seeded bulk run is the same each time.
  SeasonRunOptions run;
  LeagueResetChoices reset;
  CommitOptions commit;
};

enum class BulkReplayEnd {
  Done,
  Cancelled,
  Stopped,  // a replay could not be played through (a coached game, an undecided team)
  Failed,   // a file could not be read or written
};

struct BulkReplayResult {
  BulkReplayEnd end = BulkReplayEnd::Done;
  int completed = 0;
  std::string message;  // what to show
};

// Runs the bulk replay on the open league (its teams and schedule loaded). Computer games are
// played instantly whatever the settings say.
BulkReplayResult RunBulkReplay(Session& s, const BulkReplayOptions& options, BulkReplayObserver* observer = nullptr);

}  // namespace zo
