/*
 * Runs roster moves through the windows' own menus: creating, releasing, trading, generating and
 * drafting players. ShowRosterWindow returns when its window has closed, so each test first hands
 * WhenShown a callback that acts inside the window and then opens it. Results are collected in
 * locals captured by reference and checked afterwards. Several tests read the league folder again,
 * some through a second Session, to prove that a move was saved. ScriptedDesktop supplies the
 * answers and keeps the questions and messages.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "session/Session.h"
#include "data/DraftLog.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WhenShown.h"
#include "ui/league/DraftWindow.h"
#include "data/EraTable.h"
#include "data/FictionNames.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TradeDialog.h"

using namespace zo;
using zo::test::ScriptedDesktop;

using zo::test::WhenShown;

namespace {

// Item views take mouse input on their viewport, so both events go there, at the centre of column
// 2, the name. The release carries no pressed buttons, because that argument describes the state
// after the event.
void ClickRow(QTableView* view, int row) {
  const QPoint at = view->visualRect(view->model()->index(row, 2)).center();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &press);
  QApplication::sendEvent(view->viewport(), &release);
}

// Finds the menu by object name and the entry by its exact caption. If no entry matches, a failure
// is recorded and null is returned.
QAction* Entry(QWidget& w, const char* menu, const QString& caption) {
  for (QAction* a : w.findChild<QMenu*>(menu)->actions())
    if (a->text() == caption) return a;
  ADD_FAILURE() << "no entry " << caption.toStdString();
  return nullptr;
}

// Opens the league and reads the team table but loads no roster. Tests that read Rosters[1] before
// a roster window opens call LoadTeam themselves.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  }
  QString Name(int row, const ui::RosterWindow& w) const {
    return w.Grid()->model()->index(row, 2).data().toString();
  }
};

TEST(TradeDialog, CaptionsAndTheOtherTeams) {
  Fixture f;
  LoadTeam(*f.s, 1, f.team);
  const std::string name = Trim(f.s->Rosters[1][3].ShortName);
  // The three values are the roster side, the team trading and the player's slot, so the name in
  // the captions is that of slot 3.
  ui::TradeDialog dialog(*f.s, f.desktop, {1, f.team, 3});
  EXPECT_EQ(dialog.objectName(), "ZOTRADEPLAYER");
  const QString question = QString::fromStdString("Trade " + name + " to what team?");
  EXPECT_EQ(dialog.windowTitle(), question);
  EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), question);
  EXPECT_EQ(dialog.findChild<QPushButton*>("TRADECommand")->text(), QString::fromStdString("Trade " + name));
  EXPECT_EQ(dialog.findChild<QPushButton*>("CANCELCommand")->text(), "&Cancel");
  QStringList cities;
  for (int i = 0; i < dialog.TeamList()->count(); ++i) cities << dialog.TeamList()->item(i)->text();
  QStringList expected;
  // The trading team itself is left out of the list. The dialog sorts by city, so the expected
  // names are sorted before they are compared.
  for (int t : {f.league.teams[1], f.league.teams[2]})
    expected << QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(t)].City));
  expected.sort();
  EXPECT_EQ(cities, expected);
  // Trade with no team chosen: told, and the dialog stays.
  dialog.TradeButton()->click();
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"You must select a new team!"}));
  EXPECT_EQ(f.desktop.titles, (std::vector<QString>{"No team selected!"}));
  EXPECT_FALSE(dialog.Traded());
}

// A new user creates a player, releases one and trades another through the menus; the league,
// opened again, holds each of them once.
TEST(RosterMovesWindow, CreateReleaseAndTradeThroughTheMenus) {
  Fixture f;
  // Filled in while the window is open and needed after it has closed, when the reloaded league is
  // searched for these players.
  std::string released, traded;
  QString destination;
  // The full name of the player on a grid row, as the league files hold him.
  const auto nameAt = [&](ui::RosterWindow& w, int row) {
    // A grid row is not a roster slot. The view's row table gives the slot, and with it the
    // record.
    const PlayerRecord& p = f.s->Rosters[1][w.roster().view().rows[static_cast<std::size_t>(row)].slot];
    return Trim(p.FirstName) + " " + Trim(p.LastName);
  };
  int rowsAfterCreate = 0, rowsAfterRelease = 0, rowsAfterTrade = 0;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    // Twelve players at the start give 13 after creating, 12 after releasing and 11 after trading.
    const int rows = w.Grid()->model()->rowCount();
    EXPECT_EQ(rows, 12);
    // The first change of the edition asks before it goes on.
    f.desktop.Answer(true);
    Entry(w, "PLAYERMENU", "Create Player")->trigger();
    // Inside a lambda, ASSERT leaves the callback and not the whole test.
    ASSERT_EQ(f.desktop.asked.size(), 1u);
    EXPECT_TRUE(f.desktop.asked[0].startsWith("Warning! Making league roster changes"));
    rowsAfterCreate = w.Grid()->model()->rowCount();
    bool noname = false;
    // The row where the new player lands is not assumed; a "Noname" on any row will do.
    for (int r = 0; r < rowsAfterCreate; ++r) noname |= f.Name(r, w).startsWith("Noname");
    EXPECT_TRUE(noname);
    if (const char* shot = std::getenv("ZO_ROSTER_MOVES_SHOT")) w.grab().save(QString(shot) + "-roster.png");

    ClickRow(w.Grid(), 0);
    // Read before the release, because row 0 shows another player afterwards.
    released = nameAt(w, 0);
    f.desktop.Answer(true);
    Entry(w, "PLAYERMENU", "Release Player")->trigger();
    EXPECT_TRUE(f.desktop.asked.back().startsWith("Release "));
    rowsAfterRelease = w.Grid()->model()->rowCount();
    // Releasing clears the selection, so a row has to be clicked again before the trade.
    EXPECT_EQ(w.roster().selectedSlot(), 0);

    ClickRow(w.Grid(), 0);
    traded = nameAt(w, 0);
    // Waiting before "Trade Player" is triggered, as the trade is made while that call runs.
    WhenShown<ui::TradeDialog>([&](ui::TradeDialog& d) {
      d.TeamList()->setCurrentRow(0);
      if (const char* shot = std::getenv("ZO_ROSTER_MOVES_SHOT")) d.grab().save(QString(shot) + "-trade.png");
      // Noted before the trade button closes the dialog. The city is turned back into a team
      // number after the reload.
      destination = d.TeamList()->item(0)->text();
      f.desktop.Answer(true);
      d.TradeButton()->click();
      EXPECT_FALSE(d.isVisible());
    });
    Entry(w, "PLAYERMENU", "Trade Player")->trigger();
    rowsAfterTrade = w.Grid()->model()->rowCount();
    // Closes the window, which lets ShowRosterWindow return to the checks below.
    w.OkButton()->click();
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  EXPECT_EQ(rowsAfterCreate, 13);
  EXPECT_EQ(rowsAfterRelease, 12);
  EXPECT_EQ(rowsAfterTrade, 11);
  // The streamed part is evaluated when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(f.desktop.told.empty()) << f.desktop.told.front().toStdString();

  // Opened again: every player of a team once, on one team only; the released one a free agent
  // and the traded one at his new team.
  auto fresh = std::make_unique<Session>();
  // A second session shares no memory with the first, so what it holds was read from the league
  // folder.
  test::OpenTestLeague(*fresh, f.league);
  LoadTeams(fresh->league);
  std::map<std::string, int> teamOf;
  std::set<int> records;
  for (int t : f.league.teams) {
    LoadTeam(*fresh, 1, t);
    for (int slot = 1; slot <= 30; ++slot) {
      const PlayerRecord& p = fresh->Rosters[1][slot];
      // Slots that do not carry this team's number hold none of its players and are skipped.
      if (p.TeamNumber != t) continue;
      // insert().second is false for a record number already seen, on this team or an earlier one.
      // A trade that copied the player instead of moving him would fail here.
      EXPECT_TRUE(records.insert(p.RecordNumber).second) << p.RecordNumber;
      const std::string key = Trim(p.FirstName) + " " + Trim(p.LastName);
      // The same check by name, which also catches one player stored under two record numbers.
      EXPECT_EQ(teamOf.count(key), 0u) << key;
      teamOf[key] = t;
    }
  }
  int destinationTeam = 0;
  for (int t : f.league.teams)
    if (QString::fromStdString(Trim(fresh->league.TeamTable[static_cast<std::size_t>(t)].City)) == destination)
      destinationTeam = t;
  EXPECT_NE(destinationTeam, f.team);
  EXPECT_EQ(teamOf[traded], destinationTeam);
  // count() looks without inserting. The released player belongs to none of the three teams.
  EXPECT_EQ(teamOf.count(released), 0u);
}

// "Create Fictional Player(s)" lets the generator fill the team's empty roster entries and no
// more, and the team is saved with the new players.
TEST(RosterMovesWindow, FictionalPlayersForTheTeamShown) {
  Fixture f;
  // An empty string means the table was loaded. The generator gets its era table and name lists
  // loaded before it is opened.
  ASSERT_EQ(LoadEraData(f.s->league.ProEraTable, f.s->league.CollegeEraTable, f.s->settings.EditionYear), "");
  LoadFictionNameLists(f.s->fictionNames);
  // Marks the current edition as already warned about, so the question before the first roster
  // change does not come up. No answer is scripted for it.
  f.s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(f.s->settings.EditionYear);
  int rows = 0, saved = 0;
  const std::string city = Trim(f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City);
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    WhenShown<ui::CreateFictionalPlayerDialog>([&](ui::CreateFictionalPlayerDialog& d) {
      // The roster has 30 slots and 12 players, which leaves 18. Asking for 19 is refused and
      // told, and the dialog stays open for the next try.
      d.List("QuantityPlayerList")->setEditText("19");
      d.CreateCommandClick();
      EXPECT_EQ(f.desktop.told.back(),
                QString::fromStdString("A Maximum Of 18 Players May Be Created For " + city + "!"));
      // Two fit, so the team goes from 12 to 14 players.
      d.List("QuantityPlayerList")->setEditText("2");
      d.CreateCommandClick();
    });
    Entry(w, "PLAYERMENU", "Create Fictional Player(s)")->trigger();
    rows = w.Grid()->model()->rowCount();
    // Saved as the generator's window closes, before the roster window does.
    auto fresh = std::make_unique<Session>();
    // Reads the folder while the roster window is still open, so the count shows what was saved
    // before OK.
    test::OpenTestLeague(*fresh, f.league);
    LoadTeams(fresh->league);
    LoadTeam(*fresh, 1, f.team);
    // Each comparison adds 1 for a slot of this team and 0 for any other.
    for (int slot = 1; slot <= 30; ++slot) saved += fresh->Rosters[1][slot].TeamNumber == f.team;
    w.OkButton()->click();
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  EXPECT_EQ(rows, 14);
  EXPECT_EQ(saved, 14);
}

TEST(RosterMovesWindow, EntriesInAGameAndTheHiddenSpreadsheetImport) {
  Fixture f;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    for (const char* e : {"Create Player", "Copy Player", "Delete Player", "Trade Player", "Release Player",
                          "Create Fictional Player(s)", "Import Players"})
      EXPECT_TRUE(Entry(w, "PLAYERMENU", e)->isEnabled()) << e;
    // The window is opened with a null parent, and the draft needs the main window.
    EXPECT_FALSE(Entry(w, "PLAYERMENU", "Draft Players")->isEnabled()) << "no main window to open the draft";
    for (const char* e : {"Release All Players", "Delete All Players", "Release/Delete Multiple Players"})
      EXPECT_TRUE(Entry(w, "TEAMMENU", e)->isEnabled()) << e;
    auto* hidden = w.findChild<QPushButton*>("ImportSpreadsheetCommand");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->text(), "&Import From Spreadsheet");
    EXPECT_FALSE(hidden->isVisible());
    // click() works on a button that is enabled, even though it is not visible.
    hidden->click();  // what its access key Alt+I does
    EXPECT_EQ(f.desktop.told, (std::vector<QString>{"Invalid Choice!"}));
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});

  // A game chosen: nothing saves the team, so none of these entries may be used.
  f.s->game.GameSessionOpen = true;
  f.s->game.Period = 2;
  LoadTeam(*f.s, 1, f.team);
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    for (const char* e : {"Create Player", "Trade Player", "Release Player", "Create Fictional Player(s)",
                          "Import Players"})
      EXPECT_FALSE(Entry(w, "PLAYERMENU", e)->isEnabled()) << e;
    for (const char* e : {"Release All Players", "Delete All Players", "Release/Delete Multiple Players"})
      EXPECT_FALSE(Entry(w, "TEAMMENU", e)->isEnabled()) << e;
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, true});
}

// Player > "Draft Players": the main window's draft window opens for this team, signs a free
// agent to it, and the roster shows him when it closes; a full roster opens nothing.
TEST(RosterMovesWindow, DraftPlayersSignsForThisTeamThroughTheDraftWindow) {
  Fixture f;
  // The main window starts on the settings' league: the test league is opened after it.
  ui::MainWindow main(*f.s, f.desktop);
  test::OpenTestLeague(*f.s, f.league);
  LoadTeams(f.s->league);
  // Set again after the main window was built and the league reopened, so that nothing loaded by
  // those steps replaces the values.
  f.s->settings.SettingsRecord.PositionTipMarker = 99;
  f.s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  std::vector<PlayerRecord> players = ReadRecords<PlayerRecord>(ResolveInFolder(f.league.folder, "ZOPLAYER"),
                                                                PlayerRecord::kFileLength, 0.5);
  // Copying an existing player gives the agent a full set of fields; just his number, team and
  // last name are changed.
  PlayerRecord agent = players.back();
  // Record numbers count from 1 in file order. If the file held 36 players, he would be number 37
  // and be read back at index 36.
  agent.RecordNumber = static_cast<std::int16_t>(players.size() + 1);
  agent.TeamNumber = 999;
  agent.LastName = "Undrafted";
  players.push_back(agent);
  SaveRecords(ResolveInFolder(f.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, players);
  RulesRecord& r = f.s->league.RulesRecord;
  // Limits this wide keep the copied player eligible, whatever his age, year, games and minutes.
  r.DraftMinYear = 0, r.DraftMaxYear = 9999, r.DraftMinAge = 0, r.DraftMaxAge = 99;
  r.DraftMinGames = 0, r.DraftMaxGames = 999, r.DraftMinMinutes = 0, r.DraftMaxMinutes = 9999;
  // Written to the league folder as well, so a later read of the rules finds the same limits.
  SaveRules(f.s->league);
  LoadDraftLog(f.s->league);
  f.s->league.DraftSettings.DraftOption = 1;  // a manual draft
  SaveDraftLog(f.s->league);
  LoadTeam(*f.s, 1, f.team);

  int rows = 0, after = 0, draftTeam = 0;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    rows = w.Grid()->model()->rowCount();
    QAction* draft = Entry(w, "PLAYERMENU", "Draft Players");
    ASSERT_TRUE(draft->isEnabled());
    WhenShown<ui::DraftWindow>([&](ui::DraftWindow& d) {
      draftTeam = d.DraftTeam();
      // The agent's row depends on how the grid is ordered, so he is looked up by record number.
      for (int row = 0; row < static_cast<int>(d.grid().rows().size()); ++row)
        if (d.grid().RecordOfRow(row) == agent.RecordNumber) d.SelectRow(row);
      // Makes sure the agent is the one about to be drafted, since PressDraft signs whoever is
      // selected.
      ASSERT_EQ(d.SelectedPlayer(), agent.RecordNumber);
      d.PressDraft();
      // Leaves the draft window, so that trigger() returns and the roster's rows can be counted
      // again.
      d.PressExit();
    });
    draft->trigger();
    after = w.Grid()->model()->rowCount();
    w.OkButton()->click();
  });
  // Passing the main window as parent is what enables "Draft Players".
  ui::ShowRosterWindow(&main, *f.s, f.desktop, {1, f.team, false});
  EXPECT_EQ(draftTeam, f.team);
  EXPECT_EQ(after, rows + 1);
  // Read from the file itself. Record number n sits at index n - 1, and at() throws if the file is
  // too short.
  EXPECT_EQ(ReadRecords<PlayerRecord>(ResolveInFolder(f.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5)
                .at(static_cast<std::size_t>(agent.RecordNumber - 1))
                .TeamNumber,
            f.team);
}

TEST(RosterMovesWindow, DraftPlayersRefusesAFullRoster) {
  auto s = std::make_unique<Session>();
  ScriptedDesktop desktop;
  ui::MainWindow main(*s, desktop);
  // Thirty players fill slots 1 to 30, so there is no room for a drafted one.
  const test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 30});
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  s->settings.SettingsRecord.PositionTipMarker = 99;
  s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  const int team = league.teams[0];
  LoadTeam(*s, 1, team);
  bool drafted = false;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    // Any window that opens here is the draft window, which must not.
    QTimer::singleShot(0, [&] {
      if (QWidget* m = QApplication::activeModalWidget(); m && m->objectName() == "ZODRAFTFORM") {
        drafted = true;
        m->close();
      }
    });
    Entry(w, "PLAYERMENU", "Draft Players")->trigger();
    w.OkButton()->click();
  });
  ui::ShowRosterWindow(&main, *s, desktop, {1, team, false});
  EXPECT_FALSE(drafted);
  const QString full = QString::fromStdString(Trim(s->league.TeamTable[static_cast<std::size_t>(team)].City)) +
                       " has a full roster!";
  // back() needs at least one message, so an empty list ends the test here.
  ASSERT_FALSE(desktop.told.empty());
  EXPECT_EQ(desktop.told.back(), full);
}

}  // namespace
