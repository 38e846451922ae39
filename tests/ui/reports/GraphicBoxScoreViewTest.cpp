// The box kinds open the report window on the graphic box score: its line score, its page
// buttons, the box font menu and the scroll bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/StatReportWindow.h"
#include "ReportDesktop.h"

namespace zo {
namespace golden {
#include "../../core/season/BoxScoreGolden.inc"
}  // namespace golden
}  // namespace zo

using namespace zo;

namespace {

// Splits text at line feeds. std::getline yields nothing after a final newline, so "a\nb\n" gives
// two entries, while a blank line in the middle stays as an empty entry.
std::vector<std::string> Lines(const char* text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Two teams, a four-period box and a stored report, ready for one showing. The members at the foot
// are built before this constructor's body runs, so the window already refers to `s` while the
// records are filled.
struct BoxFixture {
  BoxFixture() {
    s.league.LeagueFolder = test::FreshFolder("league").string() + "/";
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
    s.settings.SettingsRecord.ReportTipVersion = 0;
    // Entry 0 is a filler so that team numbers 1 and 2 index directly. TeamTable and SideTeams are
    // filled from 1 as well, but GameBox.Teams counts its sides from 0, hence the `side - 1`
    // below.
    const char* cities[3] = {"", "Ashbury", "Marrow Bay"};
    for (int side = 1; side <= 2; ++side) {
      TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(side)];
      t.City = cities[side];
      t.Abbreviation = side == 1 ? "ASH" : "MAR";
      t.AwayBackColor = side == 1 ? 0x801010 : 0x106010;
      t.AwayForeColor = 0xFFFFFF;
      s.SideTeams[static_cast<std::size_t>(side)] = side;
      s.box.GameBox.Teams[static_cast<std::size_t>(side - 1)] = static_cast<std::int16_t>(side);
    }
    GameBoxRecord& box = s.box.GameBox;
    box.FinalPeriod = 4;
    box.FinalScores = {98, 99};
    // The periods add up to the final scores: 25 + 22 + 30 + 21 = 98 and 20 + 28 + 24 + 27 = 99.
    // Change them together.
    box.PeriodScores[0] = {25, 22, 30, 21};
    box.PeriodScores[1] = {20, 28, 24, 27};
    // Three players with figures: the top performers.
    s.league.PlayerDatabase.resize(4);
    const char* names[4] = {"", "Wrexham", "Fallowby", "Tennant"};
    for (int id = 1; id <= 3; ++id) {
      PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(id)];
      p.LastName = names[id];
      p.PrimaryPosition = static_cast<std::uint8_t>(id);
      // Players 1 and 2 take slots 0 and 1 of the first side; player 3 takes slot 0 of the second.
      const int side = id == 3 ? 1 : 0;
      const int slot = id == 2 ? 1 : 0;
      box.PlayerIds[side][slot] = static_cast<std::int16_t>(id);
      StatLine& l = box.PlayerStats[side][slot];
      // Each player gets different shooting figures: 6 of 10, 8 of 12 and 10 of 14.
      l.FieldGoalsMade = static_cast<std::int16_t>(4 + 2 * id);
      l.FieldGoalsAttempted = static_cast<std::int16_t>(8 + 2 * id);
      l.Rebounds = 7;
    }
    s.game.ReportKind = "BOX";
    WriteReportFile(s.league, Lines(golden::kHandGameGolden));
    window.resize(1400, 900);
    window.ExitForm();
  }
  // Runs the checks while the report window is up. The zero timer is queued first and fires from
  // the event loop that runs inside StatReportXXX; hiding the window afterwards lets that call
  // return. A failed ASSERT in `whileShown` leaves only that callback, so the window is still
  // hidden.
  void Shown(const std::function<void()>& whileShown) {
    bool ran = false;
    QTimer::singleShot(0, &window, [&] {
      ran = true;
      whileShown();
      window.hide();
    });
    // A fallback that keeps a showing from waiting forever. The window is the timer's context
    // object, so a pending timer is dropped when the window is destroyed.
    QTimer::singleShot(10000, &window, [&] { window.hide(); });
    StatReportXXX(s, window);
    EXPECT_TRUE(ran);
  }
  // A picture of the window for a person to look at, when ZO_SCREENSHOT_DIR names a folder.
  void Screenshot(const char* name) {
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR")) window.grab().save(QString(dir) + "/" + name + ".png");
  }
  Session s;
  test::ReportDesktop desktop;
  // Declared last because it is built from `s` and `desktop`; members are destroyed in reverse
  // order, so the window goes before both.
  ui::StatReportWindow window{s, desktop, nullptr, [] {}};
};

}  // namespace

TEST(GraphicBoxScoreView, ABoxOpensOnPlayerStatisticsAndItsButtonsChoosePages) {
  BoxFixture f;
  f.Shown([&] {
    ui::GraphicBoxScoreView* view = f.window.BoxView();
    ASSERT_TRUE(view && view->isVisible());
    EXPECT_FALSE(f.window.TextView()->isVisible());
    // A first run: page 2, stored with its marker.
    EXPECT_EQ(f.s.settings.SettingsRecord.BoxScoreView, 2);
    EXPECT_EQ(f.s.settings.SettingsRecord.BoxScoreViewMarker, 222);
    // The list counts from 0 and the buttons from 1, hence `k - 1`. Buttons 3 and 4 carry the two
    // teams' cities.
    const QStringList captions = {"Complete", "Player Statistics", "Ashbury", "Marrow Bay", "Scoring",
                                  "By Period", "Playing Time", "Analysis", "Game Film"};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(view->Button(k)->text(), captions[k - 1]);
    QTableWidget* grid = view->ScoreGrid();
    ASSERT_EQ(grid->columnCount(), 7);
    // Row 0 holds headings and rows 1 and 2 the teams; the first period is in column 1 and the
    // final score in column 5. The leading spaces are part of the text compared.
    EXPECT_EQ(grid->item(0, 5)->text(), "   Final");
    EXPECT_EQ(grid->item(1, 0)->text(), "  Ashbury");
    EXPECT_EQ(grid->item(2, 5)->text(), "      99");
    EXPECT_EQ(grid->item(1, 1)->text(), "25");
    EXPECT_EQ(view->Page().Caption, "Player Statistics");
    EXPECT_FALSE(view->Page().Cells.empty());
    // Two players of the first side and one of the second have figures, and pictures 1, 2 and 11
    // show while 3 stays hidden.
    EXPECT_TRUE(view->Page().Pictures[1].Visible);
    EXPECT_TRUE(view->Page().Pictures[2].Visible);
    EXPECT_TRUE(view->Page().Pictures[11].Visible);
    EXPECT_FALSE(view->Page().Pictures[3].Visible);
    // A short page: the logo at the foot of the viewport.
    const double twipsPerPixel = 14678.0 / view->Canvas()->width();
    EXPECT_NEAR(view->Page().Logo.Top + 1.2 * view->Page().Logo.Height, view->Canvas()->height() * twipsPerPixel, 1.0);
    f.Screenshot("h-boxgfx-player-statistics");

    view->Button(1)->click();
    EXPECT_EQ(f.s.settings.SettingsRecord.BoxScoreView, 1);
    EXPECT_EQ(view->Page().Caption, "Complete");
    EXPECT_TRUE(view->Page().Cells.front().Text.starts_with("March 14, 2021   "));
    f.Screenshot("h-boxgfx-complete");

    view->Button(4)->click();
    EXPECT_EQ(view->Page().Caption, "Marrow Bay");
    EXPECT_EQ(view->Page().Cells.front().Text.substr(0, 12), "  Marrow Bay");

    // The box font menu: Large, stored, and the cells grow.
    QAction* large = f.window.MenuCommand("LargeFontMenu");
    ASSERT_TRUE(large && large->isEnabled());
    // Copied before the trigger, so the size after it can be compared with the old one.
    const double small = view->Page().FontPoints;
    large->trigger();
    EXPECT_EQ(f.s.settings.SettingsRecord.BoxScoreFontSize, 2);
    EXPECT_NEAR(view->Page().FontPoints, small + 4, 1e-9);

    // Scrolling: the range of the page in 300-twip steps.
    view->Button(1)->click();
    QScrollBar* bar = view->ScrollBar();
    EXPECT_EQ(bar->maximum(), view->Page().ScrollMaximum);
    // QScrollBar clamps to its range, so setting 2 holds only with a maximum of at least 2.
    EXPECT_GT(bar->maximum(), 1);
    bar->setValue(2);
    EXPECT_EQ(bar->value(), 2);
    // An angle delta of -120 is one wheel notch downwards, which must move the bar one step, from
    // 2 to 3. sendEvent delivers it before returning, so the value can be read at once.
    QWheelEvent down(QPointF(200, 200), QPointF(200, 200), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &down);
    EXPECT_EQ(bar->value(), 3);
  });
}

// A text box score is headed by the teams' logos, or their abbreviations on boxes.
TEST(GraphicBoxScoreView, OtherBoxKindsStayTextUnderTheTeamImages) {
  BoxFixture f;
  const std::filesystem::path logos = test::FreshFolder("logos");
  QImage picture(40, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString((logos / "Akron.jpg").string()), "JPG"));
  // Named as a picture but holding plain text. The temporary stream closes at the end of the
  // statement, so the file is complete before a window looks for it.
  std::ofstream(logos / "Bad.gif") << "not a picture";
  f.s.settings.TeamLogosFolder = logos.string() + "/";
  struct Case {
    const char* home;
    // A logo is found whatever the case of its name, but a different extension, a folder in the
    // name, an absent file or an undecodable picture falls back to the abbreviation.
    bool logo;
  } cases[] = {{"Akron.jpg", true}, {"AKRON.JPG", true}, {"Bad.gif", false}, {"Akron.png", false},
               {"a.jpg", false},    {"logos/Akron.jpg", false}, {"Gone.jpg", false}};
  for (const Case& c : cases) {
    f.s.league.TeamTable[1].LogoFile = "";
    f.s.league.TeamTable[2].LogoFile = c.home;
    f.s.game.ReportKind = "BOX-OLD";  // each showing clears it
    f.Shown([&] {
      EXPECT_FALSE(f.window.BoxView()->isVisible());
      EXPECT_TRUE(f.window.TextView()->isVisible());
      EXPECT_FALSE(f.window.MenuCommand("LargeFontMenu")->isEnabled());
      EXPECT_EQ(f.window.TeamImage(1)->text(), "ASH");
      const QLabel* home = f.window.TeamImage(2);
      // The label shows either the picture or the abbreviation, so both are checked against the
      // same flag.
      EXPECT_EQ(!home->pixmap().isNull(), c.logo) << c.home;
      EXPECT_EQ(home->text(), c.logo ? "" : "MAR") << c.home;
    });
  }
}
