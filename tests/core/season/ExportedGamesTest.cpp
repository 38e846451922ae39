// The exported-games file: the marked games' box records in results order, the settings copy
// written with each export, the grid's rows, the export name, and the zip mailed to the
// statisticians.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/AddressBook.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "season/ExportedGames.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "../data/LeagueFileTestUtil.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace zo;
namespace fs = std::filesystem;

namespace {

// A league of four teams with `results` results records, each with its own box file
// "BOXn.BOX" of bytes no other box has, except the results listed in `otherNames`.
struct ExportLeague {
  test::HeadlessGames games{test::TestLeagueOptions{.teams = 4}, 0, 1};
  // Refers into games, and folder below reads from it too, so games has to be declared before
  // both.
  Session& s = games.session();
  fs::path folder = games.league().folder;
  fs::path out = test::FreshFolder("export");

  explicit ExportLeague(int results = 14) {
    League& league = s.league;
    league.ScoresTable.assign(1, ScheduleGameRecord{});
    const std::vector<int>& teams = games.league().teams;
    for (int n = 1; n <= results; ++n) {
      ScheduleGameRecord r;
      // Neighbouring places in the list of four, wrapping at the end, so the two sides always
      // differ: result 3 takes places 3 and 0.
      r.Teams = {static_cast<std::int16_t>(teams[static_cast<std::size_t>(n % 4)]),
                 static_cast<std::int16_t>(teams[static_cast<std::size_t>((n + 1) % 4)])};
      r.Scores = {static_cast<std::int16_t>(80 + n), static_cast<std::int16_t>(100 - n)};
      // Stays within 1 to 12: result 11 falls in month 12 and result 12 in month 1.
      r.Month = static_cast<std::uint8_t>(n % 12 + 1);
      r.Day = static_cast<std::uint8_t>(n);
      r.SavedDate = "11-0" + std::to_string(n % 10) + "-2025";
      r.BoxFileName = "BOX" + std::to_string(n) + ".BOX";
      r.Status = "P";
      // Index 0 already holds a filler record, so result n lands at index n, the number the tests
      // pass to ExportGames.
      league.ScoresTable.push_back(r);
      test::WriteFileBytes(folder / r.BoxFileName, BoxBytes(n));
    }
    league.ScoresCount = results;
    SaveScores(league);
  }
  // The result number shifts the whole pattern, so each box begins with a different byte: box 3
  // starts 93, 100, 107, and box 4 starts at 124. A slot holding the wrong box, or one out of
  // place, therefore cannot compare equal.
  static std::string BoxBytes(int n) {
    std::string bytes(kExportedGameSlot, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(n) * 31) % 253);
    return bytes;
  }
  std::string City(int team) { return RTrim(TeamOf(s, team).City); }
};

// Slots count from 1, so slot 2 starts kExportedGameSlot bytes into the file. A start beyond the
// end of the file makes substr throw, which is why the callers assert the file size first.
std::string Slot(const std::string& file, int k) {
  return file.substr(static_cast<std::size_t>(k - 1) * kExportedGameSlot, kExportedGameSlot);
}

}  // namespace

TEST(ExportedGames, MarkedGamesGoIntoSlotsInResultsOrderEachByteEqualToItsBox) {
  ExportLeague f;
  // The marks are out of order and name result 3 twice. The export sorts them and drops the
  // repeat, giving slots for 3, 7 and 12 and a count of 3.
  const ExportResult r = ExportGames(f.s, f.out, "week one", {12, 3, 7, 3});
  ASSERT_EQ(r.status, ExportResult::Status::Exported) << r.message;
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.path, f.out / "week one.ZOX");
  EXPECT_EQ(r.message, "Games Exported To:" + (f.out / "week one.ZOX").string());
  EXPECT_EQ(r.title, "Export Games Complete!");
  const std::string file = ReadWholeFile(r.path);
  ASSERT_EQ(file.size(), 3 * kExportedGameSlot);
  EXPECT_EQ(Slot(file, 1), ExportLeague::BoxBytes(3));
  EXPECT_EQ(Slot(file, 2), ExportLeague::BoxBytes(7));
  EXPECT_EQ(Slot(file, 3), ExportLeague::BoxBytes(12));
  EXPECT_EQ(ExportedGamesToImport(file.size()), 3);
  EXPECT_EQ(ExportedGamesShown(file.size()), 3);
}

TEST(ExportedGames, AGameWhoseBoxNameDoesNotBeginWithBoxIsPassedOver) {
  ExportLeague f;
  // Only the table in memory is changed, without saving, so the export has to take the box names
  // from there.
  f.s.league.ScoresTable[5].BoxFileName = "XYZ5.BOX";
  f.s.league.ScoresTable[6].BoxFileName = "   ";
  f.s.league.ScoresTable[9].BoxFileName = "box9.box";  // any letter case
  // The file is there to be read, so result 5 can only be left out because of its name. A missing
  // file would stop the whole export instead.
  test::WriteFileBytes(f.folder / "XYZ5.BOX", ExportLeague::BoxBytes(5));
  // Where the file system tells letter case apart, BOX9.BOX would not be found under the new name,
  // so the box is written again in lower case.
  test::WriteFileBytes(f.folder / "box9.box", ExportLeague::BoxBytes(9));
  const ExportResult r = ExportGames(f.s, f.out, "g", {5, 6, 9, 2});
  ASSERT_EQ(r.status, ExportResult::Status::Exported) << r.message;
  const std::string file = ReadWholeFile(f.out / "g.ZOX");
  ASSERT_EQ(file.size(), 2 * kExportedGameSlot);
  EXPECT_EQ(Slot(file, 1), ExportLeague::BoxBytes(2));
  EXPECT_EQ(Slot(file, 2), ExportLeague::BoxBytes(9));
}

TEST(ExportedGames, NothingExportedIsToldAfterTheSettingsCopyIsWrittenAndAnOlderFileGoes) {
  ExportLeague f;
  // Marking result 4 now selects nothing, so the second round reaches the same end as an empty
  // list of marks by another way.
  f.s.league.ScoresTable[4].BoxFileName = "none";
  test::WriteFileBytes(f.out / "old games.ZOX", "an older export");
  const fs::path psecs = ProgramFolder() / kGamePsecsFile;
  // The settings copy lives in the program folder, outside this test's own folders. An earlier one
  // has to go first, so that a file found later was written by this export.
  fs::remove(psecs);
  for (const std::vector<int>& marked : {std::vector<int>{}, std::vector<int>{4}}) {
    const ExportResult r = ExportGames(f.s, f.out, "old games   ", marked);
    EXPECT_EQ(r.status, ExportResult::Status::NoneMarked);
    EXPECT_EQ(r.message, "No Games Selected For Export!");
    // The older export is removed even though nothing takes its place. Only the first round shows
    // this, as the file is already gone in the second.
    EXPECT_FALSE(fs::exists(f.out / "old games.ZOX"));
    const std::string record = ReadWholeFile(psecs);
    ASSERT_EQ(record.size(), 30000u);
    // ExportFileName: offset 73, 30 characters, the typed name right-trimmed and no extension.
    EXPECT_EQ(record.substr(73, 30), FixedText("old games", 30));
    // From offset 21298 to the end at 30000 the record is 8702 blanks.
    EXPECT_EQ(record.substr(21298), std::string(30000 - 21298, ' '));
    // Makes the next round write the file anew instead of passing on this one.
    fs::remove(psecs);
  }
}

TEST(ExportedGames, ASecondExportOfTheSameNameReplacesTheFirstWhole) {
  ExportLeague f;
  ASSERT_EQ(ExportGames(f.s, f.out, "same", {1, 2, 3, 4}).count, 4);
  // One slot after four: bytes left over from the longer first file would make the comparison
  // below fail.
  ASSERT_EQ(ExportGames(f.s, f.out, "same", {10}).count, 1);
  EXPECT_EQ(ReadWholeFile(f.out / "same.ZOX"), ExportLeague::BoxBytes(10));
}

TEST(ExportedGames, TheExportName) {
  struct Case {
    const char* typed;
    const char* name;  // "" when refused
    bool problem;      // refused for not being a plain file name
  };
  // An extension already typed is kept in its own letter case, while "games.zo" is not taken for
  // one and gets .ZOX added. Blank names give an empty result without a problem text, but a path
  // or a control character gives an empty result with one. ExportGames turns the first into NoName
  // and the second into Failed.
  for (const Case& c : std::vector<Case>{{"games", "games.ZOX", false},
                                         {"games.zox", "games.zox", false},
                                         {"games.Zox  ", "games.Zox", false},
                                         {"games.zo", "games.zo.ZOX", false},
                                         {"", "", false},
                                         {"    ", "", false},
                                         {"../games", "", true},
                                         {"sub/games", "", true},
                                         {"\x01games", "", true}}) {
    SCOPED_TRACE(c.typed);
    std::string problem;
    EXPECT_EQ(ExportFileNameFor(c.typed, &problem), c.name);
    EXPECT_EQ(!problem.empty(), c.problem);
  }
}

TEST(ExportedGames, ANameRefusedWritesNothing) {
  ExportLeague f;
  const fs::path psecs = ProgramFolder() / kGamePsecsFile;
  fs::remove(psecs);
  const ExportResult empty = ExportGames(f.s, f.out, "  ", {1});
  EXPECT_EQ(empty.status, ExportResult::Status::NoName);
  EXPECT_EQ(empty.message, "You must specify an export file!");
  const ExportResult folder = ExportGames(f.s, f.out, "../up", {1});
  EXPECT_EQ(folder.status, ExportResult::Status::Failed);
  // A refused name ends the export before the settings copy is written, whereas an empty selection
  // still writes it.
  EXPECT_FALSE(fs::exists(psecs));
  EXPECT_TRUE(fs::is_empty(f.out));
  // This is where "../up" would have landed had it been joined to the export folder.
  EXPECT_FALSE(fs::exists(f.out.parent_path() / "up.ZOX"));
}

TEST(ExportedGames, AMissingBoxFileStopsTheExportBeforeAnythingIsWritten) {
  ExportLeague f;
  test::WriteFileBytes(f.out / "kept.ZOX", "the last export");
  fs::remove(f.folder / "BOX6.BOX");
  // Result 2 is complete and comes before result 6, so an export that wrote slot by slot would
  // already have replaced kept.ZOX when it met the missing box.
  const ExportResult r = ExportGames(f.s, f.out, "kept", {2, 6});
  EXPECT_EQ(r.status, ExportResult::Status::Failed);
  EXPECT_NE(r.message.find("BOX6.BOX"), std::string::npos) << r.message;
  EXPECT_EQ(ReadWholeFile(f.out / "kept.ZOX"), "the last export");
}

TEST(ExportedGames, AnExportFolderThatCannotBeWrittenIsReported) {
  ExportLeague f;
  // Neither folder exists, and the export is expected to fail instead of creating them.
  const ExportResult r = ExportGames(f.s, f.out / "missing" / "deeper", "g", {1});
  EXPECT_EQ(r.status, ExportResult::Status::Failed);
  // Finding the text at position 0 means that the message begins with it. The reason that follows
  // is left unchecked.
  EXPECT_EQ(r.message.rfind("The games were not exported: ", 0), 0u) << r.message;
}

TEST(ExportedGames, TheCountOfASlotFileByBothRoundings) {
  struct Case {
    std::uint64_t length;
    int imported, shown;
  };
  // The two counts part at 5000 and 25000, where the import count is one higher: 25000 bytes
  // import as 2 games but show as 1. From 30000 both give 2.
  for (const Case& c : std::vector<Case>{{0, 0, 0},
                                         {4999, 0, 0},
                                         {5000, 1, 0},
                                         {19999, 1, 1},
                                         {20000, 1, 1},
                                         {25000, 2, 1},
                                         {30000, 2, 2},
                                         {39999, 2, 2},
                                         {60000, 3, 3}}) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(ExportedGamesToImport(c.length), c.imported);
    EXPECT_EQ(ExportedGamesShown(c.length), c.shown);
  }
}

TEST(ExportedGames, TheGridListsTheResultsNewestFirstOnlyWithALeagueVisitor) {
  ExportLeague f(4);
  League& league = f.s.league;
  // Results 2 and 3 are given first teams that keep them off the grid, so the four results leave
  // two rows, 4 and then 1.
  league.ScoresTable[2].Teams[0] = 0;
  league.ScoresTable[3].Teams[0] = 721;
  league.ScoresTable[4].Scores = {102, 7};
  league.ScoresTable[4].Month = 11;
  league.ScoresTable[4].Day = 3;
  league.ScoresTable[4].SavedDate = "11-20-2025  ";
  const std::vector<ExportGameRow> rows = ExportGameRows(f.s);
  ASSERT_EQ(rows.size(), 2u);
  // A row carries the number of its result, not its place in the grid, so a marked row still
  // points to the right record after the reversal and the gaps.
  EXPECT_EQ(rows[0].resultNumber, 4);
  EXPECT_EQ(rows[1].resultNumber, 1);
  const ScheduleGameRecord& r = league.ScoresTable[4];
  // The spacing is uneven on purpose of the format: two blanks after the first score and one after
  // the last.
  EXPECT_EQ(rows[0].score, f.City(r.Teams[0]) + " 102  " + f.City(r.Teams[1]) + " 7 ");
  EXPECT_EQ(rows[0].date, "11/3");
  EXPECT_EQ(rows[0].played, "11-20-2025");
}

TEST(ExportedGames, TheDefaultExportName) {
  ExportLeague f(1);
  f.s.league.LeagueFolderName = "Ocean League";
  f.s.settings.SettingsRecord.ScreenName = "  Pat  ";
  // The folder name, the screen name and the date are joined by single blanks, with the blanks
  // around the screen name trimmed. The date is used as it was passed in.
  EXPECT_EQ(DefaultExportName(f.s, "12-29-2026"), "Ocean League Pat 12-29-2026");
}

TEST(ExportedGames, TheZipGoesToEveryStatisticianInMemberOrder) {
  ExportLeague f;
  // A reference into the league, so the lambda below fills the league's own address book and the
  // later reset empties it.
  AddressBookRecord& book = f.s.league.AddressBook[1];
  const auto member = [&](int m, int statistician, const char* name, const char* email) {
    const auto i = static_cast<std::size_t>(m);
    book.InUse[i] = 1;
    book.Statistician[i] = static_cast<std::uint8_t>(statistician);
    book.Names[i] = name;
    book.Emails[i] = email;
  };
  member(2, 1, "Robin Hale", "robin@example.org   ");
  member(3, 1, "Al", "al@example.org");  // a name of two characters does not count
  member(4, 0, "Kim Park", "kim@example.org");
  member(7, 1, "Lee Moss", "lee@example.org");
  SaveAddressBook(f.s.league);
  // The book in memory is emptied after saving, so the addresses can only come from the file. Of
  // the four members, 2 and 7 are left: 3 has too short a name and 4 is no statistician.
  book = AddressBookRecord{};
  EXPECT_EQ(ExportStatisticians(f.s), (std::vector<std::string>{"robin@example.org", "lee@example.org"}));

  const ExportResult exported = ExportGames(f.s, f.out, "mail", {3, 7});
  ASSERT_EQ(exported.status, ExportResult::Status::Exported);
  // The zip takes its name from the teams and scores of the game in the session, not from the
  // exported results 3 and 7, so these are set apart from them.
  f.s.SideTeams[1] = f.games.league().teams[0];
  f.s.SideTeams[2] = f.games.league().teams[1];
  f.s.game.Side(1).GameScores = 102;
  f.s.game.Side(2).GameScores = 99;
  const MailComposition mail = ComposeExportMail(f.s, exported.path);
#ifdef ZO_HAVE_LIBZIP
  ASSERT_EQ(mail.status, MailComposition::Status::Ready) << mail.detail;
  const std::string zipName = f.City(f.s.SideTeams[1]) + " 102 " + f.City(f.s.SideTeams[2]) + " 99.zip";
  // The zip goes into the league folder, although the exported file itself lies in the export
  // folder.
  EXPECT_EQ(mail.message.Attachment, (fs::path(f.s.league.LeagueFolder) / zipName).string());
  EXPECT_EQ(mail.message.Recipients, (std::vector<std::string>{"robin@example.org", "lee@example.org"}));
  EXPECT_EQ(mail.message.Subject, "Exported game(s).");
  EXPECT_EQ(mail.message.Body, "Attached please find .zox files in zipped format. ");
  int error = 0;
  zip_t* zip = zip_open(mail.message.Attachment.c_str(), ZIP_RDONLY, &error);
  ASSERT_TRUE(zip);
  ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
  // The entry carries the bare file name, without the folders of the export path.
  EXPECT_STREQ(zip_get_name(zip, 0, 0), "mail.ZOX");
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(zip, 0, 0, &st), 0);
  // libzip reports the uncompressed size here, so the buffer holds the entire entry and one read
  // is enough.
  std::string bytes(st.size, '\0');
  zip_file_t* entry = zip_fopen_index(zip, 0, 0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(zip_fread(entry, bytes.data(), bytes.size()), static_cast<zip_int64_t>(bytes.size()));
  // The entry is closed before the archive that it belongs to.
  zip_fclose(entry);
  zip_close(zip);
  EXPECT_EQ(bytes, ReadWholeFile(exported.path));
  EXPECT_TRUE(fs::exists(exported.path));  // the exported file stays where it was written
#else
  // In a build without libzip no zip can be made, so composing the mail fails even though two
  // statisticians qualify.
  EXPECT_EQ(mail.status, MailComposition::Status::Failed);
#endif
}

TEST(ExportedGames, WithoutAStatisticianNothingIsZipped) {
  ExportLeague f;
  const ExportResult exported = ExportGames(f.s, f.out, "nobody", {1});
  ASSERT_EQ(exported.status, ExportResult::Status::Exported);
  const MailComposition mail = ComposeExportMail(f.s, exported.path);
  EXPECT_EQ(mail.status, MailComposition::Status::NobodyQualifies);
  // Looks in the league folder, since that is where a zip for the mail would be put.
  for (const auto& e : fs::directory_iterator(f.folder)) EXPECT_NE(e.path().extension(), ".zip") << e.path();
}
