#pragma once
// The books every command that puts a player on a team or takes him off keeps, whichever
// window runs it (the roster's commands, the transactions window, the player import): what a
// command may change in memory and puts back when its commit fails before the mark, the one
// league commit that carries its record writes with the team save after them, a new player's
// first values and a player's leaving of the team. The free-slot rules are each window's own.
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/League.h"
#include "data/RosterBlock.h"

namespace zo {

struct Session;
class RosterPrompt;

// What a command may change in memory: roster blocks, team records, the loaded-record table,
// the block's team numbers, the rules and the front-page flag.
class RosterUndo {
 public:
  RosterUndo(Session& s, std::initializer_list<int> sides, std::initializer_list<int> teams);
  void Restore();

 private:
  Session& s_;
  std::vector<std::pair<int, RosterBlock>> blocks_;
  std::vector<std::pair<int, TeamRecord>> teams_;
  std::array<std::array<std::int16_t, RosterBlock::kSlots>, 4> loaded_;
  std::array<int, 4> sideTeams_;
  RulesRecord rules_;
  bool rebuildNews_;
};

enum class CommitMade {
  No,      // nothing changed: the memory is as before and the user has been told why
  Yes,     // the commit is made
  Marked,  // the commit stopped past its mark: opening the league finishes it
};

// Builds a command's writes into one commit of the league folder and makes it. `build` returns
// a refusal's message (nothing is written, the memory is put back) or nothing.
CommitMade MakeRosterCommit(Session& s, RosterPrompt& prompt, RosterUndo& undo, const CommitOptions& options,
                            const std::function<std::optional<std::string>(LeagueCommit&)>& build);

// The team save as a step of a commit: the refusal's message, or nothing.
std::optional<std::string> AddTeamSaveStep(Session& s, int side, int team, LeagueCommit& commit);

// A leaving player's depth chart and rotation plan.
void ClearPlayingPlan(PlayerRecord& p);

// How a leaving player's original team is filled when it is not yet (a player put into the
// block since its load): the team's number as digits (the roster's own commands), or its
// trimmed abbreviation as the team load fills it (Release Multiple Players).
enum class OriginalTeamFill { TeamNumber, Abbreviation };

// The leaving step for the player in `slot` of block `side`: his depth chart and rotation plan
// go; a player who has played gets a free-agent copy appended (record Int(length / 1500 + 0.9)
// + 1) and keeps his record on the team marked team + 1000; one who has not leaves the roster
// with his record rewritten as a free agent (release) or as nobody's (delete).
void LeaveTeam(Session& s, int side, int team, int slot, bool release, LeagueCommit& commit,
               OriginalTeamFill fill = OriginalTeamFill::TeamNumber);

// A new player in `slot` of block `side` for `team` as record `record`: a cleared record (not
// the slot's last occupant) named "Noname", 6 feet, of the team's season and sex, on the roster
// the whole season (1 September to 31 August), with an empty daily record; the team's roster
// entry names the record.
void StartNewPlayer(Session& s, int side, int team, int slot, long long record);

}  // namespace zo
