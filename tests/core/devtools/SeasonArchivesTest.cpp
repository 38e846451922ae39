/*
 * Checks the season archives in three steps: the list of zip paths per season, the reading of one
 * zip into teams and players, and the repair of ratings in a single record. The list test touches
 * no disk, while the reading tests write small archives into a fresh folder and look at `ok`,
 * `problem` and the two vectors. The last test calls the two rating functions directly on records
 * in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/NumText.h"
#include "data/ZipArchive.h"
#include "devtools/SeasonArchives.h"
#include "support/SeasonArchives.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

TEST(SeasonArchivesTest, ListRunsFrom1950WithTheSecondArchivesAndThe82GameSeason) {
  const fs::path folder = "/arch";
  const std::vector<SeasonArchive> list = SeasonArchiveList(folder, 2024);
  // 75 seasons from 1950 to 2024, plus one second archive for each of the nine seasons 1967 to
  // 1975, make 84.
  ASSERT_EQ(list.size(), static_cast<std::size_t>(2024 - 1950 + 1 + 9));
  EXPECT_EQ(list.front().path, folder / "ZO1950.zip");
  EXPECT_EQ(list.back().path, folder / "ZO2024.zip");
  struct Case {
    int season;
    bool second;
    const char* file;
    const char* label;
  };
  // Picks both sides of each change: 1966 has one archive, 1967 and 1975 are the first and last
  // with two, and 2020 has a longer file name that the label must follow.
  const Case cases[] = {{1966, false, "ZO1966.zip", "\\ZO1966"},  {1967, false, "ZO1967.zip", "\\ZO1967"},
                        {1967, true, "ZO1967A.zip", "\\ZO1967A"}, {1975, true, "ZO1975A.zip", "\\ZO1975A"},
                        {2019, false, "ZO2019.zip", "\\ZO2019"},  {2020, false, "ZO2020-82-Games.zip", "\\ZO2020-82-Games"}};
  for (const Case& c : cases) {
    std::size_t found = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].season == c.season && list[i].second == c.second) {
        ++found;
        EXPECT_EQ(list[i].path.filename(), c.file) << c.season;
        EXPECT_EQ(list[i].Label(), c.label) << c.season;
        if (c.second) {
          // The index cannot fall below zero here, because the list opens with 1950, which has no
          // second archive.
          EXPECT_EQ(list[i - 1].season, c.season) << "second archive right after the first";
        }
      }
    EXPECT_EQ(found, 1u) << c.file;
  }
  for (const SeasonArchive& a : list) {
    // Works in both directions: a second archive needs the season range and the "A", and a first
    // archive of 1967 to 1975 must not carry that suffix.
    EXPECT_EQ(a.second, a.season >= 1967 && a.season <= 1975 && a.suffix == "A");
    if (a.season == 1966 || a.season == 1976) {
      EXPECT_FALSE(a.second);
    }
  }
}

TEST(SeasonArchivesTest, ReadsTheSeasonsTeamsAndPlayersFromTheZipInMemory) {
  const fs::path folder = test::FreshFolder("arch");
  const fs::path path = test::WriteTestArchive(folder, 1980, "", test::DozenPlayers("P"));
  const SeasonFiles f = ReadSeasonArchive(path);
  ASSERT_TRUE(f.ok) << f.problem;
  // Asserted before the subscripts below, which would run past the end of a shorter vector.
  ASSERT_EQ(f.teams.size(), 721u);
  EXPECT_EQ(Trim(f.teams[1].Abbreviation), "AAA");
  EXPECT_EQ(Trim(f.teams[3].Abbreviation), "PHO");
  EXPECT_EQ(f.teams[4].InLeague, 0);
  ASSERT_EQ(f.players.size(), 12u);
  EXPECT_EQ(Trim(f.players[11].FirstName), "P12");
  EXPECT_EQ(f.players[11].TeamNumber, 3);
  EXPECT_EQ(f.players[11].SeasonYear, 1980);
  // Nothing is unpacked beside the archive.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SeasonArchivesTest, MissingOrBrokenArchivesAreNamedAndGiveNothing) {
  const fs::path folder = test::FreshFolder("arch");
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // archive is read.
  std::ofstream(folder / "ZO1990.zip") << "not a zip";
  ZipWriter onlyPlayers(folder / "ZO1991.zip");
  // A readable zip without ZOTEAMS, so the failure comes from the absent entry and not from the
  // zip itself.
  onlyPlayers.AddBytes("ZOPLAYER", std::string(1500, '\0'));
  onlyPlayers.Write();
  struct Case {
    const char* file;
    const char* says;
  };
  for (const Case c : {Case{"ZO1989.zip", "missing"}, Case{"ZO1990.zip", "cannot be read"}, Case{"ZO1991.zip", "ZOTEAMS"}}) {
    const SeasonFiles f = ReadSeasonArchive(folder / c.file);
    EXPECT_FALSE(f.ok) << c.file;
    EXPECT_NE(f.problem.find(c.file), std::string::npos) << f.problem;
    EXPECT_NE(f.problem.find(c.says), std::string::npos) << f.problem;
    // Holds for ZO1991.zip too, although it has a player entry: a failed read hands back no
    // partial season.
    EXPECT_TRUE(f.players.empty());
    EXPECT_TRUE(f.teams.empty());
  }
}

TEST(SeasonArchivesTest, OldScaleAndPositionalDefense) {
  PlayerRecord p = test::ArchivePlayer("A", "B", 1, 50);
  p.InsideRating = 26;
  p.OutsideRating = 64;
  p.DefensiveReboundRating = 15;
  p.OffensiveReboundRating = 44;
  p.DefenseOutsideRating = 35;
  p.DefenseInsideRating = 25;
  p.ForceTurnoverRating = 5;
  p.DriveRating = 70;
  p.FastbreakRating = 90;
  p.PassingRating = 14;
  p.ThreeRating = 0;
  p.DunkRating = 77;
  // Ratings are divided by ten with halves going up: 64 gives 6, 25 gives 3 and 5 gives 1.
  // Rounding halves to even would give 2 and 0 for the last two.
  EXPECT_TRUE(RescaleOldRatings(p));
  EXPECT_EQ(p.InsideRating, 3);
  EXPECT_EQ(p.OutsideRating, 6);
  EXPECT_EQ(p.DefensiveReboundRating, 2);
  EXPECT_EQ(p.OffensiveReboundRating, 4);
  EXPECT_EQ(p.DefenseOutsideRating, 4);
  EXPECT_EQ(p.DefenseInsideRating, 3);
  EXPECT_EQ(p.ForceTurnoverRating, 1);
  EXPECT_EQ(p.DriveRating, 7);
  EXPECT_EQ(p.FastbreakRating, 9);
  EXPECT_EQ(p.PassingRating, 1);
  EXPECT_EQ(p.ThreeRating, 0);
  EXPECT_EQ(p.DunkRating, 77) << "not one of the eleven";

  PlayerRecord q = test::ArchivePlayer("A", "B", 1, 50);
  q.InsideRating = 25;
  q.OutsideRating = 25;
  q.DefensiveReboundRating = 25;
  q.DriveRating = 90;
  // A drive rating of 90 beside three ratings of 25 is not taken for the old scale, so the record
  // must stay untouched.
  EXPECT_FALSE(RescaleOldRatings(q));
  EXPECT_EQ(q.DriveRating, 90);

  struct Case {
    int marker, out, in, baseOut, baseIn, wantOut, wantIn;
  };
  const Case cases[] = {
      {99, 3, 0, 7, 8, 3, 0},  // derived already: kept whatever the bases
      {99, 0, 0, 7, 8, 7, 8},  // both 0 while a base is set: the bases
      {99, 0, 0, 0, 0, 0, 0},
      {0, 3, 2, 7, 8, 7, 8},   // never derived: the bases
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.DefenseRatingsMarker = static_cast<std::uint8_t>(c.marker);
    r.DefenseOutsideRating = static_cast<std::uint8_t>(c.out);
    r.DefenseInsideRating = static_cast<std::uint8_t>(c.in);
    r.OutsideDefenseBase = static_cast<std::uint8_t>(c.baseOut);
    r.InsideDefenseBase = static_cast<std::uint8_t>(c.baseIn);
    FillPositionalDefense(r);
    EXPECT_EQ(r.DefenseOutsideRating, c.wantOut) << c.marker << " " << c.out;
    EXPECT_EQ(r.DefenseInsideRating, c.wantIn) << c.marker << " " << c.out;
    // The marker is read but not set, so a record with 0 still has 0 after its bases are copied
    // in.
    EXPECT_EQ(r.DefenseRatingsMarker, c.marker);
  }
}
