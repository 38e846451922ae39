#include "data/Schedule.h"

#include "data/DamagedFile.h"
#include "data/DataFolders.h"
#include "data/FileLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "data/League.h"
#include "data/LeagueDamage.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueTables.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/RecordEncode.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ScheduleCalendar.h"
#include "data/ScheduleTables.h"
#include "data/ShortText.h"
#include "data/TeamRecord.h"

namespace zo {

namespace {

std::uintmax_t FileLength(const fs::path& p) {
  std::error_code ec;
  auto n = fs::exists(p, ec) ? fs::file_size(p, ec) : 0;
  return ec ? 0 : n;
}

std::string ScheduleFileName(const League& league) {
  std::string name = PlainFileName(Trim(league.RulesRecord.ScheduleFile));
  return name.empty() ? kDefaultScheduleFile : name;
}

int TableGames(const League& league) {
  return std::max(0, std::min<int>(league.ScheduleCount, static_cast<int>(league.ScheduleTable.size()) - 1));
}

// Copies the backup over the schedule file through a temporary file and a rename, without
// holding the copy in memory.
void RestoreFromBackup(const fs::path& backup, const fs::path& path) {
  fs::path tmp = path;
  tmp += ".tmp~";
  std::error_code ec;
  fs::copy_file(backup, tmp, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(tmp, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(tmp, ignored);
    throw FileError("Cannot restore " + path.string() + " from " + backup.string());
  }
}

// The file bytes of the given games, at most the table's capacity of them.
std::vector<std::uint8_t> EncodeGames(std::vector<ScheduleGameRecord> games, ScheduleNotes& notes) {
  if (games.size() > static_cast<std::size_t>(kScheduleCapacity)) {
    notes.push_back("The schedule holds " + std::to_string(games.size()) + " games; only the first " +
                    std::to_string(kScheduleCapacity) + " were written.");
    games.resize(static_cast<std::size_t>(kScheduleCapacity));
  }
  return EncodeRecords(games, kScheduleRecordLength);
}

// One game's bytes in its slot of a file of games, as EncodeRecords lays them.
void EncodeSlot(const ScheduleGameRecord& game, std::vector<std::uint8_t>& one, std::uint8_t* slot) {
  EncodeRecordInto(game, one);
  const std::size_t n = std::min(one.size(), kScheduleRecordLength);
  std::memcpy(slot, one.data(), n);
  std::memset(slot + n, 0, kScheduleRecordLength - n);
}

template <std::size_t N>
[[gnu::always_inline]] inline bool SameTexts(const std::array<std::string, N>& a, const std::array<std::string, N>& b) {
  for (std::size_t k = 0; k < N; ++k)
    if (!SameText(a[k], b[k])) return false;
  return true;
}

// Small arrays of bytes compared word by word in place rather than by a memcmp call.
template <std::size_t N>
[[gnu::always_inline]] inline bool SameBytes(const std::array<std::uint8_t, N>& a, const std::array<std::uint8_t, N>& b) {
  std::size_t i = 0;
  for (; i + 8 <= N; i += 8) {
    std::uint64_t u = 0, v = 0;
    std::memcpy(&u, a.data() + i, 8);
    std::memcpy(&v, b.data() + i, 8);
    if (u != v) return false;
  }
  for (; i < N; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// `a == b`, every field, the ones a day's games change first.
bool SameGame(const ScheduleGameRecord& a, const ScheduleGameRecord& b) {
  static_assert(sizeof(ScheduleGameRecord) == 584, "a member of the game that is not compared here");
  return SameText(a.Status, b.Status) && a.Scores == b.Scores && a.Teams == b.Teams && a.Month == b.Month &&
         a.Day == b.Day && a.Year == b.Year && a.LegacyTeams == b.LegacyTeams && a.NeutralCourt == b.NeutralCourt &&
         a.Overtime == b.Overtime && SameBytes(a.TeamTotals, b.TeamTotals) && SameText(a.BoxFileName, b.BoxFileName) &&
         SameTexts(a.CoachTypes, b.CoachTypes) && SameText(a.SavedDate, b.SavedDate) &&
         SameText(a.PointsLeader, b.PointsLeader) && SameText(a.ReboundsLeader, b.ReboundsLeader) &&
         SameText(a.AssistsLeader, b.AssistsLeader) && SameTexts(a.WinLossRecords, b.WinLossRecords) &&
         SameText(a.PlayoffGame, b.PlayoffGame) && SameText(a.StealsLeader, b.StealsLeader) &&
         SameText(a.BlocksLeader, b.BlocksLeader) && SameText(a.ReservedCode, b.ReservedCode) &&
         SameText(a.GameType, b.GameType) && SameText(a.ReservedText, b.ReservedText);
}

// The bytes of the save, kept in `league.ScheduleSaved`: every game of the table whose two teams
// are named league teams, stamped with the year, less the deleted ones. Only the games that
// differ from what their place was last encoded from are encoded again; the comparison takes
// every field, so a changed table, year or kept set cannot leave old bytes behind.
const std::vector<std::uint8_t>& KeptSaveBytes(League& league, ScheduleNotes& notes) {
  TeamRecord& tbd = league.TeamTable[kFreeAgentTeam];
  tbd.InLeague = 1;
  tbd.City = FixedText("TBD", 20);

  // Whether a team's games are kept, found once per team: -1 not yet known.
  std::vector<std::int8_t> teamKept(static_cast<std::size_t>(kTeamTableSize), -1);
  auto keptTeam = [&](int team) {
    if (team <= 0 || team >= kTeamTableSize) return false;
    std::int8_t& known = teamKept[static_cast<std::size_t>(team)];
    if (known < 0) {
      const TeamRecord& record = league.TeamTable[static_cast<std::size_t>(team)];
      known = !TrimView(record.City).empty() && record.InLeague == 1 ? 1 : 0;
    }
    return known == 1;
  };

  std::vector<const ScheduleGameRecord*> kept;
  const int games = TableGames(league);
  kept.reserve(static_cast<std::size_t>(games));
  for (int n = 1; n <= games; ++n) {
    ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(n)];
    if (!keptTeam(g.Teams[0]) || !keptTeam(g.Teams[1])) continue;
    g.Year = static_cast<std::int16_t>(league.ScheduleYear);
    if (TrimView(g.Status) != "D") kept.push_back(&g);
  }
  if (kept.size() > static_cast<std::size_t>(kScheduleCapacity)) {
    notes.push_back("The schedule holds " + std::to_string(kept.size()) + " games; only the first " +
                    std::to_string(kScheduleCapacity) + " were written.");
    kept.resize(static_cast<std::size_t>(kScheduleCapacity));
  }

  ScheduleSaveKept& saved = league.ScheduleSaved;
  std::vector<std::uint8_t> one;
  one.reserve(kScheduleRecordLength);
  if (saved.games.size() != kept.size() || saved.bytes.size() != kept.size() * kScheduleRecordLength) {
    saved.games.clear();
    saved.games.reserve(kept.size());
    for (const ScheduleGameRecord* g : kept) saved.games.push_back(*g);
    saved.bytes.assign(kept.size() * kScheduleRecordLength, 0);
    for (std::size_t k = 0; k < kept.size(); ++k)
      EncodeSlot(saved.games[k], one, saved.bytes.data() + k * kScheduleRecordLength);
    return saved.bytes;
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (SameGame(*kept[k], saved.games[k])) continue;
    saved.games[k] = *kept[k];
    EncodeSlot(saved.games[k], one, saved.bytes.data() + k * kScheduleRecordLength);
  }
  return saved.bytes;
}

std::int16_t Int16Of(const std::string& bytes, std::size_t at) {
  if (at + 2 > bytes.size()) return 0;
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

// Whether every game of a schedule's bytes is between teams of the league whose team file is
// `teamFile` (or a team still to be decided): every save writes only such games, so a copy with
// any other is another league's, left in the folder by a league made over it.
bool GamesOfLeagueTeams(const std::string& games, const fs::path& teamFile) {
  static const std::size_t inLeague = static_cast<std::size_t>(LayoutOf<TeamRecord>().Offset("InLeague"));
  static const std::size_t teams = static_cast<std::size_t>(LayoutOf<ScheduleGameRecord>().Offset("Teams"));
  static const std::size_t legacy = static_cast<std::size_t>(LayoutOf<ScheduleGameRecord>().Offset("LegacyTeams"));
  const std::string slots = ReadWholeFile(teamFile, MostBytesOfFile(std::string(kTeamFile)));
  const auto leagueTeam = [&](int team) {
    if (team == 999) return true;
    if (team < 1 || team > kLeagueTeamSlots) return false;
    return Int16Of(slots, static_cast<std::size_t>(team - 1) * TeamRecord::kFileLength + inLeague) == 1;
  };
  for (std::size_t at = 0; at + kScheduleRecordLength <= games.size(); at += kScheduleRecordLength)
    for (std::size_t side = 0; side < 2; ++side) {
      // The old layout's one-byte team numbers stand where they are set, as the load reads them.
      const int old = static_cast<std::uint8_t>(games[at + legacy + side]);
      if (!leagueTeam(old != 0 ? old : Int16Of(games, at + teams + 2 * side))) return false;
    }
  return true;
}

// Whether the default schedule is emptied or cut short (part-way through a game's record, or
// holding only the first part of the copy every save writes beside it) while that copy holds it
// whole: its whole games are the copy's first, and all its games are this league's teams'.
bool BackupHoldsCutSchedule(const std::string& name, const fs::path& path, const fs::path& backup) {
  if (UCase(name) != "SKED.SKD") return false;
  const std::uint64_t length = FileLength(path), backupLength = FileLength(backup);
  if (length < 50 ? backupLength <= 50 : backupLength <= length) return false;
  const std::string bytes = ReadWholeFile(path, MostBytesOfFile(name));
  const std::string copy = ReadWholeFile(backup, MostBytesOfFile(kScheduleBackupFile));
  // Only the whole games: a cut one differs from the copy in its last bytes.
  const std::size_t whole = length < 50 ? 0 : bytes.size() - bytes.size() % kScheduleRecordLength;
  return copy.compare(0, whole, bytes, 0, whole) == 0 &&
         GamesOfLeagueTeams(copy, ResolveInFolder(path.parent_path(), kTeamFile));
}

// A default schedule its backup holds whole (BackupHoldsCutSchedule) takes the backup's place;
// the file as it was is kept beside it and the user told. A schedule damaged otherwise is told
// by the check of the league's files (data/LeagueDamage.h), and read as it is.
ScheduleNotes MendCutSchedule(const League& league, const std::string& name, const fs::path& path) {
  if (!BackupHoldsCutSchedule(name, path, ScheduleBackupPath(league))) return {};
  const std::uint64_t length = FileLength(path);
  const fs::path backup = ScheduleBackupPath(league);
  const std::string kept = KeepDamagedFile(path);
  const long long games = RecordCount(length, kScheduleRecordLength, 0.75);
  std::string note = "The schedule file " + path.filename().string() + " of the league in " + league.LeagueFolder +
                     " is damaged: " +
                     (length == 0 ? std::string("it is empty") : "it is cut short after " + std::to_string(games) + " games");
  RestoreFromBackup(backup, path);
  note += ". Its backup " + backup.filename().string() + ", with all " +
          std::to_string(RecordCount(FileLength(backup), kScheduleRecordLength, 0.75)) + " games, was put in its place; " +
          kept + ".";
  return {note};
}

}  // namespace

void WriteScheduleFileDirect(const fs::path& path, const std::vector<std::uint8_t>& bytes) { SaveWholeFile(path, bytes); }

bool ScheduleBackupRestores(const fs::path& schedule, const fs::path& backup) {
  try {
    return BackupHoldsCutSchedule(schedule.filename().string(), schedule, backup);
  } catch (const FileError&) {
    return false;
  }
}

fs::path ScheduleFilePath(const League& league) { return LeagueFolderFile(league.LeagueFolder, ScheduleFileName(league)); }

fs::path ScheduleBackupPath(const League& league) { return LeagueFolderFile(league.LeagueFolder, kScheduleBackupFile); }

ScheduleNotes LoadSchedule(League& league, RandomSource& rng, const ScheduleFileWriter& write) {
  ScheduleNotes notes;
  const std::string name = ScheduleFileName(league);
  const fs::path path = ScheduleFilePath(league);

  // An emptied or cut default schedule comes back from the copy the last save kept.
  for (std::string& note : MendCutSchedule(league, name, path)) notes.push_back(std::move(note));

  // The league's schedule file, empty, until games are scheduled; a folder that holds no league
  // gets none.
  if (IsLeagueFolder(league.LeagueFolder)) CreateEmptyIfMissing(path);
  // The file's length decides how much is read, never more than the table holds.
  long long count = RecordCount(FileLength(path), kScheduleRecordLength, 0.75);
  if (count > kScheduleCapacity) {
    notes.push_back("The schedule file " + name + " holds " + std::to_string(count) + " games; only the first " +
                    std::to_string(kScheduleCapacity) + " were loaded.");
    count = kScheduleCapacity;
  }
  auto games = ReadRecords<ScheduleGameRecord>(path, kScheduleRecordLength, 0.75, count);
  league.ScheduleSaved = ScheduleSaveKept{};
  league.ScheduleTable.clear();
  league.ScheduleTable.reserve(games.size() + 1);
  league.ScheduleTable.emplace_back();
  for (auto& g : games) league.ScheduleTable.push_back(std::move(g));
  league.ScheduleCount = static_cast<int>(games.size());

  int year = league.ScheduleCount > 0 ? league.ScheduleTable[1].Year : 0;
  league.ScheduleYear = year < 1900 || year > 2100 ? 2000 : year;

  league.ScheduleHasAugust = 0;
  league.ScheduleHasSeptember = 0;
  const RulesCalendarRecord& calendar = league.RulesCalendarRecord;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    auto& g = league.ScheduleTable[static_cast<std::size_t>(n)];
    for (int side = 0; side < 2; ++side) {
      if (g.LegacyTeams[static_cast<std::size_t>(side)] != 0) {
        g.Teams[static_cast<std::size_t>(side)] = g.LegacyTeams[static_cast<std::size_t>(side)];
        g.LegacyTeams[static_cast<std::size_t>(side)] = 0;
      }
    }
    if (g.Month == 8) league.ScheduleHasAugust = 1;
    if (g.Month == 9) league.ScheduleHasSeptember = 1;
    if (g.Month < 1 || g.Month > 12) continue;  // undated: keeps its stored type
    if (g.Day > 31) {
      notes.push_back("Schedule game " + std::to_string(n) + " has no such date (month " + std::to_string(g.Month) +
                      ", day " + std::to_string(g.Day) + "); it keeps its game type \"" + Trim(g.GameType) + "\".");
      continue;
    }
    g.GameType = GameTypeLetter(CalendarGameType(calendar, g.Month, g.Day));
    if (g.GameType == "C") g.NeutralCourt = 1;
  }

  // A rewrite the tables ask for waits while a file of the league is damaged.
  const ScheduleFileWriter whileWhole = [&](const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    if (CheckLeagueFiles(league)) write(file, bytes);
  };
  for (auto& note : BuildScheduleTables(league, rng, whileWhole)) notes.push_back(std::move(note));
  return notes;
}

std::vector<std::uint8_t> ScheduleSaveBytes(League& league, ScheduleNotes& notes) { return KeptSaveBytes(league, notes); }

ScheduleNotes SaveSchedule(League& league, RandomSource& rng, const ScheduleFileWriter& write) {
  // The table saved whole without a commit: held, as the other whole tables are, while a file of
  // the league is damaged (a commit's saves are held by the commit).
  RefuseSaveWhileDamaged(league, ScheduleFileName(league));
  return SaveSchedule(
      league, rng,
      [&write](const fs::path& path, const fs::path& backup, const std::vector<std::uint8_t>& bytes) {
        write(path, bytes);
        write(backup, bytes);
      },
      write);
}

ScheduleNotes SaveSchedule(League& league, RandomSource& rng, const ScheduleFilesWriter& writeBoth,
                           const ScheduleFileWriter& write) {
  ScheduleNotes notes;
  writeBoth(ScheduleFilePath(league), ScheduleBackupPath(league), KeptSaveBytes(league, notes));
  for (auto& note : BuildScheduleTables(league, rng, write)) notes.push_back(std::move(note));
  return notes;
}

std::vector<std::uint8_t> SortedScheduleBytes(const League& league, ScheduleNotes& notes) {
  std::array<int, 13> monthRank{};
  const auto order = RewriteOrderMonths();
  for (std::size_t k = 0; k < order.size(); ++k) monthRank[static_cast<std::size_t>(order[k])] = static_cast<int>(k);

  const int games = TableGames(league);
  std::vector<int> picked;
  for (int n = 1; n <= games; ++n) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(n)];
    if (g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31) continue;
    if (g.Teams[0] == 0 || g.Teams[1] == 0 || TrimView(g.Status) == "D") continue;
    picked.push_back(n);
  }
  auto dateKey = [&](int n) {
    const ScheduleGameRecord& g = league.ScheduleTable[static_cast<std::size_t>(n)];
    return monthRank[g.Month] * 32 + g.Day;
  };
  std::stable_sort(picked.begin(), picked.end(), [&](int a, int b) { return dateKey(a) < dateKey(b); });

  std::vector<ScheduleGameRecord> sorted;
  sorted.reserve(picked.size());
  for (int n : picked) {
    sorted.push_back(league.ScheduleTable[static_cast<std::size_t>(n)]);
    // A game of no year would make the next load take season 2000 if it came first.
    if (sorted.back().Year == 0) sorted.back().Year = static_cast<std::int16_t>(league.ScheduleYear);
  }
  return EncodeGames(std::move(sorted), notes);
}

ScheduleNotes UnloadSortedSchedule(League& league, const ScheduleFileWriter& write) {
  ScheduleNotes notes;
  write(ScheduleFilePath(league), SortedScheduleBytes(league, notes));
  CountGameTypeDates(league);
  return notes;
}

}  // namespace zo
