#include <gtest/gtest.h>

#include <fstream>

#include "data/HistoricalTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RosterBlock.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

void Write(const std::filesystem::path& folder, const char* name, const std::string& text) {
  std::ofstream(folder / name, std::ios::binary) << text;
}

PlayerRecord Player(const char* first, const char* last, int season = 1975) {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
  p.SeasonYear = static_cast<std::int16_t>(season);
  return p;
}

class HistoricalTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto folder = test::FreshFolder("history");
    Write(folder, kUniformTableFile, "# comment\r\n\"Ann Example\",\"12\",\"7\"\r\n\"Bob Sample\",\"33\"\r\n\"Bad Row\"\r\n\"Big Number\",\"100\"\r\n");
    Write(folder, kNicknameTableFile, "\"Bob Sample\",\"The Sample\"\r\n");
    Write(folder, kFavoriteShotTableFile, "\"Bob Sample\",1,\"skyhook\"\r\n\"Cy Test\",9,\"runner\"\r\n");
    Write(folder, kHistoryCollegeTableFile, "\"Sample Bob\",\"University of Akron\"\r\n\"Test Cy\",\"none\"\r\n");
    Write(folder, kCollegeVariantTableFile, "\"none\",\"(none)\"\r\n\"University of Akron\",\"Akron\"\r\n\"null\",\"\"\r\n");
    LoadHistoricalTables(tables, folder);
  }
  HistoricalTables tables;
};

}  // namespace

TEST_F(HistoricalTablesTest, UniformNumbersByNameAndSeason) {
  PlayerRecord early = Player("Ann", "Example", 1970), late = Player("Ann", "Example", 1971);
  EXPECT_EQ(SetHistoricalUniformNumber(tables, early), "12");
  EXPECT_EQ(SetHistoricalUniformNumber(tables, late), "7");
  EXPECT_EQ(early.Uniform, "12");
  EXPECT_EQ(late.Uniform, "7 ");

  PlayerRecord capitals = Player("ANN", "EXAMPLE"), twoBlanks = Player("Ann", " Example", 1960);
  capitals.Uniform = twoBlanks.Uniform = "99";
  EXPECT_EQ(SetHistoricalUniformNumber(tables, capitals), "");
  EXPECT_EQ(capitals.Uniform, "99");
  SetHistoricalUniformNumber(tables, twoBlanks);  // trimmed: the name still matches
  EXPECT_EQ(twoBlanks.Uniform, "12");
  EXPECT_NE(tables.LoadProblems.find("line 4"), std::string::npos);  // the row without a number
  EXPECT_NE(tables.LoadProblems.find("line 5"), std::string::npos);  // three digits
  EXPECT_EQ(tables.Uniforms.size(), 2u);
}

TEST_F(HistoricalTablesTest, NicknameAndFavoriteShot) {
  RosterBlock block;
  block[3] = Player("Bob", "Sample");
  EXPECT_EQ(SetHistoricalNickname(tables, block, 3), "The Sample");
  EXPECT_EQ(Trim(block[3].Nickname), "The Sample");
  EXPECT_EQ(block.PlayerNicknames[3], "The Sample");
  EXPECT_EQ(SetHistoricalFavoriteShot(tables, block[3]), "skyhook");
  EXPECT_EQ(block[3].FavoriteShotIndex, 1);

  // Not in the tables: the nickname stays, the favourite shot is cleared.
  block[4] = Player("Cy", "Test");
  block[4].Nickname = FixedText("Own", 30);
  block[4].FavoriteShotIndex = 4;
  block[4].FavoriteShot = FixedText("push shot", 20);
  EXPECT_EQ(SetHistoricalNickname(tables, block, 4), "");
  EXPECT_EQ(Trim(block[4].Nickname), "Own");
  EXPECT_EQ(SetHistoricalFavoriteShot(tables, block[4]), "");  // its row has no valid kind
  EXPECT_EQ(block[4].FavoriteShotIndex, 0);
  EXPECT_EQ(Trim(block[4].FavoriteShot), "");
  EXPECT_NE(tables.LoadProblems.find(kFavoriteShotTableFile), std::string::npos);
}

TEST_F(HistoricalTablesTest, CollegeCorrection) {
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Sample Bob", "Somewhere"), "Akron");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Test Cy", "Somewhere"), "(none)");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Other Guy", " none "), "(none)");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Other Guy", "None"), "None");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Other Guy", "null"), "");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Other Guy", "  Duke "), "Duke");
}

TEST(HistoricalTables, ShippedTablesHoldTheCollegeVariantsOnly) {
  HistoricalTables tables;
  EnsureHistoricalTables(tables);
  EXPECT_TRUE(tables.Loaded);
  EXPECT_EQ(tables.LoadProblems, "");
  EXPECT_TRUE(tables.Uniforms.empty());
  EXPECT_TRUE(tables.Nicknames.empty());
  EXPECT_TRUE(tables.FavoriteShots.empty());
  EXPECT_TRUE(tables.CollegeNames.empty());
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Any One", "wakeforest"), "Wake Forest");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Any One", "UAB"), "Alabama-Birmingham");
  EXPECT_EQ(CorrectHistoryCollectionCollege(tables, "Any One", "United States Military Academy"), "Army");
}
