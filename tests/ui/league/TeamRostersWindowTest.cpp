// The team rosters window opened from the main window's bar on a test league: its slots by
// division, open slots, pages, the tip, the league name, the recent-league switch and Exit.
#include "ui/league/TeamRostersWindow.h"

#include <gtest/gtest.h>

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>

#include "../CaptionTable.h"
#include "../app/ScriptedDesktop.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/Schedule.h"
#include "data/SettingsFile.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"

namespace zo::test {
namespace {

void WhenShown(std::function<void(ui::TeamRostersWindow&)> step) {
  QTimer::singleShot(0, [step = std::move(step)] {
    auto* w = qobject_cast<ui::TeamRostersWindow*>(QApplication::activeModalWidget());
    if (!w) {
      ADD_FAILURE() << "the team rosters window is not open";
      if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      return;
    }
    step(*w);
  });
}

TEST(TeamRostersWindow, FromTheBarShowsTheDivisionsAndSwitchesNothingItCannotOpen) {
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague league = BuildTestLeague({.teams = 4});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.league.RulesRecord.LeagueName = "AB";
  SaveRules(s.league);
  // A recent league whose folder is gone, and a short entry before it.
  const fs::path gone = FreshFolder("gone");
  s.settings.RecentLeagues[1] = league.leagueFolder;
  s.settings.RecentLeagues[2] = gone.string() + "/";
  SaveRecentLeagues(s.settings, s.league);
  fs::remove_all(gone);
  main.show();
  main.Activate();

  QPushButton* bar = nullptr;
  for (QPushButton* b : main.findChildren<QPushButton*>())
    if (b->text() == "Rosters") bar = b;
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isEnabled());
  int shown = 0;
  WhenShown([&](ui::TeamRostersWindow& w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Team Rosters");
    ExpectCaptions(&w, {{"DivisionSetFrame", "Div: 1-6"},
                        {"DisplayOpenSlotsCheck", "Display Open Slots"},
                        {"OpeningCheck", "Opening Screen"},
                        {"Label4", "Recent"},
                        {"Command4", "Exit"},
                        {"RulesCommand", "Rules"},
                        {"ReleaseAllPlayersMenu", "Release All Players"},
                        {"SingleTeamOpen", "Open"}});
    // Four teams in two divisions, by their records.
    const SlotBoard& board = w.Board()->Board();
    ASSERT_EQ(board.columns.size(), 2u);
    EXPECT_EQ(board.columns[0].rows.size(), 2u);
    for (const DivisionColumn& column : board.columns)
      for (const SlotLook& slot : column.rows) EXPECT_EQ(slot.kind, SlotKind::Team);
    EXPECT_TRUE(w.findChild<QLineEdit*>("DivLabel(1)")->isVisible());
    EXPECT_FALSE(w.findChild<QLineEdit*>("DivLabel(3)")->isVisible());
    // A two-character name shows, and is kept as, the season year.
    EXPECT_EQ(w.LeagueName()->text(), "2010");
    EXPECT_EQ(Trim(s.league.RulesRecord.LeagueName), "2010");
    // The tip was told once.
    ASSERT_EQ(desktop.titles.size(), 1u);
    EXPECT_EQ(desktop.titles.back(), "Did You Know?");

    // Open slots fill both divisions to 20.
    w.findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
    EXPECT_EQ(s.settings.SettingsRecord.OrganizerOpenSlots, 1);
    ASSERT_EQ(w.Board()->Board().columns.size(), 6u);
    for (const DivisionColumn& column : w.Board()->Board().columns) EXPECT_EQ(column.rows.size(), 20u);
    EXPECT_EQ(w.Board()->Board().columns[0].rows[2].caption, "-----");
    // A named division shows its name; an unnamed one its number, greyed, with nothing stored.
    s.league.RulesRecord.DivisionNames[2] = s.league.RulesRecord.DivisionNames[5] = std::string(15, ' ');
    w.findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
    w.findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
    for (const auto& [d, text, shownText] : {std::tuple{1, "East", "East"}, std::tuple{3, "", "Division 3"},
                                             std::tuple{6, "", "Division 6"}}) {
      auto* box = w.findChild<QLineEdit*>(QStringLiteral("DivLabel(%1)").arg(d));
      ASSERT_TRUE(box->isVisible()) << d;
      EXPECT_EQ(box->text(), text) << d;
      EXPECT_EQ(box->text().isEmpty() ? box->placeholderText() : box->text(), shownText) << d;
      EXPECT_GE(box->height(), box->minimumSizeHint().height()) << d;
    }
    EXPECT_EQ(Trim(s.league.RulesRecord.DivisionNames[2]), "");

    // Pages stop at 1 and 6.
    w.findChild<QPushButton*>("DivisionCommand(1)")->click();
    EXPECT_EQ(s.league.RostersDivisionView, 1);
    for (int i = 0; i < 7; ++i) w.findChild<QPushButton*>("DivisionCommand(2)")->click();
    EXPECT_EQ(s.league.RostersDivisionView, 6);
    EXPECT_EQ(w.findChild<QGroupBox*>("DivisionSetFrame")->title(), "Div: 31-36");
    w.findChild<QPushButton*>("DivisionCommand(1)")->click();
    EXPECT_EQ(s.league.RulesRecord.OrganizerDivisionPage, 5);
    for (int i = 0; i < 5; ++i) w.findChild<QPushButton*>("DivisionCommand(1)")->click();

    // A left click on a team's slot opens its roster.
    QString roster;
    QTimer::singleShot(50, [&roster] {
      if (QWidget* m = QApplication::activeModalWidget(); m && m->objectName() == "ZOROSTER") {
        roster = m->objectName();
        m->close();
      }
    });
    const int team = w.Board()->Board().columns[1].rows[0].team;
    const QPoint at = w.Board()->SlotRect(team).center();
    EXPECT_EQ(w.Board()->TeamAt(at), team);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w.Board()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.Board(), &press);
    EXPECT_EQ(roster, "ZOROSTER");
    EXPECT_EQ(s.Rosters[1][1].TeamNumber, team);  // the roster window loaded the team

    // An open slot is no roster to open.
    const int openSlot = w.Board()->Board().columns[0].rows.back().team;
    w.OpenRoster(openSlot);
    EXPECT_EQ(desktop.told.back(), "You must right-click a team to open!");

    // The removed league is told and nothing changes.
    ASSERT_EQ(w.RecentList()->count(), 2);
    const std::string teamFile = LeagueFileBytes(league, "ZOTEAMS");
    const std::string rulesFile = LeagueFileBytes(league, "ZORULES");
    w.ChooseRecent(1);
    EXPECT_EQ(LeagueFileBytes(league, "ZOTEAMS"), teamFile);
    EXPECT_EQ(LeagueFileBytes(league, "ZORULES"), rulesFile);
    EXPECT_EQ(s.settings.RecentLeagues[1], league.leagueFolder);
    EXPECT_EQ(desktop.told.back().toStdString(), gone.string() + "/ is not available!");
    EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);

    if (const char* shot = std::getenv("ZO_ROSTERS_SCREENSHOT")) {
      w.findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
      QApplication::processEvents();
      w.grab().save(QString::fromUtf8(shot));
      w.findChild<QCheckBox*>("DisplayOpenSlotsCheck")->click();
    }
    s.app.SkipNewsPaint = 1;
    w.findChild<QPushButton*>("Command4")->click();
  });
  bar->click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(s.app.SkipNewsPaint, 0);

  // Shown again: the same window, no second tip.
  WhenShown([&](ui::TeamRostersWindow& w) {
    ++shown;
    w.findChild<QPushButton*>("Command4")->click();
  });
  main.MenuCommand("Teams")->trigger();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(desktop.titles.front(), "Did You Know?");
  int tips = 0;
  for (const QString& t : desktop.titles) tips += t == "Did You Know?" ? 1 : 0;
  EXPECT_EQ(tips, 1);
  EXPECT_EQ(main.findChildren<ui::TeamRostersWindow*>().size(), 1u);
}

// While it lives, closes the next modal window other than the organiser once it shows, after
// `step`; `seen` is that window's name, empty while none came.
struct ModalCloser {
  explicit ModalCloser(std::function<void(QWidget&)> step = {}) : step_(std::move(step)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m || m->objectName() == "ZoRosters2021") return;
      poll_.stop();
      seen = m->objectName();
      if (step_) step_(*m);
      if (m->isVisible()) m->close();
      if (m->isVisible()) {
        ADD_FAILURE() << seen.toStdString() << " did not close";
        m->hide();
      }
    });
    poll_.start(20);
  }
  QString seen;

 private:
  std::function<void(QWidget&)> step_;
  QTimer poll_;
};

// The organiser's links to the main window's windows: each opens its window; "Schedule" asks
// first once a game is played; a new blank league shows on the slots when its window closes.
TEST(TeamRostersWindow, LinksOpenTheirWindowsAndTheSlotsFollowANewLeague) {
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague league = BuildTestLeague({.teams = 4});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.settings.SettingsRecord.OrganizerTipEdition = static_cast<std::int16_t>(s.settings.EditionYear);
  // As the program keeps them: the settings file names the active league.
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  SaveSetup(s.settings, s.league);
  main.show();
  main.Activate();

  bool ran = false;
  WhenShown([&](ui::TeamRostersWindow& w) {
    ran = true;
    const auto press = [&w](const char* control) {
      if (auto* b = w.findChild<QPushButton*>(control)) {
        EXPECT_TRUE(b->isEnabled()) << control;
        return b->click();
      }
      QAction* a = w.findChild<QAction*>(control);
      ASSERT_NE(a, nullptr) << control;
      EXPECT_TRUE(a->isEnabled()) << control;
      a->trigger();
    };
    const std::pair<const char*, const char*> links[] = {{"ScheduleCommand", "ZOSCHEDULE"},
                                                         {"LeagueResetCommand", "ZOLEAGUETOOLS"},
                                                         {"FreeAgentsCommand", "ZODRAFTFORM"},
                                                         {"FreeAgentsMenu", "ZODRAFTFORM"},
                                                         {"DatabaseMenu", "ZOVIEWDATAPLAYER"},
                                                         {"CreateNewDraftLeagueMenu", "ZoCreateNewDraftLeague"}};
    for (const auto& [control, window] : links) {
      if (std::string_view(window) == "ZOSCHEDULE") desktop.Answer(true);  // "Cancel without saving?"
      ModalCloser closer;
      press(control);
      EXPECT_EQ(closer.seen, window) << control;
    }

    // A played game: No keeps the schedule window shut, Yes opens it.
    LoadSchedule(s.league, s.rng());
    ASSERT_GE(s.league.ScheduleCount, 1);
    s.league.ScheduleTable[1].Status = "P";
    SaveSchedule(s.league, s.rng());
    {
      desktop.Answer(false);
      ModalCloser closer;
      press("ScheduleCommand");
      EXPECT_EQ(desktop.asked.back(), "Warning: Games have already been played! Continue?");
      EXPECT_EQ(closer.seen, "");
    }
    {
      desktop.Answer(true).Answer(true);
      ModalCloser closer;
      press("ScheduleCommand");
      EXPECT_EQ(closer.seen, "ZOSCHEDULE");
    }

    // One division of three new teams replaces the four teams of two divisions.
    const std::string before = s.league.LeagueFolder;
    ModalCloser closer([](QWidget& m) {
      m.findChild<QLineEdit*>("BlankFolderText")->setText("Organiser Fresh");
      m.findChild<QComboBox*>("CreateDivisionsList")->setCurrentIndex(1);
      m.findChild<QComboBox*>("CreateTeamsPerDivisionList")->setCurrentIndex(3);
      m.findChild<QPushButton*>("Command2")->click();
    });
    press("CreateNewBlankLeague");
    EXPECT_EQ(closer.seen, "ZOCREATEBLANKLEAGUE");
    EXPECT_NE(s.league.LeagueFolder, before);
    std::vector<std::string> teams;
    for (const DivisionColumn& column : w.Board()->Board().columns)
      for (const SlotLook& slot : column.rows)
        if (slot.kind == SlotKind::Team) teams.push_back(std::to_string(column.division) + ":" + Trim(slot.caption));
    EXPECT_EQ(teams, (std::vector<std::string>{"1:Team 1", "1:Team 2", "1:Team 3"}));
    w.findChild<QPushButton*>("Command4")->click();
  });
  main.MenuCommand("Teams")->trigger();
  EXPECT_TRUE(ran);
  // The settings file is the data root's: the next test's organiser tells its tip again.
  s.settings.SettingsRecord.OrganizerTipEdition = 0;
  SaveSetup(s.settings, s.league);
}

// Players > "Database": a player of a team whom no roster lists is listed as a free agent, while
// his file record keeps the team; the main window's own opening shows the file as it is.
TEST(TeamRostersWindow, DatabaseShowsPlayersNoRosterListsAsFreeAgents) {
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague league = BuildTestLeague({.teams = 2});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.settings.SettingsRecord.OrganizerTipEdition = static_cast<std::int16_t>(s.settings.EditionYear);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  SaveSetup(s.settings, s.league);
  main.show();
  main.Activate();

  LoadPlayerDatabase(s.league);
  const int team = league.teams[0];
  const int unlisted = league.players[0][0];
  const int listed = league.players[0][1];
  ASSERT_EQ(s.league.PlayerDatabase[static_cast<std::size_t>(unlisted)].TeamNumber, team)
      << s.league.PlayerCount << " records";
  std::vector<int> teamsSeen;  // the unlisted player's team, then the listed one's, in the window
  const auto look = [&](QWidget& m) {
    EXPECT_EQ(m.objectName(), "ZOVIEWDATAPLAYER");
    teamsSeen.push_back(s.league.PlayerDatabase[static_cast<std::size_t>(unlisted)].TeamNumber);
    teamsSeen.push_back(s.league.PlayerDatabase[static_cast<std::size_t>(listed)].TeamNumber);
  };
  bool ran = false;
  WhenShown([&](ui::TeamRostersWindow& w) {
    ran = true;
    // The roster in memory lists one of the two; the player file names team 1 for both.
    s.league.TeamTable[static_cast<std::size_t>(team)].Roster = {};
    s.league.TeamTable[static_cast<std::size_t>(team)].Roster[0] = static_cast<std::int16_t>(listed);
    ModalCloser closer(look);
    w.findChild<QAction*>("DatabaseMenu")->trigger();
    EXPECT_EQ(closer.seen, "ZOVIEWDATAPLAYER");
    w.findChild<QPushButton*>("Command4")->click();
  });
  main.MenuCommand("Teams")->trigger();
  ASSERT_TRUE(ran);
  EXPECT_EQ(teamsSeen, (std::vector<int>{999, team}));
  EXPECT_EQ(s.app.DatabaseMarksUnlisted, 0);
  League onFile;
  onFile.LeagueFolder = s.league.LeagueFolder;
  ASSERT_TRUE(ReadPlayerRecord(onFile, unlisted));
  EXPECT_EQ(onFile.PlayerDatabase[static_cast<std::size_t>(unlisted)].TeamNumber, team) << "the file keeps his team";
  s.settings.SettingsRecord.OrganizerTipEdition = 0;
  SaveSetup(s.settings, s.league);
}

// Without the main window's opener the links cannot open anything and are disabled.
TEST(TeamRostersWindow, LinksAreDisabledWithoutAnOpener) {
  Session s;
  ScriptedDesktop desktop;
  const TestLeague league = BuildTestLeague({.teams = 2});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  ui::TeamRostersWindow w(s, desktop, {});
  for (const char* b : {"ScheduleCommand", "LeagueResetCommand", "FreeAgentsCommand"})
    EXPECT_FALSE(w.findChild<QPushButton*>(b)->isEnabled()) << b;
  for (const char* a : {"DatabaseMenu", "FreeAgentsMenu", "CreateNewBlankLeague", "CreateNewDraftLeagueMenu"})
    EXPECT_FALSE(w.findChild<QAction*>(a)->isEnabled()) << a;
}

// The organiser fits a 1366 x 768 screen with its frame, and opens no larger than its screen.
TEST(TeamRostersWindow, FitsTheScreenItOpensOn) {
  Session s;
  ScriptedDesktop desktop;
  const TestLeague league = BuildTestLeague({.teams = 2});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  ui::TeamRostersWindow w(s, desktop, {});
  const QSize least = w.minimumSizeHint();
  EXPECT_LE(least.width(), 1366 - 16);
  EXPECT_LE(least.height(), 768 - 48) << "a small laptop screen holds every control";
  const QSize room = w.screen()->availableGeometry().size() - QSize(16, 48);
  EXPECT_LE(w.width(), std::max(room.width(), least.width()));
  EXPECT_LE(w.height(), std::max(room.height(), least.height()));
}

// Chosen as the opening screen, the organiser comes up with the main window's first painting.
TEST(TeamRostersWindow, OpensAsTheOpeningScreen) {
  Session s;
  ScriptedDesktop desktop;
  ui::MainWindow main(s, desktop);
  const TestLeague league = BuildTestLeague({.teams = 2});
  OpenTestLeague(s, league);
  LoadTeams(s.league);
  s.settings.SettingsRecord.OpeningScreen = 2;
  s.settings.SettingsRecord.OrganizerTipEdition = static_cast<std::int16_t>(s.settings.EditionYear);
  main.show();
  QString seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* w = qobject_cast<ui::TeamRostersWindow*>(QApplication::activeModalWidget());
    if (!w || !seen.isEmpty()) return;
    seen = w->objectName();
    EXPECT_TRUE(w->findChild<QCheckBox*>("OpeningCheck")->isChecked());
    w->findChild<QPushButton*>("Command4")->click();
  });
  poll.start(20);
  main.Activate();
  QElapsedTimer t;
  t.start();
  while (seen.isEmpty() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(seen, "ZoRosters2021");
}

}  // namespace
}  // namespace zo::test
