// A side's name on the game screen opens that side's team on the roster window, from the
// game's own block: nothing is loaded and nothing is saved; a refused click beeps.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <filesystem>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/GameScreen.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"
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

  QLabel* name = board->NameLabel(2);
  ASSERT_NE(name, nullptr);
  const auto clickName = [name] {
    const QPointF at(2, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, at, name->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(name, &release);
  };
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
  clickName();
  EXPECT_TRUE(shown);
  EXPECT_EQ(desktop.beeps, 0);
  EXPECT_EQ(LeagueFileBytes(games.league(), "ZOPLAYER"), players);

  // A pending defense call, and the other coach's side or turn in an internet game, beep and
  // open nothing (a window that did open is closed, so the test goes on).
  const struct {
    const char* state;
    int localSide, promptedSide;
  } refused[] = {{"DEFENSE-CALL", 0, 0}, {"OFFENSE", 1, 1}, {"OFFENSE", 2, 1}};
  for (const auto& c : refused) {
    s.game.GameState = c.state;
    s.game.LocalSide = static_cast<std::int16_t>(c.localSide);
    s.game.PromptedSide = static_cast<std::int16_t>(c.promptedSide);
    const int beeps = desktop.beeps;
    shown = false;
    QTimer::singleShot(0, [&shown] {
      if (auto* w = qobject_cast<ui::RosterWindow*>(QApplication::activeModalWidget())) {
        shown = true;
        w->OkButton()->click();
      }
    });
    clickName();
    QApplication::processEvents();
    EXPECT_FALSE(shown) << c.state << " " << c.localSide;
    EXPECT_EQ(desktop.beeps, beeps + 1) << c.state << " " << c.localSide;
  }
  s.game.LocalSide = 0;
  delete screen;
}


// "Modify Team" on a roster opened from the game: once the team editor closes, the game screen
// shows the home team's court as the team now names it.
TEST(GameScreenRoster, ModifyTeamDuringTheGameReloadsTheCourtPicture) {
  HeadlessGames games{TestLeagueOptions{}};
  ScriptedDesktop desktop;
  Session& s = games.Prepare(5, "H", "H");
  QuietGameSettings(s.settings.SettingsRecord);
  s.settings.SettingsRecord.PositionTipMarker = 99;
  s.settings.SettingsRecord.ModifyTeamTipMarker = 99;
  s.settings.SettingsRecord.CourtSize = 0;
  QPointer<ui::GameScreen> screen = ui::GameScreen::Open(s, desktop);
  ASSERT_TRUE(WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  auto* picture = screen->findChild<QLabel*>("CourtPicture");
  ASSERT_NE(picture, nullptr);
  const auto centreColour = [picture] {
    const QImage image = picture->pixmap().toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
  };
  ASSERT_NE(centreColour(), QColor(Qt::red));

  // The team's court becomes a red picture while the game is on.
  std::filesystem::create_directories(s.settings.CourtsFolder);
  QImage red(300, 200, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString((std::filesystem::path(s.settings.CourtsFolder) / "RedHalfCourt.png").string())));
  TeamRecord& home = s.league.TeamTable[static_cast<std::size_t>(s.SideTeams[2])];
  home.HalfCourtFile = "RedHalfCourt.png";
  home.CourtImageMarker = 11;

  int editorShown = 0;
  bool triedModify = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&editorShown, &triedModify] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* editor = qobject_cast<ui::TeamEditorWindow*>(modal)) {
      ++editorShown;
      editor->reject();
    } else if (auto* roster = qobject_cast<ui::RosterWindow*>(modal)) {
      // Once through "Modify Team"; a roster that cannot open it is closed (the count says so).
      auto* modify = roster->findChild<QPushButton*>("ModifyTeamCommand");
      if (editorShown == 0 && modify != nullptr && modify->isEnabled() && !triedModify) {
        triedModify = true;
        // Clicked from the event loop: the editor's own loop must let this poll run again.
        QTimer::singleShot(0, modify, &QPushButton::click);
      } else {
        roster->OkButton()->click();
      }
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
      other->done(QDialog::Rejected);
    }
  });
  poll.start();
  auto* board = screen->findChild<ui::GameScoreboard*>("ScoreBoardPicture");
  ASSERT_NE(board, nullptr);
  const QPointF at(2, 2);
  QMouseEvent release(QEvent::MouseButtonRelease, at, board->NameLabel(2)->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(board->NameLabel(2), &release);
  poll.stop();
  EXPECT_EQ(editorShown, 1);
  EXPECT_EQ(centreColour(), QColor(Qt::red));
  desktop.Answer(true);
  screen->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace zo::test
