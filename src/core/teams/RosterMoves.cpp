/*
 * Puts players on a league team, takes them off it and trades them between teams. A command first
 * checks its target, asks its questions and finds the roster slot and player record number it
 * needs. It then takes a RosterUndo of the blocks and teams it will touch and gives
 * MakeRosterCommit a step that changes them in memory and ends by adding the team save; the undo
 * must be taken before the change and the save added after it. The trade also loads the
 * destination into a second block, so it takes its undo earlier and restores it itself on each
 * exit before the commit. SaveAfterFiction stands apart: it calls SaveTeam directly, without undo
 * or commit step.
 */
#include "teams/RosterMoves.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NewTeamSlot.h"
#include "data/NumText.h"
#include "data/PlayerStatReset.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "teams/RosterBooks.h"

namespace zo {

namespace {

// Converts an index without checking it: a negative number becomes a huge index, so range checks
// have to come before the call.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr std::size_t kLength = PlayerRecord::kFileLength;
constexpr const char* kDataBaseFull = "Data base is full!";
constexpr const char* kTeamFull = "This team is full!";

bool ValidTeam(int team) { return team >= 1 && team <= kLeagueTeamSlots; }

// In a game session nothing saves the team, so these commands are not offered then.
bool Usable(const Session& s, const RosterMoveTarget& t) {
  return ValidTeam(t.team) && !s.game.GameSessionOpen && t.side >= 1 && t.side <= 3;
}
bool ValidSlot(int slot) { return slot >= RosterBlock::kFirstSlot && slot <= RosterBlock::kLastSlot; }

// The highlighted player, when he is one of the team's own: a highlight left on a player the
// team no longer lists (deleted, released, traded) counts as none.
bool OwnPlayerHighlighted(const Session& s, const RosterMoveTarget& t) {
  // These checks must precede the indexing below: with no highlight, selected is 0 and selected -
  // 1 would wrap to a huge index. The side is not checked here, so callers run Usable first.
  if (!ValidTeam(t.team) || !ValidSlot(t.selected)) return false;
  const PlayerRecord& p = s.Rosters[At(t.side)][t.selected];
  return s.league.TeamTable[At(t.team)].Roster[At(t.selected - 1)] != 0 && p.TeamNumber == t.team &&
         p.RecordNumber > 0;
}

// Copy takes any player the team's roster lists.
bool ListedPlayerHighlighted(const Session& s, const RosterMoveTarget& t) {
  // There is no TeamNumber test here, unlike in OwnPlayerHighlighted. A player marked team + 1000
  // whose roster entry is still set can therefore be copied, though not deleted, released or
  // traded.
  if (!ValidTeam(t.team) || !ValidSlot(t.selected)) return false;
  return s.league.TeamTable[At(t.team)].Roster[At(t.selected - 1)] != 0 &&
         s.Rosters[At(t.side)][t.selected].RecordNumber > 0;
}

// Shared body of Release All and Delete All; `release` picks the wording and is passed on to
// LeaveTeam for each player. Both ways need room for new records, because a player who has played
// gets a free-agent copy even under Delete All.
RosterMoveResult AllPlayersLeave(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t, bool release,
                                 const CommitOptions& options) {
  if (!Usable(s, t)) return {};
  const std::string city = Trim(s.league.TeamTable[At(t.team)].City);
  const std::string first = release ? "Release all " + city + " players to the free agent pool"
                                    : "Delete all " + city + " players";
  // Two separate confirmations are asked, and a no to either one returns before anything is
  // touched.
  if (!prompt.Ask(first + "?", first + "?", true)) return {};
  const std::string second = release ? "Please confirm! Release all " + city + " players to the free agent pool?"
                                     : "Please confirm! Delete all " + city + "? This is not reversible!";
  if (!prompt.Ask(second + "?", second + "?", true)) return {};

  const RosterBlock& block = s.Rosters[At(t.side)];
  // The slots are gathered before any player is moved, so the number of new records is known and
  // can be refused while the block is still unchanged.
  std::vector<int> leaving;
  int copies = 0;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    // Only players whose TeamNumber is exactly the team leave. Those already marked team + 1000
    // stay where they are.
    if (block[slot].TeamNumber != t.team) continue;
    leaving.push_back(slot);
    if (HasPlayed(block[slot])) ++copies;
  }
  if (leaving.empty()) return {};
  // The copies take consecutive numbers from the first new one, so the last is first + copies - 1.
  // With 31998 as the first, two copies end at 31999 and pass; three would need 32000 and are
  // refused.
  if (copies > 0 && FreeAgentRecordNumber(PlayerFileLength(s)) + copies - 1 >= kPlayerRecordLimit) {
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return {};
  }
  RosterUndo undo(s, {t.side}, {t.team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    for (int slot : leaving) LeaveTeam(s, t.side, t.team, slot, release, commit);
    return AddTeamSaveStep(s, t.side, t.team, commit);
  });
  if (made == CommitMade::No) return {};
  return {true, RosterRedraw::All(), 0};
}

// The record number `take` gives a new player; none, once told, when the player file cannot
// be read or is full.
template <class Take>
std::optional<long long> NewRecordNumber(RosterPrompt& prompt, Take&& take) {
  // `take` reads the player file and may throw, so it is called inside the try. Callers see one
  // empty result for both failures and need no message of their own.
  long long number = 0;
  try {
    number = take();
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
    return std::nullopt;
  }
  // The highest number given out is 31999, which keeps the later casts to std::int16_t from
  // overflowing.
  if (number >= kPlayerRecordLimit) {
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return std::nullopt;
  }
  return number;
}

}  // namespace

// ---- shared rules ----

bool HasPlayed(const PlayerRecord& p) { return p.Stats[1].Games != 0; }

// Opens the file afresh on each call, so the length is that of the file at this moment. Changes
// that so far exist only in the roster blocks are not counted.
long long PlayerFileLength(const Session& s) {
  const RecordFile file(LeagueFile(s.league, kPlayerFile), kLength);
  return static_cast<long long>(file.Length());
}

// Goes by the TeamNumber of the players in the block, not by the team's roster entries. For team
// 5, a slot holding 5 is taken; 1005 or a free agent is passed over if he has replay games and
// open if he has none; 0 or 1007 is open at once.
int OpenRosterSlot(const Session& s, int side, int team) {
  const RosterBlock& block = s.Rosters[At(side)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    if (p.TeamNumber == team) continue;
    const bool keepsPlace = p.TeamNumber == team + kReleasedMark || p.TeamNumber == kFreeAgentTeam;
    if (!keepsPlace || p.Stats[1].Games == 0) return slot;
  }
  return 0;
}

// Goes by the roster entries alone, so a released player whose entry is still set keeps his slot
// from being used, whatever his games. The slot returned is one above the index into Roster.
int EmptyRosterEntry(const TeamRecord& t) {
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot)
    if (t.Roster[At(slot - 1)] == 0) return slot;
  return 0;
}

long long CreateRecordNumber(const Session& s) {
  RecordFile file(LeagueFile(s.league, kPlayerFile), kLength);
  // One past the rounded record count, so the scan below has a place to end up when no existing
  // record is free.
  const long long n = file.Count(0.5) + 1;
  // Byte offset of the team number inside a stored record, looked up once and kept for later
  // calls.
  static const std::size_t at = static_cast<std::size_t>(LayoutOf<PlayerRecord>().Offset("TeamNumber"));
  // Read in runs of records; the lowest free one wins, record n (past the end) counting too.
  constexpr long long kRun = 256;
  std::vector<std::uint8_t> buf;
  // With n = 600 the runs cover records 1 to 256, 257 to 512 and 513 to 600, the last one holding
  // 88. Reading in runs keeps the buffer small and lets the search stop at the first free record.
  for (long long first = 1; first <= n; first += kRun) {
    const long long count = std::min(kRun, n - first + 1);
    // Zeroed before each read, so that bytes the read does not fill count as team 0 and nothing is
    // left over from the run before.
    buf.assign(static_cast<std::size_t>(count) * kLength, 0);
    file.ReadSlots(first, count, buf);
    // Brings a buffer that came back shorter up to full size again, because the scan below indexes
    // all `count` records.
    if (buf.size() < static_cast<std::size_t>(count) * kLength) buf.resize(static_cast<std::size_t>(count) * kLength, 0);
    for (long long i = 0; i < count; ++i) {
      // The team number is tested as two raw bytes; both being 0 means team 0 in either byte
      // order, so no record has to be decoded.
      const std::uint8_t* team = buf.data() + static_cast<std::size_t>(i) * kLength + at;
      if (team[0] == 0 && team[1] == 0) return first + i;
    }
  }
  return std::max(1LL, n);
}

// The 0.5 rounds a broken last record to the nearest whole one. A file 10.2 records long counts as
// 10, so the copy becomes record 11; one 10.6 long counts as 11 and gives 12.
long long CopyRecordNumber(long long fileLength) {
  return RecordCount(static_cast<std::uint64_t>(fileLength), kLength, 0.5) + 1;
}

// The 0.9 counts a broken last record as soon as a tenth of it is there. A file 10.2 records long
// counts as 11 and gives 12, where CopyRecordNumber gives 11; the two agree when the length is a
// whole number of records.
long long FreeAgentRecordNumber(long long fileLength) {
  return RecordCount(static_cast<std::uint64_t>(fileLength), kLength, 0.9) + 1;
}

// Sums up as AllPlayersLeave does: the last of the `copies` consecutive numbers has to stay below
// the limit. A read failure counts as no room, so the caller can stop on false without telling the
// user again.
bool PlayerFileHasRoom(const Session& s, RosterPrompt& prompt, long long copies) {
  try {
    if (copies > 0 && FreeAgentRecordNumber(PlayerFileLength(s)) + copies - 1 >= kPlayerRecordLimit) {
      prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
      return false;
    }
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
    return false;
  }
  return true;
}

// The carriage returns in the warning become line feeds before it is shown. Only a yes lets the
// command go on; an exception while the rules are being saved is told and counts as a no.
bool RosterChangeAllowed(Session& s, RosterPrompt& prompt) {
  try {
    return WarnRosterChange(s.league, s.settings.EditionYear, [&prompt](const std::string& title, const std::string& text) {
             std::string shown = text;
             std::replace(shown.begin(), shown.end(), '\r', '\n');
             return prompt.Ask(shown, title, true) ? kAnswerYes : kAnswerNo;
           }) == kAnswerYes;
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The league rules could not be saved: ") + e.what(), "", MessageKind::Failure);
    return false;
  }
}

// ---- Create and Copy ----

RosterMoveResult CreatePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t,
                              const CommitOptions& options) {
  // Usable is tested first, so a target the command cannot work on never brings up the warning.
  if (!Usable(s, t) || !RosterChangeAllowed(s, prompt)) return {};
  TeamRecord& team = s.league.TeamTable[At(t.team)];
  if (Trim(team.TeamType) == "D") {
    prompt.Tell("You can't create players for a draft team!", "Invalid Choice!", MessageKind::Warning);
    return {};
  }
  const int slot = OpenRosterSlot(s, t.side, t.team);
  if (slot == 0) {
    prompt.Tell(kTeamFull, kTeamFull, MessageKind::Warning);
    return {};
  }
  // The number comes from CreateRecordNumber, so a new player can take over a freed record in the
  // middle of the file, while copies and free agents get numbers past its end.
  const std::optional<long long> number = NewRecordNumber(prompt, [&] { return CreateRecordNumber(s); });
  if (!number) return {};

  RosterUndo undo(s, {t.side}, {t.team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    // A new player starts from a cleared record, not from the slot's last occupant.
    StartNewPlayer(s, t.side, t.team, slot, *number);
    return AddTeamSaveStep(s, t.side, t.team, commit);
  });
  if (made == CommitMade::No) return {};
  // The roster window opens the player editor on the new player next.
  return {true, RosterRedraw::All(), slot};
}

RosterMoveResult CopyPlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t, const CommitOptions& options) {
  if (!Usable(s, t) || !RosterChangeAllowed(s, prompt)) return {};
  if (!ListedPlayerHighlighted(s, t)) {
    prompt.Tell("You must highlight a player!", "", MessageKind::Warning);
    return {};
  }
  TeamRecord& team = s.league.TeamTable[At(t.team)];
  // This slot can never be the highlighted one: the highlight was just checked to have a roster
  // entry other than 0, and the slot found has 0.
  const int entry = EmptyRosterEntry(team);
  if (entry == 0) {
    prompt.Tell(kTeamFull, kTeamFull, MessageKind::Warning);
    return {};
  }
  const std::optional<long long> number = NewRecordNumber(prompt, [&] { return CopyRecordNumber(PlayerFileLength(s)); });
  if (!number) return {};

  RosterUndo undo(s, {t.side}, {t.team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    // The daily record, inactive flag, unavailable date and nickname are kept in arrays of the
    // block beside the players, so each is copied by slot as well as the record itself.
    RosterBlock& block = s.Rosters[At(t.side)];
    // The whole record comes along, his daily record too; only the record number differs.
    block[entry] = block[t.selected];
    block[entry].RecordNumber = static_cast<std::int16_t>(*number);
    block.DailyRecords[At(entry)] = block.DailyRecords[At(t.selected)];
    block.InactivePlayerFlags[At(entry)] = block.InactivePlayerFlags[At(t.selected)];
    block.DateUnavailable[At(entry)] = block.DateUnavailable[At(t.selected)];
    block.PlayerNicknames[At(entry)] = block.PlayerNicknames[At(t.selected)];
    // The roster entry holds the record number, not the slot, and is what makes the team list the
    // copy. It is set before the team save is added.
    team.Roster[At(entry - 1)] = static_cast<std::int16_t>(*number);
    return AddTeamSaveStep(s, t.side, t.team, commit);
  });
  if (made == CommitMade::No) return {};
  // Read back from the files; a commit that stopped past its mark is not on them yet, and the
  // block already holds what it will leave there.
  try {
    if (made == CommitMade::Yes) LoadTeam(s, t.side, t.team);
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The team could not be read back: ") + e.what(), "", MessageKind::Failure);
  }
  return {true, RosterRedraw::All(), -1};
}

// ---- Delete and Release ----

RosterMoveResult DeletePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t,
                              const CommitOptions& options) {
  // Only a player without replay games can be deleted singly. His record is freed and no
  // free-agent copy is made, so the player file needs no room check.
  if (!Usable(s, t) || !RosterChangeAllowed(s, prompt)) return {};
  if (!OwnPlayerHighlighted(s, t)) {
    prompt.Tell("You must highlight a player!", "", MessageKind::Warning);
    return {};
  }
  PlayerRecord& p = s.Rosters[At(t.side)][t.selected];
  const std::string name = RTrim(p.ShortName);
  if (HasPlayed(p)) {
    prompt.Tell(name + " has already played games and may not be deleted!", name + " may not be deleted!",
                MessageKind::Warning);
    return {};
  }
  if (!prompt.Ask("Delete " + name + "?", "Delete " + name + "?", true)) return {};
  RosterUndo undo(s, {t.side}, {t.team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    // Team 0 marks the record as free, which is what CreateRecordNumber looks for. The record is
    // written here on its own because the next line takes it off the roster that the team save
    // works from.
    p.TeamNumber = 0;
    commit.WriteRecord(kPlayerFile, kLength, p.RecordNumber, p);
    s.league.TeamTable[At(t.team)].Roster[At(t.selected - 1)] = 0;
    return AddTeamSaveStep(s, t.side, t.team, commit);
  });
  if (made == CommitMade::No) return {};
  return {true, {true, false, false}, -1};
}

RosterMoveResult ReleasePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t,
                               const CommitOptions& options) {
  if (!Usable(s, t) || !RosterChangeAllowed(s, prompt)) return {};
  if (!OwnPlayerHighlighted(s, t)) {
    prompt.Tell("You must highlight a player to release!", "No player highlighted!", MessageKind::Warning);
    return {};
  }
  const PlayerRecord& p = s.Rosters[At(t.side)][t.selected];
  const std::string name = RTrim(p.FirstName) + " " + RTrim(p.LastName);
  if (!prompt.Ask("Release " + name + "?", "Release " + name + "?", true)) return {};
  // Only a player who has played needs a new free-agent record, and just one, so the first new
  // number itself is compared with the limit. A player without games is released even when the
  // file is full.
  if (HasPlayed(p) && FreeAgentRecordNumber(PlayerFileLength(s)) >= kPlayerRecordLimit) {
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return {};
  }
  RosterUndo undo(s, {t.side}, {t.team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    LeaveTeam(s, t.side, t.team, t.selected, true, commit);
    return AddTeamSaveStep(s, t.side, t.team, commit);
  });
  if (made == CommitMade::No) return {};
  return {true, RosterRedraw::All(), 0};
}

RosterMoveResult ReleaseAllPlayers(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t,
                                   const CommitOptions& options) {
  return AllPlayersLeave(s, prompt, t, true, options);
}

RosterMoveResult DeleteAllPlayers(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t,
                                  const CommitOptions& options) {
  return AllPlayersLeave(s, prompt, t, false, options);
}

// ---- fictional players ----

int FictionRosterRoom(const TeamRecord& t) {
  return static_cast<int>(std::count(t.Roster.begin(), t.Roster.end(), std::int16_t{0}));
}

// A refusal or failure of the save is told to the user, but the result still reports a change and
// asks for a full redraw, with the highlight kept.
RosterMoveResult SaveAfterFiction(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t) {
  if (!ValidTeam(t.team)) return {};
  s.SideTeams[At(t.side)] = t.team;
  try {
    const SaveTeamResult r = SaveTeam(s, t.side, t.team);
    if (!r.saved()) prompt.Tell(r.message, "", MessageKind::Warning);
  } catch (const std::exception& e) {
    prompt.Tell(std::string("The team could not be saved: ") + e.what(), "", MessageKind::Failure);
  }
  return {true, RosterRedraw::All(), -1};
}

// ---- the trade ----

bool TradeAllowed(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t) {
  if (!Usable(s, t) || !RosterChangeAllowed(s, prompt)) return false;
  if (!OwnPlayerHighlighted(s, t)) {
    prompt.Tell("You must highlight a player!", "", MessageKind::Warning);
    return false;
  }
  return true;
}

// An invalid highlight gives an empty name rather than reading outside the block. Teams that are
// not in the league and the player's own team are left out of the list.
TradeDialogContents TradeContents(const Session& s, const RosterMoveTarget& t) {
  TradeDialogContents c;
  const std::string name = ValidSlot(t.selected) ? RTrim(s.Rosters[At(t.side)][t.selected].ShortName) : std::string();
  c.question = "Trade " + name + " to what team?";
  c.tradeCaption = "Trade " + name;
  // Cities compare as stored: 20 characters padded with blanks, by character codes.
  std::vector<std::pair<int, std::string>> list;
  for (int team = 1; team <= kLeagueTeamSlots; ++team) {
    const TeamRecord& rec = s.league.TeamTable[At(team)];
    if (rec.InLeague != 1 || team == t.team) continue;
    std::string stored = rec.City.substr(0, 20);
    stored.resize(20, ' ');
    list.emplace_back(team, stored);
  }
  // Exchange sort that swaps only when the earlier city is greater. Equal cities can change
  // places: with B for teams 1 and 2 and A for team 3, the result is 3, 2, 1. A library sort could
  // list such teams in another order.
  for (std::size_t a = 0; a < list.size(); ++a)
    for (std::size_t b = a; b < list.size(); ++b)
      if (list[a].second > list[b].second) std::swap(list[a], list[b]);
  for (auto& [team, city] : list) c.teams.emplace_back(team, RTrim(city));
  return c;
}

// Gives 2 for side 1, 3 for side 2 and 2 for side 3, so it is never the player's own block and
// loading the destination cannot overwrite him.
int TradeBlock(int side) { return side == 2 ? 3 : 2; }

std::vector<int> TradeRoomSlots(const RosterBlock& dest, int destination, bool releasedWithoutGamesCount) {
  std::vector<int> room;
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = dest[slot];
    // For destination 7, a slot holding 7 is taken. One holding 1007 is room only with the flag
    // set and no replay games; 0, 999 or another team's number is room in any case. OpenRosterSlot
    // differs here, as it keeps free agents with games.
    if (p.TeamNumber == destination) continue;
    if (p.TeamNumber != destination + kReleasedMark || (releasedWithoutGamesCount && p.Stats[1].Games == 0))
      room.push_back(slot);
  }
  return room;
}

// Both blocks must be loaded and the target slot and record number already checked, since nothing
// is tested here. The two blocks must differ, because `old` is still used after the target slot is
// written.
void MoveTradedPlayer(Session& s, const TradeMove& m, LeagueCommit& commit) {
  RosterBlock& from = s.Rosters[At(m.side)];
  RosterBlock& dest = s.Rosters[At(m.to)];
  PlayerRecord& old = from[m.slot];
  // The plan and lineups are cleared in the old record before it is copied, so neither record
  // keeps them.
  const bool played = HasPlayed(old);
  ClearPlayingPlan(old);
  old.SpecialLineups.fill(0);
  // His new record on the new team, with a fresh daily record there.
  dest[m.target] = old;
  dest.DailyRecords[At(m.target)] = DailyRecord{};
  dest.InactivePlayerFlags[At(m.target)] = 0;
  dest.DateUnavailable[At(m.target)] = 0;
  dest.PlayerNicknames[At(m.target)] = from.PlayerNicknames[At(m.slot)];
  dest.ShootingForms[At(m.target)] = 0;
  PlayerRecord& moved = dest[m.target];
  moved.RecordNumber = static_cast<std::int16_t>(m.number);
  moved.TeamNumber = static_cast<std::int16_t>(m.destination);
  // The reset touches only the new record; the old one still has its statistics when the choice
  // below is made.
  if (m.reset) ResetPlayerStatSet(moved, 2, false);
  s.league.TeamTable[At(m.destination)].Roster[At(m.target - 1)] = static_cast<std::int16_t>(m.number);
  // His old record stays with the old team when it carries games he keeps there; else it is
  // freed.
  if (!m.reset && played) {
    // A player of team 5 with 40 replay games and no reset leaves his old record marked 1005, with
    // his roster entry kept. With a reset, or without games, the record goes to team 0 and the
    // entry is emptied.
    old.TeamNumber = static_cast<std::int16_t>(m.source + kReleasedMark);
  } else {
    old.TeamNumber = 0;
    s.league.TeamTable[At(m.source)].Roster[At(m.slot - 1)] = 0;
    commit.WriteRecord(kPlayerFile, kLength, old.RecordNumber, old);
  }
}

std::optional<std::string> AddTradeSaves(Session& s, int side, int source, int to, int destination,
                                         LeagueCommit& commit) {
  // The first refusal ends the step at once, so the rules record and the news flag are left alone
  // unless both saves were accepted.
  if (auto refused = AddTeamSaveStep(s, to, destination, commit)) return refused;
  if (auto refused = AddTeamSaveStep(s, side, source, commit)) return refused;
  // The opening screen checks the player file again.
  s.league.RulesRecord.PlayerFileCheckedMarker = 0;
  // The file's bytes are made from the rules in memory, so the marker has to be cleared before
  // this line.
  commit.ReplaceFile(kRulesFile, RulesFileBytes(s.league));
  s.app.RebuildNews = true;
  return std::nullopt;
}

TradeOutcome TradePlayer(Session& s, RosterPrompt& prompt, const RosterMoveTarget& t, int destination,
                         const CommitOptions& options) {
  // The roster change warning belongs to TradeAllowed, before the dialog opens. The target and
  // highlight are tested again here because the dialog can stay open over several tries.
  if (!Usable(s, t)) return TradeOutcome::Stay;
  if (!OwnPlayerHighlighted(s, t)) {
    prompt.Tell("You must highlight a player!", "", MessageKind::Warning);
    return TradeOutcome::Stay;
  }
  if (!ValidTeam(destination) || destination == t.team || s.league.TeamTable[At(destination)].InLeague != 1) {
    prompt.Tell(kNoNewTeam, kNoTeamSelected, MessageKind::Warning);
    return TradeOutcome::Stay;
  }
  const int source = t.team;
  const int to = TradeBlock(t.side);
  const std::string name = RTrim(s.Rosters[At(t.side)][t.selected].ShortName);
  const std::string city = RTrim(s.league.TeamTable[At(destination)].City);
  if (!prompt.Ask("Trade " + name + " to " + city + "?", "Trade " + name + "?", true)) return TradeOutcome::Stay;

  // Taken before the destination is loaded, since the load already replaces what the second block
  // held. From here on, each way out that makes no trade must put it back.
  RosterUndo undo(s, {t.side, to}, {source, destination});
  try {
    s.SideTeams[At(to)] = destination;
    LoadTeam(s, to, destination);
  } catch (const std::exception& e) {
    undo.Restore();
    prompt.Tell(std::string("The team could not be read: ") + e.what(), "", MessageKind::Failure);
    return TradeOutcome::Stay;
  }
  const std::string full = FullRosterMessage(s, destination);
  // Both room checks and the size check come before anything changes.
  if (TradeRoomSlots(s.Rosters[At(to)], destination, false).empty()) {
    undo.Restore();
    prompt.Tell(full, full, MessageKind::Warning);
    return TradeOutcome::Stay;
  }
  const bool played = HasPlayed(s.Rosters[At(t.side)][t.selected]);
  // The question is asked only when he has replay games to reset. A no does not cancel the trade:
  // he takes his statistics along, and his old record stays with the old team.
  const bool reset = played && prompt.Ask(kResetQuestion, kResetQuestion, false);
  long long number = 0;
  try {
    number = FreeAgentRecordNumber(PlayerFileLength(s));
  } catch (const std::exception& e) {
    undo.Restore();
    prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
    return TradeOutcome::Stay;
  }
  if (number >= kPlayerRecordLimit) {
    undo.Restore();
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return TradeOutcome::Stay;
  }
  // This list holds all the slots of the first check and may add lower ones. If slot 3 holds a
  // released player without games and slot 9 is free, the first check finds only 9, this one finds
  // 3 and 9, and he takes 3.
  const std::vector<int> targets = TradeRoomSlots(s.Rosters[At(to)], destination, true);
  if (targets.empty()) {
    undo.Restore();
    prompt.Tell(full, full, MessageKind::Warning);
    return TradeOutcome::Stay;
  }

  // The TradeMove is filled by position, so these values must follow the order of its fields. The
  // move comes before the saves, which work from the blocks and rosters it changes.
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    MoveTradedPlayer(s, {t.side, source, t.selected, to, destination, targets.front(), number, reset}, commit);
    return AddTradeSaves(s, t.side, source, to, destination, commit);
  });
  // Any result but No counts as traded, including a commit that stopped after its mark, so the
  // dialog closes in that case too.
  return made == CommitMade::No ? TradeOutcome::Stay : TradeOutcome::Traded;
}

std::string FullRosterMessage(const Session& s, int destination) {
  return RTrim(s.league.TeamTable[At(destination)].City) + " has a full roster!";
}

}  // namespace zo
