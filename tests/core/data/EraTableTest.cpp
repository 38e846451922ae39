#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "data/EraTable.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "support/ScopedDataRoot.h"

using namespace zo;

namespace {

struct Tables {
  std::unique_ptr<EraTable> pro = std::make_unique<EraTable>();
  std::unique_ptr<EraTable> college = std::make_unique<EraTable>();
  std::string Load(int edition = 2025) { return LoadEraData(*pro, *college, edition); }
};

// A converted row with every divisor filled.
EraSeasonRecord Row(float fga, std::int16_t games = 82) {
  EraSeasonRecord r;
  r.Games = games;
  r.ConvertedMarker = 99;
  r.Fga = fga;
  r.Fgm = fga / 2;
  r.Fta = 25;
  r.Ftm = 19;
  r.Assists = 22;
  r.Turnovers = 15;
  r.PersonalFouls = 22;
  return r;
}

void WriteEraFile(const std::vector<std::pair<long long, EraSeasonRecord>>& records) {
  std::filesystem::remove(EraFilePath());
  RecordFile file(EraFilePath(), kEraRecordLength);
  for (const auto& [n, r] : records) file.Write(n, r);
}

}  // namespace

TEST(EraTable, LayoutOfTheSeasonRecord) {
  auto layout = LayoutOf<EraSeasonRecord>();
  EXPECT_EQ(layout.Offset("LegacyTotals"), 2);
  EXPECT_EQ(layout.Offset("ConvertedMarker"), 28);
  EXPECT_EQ(layout.Offset("Fga"), 29);
  EXPECT_EQ(layout.Offset("Steals"), 65);
  EXPECT_EQ(layout.Offset("PersonalFouls"), 77);
  EXPECT_EQ(RecordBytes<EraSeasonRecord>(), kEraRecordBytes);
}

TEST(EraTable, DefaultFileIsBuiltFromTheShippedAverages) {
  test::ScopedDataRoot root("era-default");
  Tables t;
  EXPECT_EQ(t.Load(), "");
  ASSERT_TRUE(std::filesystem::exists(ProgramFolder() / "Basketball-Era.dat"));

  const EraSeasonRecord& y2020 = t.pro->Season(2020);
  EXPECT_EQ(y2020.Games, 72);
  EXPECT_FLOAT_EQ(y2020.Fga, 88.4f);
  EXPECT_FLOAT_EQ(y2020.Turnovers, 13.8f);
  // 2023 is in the source (a season in progress); the seasons after it repeat 2022.
  EXPECT_FLOAT_EQ(t.pro->Season(2023).Fga, 89.6f);
  for (int y : {2024, 2025, 2050, 2300}) {
    EXPECT_FLOAT_EQ(t.pro->Season(y).Fga, 88.3f) << y;
    EXPECT_EQ(t.pro->Season(y).Games, 82) << y;
  }
  // College rows: the same seasons over 40 minutes.
  EXPECT_FLOAT_EQ(t.college->Season(2022).Fga, static_cast<float>(88.3f * 40.0 / 48.0));
  EXPECT_EQ(t.college->Season(2022).Games, 82);
  // The early seasons get their missing turnovers, blocks and steals from the load.
  const EraSeasonRecord& y1958 = t.pro->Season(1958);
  EXPECT_FLOAT_EQ(y1958.Turnovers, static_cast<float>(102.3f * 0.17 + 19.6f * 0.33));
  EXPECT_GT(y1958.Blocks, 0);
  EXPECT_GT(y1958.Steals, 0);
  // The late 1960s have no turnover figure of their own either (a season's handful of lost
  // balls would make its players almost never lose the ball): the load fills them.
  EXPECT_FLOAT_EQ(t.pro->Season(1968).Turnovers, static_cast<float>(23.1f * 0.30 + 99.0f * 0.15));
  EXPECT_FLOAT_EQ(t.pro->Season(1969).Turnovers, static_cast<float>(24.7f * 0.30 + 99.4f * 0.15));
  // Every season of the file is usable as it is.
  for (int y = 1946; y <= 2050; ++y) EXPECT_TRUE(EraRowFilled(t.pro->Season(y))) << y;

  // A second load reads the file written by the first and leaves it alone.
  auto before = ReadWholeFile(EraFilePath());
  Tables again;
  EXPECT_EQ(again.Load(), "");
  EXPECT_EQ(ReadWholeFile(EraFilePath()), before);
  EXPECT_FLOAT_EQ(again.pro->Season(1990).Fga, t.pro->Season(1990).Fga);
}

// The program makes its era file from the shipped averages where there is none (the first run,
// silently) and where it finds it empty: a table it held, perhaps edited by hand, is gone, so that
// is told once, and the empty file is kept beside it (an older copy of that name is kept as it was).
TEST(EraTable, AnEmptiedFileIsMadeAgainAndToldOnce) {
  test::ScopedDataRoot root("era-emptied");
  namespace fs = std::filesystem;
  Tables first;
  EXPECT_EQ(first.Load(), "");
  const std::string shipped = ReadWholeFile(EraFilePath());
  const fs::path kept = ProgramFolder() / "Basketball-Era.dat.damaged";
  EXPECT_FALSE(fs::exists(kept));
  const auto empty = [] { std::ofstream(EraFilePath(), std::ios::binary | std::ios::trunc); };

  empty();
  Tables t;
  const std::string told = t.Load();
  EXPECT_EQ(told, "The era table Basketball-Era.dat in " + ProgramFolder().string() +
                      " is empty; the file as it was is kept as Basketball-Era.dat.damaged. It was made again from "
                      "the shipped season averages.");
  ASSERT_TRUE(fs::exists(kept));
  EXPECT_EQ(fs::file_size(kept), 0u);
  EXPECT_EQ(ReadWholeFile(EraFilePath()), shipped);
  EXPECT_FLOAT_EQ(t.pro->Season(2020).Fga, 88.4f);
  Tables again;
  EXPECT_EQ(again.Load(), "") << "told once: the file is whole again";

  {
    std::ofstream older(kept, std::ios::binary | std::ios::trunc);
    older << "an earlier table";
  }
  empty();
  Tables third;
  const std::string toldAgain = third.Load();
  EXPECT_NE(toldAgain.find("is empty; an older Basketball-Era.dat.damaged beside it is kept as it was."), std::string::npos)
      << toldAgain;
  EXPECT_EQ(ReadWholeFile(kept), "an earlier table");
  EXPECT_EQ(ReadWholeFile(EraFilePath()), shipped);
}

TEST(EraTable, CompletionsOfALoad) {
  test::ScopedDataRoot root("era-edges");
  EraSeasonRecord p1958;  // converted, no turnovers, blocks or steals
  p1958.ConvertedMarker = 99;
  p1958.Fga = 80.0f;
  p1958.Fgm = 30.0f;
  p1958.Assists = 20.0f;
  EraSeasonRecord c1975 = p1958;  // college: turnovers are not estimated after 1972
  c1975.ConvertedMarker = 0;
  EraSeasonRecord legacy;  // season totals of an older file
  legacy.Games = 80;
  legacy.LegacyTotals[0] = 7200;
  legacy.LegacyTotals[8] = 1800;
  EraSeasonRecord collegeLegacy = legacy;  // college rows are never converted
  EraSeasonRecord p2046 = Row(90);
  p2046.Assists = 0;
  EraSeasonRecord p2048 = Row(91);
  p2048.Assists = 23.5f;
  EraSeasonRecord p2049 = Row(92);
  p2049.Assists = 0;
  EraSeasonRecord p2020 = Row(80);  // an old 2020 row: full season, fewer threes
  EraSeasonRecord p2024 = Row(90);
  p2024.ThreesAttempted = 33;
  EraSeasonRecord p2025 = Row(84);  // the edition season without real averages
  p2025.ThreesAttempted = 35;
  p2025.Games = 60;
  WriteEraFile({{ProEraRecordNumber(1958), p1958}, {CollegeEraRecordNumber(1975), c1975},
                {ProEraRecordNumber(1990), legacy}, {CollegeEraRecordNumber(1990), collegeLegacy},
                {ProEraRecordNumber(2046), p2046}, {ProEraRecordNumber(2048), p2048},
                {ProEraRecordNumber(2049), p2049}, {ProEraRecordNumber(2020), p2020},
                {ProEraRecordNumber(2024), p2024}, {ProEraRecordNumber(2025), p2025}});
  Tables t;
  EXPECT_EQ(t.Load(), "");

  const EraSeasonRecord& r1958 = t.pro->Season(1958);
  float tov = static_cast<float>(80.0 * 0.17 + 20.0 * 0.33);
  EXPECT_FLOAT_EQ(r1958.Turnovers, 20.2f);
  EXPECT_FLOAT_EQ(r1958.Steals, static_cast<float>(static_cast<double>(tov) * 0.42));
  EXPECT_FLOAT_EQ(r1958.Blocks, static_cast<float>(50.0 * 0.11));

  EXPECT_EQ(t.college->Season(1975).Turnovers, 0);
  EXPECT_EQ(t.college->Season(1975).Steals, 0);

  EXPECT_FLOAT_EQ(t.pro->Season(1990).Fga, 90.0f);
  EXPECT_FLOAT_EQ(t.pro->Season(1990).Assists, 22.5f);
  EXPECT_EQ(t.pro->Season(1990).ConvertedMarker, 99);
  EXPECT_EQ(t.college->Season(1990).Fga, 0);
  EXPECT_EQ(t.college->Season(1990).ConvertedMarker, 0);

  EXPECT_FLOAT_EQ(t.pro->Season(2049).Assists, 23.5f);  // from 2048
  EXPECT_EQ(t.pro->Season(2046).Assists, 0);            // only 2047..2050 inherit
  EXPECT_FLOAT_EQ(t.pro->Season(2050).Fga, 92.0f);      // an empty 2050 takes 2049
  EXPECT_EQ(t.pro->Season(2050).Games, 82);

  EXPECT_EQ(t.pro->Season(2020).Games, 72);
  EXPECT_FLOAT_EQ(t.pro->Season(2020).Fga, 88.4f);
  EXPECT_FLOAT_EQ(t.pro->Season(2020).ThreesAttempted, 34.6f);
  EXPECT_FLOAT_EQ(t.pro->Season(2020).Turnovers, 15.0f);  // turnovers are kept

  EXPECT_FLOAT_EQ(t.pro->Season(2025).Fga, 90.0f);  // copied from 2024
  EXPECT_FLOAT_EQ(t.pro->Season(2025).ThreesAttempted, 33.0f);
  EXPECT_EQ(t.pro->Season(2025).Games, 60);

  // Saving writes the converted row; a reload keeps its averages.
  SaveEraData(*t.pro, *t.college);
  Tables again;
  again.Load();
  EXPECT_FLOAT_EQ(again.pro->Season(1990).Fga, 90.0f);
  EXPECT_EQ(again.pro->Season(1990).ConvertedMarker, 99);
}

TEST(EraTable, ProfessionalRowsOnlyLeaveCollegeEmpty) {
  test::ScopedDataRoot root("era-short");
  std::vector<std::pair<long long, EraSeasonRecord>> records;
  for (int y = 1946; y <= 2050; ++y) records.push_back({ProEraRecordNumber(y), Row(90)});
  WriteEraFile(records);
  Tables t;
  t.Load();
  for (int y = 1946; y <= 2050; ++y) ASSERT_EQ(t.college->Season(y).Fga, 0) << y;
  // Still safe to use: the lookup falls back on a built-in season.
  EXPECT_GT(EraRow(*t.college, 1990).Fga, 0);
}

TEST(EraTable, LookupTakesTheNearestFilledSeason) {
  auto table = std::make_unique<EraTable>();
  table->Season(1946) = Row(70);
  table->Season(1960) = Row(80);
  table->Season(1964) = Row(84);
  table->Season(2500) = Row(99);
  struct Case { int year; float fga; };
  const Case cases[] = {
      {1900, 70}, {1946, 70}, {1950, 70}, {1960, 80}, {1961, 80},
      {1962, 80},  // a tie goes to the earlier season
      {1963, 84}, {2000, 84}, {2300, 99}, {4000, 99},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(EraRow(*table, c.year).Fga, c.fga) << c.year;

  auto empty = std::make_unique<EraTable>();
  const EraSeasonRecord& fallback = EraRow(*empty, 1990);
  EXPECT_TRUE(EraRowFilled(fallback));
}

TEST(EraTable, DefaultBuilderRejectsTextWithoutSeasons) {
  EXPECT_EQ(BuildDefaultEraFile(""), "");
  EXPECT_EQ(BuildDefaultEraFile("not,a,header\n1,2,3\n"), "");
  // Cells that are empty or not numbers read as zero.
  std::string bytes = BuildDefaultEraFile("season,team_games,fga,tov\n1990,82,,x\n");
  ASSERT_FALSE(bytes.empty());
}
