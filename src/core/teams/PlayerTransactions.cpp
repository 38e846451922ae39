/*
 * Creates, deletes and releases players of one team and saves or reloads that team. Each action
 * checks its arguments and the session state, then talks to the user through RosterPrompt. Delete,
 * release and save share one path: a RosterUndo is set up, MakeRosterCommit runs a lambda that
 * changes the session and adds the team's save step, and the team is reloaded after a full commit.
 * While a game session is open, none of them changes or saves the roster.
 */
#include "teams/PlayerTransactions.h"

#include <exception>
#include <string>

#include "data/NumText.h"
#include "data/LeagueTables.h"
#include "data/PlayerStatReset.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "teams/RosterBooks.h"
#include "teams/RosterMoves.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kTeamFull = "This team is full!";
constexpr const char* kDataBaseFull = "Data base is full!";

bool ValidTeam(int team) { return team >= 1 && team <= kLeagueTeamSlots; }
bool ValidSide(int side) { return side >= 1 && side <= 3; }
bool ValidSlot(int slot) { return slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot; }

// The listed player of `slot`: one of the team's own with a record.
bool OwnPlayer(const Session& s, int side, int team, int slot) {
  // The ranges are tested first because side and slot index the arrays on the next line.
  if (!ValidTeam(team) || !ValidSide(side) || !ValidSlot(slot)) return false;
  const PlayerRecord& p = s.Rosters[At(side)][slot];
  return p.TeamNumber == team && p.RecordNumber > 0;
}

std::string FullName(const PlayerRecord& p) { return RTrim(p.FirstName) + " " + RTrim(p.LastName); }

}  // namespace

// Scans downward and overwrites `found`, so the lowest usable slot wins; 0 means none. With own
// players in slots 1 to 12, a released player with games in 13 and the rest empty, the result is
// 14.
int FindFreeRosterSlot(const Session& s, int side, int team) {
  if (!ValidSide(side)) return 0;
  const RosterBlock& block = s.Rosters[At(side)];
  int found = 0;
  for (int slot = RosterBlock::kLastSlot; slot >= RosterBlock::kFirstSlot; --slot) {
    const PlayerRecord& p = block[slot];
    const bool own = p.TeamNumber == team;
    // A player who has left but has games keeps his slot, so that a new player doesn't overwrite
    // him. Without games his slot may be reused.
    const bool keptWithGames = (p.TeamNumber == team + kReleasedMark || p.TeamNumber == kFreeAgentTeam) && HasPlayed(p);
    if (!own && !keptWithGames) found = slot;
  }
  return found;
}

// Returns the new player's slot, or 0 when refused. The slot is looked for before a record number
// is requested, so a full team is turned away first.
int CreateTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team) {
  if (!ValidTeam(team) || !ValidSide(side) || s.game.GameSessionOpen) return 0;
  if (Trim(s.league.TeamTable[At(team)].DraftType) == "D") {
    prompt.Tell("You can't create players for a draft team!", "Invalid Choice!", MessageKind::Warning);
    return 0;
  }
  const int slot = FindFreeRosterSlot(s, side, team);
  if (slot == 0) {
    prompt.Tell(kTeamFull, kTeamFull, MessageKind::Warning);
    return 0;
  }
  long long record = 0;
  try {
    record = CreateRecordNumber(s);
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
    return 0;
  }
  // Record numbers are 16-bit fields, as for the roster's Create.
  if (record >= kPlayerRecordLimit) {
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return 0;
  }
  StartNewPlayer(s, side, team, slot, record);
  return slot;
}

// Returns true once the deletion is accepted, even if the reload afterwards fails; ReloadTeam
// reports that failure itself.
bool DeleteTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team, int slot,
                             const CommitOptions& options) {
  if (!OwnPlayer(s, side, team, slot) || s.game.GameSessionOpen) return false;
  PlayerRecord& p = s.Rosters[At(side)][slot];
  // Players with games are turned away here, whereas ReleaseTransactionPlayer accepts them.
  if (HasPlayed(p)) {
    const std::string name = RTrim(p.ShortName);
    prompt.Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!",
                MessageKind::Warning);
    return false;
  }
  const std::string question = "Delete " + FullName(p) + "?";
  if (!prompt.Ask(question, question, true)) return false;
  // Set up before the lambda runs, because the lambda changes the session's roster and team table
  // in place.
  RosterUndo undo(s, {side}, {team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    // Cleared before the record is handed to WriteRecord, so that the record passed on no longer
    // belongs to the team.
    p.TeamNumber = 0;
    commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, p);
    // The team table counts from 0 and the block from 1, so slot 1 is entry 0.
    s.league.TeamTable[At(team)].Roster[At(slot - 1)] = 0;
    s.SideTeams[At(side)] = team;
    return AddTeamSaveStep(s, side, team, commit);
  });
  // There are three outcomes. No means the deletion didn't happen; Yes reloads the team from the
  // files; the remaining one counts as done but skips the reload, since the files don't hold the
  // change yet.
  if (made == CommitMade::No) return false;
  if (made == CommitMade::Yes) ReloadTeam(s, prompt, side, team);
  return true;
}

// Unlike deletion, a slot without an own player brings a message instead of a silent refusal.
bool ReleaseTransactionPlayer(Session& s, RosterPrompt& prompt, int side, int team, int slot,
                              const CommitOptions& options) {
  if (!OwnPlayer(s, side, team, slot)) {
    prompt.Tell("You must highlight a player to release!", "No player highlighted!", MessageKind::Warning);
    return false;
  }
  if (s.game.GameSessionOpen) return false;
  const PlayerRecord& p = s.Rosters[At(side)][slot];
  const std::string question = "Release " + FullName(p) + "?";
  if (!prompt.Ask(question, question, true)) return false;
  // A player with games needs room for one more record, one without needs none. This is settled
  // before the undo and the commit, while nothing has been changed.
  if (!PlayerFileHasRoom(s, prompt, HasPlayed(p) ? 1 : 0)) return false;
  RosterUndo undo(s, {side}, {team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    LeaveTeam(s, side, team, slot, true, commit);
    s.SideTeams[At(side)] = team;
    return AddTeamSaveStep(s, side, team, commit);
  });
  if (made == CommitMade::No) return false;
  if (made == CommitMade::Yes) ReloadTeam(s, prompt, side, team);
  return true;
}

bool SaveAndReloadTeam(Session& s, RosterPrompt& prompt, int side, int team, const CommitOptions& options) {
  if (!ValidSide(side)) return false;
  if (!ValidTeam(team)) return true;  // no team shown yet: nothing to save
  // With a game session open the team is reloaded without being saved.
  if (s.game.GameSessionOpen) return ReloadTeam(s, prompt, side, team);
  RosterUndo undo(s, {side}, {team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    s.SideTeams[At(side)] = team;
    return AddTeamSaveStep(s, side, team, commit);
  });
  if (made == CommitMade::No) return false;
  // A commit stopped past its mark is not on the files yet: the block holds what it leaves.
  if (made == CommitMade::Yes) return ReloadTeam(s, prompt, side, team);
  return true;
}

// Exceptions from loading end here as a message and false, so the callers above need no handler of
// their own.
bool ReloadTeam(Session& s, RosterPrompt& prompt, int side, int team) {
  if (!ValidSide(side) || !ValidTeam(team)) return false;
  try {
    // Set before LoadTeam, so the side already names its team while the load runs.
    s.SideTeams[At(side)] = team;
    LoadTeam(s, side, team);
    return true;
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The team could not be read: ") + e.what(), "", MessageKind::Failure);
    return false;
  }
}

}  // namespace zo
