/*
 * Lays schedules out as the code under test reads them: ScheduleTable keeps an empty record in
 * slot 0 and its games from slot 1 up, while ScheduleCount leaves slot 0 out. A test first makes
 * its league, then replaces the whole game list through SetGames. FileGames and WriteGames share
 * one record length, so what one writes the other can read back.
 */
#pragma once
// A league in memory for the schedule tests: named league teams, a calendar of regular-season
// dates, a fresh league folder, and helpers to build games and read the schedule file back.
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "../data/LeagueFileTestUtil.h"

namespace zo::test {

inline std::unique_ptr<League> ScheduleLeague(int teams) {
  auto league = std::make_unique<League>();
  league->LeagueFolder = FreshLeagueFolder();
  league->RulesRecord.ScheduleFile = FixedText("Sked.skd", 30);
  // Teams take slots 1 to teams and slot 0 stays out of the league. With 0 no team joins, which
  // lets a caller place teams in slots of its own choosing.
  for (int t = 1; t <= teams; ++t) {
    TeamRecord& team = league->TeamTable[static_cast<std::size_t>(t)];
    team.InLeague = 1;
    team.City = FixedText("City " + std::to_string(t), 20);
  }
  RulesCalendarRecord& cal = league->RulesCalendarRecord;
  cal.Marker = 133;
  // Impossible dates such as 2/30 are marked too, so the calendar holds 12 x 31 = 372 regular
  // dates, a total that date counts depend on.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) cal.GameType(m, d) = "R";
  league->ScheduleYear = 2024;
  league->ScheduleTable.assign(1, ScheduleGameRecord{});
  return league;
}

inline ScheduleGameRecord SkedGame(int month, int day, int visitor, int home, const char* status = "U", const char* type = "R") {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Year = 2024;
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.CoachTypes = {"C", "C"};
  g.Status = status;
  g.GameType = type;
  g.PlayoffGame = "N";
  return g;
}

inline void SetGames(League& league, const std::vector<ScheduleGameRecord>& games) {
  // Without this empty first record the first game would land in slot 0 and each game number would
  // be one too high.
  league.ScheduleTable.assign(1, ScheduleGameRecord{});
  league.ScheduleTable.insert(league.ScheduleTable.end(), games.begin(), games.end());
  league.ScheduleCount = static_cast<int>(games.size());
}

inline std::vector<ScheduleGameRecord> FileGames(const std::filesystem::path& path) {
  return ReadRecords<ScheduleGameRecord>(path, kScheduleRecordLength, 0.75);
}

inline void WriteGames(const std::filesystem::path& path, const std::vector<ScheduleGameRecord>& games) {
  WriteFileBytes(path, [&] {
    auto bytes = EncodeRecords(games, kScheduleRecordLength);
    return std::string(bytes.begin(), bytes.end());
  }());
}

// "month/day visitor@home" of each game, for comparing orders and pairings whole.
inline std::vector<std::string> Describe(const std::vector<ScheduleGameRecord>& games) {
  std::vector<std::string> out;
  for (const auto& g : games)
    out.push_back(std::to_string(g.Month) + "/" + std::to_string(g.Day) + " " + std::to_string(g.Teams[0]) + "@" +
                  std::to_string(g.Teams[1]));
  return out;
}

}  // namespace zo::test
