#include <gtest/gtest.h>

#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "season/Schedule.h"
#include "support/TestEnv.h"
#include "../data/LeagueFileTestUtil.h"

using namespace zo;

namespace {

ScheduleGameRecord ScheduledGame(int month, int day, int visitor, int home) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(month);
  g.Day = static_cast<std::uint8_t>(day);
  g.Year = 2024;
  g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
  g.Status = "U";
  g.GameType = "R";
  return g;
}

void WriteGames(const std::string& path, const std::vector<ScheduleGameRecord>& games) {
  SaveRecords(path, kScheduleRecordLength, games);
}

}  // namespace

TEST(ScheduleGameRecord, Layout) {
  auto layout = LayoutOf<ScheduleGameRecord>();
  const std::pair<const char*, long long> offsets[] = {
      {"LegacyTeams", 0},  {"CoachTypes", 2},   {"Month", 4},          {"Day", 5},
      {"Year", 6},         {"SavedDate", 8},    {"PointsLeader", 20},  {"ReboundsLeader", 40},
      {"AssistsLeader", 60}, {"Status", 80},    {"Scores", 81},        {"WinLossRecords", 85},
      {"BoxFileName", 99}, {"Teams", 114},      {"NeutralCourt", 118}, {"PlayoffGame", 119},
      {"Overtime", 120},   {"StealsLeader", 121}, {"BlocksLeader", 141}, {"ReservedCode", 161},
      {"TeamTotals", 162}, {"GameType", 188},   {"ReservedText", 189}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<ScheduleGameRecord>(), 200u);
}

TEST(Schedule, LoadsGamesYearAndMonthsAndConvertsOldTeamNumbers) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  auto old = ScheduledGame(8, 3, 0, 0);
  old.LegacyTeams = {7, 12};
  WriteGames(league.LeagueFolder + "Sked.skd", {ScheduledGame(10, 20, 1, 2), old});
  LoadSchedule(league, "Sked.skd");
  ASSERT_EQ(league.ScheduleCount, 2);
  EXPECT_EQ(league.ScheduleYear, 2024);
  EXPECT_EQ(league.ScheduleTable[2].Teams[0], 7);
  EXPECT_EQ(league.ScheduleTable[2].Teams[1], 12);
  EXPECT_EQ(league.ScheduleTable[2].LegacyTeams[0], 0);
  EXPECT_EQ(league.ScheduleHasAugust, 1);
  EXPECT_EQ(league.ScheduleHasSeptember, 0);
}

TEST(Schedule, CountAndYearRules) {
  struct Case {
    std::size_t length;
    int year;
    int count;
    int scheduleYear;
  };
  const Case cases[] = {{0, 0, 0, 2000},      {249, 1899, 1, 2000}, {250, 2101, 2, 2000},
                        {200, 1900, 1, 1900}, {200, 2100, 1, 2100}};
  for (const auto& c : cases) {
    League league;
    league.LeagueFolder = test::FreshLeagueFolder();
    auto g = ScheduledGame(11, 1, 1, 2);
    g.Year = static_cast<std::int16_t>(c.year);
    std::string bytes;
    auto one = EncodeRecord(g);
    bytes.assign(one.begin(), one.end());
    bytes.resize(c.length, ' ');
    if (c.length == 0) bytes.clear();
    test::WriteFileBytes(league.LeagueFolder + "games.skd", bytes);
    LoadSchedule(league, "games.skd");
    EXPECT_EQ(league.ScheduleCount, c.count) << c.length;
    EXPECT_EQ(league.ScheduleYear, c.scheduleYear) << c.year;
  }
}

TEST(Schedule, EmptyDefaultScheduleRestoredFromBackup) {
  for (std::size_t backupLength : {51u, 50u}) {
    League league;
    league.LeagueFolder = test::FreshLeagueFolder();
    auto g = EncodeRecord(ScheduledGame(12, 1, 3, 4));
    test::WriteFileBytes(league.LeagueFolder + "SKED", std::string(g.begin(), g.begin() + backupLength));
    test::WriteFileBytes(league.LeagueFolder + "sked.skd", "short");
    LoadSchedule(league, "  SKED.skd ");
    EXPECT_EQ(league.ScheduleCount, backupLength == 51 ? 1 : 0) << backupLength;
  }
  // Another schedule name is never restored.
  League other;
  other.LeagueFolder = test::FreshLeagueFolder();
  WriteGames(other.LeagueFolder + "SKED", {ScheduledGame(12, 1, 3, 4)});
  LoadSchedule(other, "Other.skd");
  EXPECT_EQ(other.ScheduleCount, 0);
}

TEST(Schedule, GameTypesFromTheCalendar) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  auto undated = ScheduledGame(0, 0, 1, 2);
  undated.GameType = "Q";
  WriteGames(league.LeagueFolder + "Sked.skd", {ScheduledGame(12, 25, 1, 2), ScheduledGame(1, 5, 3, 4), ScheduledGame(2, 1, 5, 6), undated});
  GameTypeByDate calendar = [](int month, int day) -> std::string {
    if (month == 12 && day == 25) return "C";
    if (month == 1) return " ";
    return "X";
  };
  LoadSchedule(league, "Sked.skd", calendar);
  EXPECT_EQ(league.ScheduleTable[1].GameType, "C");
  EXPECT_EQ(league.ScheduleTable[1].NeutralCourt, 1);
  EXPECT_EQ(league.ScheduleTable[2].GameType, "R");
  EXPECT_EQ(league.ScheduleTable[3].GameType, "R");
  EXPECT_EQ(league.ScheduleTable[4].GameType, "Q");  // no date: keeps its letter
}

TEST(Schedule, FileNameFromDataStaysInsideTheLeagueFolder) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  LoadSchedule(league, "../../outside.skd");
  EXPECT_TRUE(std::filesystem::exists(league.LeagueFolder + "outside.skd"));
  EXPECT_EQ(league.ScheduleCount, 0);
}
