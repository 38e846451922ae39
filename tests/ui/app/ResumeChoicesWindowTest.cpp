// The resume chooser: its captions, its list of the league folder's saved games, a double click
// that hands back the name, and the two deletions with their questions; from the Play menu, a
// chosen save goes on on the game screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "app/GameLaunch.h"
#include "data/RecentLeagues.h"
#include "engine/GameInit.h"
#include "season/GameBox.h"
#include "season/SavedGame.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"

#include "league/LeagueFolders.h"
#include "support/TestEnv.h"
#include "ui/CaptionTable.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/ResumeChoicesWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

class BeepingDesktop : public test::ScriptedDesktop {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

fs::path FolderWith(const std::vector<std::string>& files) {
  const fs::path folder = test::FreshFolder("resume");
  for (const std::string& f : files) std::ofstream(folder / f) << "x";
  return folder;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && !e.path().filename().string().ends_with('~') &&
        e.path().filename().string() != "ZoCommit.jnl")
      out.insert(e.path().filename().string());
  return out;
}

std::vector<std::string> Listed(ui::ResumeChoicesWindow& d) {
  std::vector<std::string> out;
  for (int r = 0; r < d.List()->count(); ++r) out.push_back(d.List()->item(r)->text().toStdString());
  return out;
}

}  // namespace

TEST(ResumeChoices, CaptionsListAndChoice) {
  const fs::path folder = FolderWith({"b Game.HAL", "a Game.hal", "a Game.Ha2", "Z.Hal.bak", "film.flm", "x.HAL~"});
  BeepingDesktop desktop;
  ui::ResumeChoicesWindow d(folder.string() + "/", desktop);
  EXPECT_EQ(d.windowTitle().toStdString(), "Resume Game");
  test::ExpectCaptions(&d, {{"Label1", "Double click to resume game."},
                            {"Command1", "Delete Selected Games"},
                            {"ClearCommand", "Delete All Saved Games"},
                            {"CancelCommand", "Exit"}});
  // Saved games only, by name without regard to letter case.
  EXPECT_EQ(Listed(d), (std::vector<std::string>{"a Game.hal", "b Game.HAL", "Z.Hal.bak"}));
  emit d.List()->itemDoubleClicked(d.List()->item(1));
  EXPECT_EQ(d.BoxFileName(), "b Game.HAL");
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // Exit hands back nothing.
  ui::ResumeChoicesWindow none(folder.string() + "/", desktop);
  none.findChild<QPushButton*>("CancelCommand")->click();
  EXPECT_EQ(none.BoxFileName(), "");
}

TEST(ResumeChoices, DeleteSelectedKeepsTheLogsAndDeleteAllTakesEverySavedGamesFile) {
  const fs::path folder =
      FolderWith({"a.HAL", "a.Ha2", "a.Ha3", "b.HAL", "b.Ha2", "orphan.ha3", "film.flm", "SCHEDULE.skd"});
  BeepingDesktop desktop;
  ui::ResumeChoicesWindow d(folder.string() + "/", desktop);
  ASSERT_EQ(d.List()->count(), 2);
  // No: nothing is deleted.
  d.List()->item(0)->setSelected(true);
  desktop.Answer(false);
  d.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(desktop.asked.back().toStdString(), "Delete Selected Saved Games?");
  EXPECT_EQ(FilesIn(folder).size(), 8u);
  // Yes: the selected box goes, its logs stay, the window stays open with the list rebuilt.
  d.List()->item(0)->setSelected(true);
  desktop.Answer(true);
  d.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"a.Ha2", "a.Ha3", "b.HAL", "b.Ha2", "orphan.ha3", "film.flm",
                                                    "SCHEDULE.skd"}));
  EXPECT_EQ(Listed(d), std::vector<std::string>{"b.HAL"});
  // Delete All: every box and log, even one without a box; the film and the rest stay.
  desktop.Answer(true);
  d.findChild<QPushButton*>("ClearCommand")->click();
  EXPECT_EQ(desktop.asked.back().toStdString(), "Clear All Saved Games?");
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"film.flm", "SCHEDULE.skd"}));
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(d.BoxFileName(), "");

  // An empty list: Delete Selected only beeps.
  ui::ResumeChoicesWindow empty(folder.string() + "/", desktop);
  const auto asked = desktop.asked.size();
  empty.findChild<QPushButton*>("Command1")->click();
  EXPECT_EQ(desktop.beeps, 1);
  EXPECT_EQ(desktop.asked.size(), asked);
}

// As a new user would: two games saved before their tips; Resume Saved Game lists both, by name
// without regard to letter case, and a double click on one goes on with that game on the game
// screen.
TEST(ResumeChoices, ResumeSavedGameListsTwoSavesAndADoubleClickResumesOne) {
  Session session;
  test::ScriptedDesktop desktop;
  auto window = std::make_unique<ui::MainWindow>(session, desktop);
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  test::OpenTestLeague(session, built);
  session.settings.RecentLeagues[1] = built.leagueFolder;
  SaveRecentLeagues(session.settings, session.league);
  test::QuietGameSettings(session.settings.SettingsRecord);
  session.settings.SettingsRecord.SeasonInstallEdition = static_cast<std::uint8_t>(session.settings.EditionYear - 1921);
  window->show();
  session.app.RebuildNews = true;
  window->Activate();
  ASSERT_GE(session.frontPage.UpcomingGameRows.size(), 3u);  // entry 0 is the heading's

  const std::array<std::string, 2> names = {"Tip b.HAL", "tip a.hal"};
  std::array<std::array<int, 4>, 2> sides{};
  for (std::size_t k = 0; k < 2; ++k) {
    SetUpPlayNow(session, session.frontPage.UpcomingGameRows.at(k + 1));
    StartGame(session);
    ASSERT_TRUE(SaveGameBox(session, names[k], BoxSaveStamp{"11-20-2025", "2025 Edition"}).Saved);
    sides[k] = session.SideTeams;
    session.game.GameSessionOpen = false;
    session.SideTeams = {};
  }
  ASSERT_NE(sides[0], sides[1]);

  QStringList listed;
  int choosers = 0, preferences = 0;
  QTimer answers;
  QObject::connect(&answers, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) return;
    if (w->objectName() == "ZORESUMECHOICES") {
      ++choosers;
      EXPECT_EQ(w->windowTitle(), "Resume Game");
      if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(dir + "/resume-two-saves.png");
      auto* list = w->findChild<QListWidget*>("List1");
      listed.clear();
      for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
      // The second line: the first game's save.
      if (list->count() == 2) emit list->itemDoubleClicked(list->item(1));
      else w->findChild<QPushButton*>("CancelCommand")->click();
    } else if (w->objectName() == "ZOGAMEsetup") {
      ++preferences;
      w->findChild<QPushButton*>("Command1")->click();
    }
  });
  answers.start(20);
  window->Activate();
  QAction* resume = window->MenuCommand("RESUMEGAMEMENU");
  ASSERT_TRUE(resume->isEnabled());
  resume->trigger();
  answers.stop();
  EXPECT_EQ(choosers, 1);
  EXPECT_EQ(preferences, 1) << (desktop.told.empty() ? std::string() : desktop.told.back().toStdString());
  EXPECT_EQ(listed, (QStringList{"tip a.hal", "Tip b.HAL"}));

  QPointer<ui::GameScreen> screen = window->findChild<ui::GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  ASSERT_TRUE(test::WaitUntilReady(*screen));
  EXPECT_TRUE(screen->isVisible());
  EXPECT_TRUE(session.app.GameResumed);
  EXPECT_EQ(session.SideTeams[1], sides[0][1]);
  EXPECT_EQ(session.SideTeams[2], sides[0][2]);
  screen->pacer().SetTimeScale(0);
  desktop.answers = {true};
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}
