/*
 * Drives the player card as a user would, with mouse events, clicks and list signals, and checks
 * both what it shows and what it writes into the session's player records. One test reaches the
 * card through the roster window of a built league; the others fill a small session by hand, open
 * the card with a request and find its widgets by object name. The card works on the session it is
 * given, so tests hold references to records and read its changes there. Where a test alters the
 * session behind the card, it opens or redraws the card before reading the widgets again.
 */
#include <gtest/gtest.h>

#include <QDialog>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>

#include "data/NumText.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

// The point is in the target's own coordinates. sendEvent delivers at once, so the handlers have
// run by the time this returns. A release reports no button as held.
void Send(QWidget* target, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

// Sends the whole sequence Qt delivers for a double click, not just the double-click event, so
// that press and release handlers run too. The position is taken once, before any handler can
// change the view.
void DoubleClickCell(QAbstractItemView* view, int row, int col) {
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  Send(view->viewport(), QEvent::MouseButtonPress, at);
  Send(view->viewport(), QEvent::MouseButtonRelease, at);
  Send(view->viewport(), QEvent::MouseButtonDblClick, at);
  Send(view->viewport(), QEvent::MouseButtonRelease, at);
}

// An empty first name leaves a leading space, as in " Player2", which is also how the card's
// window title shows such a player.
std::string Name(const PlayerRecord& p) { return Trim(p.FirstName) + " " + Trim(p.LastName); }

// A built league of four teams, opened into the session. The league is created as a member, before
// the constructor body opens it and loads its teams.
struct LeagueFixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 4, .seasonYear = 2021});
  ScriptedDesktop desktop;
  LeagueFixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    // Without transaction dates the card disables its Roster Availability frame, as
    // RulesOnTheWindow checks.
    s->league.RulesRecord.UseTransactionDates = 1;
  }
};

// A user opens a player's card from the roster, walks the roster on the card, sets a player
// inactive and back, leaves the card on its History tab and finds it there at the next opening.
TEST(PlayerCardWindow, OpenedFromTheRosterWalksItsListAndTogglesActive) {
  LeagueFixture f;
  const int team = f.league.teams[0];
  // Filled in by the callbacks and compared after the roster window has returned. The -1 values
  // are none of the expected results, so a step that never ran can't pass.
  std::vector<int> rowSlots;
  int listed = 0;
  std::string titleAfterWalk, expectedAfterWalk;
  int statusOff = -1, flagOff = -1, statusOn = -1;
  // Both callbacks are set up before the action that opens their window: this one before
  // ShowRosterWindow at the end, the card's before the double click.
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& roster) {
    // Maps roster rows to slots in the block. Only the first RosterRowCount entries are copied,
    // and a list row must go through this table before it can index a player.
    rowSlots.assign(roster.roster().view().RosterRowSlots.begin(),
                    roster.roster().view().RosterRowSlots.begin() + roster.roster().view().RosterRowCount);
    WhenShown<ui::PlayerCardWindow>([&](ui::PlayerCardWindow& card) {
      EXPECT_EQ(card.objectName(), "ZOPLAYERCARD");
      listed = card.PlayerList()->count();
      // Block 1 is the one the roster is opened on below. Holding it by reference lets the later
      // reads see what the card has just written.
      const RosterBlock& block = f.s->Rosters[1];
      const PlayerRecord& fifth = block[rowSlots.at(4)];
      EXPECT_EQ(card.PlayerList()->item(4)->text().toStdString(), Trim(fifth.LastName) + ", " + Trim(fifth.FirstName));
      // Changing the current row in code doesn't emit itemClicked, so the signal is sent by hand
      // to stand for the user's click.
      card.PlayerList()->setCurrentRow(4);
      emit card.PlayerList()->itemClicked(card.PlayerList()->item(4));
      titleAfterWalk = card.windowTitle().toStdString();
      expectedAfterWalk = Name(fifth);
      EXPECT_EQ(card.Label("PLAYERLabel")->text().trimmed().endsWith(QString::fromStdString(Trim(fifth.LastName))), true);
      card.Tabs()->setCurrentIndex(1);
      card.Check("ActiveCheck")->click();
      // Being inactive is recorded in two places, the player's status and the block's flag for
      // that slot. Unticking the box must set both, to 99 and 1, and ticking it again returns the
      // status to 0.
      statusOff = block[rowSlots.at(4)].InactiveStatus;
      flagOff = block.InactivePlayerFlags[static_cast<std::size_t>(rowSlots.at(4))];
      card.Check("ActiveCheck")->click();
      statusOn = block[rowSlots.at(4)].InactiveStatus;
      // Saves a picture of the card when the variable names a file. The checks don't depend on it.
      if (const char* shot = std::getenv("ZO_CARD_SHOT")) card.grab().save(QString::fromLocal8Bit(shot));
      // Leaves the card on History before closing, which is what the second opening looks for.
      card.Tabs()->setCurrentIndex(3);
      card.OkButton()->click();
      EXPECT_FALSE(card.isVisible());
    });
    roster.Tabs()->setCurrentIndex(0);
    // Opens the card from row 2, while the walk goes to row 4, so the title check can't pass on
    // the player the card opened with.
    DoubleClickCell(roster.Grid(), 2, 2);
    EXPECT_TRUE(roster.isVisible());  // the roster stays open under the card
    // The card is kept: a second opening from the roster finds the History tab.
    int tab = -1;
    // The second opening needs a callback of its own, set up before the double click. It reads the
    // tab without choosing one, so 3 can only be left over from the first visit.
    WhenShown<ui::PlayerCardWindow>([&](ui::PlayerCardWindow& card) { tab = card.Tabs()->currentIndex(); });
    DoubleClickCell(roster.Grid(), 0, 2);
    EXPECT_EQ(tab, 3);
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, team, false});
  EXPECT_EQ(listed, static_cast<int>(rowSlots.size()));
  EXPECT_EQ(listed, 12);
  EXPECT_EQ(titleAfterWalk, expectedAfterWalk);
  EXPECT_EQ(statusOff, 99);
  EXPECT_EQ(flagOff, 1);
  EXPECT_EQ(statusOn, 0);
}

// A session filled by hand, with three players of team 3 in block 1. The card is the last member,
// so it is destroyed before the session and desktop it uses.
struct CardFixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedDesktop desktop;
  std::unique_ptr<ui::PlayerCardWindow> card;
  CardFixture() {
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    s->league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    s->league.TeamTable[3].City = "Denver";
    s->SideTeams[1] = 3;
    for (int slot = 1; slot <= 3; ++slot) {
      PlayerRecord& p = s->Rosters[1][slot];
      // Slot 2 has no first name, so the list and the window title can be checked for a player
      // with only a last name.
      p.FirstName = slot == 2 ? "" : "Al";
      p.LastName = "Player" + std::to_string(slot);
      p.Sex = "M";
      p.PrimaryPosition = 2;
      p.TeamNumber = 3;
      p.SeasonYear = 2021;
      // Stats[0] feeds the "Real" row: 253 minutes in 10 games is 25.3 a game. That average is
      // also what the preferred minutes are compared with.
      p.Stats[0].Games = 10;
      p.Stats[0].Minutes = 253;
    }
    card = std::make_unique<ui::PlayerCardWindow>(*s, desktop);
  }
  // Can be called again on a card already showing. Activating is what takes in a new request or
  // changed rules; showing it again then does nothing more.
  void Open(PlayerCardRequest r) {
    card->Activate(r);
    card->show();
  }
};

// A group box has a title instead of a text, so each kind is tried in turn. An unknown kind gives
// "?", which matches no caption and so fails the check.
QString TextOf(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return QStringLiteral("?");
}

TEST(PlayerCardWindow, Captions) {
  CardFixture f;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2, 3}));
  // Some captions depend on the fixture's rules: "(NA)" appears because usage exemptions are off,
  // and the names come from slot 1. Text is read whether or not the widget is showing, so hidden
  // labels such as UsageLabel are covered too.
  const std::pair<const char*, const char*> captions[] = {
      {"Frame3", "Usage Preferences"},
      {"Frame1", "Offensive Shot Selection"},
      {"Frame2", "Roster Availability"},
      {"Frame5", "Additional Inactive Periods"},
      {"Label15", "Playing Time Preferences"},
      {"NeverPlayInBlowoutsCheck", "Don't Play In Blowouts"},
      {"OnlyPlayInBlowoutsCheck", "Only Play In Blowouts"},
      {"PlayAtCrunchTimeCheck", "Play At Crunch Time"},
      {"DontPlayCrunchTimeCheck", "Don't Play At Crunch Time"},
      {"DontPlayWhenTiredCheck", "Don't Play When Tired"},
      {"Label14", "Preferred Minutes\\Game"},
      {"Label27", "Pull When Fatigue Meter Nears:"},
      {"Label13", "Preferred Positions"},
      {"PositionCheck1", "Point Guard"},
      {"PositionCheck5", "Center"},
      {"Label7", "Start"},
      {"Label8", "End"},
      {"ActiveCheck", "Active"},
      {"InjuryExemptCheck", "Injury Exempt(NA)"},
      {"Command2", "Clear Inactive Dates"},
      {"TransactionRuleLabel", "League does not use transaction dates."},
      {"UsageLabel", "This Function Only Available When Viewing A Roster"},
      {"Command1", "&Ok"},
      {"InjuryHistoryCommand", "Injury History"},
      {"SeasonModeLabel", "Regular Season"},
      {"RatingsHelpLabel", " Ratings Key "},
      {"Label25", "Ratings Key"},
      {"Label24", "X"},
      {"CITYLabel", "Denver"},
      {"PLAYERLabel", " Al Player1 "},
      {"ViewPrintPlayerReportCommand", "View/Print Al Player1 Report"},
      {"InternetCommand", "Al Player1 on the Web"},
      {"Label23", "Current Playoff Series"},
      {"Label1", "Per Game"},
      {"Label3", "Road/Home"},
      {"Label2", "Game Highs"},
      {"Label5", "Shot Chart"},
      {"Label22", "Scoring By Period"},
      {"Label16", "Playing Time"},
      {"Label4", "Advanced Statistics"},
      {"EraAdjustedLabel", "Era Adjusted"},
  };
  for (const auto& [name, caption] : captions) {
    QWidget* w = f.card->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(TextOf(w).toStdString(), caption) << name;
  }
  QStringList tabs;
  for (int t = 0; t < f.card->Tabs()->count(); ++t) tabs << f.card->Tabs()->tabText(t);
  EXPECT_EQ(tabs, QStringList({"Statistics", "Usage", "Game Logs", "History"}));
  QStringList labels;
  // A sample of rows, not the whole grid. The row numbers and the names below must stay in the
  // same order.
  for (int r : {0, 6, 9, 11, 12, 14, 15, 16, 19, 21, 22, 24}) labels << f.card->RatingsGrid()->item(r, 0)->text();
  EXPECT_EQ(labels, QStringList({"Offense", "Passing", "Real Inside%", "Durability", "Sportsmanship", "Def - Outside",
                                 "Def - Inside", "Shooting Guard", "Def - Force To", "Reb - Def", "Reb - Off", "Overall"}));
  QComboBox* offense = f.card->List("OffenseList3");
  ASSERT_EQ(offense->count(), 5);
  EXPECT_EQ(offense->itemText(0), "Rarely");
  EXPECT_EQ(offense->itemText(4), "Much More Than Real");
  EXPECT_EQ(f.card->List("StartMonthList")->itemText(0), "September");
  EXPECT_EQ(f.card->List("StartMonthList")->count(), 12);
  // Days start at 1 with no blank entry, so index 30 is day 31.
  EXPECT_EQ(f.card->List("EndDayList")->itemText(30), " 31");
  // Inactive periods can be unset, so their month lists put "None" first and have 13 entries,
  // against 12 in StartMonthList. The same month is therefore one index higher here.
  EXPECT_EQ(f.card->List("InactiveStopMonth5")->itemText(0), "None");
  EXPECT_EQ(f.card->List("InactiveStopMonth5")->count(), 13);
  EXPECT_EQ(f.card->List("PullWhenFaigueMeterNearsLIST")->count(), 101);
  // The list: last name, comma and first name; the last name alone without a first name.
  ASSERT_EQ(f.card->PlayerList()->count(), 3);
  EXPECT_EQ(f.card->PlayerList()->item(0)->text(), "Player1, Al");
  EXPECT_EQ(f.card->PlayerList()->item(1)->text(), "Player2");
}

// Block 3 is the draft window's: shown only while that window is on the screen, and then every
// card is a free agent's, black and white, without the roster's player list.
TEST(PlayerCardWindow, WhileTheDraftWindowShowsBlockThreeAndTheFreeAgentView) {
  CardFixture f;
  PlayerRecord& prospect = f.s->Rosters[3][2];
  // Copies the whole record and then changes only the last name, so the name label tells which
  // block the card is drawing.
  prospect = f.s->Rosters[1][1];
  prospect.LastName = "Prospect";
  f.s->SideTeams[3] = 3;
  const auto label = [&](const char* name) { return f.card->Label(name)->text(); };

  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2, 3}));
  EXPECT_EQ(f.card->PlayerList()->count(), 3);
  EXPECT_EQ(label("CITYLabel"), "Denver");
  // The request is ignored, so the card keeps showing the player opened just before.
  f.Open(CardForLeaguePlayer(*f.s, 3, 2));
  EXPECT_EQ(label("PLAYERLabel"), " Al Player1 ") << "block 3 without the draft window changes nothing";

  QDialog draft;
  // The card finds the draft window by this object name, and it must also be visible.
  draft.setObjectName("ZODRAFTFORM");
  draft.show();
  ASSERT_TRUE(ui::PlayerCardWindow::DraftWindowShowing());
  f.Open(CardForLeaguePlayer(*f.s, 3, 2));
  EXPECT_EQ(label("PLAYERLabel"), " Al Prospect ");
  EXPECT_EQ(label("CITYLabel"), "Free Agent");
  // The same request listed three players and Denver at the start of the test. Only the draft
  // window has changed that, since this is still block 1.
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2, 3}));
  EXPECT_EQ(f.card->PlayerList()->count(), 0);
  EXPECT_EQ(label("CITYLabel"), "Free Agent");

  // Hiding is enough to bring back the normal view; the dialog object still exists.
  draft.hide();
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2, 3}));
  EXPECT_EQ(label("CITYLabel"), "Denver");
  EXPECT_EQ(f.card->PlayerList()->count(), 3);
}

TEST(PlayerCardWindow, RulesOnTheWindow) {
  CardFixture f;
  // UseTransactionDates is left off here, which is why the rule label shows and the availability
  // frame is disabled until it is switched on further down.
  f.s->league.RulesRecord.PlayoffMode = 1;
  f.s->league.RulesRecord.AllowUsageExemptions = 1;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1));
  // Widgets on a tab page that isn't current don't count as visible to the card, so the Usage tab
  // has to be in front before isVisibleTo is asked.
  f.card->Tabs()->setCurrentIndex(1);
  EXPECT_EQ(f.card->Label("SeasonModeLabel")->text(), "Playoffs");
  EXPECT_TRUE(f.card->Label("TransactionRuleLabel")->isVisibleTo(f.card.get()));
  EXPECT_FALSE(f.card->findChild<QGroupBox*>("Frame2")->isEnabled());
  EXPECT_EQ(f.card->Check("InjuryExemptCheck")->text(), "Injury Exempt");
  EXPECT_EQ(f.card->PlayerList()->count(), 0);  // a list of one row is not offered
  f.s->league.RulesRecord.UseTransactionDates = 1;
  // The changed rule is picked up by opening the card again with the same request.
  f.Open(CardForLeaguePlayer(*f.s, 1, 1));
  EXPECT_FALSE(f.card->Label("TransactionRuleLabel")->isVisibleTo(f.card.get()));
  EXPECT_TRUE(f.card->findChild<QGroupBox*>("Frame2")->isEnabled());
  // A leader list's player: the usage frames hide.
  PlayerCardRequest leaders = CardForLeaguePlayer(*f.s, 1, 1);
  leaders.fromLeaders = true;
  // Checked before the new request is opened, so the change afterwards can only come from
  // fromLeaders.
  EXPECT_TRUE(f.card->findChild<QGroupBox*>("Frame3")->isVisibleTo(f.card.get()));
  EXPECT_FALSE(f.card->Label("UsageLabel")->isVisibleTo(f.card.get()));
  f.Open(leaders);
  EXPECT_FALSE(f.card->findChild<QGroupBox*>("Frame3")->isVisibleTo(f.card.get()));
  EXPECT_TRUE(f.card->Label("UsageLabel")->isVisibleTo(f.card.get()));
  EXPECT_EQ(f.card->Tabs()->currentIndex(), 1);  // the tab stays between openings
}

TEST(PlayerCardWindow, MinutesBoxStoresAndKeepsTheTypedText) {
  CardFixture f;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1));
  f.card->Tabs()->setCurrentIndex(1);
  QLineEdit* minutes = f.card->MinutesText();
  // Refers to the session's own record, so each check reads what the card has stored.
  const PlayerRecord& p = f.s->Rosters[1][1];
  // Selecting everything first makes the insert replace the old text. setText would not do here,
  // as it doesn't emit textEdited.
  minutes->selectAll();
  minutes->insert("30.5");  // typed: the edit signal fires
  // The stored number drops the fraction, while the box keeps what was typed. Rewriting the text
  // from the record would turn "30.5" into "30" under the user's hands.
  EXPECT_EQ(p.PreferredMinutes, 30);
  EXPECT_EQ(minutes->text(), "30.5");
  EXPECT_TRUE(minutes->styleSheet().contains("red"));  // 30 is above 25 + 1
  minutes->selectAll();
  minutes->insert("55");
  // An entry of 55 is refused and the last accepted value stays in the record.
  EXPECT_EQ(p.PreferredMinutes, 30);
  minutes->selectAll();
  minutes->insert("26");
  EXPECT_EQ(p.PreferredMinutes, 26);
  // 26 equals 25 + 1 and isn't above it, so the red goes away.
  EXPECT_FALSE(minutes->styleSheet().contains("red"));
  // The exclusive pair on the boxes.
  f.card->Check("NeverPlayInBlowoutsCheck")->click();
  // Ticking the second box must clear the first, both in the record and on the screen.
  f.card->Check("OnlyPlayInBlowoutsCheck")->click();
  EXPECT_EQ(p.OnlyPlayInBlowouts, 1);
  EXPECT_EQ(p.DontPlayInBlowouts, 0);
  EXPECT_FALSE(f.card->Check("NeverPlayInBlowoutsCheck")->isChecked());
}

// The statistics grids show the player's figures and keep nothing of the player before.
TEST(PlayerCardWindow, StatisticsGridsFollowThePlayer) {
  CardFixture f;
  StatLine& replay = f.s->Rosters[1][1].Stats[1];
  // The points come to 45 * 2 + 5 + 20 = 115, as a three is also counted among the field goals and
  // adds only one more. Over 10 games that is the 11.5 expected below.
  replay.Games = 10, replay.FieldGoalsMade = 45, replay.ThreesMade = 5, replay.FreeThrowsMade = 20;
  // A single shot count, expected at row 3, column 2 of the shot grid and gone again once the next
  // player is shown.
  f.s->Rosters[1][1].ShotCounts[0][0] = 3;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2}));
  // The pointer is kept for the whole test. Changing players refills the same grid, so stale cells
  // would be seen at the end.
  QTableWidget* perGame = f.card->StatGrid("GameGrid");
  ASSERT_NE(perGame, nullptr);
  EXPECT_EQ(perGame->columnCount(), 19);
  EXPECT_EQ(perGame->item(0, 18)->text(), "   Avg");
  EXPECT_EQ(perGame->item(1, 0)->text(), "Real");
  EXPECT_EQ(perGame->item(1, 1)->text(), "25.3");
  EXPECT_EQ(perGame->item(2, 18)->text(), "11.5");
  EXPECT_EQ(f.card->StatGrid("Grid")->item(2, 21)->text(), "115");
  EXPECT_EQ(f.card->StatGrid("Grid")->item(4, 0)->text(), "Career");
  EXPECT_EQ(f.card->StatGrid("ShotGrid")->item(3, 2)->text(), "3");
  EXPECT_EQ(f.card->StatGrid("QuarterPointsGrid")->item(5, 0)->text(), "       OT");
  EXPECT_EQ(f.card->StatGrid("PositionGrid")->item(1, 0)->text(), "PG");
  EXPECT_EQ(f.card->StatGrid("PlayoffSeriesGrid")->item(0, 0)->text(), "       G");
  EXPECT_EQ(f.card->StatGrid("TripleDoubleGrid")->item(22, 0)->text(), "Plus/Minus/0");  // a league without periods
  EXPECT_EQ(f.card->StatGrid("SpecialGrid")->item(0, 1)->text(), "   Tendex");
  // The era grid and its label only for a men's professional player.
  EXPECT_FALSE(f.card->StatGrid("EraAdjustedGrid")->isVisibleTo(f.card.get()));
  EXPECT_FALSE(f.card->Label("EraAdjustedLabel")->isVisibleTo(f.card.get()));
  // Sex is already "M" in the fixture, so the player type is the one condition still missing.
  f.s->Rosters[1][1].PlayerType = "P";
  // Redraws the current player from the record without a new request.
  f.card->DisplayPlayer();
  EXPECT_TRUE(f.card->StatGrid("EraAdjustedGrid")->isVisibleTo(f.card.get()));
  EXPECT_EQ(f.card->StatGrid("EraAdjustedGrid")->item(4, 0)->text(), " FT+");
  // Row 1 is slot 2, who has no replay figures or shot counts. His cells must be emptied, not left
  // with the 11.5 and 3 of the player before.
  emit f.card->PlayerList()->itemClicked(f.card->PlayerList()->item(1));
  EXPECT_EQ(f.card->windowTitle(), " Player2");
  EXPECT_EQ(perGame->item(2, 18)->text(), "");
  EXPECT_EQ(f.card->StatGrid("ShotGrid")->item(3, 2)->text(), "");
}

TEST(PlayerCardWindow, InactivePeriodsAndTheirClearing) {
  CardFixture f;
  f.s->league.RulesRecord.UseTransactionDates = 1;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1));
  f.card->Tabs()->setCurrentIndex(1);
  const PlayerRecord& p = f.s->Rosters[1][1];
  // QComboBox emits activated only for a user's choice, so it is sent by hand. Lists are numbered
  // from 1 and the arrays from 0, so period 2 is index 1. With "None" at 0 and September at 1,
  // December is stored as 4.
  emit f.card->List("InactiveStartMonth2")->activated(4);  // December
  emit f.card->List("InactiveStopDay2")->activated(5);
  EXPECT_EQ(p.InactiveStartMonth[1], 4);
  EXPECT_EQ(p.InactiveStopDay[1], 5);
  // A start after the end is stored as chosen, and the lists turn red.
  emit f.card->List("StartMonthList")->activated(6);
  emit f.card->List("EndMonthList")->activated(2);
  EXPECT_EQ(p.AvailableStartMonth, 7);
  EXPECT_TRUE(f.card->List("StartMonthList")->styleSheet().contains("red"));
  // Clearing has to reset the record to 0 and also bring the lists back to "None"; each is checked
  // separately.
  qobject_cast<QPushButton*>(f.card->findChild<QWidget*>("Command2"))->click();
  EXPECT_EQ(p.InactiveStartMonth[1], 0);
  EXPECT_EQ(p.InactiveStopDay[1], 0);
  EXPECT_EQ(f.card->List("InactiveStartMonth2")->currentText(), "None");
  EXPECT_EQ(f.card->List("InactiveStopDay2")->currentText(), "None");
}

TEST(PlayerCardWindow, RatingsKeyOpensAndCloses) {
  CardFixture f;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1));
  EXPECT_FALSE(f.card->RatingsKey()->isVisible());
  f.card->DisplayRatingsKey();
  EXPECT_TRUE(f.card->RatingsKey()->isVisible());
  EXPECT_TRUE(f.card->findChild<QLabel*>("KeyText")->text().contains(" Pts/36 - Points per 36 minutes"));
  // With the key open, Ok closes the key. In the roster test, where the key is not opened, the
  // same button closes the card.
  f.card->OkButton()->click();
  EXPECT_FALSE(f.card->RatingsKey()->isVisible());
}

}  // namespace

namespace {

// The grids are painted when the card opens, before the window's layout has given them their
// width: their columns follow the grid's width whenever it changes, so they fill it.
TEST(PlayerCardWindow, GridColumnsFillTheirGridAtEveryWindowSize) {
  CardFixture f;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2}));
  // Two sizes on one open card, so the columns must be fitted again after the first resize.
  for (const QSize size : {QSize(1000, 700), QSize(1600, 1000)}) {
    f.card->resize(size);
    // Lets the layout and resize events run before the widths are measured.
    QApplication::processEvents();
    for (const char* name : {"Grid", "GameGrid", "ShotGrid"}) {
      QTableWidget* grid = f.card->StatGrid(name);
      ASSERT_NE(grid, nullptr) << name;
      int columns = 0;
      for (int c = 0; c < grid->columnCount(); ++c) columns += grid->columnWidth(c);
      // Whole-pixel widths rarely add up exactly, so a range is accepted: at least nine tenths of
      // the viewport and at most one extra pixel per column. For 19 columns in a 950 pixel
      // viewport that is 855 to 969.
      EXPECT_GE(columns, grid->viewport()->width() * 9 / 10) << name << " at " << size.width() << " wide";
      EXPECT_LE(columns, grid->viewport()->width() + grid->columnCount()) << name;
    }
  }
}

}  // namespace

namespace {

// On a screen shorter than the card's designed size it opens within the screen, its contents
// scroll, and its buttons can be reached.
TEST(PlayerCardWindow, FitsAShortScreenWithItsButtonsOnIt) {
  CardFixture f;
  f.Open(CardForLeaguePlayer(*f.s, 1, 1, {1, 2}));
  QApplication::processEvents();
  ui::PlayerCardWindow& w = *f.card;
  // The widget's size leaves out the title bar and borders, so room for them is taken off the
  // available screen first.
  const QSize room = w.screen()->availableGeometry().size() - ui::kWindowFrameRoom;
  // On a taller screen the designed size would fit anyway and the checks below would prove
  // nothing, so the test stops here.
  ASSERT_LT(room.height(), 900) << "the test screen is large enough for the designed size";
  EXPECT_LE(w.height(), room.height());
  EXPECT_LE(w.width(), room.width());
  // Takes the larger of the layout's minimum and the one set on the window. If either exceeded the
  // room, the window could not be kept within the screen.
  EXPECT_LE(w.minimumSizeHint().expandedTo(w.minimumSize()).height(), room.height());
  for (QPushButton* button : {w.OkButton(), w.findChild<QPushButton*>("ViewPrintPlayerReportCommand"),
                              w.findChild<QPushButton*>("InternetCommand")}) {
    ASSERT_NE(button, nullptr);
    // A button's own position is relative to its parent, so it is mapped to the card. The whole
    // rectangle must lie inside, which means a button cut off at the edge fails.
    const QRect at(button->mapTo(&w, QPoint(0, 0)), button->size());
    EXPECT_TRUE(w.rect().contains(at)) << button->objectName().toStdString();
  }
  // The ratings key still opens over the tabs.
  w.DisplayRatingsKey();
  const QTabWidget* tabs = w.findChild<QTabWidget*>("SSTab1");
  ASSERT_NE(tabs, nullptr);
  // The tabs' own geometry is also relative to their parent, so they are mapped to the card before
  // the overlap is tested.
  EXPECT_TRUE(QRect(tabs->mapTo(&w, QPoint(0, 0)), tabs->size()).intersects(w.RatingsKey()->geometry()));
}

}  // namespace
