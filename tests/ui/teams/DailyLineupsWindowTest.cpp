/*
 * Follows the daily line-ups from the roster window to the team's files. The test opens the roster
 * window, starts the daily window from its menu, changes a player on one date, closes both windows
 * and then loads the team into a new session to see what was saved. The window actions run in
 * nested callbacks, each registered before the step that shows its window. Results needed after
 * closing are kept in locals of the test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "data/Schedule.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/teams/DailyLineupsWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;
using zo::test::WhenShown;

namespace {

struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .seasonYear = 1996});
  ScriptedDesktop desktop;
  // Taken from league, so it must stay declared after it: members are initialised in order of
  // declaration.
  int team = league.teams[0];

  Fixture() {
    test::OpenTestLeague(*s, league);
    LoadTeams(s->league);
    LoadSchedule(s->league, s->rng());
    s->settings.SettingsRecord.PositionTipMarker = 99;
    s->settings.SettingsRecord.ModifyTeamTipMarker = 99;
  }
  // A new session has to load everything from the files, so the test sees only what was saved; the
  // team lands on side 1.
  std::unique_ptr<Session> Saved() const {
    auto fresh = std::make_unique<Session>();
    test::OpenTestLeague(*fresh, league);
    LoadTeams(fresh->league);
    LoadTeam(*fresh, 1, team);
    return fresh;
  }
};

// The team's earliest "U" game, as the window should open on it.
QDate FirstGame(const Session& s, int team, int year) {
  // best is 0 until a game is found, and then holds the lowest date code so far; on equal codes
  // the earlier entry stays. With no "U" game for the team the result is October 1 of the year.
  int best = 0;
  QDate date(year, 10, 1);
  for (int g = 1; g <= s.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = s.league.ScheduleTable[static_cast<std::size_t>(g)];
    if ((game.Teams[0] != team && game.Teams[1] != team) || game.Status != "U") continue;
    const int code = DailyDateCode(game.Month, game.Day);
    if (best == 0 || code < best) {
      best = code;
      date = QDate(year, game.Month, game.Day);
    }
  }
  return date;
}

TEST(DailyLineupsWindow, OpensFromTheRosterAndItsChoicesAreSavedWithTheTeam) {
  Fixture f;
  bool shown = false;
  int firstSlot = 0;
  WhenShown<ui::RosterWindow>([&](ui::RosterWindow& w) {
    auto* entry = w.findChild<QAction*>("DailyLineupsMenu");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    WhenShown<ui::DailyLineupsWindow>([&](ui::DailyLineupsWindow& d) {
      shown = true;
      EXPECT_EQ(d.objectName(), "ZoDailyLineups");
      EXPECT_EQ(d.Calendar()->selectedDate(), FirstGame(*f.s, f.team, 1996));
      EXPECT_EQ(d.Calendar()->selectedDate().year(), 1996);
      QTableWidget* grid = d.Grid();
      ASSERT_EQ(grid->columnCount(), 6);
      EXPECT_EQ(grid->rowCount(), 13);  // header + 12 players
      for (int c = 0; c < 6; ++c) EXPECT_EQ(grid->item(0, c)->text(), kDailyHeaders[static_cast<std::size_t>(c)]);
      EXPECT_GE(grid->columnWidth(2), 2100 / 15);
      EXPECT_TRUE(d.Label("OpponentLabel")->text().startsWith(" Opponent: "));
      EXPECT_NE(d.Label("OpponentLabel")->text(), " Opponent: NONE ");
      EXPECT_EQ(d.Label("DressedLabel")->text(), "Available: 12");
      EXPECT_EQ(d.Label("Label3")->text(), kDailyHint);
      EXPECT_TRUE(d.windowTitle().endsWith(" Daily Lineups"));
      EXPECT_EQ(d.List("InactivatePlayerList")->count(), 12);

      // 15 January: no game, captions of the date.
      d.Calendar()->setSelectedDate(QDate(1997, 1, 15));
      // January 15 has the date code 515; the saved record is looked up under the same code at the
      // end.
      EXPECT_EQ(d.model().dateCode(), 515);
      EXPECT_EQ(d.Button("AllActiveDateCommand")->text(), "All Active - January 15");
      EXPECT_EQ(d.Button("AllInactiveDateCommand")->text(), "All Inactive - January 15");
      EXPECT_EQ(d.Label("OpponentLabel")->text(), " Opponent: NONE ");
      // (one player of the test league is not available on this date)
      EXPECT_EQ(d.Label("DressedLabel")->text(), "Available: 11");
      ASSERT_EQ(grid->item(1, 0)->text(), "X");
      // The signal is emitted in place of a mouse click. Grid row 0 is the header, so row 1 is the
      // player at rows[0], and taking him out lowers 11 to 10.
      emit grid->cellClicked(1, 0);
      EXPECT_EQ(grid->item(1, 0)->text(), "N/A");
      EXPECT_EQ(d.Label("DressedLabel")->text(), "Available: 10");
      firstSlot = d.model().view().rows[0].slot;

      // Season-wide: No changes nothing; Yes sets every game date.
      f.desktop.Answer(false);
      d.Button("AllInactiveSeasonCommand")->click();
      EXPECT_EQ(f.desktop.asked.back(), "Inactivate all players for every game?");
      EXPECT_EQ(grid->item(1, 0)->text(), "N/A");
      // Row 2 was never clicked; its X shows that the No really stopped the season-wide change.
      EXPECT_EQ(grid->item(2, 0)->text(), "X");

      // The player card opens on a name.
      bool card = false;
      WhenShown<QDialog>([&](QDialog&) { card = true; });
      emit grid->cellClicked(1, 2);
      EXPECT_TRUE(card);

      if (const char* shot = std::getenv("ZO_DAILY_SHOT")) d.grab().save(QString::fromLocal8Bit(shot));
      d.Check("UseDailyLinesIfAvailableCheck")->setChecked(true);
      d.Check("ActivateAdditionalPlayersCheck")->click();
      d.Button("Command1")->click();
      EXPECT_FALSE(d.isVisible());
    });
    entry->trigger();
    // The daily window is closed by now; the roster window's OK is the last step before the files
    // are read back.
    w.OkButton()->click();
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  // Without this, checks in a callback that never ran would simply be missing.
  EXPECT_TRUE(shown);
  auto saved = f.Saved();
  EXPECT_EQ(saved->league.GamePlans[static_cast<std::size_t>(f.team)].UseDailyLineups, 1);
  EXPECT_TRUE(saved->Rosters[1].DailyRecords[static_cast<std::size_t>(firstSlot)].HasDate(515));
}

}  // namespace
