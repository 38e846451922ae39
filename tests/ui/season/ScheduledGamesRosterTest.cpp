// A click on a team's column of the scheduled games grid opens that team on the roster window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTimer>

#include "core/season/ScheduleTestKit.h"
#include "data/Schedule.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/teams/RosterWindow.h"

namespace zo::test {
namespace {

// Puts one game on a four-team schedule, shows the window and clicks the visitor's cell, then the
// home team's. The roster comes up modally inside the click, so a timer started beforehand has to
// read the roster's team and side and close it; only then does the click return and the checks
// run.
TEST(ScheduledGamesRoster, TheVisitorAndHomeColumnsOpenTheirTeamsRoster) {
  HeadlessGames games{TestLeagueOptions{.teams = 4}};
  Session& s = games.session();
  const std::vector<int> t = games.league().teams;
  s.settings.SettingsRecord.ViewComputerGames = 0;
  s.settings.SettingsRecord.ScheduledGamesTab = 0;
  s.settings.SettingsRecord.PositionTipMarker = 99;
  LoadSchedule(s.league, s.rng());
  SetGames(s.league, {SkedGame(11, 1, t[2], t[3])});
  SaveSchedule(s.league, s.rng());
  ScriptedDesktop desktop;
  ui::ScheduledGamesWindow w(s, desktop, nullptr);
  w.Activate();
  w.show();
  ASSERT_EQ(w.GamesGrid()->rowCount(), 1);

  // Column 1 holds the visitor, t[2], and column 3 the home team, t[3], as given to SkedGame.
  for (const auto& [column, team] : {std::pair{1, t[2]}, {3, t[3]}}) {
    // Reset for each column: with no roster opened the side stays 0 and fails the check for 1.
    int shownTeam = 0, shownSide = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* roster = qobject_cast<ui::RosterWindow*>(modal)) {
        shownTeam = roster->roster().team();
        shownSide = roster->roster().side();
        roster->OkButton()->click();
      } else if (auto* other = qobject_cast<QDialog*>(modal)) {
        // Any other dialog is dismissed too, or its event loop would keep the click from
        // returning.
        other->done(QDialog::Rejected);
      }
    });
    poll.start();
    QTableWidget* grid = w.GamesGrid();
    QWidget* cells = grid->viewport();
    // visualRect gives viewport coordinates, so the events go to the viewport, not the grid.
    const QPointF at = grid->visualRect(grid->model()->index(0, column)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, cells->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, cells->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(cells, &press);
    QApplication::sendEvent(cells, &release);
    poll.stop();
    EXPECT_EQ(shownTeam, team) << column;
    // Side 1 is expected for the home column as well.
    EXPECT_EQ(shownSide, 1) << column;
  }
}

}  // namespace
}  // namespace zo::test
