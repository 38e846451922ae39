#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GridTable.h"

namespace zo {
namespace {

GridTable Table(const std::vector<std::pair<std::string, std::string>>& rows) {
  GridTable g;
  g.Reset(1, 2);
  g.SetText(0, 0, "KEY");
  for (const auto& [key, tag] : rows) {
    const int r = g.AddRow();
    g.SetText(r, 0, key);
    g.SetText(r, 1, tag);
  }
  return g;
}

std::string Tags(const GridTable& g) {
  std::string tags;
  for (int r = 1; r < g.Rows(); ++r) tags += g.Text(r, 1);
  return tags;
}

// Numbers by value (so 10 after 9, ".450" before "1.000"), other texts by their bytes
// (capitals first), a number against a text as texts; equal cells keep their order.
TEST(GridTableSortGeneric, NumbersByValueOtherTextsAsTextStably) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"9", "a"}, {"10", "b"}, {".450", "c"}, {"Boston", "d"}, {"atlanta", "e"}, {"9", "f"}, {"", "g"}, {"1.000", "h"}};
  GridTable up = Table(rows);
  const std::vector<int> order = up.SortGeneric(0, false);
  EXPECT_EQ(up.Text(0, 0), "KEY");
  EXPECT_EQ(Tags(up), "gchafbde");
  EXPECT_EQ(order, (std::vector<int>{7, 3, 8, 1, 6, 2, 4, 5}));

  GridTable down = Table(rows);
  down.SortGeneric(0, true);
  EXPECT_EQ(Tags(down), "edbafhcg");
}

TEST(GridTableSortGeneric, AColumnOutsideTheTableMovesNothing) {
  GridTable g = Table({{"2", "a"}, {"1", "b"}});
  EXPECT_EQ(g.SortGeneric(5, false), (std::vector<int>{1, 2}));
  EXPECT_EQ(Tags(g), "ab");
  GridTable empty;
  EXPECT_TRUE(empty.SortGeneric(0, true).empty());
}

// A row given whole takes the table's width: extra cells are dropped, missing ones empty.
TEST(GridTable, AddRowOfCellsTakesTheTablesWidth) {
  GridTable g;
  g.Reset(1, 3);
  EXPECT_EQ(g.AddRow({"a", "b", "c", "d"}), 1);
  EXPECT_EQ(g.AddRow({"x"}), 2);
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Text(1, 2), "c");
  EXPECT_EQ(g.Text(1, 3), "");
  EXPECT_EQ(g.Text(2, 0), "x");
  EXPECT_EQ(g.Text(2, 2), "");
  g.SetText(2, 2, "z");
  EXPECT_EQ(g.Text(2, 2), "z");
  EXPECT_EQ(g.TakeRow(1), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace zo
