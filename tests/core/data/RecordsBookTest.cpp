#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>
#include <utility>

#include "data/League.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/LeagueCommit.h"
#include "data/RecordsBook.h"
#include "data/RecordsBookBytes.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

TEST(RecordsBook, Layout) {
  auto layout = LayoutOf<RecordsBookRecord>();
  EXPECT_EQ(layout.Offset("Values"), 0);
  EXPECT_EQ(layout.Offset("Holders"), 10);
  EXPECT_EQ(layout.Offset("Teams"), 110);
  EXPECT_EQ(layout.Offset("Opponents"), 125);
  EXPECT_EQ(layout.Offset("Dates"), 140);
  EXPECT_EQ(RecordBytes<RecordsBookRecord>(), 200u);
}

// A record encoded in place (the few records a game changes) gives the record writer's bytes,
// for texts at their field's length (as the table keeps them), shorter, longer, empty, with
// letters of the code page, with one it cannot hold and with a broken UTF-8 sequence, and for
// negative values.
TEST(RecordsBook, ARecordEncodedAloneIsWhatTheRecordWriterGives) {
  const std::string texts[] = {"",
                               "A",
                               "Jones               ",
                               "Jones",
                               "A name longer than the field",
                               "Ren\xC3\xA9" "e M\xC3\xBC" "ller",
                               "\xE2\x82\xAC 12",
                               "\xE6\x97\xA5\xE6\x9C\xAC",
                               "bad \xC3 byte",
                               "12345678901234567890\xC3\xA9",
                               "NY ",
                               "3/14/2024   "};
  std::size_t n = 0;
  const auto next = [&]() -> const std::string& { return texts[n++ % std::size(texts)]; };
  for (int round = 0; round < 60; ++round) {
    RecordsBookRecord r;
    for (std::size_t k = 0; k < 5; ++k) {
      r.Values[k] = static_cast<std::int16_t>(round * 997 - 20000 + static_cast<int>(k) * 13);
      r.Holders[k] = next();
      r.Teams[k] = next();
      r.Opponents[k] = next();
      r.Dates[k] = next();
    }
    n += static_cast<std::size_t>(round % 5);
    std::vector<std::uint8_t> out(7, 0xEE);
    EncodeRecordInto(r, out);
    ASSERT_EQ(out, EncodeRecord(r)) << "round " << round;
  }
}

TEST(RecordsBook, CategoryNames) {
  const std::pair<int, const char*> names[] = {
      {1, "Minutes"},           {15, "Points"},           {16, "Defensive Rebounds"},
      {30, "Inside Attempts"},  {39, "Off-Reb Shots Made"}, {61, "Minutes on Road"},
      {76, "Points on Road"},   {81, "Minutes at Home"},  {96, "Points at Home"},
      {120, "Margin Of Victory"}, {127, "Points By Quarter: 7"}, {131, "Opp Points By Quarter: 1"},
      {185, "Turnovers In A Quarter"}, {190, "Points In A Half"}, {195, "Turnovers In A Half"}};
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  LoadRecords(league);
  for (auto [n, name] : names) EXPECT_EQ(league.RecordCategoryNames[n], name) << n;
  for (int n : {0, 17, 29, 40, 60, 77, 97, 119, 128, 138, 179, 186, 196, 200})
    EXPECT_EQ(league.RecordCategoryNames[n], "") << n;
  for (int n = 201; n <= 400; ++n) EXPECT_EQ(league.RecordCategoryNames[n], "") << n;
}

// The names are told from the categories' own ones by any difference of length or of any byte
// (short names, the first eight bytes, the last eight, those between), in any category 0..400 or
// in the categories asked about only; and setting them puts the own ones back.
TEST(RecordsBook, OwnCategoryNamesAreToldFromAnyOtherName) {
  League league;
  SetRecordCategoryNames(league);
  ASSERT_TRUE(HasDefaultRecordCategoryNames(league.RecordCategoryNames));
  ASSERT_TRUE(HasDefaultRecordCategoryNames(league.RecordCategoryNames, 1, 200));
  const struct Case {
    int category;
    const char* name;
  } cases[] = {
      {15, "Points "},             {15, "Point"},           {15, "Poinds"},           {15, "points"},
      {1, "Minutez"},              {2, "Field Goals Madd"}, {2, "Field Goalz Made"},  {2, "Xield Goals Made"},
      {5, "Free Throx Attempts"},  {7, "Three PoXnt Attempts"}, {16, "Defensive Rebounds!"},
      {120, "Margin Of Victorx"},  {195, "Turnovers In A Hal"}, {0, "x"},               {17, "Anything"},
      {200, "A"},                  {201, "Points"},         {400, "Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.category) + " " + c.name);
    League changed = league;
    changed.RecordCategoryNames[static_cast<std::size_t>(c.category)] = c.name;
    EXPECT_FALSE(HasDefaultRecordCategoryNames(changed.RecordCategoryNames));
    EXPECT_EQ(HasDefaultRecordCategoryNames(changed.RecordCategoryNames, 1, 200), c.category < 1 || c.category > 200);
    SetRecordCategoryNames(changed);
    EXPECT_TRUE(HasDefaultRecordCategoryNames(changed.RecordCategoryNames));
    EXPECT_EQ(changed.RecordCategoryNames, league.RecordCategoryNames);
  }
}

TEST(RecordsBook, RoundTripAtTheDocumentedRecordNumbers) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  LoadRecords(league);  // empty folder: an empty book
  EXPECT_EQ(league.RecordsFolder, league.LeagueFolder);
  EXPECT_EQ(league.RecordsBook(15, kGameScope).Values[0], 0);
  EXPECT_EQ(league.RecordsBook(15, kGameScope).Holders[0], std::string(20, ' '));

  for (int c = 1; c <= 400; ++c) {
    for (int s = 2; s <= 3; ++s) {
      auto& r = league.RecordsBook(c, s);
      r.Values = {static_cast<std::int16_t>(c * 10 + s), 4, 3, 2, 1};
      r.Holders[0] = "Holder " + std::to_string(c);
      r.Teams[4] = "ABC";
      r.Opponents[2] = "XYZ";
      r.Dates[1] = "2024";
    }
  }
  SaveRecords(league);
  std::string path = league.LeagueFolder + kRecordsBookFile;
  EXPECT_EQ(test::FileSize(path), 801u * 300u);
  std::string bytes = test::FileBytes(path);
  // Category 1 scope 2 is record 2, scope 3 record 3; category 400 scope 3 record 801.
  EXPECT_EQ(test::LittleI16(bytes, 300), 12);
  EXPECT_EQ(test::LittleI16(bytes, 600), 13);
  EXPECT_EQ(test::LittleI16(bytes, 800 * 300), 4003);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadRecords(back);
  for (int c : {1, 200, 201, 400}) {
    EXPECT_EQ(back.RecordsBook(c, 2).Values[0], c * 10 + 2);
    EXPECT_EQ(back.RecordsBook(c, 3).Values[4], 1);
    EXPECT_EQ(Trim(back.RecordsBook(c, 3).Holders[0]), "Holder " + std::to_string(c));
    EXPECT_EQ(back.RecordsBook(c, 2).Teams[4], "ABC");
    EXPECT_EQ(back.RecordsBook(c, 2).Opponents[2], "XYZ");
    EXPECT_EQ(Trim(back.RecordsBook(c, 3).Dates[1]), "2024");
  }
  SaveRecords(back);
  EXPECT_EQ(test::FileBytes(path), bytes);
}

TEST(RecordsBook, AllTimeBookLivesInTheDataFolder) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.RecordsFolder = AllTimeRecordsFolder();
  EXPECT_EQ(league.RecordsFolder, DataRoot().string() + "/");
  LoadRecords(league);
  league.RecordsBook(120, kGameScope).Values[0] = 55;
  SaveRecords(league);
  EXPECT_TRUE(std::filesystem::exists(DataRoot() / kRecordsBookFile));
  EXPECT_FALSE(std::filesystem::exists(league.LeagueFolder + kRecordsBookFile));
  League back;
  back.RecordsFolder = AllTimeRecordsFolder();
  LoadRecords(back);
  EXPECT_EQ(back.RecordsBook(120, kGameScope).Values[0], 55);
}

TEST(RecordsBook, OutOfRangeIndexesAreHarmless) {
  RecordsBookTable book;
  book(401, 2).Values[0] = 9;
  book(1, 4).Values[0] = 9;
  EXPECT_EQ(book(401, 2).Values[0], 0);
  EXPECT_EQ(book(1, 2).Values[0], 0);
}

// The table passes for the bytes it was read from only while nothing was taken for writing;
// a record written back keeps it in step with the file.
TEST(RecordsBook, TheTableIsReadAgainUnlessItStillHoldsTheBytes) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.RecordsBook(15, kGameScope).Values[0] = 40;
  league.RecordsBook(15, kGameScope).Holders[0] = "Old Holder";
  const std::vector<std::uint8_t> saved = RecordsBookBytes(league);
  const std::string bytes(saved.begin(), saved.end());

  RecordsFromBytes(league, bytes);
  EXPECT_TRUE(league.RecordsBook.Mirrors(bytes));
  // Taken for writing, even without a change: the next read decodes again.
  league.RecordsBook(15, kGameScope).Values[0] = 99;
  EXPECT_FALSE(league.RecordsBook.Mirrors(bytes));
  RecordsFromBytes(league, bytes);
  EXPECT_EQ(league.RecordsBook(15, kGameScope).Values[0], 40);

  // Other bytes are decoded whatever the table held.
  std::string other = bytes;
  const std::size_t at = static_cast<std::size_t>(RecordsBookRecordNumber(15, kGameScope) - 1) * kRecordsBookRecordLength;
  other[at] = 7;
  other[at + 1] = 0;
  RecordsFromBytes(league, bytes);
  RecordsFromBytes(league, other);
  EXPECT_EQ(std::as_const(league.RecordsBook)(15, kGameScope).Values[0], 7);

  // A record changed, encoded and written back: the table stands for the new bytes only.
  RecordsFromBytes(league, bytes);
  league.RecordsBook(15, kGameScope).Values[0] = 41;
  const auto record = EncodeRecord(std::as_const(league.RecordsBook)(15, kGameScope));
  league.RecordsBook.WroteRecord(RecordsBookRecordNumber(15, kGameScope), record);
  std::string written = bytes;
  std::copy(record.begin(), record.end(), written.begin() + static_cast<std::ptrdiff_t>(at));
  EXPECT_TRUE(league.RecordsBook.Mirrors(written));
  EXPECT_FALSE(league.RecordsBook.Mirrors(bytes));
  league.RecordsBook.Clear();
  EXPECT_FALSE(league.RecordsBook.Mirrors(written));
}

// A commit's mark of the book's writes stands for the table only while neither changes: a write
// to the book in the commit (a new mark) or an entry taken for writing makes the next game read
// the book through the commit again.
TEST(RecordsBook, ThePlannedMarkHoldsUntilTheCommitOrTheTableChanges) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.RecordsBook(15, kGameScope).Values[0] = 40;
  const std::vector<std::uint8_t> saved = RecordsBookBytes(league);
  const std::string bytes(saved.begin(), saved.end());
  RecordsFromBytes(league, bytes);

  LeagueCommit commit(league.LeagueFolder);
  LeagueCommit other(league.LeagueFolder);
  commit.ReplaceFile(kRecordsBookFile, bytes);
  const LeagueCommit::WritesMark mark = commit.WritesMarkOf(kRecordsBookFile);
  league.RecordsBook.SetPlannedMark(mark);
  EXPECT_TRUE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  // Another commit, or another file of this one, is another mark.
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(other.WritesMarkOf(kRecordsBookFile)));
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf("SCORES")));
  // Another write to the book in the commit.
  commit.Write(kRecordsBookFile, 0, saved.data(), 1);
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  league.RecordsBook.SetPlannedMark(commit.WritesMarkOf(kRecordsBookFile));
  EXPECT_TRUE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  // An entry taken for writing: no mark holds, and none is taken until the table is read again.
  league.RecordsBook(15, kGameScope).Values[0] = 41;
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  league.RecordsBook.SetPlannedMark(commit.WritesMarkOf(kRecordsBookFile));
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  RecordsFromBytes(league, bytes);
  league.RecordsBook.SetPlannedMark(commit.WritesMarkOf(kRecordsBookFile));
  EXPECT_TRUE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
  league.RecordsBook.Clear();
  EXPECT_FALSE(league.RecordsBook.MirrorsPlanned(commit.WritesMarkOf(kRecordsBookFile)));
}

TEST(RecordsBook, ReadsOutOfRangeGiveAnEmptyEntryAndReadsInRangeTheEntry) {
  RecordsBookTable book;
  book(401, 2).Values[0] = 9;  // the scratch entry, for writing only
  book(400, 3).Values[0] = 7;
  book(0, 2).Values[0] = 5;
  book(0, 3).Values[0] = 4;  // next to (1, 1) in the table
  book(2, 2).Values[0] = 3;  // next to (1, 4)
  const RecordsBookTable& read = book;
  struct Case {
    int category, scope;
    std::int16_t first;
  } cases[] = {{401, 2, 0}, {-1, 2, 0}, {1, 1, 0}, {1, 4, 0}, {400, 3, 7}, {400, 2, 0}, {0, 2, 5}, {0, 3, 4}, {2, 2, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(read(c.category, c.scope).Values[0], c.first) << c.category << " " << c.scope;
}
