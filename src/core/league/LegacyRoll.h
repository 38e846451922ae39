#pragma once
// The roll of a finished season into the next season's league folder, without a window.
//
// The new league is built whole in a working session on a hidden folder beside its final
// place (".<leaf>-NNN.roll~"): the played league's files copied there, the rookie draft order,
// the free-agent merge, the new year and ages, the retirements, the rookies, the teams' coaching
// defaults and development, the emptied season, the limits pass and the shuffled schedule. Then
// one rename puts it in place, one write gives the old league its season-number fields, and the
// new league is opened. The old folder is otherwise only read: a failure or a Cancel before the
// rename leaves the old league active and unchanged and removes the working folder.
//
// Not built yet: the roll window, the general manager's dashboard at the end.
#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/RulesRecord.h"
#include "league/NewSeason.h"

namespace zo {

struct PlayerRecord;
struct TeamRecord;
struct Session;

inline constexpr const char* kLegacyRollTitle = "Legacy Roll Tool";

struct LegacyRollOptions {
  NewSeasonOptions Season;  // retirements, rookie source, draft rounds
  // The write of the old league's season-number fields (tests stop it part-way).
  CommitOptions OldRulesCommit;
};

enum class LegacyRollOutcome {
  Rolled,
  Refused,    // nothing was written; Message says why
  Cancelled,  // stopped through the progress callback: nothing changed
  Failed,     // a file could not be read or written: the old league stays active and unchanged
};

struct LegacyRollResult {
  LegacyRollOutcome Outcome = LegacyRollOutcome::Refused;
  std::string Message;
  std::string Title;
  std::string NewLeagueFolder;  // ending in '/'
  std::string NewLeagueName;
  int NewSeasonNumber = 0;
  int NewSeasonYear = 0;
  int Retired = 0;
  int Rookies = 0;
  std::vector<std::string> Notes;
};

// Called at each step with its number (1..steps) and caption; returning false cancels the
// roll, which is possible until the new league is moved into place.
using LegacyRollProgress = std::function<bool(int step, int steps, const std::string& caption)>;

// The whole roll of the session's active league (its regular-season folder). Never throws.
LegacyRollResult RollLeague(Session& session, const LegacyRollOptions& options,
                            const LegacyRollProgress& progress = {});

// ---- pieces the roll and the tests use ----

// The league's place in its chain of rolls: 1 unless the marker is 111 and the number 1 or more.
int LegacySeasonNumberOf(const RulesRecord& rules);

// The new folder's leaf: a trailing "-NNN" replaced by the new season's number in three digits
// (more when it needs them), else "-NNN" appended.
std::string RolledFolderLeaf(const std::string& leaf, int newSeasonNumber);
// The new league name: the old one trimmed, a trailing three-digit number (after a blank)
// replaced by the new number, else " NNN" appended; a name that would pass 30 characters is cut
// before its number, so the number stays.
std::string RolledLeagueName(const std::string& name, int newSeasonNumber);

// The free-agent merge: every free agent (team 999) with real games whose key (first name, last
// name, age) matches a team copy takes that copy's roster place when the copy is available to
// month 12, otherwise the copy leaves with its real games set to 0. `players` is indexed by
// record number (element 0 unused); `teams` by team number 1..720. A free agent whose record
// number does not fit a roster entry (above 32,767) takes no roster place. Linear: one key map.
void MergeFreeAgents(std::vector<PlayerRecord>& players, int count, std::vector<TeamRecord>& teams);

// The limits pass on one record: made shots within their attempts' shares, the inside
// percentage, the positional defense ratings and the base ratings; marks the defense ratings set.
void ApplyRollLimits(PlayerRecord& player);

}  // namespace zo
