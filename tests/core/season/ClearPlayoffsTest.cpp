// Clearing the playoffs: every series emptied with the seeds kept, and the playoff games taken
// out of the results file, both in one commit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlayoffTestKit.h"
#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::PlayoffLeague;

// Reads the file from disk rather than the tables in memory, so the tests compare what a commit
// really wrote. A file that cannot be opened comes back as an empty string, the same as a file of
// no bytes; a test that must tell the two apart also needs fs::exists.
std::string FileBytes(const League& league, const char* name) {
  std::ifstream in(ResolveInFolder(league.LeagueFolder, name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The number goes into both the day and the box name, so a record can still be recognised after
// others before it were taken out: number 4 gives Day 4 and "BOX4.BOX". Day holds one byte, so
// numbers must stay below 256.
ScheduleGameRecord Result(int number, bool playoff) {
  ScheduleGameRecord r;
  r.Teams = {1, 2};
  r.Month = 4;
  r.Day = static_cast<std::uint8_t>(number);
  r.Status = "P";
  r.PlayoffGame = playoff ? "Y" : "N";
  r.BoxFileName = "BOX" + std::to_string(number) + ".BOX";
  return r;
}

// Results 1..n, the playoff games where `playoff` says so, saved as SCORES.
void WriteResults(League& league, const std::vector<bool>& playoff) {
  // Index 0 is a filler record, because results are numbered from 1. The count is reset along with
  // the table so that the appended results start again at 1.
  league.ScoresTable.assign(1, ScheduleGameRecord{});
  league.ScoresCount = 0;
  for (std::size_t i = 0; i < playoff.size(); ++i) AppendScore(league, Result(static_cast<int>(i) + 1, playoff[i]));
  SaveScores(league);
}

// A bracket under way: seeds, series with wins, results, box names and dates, and the fields
// nothing reads.
void PlaySome(PlayoffLeague& f) {
  // The fields are filled at different first indexes, for example HomeTeams at 1 and RoadTeams at
  // 5, so a clear that skipped either end of the range 1 to 5 would leave something behind.
  PlayoffRecord& p = f.p();
  f.Seed(1, 8, 8);
  f.Seed(2, 1, 1, 0);
  p.WinsNeeded = {4, 3, 3, 2, 1, 4};
  p.FinalHomeSwapped = 1;
  for (int s = 0; s <= 15; ++s) {
    p.HomeTeams[1][static_cast<std::size_t>(s)] = 3;
    p.RoadTeams[5][static_cast<std::size_t>(s)] = 4;
    p.HomeWins[1][static_cast<std::size_t>(s)] = 2;
    p.RoadWins[2][static_cast<std::size_t>(s)] = 1;
    p.SeriesStarted[3][static_cast<std::size_t>(s)] = 7;
    p.Spare970[4][static_cast<std::size_t>(s)] = 8;
    p.Spare1050[5][static_cast<std::size_t>(s)] = 9;
    // Here the side (0 or 1) is the first index and the round comes second, unlike the arrays
    // above.
    p.LastGameScores[0][1][static_cast<std::size_t>(s)] = 99;
    p.LastGameScores[1][1][static_cast<std::size_t>(s)] = 98;
    p.LastGameMonth[1][static_cast<std::size_t>(s)] = 6;
    p.LastGameDay[1][static_cast<std::size_t>(s)] = 5;
    // Game index 0 lies outside the games 1 to 7. The value 11 is put there to show that clearing
    // leaves that place alone.
    p.GameMonths[1][static_cast<std::size_t>(s)][0] = 11;
    for (int g = 1; g <= 7; ++g) {
      p.BoxFiles[1][static_cast<std::size_t>(s)][static_cast<std::size_t>(g)] = FixedText("BOX9.BOX", 20);
      p.Results[1][static_cast<std::size_t>(s)][static_cast<std::size_t>(g)] = FixedText("AB 9 CD 8", 20);
      p.GameMonths[1][static_cast<std::size_t>(s)][static_cast<std::size_t>(g)] = 8;
      p.GameDays[1][static_cast<std::size_t>(s)][static_cast<std::size_t>(g)] = 3;
    }
  }
  // Puts the filled bracket on disk as well as in memory, since later tests compare the bytes of
  // the playoff file before and after clearing.
  CommitPlayoffs(f.s->league);
}

TEST(ClearPlayoffs, EverySeriesIsEmptiedAndTheSeedsAndSettingsStay) {
  PlayoffLeague f(16);
  PlaySome(f);
  // A copy, not a reference: f.p() refers to the record that ClearPlayoffs is about to change.
  const PlayoffRecord before = f.p();
  ClearPlayoffs(f.s->league);
  const PlayoffRecord& p = f.p();
  // Starting from the old record instead of an empty one means that a field not reset below must
  // come through unchanged, or the encoded comparison fails.
  PlayoffRecord expected = before;
  expected.FinalHomeSwapped = 0;
  // The first index runs from 1 to 5 and the games from 1 to 7, while series start at 0. Whatever
  // stands at index 0 of the first two ranges is expected to stay.
  for (std::size_t b = 1; b <= 5; ++b)
    for (std::size_t s = 0; s <= 15; ++s) {
      expected.HomeTeams[b][s] = expected.RoadTeams[b][s] = expected.SeriesStarted[b][s] = 0;
      expected.HomeWins[b][s] = expected.RoadWins[b][s] = 0;
      expected.LastGameScores[0][b][s] = expected.LastGameScores[1][b][s] = 0;
      expected.LastGameMonth[b][s] = expected.LastGameDay[b][s] = 0;
      expected.Spare970[b][s] = expected.Spare1050[b][s] = 0;
      for (std::size_t g = 1; g <= 7; ++g) {
        // An emptied text is 20 blanks, the full width of the field, not an empty string.
        expected.BoxFiles[b][s][g] = std::string(20, ' ');
        expected.Results[b][s][g] = std::string(20, ' ');
        expected.GameMonths[b][s][g] = expected.GameDays[b][s][g] = 0;
      }
    }
  // The record as read back from the file equals the cleared one, field by field.
  EXPECT_EQ(EncodeRecord(p), EncodeRecord(expected));
  // The encoded comparison covers these fields too; checking them again shows which one changed
  // when it fails.
  EXPECT_EQ(p.Seeds, before.Seeds);
  EXPECT_EQ(p.WinsNeeded, before.WinsNeeded);
  EXPECT_EQ(p.GameMonths[1][4][0], 11);
}

TEST(ClearPlayoffs, OnlyThePlayoffGamesLeaveTheResultsInTheirOrder) {
  struct Case {
    const char* what;
    std::vector<bool> playoff;
    std::vector<int> kept;  // result numbers left, in order
  };
  // In the mixed case results 2, 3 and 5 are playoff games, so 1, 4 and 6 remain and move up to
  // indexes 1 to 3 of the table.
  const Case cases[] = {
      {"only playoff games", {true, true, true}, {}},
      {"no results", {}, {}},
      {"mixed", {false, true, true, false, true, false}, {1, 4, 6}},
      {"regular only", {false, false}, {1, 2}},
  };
  for (const Case& c : cases) {
    PlayoffLeague f(4);
    WriteResults(f.s->league, c.playoff);
    // The case without results also starts without a results file, yet the file must exist
    // afterwards with a length of 0.
    if (c.playoff.empty()) fs::remove(ResolveInFolder(f.s->league.LeagueFolder, kScoresFile));
    ClearPlayoffs(f.s->league);
    const League& league = f.s->league;
    EXPECT_EQ(league.ScoresCount, static_cast<int>(c.kept.size())) << c.what;
    // The file is nothing but records of one length, so its size alone proves how many were kept.
    EXPECT_EQ(FileBytes(league, kScoresFile).size(), c.kept.size() * kScoresRecordLength) << c.what;
    EXPECT_TRUE(fs::exists(ResolveInFolder(league.LeagueFolder, kScoresFile))) << c.what;
    for (std::size_t i = 0; i < c.kept.size(); ++i) {
      const ScheduleGameRecord& r = league.ScoresTable[i + 1];
      EXPECT_EQ(r.Day, c.kept[i]) << c.what;
      EXPECT_EQ(Trim(r.BoxFileName), "BOX" + std::to_string(c.kept[i]) + ".BOX") << c.what;
    }
  }
}

TEST(ClearPlayoffs, ClearingTwiceChangesNothingTheSecondTime) {
  PlayoffLeague f(16);
  PlaySome(f);
  WriteResults(f.s->league, {true, false, true, false});
  ClearPlayoffs(f.s->league);
  // Taken after the first clear, so the second is measured against a file that is already cleared.
  const std::string record = FileBytes(f.s->league, kPlayoffFile), results = FileBytes(f.s->league, kScoresFile);
  ClearPlayoffs(f.s->league);
  EXPECT_EQ(FileBytes(f.s->league, kPlayoffFile), record);
  EXPECT_EQ(FileBytes(f.s->league, kScoresFile), results);
}

TEST(ClearPlayoffs, AStoppedCommitLeavesBothFilesBeforeOrBothAfter) {
  PlayoffLeague f(16);
  League& league = f.s->league;
  PlaySome(f);
  WriteResults(league, {false, true, false, true, true});
  const fs::path folder = fs::path(league.LeagueFolder);
  // This copy of the folder is made before any clearing, and each round of the loop below starts
  // from it.
  const fs::path kept = test::FreshFolder("before");
  fs::copy(folder, kept, fs::copy_options::recursive);
  const PlayoffRecord inMemory = league.Playoffs;
  const std::string recordBefore = FileBytes(league, kPlayoffFile), resultsBefore = FileBytes(league, kScoresFile);
  ClearPlayoffs(league);
  const std::string recordAfter = FileBytes(league, kPlayoffFile), resultsAfter = FileBytes(league, kScoresFile);
  // If clearing left either file as it was, its old and new bytes would be equal and a half-done
  // commit could pass as whole.
  ASSERT_NE(recordAfter, recordBefore);
  ASSERT_NE(resultsAfter, resultsBefore);

  int stops = 0;
  // Each round lets the commit make k writes before it is interrupted, starting with none. The
  // first k that is large enough for the commit to finish ends the loop.
  for (long long k = 0;; ++k) {
    fs::remove_all(folder);
    fs::copy(kept, folder, fs::copy_options::recursive);
    // The clear changes the record in memory too, so restoring the folder alone would not bring
    // back the starting state.
    league.Playoffs = inMemory;
    CommitOptions options;
    options.sync = false;
    options.stopAfterWrites = k;
    bool stopped = false;
    try {
      ClearPlayoffs(league, options);
    } catch (const CommitInterrupted&) {
      stopped = true;
      ++stops;
    }
    // Must run before the files are read: a stopped commit can leave the folder partway, and the
    // promise of both or neither is tested on the folder once it has been prepared.
    PrepareLeagueFolder(folder);
    const std::string record = FileBytes(league, kPlayoffFile), results = FileBytes(league, kScoresFile);
    // Both files must match the same side. An old playoff record beside new results makes both
    // flags false.
    const bool before = record == recordBefore && results == resultsBefore;
    const bool after = record == recordAfter && results == resultsAfter;
    EXPECT_TRUE(before || after) << "stopped after " << k << " writes";
    // Comes after the check, so the round that ran to the end is checked as well.
    if (!stopped) break;
    // Keeps the loop from running forever should every round be interrupted.
    ASSERT_LT(k, 50) << "the commit never finished";
  }
  EXPECT_GE(stops, 3);  // the journal, each file, the finishing
}

}  // namespace
}  // namespace zo
