// The play analysis window on a test league: opened from the main window's "Play Analysis",
// its grids filled, choices passed to the model, a drag in the defenders' list, and the game
// put back when it closes. With ZO_SCREENSHOT_DIR set, the window is saved there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "rosters/TeamTableLoad.h"
#include "support/HeadlessGame.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/game/PlayAnalysisWindow.h"

namespace zo::test {
namespace {

using ui::PlayAnalysisWindow;

void Shot(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

void Press(QListWidget* list, int row, QEvent::Type type) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QMouseEvent e(type, QPointF(at), list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(list->viewport(), &e);
}

// The test league lists some starters first at two positions: each position takes the first
// player not already on the court, chosen in the window's lists.
void ChooseValidLineups(PlayAnalysisWindow& w, Session& s) {
  for (int side = 1; side <= 2; ++side)
    for (int k = 2; k <= 5; ++k) {
      const auto& lineup = s.game.Side(side).OnCourtLineups;
      const auto used = [&](int slot) {
        for (int j = 1; j < k; ++j)
          if (lineup[static_cast<std::size_t>(j)] == slot) return true;
        return false;
      };
      if (!used(lineup[static_cast<std::size_t>(k)])) continue;
      auto* list = w.findChild<QComboBox*>(QStringLiteral("%1PlayerList(%2)").arg(side == 1 ? "Offense" : "Defense").arg(k));
      for (int e = 1; e < list->count(); ++e)
        if (!used(w.Model().PlayerSlotAt(side, k, e))) {
          emit list->activated(e);
          break;
        }
    }
}

TEST(PlayAnalysisWindow, ShowsTheOddsAndPassesChoicesToTheModel) {
  HeadlessGames games{TestLeagueOptions{}};
  Session& s = games.session();
  const Game before = s.game;
  PlayAnalysisWindow w(s);
  w.show();
  QApplication::processEvents();
  ChooseValidLineups(w, s);

  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Play Analysis");
  auto* grid = w.findChild<QTableWidget*>("ResultGrid");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "     Shoot");
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(grid->item(r, 0)->text().toStdString(), s.league.PositionAbbreviations[static_cast<std::size_t>(r + 1)]);
    EXPECT_TRUE(grid->item(r, 3)->text().startsWith('.')) << grid->item(r, 3)->text().toStdString();
  }
  EXPECT_FALSE(w.findChild<QLabel*>("LineupWarningLabel")->isVisible());
  EXPECT_EQ(w.findChild<QComboBox*>("TiredList(3)")->count(), 101);
  EXPECT_EQ(w.findChild<QComboBox*>("OpenList(2)")->itemText(4), "Ball");
  EXPECT_EQ(w.findChild<QLabel*>("TeamLabel(1)")->text().toStdString(), Trim(s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[1])].City));
  Shot(&w, "play-analysis");

  // The dash line at a defensive position: both grids dashed and the warning shown.
  auto* defender = w.findChild<QComboBox*>("DefensePlayerList(3)");
  defender->setCurrentIndex(0);
  emit defender->activated(0);
  EXPECT_TRUE(w.findChild<QLabel*>("LineupWarningLabel")->isVisible());
  EXPECT_EQ(w.findChild<QLabel*>("LineupWarningLabel")->text(), " Invalid Lineups! ");
  EXPECT_TRUE(grid->item(0, 2)->text().startsWith("-----"));
  Shot(&w, "play-analysis-invalid");
  emit defender->activated(1);
  EXPECT_FALSE(w.findChild<QLabel*>("LineupWarningLabel")->isVisible());

  // The Drive view of a player set up inside shows dashes beside his position.
  auto* location = w.findChild<QComboBox*>("LocationList(1)");
  emit location->activated(0);
  emit w.findChild<QTabBar*>("PlayTab")->tabBarClicked(4);
  EXPECT_EQ(w.Model().View(), kViewDrive);
  EXPECT_TRUE(grid->item(0, 1)->text().startsWith("-----"));

  // A drag in the defenders' list from row 2 to row 4.
  auto* defenders = w.findChild<QListWidget*>("DefenseMatchupList");
  Press(defenders, 1, QEvent::MouseButtonPress);
  Press(defenders, 3, QEvent::MouseButtonRelease);
  EXPECT_TRUE(defenders->item(1)->text().startsWith('*'));
  EXPECT_TRUE(defenders->item(3)->text().startsWith('*'));
  EXPECT_FALSE(defenders->item(0)->text().startsWith('*'));
  w.findChild<QPushButton*>("MatchByPositionCommand")->click();
  EXPECT_FALSE(defenders->item(1)->text().startsWith('*'));

  // The coverage grid's click cycles the coverage it shows.
  auto* defGrid = w.findChild<QTableWidget*>("DefGrid");
  EXPECT_EQ(defGrid->item(0, 0)->text(), "Normal");
  emit defGrid->cellClicked(0, 0);
  EXPECT_EQ(defGrid->item(0, 0)->text(), "Tight");
  Shot(&w, "play-analysis-drive");

  w.findChild<QPushButton*>("ExitCommand")->click();
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(s.game == before);
}

TEST(PlayAnalysisWindow, DuringAGameSessionOnlyExitIsOffered) {
  HeadlessGames games{TestLeagueOptions{}};
  Session& s = games.session();
  s.game.GameSessionOpen = true;
  const Game before = s.game;
  PlayAnalysisWindow w(s);
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.findChild<QComboBox*>("OffenseTeamList")->isEnabled());
  EXPECT_FALSE(w.findChild<QPushButton*>("NewCourtSetupCommand")->isEnabled());
  EXPECT_FALSE(w.findChild<QTableWidget*>("DefGrid")->isEnabled());
  EXPECT_TRUE(w.findChild<QPushButton*>("ExitCommand")->isEnabled());
  w.findChild<QPushButton*>("ExitCommand")->click();
  EXPECT_TRUE(s.game == before);
}

TEST(PlayAnalysisWindow, TheMainWindowsPlayAnalysisShowsItModally) {
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague built = BuildTestLeague({.teams = 4});
  OpenTestLeague(s, built);
  LoadTeams(s.league);
  s.settings.RecentLeagues[1] = built.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  main.show();
  main.Activate();
  const Game before = s.game;
  int seen = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->objectName() != "ZoPlayAnalysis") return;
    ++seen;
    EXPECT_EQ(modal->findChild<QComboBox*>("OffenseTeamList")->count(), 4);
    modal->findChild<QPushButton*>("ExitCommand")->click();
  });
  poll.start(20);
  QAction* command = main.MenuCommand("PlayAnalysisMenu");
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(command->isEnabled());
  command->trigger();
  command->trigger();  // made once: the second showing finds the same window
  EXPECT_EQ(seen, 2);
  EXPECT_TRUE(s.game == before);
  EXPECT_EQ(main.findChildren<PlayAnalysisWindow*>().size(), 1u);
}

}  // namespace
}  // namespace zo::test
