#include "data/LeagueTables.h"

#include "data/DataFolders.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/LeagueDamage.h"
#include "data/LineFile.h"
#include "data/Paths.h"
#include "data/RecordDecode.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/SharedWork.h"

namespace zo {

namespace {

// Reads records first + 1 .. first + count of a file into out[at + first ..], in chunks so a
// large file is never held twice. Slots past the end of the file read as empty records.
// `Table` is a std::vector of records or a GamePlanTable.
template <class Table>
void ReadRange(const fs::path& path, long long first, long long count, Table& out, std::size_t at) {
  using R = std::remove_cvref_t<decltype(out[0])>;
  constexpr std::size_t L = R::kFileLength;
  RecordFile file(path, L);
  const long long chunk = std::max<long long>(1, static_cast<long long>((1u << 22) / L));
  std::vector<std::uint8_t> buf;
  for (long long done = 0; done < count; done += chunk) {
    const long long n = std::min(chunk, count - done);
    const std::size_t got = file.ReadSlots(first + done + 1, n, buf);
    for (long long i = 0; i < n; ++i) {
      std::size_t start = static_cast<std::size_t>(i) * L;
      std::size_t avail = got > start ? std::min(got - start, L) : 0;
      // By the record's copy plan: field by field, decoding was half of the time a big
      // league's player file took to read again.
      DecodeRecordByPlan(out[at + static_cast<std::size_t>(first + done + i)], buf.data() + start, avail);
    }
  }
}

// A file at least this large (the player file of a big league: 75 MB for 50,000 players) is
// decoded on several threads, each over its own run of records: decoding, not the disk, is
// what a front-page rebuild waited for.
constexpr long long kSharedReadBytes = 8ll << 20;

// Reads records 1..count of a file into out[at .. at + count - 1].
template <class Table>
void ReadInto(const fs::path& path, long long count, Table& out, std::size_t at) {
  using R = std::remove_cvref_t<decltype(out[0])>;
  const unsigned parts = count * static_cast<long long>(R::kFileLength) >= kSharedReadBytes ? SharedWorkThreads() : 1;
  ForEachRun(count, parts, parts, [&](unsigned, long long first, long long last) {
    ReadRange(path, first, last - first, out, at);
  });
}

// Rewrites a whole file with records from[at .. at + count - 1] as records 1..count.
template <class Table>
void SaveFrom(const fs::path& path, const Table& from, std::size_t at, std::size_t count) {
  using R = std::remove_cvref_t<decltype(from[0])>;
  constexpr std::size_t L = R::kFileLength;
  if (from.size() < at + count) {
    throw FileError("The table in memory is shorter than its count; " + path.filename().string() + " was not saved.");
  }
  // Encoded and written a few megabytes at a time (the player file of a big league is 75 MB),
  // a big part's records on several threads.
  const std::size_t chunk = std::max<std::size_t>(1, kSharedReadBytes / L);
  const unsigned threads = count * L >= static_cast<std::size_t>(kSharedReadBytes) ? SharedWorkThreads() : 1;
  // Straight into its slot by the record's copy plan when the plan's bytes fit the slot (field
  // by field into a growing buffer, the encoding was most of a big league's save).
  const bool byPlan = CopyPlanOf<R>().Usable() && CopyPlanOf<R>().Size() <= L;
  SaveWholeFileInParts(path, [&](const WholeFileWrite& write) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t done = 0; done < count; done += chunk) {
      const std::size_t n = std::min(chunk, count - done);
      bytes.assign(n * L, 0);
      ForEachRun(static_cast<long long>(n), threads, threads, [&](unsigned, long long first, long long last) {
        std::vector<std::uint8_t> one;
        for (long long i = first; i < last; ++i) {
          const R& rec = from[at + done + static_cast<std::size_t>(i)];
          std::uint8_t* slot = bytes.data() + static_cast<std::size_t>(i) * L;
          if (byPlan) {
            EncodeRecordByPlan(rec, slot);
            continue;
          }
          one.clear();
          FieldWriter writer(one);
          const_cast<R&>(rec).Fields(writer);
          std::memcpy(slot, one.data(), std::min(one.size(), L));
        }
      });
      write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  });
}

template <class R>
void ReadOne(const fs::path& path, long long n, R& rec) {
  RecordFile file(path, R::kFileLength);
  file.Read(n, rec);
}

template <class R>
void WriteOne(const fs::path& path, long long n, const R& rec) {
  RecordFile file(path, R::kFileLength);
  file.Write(n, rec);
}

bool IsLeagueTeam(int team) { return team >= 1 && team <= kLeagueTeamSlots; }
bool IsPlayerNumber(int n) { return n >= 1 && n <= kMaxPlayerRecords; }

}  // namespace

fs::path LeagueFile(const League& league, std::string_view name) {
  // Without a league folder the name would resolve against the current folder.
  if (league.LeagueFolder.empty()) throw FileError("No league folder is open.");
  return ResolveInFolder(fs::path(league.LeagueFolder), name);
}

// ---- team table ----

void ReadTeamTable(League& league) {
  league.TeamTable.resize(std::max<std::size_t>(league.TeamTable.size(), kTeamTableSize));
  ReadInto(LeagueFile(league, kTeamFile), kLeagueTeamSlots, league.TeamTable, 1);
}

void SaveTeams(const League& league) {
  RefuseSaveWhileDamaged(league, kTeamFile);
  SaveFrom(LeagueFile(league, kTeamFile), league.TeamTable, 1, kLeagueTeamSlots);
}

bool ReadTeamRecord(League& league, int team) {
  if (!IsLeagueTeam(team)) return false;
  ReadOne(LeagueFile(league, kTeamFile), team, league.TeamTable[static_cast<std::size_t>(team)]);
  return true;
}

bool WriteTeamRecord(const League& league, int team) {
  if (!IsLeagueTeam(team)) return false;
  RefuseSaveWhileDamaged(league, kTeamFile);
  WriteOne(LeagueFile(league, kTeamFile), team, league.TeamTable[static_cast<std::size_t>(team)]);
  return true;
}

// ---- game plans ----

void ReadGamePlans(League& league) {
  league.GamePlans.resize(std::max<std::size_t>(league.GamePlans.size(), kTeamTableSize));
  ReadInto(LeagueFile(league, kGamePlanFile), kLeagueTeamSlots, league.GamePlans, 1);
}

void SaveGamePlans(const League& league) {
  RefuseSaveWhileDamaged(league, kGamePlanFile);
  SaveFrom(LeagueFile(league, kGamePlanFile), league.GamePlans, 1, kLeagueTeamSlots);
}

bool ReadGamePlan(League& league, int team) {
  if (!IsLeagueTeam(team)) return false;
  ReadOne(LeagueFile(league, kGamePlanFile), team, league.GamePlans[static_cast<std::size_t>(team)]);
  return true;
}

bool WriteGamePlan(const League& league, int team) {
  if (!IsLeagueTeam(team)) return false;
  RefuseSaveWhileDamaged(league, kGamePlanFile);
  WriteOne(LeagueFile(league, kGamePlanFile), team, league.GamePlans[static_cast<std::size_t>(team)]);
  return true;
}

// ---- player database ----

long long PlayerFileRecordCount(const League& league) {
  RecordFile file(LeagueFile(league, kPlayerFile), PlayerRecord::kFileLength);
  return file.Count(kPlayerFileRounding);
}

namespace {

constexpr std::int64_t kNanoseconds = 1'000'000'000;
// A file written this recently may be written again within the same tick of the file
// system's clock (two seconds on the coarsest), its modification time unchanged. An older
// modification time (even one set back by hand) is changed by any write.
constexpr std::int64_t kSettledFileAge = 2 * kNanoseconds;

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * kNanoseconds + t.tv_nsec; }

std::uint64_t MarkedCommits(const League& league) { return league.Commits ? league.Commits->MarkedCommits() : 0; }

// The file's identity, size and times; false when it cannot be read.
bool StampOf(const fs::path& path, PlayerFileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp.path = path.string();
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modified = Nanoseconds(st.st_mtim);
  stamp.changed = Nanoseconds(st.st_ctim);
  return true;
}

bool SameFile(const PlayerFileStamp& a, const PlayerFileStamp& b) {
  return a.path == b.path && a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
         a.changed == b.changed;
}

}  // namespace

void LoadPlayerDatabase(League& league) {
  fs::path path = LeagueFile(league, kPlayerFile);
  // Only a league's folder gets the empty file: reading a folder that holds none (the seasons
  // folder, when no league is chosen) leaves nothing in it.
  if (IsLeagueFolder(league.LeagueFolder)) CreateEmptyIfMissing(path);
  league.PlayerFileLoaded = {};
  PlayerFileStamp before;
  before.commits = MarkedCommits(league);
  const bool stamped = StampOf(path, before);
  long long count;
  {
    RecordFile file(path, PlayerRecord::kFileLength);
    count = std::clamp<long long>(file.Count(kPlayerFileRounding), 0, kMaxPlayerRecords);
  }
  league.PlayerDatabase.resize(static_cast<std::size_t>(count) + 1);
  league.PlayerDatabase[0] = PlayerRecord{};
  ReadInto(path, count, league.PlayerDatabase, 1);
  league.PlayerFileRecords = static_cast<int>(count);
  league.PlayerCount = static_cast<int>(count);

  // The stamp counts only when the file stood still through the read and had settled before it.
  PlayerFileStamp after;
  timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (stamped && StampOf(path, after) && SameFile(before, after) && MarkedCommits(league) == before.commits &&
      Nanoseconds(now) - before.modified >= kSettledFileAge) {
    before.taken = true;
    before.storage = league.PlayerDatabase.data();
    before.entries = league.PlayerDatabase.size();
    before.fileRecords = league.PlayerFileRecords;
    before.count = league.PlayerCount;
    league.PlayerFileLoaded = std::move(before);
  }
}

bool PlayerDatabaseCurrent(const League& league) {
  const PlayerFileStamp& kept = league.PlayerFileLoaded;
  if (!kept.taken || kept.storage != league.PlayerDatabase.data() || kept.entries != league.PlayerDatabase.size() ||
      kept.fileRecords != league.PlayerFileRecords || kept.count != league.PlayerCount || kept.commits != MarkedCommits(league))
    return false;
  PlayerFileStamp now;
  return StampOf(LeagueFile(league, kPlayerFile), now) && SameFile(kept, now);
}

bool RefreshPlayerDatabase(League& league) {
  if (PlayerDatabaseCurrent(league)) return false;
  LoadPlayerDatabase(league);
  return true;
}

void ForgetPlayerFileLoad(League& league) { league.PlayerFileLoaded = {}; }

void SavePlayerDatabase(const League& league) {
  RefuseSaveWhileDamaged(league, kPlayerFile);
  std::size_t count = static_cast<std::size_t>(std::max(league.PlayerCount, 0));
  SaveFrom(LeagueFile(league, kPlayerFile), league.PlayerDatabase, 1, count);
}

bool ReadPlayerRecord(League& league, int recordNumber) {
  if (!IsPlayerNumber(recordNumber)) return false;
  auto n = static_cast<std::size_t>(recordNumber);
  if (league.PlayerDatabase.size() <= n) league.PlayerDatabase.resize(n + 1);
  ReadOne(LeagueFile(league, kPlayerFile), recordNumber, league.PlayerDatabase[n]);
  return true;
}

bool WritePlayerRecord(const League& league, int recordNumber) {
  if (!IsPlayerNumber(recordNumber)) return false;
  auto n = static_cast<std::size_t>(recordNumber);
  if (league.PlayerDatabase.size() <= n) return false;
  RefuseSaveWhileDamaged(league, kPlayerFile);
  WriteOne(LeagueFile(league, kPlayerFile), recordNumber, league.PlayerDatabase[n]);
  return true;
}

// ---- daily records ----

DailyRecord ReadDailyRecord(const League& league, int recordNumber) {
  DailyRecord rec;
  if (recordNumber >= 1) ReadOne(LeagueFile(league, kDailyFile), recordNumber, rec);
  return rec;
}

bool WriteDailyRecord(const League& league, int recordNumber, const DailyRecord& record) {
  if (recordNumber < 1) return false;
  RefuseSaveWhileDamaged(league, kDailyFile);
  WriteOne(LeagueFile(league, kDailyFile), recordNumber, record);
  return true;
}

}  // namespace zo
