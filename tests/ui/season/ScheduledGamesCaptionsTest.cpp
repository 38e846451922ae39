// The scheduled-games window's captions, read back from its widgets: the left panel, the
// now-playing frame, the tabs, the menus, the pool-play warning and a game card.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <set>

#include "session/Session.h"
#include "core/season/ScheduleTestKit.h"
#include "data/Schedule.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "ui/CaptionTable.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/ScheduledGamesWindow.h"

using namespace zo;
using namespace zo::test;

// Checks the captions against a league with a single game on November 5, because many of them are
// built from the shown date. It then uses the selection lists to see that their rows do what they
// say.
TEST(ScheduledGamesWindowCaptions, EveryCommandAndFrame) {
  HeadlessGames games{TestLeagueOptions{.teams = 4}};
  Session& s = games.session();
  const std::vector<int>& t = games.league().teams;
  LoadSchedule(s.league, s.rng());
  // Set after the load and then saved, so that table and file both hold just this game when the
  // window opens.
  SetGames(s.league, {SkedGame(11, 5, t[0], t[1])});
  SaveSchedule(s.league, s.rng());
  ScriptedDesktop desktop;
  ui::ScheduledGamesWindow w(s, desktop, nullptr);
  // The window is not shown in this test, so the activation is called by hand.
  w.Activate();
  EXPECT_EQ(w.windowTitle().toStdString(), "Zandor! PC Basketball Scheduled Games");
  // Pairs of a widget's object name and its expected caption. The day buttons shorten the month
  // for a single date ("Nov 5") and spell it out for the whole month.
  ExpectCaptions(&w, {
                         {"PlayDayCommand1", "Play Nov 5"},
                         {"PlayDayCommand2", "Play Through Nov 5"},
                         {"PlayDayCommand3", "Play November"},
                         {"PlayDayCommand4", "Play All Games"},
                         {"PauseCommand", "Pause"},
                         {"Command1", "Cancel"},
                         {"Label2", "Play All Games For:"},
                         {"OpeningCheck", "Opening Screen"},
                         {"TickerCheck", "Ticker (Hide Scores)"},
                         {"Frame4", "Comp vs Comp Speed"},
                         {"InstantOption", "Instant"},
                         {"RegularOption", "Regular"},
                         {"Select", "Select"},
                         {"Frame2", "Deselect"},
                         {"Label3", "Deselect All Games For:"},
                         {"NowPlayingFrame", "Now Playing"},
                         {"ContinueCommand", "Continue"},
                         {"NextPlayCommand", "Next"},
                         {"FinishGameCommand", "Finish"},
                         {"BoxCommand", "Box"},
                         {"JoinGameCommand", "Join"},
                         {"ExitCommand", "Exit"},
                         {"DismessPoolWarningCommand", "Dismiss"},
                         {"IncompletePoolLabel",
                          "Note: Schedule includes Pool Play games but dates for succeeding games have not been "
                          "set on the Organize\\Schedule screen."},
                         {"StandingsTypeMenu0", "Display Total Record"},
                         {"StandingsTypeMenu1", "Display Conference Record"},
                         {"ComputerVsComputerSubMenu0", "Instant"},
                         {"ComputerVsComputerSubMenu1", "Regular - View Plays"},
                         {"SetAAllCoachesComputerMenu", "Set All Coaches To Computer"},
                         {"SetAllCoachesHumanMenu", "Set All Coaches To Human"},
                         {"BulkRunCommand", "Bulk Run!"},
                         {"BulkXLabel", "X"},
                         {"BulkCompletedLabel", "Bulk Completed: "},
                         {"SeasonCompleteLabel", "Season Complete"},
                         {"MouseBoxX", " X"},
                     });
  EXPECT_EQ(TabCaptions(w.RightTabs()), (std::vector<std::string>{"Leaders", "Live", "Highlights"}));
  // The selection lists follow the shown date.
  std::vector<std::string> select, deselect;
  // Row order matters as well as wording, since the click methods below take a row: 0 is the shown
  // date alone and 3 is all games.
  for (int r = 0; r < w.SelectList()->count(); ++r) select.push_back(w.SelectList()->item(r)->text().toStdString());
  for (int r = 0; r < w.UnselectList()->count(); ++r) deselect.push_back(w.UnselectList()->item(r)->text().toStdString());
  EXPECT_EQ(select, (std::vector<std::string>{"November 5 only", "All of November", "Through November 5", "All Games"}));
  EXPECT_EQ(deselect, (std::vector<std::string>{"November 5", "November", "All Games"}));
  // A click on an entry selects or deselects the shown date's games; no game is played.
  w.SelectListClicked(0);
  // The schedule's one game falls on the shown date, so the count is 1.
  EXPECT_EQ(SelectedCount(s.league), 1);
  EXPECT_FALSE(w.Running());
  // Row 2 of this list is "All Games"; the two lists do not share their row numbers.
  w.UnselectListClicked(2);
  EXPECT_EQ(SelectedCount(s.league), 0);
  // Selects the game again, so that the next click has something to deselect.
  w.SelectListClicked(3);
  w.UnselectTeamClicked(0);  // the first team of the list plays in the game
  // Deselecting one of its two teams is enough to drop the whole game.
  EXPECT_EQ(SelectedCount(s.league), 0);
  // The menu bar's menus.
  std::vector<std::string> menus;
  for (QAction* a : w.findChild<QMenuBar*>()->actions()) menus.push_back(VisibleCaption(a->text()).toStdString());
  EXPECT_EQ(menus, (std::vector<std::string>{"Display", "Tools"}));
  // A game card's commands and its coach tip.
  ASSERT_NE(w.Card(0), nullptr);
  // Card 0 belongs to the schedule's only game.
  EXPECT_EQ(w.Card(0)->PlayButton()->text().toStdString(), "Play");
  EXPECT_EQ(w.Card(0)->AutoButton()->text().toStdString(), "Auto");
  EXPECT_EQ(w.Card(0)->BoxButton()->text().toStdString(), "Box");
  EXPECT_EQ(w.Card(0)->CoachButton(0)->toolTip().toStdString(), " Computer\\Human Coach ");
}

// During a played day the card of the game under way is marked "***** Now Playing *****" and
// scrolled into the card area's view; once the day is over no card is marked.
TEST(ScheduledGamesNowPlaying, TheCardOfTheGameUnderWayIsMarkedAndInView) {
  // Twenty-four teams give twelve games in one day with no team playing twice: game k takes teams
  // 2k and 2k + 1 of the list, up to 22 and 23.
  HeadlessGames games{TestLeagueOptions{.teams = 24, .playersPerTeam = 10}};
  Session& s = games.session();
  const std::vector<int>& t = games.league().teams;
  s.settings.SettingsRecord.ViewComputerGames = 0;
  LoadSchedule(s.league, s.rng());
  std::vector<ScheduleGameRecord> day;
  for (int k = 0; k < 12; ++k) {
    // Games 0 to 9 are already played and 10 and 11 are not, so the cards to be marked stand at
    // the end of the list, behind ten that must be passed over.
    ScheduleGameRecord g = SkedGame(11, 5, t[size_t(2 * k)], t[size_t(2 * k + 1)], k < 10 ? "P" : "U");
    if (k < 10) g.Scores = {90, 80};
    day.push_back(g);
  }
  SetGames(s.league, day);
  SaveSchedule(s.league, s.rng());
  ScriptedDesktop desktop;
  ui::ScheduledGamesWindow w(s, desktop, nullptr);
  // A set size keeps the outcome from resting on the window's default one.
  w.resize(1300, 620);
  w.Activate();
  w.show();
  // Lets the shown window be laid out, since the watcher compares real widget positions.
  QApplication::processEvents();

  std::set<int> marked;
  // Each flag is only ever narrowed with &&, so one bad look during the run stays on record. They
  // would also stay true if nothing was looked at, which the check for card 10 rules out.
  bool allInView = true, captionRight = true, playHidden = true;
  QTimer watcher;
  // The timer fires while the loop below processes events, so the widgets are read on the thread
  // that owns them.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    const int card = w.NowPlayingCard();
    // A negative number means that no card is marked at the moment, and there is nothing to check.
    if (card < 0) return;
    marked.insert(card);
    ui::GameCardWidget* c = w.Card(card);
    // isVisibleTo asks about the label within its card, so a card scrolled out of sight does not
    // fail here; the view is checked separately.
    captionRight = captionRight && c->GameLabel()->text() == "***** Now Playing *****" && c->GameLabel()->isVisibleTo(c);
    // While its game is under way a card offers neither Play nor Auto, and Box is there but cannot
    // be pressed yet.
    playHidden = playHidden && !c->PlayButton()->isVisibleTo(c) && !c->AutoButton()->isVisibleTo(c) &&
                 c->BoxButton()->isVisibleTo(c) && !c->BoxButton()->isEnabled();
    const QRect view = w.CardArea()->viewport()->rect();
    // The card's rectangle in the viewport's own coordinates, where the visible part starts at 0,
    // 0.
    const QRect shown(c->mapTo(w.CardArea()->viewport(), QPoint(0, 0)), c->size());
    // Part of the card in view is enough: in a view 400 pixels high a card starting at 380 counts,
    // one starting at 400 does not.
    allInView = allInView && view.intersects(shown);
    // Taken as long as a single card has been marked; later pictures overwrite earlier ones under
    // the same name.
    if (qEnvironmentVariableIsSet("ZO_SCHEDULED_SCREENSHOTS") && marked.size() == 1)
      w.grab().save(QString::fromLocal8Bit(qgetenv("ZO_SCHEDULED_SCREENSHOTS")) + "/now-playing.png");
  });
  // Started before the day is played, and at a short interval, so that a quickly finished game is
  // still caught while marked.
  watcher.start(1);
  w.PlayDayCommand(1);
  QElapsedTimer clock;
  // Two minutes at most: a run that gets stuck then fails the Running check instead of blocking
  // the tests.
  clock.start();
  while (w.Running() && clock.elapsed() < 120000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  watcher.stop();
  ASSERT_FALSE(w.Running());
  // The day's two games are played together on the run's threads: the first of them is marked
  // while they are under way, and no played card before them ever is.
  EXPECT_TRUE(marked.contains(10));
  const std::set<int> dayUnplayed{10, 11};
  // Card 11 may or may not have been seen marked, but nothing outside 10 and 11 may be.
  // std::includes needs both ranges sorted, which std::set provides.
  EXPECT_TRUE(std::includes(dayUnplayed.begin(), dayUnplayed.end(), marked.begin(), marked.end()));
  EXPECT_TRUE(captionRight);
  EXPECT_TRUE(playHidden);
  EXPECT_TRUE(allInView);
  // The mark has to be taken off again when the day ends, not left on the last game.
  EXPECT_EQ(w.NowPlayingCard(), -1);
}
