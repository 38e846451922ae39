/*
 * Drives the roster window's Team and History pages, its header pictures and its photo bar on a
 * small league that has been played for a few games. Both tests build a Fixture, queue a driver
 * with WhenShown and then call ShowRosterWindow; the driver runs inside that call, so the queueing
 * has to come first. It checks the widgets while the window is up. The lines after the call check
 * what is left behind: nothing told on the scripted desktop and, in the first test, the settings
 * file on disk. With ZO_ROSTER_PAGES_SHOT set, the drivers also save pictures of the window, using
 * its value as the start of the file names.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecentLeagues.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestGames.h"
#include "support/TestLeague.h"
#include "ui/app/FrontPage.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/teams/RosterPages.h"
#include "ui/teams/RosterWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;
namespace fs = std::filesystem;

namespace {

// Queues the driver on a zero timer, which fires when an event loop next turns; here that is the
// modal window's own loop. Queue it before showing the window, because the showing call does not
// return until the window closes. Whatever the driver captures by reference must live until then.
void WhenShown(std::function<void(ui::RosterWindow&)> drive) {
  QTimer::singleShot(0, [drive] {
    auto* w = qobject_cast<ui::RosterWindow*>(QApplication::activeModalWidget());
    // The cast also gives null when some other modal widget is on top, so the driver never works
    // on the wrong window.
    if (w == nullptr) {
      ADD_FAILURE() << "no roster window shown";
      return;
    }
    drive(*w);
    // Ends the modal loop when the driver left the window open, also after a failed ASSERT, which
    // only returns from the driver. A window the driver closed itself is not rejected a second
    // time.
    if (w->isVisible()) w->reject();
  });
}

// Makes the folder first, since QImage::save creates none. The ASSERT returns from this helper
// only: a failed save fails the test, but the caller runs on.
void SavePicture(const fs::path& file, const char* format, QColor colour) {
  fs::create_directories(file.parent_path());
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), format));
}

// A column without a header item counts as an empty heading, so the list has one entry per column
// and can be compared whole.
QStringList Headings(const QTableWidget* grid) {
  QStringList out;
  for (int c = 0; c < grid->columnCount(); ++c)
    out << (grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
  return out;
}

// A cell that was never set reads the same as one holding empty text.
QString Text(const QTableWidget* grid, int row, int col) {
  const QTableWidgetItem* item = grid->item(row, col);
  return item ? item->text() : QString();
}

// Changing the row in code does not send itemClicked, so it is sent by hand; handlers on either
// signal then run as for a real click.
void ClickItem(QListWidget* list, int row) {
  list->setCurrentRow(row);
  emit list->itemClicked(list->item(row));
}

// An eight-team league with games played, its front page built, an encyclopedia of the first
// team's past seasons and pictures for its header.
struct Fixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  test::TestLeague league = test::BuildTestLeague({.teams = 8, .seasonYear = 2021});
  ScriptedDesktop desktop;
  bool rebuild = true;
  // Declared after the session and the flag it is built from, so it is destroyed before them.
  std::unique_ptr<ui::FrontPage> page;
  int team = 0;
  fs::path media = test::FreshFolder("media");

  Fixture() {
    test::OpenTestLeague(*s, league);
    s->settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s->settings, s->league);
    test::PlayTestGames(*s, league, 6);
    page = std::make_unique<ui::FrontPage>(*s, rebuild);
    page->SetNews();
    team = league.teams[0];
    Settings& st = s->settings;
    // Keeps the opening tips away, so that both tests can expect nothing told.
    st.SettingsRecord.PositionTipMarker = 99;
    st.SettingsRecord.ModifyTeamTipMarker = 99;
    st.SettingsRecord.RosterShowPhotos = 1;
    st.SettingsRecord.EncyclopediaNames[0] = "Empty";
    st.SettingsRecord.EncyclopediaNames[1] = "Classic";
    // Counts from 1 while the names count from 0: 2 means "Classic" at index 1, which is also row
    // 1 of the History page's list.
    st.SettingsRecord.CurrentEncyclopedia = 2;
    st.TeamLogosFolder = (media / "logos").string() + "/";
    st.ArenasFolder = (media / "arenas").string() + "/";
    st.UniformsFolder = (media / "uniforms").string() + "/";
    // Named as a league made by the user keeps them: the first team load's defaults are done.
    TeamRecord& t = s->league.TeamTable[static_cast<std::size_t>(team)];
    GamePlanRecord& plan = s->league.GamePlans[static_cast<std::size_t>(team)];
    t.LogoNameMarker = TeamRecord::kLogoNameDone;
    t.ArenaPictureMarker = TeamRecord::kArenaPictureDone;
    plan.AlternateAbbreviationsMarker = GamePlanRecord::kAlternateAbbreviationsDone;
    plan.UniformFilesMarker = GamePlanRecord::kUniformFilesDone;
    plan.CoachPhotoMarker = GamePlanRecord::kCoachPhotoDone;
    t.LogoFile = "crest.bmp";
    t.ArenaPictureFile = "arena.bmp";
    SavePicture(media / "logos" / "crest.bmp", "BMP", Qt::darkRed);
    SavePicture(media / "arenas" / "arena.bmp", "BMP", Qt::darkGreen);
    // The first entry stays empty and the second has a picture, so the header should hide
    // UniformImage1 and show UniformImage2.
    plan.UniformFiles = {"", "home.bmp"};
    SavePicture(media / "uniforms" / "home.bmp", "BMP", Qt::white);
    // A coach photo that cannot be decoded is not shown.
    plan.CoachPhotoFile = "coach.jpg";
    std::ofstream(fs::path(st.PhotoFolder) / "coach.jpg") << std::string(500, 'x');
    // The second team: an arena and a logo that cannot be decoded (shown, empty).
    const int second = league.teams[1];
    TeamRecord& t2 = s->league.TeamTable[static_cast<std::size_t>(second)];
    GamePlanRecord& plan2 = s->league.GamePlans[static_cast<std::size_t>(second)];
    t2.LogoNameMarker = TeamRecord::kLogoNameDone;
    t2.ArenaPictureMarker = TeamRecord::kArenaPictureDone;
    plan2.UniformFilesMarker = GamePlanRecord::kUniformFilesDone;
    // With no uniforms at all, the arena picture should move left until it stands directly after
    // the logo.
    plan2.UniformFiles = {"", ""};
    t2.ArenaPictureFile = "arena.bmp";
    t2.LogoFile = "broken.gif";
    std::ofstream(media / "logos" / "broken.gif") << std::string(100, 'x');

    // Three seasons of the team under its own and an older abbreviation, one of another team.
    const std::string abbreviation = Trim(t.Abbreviation);
    // Lower case here, but "OLD" in the season record below: the History page has to match
    // abbreviations without regard to case.
    plan.AlternateAbbreviations = {"old", "", ""};
    // Has to follow every change to the two teams and their game plans above, or the load would
    // bring back the earlier values.
    SaveTeams(s->league);  // the roster loads the team from the files
    SaveGamePlans(s->league);
    // The file name is the encyclopedia's name with "-Team" added. "Empty" gets no file, and the
    // first test checks that showing it does not create one.
    RecordFile file(DataRoot() / "Classic-Team", TeamRecord::kFileLength);
    struct Season {
      std::string abbreviation;
      int year, wins, losses;
    };
    // Records are numbered from 1, so the four seasons fill records 1 to 4.
    int n = 1;
    // Written out of year order on purpose of the check: the page must list 1975 first and 2001
    // last. "XYZ" is neither the team's own abbreviation nor an alternate, so three of the four
    // seasons remain.
    for (const Season& season : {Season{abbreviation, 1999, 50, 32}, Season{"XYZ", 1998, 41, 41},
                                 Season{"OLD", 1975, 30, 52}, Season{abbreviation, 2001, 60, 22}}) {
      TeamRecord r;
      r.Abbreviation = season.abbreviation;
      r.City = t.City;
      r.CoachName = "Old Coach";
      r.SeasonYear = static_cast<std::int16_t>(season.year);
      r.Wins = static_cast<std::int16_t>(season.wins);
      r.Losses = static_cast<std::int16_t>(season.losses);
      r.Stats[0].FieldGoalsMade = 3000;
      r.Stats[0].FieldGoalsAttempted = 6500;
      r.Stats[0].Rebounds = 3400;
      // Wins and losses add up to 82 in each season, so these team rebounds add exactly one per
      // game: 3482 / 82 = 42.46, shown as 42.5. The totals show the 3400 without them.
      r.TeamRebounds = 82;
      file.Write(n++, r);
    }
  }
};

TEST(RosterPages, TeamAndHistoryPagesOnAPlayedLeague) {
  Fixture f;
  WhenShown([&](ui::RosterWindow& w) {
    // ---- Team ----
    w.Tabs()->setCurrentIndex(kRosterTabTeam);
    ui::RosterTeamPage* teamPage = w.TeamPage();
    EXPECT_TRUE(teamPage->isVisible());
    EXPECT_FALSE(w.Grid()->isVisible());
    EXPECT_FALSE(w.PhotoBar()->isVisible());  // tabs from "Career" on show no photos
    QTableWidget* recent = teamPage->RecentGrid();
    EXPECT_EQ(Headings(recent), QStringList({"", "", "      Recent Games", "High Scorer"}));
    EXPECT_TRUE(recent->isColumnHidden(0));
    ASSERT_GT(recent->rowCount(), 0);
    const QString score = Text(recent, 0, 2);
    EXPECT_TRUE(score.startsWith("      ") || score.startsWith("OT ")) << score.toStdString();
    EXPECT_TRUE(score.contains(QString::fromStdString(Trim(f.s->league.TeamTable[static_cast<std::size_t>(f.team)].City))));
    EXPECT_EQ(Headings(teamPage->UpcomingGrid()), QStringList({"", "Upcoming Games", ""}));
    EXPECT_GT(teamPage->UpcomingGrid()->rowCount(), 0);
    QTableWidget* ranks = teamPage->RankGrid();
    EXPECT_EQ(ranks->rowCount(), 16);
    EXPECT_EQ(Headings(ranks)[2], "    Rank");
    EXPECT_TRUE(Headings(ranks)[0].startsWith(" "));
    EXPECT_EQ(Text(ranks, 0, 0), " Points");
    EXPECT_EQ(Text(ranks, 15, 0), " Fouls");
    EXPECT_FALSE(Text(ranks, 0, 2).isEmpty());
    // The comma expression runs the pending events first, so that the picture shows the finished
    // layout, and then yields true. It is reached only when the variable is set.
    if (const char* shot = std::getenv("ZO_ROSTER_PAGES_SHOT"); shot && (QApplication::processEvents(), true))
      w.grab().save(QString::fromStdString(std::string(shot) + "-team.png"));

    // ---- History ----
    w.Tabs()->setCurrentIndex(kRosterTabHistory);
    ui::RosterHistoryPage* history = w.HistoryPage();
    EXPECT_TRUE(history->isVisible());
    EXPECT_FALSE(teamPage->isVisible());
    QTableWidget* grid = history->Grid();
    EXPECT_EQ(grid->columnCount(), 10);  // "General"
    EXPECT_EQ(Headings(grid).mid(0, 3), QStringList({"Year", "Team", "Coach"}));
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(Text(grid, 0, 0), "1975");  // found by the alternate "old"
    EXPECT_EQ(Text(grid, 2, 0), "2001");
    // The report list picks the columns, 25 here against 10 for "General". The stats list switches
    // between averages and totals, which the test sees in column 23 and in the rebounds.
    ClickItem(history->ReportList(), 1);  // "Team Stats"
    EXPECT_EQ(grid->columnCount(), 25);
    EXPECT_TRUE(grid->isColumnHidden(23));  // "   Pts" in game averages
    EXPECT_EQ(Text(grid, 0, 15), "42.5");   // (3400 + 82) / 82
    ClickItem(history->StatsList(), 1);     // "Totals"
    EXPECT_FALSE(grid->isColumnHidden(23));
    EXPECT_EQ(Text(grid, 0, 15), "3400");
    if (const char* shot = std::getenv("ZO_ROSTER_PAGES_SHOT"); shot && (QApplication::processEvents(), true))
      w.grab().save(QString::fromStdString(std::string(shot) + "-history.png"));
    // The encyclopedia list: the choice is saved at once and the grid redrawn from it.
    QListWidget* encyclopedias = history->EncyclopediaList();
    EXPECT_EQ(encyclopedias->count(), 10);
    EXPECT_EQ(encyclopedias->currentRow(), 1);
    // Only the current row changes and no itemClicked is sent, so the page has to react to the row
    // change itself.
    encyclopedias->setCurrentRow(0);
    // "Empty" has no seasons to show, yet the 25 columns of the chosen report stay.
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_EQ(grid->columnCount(), 25);
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  EXPECT_TRUE(f.desktop.told.empty());
  EXPECT_FALSE(fs::exists(DataRoot() / "Empty-Team"));
  // The settings file as saved.
  RecordFile settingsFile(SettingsFilePath(f.s->settings), kSettingsRecordLength);
  // Read back from disk: list row 0 is saved as 1, and the tab is the one the window was on when
  // it closed.
  const auto saved = settingsFile.Read<SettingsRecord>(1);
  EXPECT_EQ(saved.CurrentEncyclopedia, 1);
  EXPECT_EQ(saved.RosterTab, kRosterTabHistory);
}

TEST(RosterPages, HeaderPicturesAndThePhotoBar) {
  Fixture f;
  WhenShown([&](ui::RosterWindow& w) {
    w.Tabs()->setCurrentIndex(kRosterTabReal);
    auto* logo = w.findChild<QLabel*>("LogoImage");
    auto* name = w.Label("TeamLabel");
    auto* home = w.findChild<QLabel*>("UniformImage2");
    auto* road = w.findChild<QLabel*>("UniformImage1");
    auto* coach = w.findChild<QLabel*>("CoachImage");
    auto* arena = w.findChild<QLabel*>("ArenaImage");
    // Checked before the labels are used. On failure the driver returns and WhenShown closes the
    // window.
    ASSERT_TRUE(logo && home && road && coach && arena);
    EXPECT_TRUE(logo->isVisible());
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_GT(name->x(), logo->x() + logo->width());  // the name stands right of the logo
    EXPECT_TRUE(home->isVisible());
    EXPECT_FALSE(road->isVisible());
    EXPECT_FALSE(coach->isVisible());
    EXPECT_TRUE(arena->isVisible());
    // At 96 dots per inch a pixel is 15 twips, so 100 twips come to 6.67, rounded to 7. The
    // tolerance of 2 below takes up such rounding.
    const int start = name->x() + name->width() + 7;  // 100 twips
    EXPECT_NEAR(home->x(), start, 2);
    EXPECT_EQ(home->height(), name->height());
    // The arena after the home uniform and the logo: twice as wide as high.
    EXPECT_NEAR(arena->x(), start + home->width() + 7 + logo->width() + 7, 2);
    EXPECT_NEAR(arena->width(), 2 * name->height(), 2);

    // The view asks for a coach photo while the label stays hidden: whether a photo is due and
    // whether its file gives a picture are settled separately.
    EXPECT_TRUE(w.roster().view().header.pictures.coach.shown);
    // Tests the label's own flag; isVisible would also be false because of a hidden parent.
    EXPECT_TRUE(coach->isHidden());  // its file cannot be decoded

    // Another team: the pictures follow its name.
    const int index = w.TeamList()->findData(f.league.teams[1]);
    ASSERT_GE(index, 0);
    // Sent by hand, because a combo box sends activated for a user's choice and not for a change
    // made in code.
    emit w.TeamList()->activated(index);
    EXPECT_TRUE(logo->isVisible());
    // The logo label stays up without a picture, so its width still counts in the arena's position
    // below.
    EXPECT_TRUE(logo->pixmap().isNull());
    EXPECT_FALSE(home->isVisible());
    EXPECT_TRUE(arena->isVisible());
    EXPECT_NEAR(arena->x(), name->x() + name->width() + 7 + logo->width() + 7, 2);
    emit w.TeamList()->activated(w.TeamList()->findData(f.team));

    ui::RosterPhotoBar* bar = w.PhotoBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->Image(1)->isVisible());
    EXPECT_FALSE(bar->Image(1)->pixmap().isNull());  // the stock picture of his position
    const QStringList caption = bar->Caption(1)->text().split('\n');
    // Exactly three lines, which also makes reading the first one below valid.
    EXPECT_EQ(caption.size(), 3);
    EXPECT_FALSE(caption[0].isEmpty());
    if (const char* shot = std::getenv("ZO_ROSTER_PAGES_SHOT"); shot && (QApplication::processEvents(), true))
      w.grab().save(QString::fromStdString(std::string(shot) + "-real.png"));
  });
  ui::ShowRosterWindow(nullptr, *f.s, f.desktop, {1, f.team, false});
  EXPECT_TRUE(f.desktop.told.empty());
}

}  // namespace
