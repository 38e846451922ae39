#pragma once
// The roster window's commands that put players on a team or take them off it: Create Player,
// Copy Player, Delete Player, Release Player, Release All Players, Delete All Players and the
// trade to another league team. Each one works on the roster block shown (block, team and
// highlighted slot), asks its questions and makes every check before anything changes, and
// then hands all its writes to one league commit: the player records it writes or appends
// and the team save (both teams and the rules record for a trade). A stop at any moment
// leaves the league as it was or with the whole command made. When the commit fails before
// its mark, the blocks, team records and rules in memory are put back as they were, so the
// window never shows a change the files lack.
//
// A player has played when the games of his replay stat line (line 2) are not 0. Such a player
// never leaves the team's records: his record stays on the roster marked team + 1000 and a
// copy of him becomes a new free-agent record (team 999).
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/LeagueCommit.h"
#include "teams/RosterSession.h"

namespace zo {

struct Session;
struct PlayerRecord;
struct TeamRecord;
struct RosterBlock;

// The roster shown: its block, its team and the highlighted slot (0: none).
struct RosterMoveTarget {
  int side = 1;
  int team = 0;
  int selected = 0;
};

struct RosterMoveResult {
  bool changed = false;  // the league files and the block changed
  RosterRedraw redraw;
  int selected = -1;     // the highlighted slot afterwards; -1 keeps it
};

// Record numbers are signed 16-bit fields: a command that would need this record or a later
// one answers "Data base is full!" and changes nothing.
inline constexpr int kPlayerRecordLimit = 32000;
inline constexpr int kReleasedMark = 1000;  // team + 1000: released by that team after playing

// ---- the rules the commands share ----

bool HasPlayed(const PlayerRecord& p);
// The length of the league's player file in bytes (0 when there is none).
long long PlayerFileLength(const Session& s);
// The open roster slot of Create, Import and Draft: the lowest slot whose player is not the
// team's own and is neither released by it nor a free agent unless he has no replay games.
// 0: none.
int OpenRosterSlot(const Session& s, int side, int team);
// The empty roster entry of Copy: the lowest slot whose entry in the team's roster is 0. 0: none.
int EmptyRosterEntry(const TeamRecord& t);
// Create's record number: the lowest record at team 0 scanning down from
// Int(length / 1500 + 0.5) + 1, else that number.
long long CreateRecordNumber(const Session& s);
// The record a new copy is appended as: Int(length / 1500 + 0.5) + 1 (Copy) or
// Int(length / 1500 + 0.9) + 1 (Release, Delete All and Trade).
long long CopyRecordNumber(long long fileLength);
long long FreeAgentRecordNumber(long long fileLength);
// Whether the player file has room for `copies` more free agents' records: told, false, when it
// is full or cannot be read. No copies reads nothing.
bool PlayerFileHasRoom(const Session& s, RosterPrompt& prompt, long long copies);

// The once-an-edition warning before a league roster change: true to go on.
bool RosterChangeAllowed(Session& s, RosterPrompt& prompt);

// ---- the commands (`options` lets tests stop the commit part-way) ----

RosterMoveResult CreatePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                              const CommitOptions& options = {});
RosterMoveResult CopyPlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                            const CommitOptions& options = {});
RosterMoveResult DeletePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                              const CommitOptions& options = {});
RosterMoveResult ReleasePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                               const CommitOptions& options = {});
RosterMoveResult ReleaseAllPlayers(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                                   const CommitOptions& options = {});
RosterMoveResult DeleteAllPlayers(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target,
                                  const CommitOptions& options = {});

// "Create Fictional Player(s)": how many players the generator may make for the team (its
// empty roster entries), and the team save once its window has closed.
int FictionRosterRoom(const TeamRecord& t);
RosterMoveResult SaveAfterFiction(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target);

// ---- the trade ----

// "Trade Player": the warning and the highlight; true to show the trade dialog.
bool TradeAllowed(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target);

struct TradeDialogContents {
  std::string question;      // "Trade <name> to what team?" (also the dialog's caption)
  std::string tradeCaption;  // "Trade <name>"
  // The other league teams by city as stored (character codes): team number and trimmed city.
  std::vector<std::pair<int, std::string>> teams;
};
TradeDialogContents TradeContents(const Session& s, const RosterMoveTarget& target);

enum class TradeOutcome {
  Traded,  // the dialog closes
  Stay,    // nothing moved; the dialog stays open
};
// The trade button with `destination` chosen (0: none). The destination is loaded into roster
// block 2 (3 when the roster shows block 2); the roster's block keeps its team.
TradeOutcome TradePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& target, int destination,
                         const CommitOptions& options = {});

// ---- the trade's steps (the trade of several players at once makes them too) ----

inline constexpr const char* kNoNewTeam = "You must select a new team!";
inline constexpr const char* kNoTeamSelected = "No team selected!";
inline constexpr const char* kResetQuestion = "Reset statistics to zero with his new team?";

// The block the destination is loaded in: 2, or 3 when the roster shows block 2.
int TradeBlock(int side);
// "<city> has a full roster!"
std::string FullRosterMessage(const Session& s, int destination);
// The slots of the destination's block (its team loaded) a traded player may take, lowest
// first: any whose player is neither the destination's own nor released by it after playing
// (team + 1000). `releasedWithoutGamesCount` also counts those released players whose replay
// games are 0. The trade first asks for room without them, then takes the slot with them.
std::vector<int> TradeRoomSlots(const RosterBlock& dest, int destination, bool releasedWithoutGamesCount);

struct TradeMove {
  int side = 1, source = 0, slot = 0;   // the player's block, team and slot
  int to = 2, destination = 0, target = 0;  // the destination's block, team and the slot he takes
  long long number = 0;  // his new record
  bool reset = false;    // his replay statistics start at zero there
};
// One player's move: his depth chart, lineups and rotation plan go; he becomes record `number`
// of the destination in its slot `target`; his old record stays with the old team marked
// team + 1000 when he has played and keeps his statistics there, else it is freed (team 0,
// written into `commit` at once).
void MoveTradedPlayer(Session& s, const TradeMove& move, LeagueCommit& commit);
// The trade's last writes: both team saves (the destination's first, which writes the new
// records) and the rules with the player-file check marker cleared. The refusal's message, or
// nothing.
std::optional<std::string> AddTradeSaves(Session& s, int side, int source, int to, int destination,
                                         LeagueCommit& commit);

}  // namespace zo
