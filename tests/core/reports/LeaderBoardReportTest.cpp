// The Leaders window's text report: the chosen tabs' lists cell by cell, main blocks by the
// primary choice, secondary lists three abreast by the secondary choice. Golden files beside
// this test (ZO_UPDATE_GOLDEN=1 writes them anew, to be read through before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "reports/LeaderBoardBuilder.h"
#include "reports/LeaderBoardReport.h"
#include "session/Session.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

// Compares the exact bytes ReportFileBytes makes of the lines, line ends included, with the golden
// file of that name. In update mode it writes the file and returns without comparing, so such a
// run proves nothing about the report. The ASSERT leaves only this helper: the calling test goes
// on after a failed write.
void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Binary mode keeps the stream from translating line ends, which would make the stored file
    // differ from the bytes compared later.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

const std::string kTitle = "     Zandor! Basketball PC Leader Boards: " + FixedText("Test League", 30);

LeaderTabInputs Panel() {
  LeaderTabInputs in;
  in.layout.frameWidth = 18000, in.layout.frameHeight = 12000;
  in.layout.labelHeight = 270, in.layout.imageHeight = 1680;
  in.rowHeight = 270;
  return in;
}

// 70 players of two teams with replay figures written straight into the grids: everybody
// scores and rebounds, eight players block shots, one player has a field-goal percentage, and
// player 1's last name is longer than the report's 19 characters.
struct ReportBoards {
  // Held by pointer so that a test can move the league into a Session and still use the boards
  // beside it.
  std::unique_ptr<League> league = std::make_unique<League>();
  LeaderBoardGrids boards;

  ReportBoards() {
    // More than the 55 players a main list prints at most, so that the cut is exercised.
    constexpr int n = 70;
    league->RulesRecord.LeagueName = "Test League";
    // Players are numbered from 1; element 0 only fills the place, hence n + 1 here and in the
    // abbreviations and grids.
    league->PlayerDatabase.resize(n + 1);
    league->PlayerCount = n;
    boards.LeaderTeamAbbreviations.assign(n + 1, "");
    for (int i = 1; i <= n; ++i) {
      PlayerRecord& p = league->PlayerDatabase[static_cast<std::size_t>(i)];
      // Odd numbers go to team 2 and even ones to team 1, so player 1 is listed under TWO.
      p.TeamNumber = static_cast<std::int16_t>(1 + i % 2);
      p.LastName = i == 1 ? "Abcdefghijklmnopqrstuvwxyz" : "Player" + CStr(i);
      boards.LeaderTeamAbbreviations[static_cast<std::size_t>(i)] = p.TeamNumber == 1 ? "ONE" : "TWO";
    }
    // Index 2 is the replay line, the same 2 that Tabs asks for. Row i stands for player i in each
    // grid, so the loops below address a player by his number.
    for (LeaderGrid& g : boards.Grids[2]) {
      g.Reset(n + 1);
      for (int i = 1; i <= n; ++i) g.AddPlayerRow(i, i);
    }
    LeaderGrid& stat = boards.Grid(2, LeaderFamily::Stat);
    const struct {
      int col;
      const char* header;
    } headers[] = {{1, "  G"}, {4, "FGM"}, {7, " F3M"}, {10, " FTM"}, {22, "  Pts"}, {23, " Avg"}, {17, "St"}};
    for (const auto& h : headers) stat.SetHeader(h.col, h.header);
    LeaderGrid& per = boards.Grid(2, LeaderFamily::PerGame);
    // Nearly all figures fall as the number rises, so player 1 leads and the lists run in player
    // order: 500 - 3 * i gives 497 for player 1 and still 290 for player 70. Column 7 is the
    // exception: i % 9 repeats, with zeros and many ties.
    for (int i = 1; i <= n; ++i) {
      stat.SetWhole(i, 1, 20);
      stat.SetWhole(i, 4, 200 - i);
      stat.SetWhole(i, 7, i % 9);
      stat.SetWhole(i, 10, 100 - i);
      stat.SetWhole(i, 22, 500 - 3 * i);
      stat.SetFigure(i, 23, (500 - 3 * i) / 20.0, kPatternTenths);
      stat.SetWhole(i, 17, 80 - i);
      per.SetWhole(i, 1, 20);
      per.SetWhole(i, 13, 300 - i);
      per.SetFigure(i, 31, (300 - i) / 20.0, kPatternTenths);
      per.SetWhole(i, 19, 500 - 3 * i);
      per.SetFigure(i, 37, (500 - 3 * i) / 20.0, kPatternTenths);
      per.SetWhole(i, 14, 100 - i);
      per.SetFigure(i, 32, (100 - i) / 20.0, kPatternTenths);
      // The other 62 players get no figure in these two columns, so a list ranked on them runs out
      // after eight rows.
      if (i <= 8) {
        per.SetWhole(i, 16, 40 - i);
        per.SetFigure(i, 34, (40 - i) / 20.0, kPatternTenths);
      }
    }
    boards.Grid(2, LeaderFamily::Shot).SetFigure(5, 11, 0.512, kPatternThousandths);
    boards.Grid(2, LeaderFamily::Shot).SetWhole(5, 4, 90);
    // Only index 1, the real statistics, is marked as having no games; the last test relies on it
    // for its bare caption.
    boards.LeaderNoGames = {0, 1, 0};
    boards.GameMinutes = 48;
    Top40Record& top = boards.Top40Performances;
    // Only the first category gets entries, at ranks 1 and 2; the remaining highs lists stay
    // empty.
    top.Values[Top40Record::Index(1, 1)] = 61, top.PlayerNames[Top40Record::Index(1, 1)] = FixedText("Scorer", 15);
    top.GameTexts[Top40Record::Index(1, 1)] = FixedText("vs Capital 01-05", 20);
    top.Values[Top40Record::Index(1, 2)] = 55, top.PlayerNames[Top40Record::Index(1, 2)] = FixedText("Second", 15);
    top.GameTexts[Top40Record::Index(1, 2)] = FixedText("at Harbor 01-09", 20);
  }

  // Builds one model for each tab, in the order given, from the replay line. The secondary choice
  // goes into the layout here, while the report functions take their own primary and secondary
  // arguments, so a caller has to pass the choice in both places.
  std::vector<LeaderTabModel> Tabs(std::vector<int> tabs, int secondary) const {
    std::vector<LeaderTabModel> out;
    for (int t : tabs) {
      LeaderTabRequest r;
      r.tab = t;
      r.caption = LeaderTabCaptions()[static_cast<std::size_t>(t)];
      r.statLine = 2;
      r.inputs = Panel();
      r.inputs.layout.secondary = secondary;
      out.push_back(DisplayLeaderTab(boards, *league, r));
    }
    return out;
  }
};

}  // namespace

// Row 0 is the header line and the players start at row 1; the figures start at column 3, so
// column 3 shows Cells[0]. Names are cut on the right, figures on the left: "1234.5" in five
// places becomes "234.5". The header's 4 + 20 characters and a player's 5 + 19 both come to 24,
// which keeps the later columns in line.
TEST(LeaderBoardReport, CellWidthsAndAlignment) {
  TabListModel list;
  list.List.Headers = {"", "Scoring", "", "  G", "FG%", "  Pct", "Avg", " Tot"};
  LeaderListRow row;
  row.Rank = 7;
  row.Name = "Abcdefghijklmnopqrstuvwxyz";
  row.Team = "ONE";
  row.Cells = {"12", ".456", ".5", "1234.5", "123456"};
  list.List.Rows = {row};
  const struct {
    int row, col;
    const char* text;
  } cases[] = {{0, 0, "    "},   {0, 1, " Scoring            "}, {0, 3, "   G"},   {0, 4, "   FG%"},
               {1, 0, "   7 "},  {1, 1, "Abcdefghijklmnopqrs"}, {1, 2, "  ONE"},  {1, 3, "  12"},
               {1, 4, "  .456"}, {1, 5, "    .5"},              {1, 6, "234.5"},  {1, 7, "23456"}};
  for (const auto& c : cases) EXPECT_EQ(LeaderReportCell(list, c.row, c.col), c.text) << c.row << "," << c.col;

  TabListModel highs;
  // With the value first there is no rank: the columns are value, name and game text, 4, 20 and 18
  // characters wide. The last is a blank and 17 characters, so the cut text ends in the blank
  // after "01-05".
  highs.ValueFirst = true;
  highs.List.Headers = {"", "Points", "Game Info"};
  LeaderListRow game;
  game.Cells = {"61"};
  game.Name = "Scorer";
  game.Team = "vs Capital 01-05 and more";
  highs.List.Rows = {game};
  EXPECT_EQ(LeaderReportCell(highs, 1, 0), "  61");
  EXPECT_EQ(LeaderReportCell(highs, 1, 1), " Scorer             ");
  EXPECT_EQ(LeaderReportCell(highs, 1, 2), " vs Capital 01-05 ") << "cut to 17";
  EXPECT_EQ(LeaderReportCell(highs, 0, 2), " Game Info        ");
}

TEST(LeaderBoardReport, TabsWithoutMainListsAndNoSecondaryPrintTheirCaptionOnly) {
  const ReportBoards b;
  const auto lines = LeaderBoardReportLines("Test League", b.Tabs({kTotalsTab, kHighsTab}, 0), 1, 0);
  ExpectGolden("leader_board_totals_highs_none", lines);
  EXPECT_EQ(lines, (std::vector<std::string>{kTitle, "     Totals", "", "     Highs", ""}));
  // With "Top 5" the highs print three abreast, the value first.
  const auto five = LeaderBoardReportLines("Test League", b.Tabs({kHighsTab}, 1), 1, 1);
  // Stops the test before the indexing below could run past the end of a short report.
  ASSERT_GE(five.size(), 5u);
  // The first list takes 4 + 20 + 18 = 42 characters and five blanks follow before the next one,
  // so the second header cell starts at 47 and "Rebounds" ends at 60.
  EXPECT_EQ(five[3].substr(0, 60), "     Points" + std::string(13, ' ') + " Game Info" + std::string(13, ' ') + "     Rebounds");
  // Compared whole: the neighbouring lists have no rows, and the line ends with the game text,
  // without padding behind it.
  EXPECT_EQ(five[4], "  61 Scorer" + std::string(13, ' ') + " vs Capital 01-05");
}

TEST(LeaderBoardReport, MainAndSecondaryBlocksByTheChoices) {
  const ReportBoards b;
  // Top 5 of each; then every main player (55 at most) and Top 10 secondary lists.
  ExpectGolden("leader_board_snapshot_offense_top5",
               LeaderBoardReportLines("Test League", b.Tabs({kSnapshotTab, kOffenseTab}, 1), 0, 1));
  const auto all = LeaderBoardReportLines("Test League", b.Tabs({kSnapshotTab, kOffenseTab}, 2), 10, 2);
  ExpectGolden("leader_board_snapshot_offense_all", all);
  // The Scoring list of the Snapshot: caption, empty line, header and 55 players.
  EXPECT_EQ(all[1], "     Snapshot");
  EXPECT_EQ(all[2], "");
  EXPECT_EQ(all[3].substr(0, 24), "     Scoring            ");
  EXPECT_EQ(all[4].substr(0, 24), "   1 Abcdefghijklmnopqrs") << "the name cut to 19";
  EXPECT_EQ(all[58].substr(0, 15), "  55 Player55  ");
  EXPECT_EQ(all[59], "");
}

TEST(LeaderBoardReport, AListOfOnePlayerIsNoMainList) {
  ReportBoards b;
  // Rebounds: one player has an average, so the tab's main list is left out and, with no
  // list past it holding two players, the tab prints its caption lines only.
  LeaderGrid& per = b.boards.Grid(2, LeaderFamily::PerGame);
  // Only player 1 keeps his average of 299 / 20; a figure of zero does not get a player into the
  // list. The boards are changed before Tabs is called, because the models are built from them
  // there.
  for (int i = 2; i <= 70; ++i) per.SetFigure(i, 31, 0, kPatternTenths);
  const auto lines = LeaderReportTabLines(b.Tabs({kReboundsTab}, 1).front(), 1, 1);
  EXPECT_EQ(lines, (std::vector<std::string>{"     Rebounds", "", ""}));
  // Assists and scoring stand: the Offense tab's two main lists with an empty line between.
  const auto offense = LeaderReportTabLines(b.Tabs({kOffenseTab}, 1).front(), 0, 0);
  // Caption and empty line, a header with five players, an empty line, a second header with five
  // players, and the closing line: 16 in all. The empty line between the lists is therefore index
  // 8 and the Assists header index 9.
  EXPECT_EQ(offense.size(), 2u + 6 + 1 + 6 + 1);
  EXPECT_EQ(offense[8], "");
  EXPECT_EQ(offense[9].substr(0, 12), "     Assists");
}

TEST(LeaderBoardReport, WrittenWholeOnlyWhenATabIsChosen) {
  ReportBoards b;
  Session s;
  // Only b.boards is used after this move. The folder is set afterwards because the assignment
  // replaces the whole league, folder included.
  s.league = std::move(*b.league);
  s.league.LeagueFolder = test::FreshFolder("report").string();
  s.leaderBoards = std::make_shared<const LeaderBoardGrids>(b.boards);
  s.app.LeaderBoardsLoaded = 1;
  s.settings.SettingsRecord.LeaderBoardPrimary = 0;
  s.settings.SettingsRecord.LeaderBoardSecondary = 0;
  // An existing report lets the refused request below prove that it neither empties nor rewrites
  // the file.
  WriteReportFile(s.league, {"an older report"});
  const std::string before = ReadWholeFile(ReportFilePath(s.league));

  LeaderReportRequest none;
  none.statLine = 2;
  const LeaderReportOutcome refused = WriteLeaderBoardReport(s, none);
  EXPECT_FALSE(refused.Written);
  EXPECT_EQ(refused.Message, "Please select at least one stat category!");
  EXPECT_EQ(ReadWholeFile(ReportFilePath(s.league)), before);
  // The kind is set only along with a written report; a refusal leaves it as it was.
  EXPECT_EQ(s.game.ReportKind, "");

  LeaderReportRequest two;
  two.tabs = {kHighsTab, kTotalsTab};  // printed in tab order
  two.statLine = 2;
  const LeaderReportOutcome done = WriteLeaderBoardReport(s, two);
  EXPECT_TRUE(done.Written);
  EXPECT_EQ(s.game.ReportKind, "DATABASE");
  const auto lines = ReadReportLines(ReportFilePath(s.league));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "     Totals");
  EXPECT_EQ(lines[3], "     Highs");

  // The real statistics have no games: each tab its caption and closing line.
  two.statLine = 1;
  two.tabs = {kSnapshotTab};
  // The outcome is not looked at: the file itself shows that the new report replaced the five
  // lines of the one before.
  WriteLeaderBoardReport(s, two);
  EXPECT_EQ(ReadReportLines(ReportFilePath(s.league)),
            (std::vector<std::string>{kTitle, "     Snapshot", "", ""}));
}
