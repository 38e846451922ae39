/*
 * Checks how a grid of text cells becomes CSV lines and how those lines become the bytes of a
 * file. CsvLines drops hidden columns, trims and quotes cells, and writes its whole-number money
 * texts back into the grid it is given. SaveCsvFile ends each row with a carriage return and line
 * feed and stores accented letters as single bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/Paths.h"
#include "data/CsvExport.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// A grid of visible columns (width 1000) filled row by row.
CsvGrid Grid(const std::vector<std::vector<std::string>>& rows, std::vector<int> widths = {}) {
  CsvGrid g;
  // With no rows there is no first row to count, so the number of columns comes from the widths.
  g.Resize(static_cast<int>(rows.size()), rows.empty() ? static_cast<int>(widths.size()) : static_cast<int>(rows[0].size()));
  for (int c = 0; c < g.Cols; ++c) g.ColWidths[c] = widths.empty() ? 1000 : widths[c];
  for (int r = 0; r < g.Rows; ++r)
    for (int c = 0; c < g.Cols; ++c) g.Cell(r, c) = rows[r][c];
  return g;
}

}  // namespace

TEST(CsvExport, HiddenColumnsAreLeftOutAndAHiddenLastColumnLeavesAComma) {
  CsvGrid middle = Grid({{"Name", "Id", "Team"}, {" Smith ", "17", "BOS"}}, {1200, 0, 500});
  EXPECT_EQ(CsvLines(middle), (std::vector<std::string>{"Name,Team", "Smith,BOS"}));
  // The comma after Team is still written although the column behind it has width 0.
  CsvGrid last = Grid({{"Name", "Team", "Id"}, {"Smith", "BOS", "17"}}, {1200, 500, 0});
  EXPECT_EQ(CsvLines(last), (std::vector<std::string>{"Name,Team,", "Smith,BOS,"}));
}

// Columns are recognised by their title, ignoring blanks and case. Halves round away from zero, so
// 12.5 gives 13 and -3.5 gives -4, and text that is no number stays as it was. The "1,250" under
// Team is not money, so it keeps its comma and needs quotes.
TEST(CsvExport, MoneyColumnsAreWrittenAsWholeNumbers) {
  CsvGrid g = Grid({{"Name", " salary ", "Value", "Team"},
                    {"Smith", "1,250,000", "12.5", "1,250"},
                    {"Jones", "n/a", "$2,000.4", "BOS"},
                    {"Brown", "-3.5", "", "7"}});
  EXPECT_EQ(CsvLines(g), (std::vector<std::string>{"Name,salary,Value,Team", "Smith,1250000,13,\"1,250\"",
                                                   "Jones,n/a,2000,BOS", "Brown,-4,,7"}));
  // The new texts stay in the grid; the title row is never reformatted.
  EXPECT_EQ(g.Cell(1, 1), "1250000");
  EXPECT_EQ(g.Cell(0, 1), " salary ");
  EXPECT_EQ(CsvWholeNumber("12,5x"), "12,5x");
  EXPECT_EQ(CsvWholeNumber("1.2.3"), "1.2.3");
}

TEST(CsvExport, CellsWithCommasQuotesOrLineBreaksAreQuoted) {
  CsvGrid g = Grid({{"Name", "Team"}, {"Smith, John", "BOS"}, {"Say \"Hi\"", "two\nlines"}});
  EXPECT_EQ(CsvLines(g), (std::vector<std::string>{"Name,Team", "\"Smith, John\",BOS", "\"Say \"\"Hi\"\"\",\"two\nlines\""}));
}

TEST(CsvExport, FileBytesForASchedulePlainRowsAndNoRows) {
  const std::filesystem::path folder = test::FreshFolder("csv");
  // The schedule export: four columns, no title row, no commas in its cells.
  CsvGrid schedule = Grid({{"11/02/2024", "Boston", "Denver", "U"}, {"11/03/2024", "Denver ", "Utah", "P"}});
  SaveCsvFile(folder / "sked.csv", schedule);
  EXPECT_EQ(ReadWholeFile(folder / "sked.csv"), "11/02/2024,Boston,Denver,U\r\n11/03/2024,Denver,Utah,P\r\n");

  CsvGrid accented = Grid({{"José"}});
  SaveCsvFile(folder / "a.csv", accented);
  EXPECT_EQ(ReadWholeFile(folder / "a.csv"), "Jos\xE9\r\n");

  // The file starts with contents so that saving a grid without rows must empty it, not skip the
  // write.
  SaveWholeFile(folder / "empty.csv", std::string_view("old contents"));
  CsvGrid none = Grid({}, {1000, 1000});
  SaveCsvFile(folder / "empty.csv", none);
  EXPECT_TRUE(std::filesystem::exists(folder / "empty.csv"));
  EXPECT_EQ(ReadWholeFile(folder / "empty.csv"), "");
}
