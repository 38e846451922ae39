#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/SpreadsheetImports.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/ImportSpreadsheetWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;
using zo::test::WhenShown;

namespace {

// The developer variable for one test.
struct DeveloperTools {
  DeveloperTools() { ::setenv("ZO_DEVELOPER", "1", 1); }
  ~DeveloperTools() { ::unsetenv("ZO_DEVELOPER"); }
};

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  }
  void Write(const char* name, const std::string& text) { std::ofstream(league.folder / name, std::ios::binary) << text; }
  PlayerRecord Stored(long long record) {
    RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength);
    return file.Read<PlayerRecord>(record);
  }
};

std::string Row(int items, const std::string& name, const std::string& position) {
  std::string row = "1," + name + "," + position;
  for (int i = 4; i <= items; ++i) row += "," + std::to_string(i == 4 ? 70 : i == 6 ? 2100 : i);
  return row + "\n";
}

void Choose(QListWidget* list, const QString& name) {
  const auto found = list->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  list->setCurrentItem(found.front());
}

TEST(ImportSpreadsheetFromRoster, ARosterFileAndASiteTableReachThePlayerFile) {
  Fixture f;
  const DeveloperTools developer;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  const PlayerRecord& first = f.s->Rosters[1][1];
  f.Write("Roster.txt", "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n44," + Trim(first.FirstName) + " " +
                            Trim(first.LastName) + ",C,7-1,260,,,,Far Away\n");
  std::string table = Row(30, "Header", "Pos");
  table += Row(30, "Karl Malone\\malonka01", "F") + Row(30, "John Stockton\\stockjo01", "G");
  f.Write("Table.txt", table);
  const long long records = ImportRecordBase(static_cast<long long>(
      std::filesystem::file_size(ResolveInFolder(f.league.folder, "ZOPLAYER"))));
  auto* button = w.findChild<QPushButton*>("ImportSpreadsheetCommand");
  ASSERT_NE(button, nullptr);
  bool ran = false;
  WhenShown<ui::ImportSpreadsheetWindow>([&](ui::ImportSpreadsheetWindow& d) {
    ran = true;
    EXPECT_EQ(d.objectName(), "ZoImportSpreadsheet");
    EXPECT_EQ(d.windowTitle(), "Import Basketball Spreadsheet");
    EXPECT_TRUE(d.findChild<QPushButton*>("ImportRosterDataCommand")->text().startsWith(
        "IMPORT ROSTER DATA (W/CLASS) - No.,Player, Class, Pos, Ht, Wt, Birth Date, ,Exp, College  -  Roster Must"));
    EXPECT_TRUE(d.findChild<QPushButton*>("ImportRosterDataCommandNOCLASS")->text().endsWith(
        "College  -  Roster Must Already Exist - This Tool Will Import Data For Players On The Team"));
    EXPECT_EQ(d.findChild<QGroupBox*>("Frame1")->title(), "Text Format");
    EXPECT_TRUE(d.StatOption(1)->text().startsWith("## Player              GP-GS  Min--Avg  FG-FGA"));
    EXPECT_TRUE(d.StatOption(2)->text().startsWith("PDF - Same stat display order as above"));
    EXPECT_TRUE(d.StatOption(4)->text().contains("PRO"));
    for (int option = 1; option <= 4; ++option) EXPECT_FALSE(d.StatOption(option)->isChecked()) << option;
    EXPECT_EQ(d.findChild<QLabel*>("Label1")->text(), " < Double-click team file to import stats. ");
    EXPECT_EQ(d.findChild<QPushButton*>("Command1")->text(), "Exit");
    // Nothing chosen yet.
    d.findChild<QPushButton*>("ImportRosterDataCommand")->click();
    EXPECT_EQ(f.desktop.told.back(), "Highlight A Text File!");
    Choose(d.TextFile(), "Roster.txt");
    d.findChild<QPushButton*>("ImportRosterDataCommandNOCLASS")->click();
    EXPECT_EQ(f.desktop.told.back(), "Player Matches: 1 of 1");
    EXPECT_EQ(f.s->Rosters[1][1].Uniform, "44");
    EXPECT_TRUE(d.isVisible()) << "the roster data import leaves the window open";
    // A double-click without a text format, then with the site table's.
    Choose(d.TextFile(), "Table.txt");
    emit d.TextFile()->itemDoubleClicked(d.TextFile()->currentItem());
    EXPECT_EQ(f.desktop.told.back(), "Choose A Text Format!");
    d.StatOption(3)->setChecked(true);
    if (const char* shot = std::getenv("ZO_IMPORT_SPREADSHEET_SHOT"); shot && (QApplication::processEvents(), true))
      d.grab().save(QString(shot) + "-import.png");
    emit d.TextFile()->itemDoubleClicked(d.TextFile()->currentItem());
    EXPECT_FALSE(d.isVisible()) << "a statistics import hides the window";
  });
  button->click();
  ASSERT_TRUE(ran);
  EXPECT_EQ(w.roster().view().RosterRowCount, 2) << "the roster shows the imported team";
  // The window is kept: its format and chosen file are there at the next showing.
  ran = false;
  WhenShown<ui::ImportSpreadsheetWindow>([&](ui::ImportSpreadsheetWindow& d) {
    ran = true;
    EXPECT_TRUE(d.StatOption(3)->isChecked());
    EXPECT_EQ(d.chosenFile(), "Table.txt");
    d.findChild<QPushButton*>("Command1")->click();
  });
  button->click();
  EXPECT_TRUE(ran);
  // The roster saves the team as it closes.
  w.findChild<QPushButton*>("OkCommand")->click();
  const PlayerRecord malone = f.Stored(records + 1), stockton = f.Stored(records + 2);
  EXPECT_EQ(malone.TeamNumber, f.team);
  EXPECT_EQ(Trim(malone.FirstName), "Karl");
  EXPECT_EQ(Trim(malone.LastName), "Malone");
  EXPECT_EQ(malone.PrimaryPosition, 3);
  EXPECT_EQ(malone.Stats[0].Minutes, 2100);
  EXPECT_EQ(malone.PreferredMinutes, 30);
  EXPECT_EQ(malone.Uniform, "44") << "the slot's other fields stay, the roster data import's too";
  EXPECT_EQ(stockton.TeamNumber, f.team);
  EXPECT_EQ(Trim(stockton.LastName), "Stockton");
  auto reader = std::make_unique<Session>();
  test::OpenTestLeague(*reader, f.league);
  LoadTeams(reader->league);
  const TeamRecord& saved = reader->league.TeamTable[static_cast<std::size_t>(f.team)];
  EXPECT_EQ(saved.Roster[0], records + 1);
  EXPECT_EQ(saved.Roster[1], records + 2);
  EXPECT_EQ(saved.Roster[2], 0);
}

TEST(ImportSpreadsheetFromRoster, WithoutTheDeveloperVariableInvalidChoice) {
  Fixture f;
  ::unsetenv("ZO_DEVELOPER");
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  w.findChild<QPushButton*>("ImportSpreadsheetCommand")->click();
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"Invalid Choice!"}));
  EXPECT_EQ(w.findChild<ui::ImportSpreadsheetWindow*>(), nullptr);
}

}  // namespace
