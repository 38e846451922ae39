/*
 * Saves game results to a league's SCORES file, loads them back and checks how many are counted
 * from the file's length. The table starts at 1: result n sits at index n and is the nth record of
 * 200 bytes, so three results give a table of four entries and a file of 600 bytes. Odd lengths,
 * wrong counts and a missing folder are tried too, and NextResultNumber has to count just as
 * LoadScores does.
 */
#include <gtest/gtest.h>

#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

// The values follow from n, so a result loaded at the wrong index shows: Result(3) has teams 3 and
// 4 and scores 93 and 97.
ScheduleGameRecord Result(int n) {
  ScheduleGameRecord g;
  g.Month = static_cast<std::uint8_t>(1 + n % 12);
  g.Day = static_cast<std::uint8_t>(1 + n % 28);
  g.Year = 2024;
  g.Status = "P";
  g.Teams = {static_cast<std::int16_t>(n), static_cast<std::int16_t>(n + 1)};
  g.Scores = {static_cast<std::int16_t>(90 + n), static_cast<std::int16_t>(100 - n)};
  g.PointsLeader = "Leader " + std::to_string(n);
  g.BoxFileName = "BOX" + std::to_string(n) + ".BOX";
  g.TeamTotals[25] = static_cast<std::uint8_t>(n);
  g.GameType = "R";
  return g;
}

// A count of 0 gives just a league with a fresh folder, for tests that write the file themselves.
League WithResults(int count) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  for (int n = 1; n <= count; ++n) AppendScore(league, Result(n));
  return league;
}

}  // namespace

TEST(Scores, RoundTripKeepsEveryByte) {
  League league = WithResults(3);
  SaveScores(league);
  std::string path = league.LeagueFolder + kScoresFile;
  EXPECT_EQ(test::FileSize(path), 600u);
  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadScores(back);
  ASSERT_EQ(back.ScoresCount, 3);
  ASSERT_EQ(back.ScoresTable.size(), 4u);
  EXPECT_EQ(back.ScoresTable[2].Teams[1], 3);
  EXPECT_EQ(back.ScoresTable[3].Scores[0], 93);
  EXPECT_EQ(Trim(back.ScoresTable[1].PointsLeader), "Leader 1");
  EXPECT_EQ(back.ScoresTable[3].TeamTotals[25], 3);
  std::string before = test::FileBytes(path);
  SaveScores(back);
  EXPECT_EQ(test::FileBytes(path), before);
}

TEST(Scores, CountFromFileLength) {
  struct Case {
    std::size_t length;
    int count;
  };
  // A last piece of half a record or more counts as a result and a smaller one is dropped: 299
  // bytes leave 99 after the first record, so 1; 300 leave 100, so 2.
  const Case cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {399, 2}};
  for (const auto& c : cases) {
    League league;
    league.LeagueFolder = test::FreshLeagueFolder();
    test::WriteFileBytes(league.LeagueFolder + "SCORES", std::string(c.length, 'P'));
    LoadScores(league);
    EXPECT_EQ(league.ScoresCount, c.count) << c.length;
    if (c.length == 399) {
      // At 399 bytes the second record lacks its last byte: ten characters of the text come from
      // the file and the eleventh reads as a space.
      EXPECT_EQ(league.ScoresTable[2].ReservedText, "PPPPPPPPPP ");  // last byte past the end
    }
  }
}

TEST(Scores, MissingFileReadsEmptyAndIsFoundInAnyLetterCase) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  LoadScores(league);
  EXPECT_EQ(league.ScoresCount, 0);
  EXPECT_FALSE(std::filesystem::exists(league.LeagueFolder + "SCORES"));  // a read makes no file

  League lower = WithResults(0);
  std::vector<ScheduleGameRecord> one = {Result(7)};
  SaveRecords(lower.LeagueFolder + "scores", kScoresRecordLength, one);
  LoadScores(lower);
  EXPECT_EQ(lower.ScoresCount, 1);
}

TEST(Scores, SaveWritesTheFileAnewSoRemovedResultsStayRemoved) {
  League league = WithResults(10);
  SaveScores(league);
  // Only the count goes down; the table still holds ten. Two old records left at the end of the
  // file would be counted again by the next load.
  league.ScoresCount = 8;
  SaveScores(league);
  EXPECT_EQ(test::FileSize(league.LeagueFolder + "SCORES"), 1600u);
  LoadScores(league);
  EXPECT_EQ(league.ScoresCount, 8);
}

TEST(Scores, CountBeyondThe16BitRangeAndBeyondTheTable) {
  League league = WithResults(0);
  std::vector<ScheduleGameRecord> many(33000);
  // The vector starts at 0 and the loaded table at 1, so element 32999 comes back as
  // ScoresTable[33000]. A signed 16-bit count would end at 32767.
  many.back() = Result(5);
  SaveRecords(league.LeagueFolder + "SCORES", kScoresRecordLength, many);
  LoadScores(league);
  EXPECT_EQ(league.ScoresCount, 33000);
  EXPECT_EQ(league.ScoresTable[33000].Teams[0], 5);

  // A count above what the table holds writes what is there.
  League small = WithResults(2);
  small.ScoresCount = 5;
  SaveScores(small);
  EXPECT_EQ(test::FileSize(small.LeagueFolder + "SCORES"), 400u);
}

TEST(Scores, ASwollenFileIsReadNoFurtherThanTheTableHolds) {
  League league = WithResults(3);
  SaveScores(league);
  // Damage swelled the file to 3 GB (a hole of zeros: no disk space is used).
  std::filesystem::resize_file(league.LeagueFolder + "SCORES", 3ull << 30);
  LoadScores(league);
  // The length alone would give some 16 million results; the load stops at its limit and still
  // reads the real ones at the front.
  EXPECT_EQ(league.ScoresCount, kMaxScores);
  EXPECT_EQ(league.ScoresTable[3].Teams[0], Result(3).Teams[0]);
}

TEST(Scores, NoLeagueFolderIsAClearError) {
  League league;
  try {
    LoadScores(league);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_STREQ(e.what(), "No league folder is open.");
  }
}

// The next result's number follows the count a load takes; once the file holds as many results
// as a load reads, a result written past them would be lost to every later load: refused.
TEST(Scores, TheNextResultIsNumberedAsALoadCountsAndNeverPastWhatALoadReads) {
  const std::string folder = test::FreshLeagueFolder();
  // The half-record rule holds here too: 99 bytes are no result, so the next is 1, and 100 bytes
  // are one, so the next is 2. At the top, a file half a record short of full already counts as
  // full.
  const std::uint64_t r = kScoresRecordLength, most = kMaxScores;
  const struct {
    std::uint64_t length;
    int next;  // 0: refused
  } cases[] = {
      {0, 1},           {r / 2 - 1, 1},           {r / 2, 2},       {r, 2},
      {3 * r, 4},       {(most - 1) * r, kMaxScores}, {most * r - r / 2 - 1, kMaxScores},
      {most * r - r / 2, 0}, {most * r, 0},       {3'000'000'000ULL, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    if (c.next > 0) {
      EXPECT_EQ(NextResultNumber(folder, c.length), c.next);
      continue;
    }
    try {
      NextResultNumber(folder, c.length);
      ADD_FAILURE() << "not refused";
    } catch (const FileError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("SCORES"), std::string::npos) << what;
      EXPECT_NE(what.find("not saved"), std::string::npos) << what;
    }
  }
}
