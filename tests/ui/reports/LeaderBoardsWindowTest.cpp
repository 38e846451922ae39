// The Leaders window on a test league after a seeded week of computer games: it opens on the
// stored tab, walks the seven category tabs, switches to the real statistics and one division
// with Refresh, and a double-click hands the leader's record and team to the card opener. The
// glossary link refuses an address that is not a web page. Pictures of the Totals and Shooting
// tabs go to $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <set>

#include "session/Session.h"
#include "core/data/LeagueFileTestUtil.h"
#include "core/season/ScheduleTestKit.h"
#include "data/LeagueLoad.h"
#include "data/LeagueTables.h"
#include "data/SettingsFile.h"
#include "session/SessionSetup.h"
#include "reports/LeaderBoardBuilder.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "data/Schedule.h"
#include "reports/ReportOutput.h"
#include "season/SeasonRunner.h"
#include "season/SeasonSelection.h"
#include "support/HeadlessGame.h"
#include "support/WeekLeague.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/reports/LeaderBoardsWindow.h"

namespace zo::test {
namespace {

using namespace zo::ui;


void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

int Rows(QTableView* v) { return v->model()->rowCount(); }
QString Cell(QTableView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }
QString Header(QTableView* v, int col) { return v->model()->headerData(col, Qt::Horizontal).toString(); }

TEST(LeaderBoardsWindow, ShowsTheWeeksLeadersOnTheCategoryTabs) {
  WeekLeague l;
  Session& s = l.s;
  s.settings.SettingsRecord.LeaderBoardTab = kTotalsTab;
  s.settings.SettingsRecord.LeaderStatSet = 2;
  s.settings.SettingsRecord.LeaderBoardDivisionMarker = 99;
  s.settings.SettingsRecord.LeaderBoardPrimary = 0;  // taken as "Top 10"
  LoadLeaderBoards(s);
  ASSERT_EQ(s.leaderBoards->LeaderNoGames[2], 0) << "the week was played";

  ScriptedDesktop desktop;
  LeaderBoardsWindow w(s, desktop);
  w.resize(1600, 1000);
  w.show();
  w.Activate();
  QApplication::processEvents();
  EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Leaders");
  ASSERT_EQ(w.Tabs()->count(), kLeaderTabs);
  for (int i = 0; i < kLeaderTabs; ++i)
    EXPECT_EQ(w.Tabs()->tabText(i).toStdString(), LeaderTabCaptions()[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(w.Tabs()->currentIndex(), kTotalsTab);
  EXPECT_EQ(w.PrimaryList()->currentIndex(), 1);
  EXPECT_EQ(s.settings.SettingsRecord.LeaderBoardPrimary, 1);
  EXPECT_EQ(w.Statistics()->currentText(), "Replay Statistics");
  EXPECT_EQ(w.Divisions()->itemText(0), "All Teams");
  EXPECT_EQ(w.Divisions()->count(), 25);

  // Totals: points of the replay week, highest first, with the leader's photo set.
  QTableView* points = w.List(1);
  ASSERT_TRUE(points->isVisibleTo(&w));
  ASSERT_GT(Rows(points), 5);
  EXPECT_EQ(Header(points, 1), "Points");
  EXPECT_EQ(Header(points, 4), "   Tot");
  EXPECT_EQ(Cell(points, 0, 0), "1");
  EXPECT_GE(Cell(points, 0, 4).toInt(), Cell(points, 1, 4).toInt());
  EXPECT_TRUE(w.LeaderName(1)->isVisibleTo(&w));
  EXPECT_EQ(w.LeaderName(1)->text(), Cell(points, 0, 1));
  EXPECT_FALSE(w.LeaderPicture(1)->pixmap().isNull());
  Screenshot(w, "leaders-totals.png");

  // Each category tab has lists; Home/Road only for the replay statistics.
  for (int tab : {kPerGameTab, kPerLengthTab, kShootingTab, kHomeRoadTab, kSpecialTab, kMiscTab, kTotalsTab}) {
    w.Tabs()->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_EQ(s.settings.SettingsRecord.LeaderBoardTab, tab);
    int shown = 0;
    for (int k = 1; k <= LeaderBoardsWindow::kLists; ++k) shown += w.List(k)->isVisibleTo(&w) ? 1 : 0;
    EXPECT_GT(shown, 0) << w.Tabs()->tabText(tab).toStdString();
    if (tab == kShootingTab) {
      EXPECT_EQ(Header(w.List(1), 1), "Field Goal%");
      EXPECT_EQ(Header(w.List(1), 5), "  Pct");
      Screenshot(w, "leaders-shooting.png");
    }
  }

  // The real statistics of division 2 after Refresh: every listed player of its teams.
  w.Statistics()->setCurrentIndex(0);
  w.Divisions()->setCurrentIndex(2);
  EXPECT_GT(Rows(w.List(1)), 0) << "nothing changes until Refresh";
  const QString replayLeader = Cell(w.List(1), 0, 1);
  w.RefreshButton()->click();
  QApplication::processEvents();
  ASSERT_GT(Rows(w.List(1)), 0);
  std::set<int> divisionTwo;
  for (int team = 1; team <= kLeagueTeamSlots; ++team)
    if (s.league.Structure.TeamDivisions[static_cast<std::size_t>(team)] == 2) divisionTwo.insert(team);
  for (int r = 0; r < Rows(w.List(1)); ++r) {
    const QString team = Cell(w.List(1), r, 2);
    bool found = false;
    for (int t : divisionTwo)
      if (QString::fromStdString(s.league.TeamTable[static_cast<std::size_t>(t)].Abbreviation) == team) found = true;
    EXPECT_TRUE(found) << team.toStdString();
  }
  EXPECT_EQ(s.settings.SettingsRecord.LeaderStatSet, 2) << "the statistics choice is not stored";

  // A double-click hands the leader's record and team to the card.
  const QString leader = Cell(w.List(1), 0, 1);
  w.OpenCard(1, 0);  // no opener yet: nothing happens
  std::string seenName;
  int seenTeam = -1, seenFlag = -1;
  w.SetCardOpener([&](Session& session, const PlayerRecord& p, int team) {
    seenName = p.LastName;
    seenTeam = team;
    seenFlag = session.app.CardFromLeaders;
  });
  const QModelIndex first = w.List(1)->model()->index(0, 1);
  w.List(1)->doubleClicked(first);
  EXPECT_EQ(QString::fromStdString(seenName).trimmed(), leader);
  EXPECT_TRUE(divisionTwo.count(seenTeam)) << seenTeam;
  EXPECT_EQ(seenFlag, 1);
  EXPECT_EQ(s.app.CardFromLeaders, 0);
  EXPECT_EQ(Cell(w.List(1), 0, 1), leader) << "the lists stay as they were";
  EXPECT_FALSE(replayLeader.isEmpty());

  w.ExitButton()->click();
  EXPECT_FALSE(w.isVisible());
}

// A season's real totals run to four digits: each cell of each list fits its column whole, in the
// lists' own type, in a window narrower than the screen.
TEST(LeaderBoardsWindow, EveryCellOfTheRealTotalsFitsItsColumn) {
  WeekLeague l;
  Session& s = l.s;
  s.settings.SettingsRecord.LeaderBoardTab = kTotalsTab;
  LoadLeaderBoards(s);
  ScriptedDesktop desktop;
  LeaderBoardsWindow w(s, desktop);
  QFont desktopType = w.font();  // a desktop's usual type, larger than the offscreen default
  desktopType.setPixelSize(14);
  w.setFont(desktopType);
  w.resize(1280, 800);
  w.show();
  w.Activate();
  w.Statistics()->setCurrentIndex(0);
  w.RefreshButton()->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Statistics()->currentText(), "Real Statistics");
  bool fourDigits = false;
  for (int k = 1; k <= LeaderBoardsWindow::kLists; ++k) {
    QTableView* v = w.List(k);
    if (!v->isVisibleTo(&w)) continue;
    const QFontMetrics fm(v->font());
    for (int c = 0; c < v->model()->columnCount(); ++c)
      for (int r = 0; r < Rows(v); ++r) {
        const QString text = Cell(v, r, c);
        if (text.size() >= 4 && text.toInt() >= 1000) fourDigits = true;
        EXPECT_LE(fm.horizontalAdvance(text), v->columnWidth(c) - 6)
            << "list " << k << " row " << r << " column " << c << ": " << text.toStdString() << " is cut";
      }
  }
  EXPECT_TRUE(fourDigits) << "the fixture's totals should reach four digits";
}

// Each photo's name and team show whole over and under it, on every tab and at either screen's
// size: a name longer than the photo takes a smaller type, and one too long even for the
// smallest ends in "..." with the whole name in its tip ("Ham..." and "McCra..." were cut to the
// photo's width).
TEST(LeaderBoardsWindow, EveryPhotoCaptionShowsWhole) {
  WeekLeague l;
  Session& s = l.s;
  s.settings.SettingsRecord.LeaderStatSet = 2;
  LoadLeaderBoards(s);
  // A name of a common length, wider than the photo in the window's type, and every other one as
  // long as the field holds.
  for (std::size_t i = 1; i < s.league.PlayerDatabase.size(); ++i)
    s.league.PlayerDatabase[i].LastName = i % 2 == 0 ? "Hightower" : "Worthington-Smythess";
  ScriptedDesktop desktop;
  LeaderBoardsWindow w(s, desktop);
  for (const QSize size : {QSize(1600, 1000), QSize(1350, 720)}) {
    w.resize(size);
    w.show();
    w.Activate();
    QApplication::processEvents();
    int named = 0, common = 0;
    for (int tab = 0; tab < kLeaderTabs; ++tab) {
      w.Tabs()->setCurrentIndex(tab);
      QApplication::processEvents();
      for (int k = 1; k <= LeaderBoardsWindow::kPhotoSets; ++k) {
        const QLabel* name = w.LeaderName(k);
        if (!name->isVisibleTo(&w)) continue;
        ++named;
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width()) << name->text().toStdString();
        common += name->text() == "Hightower" ? 1 : 0;
        if (name->text().endsWith(QChar(0x2026))) {
          EXPECT_EQ(name->toolTip(), "Worthington-Smythess");
        } else {
          EXPECT_TRUE(name->text() == "Hightower" || name->text() == "Worthington-Smythess") << name->text().toStdString();
        }
        const auto* team = w.findChild<QLabel*>(QStringLiteral("TeamLabel%1").arg(k));
        ASSERT_NE(team, nullptr);
        EXPECT_LE(team->fontMetrics().horizontalAdvance(team->text()), team->width()) << team->text().toStdString();
      }
    }
    EXPECT_GT(named, 20) << size.width();
    EXPECT_GT(common, 0) << "the common name shows whole in a smaller type";
  }
}

// The report viewer as the window's report is handed to it: the file's lines when shown.
struct SeenReports : ReportPresenter {
  const Session& s;
  std::vector<std::string> lines;
  int shown = 0;
  explicit SeenReports(const Session& session) : s(session) {}
  void ShowReportWindow() override {
    ++shown;
    lines = ReadReportLines(ReportFilePath(s.league));
  }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
};

int ShownLists(LeaderBoardsWindow& w) {
  int shown = 0;
  for (int k = 1; k <= LeaderBoardsWindow::kLists; ++k) shown += w.List(k)->isVisibleTo(&w) ? 1 : 0;
  return shown;
}

TEST(LeaderBoardsWindow, LeaderTabsAndTheirReport) {
  WeekLeague l;
  Session& s = l.s;
  s.settings.SettingsRecord.LeaderBoardTab = kSnapshotTab;
  s.settings.SettingsRecord.LeaderStatSet = 2;
  s.settings.SettingsRecord.LeaderBoardDivisionMarker = 99;
  s.settings.SettingsRecord.LeaderBoardPrimary = 1;
  s.settings.SettingsRecord.LeaderBoardSecondary = 1;
  s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  LoadLeaderBoards(s);
  ScriptedDesktop desktop;
  SeenReports reports(s);
  LeaderBoardsWindow w(s, desktop);
  w.SetReportPresenter(&reports);
  w.resize(1600, 1000);
  w.show();
  w.Activate();
  QApplication::processEvents();

  // Snapshot: Scoring under its photo row, the small lists each with its leader's photo.
  EXPECT_EQ(Header(w.List(1), 1), "Scoring");
  EXPECT_EQ(Header(w.List(1), 3), "  G");
  EXPECT_EQ(Header(w.List(1), 8), " Avg");
  EXPECT_EQ(Header(w.List(2), 1), "Rebounds");
  EXPECT_EQ(Header(w.List(2), 5), "  Avg");
  EXPECT_EQ(w.LeaderName(1)->text(), Cell(w.List(1), 0, 1));
  EXPECT_TRUE(w.LeaderPicture(1)->isVisibleTo(&w));
  EXPECT_GT(ShownLists(w), 5);
  Screenshot(w, "leaders-snapshot.png");

  const struct {
    int tab;
    int list;
    const char* title;
    int column;
    const char* header;
  } tabs[] = {{kOffenseTab, 1, "Scoring", 5, "  Avg"},   {kOffenseTab, 2, "Assists", 4, "   Tot"},
              {kDefenseTab, 1, "Steals", 3, "  G"},      {kReboundsTab, 2, "Defensive Rebs", 5, "  Avg"},
              {kMvpRaceTab, 1, "MVP Race", 28, " MVP"},  {kMvpRaceTab, 1, "MVP Race", 7, "FG%"},
              {kHighsTab, 1, "Points", 2, "Game Info"}, {kHighsTab, 13, "Three Point Attempts", 2, "Game Info"}};
  for (const auto& t : tabs) {
    w.Tabs()->setCurrentIndex(t.tab);
    QApplication::processEvents();
    EXPECT_EQ(s.settings.SettingsRecord.LeaderBoardTab, t.tab);
    ASSERT_TRUE(w.List(t.list)->isVisibleTo(&w)) << t.title;
    EXPECT_EQ(Header(w.List(t.list), 1), t.title);
    EXPECT_EQ(Header(w.List(t.list), t.column), t.header) << t.title;
    if (t.tab == kOffenseTab && t.list == 1) Screenshot(w, "leaders-offense.png");
    if (t.tab == kMvpRaceTab && t.column == 28) {
      EXPECT_EQ(Cell(w.List(1), 0, 28), "100.0");
      EXPECT_EQ(w.LeaderName(1)->text().toStdString(),
                Trim(s.league.PlayerDatabase[static_cast<std::size_t>(w.Shown().List(1)->List.Leader())].LastName));
      Screenshot(w, "leaders-mvp.png");
    }
  }
  // Highs: every list shows, even without a game of its kind; no photos.
  EXPECT_EQ(ShownLists(w), 13);
  EXPECT_FALSE(w.LeaderPicture(1)->isVisibleTo(&w));
  int seen = 0;
  w.SetCardOpener([&](Session&, const PlayerRecord&, int) { ++seen; });
  w.OpenCard(1, 0);
  EXPECT_EQ(seen, 0) << "a game is no player";

  // The report: nothing chosen is refused; three tabs go to the viewer in tab order.
  w.ReportButton()->click();
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Please select at least one stat category!");
  EXPECT_EQ(reports.shown, 0);
  for (int t : {kMvpRaceTab, kSnapshotTab, kHighsTab}) w.CustomList()->item(t)->setSelected(true);
  w.ReportButton()->click();
  ASSERT_EQ(reports.shown, 1) << desktop.told.back().toStdString();
  EXPECT_EQ(s.game.ReportKind, "");  // emptied once shown
  std::vector<std::string> captions;
  for (const std::string& line : reports.lines)
    if (line == "     Snapshot" || line == "     Highs" || line == "     MVP Race") captions.push_back(line);
  EXPECT_EQ(captions, (std::vector<std::string>{"     Snapshot", "     Highs", "     MVP Race"}));
  ASSERT_FALSE(reports.lines.empty());
  EXPECT_EQ(reports.lines[0].rfind("     Zandor! Basketball PC Leader Boards: ", 0), 0u);
  EXPECT_EQ(w.Tabs()->currentIndex(), kHighsTab) << "the tab shown before";
  EXPECT_EQ(s.settings.SettingsRecord.LeaderBoardTab, kHighsTab);
  EXPECT_EQ(ShownLists(w), 13);
}

TEST(LeaderBoardsWindow, GlossaryLinkOpensOnlyWebPages) {
  auto s = std::make_unique<Session>();
  ScriptedDesktop desktop;
  LeaderBoardsWindow w(*s, desktop);
  w.SetGlossaryPage("file:///etc/passwd");
  w.OpenGlossary();
  EXPECT_TRUE(desktop.opened.empty());
  ASSERT_EQ(desktop.told.size(), 1u);
  EXPECT_EQ(desktop.told[0], "Unable To Find Find Page!");
  EXPECT_EQ(desktop.titles[0], "Unable To Find Find Page!");
  w.SetGlossaryPage("https://example.org/glossary");
  w.OpenGlossary();
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], "https://example.org/glossary");
  w.ShowRatingsKey();
  EXPECT_TRUE(w.RatingsKey()->isVisibleTo(&w));
  // Without built boards the window draws nothing; boards without games say so.
  w.DisplayLeaders();
  EXPECT_FALSE(w.List(1)->isVisibleTo(&w));
  EXPECT_FALSE(w.NoGamesLabel()->isVisibleTo(&w));
  s->leaderBoards = std::make_shared<const LeaderBoardGrids>(LoadLeaderBoards(s->league, s->settings, Top40Record{}));
  w.DisplayLeaders();
  EXPECT_TRUE(w.NoGamesLabel()->isVisibleTo(&w));
  EXPECT_EQ(w.NoGamesLabel()->text(), "No Games Played");
}

TEST(LeaderBoardsWindow, StoredSettingsAreCorrectedAndSavedAsItOpens) {
  auto s = std::make_unique<Session>();
  s->settings.SettingsRecord.LeaderBoardTab = 13;
  s->settings.SettingsRecord.LeaderBoardSecondary = 11;
  s->settings.SettingsRecord.LeaderBoardDivisionMarker = 0;
  s->settings.SettingsRecord.LeaderBoardDivision = 3;
  ScriptedDesktop desktop;
  LeaderBoardsWindow w(*s, desktop);
  w.Activate();
  EXPECT_EQ(w.Tabs()->currentIndex(), 0);
  EXPECT_EQ(w.SecondaryList()->currentText(), "Top 5");
  EXPECT_EQ(w.Divisions()->currentIndex(), 0);
  auto reread = std::make_unique<Session>();
  LoadSetup(*reread);
  const SettingsRecord& saved = reread->settings.SettingsRecord;
  EXPECT_EQ(saved.LeaderBoardTab, 0);
  EXPECT_EQ(saved.LeaderBoardSecondary, 1);
  EXPECT_EQ(saved.LeaderBoardDivisionMarker, 99);
  EXPECT_TRUE(desktop.told.empty());
}

}  // namespace
}  // namespace zo::test
