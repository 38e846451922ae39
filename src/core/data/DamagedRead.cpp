// The tables read while a league file was damaged, and their reading again once it is whole.
#include "data/DamagedRead.h"

#include <algorithm>
#include <filesystem>

#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/Random.h"
#include "data/ScheduleTables.h"

namespace zo {

void MergeBlock(const RosterBlock& base, const RosterBlock& mine, RosterBlock& fresh) {
  for (std::size_t k = 0; k < static_cast<std::size_t>(RosterBlock::kSlots); ++k) {
    fresh.Players[k] = MergedRecord(base.Players[k], mine.Players[k], fresh.Players[k]);
    fresh.DailyRecords[k] = MergedRecord(base.DailyRecords[k], mine.DailyRecords[k], fresh.DailyRecords[k]);
    fresh.InactivePlayerFlags[k] =
        MergedValue(base.InactivePlayerFlags[k], mine.InactivePlayerFlags[k], fresh.InactivePlayerFlags[k]);
    fresh.DateUnavailable[k] = MergedValue(base.DateUnavailable[k], mine.DateUnavailable[k], fresh.DateUnavailable[k]);
    fresh.PlayerNicknames[k] = MergedValue(base.PlayerNicknames[k], mine.PlayerNicknames[k], fresh.PlayerNicknames[k]);
    fresh.ShootingForms[k] = MergedValue(base.ShootingForms[k], mine.ShootingForms[k], fresh.ShootingForms[k]);
    fresh.RosterYouthValues[k] =
        MergedValue(base.RosterYouthValues[k], mine.RosterYouthValues[k], fresh.RosterYouthValues[k]);
  }
}

void KeepDamagedRead(League& league) {
  auto read = std::make_shared<DamagedRead>();
  read->teams = league.TeamTable;
  read->plans = league.GamePlans;
  read->players = league.PlayerDatabase;
  league.Damage.read = std::move(read);
  if (league.ScheduleCount > 0) NoteScheduleRead(league);
}

void NoteTeamTableRead(League& league) {
  if (league.Damage.read) league.Damage.read->teams = league.TeamTable;
}

void NoteGamePlansRead(League& league) {
  if (league.Damage.read) league.Damage.read->plans = league.GamePlans;
}

void NoteTeamRead(League& league, int team) {
  DamagedRead* read = league.Damage.read.get();
  if (!read || team < 0) return;
  const auto t = static_cast<std::size_t>(team);
  if (t < read->teams.size() && t < league.TeamTable.size()) read->teams[t] = league.TeamTable[t];
  if (t < read->plans.size() && t < league.GamePlans.size()) read->plans[t] = league.GamePlans[t];
}

void NotePlayerDatabaseRead(League& league) {
  if (league.Damage.read) league.Damage.read->players = league.PlayerDatabase;
}

void NotePlayerRead(League& league, int recordNumber) {
  DamagedRead* read = league.Damage.read.get();
  if (!read || recordNumber < 0) return;
  const auto n = static_cast<std::size_t>(recordNumber);
  if (n >= league.PlayerDatabase.size()) return;
  if (read->players.size() <= n) read->players.resize(n + 1);
  read->players[n] = league.PlayerDatabase[n];
}

void NoteScheduleRead(League& league) {
  DamagedRead* read = league.Damage.read.get();
  if (!read) return;
  read->schedule = DamagedRead::Schedule{league.ScheduleTable, league.ScheduleCount, league.ScheduleYear};
}

namespace {

// Whether entry k of a table was read: a game plan is read only with its team.
template <class Table>
bool WasRead(const Table&, std::size_t) {
  return true;
}
template <>
bool WasRead(const GamePlanTable& plans, std::size_t k) {
  return plans.Holds(k);
}

// The records of `mine` laid over `fresh`, from element `first` on: a table grown by the user (a
// new player) keeps its new records, one the damaged read left short takes the file's. An entry
// never read keeps what it holds.
template <class Table, class R>
void MergeTable(const Table& base, Table& mine, const Table& fresh, std::size_t first, std::size_t size) {
  static const R empty{};
  for (std::size_t k = first; k < size; ++k) {
    if (k < base.size() && !WasRead(base, k)) continue;
    const R& b = k < base.size() ? base[k] : empty;
    const R& f = k < fresh.size() ? fresh[k] : empty;
    if (k < mine.size()) mine[k] = MergedRecord(b, mine[k], f);
  }
}

// The schedule read again, `league`'s games laid over it: each game the damaged read held merged
// with the file's game of the same place, then the games the file holds past those (lost to the
// damaged read), then those the user added.
void ReadScheduleAgain(League& league, const DamagedRead::Schedule& base) {
  League fresh;
  fresh.LeagueFolder = league.LeagueFolder;
  fresh.RulesRecord = league.RulesRecord;
  fresh.RulesCalendarRecord = league.RulesCalendarRecord;
  fresh.TeamTable = league.TeamTable;
  SeededRandom rng(1);
  // Read only: what a load would write back (the tournament's games in date order) waits for a save.
  LoadSchedule(fresh, rng, [](const std::filesystem::path&, const std::vector<std::uint8_t>&) {});
  static const ScheduleGameRecord none{};
  const auto at = [](const std::vector<ScheduleGameRecord>& games, int count, int k) -> const ScheduleGameRecord& {
    return k <= count && static_cast<std::size_t>(k) < games.size() ? games[static_cast<std::size_t>(k)] : none;
  };
  std::vector<ScheduleGameRecord> games(1);
  for (int k = 1; k <= base.count; ++k)
    games.push_back(MergedRecord(at(base.games, base.count, k), at(league.ScheduleTable, league.ScheduleCount, k),
                                 at(fresh.ScheduleTable, fresh.ScheduleCount, k)));
  for (int k = base.count + 1; k <= fresh.ScheduleCount; ++k) games.push_back(fresh.ScheduleTable[static_cast<std::size_t>(k)]);
  for (int k = base.count + 1; k <= league.ScheduleCount; ++k) games.push_back(league.ScheduleTable[static_cast<std::size_t>(k)]);
  league.ScheduleTable = std::move(games);
  league.ScheduleCount = static_cast<int>(league.ScheduleTable.size()) - 1;
  league.ScheduleYear = MergedValue(base.year, league.ScheduleYear, fresh.ScheduleYear);
  league.ScheduleHasAugust = 0;
  league.ScheduleHasSeptember = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const int month = league.ScheduleTable[static_cast<std::size_t>(n)].Month;
    league.ScheduleHasAugust |= month == 8;
    league.ScheduleHasSeptember |= month == 9;
  }
  // The bytes kept for the next save were of the table as it was.
  league.ScheduleSaved = ScheduleSaveKept{};
  BuildScheduleTallies(league);
}

}  // namespace

void ReadAgainAfterPutBack(League& league) {
  const std::shared_ptr<DamagedRead> read = league.Damage.read;
  if (!read) return;
  League fresh;
  fresh.LeagueFolder = league.LeagueFolder;
  ReadTeamTable(fresh);
  ReadGamePlans(fresh);
  const bool playersRead = league.PlayerDatabase.size() > 1 || read->players.size() > 1;
  if (playersRead) LoadPlayerDatabase(fresh);

  MergeTable<std::vector<TeamRecord>, TeamRecord>(read->teams, league.TeamTable, fresh.TeamTable, 1,
                                                   static_cast<std::size_t>(kLeagueTeamSlots) + 1);
  league.GamePlans.resize(std::max(league.GamePlans.size(), static_cast<std::size_t>(kLeagueTeamSlots) + 1));
  MergeTable<GamePlanTable, GamePlanRecord>(read->plans, league.GamePlans, fresh.GamePlans, 1,
                                            static_cast<std::size_t>(kLeagueTeamSlots) + 1);
  if (playersRead) {
    const std::size_t size = std::max(league.PlayerDatabase.size(), fresh.PlayerDatabase.size());
    league.PlayerDatabase.resize(size);
    MergeTable<std::vector<PlayerRecord>, PlayerRecord>(read->players, league.PlayerDatabase, fresh.PlayerDatabase, 1,
                                                        size);
    league.PlayerFileRecords = fresh.PlayerFileRecords;
    league.PlayerCount = std::max(league.PlayerCount, fresh.PlayerCount);
    // The database no longer is the file as one load read it.
    ForgetPlayerFileLoad(league);
  }
  if (read->schedule) ReadScheduleAgain(league, *read->schedule);
  read->stale->store(false);
  league.Damage.read.reset();
}

}  // namespace zo
