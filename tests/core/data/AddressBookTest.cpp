/*
 * Pins the byte layout of the address book file and its loading and saving. The offsets and sizes
 * are fixed first, then a book is saved, loaded into a second League and saved again, which must
 * give the same bytes. Both blocks of the book are written, although the members are kept in block
 * 1.
 */
#include <gtest/gtest.h>

#include "data/AddressBook.h"
#include "data/League.h"
#include "data/RecordFile.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

TEST(AddressBook, Layout) {
  auto layout = LayoutOf<AddressBookRecord>();
  // The arrays hold slots 0 to 50, so a one-byte field takes 51 bytes and a 70-character one 51 *
  // 70 = 3570: Emails start at 51 + 3570 = 3621 and AutoReports at 3621 + 3570 = 7191. The
  // 40-character LeagueName at 7294 ends the record at 7334, and two blocks make 14668.
  const std::pair<const char*, long long> offsets[] = {{"InUse", 0},         {"Names", 51},     {"Emails", 3621},
                                                       {"AutoReports", 7191}, {"Statistician", 7242},
                                                       {"Reserved", 7293},   {"LeagueName", 7294}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<AddressBookRecord>(), 7334u);
  EXPECT_EQ(RecordBytes<AddressBookBlocks>(), 14668u);
}

TEST(AddressBook, MissingFileLoadsAnEmptyBook) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  // A stale mark, which the load must clear even though there is no file to read.
  league.AddressBook[1].InUse[1] = 1;
  LoadAddressBook(league);
  EXPECT_EQ(league.AddressBook[1].InUse[1], 0);
  EXPECT_EQ(Trim(league.AddressBook[1].LeagueName), "");
  EXPECT_EQ(Trim(league.AddressBook[1].Names[1]), "");
}

TEST(AddressBook, RoundTripIsByteIdenticalAndTextsAreCut) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  auto& book = league.AddressBook[1];
  book.LeagueName = "A league name that is longer than forty characters";
  book.InUse[1] = 1;
  book.Names[1] = "Pat Member";
  book.Emails[1] = "pat@example.org";
  book.AutoReports[1] = 1;
  book.InUse[50] = 1;
  book.Names[50] = std::string(75, 'n');
  book.Statistician[50] = 1;
  league.AddressBook[0].Names[3] = "kept in block zero";
  league.AddressBook[0].Reserved = 5;
  SaveAddressBook(league);
  std::string path = league.LeagueFolder + kAddressBookFile;
  EXPECT_EQ(test::FileSize(path), 14668u);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadAddressBook(back);
  const auto& b = back.AddressBook[1];
  // The cut falls after the 40th character, a blank, so the text is compared without Trim.
  EXPECT_EQ(b.LeagueName, "A league name that is longer than forty ");
  EXPECT_EQ(Trim(b.Names[1]), "Pat Member");
  EXPECT_EQ(b.Names[1].size(), 70u);
  EXPECT_EQ(Trim(b.Emails[1]), "pat@example.org");
  EXPECT_EQ(b.AutoReports[1], 1);
  EXPECT_EQ(b.Names[50], std::string(70, 'n'));
  EXPECT_EQ(b.Statistician[50], 1);
  EXPECT_EQ(b.InUse[2], 0);
  EXPECT_EQ(Trim(back.AddressBook[0].Names[3]), "kept in block zero");
  EXPECT_EQ(back.AddressBook[0].Reserved, 5);

  // Saving the loaded copy shows that padding and block zero survive the trip too.
  std::string before = test::FileBytes(path);
  SaveAddressBook(back);
  EXPECT_EQ(test::FileBytes(path), before);
}
