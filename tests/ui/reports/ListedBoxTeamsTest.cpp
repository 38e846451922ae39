// A box opened from the front page's recent games after other games: its team pages and colours
// are the box's own teams, and its film page finds the game's film in the league folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "core/season/ScheduleTestKit.h"
#include "data/GameBoxRecord.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/RecentLeagues.h"
#include "data/Schedule.h"
#include "reports/ReportOutput.h"
#include "reports/boxscore/BoxScorePages.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/StatReportWindow.h"

namespace zo::test {
namespace {

// Does nothing unless ZO_SCREENSHOT_DIR is set, so ordinary runs write no pictures. Pending events
// are run before the grab, so the picture includes layout and painting still waiting in the queue.
void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

// Two days of computer games with their films kept, then the program's main window on the league.
struct FilmedLeague {
  // Members are built from top to bottom and destroyed in reverse: s and t are read from games,
  // and window goes before the desktop and session it was given.
  HeadlessGames games{TestLeagueOptions{.teams = 4}};
  Session& s = games.session();
  std::vector<int> t = games.league().teams;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::MainWindow> window;

  FilmedLeague() {
    s.settings.SettingsRecord.ViewComputerGames = 0;
    // The rule must be on before the season is run, since the film page checked below needs a film
    // of the game it opens.
    s.league.RulesRecord.FilmComputerGames = 1;
    SaveRules(s.league);
    LoadSchedule(s.league, s.rng());
    std::vector<ScheduleGameRecord> sked;
    for (int day = 1; day <= 2; ++day) {
      sked.push_back(SkedGame(11, day, t[0], t[1]));
      sked.push_back(SkedGame(11, day, t[2], t[3]));
    }
    SetGames(s.league, sked);
    SaveSchedule(s.league, s.rng());
    SelectForPlayCommand(s.league, PlayCommand::All, 11, 1);
    SeasonRunOptions options;
    // The test compares names with whichever box was opened, so it expects no particular score or
    // winner from this seed.
    options.seed = 5;
    SeasonRunner(s, options).Run();
    LoadLeague(s.settings, s.league);
    LoadPlayerDatabase(s.league);
    s.game.GameSessionOpen = false;
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
    s.settings.RecentLeagues[1] = games.league().leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
    window = std::make_unique<ui::MainWindow>(s, desktop);
    window->show();
    s.app.RebuildNews = true;
    window->Activate();
  }
};

TEST(ListedBoxTeams, ARecentGameShowsItsOwnTeamsAndFilm) {
  FilmedLeague f;
  auto* grid = f.window->findChild<QTableWidget*>("RecentGamesGrid");
  ASSERT_TRUE(grid && grid->rowCount() > 1);
  // The sides left by another game, as after a game played or a box viewed before.
  f.s.league.TeamTable[700].City = FixedText("Portland", 20);
  f.s.league.TeamTable[701].City = FixedText("Boston", 20);
  // A view that took its teams from here instead of from the box would show Portland and Boston,
  // and the comparisons at the end would fail.
  f.s.SideTeams[1] = 700;
  f.s.SideTeams[2] = 701;

  bool shown = false;
  QString visitor, home, filmText;
  std::array<int, 2> boxTeams{};
  // Queued before the click, this runs at the next turn of an event loop, whether the open
  // window's own or processEvents below. It copies what it sees into locals, because the checks
  // come after the window is hidden.
  QTimer::singleShot(0, f.window.get(), [&] {
    ui::StatReportWindow& viewer = f.window->ReportWindow();
    shown = viewer.isVisible() && viewer.BoxView()->isVisible();
    ui::GraphicBoxScoreView* box = viewer.BoxView();
    boxTeams = {f.s.box.GameBox.Teams[0], f.s.box.GameBox.Teams[1]};
    visitor = box->Button(3)->text();
    home = box->Button(4)->text();
    box->ChoosePage(3);
    Screenshot(viewer, "listed-box-visitor.png");
    box->ChoosePage(9);
    // Each cell adds at least one newline, so the count checked at the end stands for cells: more
    // than 10 means that the page holds real content.
    for (const BoxCell& cell : box->Page().Cells) filmText += QString::fromStdString(cell.Text) + "\n";
    Screenshot(viewer, "listed-box-film.png");
    viewer.hide();
  });
  // The main window is the timer's context, so a test that ends sooner destroys it and this call
  // never comes.
  QTimer::singleShot(10000, f.window.get(), [&] { f.window->ReportWindow().hide(); });  // never hang on a failure
  emit grid->cellClicked(1, 2);
  QApplication::processEvents();

  // Stays false if the callback never ran; stopping here keeps empty names from being compared.
  ASSERT_TRUE(shown);
  EXPECT_EQ(visitor.toStdString(), Trim(TeamOf(f.s, boxTeams[0]).City));
  EXPECT_EQ(home.toStdString(), Trim(TeamOf(f.s, boxTeams[1]).City));
  EXPECT_FALSE(filmText.contains(QString::fromLatin1(kBoxFilmMissing.data(), static_cast<int>(kBoxFilmMissing.size()))))
      << filmText.toStdString();
  EXPECT_GT(filmText.count('\n'), 10) << filmText.toStdString();
}

}  // namespace
}  // namespace zo::test
