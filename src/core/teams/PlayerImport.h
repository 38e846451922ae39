#pragma once
// The player import (ZoImportPlayer): players of a team of another league folder copied into a
// team of the active league. The other folder is read through a session of its own (the
// active league's session keeps its league, teams and blocks throughout); the folder shown
// first is the data folder's seasons folder. Each chosen player is appended to the active
// league's player file as a new record and takes a free roster slot of the team by the
// import's own rule; each player and the team save after him are one league commit, so an
// import that stops keeps the players imported before it.
#include <memory>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"

namespace zo {

struct League;
struct PlayerRecord;
struct Session;
class RosterPrompt;

inline constexpr const char* kImportPlayersHeader = "Available Players         G   Ast  Reb  Ave";
inline constexpr long long kPlayerImportLimit = 32000;  // a record number above it is refused

// The last-name fix of older records: a player whose 20-character last name was never filled
// (marker not 11) of a season up to 2019 takes the trimmed 15-character one.
void FixImportedLastName(PlayerRecord& p);
// A player's list line: position abbreviation in 3, "Last, First" in 20, a blank, real-season
// games in 4, then assists, rebounds and points a game, each "#0.0" right-aligned in 5 (0.0
// without games).
std::string ImportPlayerLine(const PlayerRecord& p, const League& league);
// The import's free slot of `team` in block `side`: the lowest slot whose roster entry is 0,
// whose player has team number 0, is neither the team's nor released by it (team + 1000), or
// was released by it without replay-season games. 0: none.
int ImportRosterSlot(const Session& s, int side, int team);

// The roster window's "Import Players" before the import window opens: the roster-change
// warning, a free slot by the roster's own rule (else "This team is full!") and the team saved.
// True when the window may open.
bool PrepareRosterImport(Session& s, RosterPrompt& prompt, int side, int team);

struct ImportTeamRow {
  int team = 0;
  std::string text;  // "<season year> <city>"
};

struct ImportOutcome {
  int imported = 0;
  bool stopped = false;  // stopped by a full data base, a full roster or a failed save
};

class PlayerImport {
 public:
  // Into `team` of the league of `target` (shown in roster block `side`).
  PlayerImport(Session& target, int side, int team);
  ~PlayerImport();
  PlayerImport(const PlayerImport&) = delete;
  PlayerImport& operator=(const PlayerImport&) = delete;

  // "Import A Player To <city>".
  std::string Caption() const;
  // The folder the window shows first: the data folder's seasons folder.
  static std::string StartFolder();

  // Shows the teams of `folder` (none when it holds no league); a problem to show, or empty.
  std::string Browse(const std::string& folder);
  const std::string& folder() const { return folder_; }
  const std::vector<ImportTeamRow>& teams() const { return teams_; }
  // A click on a team: its players listed, in slot order.
  void ChooseTeam(int index);
  int sourceTeam() const { return sourceTeam_; }
  const std::vector<std::string>& players() const { return lines_; }

  // Imports the players of the listed rows `rows` (in list order) and tells the outcome.
  ImportOutcome Import(const std::vector<int>& rows, RosterPrompt& prompt, const CommitOptions& options = {});

 private:
  Session& target_;
  int side_;
  int team_;
  std::unique_ptr<Session> source_;
  std::string folder_;
  std::vector<ImportTeamRow> teams_;
  int sourceTeam_ = 0;
  std::vector<int> slots_;
  std::vector<std::string> lines_;
};

}  // namespace zo
