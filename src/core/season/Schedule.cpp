/*
 * Loads a schedule file into the league's table, then derives the season year, the month flags,
 * the team numbers and the game types from its records. A missing or nearly empty file is dealt
 * with first, so the read has a file to open. The old table is cleared only after the read has
 * returned, so a FileError from it leaves that table as it was.
 */
#include "season/Schedule.h"

#include <system_error>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"

namespace zo {

namespace {

std::uintmax_t FileLength(const fs::path& p) {
  // A missing file and one whose size cannot be read both count as 0 bytes.
  std::error_code ec;
  auto n = fs::exists(p, ec) ? fs::file_size(p, ec) : 0;
  return ec ? 0 : n;
}

}  // namespace

void LoadSchedule(League& league, std::string_view scheduleFile, const GameTypeByDate& calendar) {
  std::string name = PlainFileName(Trim(scheduleFile));
  if (name.empty()) name = kDefaultScheduleFile;
  fs::path path = LeagueFolderFile(league.LeagueFolder, name);

  // An emptied default schedule comes back from the copy the last save kept.
  if (UCase(name) == "SKED.SKD" && FileLength(path) < 50) {
    fs::path backup = LeagueFolderFile(league.LeagueFolder, kScheduleBackupFile);
    // A record takes 200 bytes, so a file under 50 holds no whole game; a backup no longer than
    // that is not copied.
    if (FileLength(backup) > 50) SaveWholeFile(path, ReadWholeFile(backup));
  }

  CreateEmptyIfMissing(path);  // the league's schedule file, empty, until games are scheduled
  auto games = ReadRecords<ScheduleGameRecord>(path, kScheduleRecordLength, 0.75);
  league.ScheduleTable.clear();
  league.ScheduleTable.reserve(games.size() + 1);
  // The filler at entry 0 puts game n at index n.
  league.ScheduleTable.emplace_back();
  for (auto& g : games) league.ScheduleTable.push_back(std::move(g));
  league.ScheduleCount = static_cast<int>(games.size());

  int year = league.ScheduleCount > 0 ? league.ScheduleTable[1].Year : 0;
  league.ScheduleYear = year < 1900 || year > 2100 ? 2000 : year;

  league.ScheduleHasAugust = 0;
  league.ScheduleHasSeptember = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    auto& g = league.ScheduleTable[n];
    for (int side = 0; side < 2; ++side) {
      // Zero means no old number, and Teams then stays as read.
      if (g.LegacyTeams[side] != 0) {
        g.Teams[side] = g.LegacyTeams[side];
        g.LegacyTeams[side] = 0;
      }
    }
    if (g.Month == 8) league.ScheduleHasAugust = 1;
    if (g.Month == 9) league.ScheduleHasSeptember = 1;
    if (calendar && g.Month >= 1 && g.Month <= 12) {
      std::string letter = Trim(calendar(g.Month, g.Day));
      bool known = letter == "P" || letter == "Q" || letter == "L" || letter == "N" || letter == "S" || letter == "C";
      g.GameType = known ? letter : "R";
      if (g.GameType == "C") g.NeutralCourt = 1;
    }
  }
}

}  // namespace zo
