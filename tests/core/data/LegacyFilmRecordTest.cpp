/*
 * Holds LegacyFilmRecord to one hand-written table of field offsets, which the three layout checks
 * share.
 */
#include <gtest/gtest.h>

#include "data/LegacyFilmRecord.h"
#include "RecordCheck.h"

using namespace zo;
using namespace zo::test;

namespace {
const LayoutTable& LegacyFilmTable() {
  static const LayoutTable table{
      {{"TeamNames", 0}, {"Period", 30}, {"GameClock", 31}, {"Scores", 33}, {"LineCount", 35}, {"Lines", 36},
       {"SidesMark", 936}, {"LineSides", 937}},
      {}};
  return table;
}
}  // namespace

TEST(LegacyFilmRecord, LayoutAndBytes) {
  EXPECT_EQ(LegacyFilmRecord::kFileLength, 1000u);
  ExpectLayoutMatches<LegacyFilmRecord>(LegacyFilmTable(), 957);
  ExpectFieldsAtTableOffsets<LegacyFilmRecord>(LegacyFilmTable());
  // Byte 500 falls inside Lines (36 to 935), so SidesMark and LineSides lie wholly past the cut.
  ExpectCutRecordReadsEmptyPastTheEnd<LegacyFilmRecord>(LegacyFilmTable(), 500);
}
