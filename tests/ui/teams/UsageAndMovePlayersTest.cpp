/*
 * Opens the usage window and the move players dialog from a roster window and checks their
 * captions, their questions and what they do to the players. The fixture loads the first team into
 * side 1 of the session, and the roster window and the dialogs work on that same block. The usage
 * test expects changes in memory only and an untouched player file, while the release and trade
 * tests read the player records back from disk. In each test the rows and record numbers are noted
 * before the dialog opens, because the roster is redrawn afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <memory>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamPayroll.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/MovePlayersDialog.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/UsageWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;
using zo::test::WhenShown;

namespace {

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3});
  ScriptedDesktop desktop;
  // Initialised from league, so it must stay declared after it; members are initialised in
  // declaration order.
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadTeam(*s, 1, team);
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  }
  // Gives the live record in the session, so a test can change a player under an open window and
  // see the window's own changes.
  PlayerRecord& P(int slot) { return s->Rosters[1][slot]; }
  // Opens the file anew on each call, so the result is what is on disk at that moment and not the
  // session's copy.
  PlayerRecord Stored(int record) {
    RecordFile file(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength);
    return file.Read<PlayerRecord>(record);
  }
};

// Slot numbers in the order the roster shows them. Only the first RosterRowCount entries belong to
// shown rows, so the rest are cut off.
std::vector<int> Rows(ui::RosterWindow& w) {
  const RosterView& v = w.roster().view();
  return {v.RosterRowSlots.begin(), v.RosterRowSlots.begin() + v.RosterRowCount};
}

QString Text(QWidget& w, const char* name) {
  if (auto* b = w.findChild<QPushButton*>(name)) return b->text();
  if (auto* g = w.findChild<QGroupBox*>(name)) return g->title();
  // A non-fatal failure, since the fatal assertions of the test library cannot be used in a
  // function that returns a value.
  ADD_FAILURE() << "no control " << name;
  return {};
}

TEST(UsageWindowFromRoster, ListsTheRowsEditsThePlayerAndRecounts) {
  Fixture f;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  auto* button = w.findChild<QPushButton*>("PlayerUsageCommand");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  const std::vector<int> rows = Rows(w);
  ASSERT_GE(rows.size(), 3u);
  // Taken before the usage window opens, for the comparison at the end of the test.
  const std::string files = test::LeagueFileBytes(f.league, "ZOPLAYER");
  // Set inside the callback; without this flag the checks in there could be skipped unnoticed.
  bool ran = false;
  WhenShown<ui::UsageWindow>([&](ui::UsageWindow& d) {
    ran = true;
    EXPECT_EQ(d.windowTitle(), "Player Usage and Availability");
    struct Caption {
      const char* name;
      const char* text;
    } captions[] = {{"RealLifeUsageCommand", "Set All Players To Real Life Usage"},
                    {"Command1", "&Ok"},
                    {"Frame1", "Offensive Shot Selection"},
                    {"Frame3", "Usage Preferences"}};
    for (const Caption& c : captions) EXPECT_EQ(Text(d, c.name), c.text) << c.name;
    // The roster's rows by short name, in its order; no player shown yet.
    ASSERT_EQ(d.PlayerList()->count(), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      EXPECT_EQ(d.PlayerList()->item(static_cast<int>(r))->text().toStdString(), RTrim(f.P(rows[r]).ShortName));
    // Zero means that no player is selected.
    EXPECT_EQ(d.selected(), 0);
    auto* offense = d.findChild<QComboBox*>("OffenseList3");
    ASSERT_NE(offense, nullptr);
    d.Activate();  // a second showing
    // Still five after the second showing, so the choices are not added twice.
    EXPECT_EQ(offense->count(), 5);
    EXPECT_EQ(offense->itemText(4), "Much More Than Real");
    // A click on the second row shows and edits that player.
    const int slot = rows[1];
    d.ChooseRow(1);
    EXPECT_EQ(d.selected(), slot);
    offense->setCurrentIndex(3);
    // List positions count from 0 and stored preferences from 1, so index 3 is stored as 4. The
    // box named OffenseList3 belongs to array element 2.
    EXPECT_EQ(f.P(slot).OffensePreferences[2], 4);
    // Set All: the same player again, with his real-life minutes.
    f.P(slot).PreferredMinutes = 1;
    f.desktop.Answer(true);
    d.findChild<QPushButton*>("RealLifeUsageCommand")->click();
    EXPECT_EQ(f.desktop.asked.back(), "Reset All Players To Real Life Usage?");
    EXPECT_EQ(d.selected(), slot);
    // The minutes were set to 1 beforehand as a marker, so any other value shows that the reset
    // has overwritten them.
    EXPECT_NE(f.P(slot).PreferredMinutes, 1);
    EXPECT_EQ(d.findChild<QLineEdit*>("MinutesText")->text(), QString::number(f.P(slot).PreferredMinutes));
    // No: nothing changes.
    f.P(slot).PreferredMinutes = 1;
    f.desktop.Answer(false);
    d.findChild<QPushButton*>("RealLifeUsageCommand")->click();
    EXPECT_EQ(f.P(slot).PreferredMinutes, 1);
    // Ok recounts the block's team and closes.
    f.P(rows[0]).InjuryReturnMonth = 5;
    d.findChild<QPushButton*>("Command1")->click();
    // Calculated from the same session after the click, so it includes the injury given to the
    // first player just before.
    const TeamPayroll expected = CalculateTeamPayroll(*f.s, 1);
    EXPECT_EQ(d.counts().RosterCount, expected.RosterCount);
    EXPECT_EQ(d.counts().ActiveCount, expected.ActiveCount);
    EXPECT_EQ(d.counts().PayrollTotal, expected.PayrollTotal);
    // The injury makes the active count smaller than the roster count; were they equal, the checks
    // above could not tell one from the other.
    EXPECT_LT(expected.ActiveCount, expected.RosterCount);
    EXPECT_FALSE(d.isVisible());
  });
  button->click();
  EXPECT_TRUE(ran);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOPLAYER"), files) << "the window writes no file";
}

TEST(MovePlayersFromRoster, CaptionsTradeMessageAndARelease) {
  Fixture f;
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  auto* entry = w.findChild<QAction*>("MultiplePlayersMenu");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  const std::vector<int> rows = Rows(w);
  const int first = rows[0], second = rows[1];
  // After the release these players are gone from the roster's rows, so only the record numbers
  // can find them again.
  const int firstRecord = f.P(first).RecordNumber, secondRecord = f.P(second).RecordNumber;
  bool ran = false;
  WhenShown<ui::MovePlayersDialog>([&](ui::MovePlayersDialog& d) {
    ran = true;
    EXPECT_EQ(d.windowTitle(), "Move Multiple Players");
    struct Caption {
      const char* name;
      const char* text;
    } captions[] = {{"TradeCommand", "Trade Players"},
                    {"DeleteCommand", "Delete Players"},
                    {"ReleaseCommand", "Release Players To Free Agent Pool"},
                    {"ExitCommand", "Exit"}};
    for (const Caption& c : captions) EXPECT_EQ(Text(d, c.name), c.text) << c.name;
    EXPECT_TRUE(d.TeamLabel()->text().startsWith("  "));
    EXPECT_EQ(d.PlayerList()->count(), static_cast<int>(rows.size()));
    EXPECT_EQ(d.TeamList()->itemText(0), "Select A Trade Team");
    // The prompt in row 0 plus the league's three teams, the roster's own among them.
    EXPECT_EQ(d.TeamList()->count(), 4);
    d.findChild<QPushButton*>("TradeCommand")->click();
    // No player is selected either, yet the missing team is reported, so the trade checks the team
    // first.
    EXPECT_EQ(f.desktop.told.back(), "You must select a team to trade these player(s) to!");
    d.findChild<QPushButton*>("ReleaseCommand")->click();
    // The refused commands leave the dialog open, which lets the same callback go on to a valid
    // release.
    EXPECT_EQ(f.desktop.told.back(), "No Players Selected!");
    d.PlayerList()->item(0)->setSelected(true);
    d.PlayerList()->item(1)->setSelected(true);
    f.desktop.Answer(true);
    d.findChild<QPushButton*>("ReleaseCommand")->click();
    // The number in the question is that of the selected rows, here 2.
    EXPECT_EQ(f.desktop.asked.back(), "Release 2 Players To The Free Agent Pool?");
    EXPECT_FALSE(d.isVisible());
  });
  entry->trigger();
  EXPECT_TRUE(ran);
  EXPECT_EQ(f.Stored(firstRecord).TeamNumber, 999);
  EXPECT_EQ(f.Stored(secondRecord).TeamNumber, 999);
  EXPECT_EQ(w.roster().selectedSlot(), 0);
  EXPECT_EQ(static_cast<int>(Rows(w).size()), static_cast<int>(rows.size()) - 2) << "the roster redrawn";
}

TEST(MovePlayersFromRoster, TradesTheChosenPlayersToTheChosenTeam) {
  Fixture f;
  f.s->league.RulesRecord.RosterWarningEdition = static_cast<std::int16_t>(f.s->settings.EditionYear);
  ui::RosterWindow w(*f.s, f.desktop, {1, f.team, false});
  w.Open();
  const std::vector<int> rows = Rows(w);
  const int firstRecord = f.P(rows[0]).RecordNumber, secondRecord = f.P(rows[1]).RecordNumber;
  const std::string firstName = RTrim(f.P(rows[0]).ShortName);
  // Divides the file size by the record length, rounding up so that a short last record counts as
  // a whole one. With a length of 100, a file of 250 bytes gives (250 + 99) / 100 = 3 records.
  const long long records = static_cast<long long>(
      (std::filesystem::file_size(ResolveInFolder(f.league.folder, "ZOPLAYER")) + PlayerRecord::kFileLength - 1) /
      PlayerRecord::kFileLength);
  int chosen = 0;
  bool ran = false;
  WhenShown<ui::MovePlayersDialog>([&](ui::MovePlayersDialog& d) {
    ran = true;
    d.PlayerList()->item(0)->setSelected(true);
    d.PlayerList()->item(1)->setSelected(true);
    // The first team of the list that is not the roster's.
    int index = 1;
    while (index < d.TeamList()->count() && TradeTeamItems(*f.s)[static_cast<std::size_t>(index)].team == f.team) ++index;
    // Stops if the search ran off the end, because the next line uses the index as a subscript.
    ASSERT_LT(index, d.TeamList()->count());
    chosen = TradeTeamItems(*f.s)[static_cast<std::size_t>(index)].team;
    d.TeamList()->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only when the user picks an entry,
    // so the pick is signalled by hand.
    emit d.TeamList()->activated(index);
    f.desktop.Answer(true);
    d.findChild<QPushButton*>("TradeCommand")->click();
    // back() on an empty list is undefined, so the question's existence is checked first.
    ASSERT_FALSE(f.desktop.asked.empty());
    EXPECT_TRUE(f.desktop.asked.back().startsWith(QString::fromStdString("Trade " + firstName + ", ")));
    EXPECT_FALSE(d.isVisible());
  });
  w.findChild<QAction*>("MultiplePlayersMenu")->trigger();
  ASSERT_TRUE(ran);
  // Unlike a release, the trade clears the team number in the old records.
  EXPECT_EQ(f.Stored(firstRecord).TeamNumber, 0);
  EXPECT_EQ(f.Stored(secondRecord).TeamNumber, 0);
  // The traded players are written as new records after the old end of the file. Record numbers
  // start at 1, so a file of 40 records would get them as 41 and 42.
  EXPECT_EQ(f.Stored(static_cast<int>(records + 1)).TeamNumber, chosen);
  EXPECT_EQ(f.Stored(static_cast<int>(records + 2)).TeamNumber, chosen);
  EXPECT_EQ(static_cast<int>(Rows(w).size()), static_cast<int>(rows.size()) - 2) << "the roster redrawn";
}

}  // namespace
