/*
 * Builds season zips from made-up players, runs the catalog and install functions on them and
 * checks the files they leave. `Player` gives a record the catalog accepts, so a test spoils one
 * field to see it refused; `WriteSeasonZip` packs such records, and `Catalog` with `Names` reads
 * the result back from disk. Fresh folders keep the tests apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/ZipArchive.h"
#include "devtools/SeasonCatalog.h"
#include "support/TestEnv.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The defaults must stay plausible together: 20 minutes a game, 40 of 100 shots made and a valid
// position. Otherwise a record would be dropped for a reason the test did not intend.
PlayerRecord Player(const char* first, const char* last, int team, int games, int year = 1990) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.PrimaryPosition = 3;
  StatLine& s = p.Stats[0];
  s.Games = static_cast<std::int16_t>(games);
  s.Minutes = static_cast<std::int16_t>(games * 20);
  s.FieldGoalsAttempted = 100;
  s.FieldGoalsMade = 40;
  return p;
}

void WriteSeasonZip(const fs::path& zipFile, const std::vector<PlayerRecord>& players) {
  std::string bytes;
  for (const PlayerRecord& p : players) {
    std::vector<std::uint8_t> one = EncodeRecord(p);
    // Pads each record to the full file length, so the next one starts at a multiple of that
    // length, where a reader of fixed-length records looks for it.
    one.resize(PlayerRecord::kFileLength, 0);
    bytes.append(one.begin(), one.end());
  }
  ZipWriter zip(zipFile);
  zip.AddBytes("ZOPLAYER", bytes);
  zip.Write();
}

std::vector<PlayerRecord> Catalog(const fs::path& folder) {
  return ReadRecords<PlayerRecord>(folder / kCatalogPlayerFile, PlayerRecord::kFileLength, 0.9);
}

std::vector<std::string> Names(const std::vector<PlayerRecord>& players) {
  std::vector<std::string> out;
  for (const PlayerRecord& p : players) out.push_back(Trim(p.FirstName) + " " + Trim(p.LastName));
  return out;
}

TEST(SeasonCatalog, PlausibleLeaguePlayersBecomeFreeAgentsOfTheCatalog) {
  const fs::path zips = test::FreshFolder("catalog-zips"), catalog = test::FreshFolder("catalog");
  PlayerRecord noGames = Player("No", "Games", 2, 0);
  PlayerRecord badShots = Player("Bad", "Shots", 2, 10);
  // No threes tried are set, so five made cannot be right.
  badShots.Stats[0].ThreesMade = 5;  // more made than tried
  PlayerRecord oldSeason = Player("Old", "Season", 3, 10, 1940);
  PlayerRecord noPosition = Player("No", "Position", 3, 10);
  noPosition.PrimaryPosition = 0;
  // One rule a player: Traded Guard has more games as a free agent (60) than with team 4 (20) and
  // drops out, while Less Games has 30 with team 5 against 10 and stays, once. Free Agent has no
  // team record at all, and Big Slot has team number 721.
  WriteSeasonZip(zips / "ZO1990.zip",
                 {Player("Ann", "Able", 1, 40), Player("Traded", "Guard", 4, 20), Player("Traded", "Guard", 999, 60),
                  Player("Free", "Agent", 999, 50), Player("Big", "Slot", 721, 50), noGames, badShots, oldSeason,
                  noPosition, Player("Less", "Games", 5, 30), Player("Less", "Games", 999, 10)});
  WriteSeasonZip(zips / "ZO1991.zip", {Player("Cal", "Cole", 7, 40, 1991)});
  WriteSeasonZip(zips / "ZO1992 (1).zip", {Player("Not", "Read", 7, 40, 1992)});  // 14 characters: passed over
  SaveWholeFile(catalog / kCatalogPlayerFile, std::string(1500 * 3, 'x'));          // an older catalog

  // The key is the first and last name in capitals, run together. The first correction applies to
  // the 1991 player; the second, limited to 2000 to 2015, must leave Ann Able of 1990 alone.
  const std::vector<CatalogNameCorrection> corrections{{"CALCOLE", "Calvin", "Coleman-Smithsonian", true, 0, 0},
                                                       {"ANNABLE", "Anne", "Abel", false, 2000, 2015}};
  const CatalogResult r = CreateCatalog(zips, {"ZO1990.zip", "ZO1992 (1).zip", "ZO1991.zip", "ZOgone.zip"}, catalog,
                                        corrections);
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.message, "Seasons: 3     Catalog Players: 3");
  // Only the absent zip is noted; the name that is too long is passed over silently.
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("ZOgone.zip"), std::string::npos);
  const std::vector<PlayerRecord> built = Catalog(catalog);
  EXPECT_EQ(Names(built), (std::vector<std::string>{"Ann Able", "Less Games", "Calvin Coleman-Smithsonian"}));
  for (const PlayerRecord& p : built) EXPECT_EQ(p.TeamNumber, 999);
  // The short name holds 15 characters, so the corrected last name of 19 is cut there.
  EXPECT_EQ(Trim(built[2].ShortName), "Coleman-Smithso");
  EXPECT_FALSE(fs::exists(catalog / kCatalogBuiltFile));

  // Built again from nothing: the same catalog, not one added to the last.
  EXPECT_EQ(CreateCatalog(zips, {"ZO1990.zip", "ZO1991.zip"}, catalog, corrections).players, 3);
  EXPECT_EQ(Catalog(catalog).size(), 3u);
}

TEST(SeasonCatalog, AMissingFolderAndAnOverfullSeasonAreTold) {
  const fs::path zips = test::FreshFolder("catalog-zips");
  CatalogResult r = CreateCatalog(zips, {}, zips / "missing");
  EXPECT_FALSE(r.done);
  EXPECT_NE(r.message.find("does not exist"), std::string::npos);
  // One record over the limit; the note below says 2001 players, so 2000 is the most a season may
  // have.
  WriteSeasonZip(zips / "ZO2000.zip", std::vector<PlayerRecord>(kCatalogSeasonRecords + 1, Player("A", "B", 1, 5)));
  const fs::path catalog = test::FreshFolder("catalog");
  r = CreateCatalog(zips, {"ZO2000.zip"}, catalog);
  // The overfull season is left out whole, yet the run still counts as done, so a caller has to
  // look at the notes as well.
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.players, 0);
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("2001 players"), std::string::npos) << r.notes[0];
}

TEST(SeasonCatalog, CompleteInstallUnpacksEachYearsSixFiles) {
  const fs::path zips = test::FreshFolder("batch-zips"), seasons = test::FreshFolder("batch-seasons");
  {
    // The inner scope ends the writer before the install opens the same zip.
    ZipWriter zip(zips / "ZR1950.zip");
    // Each entry holds its own name as content. Four belong to the set that is installed, in mixed
    // case, and Other.txt does not.
    for (const char* name : {"Teamdata", "ZOPLAYER", "ZORULES", "ZoDaily", "Other.txt"}) zip.AddBytes(name, name);
    zip.Write();
  }
  const BatchInstallResult r = CompleteInstall(zips, seasons);
  EXPECT_EQ(r.folders, 1);
  // One zip found and 75 missing make 76 archives looked for. A folder such as ZR1936 is created
  // even without its zip, but is not counted in `folders`.
  EXPECT_EQ(r.missing.size(), 75u);
  EXPECT_TRUE(fs::is_directory(seasons / "ZR1936"));
  EXPECT_TRUE(fs::is_regular_file(seasons / "ZR1950" / "ZORULES"));
  EXPECT_FALSE(fs::exists(seasons / "ZR1950" / "Other.txt"));
}

}  // namespace
