// Every window the program opens, as its opener opens it on a 1366 x 768 screen over a league
// whose teams' names fill their fields (city and nickname of 20 characters each): none is larger
// than the screen leaves it, none has a control out of its reach, none cuts a text short.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetricsF>
#include <QPointer>
#include <QTabBar>
#include <QTableWidget>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../app/EveryWindow.h"
#include "../app/TextFit.h"
#include "ClickedWindows.h"
#include "LongNamesLeague.h"
#include "ShownWindows.h"
#include "WindowReach.h"
#include "app/MainCommands.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "reports/boxscore/BoxScorePage.h"
#include "season/BoxScore.h"
#include "session/GameAccess.h"
#include "ui/app/MainWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/game/GamePopups.h"
#include "ui/game/GameScreen.h"
#include "ui/game/PlayCallingGuide.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/reports/GameLogsWindow.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/reports/TeamVsTeamWindow.h"

namespace zo::test {
namespace {

// What `window` shows wrong on each of its tabs: a control out of its reach, a text cut short.
// A picture of each tab goes to ZO_SCREENSHOT_DIR when it is set, named after the window, `look`
// and the tab.
std::vector<std::string> WrongOnEveryTab(QWidget* window, const QString& look = {}) {
  const auto wrong = [window] {
    std::vector<std::string> found = ControlsOutOfReach(window);
    for (std::string& c : CutTexts(window)) found.push_back(std::move(c));
    return found;
  };
  std::vector<std::string> out = wrong();
  const auto shot = [window, &look](const QString& tab) {
    if (const char* dir = std::getenv("ZO_SCREENSHOT_DIR"))
      window->grab().save(QString::fromUtf8(dir) + "/" + window->objectName() + look + tab + ".png");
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
      for (const std::string& c : wrong()) out.push_back(bar->tabText(i).toStdString() + " tab: " + c);
      shot("-" + bar->tabText(i).remove('&').remove(' ').remove('/'));
    }
    if (bar) bar->setCurrentIndex(was);
  }
  return out;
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

// The cells of each page of the graphic box that do not show their text whole in the type the
// page is drawn in, and the Player Statistics page without both cities over their players.
std::vector<std::string> CutBoxCells(ui::GraphicBoxScoreView& view, const Session& s) {
  std::vector<std::string> cut;
  for (int k = 1; k <= kBoxPageCount; ++k) {
    if (view.Frame().Buttons[static_cast<std::size_t>(k)].Caption.empty()) continue;
    view.ChoosePage(k);
    const BoxScorePage& page = view.Page();
    QFont font = view.Canvas()->font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, static_cast<int>(page.FontPoints * 20 + 0.5)));
    QFont bold = font;
    bold.setBold(true);
    std::set<std::string> texts;
    for (const BoxCell& c : page.Cells) {
      texts.insert(Trim(c.Text));
      // A film line breaks onto rows of its own by design.
      if (c.Wrap || Trim(c.Text).empty()) continue;
      // The blanks a cell's text is padded with on the side it is aligned to take their room.
      const std::string shown = c.Align == BoxAlign::Left ? RTrim(c.Text) : c.Align == BoxAlign::Right ? LTrim(c.Text) : Trim(c.Text);
      const double need = QFontMetricsF(c.Bold ? bold : font).horizontalAdvance(QString::fromStdString(shown));
      if (need > c.Width + 1)
        cut.push_back("box page \"" + page.Caption + "\": \"" + c.Text + "\" (needs " + std::to_string(static_cast<int>(need)) +
                      " twips, has " + std::to_string(static_cast<int>(c.Width)) + ")");
    }
    if (page.Caption != "Player Statistics") continue;
    for (int side = 1; side <= 2; ++side)
      if (const std::string city = Trim(SideTeam(s, side).City); !texts.contains(city))
        cut.push_back("box page \"Player Statistics\": no heading names " + city);
  }
  return cut;
}

// The dialogs the game screen opens over the game under way.
void LookAtTheGameScreensDialogs(Windows& w, ui::GameScreen* screen, const ShownWindows::Look& look,
                                 std::vector<std::string>& problems) {
  for (const WindowFactory& f : GameScreenDialogs(screen)) {
    SCOPED_TRACE(f.window);
    QPointer<QWidget> window = f.build(w);
    EXPECT_EQ(window->objectName().toStdString(), f.window);
    window->show();
    QApplication::processEvents();
    look(window);
    delete window;
  }
  ShownWindows shown(look, screen);
  if (shown.Run([&] { ui::ShowPlayCallingGuide(screen); }).empty()) problems.push_back("the play-calling guide opened no window");
  if (shown.Run([&] { screen->ShowStarPlayPopup(w.s); }).empty()) problems.push_back("the star play opened no window");
}

// The box of the game on the game screen, as the report window shows it.
void LookAtTheBox(Windows& w, const QWidget* screen, const ShownWindows::Look& look, std::vector<std::string>& problems) {
  Session& s = w.s;
  LoadPlayerDatabase(s.league);
  WriteReportFile(s.league, BoxScoreLines(s, "11-01-2021"));
  s.game.ReportKind = "BOX";
  s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
  ui::StatReportWindow reports(s, w.desktop);
  ShownWindows shown(
      [&](QWidget* window) {
        look(window);
        for (std::string& c : CutBoxCells(*reports.BoxView(), s)) problems.push_back(std::move(c));
      },
      screen);
  if (shown.Run([&] { StatReportXXX(s, reports); }).empty()) problems.push_back("the box opened no window");
}

// A day of played games on the window's calendar: the cards' scores, the grids' leaders.
void ShowThePlayedDay(QWidget* window, QDate day) {
  auto* calendar = window->findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  calendar->setSelectedDate(day);
  emit calendar->clicked(day);
  QApplication::processEvents();
}

// What the main window's commands open that is no window of the program's: the test does not
// run these (they end the program, hand a page or a document to the desktop, or change the
// league's files and tell the result in a message).
const std::map<std::string, const char*, std::less<>> kOpensNoWindow = {
    {"ExitRoutine", "ends the program"},
    {"InternetDisconnect", "ends a head-to-head session"},
    {"OpenWindowsFirewallPort1452", "tells how to open the port in a message"},
    {"ForwardPort1452Router", "a web page"},
    {"FINDIPADDRESS", "a web page"},
    {"FreeNewsLetterMenu", "a web page"},
    {"ServiceUpdates", "a web page"},
    {"CheckForGameUpdates", "a web page"},
    {"ShopForBasketballSeasons", "a web page"},
    {"VisitTZSPORTS", "a web page"},
    {"ManualMenu", "a document for the desktop's viewer"},
    {"StrategyGuideMenu", "a document for the desktop's viewer"},
    {"ReinstallCourtsMenu", "copies the stock courts, then tells so"},
    {"ReinstallGenericLogosMenu", "copies the stock logos, then tells so"},
    {"ReinstallSoundEffectsMenu", "copies the stock sounds, then tells so"},
    {"AssignTZSCourtsMenu", "changes every team's court, then tells so"},
    {"AssignTZSLogosMenu", "changes every team's logo, then tells so"},
    {"CreatePlayoffFolderMenu", "makes the playoff folder, then tells so"},
    {"SwtchToPlayoffsMenu", "switches to the playoff folder"},
    {"CreateAllStarFolderMenu", "makes the All-Star folder, then tells so"},
    {"CleanLeagueFolder", "asks, cleans the folder, then tells so"},
    {"Clearlistofrecentseasons", "clears the list, then tells so"},
    {"ClearOriginalTeamDesignationsMenu", "asks, then clears the players' original teams"},
    {"SavePlayerPhotoAssignmentsMenu", "asks, then saves the photo assignments"},
    {"RestorePlayerPhotoAssignmentsMenu", "asks, then restores the photo assignments"},
};

// Windows the main window opens by name for other windows (a roster's player card, the player
// editor), which no menu row names.
const char* const kOpenedByName[] = {"ZOROSTER", "ZOPLAYERCARD", "ZoModifyPlayer"};

// Every window the main window's commands open, each looked at as it shows (a modal one from
// inside its own loop), and the main window itself as the program opens it and on the whole
// screen.
void LookAtTheMainWindowsWindows(const TestLeague& league, const ShownWindows::Look& look,
                                 std::vector<std::string>& problems) {
  Session s;
  OpenTestLeague(s, league);
  s.settings.RecentLeagues[1] = league.leagueFolder;
  QuietDesktop desktop;
  ui::MainWindow main(s, desktop);
  // The host window listens on a free port, not the program's own, which another copy may hold.
  main.Internet().SetPort(0);
  // The reports in the program's own report window, not handed to the desktop's viewer.
  s.settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
  s.settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
  // At the size the program opens it at (smaller than the screen), then maximized.
  main.show();
  s.app.RebuildNews = true;
  main.Activate();
  QApplication::processEvents();
  look(&main);
  main.showMaximized();
  s.app.RebuildNews = true;
  main.Activate();
  QApplication::processEvents();
  look(&main);
  std::set<std::string, std::less<>> windows(std::begin(kOpenedByName), std::end(kOpenedByName));
  for (const MainCommandRow& row : MainCommandRows())
    if (*row.window) windows.insert(row.window);
  ShownWindows shown(look, &main);
  for (const std::string& window : windows) {
    if (kOpensNoWindow.contains(window) || !main.Commands().Registered(window)) continue;
    SCOPED_TRACE(window);
    if (shown.Run([&] { main.Commands().OpenWindow(window); }).empty())
      problems.push_back(window + " opened no window");
  }
  // The developer's tools, behind their access key.
  if (shown.Run([&] { main.findChild<QAction*>("TibosToolsCommand")->trigger(); }).empty())
    problems.push_back("the developer tools opened no window");
  // The team-versus-team games with both teams' games listed.
  ui::TeamVsTeamWindow& versus = main.TeamVsTeam();
  versus.show();
  versus.Activate();
  versus.SelectAll();
  versus.Refresh();
  QApplication::processEvents();
  if (versus.findChild<QTableView*>(QStringLiteral("Grid"))->model()->rowCount() == 0)
    problems.push_back("the team-versus-team window lists no game");
  look(&versus);
  versus.hide();
}

// Every window opened from another window, built as its opener builds it.
void LookAtTheOtherWindows(const TestLeague& league, const ShownWindows::Look& look, std::vector<std::string>& problems) {
  Windows w(league);
  std::vector<const WindowFactory*> windows;
  // The textured ones last: the game screen, their last, starts a game in the session.
  for (const auto* table : {&OtherWindows(), &ClickedWindows(), &TexturedWindows()})
    for (const WindowFactory& f : *table) windows.push_back(&f);
  for (const WindowFactory* f : windows) {
    SCOPED_TRACE(f->window);
    QPointer<QWidget> window = f->build(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName().toStdString(), f->window);
    if (!window->isVisible()) window->show();
    QApplication::processEvents();
    look(window);
    if (auto* screen = qobject_cast<ui::GameScreen*>(window.data())) {
      std::vector<std::string> cut;
      CheckBoxHeadings(*screen, w.s, cut);
      CheckShooterCard(*screen, w.s, cut);
      for (const std::string& c : cut) ADD_FAILURE() << c;
      LookAtTheGameScreensDialogs(w, screen, look, problems);
      LookAtTheBox(w, screen, look, problems);
    }
    if (window) {
      w.desktop.Answer(true);
      window->close();
      delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every window the program opens, as its opener opens it on a 1366 x 768 screen over a league
// whose names fill their fields: none is larger than the screen leaves it, none has a control
// out of its reach, and none cuts a caption, heading or cell short.
TEST(LongNames, EveryWindowFitsA1366By768ScreenWithEveryTextWhole) {
  // The developer's tools open, and the windows show their developers' controls too.
  struct Developer {
    Developer() { qputenv("ZO_DEVELOPER", "1"); }
    ~Developer() { qunsetenv("ZO_DEVELOPER"); }
  } developer;
  const LongNames names = LongNamesLeague();
  const TestLeague& league = names.league;
  std::vector<std::string> problems;
  const ShownWindows::Look look = [&](QWidget* window) {
    for (const std::string& p : LargerThanTheScreen(window)) problems.push_back(p);
    for (const std::string& p : WrongOnEveryTab(window)) problems.push_back(p);
    // The scheduled games and the schedule open on the next day to play: they are looked at
    // once more on a day of played games.
    if (window->objectName() == QLatin1String("ZOAUTOPLAY") || window->objectName() == QLatin1String("ZOSCHEDULE")) {
      ShowThePlayedDay(window, names.playedDay);
      for (const std::string& p : WrongOnEveryTab(window, QStringLiteral("-played"))) problems.push_back("the played day: " + p);
    }
    // The game logs windows list the games once searched.
    if (auto* logs = qobject_cast<ui::GameLogsWindow*>(window)) {
      logs->Refresh();
      QApplication::processEvents();
      const auto* grid = logs->findChild<QTableView*>(QStringLiteral("Grid"));
      if (grid == nullptr || grid->model() == nullptr || grid->model()->rowCount() == 0)
        problems.push_back(window->objectName().toStdString() + " lists no game once searched");
      for (const std::string& p : WrongOnEveryTab(window, QStringLiteral("-searched"))) problems.push_back("searched: " + p);
    }
    // The draft's player frame fills once a free agent is clicked.
    if (auto* grid = window->findChild<QTableWidget*>(QStringLiteral("Grid"));
        grid && window->objectName() == QLatin1String("ZODRAFTFORM")) {
      if (grid->rowCount() == 0) problems.push_back("the draft lists no free agent");
      else {
        emit grid->cellClicked(0, 1);
        QApplication::processEvents();
        for (const std::string& p : WrongOnEveryTab(window, QStringLiteral("-agent"))) problems.push_back("a free agent clicked: " + p);
      }
    }
  };
  LookAtTheMainWindowsWindows(league, look, problems);
  LookAtTheOtherWindows(league, look, problems);
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace zo::test
