// The two mailings of the game-finished window: who gets them, what the messages say, and the
// statistician's game-data file with its zip.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "session/Session.h"
#include "data/AddressBook.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "data/ReportFile.h"
#include "season/GameMail.h"
#include "support/HeadlessGame.h"

#ifdef ZO_HAVE_LIBZIP
#include <zip.h>
#endif

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Each test composes a mailing from a played game whose cities and scores are then fixed, so
// titles and file names are known in advance. An address book is written to the league folder,
// ComposeBoxMail or ComposeStatisticianMail loads it through the session, and the returned
// MailComposition is checked for status, problem text and message. The box mail takes its body
// from the report file, the statistician's mail its attachment from the box file the game names,
// so those must be on disk first.
struct Member {
  // The tests fill these by position: {1, 1, 0, ...} is in use, wants reports, is not the
  // statistician.
  int inUse, reports, statistician;
  const char* name;
  const char* email;
};

void SetMember(AddressBookRecord& book, int m, const Member& member) {
  const auto i = static_cast<std::size_t>(m);
  book.InUse[i] = static_cast<std::uint8_t>(member.inUse);
  book.AutoReports[i] = static_cast<std::uint8_t>(member.reports);
  book.Statistician[i] = static_cast<std::uint8_t>(member.statistician);
  book.Names[i] = member.name;
  book.Emails[i] = member.email;
}

// Visitor Avalon 98, home Brookfield 95, after a seeded league game.
struct MailGame {
  // Members are initialized in this order: s and folder are taken from games, so games must stay
  // declared first.
  test::HeadlessGames games{{.teams = 2}, 0, 1};
  Session& s = games.session();
  fs::path folder = games.league().folder;

  MailGame() {
    // The game is played before the fields below are set, so the fixed cities and scores replace
    // what the seeded play left.
    games.Play(3);
    s.game.GameMode = "L";
    SideTeam(s, 1).City = "Avalon";
    SideTeam(s, 2).City = "Brookfield";
    s.game.Side(1).GameScores = 98;
    s.game.Side(2).GameScores = 95;
  }
  void SaveBook(const std::vector<std::pair<int, Member>>& members) {
    // Starting from blank blocks drops the members of an earlier call; a book holds just the
    // members passed, all in block 1.
    s.league.AddressBook = AddressBookBlocks{};
    for (const auto& [m, member] : members) SetMember(s.league.AddressBook[1], m, member);
    SaveAddressBook(s.league);
    s.league.AddressBook = AddressBookBlocks{};  // the mailings load it themselves
  }
};

}  // namespace

TEST(GameMail, MembersQualifyInUseWithTheFlagANameOver2AndAnAddressOver6Characters) {
  AddressBookRecord book;
  SetMember(book, 1, {1, 1, 0, "Al", "al@example.org"});         // a two-letter name
  SetMember(book, 2, {1, 1, 0, "Bob", "b@x.io"});                // a six-character address
  SetMember(book, 3, {1, 1, 0, " Cyd ", " c@x.io2   "});         // three and seven, trimmed
  SetMember(book, 4, {0, 1, 1, "Dora", "dora@example.org"});     // not in use
  SetMember(book, 5, {1, 0, 1, "Eve", "eve@example.org"});       // the statistician only
  SetMember(book, 9, {1, 1, 0, "Zoë", "zoe@example.org"});       // three characters in UTF-8
  SetMember(book, 50, {1, 1, 1, "Last", "last@example.org"});
  EXPECT_EQ(MailRecipients(book, false),
            (std::vector<std::string>{" c@x.io2", "zoe@example.org", "last@example.org"}));
  // Dora has both flags but is not in use, so she is in neither list; member 50 has both and is in
  // both.
  EXPECT_EQ(MailRecipients(book, true), (std::vector<std::string>{"eve@example.org", "last@example.org"}));
}

TEST(GameMail, TheBoxMailCarriesTheReportToTheMembersWhoWantGameReports) {
  MailGame f;
  EXPECT_EQ(GameMailTitle(f.s), "Avalon 98 Brookfield 95");
  WriteReportFile(f.s.league, {"Box Score", "  Avalon 98"});

  // The book has a member, but a two-letter name does not qualify.
  f.SaveBook({{1, {1, 1, 0, "Al", "al@example.org"}}});
  MailComposition mail = ComposeBoxMail(f.s);
  EXPECT_EQ(mail.status, MailComposition::Status::NobodyQualifies);
  EXPECT_EQ(mail.problem, "");
  // The flag is 1 even though this mailing reached nobody.
  EXPECT_EQ(f.s.game.BoxSentOnce, 1);

  // Given as 7, 2, 30 to show that recipients come out by member number: Bea, Gus, Cat.
  f.SaveBook({{7, {1, 1, 0, "Gus", "gus@example.org"}}, {2, {1, 1, 0, "Bea", "bea@example.org"}},
              {30, {1, 1, 1, "Cat", "cat@example.org"}}});
  mail = ComposeBoxMail(f.s);
  ASSERT_EQ(mail.status, MailComposition::Status::Ready) << mail.detail;
  EXPECT_EQ(mail.message.Subject, "Avalon 98 Brookfield 95");
  // A line break goes before each report line, none after the last, and 12 spaces close the body.
  EXPECT_EQ(mail.message.Body, "\r\nBox Score\r\n  Avalon 98" + std::string(12, ' '));
  EXPECT_EQ(mail.message.Recipients, (std::vector<std::string>{"bea@example.org", "gus@example.org", "cat@example.org"}));
  EXPECT_EQ(mail.message.Attachment, "");

  // A report of more than 10000 lines is not mailed.
  WriteReportFile(f.s.league, std::vector<std::string>(10001, "x"));
  // The three members saved above still qualify, so the failure comes from the report's length,
  // one line over the limit.
  mail = ComposeBoxMail(f.s);
  EXPECT_EQ(mail.status, MailComposition::Status::Failed);
  EXPECT_EQ(mail.problem, "Unable to send boxscore!");
}

TEST(GameMail, TheStatisticianGetsTheGamesBoxRecordZippedUnderItsBareName) {
  MailGame f;
  // Ann wants game reports but is not the statistician, so this mailing finds nobody and, unlike
  // the box mail, says why.
  f.SaveBook({{3, {1, 1, 0, "Ann", "ann@example.org"}}});
  MailComposition mail = ComposeStatisticianMail(f.s);
  EXPECT_EQ(mail.status, MailComposition::Status::NobodyQualifies);
  EXPECT_EQ(mail.problem, "You must specify a statistician in your league address book!");
  EXPECT_EQ(f.s.game.StatisticianUsed, 1);

  f.SaveBook({{3, {1, 0, 1, "Sam", "sam@example.org"}}});
  // A box file of two records: only record 1 goes.
  std::string box(40000, 'b');
  // Record 1 counts 0 to 250 over and over, while record 2 stays all 'b'. The pattern holds zero
  // bytes and line-break values, so a copy made as text or cut at a zero would show.
  for (std::size_t i = 0; i < 20000; ++i) box[i] = static_cast<char>(i % 251);
  SaveWholeFile(f.folder / "BOX7.BOX", box);
  f.s.game.BoxFileName = "BOX7.BOX";
  mail = ComposeStatisticianMail(f.s);
  ASSERT_EQ(mail.status, MailComposition::Status::Ready) << mail.detail;
  EXPECT_EQ(mail.message.Subject, "Avalon 98 Brookfield 95 .zox game file");
  EXPECT_EQ(mail.message.Body,
            "Attached please find the following .zox file in zipped format:\r\nAvalon 98 Brookfield 95    ");
  EXPECT_EQ(mail.message.Recipients, std::vector<std::string>{"sam@example.org"});
  EXPECT_EQ(fs::path(mail.message.Attachment), f.folder / "Avalon 98 Brookfield 95.zip");
  // The unzipped copy stays in the folder beside the zip.
  EXPECT_EQ(ReadWholeFile(f.folder / "Avalon 98 Brookfield 95.zox"), box.substr(0, 20000));

#ifdef ZO_HAVE_LIBZIP
  int error = 0;
  zip_t* zip = zip_open(mail.message.Attachment.c_str(), ZIP_RDONLY, &error);
  ASSERT_TRUE(zip) << error;
  ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
  EXPECT_STREQ(zip_get_name(zip, 0, 0), "Avalon 98 Brookfield 95.zox");
  zip_file_t* entry = zip_fopen_index(zip, 0, 0);
  ASSERT_TRUE(entry);
  // One byte more than a record, so an entry that is too long reads as 20001 and fails the count
  // below.
  std::string inside(20001, '\0');
  const zip_int64_t read = zip_fread(entry, inside.data(), inside.size());
  zip_fclose(entry);
  zip_discard(zip);
  ASSERT_EQ(read, 20000);
  inside.resize(20000);
  EXPECT_EQ(inside, box.substr(0, 20000));
#endif
}

TEST(GameMail, TheGameDataFileNamesLoseSeparatorsAndAFailedStepMailsNothing) {
  MailGame f;
  f.SaveBook({{1, {1, 0, 1, "Sam", "sam@example.org"}}});
  SaveWholeFile(f.folder / "BOX1.BOX", std::string(20000, 'b'));
  f.s.game.BoxFileName = "BOX1.BOX";
  // Slash, backslash and tab drop out of the file name: "../Ava\lon" and its tab become
  // "..Avalon". The dots stay, but with no separator left they do not lead out of the league
  // folder.
  SideTeam(f.s, 1).City = "../Ava\\lon\t";
  MailComposition mail = ComposeStatisticianMail(f.s);
  ASSERT_EQ(mail.status, MailComposition::Status::Ready) << mail.detail;
  EXPECT_TRUE(fs::exists(f.folder / "..Avalon 98 Brookfield 95.zox"));
  EXPECT_EQ(fs::path(mail.message.Attachment).parent_path(), f.folder);
  // The subject keeps the city as the league has it.
  EXPECT_EQ(mail.message.Subject, "../Ava\\lon\t 98 Brookfield 95 .zox game file");

  // No box file to copy, or a zip that cannot be written: nothing to mail.
  SideTeam(f.s, 1).City = "Avalon";
  f.s.game.BoxFileName = "BOX9.BOX";
  mail = ComposeStatisticianMail(f.s);
  EXPECT_EQ(mail.status, MailComposition::Status::Failed);
  EXPECT_EQ(mail.problem, "Unable to send boxscore!");
  f.s.game.BoxFileName = "BOX1.BOX";
  // A directory that has the zip's name keeps the archive from being written, while BOX1.BOX can
  // still be copied.
  fs::create_directory(f.folder / "Avalon 98 Brookfield 95.zip");
  mail = ComposeStatisticianMail(f.s);
  EXPECT_EQ(mail.status, MailComposition::Status::Failed);
  EXPECT_EQ(mail.message.Attachment, "");
}
