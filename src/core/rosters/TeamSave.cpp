// One loaded team back to the league files.
#include "rosters/TeamSave.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "session/Session.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"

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

// The team numbers on file of the players a roster block was loaded from. Only that field of
// each record is needed, and the records of a team mostly lie together: one read of the disk
// covers them (kept by the commit, which compares the players' new records with it), and only
// the two bytes of each number are taken out of it.
class TeamNumbersOnFile {
 public:
  template <class Loaded>
  TeamNumbersOnFile(LeagueCommit& commit, const RosterBlock& block, const Loaded& loaded) {
    long long first = 0, last = 0;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const long long n = block[k].RecordNumber;
      if (n <= 0 || loaded[static_cast<std::size_t>(k)] != n) continue;
      first = first == 0 ? n : std::min(first, n);
      last = std::max(last, n);
    }
    if (first == 0) return;
    constexpr std::uint64_t kLength = PlayerRecord::kFileLength;
    const bool together = last - first < kMaxSpan;
    if (together)
      commit.ReadAhead(kPlayerFile, static_cast<std::uint64_t>(first - 1) * kLength,
                       static_cast<std::size_t>(last - first + 1) * kLength);
    static const std::size_t at = static_cast<std::size_t>(LayoutOf<PlayerRecord>().Offset("TeamNumber"));
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const long long n = block[k].RecordNumber;
      if (n <= 0 || loaded[static_cast<std::size_t>(k)] != n) continue;
      const std::uint64_t slotAt = static_cast<std::uint64_t>(n - 1) * kLength;
      // Scattered records: each slot is read on its own.
      if (!together) commit.ReadAhead(kPlayerFile, slotAt, kLength);
      std::uint8_t number[2];
      commit.PlannedRange(kPlayerFile, slotAt + at, sizeof number, number);
      FieldReader reader(number, sizeof number);
      std::int16_t team = 0;
      reader("TeamNumber", team);
      numbers_.emplace_back(n, team);
    }
  }

  // The team number of record n (one of the loaded records; 0 past the end of the file).
  int TeamOf(long long n) const {
    for (const auto& [record, number] : numbers_)
      if (record == n) return number;
    return 0;
  }

 private:
  static constexpr long long kMaxSpan = 64;
  std::vector<std::pair<long long, int>> numbers_;
};

// One record into `out`, as the save encodes it: by its copy plan when it has one.
template <class R>
void EncodeSaved(const R& rec, std::vector<std::uint8_t>& out) {
  out.resize(CopyPlanOf<R>().Size());
  if (!EncodeRecordByPlan(rec, out.data())) EncodeRecordInto(rec, out);
}

}  // namespace

void EncodeTeamSave(const Session& session, int side, int team, TeamSaveBytes& out) {
  out.team = 0;
  if (team < 1 || team > kLeagueTeamSlots || side < 0 || side > 3) return;
  const League& league = session.league;
  const RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  EncodeSaved(league.GamePlans[static_cast<std::size_t>(team)], out.plan);
  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const PlayerRecord& p = block[k];
    out.players[slot].clear();
    out.dailies[slot].clear();
    if (t.Roster[slot - 1] > 0 && p.RecordNumber > 0) EncodeSaved(p, out.players[slot]);
    if (p.TeamNumber == team && p.RecordNumber > 0) EncodeRecordInto(block.DailyRecords[slot], out.dailies[slot]);
  }
  out.team = team;
}

namespace {

// Whether a save of `team` from `block` takes anything of the block: a roster entry (kept only
// where the block holds its player), a player or a daily record.
bool TakesFromBlock(const RosterBlock& block, const TeamRecord& t, int team) {
  for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) {
    const PlayerRecord& p = block[k];
    if (t.Roster[static_cast<std::size_t>(k) - 1] > 0 || (p.RecordNumber > 0 && p.TeamNumber == team)) return true;
  }
  return false;
}

SaveTeamResult AddTeamSaveWith(Session& session, int side, int team, LeagueCommit& commit,
                               const TeamSaveBytes* encoded) {
  if (team == 0) return {SaveTeamResult::Status::NoTeam, {}};
  if (side < 0 || side > 3) throw std::invalid_argument("No roster block " + std::to_string(side) + " (0 to 3).");
  if (team < 1 || team > kLeagueTeamSlots) throw std::invalid_argument("No team slot " + std::to_string(team) + ".");
  if (ChampionshipGameOpen(session))
    return {SaveTeamResult::Status::RefusedChampionshipGame, kSaveRefusedChampionshipMessage};
  if (session.game.CrossFolderExhibition)
    return {SaveTeamResult::Status::RefusedCrossFolderGame, kSaveRefusedCrossFolderMessage};

  League& league = session.league;
  RosterBlock& block = session.Rosters[static_cast<std::size_t>(side)];
  const auto& loaded = session.LoadedPlayerRecords[static_cast<std::size_t>(side)];
  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  // A block loaded before the league was opened again from its files holds what was read while
  // one of them was damaged: nothing of it is saved (a team that takes nothing of it, as a new
  // team with no players, may be).
  if (block.ReadBeforeReopen && TakesFromBlock(block, t, team))
    return {SaveTeamResult::Status::RefusedDamagedLeague, kReadBeforeReopenMessage};

  t.RefreshWinLossCopies();

  // Every record goes through one buffer, encoded in place; only the byte ranges that differ
  // from the record as the commit finds it go into the commit (a game changes a few fields of
  // each record).
  // The plan, player and team records by their copy plans into one buffer that is not filled
  // first (each encoding writes all of its bytes); a type without a plan through a byte vector.
  const std::size_t most = std::max({CopyPlanOf<GamePlanRecord>().Size(), CopyPlanOf<PlayerRecord>().Size(),
                                     CopyPlanOf<TeamRecord>().Size()});
  const auto scratch = std::make_unique_for_overwrite<std::uint8_t[]>(most);
  std::vector<std::uint8_t> bytes;
  const auto write = [&](std::string_view file, std::size_t length, long long record, const auto& rec) {
    using R = std::decay_t<decltype(rec)>;
    if (EncodeRecordByPlan(rec, scratch.get())) {
      commit.WriteSlotChanges(file, length, record, scratch.get(), CopyPlanOf<R>().Size());
      return;
    }
    EncodeRecordInto(rec, bytes);
    commit.WriteSlotChanges(file, length, record, bytes);
  };
  if (encoded && encoded->team != team) encoded = nullptr;
  if (encoded)
    commit.WriteSlotChanges(kGamePlanFile, GamePlanRecord::kFileLength, team, encoded->plan);
  else
    write(kGamePlanFile, GamePlanRecord::kFileLength, team, league.GamePlans[static_cast<std::size_t>(team)]);

  // Slots whose player was read by the load but whose record now belongs elsewhere.
  std::array<bool, RosterBlock::kSlots> skipped{};
  {
    const TeamNumbersOnFile onFile(commit, block, loaded);
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const auto slot = static_cast<std::size_t>(k);
      if (t.Roster[slot - 1] <= 0) continue;
      const PlayerRecord& p = block[k];
      if (p.RecordNumber <= 0) {  // no record to write (a negative number is damage)
        t.Roster[slot - 1] = 0;
        continue;
      }
      if (loaded[slot] != 0 && loaded[slot] == p.RecordNumber && onFile.TeamOf(p.RecordNumber) != team) {
        skipped[slot] = true;
        continue;
      }
      if (encoded && !encoded->players[slot].empty())
        commit.WriteSlotChanges(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, encoded->players[slot]);
      else
        write(kPlayerFile, PlayerRecord::kFileLength, p.RecordNumber, p);
    }
  }

  write(kTeamFile, TeamRecord::kFileLength, team, t);

  // The daily records of a team mostly lie together too: one read for the stretch they span.
  {
    long long first = 0, last = 0;
    for (int k = kFirstSlot; k <= kLastSlot; ++k) {
      const PlayerRecord& p = block[k];
      if (p.TeamNumber != team || p.RecordNumber <= 0 || skipped[static_cast<std::size_t>(k)]) continue;
      const long long n = p.RecordNumber;
      first = first == 0 ? n : std::min(first, n);
      last = std::max(last, n);
    }
    constexpr long long kMaxSpan = 64;
    if (first > 0 && last > first && last - first < kMaxSpan)
      commit.ReadAhead(kDailyFile, static_cast<std::uint64_t>(first - 1) * DailyRecord::kFileLength,
                       static_cast<std::size_t>(last - first + 1) * DailyRecord::kFileLength);
  }

  for (int k = kFirstSlot; k <= kLastSlot; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    const PlayerRecord& p = block[k];
    if (p.TeamNumber != team || p.RecordNumber <= 0 || skipped[slot]) continue;
    if (encoded && !encoded->dailies[slot].empty()) {
      commit.WriteSlotChanges(kDailyFile, DailyRecord::kFileLength, p.RecordNumber, encoded->dailies[slot]);
      continue;
    }
    // Three fields: as quick one by one.
    EncodeRecordInto(block.DailyRecords[slot], bytes);
    commit.WriteSlotChanges(kDailyFile, DailyRecord::kFileLength, p.RecordNumber, bytes);
  }
  return {};
}

}  // namespace

SaveTeamResult AddTeamSave(Session& session, int side, int team, LeagueCommit& commit) {
  return AddTeamSaveWith(session, side, team, commit, nullptr);
}

SaveTeamResult AddTeamSave(Session& session, int side, int team, LeagueCommit& commit, const TeamSaveBytes* encoded) {
  return AddTeamSaveWith(session, side, team, commit, encoded);
}

SaveTeamResult SaveTeam(Session& session, int side, int team) {
  if (team == 0) return {SaveTeamResult::Status::NoTeam, {}};
  if (std::string refused = DamagedLeagueSaveMessage(
          session.league,
          "The team cannot be saved while a file of the league is damaged: what was read from it would be saved over "
          "the league's other files. Your changes are kept until the window is closed.");
      !refused.empty())
    return {SaveTeamResult::Status::RefusedDamagedLeague, std::move(refused)};
  LeagueCommit commit(session.league.LeagueFolder, CommitOptions{.caches = session.league.Commits.get()});
  SaveTeamResult result = AddTeamSave(session, side, team, commit);
  if (result.saved()) commit.Commit();
  return result;
}

}  // namespace zo
