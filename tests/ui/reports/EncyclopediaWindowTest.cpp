// The encyclopedia window and its add window, offscreen: the captions, the season of the test
// league added from its folder (which stays as it was), Refresh, the career and "Ratings" lists,
// Delete Found Records after both questions, Clean of a season added twice, Erase, the tabs that
// do not start the player search, the heading sort, and the window opened from the main
// window's menu and button bar. Pictures go to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <set>

#include "data/League.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "reports/Encyclopedia.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ScopedDataRoot.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/EncyclopediaAddWindow.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "ReportDesktop.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using ui::EncyclopediaAddWindow;
using ui::EncyclopediaWindow;

// Without ZO_SCREENSHOT_DIR the tests leave no pictures behind. The events are processed first so
// that the grab shows the latest state of the window.
void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

// Keeps the order and any padding blanks of the entries, so a comparison with the result checks
// the sequence as well as the texts.
std::vector<QString> Entries(QComboBox* list) {
  std::vector<QString> entries;
  for (int k = 0; k < list->count(); ++k) entries.push_back(list->itemText(k));
  return entries;
}

// A column without a heading item reads as empty text. Leading blanks are kept, which is why the
// "Min" heading is compared with its padding.
QString Head(QTableWidget* grid, int c) {
  QTableWidgetItem* item = grid->horizontalHeaderItem(c);
  return item ? item->text() : QString();
}

// A cell without an item reads as empty text, so a test that needs the row to exist has to check
// the row count itself.
QString Cell(QTableWidget* grid, int r, int c) {
  QTableWidgetItem* item = grid->item(r, c);
  return item ? item->text() : QString();
}

// Prepares the data root, league and settings but makes no window. Each test declares its window
// after the fixture, so the window is destroyed first, while the session and desktop it was given
// still exist.
struct WindowFixture {
  ScopedDataRoot root{"encyclopedia-window"};
  TestLeague league = BuildTestLeague({.teams = 4});
  Session s;
  ReportDesktop desktop;
  WindowFixture() {
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    SettingsRecord& r = s.settings.SettingsRecord;
    r.EncyclopediaNames[0] = "DEvuduvazuvadu";
    for (int k = 2; k <= 10; ++k) r.EncyclopediaNames[static_cast<std::size_t>(k - 1)] = "DEvuduvazuvadu " + std::to_string(k);
    // Counts from 1, so this selects the name stored at index 0.
    r.CurrentEncyclopedia = 1;
    r.EncyclopediaMaxRecords = 3;
  }
  // The player file bears the encyclopedia's bare name, while the team file beside it adds
  // "-Team". The path therefore holds only while the first name in the settings is unchanged.
  fs::path PlayerFile() const { return DataRoot() / "DEvuduvazuvadu"; }
  // Runs `drive` inside the add window that the Tools menu opens modally.
  void AddWith(EncyclopediaWindow& w, const std::function<void(EncyclopediaAddWindow&)>& drive) {
    // Queued before the add window is opened, because AddDataToEncyclopedia blocks until that
    // window closes. The timer runs in the modal loop, where AddWindow() can be found.
    QTimer::singleShot(0, &w, [&w, drive] {
      EncyclopediaAddWindow* add = w.AddWindow();
      ASSERT_TRUE(add && add->isVisible());
      drive(*add);
      // Closes the window if `drive` left it open; otherwise the modal call below would not
      // return.
      if (add->isVisible()) add->PressCancel();
    });
    // A fallback: if the add window is still up after 20 seconds it is hidden, so a failed drive
    // cannot hold the run for ever. With w as the timer's context object, the timer is dropped
    // when the window is destroyed earlier.
    QTimer::singleShot(20000, &w, [&w] {
      if (w.AddWindow()) w.AddWindow()->hide();
    });
    w.AddDataToEncyclopedia();
  }
};

TEST(EncyclopediaWindow, CaptionsAndNothingMadeUntilAsked) {
  WindowFixture f;
  EncyclopediaWindow w(f.s, f.desktop);
  w.Activate();
  w.show();
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Encyclopedia");
  EXPECT_EQ(w.objectName(), "DEVUDUVAZUVADU");
  ASSERT_EQ(w.Tabs()->count(), 4);
  EXPECT_EQ(w.Tabs()->tabText(0), "Player-Stats");
  EXPECT_EQ(w.Tabs()->tabText(3), "Team-Records");
  EXPECT_EQ(w.Tabs()->currentIndex(), 0);
  const std::pair<const char*, const char*> buttons[] = {
      {"Command2", "&Refresh"}, {"Command3", "View/Print"}, {"CsvCommand", "CSV"}, {"Command1", "E&xit"},
      {"Command4", "Clear Filter"}};
  for (const auto& [name, caption] : buttons) {
    ASSERT_TRUE(w.Button(name)) << name;
    EXPECT_EQ(w.Button(name)->text(), caption) << name;
  }
  // Sets, because neither the order of the child widgets nor repeated captions matter. The labels
  // need only contain the listed texts, but the frames must match exactly.
  std::set<QString> labels, frames;
  for (QLabel* l : w.findChildren<QLabel*>()) labels.insert(l->text());
  for (QGroupBox* g : w.findChildren<QGroupBox*>()) frames.insert(g->title());
  for (const char* text : {"Encyclopedia", "Seasons In Encyclopedia", "Records Max", "First Name", "Last Name", "Year",
                           "to", "Team Abbrev", "Positions", "G", "Min", "Pts", "Avg", "Reb", "Ast", "To", "St", "Bk",
                           "Player", "Team Stats"})
    EXPECT_TRUE(labels.count(QString::fromLatin1(text))) << text;
  EXPECT_EQ(frames, (std::set<QString>{"Filter", "Player Type", "Minimums", "Report"}));
  EXPECT_EQ(Entries(w.List("PlayerZList")),
            (std::vector<QString>{"Real Stats", "Replay Stats", "Playoff Stats", "Ratings"}));
  EXPECT_EQ(Entries(w.List("PlayerSingleCareerList")), (std::vector<QString>{"Single Season Stats", "Career Stats"}));
  EXPECT_EQ(Entries(w.List("TeamReportList")), (std::vector<QString>{"General", "Team Stats", "Opponent Stats"}));
  EXPECT_EQ(Entries(w.List("TeamStatsTypeList")), (std::vector<QString>{"Game Averages", "Totals"}));
  EXPECT_EQ(w.List("PositionList")->count(), 6);
  EXPECT_EQ(w.List("PositionList")->itemText(0), "All");
  EXPECT_EQ(w.List("MaxRecordList")->count(), 20);
  // The fixture's limit of 3, shown as the chosen entry.
  EXPECT_EQ(w.List("MaxRecordList")->currentText(), "3");
  // The list has all 30 entries although the fixture named only ten of them.
  ASSERT_EQ(w.List("EncyclopediaList")->count(), 30);
  EXPECT_EQ(w.List("EncyclopediaList")->currentIndex(), 0);
  EXPECT_EQ(Entries(w.List("SeasonsIncludedList")), std::vector<QString>{"None"});
  QStringList tools, edit;
  for (QAction* a : w.MenuBar()->findChild<QMenu*>("ToolsMenu")->actions()) tools << a->text();
  for (QAction* a : w.MenuBar()->findChild<QMenu*>("EditMenu")->actions()) edit << a->text();
  EXPECT_EQ(tools, (QStringList{"Add Data To Encyclopedia", "Delete Found Records", "Erase Encyclopedia",
                                "Clean Encyclopedia"}));
  EXPECT_EQ(edit, (QStringList{"Encyclopedia Team Abbreviations", "Encyclopedia Names", "Encyclopedia Player Names"}));
  EXPECT_TRUE(w.Check("PlayerTypeCheck0")->isChecked());
  EXPECT_FALSE(w.Check("PlayerTypeCheck2")->isChecked());

  // The blank entries were named at the season-list build.
  EXPECT_EQ(w.List("EncyclopediaList")->itemText(10).trimmed(), "DEvuduvazuvadu11");
  // Choosing the 20th entry stores 20; "12" in Records Max stores 12.
  w.ChooseEncyclopedia(20);
  EXPECT_EQ(f.s.settings.SettingsRecord.CurrentEncyclopedia, 20);
  w.ChooseMaxRecords(11);
  EXPECT_EQ(f.s.settings.SettingsRecord.EncyclopediaMaxRecords, 12);
  // Back to the first encyclopedia, whose name the file check below looks for.
  w.ChooseEncyclopedia(1);

  // Looking makes no encyclopedia files; nor does a search.
  w.PressRefresh();
  EXPECT_EQ(w.RecordsFoundLabel()->text(), " No records found. ");
  // Searches for the name anywhere in the file name, so player, team and temporary files would all
  // be noticed.
  for (const auto& entry : fs::directory_iterator(DataRoot()))
    EXPECT_EQ(entry.path().filename().string().find("DEvuduvazuvadu"), std::string::npos) << entry.path();
  w.ExitWindow();
}

TEST(EncyclopediaWindow, AddsTheLeaguesSeasonSearchesAndDeletesWhatItFound) {
  WindowFixture f;
  EncyclopediaWindow w(f.s, f.desktop);
  w.Activate();
  w.show();
  // Taken before anything is added, to be compared byte by byte after the add window has read the
  // same folder.
  const std::string before = LeagueFileBytes(f.league, "ZOPLAYER") + LeagueFileBytes(f.league, "ZOTEAMS") +
                             LeagueFileBytes(f.league, "ZORULES");
  const std::string activeFolder = f.s.league.LeagueFolder;

  // Before Refresh the player list stays empty, whatever is chosen.
  w.ChoosePlayerList(3);
  EXPECT_EQ(w.Grid()->rowCount(), 0);
  // Back to "Real Stats", so that the later Refresh gives the season list with its total row and
  // not the ratings.
  w.ChoosePlayerList(0);

  f.AddWith(w, [&](EncyclopediaAddWindow& add) {
    EXPECT_EQ(add.objectName(), "ZOENCADD");
    EXPECT_EQ(add.windowTitle(), "Add Data To 'DEvuduvazuvadu'");
    EXPECT_EQ(add.Label("CurrentEncyclopediaLabel")->text(), "Current Encyclopedia: DEvuduvazuvadu");
    EXPECT_EQ(add.Label("InstructionLabel")->text(),
              "Select the seasons and data types you would like to add to 'DEvuduvazuvadu' and press Add Data.");
    const std::pair<const char*, const char*> checks[] = {
        {"PlayerDataCheck", "Add Player Data"},
        {"TeamDataCheck", "Add Team Data"},
        {"DeleteCurrentEncyCheck", "Delete Current Encyclopedia Before Adding Data"}};
    for (const auto& [name, caption] : checks) EXPECT_EQ(add.Check(name)->text(), caption) << name;
    EXPECT_EQ(add.Button("AddDataCommand")->text(), "&Add Data");
    EXPECT_EQ(add.Button("CancelCommand")->text(), "&Cancel");
    EXPECT_EQ(add.Button("SelectAllSeasonsCommand")->text(), "Select All Seasons");
    EXPECT_EQ(add.Button("DeSelectCommand")->text(), "Deselect All Seasons");

    // Nothing selected is refused.
    add.ShowFolder(QString::fromStdString(f.league.folder.parent_path().string()));
    EXPECT_EQ(add.FolderList()->selectedItems().size(), 0);
    // No answer is queued here, as the refusal comes before the confirmation.
    add.PressAddData();
    EXPECT_EQ(f.desktop.told.back(), "You must select at least one season folder.");
    // The league's folder chosen: added after the confirmation.
    const QString leaf = QString::fromStdString(f.league.folder.filename().string());
    const auto found = add.FolderList()->findItems(leaf, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    found[0]->setSelected(true);
    // Queued before the press, which asks for the confirmation while it runs.
    f.desktop.Answer(true);
    add.PressAddData();
    EXPECT_EQ(f.desktop.asked.back(), "Add PLAYER and TEAM data to the encyclopedia DEvuduvazuvadu?");
    EXPECT_EQ(f.desktop.told.back(), "Encyclopedia Update Complete!");
    ASSERT_EQ(add.IncludedList()->count(), 1);
    EXPECT_EQ(add.IncludedList()->item(0)->text(), "2010 (Player and Team)");
    Screenshot(add, "encyclopedia-add.png");
  });
  // The season folder and the active league are as they were.
  EXPECT_EQ(LeagueFileBytes(f.league, "ZOPLAYER") + LeagueFileBytes(f.league, "ZOTEAMS") +
                LeagueFileBytes(f.league, "ZORULES"),
            before);
  // Reading another season folder must not leave the session pointing to it.
  EXPECT_EQ(f.s.league.LeagueFolder, activeFolder);
  // The last entry is not a season but the count of them, so one season gives two entries.
  EXPECT_EQ(Entries(w.List("SeasonsIncludedList")),
            (std::vector<QString>{"2010 (Player and Team)", "Seasons: All 1"}));

  // Refresh lists every season of the league's players.
  w.PressRefresh();
  // The season was added once, so there is one record for each player: the number of teams times
  // the players per team.
  const int players = static_cast<int>(f.league.teams.size()) * f.league.options.playersPerTeam;
  ASSERT_EQ(w.Grid()->rowCount(), players);
  EXPECT_EQ(w.RecordsFoundLabel()->text(), QString(" %1 Records Found ").arg(players));
  EXPECT_EQ(Head(w.Grid(), 5), "       Min");
  EXPECT_FALSE(w.HeaderGrid()->isHidden());
  EXPECT_EQ(w.HeaderGrid()->item(0, 0)->text(), "Total");
  EXPECT_EQ(Cell(w.Grid(), 0, 1), "2010");
  Screenshot(w, "encyclopedia-seasons.png");

  // A season-list click puts the entry into both year boxes and searches again.
  w.ChooseSeason(0);
  // The box receives the whole entry, not just the year, and the search still has to find all
  // players of 2010 with it.
  EXPECT_EQ(w.Text("StartYearText")->text(), "2010 (Player and Team)");
  EXPECT_EQ(w.Grid()->rowCount(), players);
  // Index 1 is the "Seasons: All 1" entry; choosing it empties the year box instead of filling it.
  w.ChooseSeason(1);
  EXPECT_EQ(w.Text("LastYearText")->text(), "");

  // Three heading clicks: ascending, descending, ascending.
  w.PressHeading(23);
  // After the ascending sort the top row holds the lowest value. The next click must bring a value
  // at least as high to the top, and the third must bring this one back. Equal values are allowed,
  // so the checks use "at least".
  const int first = Cell(w.Grid(), 0, 23).toInt();
  w.PressHeading(23);
  EXPECT_GE(Cell(w.Grid(), 0, 23).toInt(), first);
  EXPECT_GE(Cell(w.Grid(), 0, 23).toInt(), Cell(w.Grid(), players - 1, 23).toInt());
  w.PressHeading(23);
  EXPECT_EQ(Cell(w.Grid(), 0, 23).toInt(), first);

  // Careers, then "Ratings" at once: one row a player (namesakes are one career).
  std::set<QString> names;
  // Must be collected while the grid still lists single seasons; the career list chosen next joins
  // players with the same name into one row.
  for (int r = 0; r < players; ++r) names.insert(Cell(w.Grid(), r, 0));
  w.List("PlayerSingleCareerList")->setCurrentIndex(1);
  // The career choice is set first, so this one call searches for both choices together.
  w.ChoosePlayerList(3);
  EXPECT_EQ(w.Grid()->columnCount(), 22);
  EXPECT_EQ(Head(w.Grid(), 21), "Overall");
  EXPECT_TRUE(w.Grid()->isColumnHidden(1));
  EXPECT_EQ(w.Grid()->rowCount(), static_cast<int>(names.size()));
  EXPECT_TRUE(w.HeaderGrid()->isHidden());
  Screenshot(w, "encyclopedia-career-ratings.png");

  // Delete Found Records, after both questions: the careers' first records.
  ASSERT_EQ(w.Found().Count(), static_cast<int>(names.size()));
  // A copy, taken before the deletion, so that the file can be compared with what had been found.
  const std::vector<long long> numbers = w.Found().numbers;
  // One answer for each question; both must be yes for anything to be deleted.
  f.desktop.Answer(true).Answer(true);
  w.DeleteFoundRecords();
  EXPECT_EQ(f.desktop.asked[f.desktop.asked.size() - 2], "Delete all found records?");
  EXPECT_EQ(f.desktop.asked.back(), "Confirm..Delete all found records?");
  EXPECT_EQ(w.Grid()->rowCount(), 0);
  RecordFile file(f.PlayerFile(), 1500);
  // Deleting does not shorten the file. A deleted record stays in its place with team number 0, so
  // the other records keep their numbers.
  EXPECT_EQ(file.Count(0.5), players);
  const std::set<long long> deleted(numbers.begin(), numbers.end());
  // Records are numbered from 1. The comparison works both ways: each found record must be
  // deleted, and no other record may be.
  for (long long r = 1; r <= players; ++r)
    EXPECT_EQ(file.Read<PlayerRecord>(r).TeamNumber == 0, deleted.count(r) == 1) << r;
  // A career stands for its first record only, so namesakes leave some player seasons behind. If
  // all names differ, every player record is deleted and the season is listed with its team data
  // alone.
  const QString left = static_cast<int>(deleted.size()) < players ? "2010 (Player and Team)" : "2010 (Team))";
  EXPECT_EQ(Entries(w.List("SeasonsIncludedList")), (std::vector<QString>{left, "Seasons: All 1"}));

  // The tabs: Team-Stats hides the last name; back on Player-Stats nothing is searched.
  w.ChooseTab(1);
  EXPECT_EQ(w.Label("Label2")->text(), "Team Name");
  EXPECT_TRUE(w.Text("LastText")->isHidden());
  EXPECT_FALSE(w.DisplaySuspended());
  w.ChooseTab(2);
  EXPECT_FALSE(w.Grid()->isVisible());
  EXPECT_TRUE(w.RecordGrid(0)->isVisible());
  w.ChooseTab(0);
  EXPECT_EQ(w.Label("Label2")->text(), "First Name");
  // The grid is visible again, but the search stays held back until it is asked for.
  EXPECT_TRUE(w.DisplaySuspended());
  EXPECT_TRUE(w.Grid()->isVisible());
  EXPECT_FALSE(w.RecordGrid(0)->isVisible());

  // Clear Filter keeps the Avg box.
  w.Text("AveText")->setText("12");
  w.Text("GText")->setText("50");
  w.ClearFilter();
  EXPECT_EQ(w.Text("AveText")->text(), "12");
  EXPECT_EQ(w.Text("GText")->text(), "");
  EXPECT_EQ(w.Text("StartYearText")->text(), "");
  w.ExitWindow();
}

TEST(EncyclopediaWindow, CleanRemovesASeasonAddedTwiceAndEraseEmptiesBothFiles) {
  WindowFixture f;
  EncyclopediaWindow w(f.s, f.desktop);
  w.Activate();
  w.show();
  // Adds the same season twice, each time through a newly opened add window with its own
  // confirmation.
  for (int k = 0; k < 2; ++k)
    f.AddWith(w, [&](EncyclopediaAddWindow& add) {
      add.ShowFolder(QString::fromStdString(f.league.folder.parent_path().string()));
      const auto found =
          add.FolderList()->findItems(QString::fromStdString(f.league.folder.filename().string()), Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      found[0]->setSelected(true);
      f.desktop.Answer(true);
      add.PressAddData();
    });
  const long long players = static_cast<long long>(f.league.teams.size()) * f.league.options.playersPerTeam;
  // Adding does not look for a season that is already there, so the second run doubles the
  // records. Without this check the cleaning could pass with nothing to remove.
  ASSERT_EQ(EncyclopediaRecordCount(f.PlayerFile()), 2 * players);

  f.desktop.Answer(true);
  w.CleanEncyclopedia();
  EXPECT_EQ(f.desktop.asked.back(), "Clean encyclopedia and remove duplicate entries?");
  EXPECT_EQ(f.desktop.told.back(), "Cleanup Complete!");
  EXPECT_EQ(f.desktop.titles.back(), "Cleanup Complete!");
  EXPECT_EQ(w.RecordsFoundLabel()->text(), "");
  EXPECT_EQ(EncyclopediaRecordCount(f.PlayerFile()), players);
  // The temporary file still holds the records from before the cleaning, duplicates included.
  EXPECT_EQ(EncyclopediaRecordCount(DataRoot() / "TempDEvuduvazuvadu"), 2 * players);

  // Fills the found list again from the cleaned file. The erase below makes its record numbers out
  // of date, which the last step of this test needs.
  w.PressRefresh();
  ASSERT_EQ(w.Found().Count(), players);

  // No to the second question of Erase leaves the files; Yes to both empties them.
  f.desktop.Answer(true).Answer(false);
  w.EraseEncyclopedia();
  EXPECT_EQ(EncyclopediaRecordCount(f.PlayerFile()), players);
  f.desktop.Answer(true).Answer(true);
  w.EraseEncyclopedia();
  EXPECT_EQ(f.desktop.asked.back(), "Confirm...Delete the entire encyclopedia?");
  // file_size throws for a missing file, so this also shows that erasing empties the files and
  // does not remove them.
  EXPECT_EQ(fs::file_size(f.PlayerFile()), 0u);
  EXPECT_EQ(fs::file_size(DataRoot() / "DEvuduvazuvadu-Team"), 0u);
  EXPECT_EQ(Entries(w.List("SeasonsIncludedList")), std::vector<QString>{"None"});
  // Delete Found Records after the erase: the last search's numbers no longer fit the file.
  w.DeleteFoundRecords();
  EXPECT_EQ(f.desktop.told.back(), "No records found to delete!");
  w.ExitWindow();
}

TEST(EncyclopediaWindow, OpensFromTheReportsMenuAndTheButtonBar) {
  WindowFixture f;
  ui::MainWindow window{f.s, f.desktop};
  QAction* menu = window.MenuCommand("ENCYCLOPEDIAREPORTS");
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isEnabled());
  EXPECT_TRUE(window.BarButton(10)->isEnabled());
  int shown = 0;
  // Runs inside the modal loop that the menu command starts. The cast gives null if some other
  // window is the modal one, and the assertion then ends just this function, leaving `shown`
  // unchanged.
  auto drive = [&] {
    auto* w = qobject_cast<EncyclopediaWindow*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Zandor! PC Encyclopedia");
    ++shown;
    // Left in the filter on purpose: the second opening looks for it.
    w->Text("FirstText")->setText("kept");
    // Closes the window, so that the blocked trigger() returns and the test goes on.
    w->ExitWindow();
  };
  // Queued before the trigger, which does not return while the window is open.
  QTimer::singleShot(0, &window, drive);
  menu->trigger();
  // Capturing by reference is enough, because the click below runs this timer before the test's
  // variables go out of scope.
  QTimer::singleShot(0, &window, [&] {
    auto* w = qobject_cast<EncyclopediaWindow*>(QApplication::activeModalWidget());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Text("FirstText")->text(), "kept");  // the same window, its filters kept
    ++shown;
    w->ExitWindow();
  });
  window.BarButton(10)->click();
  // Confirms that both timers found the window; a drive that never ran or stopped early would
  // otherwise go unnoticed here.
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace zo::test
