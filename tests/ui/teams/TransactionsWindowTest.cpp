/*
 * Drives the transactions window, the trade and import dialogs it opens, and the roster window's
 * import entry against small generated leagues, with scripted answers to the questions asked. A
 * Fixture holds the session, league and desktop that a test's windows share. Modal dialogs are
 * handled by queuing a callback and then clicking the button that opens them, since the click
 * returns only once the dialog has closed. The longest test takes one league through a release, a
 * trade, an import and a creation, so its steps depend on their order, and then loads the league
 * into a new session to compare what was stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/TransactionsModel.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/ImportPlayerDialog.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TradeDialog.h"
#include "ui/teams/TransactionsWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// Queues drive for the next turn of the event loop. A modal window blocks its caller while it runs
// a loop of its own, so this must be called before the click or trigger that opens the window; the
// timer then fires inside that loop.
template <class W>
void WhenShown(std::function<void(W&)> drive) {
  QTimer::singleShot(0, [drive] {
    // The cast also gives null when a different kind of modal window is in front, so a wrong
    // dialog fails the test just as a missing one does.
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (w == nullptr) {
      ADD_FAILURE() << "the window was not shown";
      return;
    }
    drive(*w);
    // A drive can leave the window open, for instance when a fatal assertion returns early from
    // the lambda. The caller would then stay blocked and the test would hang, so the window is
    // rejected here; one that drive has closed keeps its result.
    if (w->isVisible()) w->reject();
  });
}

// The league must be open in the session before LoadTeams reads the team table, which the tests
// index by team number to get city names.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
  }
  // Does nothing unless the environment variable names a folder. Pending events are processed
  // first so that the latest layout and painting are in the picture.
  void Screenshot(QWidget& w, const char* name) {
    if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
    QApplication::processEvents();
    w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
  }
};

// Keeps the texts in row order, so comparing two results checks the sorting as well as the
// content.
QStringList Items(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

TEST(TransactionsWindow, CaptionsAsTheWindowShowsThem) {
  Fixture f;
  // The empty braces pass no player editor hooks, which is what makes the Create button
  // unavailable further down.
  ui::TransactionsWindow w(*f.s, f.desktop, {});
  w.Open();
  EXPECT_EQ(w.objectName(), "ZoTransactions");
  EXPECT_EQ(w.windowTitle(), "Transactions and Roster Tools");
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"CreateCommand", "Create New Player"}, {"ImportPlayerCommand", "Import Player"},
                 {"DeleteCommand", "Delete Player"},      {"ReleaseCommand", "Release Player"},
                 {"TradeCommand", "Trade Player"},        {"ModifyRatingsCommand", "Modify Player Ratings"},
                 {"OKCommand", "Exit"},                   {"Command1", "Clear Inactive Dates"}};
  for (const auto& b : buttons) {
    QPushButton* button = w.findChild<QPushButton*>(b.name);
    // Fatal, because the next line dereferences the button.
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->text(), b.caption) << b.name;
  }
  const struct {
    const char* name;
    const char* caption;
  } frames[] = {{"Frame1", "Select A Player To Edit"},
                {"Frame2", "Roster Availability"},
                {"Frame3", "Usage Preferences"},
                {"Frame5", "Additional Inactive Periods"}};
  for (const auto& fr : frames) EXPECT_EQ(w.findChild<QGroupBox*>(fr.name)->title(), fr.caption) << fr.name;
  EXPECT_EQ(w.findChild<QLabel*>("Label2")->text(), " Players                   Pos        G   Min");
  EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "Team");
  EXPECT_EQ(w.findChild<QLabel*>("PlayerLabel")->text(), " Available Dates ");
  EXPECT_EQ(w.findChild<QCheckBox*>("ActiveCheck")->text(), "Active");
  const char* checks[][2] = {{"PositionCheck1", "Point Guard"},
                             {"PositionCheck5", "Center"},
                             {"OnlyPlayInBlowoutsCheck", "Only Play In Blowouts"},
                             {"NeverPlayInBlowoutsCheck", "Don't Play In Blowouts"},
                             {"PlayAtCrunchTimeCheck", "Play At Crunch Time"},
                             {"DontPlayCrunchTimeCheck", "Don't Play At Crunch Time"},
                             {"DontPlayWhenTiredCheck", "Don't Play When Tired"}};
  for (const auto& c : checks) EXPECT_EQ(w.findChild<QCheckBox*>(c[0])->text(), c[1]) << c[0];
  EXPECT_EQ(w.findChild<QComboBox*>("InactiveStartMonth3")->count(), 13);
  EXPECT_EQ(w.findChild<QComboBox*>("InactiveStopDay5")->count(), 32);
  EXPECT_EQ(w.findChild<QComboBox*>("StartMonthList")->itemText(0), "September");
  // No player shown: the player commands wait; without the player editor Create waits too.
  EXPECT_FALSE(w.Button("ReleaseCommand")->isEnabled());
  EXPECT_FALSE(w.Button("CreateCommand")->isEnabled());
  EXPECT_TRUE(w.Button("ImportPlayerCommand")->isEnabled());
  EXPECT_FALSE(w.findChild<QGroupBox*>("Frame2")->isEnabled());
  // The team list by city, the first team shown.
  QStringList cities;
  // The league gives its teams in its own order and the window lists them by city, so the expected
  // names are collected through the team table, trimmed of padding, and then sorted.
  for (int t : f.league.teams) cities << QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(t)].City));
  cities.sort();
  EXPECT_EQ(Items(w.TeamList()), cities);
  EXPECT_EQ(w.TeamList()->currentRow(), 0);
  EXPECT_EQ(w.PlayerList()->count(), 12);
  // Each line is laid out in fixed columns under a header label; the first is checked to be
  // exactly 46 characters long.
  EXPECT_EQ(w.PlayerList()->item(0)->text().size(), 46);

  // Built directly and never run modally, so its captions can be read without a queued callback.
  ui::ImportPlayerDialog import(*f.s, f.desktop, 1, f.league.teams[0]);
  EXPECT_EQ(import.objectName(), "ZoImportPlayer");
  EXPECT_EQ(import.windowTitle(), QString::fromStdString("Import A Player To " +
                                                         RTrim(f.s->league.TeamTable[static_cast<std::size_t>(f.league.teams[0])].City)));
  const char* importButtons[][2] = {{"SelectAllCommand", "Select All"}, {"DeselectAllCommand", "Deselect All"},
                                    {"ImportCommand", "Import"},        {"ExitCommand", "Exit"}};
  for (const auto& b : importButtons) EXPECT_EQ(import.findChild<QPushButton*>(b[0])->text(), b[1]) << b[0];
  EXPECT_EQ(import.findChild<QLabel*>("Label1")->text(), "Available Teams");
  EXPECT_EQ(import.findChild<QLabel*>("Label2")->text(), "Available Players         G   Ast  Reb  Ave");
  EXPECT_EQ(import.findChild<QLabel*>("Label3")->text(), "Import Drive");
  EXPECT_EQ(import.findChild<QLabel*>("Label4")->text(), "Import Folder");
}

// A new user opens the window, picks a team, edits a player's usage, releases a player, trades
// one, imports one from a second league and leaves by Exit; the league opened again agrees.
TEST(TransactionsWindow, ANewUsersRoundOfTransactions) {
  Fixture f;
  // A different seed and season year set this league apart from the fixture's; it serves only as
  // the source of the import.
  const test::TestLeague second = test::BuildTestLeague({.teams = 2, .seasonYear = 1995, .seed = 5});
  // The editor hook captures this counter and the fixture by reference, so both are declared
  // before the window that holds the hook and outlive it.
  int edited = 0;
  ui::TransactionsWindow w(*f.s, f.desktop,
                           {.openPlayerEditor =
                                [&](int side, int slot, int) {
                                  // A stand-in editor names the new player.
                                  PlayerRecord& p = f.s->Rosters[static_cast<std::size_t>(side)][slot];
                                  p.FirstName = "Newton";
                                  p.LastName = p.ShortName = "Rookie";
                                  p.PrimaryPosition = 2;
                                  ++edited;
                                  return true;
                                },
                            .playerEditorAvailable = [] { return true; }});
  w.Open();
  // Pick the second team.
  w.TeamList()->setCurrentRow(1);
  // Kept to check that the window still shows this team after the release and after the trade.
  const int team = w.model().team();
  ASSERT_EQ(team, w.model().teams()[1].team);
  ASSERT_EQ(w.PlayerList()->count(), 12);
  // A player: his panel, then a usage edit.
  w.PlayerList()->setCurrentRow(3);
  EXPECT_TRUE(w.Button("ReleaseCommand")->isEnabled());
  EXPECT_TRUE(w.findChild<QGroupBox*>("Frame2")->isEnabled());
  const int firstSlot = w.model().selectedSlot();
  // Noted before the release: the slot belongs to the roster in memory, while the record number
  // still finds the player in the file afterwards.
  const int firstRecord = f.s->Rosters[1][firstSlot].RecordNumber;
  auto* minutes = w.findChild<QLineEdit*>("MinutesText");
  minutes->setText("");
  // setText does not emit textEdited, which Qt reserves for typing by the user, so the signal is
  // raised by hand with the typed text.
  minutes->textEdited("21");
  EXPECT_EQ(f.s->Rosters[1][firstSlot].PreferredMinutes, 21);
  w.findChild<QCheckBox*>("DontPlayCrunchTimeCheck")->setChecked(true);
  // The two crunch time boxes exclude each other: ticking this one must clear the one ticked just
  // before.
  w.findChild<QCheckBox*>("PlayAtCrunchTimeCheck")->setChecked(true);
  EXPECT_FALSE(w.findChild<QCheckBox*>("DontPlayCrunchTimeCheck")->isChecked());
  f.Screenshot(w, "transactions-player.png");

  // Release the shown player (he has not played: a free agent in his own record).
  const QString releasedLine = w.PlayerList()->item(3)->text();
  // The answer has to be in place before the click, because the question is asked while the click
  // is being handled.
  f.desktop.Answer(true);
  w.Button("ReleaseCommand")->click();
  EXPECT_EQ(w.PlayerList()->count(), 11);
  EXPECT_FALSE(Items(w.PlayerList()).contains(releasedLine));
  EXPECT_EQ(w.model().team(), team);

  // Trade the first listed player to the first other team of the trade window.
  w.PlayerList()->setCurrentRow(0);
  // Record number and first name are read now, since the player leaves this roster with the trade
  // and both are needed for the checks on the reopened league.
  const int tradedRecord = f.s->Rosters[1][w.model().selectedSlot()].RecordNumber;
  const std::string tradedName = Trim(f.s->Rosters[1][w.model().selectedSlot()].FirstName);
  // Zero stands for no destination found; it stays so if the dialog never appears or no city
  // matches, and the assertion after the click catches both.
  int destination = 0;
  WhenShown<ui::TradeDialog>([&](ui::TradeDialog& d) {
    // The dialog's list shows only city names, so the team number is recovered by matching the
    // row's text against each team's trimmed city.
    d.TeamList()->setCurrentRow(0);
    for (int t : f.league.teams)
      if (QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(t)].City)) ==
          d.TeamList()->item(0)->text())
        destination = t;
    f.desktop.Answer(true);
    d.TradeButton()->click();
  });
  w.Button("TradeCommand")->click();
  ASSERT_NE(destination, 0);
  EXPECT_EQ(w.model().team(), team) << "the team shown before the trade is shown again";
  EXPECT_EQ(w.PlayerList()->count(), 10);

  // Import one player from the second league.
  QString importedLine;
  WhenShown<ui::ImportPlayerDialog>([&](ui::ImportPlayerDialog& d) {
    d.ShowFolder(QString::fromStdString(second.leagueFolder));
    ASSERT_EQ(d.TeamList()->count(), 2);
    // Choosing the team is what fills the player list, so it comes before any row is selected.
    d.TeamClicked(0);
    ASSERT_EQ(d.PlayerList()->count(), 12);
    d.PlayerList()->item(5)->setSelected(true);
    // The line is kept because the imported player can later be recognised only by name; his
    // record number in this league is not known here.
    importedLine = d.PlayerList()->item(5)->text();
    f.Screenshot(d, "transactions-import.png");
    d.ImportClicked();
    d.accept();
  });
  w.Button("ImportPlayerCommand")->click();
  // A single import has its own wording; the next test covers the plural.
  EXPECT_EQ(f.desktop.told.back(), "One player has been imported!");
  EXPECT_EQ(w.PlayerList()->count(), 11);

  // Create: the stand-in editor names him; he stays.
  w.Button("CreateCommand")->click();
  EXPECT_EQ(edited, 1);
  EXPECT_EQ(w.PlayerList()->count(), 12);
  EXPECT_TRUE(Items(w.PlayerList()).filter("Rookie, Newton").size() == 1);
  f.Screenshot(w, "transactions-after.png");
  w.Button("OKCommand")->click();
  EXPECT_TRUE(f.s->app.RebuildNews);

  // The league opened again agrees with what the window showed.
  auto fresh = std::make_unique<Session>();
  test::OpenTestLeague(*fresh, f.league);
  LoadTeams(fresh->league);
  LoadTeam(*fresh, 1, team);
  const auto rows = TransactionsRoster(*fresh, 1, team);
  // The count went 12, 11 after the release, 10 after the trade, 11 after the import and 12 after
  // the creation.
  EXPECT_EQ(rows.size(), 12u);
  RecordFile players(ResolveInFolder(f.league.folder, "ZOPLAYER"), PlayerRecord::kFileLength);
  // A released player keeps his record number, and his team number becomes 999.
  EXPECT_EQ(players.Read<PlayerRecord>(firstRecord).TeamNumber, 999);
  // The traded player's old record was freed (he had not played) and the new player took it.
  EXPECT_EQ(Trim(players.Read<PlayerRecord>(tradedRecord).LastName), "Rookie");
  bool rookie = false, imported = false;
  for (const auto& r : rows) {
    const PlayerRecord& p = fresh->Rosters[1][r.slot];
    rookie |= Trim(p.LastName) == "Rookie";
    // The list line holds the name as "Last, First", so the same form is built from the trimmed
    // record fields and looked for within it.
    imported |= importedLine.contains(QString::fromStdString(Trim(p.LastName) + ", " + Trim(p.FirstName)));
    EXPECT_EQ(players.Read<PlayerRecord>(p.RecordNumber).TeamNumber, team);
  }
  EXPECT_TRUE(rookie);
  EXPECT_TRUE(imported);
  // Loaded into side 2 so that the roster on side 1 stays as it was.
  LoadTeam(*fresh, 2, destination);
  bool arrived = false;
  // Slots count from 1 to 30. The match is by team and first name, as the old record number now
  // belongs to the created player.
  for (int slot = 1; slot <= 30; ++slot)
    arrived |= fresh->Rosters[2][slot].TeamNumber == destination && Trim(fresh->Rosters[2][slot].FirstName) == tradedName;
  EXPECT_TRUE(arrived);
}

// The roster window's "Import Players" opens the same import window on the roster's team.
TEST(TransactionsWindow, RosterImportPlayersEntry) {
  Fixture f;
  const test::TestLeague second = test::BuildTestLeague({.teams = 1, .seasonYear = 2001, .seed = 9});
  f.s->settings.SettingsRecord.PositionTipMarker = 99;
  f.s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  f.s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(f.s->settings.EditionYear);
  const int team = f.league.teams[0];
  int before = 0, after = 0;
  QString caption;
  // The callbacks nest as the windows do: the inner one is queued from within the outer, just
  // before the trigger that opens the import dialog.
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    before = w.Grid()->model()->rowCount();
    QAction* entry = nullptr;
    for (QAction* a : w.findChild<QMenu*>("PLAYERMENU")->actions())
      if (a->text() == "Import Players") entry = a;
    // If the entry is missing, this leaves the lambda and WhenShown rejects the roster window, so
    // ShowRosterWindow still returns.
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    WhenShown<ui::ImportPlayerDialog>([&](ui::ImportPlayerDialog& d) {
      caption = d.windowTitle();
      d.ShowFolder(QString::fromStdString(second.leagueFolder));
      d.TeamClicked(0);
      d.findChild<QPushButton*>("SelectAllCommand")->click();
      d.ImportClicked();
      d.findChild<QPushButton*>("ExitCommand")->click();
    });
    entry->trigger();
    // trigger returns after the import dialog has closed, so this count already includes the new
    // players.
    after = w.Grid()->model()->rowCount();
    w.OkButton()->click();
  });
  // Blocks until the roster window closes, by which time caption, before and after have been
  // filled in.
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, team, false});
  EXPECT_EQ(caption, QString::fromStdString("Import A Player To " +
                                            RTrim(f.s->league.TeamTable[static_cast<std::size_t>(team)].City)));
  EXPECT_EQ(before, 12);
  // The team's own 12 players plus the 12 picked by Select All.
  EXPECT_EQ(after, 24);
  // Comparing the whole list also proves that no other message was told along the way.
  EXPECT_EQ(f.desktop.told, (std::vector<QString>{"12 players have been imported!"}));
}

}  // namespace
