/*
 * Tests the ticker: its record layout, the text lines made for it, and the path of snapshots into
 * the league's ticker file. A snapshot can be appended to the file directly, or collected in a
 * TickerBuffer that writes nothing until Flush. The file tests each start from a fresh league
 * folder and read back through LoadTicker or TickerRecordCount.
 */
#include <gtest/gtest.h>

#include "data/RecordFile.h"
#include "data/Ticker.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

// Derives several fields from n, so a lost, repeated or misplaced record shows up on reading back.
TickerRecord Snapshot(int n) {
  TickerRecord r;
  r.Sequence = static_cast<std::uint8_t>(n);
  r.GameDate = {3, 15};
  r.Period = 2;
  r.GameClock = static_cast<std::int16_t>(3600 + n);
  r.GameOver = n % 2;
  r.Teams = {4, 9};
  r.Scores = {static_cast<std::int16_t>(40 + n), 38};
  r.Text = "Snapshot " + std::to_string(n);
  return r;
}

}  // namespace

TEST(Ticker, Layout) {
  auto layout = LayoutOf<TickerRecord>();
  const std::pair<const char*, long long> offsets[] = {{"Sequence", 0}, {"GameDate", 1}, {"Period", 3},
                                                       {"GameClock", 4}, {"GameOver", 6}, {"Teams", 7},
                                                       {"Scores", 11},   {"Text", 15}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<TickerRecord>(), 45u);
}

TEST(Ticker, ScorerLine) {
  struct Case {
    int rebounds, assists, period;
    const char* line;
  };
  // Rebounds or assists are named from ten up, or when above five per period played: 6 counts in
  // period 1 (6 > 5), while 9 in period 2 does not.
  const Case cases[] = {
      {12, 0, 4, "X(ABC) 31 Pts, 12 Reb"},
      {9, 0, 2, "X(ABC) 31 Pts"},          // 5 x 2 = 10: nine is not more
      {10, 0, 2, "X(ABC) 31 Pts, 10 Reb"},  // at least ten
      {6, 6, 1, "X(ABC) 31 Pts, 6 Reb, 6 Ast"},
      {5, 11, 3, "X(ABC) 31 Pts, 11 Ast"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TickerScorerLine(" X ", "ABC", 31, c.rebounds, c.assists, c.period), c.line) << c.line;
  // A long name and all extras are cut at 30 characters.
  EXPECT_EQ(TickerScorerLine("Longname-Longername", "ABC", 31, 12, 11, 1), "Longname-Longername(ABC) 31 Pt");
}

TEST(Ticker, StreakLine) {
  EXPECT_EQ(TickerStreakLine("ABC", 6), "ABC - 6 Game Win Streak");
  // The sign only tells wins from losses; the line shows the length without it. Four either way is
  // too short and gives an empty line.
  EXPECT_EQ(TickerStreakLine("AB ", -5), "AB - 5 Game Losing Streak");
  EXPECT_EQ(TickerStreakLine("ABC", 4), "");
  EXPECT_EQ(TickerStreakLine("ABC", -4), "");
}

TEST(Ticker, AppendsAfterTheLastRecord) {
  std::string folder = test::FreshLeagueFolder();
  AppendTickerRecord(folder, Snapshot(1));
  // The last record ends after its own 45 bytes.
  EXPECT_EQ(test::FileSize(folder + kTickerFile), 45u);
  AppendTickerRecord(folder, Snapshot(2));
  // Records start 50 bytes apart though each fills 45: the second runs from 50 to 95.
  EXPECT_EQ(test::FileSize(folder + kTickerFile), 95u);
  EXPECT_EQ(TickerRecordCount(folder), 2);
  auto all = LoadTicker(folder);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].Sequence, 2);
  EXPECT_EQ(all[1].GameClock, 3602);
  EXPECT_EQ(all[1].Text, "Snapshot 2" + std::string(20, ' '));
}

TEST(Ticker, BufferedSnapshotsReachTheFileOnceInOrder) {
  std::string folder = test::FreshLeagueFolder();
  AppendTickerRecord(folder, Snapshot(1));
  TickerBuffer buffer;
  for (int n = 2; n <= 5; ++n) buffer.Append(Snapshot(n));
  EXPECT_EQ(TickerRecordCount(folder), 1);  // nothing written during the game
  buffer.Flush(folder);
  EXPECT_TRUE(buffer.Pending.empty());
  auto all = LoadTicker(folder);
  ASSERT_EQ(all.size(), 5u);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(all[n - 1].Sequence, n);
    EXPECT_EQ(all[n - 1].Scores[0], 40 + n);
    EXPECT_EQ(all[n - 1].GameOver, n % 2);
    EXPECT_EQ(all[n - 1].GameDate[1], 15);
    EXPECT_EQ(all[n - 1].Teams[1], 9);
  }
  buffer.Flush(folder);  // nothing pending: nothing added
  EXPECT_EQ(TickerRecordCount(folder), 5);
  ClearTicker(folder);
  EXPECT_EQ(TickerRecordCount(folder), 0);
}

TEST(Ticker, FailedFlushKeepsTheSnapshots) {
  TickerBuffer buffer;
  buffer.Append(Snapshot(1));
  // The folder does not exist, so the write throws; Pending is emptied only after success, which
  // lets a later Flush try again.
  EXPECT_THROW(buffer.Flush(test::FreshLeagueFolder() + "missing/"), FileError);
  EXPECT_EQ(buffer.Pending.size(), 1u);
}
