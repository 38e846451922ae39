#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/FileLimits.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

struct Fixture {
  std::unique_ptr<Settings> settings = std::make_unique<Settings>();
  std::unique_ptr<League> league = std::make_unique<League>();
  fs::path folder;

  // A league folder whose team record 1 holds the league year and type.
  Fixture(int year, const char* type) : folder(test::FreshFolder("league")) {
    TeamRecord header;
    header.SeasonYear = static_cast<std::int16_t>(year);
    header.TeamType = type;
    RecordFile(folder / "ZOTEAMS", TeamRecord::kFileLength).Write(1, header);
    league->LeagueFolder = folder.string();
  }
  LeagueLoadResult Load() { return LoadLeague(*settings, *league); }
  RulesRecord& Rules() { return league->RulesRecord; }
  // Changes the rules on file the way a window does: in memory, then SaveRules.
  template <class F>
  void Edit(F change) {
    change(Rules());
    SaveRules(*league);
  }
};

}  // namespace

TEST(LeagueLoad, EmptyRulesOfAModernProLeagueGetEveryDefault) {
  Fixture f(2024, "P");
  auto result = f.Load();
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(result.message, "");
  const RulesRecord& r = f.Rules();
  EXPECT_EQ(r.PeriodsPerGame, 4);
  EXPECT_EQ(r.MinutesPerPeriod, 12);
  EXPECT_EQ(r.OvertimeMinutes, 5);
  EXPECT_EQ(r.ThreePointShot, 1);
  EXPECT_EQ(r.FoulLimit1, 5);
  EXPECT_EQ(r.FoulLimit2, 5);
  EXPECT_EQ(r.FoulLimit3, 5);
  EXPECT_EQ(r.PenaltyShots1, 2);
  EXPECT_EQ(r.PenaltyShots2, 2);
  EXPECT_EQ(r.PenaltyShots3, 2);
  EXPECT_EQ(r.RegulationTimeouts, 7);
  EXPECT_EQ(r.LastPeriodTimeouts, 4);
  EXPECT_EQ(r.LastThreeMinutesTimeouts, 2);
  EXPECT_EQ(r.OvertimeTimeouts, 2);
  EXPECT_EQ(r.MediaTimeouts, 1);
  EXPECT_EQ(r.ActiveRosterLimit, 15);
  EXPECT_EQ(r.MaxRosterLimit, 30);
  EXPECT_EQ(r.StandingsMode, 1);
  EXPECT_EQ(r.DisplayTenths, 1);
  EXPECT_EQ(r.ReplayReviews, 1);
  EXPECT_EQ(r.FlagrantFouls, 1);
  EXPECT_EQ(r.IllegalDefense, 2);
  EXPECT_EQ(r.PhotoShape, 5);
  EXPECT_DOUBLE_EQ(f.league->PhotoAspectRatio, 1.5);
  EXPECT_EQ(TrimView(r.ScheduleFile), "Sked.skd");
  EXPECT_EQ(f.league->ScheduleNameText, "Sked.skd");
  EXPECT_EQ(TrimView(r.ExportName), "MyName");
  EXPECT_EQ(TrimView(r.LeagueLogoFile), "LeagueLogo.jpg");
  EXPECT_EQ(r.PauseTeams[720], 255);
  EXPECT_EQ(r.PauseTeams[0], 0);
  EXPECT_EQ(r.TechnicalIsPersonalFoul, 1);
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d) ASSERT_EQ(f.league->RulesCalendarRecord.GameType(m, d), "R");
  EXPECT_EQ(f.league->PositionAbbreviations[1], "PG");
  EXPECT_EQ(f.league->PositionNames[3], "Small Forward");
  EXPECT_EQ(f.league->TeamTable[1].SeasonYear, 2024);
  EXPECT_EQ(f.league->TeamTable[1].TeamType, "P");

  // ZORULES now holds both records in their 10000-byte slots.
  auto bytes = ReadWholeFile(f.folder / "ZORULES");
  ASSERT_GE(bytes.size(), 10000u + kRulesCalendarRecordBytes);
  EXPECT_EQ(static_cast<unsigned char>(bytes[10000]), 133);             // calendar marker
  EXPECT_EQ(bytes[10000 + 2 + 13 * 31 + 12], 'R');                      // 31 December
  EXPECT_EQ(static_cast<unsigned char>(bytes[2400]), 255);              // team 720's pause flag
  EXPECT_EQ(f.league->LeagueFolder, f.folder.string() + "/");
  EXPECT_EQ(f.settings->PhotoFolder, PlayerPhotosFolder());
}

TEST(LeagueLoad, DefaultsFollowTheLeagueYearAndType) {
  struct Case {
    int year;
    const char* type;
    int illegalDefense, flagrant, tenths, replay, allMisses, twoToMakeOne, penaltyByHalf;
    int foulLimit1, foulLimit3, regulation, lastPeriod, lastThree, overtime, media;
  };
  // Rules that were never set get the period defaults after the year's foul limits, so an
  // old league starts its penalty at five fouls with the higher levels as the year had them.
  const Case cases[] = {
      // A league without team 1 (year 0) uses 2018 for its timeouts only.
      {0, " ", 0, 0, 0, 0, 1, 1, 0, 5, 7, 4, 3, 0, 4, 1},
      {1961, "P", 0, 0, 0, 0, 1, 1, 1, 5, 7, 6, 3, 2, 2, 0},
      {1966, "P", 0, 0, 0, 0, 1, 1, 0, 5, 6, 6, 3, 2, 2, 0},
      {1975, "P", 1, 0, 0, 0, 1, 1, 0, 5, 5, 6, 3, 4, 2, 0},
      {1990, "A", 2, 0, 1, 0, 0, 0, 0, 5, 5, 6, 3, 4, 3, 1},
      {2010, "P", 2, 1, 1, 1, 0, 0, 0, 5, 5, 7, 3, 4, 3, 1},
      {2024, "C", 0, 0, 1, 1, 0, 0, 0, 5, 5, 4, 3, 0, 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    Fixture f(c.year, c.type);
    ASSERT_TRUE(f.Load().loaded);
    const RulesRecord& r = f.Rules();
    EXPECT_EQ(r.IllegalDefense, c.illegalDefense);
    EXPECT_EQ(r.FlagrantFouls, c.flagrant);
    EXPECT_EQ(r.DisplayTenths, c.tenths);
    EXPECT_EQ(r.ReplayReviews, c.replay);
    EXPECT_EQ(r.ThreeToMakeTwoAllMisses, c.allMisses);
    EXPECT_EQ(r.TwoToMakeOneInPenalty, c.twoToMakeOne);
    EXPECT_EQ(r.PenaltyCountingMethod, c.penaltyByHalf);
    EXPECT_EQ(r.FoulLimit1, c.foulLimit1);
    EXPECT_EQ(r.FoulLimit3, c.foulLimit3);
    EXPECT_EQ(r.RegulationTimeouts, c.regulation);
    EXPECT_EQ(r.LastPeriodTimeouts, c.lastPeriod);
    EXPECT_EQ(r.LastThreeMinutesTimeouts, c.lastThree);
    EXPECT_EQ(r.OvertimeTimeouts, c.overtime);
    EXPECT_EQ(r.MediaTimeouts, c.media);
  }
}

TEST(LeagueLoad, MissingGroupsGetTheirDefaultsAndChoicesStay) {
  Fixture f(2024, "P");
  f.Load();
  f.Edit([](RulesRecord& r) {
    r.PhotoShape = 2;
    r.ZipWithDate = 0;
    r.ExportName = "Coach";
    r.UsagePenalties = 1;
    r.UsageExemptGames = 40;
    r.DisplayTenths = 0;
    r.ShotClockSeconds = 24;
    // Groups a rules file written before they existed does not carry.
    r.ExportNameMarker = 0;
    r.UsagePenaltyMarker = 0;
    r.ShotClockResetMarker = 0;
  });
  ASSERT_TRUE(f.Load().loaded);
  const RulesRecord& r = f.Rules();
  EXPECT_EQ(r.PhotoShape, 2);
  EXPECT_DOUBLE_EQ(f.league->PhotoAspectRatio, 1.0);
  EXPECT_EQ(r.ZipWithDate, 0);
  EXPECT_EQ(r.DisplayTenths, 0);
  EXPECT_EQ(TrimView(r.ExportName), "MyName");
  EXPECT_EQ(r.ExportNameMarker, 99);
  EXPECT_EQ(r.UsagePenalties, 0);
  EXPECT_EQ(r.UsageExemptGames, 75);
  EXPECT_EQ(r.ShotClockReset, 14);  // a four-quarter league of 2018 or later

  // A second load changes nothing more.
  auto before = ReadWholeFile(f.folder / "ZORULES");
  f.Load();
  EXPECT_EQ(ReadWholeFile(f.folder / "ZORULES"), before);
}

TEST(LeagueLoad, ShotClockResetDefaultsByClockPeriodsAndYear) {
  struct Case {
    int clock, periods, year, reset;
  };
  const Case cases[] = {
      {0, 4, 2025, 0},    // no shot clock, no reset
      {0, 2, 2025, 0},
      {24, 4, 2017, 24},  // the full clock before the short reset
      {24, 4, 2018, 14},
      {24, 4, 2025, 14},
      {30, 2, 2018, 30},  // halves shorten it a season later
      {30, 2, 2019, 10},
      {35, 2, 2010, 35},
  };
  for (const Case& c : cases) {
    RulesRecord r;
    r.ShotClockSeconds = static_cast<std::uint8_t>(c.clock);
    r.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    EXPECT_EQ(DefaultShotClockReset(r, c.year), c.reset) << c.clock << " " << c.periods << " " << c.year;
  }
}

TEST(LeagueLoad, EveryLoadRepairs) {
  Fixture f(2007, "P");
  f.Load();
  f.Edit([](RulesRecord& r) {
    r.DivisionNames[2] = "Division 3";
    r.DivisionNames[3] = "Atlantic";
    r.DivisionNames[4] = "division 3";
    r.UsagePenaltyGames = {30, 20, 10};
    r.InjuryMode = 7;
    r.UseTransactionDates = 4;
    r.TechnicalFreeThrows = 3;
    r.TraditionalPositions = 1;
  });
  // Written straight to the file, as an outside tool might: no SaveRules raise.
  f.Rules().FoulLimit1 = 6;
  f.Rules().FoulLimit2 = 4;
  f.Rules().FoulLimit3 = 3;
  f.Rules().RegulationTimeouts = 3;
  f.Rules().LastPeriodTimeouts = 5;
  f.Rules().PhotoShape = 9;
  RecordFile(f.folder / "ZORULES", kRulesRecordLength).Write(1, f.Rules());
  f.league->PhotoAspectRatio = 0.8;

  ASSERT_TRUE(f.Load().loaded);
  const RulesRecord& r = f.Rules();
  EXPECT_EQ(TrimView(r.DivisionNames[2]), "");
  EXPECT_EQ(TrimView(r.DivisionNames[3]), "Atlantic");
  EXPECT_EQ(TrimView(r.DivisionNames[4]), "division 3");
  EXPECT_EQ(r.UsagePenaltyGames[1], 30);
  EXPECT_EQ(r.UsagePenaltyGames[2], 30);
  EXPECT_EQ(r.InjuryMode, 1);
  EXPECT_EQ(r.UseTransactionDates, 1);
  EXPECT_EQ(r.TechnicalFreeThrows, 1);
  // A pro league of 2007 plays with five fouls to the penalty at every level.
  EXPECT_EQ(r.FoulLimit1, 5);
  EXPECT_EQ(r.FoulLimit2, 5);
  EXPECT_EQ(r.FoulLimit3, 5);
  EXPECT_EQ(r.LastPeriodTimeouts, 3);
  EXPECT_DOUBLE_EQ(f.league->PhotoAspectRatio, 0.8);
  EXPECT_EQ(f.league->PositionAbbreviations[2], "G");
  EXPECT_EQ(f.league->PositionNames[4], "Forward");
}

TEST(LeagueLoad, StoredRulesWithoutAnOvertimeLengthAreReadWithTheDefaultAndTold) {
  for (const char* type : {"P", "C"}) {
    Fixture f(2015, type);
    ASSERT_EQ(f.Load().message, "");
    f.Rules().OvertimeMinutes = 0;
    RecordFile(f.folder / "ZORULES", kRulesRecordLength).Write(1, f.Rules());
    const LeagueLoadResult first = f.Load();
    ASSERT_TRUE(first.loaded);
    EXPECT_EQ(f.Rules().OvertimeMinutes, 5) << type;
    EXPECT_NE(first.message.find("overtime"), std::string::npos) << first.message;
    EXPECT_EQ(static_cast<unsigned char>(ReadWholeFile(f.folder / "ZORULES").at(572)), 5u) << "written back";
    EXPECT_EQ(f.Load().message, "") << "told once";
    // A length of the user's own stays.
    f.Edit([](RulesRecord& r) { r.OvertimeMinutes = 3; });
    EXPECT_EQ(f.Load().message, "");
    EXPECT_EQ(f.Rules().OvertimeMinutes, 3);
  }
}

TEST(LeagueLoad, FoulLimitsNeverDescend) {
  Fixture f(2015, "P");
  f.Load();
  f.Rules().FoulLimit1 = 6;
  f.Rules().FoulLimit2 = 4;
  f.Rules().FoulLimit3 = 3;
  f.Rules().PenaltyShots1 = 3;
  f.Rules().PenaltyShots2 = 1;
  f.Rules().PenaltyShots3 = 0;
  SaveRules(*f.league);
  auto onFile = RecordFile(f.folder / "ZORULES", kRulesRecordLength).Read<RulesRecord>(1);
  EXPECT_EQ(onFile.FoulLimit2, 6);
  EXPECT_EQ(onFile.FoulLimit3, 6);
  EXPECT_EQ(onFile.PenaltyShots2, 3);
  EXPECT_EQ(onFile.PenaltyShots3, 3);
}

TEST(LeagueLoad, ChangingThePeriodsGivesTheRosterLimitItsDefaultAgain) {
  Fixture f(2024, "P");
  f.Load();
  EXPECT_EQ(f.Rules().ActiveRosterLimit, 15);
  f.Edit([](RulesRecord& r) { r.PeriodsPerGame = 2; r.ActiveRosterLimit = 10; });
  f.Load();
  EXPECT_EQ(f.Rules().ActiveRosterLimit, 12);
  EXPECT_EQ(f.Rules().ActiveRosterLimitMarker, 177);
  f.Edit([](RulesRecord& r) { r.ActiveRosterLimit = 9; });
  f.Load();
  EXPECT_EQ(f.Rules().ActiveRosterLimit, 9);
  f.Edit([](RulesRecord& r) { r.PeriodsPerGame = 4; });
  f.Load();
  EXPECT_EQ(f.Rules().ActiveRosterLimit, 15);
}

TEST(LeagueLoad, FolderNameAndPhotoFolder) {
  Fixture f(2024, "P");
  CreateDataFolders(*f.settings);
  fs::path alpha = f.folder.parent_path() / "Pro2024";
  fs::create_directories(alpha);
  fs::copy_file(f.folder / "ZOTEAMS", alpha / "zoteams");  // any spelling of the name
  f.league->LeagueFolder = alpha.string();
  ASSERT_TRUE(f.Load().loaded);
  EXPECT_EQ(f.league->LeagueFolder, alpha.string() + "/");
  EXPECT_EQ(f.league->LeagueFolderName, "Pro2024");
  EXPECT_EQ(f.league->TeamTable[1].SeasonYear, 2024);

  f.Edit([](RulesRecord& r) { r.LeaguePhotoFolder = 1; });
  f.Load();
  EXPECT_EQ(f.settings->PhotoFolder, PlayerPhotosFolder() + "Pro2024/");
  EXPECT_TRUE(fs::is_directory(f.settings->PhotoFolder));
}

TEST(LeagueLoad, AFolderThatCannotBeReadChangesNothing) {
  Fixture f(1990, "P");
  ASSERT_TRUE(f.Load().loaded);
  int limit = f.Rules().ActiveRosterLimit;

  std::string missing = (f.folder.parent_path() / "gone").string() + "/";
  f.league->LeagueFolder = missing;
  auto result = f.Load();
  EXPECT_FALSE(result.loaded);
  EXPECT_NE(result.message.find(missing), std::string::npos);
  EXPECT_EQ(f.league->LeagueFolder, missing);  // kept: never switched to another folder
  EXPECT_EQ(f.Rules().ActiveRosterLimit, limit);
  EXPECT_EQ(f.league->TeamTable[1].SeasonYear, 1990);
  EXPECT_FALSE(fs::exists(missing));

  // Rules that are a folder instead of a file cannot be read either.
  Fixture g(2000, "P");
  fs::create_directory(g.folder / "ZORULES");
  auto bad = g.Load();
  EXPECT_FALSE(bad.loaded);
  EXPECT_FALSE(bad.message.empty());
  EXPECT_EQ(g.league->TeamTable[1].SeasonYear, 0);
}

TEST(LeagueLoad, AFolderWithoutALeagueGetsTheDefaultsAndNoFiles) {
  auto settings = std::make_unique<Settings>();
  auto league = std::make_unique<League>();
  const fs::path folder = test::FreshFolder("no-league");
  league->LeagueFolder = folder.string();
  auto result = LoadLeague(*settings, *league);
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(league->RulesRecord.PeriodsPerGame, 4);
  EXPECT_EQ(league->RulesRecord.MinutesPerPeriod, 12);
  EXPECT_TRUE(fs::is_empty(folder));
  // An empty team file is no league either.
  test::WriteFileBytes(folder / "ZOTEAMS", "");
  EXPECT_TRUE(LoadLeague(*settings, *league).loaded);
  EXPECT_FALSE(fs::exists(folder / "ZORULES"));
}

// A rules file swollen to gigabytes is damaged: its rules are read as they were, and the file is
// kept (no more of it than a rules file holds) and left as it is, not written over with its two
// records: the file put back from a copy finds the league as it was.
TEST(LeagueLoad, ASwollenRulesFileIsReadKeptAndLeftAsItIs) {
  Fixture f(2024, "P");
  ASSERT_TRUE(f.Load().loaded);
  f.Edit([](RulesRecord& r) { r.ActiveRosterLimit = 11; });
  const fs::path rules = f.folder / "ZORULES";
  // Damage swelled it to 2 GB (a hole of zeros: no disk space is used).
  fs::resize_file(rules, 2ull << 30);
  ASSERT_TRUE(f.Load().loaded);
  EXPECT_EQ(f.Rules().ActiveRosterLimit, 11);
  EXPECT_EQ(fs::file_size(rules), 2ull << 30) << "left as it is";
  EXPECT_EQ(f.league->RulesCalendarRecord.Marker, 133);
  ASSERT_TRUE(fs::exists(f.folder / "ZORULES.damaged"));
  EXPECT_LE(fs::file_size(f.folder / "ZORULES.damaged"), MostBytesOfFile("ZORULES"));
}
