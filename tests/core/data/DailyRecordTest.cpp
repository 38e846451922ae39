/*
 * Pins the 203-byte layout of DailyRecord, its date numbering and the upkeep of its list of 100
 * inactive dates. One table of field offsets drives the three layout checks, and the later tests
 * work on records in memory, where 0 marks a free entry.
 */
#include <gtest/gtest.h>

#include "data/DailyRecord.h"
#include "RecordCheck.h"

using namespace zo;
using namespace zo::test;

namespace {
const LayoutTable& DailyTable() {
  static const LayoutTable table{{{"InitMarker", 0}, {"Spare1", 1}, {"InactiveDates", 3}}, {}};
  return table;
}
}  // namespace

TEST(DailyRecord, LayoutAndBytes) {
  EXPECT_EQ(DailyRecord::kFileLength, 500u);
  ExpectLayoutMatches<DailyRecord>(DailyTable(), 203);
  ExpectFieldsAtTableOffsets<DailyRecord>(DailyTable());
  ExpectCutRecordReadsEmptyPastTheEnd<DailyRecord>(DailyTable(), 102);
  DailyRecord d;
  d.InactiveDates[99] = 1030;  // entry 100 at 1 + 2 x 100
  auto bytes = EncodeRecord(d);
  EXPECT_EQ(bytes[201] | (bytes[202] << 8), 1030);
}

// A date is month x 100 + day, with September as month 1: January 2 is 5 x 100 + 2 = 502. August,
// month 12, sorts last.
TEST(DailyRecord, DatesCountSeasonMonthsFromSeptember) {
  EXPECT_EQ(SeasonDate(9, 15), 115);
  EXPECT_EQ(SeasonDate(1, 2), 502);
  EXPECT_EQ(SeasonDate(6, 30), 1030);
  EXPECT_EQ(SeasonDate(12, 31), 431);
  EXPECT_EQ(SeasonDate(8, 1), 1201);
  EXPECT_LT(SeasonDate(1, 10), SeasonDate(3, 1));  // 510 before 701
}

TEST(DailyRecord, SetUpOnlyWhenTheMarkerIsMissing) {
  DailyRecord d;
  d.InactiveDates[4] = 301;
  // The new record lacks the marker 99, so this call clears the list; the second finds it and
  // leaves 301.
  d.SetUpIfNeeded();
  EXPECT_EQ(d.InitMarker, 99);
  EXPECT_EQ(d.InactiveDates[4], 0);
  d.InactiveDates[4] = 301;
  d.SetUpIfNeeded();
  EXPECT_EQ(d.InactiveDates[4], 301);
}

TEST(DailyRecord, AddFillsTheFirstFreeEntryAndDropsTheHundredAndFirst) {
  DailyRecord d;
  d.InactiveDates[0] = 101;
  d.InactiveDates[2] = 103;
  EXPECT_TRUE(d.AddDate(104));
  EXPECT_EQ(d.InactiveDates[1], 104);  // the gap between used entries is filled first
  EXPECT_TRUE(d.AddDate(104));         // no duplicate check
  EXPECT_EQ(d.InactiveDates[3], 104);
  // Indexes 0 to 3 are taken, so these 96 dates fill 4 to 99 exactly and 999 finds no room.
  for (int i = 0; i < 96; ++i) EXPECT_TRUE(d.AddDate(200 + i));
  EXPECT_FALSE(d.AddDate(999));
  EXPECT_FALSE(d.HasDate(999));
  d.RemoveDate(104);  // a date stored twice goes completely
  EXPECT_FALSE(d.HasDate(104));
  EXPECT_EQ(d.InactiveDates[1], 0);
  EXPECT_EQ(d.InactiveDates[3], 0);
  d.ClearDates();
  EXPECT_FALSE(d.HasDate(101));
}
