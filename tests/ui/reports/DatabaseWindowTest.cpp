// The player database window: opened from the main window's Database menu and bar button on a
// test league, its filters, the refusal of a replay-only report for real statistics, the
// Salary sort remembered from one opening to the next, a double-click opening the player card,
// the report layout window's refusals and a new report's columns, the CSV file read back and
// View/Print in the report window with the list's golden text. Pictures go to
// $ZO_SCREENSHOT_DIR when that is set.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/DatabaseCorrection.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "data/SettingsFile.h"
#include "data/StatCategories.h"
#include "data/TeamIdentity.h"
#include "reports/DatabaseLayouts.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "session/SessionSetup.h"
#include "support/ScopedDataRoot.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/DatabaseWindow.h"
#include "ui/reports/ReportLayoutWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ReportDesktop.h"

namespace zo::test {
namespace {

using ui::DatabaseWindow;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Does nothing unless the variable is set, so ordinary runs write no pictures. Pending events are
// handled first so that the grab shows the widget after its queued layout and paint work.
void Screenshot(QWidget& w, const char* name) {
  if (!qEnvironmentVariableIsSet("ZO_SCREENSHOT_DIR")) return;
  QApplication::processEvents();
  w.grab().save(QDir(qEnvironmentVariable("ZO_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

int Rows(const DatabaseWindow& w) { return w.Grid()->model()->rowCount(); }
// The text comes from the model by position, not from the painted view, so a column hidden in the
// grid still has a readable cell and still counts in the column numbers.
QString Cell(const DatabaseWindow& w, int row, int col) { return w.Grid()->model()->index(row, col).data().toString(); }
QString Heading(const DatabaseWindow& w, int col) {
  return w.Grid()->model()->headerData(col, Qt::Horizontal).toString();
}
// Headings are compared trimmed because the window pads some of them with blanks. The result is -1
// when no heading matches, so a caller must check it before using it as a column.
int HeadingColumn(const DatabaseWindow& w, const QString& trimmed) {
  for (int c = 0; c < w.Grid()->model()->columnCount(); ++c)
    if (Heading(w, c).trimmed() == trimmed) return c;
  return -1;
}
// Finds the player record behind a grid row through the window's own row table, which counts rows
// from 1 while the grid model counts from 0: grid row 0 asks for table row 1. The reference points
// into the league's player list and holds only until that list is reloaded or resized.
const PlayerRecord& RowPlayer(DatabaseWindow& w, const Session& s, int row) {
  return s.league.PlayerDatabase[static_cast<std::size_t>(w.Table().PlayerOfRow(row + 1))];
}
// The user's pick in a combo list.
void Pick(QComboBox* box, int position) {
  // Setting the index from code does not emit Qt's activated signal, which is reserved for a
  // user's choice, so it is emitted by hand. It is emitted even when the position is already the
  // current one, as with a user picking the same entry again.
  box->setCurrentIndex(position);
  emit box->activated(position);
}
// QLineEdit emits textEdited only for a user's edits, not for setText, so a handler that reacts to
// typing runs only because of the second line. Tests that call setText alone press Refresh
// afterwards instead.
void Type(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  emit edit->textEdited(text);
}

// A main window over a four-team league on disk. Members are built in the order they are declared
// and before the constructor's body: the data root comes first, and the session and desktop
// precede the window that is built from them. The league is opened into the session only
// afterwards, in the body.
struct MenuFixture {
  ScopedDataRoot root{"dbwin-menu"};
  MenuFixture() {
    OpenTestLeague(s, league);
    LoadTeams(s.league);
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  }
  // Runs `drive` inside the modal window the command opens; a failure never hangs the test.
  void WhileOpen(const std::function<void(DatabaseWindow&)>& drive) {
    // Call WhileOpen before the command that opens the window. That command blocks in the modal
    // window's event loop, and the zero timer fires inside that loop. `drive` is captured by copy
    // because the timer runs after this call has returned, but whatever `drive` itself refers to
    // must live until then.
    QTimer::singleShot(0, &window, [this, drive] {
      DatabaseWindow* w = window.Database();
      ASSERT_TRUE(w && w->isVisible());
      drive(*w);
      // A failed ASSERT inside `drive` returns from `drive` only, so the window may still be open
      // here. Leaving it ends the modal loop and lets the test carry on to its later checks.
      if (w->isVisible()) w->ExitWindow();
    });
    // The second timer is the way out when `drive` itself gets stuck in a nested loop: after 20
    // seconds the window is hidden. It stays armed after `drive` returns, so all steps that share
    // one fixture should fit within that time.
    QTimer::singleShot(20000, &window, [this] {
      if (window.Database()) window.Database()->hide();
    });
  }
  TestLeague league = BuildTestLeague({.teams = 4});
  Session s;
  ReportDesktop desktop;
  ui::MainWindow window{s, desktop};
};

TEST(DatabaseWindow, FromTheDatabaseMenuFiltersSortsAndRemembersTheSort) {
  MenuFixture f;
  Session& s = f.s;
  QAction* menu = f.window.MenuCommand("DATABASEMENU");
  ASSERT_TRUE(menu && menu->isEnabled());
  // Expected size of the unfiltered list: four teams times the players each team was built with.
  const int allPlayers = static_cast<int>(f.league.teams.size()) * f.league.options.playersPerTeam;
  // Kept outside the lambda because the first visit finds the column, and the check of the
  // settings file and the second visit both use it.
  int salaryColumn = -1;
  f.WhileOpen([&](DatabaseWindow& w) {
    // The captions, read back from the widgets.
    EXPECT_EQ(w.windowTitle(), "Zandor! PC Basketball Database ");
    EXPECT_EQ(w.objectName(), "ZOVIEWDATAPLAYER");
    const std::pair<const char*, const char*> buttons[] = {
        {"ClearFilterCommand", "Clear"}, {"RefreshCommand", "&Refresh"}, {"PreferencesCommand", "&Layout"},
        {"CsvCommand", "CSV"},           {"PRINTCommand", "View/Print"}, {"EXITCommand", "Exit"}};
    for (const auto& [name, caption] : buttons) {
      ASSERT_TRUE(w.Button(name)) << name;
      EXPECT_EQ(w.Button(name)->text(), caption) << name;
    }
    const std::pair<const char*, const char*> checks[] = {
        {"YearCheck", "Year"},          {"PositionCheck", "Position"},       {"CollegeCheck", "College"},
        {"AgeCheck", "Age"},            {"SalaryCheck", "Salary"},           {"FreeAgentCheck", "Free Agents"},
        {"ComboSearchCheck", "Combo Search"}, {"OpeningCheck", "Opening Screen"}};
    for (const auto& [name, caption] : checks) {
      ASSERT_TRUE(w.Check(name)) << name;
      EXPECT_EQ(w.Check(name)->text(), caption) << name;
    }
    // Labels are checked as a subset, since the window may hold others, while the frame titles
    // must match the set exactly, so an added or renamed frame fails.
    std::set<QString> labels, frames;
    for (QLabel* l : w.findChildren<QLabel*>()) labels.insert(l->text());
    for (QGroupBox* g : w.findChildren<QGroupBox*>()) frames.insert(g->title());
    for (const char* text : {"Report", "Teams", "Positions", "Years", "to", "College", "First Name", "Last Name",
                             "Games", "Tot Min", "Min", "Pts", "Reb", "Ast", "ST", "Print Max", " Recent Leagues "})
      EXPECT_TRUE(labels.count(QString::fromLatin1(text))) << text;
    EXPECT_EQ(frames, (std::set<QString>{"Display", "Filter", "Minimums", "Stats"}));
    EXPECT_EQ(w.List("Zlist")->itemText(0), "Real Stats");
    EXPECT_EQ(w.List("Zlist")->itemText(1), "Replay Stats");
    EXPECT_EQ(w.List("PositionList")->count(), 6);
    EXPECT_EQ(w.List("PositionList")->itemText(5), "Center");
    EXPECT_EQ(w.List("PrintMaxList")->itemText(0), "All");
    EXPECT_EQ(w.List("PrintMaxList")->itemText(10), "100");
    EXPECT_EQ(w.List("MinimumStatList")->itemText(2), "Per 48");
    EXPECT_EQ(w.SeasonModeLabel()->text(), "Regular Season");
    QComboBox* teams = w.List("TEAMlist");
    // One entry for all teams, 36 divisions, the four teams of the test league and the free
    // agents. Positions therefore run 0 for all, 1 to 36 for divisions, 37 to 40 for teams and 41
    // for free agents, and the picks below rely on that.
    ASSERT_EQ(teams->count(), 1 + 36 + 4 + 1);
    EXPECT_EQ(teams->itemText(0), "All Teams");
    EXPECT_EQ(teams->itemText(1), "East");
    EXPECT_EQ(teams->itemText(41), "Free Agents Only");
    EXPECT_EQ(w.List("ReportList")->currentIndex(), 0);  // "Expanded"
    EXPECT_EQ(Heading(w, 1).trimmed(), "Expanded");

    // Every player of the league, numbered in order.
    ASSERT_EQ(Rows(w), allPlayers);
    EXPECT_EQ(Cell(w, 0, 0), "1");
    EXPECT_EQ(Cell(w, allPlayers - 1, 0), QString::number(allPlayers));

    // A replay-only report for real statistics: refused, the rows kept.
    const QString firstName = Cell(w, 0, 1);
    Pick(w.List("ReportList"), 4);  // "Home Games"
    // Counts of messages are cumulative over the whole test, so a later check that the size is
    // still 1 proves that no further message appeared.
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0], "This report is not available for real statistics");
    EXPECT_EQ(f.desktop.titles[0], "This report is not available for real statistics");
    EXPECT_EQ(Rows(w), allPlayers);
    EXPECT_EQ(Cell(w, 0, 1), firstName);
    EXPECT_EQ(Heading(w, 1).trimmed(), "Expanded");
    // A league that hides real statistics shows the replay line without a word.
    s.league.RulesRecord.HideRealStats = 1;
    Pick(w.List("ReportList"), 4);
    EXPECT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(Heading(w, 1).trimmed(), "Home Games");
    EXPECT_EQ(Rows(w), allPlayers);
    s.league.RulesRecord.HideRealStats = 0;
    Pick(w.List("ReportList"), 1);  // "Basic"

    // A division, then one team, then the free agents.
    Pick(teams, 1);
    // The first two teams of the test league are the ones in its first division, hence twice the
    // players of one team in the next check.
    const std::set<int> east{f.league.teams[0], f.league.teams[1]};
    ASSERT_EQ(Rows(w), 2 * f.league.options.playersPerTeam);
    for (int r = 0; r < Rows(w); ++r) EXPECT_TRUE(east.count(RowPlayer(w, s, r).TeamNumber)) << r;
    EXPECT_EQ(s.settings.SettingsRecord.DatabaseTeamFilter, 1);
    Pick(teams, 37);
    ASSERT_EQ(Rows(w), f.league.options.playersPerTeam);
    // The team behind position 37 is not assumed. Its number is read from the first row, the other
    // rows must agree with it, and the city in the team table must match the list's caption.
    const int firstTeam = RowPlayer(w, s, 0).TeamNumber;
    for (int r = 0; r < Rows(w); ++r) EXPECT_EQ(RowPlayer(w, s, r).TeamNumber, firstTeam);
    EXPECT_EQ(Trim(s.league.TeamTable[static_cast<std::size_t>(firstTeam)].City), Trim(teams->itemText(37).toStdString()));
    Pick(teams, 41);
    // Every player of the test league belongs to a team, so the free agents' entry gives an empty
    // list. The pick of position 0 then lifts the team filter for the steps that follow.
    EXPECT_EQ(Rows(w), 0);
    Pick(teams, 0);

    // A position, the years, a name.
    Pick(w.List("PositionList"), 5);
    ASSERT_GT(Rows(w), 0);
    for (int r = 0; r < Rows(w); ++r) EXPECT_EQ(RowPlayer(w, s, r).PrimaryPosition, 5);
    Pick(w.List("PositionList"), 0);
    // The test players all belong to season 2010, so a first year of 2011 empties the list, and
    // the range 2010 to 2010 brings everyone back, which shows that both ends are included.
    w.Text("FirstYearText")->setText("2011");
    w.PressRefresh();
    EXPECT_EQ(Rows(w), 0);
    w.Text("FirstYearText")->setText("2010");
    w.Text("LastYearText")->setText("2010");
    w.PressRefresh();
    EXPECT_EQ(Rows(w), allPlayers);
    // Filters by the first three letters of one real player's last name. The list must be neither
    // empty nor complete, otherwise a filter that matched nothing or was ignored could pass.
    // Column 1 shows the last name first, so the prefix is found at the start of the cell.
    const std::string last = Trim(s.league.PlayerDatabase[static_cast<std::size_t>(f.league.players[1][3])].LastName);
    w.Text("LastNameText")->setText(Q(last.substr(0, 3)));
    w.PressRefresh();
    ASSERT_GT(Rows(w), 0);
    ASSERT_LT(Rows(w), allPlayers);
    for (int r = 0; r < Rows(w); ++r) EXPECT_TRUE(Cell(w, r, 1).startsWith(Q(last.substr(0, 3)), Qt::CaseInsensitive));
    // A games minimum: negative becomes "0", beyond the field is held at 255.
    Type(w.Text("MinimumGamesText"), "-4");
    EXPECT_EQ(w.Text("MinimumGamesText")->text(), "0");
    Type(w.Text("MinimumGamesText"), "300");
    EXPECT_EQ(w.Text("MinimumGamesText")->text(), "255");
    EXPECT_EQ(s.settings.SettingsRecord.DatabaseMinimumGames, 255);
    // No Refresh is pressed here: typing the minimum filters at once. The name filter is still in
    // force and had left some rows, so the drop to none comes from the limit of 255 games.
    EXPECT_EQ(Rows(w), 0);
    w.ClearFilters();
    // Clear leaves the field blank, not "0", although the stored minimum goes back to 0. The full
    // count of rows shows that the name and year filters are gone too.
    EXPECT_EQ(w.Text("MinimumGamesText")->text(), "");
    EXPECT_EQ(w.Text("LastNameText")->text(), "");
    EXPECT_EQ(s.settings.SettingsRecord.DatabaseMinimumGames, 0);
    EXPECT_EQ(Rows(w), allPlayers);

    // Salary ticked and sorted by it: the first press of the run sorts descending.
    w.Check("SalaryCheck")->click();
    salaryColumn = HeadingColumn(w, "Salary");
    // Also catches the -1 of a missing heading before the value is used as a column number.
    ASSERT_GT(salaryColumn, 2);
    EXPECT_TRUE(w.Grid()->isColumnHidden(salaryColumn + 1));  // the hidden salary
    w.PressHeading(salaryColumn);
    // Compares neighbouring rows, and equal salaries are allowed, so the order among players with
    // the same salary is left open.
    for (int r = 1; r < Rows(w); ++r)
      EXPECT_GE(RowPlayer(w, s, r - 1).Salary, RowPlayer(w, s, r).Salary) << r;
    EXPECT_EQ(Cell(w, 0, 0), "1");  // renumbered
    EXPECT_EQ(s.settings.SettingsRecord.DatabaseSortColumn[1], salaryColumn);
    // The stored order 2 stands for the descending sort just made.
    EXPECT_EQ(s.settings.SettingsRecord.DatabaseSortOrder[1], 2);
    Screenshot(w, "database-menu.png");
    w.Button("EXITCommand")->click();
  });
  // Blocks until the window is left. The lambda above runs during this call, so everything below
  // sees its results.
  menu->trigger();
  ASSERT_TRUE(f.window.Database());
  // After Exit the window object still exists, only hidden, which is why its ticked boxes survive
  // to the next opening. Closing it by the title bar drops it instead.
  EXPECT_FALSE(f.window.Database()->isVisible());
  EXPECT_EQ(f.desktop.told.size(), 1u);
  // Exit wrote the settings: the file remembers the sort and the report.
  Session stored;
  // A fresh session reads the settings from disk, so these checks cover the file and not the
  // values still held in memory.
  LoadSetup(stored, SetupLeague::None);
  EXPECT_EQ(stored.settings.SettingsRecord.DatabaseSortColumn[1], salaryColumn);
  // The report number counts from 1 and the list from 0: "Basic" at position 1 is stored as 2.
  EXPECT_EQ(stored.settings.SettingsRecord.PlayerReportNumber, 2);

  // Reopened: the remembered report and sort (with Salary still ticked: the window was hidden).
  f.WhileOpen([&](DatabaseWindow& w) {
    EXPECT_EQ(w.List("ReportList")->currentIndex(), 1);
    EXPECT_TRUE(w.Check("SalaryCheck")->isChecked());
    ASSERT_EQ(Rows(w), allPlayers);
    // No heading has been pressed in this visit, so the descending order can come only from the
    // remembered sort.
    for (int r = 1; r < Rows(w); ++r)
      EXPECT_GE(RowPlayer(w, s, r - 1).Salary, RowPlayer(w, s, r).Salary) << r;
    // The next press, on any heading, alternates.
    w.PressHeading(salaryColumn);
    for (int r = 1; r < Rows(w); ++r)
      EXPECT_LE(RowPlayer(w, s, r - 1).Salary, RowPlayer(w, s, r).Salary) << r;
  });
  menu->trigger();
  EXPECT_EQ(f.desktop.told.size(), 1u);
}

TEST(DatabaseWindow, TheBarButtonADoubleClickOnTheCardAndTheTitleBarClose) {
  MenuFixture f;
  QPushButton* bar = nullptr;
  // The loop ends at the first index for which the main window has no bar button. The button is
  // found by its caption, so its place on the bar does not matter.
  for (int i = 0; f.window.BarButton(i); ++i)
    if (f.window.BarButton(i)->text() == "Database") bar = f.window.BarButton(i);
  ASSERT_TRUE(bar && bar->isEnabled());
  std::string shownOnCard;
  std::string listed;
  f.window.resize(1600, 1000);
  f.WhileOpen([&](DatabaseWindow& w) {
    w.resize(1500, 950);
    ASSERT_GT(Rows(w), 3);
    Screenshot(w, "database-bar.png");
    listed = Cell(w, 2, 1).toStdString();
    // Queued before the double-click, because the card is modal and the emit below does not return
    // until it is hidden. The timer then fires inside the card's loop, reads the player it shows
    // and hides it.
    QTimer::singleShot(0, &w, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      ASSERT_TRUE(modal);
      EXPECT_EQ(modal->objectName(), "ZOPLAYERCARD");
      const PlayerRecord& onCard = f.s.Rosters[1][1];
      // Built in the list's own form, last name, comma, first name, so that it can be compared
      // with the text of the row that was double-clicked.
      shownOnCard = Trim(onCard.LastName) + "," + Trim(onCard.FirstName);
      modal->hide();
    });
    emit w.Grid()->doubleClicked(w.Grid()->model()->index(2, 1));
    EXPECT_TRUE(w.isVisible());  // back from the card as it was
    // The title bar's close drops the window without writing the settings.
    w.close();
  });
  bar->click();
  EXPECT_EQ(shownOnCard, listed);
  // Opening the card also makes its player's team the current team of side 1.
  EXPECT_EQ(f.s.SideTeams[1], f.s.Rosters[1][1].TeamNumber);
  EXPECT_EQ(f.window.Database(), nullptr);
}

// Players > "Database" mends the named 2018 player's defensive rebounding in the list only; the
// bar's "Database" shows the file as it is.
TEST(DatabaseWindow, TheDatabaseMenuCorrectsItsOnePlayerInMemory) {
  MenuFixture f;
  Session& s = f.s;
  // Loads the records first so that two of them can be changed here and written back. The file has
  // to hold the changes, because the window's list is compared with it below.
  LoadPlayerDatabase(s.league);
  ASSERT_GE(s.league.PlayerCount, 3);
  // Two records get the same name, season and rating and differ in games, 60 against 49, so that
  // the effect of games played on the corrected rating shows.
  for (const auto& [record, games] : {std::pair{2, 60}, std::pair{3, 49}}) {
    PlayerRecord& p = s.league.PlayerDatabase[static_cast<std::size_t>(record)];
    p.FirstName = "Avery";
    p.LastName = "Quill";
    p.SeasonYear = 2018;
    p.Stats[0].Games = static_cast<std::int16_t>(games);
    p.DefensiveReboundRating = 5;
    ASSERT_TRUE(WritePlayerRecord(s.league, record));
  }
  // The name the correction applies to is read from this file in the program folder, so it must be
  // written before the menu command runs.
  std::ofstream(ProgramFolder() / kDatabaseCorrectionFile, std::ios::binary) << "Avery Quill\r\n";
  std::vector<int> ratings;
  const auto look = [&](DatabaseWindow&) {
    for (const int record : {2, 3}) ratings.push_back(s.league.PlayerDatabase[static_cast<std::size_t>(record)].DefensiveReboundRating);
  };
  f.WhileOpen(look);
  f.window.MenuCommand("DATABASEMENU")->trigger();
  // Both ratings started at 5. The record with 60 games comes out as 12 and the one with 49 games
  // as 11.
  EXPECT_EQ(ratings, (std::vector<int>{12, 11}));
  // A separate league object pointed at the same folder reads record 2 from disk, free of the
  // corrected list in the session's memory.
  League onFile;
  onFile.LeagueFolder = s.league.LeagueFolder;
  ASSERT_TRUE(ReadPlayerRecord(onFile, 2));
  EXPECT_EQ(onFile.PlayerDatabase[2].DefensiveReboundRating, 5) << "the file keeps its rating";

  ratings.clear();
  f.WhileOpen(look);
  f.window.RunCommand("MainCommand.Database");
  // The bar's command shows 5 for both again, so the correction made for the menu does not linger
  // in the list either.
  EXPECT_EQ(ratings, (std::vector<int>{5, 5}));
}

TEST(DatabaseWindow, ReportsMenuEntriesChooseTheirReport) {
  MenuFixture f;
  f.WhileOpen([&](DatabaseWindow& w) {
    // The number at the end of the menu entry's name, 9, is the position in the report list, one
    // less than the stored report number.
    EXPECT_EQ(w.List("ReportList")->currentIndex(), 9);  // "Ratings" is report 10
    EXPECT_EQ(Heading(w, 1).trimmed(), "Ratings");
  });
  f.window.MenuCommand("ReportPlayersSubMenu9")->trigger();
  EXPECT_EQ(f.s.settings.SettingsRecord.PlayerReportNumber, 10);
}

TEST(DatabaseWindow, RecentLeaguesSwitchOrTellAMissingFolder) {
  MenuFixture f;
  Session& s = f.s;
  const TestLeague other = BuildTestLeague({.teams = 2, .seed = 7});
  const std::string missing = f.league.leagueFolder + "gone/";
  // Slots 1 to 3 of the recent leagues appear at positions 0 to 2 of the list, so position 1 is
  // the missing folder and position 2 the other league.
  s.settings.RecentLeagues[1] = f.league.leagueFolder;
  s.settings.RecentLeagues[2] = missing;
  s.settings.RecentLeagues[3] = other.leagueFolder;
  int teamEntries = 0;
  f.WhileOpen([&](DatabaseWindow& w) {
    QComboBox* recent = w.List("RecentList");
    ASSERT_EQ(recent->count(), 3);
    teamEntries = w.List("TEAMlist")->count();
    const int before = Rows(w);
    Pick(recent, 1);
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0].toStdString(), missing + " is not available!");
    EXPECT_EQ(f.desktop.titles[0].toStdString(), missing + " is not available!");
    // A refused switch must leave the session on its old league with the same rows listed.
    EXPECT_EQ(s.league.LeagueFolder, f.league.leagueFolder);
    EXPECT_EQ(Rows(w), before);
    // The other league: its players listed, the team list still the old league's.
    Pick(recent, 2);
    EXPECT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(s.league.LeagueFolder, other.leagueFolder);
    EXPECT_EQ(Rows(w), 2 * other.options.playersPerTeam);
    EXPECT_EQ(w.List("TEAMlist")->count(), teamEntries);
    EXPECT_TRUE(s.app.RebuildNews);
  });
  f.window.MenuCommand("DATABASEMENU")->trigger();
  // The league switched to has moved to the front of the recent ones, from slot 3 to slot 1.
  EXPECT_EQ(s.settings.RecentLeagues[1], other.leagueFolder);
}

// ---- the window over a league in memory ----

struct ListFixture {
  // Declared first so that the data root is in place before any other member is built and outlives
  // them all.
  ScopedDataRoot root{"dbwin-list"};
  ListFixture() {
    LoadSetup(s, SetupLeague::None);  // the program's folders and preferences, as at a start
    League& league = s.league;
    league.LeagueFolder = FreshFolder("dbwindow").string() + "/";
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league.RulesRecord.MinutesPerPeriod = 12;
    league.RulesRecord.PeriodsPerGame = 4;
    for (int t = 1; t <= 720; ++t)
      league.Structure.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(DivisionOfSlot(t));
    for (int d = 0; d < 36; ++d)
      league.RulesRecord.DivisionNames[static_cast<std::size_t>(d)] = "Division " + std::to_string(d + 1) + "    ";
    Team(1, "Boston", "BOS");
    Team(2, "Atlanta", "ATL");
    Team(13, "Chicago", "CHI");
    Team(433, "Denver", "DEN");
    // The players of the list's golden report.
    league.PlayerDatabase.resize(1);
    const char* names[][2] = {{"Abdul-Rahmanson", "Kareem"}, {"Bird", "Larry"}, {"Cy", "Ty"}, {"Dantley", "Adrian"}};
    for (int k = 0; k < 4; ++k) {
      PlayerRecord p;
      p.LastName = names[k][0];
      p.FirstName = names[k][1];
      // The first three players go to teams 1, 2 and 1. The last gets 999, which marks a free
      // agent, so he is listed only with "Free Agents" ticked.
      p.TeamNumber = static_cast<std::int16_t>(k == 3 ? 999 : 1 + k % 2);
      p.SeasonYear = 2000;
      p.DefenseRatingsMarker = 99;
      p.RecordNumber = static_cast<std::int16_t>(k + 1);
      StatLine& st = p.Stats[0];
      // Each figure moves by a fixed step from player to player, so the order of a sort is known
      // beforehand. Games, for example, run 82, 72, 62, 52. A changed step also changes the golden
      // report.
      st.Games = static_cast<std::int16_t>(82 - 10 * k);
      st.Minutes = static_cast<std::int16_t>(2900 - 400 * k);
      st.FieldGoalsAttempted = static_cast<std::int16_t>(1500 - 150 * k);
      st.FieldGoalsMade = static_cast<std::int16_t>(700 - 80 * k);
      st.ThreesAttempted = static_cast<std::int16_t>(10 + 60 * k);
      st.ThreesMade = static_cast<std::int16_t>(2 + 21 * k);
      st.FreeThrowsAttempted = static_cast<std::int16_t>(400 - 50 * k);
      st.FreeThrowsMade = static_cast<std::int16_t>(330 - 45 * k);
      st.Rebounds = static_cast<std::int16_t>(800 - 190 * k);
      st.Assists = static_cast<std::int16_t>(250 + 60 * k);
      st.Turnovers = static_cast<std::int16_t>(200 - 20 * k);
      st.Steals = static_cast<std::int16_t>(80 + 15 * k);
      st.Blocks = static_cast<std::int16_t>(180 - 50 * k);
      st.PersonalFouls = static_cast<std::int16_t>(220 - 10 * k);
      // Salaries are in thousands: 3500, 2600, 1700 and 800. The CSV file writes them out in full.
      p.Salary = 3500 - 900 * k;
      p.SecondaryPosition = k == 1 ? 3 : 0;
      p.PrimaryPosition = static_cast<std::uint8_t>(5 - k);
      league.PlayerDatabase.push_back(p);
    }
    league.PlayerCount = 4;
    s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    window.resize(1400, 900);
    window.show();
    // The window was built before this body ran, when the league was still empty. Activating it
    // comes last so that it lists the teams and players just set up.
    window.Activate();
  }
  void Team(int slot, const std::string& city, const std::string& abbreviation) {
    TeamRecord& t = s.league.TeamTable[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = city;
    t.Abbreviation = abbreviation;
  }
  Session s;
  ReportDesktop desktop;
  DatabaseListState list;
  ui::StatReportWindow reports{s, desktop};
  // Built from the four members above it, so it must stay declared after them. It is then also
  // destroyed before the report window it points to.
  DatabaseWindow window{s, desktop, list, {.reports = &reports}};
};

TEST(DatabaseWindow, ViewPrintShowsTheListsGoldenReport) {
  ListFixture f;
  DatabaseWindow& w = f.window;
  Pick(w.List("ReportList"), 1);  // "Basic"
  w.Check("PositionCheck")->click();
  w.Check("SalaryCheck")->click();
  w.Check("FreeAgentCheck")->click();
  ASSERT_EQ(Rows(w), 4);
  // Ticked boxes add columns and shift the others, so the heading is confirmed before column 4 is
  // pressed. The first press sorts by games descending and puts the player with 82 games on top.
  ASSERT_EQ(Heading(w, 4).trimmed(), "G");
  w.PressHeading(4);
  Pick(w.List("PrintMaxList"), 1);  // "10" with 4 rows prints 4
  std::vector<std::string> shown;
  bool visible = false;
  // Queued on the report window before View/Print is clicked, because that click blocks while the
  // report is open. The lines are copied out before the window is hidden.
  QTimer::singleShot(0, &f.reports, [&] {
    visible = f.reports.isVisible();
    shown = f.reports.ReportLines();
    f.reports.hide();
  });
  QTimer::singleShot(20000, &f.reports, [&] { f.reports.hide(); });
  f.s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  w.Button("PRINTCommand")->click();
  EXPECT_TRUE(visible);
  const std::string golden = ReadWholeFile(std::filesystem::path(ZO_REPORT_GOLDEN_DIR) / "database_basic_salary.txt");
  EXPECT_EQ(ReadWholeFile(ReportFilePath(f.s.league)), golden);
  // One line more than the four players listed.
  ASSERT_EQ(shown.size(), 5u);
  // The lines shown are turned into file bytes and held against the same golden text as the file
  // on disk, so window and file cannot drift apart.
  EXPECT_EQ(ReportFileBytes(shown), golden);
  // The window keeps its state on return.
  EXPECT_EQ(Rows(w), 4);
  EXPECT_EQ(Cell(w, 0, 1), "Abdul-Rahmanson,Kareem");
  EXPECT_TRUE(w.Check("SalaryCheck")->isChecked());
}

TEST(DatabaseWindow, CsvFileReadsBackAsTheList) {
  ListFixture f;
  DatabaseWindow& w = f.window;
  Pick(w.List("ReportList"), 1);
  w.Check("SalaryCheck")->click();
  const QString file = QString::fromStdString(f.s.league.LeagueFolder + "players.csv");
  // Queues the answer for the save dialog, so the name must be in place before the CSV button is
  // clicked.
  f.desktop.saveFiles.push_back(file);
  w.Button("CsvCommand")->click();
  ASSERT_EQ(f.desktop.saveCaptions.size(), 1u);
  EXPECT_EQ(f.desktop.saveCaptions[0], "Save CSV As File");
  std::vector<std::string> lines;
  {
    std::ifstream in(file.toStdString());
    for (std::string line; std::getline(in, line);) {
      // getline strips only the line feed, so the carriage return of a CR LF ending can remain and
      // would spoil the comparisons.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
  }
  ASSERT_EQ(static_cast<int>(lines.size()), Rows(w) + 1);
  // The line begins with a comma because the numbering column has no heading.
  EXPECT_TRUE(lines[0].starts_with(",Basic,Team,")) << lines[0];
  for (int r = 0; r < Rows(w); ++r) {
    const std::string& line = lines[static_cast<std::size_t>(r + 1)];
    // The name is expected in quotes because it contains a comma itself, as in "Bird,Larry".
    // Without quotes it would read back as two fields.
    const std::string start = Cell(w, r, 0).toStdString() + ",\"" + Cell(w, r, 1).toStdString() + "\"," +
                              Trim(Cell(w, r, 2).toStdString()) + ",";
    EXPECT_TRUE(line.starts_with(start)) << line;
    // The salary as a whole number, the hidden column left out.
    const long long salary = 1000LL * RowPlayer(w, f.s, r).Salary;
    EXPECT_NE(line.find("," + std::to_string(salary)), std::string::npos) << line;
  }
}

TEST(DatabaseWindow, LayoutWindowRefusesDefaultReportsAndNamesANewOne) {
  ListFixture f;
  DatabaseWindow& w = f.window;
  const std::vector<int> main = CategoryListCodes(CategoryList::Main);
  const std::vector<int> perGame = CategoryListCodes(CategoryList::PerGame);
  // Everything in this lambda happens inside the modal layout window, which the click on "&Layout"
  // further down opens. Positions in its report list are one less than the report numbers.
  QTimer::singleShot(0, &w, [&] {
    ui::ReportLayoutWindow* l = w.LayoutWindow();
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_EQ(l->windowTitle(), "Report Layout");
    EXPECT_EQ(l->ReportList()->count(), 100);
    EXPECT_EQ(l->ReportList()->itemText(2), "3 Per Game            ");
    EXPECT_EQ(l->ReportList()->currentIndex(), -1);
    EXPECT_EQ(l->ReportText()->text(), "Expanded");
    EXPECT_EQ(l->ColumnList()->item(0, 0)->text().toStdString(), "  1-" + StatCategoryName(1));
    EXPECT_EQ(l->DeleteButton()->text(), "Delete Column");
    EXPECT_EQ(l->OkButton()->text(), "&Ok");
    for (CategoryList list : kCategoryLists)
      EXPECT_EQ(l->CategoryBox(list)->count(), static_cast<int>(CategoryListCodes(list).size()));
    // Report 3 refuses a column row; report 10 refuses "On Road" only.
    Pick(l->ReportList(), 2);
    l->ChooseColumnRow(0);
    ASSERT_EQ(f.desktop.told.size(), 1u);
    EXPECT_EQ(f.desktop.told[0], "You can't change default reports 1 thru 8");
    Pick(l->ReportList(), 9);
    l->ChooseColumnRow(0);
    EXPECT_EQ(f.desktop.told.size(), 1u);
    // The first column's category is noted beforehand to show that the refused pick changed
    // nothing, not merely that a message appeared.
    const int before = f.s.settings.SettingsRecord.PlayerReportColumn(10, 1);
    Pick(l->CategoryBox(CategoryList::Road), 0);
    ASSERT_EQ(f.desktop.told.size(), 2u);
    EXPECT_EQ(f.desktop.told[1], "You can't change default reports 1 thru 10");
    EXPECT_EQ(f.s.settings.SettingsRecord.PlayerReportColumn(10, 1), before);
    // Report 12 named, two columns added.
    Pick(l->ReportList(), 11);
    // The text has 24 characters, so the cut to 20 can be seen in the checks after Ok. Setting it
    // from code does not count as leaving the field, hence the direct call that follows.
    l->ReportText()->setText("My Own Report Of Twenty+");
    l->NameLeft();
    l->ColumnList()->setCurrentCell(0, 0);
    // setCurrentCell does not emit cellClicked, so the click that chooses the row for the next
    // category is emitted separately.
    emit l->ColumnList()->cellClicked(0, 0);
    Pick(l->CategoryBox(CategoryList::Main), 0);
    emit l->ColumnList()->cellClicked(1, 0);
    Pick(l->CategoryBox(CategoryList::PerGame), 0);
    EXPECT_EQ(l->ColumnList()->item(1, 0)->text().toStdString(), "  2-" + StatCategoryName(perGame[0]));
    // Delete Column with the row chosen, then the category again.
    l->DeleteColumn();
    // The row keeps its number and loses only its category. It also stays chosen, so the next pick
    // fills it again without another click.
    EXPECT_EQ(l->ColumnList()->item(1, 0)->text(), "  2-");
    Pick(l->CategoryBox(CategoryList::PerGame), 0);
    // Still the two messages from reports 3 and 10: report 12 may be edited freely.
    EXPECT_EQ(f.desktop.told.size(), 2u);
    l->OkButton()->click();
  });
  QTimer::singleShot(20000, &w, [&] {
    if (w.LayoutWindow()) w.LayoutWindow()->hide();
  });
  w.Button("PreferencesCommand")->click();
  // The name cut to 20 characters; the window shows the new report's columns.
  QComboBox* reports = w.List("ReportList");
  EXPECT_EQ(reports->itemText(11), "My Own Report Of Twe");
  Pick(reports, 11);
  // Three fixed columns, for the number, the name under the report's title and the team, then the
  // two categories just added, which start at column 3.
  ASSERT_EQ(w.Grid()->model()->columnCount(), 3 + 2);
  EXPECT_EQ(Heading(w, 1).trimmed(), "My Own Report Of Twe");
  EXPECT_EQ(Heading(w, 3).trimmed().toStdString(), Trim(StatCategoryAbbreviation(main[0])));
  EXPECT_EQ(Heading(w, 4).trimmed().toStdString(), Trim(StatCategoryAbbreviation(perGame[0])));
  ASSERT_EQ(Rows(w), 3);  // the free agent is not listed without "Free Agents"
  EXPECT_FALSE(Cell(w, 0, 3).isEmpty());
  Screenshot(*w.LayoutWindow(), "report-layout.png");
}

TEST(DatabaseWindow, LayoutEditsWithoutOkAreDropped) {
  ListFixture f;
  DatabaseWindow& w = f.window;
  QTimer::singleShot(0, &w, [&] {
    ui::ReportLayoutWindow* l = w.LayoutWindow();
    ASSERT_TRUE(l);
    Pick(l->ReportList(), 11);
    l->ReportText()->setText("Not Kept");
    l->NameLeft();
    // Leaves the window by the cancel path after the name was entered, so the new name must reach
    // neither the list nor the settings.
    l->reject();
  });
  w.Button("PreferencesCommand")->click();
  EXPECT_EQ(Trim(w.List("ReportList")->itemText(11).toStdString()), "");
  // The stored names are numbered from 1, so the report at list position 11 is looked up as 12.
  EXPECT_EQ(Trim(f.s.settings.SettingsRecord.PlayerReportNames[12]), "");
}

}  // namespace
}  // namespace zo::test

namespace zo::test {
namespace {

TEST(DatabaseWindow, OpeningScreenBoxMakesTheWindowTheStartUpScreen) {
  ListFixture f;
  QCheckBox* opening = f.window.Check("OpeningCheck");
  EXPECT_FALSE(opening->isChecked());
  opening->click();
  // The value 3 means that this window is the start-up screen. The fresh session below shows that
  // the tick was saved to file at once, without leaving the window.
  EXPECT_EQ(f.s.settings.SettingsRecord.OpeningScreen, 3);
  Session stored;
  LoadSetup(stored, SetupLeague::None);
  EXPECT_EQ(stored.settings.SettingsRecord.OpeningScreen, 3);
  opening->click();
  EXPECT_EQ(f.s.settings.SettingsRecord.OpeningScreen, 0);
  // Another window's opening screen is left alone by an untick.
  f.s.settings.SettingsRecord.OpeningScreen = 7;
  // Ticks the box without a click, so the stored 7 is not replaced by 3. The click that follows is
  // then a real untick while another screen is stored.
  opening->setChecked(true);
  opening->click();
  EXPECT_EQ(f.s.settings.SettingsRecord.OpeningScreen, 7);
  // The activation ticks the box for screen 3 and never unticks it.
  f.s.settings.SettingsRecord.OpeningScreen = 3;
  // Session and file both hold 3 before the window is activated, and the box is cleared by hand,
  // so only the activation can have ticked it.
  SaveSetup(f.s.settings, f.s.league);
  opening->setChecked(false);
  f.window.Activate();
  EXPECT_TRUE(opening->isChecked());
}

}  // namespace
}  // namespace zo::test
