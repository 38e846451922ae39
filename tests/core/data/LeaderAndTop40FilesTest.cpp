// The leader lists (ZoLeaders) and the best performances (ZoTop40): where each element lies in
// record 1, and reading, clearing and writing the files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/LeaderBoards.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Top40Performances.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

std::int16_t I16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
float F32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  float f;
  std::memcpy(&f, b.data() + at, 4);
  return f;
}
std::string TextAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

}  // namespace

TEST(LeaderBoardsFile, TheCategoryVariesFastestInEveryField) {
  LeaderBoardRecord r;
  r.FormatMark = 22;
  struct Cell {
    int category, rank;
  } cells[] = {{0, 0}, {1, 0}, {0, 1}, {8, 3}, {30, 10}, {5, 10}};
  for (const Cell& c : cells) {
    const std::size_t i = LeaderBoardRecord::Index(c.category, c.rank);
    r.Names[i] = "N" + std::to_string(c.category) + "-" + std::to_string(c.rank);
    r.Teams[i] = "T" + std::to_string(c.category % 10) + std::to_string(c.rank % 10);
    r.Values[i] = static_cast<std::int16_t>(-100 * c.category - c.rank);
    r.PlayerIds[i] = static_cast<std::int16_t>(1000 + 10 * c.category + c.rank);
  }
  const std::vector<std::uint8_t> bytes = LeaderBoardsBytes(r);
  ASSERT_EQ(bytes.size(), 10913u);
  EXPECT_EQ(bytes[0], 22);
  for (const Cell& c : cells) {
    const std::size_t e = static_cast<std::size_t>(c.category + 31 * c.rank);
    SCOPED_TRACE(std::to_string(c.category) + "," + std::to_string(c.rank));
    const std::string name = "N" + std::to_string(c.category) + "-" + std::to_string(c.rank);
    EXPECT_EQ(TextAt(bytes, 1 + 25 * e, 25), name + std::string(25 - name.size(), ' '));
    EXPECT_EQ(TextAt(bytes, 8526 + 3 * e, 3), "T" + std::to_string(c.category % 10) + std::to_string(c.rank % 10));
    EXPECT_EQ(I16At(bytes, 9549 + 2 * e), -100 * c.category - c.rank);
    EXPECT_EQ(I16At(bytes, 10231 + 2 * e), 1000 + 10 * c.category + c.rank);
  }
  EXPECT_EQ(TextAt(bytes, 1 + 25 * 2, 25), std::string(25, ' '));  // an element never set
}

TEST(Top40File, TheCategoryVariesFastestAndValuesAreSingles) {
  Top40Record r;
  r.FormatMark = 22;
  struct Cell {
    int category, rank;
  } cells[] = {{1, 1}, {2, 1}, {1, 2}, {12, 40}, {6, 17}};
  for (const Cell& c : cells) {
    const std::size_t i = Top40Record::Index(c.category, c.rank);
    r.Values[i] = static_cast<float>(c.category) + static_cast<float>(c.rank) / 8.0f;
    r.PlayerNames[i] = "P" + std::to_string(c.category) + "." + std::to_string(c.rank);
    r.GameTexts[i] = "G" + std::to_string(c.category) + "." + std::to_string(c.rank);
    r.BoxFiles[i] = "BOX" + std::to_string(c.category * 100 + c.rank) + ".BOX";
  }
  r.ThreeAttemptValues[0] = 21.5f;
  r.ThreeAttemptValues[39] = 3.25f;
  r.ThreeAttemptNames[39] = "Last";
  r.ThreeAttemptTexts[39] = "NY  vs BOS 12/31";
  const std::vector<std::uint8_t> bytes = Top40PerformancesBytes(r);
  ASSERT_EQ(bytes.size(), 29881u);
  EXPECT_EQ(bytes[0], 22);
  for (const Cell& c : cells) {
    const std::size_t e = static_cast<std::size_t>((c.category - 1) + 12 * (c.rank - 1));
    SCOPED_TRACE(std::to_string(c.category) + "," + std::to_string(c.rank));
    EXPECT_EQ(F32At(bytes, 1 + 4 * e), static_cast<float>(c.category) + static_cast<float>(c.rank) / 8.0f);
    const std::string name = "P" + std::to_string(c.category) + "." + std::to_string(c.rank);
    EXPECT_EQ(TextAt(bytes, 1921 + 15 * e, 15), name + std::string(15 - name.size(), ' '));
    const std::string game = "G" + std::to_string(c.category) + "." + std::to_string(c.rank);
    EXPECT_EQ(TextAt(bytes, 9121 + 20 * e, 20), game + std::string(20 - game.size(), ' '));
    const std::string box = "BOX" + std::to_string(c.category * 100 + c.rank) + ".BOX";
    EXPECT_EQ(TextAt(bytes, 18721 + 20 * e, 20), box + std::string(20 - box.size(), ' '));
  }
  EXPECT_EQ(F32At(bytes, 28321), 21.5f);
  EXPECT_EQ(F32At(bytes, 28321 + 4 * 39), 3.25f);
  EXPECT_EQ(TextAt(bytes, 28481 + 15 * 39, 15), "Last           ");
  EXPECT_EQ(TextAt(bytes, 29081 + 20 * 39, 20), "NY  vs BOS 12/31    ");
}

TEST(LeaderAndTop40Files, AnAbsentFileReadsUnmarkedAndAWrittenOneReadsBack) {
  const auto folder = test::FreshFolder("leaders").string() + "/";
  LeaderBoardRecord leaders = LoadLeaderBoards(folder);
  EXPECT_NE(leaders.FormatMark, kLeaderBoardsFormatMark);
  leaders.Names[LeaderBoardRecord::Index(0, 1)] = "kept";
  leaders.Names[LeaderBoardRecord::Index(3, 0)] = "kept too";
  leaders.Values[LeaderBoardRecord::Index(3, 4)] = 77;
  ClearLeaderBoardsIfUnmarked(leaders);
  EXPECT_EQ(leaders.FormatMark, 22);
  EXPECT_EQ(leaders.Names[LeaderBoardRecord::Index(0, 1)], "kept");
  EXPECT_EQ(leaders.Names[LeaderBoardRecord::Index(3, 0)], "kept too");
  EXPECT_EQ(leaders.Values[LeaderBoardRecord::Index(3, 4)], 0);
  EXPECT_EQ(leaders.Teams[LeaderBoardRecord::Index(30, 10)], "0  ");
  leaders.Values[LeaderBoardRecord::Index(3, 4)] = 77;
  SaveLeaderBoards(folder, leaders);
  EXPECT_EQ(std::filesystem::file_size(folder + "ZoLeaders"), 10913u);
  const LeaderBoardRecord back = LoadLeaderBoards(folder);
  EXPECT_EQ(back.Values[LeaderBoardRecord::Index(3, 4)], 77);
  EXPECT_EQ(TrimView(back.Names[LeaderBoardRecord::Index(3, 0)]), "kept too");
  // A marked record is not cleared again.
  LeaderBoardRecord again = back;
  ClearLeaderBoardsIfUnmarked(again);
  EXPECT_EQ(again.Values[LeaderBoardRecord::Index(3, 4)], 77);

  Top40Record top = LoadTop40Performances(folder);
  EXPECT_NE(top.FormatMark, kTop40FormatMark);
  top.Values[Top40Record::Index(4, 4)] = 9;
  top.ThreeAttemptValues[2] = 14;
  top.ThreeAttemptNames[2] = "Shooter";
  ClearTop40IfUnmarked(top);
  EXPECT_EQ(top.FormatMark, 22);
  EXPECT_EQ(top.Values[Top40Record::Index(4, 4)], 0);
  EXPECT_EQ(top.ThreeAttemptValues[2], 14);  // the three-point attempts block is kept
  EXPECT_EQ(top.ThreeAttemptNames[2], "Shooter");
  SaveTop40Performances(folder, top);
  EXPECT_EQ(LoadTop40Performances(folder).ThreeAttemptValues[2], 14);
}
