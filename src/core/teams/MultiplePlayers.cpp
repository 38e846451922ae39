/*
 * Releases, deletes or trades several chosen roster players in one step. Each action first reduces
 * the choice to slots that really hold the team's players, then asks its questions, and only then
 * changes the session. A RosterUndo is created before the first change and handed to
 * MakeRosterCommit, whose callback moves the players one by one and adds the team saves to the
 * same commit. The functions return false when the user declines, a check fails or the commit
 * reports No.
 */
#include "teams/MultiplePlayers.h"

#include <exception>
#include <utility>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "rosters/TeamLoad.h"
#include "teams/RosterBooks.h"
#include "teams/RosterMoves.h"

namespace zo {

namespace {

// A plain conversion with no shift, so blocks and teams are indexed by their own number.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr const char* kNoneSelected = "No Players Selected!";
constexpr const char* kDataBaseFull = "Data base is full!";
constexpr const char* kNoTradeTeam = "You must select a team to trade these player(s) to!";

// Sides are roster block numbers, and this range must hold before Rosters is indexed with one.
bool ValidSide(int side) { return side >= 1 && side <= 3; }
bool ValidTeam(int team) { return team >= 1 && team <= kLeagueTeamSlots; }

// The chosen slots that still hold one of the team's players with a record.
std::vector<int> OwnSlots(const Session& s, int side, int team, const std::vector<int>& chosen) {
  std::vector<int> own;
  // An invalid side or team gives an empty list, which the callers treat like an empty choice.
  if (!ValidSide(side) || !ValidTeam(team)) return own;
  for (int slot : chosen) {
    // The range is tested before the block is indexed, because the chosen slots come from outside.
    // The order of `chosen` is kept, and so are repeats.
    if (slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) continue;
    const PlayerRecord& p = s.Rosters[At(side)][slot];
    if (p.TeamNumber == team && p.RecordNumber > 0) own.push_back(slot);
  }
  return own;
}

// The chosen players of the team's own, told when there are none; none at all while a game is
// open.
std::vector<int> ChosenOwnSlots(const Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen) {
  std::vector<int> own = OwnSlots(s, side, team, chosen);
  // An empty choice is reported even during a game, whereas an open game ends the action silently.
  // Callers see an empty list in both cases and stop.
  if (own.empty()) {
    prompt.Tell(kNoneSelected, kNoneSelected, MessageKind::Warning);
    return own;
  }
  if (s.game.GameSessionOpen) return {};
  return own;
}

std::string CountedQuestion(int count, const char* lead, const char* one, const char* many) {
  // `one` brings its own leading space and the figure 1, while `many` follows a number inserted
  // here: a count of 3 gives "Release 3 Players To The Free Agent Pool?".
  if (count == 1) return std::string(lead) + one;
  return std::string(lead) + " " + std::to_string(count) + many;
}

}  // namespace

std::vector<MovePlayerItem> MovePlayerItems(const Session& s, int side, int team, const std::vector<int>& rowSlots) {
  std::vector<MovePlayerItem> items;
  for (int slot : OwnSlots(s, side, team, rowSlots)) {
    const PlayerRecord& p = s.Rosters[At(side)][slot];
    // A position without an abbreviation falls back to entry 0 instead of reading past the table.
    const std::size_t position = p.PrimaryPosition < s.league.PositionAbbreviations.size() ? p.PrimaryPosition : 0;
    items.push_back({slot, s.league.PositionAbbreviations[position] + " " + Trim(p.FirstName) + " " +
                               Trim(p.LastName)});
  }
  return items;
}

std::vector<TradeTeamItem> TradeTeamItems(const Session& s) {
  std::vector<int> teams;
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (s.league.TeamTable[At(t)].InLeague == 1) teams.push_back(t);
  // The exchange sort by city keeps teams of the same city in their number order.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (s.league.TeamTable[At(teams[i])].City > s.league.TeamTable[At(teams[j])].City) std::swap(teams[i], teams[j]);
  // The first item carries team 0, which TradeMultiplePlayers answers with a request to select a
  // team.
  std::vector<TradeTeamItem> items{{0, kSelectTradeTeam}};
  const auto& names = s.league.RulesRecord.DivisionNames;
  for (int t : teams) {
    const TeamRecord& record = s.league.TeamTable[At(t)];
    std::string text = record.City;
    const int division = s.league.Structure.TeamDivisions[At(t)];
    // Divisions count from 1 and their names from 0, so division 3 reads names[2], and division 0
    // adds nothing.
    if (Trim(record.TeamType) == "C" && division >= 1 && At(division) <= names.size()) {
      const std::string name = Trim(names[At(division - 1)]);
      // A name of one character or none is not appended. The city is trimmed only when a name
      // follows it; otherwise it keeps its stored form.
      if (name.size() > 1) text = Trim(record.City) + " - " + name;
    }
    items.push_back({t, text});
  }
  return items;
}

std::string ReleasePlayersQuestion(int count) {
  return CountedQuestion(count, "Release", " 1 Player To The Free Agent Pool?", " Players To The Free Agent Pool?");
}

std::string DeletePlayersQuestion(int count, bool confirming) {
  return CountedQuestion(count, confirming ? "Please confirm. Delete" : "Delete", " 1 Player From The League Folder?",
                         " Players From The League Folder?");
}

bool ReleaseMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                            const CommitOptions& options) {
  const std::vector<int> own = ChosenOwnSlots(s, prompt, side, team, chosen);
  if (own.empty()) return false;
  const std::string question = ReleasePlayersQuestion(static_cast<int>(own.size()));
  if (!prompt.Ask(question, question, false)) return false;
  long long copies = 0;
  // Only players who have played count towards the room needed in the player file, so with five
  // released and two of them having played, room for two is asked for.
  for (int slot : own) copies += HasPlayed(s.Rosters[At(side)][slot]) ? 1 : 0;
  if (!PlayerFileHasRoom(s, prompt, copies)) return false;
  // Must exist before the callback below touches the roster, because it is what the commit is
  // given to go back to.
  RosterUndo undo(s, {side}, {team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    for (int slot : own) LeaveTeam(s, side, team, slot, true, commit, OriginalTeamFill::Abbreviation);
    // The side is set to this team before the save step, which works on the same side and team.
    s.SideTeams[At(side)] = team;
    return AddTeamSaveStep(s, side, team, commit);
  });
  // Any outcome other than No counts as done.
  return made != CommitMade::No;
}

bool DeleteMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                           const CommitOptions& options) {
  const std::vector<int> own = ChosenOwnSlots(s, prompt, side, team, chosen);
  if (own.empty()) return false;
  // Players who have played are set aside by name, and the rest go on to deletion, so a mixed
  // choice is carried out in part.
  std::vector<int> deletable;
  std::string played;
  for (int slot : own) {
    const PlayerRecord& p = s.Rosters[At(side)][slot];
    if (!HasPlayed(p)) {
      deletable.push_back(slot);
      continue;
    }
    played += (played.empty() ? "" : ", ") + RTrim(p.ShortName);
  }
  if (!played.empty()) {
    // True when exactly one chosen player was set aside: with three chosen and two deletable, 2 +
    // 1 equals 3 and the text says "has".
    const bool one = deletable.size() + 1 == own.size();
    const std::string text = played + (one ? " has" : " have") + " already played games and may not be deleted!";
    prompt.Tell(text, text, MessageKind::Warning);
  }
  if (deletable.empty()) return false;
  const int count = static_cast<int>(deletable.size());
  // The question is put twice, the second time in its confirming form, and a No to either stops
  // before anything has changed.
  for (bool confirming : {false, true}) {
    const std::string question = DeletePlayersQuestion(count, confirming);
    if (!prompt.Ask(question, question, true)) return false;
  }
  RosterUndo undo(s, {side}, {team});
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    // Passes false where the release passes true, and gives no fill for the original team.
    for (int slot : deletable) LeaveTeam(s, side, team, slot, false, commit);
    s.SideTeams[At(side)] = team;
    return AddTeamSaveStep(s, side, team, commit);
  });
  return made != CommitMade::No;
}

bool TradeMultiplePlayers(Session& s, RosterPrompt& prompt, int side, int team, const std::vector<int>& chosen,
                          int tradeTeam, const CommitOptions& options) {
  if (tradeTeam == 0) {
    prompt.Tell(kNoTradeTeam, kNoTradeTeam, MessageKind::Warning);
    return false;
  }
  const std::vector<int> own = ChosenOwnSlots(s, prompt, side, team, chosen);
  if (own.empty()) return false;
  // ValidTeam stands first so that TeamTable is never indexed with a number out of range. The
  // player's present team is refused as a destination too.
  if (!ValidTeam(tradeTeam) || tradeTeam == team || s.league.TeamTable[At(tradeTeam)].InLeague != 1) {
    prompt.Tell(kNoNewTeam, kNoTeamSelected, MessageKind::Warning);
    return false;
  }
  if (!RosterChangeAllowed(s, prompt)) return false;
  // One question for them all, in the roster trade's words; for one player it is his.
  std::string names;
  for (int slot : own) names += (names.empty() ? "" : ", ") + RTrim(s.Rosters[At(side)][slot].ShortName);
  const std::string city = RTrim(s.league.TeamTable[At(tradeTeam)].City);
  if (!prompt.Ask("Trade " + names + " to " + city + "?", "Trade " + names + "?", true)) return false;

  const int to = TradeBlock(side);
  // Covers both blocks and both teams, and is created before the other team is loaded over block
  // `to`. From here on, each early return calls Restore first.
  RosterUndo undo(s, {side, to}, {team, tradeTeam});
  try {
    s.SideTeams[At(to)] = tradeTeam;
    LoadTeam(s, to, tradeTeam);
  } catch (const std::exception& e) {
    undo.Restore();
    prompt.Tell(std::string("The team could not be read: ") + e.what(), "", MessageKind::Failure);
    return false;
  }
  // Room for every one of them, by the trade's stricter first check, before anything moves.
  const std::string full = FullRosterMessage(s, tradeTeam);
  // Compares the number of free places with the number of players, so the trade goes through for
  // all of them or for none.
  if (TradeRoomSlots(s.Rosters[At(to)], tradeTeam, false).size() < own.size()) {
    undo.Restore();
    prompt.Tell(full, full, MessageKind::Warning);
    return false;
  }
  // The reset question of each player who has played; with several players its title names him.
  std::vector<bool> resets;
  for (int slot : own) {
    const PlayerRecord& p = s.Rosters[At(side)][slot];
    const std::string title = own.size() == 1 ? std::string(kResetQuestion) : "Trade " + RTrim(p.ShortName) + "?";
    resets.push_back(HasPlayed(p) && prompt.Ask(kResetQuestion, title, false));
  }
  long long first = 0;
  try {
    // Read once, before any move; the traded players then take consecutive numbers from here.
    first = FreeAgentRecordNumber(PlayerFileLength(s));
  } catch (const std::exception& e) {
    undo.Restore();
    prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
    return false;
  }
  const long long count = static_cast<long long>(own.size());
  // Tests the last number needed: from 100 with three players the records are 100, 101 and 102,
  // and 102 must be below the limit.
  if (first + count - 1 >= kPlayerRecordLimit) {
    undo.Restore();
    prompt.Tell(kDataBaseFull, kDataBaseFull, MessageKind::Warning);
    return false;
  }
  // The slots are listed again with the last argument true, and this list supplies the actual
  // places. It may be longer than `own` but not shorter, or targets[i] would run past its end.
  const std::vector<int> targets = TradeRoomSlots(s.Rosters[At(to)], tradeTeam, true);
  if (targets.size() < own.size()) {
    undo.Restore();
    prompt.Tell(full, full, MessageKind::Warning);
    return false;
  }
  // Entry i links a player's old slot, his new slot, his record number and his reset answer. All
  // moves and both teams' saves share one commit, so they are written together.
  const CommitMade made = MakeRosterCommit(s, prompt, undo, options, [&](LeagueCommit& commit) {
    for (std::size_t i = 0; i < own.size(); ++i)
      MoveTradedPlayer(s, {side, team, own[i], to, tradeTeam, targets[i], first + static_cast<long long>(i), resets[i]},
                       commit);
    return AddTradeSaves(s, side, team, to, tradeTeam, commit);
  });
  return made != CommitMade::No;
}

}  // namespace zo
