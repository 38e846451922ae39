// The windows that make, copy and delete league folders, used as a user would: the draft
// league of imported teams and players, the backup, the deletion after both questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "data/DataFolders.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "league/LeagueFolders.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/CaptionTable.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/league/LeagueFolderWindows.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Counts the beeps, so that a test can tell whether a refusal was also heard.
class BeepingDesktop : public test::ScriptedDesktop {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

// Builds a small league and copies it into the seasons folder, where these windows look for
// leagues. A copy left under the same name is removed first, so no old file mixes with the new
// ones. The parent is made beforehand because fs::copy creates only the last folder of the path.
fs::path SeasonLeague(const std::string& name) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 3});
  const fs::path to = fs::path(SeasonsFolder()) / name;
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(league.folder, to, fs::copy_options::recursive);
  return to;
}

// With ZO_SHOT_DIR set, the window's picture is saved there, to be looked at.
void Shot(QWidget& w, const char* name) {
  if (const char* dir = std::getenv("ZO_SHOT_DIR")) w.grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

}  // namespace

TEST(LeagueFolderWindows, ADraftLeagueOfImportedTeamsAndPlayersBecomesActive) {
  const fs::path source = SeasonLeague("Imported Source");
  Session s;
  // The source league is the active one at the start, so the later check of LeagueFolder shows a
  // real switch to the new league.
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(source)).switched);
  BeepingDesktop desktop;
  ui::DraftLeagueWindow w(s, desktop);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Create New Draft League");
  test::ExpectCaptions(&w, {{"TeamOption0", "None"},
                            {"TeamOption1", "Import Teams From Existing League"},
                            {"TeamOption2", "Create New Teams"},
                            {"PlayerOptions0", "None"},
                            {"PlayerOptions1", "Import Players From Existing League"},
                            {"CreateCommand", "Create League"},
                            {"CancelCommand", "Cancel"}});
  EXPECT_EQ(w.DivisionsList()->currentText(), "2 Divisions/League");
  EXPECT_EQ(w.TeamsList()->currentText(), "8 Teams/Division");
  // Until a folder is picked, the list stands on a line of 99 dashes in place of a name.
  EXPECT_EQ(w.TeamFolderList()->currentText(), QString(99, '-'));
  // Nothing chosen yet: the team folder is asked for.
  w.TeamOption(1)->click();
  // An index of -1 leaves the list with no current entry, so importing teams has no folder to read
  // from.
  w.TeamFolderList()->setCurrentIndex(-1);
  w.CreateCommand()->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "You must select a TEAM folder!");
  EXPECT_EQ(desktop.titles[0], "Missing Selection!");

  w.FolderName()->setText("My Draft");
  Shot(w, "draft");
  w.YearList()->setCurrentText("2031");
  // One league serves as the source of both the teams and the players.
  w.TeamFolderList()->setCurrentText("Imported Source");
  w.PlayerOption(1)->click();
  w.PlayerFolderList()->setCurrentText("Imported Source");
  w.CreateCommand()->click();
  ASSERT_EQ(desktop.told.size(), 2u);
  EXPECT_EQ(desktop.told[1], "New Folder Created!");
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(s.league.LeagueFolder, FolderText(fs::path(SeasonsFolder()) / "My Draft"));
  // The year picked in the list replaces the source league's own in the imported team, and the
  // first roster place is empty: the team comes in without its players.
  EXPECT_EQ(s.league.TeamTable[1].SeasonYear, 2031);
  EXPECT_EQ(s.league.TeamTable[1].Roster[0], 0);
  // The player table is loaded before it is read, now from the new league, which became active
  // with the creation.
  LoadPlayerDatabase(s.league);
  EXPECT_EQ(s.league.PlayerDatabase[1].TeamNumber, 999);
  // Shown again: the name and the lists start afresh, the choices stay.
  w.show();
  // The same window object is shown a second time, so whatever is not reset on showing would still
  // be there.
  EXPECT_EQ(w.FolderName()->text(), "");
  EXPECT_EQ(w.TeamFolderList()->count(), 1);
  EXPECT_TRUE(w.TeamOption(1)->isChecked());
  EXPECT_EQ(w.YearList()->currentText(), "2031");
}

TEST(LeagueFolderWindows, TheBackupBecomesActiveAndASecondIsRefused) {
  const fs::path demo = SeasonLeague("WindowDemo");
  Session s;
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(demo)).switched);
  BeepingDesktop desktop;
  ui::CopyDatabaseWindow w(s, desktop);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Copy Database");
  test::ExpectCaptions(&w, {{"Label4", "Copy current database."}, {"Command2", "Copy Database"}, {"Command1", "Cancel"}});
  // The proposed target is the active league's folder with "Backup" added to its name, and it ends
  // in a separator, as FolderText writes it.
  const std::string backup = FolderText(fs::path(SeasonsFolder()) / "WindowDemoBackup");
  EXPECT_EQ(w.Target()->text().toStdString(), backup);
  Shot(w, "copy");
  w.CopyCommand()->click();
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(desktop.told.empty()) << desktop.told.front().toStdString();
  EXPECT_EQ(s.league.LeagueFolder, backup);
  EXPECT_FALSE(w.isVisible());

  // The copy made the backup active. The first league is opened again so that the window proposes
  // the same target, which by now exists.
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(demo)).switched);
  w.show();
  w.CopyCommand()->click();
  // The successful copy told nothing, so the refusal is the first message.
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0].toStdString(), backup + " already exists!");
  EXPECT_EQ(desktop.titles[0], "Folder already exists!");
  EXPECT_EQ(desktop.beeps, 1);
  // Without the separator the overwrite question comes, and No changes nothing.
  w.Target()->setText(QString::fromStdString(backup.substr(0, backup.size() - 1)));
  // The target has just lost its last character, the separator. It still names the same folder,
  // yet this form leads to a question, where the form with the separator was refused outright.
  desktop.Answer(false);
  w.CopyCommand()->click();
  EXPECT_EQ(desktop.asked.back(), "Directory already exists, overwrite?");
  EXPECT_EQ(s.league.LeagueFolder, FolderText(demo));
}

TEST(LeagueFolderWindows, AnotherLeagueIsDeletedAfterBothQuestions) {
  const fs::path active = SeasonLeague("Kept");
  const fs::path other = SeasonLeague("Doomed");
  Session s;
  ASSERT_TRUE(OpenRecentLeague(s, FolderText(active)).switched);
  BeepingDesktop desktop;
  ui::DeleteLeagueFolderWindow w(s, desktop);
  w.show();
  EXPECT_EQ(w.windowTitle(), "Delete League Folder");
  test::ExpectCaptions(&w, {{"DeleteCommand", "Delete Highlighted Folder"}, {"ExitCommand", "Exit"}});
  // Only the seasons folder is open: a double click is asked for.
  w.DeleteCommand()->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Double-Click A Valid Season Folder!");
  // Opening a folder from code stands in for the user's double click on it.
  w.OpenFolder(active);
  w.DeleteCommand()->click();
  EXPECT_EQ(desktop.told.back(), "You Can't Delete The Active League Folder!");
  // No to the second question keeps the folder.
  w.OpenFolder(other);
  // Lets the tree catch up with the newly opened folder before the picture is taken.
  QApplication::processEvents();
  Shot(w, "delete");
  // Answers are used up in the order given: Yes to the first question, No to the confirmation.
  desktop.Answer(true).Answer(false);
  w.DeleteCommand()->click();
  EXPECT_TRUE(fs::exists(other));
  // The No left the folder open in the window, so it is not opened again, but the click starts
  // over with both questions.
  desktop.Answer(true).Answer(true);
  w.DeleteCommand()->click();
  EXPECT_FALSE(fs::exists(other));
  EXPECT_TRUE(fs::exists(active));
  // Keeps size() - 2 below from wrapping round, since the size is unsigned. The last two entries
  // belong to the deletion that went through.
  ASSERT_GE(desktop.asked.size(), 2u);
  EXPECT_EQ(desktop.asked[desktop.asked.size() - 2].toStdString(), "Delete?\r" + other.string());
  EXPECT_EQ(desktop.asked.back().toStdString(), "Please Confirm!\rDelete?\r" + other.string());
  // The opened folder no longer exists, so the window has gone back to the seasons folder.
  EXPECT_EQ(w.OpenedFolder(), fs::path(SeasonsFolder()));
}
