// A click on a recent game of the front page shows its stored box score in the report window;
// a game whose box file is missing is told and shows nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ScriptedDesktop.h"
#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "data/GameBoxRecord.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/StatReportWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

struct Fixture {
  Session session;
  ScriptedDesktop desktop;
  std::unique_ptr<ui::MainWindow> window;
  Fixture() {
    window = std::make_unique<ui::MainWindow>(session, desktop);
    const test::TestLeague built = test::BuildTestLeague({.teams = 4});
    test::OpenTestLeague(session, built);
    session.settings.RecentLeagues[1] = built.leagueFolder;
    SaveRecentLeagues(session.settings, session.league);
    test::PlayTestGames(session, built, 2);  // results BOX1.box and BOX2.box; only the second has a file
    // Both styles: a box score takes the box style, which other tests may have saved otherwise.
    session.settings.SettingsRecord.ReportStyle = session.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
    session.settings.SettingsRecord.BoxScoringPlays = 1;

    GameBoxRecord box;
    box.TextLineCount = 2;
    box.TextLines[0] = FixedText("Visitors 92, Home 95", 85);
    box.TextLines[1] = FixedText("Ewing 31 points", 85);
    box.ScoringLogMarker = GameBoxRecord::kMarker;
    box.ScoringLogCount = 1;
    box.TeamAbbreviations = {"VIS", "HOM"};
    box.PlayerNames[1][0] = FixedText("Ewing", 15);
    box.ScoringLog[0] = {1, 2, 0, 2, 1, 3650, "K", 2};
    const auto bytes = EncodeGameBox(box);
    std::ofstream(std::filesystem::path(session.league.LeagueFolder) / "BOX2.BOX", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    window->show();
    session.app.RebuildNews = true;
    window->Activate();
  }
  QTableWidget* Grid() const { return window->findChild<QTableWidget*>("RecentGamesGrid"); }
  // Clicks a row and reads the report window while it is up.
  bool graphic = false;  // the box showed as the graphic box score
  QString ClickRow(int row, bool& shown) {
    QString text;
    shown = false;
    QTimer::singleShot(0, window.get(), [&] {
      ui::StatReportWindow& viewer = window->ReportWindow();
      shown = viewer.isVisible();
      text = viewer.TextView()->toPlainText();
      graphic = viewer.BoxView()->isVisible();
      viewer.hide();
    });
    QTimer::singleShot(10000, window.get(), [&] { window->ReportWindow().hide(); });  // never hang on a failure
    emit Grid()->cellClicked(row, 2);
    QCoreApplication::processEvents();  // when nothing was shown, the reading runs here
    return text;
  }
};

}  // namespace

TEST(ListedGameBox, ARecentGameClickShowsItsBoxScore) {
  Fixture f;
  QTableWidget* grid = f.Grid();
  ASSERT_TRUE(grid && grid->isVisible());
  ASSERT_EQ(grid->rowCount(), 3);
  ASSERT_EQ(grid->item(1, 0)->text(), "BOX2.box");  // the newest result first

  bool shown = false;
  const QString text = f.ClickRow(1, shown);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(f.graphic);
  EXPECT_TRUE(text.contains("Visitors 92, Home 95")) << text.toStdString();
  EXPECT_TRUE(text.contains(" 1   6:05   0-2   HOM Ewing 2            Dunk")) << text.toStdString();
  EXPECT_EQ(ReadReportLines(ReportFilePath(f.session.league)),
            (std::vector<std::string>{"Visitors 92, Home 95", "Ewing 31 points", " Q   Time VIS-HOM Scoring",
                                      " 1   6:05   0-2   HOM Ewing 2            Dunk        "}));
  EXPECT_EQ(f.session.game.ReportKind, "");
  EXPECT_TRUE(f.desktop.told.empty());

  // The older result has no box file: told, and no report.
  f.ClickRow(2, shown);
  EXPECT_FALSE(shown);
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "The box file \"BOX1.box\" was not found.");
  f.window->ReportWindow().hide();
}
