// The coach exchange windows as a user meets them: the export location window through each of
// its buttons from the roster window, and the coach import window from the main window's menu
// and the roster window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>
#include <memory>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/CoachFile.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/league/ExportCoachLocationWindow.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// Finds the menu by object name and the entry by its exact caption. A missing entry is recorded as
// a failure and gives null, so callers assert on the result before they use it.
QAction* Entry(QWidget& w, const char* menu, const QString& caption) {
  for (QAction* a : w.findChild<QMenu*>(menu)->actions())
    if (a->text() == caption) return a;
  ADD_FAILURE() << "no entry " << caption.toStdString();
  return nullptr;
}

// The search goes down through nested widgets, so the buttons inside the chooser's frame are found
// from the window itself. The first match wins.
QPushButton* Captioned(QWidget& w, const QString& caption) {
  for (QPushButton* b : w.findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

// Saves a picture of the window for a person to look at when ZO_COACH_SCREENSHOTS names a folder.
void Picture(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_COACH_SCREENSHOTS")) return;
  // The folder tree fills in the background: let it.
  QEventLoop settle;
  // The local loop keeps handling events for 400 ms and then ends, so the picture is taken after
  // the tree has had time to fill.
  QTimer::singleShot(400, &settle, &QEventLoop::quit);
  settle.exec();
  w.grab().save(QDir(qEnvironmentVariable("ZO_COACH_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

// A session opened on a test league of three teams with ten players each. The members are built in
// the order declared, so league must stay above team, which takes its first team from it.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 10});
  test::ScriptedDesktop desktop;
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    // City and CoachName read the team table, so it is loaded before a test can call them.
    LoadTeams(s->league);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
    // The downloads button falls back to this folder when the desktop names one that does not
    // exist, so it has to be there beforehand.
    fs::create_directories(DataRoot() / "Seasons");
  }
  std::string City(int t) const { return Trim(s->league.TeamTable[At(t)].City); }
  // The name depends on today's date and is therefore worked out at run time. It comes from
  // CoachFileName itself, so the export test checks where the file lands and not how its name is
  // composed.
  std::string CoachName() const {
    const QDate d = QDate::currentDate();
    return CoachFileName(s->league.LeagueFolderName, s->league.TeamTable[At(team)].City,
                         {d.year(), d.month(), d.day()});
  }
  // A coach file of team `t` as the roster window exports it.
  void Drop(int t, const fs::path& file) {
    // A session of its own does the export, so loading team t does not disturb the rosters of the
    // session under test.
    auto from = std::make_unique<Session>();
    test::OpenTestLeague(*from, league);
    LoadTeams(from->league);
    LoadTeam(*from, 1, t);
    // Works on a copy of the team's plan. LoadTeam must come first, because BuildExportCoach is
    // given the side 1 roster that it fills.
    GamePlanRecord plan = from->league.GamePlans[At(t)];
    BuildExportCoach(plan, from->Rosters[1], t);
    WriteCoachFile(file, plan);
  }
};

}  // namespace

TEST(ExportCoachLocation, EachButtonChoosesItsFolderAndCancelWritesNothing) {
  Fixture f;
  ui::RosterWindow roster(*f.s, f.desktop, {1, f.team, false});
  roster.Open();
  // The entry is looked up once and triggered again for each case, so the same roster window
  // serves the whole table.
  QAction* exportCoach = Entry(roster, "CoachMenu", "Export Coach + Game Plan");
  ASSERT_TRUE(exportCoach && exportCoach->isEnabled());

  const fs::path downloads = test::FreshFolder("downloads");
  const fs::path sub = f.league.folder / "Shared";
  fs::create_directories(sub);
  struct Case {
    const char* button;
    QString downloadsFolder;  // what the desktop names
    fs::path folder;          // where the file lands; empty: nowhere
    bool byHand = false;      // the sub-folder opened by double-click first
    bool closeBox = false;
  };
  // Each row gives the button, the desktop's downloads folder and the expected target. The last
  // two rows press the same button: without byHand the file goes to the league folder, with it to
  // Shared.
  const Case cases[] = {
      {"Cancel", {}, {}},
      {"", {}, {}, false, true},  // the close box hands back "CANCEL" as well
      {"Export To Game Folder", {}, ProgramFolder()},
      {"Export To League Folder", {}, f.league.folder},
      {"Export Tzsports-Data\\Basketball Folder", {}, DataRoot()},
      {"Export To Downloads Folder", Q(downloads), downloads},
      {"Export To Downloads Folder", Q(downloads / "none"), DataRoot() / "Seasons"},  // none: the seasons folder
      {"Export To Highlighted Folder", {}, f.league.folder},  // at once: the league folder
      {"Export To Highlighted Folder", {}, sub, true},
  };
  const std::string name = f.CoachName();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " -> " + c.folder.string());
    // Every case writes the same file name, so a file left by an earlier case could make a later
    // one pass. Removing a file that is not there is no error.
    for (const fs::path& where : {ProgramFolder(), f.league.folder, DataRoot(), downloads, DataRoot() / "Seasons", sub})
      fs::remove(where / name);
    // Messages pile up in the desktop, so they are cleared to let the count of one below stand for
    // this case alone.
    f.desktop.told.clear();
    f.desktop.titles.clear();
    QString opened;
    test::WhenShown<ui::ExportCoachLocationWindow>([&](ui::ExportCoachLocationWindow& where) {
      EXPECT_EQ(where.windowTitle(), "Export Coach Location");
      // Read before the chooser is touched. Checked for each case, it shows that the window starts
      // on the league folder again and does not remember a folder picked earlier.
      opened = where.Chooser()->Folder();
      where.Chooser()->SetDownloadsFolder(c.downloadsFolder);
      if (c.byHand) where.Chooser()->OpenByHand(Q(sub));
      if (c.closeBox) {
        where.close();
        // The close box row has no caption to look up, so the steps end here.
        return;
      }
      Captioned(where, c.button)->click();
    });
    // The steps above refer to locals of this loop pass. They run during this call, so opened is
    // filled in when the next line reads it.
    exportCoach->trigger();
    // cleanPath evens out doubled and trailing separators, so the folders are compared and not
    // their spelling.
    EXPECT_EQ(opened, QDir::cleanPath(Q(f.league.folder)));
    // An empty folder marks the two ways of backing out, Cancel and the close box. Both must leave
    // no message and no file.
    if (c.folder.empty()) {
      EXPECT_TRUE(f.desktop.told.empty());
      for (const fs::path& where : {ProgramFolder(), f.league.folder, DataRoot(), downloads, sub})
        EXPECT_FALSE(fs::exists(where / name)) << where;
      continue;
    }
    EXPECT_TRUE(fs::exists(c.folder / name));
    ASSERT_EQ(f.desktop.told.size(), 1u);
    // The message names the folder the file really went to: with the missing downloads folder it
    // must say the seasons folder.
    EXPECT_EQ(f.desktop.told[0], Q("The file " + name + " has been saved in the folder:\n\n" + FolderText(c.folder)));
    EXPECT_EQ(f.desktop.titles[0], "Export Complete!");
  }
}

TEST(ExportCoachLocation, ShowsItsButtonsInTheirFrame) {
  Fixture f;
  ui::ExportCoachLocationWindow where(*f.s, f.desktop);
  where.show();
  // The window is shown without waiting for an answer, so pending events are handled here before
  // its state is read.
  QApplication::processEvents();
  EXPECT_EQ(where.Chooser()->title(), "Export To:");
  QStringList captions;
  for (QPushButton* b : where.Chooser()->findChildren<QPushButton*>()) captions << b->text();
  // Comparing the whole list also fails on an extra button in the frame, so it shows as well that
  // Cancel is not among them.
  EXPECT_EQ(captions, QStringList({"Export To Game Folder", "Export To League Folder", "Export To Downloads Folder",
                                   "Export Tzsports-Data\\Basketball Folder", "Export To Highlighted Folder"}));
  // Cancel stands outside the frame.
  QPushButton* cancel = where.findChild<QPushButton*>("CancelCommand");
  ASSERT_TRUE(cancel);
  EXPECT_NE(cancel->parentWidget(), where.Chooser());
  EXPECT_TRUE(cancel->isVisible());
  // The label uses the platform's separators while Folder() uses forward slashes, so the expected
  // text is converted.
  EXPECT_EQ(where.Chooser()->FolderLabel()->text(), QDir::toNativeSeparators(QDir::cleanPath(Q(f.league.folder))));
  Picture(where, "export-coach-location.png");
}

TEST(ImportCoaches, FromTheImportMenuTheLeagueFolderItsButtonAndADoubleClick) {
  Fixture f;
  ui::MainWindow main(*f.s, f.desktop);
  // The main window starts on the settings' league: the test league again.
  test::OpenTestLeague(*f.s, f.league);
  // Opening the league again calls for loading its teams again, since City reads the table for the
  // messages expected below.
  LoadTeams(f.s->league);
  QAction* menu = main.MenuCommand("ImportCoachesMenu");
  ASSERT_TRUE(menu);
  // The ampersand marks C as the shortcut letter and is part of the entry's text.
  EXPECT_EQ(menu->text(), "Import &Coaches");
  ASSERT_TRUE(menu->isEnabled());

  const int other = f.league.teams[1];
  // Written before the window opens, so it belongs to the first listing. Second.COA below comes
  // later and needs a fresh look at the folder.
  f.Drop(f.team, f.league.folder / "first.coa");
  test::WhenShown<ui::ImportCoachesWindow>([&](ui::ImportCoachesWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Import Coaches");
    EXPECT_EQ(w.Chooser()->title(), "Choose import folder:");
    EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(f.league.folder)));
    ASSERT_EQ(w.Files()->count(), 1);
    EXPECT_EQ(w.Files()->item(0)->text(), "first.coa");

    // A file that came in while the window was open shows after the league button.
    f.Drop(other, f.league.folder / "Second.COA");
    // The list does not follow the disk by itself: the new file is missing until the league button
    // reads the folder again.
    EXPECT_EQ(w.Files()->count(), 1);
    Captioned(w, "Look In League Folder")->click();
    ASSERT_EQ(w.Files()->count(), 2);
    // The capital extension is accepted, so the listing does not depend on the case of .coa.
    EXPECT_EQ(w.Files()->item(1)->text(), "Second.COA");
    Picture(w, "import-coaches.png");

    // A folder that cannot be read: the tree stays.
    w.Chooser()->OpenByHand(Q(f.league.folder / "gone"));
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0], "Device unavailable!");
    EXPECT_EQ(f.desktop.titles[0], "Device unavailable!");
    // The failed move leaves the chooser where it was, so the file list still belongs to the
    // league folder.
    EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(f.league.folder)));

    // A double-click imports the file and takes it off the list.
    emit w.Files()->itemDoubleClicked(w.Files()->item(1));
    // The desktop still holds the folder warning as message 0, so the import's message is number
    // 1.
    ASSERT_EQ(f.desktop.told.size(), 2u);
    const QString done = Q(f.City(other) + " game plan is updated.");
    EXPECT_EQ(f.desktop.told[1], done);
    EXPECT_EQ(f.desktop.titles[1], done);
    ASSERT_EQ(w.Files()->count(), 1);
    // A successful import removes the file from disk too, not just from the list.
    EXPECT_FALSE(fs::exists(f.league.folder / "Second.COA"));
    // Side 1 held no choice made by this test; the import puts the file's team there.
    EXPECT_EQ(f.s->SideTeams[1], other);

    // Another folder by its button: the data folder holds none.
    Captioned(w, "Look In Tzsports-Data\\Basketball Folder")->click();
    EXPECT_EQ(w.Chooser()->Folder(), QDir::cleanPath(Q(DataRoot())));
    EXPECT_EQ(w.Files()->count(), 0);
    Captioned(w, "Import All")->click();
    // An empty list is no error: the run still reports, and zero takes the plural wording where
    // one file gives "1 game plan is updated."
    EXPECT_EQ(f.desktop.told.back(), "0 game plans are updated.");
    Captioned(w, "Exit")->click();
    EXPECT_FALSE(w.isVisible());
  });
  menu->trigger();
  // Import All ran on the data folder, so the file left in the league folder must still be there.
  EXPECT_TRUE(fs::exists(f.league.folder / "first.coa"));
  // With the entry's call over, no modal window may remain to block the main window.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ImportCoaches, TheRosterWindowTakesOnlyItsOwnTeamsFile) {
  Fixture f;
  const int other = f.league.teams[1];
  // One file matches the roster window's team and one does not, so a single run shows both
  // outcomes.
  f.Drop(f.team, f.league.folder / "mine.coa");
  f.Drop(other, f.league.folder / "theirs.coa");
  ui::RosterWindow roster(*f.s, f.desktop, {1, f.team, false});
  roster.Open();
  QAction* import = Entry(roster, "CoachMenu", "Import Coach + Game Plan");
  ASSERT_TRUE(import && import->isEnabled());
  test::WhenShown<ui::ImportCoachesWindow>([&](ui::ImportCoachesWindow& w) {
    ASSERT_EQ(w.Files()->count(), 2);
    w.ImportAll();
    // The refusal comes while the files are being worked through and the summary comes last: two
    // files, one imported and one refused, give two messages.
    ASSERT_EQ(f.desktop.told.size(), 2u);
    EXPECT_EQ(f.desktop.told[0], Q("You may only import a game plan for " + f.City(f.team) + "!"));
    EXPECT_EQ(f.desktop.titles[0], "Invalid Team Choice!");
    // The text lists the refused file by name below the count, while the title carries the count
    // line alone.
    EXPECT_EQ(f.desktop.told[1], "1 game plan is updated.\n\nNot imported:\ntheirs.coa");
    EXPECT_EQ(f.desktop.titles[1], "1 game plan is updated.");
    // The refused file stays on the list and, as checked below, on disk. Only the imported one is
    // used up.
    ASSERT_EQ(w.Files()->count(), 1);
    EXPECT_EQ(w.Files()->item(0)->text(), "theirs.coa");
  });
  import->trigger();
  EXPECT_FALSE(fs::exists(f.league.folder / "mine.coa"));
  EXPECT_TRUE(fs::exists(f.league.folder / "theirs.coa"));
}
