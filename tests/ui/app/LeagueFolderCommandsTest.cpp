// The main window's league-folder commands as a user meets them: the front page's playoff
// button and the way back, the All-Star folder of the Organize menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "app/ProgramStartUp.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "league/AllStarFolder.h"
#include "league/PlayoffFolder.h"
#include "rosters/LeagueSwitch.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ScriptedDesktop.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

namespace fs = std::filesystem;

// A test league "Alpha" with every scheduled game played, first in the recent list.
test::TestLeague PlayedAlpha() {
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 5});
  const fs::path alpha = test::FreshFolder("seasons") / "Alpha";
  fs::rename(league.folder, alpha);
  league.folder = alpha;
  league.leagueFolder = FolderText(alpha);
  Session s;
  LoadProgram(s);
  EXPECT_TRUE(OpenRecentLeague(s, league.leagueFolder).switched);
  test::PlayTestGames(s, league, league.scheduleGames);
  s.settings.RecentLeagues = {};
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  return league;
}

void Click(QWidget* w) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}

}  // namespace

TEST(LeagueFolderCommands, ThePlayoffButtonMakesTheFolderAndTheWayBackReturns) {
  const test::TestLeague league = PlayedAlpha();
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  ASSERT_EQ(s.league.LeagueFolder, league.leagueFolder);

  // The Play menu by season mode: a regular-season folder without its playoff folder.
  const auto menuStates = [&] {
    std::string states;
    for (const char* row : {"ScheduledPlayoffGamesMenu", "UnscheduledPlayoffGamesMenu", "TOURNAMENTGAMEMENU",
                            "LEAGUEGAME", "SCHEDULEDGAME", "CreatePlayoffFolderMenu"})
      states += window.MenuCommand(row)->isEnabled() ? '1' : '0';
    return states;
  };
  EXPECT_EQ(menuStates(), "000111");
  auto* create = window.findChild<QPushButton*>("CreatePlayoffFolderCommand");
  ASSERT_TRUE(create);
  ASSERT_TRUE(create->isVisibleTo(&window));
  EXPECT_EQ(create->text(), "Create Playoff Folder");
  desktop.Answer(true);
  create->click();
  EXPECT_EQ(desktop.asked, std::vector<QString>{kNoPlayoffModuleQuestion});
  EXPECT_TRUE(desktop.told.empty()) << desktop.told.front().toStdString();
  const std::string playoffs = PlayoffFolderFor(league.leagueFolder);
  EXPECT_EQ(s.league.LeagueFolder, playoffs);
  EXPECT_EQ(s.settings.RecentLeagues[1], playoffs);
  EXPECT_EQ(s.league.RulesRecord.PlayoffMode, 1);
  auto* mode = window.findChild<QLabel*>("SeasonModeLabel");
  ASSERT_TRUE(mode);
  EXPECT_TRUE(mode->text().contains("Playoffs")) << mode->text().toStdString();
  EXPECT_FALSE(create->isVisibleTo(&window));
  EXPECT_EQ(window.MenuCommand("SwtchToPlayoffsMenu")->text(), "S&witch To Regular Season");
  EXPECT_EQ(menuStates(), "111000");
  if (const char* shot = std::getenv("ZO_SHOT_PLAYOFFS")) {
    window.resize(1400, 900);
    window.show();
    QApplication::processEvents();
    window.grab().save(QString::fromLocal8Bit(shot));
  }

  // "Switch To Regular Season" on the front page of the playoff folder goes back.
  auto* back = window.findChild<QPushButton*>("SwitchToRegularSeasonCommand");
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->isVisibleTo(&window));
  back->click();
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
  EXPECT_EQ(s.league.RulesRecord.PlayoffMode, 0);
  EXPECT_TRUE(mode->text().contains("Regular Season")) << mode->text().toStdString();
  EXPECT_FALSE(back->isVisibleTo(&window));
  EXPECT_EQ(window.MenuCommand("SwtchToPlayoffsMenu")->text(), "S&witch To Playoffs");
  // The league has its playoff folder now: no second one from the menu.
  EXPECT_EQ(menuStates(), "000110");

  // A click on the season-mode label goes to the playoff folder that exists now, asking nothing.
  desktop.asked.clear();
  Click(mode);
  EXPECT_TRUE(desktop.asked.empty());
  EXPECT_EQ(s.league.LeagueFolder, playoffs);
  // In a playoff folder the menu offers no playoff folder of its own.
  EXPECT_EQ(menuStates(), "111000");
  EXPECT_EQ(window.MenuCommand("SwtchToPlayoffsMenu")->text(), "S&witch To Regular Season");
  EXPECT_TRUE(window.MenuCommand("SwtchToPlayoffsMenu")->isEnabled());
}

TEST(LeagueFolderCommands, TheAllStarFolderOpensFromTheOrganizeMenu) {
  const test::TestLeague league = PlayedAlpha();
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  QAction* menu = window.MenuCommand("CreateAllStarFolderMenu");
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->text(), "Create All-Star &Folder");
  ASSERT_TRUE(menu->isEnabled());
  desktop.Answer(true);
  menu->trigger();
  EXPECT_EQ(desktop.asked, std::vector<QString>{"Create An All-Star Folder?"});
  EXPECT_EQ(s.league.LeagueFolder, FolderText(league.folder / "-All-Star"));
  EXPECT_EQ(Trim(s.league.TeamTable[1].City), "East");
  EXPECT_EQ(Trim(s.league.TeamTable[2].City), "West");
  EXPECT_TRUE(window.MenuCommand("SavePlayerPhotoAssignmentsMenu")->isEnabled());
}

// In a playoff folder the All-Star folder is refused: a refusal warns, it is no failure, and
// nothing is asked.
TEST(LeagueFolderCommands, TheAllStarFolderIsRefusedInAPlayoffFolderWithAWarning) {
  const test::TestLeague league = PlayedAlpha();
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow window(s, desktop);
  window.Activate();
  desktop.Answer(true);
  window.findChild<QPushButton*>("CreatePlayoffFolderCommand")->click();
  ASSERT_EQ(s.league.RulesRecord.PlayoffMode, 1);
  desktop.asked.clear();
  QAction* menu = window.MenuCommand("CreateAllStarFolderMenu");
  ASSERT_TRUE(menu && menu->isEnabled());
  menu->trigger();
  EXPECT_TRUE(desktop.asked.empty());
  ASSERT_EQ(desktop.told, std::vector<QString>{QString::fromLatin1(kAllStarRegularSeasonOnlyMessage)});
  EXPECT_EQ(desktop.toldIcons, std::vector<ui::Desktop::Icon>{ui::Desktop::Icon::Warning});
  EXPECT_EQ(s.league.LeagueFolder, PlayoffFolderFor(league.leagueFolder));
}
