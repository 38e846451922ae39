// The "Create Website" window offscreen, opened as a user opens it (Internet > Create Website)
// on a test league: its boxes and list as first shown, a build that says "Website finished!"
// and hides the window, the choices kept for the next showing, and a page that cannot be
// written named in the message with the window left open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "data/League.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "reports/web/WebSite.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/app/WhenShown.h"
#include "ui/reports/WebSiteWindow.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

template <class W>
W* Child(QWidget& window, const char* name) {
  W* w = window.findChild<W*>(QString::fromLatin1(name));
  EXPECT_TRUE(w) << name;
  return w;
}

TEST(WebSiteWindow, BuiltFromTheInternetMenu) {
  Session s;
  test::ScriptedDesktop desktop;
  // The program starts on its own league; the test league is then made the active one.
  ui::MainWindow window{s, desktop};
  const test::TestLeague built = test::BuildTestLeague({.teams = 4});
  test::OpenTestLeague(s, built);
  LoadTeams(s.league);
  s.league.ScoresTable.assign(1, {});
  ScheduleGameRecord game;
  game.Teams = {static_cast<std::int16_t>(built.teams[0]), static_cast<std::int16_t>(built.teams[1])};
  game.Scores = {98, 101};
  game.Status = "P";
  game.BoxFileName = "BOX1.BOX";
  s.league.ScoresTable.push_back(game);
  s.league.ScoresCount = 1;
  SaveScores(s.league);

  QAction* row = window.MenuCommand("CREATEWEBSITE");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->text(), QStringLiteral("Create &Website"));
  ASSERT_TRUE(row->isEnabled());

  bool shown = false;
  test::WhenShown<ui::WebSiteWindow>([&](ui::WebSiteWindow& w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Create Website"));
    EXPECT_EQ(Child<QGroupBox>(w, "Frame1")->title(), QStringLiteral("Reports To Include"));
    QCheckBox* standings = Child<QCheckBox>(w, "StandingsCheck");
    EXPECT_EQ(standings->text(), QStringLiteral("Standings"));
    EXPECT_TRUE(standings->isChecked());
    EXPECT_FALSE(standings->isEnabled());
    const struct {
      const char* name;
      const char* caption;
    } boxes[] = {{"TeamPagesCheck", "Team Pages"},
                 {"RecordsCheck", "League Records"},
                 {"LeadersCheck", "League Leaders"},
                 {"TeamCompareCheck", "Team Compare Charts"}};
    for (const auto& b : boxes) {
      QCheckBox* c = Child<QCheckBox>(w, b.name);
      EXPECT_EQ(c->text(), QString::fromLatin1(b.caption));
      EXPECT_FALSE(c->isChecked());
      EXPECT_TRUE(c->isEnabled()) << b.name;
    }
    EXPECT_EQ(Child<QLabel>(w, "Label2")->text(), QStringLiteral("Boxscores"));
    QComboBox* games = Child<QComboBox>(w, "GameList");
    QStringList entries;
    for (int k = 0; k < games->count(); ++k) entries << games->itemText(k);
    EXPECT_EQ(entries, (QStringList{"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"}));
    EXPECT_EQ(games->currentText(), QStringLiteral("None"));
    EXPECT_EQ(Child<QPushButton>(w, "Command1")->text(), QStringLiteral("&Build Website"));
    EXPECT_EQ(Child<QPushButton>(w, "Command2")->text(), QStringLiteral("&Cancel"));

    if (const char* shot = std::getenv("ZO_WEB_SCREENSHOT")) w.grab().save(QString::fromLocal8Bit(shot));
    games->setCurrentIndex(1);
    for (const auto& b : boxes) Child<QCheckBox>(w, b.name)->setChecked(true);
    Child<QPushButton>(w, "Command1")->click();
    EXPECT_FALSE(w.isVisible());
  });
  row->trigger();
  ASSERT_TRUE(shown);
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], QStringLiteral("Website finished!"));
  EXPECT_EQ(desktop.titles[0], QStringLiteral("Website finished!"));
  EXPECT_EQ(s.league.LeagueFolder, built.leagueFolder);
  const fs::path site = built.folder / "WEBSITE";
  EXPECT_TRUE(fs::is_regular_file(site / "INDEX.htm"));
  EXPECT_TRUE(fs::is_regular_file(site / "BOX1.htm"));
  for (const char* page : {"RECORDS.htm", "LEADERS.htm", "TeamCharts.htm"}) EXPECT_TRUE(fs::is_regular_file(site / page)) << page;
  for (const int team : built.teams) EXPECT_TRUE(fs::is_regular_file(site / ("TeamPage" + std::to_string(team) + ".htm"))) << team;

  // The next showing keeps the choice; a page that cannot be written is named and the window stays.
  fs::permissions(site / "INDEX.htm", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  test::WhenShown<ui::WebSiteWindow>([&](ui::WebSiteWindow& w) {
    EXPECT_EQ(Child<QComboBox>(w, "GameList")->currentText(), QStringLiteral("Last 10"));
    EXPECT_TRUE(Child<QCheckBox>(w, "LeadersCheck")->isChecked());
    Child<QPushButton>(w, "Command1")->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.LastResult().Finished());
    Child<QPushButton>(w, "Command2")->click();
    EXPECT_FALSE(w.isVisible());
  });
  row->trigger();
  ASSERT_EQ(desktop.told.size(), 2u);
  EXPECT_TRUE(desktop.told[1].contains(QStringLiteral("INDEX.htm"))) << desktop.told[1].toStdString();
  EXPECT_TRUE(desktop.told[1].contains(QStringLiteral("not finished")));
  fs::permissions(site / "INDEX.htm", fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
