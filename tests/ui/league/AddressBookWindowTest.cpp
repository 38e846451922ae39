// The league address book window as a league's organiser uses it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "data/AddressBook.h"
#include "data/League.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/AddressBookWindow.h"

using namespace zo;

namespace {

// Gives the member texts from top to bottom, so a comparison checks their order and their number
// as well as the names.
QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

// Loads the book into a League of its own that has only the folder set, so the record returned was
// read from disk and not taken from the session under test.
AddressBookRecord OnFile(const std::string& folder) {
  auto other = std::make_unique<League>();
  other->LeagueFolder = folder;
  LoadAddressBook(*other);
  return other->AddressBook[1];
}

}  // namespace

TEST(AddressBookWindow, MembersAreAddedTypedAndSavedOnlyBySave) {
  Session s;
  s.league.LeagueFolder = test::FreshFolder("bookwin").string() + "/";
  test::ScriptedDesktop desktop;
  // The steps are handed over before ShowAddressBook is called below, and they run once the window
  // is up.
  test::WhenShown<ui::AddressBookWindow>([&](ui::AddressBookWindow& w) {
    EXPECT_EQ(w.windowTitle(), "League Address Book");
    EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), QString::fromStdString("League Folder:" + s.league.LeagueFolder));
    EXPECT_EQ(w.Members()->count(), 0);
    auto* add = w.findChild<QPushButton*>("AddCommand");
    add->click();
    add->click();
    EXPECT_EQ(Rows(w.Members()), QStringList({"Noname", "Noname"}));
    EXPECT_EQ(w.NameBox()->text(), "Noname");
    w.NameBox()->setText("Pat Riley");
    // Setting text from code does not send editingFinished, so it is sent by hand. The rename
    // reaches the second row, which shows that the member added last is the current one.
    emit w.NameBox()->editingFinished();
    EXPECT_EQ(Rows(w.Members()), QStringList({"Noname", "Pat Riley"}));
    w.Statistician()->click();
    // Typed and then Save at once: the address is kept.
    w.EmailBox()->clear();
    // No editingFinished follows, unlike for the name, so the address must reach the file without
    // the box losing focus first.
    w.EmailBox()->insert("pat@example.org");
    if (QWidget* shot = &w; qEnvironmentVariableIsSet("ZO_COACH_SCREENSHOTS")) {
      QEventLoop settle;
      QTimer::singleShot(300, &settle, &QEventLoop::quit);
      settle.exec();
      shot->grab().save(QDir(qEnvironmentVariable("ZO_COACH_SCREENSHOTS")).filePath("address-book.png"));
    }
    w.LeagueNameBox()->setText("Friday League");
    w.findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(w.isVisible());
  });
  ui::ShowAddressBook(nullptr, s, desktop);
  const AddressBookRecord file = OnFile(s.league.LeagueFolder);
  // Members count from 1 on file while list rows count from 0, so Pat Riley in row 1 is member 2.
  EXPECT_EQ(file.InUse[1], 1);
  EXPECT_EQ(RTrim(file.Names[2]), "Pat Riley");
  EXPECT_EQ(RTrim(file.Emails[2]), "pat@example.org");
  EXPECT_EQ(file.Statistician[2], 1);
  EXPECT_EQ(RTrim(file.LeagueName), "Friday League");
  EXPECT_TRUE(desktop.told.empty());

  // Cancel writes nothing; a flag of 2 shows unchecked; Delete without a member says so.
  s.league.AddressBook[1].Statistician[1] = 2;
  // Saved as well as set in memory, so the window meets the flag of 2 on disk too.
  SaveAddressBook(s.league);
  test::WhenShown<ui::AddressBookWindow>([&](ui::AddressBookWindow& w) {
    EXPECT_EQ(w.LeagueNameBox()->text(), "Friday League");
    // No row has been picked since the window opened, so the press only brings the message.
    w.findChild<QPushButton*>("DeleteCommand")->click();
    ASSERT_EQ(desktop.told.size(), 1u);
    EXPECT_EQ(desktop.told[0], "You must highlight a member to delete!");
    // Ticked beforehand so that the unchecked state below must come from loading member 1, not
    // from what the box showed already.
    w.Statistician()->setChecked(true);
    emit w.Members()->itemClicked(w.Members()->item(0));
    EXPECT_FALSE(w.Statistician()->isChecked());
    emit w.Members()->itemClicked(w.Members()->item(1));
    EXPECT_TRUE(w.Statistician()->isChecked());
    EXPECT_EQ(w.EmailBox()->text(), "pat@example.org");
    w.findChild<QPushButton*>("DeleteCommand")->click();
    EXPECT_EQ(Rows(w.Members()), QStringList({"Noname"}));
    w.findChild<QPushButton*>("Command1")->click();
  });
  ui::ShowAddressBook(nullptr, s, desktop);
  // Member 2 left the list before Cancel, yet is still in use on file: the deletion was not
  // written.
  EXPECT_EQ(OnFile(s.league.LeagueFolder).InUse[2], 1);
}

TEST(AddressBookWindow, TheInternetMenuOpensIt) {
  Session s;
  test::ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  // Set after the main window is built, because building it starts on the settings' league and
  // could replace a folder set earlier.
  s.league.LeagueFolder = test::FreshFolder("bookmenu").string() + "/";
  QAction* entry = main.MenuCommand("LEAGUEADDRESSBOOK");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->isEnabled());
  bool shown = false;
  // The flag makes the test fail if the menu entry opens no address book at all.
  test::WhenShown<ui::AddressBookWindow>([&](ui::AddressBookWindow&) { shown = true; });
  entry->trigger();
  EXPECT_TRUE(shown);
}
