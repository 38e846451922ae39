// The player reports' layouts without the "Report Layout" window: the report list, the column
// listing and what it resets, the nine category lists, and the lock on the default reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/SettingsRecord.h"
#include "data/StatCategories.h"
#include "reports/DatabaseLayouts.h"

namespace zo {
namespace {

// The list always runs to 100 entries, with entry 0 standing for report 1. The number comes first
// without padding, then the name fitted to 20 characters: "Expanded" gains 12 blanks, the long
// name stops after "tw".
TEST(DatabaseLayouts, ReportListEntries) {
  SettingsRecord r;
  r.PlayerReportNames[1] = "Expanded";
  r.PlayerReportNames[100] = "A name of exactly twenty+";
  const std::vector<std::string> entries = ReportLayoutEntries(r);
  ASSERT_EQ(entries.size(), 100u);
  EXPECT_EQ(entries[0], "1 Expanded            ");
  EXPECT_EQ(entries[1], "2 " + std::string(20, ' '));
  EXPECT_EQ(entries[99], "100 A name of exactly tw");
}

// DisplayKeyReport both builds the rows and writes to the record, so listing a report can change
// its layout. Code 265 stays, while 300 and 8224 become 0 and leave a wholly empty row. A negative
// code also becomes 0 but keeps its row number.
TEST(DatabaseLayouts, ColumnListingResetsHiddenAndHighCodes) {
  SettingsRecord r;
  r.PlayerReportColumn(9, 1) = 265;
  r.PlayerReportColumn(9, 2) = 300;
  r.PlayerReportColumn(9, 3) = -7;
  // An unknown code below the cutoff is shown without a name yet stays stored, so the listing is
  // no check that a code is valid.
  r.PlayerReportColumn(9, 4) = 84;    // names no category
  r.PlayerReportColumn(9, 5) = 8224;  // what a blank-filled settings file leaves
  r.PlayerReportColumn(9, 6) = 22;
  r.PlayerReportColumn(9, 21) = 999;  // beyond the 20 rows: untouched
  const std::vector<std::string> rows = DisplayKeyReport(r, 9);
  ASSERT_EQ(rows.size(), 20u);
  EXPECT_EQ(rows[0], "  1-Salary");
  EXPECT_EQ(rows[1], "");
  EXPECT_EQ(rows[2], "  3-");
  EXPECT_EQ(rows[3], "  4-");
  EXPECT_EQ(rows[4], "");
  EXPECT_EQ(rows[5], "  6-Points");
  EXPECT_EQ(rows[19], " 20-");
  const int expected[] = {265, 0, 0, 84, 0, 22};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(r.PlayerReportColumn(9, c), expected[c - 1]) << c;
  EXPECT_EQ(r.PlayerReportColumn(9, 21), 999);

  // Report 11's real-against-replay codes list as empty rows and become 0.
  for (int c = 1; c <= 20; ++c) r.PlayerReportColumn(11, c) = static_cast<std::int16_t>(300 + c);
  // The call in the loop head runs once and does the resetting, so it has to come before the check
  // for zeros.
  for (const std::string& row : DisplayKeyReport(r, 11)) EXPECT_EQ(row, "");
  for (int c = 1; c <= 20; ++c) EXPECT_EQ(r.PlayerReportColumn(11, c), 0) << c;
}

TEST(DatabaseLayouts, TheNineCategoryLists) {
  const struct {
    CategoryList list;
    std::size_t count;
    int first, last;
  } cases[] = {{CategoryList::Main, 148, 1, 281},     {CategoryList::Shooting, 20, 140, 159},
               {CategoryList::Special, 5, 250, 265},  {CategoryList::Ratings, 13, 200, 213},
               {CategoryList::PerGame, 21, 30, 159},  {CategoryList::Per48, 15, 51, 65},
               {CategoryList::Home, 20, 90, 109},     {CategoryList::Road, 20, 110, 129},
               {CategoryList::High, 14, 70, 83}};
  // A count smaller than the span means the list has gaps: Ratings has 13 codes between 200 and
  // 213, which is 14 numbers. The size is asserted first because front() and back() need a list
  // that isn't empty.
  for (const auto& c : cases) {
    const std::vector<int> codes = CategoryListCodes(c.list);
    ASSERT_EQ(codes.size(), c.count) << CategoryListLabel(c.list);
    EXPECT_EQ(codes.front(), c.first) << CategoryListLabel(c.list);
    EXPECT_EQ(codes.back(), c.last) << CategoryListLabel(c.list);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  }
  EXPECT_EQ(CategoryListCodes(CategoryList::Special), (std::vector<int>{250, 251, 252, 253, 265}));
  EXPECT_STREQ(CategoryListLabel(CategoryList::Road), "On Road");
  EXPECT_STREQ(CategoryListLabel(CategoryList::Main), "All Categories");
}

// Activate takes a report number from 1, but ChooseReport and ChooseColumnRow take list positions
// from 0. Row 2 therefore reads back as column 3, the column that all the cases below write.
TEST(DatabaseLayouts, TheDefaultReportsAreLocked) {
  SettingsRecord r;
  ReportLayoutEditor e;
  e.Activate(12);
  EXPECT_EQ(e.ChooseColumnRow(2), "");
  EXPECT_EQ(e.selectedColumnRow(), 3);

  // Report 8 with the Road list falls under both locks and gives the road message, so that lock
  // takes precedence. The road lock covers 8, 9 and 10 here, and 11 is free again.
  const struct {
    int report;
    CategoryList list;
    const char* message;
  } cases[] = {{1, CategoryList::Main, kDefaultReportsLocked},  {8, CategoryList::Ratings, kDefaultReportsLocked},
               {9, CategoryList::Main, ""},                     {8, CategoryList::Road, kRoadReportsLocked},
               {9, CategoryList::Road, kRoadReportsLocked},     {10, CategoryList::Road, kRoadReportsLocked},
               {11, CategoryList::Road, ""},                    {12, CategoryList::Home, ""}};
  for (const auto& c : cases) {
    e.ChooseReport(c.report - 1);
    const int before = r.PlayerReportColumn(c.report, 3);
    const std::string name = StatCategoryName(CategoryListCodes(c.list).front());
    EXPECT_EQ(e.ChooseCategory(r, c.list, name), c.message) << c.report;
    // A message means the column must be as it was; an empty one means the code was stored.
    if (*c.message) EXPECT_EQ(r.PlayerReportColumn(c.report, 3), before) << c.report;
    else EXPECT_EQ(r.PlayerReportColumn(c.report, 3), CategoryListCodes(c.list).front()) << c.report;
  }
  // The chosen row stays when another report is chosen; row choice and deleting are locked
  // for 1 to 8 only.
  e.ChooseReport(12);  // report 13
  EXPECT_EQ(e.ChooseCategory(r, CategoryList::Ratings, "Overall"), "");
  EXPECT_EQ(r.PlayerReportColumn(13, 3), 213);
  EXPECT_EQ(e.DeleteColumn(r), "");
  EXPECT_EQ(r.PlayerReportColumn(13, 3), 0);
  e.ChooseReport(7);
  EXPECT_EQ(e.ChooseColumnRow(0), kDefaultReportsLocked);
  EXPECT_EQ(e.selectedColumnRow(), 3);
  // A nonzero code is put in first, since a deletion that got through would leave 0.
  r.PlayerReportColumn(8, 3) = 5;
  EXPECT_EQ(e.DeleteColumn(r), kDefaultReportsLocked);
  EXPECT_EQ(r.PlayerReportColumn(8, 3), 5);
  e.ChooseReport(8);
  EXPECT_EQ(e.ChooseColumnRow(0), "");
  EXPECT_EQ(e.selectedColumnRow(), 1);

  // Special and Ratings never choose 300; no row chosen: nothing happens.
  ReportLayoutEditor fresh;
  // Activating a report chooses no row. The empty message is also what a successful choice
  // returns, so only the column tells that nothing was stored.
  fresh.Activate(20);
  EXPECT_EQ(fresh.ChooseCategory(r, CategoryList::Main, "Points"), "");
  EXPECT_EQ(r.PlayerReportColumn(20, 1), 0);
  fresh.ChooseColumnRow(0);
  EXPECT_EQ(fresh.ChooseCategory(r, CategoryList::Special, "Hidden Salary"), "");
  EXPECT_EQ(r.PlayerReportColumn(20, 1), 0);
}

// Names are stored at a fixed 20 characters, so "Short" gets 15 blanks, and ReportName drops them
// again. Report numbers outside 1 to 100 become 1, and so does position -1, even though report 14
// was active before.
TEST(DatabaseLayouts, RenamingCutsToTwentyAndActivationFallsBackToReportOne) {
  SettingsRecord r;
  ReportLayoutEditor e;
  e.Activate(0);
  EXPECT_EQ(e.report(), 1);
  e.Activate(101);
  EXPECT_EQ(e.report(), 1);
  e.Activate(14);
  e.Rename(r, "A rather long report name");
  EXPECT_EQ(r.PlayerReportNames[14], "A rather long report");
  e.Rename(r, "Short");
  EXPECT_EQ(r.PlayerReportNames[14], "Short" + std::string(15, ' '));
  EXPECT_EQ(e.ReportName(r), "Short");
  e.ChooseReport(-1);
  EXPECT_EQ(e.report(), 1);
}

}  // namespace
}  // namespace zo
