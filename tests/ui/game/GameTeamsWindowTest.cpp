// The game teams window opened from the main window's Play menu on a test league: two teams
// picked, the user coaching one side against the computer on the game screen, two computer
// coaches played at once (and counted) or watched to the end, refusals and Cancel.
#include <gtest/gtest.h>

#include "data/LeagueLoad.h"

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "../app/ScriptedDesktop.h"
#include "session/Session.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameTeamsWindow.h"
#include "ui/game/ScreenPlay.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/StatReportWindow.h"
#include "reports/ReportOutput.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "core/season/ScheduleTestKit.h"

namespace zo::test {
namespace {

using ui::GameScreen;
using ui::GameTeamsWindow;

struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::MainWindow> window;
  TestLeague built;
  Fixture() {
    window = std::make_unique<ui::MainWindow>(session, desktop);
    built = BuildTestLeague({.teams = 4});
    OpenTestLeague(session, built);
    LoadTeams(session.league);
    session.settings.RecentLeagues[1] = built.leagueFolder;
    SaveRecentLeagues(session.settings, session.league);
    SettingsRecord& set = session.settings.SettingsRecord;
    QuietGameSettings(set);
    StillCourts(set);
    set.AutoBoxAfterGame = 0;
    window->show();
    window->Activate();
  }
  // Answers the game preferences once they come up after Play: the two coaches ("H" or "C")
  // and whether computer games are watched, then OK.
  void AnswerPreferences(const char* visitor, const char* home, bool watch) {
    preferences.disconnect();
    QObject::connect(&preferences, &QTimer::timeout, [this, visitor, home, watch] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w->objectName() != "ZOGAMEsetup") return;
      preferences.stop();
      const char* coaches[] = {visitor, home};
      for (int side = 1; side <= 2; ++side) {
        const bool human = std::string(coaches[side - 1]) == "H";
        const QString name = QStringLiteral("%1Option(%2)").arg(human ? "Human" : "Computer").arg(side);
        if (auto* option = w->findChild<QRadioButton*>(name)) option->click();
        else ADD_FAILURE() << name.toStdString();
      }
      if (auto* view = w->findChild<QCheckBox*>("ComputerCheck"); view && view->isChecked() != watch) view->click();
      w->findChild<QPushButton*>("Command1")->click();
      preferencesAnswered = true;
    });
    preferences.start(20);
  }
  QTimer preferences;
  bool preferencesAnswered = false;
  // Runs a Play menu command; `inside` works the team window while it is up.
  void Run(const char* command, std::function<void(GameTeamsWindow&)> inside) {
    QTimer::singleShot(0, [inside = std::move(inside)] {
      auto* w = qobject_cast<GameTeamsWindow*>(QApplication::activeModalWidget());
      if (!w) {
        ADD_FAILURE() << "the game teams window is not up";
        return;
      }
      inside(*w);
    });
    QAction* action = window->MenuCommand(command);
    ASSERT_TRUE(action);
    ASSERT_TRUE(action->isEnabled()) << command;
    action->trigger();
  }
  // Games counted in the league teams' records on file, all teams together.
  int GamesOnFile() const {
    RecordFile teams(LeagueFile(session.league, kTeamFile), TeamRecord::kFileLength);
    int games = 0;
    for (const int team : built.teams) {
      const TeamRecord t = teams.Read<TeamRecord>(team);
      games += t.Wins + t.Losses;
    }
    return games;
  }
};

template <class W>
W* Child(QWidget& w, const char* name) {
  W* c = w.findChild<W*>(QString::fromLatin1(name));
  EXPECT_TRUE(c) << name;
  return c;
}

// Picks line `row` of each side's list and the coaches ("Human"/"Computer").
void Pick(GameTeamsWindow& w, int visitorRow, int homeRow, int visitorCoach, int homeCoach) {
  Child<QListWidget>(w, "TeamList1")->setCurrentRow(visitorRow);
  Child<QListWidget>(w, "TeamList2")->setCurrentRow(homeRow);
  Child<QComboBox>(w, "CoachList1")->setCurrentIndex(visitorCoach);
  Child<QComboBox>(w, "CoachList2")->setCurrentIndex(homeCoach);
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  const int limit = WaitLimitMs(ms);
  while (!done() && t.elapsed() < limit) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

TEST(GameTeamsWindow, UserCoachesTheVisitorAgainstTheComputerOnTheGameScreen) {
  Fixture f;
  QString caption, visitorLabel, rosterText, scenarioShown;
  std::string visitorCity;
  f.AnswerPreferences("H", "C", false);
  f.Run("EXHIBITIONGAME", [&](GameTeamsWindow& w) {
    caption = w.windowTitle();
    scenarioShown = Child<QGroupBox>(w, "ScenarioFrame")->isVisible() ? "shown" : "hidden";
    EXPECT_TRUE(Child<QComboBox>(w, "TeamDir1")->isVisible());
    EXPECT_FALSE(Child<QLabel>(w, "LeagueGameLabel")->isVisible());
    QListWidget* list = Child<QListWidget>(w, "TeamList1");
    ASSERT_EQ(list->count(), 4);
    // Nothing is chosen until the user picks a line.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(Child<QLabel>(w, "TeamLabel1")->text(), "Visiting Team");
    Pick(w, 0, 1, 0, 1);
    visitorCity = Trim(list->item(0)->text().toStdString());
    visitorLabel = Child<QLabel>(w, "TeamLabel1")->text();
    rosterText = Child<QPlainTextEdit>(w, "TeamRosterPicture1")->toPlainText();
    if (const QString dir = qEnvironmentVariable("ZO_SCREENSHOT_DIR"); !dir.isEmpty()) {
      w.resize(1100, 760);
      QApplication::processEvents();
      w.grab().save(dir + "/gameteams.png");
    }
    Child<QPushButton>(w, "PlayCommand")->click();
  });
  EXPECT_EQ(caption, "Choose teams for an exhibition game.");
  EXPECT_EQ(scenarioShown, "hidden");
  EXPECT_TRUE(visitorLabel.endsWith(QString::fromStdString(visitorCity)));
  EXPECT_TRUE(rosterText.contains("Reb   Ast    St    Bk   Avg"));

  Session& s = f.session;
  QPointer<GameScreen> screen = f.window->findChild<GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  // The screen opens in steps; the coached game starts once it is complete.
  ASSERT_TRUE(WaitUntilReady(*screen));
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(f.window->GameTeams()->Screen(), screen.data());
  EXPECT_TRUE(s.game.GameSessionOpen);
  EXPECT_EQ(s.game.GameMode, "E");
  EXPECT_EQ(s.game.Side(1).CoachTypes, "H");
  EXPECT_EQ(s.game.Side(2).CoachTypes, "C");
  EXPECT_EQ(Trim(s.league.TeamTable.at(static_cast<std::size_t>(s.SideTeams[1])).City), visitorCity);
  EXPECT_EQ(s.game.GameMonth, 10);
  EXPECT_EQ(s.game.GameState, "JUMPBALL-1");
  EXPECT_EQ(screen->Prompt(), "Click 'Continue' To Begin Game.");
  EXPECT_FALSE(f.window->MenuCommand("EXHIBITIONGAME")->isEnabled());

  screen->pacer().SetTimeScale(0);
  screen->Button(PlayButton::Continue)->click();
  EXPECT_TRUE(s.game.GameStarted);
  PlayHumanSideByTheComputersChoices(*screen, s, 60);
  EXPECT_GT(s.game.Side(1).GameScores + s.game.Side(2).GameScores, 0);
  f.desktop.Answer(true);
  screen->close();
  WaitFor([&screen] { return screen.isNull(); }, 2000);
  EXPECT_FALSE(s.game.GameSessionOpen);
}

// An exhibition with no date clicked is played on the day the scheduled games window showed
// last: its month too, and after New Year in the season's second year. The calendar opens there.
TEST(GameTeamsWindow, AnExhibitionWithNoDateClickedIsPlayedOnTheScheduledGamesWindowsDay) {
  struct Case {
    int month, day, yearsOn;
    const char* date;
  };
  for (const Case c : {Case{11, 5, 0, "November 5, "}, Case{4, 20, 1, "April 20, "}}) {
    SCOPED_TRACE(c.date);
    Fixture f;
    Session& s = f.session;
    const int seasonYear = s.league.TeamTable[1].SeasonYear;
    ASSERT_GT(seasonYear, 1900);
    const std::vector<int>& t = f.built.teams;
    // An earlier exhibition with no date left October 1 behind.
    s.game.SeasonMonth = 2;
    s.game.GameMonth = 10;
    s.game.GameDay = 1;
    SetGames(s.league, {SkedGame(11, 3, t[0], t[1]), SkedGame(c.month, c.day, t[2], t[3])});
    SaveSchedule(s.league, s.rng());
    {
      ui::ScheduledGamesWindow games(s, f.desktop, nullptr, f.window.get());
      games.Activate();
      games.show();
      emit Child<QCalendarWidget>(games, "MonthView")->clicked(QDate(seasonYear + c.yearsOn, c.month, c.day));
      games.close();
    }
    QDate opened;
    f.AnswerPreferences("H", "C", false);
    f.Run("EXHIBITIONGAME", [&](GameTeamsWindow& w) {
      opened = Child<QCalendarWidget>(w, "MonthView")->selectedDate();
      Pick(w, 0, 1, 0, 1);
      Child<QPushButton>(w, "PlayCommand")->click();
    });
    EXPECT_EQ(opened, QDate(seasonYear + c.yearsOn, c.month, c.day));
    QPointer<GameScreen> screen = f.window->findChild<GameScreen*>("ZoGameScreen");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(WaitUntilReady(*screen));
    const QString date = QString::fromLatin1(c.date) + QString::number(seasonYear + c.yearsOn);
    EXPECT_TRUE(screen->windowTitle().startsWith(date)) << screen->windowTitle().toStdString();
    EXPECT_EQ(s.game.GameMonth, c.month);
    f.desktop.Answer(true);
    screen->close();
    WaitFor([&screen] { return screen.isNull(); }, 2000);
  }
}

TEST(GameTeamsWindow, TwoUnwatchedComputerCoachesPlayALeagueGameAtOnceAndItCounts) {
  Fixture f;
  const int before = f.GamesOnFile();
  QString caption;
  f.AnswerPreferences("C", "C", false);
  f.Run("LEAGUEGAME", [&](GameTeamsWindow& w) {
    caption = w.windowTitle();
    EXPECT_TRUE(Child<QLabel>(w, "LeagueGameLabel")->isVisible());
    EXPECT_FALSE(Child<QComboBox>(w, "TeamDir1")->isVisible());
    // Play without a date is refused, and the window stays up with its choices.
    Pick(w, 0, 0, 1, 1);
    Child<QPushButton>(w, "PlayCommand")->click();
    EXPECT_TRUE(w.isVisible());
    emit Child<QCalendarWidget>(w, "MonthView")->clicked(QDate(2010, 11, 20));
    Child<QPushButton>(w, "PlayCommand")->click();  // the same team twice
    EXPECT_TRUE(w.isVisible());
    Pick(w, 0, 1, 1, 1);
    Child<QCheckBox>(w, "ViewComputerCheck")->setChecked(false);
    Child<QPushButton>(w, "PlayCommand")->click();
  });
  EXPECT_EQ(caption, "Choose teams for an unscheduled league game.");
  Session& s = f.session;
  ASSERT_GE(f.desktop.told.size(), 3u);
  EXPECT_EQ(f.desktop.told[0], "You must select a month, day, and year for this game!");
  EXPECT_EQ(f.desktop.titles[0], f.desktop.told[0]);
  EXPECT_EQ(f.desktop.told[1], "You must select two different teams for a league game!");
  EXPECT_TRUE(f.desktop.told.back().startsWith("Final Score: "));
  EXPECT_TRUE(s.game.GameOver);
  EXPECT_TRUE(s.game.GameResultsProcessed);
  EXPECT_FALSE(s.game.GameSessionOpen);
  EXPECT_EQ(f.window->findChild<GameScreen*>("ZoGameScreen"), nullptr);
  // Both teams' records on file count the game, and the front page shows it.
  EXPECT_EQ(f.GamesOnFile(), before + 2);
  EXPECT_EQ(s.frontPage.ReplayStandingsShown, 1);
  EXPECT_TRUE(f.window->MenuCommand("EXHIBITIONGAME")->isEnabled());
}

// An exhibition of two computer coaches played at once shows its box when "Automatically Display
// Box After Game" is on (no game screen is there to show it).
TEST(GameTeamsWindow, AnExhibitionPlayedAtOnceShowsItsBoxWhenThatIsChosen) {
  for (const bool autoBox : {true, false}) {
    SCOPED_TRACE(autoBox);
    Fixture f;
    SettingsRecord& set = f.session.settings.SettingsRecord;
    set.AutoBoxAfterGame = autoBox ? 1 : 0;
    set.BoxReportStyle = kReportStyleTraditional;
    f.AnswerPreferences("C", "C", false);
    QString shownReport;
    std::string graphicCaption;
    std::size_t graphicCells = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
      auto* w = qobject_cast<ui::StatReportWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      shownReport = w->TextView()->toPlainText();
      if (w->BoxView()->isVisible()) {
        graphicCaption = w->BoxView()->Page().Caption;
        graphicCells = w->BoxView()->Page().Cells.size();
        if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) w->grab().save(QString(dir) + "/h-boxgfx-finished-game.png");
      }
      w->hide();
    });
    closer.start(10);
    f.Run("EXHIBITIONGAME", [&](GameTeamsWindow& w) {
      Pick(w, 2, 3, 1, 1);
      Child<QCheckBox>(w, "ViewComputerCheck")->setChecked(false);
      Child<QPushButton>(w, "PlayCommand")->click();
    });
    closer.stop();
    Session& s = f.session;
    EXPECT_TRUE(s.game.GameOver);
    EXPECT_EQ(f.window->findChild<GameScreen*>("ZoGameScreen"), nullptr);
    ASSERT_FALSE(f.desktop.told.empty());
    EXPECT_TRUE(f.desktop.told.front().startsWith("Final Score: "));
    if (autoBox) {
      const QString visitor = QString::fromStdString(Trim(s.league.TeamTable[std::size_t(s.SideTeams[1])].City));
      EXPECT_TRUE(shownReport.contains(visitor)) << shownReport.left(400).toStdString();
      // The box opens as the graphic box score, on its first run's page.
      EXPECT_EQ(graphicCaption, "Player Statistics");
      EXPECT_GT(graphicCells, 40u);
    } else {
      EXPECT_TRUE(shownReport.isEmpty());
    }
  }
}

TEST(GameTeamsWindow, TwoComputerCoachesWatchedPlayToTheEnd) {
  Fixture f;
  f.AnswerPreferences("C", "C", true);
  f.Run("EXHIBITIONGAME", [&](GameTeamsWindow& w) {
    Pick(w, 2, 3, 1, 1);
    Child<QCheckBox>(w, "ViewComputerCheck")->setChecked(true);
    Child<QPushButton>(w, "PlayCommand")->click();
  });
  Session& s = f.session;
  QPointer<GameScreen> screen = f.window->findChild<GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  screen->pacer().SetTimeScale(0);
  QTimer starter;
  QObject::connect(&starter, &QTimer::timeout, [&] {
    if (!screen.isNull() && screen->StartButtonShown()) screen->PauseButton()->click();
  });
  starter.start(5);
  // The end of the game shows the game-finished window (no mailing for an exhibition); Exit
  // leaves it.
  bool gameDoneShown = false, mailFrameEnabled = true;
  QTimer gameDone;
  QObject::connect(&gameDone, &QTimer::timeout, [&] {
    auto* w = qobject_cast<ui::GameDoneDialog*>(QApplication::activeModalWidget());
    if (!w) return;
    gameDoneShown = true;
    mailFrameEnabled = w->EmailFrame()->isEnabled();
    w->findChild<QPushButton*>("Command1")->click();
  });
  gameDone.start(5);
  EXPECT_TRUE(WaitFor([&s] { return s.game.GameOver; }, 120000));
  EXPECT_TRUE(WaitFor([&] { return gameDoneShown; }, 5000));
  starter.stop();
  gameDone.stop();
  EXPECT_FALSE(mailFrameEnabled);
  EXPECT_GE(s.game.Period, 4);
  EXPECT_NE(s.game.Side(1).GameScores, s.game.Side(2).GameScores);
  f.desktop.Answer(true);
  if (!screen.isNull()) screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

TEST(GameTeamsWindow, ScenarioStartsOnTheScreenFromTheChosenMoment) {
  Fixture f;
  f.AnswerPreferences("H", "H", false);
  f.Run("ScenarioGameMenu", [&](GameTeamsWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Choose teams for a scenario game.");
    EXPECT_TRUE(Child<QGroupBox>(w, "ScenarioFrame")->isVisible());
    Pick(w, 0, 1, 0, 0);
    QComboBox* situations = Child<QComboBox>(w, "ScenarioSituationList");
    EXPECT_TRUE(situations->itemText(2).endsWith(" Possession"));
    EXPECT_EQ(situations->itemText(2), Child<QLabel>(w, "TeamLabel2")->text() + " Possession");
    QComboBox* periods = Child<QComboBox>(w, "ScenarioPeriodList");
    periods->setCurrentIndex(periods->count() - 2);
    QLineEdit* minutes = Child<QLineEdit>(w, "ScenarioMinutesText");
    minutes->setText("99");  // as typed
    emit minutes->textEdited("99");
    EXPECT_EQ(minutes->text().toInt(), f.session.league.RulesRecord.MinutesPerPeriod);
    situations->setCurrentIndex(2);
    Child<QPushButton>(w, "PlayCommand")->click();
  });
  Session& s = f.session;
  QPointer<GameScreen> screen = f.window->findChild<GameScreen*>("ZoGameScreen");
  ASSERT_TRUE(screen);
  EXPECT_TRUE(s.game.GameStarted);
  EXPECT_EQ(s.game.Period, s.league.RulesRecord.PeriodsPerGame);
  // The period length, as the minutes were clamped to it; the home side on offense.
  EXPECT_EQ(s.game.GameClock, s.league.RulesRecord.MinutesPerPeriod * 600);
  EXPECT_EQ(s.game.OffenseSide, 2);
  EXPECT_EQ(s.game.GameState, "OFFENSE");
  screen->pacer().SetTimeScale(0);
  f.desktop.Answer(true);
  screen->close();
  // The closed screen is deleted before the session it shows goes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

TEST(GameTeamsWindow, CancelClosesTheSessionAndTheCloseBoxCancelsToo) {
  Fixture f;
  f.session.SideTeams = {};  // no team loaded into the sides by an earlier window
  f.Run("EXHIBITIONGAME", [&](GameTeamsWindow& w) {
    Child<QPushButton>(w, "PlayCommand")->click();  // no team yet
    EXPECT_TRUE(w.isVisible());
    Child<QPushButton>(w, "CancelCommand")->click();
  });
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "You must select two teams!");
  EXPECT_FALSE(f.session.game.GameSessionOpen);
  // The playoff game rows are a playoff folder's: the front page of one enables them.
  EXPECT_FALSE(f.window->MenuCommand("UnscheduledPlayoffGamesMenu")->isEnabled());
  f.session.league.RulesRecord.PlayoffMode = 1;
  SaveRules(f.session.league);
  f.session.app.RebuildNews = true;
  f.window->Activate();
  f.Run("UnscheduledPlayoffGamesMenu", [&](GameTeamsWindow& w) {
    EXPECT_EQ(w.windowTitle(), "Choose teams for an unscheduled league game.");
    w.close();
  });
  EXPECT_TRUE(f.session.game.PlayoffGame);
  EXPECT_FALSE(f.session.game.GameSessionOpen);
  EXPECT_TRUE(f.window->MenuCommand("EXHIBITIONGAME")->isEnabled());
}

}  // namespace
}  // namespace zo::test
