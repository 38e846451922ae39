/*
 * Carries a roster change through memory and the league folder as one step. A command copies the
 * state it may touch into a RosterUndo, changes the session, and hands MakeRosterCommit a builder
 * that adds the writes to a commit. LeaveTeam and AddTeamSaveStep add to the commit they are given
 * and do not make it, while StartNewPlayer changes memory alone. A refusal, or a failure before
 * the commit's mark, puts the copies back.
 */
#include "teams/RosterBooks.h"

#include <exception>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerStatReset.h"
#include "rosters/TeamSave.h"
#include "session/Session.h"
#include "teams/RosterMoves.h"

namespace zo {

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The copies are taken here, so construct it before the first change; a side or team not listed is
// not put back.
RosterUndo::RosterUndo(Session& s, std::initializer_list<int> sides, std::initializer_list<int> teams)
    : s_(s), loaded_(s.LoadedPlayerRecords), sideTeams_(s.SideTeams), rules_(s.league.RulesRecord),
      rebuildNews_(s.app.RebuildNews) {
  for (int side : sides) blocks_.emplace_back(side, s.Rosters[At(side)]);
  for (int team : teams) teams_.emplace_back(team, s.league.TeamTable[At(team)]);
}

void RosterUndo::Restore() {
  for (auto& [side, block] : blocks_) s_.Rosters[At(side)] = block;
  for (auto& [team, record] : teams_) s_.league.TeamTable[At(team)] = record;
  s_.LoadedPlayerRecords = loaded_;
  s_.SideTeams = sideTeams_;
  s_.league.RulesRecord = rules_;
  s_.app.RebuildNews = rebuildNews_;
}

CommitMade MakeRosterCommit(Session& s, RosterPrompt& prompt, RosterUndo& undo, const CommitOptions& options,
                            const std::function<std::optional<std::string>(LeagueCommit&)>& build) {
  // Declared outside the try so the handler can ask whether the mark was passed; it is still empty
  // if its constructor threw.
  std::optional<LeagueCommit> commit;
  try {
    commit.emplace(s.league.LeagueFolder, WithCaches(options, s.league.Commits.get()));
    if (const std::optional<std::string> refused = build(*commit)) {
      undo.Restore();
      prompt.Tell(*refused, "", MessageKind::Warning);
      return CommitMade::No;
    }
    commit->Commit();
    return CommitMade::Yes;
  } catch (const DamagedLeagueRefusal& e) {
    undo.Restore();
    prompt.Tell(e.what(), "", MessageKind::Warning);
    return CommitMade::No;
  } catch (const std::exception& e) {
    // Past the mark the writes count as made: opening the league finishes them.
    if (commit && commit->Marked()) return CommitMade::Marked;
    undo.Restore();
    prompt.Tell(std::string("The player file could not be changed: ") + e.what() + "\n\nNothing was changed.", "",
                MessageKind::Failure);
    return CommitMade::No;
  }
}

std::optional<std::string> AddTeamSaveStep(Session& s, int side, int team, LeagueCommit& commit) {
  const SaveTeamResult r = AddTeamSave(s, side, team, commit);
  if (r.saved()) return std::nullopt;
  return r.message;
}

void ClearPlayingPlan(PlayerRecord& p) {
  p.DepthChart.fill(0);
  for (auto& minute : p.RotationGrid) minute.fill(0);
}

void LeaveTeam(Session& s, int side, int teamNumber, int slot, bool release, LeagueCommit& commit,
               OriginalTeamFill fill) {
  constexpr std::size_t kLength = PlayerRecord::kFileLength;
  PlayerRecord& p = s.Rosters[At(side)][slot];
  TeamRecord& team = s.league.TeamTable[At(teamNumber)];
  ClearPlayingPlan(p);
  // The marker keeps an original team that is already filled from being overwritten by a later
  // one.
  if (p.OriginalTeamMarker != PlayerRecord::kOriginalTeamDone) {
    p.OriginalTeamMarker = PlayerRecord::kOriginalTeamDone;
    p.OriginalTeam = fill == OriginalTeamFill::Abbreviation ? FixedText(Trim(team.Abbreviation), 3)
                                                            : std::to_string(teamNumber).substr(0, 3);
  }
  if (HasPlayed(p)) {
    // The record serves twice: it takes the copy's number and the free-agent team for the write,
    // then gets back its own number and the released mark, so team 12 becomes 1012. The copy would
    // carry the wrong number if the write came before these two assignments.
    const std::int16_t kept = p.RecordNumber;
    const long long copy = FreeAgentRecordNumber(static_cast<long long>(commit.PlannedLength(kPlayerFile)));
    p.RecordNumber = static_cast<std::int16_t>(copy);
    p.TeamNumber = kFreeAgentTeam;
    commit.WriteRecord(kPlayerFile, kLength, copy, p);
    team.Roster[At(slot - 1)] = kept;
    p.RecordNumber = kept;
    p.TeamNumber = static_cast<std::int16_t>(teamNumber + kReleasedMark);
  } else {
    team.Roster[At(slot - 1)] = 0;
    p.TeamNumber = release ? kFreeAgentTeam : 0;
    // A number of 0 or below names no record in the file, so there is nothing to rewrite.
    if (p.RecordNumber > 0) commit.WriteRecord(kPlayerFile, kLength, p.RecordNumber, p);
  }
}

void StartNewPlayer(Session& s, int side, int teamNumber, int slot, long long record) {
  RosterBlock& block = s.Rosters[At(side)];
  TeamRecord& team = s.league.TeamTable[At(teamNumber)];
  PlayerRecord& p = block[slot];
  ClearPlayerRecord(p);
  // These tables are kept by slot beside the record, so clearing the record alone would leave the
  // last occupant's entries in them.
  block.DailyRecords[At(slot)] = DailyRecord{};
  block.InactivePlayerFlags[At(slot)] = 0;
  block.DateUnavailable[At(slot)] = 0;
  block.PlayerNicknames[At(slot)].clear();
  block.ShootingForms[At(slot)] = 0;
  p.RecordNumber = static_cast<std::int16_t>(record);
  // Slots count from 1, the team's roster entries from 0.
  team.Roster[At(slot - 1)] = static_cast<std::int16_t>(record);
  p.SeasonYear = team.SeasonYear;
  p.FirstName = p.LastName = p.ShortName = "Noname";
  p.Age = 0;
  p.HeightFeet = 6;
  p.HeightInches = 0;
  p.Weight = 0;
  p.TeamNumber = static_cast<std::int16_t>(teamNumber);
  p.Sex = team.Sex;
  p.AvailableStartMonth = 1;
  p.AvailableStartDay = 1;
  p.AvailableEndMonth = 12;
  p.AvailableEndDay = 31;
}

}  // namespace zo
