// The scheduled-games window over a test league: it opens on the first unplayed day, plays the
// day on its worker while the window's own timers keep running, redraws the standings, stops a
// run between games on Cancel, and a key play held on "Live" goes on after its countdown. The
// developer's bulk panel opens on Alt+L only for developers, replays the season and cancels.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScreen>

#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "session/Session.h"
#include "core/data/LeagueFileTestUtil.h"
#include "core/season/ScheduleTestKit.h"
#include "data/FolderLock.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/SettingsFile.h"
#include "data/Schedule.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/game/GameScreen.h"
#include "ui/game/ReplayPanel.h"
#include "ui/season/ScheduledGamesWindow.h"

namespace zo::test {
namespace {

using namespace zo::ui;

// Eight teams; four games on 1 November, two on 2 November.
struct WindowLeague {
  HeadlessGames games{TestLeagueOptions{.teams = 8}};
  Session& s = games.session();
  std::vector<int> t = games.league().teams;

  WindowLeague() {
    s.settings.SettingsRecord.ViewComputerGames = 0;
    s.settings.SettingsRecord.ScheduledGamesTab = 0;
    LoadSchedule(s.league, s.rng());
    SetGames(s.league, {Game(11, 1, 0, 1), Game(11, 1, 2, 3), Game(11, 1, 4, 5), Game(11, 1, 6, 7),
                        Game(11, 2, 1, 2), Game(11, 2, 3, 4)});
    SaveSchedule(s.league, s.rng());
  }
  ScheduleGameRecord Game(int month, int day, int visitor, int home) {
    return SkedGame(month, day, t[static_cast<std::size_t>(visitor)], t[static_cast<std::size_t>(home)]);
  }
  // Every team's games stop at each period's end, followed on "Live"; a stop waits `seconds`
  // (0: until released by hand).
  void FollowOnLive(int seconds) {
    RulesRecord& rules = s.league.RulesRecord;
    rules.KeyPlayPauseTime = static_cast<std::uint8_t>(seconds);
    rules.PauseEndOfPeriod = 1;
    for (int team : t) rules.PauseTeams[static_cast<std::size_t>(team)] = 255;
    SaveRules(s.league);
    s.settings.SettingsRecord.ScheduledGamesTab = 1;  // "Live"
  }
  std::string FileStatuses() {
    std::string out;
    for (const auto& g : FileGames(ScheduleFilePath(s.league))) out += StatusOf(g);
    return out;
  }
};

// Runs the event loop until `done` or the time is up.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Saves a picture of the window into $ZO_SCHEDULED_SCREENSHOTS when that is set.
void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCHEDULED_SCREENSHOTS")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCHEDULED_SCREENSHOTS")).filePath(QString::fromLatin1(name)));
}

int WinsShown(QTableWidget* standings) {
  int wins = 0;
  for (int r = 1; r < standings->rowCount(); ++r)
    for (int c = 1; c < standings->columnCount(); c += 4)
      if (auto* item = standings->item(r, c)) wins += item->text().toInt();
  return wins;
}

TEST(ScheduledGamesWindow, OpensOnTheFirstUnplayedDayAndPlaysItWhileTheGuiRuns) {
  WindowLeague l;
  l.s.league.ScheduleTable[1].Status = "P";  // a day half played opens on that day
  l.s.league.ScheduleTable[1].Scores = {90, 88};
  SaveSchedule(l.s.league, l.s.rng());
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  l.s.app.LeaderBoardsLoaded = 1;
  w.Activate();
  EXPECT_EQ(l.s.app.LeaderBoardsLoaded, 0) << "games played here are on the leader boards' next opening";
  w.show();
  Screenshot(w, "unplayed-day.png");
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Scheduled Games");
  EXPECT_EQ(w.Calendar()->selectedDate().month(), 11);
  EXPECT_EQ(w.Calendar()->selectedDate().day(), 1);
  EXPECT_EQ(w.PlayButton(1)->text(), "Play Nov 1");
  ASSERT_EQ(w.GamesGrid()->rowCount(), 4);
  EXPECT_EQ(w.GamesGrid()->item(0, 0)->text(), "90-88");
  EXPECT_EQ(w.GamesGrid()->item(1, 0)->text(), "Unplayed");
  EXPECT_TRUE(w.Card(0)->BoxButton()->isVisibleTo(&w));
  EXPECT_FALSE(w.Card(1)->BoxButton()->isVisibleTo(&w));
  EXPECT_TRUE(w.Card(1)->AutoButton()->isVisibleTo(&w));
  EXPECT_FALSE(w.SeasonCompleteLabel()->isVisibleTo(&w));
  const int winsBefore = WinsShown(w.StandingsGrid());

  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(1);
  w.PlayDayCommand(1);
  EXPECT_TRUE(w.Running());
  EXPECT_FALSE(w.PlayButton(1)->isEnabled()) << "nothing else starts while a game runs";
  EXPECT_FALSE(w.Card(1)->AutoButton()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  ticker.stop();
  EXPECT_GT(ticks, 3) << "the window's timers ran while the games were played";
  EXPECT_EQ(w.LastRunEnd(), RunEnd::AllPlayed);
  EXPECT_EQ(w.GamesPlayed(), 3);
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.told.back(), "All requested games have been played.");
  EXPECT_EQ(desktop.titles.back(), "Complete!");
  EXPECT_EQ(l.FileStatuses(), "PPPPUU");
  for (int r = 0; r < 4; ++r) EXPECT_TRUE(w.GamesGrid()->item(r, 0)->text().contains('-')) << r;
  EXPECT_TRUE(w.Card(3)->BoxButton()->isVisibleTo(&w));
  EXPECT_TRUE(w.PlayButton(1)->isEnabled());
  EXPECT_EQ(WinsShown(w.StandingsGrid()), winsBefore + 3) << "the standings show the day's results";

  Screenshot(w, "played-day.png");

  // The Display menu's record kind: checked as the rules say, saved in the league's rules.
  auto* total = w.findChild<QAction*>("StandingsTypeMenu0");
  auto* conference = w.findChild<QAction*>("StandingsTypeMenu1");
  ASSERT_TRUE(total && conference);
  EXPECT_TRUE(total->isChecked());
  EXPECT_FALSE(conference->isChecked());
  const std::string before = ReadWholeFile(std::filesystem::path(l.s.league.LeagueFolder) / "ZORULES");
  conference->trigger();
  EXPECT_EQ(l.s.league.RulesRecord.StandingsMode, 1);
  EXPECT_TRUE(conference->isChecked());
  EXPECT_FALSE(total->isChecked());
  EXPECT_NE(ReadWholeFile(std::filesystem::path(l.s.league.LeagueFolder) / "ZORULES"), before);
  total->trigger();
  EXPECT_EQ(ReadWholeFile(std::filesystem::path(l.s.league.LeagueFolder) / "ZORULES"), before);

  // The mouse-over box of a played game, cut from its stored box text.
  w.ShowMouseBox(3);
  EXPECT_TRUE(w.MouseBox()->isVisibleTo(&w));
  EXPECT_TRUE(w.MouseBoxLabels()[0]->text().endsWith("Min  Reb Ast Pts"));
  EXPECT_TRUE(w.MouseBoxLabels()[1]->isVisibleTo(&w));
  Screenshot(w, "mouse-box.png");
  w.HideMouseBox();
  EXPECT_FALSE(w.MouseBox()->isVisibleTo(&w));
  // With the ticker on, the box never shows.
  w.TickerCheck()->setChecked(true);
  w.ShowMouseBox(3);
  EXPECT_FALSE(w.MouseBox()->isVisibleTo(&w));
  w.TickerCheck()->setChecked(false);
}

TEST(ScheduledGamesWindow, NoGameCardIsCutAtAnyWindowWidth) {
  WindowLeague l;
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  for (const int width : {1100, 1300, 1500, 1700}) {
    w.resize(width, 900);
    QApplication::processEvents();
    QApplication::processEvents();
    const auto cards = w.findChildren<GameCardWidget*>();
    ASSERT_FALSE(cards.isEmpty());
    for (GameCardWidget* card : cards) {
      if (!card->isVisible()) continue;
      QScrollArea* area = nullptr;
      for (QWidget* p = card->parentWidget(); p && !area; p = p->parentWidget()) area = qobject_cast<QScrollArea*>(p);
      ASSERT_NE(area, nullptr);
      const QRect shown = QRect(card->mapTo(area->viewport(), QPoint(0, 0)), card->size());
      EXPECT_LE(shown.right(), area->viewport()->width()) << "a card cut at width " << width;
    }
  }
}

TEST(ScheduledGamesWindow, CancelStopsTheRunBetweenGames) {
  WindowLeague l;
  // A run of many days: it is cancelled long before its end.
  std::vector<ScheduleGameRecord> games;
  for (int day = 1; day <= 20; ++day)
    for (int pair = 0; pair < 4; ++pair) games.push_back(l.Game(11, day, 2 * pair, 2 * pair + 1));
  SetGames(l.s.league, games);
  SaveSchedule(l.s.league, l.s.rng());
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  w.PlayDayCommand(4);  // every game
  ASSERT_TRUE(WaitFor([&] { return w.GamesPlayed() >= 1; }));
  w.CancelRun();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(w.LastRunEnd(), RunEnd::Cancelled);
  EXPECT_LT(w.GamesPlayed(), 80);
  const std::string statuses = l.FileStatuses();
  EXPECT_EQ(statuses.find('N'), std::string::npos) << "the selections were dropped: " << statuses;
  EXPECT_NE(statuses.find('U'), std::string::npos) << statuses;
  EXPECT_FALSE(w.isVisible()) << "Cancel closes the window";
}

// A Cancel pressed once the run has played its last game, while its end waits in the window's
// queue, still closes the window, with no "all played" message.
TEST(ScheduledGamesWindow, CancelPressedAsTheRunEndsStillClosesTheWindow) {
  WindowLeague l;
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  // The run holds the league's folder until it returns, and its end is posted after that: the
  // first event to reach the window with the games played and the folder free is the run's end.
  struct PressCancelBeforeTheEnd : QObject {
    ScheduledGamesWindow& w;
    std::string folder;
    bool pressed = false;
    PressCancelBeforeTheEnd(ScheduledGamesWindow& window, std::string f) : w(window), folder(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (!pressed && e->type() == QEvent::MetaCall && w.Running() && w.GamesPlayed() == 6 &&
          !FolderLock(folder).Busy()) {
        pressed = true;
        w.CancelRun();
      }
      return false;
    }
  } press(w, l.s.league.LeagueFolder);
  w.installEventFilter(&press);
  w.Activate();
  w.show();
  w.PlayDayCommand(4);  // every game
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  ASSERT_TRUE(press.pressed) << "the run's end was not caught";
  EXPECT_EQ(w.GamesPlayed(), 6);
  EXPECT_EQ(l.FileStatuses(), "PPPPPP");
  EXPECT_FALSE(w.isVisible()) << "Cancel closes the window";
  EXPECT_FALSE(l.s.game.GameSessionOpen);
  for (const QString& told : desktop.told) EXPECT_NE(told, "All requested games have been played.");
}

// Every way out of the window after games were played leaves the main window's commands free:
// the session the games opened is closed and the front page is rebuilt and painted.
TEST(ScheduledGamesWindow, EveryWayOutAfterGamesEndsTheGameSession) {
  enum class Way { CancelDuringRun, CancelAfterSeason, CloseBoxAfterSeason, EscapeAfterSeason, CancelBeforeAnyGame };
  const struct {
    Way way;
    const char* name;
  } cases[] = {{Way::CancelDuringRun, "Cancel during a run"},
               {Way::CancelAfterSeason, "Cancel after the season"},
               {Way::CloseBoxAfterSeason, "the close box after the season"},
               {Way::EscapeAfterSeason, "Escape after the season"},
               {Way::CancelBeforeAnyGame, "Cancel with no game played"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WindowLeague l;
    ScriptedDesktop desktop;
    ScheduledGamesWindow w(l.s, desktop, nullptr);
    w.Activate();
    w.show();
    l.s.app.RebuildNews = false;
    l.s.app.SkipNewsPaint = 1;  // as a game screen closed before leaves it
    if (c.way != Way::CancelBeforeAnyGame) {
      w.PlayDayCommand(4);
      ASSERT_TRUE(WaitFor([&] { return w.GamesPlayed() >= 1 || !w.Running(); }));
      if (c.way == Way::CancelDuringRun) {
        w.CancelRun();
        ASSERT_TRUE(WaitFor([&] { return !w.Running() && !w.isVisible(); }));
      } else {
        ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
        ASSERT_EQ(w.LastRunEnd(), RunEnd::AllPlayed);
        EXPECT_FALSE(l.s.game.GameSessionOpen) << "the counted games left a game open";
        l.s.game.GameSessionOpen = true;  // as a game left open would: leaving the window closes it
      }
    }
    switch (c.way) {
      case Way::CancelAfterSeason:
      case Way::CancelBeforeAnyGame:
        w.CancelButton()->click();
        break;
      case Way::CloseBoxAfterSeason:
        w.close();
        break;
      case Way::EscapeAfterSeason:
        {
          QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
          QApplication::sendEvent(&w, &escape);
        }
        break;
      case Way::CancelDuringRun:
        break;
    }
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(l.s.game.GameSessionOpen);
    EXPECT_TRUE(l.s.app.RebuildNews);
    EXPECT_EQ(l.s.app.SkipNewsPaint, 0) << "the front page would not be painted";
  }
}

// "Instant"/"Regular" and the Display menu's speed entries show the one setting, whichever way it
// was last set (the preferences' "View Computer vs Computer Plays" included).
TEST(ScheduledGamesWindow, TheSpeedOptionsAndTheDisplayMenuShowOneSetting) {
  for (const int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    WindowLeague l;
    l.s.settings.SettingsRecord.ViewComputerGames = static_cast<std::uint8_t>(stored);
    ScriptedDesktop desktop;
    ScheduledGamesWindow w(l.s, desktop, nullptr);
    w.Activate();
    EXPECT_TRUE(w.SpeedOption(stored)->isChecked());
    EXPECT_FALSE(w.SpeedOption(1 - stored)->isChecked());
    EXPECT_TRUE(w.SpeedMenu(stored)->isChecked());
    EXPECT_FALSE(w.SpeedMenu(1 - stored)->isChecked());
    // The other option by a click: the menu follows; the menu back: the options follow.
    w.SpeedOption(1 - stored)->click();
    EXPECT_EQ(l.s.settings.SettingsRecord.ViewComputerGames, 1 - stored);
    EXPECT_TRUE(w.SpeedMenu(1 - stored)->isChecked());
    EXPECT_FALSE(w.SpeedMenu(stored)->isChecked());
    w.SpeedMenu(stored)->trigger();
    EXPECT_EQ(l.s.settings.SettingsRecord.ViewComputerGames, stored);
    EXPECT_TRUE(w.SpeedOption(stored)->isChecked());
  }
}

// A run plays the day's computer games first, then stops on the game a human coaches: the
// window closes with that game set up for the game screen and no longer selected.
TEST(ScheduledGamesWindow, AHumanGameEndsTheRunAndIsSetUpForTheGameScreen) {
  WindowLeague l;
  l.s.league.ScheduleTable[2].CoachTypes = {"C", "H"};
  SaveSchedule(l.s.league, l.s.rng());
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  w.PlayDayCommand(1);
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(w.LastRunEnd(), RunEnd::HumanGame);
  EXPECT_EQ(w.GamesPlayed(), 3) << "the day's computer games come before the human one";
  EXPECT_EQ(w.ScreenGameEntry(), 2);
  EXPECT_FALSE(w.isVisible()) << "the window closes for the game screen";
  const Game& g = l.s.game;
  EXPECT_TRUE(g.GameSessionOpen);
  EXPECT_EQ(g.GameRunning, 1);
  EXPECT_EQ(g.QuickPlayMode, 0);
  EXPECT_EQ(g.Side(1).CoachTypes, "C");
  EXPECT_EQ(g.Side(2).CoachTypes, "H");
  EXPECT_EQ(l.s.SideTeams[1], l.t[2]);
  EXPECT_EQ(l.s.SideTeams[2], l.t[3]);
  EXPECT_EQ(l.s.league.ScheduleTable[2].Status, "U");
  EXPECT_TRUE(desktop.told.empty()) << (desktop.told.empty() ? QString() : desktop.told.back()).toStdString();
}

// At the regular speed a computer game is watched on the game screen over the window; closing
// the screen ends the run with the game left unplayed and unselected.
TEST(ScheduledGamesWindow, AWatchedComputerGameOpensTheGameScreenOverTheWindow) {
  WindowLeague l;
  l.s.settings.SettingsRecord.ViewComputerGames = 1;
  ScriptedDesktop desktop;
  desktop.Answer(true);  // "Are you sure?" on closing the screen
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  QWidget* screen = nullptr;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->inherits("zo::ui::GameScreen") && top->isVisible()) {
        screen = top;
        closer.stop();
        top->close();
        return;
      }
  });
  closer.start(20);
  w.PlayDayCommand(1);
  ASSERT_TRUE(WaitFor([&] { return !w.Running() && screen; }));
  EXPECT_EQ(w.LastRunEnd(), RunEnd::HumanGame);
  EXPECT_EQ(w.GamesPlayed(), 0);
  EXPECT_EQ(w.ScreenGameEntry(), 0) << "a watched game keeps the window";
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(l.s.game.GameSessionOpen) << "closing the screen ended the game session";
  EXPECT_EQ(l.s.league.ScheduleTable[1].Status, "U");
  EXPECT_EQ(desktop.asked.size(), 1u);
}

TEST(ScheduledGamesWindow, AKeyPlayStopGoesOnAfterItsCountdown) {
  WindowLeague l;
  l.FollowOnLive(1);
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  EXPECT_EQ(w.RightTabs()->currentIndex(), 1);
  w.PlayCard(0, false);  // Auto on the first card
  ASSERT_TRUE(WaitFor([&] { return w.Held(); }));
  EXPECT_TRUE(w.ContinueButton()->isEnabled());
  EXPECT_EQ(w.CountdownLabel()->text(), ":01");
  EXPECT_GT(w.PbpList()->count(), 0) << "the plays so far are listed";
  Screenshot(w, "live-hold.png");
  QElapsedTimer held;
  held.start();
  // The released game may reach its next stop before the test looks again, so the release is
  // counted rather than seen.
  ASSERT_TRUE(WaitFor([&] { return w.CountdownReleases() >= 1; }, 5000)) << "the countdown releases the stop";
  EXPECT_GE(held.elapsed(), 800);
  // The next stop is finished by hand: no more stops in this game.
  ASSERT_TRUE(WaitFor([&] { return w.Held() || !w.Running(); }));
  if (w.Held()) w.FinishGame();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(w.LastRunEnd(), RunEnd::AllPlayed);
  EXPECT_EQ(l.FileStatuses().substr(0, 2), "PU");
  EXPECT_FALSE(w.ScoreLabel(1)->text().isEmpty());
}

// Join at a key play: the window closes and the game under way is the session's, both coaches
// human, for the game screen to go on with.
TEST(ScheduledGamesWindow, JoinTakesTheHeldGameOverForTheGameScreen) {
  WindowLeague l;
  l.FollowOnLive(0);
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  w.show();
  w.PlayCard(0, false);
  ASSERT_TRUE(WaitFor([&] { return w.Held(); }));
  ASSERT_TRUE(w.JoinButton()->isEnabled());
  w.JoinButton()->click();
  ASSERT_TRUE(WaitFor([&] { return !w.Running(); }));
  EXPECT_EQ(w.LastRunEnd(), RunEnd::Joined);
  EXPECT_EQ(w.ScreenGameEntry(), 1);
  EXPECT_TRUE(w.ScreenGameJoined());
  EXPECT_FALSE(w.isVisible());
  const Game& g = l.s.game;
  EXPECT_TRUE(g.GameStarted);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.GameRunning, 1);
  EXPECT_EQ(g.Side(1).CoachTypes, "H");
  EXPECT_EQ(g.Side(2).CoachTypes, "H");
  EXPECT_GE(g.Period, 1);
  EXPECT_EQ(l.s.league.ScheduleTable[1].Status, "U");

  // The plays so far go to the game screen's replay list: the live list's lines, each play
  // closed by the replay list's rule.
  const std::vector<std::string> plays = w.JoinedReplayLines();
  ASSERT_FALSE(plays.empty());
  std::vector<std::string> live;
  for (int k = 0; k < w.PbpList()->count(); ++k) {
    const std::string line = w.PbpList()->item(k)->text().toStdString();
    live.push_back(line == std::string(kNowPlayingSeparatorLength, '-') ? std::string(100, '-') : line);
  }
  EXPECT_EQ(plays, live);

  // The game screen goes on from there to the first decision of a human coach.
  const int score = g.Side(1).GameScores + g.Side(2).GameScores;
  GameScreen* screen = GameScreen::OpenResumed(l.s, desktop, nullptr, plays);
  // The screen opens in steps; the game goes on once it is complete.
  ASSERT_TRUE(WaitFor([&] { return screen->Ready() && !screen->EngineRunning(); }));
  const std::vector<std::string> shown = screen->Replay()->Lines();
  ASSERT_GE(shown.size(), plays.size());
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(plays.size())), plays)
      << "the replay list starts with the plays before the join";
  EXPECT_EQ(screen->controller().LastStop().reason, DriverExit::HumanDecision);
  EXPECT_GE(g.Side(1).GameScores + g.Side(2).GameScores, score);
  EXPECT_FALSE(g.GameOver);
  desktop.Answer(true);  // "Are you sure?"
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(l.s.game.GameSessionOpen);
}

// A 1366 x 768 screen holds the whole window with its frame: the left panel scrolls instead.
TEST(ScheduledGamesWindow, FitsASmallLaptopScreen) {
  WindowLeague l;
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr);
  w.Activate();
  const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
  EXPECT_LE(least.width(), 1366 - 16);
  EXPECT_LE(least.height(), 768 - 48);
  const QSize room = w.screen()->availableGeometry().size() - QSize(16, 48);
  EXPECT_LE(w.height(), std::max(room.height(), least.height()));
  ASSERT_NE(w.findChild<QScrollArea*>("Frame1Scroll"), nullptr);
  EXPECT_TRUE(w.findChild<QScrollArea*>("Frame1Scroll")->isAncestorOf(w.findChild<QWidget*>("PlayDayCommand1")));
}

// A file of the league damaged (the player file cut short of its rosters): the window still
// opens with games marked to play, and a change of its tools is told as held, not saved, with
// the window left up.
TEST(ScheduledGamesWindow, ASaveHeldWhileALeagueFileIsDamagedIsToldAndNothingIsWritten) {
  WindowLeague l;
  l.s.league.ScheduleTable[1].Status = "N";  // marked to play: the window's opening drops it
  SaveSchedule(l.s.league, l.s.rng());
  std::filesystem::resize_file(ResolveInFolder(l.s.league.LeagueFolder, "ZOPLAYER"), 20 * PlayerRecord::kFileLength);
  ASSERT_FALSE(CheckLeagueFiles(l.s.league));
  const std::string schedule = ReadWholeFile(ScheduleFilePath(l.s.league));
  ScriptedDesktop desktop;
  bool opened = false;
  QTimer::singleShot(0, [&] {
    auto* w = qobject_cast<ScheduledGamesWindow*>(QApplication::activeModalWidget());
    if (w == nullptr) return;
    opened = true;
    w->findChild<QAction*>("SetAllCoachesHumanMenu")->trigger();
    w->close();
  });
  ShowScheduledGames(nullptr, l.s, desktop, nullptr, false);
  ASSERT_TRUE(opened) << (desktop.told.empty() ? std::string() : desktop.told.back().toStdString());
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_TRUE(desktop.told[0].contains(QString::fromUtf8(kDamagedLeagueSaveLead.data(), kDamagedLeagueSaveLead.size())))
      << desktop.told[0].toStdString();
  EXPECT_EQ(desktop.titles[0], QString::fromLatin1(kLeagueFilesGoneTitle));
  EXPECT_EQ(ReadWholeFile(ScheduleFilePath(l.s.league)), schedule);
}

TEST(ScheduledGamesWindow, AltLOpensTheBulkPanelOnlyForDevelopers) {
  WindowLeague l;
  ScriptedDesktop desktop;
  ScheduledGamesWindow plain(l.s, desktop, nullptr);
  plain.Activate();
  plain.show();
  EXPECT_EQ(plain.AltLAction()->shortcut(), QKeySequence(QStringLiteral("Alt+L")));
  plain.AltLAction()->trigger();
  EXPECT_TRUE(plain.BulkFrame()->isHidden()) << "without ZO_DEVELOPER the key does nothing";
  EXPECT_TRUE(desktop.asked.empty());
  plain.hide();

  ScheduledGamesWindow w(l.s, desktop, nullptr, nullptr, true);
  w.Activate();
  w.show();
  w.AltLAction()->trigger();
  ASSERT_FALSE(w.BulkFrame()->isHidden());
  EXPECT_EQ(w.BulkList()->count(), 99);
  EXPECT_EQ(w.BulkList()->itemText(0), "1 Seasons");
  // No: nothing runs.
  desktop.Answer(false);
  w.BulkRunCommand()->click();
  EXPECT_EQ(desktop.asked.back(), "Run 1 Replays?");
  EXPECT_FALSE(w.BulkRunning());

  desktop.Answer(true);
  w.BulkRunCommand()->click();
  EXPECT_TRUE(w.BulkRunning());
  EXPECT_FALSE(w.PlayButton(1)->isEnabled()) << "nothing else starts during a bulk run";
  EXPECT_FALSE(w.Calendar()->isEnabled());
  EXPECT_TRUE(w.CancelButton()->isEnabled());
  ASSERT_TRUE(WaitFor([&] { return !w.BulkRunning(); }));
  EXPECT_EQ(w.LastBulkResult().end, BulkReplayEnd::Done) << w.LastBulkResult().message;
  EXPECT_EQ(w.BulkCompletedLabel()->text(), "Bulk Completed: 1");
  EXPECT_EQ(w.windowTitle(), "Bulk Completed: 1");
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.told.back(),
            QString::fromStdString("1 Replays Complete!\nBulkReplay.csv saved in " + l.s.league.LeagueFolder + "."));
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(l.s.league.LeagueFolder) / "BulkReplay.csv"));
  EXPECT_EQ(l.FileStatuses(), "PPPPPP") << "the league is left as the replay ended it";
  EXPECT_FALSE(w.BulkRunCommand()->isEnabled()) << "a second run waits for the panel to be shown again";
  EXPECT_TRUE(w.PlayButton(1)->isEnabled());

  // Shown again after X, the panel can run again.
  w.CloseBulkFrame();
  EXPECT_TRUE(w.BulkFrame()->isHidden());
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Scheduled Games");
  w.AltLAction()->trigger();
  EXPECT_TRUE(w.BulkRunCommand()->isEnabled());
}

TEST(ScheduledGamesWindow, CancelStopsABulkRunAndLeavesNoTemporaryFile) {
  WindowLeague l;
  ScriptedDesktop desktop;
  ScheduledGamesWindow w(l.s, desktop, nullptr, nullptr, true);
  w.Activate();
  w.show();
  w.AltLAction()->trigger();
  w.BulkList()->setCurrentIndex(98);
  desktop.Answer(true);
  w.BulkRunCommand()->click();
  EXPECT_EQ(desktop.asked.back(), "Run 99 Replays?");
  ASSERT_TRUE(WaitFor([&] { return w.BulkCompletedLabel()->text() != "Bulk Completed: 0" || !w.BulkRunning(); }));
  w.CancelButton()->click();
  ASSERT_TRUE(WaitFor([&] { return !w.BulkRunning(); }));
  EXPECT_EQ(w.LastBulkResult().end, BulkReplayEnd::Cancelled);
  EXPECT_GE(w.LastBulkResult().completed, 1);
  EXPECT_LT(w.LastBulkResult().completed, 99);
  EXPECT_TRUE(w.isVisible()) << "a cancelled bulk run keeps the window open";
  EXPECT_TRUE(desktop.told.empty()) << "no done message after Cancel";
  const std::filesystem::path folder(l.s.league.LeagueFolder);
  EXPECT_TRUE(std::filesystem::exists(folder / "BulkReplay.csv"));
  // No save was left half made: the only temporary files are the old files that the commits'
  // whole-file replacements keep for the next one, each beside its league file.
  test::ExpectNoSaveHalfMade(folder, "BulkReplay.csv");
}

}  // namespace
}  // namespace zo::test
