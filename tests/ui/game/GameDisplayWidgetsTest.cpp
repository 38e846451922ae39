// The game screen's scoreboard, information tabs and box-score panels over a watched game:
// what they show is what the display models give. With ZO_SCREENSHOT_DIR set, pictures of the
// scoreboard, every tab and both panels are saved there to be looked at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"
#include "game/BoxScorePanel.h"
#include "game/GameDisplay.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameBoxPanels.h"
#include "ui/game/GameInfoTabs.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

void Save(QWidget* w, const QString& name) {
  const QByteArray dir = qgetenv("ZO_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(GameDisplayWidgets, AWatchedGameShowsTheModels) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(11, "C", "C");
  SettingsRecord& set = s.settings.SettingsRecord;
  QuietGameSettings(set);
  set.CourtSize = 0;
  set.NameLength[0] = 12;
  set.RosterGridFatigueHalf = set.RosterGridMinutesHalf = set.RosterGridFieldGoalsHalf = 1;
  set.RosterGridFreeThrowsHalf = set.RosterGridReboundsHalf = set.RosterGridPointsHalf = 1;
  set.RosterAdditionalStats = 2;
  s.league.RulesRecord.MinutesPerPeriod = 3;
  auto* screen = new GameScreen(s, desktop);
  screen->resize(1280, 960);
  screen->pacer().SetTimeScale(0);
  QTimer starter;
  ClickStartWhenShown(starter, *screen);
  screen->show();
  ASSERT_TRUE(WaitFor([&s] { return s.game.GameOver; }, 120000));

  auto* board = screen->findChild<ui::GameScoreboard*>("ScoreBoardPicture");
  ASSERT_NE(board, nullptr);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(board->NameLabel(side)->text().toStdString(), ScoreboardTeamName(s, side));
    EXPECT_EQ(board->PointsLabel(side)->text().toInt(), s.game.Side(side).GameScores);
  }
  EXPECT_EQ(board->ClockLabel()->text().toStdString(), ScoreboardClockText(s.game.GameClock, s.league.RulesRecord.DisplayTenths == 1));
  Save(board, "scoreboard");

  auto* tabs = screen->findChild<ui::GameInfoTabs*>("GamescreenTab");
  ASSERT_NE(tabs, nullptr);
  const StatsTabModel stats = BuildStatsTab(s);
  EXPECT_EQ(tabs->StatsGrid()->item(1, 0)->text().toStdString(), stats.cells[1][2]);
  EXPECT_EQ(tabs->StatsGrid()->item(1, 2)->text().toStdString(), stats.cells[2][2]);
  EXPECT_EQ(tabs->TeamsGrid(2)->item(11, 1)->text().toStdString(), BuildTeamsTab(s, 2).values[11]);
  EXPECT_EQ(tabs->OffenseList()->count(), 5);
  const char* names[] = {"tab-teams", "tab-players", "tab-stats", "tab-match", "tab-ticker"};
  for (int tab = 0; tab < kGameScreenTabs; ++tab) {
    tabs->tabBar()->setCurrentIndex(tab);  // as a click: the setting keeps it
    EXPECT_EQ(s.settings.SettingsRecord.GameScreenTab, tab);
    Save(tabs, names[tab]);
  }

  // A human coach's defence shows the matchup frame.
  s.game.GameState = "DEFENSE";
  s.game.Side(s.game.DefenseSide).CoachTypes = "H";
  tabs->Show(s);
  tabs->tabBar()->setCurrentIndex(3);
  EXPECT_FALSE(tabs->MatchFrame()->isHidden());
  EXPECT_EQ(tabs->DefenseList()->item(0)->text().toStdString(), BuildMatchTab(s).defense[1]);
  Save(tabs, "tab-match-human");
  // "Match By Position" undoes a switch and redraws the list.
  s.game.Side(s.game.DefenseSide).DefensiveMatchups = {0, 3, 2, 1, 4, 5};
  tabs->Show(s);
  EXPECT_TRUE(tabs->DefenseList()->item(0)->text().startsWith("*"));
  tabs->MatchFrame()->findChild<QPushButton*>("MatchByPositionCommand")->click();
  EXPECT_FALSE(tabs->DefenseList()->item(0)->text().startsWith("*"));

  for (int side = 1; side <= 2; ++side) {
    auto* panel = screen->findChild<ui::GameBoxPanel*>(QString("GameGrid%1").arg(side));
    ASSERT_NE(panel, nullptr);
    const BoxPanel& box = panel->Panel();
    ASSERT_GT(box.totalRow, 7);
    ASSERT_LT(box.totalRow, panel->rowCount());
    EXPECT_TRUE(panel->item(box.totalRow, 0)->text().endsWith(QString::number(s.game.Side(side).GameScores)));
    EXPECT_TRUE(panel->item(0, 0)->text().contains(QString::fromStdString(Trim(SideTeam(s, side).City).substr(0, 5))));
    Save(panel, QString("box-%1").arg(side));
  }
  Save(screen, "game-screen");
  // A league of halves greys the zoom items of the third and fourth periods.
  s.league.RulesRecord.PeriodsPerGame = 2;
  screen->RefreshGameScreen(s);
  EXPECT_FALSE(screen->findChild<QAction*>("ZoomMenu10")->isEnabled());
  EXPECT_TRUE(screen->findChild<QAction*>("ZoomMenu4")->isEnabled());
  delete screen;
}

TEST(GameDisplayWidgets, ThePointsStayClearOfTheClockOnBothCourtsBoards) {
  // The half court's board is about 6.4 times as wide as high, the full court's about 9.6.
  for (const QSize size : {QSize(640, 100), QSize(924, 96), QSize(1400, 140)}) {
    SCOPED_TRACE(size.width());
    ui::GameScoreboard board;
    board.resize(size);
    board.show();
    QApplication::processEvents();
    const QRect clock = board.ClockLabel()->geometry();
    for (int side = 1; side <= 2; ++side) {
      const QRect points = board.PointsLabel(side)->geometry();
      EXPECT_FALSE(points.intersects(clock)) << side;
      EXPECT_FALSE(points.intersects(board.NameLabel(side)->geometry())) << side;
      EXPECT_GE(points.left(), 0);
      EXPECT_LE(points.right(), size.width());
    }
  }
}

TEST(GameDisplayWidgets, FontsAndPicturesFallBack) {
  const QFont fallback("Sans Serif");
  EXPECT_EQ(ui::InstalledFontFamily("No Such Font At All", fallback), fallback.family());
  EXPECT_EQ(ui::InstalledFontFamily("", fallback), fallback.family());
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const std::string dir = temp.path().toStdString();
  QFile junk(QString::fromStdString(dir + "/logo.jpg"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("this is not a picture at all");
  junk.close();
  EXPECT_TRUE(ui::ReadPictureFile(dir + "/logo.jpg").isNull());
  EXPECT_TRUE(ui::ReadPictureFile(dir + "/missing.jpg").isNull());
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(dir + "/good.png")));
  EXPECT_FALSE(ui::ReadPictureFile(dir + "/good.png").isNull());
}

}  // namespace
}  // namespace zo::test
