/*
 * Checks the dialog that creates fictional players: its lists and captions, the choices it
 * refuses, the year it takes from a team, and its command in the main window. The fixture opens a
 * small league in a session and puts the dialog over it with a scripted desktop, which records
 * messages for the test to read. Tests choose or type values, press Create and then look at the
 * last message and at the number of records in the player file. Activate() tells the dialog where
 * it was opened from.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "session/Session.h"
#include "data/EraTable.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"
#include "data/FictionNames.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"

using namespace zo;

namespace {

void LoadEra(Session& s) {
  const std::string problem = LoadEraData(s.league.ProEraTable, s.league.CollegeEraTable, s.settings.EditionYear);
  // Thrown rather than checked, so a test without era data ends at once with the loader's own
  // text.
  if (!problem.empty()) throw std::runtime_error(problem);
}

// A two-team league of the 2010 season opened in a session, with the window over it.
struct Fixture {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 13});
  std::unique_ptr<Session> session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  std::unique_ptr<ui::CreateFictionalPlayerDialog> dialog;

  Fixture() {
    LoadEra(*session);
    LoadFictionNameLists(session->fictionNames);
    test::OpenTestLeague(*session, league);
    LoadTeams(session->league);
    dialog = std::make_unique<ui::CreateFictionalPlayerDialog>(*session, desktop);
  }
  QComboBox* List(const char* name) const { return dialog->List(name); }
  // Typed text need not be in the list, which is how the tests enter values such as 0.5 or 5001.
  void Type(const QString& quantity) const { List("QuantityPlayerList")->setEditText(quantity); }
  int PlayerRecords() const {
    // A bare League with just the folder set makes the count come from the file, not from the
    // session's tables.
    League l;
    l.LeagueFolder = league.leagueFolder;
    return static_cast<int>(PlayerFileRecordCount(l));
  }
};

}  // namespace

TEST(CreateFictionalPlayerDialog, ShowsItsListsWithTheirFirstChoices) {
  Fixture f;
  ui::CreateFictionalPlayerDialog& d = *f.dialog;
  EXPECT_EQ(d.objectName(), "ZoCreateFictionalPlayer");
  EXPECT_EQ(d.windowTitle(), "Create Fictional Player");
  QComboBox* quantity = f.List("QuantityPlayerList");
  // Rows 0 to 99 hold 1 to 100, and 49 more rows reach 5000, which is (5000 - 100) / 49 = 100 a
  // row.
  ASSERT_EQ(quantity->count(), 149);
  EXPECT_EQ(quantity->itemText(98), "99");
  EXPECT_EQ(quantity->itemText(99), "100");
  EXPECT_EQ(quantity->itemText(148), "5000");
  EXPECT_EQ(quantity->currentText(), "1");
  EXPECT_EQ(f.List("QualityPlayerList")->currentText(), "Veteran/Rookie Mix");
  EXPECT_EQ(f.List("PositionPlayerList")->currentText(), "Mixed Positions");
  EXPECT_EQ(f.List("TeamYearList")->itemText(0), "1920");
  // With one row a year, 131 rows from 1920 end at 2050.
  EXPECT_EQ(f.List("TeamYearList")->count(), 131);
  EXPECT_EQ(f.List("TeamYearList")->currentText(), QString::number(f.session->settings.EditionYear - 1));
  EXPECT_EQ(f.List("MaxAssignList")->currentText(), "None");
  EXPECT_EQ(f.List("MaxAssignList")->itemText(30), "30");
  EXPECT_EQ(d.CreateButton()->text(), "Create Player");
}

TEST(CreateFictionalPlayerDialog, TheCreateCaptionFollowsPositionAndQuantity) {
  Fixture f;
  QComboBox* position = f.List("PositionPlayerList");
  QComboBox* quantity = f.List("QuantityPlayerList");
  QPushButton* create = f.dialog->CreateButton();
  position->setCurrentIndex(3);
  EXPECT_EQ(create->text(), "Create SF");
  position->setCurrentIndex(5);
  EXPECT_EQ(create->text(), "Create C");
  // Row 4 is five players: the plural caption takes over and the position is no longer named.
  quantity->setCurrentIndex(4);
  EXPECT_EQ(create->text(), "Create Players");
  position->setCurrentIndex(0);
  EXPECT_EQ(create->text(), "Create Players");
  quantity->setCurrentIndex(0);
  EXPECT_EQ(create->text(), "Create Player");
  position->setCurrentIndex(1);
  position->setCurrentIndex(0);
  EXPECT_EQ(create->text(), "Create Player");
}

TEST(CreateFictionalPlayerDialog, RefusesBadChoicesWithTheirMessages) {
  Fixture f;
  f.dialog->Activate({});
  struct Case {
    QString quantity;
    QString message;
  };
  // The first four come down to no whole number above zero, the last two exceed 5000. The last
  // does not fit in 32 bits and must still count as too many instead of wrapping to some other
  // number.
  const Case cases[] = {
      {"0", "Select A Quantity Of Players To Create!"},
      {"many", "Select A Quantity Of Players To Create!"},
      {"0.5", "Select A Quantity Of Players To Create!"},  // halves go to the even neighbour
      {"-3", "Select A Quantity Of Players To Create!"},
      {"5001", "The Maximum Quantity Of Players To Create Is 5000!"},
      {"99999999999", "The Maximum Quantity Of Players To Create Is 5000!"},
  };
  for (const Case& c : cases) {
    f.Type(c.quantity);
    f.dialog->CreateCommandClick();
    ASSERT_FALSE(f.desktop.told.empty());
    EXPECT_EQ(f.desktop.told.back(), c.message) << c.quantity.toStdString();
    EXPECT_EQ(f.desktop.titles.back(), "Invalid Choice!");
  }
  // -1 leaves the list without a choice. The oversized quantity is still typed, so the missing
  // position must be the message that comes last.
  f.List("PositionPlayerList")->setCurrentIndex(-1);
  f.dialog->CreateCommandClick();
  EXPECT_EQ(f.desktop.told.back(), "Please Select A Position!");
  f.List("PositionPlayerList")->setCurrentIndex(0);
  f.List("QualityPlayerList")->setCurrentIndex(-1);
  f.dialog->CreateCommandClick();
  EXPECT_EQ(f.desktop.told.back(), "Please Select A Player Quality!");
  // Two teams of 13 make 26 records, so none of the refused tries wrote a player.
  EXPECT_EQ(f.PlayerRecords(), 26);

  // From a roster with three open slots, four players are too many.
  f.List("QualityPlayerList")->setCurrentIndex(1);
  ui::FictionWindowOpening roster;
  roster.CurrentTeam = 13;
  roster.RosterShown = true;
  roster.RosterSide = 3;
  roster.RosterOpenSlots = 3;
  f.dialog->Activate(roster);
  // Activate() puts the quantity back to 1, whatever was typed before; the test then types 4 to
  // pass the limit of 3 by one.
  EXPECT_EQ(f.List("QuantityPlayerList")->currentText(), "1");
  EXPECT_FALSE(f.List("MaxAssignList")->isEnabled());
  f.Type("4");
  f.dialog->CreateCommandClick();
  const std::string city = Trim(f.session->league.TeamTable[13].City);
  EXPECT_EQ(f.desktop.told.back(), QString::fromStdString("A Maximum Of 3 Players May Be Created For " + city + "!"));
  EXPECT_EQ(f.PlayerRecords(), 26);
}

TEST(CreateFictionalPlayerDialog, ATeamsSeasonLocksTheYear) {
  Fixture f;
  // A different year is picked first, so the 2010 below can only have come from Activate().
  f.List("TeamYearList")->setCurrentIndex(0);  // 1920
  ui::FictionWindowOpening fromTeam;
  fromTeam.CurrentTeam = 1;
  fromTeam.RosterOpenSlots = 5;
  f.dialog->Activate(fromTeam);
  QComboBox* year = f.List("TeamYearList");
  EXPECT_EQ(year->currentText(), "2010");
  EXPECT_FALSE(year->isEnabled());
  EXPECT_TRUE(f.List("MaxAssignList")->isEnabled());

  f.Type("2");
  f.dialog->CreateCommandClick();
  ASSERT_EQ(f.dialog->LastRun().Outcome, FictionRunOutcome::Created) << f.dialog->LastRun().Problem;
  EXPECT_EQ(f.dialog->LastRun().LastPlayer.SeasonYear, 2010);
  EXPECT_EQ(f.desktop.titles.back(), "2 Players Created!");
  // MaxAssignList is still at None, so both players become free agents.
  EXPECT_EQ(f.desktop.told.back(), "2 Players Created:\n\nAssigned To Teams: 0\nFree Agents: 2");
  EXPECT_EQ(f.PlayerRecords(), 28);

  // A season after the list's last year is added to the list; from the main window the list
  // is free again.
  f.session->league.TeamTable[1].SeasonYear = 2060;
  f.dialog->Activate(fromTeam);
  EXPECT_EQ(year->currentText(), "2060");
  f.dialog->Activate({});
  EXPECT_TRUE(year->isEnabled());
}

TEST(CreateFictionalPlayerDialog, TheMainWindowCommandCreatesPlayersForTheLeague) {
  auto session = std::make_unique<Session>();
  test::ScriptedDesktop desktop;
  ui::MainWindow window(*session, desktop);
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 13});
  LoadEra(*session);
  test::OpenTestLeague(*session, league);

  QAction* command = window.MenuCommand("CreateFictionalPlayersMenu");
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->isEnabled());
  // trigger() does not return until the dialog is closed, so the timer is set first and fires
  // inside the dialog's own event loop.
  QTimer::singleShot(0, &window, [&] {
    auto* d = window.findChild<ui::CreateFictionalPlayerDialog*>();
    ASSERT_TRUE(d);
    d->List("QuantityPlayerList")->setCurrentIndex(5);  // 6 players
    d->List("MaxAssignList")->setCurrentIndex(15);
    d->CreateButton()->click();
  });
  command->trigger();
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.titles.back(), "6 Players Created!");
  // Each team holds 13 and may go up to 15: 2 x 2 = 4 players find a team, and the other 2 of the
  // 6 stay free.
  EXPECT_EQ(desktop.told.back(), "6 Players Created:\n\nAssigned To Teams: 4\nFree Agents: 2");
  // 26 + 6 = 32 records of 1500 bytes each.
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER").size(), 32u * 1500);

  // Shown again with its choices; Cancel creates nothing.
  QTimer::singleShot(0, &window, [&] {
    auto* d = window.findChild<ui::CreateFictionalPlayerDialog*>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->List("MaxAssignList")->currentText(), "15");
    d->findChild<QPushButton*>("CancelCommand")->click();
  });
  command->trigger();
  EXPECT_EQ(test::LeagueFileBytes(league, "ZOPLAYER").size(), 32u * 1500);
  // One dialog after two openings: the main window keeps it, which is why the choices last.
  EXPECT_EQ(window.findChildren<ui::CreateFictionalPlayerDialog*>().size(), 1);
}
