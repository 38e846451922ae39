// Every window laid out as on a 1366 x 768 screen over a league whose teams' names fill their
// fields (city and nickname of 20 characters each): no heading, caption or cell is cut short.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "../app/EveryWindow.h"
#include "../app/TextFit.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "session/GameAccess.h"
#include "support/TestGames.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/reports/TeamVsTeamWindow.h"

namespace zo::test {
namespace {

// Cities and nicknames at their field's length.
const char* const kCities[] = {"West Palm Beach Isle", "Fort Lauderdale Cove", "Sacramento Riverside",
                               "Detroit Rouge Valley"};
const char* const kNicknames[] = {"Screaming Barracudas", "Thunderbolt Stallion", "Marauding Sandpipers",
                                  "Roaring Lumberjacks "};

TestLeague LongNamesLeague() {
  TestLeague league = BuildTestLeague({.teams = 4, .seasonYear = 2021});
  Session s;
  OpenTestLeague(s, league);
  ReadTeamTable(s.league);
  for (std::size_t i = 0; i < league.teams.size(); ++i) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(league.teams[i])];
    t.City = kCities[i % 4];
    t.Nickname = kNicknames[i % 4];
  }
  SaveTeams(s.league);
  PlayTestGames(s, league, 6);
  // A whole season's totals, as wide as a league's figures come ("3441.2").
  for (int team : league.teams) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(team)];
    t.Wins = 41;
    t.Losses = 41;
    for (StatLine& line : t.Stats) {
      line.Games = 82;
      line.FieldGoalsAttempted = 7224;
      line.FieldGoalsMade = 3441;
      line.ThreesAttempted = 2512;
      line.ThreesMade = 904;
      line.FreeThrowsAttempted = 2046;
      line.FreeThrowsMade = 1561;
      line.Rebounds = 3604;
      line.OffensiveRebounds = 902;
      line.Assists = 2087;
      line.Steals = 655;
      line.Blocks = 421;
      line.Turnovers = 1198;
      line.PersonalFouls = 1702;
    }
  }
  SaveTeams(s.league);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  SaveRecentLeagues(s.settings, s.league);
  return league;
}

// The texts `window` cuts short on each of its tabs; a picture of each tab goes to
// ZO_SCREENSHOT_DIR when it is set.
std::vector<std::string> CutOnEveryTab(QWidget* window) {
  std::vector<std::string> cut = CutTexts(window);
  const auto shot = [window](const QString& tab) {
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR"))
      window->grab().save(QString::fromUtf8(dir) + "/" + window->objectName() + tab + ".png");
  };
  shot(QString());
  std::vector<QPointer<QTabBar>> bars;
  for (QTabBar* bar : window->findChildren<QTabBar*>()) bars.emplace_back(bar);
  for (const QPointer<QTabBar>& bar : bars) {
    if (!bar || !bar->isVisibleTo(window)) continue;
    const int was = bar->currentIndex();
    for (int i = 0; bar && i < bar->count(); ++i) {
      if (i == was || !bar->isTabEnabled(i)) continue;
      bar->setCurrentIndex(i);
      QApplication::processEvents();
      for (const std::string& c : CutTexts(window)) cut.push_back(bar->tabText(i).toStdString() + " tab: " + c);
      shot("-" + bar->tabText(i).remove('&').remove(' '));
    }
    if (bar) bar->setCurrentIndex(was);
  }
  return cut;
}

// The shooter card of a player whose names fill their fields, with his number: its heading
// whole and clear of the card's "X".
void CheckShooterCard(ui::GameScreen& screen, Session& s, std::vector<std::string>& cut) {
  const int slot = OnCourt(s, 1, 1);
  ASSERT_GT(slot, 0);
  PlayerRecord& p = SidePlayer(s, 1, slot);
  p.FirstName = "Bartholomew-Joe";
  p.LastName = "Worthington-Smythes";
  p.Uniform = "23";
  screen.Popups()->DisplayMouseOverPicture(1, 1, true);
  QApplication::processEvents();
  ui::PlayerPopupCard* card = screen.Popups()->Card();
  ASSERT_TRUE(card->isVisible());
  const QLabel* header = card->Header();
  const QRect contents = header->contentsRect();
  const int width = header->fontMetrics().horizontalAdvance(header->text());
  const int right = header->geometry().left() + contents.center().x() + width / 2;
  if (width > contents.width() || right >= card->CloseMark()->geometry().left())
    cut.push_back("shooter card: \"" + header->text().toStdString() + "\" ends at " + std::to_string(right) +
                  ", its X starts at " + std::to_string(card->CloseMark()->geometry().left()));
  for (const std::string& c : CutTexts(card)) cut.push_back("shooter card: " + c);
  if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) card->grab().save(QString::fromUtf8(dir) + "/shooter-card.png");
  screen.Popups()->CloseCard();
}

// The box panels' headings name their sides' cities whole (they were cut to the players'
// names' column: "Fort Lauderd").
void CheckBoxHeadings(ui::GameScreen& screen, Session& s, std::vector<std::string>& cut) {
  for (int side = 1; side <= 2; ++side) {
    const auto* grid = screen.findChild<QTableWidget*>(QStringLiteral("GameGrid%1").arg(side));
    ASSERT_NE(grid, nullptr);
    const QString heading = grid->item(0, 0) ? grid->item(0, 0)->text() : QString();
    const QString city = QString::fromStdString(Trim(SideTeam(s, side).City));
    if (!heading.contains(city)) cut.push_back("box heading: \"" + heading.toStdString() + "\" for " + city.toStdString());
  }
}

TEST(LongNames, NoWindowCutsATextShortAt1366By768) {
  const TestLeague league = LongNamesLeague();
  Windows w(league);
  std::vector<std::string> cut;
  std::vector<const WindowFactory*> windows;
  for (const auto* table : {&OtherWindows(), &TexturedWindows()})
    for (const WindowFactory& f : *table) windows.push_back(&f);
  for (const WindowFactory* f : windows) {
    SCOPED_TRACE(f->window);
    QPointer<QWidget> window = f->build(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName().toStdString(), f->window);
    if (!window->isVisible()) window->show();
    QApplication::processEvents();
    for (const std::string& c : CutOnEveryTab(window)) cut.push_back(c);
    if (auto* screen = qobject_cast<ui::GameScreen*>(window.data())) {
      CheckBoxHeadings(*screen, w.s, cut);
      CheckShooterCard(*screen, w.s, cut);
    }
    if (window) {
      w.desktop.Answer(true);
      window->close();
      delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  {
    // The main window on the whole screen, its front page over the same league.
    Session s;
    OpenTestLeague(s, league);
    s.settings.RecentLeagues[1] = league.leagueFolder;
    ui::MainWindow main(s, w.desktop);
    main.showMaximized();
    s.app.RebuildNews = true;
    main.Activate();
    QApplication::processEvents();
    for (const std::string& c : CutOnEveryTab(&main)) cut.push_back(c);
    // A window the main window keeps for itself.
    ui::TeamVsTeamWindow& versus = main.TeamVsTeam();
    versus.show();
    versus.Activate();
    QApplication::processEvents();
    for (const std::string& c : CutOnEveryTab(&versus)) cut.push_back(c);
    versus.hide();
  }
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

}  // namespace
}  // namespace zo::test
