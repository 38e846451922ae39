// The card's "Game Logs" tab, injury history and web search, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/GameBoxRecord.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "data/Scores.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "ui/app/ScriptedDesktop.h"
#include "ui/season/CountingPresenter.h"
#include "ui/teams/PlayerCardWindow.h"

using namespace zo;
using zo::test::ScriptedDesktop;

namespace {

// Indexes into TeamTable. The same numbers go into each box file and schedule row, which ties a
// game to the card's team.
constexpr int kDenver = 3, kUtah = 4;

// Sends one event to the viewport, because item views take their mouse input there and visualRect
// answers in viewport coordinates. A release reports no button as held, as Qt does for a real one.
void Press(QAbstractItemView* view, int row, int col, QEvent::Type type, Qt::MouseButton button) {
  const QPoint at = view->visualRect(view->model()->index(row, col)).center();
  QMouseEvent e(type, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), button,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &e);
}

// Binary mode keeps line endings as written. A file that can't be opened gives an empty string, so
// a missing report fails the text checks instead of throwing.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The card is declared last and so destroyed first, while the session, desktop and presenter it
// was given still exist.
struct LogsFixture {
  std::unique_ptr<Session> s = std::make_unique<Session>();
  ScriptedDesktop desktop;
  test::CountingPresenter reports;
  std::unique_ptr<ui::PlayerCardWindow> card;

  LogsFixture() {
    s->league.LeagueFolder = test::FreshFolder("h-card2-cardlogs").string();
    // Entry 0 is blank so that position numbers index directly: PrimaryPosition 2 is "SG", the
    // Shooting Guard.
    s->league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    s->league.PositionNames = {"", "Point Guard", "Shooting Guard", "Small Forward", "Power Forward", "Center"};
    s->league.TeamTable[kDenver].City = "Denver";
    s->league.TeamTable[kDenver].Abbreviation = "DEN";
    s->league.TeamTable[kUtah].Abbreviation = "UTA";
    s->SideTeams[1] = kDenver;
    PlayerRecord& p = s->Rosters[1][1];
    p.FirstName = "Al";
    // The apostrophe, ampersand and hash are there for the web search, which has to escape them.
    p.LastName = "O'Neal & #2";
    p.Sex = "M";
    p.PrimaryPosition = 2;
    p.TeamNumber = kDenver;
    p.SeasonYear = 2021;
    // AddGame writes this same 77 into the box's player ids. If the two differ, the games are no
    // longer this player's.
    p.RecordNumber = 77;
    card = std::make_unique<ui::PlayerCardWindow>(*s, desktop);
    card->SetReportPresenter(&reports);
  }

  // A Denver home game against Utah in which the player took `rebounds` rebounds.
  void AddGame(int day, int rebounds) {
    // The day names the file and also sets Denver's score, so each test day needs its own number:
    // day 2 gives BOX2.BOX and 102 points. Repeating a day would overwrite the earlier box.
    const std::string name = "BOX" + std::to_string(day) + ".BOX";
    GameBoxRecord box;
    // Visitors are side 0 and the home team side 1, so Denver's player goes under index 1 in the
    // arrays below.
    box.Teams = {kUtah, kDenver};
    box.FinalScores = {90, static_cast<std::uint8_t>(100 + day)};
    box.PlayoffGame = "N";
    box.PlayerIds[1][0] = 77;
    box.PlayingTimes[1][0] = 12000;
    box.PlayerStats[1][0].Rebounds = static_cast<std::int16_t>(rebounds);
    box.TextLineCount = 1;
    box.TextLines[0] = "Utah 90 at Denver " + std::to_string(100 + day);
    const std::vector<std::uint8_t> bytes = EncodeGameBox(box);
    // The temporary stream closes at the end of this statement, so the box is complete on disk
    // before the schedule row naming it is saved.
    std::ofstream(std::filesystem::path(s->league.LeagueFolder) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ScheduleGameRecord r;
    r.Teams = {kUtah, kDenver};
    r.Month = 12;
    r.Day = static_cast<std::uint8_t>(day);
    r.BoxFileName = name;
    AppendScore(s->league, r);
    SaveScores(s->league);
  }

  // Tab 2 is Game Logs. Tests add their games before calling this.
  void OpenOnLogs() {
    card->Activate(CardForLeaguePlayer(*s, 1, 1));
    card->show();
    card->Tabs()->setCurrentIndex(2);
  }

  // Reads the cells from the top row down, in the order shown. Each row must have an item in the
  // column, since the pointer is used unchecked.
  std::vector<QString> Column(int c) const {
    std::vector<QString> out;
    for (int r = 0; r < card->LogGrid()->rowCount(); ++r) out.push_back(card->LogGrid()->item(r, c)->text());
    return out;
  }
  // Game log printouts, box scores and injury reports all land at this one path, so a test reads
  // it right after the action it checks.
  std::filesystem::path ReportFile() const { return ReportFilePath(s->league); }
};

TEST(PlayerCardLogs, TabCaptionsAndRows) {
  LogsFixture f;
  f.AddGame(1, 4);
  f.AddGame(2, 9);
  f.OpenOnLogs();
  const std::pair<const char*, const char*> captions[] = {
      {"GameLogsRegularSeasonCheck", "Regular Season"}, {"PlayoffGameLogsCheck", "Playoffs"},
      {"Command3", "View/Print Game Logs"}};
  for (const auto& [name, caption] : captions) {
    auto* w = f.card->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->text(), QString::fromLatin1(caption));
  }
  // The headings sit in a grid of their own but share column numbers with the rows: 12 is rebounds
  // in both.
  QTableWidget* header = f.card->LogHeaderGrid();
  EXPECT_EQ(header->item(0, 1)->text(), "  Date");
  EXPECT_EQ(header->item(0, 2)->text(), "DEN");
  EXPECT_EQ(header->item(0, 12)->text(), " Reb");
  EXPECT_TRUE(f.card->LogGrid()->isColumnHidden(0));
  // Newest first by default.
  EXPECT_EQ(f.Column(1), (std::vector<QString>{"  Dec 2", "  Dec 1"}));
  EXPECT_EQ(f.Column(3), (std::vector<QString>{"  UTA", "  UTA"}));
  // The box starts ticked, and AddGame marks games as not playoff, so unticking it leaves no rows.
  f.card->Check("GameLogsRegularSeasonCheck")->click();
  EXPECT_EQ(f.card->LogGrid()->rowCount(), 0);
}

TEST(PlayerCardLogs, HeaderClicksSortAndDateRestores) {
  LogsFixture f;
  f.AddGame(1, 4);
  // Rebounds of 4, 0 and 11 put the days in an order that neither date order gives.
  f.AddGame(2, 0);
  f.AddGame(3, 11);
  f.OpenOnLogs();
  QTableWidget* header = f.card->LogHeaderGrid();
  Press(header, 0, 12, QEvent::MouseButtonPress, Qt::LeftButton);
  // Left click sorts downward by number. As text, "4" would come before "11".
  EXPECT_EQ(f.Column(12), (std::vector<QString>{"11", "4", "0"}));
  Press(header, 0, 12, QEvent::MouseButtonPress, Qt::RightButton);
  EXPECT_EQ(f.Column(12), (std::vector<QString>{"0", "4", "11"}));
  EXPECT_EQ(f.Column(1), (std::vector<QString>{"  Dec 2", "  Dec 1", "  Dec 3"}));
  Press(header, 0, 1, QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_EQ(f.Column(1), (std::vector<QString>{"  Dec 3", "  Dec 2", "  Dec 1"}));

  // The printout follows the grid as shown.
  Press(header, 0, 12, QEvent::MouseButtonPress, Qt::RightButton);
  f.card->GameLogsPrintButton()->click();
  EXPECT_EQ(f.reports.shown, 1);
  const std::string text = ReadText(f.ReportFile());
  EXPECT_LT(text.find("Dec 2"), text.find("Dec 1"));
  EXPECT_LT(text.find("Dec 1"), text.find("Dec 3"));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(text.rfind("              Al O'Neal & #2 - ", 0), 0u) << text;
}

TEST(PlayerCardLogs, EmptyLogPrintsNothing) {
  LogsFixture f;
  f.OpenOnLogs();
  f.card->GameLogsPrintButton()->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "No games played!");
  EXPECT_EQ(f.desktop.titles[0], "No games played!");
  EXPECT_FALSE(std::filesystem::exists(f.ReportFile()));
  EXPECT_EQ(f.reports.shown, 0);
}

TEST(PlayerCardLogs, DoubleClickShowsThatGamesBox) {
  LogsFixture f;
  f.AddGame(1, 4);
  f.AddGame(2, 9);
  f.OpenOnLogs();
  // With the newest game first, row 1 is Dec 1, whose text ends in 100 + 1 = 101. Opening the
  // wrong row would show 102.
  Press(f.card->LogGrid(), 1, 5, QEvent::MouseButtonPress, Qt::LeftButton);
  Press(f.card->LogGrid(), 1, 5, QEvent::MouseButtonRelease, Qt::LeftButton);
  Press(f.card->LogGrid(), 1, 5, QEvent::MouseButtonDblClick, Qt::LeftButton);
  EXPECT_EQ(f.reports.shown, 1);
  EXPECT_EQ(ReadText(f.ReportFile()).rfind("Utah 90 at Denver 101", 0), 0u);
}

TEST(PlayerCardLogs, InjuryHistoryAndWebSearch) {
  LogsFixture f;
  // Written before the card opens on the player. The name must match the record's first and last
  // name joined by a space.
  std::ofstream(std::filesystem::path(f.s->league.LeagueFolder) / "ZoInjuryHistory")
      << "March 1,DEN,SG,Al O'Neal & #2,March 8,Back Spasms\n";
  f.OpenOnLogs();
  ASSERT_TRUE(f.card->InjuryHistoryButton()->isVisibleTo(f.card.get()));
  f.card->InjuryHistoryButton()->click();
  EXPECT_EQ(f.reports.shown, 1);
  EXPECT_NE(ReadText(f.ReportFile()).find("March 1      March 8         Back Spasms"), std::string::npos);

  f.card->InternetButton()->click();
  ASSERT_EQ(f.desktop.opened.size(), 1u);
  // A bare ampersand would end the query value and a bare hash would start a fragment, so they
  // must arrive as %26 and %23. The final 2021 is the player's SeasonYear.
  EXPECT_EQ(f.desktop.opened[0],
            "https://duckduckgo.com/?q=basketball%20statistics%20Al%20O%27Neal%20%26%20%232%20Basketball%202021");
  EXPECT_TRUE(f.desktop.told.empty());
  // A browser that starts leaves no message. When it fails, exactly one is expected, which relies
  // on the list being empty until now.
  f.desktop.browserStarts = false;
  f.card->InternetButton()->click();
  ASSERT_EQ(f.desktop.told.size(), 1u);
  EXPECT_EQ(f.desktop.told[0], "Unable To Find Find Page!");
  EXPECT_EQ(f.desktop.titles[0], "Unable To Find Find Page!");
}

TEST(PlayerCardLogs, HistoryTabChoicesAreStored) {
  LogsFixture f;
  f.s->settings.SettingsRecord.PlayerCardEncyclopedia = 1;
  // Rebuilt so that the card starts with the setting above already in place. This card gets no
  // report presenter, so the test asks for no reports.
  f.card = std::make_unique<ui::PlayerCardWindow>(*f.s, f.desktop);
  f.card->Activate(CardForLeaguePlayer(*f.s, 1, 1));
  f.card->show();
  f.card->Tabs()->setCurrentIndex(3);
  QComboBox* line = f.card->List("EncyclopediaZlist");
  QComboBox* seasons = f.card->List("HistorySeasons");
  ASSERT_NE(line, nullptr);
  ASSERT_NE(seasons, nullptr);
  EXPECT_EQ(line->itemText(0), "Real History");
  EXPECT_EQ(line->currentText(), "Replay History");
  EXPECT_EQ(seasons->itemText(1), "Previous Seasons");
  EXPECT_EQ(f.card->Label("HistoryLabel")->text(), "Records Found: 0");
  QTableWidget* grid = f.card->HistoryGrid();
  // No history records are found, yet the player's own 2021 season and a total row are still
  // listed.
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->item(1, 0)->text(), "2021");
  EXPECT_EQ(grid->item(1, 1)->text(), "DEN");
  EXPECT_EQ(grid->item(2, 1)->text(), "TOT");
  EXPECT_TRUE(grid->isColumnHidden(6));
  // Each list stores its chosen index. The line setting began at 1, so reading 0 afterwards proves
  // that the choice was written.
  seasons->setCurrentIndex(1);
  line->setCurrentIndex(0);
  EXPECT_EQ(f.s->settings.SettingsRecord.PlayerCardSeasons, 1);
  EXPECT_EQ(f.s->settings.SettingsRecord.PlayerCardEncyclopedia, 0);
}

}  // namespace
