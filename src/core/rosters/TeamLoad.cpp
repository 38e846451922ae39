// One team from the league files into a roster block.
#include "rosters/TeamLoad.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "session/Session.h"
#include "data/LeagueTables.h"
#include "rosters/PlayerRepairs.h"
#include "data/ReadOverlay.h"
#include "data/RecordDecode.h"
#include "data/RecordFile.h"
#include "rosters/TeamRepairs.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;

void CheckSide(int side) {
  if (side < 0 || side > 3) throw std::invalid_argument("No roster block " + std::to_string(side) + " (0 to 3).");
}

// Record n of `name`, with the session's overlay laid over the bytes the file holds.
template <class R>
void ReadRecord(const Session& session, RecordFile& file, std::string_view name, long long n, R& rec,
                std::vector<std::uint8_t>& buf) {
  const std::size_t got = file.ReadSlot(n, buf);
  if (session.readOverlay && n >= 1)
    session.readOverlay->Lay(name, static_cast<std::uint64_t>(n - 1) * file.RecordLength(), buf.data(), got);
  DecodeRecordByPlan(rec, buf.data(), got);
}

// The daily records of the loaded team's players; a record never set up starts empty.
void ReadDailyRecords(Session& session, int side, int team) {
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  RecordFile daily(LeagueFile(session.league, kDailyFile), DailyRecord::kFileLength);
  std::vector<std::uint8_t> buf;
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    const PlayerRecord& p = block[k];
    if (p.TeamNumber != team || p.RecordNumber <= 0) continue;
    DailyRecord& d = block.DailyRecords[static_cast<std::size_t>(k)];
    ReadRecord(session, daily, kDailyFile, p.RecordNumber, d, buf);
    d.SetUpIfNeeded();
  }
}

}  // namespace

void LoadTeam(Session& session, int side, int team) {
  if (team < 1 || team > kLeagueTeamSlots) return;
  CheckSide(side);
  League& league = session.league;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  auto& loaded = session.LoadedPlayerRecords[static_cast<std::size_t>(side)];

  for (int k = kFirstSlot; k <= kLastSlot; ++k) block.InactivePlayerFlags[static_cast<std::size_t>(k)] = 0;

  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  std::vector<std::uint8_t> buf;
  {
    RecordFile teams(LeagueFile(league, kTeamFile), TeamRecord::kFileLength);
    ReadRecord(session, teams, kTeamFile, team, t, buf);
  }
  t.RefreshWinLossCopies();
  {
    RecordFile plans(LeagueFile(league, kGamePlanFile), GamePlanRecord::kFileLength);
    ReadRecord(session, plans, kGamePlanFile, team, league.GamePlans[static_cast<std::size_t>(team)], buf);
  }

  RepairTeamAndGamePlan(session, side, team);

  for (int k = kFirstSlot; k <= kLastSlot; ++k) block.PlayerNicknames[static_cast<std::size_t>(k)].clear();

  {
    RecordFile players(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      std::int16_t& entry = t.Roster[slot - 1];
      loaded[slot] = 0;
      if (entry <= 0) {
        // An empty roster slot holds nothing: no leftover of a team loaded earlier into the
        // block can be shown, played or saved as this team's.
        ClearPlayerRecord(block.Players[slot]);
        block.DailyRecords[slot] = DailyRecord{};
        block.ShootingForms[slot] = 0;
        block.DateUnavailable[slot] = 0;
        continue;
      }
      ReadRecord(session, players, kPlayerFile, entry, block.Players[slot], buf);
      if (block.Players[slot].TeamNumber != 0) {
        loaded[slot] = block.Players[slot].RecordNumber;
        RepairPlayerFirstGroup(session, side, k, team);
        RepairPlayerSecondGroup(session, side, k, team);
      } else {
        entry = 0;  // a deleted or blank record: the team no longer lists it
      }
    }
  }

  ReadDailyRecords(session, side, team);
  SettleGameAvailability(session, side, team);
  CompleteRosterAfterLoad(session, side, team);
  block.ReadBeforeReopen = false;
}


}  // namespace zo
