/*
 * Drives the main window and the Active Season dialog through league changes on real folders,
 * while a scripted desktop collects the messages and questions a user would see. Each test first
 * writes two leagues to the stored recent list and then starts a new Session, so the state under
 * test comes from disk and not from the setup code. A switch has to agree in several places: the
 * open league, the order of the recent list and the window's labels. A refused or failed switch
 * has to leave those places as they were.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <filesystem>

#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/DataFolders.h"
#include "data/RecentLeagues.h"
#include "data/SettingsFile.h"
#include "support/TestLeague.h"
#include "ui/app/ActiveSeasonDialog.h"
#include "ui/app/MainWindow.h"
#include "ScriptedDesktop.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// Two test leagues, A first in the recent list, then B.
struct TwoLeagues {
  // The team counts differ on purpose: 4 against 6 lets LeagueTeamCount show that the league's
  // data was loaded, not just its folder name.
  test::TestLeague a = test::BuildTestLeague({.teams = 4, .seasonYear = 2010, .seed = 1});
  test::TestLeague b = test::BuildTestLeague({.teams = 6, .seasonYear = 1990, .seed = 2});

  TwoLeagues() {
    // This session lives only as long as the constructor. The tests build their own session
    // afterwards and read the list back from disk.
    Session s;
    LoadProgram(s);
    // Entries left by an earlier test would shift the rows, and the count of 2 expected below
    // would fail.
    s.settings.RecentLeagues = {};
    // Entries count from 1 but window rows count from 0, so ChooseRecentLeague(1) picks entry 2,
    // which is league B.
    s.settings.RecentLeagues[1] = a.leagueFolder;
    s.settings.RecentLeagues[2] = b.leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
  }
};

// Returns the first row whose whole text matches, or -1 when there is none.
int ListRowOf(QListWidget* list, const std::string& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().toStdString() == text) return i;
  return -1;
}

}  // namespace

TEST(LeagueChoiceWindow, SwitchesThroughTheRecentListAndTheActiveSeasonWindow) {
  TwoLeagues leagues;
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  ASSERT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 4);
  ASSERT_EQ(window.RecentList()->count(), 2);

  // Main window: the second entry of the recent list.
  window.ChooseRecentLeague(1);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(desktop.told.empty()) << desktop.told.front().toStdString();
  EXPECT_EQ(s.league.LeagueFolder, leagues.b.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 6);
  // The opened league moves to the front and the other slides down: A, B becomes B, A.
  EXPECT_EQ(s.settings.RecentLeagues[1], leagues.b.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues[2], leagues.a.leagueFolder);
  EXPECT_EQ(window.CurrentLabelText().toStdString(), " " + leagues.b.leagueFolder + " ");
  EXPECT_FALSE(s.app.RebuildNews);  // the front page has been repainted
  EXPECT_EQ(window.RecentList()->itemData(0, Qt::ToolTipRole).toString().toStdString(), leagues.b.leagueFolder);

  // Active Season window: a double-click on league A.
  {
    // The inner block destroys this dialog before the next one is built on the same session.
    ui::ActiveSeasonDialog dialog(s, desktop, &window);
    dialog.show();
    int row = ListRowOf(dialog.RecentList(), leagues.a.leagueFolder);
    ASSERT_GE(row, 0);
    dialog.RecentDoubleClicked(row);
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 4);
  EXPECT_EQ(s.league.RulesRecord.PlayerFileCheckedMarker, 0);
  // Unlike the switch from the main window's own list, this one leaves the repaint pending.
  EXPECT_TRUE(s.app.RebuildNews);

  // Active Season window: league B chosen as a folder and saved.
  {
    ui::ActiveSeasonDialog dialog(s, desktop, &window);
    dialog.show();
    // The dialog takes a plain path here, while the session is compared with the leagueFolder text
    // of the same league.
    dialog.SelectFolder(QString::fromStdString(leagues.b.folder.string()));
    dialog.Save();
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(s.league.LeagueFolder, leagues.b.leagueFolder);
  // Nothing clears these lists during the test, so this covers all three switches.
  EXPECT_TRUE(desktop.told.empty());
  EXPECT_TRUE(desktop.asked.empty());

  // The next start opens the league chosen last.
  Session next;
  LoadProgram(next);
  EXPECT_EQ(next.league.LeagueFolder, leagues.b.leagueFolder);
}

TEST(LeagueChoiceWindow, AFolderThatFailsToLoadLeavesTheActiveLeague) {
  TwoLeagues leagues;
  // A league whose rules cannot be read: in place of the file stands a folder.
  auto broken = test::BuildTestLeague({.teams = 2, .seed = 3});
  std::filesystem::remove(broken.folder / "ZORULES");
  // The name still exists but cannot be read as a file, which sets this case apart from the league
  // whose folder is gone.
  std::filesystem::create_directory(broken.folder / "ZORULES");
  auto gone = test::BuildTestLeague({.teams = 2, .seed = 4});
  std::filesystem::remove_all(gone.folder);
  {
    Session s;
    // Loading first keeps entries 1 and 2, so the two bad leagues land behind them as rows 2 and
    // 3.
    LoadProgram(s);
    s.settings.RecentLeagues[3] = broken.leagueFolder;
    s.settings.RecentLeagues[4] = gone.leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
  }

  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  // Drops whatever activation reported, so that the counts below start from zero.
  desktop.told.clear();
  ASSERT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  // A copy, not a reference: it has to stay unchanged for the later comparisons to notice a
  // reordered list.
  const auto recent = s.settings.RecentLeagues;

  window.ChooseRecentLeague(2);  // the broken league
  ASSERT_EQ(desktop.told.size(), 1u);
  // Only the folder name is required in the message; indexOf gives -1 when it is absent.
  EXPECT_NE(desktop.told[0].indexOf(QString::fromStdString(broken.leagueFolder)), -1) << desktop.told[0].toStdString();
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 4);
  EXPECT_EQ(s.settings.RecentLeagues, recent);

  window.ChooseRecentLeague(3);  // the folder that is gone
  ASSERT_EQ(desktop.told.size(), 2u);
  EXPECT_EQ(desktop.told[1].toStdString(), gone.leagueFolder + " is not available!");
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);

  // The same through the Active Season window: the window stays open.
  ui::ActiveSeasonDialog dialog(s, desktop, &window);
  dialog.show();
  dialog.RecentDoubleClicked(ListRowOf(dialog.RecentList(), broken.leagueFolder));
  // The count runs on from the two messages above, so 3 means exactly one new message.
  EXPECT_EQ(desktop.told.size(), 3u);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  EXPECT_EQ(s.settings.RecentLeagues, recent);
}

TEST(LeagueChoiceWindow, SaveRefusesTheSeasonsFolderAndAsksBeforeFillingAnEmptyFolder) {
  TwoLeagues leagues;
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  ui::ActiveSeasonDialog dialog(s, desktop, &window);
  dialog.show();

  // At first the folder list shows the seasons folder itself.
  const QString seasons = dialog.ChosenFolder();
  EXPECT_TRUE(seasons.endsWith("/Seasons")) << seasons.toStdString();
  dialog.Save();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Please select a season or hit cancel.");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);

  // An empty folder: asked first; No changes nothing and writes nothing.
  const auto empty = std::filesystem::path(SeasonsFolder()) / "New League";
  std::filesystem::create_directories(empty);
  dialog.SelectFolder(QString::fromStdString(empty.string()));
  // The answer has to be scripted before Save(), which asks its question during the call.
  desktop.Answer(false);
  dialog.Save();
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(empty));
  EXPECT_EQ(s.league.LeagueFolder, leagues.a.leagueFolder);
  EXPECT_TRUE(dialog.isVisible());

  // Yes makes it the active (empty) league.
  desktop.Answer(true);
  // The folder is still empty after the No, so the same open dialog can be saved again.
  dialog.Save();
  EXPECT_EQ(s.league.LeagueFolder, FolderText(empty));
  EXPECT_EQ(LeagueTeamCount(s.league), 0);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(LeagueChoiceWindow, OpeningScreenBoxAndOpeningSeasonList) {
  TwoLeagues leagues;
  // A league inside the seasons folder, offered by the opening-season list.
  const auto inSeasons = std::filesystem::path(SeasonsFolder()) / "Pro 1990";
  // A copy left by an earlier run has to go first, because copy() without an overwrite option
  // reports an error on files that already exist.
  std::filesystem::remove_all(inSeasons);
  std::filesystem::copy(leagues.b.folder, inSeasons, std::filesystem::copy_options::recursive);

  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  // The copy was made before the window was built, so the list can offer it; findText gives -1 for
  // a missing entry.
  ASSERT_GE(window.OpeningSeasonList()->findText("Pro 1990"), 0);
  window.ChooseOpeningSeason("Pro 1990");
  EXPECT_TRUE(desktop.told.empty());
  EXPECT_EQ(s.league.LeagueFolder, FolderText(inSeasons));
  EXPECT_EQ(window.OpeningSeasonList()->currentText(), "Pro 1990");
  // The league just opened goes in front, which moves A from entry 1 to entry 2.
  EXPECT_EQ(s.settings.RecentLeagues[2], leagues.a.leagueFolder);

  // Starts from a value that is neither 7 nor 0. The box shows unchecked for 1, a click stores 7
  // and the next click stores 0, so the earlier 1 does not come back.
  s.settings.SettingsRecord.OpeningScreen = 1;
  ui::ActiveSeasonDialog dialog(s, desktop, &window);
  dialog.show();
  EXPECT_FALSE(dialog.OpeningCheck()->isChecked());
  dialog.OpeningCheck()->click();
  EXPECT_EQ(s.settings.SettingsRecord.OpeningScreen, 7);
  dialog.OpeningCheck()->click();
  EXPECT_EQ(s.settings.SettingsRecord.OpeningScreen, 0);
}
