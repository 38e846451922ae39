/*
 * Moves, creates, deletes and imports teams between the league's 720 slots, and builds the rows,
 * questions and refusal texts that go with these commands. A command first checks its request
 * against the team table in memory, then gathers its file writes in one LeagueCommit, so they are
 * made together or not at all. Moving, creating and deleting also work on the session's tables and
 * side 1 or the other loaded sides before the commit, so a refusal or failure past that point must
 * read the tables back from the files. After a commit the team table is loaded again, which leaves
 * memory in step with what was written.
 */
#include "league/TeamSlots.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NewTeamSlot.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/Scores.h"
#include "league/LeagueReset.h"
#include "league/TeamRosters.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "season/PostGameUpdate.h"
#include "session/Session.h"

namespace zo {

namespace {

// True only for InLeague 1 within 1..720 and within the loaded table, so callers may index the
// table with t after a true result. Element 0 is never a slot.
bool InUse(const std::vector<TeamRecord>& teams, int t) {
  return t >= 1 && t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()) &&
         teams[static_cast<std::size_t>(t)].InLeague == 1;
}

// Not the opposite of InUse: a number outside the table, or an InLeague value other than 0 or 1,
// is neither open nor in use.
bool Open(const std::vector<TeamRecord>& teams, int t) {
  return t >= 1 && t <= kLeagueTeamSlots && t < static_cast<int>(teams.size()) &&
         teams[static_cast<std::size_t>(t)].InLeague == 0;
}

// Only Wins and Losses count here; a replay record is not looked at.
bool HasPlayedGames(const TeamRecord& t) { return t.Wins + t.Losses != 0; }

// The slots of division d in their order: twelve of the first group, then eight of the second.
std::vector<int> DivisionSlots(int d) {
  // Division 1 gives 1..12 and 433..440; division 36 gives 421..432 and 713..720. That is 20 slots
  // per division, and 36 times 20 covers the 720 slots once each.
  std::vector<int> slots;
  for (int t = 12 * (d - 1) + 1; t <= 12 * d; ++t) slots.push_back(t);
  for (int t = 432 + 8 * (d - 1) + 1; t <= 432 + 8 * d; ++t) slots.push_back(t);
  return slots;
}

// Clears only the league mark and the naming fields. Roster, arena name and season data stay in
// the record, so a caller that wants them gone has to clear them itself.
void BlankSlot(TeamRecord& t) {
  t.InLeague = 0;
  t.City = FixedText("", 20);
  t.Nickname = FixedText("", 20);
  t.CoachName = FixedText("", 20);
  t.Abbreviation = FixedText("", 3);
}

// The commits of this code all take their options through here, so they share the caches held in
// the league's Commits.
CommitOptions OptionsOf(Session& s, CommitOptions options) { return WithCaches(options, s.league.Commits.get()); }

// The schedule read as the command starts; a rewrite the load itself makes goes into the commit.
void LoadScheduleInto(Session& s, LeagueCommit& commit) {
  // LoadSchedule may want to rewrite the file while reading it. The callback puts that rewrite
  // into the open commit under the bare file name, so a command that is refused later does not
  // leave a half-done change behind.
  LoadSchedule(s.league, s.rng(), [&](const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    commit.ReplaceFile(path.filename().string(),
                       std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  });
}

// After a failed commit: the tables as the files hold them, once a journal the commit left is
// finished (marked: the whole command is made) or dropped (not marked: none of it is).
void ReadBack(Session& s) {
  try {
    // The journal has to be settled before the loads below; otherwise they could read files that
    // are still waiting for part of a commit.
    if (CommitJournalPending(fs::path(s.league.LeagueFolder))) PrepareLeagueFolder(fs::path(s.league.LeagueFolder));
    LoadTeams(s.league);
    LoadSchedule(s.league, s.rng());
    LoadScores(s.league);
  } catch (const std::exception&) {
    // The next window that reads the league reads it again.
  }
}

// After a made commit: the team table (and its repairs) from the files.
void ReadTeamsAgain(Session& s) {
  // The command has already succeeded by now, so an exception from this read is swallowed and not
  // reported as a failed command.
  try {
    LoadTeams(s.league);
  } catch (const std::exception&) {
  }
}

// Called from catch blocks. ReadBack keeps its own exceptions to itself, so e still describes the
// first failure when the message is built. A damaged-league refusal is shown as a warning, other
// exceptions as a failure.
TeamSlotResult Failed(Session& s, const std::string& what, const std::exception& e) {
  ReadBack(s);
  TeamSlotResult r;
  r.message = SaveFailureText(e, what);
  r.kind = IsDamagedLeagueRefusal(e) ? MessageKind::Warning : MessageKind::Failure;
  return r;
}

// Only builds the answer. A caller that has already changed the tables must call ReadBack first.
TeamSlotResult Refused(std::string message) {
  TeamSlotResult r;
  r.message = std::move(message);
  r.kind = MessageKind::Warning;
  return r;
}

}  // namespace

int LeagueTeamCount(const std::vector<TeamRecord>& teams) {
  int n = 0;
  for (int t = 1; t <= kLeagueTeamSlots; ++t) n += InUse(teams, t) ? 1 : 0;
  return n;
}

// ---- moving ----

std::vector<SlotRow> MoveTeamRows(const std::vector<TeamRecord>& teams) {
  std::vector<SlotRow> rows;
  rows.reserve(kLeagueTeamSlots);
  for (int d = 1; d <= 36; ++d)
    for (const int t : DivisionSlots(d)) {
      // Both forms end up with two spaces after the division number: "Division 3  Reno" or
      // "Division 3  *** Available Location ***". The city is read only when t lies inside the
      // table, so a short table still gives 720 rows.
      std::string text = "Division " + std::to_string(d) + " ";
      const std::string city = t < static_cast<int>(teams.size()) ? Trim(teams[static_cast<std::size_t>(t)].City) : "";
      text += !city.empty() && InUse(teams, t) ? " " + city : std::string(" *** Available Location ***");
      rows.push_back({t, std::move(text)});
    }
  return rows;
}

// An empty string means the move may go on.
std::string MovePressRefusal(const std::vector<TeamRecord>& teams, int team) {
  return InUse(teams, team) ? std::string() : std::string(kSelectTeamToMove);
}

namespace {

// The move's writes in one commit: the schedule and results renumbered, the players carried,
// the team's whole record written at `to`, the old slot left open. `emptyOldSlot` also clears
// the old slot's roster and arena name (the team editor's move); the organiser's keeps them.
TeamSlotResult MoveInOneCommit(Session& s, int from, int to, CommitOptions options, bool emptyOldSlot) {
  League& league = s.league;
  try {
    LeagueCommit commit(fs::path(league.LeagueFolder), OptionsOf(s, options));
    // Puts `to` in place of `from` on either side of a game and tells whether it did, so that the
    // results file is rewritten only when a result names the team.
    const auto renumber = [&](ScheduleGameRecord& game) {
      bool changed = false;
      for (auto& team : game.Teams)
        if (team == from) {
          team = static_cast<std::int16_t>(to);
          changed = true;
        }
      return changed;
    };
    LoadScheduleInto(s, commit);
    // Records count from 1. The second bound keeps the loop inside the table should the count be
    // larger than the table.
    for (int i = 1; i <= league.ScheduleCount && i < static_cast<int>(league.ScheduleTable.size()); ++i)
      renumber(league.ScheduleTable[static_cast<std::size_t>(i)]);
    LoadScores(league);
    bool results = false;
    // renumber stands left of the || on purpose: with results first, the loop would stop
    // renumbering after the first changed game.
    for (int i = 1; i <= league.ScoresCount && i < static_cast<int>(league.ScoresTable.size()); ++i)
      results = renumber(league.ScoresTable[static_cast<std::size_t>(i)]) || results;
    if (results) {
      // Element 0 is not a file record, so the copy starts at 1 and takes ScoresCount records; the
      // whole results file is replaced with them.
      const std::vector<ScheduleGameRecord> records(league.ScoresTable.begin() + 1,
                                                    league.ScoresTable.begin() + 1 + league.ScoresCount);
      const std::vector<std::uint8_t> bytes = EncodeRecords(records, kScoresRecordLength);
      commit.ReplaceFile(kScoresFile, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // The players go with the team; the slot's game plan stays where it is.
    s.SideTeams[1] = from;
    LoadTeam(s, 1, from);
    RosterBlock& block = s.Rosters[1];
    // Only players whose own record names the old slot are carried over; a roster entry whose
    // player belongs to another team keeps his number.
    for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k)
      if (block[k].TeamNumber == from) block[k].TeamNumber = static_cast<std::int16_t>(to);
    // A copy, taken before the old slot is blanked through a reference into the same table.
    // Blanking first would lose the names the new slot needs.
    TeamRecord moved = league.TeamTable[static_cast<std::size_t>(from)];
    moved.RefreshWinLossCopies();
    commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, to, moved);
    TeamRecord& old = league.TeamTable[static_cast<std::size_t>(from)];
    // The organiser's move blanks the slot before the save, so the save works with an already open
    // record. The editor's move waits until after it and then writes the emptied record itself.
    if (!emptyOldSlot) BlankSlot(old);
    // The table has been changed by now, so a refused save reads the files back before returning,
    // and the commit is left unmade.
    if (const SaveTeamResult saved = AddTeamSave(s, 1, from, commit); !saved.saved()) {
      ReadBack(s);
      return Refused(saved.message);
    }
    // The save wrote the players by the old slot's roster: only now is it emptied.
    if (emptyOldSlot) {
      BlankSlot(old);
      old.ArenaName = FixedText("", 40);
      old.Roster.fill(0);
      commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, from, old);
    }
    // The schedule keeps only the games of named league teams: saved with the team in its new slot.
    league.TeamTable[static_cast<std::size_t>(to)] = moved;
    // Must follow both changes to the team table, the blanked old slot and the filled new one,
    // since the save decides by that table which games stay.
    SaveScheduleInto(s, commit);
    commit.Commit();
  } catch (const std::exception& e) {
    return Failed(s, "The team could not be moved: ", e);
  }
  ReadTeamsAgain(s);
  TeamSlotResult r;
  r.changed = true;
  r.teams = {to};
  return r;
}

}  // namespace

TeamSlotResult MoveTeam(Session& s, int from, int to, CommitOptions options) {
  if (!InUse(s.league.TeamTable, from)) return Refused(kSelectTeamToMove);
  // Moving a team onto its own slot is refused here too, because `from` is in use.
  if (to < 1 || to > kLeagueTeamSlots || InUse(s.league.TeamTable, to)) return Refused(kSelectAvailableLocation);
  return MoveInOneCommit(s, from, to, options, false);
}

// ---- the team editor's move ----

std::string MoveTeamCheck(const std::vector<TeamRecord>& teams, int team) {
  if (!InUse(teams, team)) return kSelectTeamToWorkWith;
  const TeamRecord& t = teams[static_cast<std::size_t>(team)];
  // The in-use test above comes first because it also proves that the index is inside the table.
  if (HasPlayedGames(t)) return Trim(t.City) + " has already played games and may not be moved!";
  return {};
}

// Does not test for played games itself: a team in use always gets the "may not be moved" title.
// It is meant for the case where MoveTeamCheck returned a text.
std::string MoveTeamCheckTitle(const std::vector<TeamRecord>& teams, int team) {
  if (!InUse(teams, team)) return kSelectTeamToWorkWith;
  return Trim(teams[static_cast<std::size_t>(team)].City) + " may not be moved!";
}

std::vector<SlotRow> MoveTeamWindowRows(const std::vector<TeamRecord>& teams, const RulesRecord& rules) {
  std::vector<SlotRow> rows;
  rows.reserve(kLeagueTeamSlots);
  for (int d = 1; d <= 36; ++d) {
    // Keeping the last 6 characters lines up one- and two-digit divisions: 3 gives " Div-3" and 12
    // gives "Div-12". DivisionNames counts from 0, hence d - 1.
    const std::string head = Right("  Div-" + std::to_string(d), 6) + " " +
                             Trim(rules.DivisionNames[static_cast<std::size_t>(d - 1)]) + "-";
    for (const int t : DivisionSlots(d))
      rows.push_back({t, head + (InUse(teams, t) ? Trim(teams[static_cast<std::size_t>(t)].City) : std::string())});
  }
  return rows;
}

std::string MoveTeamFrameCaption(const TeamRecord& team) { return "Move " + RTrim(team.City) + " to where?"; }
std::string MoveTeamQuestion(const TeamRecord& team) { return "Move " + RTrim(team.City) + "?"; }

// Differs from MoveTeam in its refusal texts and in emptying the old slot's roster and arena name.
// Played games are not tested here; that rule is in MoveTeamCheck.
TeamSlotResult MoveTeamToEmptySlot(Session& s, int from, int to, CommitOptions options) {
  if (!InUse(s.league.TeamTable, from)) return Refused(kSelectTeamToWorkWith);
  if (to < 1 || to > kLeagueTeamSlots || InUse(s.league.TeamTable, to)) return Refused(kSpotNotAvailable);
  return MoveInOneCommit(s, from, to, options, true);
}

// ---- creating ----

std::array<CreateDivisionRow, 6> CreateDivisionRows(const std::vector<TeamRecord>& teams, const RulesRecord& rules,
                                                    int page) {
  // A page outside 1..6 falls back to page 1, as in CreateTeams, so the rows and the creation
  // agree on the divisions.
  if (page < 1 || page > kRostersPages) page = 1;
  std::array<CreateDivisionRow, 6> rows;
  for (int k = 0; k < 6; ++k) {
    CreateDivisionRow& row = rows[static_cast<std::size_t>(k)];
    // Page 1 covers divisions 1..6; page 6 with k = 5 gives 36, the last one.
    row.division = 6 * (page - 1) + k + 1;
    row.caption = "Division: " + Trim(rules.DivisionNames[static_cast<std::size_t>(row.division - 1)]);
    int count = 0;
    std::vector<int> slots = DivisionSlots(row.division);
    std::sort(slots.begin(), slots.end());
    for (const int t : slots)
      if (InUse(teams, t)) {
        row.teams += Trim(teams[static_cast<std::size_t>(t)].Abbreviation) + " - ";
        ++count;
      }
    if (row.teams.empty()) row.teams = "None";
    // Each team adds "ABC - ", so the last separator is cut by two characters: "ABC - DEF - "
    // becomes "ABC - DEF ", with one space left at the end.
    if (row.teams.size() >= 2 && row.teams.ends_with("- ")) row.teams.resize(row.teams.size() - 2);
    row.choices = {"None"};
    row.enabled = count < 20;
    // The position in choices equals the number of teams to create, with "None" at 0. With 18
    // teams in the division the list is "None", "1 Team", "2 Teams"; with 20 only "None" is left
    // and the row is disabled.
    for (int i = 1; i <= 20 - count; ++i) row.choices.push_back(i == 1 ? "1 Team" : std::to_string(i) + " Teams");
  }
  return rows;
}

namespace {

// Adds each named team to its slot and its save to one commit.
TeamSlotResult AddTeams(Session& s, const std::vector<std::pair<int, std::string>>& named, CommitOptions options,
                        const std::string& done) {
  League& league = s.league;
  TeamSlotResult r;
  try {
    LeagueCommit commit(fs::path(league.LeagueFolder), OptionsOf(s, options));
    std::string refusal;
    for (const auto& [slot, name] : named) {
      // AddTeamToLeague hands the slot and the side it used back to the lambda, which adds the
      // save to the commit. The lambda can only note a refusal, so it is checked after each team.
      AddTeamToLeague(league, slot, name, s.settings.EditionYear, s.SideTeams, [&](int t, int side) {
        if (const SaveTeamResult saved = AddTeamSave(s, side, t, commit); !saved.saved()) refusal = saved.message;
      });
      if (!refusal.empty()) {
        ReadBack(s);
        return Refused(refusal);
      }
      r.teams.push_back(slot);
    }
    // With nothing named there is no commit and changed is false, yet the done text is still
    // returned, for example "Teams Created: 0".
    if (!named.empty()) commit.Commit();
  } catch (const std::exception& e) {
    return Failed(s, "The teams could not be created: ", e);
  }
  ReadTeamsAgain(s);
  r.changed = !named.empty();
  r.message = done;
  return r;
}

}  // namespace

TeamSlotResult CreateTeams(Session& s, int page, const std::array<int, 6>& counts, CommitOptions options) {
  League& league = s.league;
  if (page < 1 || page > kRostersPages) page = 1;
  // A working copy: marking a chosen slot here keeps the next team of the same command from
  // getting it, while the real table stays untouched until AddTeams.
  std::vector<TeamRecord> planned = league.TeamTable;  // the slots as the creation fills them
  std::vector<std::pair<int, std::string>> named;
  for (int k = 0; k < 6; ++k) {
    const int d = 6 * (page - 1) + k + 1;
    for (int m = 0; m < counts[static_cast<std::size_t>(k)]; ++m) {
      int slot = 0;
      // Takes the lowest open slot. In division 1 with slots 1..11 filled, two new teams get 12
      // and then 433.
      for (const int t : DivisionSlots(d))
        if (Open(planned, t) && (slot == 0 || t < slot)) slot = t;
      if (slot == 0) break;  // the lists never offer more teams than a division has open slots
      planned[static_cast<std::size_t>(slot)].InLeague = 1;
      // The number runs on over all six divisions of the page, so names do not start again at 1 in
      // the next division.
      named.emplace_back(slot, "New Team " + std::to_string(named.size() + 1));
    }
  }
  TeamSlotResult r = AddTeams(s, named, options, "Teams Created: " + std::to_string(named.size()));
  // Back to the page the rules keep.
  if (r.changed) league.RostersDivisionView = std::clamp<int>(league.RulesRecord.OrganizerDivisionPage, 1, kRostersPages);
  return r;
}

// The name carries the slot number: slot 437 becomes "Team 437". Success brings no message.
TeamSlotResult CreateSingleTeam(Session& s, int team, CommitOptions options) {
  if (!Open(s.league.TeamTable, team)) return Refused(kRightClickOpenSlotMessage);
  return AddTeams(s, {{team, "Team " + std::to_string(team)}}, options, "");
}

// ---- deleting ----

std::vector<SlotRow> DeleteTeamRows(const std::vector<TeamRecord>& teams) {
  std::vector<SlotRow> rows;
  // Teams with played games are left out because DeleteTeams would refuse them.
  for (int t = 1; t <= kLeagueTeamSlots; ++t)
    if (InUse(teams, t) && !HasPlayedGames(teams[static_cast<std::size_t>(t)]))
      rows.push_back({t, Trim(teams[static_cast<std::size_t>(t)].City)});
  // By character code; equal names keep their slot order.
  std::stable_sort(rows.begin(), rows.end(), [](const SlotRow& a, const SlotRow& b) { return a.text < b.text; });
  return rows;
}

std::string DeleteQuestion(int n, bool confirm) {
  return std::string(confirm ? "Please confirm. " : "") + "Teams to delete: " + std::to_string(n) + "?";
}

TeamSlotResult DeleteTeams(Session& s, const std::vector<int>& teams, CommitOptions options, bool single) {
  League& league = s.league;
  if (teams.empty()) return Refused("No teams selected!");
  // The whole selection is checked before anything changes, so one bad team refuses the command
  // without a read back. A slot chosen twice is kept once, in the order first chosen, since a
  // second pass would work on an already blanked team.
  std::vector<int> order;
  std::set<int> seen;
  for (const int t : teams) {
    if (!InUse(league.TeamTable, t)) return Refused(single ? kRightClickDeleteMessage : kPlayedTeamsMessage);
    // Results and box scores would name an empty slot.
    if (HasPlayedGames(league.TeamTable[static_cast<std::size_t>(t)])) return Refused(kPlayedTeamsMessage);
    if (seen.insert(t).second) order.push_back(t);
  }
  try {
    LeagueCommit commit(fs::path(league.LeagueFolder), OptionsOf(s, options));
    // Loaded once, before the loop, because each team clears its games in this same table. Loading
    // it again per team would undo the earlier ones.
    LoadScheduleInto(s, commit);
    for (const int t : order) {
      s.SideTeams[1] = t;
      // The load must come before the record is blanked, and the save after it: the save then
      // takes in the players with team number 0 and the open slot together.
      LoadTeam(s, 1, t);
      // Off the team, not to the free agents.
      for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) s.Rosters[1][k].TeamNumber = 0;
      TeamRecord& record = league.TeamTable[static_cast<std::size_t>(t)];
      BlankSlot(record);
      ResetTeamSeasonData(record);
      if (const SaveTeamResult saved = AddTeamSave(s, 1, t, commit); !saved.saved()) {
        ReadBack(s);
        return Refused(saved.message);
      }
      for (int i = 1; i <= league.ScheduleCount && i < static_cast<int>(league.ScheduleTable.size()); ++i) {
        ScheduleGameRecord& game = league.ScheduleTable[static_cast<std::size_t>(i)];
        // One deleted side voids the game for both: the status becomes "D" and both team numbers
        // 0, so the opponent loses the game from the schedule as well.
        if (game.Teams[0] == t || game.Teams[1] == t) {
          game.Status = "D";
          game.Teams = {0, 0};
        }
      }
    }
    // Saved after the loop, when every deleted slot is open and its games are cleared.
    SaveScheduleInto(s, commit);
    commit.Commit();
  } catch (const std::exception& e) {
    return Failed(s, "The teams could not be deleted: ", e);
  }
  ReadTeamsAgain(s);
  TeamSlotResult r;
  r.changed = true;
  r.teams = order;
  // The pop-up's single delete reports no count.
  if (!single) r.message = "Teams Deleted: " + std::to_string(order.size());
  return r;
}

// ---- importing ----

std::vector<SlotRow> ImportTeamRows(const std::filesystem::path& folder) {
  std::vector<SlotRow> rows;
  const fs::path file = ResolveInFolder(folder, kTeamFile);
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return rows;  // read only: a missing file is not made
  const auto teams = ReadRecords<TeamRecord>(file, TeamRecord::kFileLength, 0.5, -1, kLeagueTeamSlots);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const TeamRecord& t = teams[i];
    if (t.InLeague != 1) continue;
    const std::string city = FixedText(t.City, 20);
    // The season year goes in front unless the city already starts with a number: "Reno" of season
    // 1998 shows as "1998 Reno", while "1927 Reno" stays. File records count from 1, the vector
    // from 0, hence i + 1.
    rows.push_back({static_cast<int>(i + 1), Val(city) == 0 ? std::to_string(t.SeasonYear) + " " + city : city});
  }
  return rows;
}

std::string ImportMaximumCaption(const std::vector<TeamRecord>& teams) {
  return "Select Teams To Import\rMaximum " + std::to_string(kLeagueTeamSlots - LeagueTeamCount(teams));
}

std::string ImportRefusal(const std::vector<TeamRecord>& teams, int n, bool single) {
  // The room is tested before the empty selection. With 715 teams in the league, 6 more make 721
  // and the text offers 5; a full league with nothing selected gets the "No teams" text.
  const int c = LeagueTeamCount(teams);
  if (single && n > 1) return "Only one team may be selected!";
  if (c + n > kLeagueTeamSlots) return "You may only import " + std::to_string(kLeagueTeamSlots - c) + " teams!";
  if (n == 0) return "No teams have been selected!";
  return "";
}

std::string ImportQuestion(int n) { return n == 1 ? "Import 1 team?" : "Import " + std::to_string(n) + " teams?"; }

TeamSlotResult ImportTeams(Session& s, const std::filesystem::path& folder, const std::vector<int>& sources,
                           int singleTarget, CommitOptions options) {
  League& league = s.league;
  // A singleTarget above 0 names the slot to fill; otherwise each team gets the lowest open slot.
  const bool single = singleTarget > 0;
  if (std::string refusal = ImportRefusal(league.TeamTable, static_cast<int>(sources.size()), single);
      !refusal.empty())
    return Refused(std::move(refusal));
  // The slot kept from the pop-up may have been filled since.
  if (single && !Open(league.TeamTable, singleTarget)) return Refused("This team slot is no longer open!");

  // One team ready to write, already renumbered for this league. All teams are prepared like this
  // before the commit is opened, so the refusals in the loop below leave this league's tables and
  // files as they were.
  struct Imported {
    int slot = 0;
    TeamRecord team;
    std::vector<PlayerRecord> players;
  };
  std::vector<Imported> imports;
  try {
    // The source league through a session of its own, only read: this league's folder stays.
    auto source = std::make_unique<Session>();
    source->settings = s.settings;
    std::string sourceFolder = folder.string();
    // The session's folder is set with a closing slash, so one is added when the given path lacks
    // it.
    if (!sourceFolder.empty() && sourceFolder.back() != '/') sourceFolder += '/';
    source->league.LeagueFolder = sourceFolder;
    source->league.RulesRecord = league.RulesRecord;
    ReadTeamTable(source->league);

    // As in CreateTeams, a copy marks the slots handed out, so two imported teams cannot share
    // one.
    std::vector<TeamRecord> planned = league.TeamTable;
    // New players go behind the last record of this league's player file and overwrite none of its
    // players.
    long long next = PlayerFileRecordCount(league);
    for (const int from : sources) {
      if (from < 1 || from > kLeagueTeamSlots) return Refused("No teams have been selected!");
      int slot = singleTarget;
      // The loop runs downwards and keeps overwriting slot, so it ends on the lowest open one.
      if (!single)
        for (int t = kLeagueTeamSlots; t >= 1; --t)
          if (Open(planned, t)) slot = t;
      if (slot == 0) return Refused("You may only import 0 teams!");
      planned[static_cast<std::size_t>(slot)].InLeague = 1;

      source->SideTeams[1] = from;
      LoadTeam(*source, 1, from);
      Imported one;
      one.slot = slot;
      one.team = source->league.TeamTable[static_cast<std::size_t>(from)];
      one.team.InLeague = 1;
      int last = 0;
      for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) {
        // The team's Roster counts from 0 and the loaded block from kFirstSlot, hence k - 1. The
        // entry is a reference, so changing it edits the copied team.
        std::int16_t& entry = one.team.Roster[static_cast<std::size_t>(k - 1)];
        if (entry <= 0) continue;
        PlayerRecord p = source->Rosters[1][k];
        // Another team's player is left behind rather than written over one of this league's.
        if (p.TeamNumber != from) {
          entry = 0;
          continue;
        }
        // The record number follows the roster slot, gaps included. With 1000 players on file and
        // roster slots 1 and 3 filled, the players get 1001 and 1003; last is 3, so the next team
        // starts counting from 1003.
        const long long record = next + k;
        // Tested in 64 bits before the number is narrowed to the 16 bits of the record and roster
        // fields.
        if (record > kImportRecordLimit) return Refused(kDatabaseFull);
        // The team number, the player's own record number and the roster entry have to change
        // together, or team and player would no longer point at each other.
        p.TeamNumber = static_cast<std::int16_t>(slot);
        p.RecordNumber = static_cast<std::int16_t>(record);
        entry = static_cast<std::int16_t>(record);
        one.players.push_back(std::move(p));
        last = k;
      }
      next += last;
      imports.push_back(std::move(one));
    }

    // Opened only after every source team has been read, so an unreadable source league fails
    // before any write is gathered.
    LeagueCommit commit(fs::path(league.LeagueFolder), OptionsOf(s, options));
    for (Imported& one : imports) {
      one.team.RefreshWinLossCopies();
      commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, one.slot, one.team);
      for (const PlayerRecord& p : one.players)
        commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, p);
    }
    commit.Commit();
  } catch (const std::exception& e) {
    return Failed(s, "The teams could not be imported: ", e);
  }
  ReadTeamsAgain(s);
  TeamSlotResult r;
  r.changed = true;
  for (const Imported& one : imports) r.teams.push_back(one.slot);
  return r;
}

}  // namespace zo
