#pragma once
// The league schedule: one game record per scheduled or played game. The results file
// SCORES holds the same record, one per game played.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zo {

struct League;

inline constexpr std::size_t kScheduleRecordLength = 200;
// Default name of the schedule file, and the backup copy every schedule save keeps.
inline constexpr const char* kDefaultScheduleFile = "Sked.skd";
inline constexpr const char* kScheduleBackupFile = "SKED";

// One game, 200 bytes on file. Two-element fields hold the visitor at [0], the home team at [1].
struct ScheduleGameRecord {
  std::array<std::uint8_t, 2> LegacyTeams{};  // team numbers of the old one-byte layout
  std::array<std::string, 2> CoachTypes{};    // "H" human, "C" computer
  std::uint8_t Month = 0;                     // calendar month 1..12
  std::uint8_t Day = 0;
  std::int16_t Year = 0;  // the calendar year the season starts in
  std::string SavedDate;
  std::string PointsLeader;
  std::string ReboundsLeader;
  std::string AssistsLeader;
  std::string Status;  // "P" played, "N" selected, "U" unselected, "D" deleted (memory only)
  std::array<std::int16_t, 2> Scores{};
  std::array<std::string, 2> WinLossRecords{};
  std::string BoxFileName;
  std::array<std::int16_t, 2> Teams{};  // 1..720, or 999 for a team still to be decided
  std::uint8_t NeutralCourt = 0;
  std::string PlayoffGame;  // "Y" or "N"
  std::uint8_t Overtime = 0;
  std::string StealsLeader;
  std::string BlocksLeader;
  std::string ReservedCode;
  std::array<std::uint8_t, 26> TeamTotals{};
  std::string GameType;  // "R", "P", "N", "Q", "L", "S" or "C"
  std::string ReservedText;

  template <class IO>
  void Fields(IO& io) {
    io("LegacyTeams", LegacyTeams);
    io.text("CoachTypes", CoachTypes, 1);
    io("Month", Month);
    io("Day", Day);
    io("Year", Year);
    io.text("SavedDate", SavedDate, 12);
    io.text("PointsLeader", PointsLeader, 20);
    io.text("ReboundsLeader", ReboundsLeader, 20);
    io.text("AssistsLeader", AssistsLeader, 20);
    io.text("Status", Status, 1);
    io("Scores", Scores);
    io.text("WinLossRecords", WinLossRecords, 7);
    io.text("BoxFileName", BoxFileName, 15);
    io("Teams", Teams);
    io("NeutralCourt", NeutralCourt);
    io.text("PlayoffGame", PlayoffGame, 1);
    io("Overtime", Overtime);
    io.text("StealsLeader", StealsLeader, 20);
    io.text("BlocksLeader", BlocksLeader, 20);
    io.text("ReservedCode", ReservedCode, 1);
    io("TeamTotals", TeamTotals);
    io.text("GameType", GameType, 1);
    io.text("ReservedText", ReservedText, 11);
  }
};

// The game-type letter the league's calendar gives a date (month 1..12, day 1..31).
using GameTypeByDate = std::function<std::string(int month, int day)>;

// Reads the schedule file `scheduleFile` (a plain name inside the league folder) into
// `ScheduleTable` (entries 1..ScheduleCount; entry 0 unused) and sets `ScheduleCount`,
// `ScheduleYear`, `ScheduleHasAugust` and `ScheduleHasSeptember`. An empty "Sked.skd" is first
// restored from the backup "SKED". Old one-byte team numbers are moved into `Teams`. With a
// calendar, each dated game takes its type from it (a championship game is on a neutral court).
// Throws FileError when the file cannot be read.
void LoadSchedule(League& league, std::string_view scheduleFile, const GameTypeByDate& calendar = nullptr);

}  // namespace zo
