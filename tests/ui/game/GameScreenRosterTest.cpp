// A side's name on the game screen opens that side's team on the roster window, from the
// game's own block: nothing is loaded and nothing is saved.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreen.h"
#include "ui/teams/RosterWindow.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

TEST(GameScreenRoster, ASidesNameOpensItsBlockAndNothingIsSaved) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(5, "H", "H");
  QuietGameSettings(s.settings.SettingsRecord);
  s.settings.SettingsRecord.PositionTipMarker = 99;
  s.settings.SettingsRecord.ModifyTeamTipMarker = 99;
  s.Rosters[2][1].LastName = "Home In Game";
  const std::string players = LeagueFileBytes(games.league(), "ZOPLAYER");
  auto* screen = new ui::GameScreen(s, desktop);
  screen->resize(1280, 960);
  screen->show();
  ui::GameScoreboard* board = nullptr;
  QElapsedTimer t;
  t.start();
  while ((board = screen->findChild<ui::GameScoreboard*>("ScoreBoardPicture")) == nullptr && t.elapsed() < 10000)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_NE(board, nullptr);

  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<ui::RosterWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) return;
    shown = true;
    EXPECT_EQ(w->roster().side(), 2);
    EXPECT_TRUE(w->roster().fromGameScreen());
    EXPECT_FALSE(w->TeamList()->isEnabled());
    bool named = false;
    for (int r = 0; r < w->Grid()->model()->rowCount(); ++r)
      named |= w->Grid()->model()->index(r, 2).data().toString().startsWith("Home In Game");
    EXPECT_TRUE(named);
    w->OkButton()->click();
  });
  emit board->teamClicked(2);
  EXPECT_TRUE(shown);
  EXPECT_EQ(LeagueFileBytes(games.league(), "ZOPLAYER"), players);
  delete screen;
}

}  // namespace
}  // namespace zo::test
