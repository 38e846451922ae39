// The Player Search, Standings By Date and Game Recaps windows offscreen: a search with a
// heading sort and a double-click into a stand-in card, the standings of a date and a month
// into a stand-in report, and recaps written, refused and kept from being overwritten.
#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QApplication>
#include <QMouseEvent>
#include <fstream>

#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "reports/GameRecaps.h"
#include "reports/StandingsByDate.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/reports/GameRecapsWindow.h"
#include "ui/reports/PlayerSearchWindow.h"
#include "ui/reports/StandingsByDateWindow.h"

using namespace zo;

namespace {

constexpr int kAlpha = 1, kBeta = 2;

// A league of two teams in a fresh folder, with an empty schedule and no scores. Tests add players
// or games themselves and must save the scores or the player file before the window under test
// reads them.
struct Windows : ::testing::Test {
  Session s;
  test::ScriptedDesktop desktop;

  Windows() {
    // The closing slash is needed because file names are appended to the folder directly.
    s.league.LeagueFolder = test::FreshFolder("h-psearch-ui").string() + "/";
    s.league.RulesRecord.LeagueName = "My League";
    // Slot 0 is blank so that positions count from 1: a PrimaryPosition of 1 is "PG".
    s.league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    for (int t : {kAlpha, kBeta}) {
      TeamRecord& r = s.league.TeamTable[static_cast<std::size_t>(t)];
      r.InLeague = 1;
      r.SeasonYear = 2010;
      // A season record of 50 and 10 is unlike anything the added games give, so standings that
      // took these totals instead of counting games would show at once.
      r.Wins = 50;
      r.Losses = 10;
    }
    s.league.TeamTable[kAlpha].City = "Alpha";
    s.league.TeamTable[kAlpha].Abbreviation = "ALP";
    s.league.TeamTable[kBeta].City = "Beta";
    s.league.TeamTable[kBeta].Abbreviation = "BET";
    // Record 0 of both tables is a blank placeholder; real games start at index 1.
    s.league.ScoresTable.emplace_back();
    s.league.ScheduleTable.emplace_back();
  }

  // Scoring comes from free throws alone, at one point each: 20 points become 20 * 82 = 1640 made
  // in 82 games, an average of 20. The total must fit in 16 bits, so points can go up to 399.
  static PlayerRecord Player(const std::string& first, const std::string& last, int team, int points) {
    PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.SeasonYear = 2010;
    p.Age = 25;
    p.PrimaryPosition = 1;
    p.Stats[0].Games = 82;
    p.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(points * 82);
    p.DurabilityRating = 4;
    return p;
  }

  // Puts one game in three places that must agree: the score list, the schedule and a box file in
  // the league folder. Scores above 255 would not survive the box's one-byte fields.
  void AddGame(int month, int day, int visitor, int home, int pv, int ph, bool mvp = true) {
    ScheduleGameRecord g;
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = static_cast<std::uint8_t>(day);
    g.Teams = {static_cast<std::int16_t>(visitor), static_cast<std::int16_t>(home)};
    g.Scores = {static_cast<std::int16_t>(pv), static_cast<std::int16_t>(ph)};
    // The name is made before the score is appended, from the count as it stands: with a count of
    // 0 the file is BOX1.BOX.
    const std::string box = "BOX" + std::to_string(s.league.ScoresCount + 1) + ".BOX";
    g.BoxFileName = box;
    AppendScore(s.league, g);
    // The leaders are filled in after the score is appended, so they reach the schedule's record
    // and were not there for AppendScore to see.
    g.PointsLeader = "Smith 30";
    g.ReboundsLeader = "Jones 11";
    g.AssistsLeader = "Lee 8";
    s.league.ScheduleTable.push_back(g);
    // The blank record 0 is not counted: after the first game the table has 2 records and the
    // count is 1.
    s.league.ScheduleCount = static_cast<int>(s.league.ScheduleTable.size()) - 1;
    GameBoxRecord b;
    b.Teams = g.Teams;
    b.FinalScores = {static_cast<std::uint8_t>(pv), static_cast<std::uint8_t>(ph)};
    b.GameDay = g.Day;
    b.GameMonth = g.Month;
    // The text names Alpha first whichever side it played on. A game of Beta 88 at Alpha 95
    // therefore reads " Alpha 88 at Beta 95", which is what the recap test looks for.
    b.TextLines[0] = " Alpha " + std::to_string(pv) + " at Beta " + std::to_string(ph);
    b.TextLines[5] = " Smith 40 min";
    if (mvp) b.TextLines[6] = " Game MVP: Smith";
    const std::vector<std::uint8_t> bytes = EncodeGameBox(b);
    // Binary mode keeps the encoded bytes unchanged. The stream is a temporary, so the file is
    // closed and complete when this statement ends.
    std::ofstream(s.league.LeagueFolder + box, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

// A press of `button` at `at` on `target`, as the mouse gives it.
void Press(QWidget* target, Qt::MouseButton button, QPoint at) {
  // sendEvent delivers the press before it returns, so a caller can check the result on its next
  // line. No release follows.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), target->mapToGlobal(QPointF(at)), button, button,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// Gives the texts in the order of the rows, which makes sorting visible to a comparison. Each row
// needs an item in the column, since item() gives null for an unset cell.
std::vector<std::string> Column(const QTableWidget* grid, int column) {
  std::vector<std::string> out;
  for (int r = 0; r < grid->rowCount(); ++r) out.push_back(grid->item(r, column)->text().toStdString());
  return out;
}

TEST_F(Windows, PlayerSearchFindsSortsAndOpensTheCard) {
  // Four near matches for "smi": Smith and SMITHERS start with it in either case, Goldsmith merely
  // contains it, and the Smith of team 1002 is left out in spite of his name. Team 999 shows as
  // "FA".
  SaveRecords(LeagueFile(s.league, kPlayerFile), PlayerRecord::kFileLength,
              std::vector<PlayerRecord>{Player("John", "Smith", kAlpha, 20), Player("Al", "SMITHERS", 999, 8),
                                        Player("Ed", "Goldsmith", kBeta, 30), Player("Bo", "Smith", 1002, 9)});
  std::vector<PlayerCardRequest> cards;
  std::vector<PlayerRecord> shown;
  ui::PlayerSearchWindow w(s, desktop, [&](const PlayerCardRequest& r) {
    cards.push_back(r);
    // The roster slot is copied during the request, so the checks below see the player as he stood
    // when the card was asked for.
    shown.push_back(s.Rosters[1][1]);
  });
  EXPECT_EQ(w.windowTitle(), "Player Search");
  EXPECT_EQ(w.Button("Command2")->text(), "&Search");
  EXPECT_EQ(w.Grid()->horizontalHeaderItem(10)->text(), "   Pts");
  EXPECT_TRUE(w.Grid()->isColumnHidden(0));
  EXPECT_EQ(w.Grid()->rowCount(), 0);

  w.Box("LastText")->setText("smi");
  w.Button("Command2")->click();
  EXPECT_EQ(Column(w.Grid(), 1), (std::vector<std::string>{"SMITHERS,Al", "Smith,John"}));
  EXPECT_EQ(Column(w.Grid(), 4), (std::vector<std::string>{"FA", "ALP"}));

  // A left press on "   Pts" puts the highest scorer first, a right press the lowest.
  QHeaderView* header = w.Grid()->horizontalHeader();
  // The header needs a real size and finished layout before a position in it can be worked out and
  // pressed.
  w.resize(1000, 600);
  w.show();
  QApplication::processEvents();
  // Five pixels inside the left edge of column 10, halfway down the header, in the viewport's own
  // coordinates.
  const QPoint pts(header->sectionViewportPosition(10) + 5, header->height() / 2);
  Press(header->viewport(), Qt::LeftButton, pts);
  EXPECT_EQ(Column(w.Grid(), 1), (std::vector<std::string>{"Smith,John", "SMITHERS,Al"}));
  Press(header->viewport(), Qt::RightButton, pts);
  EXPECT_EQ(Column(w.Grid(), 1), (std::vector<std::string>{"SMITHERS,Al", "Smith,John"}));

  // After the ascending sort row 1 is John Smith with 20 points, so the request must carry Alpha's
  // number.
  emit w.Grid()->cellDoubleClicked(1, 1);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].side, 1);
  EXPECT_EQ(cards[0].slot, 1);
  EXPECT_EQ(cards[0].team, kAlpha);
  EXPECT_EQ(shown[0].LastName.substr(0, 5), "Smith");
  EXPECT_EQ(shown[0].DurabilityRating, 10);  // 82 games, on the copy
  // The search leaves the shared player table empty, although it found its rows in the player
  // file.
  EXPECT_TRUE(s.league.PlayerDatabase.empty());

  // Clear empties the boxes, the grid keeps its rows; Exit hides and keeps both.
  w.Box("AgeStartText")->setText("25");
  w.Button("ClearCommand")->click();
  EXPECT_TRUE(w.Box("LastText")->text().isEmpty());
  EXPECT_TRUE(w.Box("AgeStartText")->text().isEmpty());
  EXPECT_EQ(w.Grid()->rowCount(), 2);
  w.Button("Command1")->click();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Grid()->rowCount(), 2);
}

TEST_F(Windows, StandingsByDateIntoAStandInReport) {
  // In the season of 2010 these fall on September 30 and December 5, 2010 and January 3, 2011. A
  // report up to December 31 therefore counts two games, and one for January counts the last
  // alone.
  AddGame(9, 30, kAlpha, kBeta, 100, 90);
  AddGame(12, 5, kBeta, kAlpha, 80, 80);  // a tie: Alpha's home win
  AddGame(1, 3, kBeta, kAlpha, 99, 98);
  SaveScores(s.league);
  // Kept to show that making the reports leaves the teams' own records as they were.
  const std::vector<TeamRecord> before = s.league.TeamTable;
  std::vector<TextReport> reports;
  ui::StandingsByDateWindow w(s, desktop, [&](std::function<TextReport()> produce) { reports.push_back(produce()); });
  EXPECT_EQ(w.windowTitle(), "Standings By Date");
  ASSERT_EQ(w.MonthList()->count(), 12);
  EXPECT_EQ(w.MonthList()->item(0)->text(), "September");
  EXPECT_EQ(w.MonthList()->item(11)->text(), "August");
  w.Activate();
  EXPECT_EQ(w.Calendar()->yearShown(), 2010);

  emit w.Calendar()->activated(QDate(2010, 12, 31));
  EXPECT_TRUE(w.DatePicked());
  emit w.MonthList()->itemDoubleClicked(w.MonthList()->item(4));  // January
  ASSERT_EQ(reports.size(), 2u);
  // Gives the first line that starts with the city, or an empty string, which then fails the check
  // instead of reading past the list.
  auto row = [](const TextReport& r, const std::string& city) {
    for (const std::string& l : r.lines)
      if (l.starts_with(city)) return l;
    return std::string();
  };
  EXPECT_EQ(reports[0].kind, kStandingsReportKind);
  // Alpha won 100-90 and has the 80-80 tie at home counted as a win, hence 2 and 0.
  EXPECT_TRUE(row(reports[0], "Alpha").starts_with("Alpha            2  0")) << row(reports[0], "Alpha");
  EXPECT_TRUE(row(reports[0], "Beta").starts_with("Beta             0  2")) << row(reports[0], "Beta");
  // A month stands alone: Beta's 99-98 win gives 1 and 0, without the two losses from before.
  EXPECT_TRUE(row(reports[1], "Beta").starts_with("Beta             1  0")) << row(reports[1], "Beta");
  for (int t : {kAlpha, kBeta}) EXPECT_EQ(s.league.TeamTable[static_cast<std::size_t>(t)].Wins, before[static_cast<std::size_t>(t)].Wins);

  w.CancelButton()->click();
  EXPECT_FALSE(w.DatePicked());
  EXPECT_TRUE(desktop.told.empty());
}

TEST_F(Windows, GameRecapsOfTwoGamesAndTheRefusals) {
  AddGame(11, 2, kAlpha, kBeta, 101, 99);
  // This game has no MVP line, so the one found in the written file must come from the first game.
  AddGame(11, 9, kBeta, kAlpha, 88, 95, false);
  SaveScores(s.league);
  s.league.RulesRecord.RecapsLeaders = 1;
  s.league.RulesRecord.RecapsTeamIndex = 200;  // past the list: "All Teams"
  ui::GameRecapsWindow w(s, desktop);
  // Replaced before the window opens, because opening it builds the suggested file name from this
  // date.
  w.today = [] { return QDate(2026, 3, 7); };
  w.OpenFromMenu();
  EXPECT_EQ(w.windowTitle(), "Game Recaps");
  EXPECT_EQ(w.RecapText()->text(), "Recap-My League 03-07-2026");
  EXPECT_EQ(w.FileExtLabel()->text(), ".txt");
  EXPECT_EQ(w.TeamList()->currentText(), "All Teams");
  EXPECT_EQ(s.league.RulesRecord.RecapsTeamIndex, 0);
  EXPECT_TRUE(w.LeadersCheck()->isChecked());
  EXPECT_FALSE(w.BoxScoreCheck()->isChecked());
  ASSERT_EQ(w.BoxList()->count(), 2);
  EXPECT_EQ(w.BoxList()->item(0)->text(), "November  9 Beta 88 Alpha 95");

  // Three refusals in a row. The first has a usable name but no game selected. The second still
  // has no game selected, yet "ab" draws the message about the name, so the name is checked before
  // the selection. The third has games selected and a name long enough, but the slash is refused.
  w.Button("CreateRecapReportCommand")->click();
  w.RecapText()->setText("ab");
  w.Button("CreateRecapReportCommand")->click();
  w.RecapText()->setText("a/b");
  w.BoxList()->selectAll();
  w.Button("CreateRecapReportCommand")->click();
  ASSERT_EQ(desktop.told.size(), 3u);
  EXPECT_EQ(desktop.told[0], kRecapNoGame);
  EXPECT_EQ(desktop.titles[0], kRecapNoGameTitle);
  EXPECT_EQ(desktop.told[1], kRecapNoName);
  EXPECT_EQ(desktop.titles[1], kRecapNoName);
  EXPECT_EQ(desktop.told[2], kRecapPlainName);
  EXPECT_TRUE(desktop.opened.empty());

  w.RecapText()->setText("Week One");
  w.BoxScoreCheck()->setChecked(true);
  w.Button("CreateRecapReportCommand")->click();
  const std::string path = s.league.LeagueFolder + "Week One.txt";
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0].toStdString(), path);
  const std::string written = ReadWholeFile(path);
  EXPECT_NE(written.find(" Alpha 88 at Beta 95"), std::string::npos);  // newest first
  EXPECT_LT(written.find("at Beta 95"), written.find("at Beta 99"));
  // Joins two sources: the leaders come from the schedule's record and the player line from the
  // box file, with a blank line between them.
  EXPECT_NE(written.find("  Assists: Lee 8\r\n\r\n Smith 40 min"), std::string::npos);
  EXPECT_NE(written.find(" Game MVP: Smith"), std::string::npos);

  // The window kept its selection for the next activation; Overwrite answered No leaves
  // the file as it was.
  w.Activate();
  EXPECT_EQ(w.BoxList()->selectedItems().size(), 2);
  EXPECT_EQ(w.RecapText()->text(), "Week One");
  // With box scores off, a new file would differ from the old one, so equal bytes below prove that
  // nothing was written.
  w.BoxScoreCheck()->setChecked(false);
  desktop.Answer(false);
  w.Button("CreateRecapReportCommand")->click();
  ASSERT_EQ(desktop.asked.size(), 1u);
  EXPECT_EQ(desktop.asked[0], kRecapOverwrite);
  EXPECT_EQ(ReadWholeFile(path), written);
  // Still the one opening from the first save: a refused overwrite opens nothing.
  EXPECT_EQ(desktop.opened.size(), 1u);

  // The HTML type is kept in the settings; Exit keeps the options in the rules.
  w.ChooseFileType(1);
  EXPECT_EQ(w.FileExtLabel()->text(), ".htm");
  EXPECT_EQ(s.settings.SettingsRecord.RecapFileType, 1);
  // The list starts with "All Teams" at 0, so 2 is Beta.
  w.ChooseTeam(2);
  EXPECT_EQ(w.BoxList()->count(), 2);  // Beta played both
  w.Button("ExitCommand")->click();
  EXPECT_EQ(s.league.RulesRecord.RecapsTeamIndex, 2);
  EXPECT_EQ(s.league.RulesRecord.RecapsLeaders, 1);
  EXPECT_EQ(s.league.RulesRecord.RecapsBoxScore, 0);
  // The test writes no rules file itself, so this one comes from the window.
  EXPECT_TRUE(std::filesystem::exists(ResolveInFolder(s.league.LeagueFolder, "ZORULES")));

  // An empty list beeps at Select All and Clear.
  s.league.ScoresCount = 0;
  SaveScores(s.league);
  w.OpenFromMenu();
  EXPECT_EQ(w.BoxList()->count(), 0);
  w.Button("SelectAllCommand")->click();
  w.Button("ClearCommand")->click();
  // One beep for each button, and none from any step before.
  EXPECT_EQ(desktop.beeps, 2);
}

// First checks that the three menu commands exist and are enabled, then triggers each and waits
// for a modal window with the expected object name.
TEST(SearchRecapMenus, TheMainWindowOffersTheThreeWindows) {
  Session s;
  test::ScriptedDesktop desktop;
  ui::MainWindow window{s, desktop};
  for (const char* control : {"PLAYERSEARCHMENU", "StandingsByDateMenu", "GameRecapsMenu"}) {
    QAction* row = window.MenuCommand(control);
    ASSERT_TRUE(row) << control;
    EXPECT_TRUE(row->isEnabled()) << control;
  }
  // Each row shows its window modally; the test closes it once it shows.
  struct Row {
    const char* control;
    const char* window;
  };
  // Triggering a command does not return while its window is open, so the timer is started first
  // and does its work from inside the window's event loop.
  for (const Row r : {Row{"PLAYERSEARCHMENU", "ZOPLAYERSEARCH"}, Row{"StandingsByDateMenu", "ZoStandingsByDate"},
                      Row{"GameRecapsMenu", "ZoGameRecaps"}}) {
    QString shown;
    auto* poll = new QTimer(&window);
    int tries = 0;
    QObject::connect(poll, &QTimer::timeout, &window, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal->objectName() == QLatin1String(r.window)) {
        shown = modal->windowTitle();
        modal->hide();
      }
      // Gives up after 500 tries at 10 ms, about five seconds. Whatever window is then modal is
      // hidden so that the trigger can return, and the empty title fails the row.
      if (!shown.isEmpty() || ++tries > 500) {
        poll->stop();
        if (QWidget* m = QApplication::activeModalWidget()) m->hide();
      }
    });
    poll->start(10);
    window.MenuCommand(r.control)->trigger();
    // The callback holds references to shown and tries, which end with this pass of the loop, so
    // the timer must be gone before then.
    poll->stop();
    delete poll;
    EXPECT_FALSE(shown.isEmpty()) << r.control;
  }
}

}  // namespace
