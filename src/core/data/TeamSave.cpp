// One loaded team back to the league files.
#include "data/TeamSave.h"

#include <stdexcept>
#include <string>

#include "app/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

bool ChampionshipGameOpen(const Session& session) {
  const League& league = session.league;
  if (!session.game.GameSessionOpen) return false;
  int i = league.ScheduleIndex;
  if (i <= 0 || i >= static_cast<int>(league.ScheduleTable.size())) return false;
  return TrimView(league.ScheduleTable[static_cast<std::size_t>(i)].GameType) == "C";
}

}  // namespace

SaveTeamResult AddTeamSave(Session& session, int side, int team, LeagueCommit& commit) {
  if (team == 0) return {SaveTeamResult::Status::NoTeam, {}};
  if (side < 0 || side > 3) throw std::invalid_argument("No roster block " + std::to_string(side) + " (0 to 3).");
  if (team < 1 || team > kLeagueTeamSlots) throw std::invalid_argument("No team slot " + std::to_string(team) + ".");
  if (ChampionshipGameOpen(session))
    return {SaveTeamResult::Status::RefusedChampionshipGame, kSaveRefusedChampionshipMessage};

  League& league = session.league;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const auto& loaded = session.LoadedPlayerRecords[static_cast<std::size_t>(side)];
  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];

  t.RefreshWinLossCopies();

  commit.WriteRecord(kGamePlanFile, GamePlanRecord::kFileLength, team, league.GamePlans[static_cast<std::size_t>(team)]);

  // Slots whose player was read by the load but whose record now belongs elsewhere.
  std::array<bool, RosterBlock::kSlots> skipped{};
  {
    RecordFile players(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      if (t.Roster[slot - 1] <= 0) continue;
      const PlayerRecord& p = block[k];
      if (p.RecordNumber <= 0) {  // no record to write (a negative number is damage)
        t.Roster[slot - 1] = 0;
        continue;
      }
      if (loaded[slot] != 0 && loaded[slot] == p.RecordNumber &&
          players.Read<PlayerRecord>(p.RecordNumber).TeamNumber != team) {
        skipped[slot] = true;
        continue;
      }
      commit.WriteRecord(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, p);
    }
  }

  commit.WriteRecord(kTeamFile, TeamRecord::kFileLength, team, t);

  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const PlayerRecord& p = block[k];
    if (p.TeamNumber != team || p.RecordNumber <= 0 || skipped[slot]) continue;
    commit.WriteRecord(kDailyFile, DailyRecord::kFileLength, p.RecordNumber, block.DailyRecords[slot]);
  }
  return {};
}

SaveTeamResult SaveTeam(Session& session, int side, int team) {
  if (team == 0) return {SaveTeamResult::Status::NoTeam, {}};
  LeagueCommit commit(session.league.LeagueFolder);
  SaveTeamResult result = AddTeamSave(session, side, team, commit);
  if (result.saved()) commit.Commit();
  return result;
}

}  // namespace zo
