// The per-play autosave of a game watched on the game screen, written on the writer thread:
// closed in the second period, the saves after the last play and before it are whole on disk
// and read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <filesystem>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "season/SavedGame.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"

namespace zo::test {
namespace {

using zo::ui::GameScreen;

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(GameScreenAutosave, AWatchedGameClosedInTheSecondPeriodLeavesItsSavesWhole) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(21, "C", "C");
  QuietGameSettings(s.settings.SettingsRecord);
  StillCourts(s.settings.SettingsRecord);
  const std::string services = s.services.SaveGameInProgress.target_type().name();
  QPointer<GameScreen> screen = new GameScreen(s, desktop);
  DeleteScreenWhenLeaving leaving{screen};
  screen->setAttribute(Qt::WA_DeleteOnClose);
  screen->pacer().SetTimeScale(0);
  EXPECT_NE(std::string(s.services.SaveGameInProgress.target_type().name()), services);  // the screen's own
  int eventsAtClose = 0, eventsInPeriod1 = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (screen.isNull() || eventsAtClose > 0) return;
    if (s.game.Period == 1) eventsInPeriod1 = s.game.GameEventCount;
    if (screen->StartButtonShown()) screen->PauseButton()->click();
    else if (s.game.Period == 2 && s.game.GameEventCount > eventsInPeriod1 + 10) {
      eventsAtClose = s.game.GameEventCount;
      desktop.Answer(true);
      screen->close();
    }
  });
  closer.start(2);
  screen->show();
  ASSERT_TRUE(WaitFor([&screen] { return screen.isNull(); }, 120000));
  ASSERT_GT(eventsAtClose, 0);
  EXPECT_EQ(std::string(s.services.SaveGameInProgress.target_type().name()), services);  // given back

  const std::string folder = games.league().leagueFolder;
  const std::vector<std::string> saved = ListSavedGames(folder);
  // The period's own save ("... Q2 1200") is made when its first play starts on a full clock.
  std::string afterPlay, previousPlay;
  std::vector<std::string> toRead;
  for (const std::string& name : saved) {
    if (name.ends_with(" Previous Play.HAL")) previousPlay = name;
    else if (name.find(" at ") != std::string::npos) afterPlay = name;
    else ASSERT_TRUE(name.ends_with(" Q2 1200.HAL")) << name;
    toRead.push_back(name);
  }
  ASSERT_FALSE(afterPlay.empty()) << testing::PrintToString(saved);
  ASSERT_FALSE(previousPlay.empty()) << testing::PrintToString(saved);
  for (const auto& e : std::filesystem::directory_iterator(folder))
    EXPECT_FALSE(e.path().filename().string().ends_with("~")) << e.path();

  for (const std::string& name : toRead) {
    SCOPED_TRACE(name);
    for (const char* ending : {".Ha2", ".Ha3"})
      EXPECT_TRUE(std::filesystem::exists(folder + SavedGameCompanionName(name, ending)));
    const SavedGameReadResult read = ReadSavedGame(s, name);
    ASSERT_TRUE(read.Read) << read.Message;
    EXPECT_TRUE(read.TalliesRead);
    EXPECT_EQ(s.game.Period, 2);
    if (!name.ends_with(" Q2 1200.HAL")) {
      EXPECT_GT(s.game.GameEventCount, eventsInPeriod1);
    }
  }
  // The save on closing holds the game as the engine left it, after the play under way.
  ASSERT_TRUE(ReadSavedGame(s, afterPlay).Read);
  EXPECT_GE(s.game.GameEventCount, eventsAtClose);
}

}  // namespace
}  // namespace zo::test
