// The league address book window's model: the member list, adding, deleting and editing, and
// what reaches the file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/AddressBook.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "league/AddressBookModel.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

struct Book : ::testing::Test {
  // This has to be declared before the model: members are built in order of declaration, and the
  // model's initializer dereferences this pointer.
  std::unique_ptr<League> league = std::make_unique<League>();
  AddressBookModel model{*league};

  void SetUp() override { league->LeagueFolder = test::FreshFolder("book").string() + "/"; }
  // A fresh league on the same folder reads what the file holds.
  AddressBookRecord OnFile() const {
    auto other = std::make_unique<League>();
    other->LeagueFolder = league->LeagueFolder;
    LoadAddressBook(*other);
    // The book's record sits at index 1. It is returned by value, so it outlives the temporary
    // league.
    return other->AddressBook[1];
  }
  // AddMember makes the new entry the current one, so on an empty book the names run "Member 1" to
  // "Member n". An ASSERT that fails here leaves just this helper; the calling test goes on.
  void Members(int n) {
    for (int k = 0; k < n; ++k) {
      ASSERT_EQ(model.AddMember(), "");
      model.LeaveName("Member " + std::to_string(model.Current()));
    }
  }
};

}  // namespace

TEST_F(Book, FiftyMembersFillTheBook) {
  EXPECT_EQ(model.Activate(), "");
  EXPECT_EQ(model.FolderLabel(), "League Folder:" + league->LeagueFolder);
  EXPECT_TRUE(model.Rows().empty());
  Members(50);
  ASSERT_EQ(model.Rows().size(), 50u);
  // The whole record is compared as bytes, so a refused add may not touch even a field that the
  // window doesn't show.
  const std::vector<std::uint8_t> before = EncodeRecord(league->AddressBook[1]);
  EXPECT_EQ(model.AddMember(), "The league address book is full!");
  EXPECT_EQ(EncodeRecord(league->AddressBook[1]), before);
  EXPECT_EQ(model.Current(), 50);
}

TEST_F(Book, ADeletedEntryIsReusedAndListedInItsPlace) {
  model.Activate();
  Members(5);
  // Rows count from 0 and entries from 1, so with no gaps row 2 is entry 3.
  model.ClickRow(2);
  EXPECT_EQ(model.Current(), 3);
  EXPECT_EQ(model.Display().name, "Member 3");
  ASSERT_EQ(model.DeleteMember(), "");
  EXPECT_EQ(model.Rows(), (std::vector<std::string>{"Member 1", "Member 2", "Member 4", "Member 5"}));
  EXPECT_EQ(model.Current(), 3);  // still the cleared entry: the boxes show it empty
  const AddressBookMember cleared = model.Display();
  EXPECT_EQ(cleared.name, "");
  // Typing into the name box now changes only the cleared entry, which stays unlisted.
  model.LeaveName("Ghost");
  EXPECT_EQ(model.Rows().size(), 4u);
  EXPECT_EQ(league->AddressBook[1].InUse[3], 0);

  ASSERT_EQ(model.AddMember(), "");
  // The add takes the free entry 3 rather than 6. Rows follow the entry order, so the new "Noname"
  // appears third and not at the end.
  EXPECT_EQ(model.Current(), 3);
  EXPECT_EQ(model.Rows(), (std::vector<std::string>{"Member 1", "Member 2", "Noname", "Member 4", "Member 5"}));
  EXPECT_EQ(model.RowEntries(), (std::vector<int>{1, 2, 3, 4, 5}));

  // A second model on the same league has no member chosen after Activate, which makes its delete
  // a refusal.
  AddressBookModel none(*league);
  none.Activate();
  EXPECT_EQ(none.DeleteMember(), "You must highlight a member to delete!");
}

TEST_F(Book, EditsAreCutAndReachTheFileOnlyOnSave) {
  model.Activate();
  Members(2);
  model.ClickRow(0);
  // The blanks must go before the cut to 70 characters: cutting first would leave two blanks and
  // 68 letters, and the file would then hold too short a name.
  model.LeaveName("  " + std::string(80, 'n') + "  ");
  model.LeaveEmail(" coach@example.org ");  // typed, then Save at once
  model.SetAutoReports(true);
  model.SetStatistician(true);
  EXPECT_EQ(OnFile().InUse[1], 0);  // nothing written yet
  // The league name comes in with the save itself and is cut from 50 letters to 40.
  model.Save(std::string(50, 'L') + "   ");
  const AddressBookRecord file = OnFile();
  EXPECT_EQ(file.InUse[1], 1);
  EXPECT_EQ(file.Names[1], std::string(70, 'n'));
  EXPECT_EQ(RTrim(file.Emails[1]), "coach@example.org");
  EXPECT_EQ(file.AutoReports[1], 1);
  EXPECT_EQ(file.Statistician[1], 1);
  EXPECT_EQ(file.LeagueName, std::string(40, 'L'));

  // Unsaved edits go at the next activation.
  model.ClickRow(1);
  model.LeaveName("Changed");
  // Activate reads the book from the file again, so "Changed" is lost, the saved "Member 2"
  // returns and no entry is current.
  model.Activate();
  EXPECT_EQ(model.Current(), 0);
  EXPECT_EQ(model.Rows()[1], "Member 2");
  EXPECT_FALSE(model.Display().shown);
}

TEST_F(Book, AStatisticianFlagAboveOneShowsUncheckedAndBecomesZero) {
  model.Activate();
  Members(2);
  // The value 2 goes straight into the record because the model's setter is called with true or
  // false and would not produce it.
  league->AddressBook[1].Statistician[2] = 2;
  league->AddressBook[1].AutoReports[2] = 1;
  model.Save("League");
  model.Activate();
  // Saving and loading leave the 2 as it is. It turns to 0 once the member is chosen and
  // displayed, and the automatic reports flag beside it is not affected.
  EXPECT_EQ(league->AddressBook[1].Statistician[2], 2);
  model.ClickRow(1);
  const AddressBookMember m = model.Display();
  EXPECT_TRUE(m.shown);
  EXPECT_FALSE(m.statistician);
  EXPECT_TRUE(m.autoReports);
  EXPECT_EQ(league->AddressBook[1].Statistician[2], 0);
  EXPECT_EQ(model.LeagueName(), "League");
}
