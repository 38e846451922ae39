/*
 * Fills, shows and reopens the slots of a round-by-round draft, where the register holds for each
 * round an array of teams and an array of players, both indexed by pick from 1. Entering,
 * shuffling and clearing write team numbers into memory and leave slots alone whose pick is
 * already made. Cancelling works the other way: it keeps the slot's team and zeroes its player,
 * writing the files first and the session's tables after. The functions that fill several rounds
 * share one mapping from a round-1 pick to its place in a later round.
 */
#include "league/DraftOrder.h"

#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/Random.h"
#include "data/RecordFile.h"
#include "data/LeagueFolderFile.h"
#include "data/NumText.h"
#include "league/DraftState.h"
#include "session/Session.h"

namespace zo {
namespace {

constexpr int kFreeAgent = 999;
constexpr int kRandomDrawsPerPick = 1000;

// Grows the register to hold index kDraftMaxRounds, so round numbers index it directly and entry 0
// goes unused. Growing can move the records, so a reference taken earlier must not be kept across
// the call that grows it. Callers check the range of the round first.
DraftRegisterRecord& Round(League& league, int round) {
  if (league.DraftRegister.size() < kDraftMaxRounds + 1) league.DraftRegister.resize(kDraftMaxRounds + 1);
  return league.DraftRegister[static_cast<std::size_t>(round)];
}

}  // namespace

// With 30 teams in the Loop style, pick 1 holds pick 30 in round 2 and pick 1 again in round 3.
// For picks 1..teamCount the result stays in that range and no two picks share a place.
int FilledPick(int style, int round, int pick, int teamCount) {
  return style == kLoopDraftStyle && round % 2 == 0 ? teamCount + 1 - pick : pick;
}

std::string DraftOrderCell(const League& league, int round, int pick) {
  if (round < 1 || round >= static_cast<int>(league.DraftRegister.size()) || pick < 1 || pick > kDraftTeams) return "";
  const DraftRegisterRecord& r = league.DraftRegister[static_cast<std::size_t>(round)];
  const int team = r.Teams[static_cast<std::size_t>(pick)], player = r.Players[static_cast<std::size_t>(pick)];
  const bool known = team >= 1 && static_cast<std::size_t>(team) < league.TeamTable.size();
  // A slot without a player is still open and shows only its team. Below this line a player number
  // outside the database leaves name and position empty, so the cell reads "BOS - () ".
  if (player <= 0) return known ? Trim(league.TeamTable[static_cast<std::size_t>(team)].City) : "";
  std::string name, position;
  if (static_cast<std::size_t>(player) < league.PlayerDatabase.size()) {
    const PlayerRecord& p = league.PlayerDatabase[static_cast<std::size_t>(player)];
    name = Trim(p.ShortName);
    if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) position = league.PositionAbbreviations[p.PrimaryPosition];
  }
  const std::string abbreviation = known ? Trim(league.TeamTable[static_cast<std::size_t>(team)].Abbreviation) : "";
  return abbreviation + " - " + name + "(" + position + ") ";
}

bool EnterDraftTeam(League& league, int round, int pick, int team, int teamCount, bool everyRound) {
  if (round < 1 || round > kDraftMaxRounds || pick < 1 || pick > kDraftTeams) return false;
  if (DraftPickMade(league, round, pick)) return false;
  Round(league, round).Teams[static_cast<std::size_t>(pick)] = static_cast<std::int16_t>(team);
  if (round == 1 && everyRound) {
    const int rounds = std::min<int>(league.DraftSettings.Rounds, kDraftMaxRounds);
    for (int r = 2; r <= rounds; ++r) {
      const int target = FilledPick(league.DraftSettings.DraftStyle, r, pick, teamCount);
      // A later round whose pick is already made is skipped without failing the call; only the
      // pick entered directly decides the result.
      if (target < 1 || target > kDraftTeams || DraftPickMade(league, r, target)) continue;
      Round(league, r).Teams[static_cast<std::size_t>(target)] = static_cast<std::int16_t>(team);
    }
  }
  return true;
}

bool DraftBegun(const League& league, int teamCount) {
  const int rounds = std::min<int>(league.DraftSettings.Rounds, kDraftMaxRounds);
  for (int r = 1; r <= rounds; ++r)
    for (int p = 1; p <= std::min(teamCount, kDraftTeams); ++p)
      if (DraftPickMade(league, r, p)) return true;
  return false;
}

std::string RandomDraftOrderNote(const League& league) {
  return league.DraftSettings.Rounds == 0 ? kRandomOrderWithoutRoundsMessage : "";
}

bool RandomDraftOrder(League& league, RandomSource& random, const std::vector<int>& teams) {
  const int n = std::min<int>(static_cast<int>(teams.size()), kDraftTeams);
  if (DraftBegun(league, n) || n == 0) return false;
  // Indexed by the 1-based position in `teams`, not by team number, hence the extra element.
  std::vector<bool> placed(static_cast<std::size_t>(n) + 1, false);
  for (int p = 1; p <= n; ++p) {
    int k = 0;
    for (int draw = 0; draw < kRandomDrawsPerPick; ++draw) {
      const int drawn = random.RandomNumber(n);
      if (!placed[static_cast<std::size_t>(drawn)]) {
        k = drawn;
        break;
      }
    }
    // Runs only when the draws found no open position, which leaves k at 0. One is always left,
    // since p - 1 of the n are taken at this point, so k ends up at least 1.
    for (int q = 1; k == 0 && q <= n; ++q)
      if (!placed[static_cast<std::size_t>(q)]) k = q;
    placed[static_cast<std::size_t>(k)] = true;
    const auto team = static_cast<std::int16_t>(teams[static_cast<std::size_t>(k - 1)]);
    // With teams {4, 7, 9} in the Loop style, a first draw of 2 puts team 7 at pick 1 of odd
    // rounds and pick 3 of even ones.
    for (int r = 1; r <= kDraftMaxRounds; ++r)
      Round(league, r).Teams[static_cast<std::size_t>(FilledPick(league.DraftSettings.DraftStyle, r, p, n))] = team;
  }
  return true;
}

void ClearUndraftedPicks(League& league, int teamCount) {
  const int rounds = std::min<int>(league.DraftSettings.Rounds, kDraftMaxRounds);
  for (int r = 1; r <= rounds; ++r)
    for (int p = 1; p <= std::min(teamCount, kDraftTeams); ++p)
      if (!DraftPickMade(league, r, p)) Round(league, r).Teams[static_cast<std::size_t>(p)] = 0;
}

bool CancelDraftPick(Session& s, int round, int pick, const CommitOptions& options) {
  League& league = s.league;
  if (!DraftPickMade(league, round, pick)) return false;
  DraftRegisterRecord& register_ = Round(league, round);
  const int player = register_.Players[static_cast<std::size_t>(pick)];
  // The database may not reach this record yet, so it is read on demand; if it still is not there,
  // the cancel goes on and only reopens the pick.
  if (league.PlayerDatabase.size() <= static_cast<std::size_t>(player)) ReadPlayerRecord(league, player);
  const bool known = static_cast<std::size_t>(player) < league.PlayerDatabase.size();

  LeagueCommit commit(league.LeagueFolder, WithCaches(options, league.Commits.get()));
  // Team, player and round are changed in copies, so a commit that throws leaves the session's
  // tables with their old team, roster and pick.
  PlayerRecord record = known ? league.PlayerDatabase[static_cast<std::size_t>(player)] : PlayerRecord{};
  // The player's present team counts, not the team in the register's slot. A number outside
  // 1..kDraftTeams means there is no roster to take him off.
  const int team = record.TeamNumber;
  TeamRecord teamRecord;
  const bool onTeam = known && team >= 1 && team <= kDraftTeams;
  if (onTeam) {
    RecordFile teams(LeagueFile(league, kTeamFile), TeamRecord::kFileLength);
    teams.Read(team, teamRecord);
    // No early exit: a player listed twice leaves both slots. Emptied slots become 0 and the
    // others do not move up.
    for (std::int16_t& slot : teamRecord.Roster)
      if (slot == player) slot = 0;
    commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, team, teamRecord);
  }
  if (known) {
    record.TeamNumber = kFreeAgent;
    commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, player, record);
  }
  DraftRegisterRecord reopened = register_;
  reopened.Players[static_cast<std::size_t>(pick)] = 0;
  commit.WriteRecord(kDraftRegisterFile, kDraftRegisterRecordLength, round, reopened);
  commit.Commit();

  // Reached only once the commit has succeeded. The whole team record is replaced by the one read
  // from the file and edited above.
  if (onTeam) league.TeamTable[static_cast<std::size_t>(team)] = teamRecord;
  if (known) league.PlayerDatabase[static_cast<std::size_t>(player)].TeamNumber = kFreeAgent;
  register_ = reopened;
  return true;
}

}  // namespace zo
