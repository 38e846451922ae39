#pragma once
// The draft as the draft window runs it, without the window: the pool, the pick on the clock,
// the round-by-round loop in which computer general managers choose until a human's pick or
// the end, and the user's own pick. The window shows what the observer is told; between
// computer picks it may ask the loop to stop (its event loop runs in `StopRequested`).
#include <cstdint>
#include <optional>
#include <string>

#include "data/LeagueCommit.h"
#include "league/DraftPick.h"
#include "league/DraftPool.h"
#include "league/DraftState.h"

namespace zo {

struct Session;

inline constexpr const char* kDraftCompleteMessage = "Round-By-Round Draft Is Complete!";
inline constexpr const char* kFreeAgentsDepletedMessage = "Round-By-Round Draft Is Complete (Free agents depleted).";
inline constexpr const char* kNoRoundsMessage =
    "You must specify the number of rounds and drafting order for a round by round draft.";
inline constexpr const char* kNoDraftTeamMessage = "You must specify a team!";
inline constexpr const char* kNoDraftPlayerMessage = "You must specify a player!";

struct DraftObserver {
  virtual ~DraftObserver() = default;
  // The round being scanned for the pick on the clock ("Round:" and its number).
  virtual void Scanning(int round) {}
  // A computer pick made: the pick, the player, and whether he joined the team (a full team's
  // pick is made with the player left a free agent).
  virtual void PickMade(const DraftClock& pick, int player, bool joined) {}
  // Asked before each computer pick; true ends the loop there.
  virtual bool StopRequested() { return false; }
};

enum class DraftStop {
  HumanOnTheClock,     // a human general manager's pick: the user chooses and drafts
  Complete,            // no open pick
  FreeAgentsDepleted,  // the computer found no player
  Stopped,             // the observer asked
};

// The message the window shows for a stop ("" for a human's pick and a stop asked for).
const char* DraftStopMessage(DraftStop stop);

// The stream of one computer pick: derived from the draft's seed and the pick (round and pick
// number), so a pick comes out the same whatever ran before it in this process, and a draft
// stopped part-way and resumed from its files makes the same picks as one run through.
std::uint64_t DraftPickSeed(std::uint64_t draftSeed, int round, int pick);

class DraftSession {
 public:
  // The draft's seed is the one given, else the one kept with the draft in its files, else one
  // drawn from the session's stream (two draws) at the first activation. It is kept with the
  // draft by the commit of the first pick made on it (DraftSettingsBlock::DraftSeedMarker), so
  // a draft stopped and resumed, from the window or not, makes the picks of one run through.
  explicit DraftSession(Session& s, CommitOptions options = {}, std::optional<std::uint64_t> seed = std::nullopt);

  // The window made active: the draft files read, their options made sound, the pool built
  // when it is not, the seed settled.
  void Activate();
  // The window left with "Exit": the options saved; the pool is built again next time.
  void Exit();

  // "Continue Draft": computer picks in order until a human's pick, the end, no free agent left
  // or a stop asked for. The pick on the clock stays in `clock()`. Each computer pick draws
  // from its own stream (DraftPickSeed); the session's stream is left as it was.
  DraftStop Continue(DraftObserver* observer = nullptr);

  // "&Draft" with `player` for `team` (the manual draft's chosen team; round by round the team
  // on the clock). Round by round: with no pick on the clock the player joins `team` all the
  // same, in no pick and no log, and the return says how to set up the draft; otherwise the
  // player is signed at that pick and the loop goes on (its stop in `*stop`).
  // A full team's pick is recorded with the player left a free agent and the loop goes on
  // likewise; the return is then "This team is full!", shown before the stop's own message.
  // Manual: signed and logged. Returns the message to show ("" when none).
  std::string Draft(int team, int player, DraftObserver* observer = nullptr, DraftStop* stop = nullptr);

  // "Computer Suggest" for a team, from the session's stream.
  int Suggest(int team) { return ComputerSuggestPlayer(s_, pool_, team); }

  DraftPool& pool() { return pool_; }
  const DraftClock& clock() const { return clock_; }
  // Settled by the first activation.
  std::uint64_t seed() const { return seed_.value_or(0); }

 private:
  // Whether the picks' commits must keep the seed with the draft: it is put into the session's
  // draft settings first.
  bool SeedToKeep();

  Session& s_;
  CommitOptions options_;
  std::optional<std::uint64_t> given_;
  std::optional<std::uint64_t> seed_;
  bool seedKept_ = false;  // the draft's files hold seed_
  DraftPool pool_;
  DraftClock clock_;
};

}  // namespace zo
