// From the front page's upcoming-games grid through the game preview to the game screen, on a
// test league: "Play Now!" opens the game screen at the tip, "Cancel" changes nothing and a
// game whose teams are not decided yet is refused. A saved game reopens on the game screen.
#include <gtest/gtest.h>
#include <algorithm>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "ScriptedDesktop.h"
#include "app/GameLaunch.h"
#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "engine/GameInit.h"
#include "season/GameBox.h"
#include "data/Schedule.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/UpcomingGamePreview.h"
#include "season/SavedGame.h"
#include "data/LeagueLoad.h"
#include <QFrame>
#include <QAbstractButton>
#include <QListWidget>
#include "ui/game/GameScreen.h"
#include "ui/game/ScreenPlay.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::MainWindow> window;
  explicit Fixture(int openingScreen = 0) {
    window = std::make_unique<ui::MainWindow>(session, desktop);
    // The test league becomes the active league (entry 1 of the recent leagues).
    const test::TestLeague built = test::BuildTestLeague({.teams = 4});
    test::OpenTestLeague(session, built);
    session.settings.RecentLeagues[1] = built.leagueFolder;
    SaveRecentLeagues(session.settings, session.league);
    SettingsRecord& set = session.settings.SettingsRecord;
    test::QuietGameSettings(set);
    test::StillCourts(set);
    set.OpeningScreen = static_cast<std::uint8_t>(openingScreen);
    // This edition's seasons were offered before: only the opening screen opens.
    set.SeasonInstallEdition = static_cast<std::uint8_t>(session.settings.EditionYear - 1921);
    window->show();
    session.app.RebuildNews = true;
    window->Activate();
  }
  QTableWidget* Grid() const { return window->findChild<QTableWidget*>("UpcomingGamesGrid"); }
};

// Presses a button of the preview once it is up, and keeps its captions.
struct PreviewAnswer {
  QString team1, team2, arena, title;
  void Press(const char* button) {
    QTimer::singleShot(50, [this, button] {
      auto* w = qobject_cast<ui::UpcomingGamePreview*>(QApplication::activeModalWidget());
      if (!w) return;
      title = w->windowTitle();
      team1 = w->findChild<QLabel*>("TeamLabel1")->text();
      team2 = w->findChild<QLabel*>("TeamLabel2")->text();
      arena = w->findChild<QLabel*>("ArenaLabel")->text();
      if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(dir + "/preview.png");
      w->findChild<QPushButton*>(button)->click();
    });
  }
};

}  // namespace

// With the scheduled-games window as the opening screen, the first paint opens it once.
TEST(UpcomingGame, TheScheduledGamesWindowCanBeTheOpeningScreen) {
  QString seen;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      seen = w->objectName();
      w->hide();
    }
  });
  closer.start(50);
  Fixture f(1);
  QElapsedTimer t;
  t.start();
  while (seen.isEmpty() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  closer.stop();
  EXPECT_EQ(seen, "ZOAUTOPLAY");
  f.session.app.RebuildNews = true;
  f.window->PaintNews();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "once per run";
}

TEST(UpcomingGame, PlayNowGoesFromThePreviewToTheGameScreen) {
  Fixture f;
  QTableWidget* grid = f.Grid();
  ASSERT_TRUE(grid);
  ASSERT_GE(grid->rowCount(), 2);
  const int index = f.session.frontPage.UpcomingGameRows.at(1);
  const ScheduleGameRecord game = f.session.league.ScheduleTable.at(static_cast<std::size_t>(index));

  PreviewAnswer answer;
  answer.Press("PlayNowCommand");
  // The game preferences come up next: OK keeps the coaches "Play Now!" chose.
  bool preferencesShown = false;
  QTimer preferences;
  QObject::connect(&preferences, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != "ZOGAMEsetup") return;
    preferencesShown = true;
    w->findChild<QPushButton*>("Command1")->click();
  });
  preferences.start(50);
  emit grid->cellClicked(1, 0);
  preferences.stop();
  EXPECT_TRUE(preferencesShown);
  EXPECT_EQ(f.session.game.Side(1).CoachTypes, "H");
  EXPECT_EQ(f.session.game.Side(2).CoachTypes, "H");

  EXPECT_EQ(answer.title, "Game Preview");
  EXPECT_EQ(answer.team1.toStdString(), Trim(f.session.league.TeamTable.at(game.Teams[0]).City));
  EXPECT_EQ(answer.team2.toStdString(), Trim(f.session.league.TeamTable.at(game.Teams[1]).City));
  QPointer<ui::GameScreen> screen = f.window->findChild<ui::GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  // The screen opens in steps; the coached game starts once it is complete.
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  EXPECT_TRUE(screen->isVisible());
  EXPECT_TRUE(f.session.game.GameSessionOpen);
  EXPECT_TRUE(f.session.game.ScheduledGame);
  EXPECT_EQ(f.session.SideTeams[1], game.Teams[0]);
  EXPECT_EQ(f.session.SideTeams[2], game.Teams[1]);
  EXPECT_EQ(f.session.game.GameState, "JUMPBALL-1");
  EXPECT_EQ(screen->Prompt(), "Click 'Continue' To Begin Game.");
  // The main window refuses work while the game is open.
  EXPECT_FALSE(f.window->MenuCommand("SETUP")->isEnabled());
  EXPECT_FALSE(f.window->BarButton(15)->isEnabled());
  if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
    screen->resize(1200, 900);
    QApplication::processEvents();
    screen->grab().save(dir + "/gamescreen.png");
    f.window->grab().save(dir + "/mainwindow.png");
  }
  screen->pacer().SetTimeScale(0);
  f.desktop.answers = {true};  // leave the game
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  // Once it has gone the front page is painted again, and later runs may paint it too.
  EXPECT_FALSE(screen);
  EXPECT_EQ(f.session.app.SkipNewsPaint, 0);
  EXPECT_FALSE(f.session.app.RebuildNews) << "rebuilt and painted";
}

TEST(UpcomingGame, CancelLeavesTheGameAloneAndUndecidedTeamsAreRefused) {
  Fixture f;
  QTableWidget* grid = f.Grid();
  ASSERT_GE(grid->rowCount(), 2);
  PreviewAnswer answer;
  answer.Press("OkCommand");
  emit grid->cellClicked(1, 0);
  EXPECT_EQ(answer.title, "Game Preview");
  EXPECT_FALSE(f.session.game.GameSessionOpen);
  EXPECT_EQ(f.window->findChild<ui::GameScreen*>("ZoGameScreen"), nullptr);
  EXPECT_TRUE(f.window->MenuCommand("SETUP")->isEnabled());

  // The heading row does nothing.
  emit grid->cellClicked(0, 0);
  EXPECT_TRUE(f.desktop.told.empty());

  const int index = f.session.frontPage.UpcomingGameRows.at(1);
  f.session.league.ScheduleTable.at(static_cast<std::size_t>(index)).Teams[1] = 999;
  emit grid->cellClicked(1, 0);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Teams not selected for this game! Use Organize\\Schedule to select teams.");
  EXPECT_FALSE(f.session.game.GameSessionOpen);
}

TEST(ResumeSavedGame, TheChooserReopensTheSavedGameOnTheGameScreen) {
  Fixture f;
  ASSERT_GE(f.session.frontPage.UpcomingGameRows.size(), 2u);
  const int index = f.session.frontPage.UpcomingGameRows.at(1);
  // A game set up from the schedule and saved before its tip, then left.
  SetUpPlayNow(f.session, index);
  StartGame(f.session);
  ASSERT_TRUE(SaveGameBox(f.session, "resume.HAL", BoxSaveStamp{"11-20-2025", "2025 Edition"}).Saved);
  const std::array<int, 4> sides = f.session.SideTeams;
  f.session.game.GameSessionOpen = false;
  f.session.SideTeams = {};

  // The program's own chooser makes the command available; a test puts its choice in.
  f.window->Activate();
  EXPECT_TRUE(f.window->MenuCommand("RESUMEGAMEMENU")->isEnabled());
  int chosen = 0;
  f.window->SetResumeChooser([&] {
    ++chosen;
    return std::string("resume.HAL");
  });
  ASSERT_TRUE(f.window->MenuCommand("RESUMEGAMEMENU")->isEnabled());
  // The game preferences come before the game goes on.
  bool preferencesShown = false;
  QTimer preferences;
  QObject::connect(&preferences, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w->objectName() != "ZOGAMEsetup") return;
    preferencesShown = true;
    w->findChild<QPushButton*>("Command1")->click();
  });
  preferences.start(20);
  f.window->MenuCommand("RESUMEGAMEMENU")->trigger();
  preferences.stop();
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(preferencesShown);
  QPointer<ui::GameScreen> screen = f.window->findChild<ui::GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  // The screen opens in steps; the coached game starts once it is complete.
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  EXPECT_TRUE(screen->isVisible());
  EXPECT_TRUE(f.session.game.GameSessionOpen);
  EXPECT_TRUE(f.session.app.GameResumed);
  EXPECT_EQ(f.session.SideTeams[1], sides[1]);
  EXPECT_EQ(f.session.SideTeams[2], sides[2]);
  EXPECT_FALSE(f.window->MenuCommand("RESUMEGAMEMENU")->isEnabled());
  screen->pacer().SetTimeScale(0);
  f.desktop.answers = {true};
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  // Once it has gone the front page is painted again, and later runs may paint it too.
  EXPECT_FALSE(screen);
  EXPECT_EQ(f.session.app.SkipNewsPaint, 0);
  EXPECT_FALSE(f.session.app.RebuildNews) << "rebuilt and painted";
}

namespace {

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Answers the modal windows of the play-now and resume paths as a user would: the preview's
// "Play Now!", the preferences (with the computer coaching both sides when `computerCoaches`),
// and the resume chooser's double click on the save made after the last play.
struct ModalAnswers {
  QTimer timer;
  bool computerCoaches = false;
  int previews = 0, preferences = 0, choosers = 0;
  QStringList listed;
  ModalAnswers() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (w->objectName() == "ZOGAMEsetup") {
        ++preferences;
        if (computerCoaches)
          for (const char* name : {"ComputerOption(1)", "ComputerOption(2)"})
            if (auto* b = w->findChild<QAbstractButton*>(name)) b->click();
        w->findChild<QPushButton*>("Command1")->click();
      } else if (auto* preview = qobject_cast<ui::UpcomingGamePreview*>(w)) {
        ++previews;
        preview->findChild<QPushButton*>("PlayNowCommand")->click();
      } else if (w->objectName() == "ZORESUMECHOICES") {
        ++choosers;
        if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
          w->grab().save(dir + "/resume-chooser.png");
        auto* list = w->findChild<QListWidget*>("List1");
        listed.clear();
        QListWidgetItem* chosen = nullptr;
        for (int row = 0; row < list->count(); ++row) {
          listed << list->item(row)->text();
          if (list->item(row)->text().contains(" at ")) chosen = list->item(row);
        }
        if (chosen) emit list->itemDoubleClicked(chosen);
        else w->findChild<QPushButton*>("CancelCommand")->click();
      }
    });
    timer.start(20);
  }
};

}  // namespace

// As a new user would: a game of the schedule started from the front page, closed in the
// second period (it is saved), resumed from the Play menu and played to its end counts once.
TEST(ResumeSavedGame, AGameClosedPartWayIsResumedFromThePlayMenuFinishedAndCountedOnce) {
  Fixture f;
  QTableWidget* grid = f.Grid();
  ASSERT_TRUE(grid);
  ASSERT_GE(f.session.frontPage.UpcomingGameRows.size(), 2u);
  const int index = f.session.frontPage.UpcomingGameRows.at(1);
  League& league = f.session.league;
  const ScheduleGameRecord game = league.ScheduleTable.at(static_cast<std::size_t>(index));
  const int scoresBefore = league.ScoresCount;
  const auto decided = [&](int team) {
    const TeamRecord& t = league.TeamTable.at(static_cast<std::size_t>(team));
    return t.Wins + t.Losses;
  };
  const int visitorBefore = decided(game.Teams[0]), homeBefore = decided(game.Teams[1]);

  ModalAnswers answers;
  emit grid->cellClicked(1, 0);
  EXPECT_EQ(answers.previews, 1);
  EXPECT_EQ(answers.preferences, 1);
  QPointer<ui::GameScreen> screen = f.window->findChild<ui::GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  // The coach lets the computer choose each call (CPU) into the second period, then leaves.
  for (int i = 0; i < 40 && !(f.session.game.Period >= 2 && f.session.game.GameEventCount > 20); ++i)
    zo::test::PlayHumanSideByTheComputersChoices(*screen, f.session, 25);
  ASSERT_GE(f.session.game.Period, 2);
  const int eventsAtClose = f.session.game.GameEventCount;
  // The save keeps the replay list's lines of the plays so far.
  const std::vector<std::string> replayAtClose = screen->ReplayListLines();
  EXPECT_FALSE(replayAtClose.empty());
  f.desktop.Answer(true);  // leave the game
  screen->close();
  ASSERT_TRUE(WaitFor([&] { return screen.isNull(); }, 60000));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f.session.game.GameSessionOpen);
  EXPECT_EQ(league.ScoresCount, scoresBefore);
  EXPECT_NE(Trim(league.ScheduleTable.at(static_cast<std::size_t>(index)).Status), "P");

  // Resume Saved Game: the chooser lists the saves, the preferences come, the game goes on.
  f.window->Activate();
  answers.computerCoaches = true;  // the computer finishes the game, watched
  QAction* resume = f.window->MenuCommand("RESUMEGAMEMENU");
  ASSERT_TRUE(resume->isEnabled());
  resume->trigger();
  EXPECT_EQ(answers.choosers, 1);
  EXPECT_EQ(answers.preferences, 2);
  EXPECT_FALSE(answers.listed.isEmpty());
  screen = f.window->findChild<ui::GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  ASSERT_TRUE(zo::test::WaitUntilReady(*screen));
  screen->pacer().SetTimeScale(0);
  EXPECT_TRUE(f.session.app.GameResumed);
  EXPECT_GE(f.session.game.Period, 2);
  EXPECT_GE(f.session.game.GameEventCount, eventsAtClose);
  // The resumed screen's replay list goes on from the saved lines.
  const std::vector<std::string> replayResumed = screen->ReplayListLines();
  EXPECT_GE(replayResumed.size(), replayAtClose.size());
  if (replayResumed.size() >= replayAtClose.size()) {
    EXPECT_TRUE(std::equal(replayAtClose.begin(), replayAtClose.end(), replayResumed.begin()));
  }
  QTimer starter;
  zo::test::ClickStartWhenShown(starter, *screen);
  ASSERT_TRUE(WaitFor(
      [&] { return screen.isNull() || (f.session.game.GameOver && f.session.game.GameResultsProcessed && !screen->EngineRunning()); },
      120000));
  starter.stop();
  // The game's end puts its screen away: the front page shows the result then, not only once
  // the screen is closed (nothing hands the main window the focus here).
  if (!screen.isNull()) {
    QApplication::processEvents();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(f.session.app.RebuildNews) << "rebuilt and painted when the game ended";
    const std::vector<int>& upcoming = f.session.frontPage.UpcomingGameRows;
    EXPECT_EQ(std::find(upcoming.begin(), upcoming.end(), index), upcoming.end()) << "the game is no longer upcoming";
    f.desktop.Answer(true);
    screen->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();

  // Counted once: one result more, the schedule entry played, each team one game more, and
  // no saved game is left to resume a second time.
  EXPECT_EQ(league.ScoresCount, scoresBefore + 1);
  EXPECT_EQ(Trim(league.ScheduleTable.at(static_cast<std::size_t>(index)).Status), "P");
  EXPECT_EQ(decided(game.Teams[0]), visitorBefore + 1);
  EXPECT_EQ(decided(game.Teams[1]), homeBefore + 1);
  EXPECT_TRUE(ListSavedGames(league.LeagueFolder).empty());
  EXPECT_FALSE(f.session.game.GameSessionOpen);
}

// Scheduled League Game on a schedule with pool-play games whose later rounds have no dates:
// the warning covers the play commands until "Dismiss"; without pool play it stays hidden.
TEST(ScheduledLeagueGame, AnUnfinishedTournamentIsWarnedOfUntilDismissed) {
  for (const bool pool : {true, false}) {
    SCOPED_TRACE(pool ? "pool play" : "no pool play");
    Fixture f;
    League& league = f.session.league;
    ASSERT_GE(league.ScheduleCount, 1);
    const ScheduleGameRecord& first = league.ScheduleTable.at(1);
    if (pool) league.RulesCalendarRecord.GameType(first.Month, first.Day) = "P";
    SaveRules(league);
    bool seen = false, shown = false, coversPlay = false, hiddenAfterDismiss = false;
    QString note;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w->objectName() != "ZOAUTOPLAY" || seen) return;
      seen = true;
      auto* warning = w->findChild<QFrame*>("IncompletePoolPicture");
      shown = warning && warning->isVisible();
      if (shown) {
        note = w->findChild<QLabel*>("IncompletePoolLabel")->text();
        const QWidget* play = w->findChild<QPushButton*>("PlayDayCommand1");
        coversPlay = warning->geometry().contains(play->mapTo(warning->parentWidget(), play->rect().center()));
        if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty())
          w->grab().save(dir + "/pool-warning.png");
        w->findChild<QPushButton*>("DismessPoolWarningCommand")->click();
        hiddenAfterDismiss = !warning->isVisible();
      }
      w->close();
    });
    timer.start(20);
    f.window->MenuCommand("SCHEDULEDGAME")->trigger();
    timer.stop();
    EXPECT_TRUE(seen);
    EXPECT_EQ(shown, pool);
    if (pool) {
      EXPECT_EQ(note.toStdString(),
                "Note: Schedule includes Pool Play games but dates for succeeding games have not been set on the "
                "Organize\\Schedule screen.");
      EXPECT_TRUE(coversPlay);
      EXPECT_TRUE(hiddenAfterDismiss);
    }
  }
}

// "Play Now!" with the computer coaching both sides and computer games not watched: the game is
// played at once, its score told, and the front page is back as it was before the game, with
// the result in it and its commands usable again.
TEST(UpcomingGame, AGamePlayedAtOnceLeavesTheFrontPageUsableWithItsResult) {
  Fixture f;
  f.session.settings.SettingsRecord.ViewComputerGames = 0;
  QTableWidget* grid = f.Grid();
  ASSERT_TRUE(grid);
  ASSERT_GE(f.session.frontPage.UpcomingGameRows.size(), 2u);
  const int index = f.session.frontPage.UpcomingGameRows.at(1);
  const int scoresBefore = f.session.league.ScoresCount;
  ModalAnswers answers;
  answers.computerCoaches = true;
  emit grid->cellClicked(1, 0);
  EXPECT_EQ(answers.previews, 1);
  EXPECT_EQ(answers.preferences, 1);
  EXPECT_FALSE(f.window->findChild<ui::GameScreen*>("ZoGameScreen")) << "played at once";
  ASSERT_FALSE(f.desktop.titles.empty());
  EXPECT_EQ(f.desktop.titles.back(), "Game Over");
  EXPECT_TRUE(f.desktop.told.back().startsWith("Final Score: "));
  EXPECT_EQ(Trim(f.session.league.ScheduleTable.at(static_cast<std::size_t>(index)).Status), "P");
  EXPECT_EQ(f.session.league.ScoresCount, scoresBefore + 1);

  EXPECT_FALSE(f.session.game.GameSessionOpen);
  EXPECT_FALSE(f.session.app.RebuildNews) << "rebuilt and painted";
  QTableWidget* recent = f.window->findChild<QTableWidget*>("RecentGamesGrid");
  ASSERT_TRUE(recent);
  EXPECT_GE(recent->rowCount(), 2) << "the game's result is listed";
  EXPECT_TRUE(f.window->MenuCommand("EXHIBITIONGAME")->isEnabled());
  EXPECT_TRUE(f.window->BarButton(0)->isEnabled());
}
