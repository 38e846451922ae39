// The reports of the game in progress: scoring by quarter, scoring plays, shot chart, the box
// score with its scoring list and the pop-up box score; golden files where the text matters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "game/InGameReports.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "support/GameSnapshot.h"
#include "support/TestEnv.h"
#include "support/TestGame.h"

namespace zo::test {
namespace {

namespace fs = std::filesystem;
using Outcome = InGameReportResult::Outcome;

// The expected files live beside this test; ZO_UPDATE_GOLDEN=1 writes them anew (to be read
// through before they are committed).
void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_GAME_GOLDEN_DIR) / (name + ".txt");
  // Compares the bytes a report file would have, not the separate lines, so line ends count too.
  const std::string bytes = ReportFileBytes(lines);
  // In update mode the function returns before the comparison, so a run that writes the files
  // proves nothing about their contents.
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the stream from translating line ends, which would make the written file
    // differ from the bytes compared later.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// Records what would have been shown instead of opening a window. It keeps a reference to the
// session, so the session must outlive it.
class FakePresenter : public ReportPresenter {
 public:
  explicit FakePresenter(Session& s) : s_(s) {}
  // Notes the report kind as it stands at the moment of the call, so a command has to set the kind
  // before it asks for the window.
  void ShowReportWindow() override { shown.push_back(s_.game.ReportKind.str()); }
  void OpenDocument(const std::string&) override { shown.push_back("document"); }
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  std::vector<std::string> shown;

 private:
  Session& s_;
};

class InGameReportsTest : public ::testing::Test {
 protected:
  // Runs before each test: a new game in an empty league folder, both sides with no statistics and
  // slots 1 to 5 as starters. The empty folder lets a test take a missing report file as proof
  // that nothing was written.
  void SetUp() override {
    s = MakeTestGame();
    s->league.LeagueFolder = FreshFolder("league").string() + "/";
    s->settings.SettingsRecord.ReportStyle = kReportStyleTraditional;
    s->settings.SettingsRecord.BoxReportStyle = kReportStyleTraditional;
    for (int side = 1; side <= 2; ++side) {
      TeamRecord& team = SideTeam(*s, side);
      team.City = side == 1 ? "Port Wexley" : "Marrowgate Falls Upper";
      team.Abbreviation = side == 1 ? "PWX" : "MF";
      for (int slot = 1; slot <= 30; ++slot) {
        PlayerRecord& p = SidePlayer(*s, side, slot);
        p.Stats[2] = StatLine{};
        p.GameMinutesByPosition.fill(0);
        p.ShotCounts[1].fill(0);
        s->game.Side(side).Players[static_cast<std::size_t>(slot)].PlayingTimes = 0;
      }
      for (int position = 1; position <= 5; ++position)
        s->game.Side(side).StartingLineups[static_cast<std::size_t>(position)] = static_cast<std::int16_t>(position);
    }
    // Several commands are ignored until the game has started, so it is set for all tests and
    // cleared only where that is the point.
    s->game.GameStarted = true;
  }

  // Points by period for a player: the game line and the period slots agree.
  void Score(int side, int slot, std::array<int, 5> byPeriod) {
    // Despite its name, GameMinutesByPosition carries points by period here: entries 0 to 3 for
    // the periods and entry 4 for overtime.
    PlayerRecord& p = SidePlayer(*s, side, slot);
    int total = 0;
    for (std::size_t k = 0; k < 5; ++k) {
      p.GameMinutesByPosition[k] = static_cast<std::int16_t>(byPeriod[k]);
      total += byPeriod[k];
    }
    // Makes the game line add up to the same total: 101 points become 50 field goals and 1 free
    // throw, 50 * 2 + 1. An even total gets no free throw.
    p.Stats[2].FreeThrowsMade = static_cast<std::int16_t>(total % 2);
    p.Stats[2].FieldGoalsMade = static_cast<std::int16_t>(total / 2);
  }

  void Periods(int side, std::vector<int> scores) {
    GameSide& gs = s->game.Side(side);
    int total = 0;
    for (std::size_t k = 0; k < scores.size(); ++k) {
      // Period scores count from 1, so the first value given goes to entry 1.
      gs.PeriodScores[k + 1] = static_cast<std::int16_t>(scores[k]);
      total += scores[k];
    }
    gs.GameScores = static_cast<std::int16_t>(total);
  }

  // Adds one basket to the scoring log. v and h are the score after it, clock is in tenths of a
  // second, and points is the scorer's running total, not the value of the shot: slot 2 goes 2, 4,
  // 6, 8 and then 9 for a free throw.
  void Basket(int side, int slot, int v, int h, int period, int clock, char letter, int points) {
    Game& g = s->game;
    // The count is raised before it is used as the index, so the log's first entry is number 1.
    ++g.ScoringLogCount;
    ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)];
    e.Side = static_cast<std::uint8_t>(side);
    e.Scorer = static_cast<std::uint8_t>(slot);
    e.VisitorScore = static_cast<std::uint8_t>(v);
    e.HomeScore = static_cast<std::uint8_t>(h);
    e.Period = static_cast<std::uint8_t>(period);
    e.Clock = static_cast<std::int16_t>(clock);
    e.ShotLetter = letter;
    e.Points = static_cast<std::uint8_t>(points);
  }

  std::vector<std::string> ReportFile() const { return ReadReportLines(ReportFilePath(s->league)); }

  std::unique_ptr<Session> s;
};

TEST_F(InGameReportsTest, ScoringByQuarterOfFourQuartersHighestScorerFirst) {
  s->league.RulesRecord.PeriodsPerGame = 4;
  s->game.Period = 4;
  Score(1, 2, {10, 0, 7, 3, 0});
  Score(1, 4, {2, 2, 2, 2, 0});
  Score(1, 1, {0, 4, 2, 2, 0});  // ties with slot 4: slot order
  // The order is by total: slot 7 with 101, slot 2 with 20, then slots 1 and 4 with 8 each.
  Score(1, 7, {101, 0, 0, 0, 0});  // three digits keep their column
  Score(2, 9, {0, 0, 0, 5, 0});
  Score(2, 3, {0, 0, 0, 0, 0});  // no points: no line
  // The team line matches its players: 10 + 2 + 0 + 101 = 113 in the first quarter and 7 + 2 + 2 =
  // 11 in the third.
  Periods(1, {113, 6, 11, 7});
  Periods(2, {0, 0, 0, 5});
  ExpectGolden("scoring_by_quarter", ScoringByQuarterLines(*s));
}

TEST_F(InGameReportsTest, ScoringByQuarterOfHalvesShowsOvertimeOnlyWhileInIt) {
  s->league.RulesRecord.PeriodsPerGame = 2;
  Score(1, 2, {10, 9, 0, 0, 4});
  Score(2, 5, {12, 8, 0, 0, 2});
  Periods(1, {30, 33, 4, 3});  // two overtimes summed
  Periods(2, {35, 28, 4, 0});
  // With two periods per game, period 4 is the second overtime. The entries 4 and 3 of side 1 must
  // appear as a single OT column of 7.
  s->game.Period = 4;
  const std::vector<std::string> overtime = ScoringByQuarterLines(*s);
  ExpectGolden("scoring_by_halves_overtime", overtime);
  // The same scores, overtime points included, but the period is back in regulation: the column
  // depends on the period, not on the points stored.
  s->game.Period = 2;
  const std::vector<std::string> regulation = ScoringByQuarterLines(*s);
  EXPECT_EQ(regulation[2], "Port Wexley       1   2  Tot");
  EXPECT_EQ(regulation.back().find("OT"), std::string::npos);
  EXPECT_EQ(overtime[2], "Port Wexley       1   2  OT  Tot");
}

TEST_F(InGameReportsTest, ScoringPlaysListEveryBasketWithItsClockAndKind) {
  // An empty log gives no lines at all, not even a heading.
  EXPECT_TRUE(ScoringPlaysLines(*s).empty());
  SidePlayer(*s, 1, 2).LastName = "Halvorsen-Deverell";
  SidePlayer(*s, 2, 5).LastName = "Obi";
  s->league.RulesRecord.DisplayTenths = 0;  // this report shows tenths regardless
  Basket(1, 2, 2, 0, 1, 4850, 'I', 2);
  Basket(2, 5, 2, 3, 1, 3005, '3', 3);
  Basket(1, 2, 4, 3, 2, 1300, 'k', 4);   // 2:10: no tenths from two minutes up
  Basket(1, 2, 6, 3, 2, 900, '+', 6);    // 1:30.0
  Basket(2, 5, 6, 4, 3, 453, 'F', 4);    // 45.3
  Basket(2, 5, 6, 6, 4, 5, 'R', 6);      // 00.5
  Basket(1, 2, 8, 6, 5, 0, 'Z', 8);      // 00.0, a letter not in the table
  Basket(1, 2, 9, 6, 5, 0, '-', 9);
  ExpectGolden("scoring_plays", ScoringPlaysLines(*s));
}

TEST_F(InGameReportsTest, ShotChartListsStartersAndTheBenchByTimePlayed) {
  for (int slot = 1; slot <= 8; ++slot) {
    PlayerRecord& p = SidePlayer(*s, 1, slot);
    for (int k = 0; k < 8; ++k) {
      // The second eight counts are half the first, rounded down: slot 3 at k = 2 has 5 and 2.
      // Different values in each entry make a swapped column show up in the golden file.
      p.ShotCounts[1][static_cast<std::size_t>(k)] = static_cast<std::int16_t>(slot + k);
      p.ShotCounts[1][static_cast<std::size_t>(k + 8)] = static_cast<std::int16_t>((slot + k) / 2);
    }
  }
  auto& players = s->game.Side(1).Players;
  // Times are in tenths of a second. Slots 1 to 5 are starters and are listed whatever their time;
  // the bench needs at least 30 and runs from most to least, so slot 8 comes before slot 7.
  players[1].PlayingTimes = 0;     // a starter with no time is still listed
  players[6].PlayingTimes = 29;    // under three seconds: left out
  players[7].PlayingTimes = 30;    // three seconds: 0.1 minutes
  players[8].PlayingTimes = 7200;  // twelve minutes: first of the bench
  SidePlayer(*s, 1, 3).ShortName = "Featherstonehaugh";
  ExpectGolden("shot_chart", ShotChartLines(*s));
}

TEST_F(InGameReportsTest, CommandsRefuseAsTheGameStandsAndWriteNothingThen) {
  FakePresenter presenter(*s);
  const fs::path file = ReportFilePath(s->league);
  // The click-to-shoot wait: every command does nothing.
  EXPECT_EQ(ShowScoringByQuarter(*s, presenter, true).outcome, Outcome::Ignored);
  EXPECT_EQ(ShowScoringPlays(*s, presenter, true).outcome, Outcome::Ignored);
  EXPECT_EQ(ShowShotChart(*s, presenter, true).outcome, Outcome::Ignored);
  EXPECT_EQ(QuickBox(*s, presenter, true).outcome, Outcome::Ignored);
  // The refusal must come before any writing; a report file here would mean the old report had
  // been replaced for nothing.
  EXPECT_FALSE(fs::exists(file));
  // Before the opening tip the shot chart and the box beep.
  s->game.Side(1).StartingLineups[1] = 0;
  // An empty first starter spot means there is no lineup to report on. That gets a beep, while a
  // wait, a game not started or the other coach's turn is passed over in silence.
  EXPECT_EQ(ShowShotChart(*s, presenter, false).outcome, Outcome::Beep);
  EXPECT_EQ(QuickBox(*s, presenter, false).outcome, Outcome::Beep);
  s->game.Side(1).StartingLineups[1] = 1;
  s->game.GameStarted = false;
  EXPECT_EQ(ShowShotChart(*s, presenter, false).outcome, Outcome::Ignored);
  s->game.GameStarted = true;
  // The other coach's turn of an internet game.
  s->game.LocalSide = 1;
  s->game.PromptedSide = 2;
  EXPECT_EQ(ShowShotChart(*s, presenter, false).outcome, Outcome::Ignored);
  EXPECT_EQ(QuickBox(*s, presenter, false).outcome, Outcome::Ignored);
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_FALSE(fs::exists(file));
  // Once the prompted side is the local side again the same calls succeed, so the refusals above
  // came from the state and left nothing behind.
  s->game.PromptedSide = 1;
  EXPECT_EQ(ShowShotChart(*s, presenter, false).outcome, Outcome::Shown);
  EXPECT_EQ(ShowScoringByQuarter(*s, presenter, false).outcome, Outcome::Shown);
  EXPECT_EQ(ShowScoringPlays(*s, presenter, false).outcome, Outcome::Shown);
  // Exactly three entries, one for each accepted command. The scoring plays are shown under the
  // kind "BOX-OLD".
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"SHOTCHART", "SCORINGBYQUARTER", "BOX-OLD"}));
  // No basket yet: the scoring plays are an empty file.
  EXPECT_TRUE(ReportFile().empty());
}

TEST_F(InGameReportsTest, AReportFileThatCannotBeWrittenIsToldAndNothingShown) {
  FakePresenter presenter(*s);
  // A folder at the report's own path makes opening it as a file fail. The inner folder keeps it
  // from being empty, so a plain remove would not clear the way either.
  fs::create_directories(ReportFilePath(s->league) / "held");  // a folder where the file belongs
  for (const InGameReportResult& r : {ShowScoringByQuarter(*s, presenter, false), ShowShotChart(*s, presenter, false),
                                      QuickBox(*s, presenter, false)}) {
    EXPECT_EQ(r.outcome, Outcome::NotWritten);
    EXPECT_FALSE(r.message.empty());
  }
  EXPECT_TRUE(presenter.shown.empty());
  // The pop-up box depends on the same file, so it must fail with a message and without lines, not
  // return part of a box.
  const PopupBoxScore popup = PopupBoxScoreLines(*s);
  EXPECT_FALSE(popup.written);
  EXPECT_TRUE(popup.lines.empty());
  EXPECT_FALSE(popup.message.empty());
}

TEST_F(InGameReportsTest, BoxScoreViewAddsTheScoringListInTheLeaguesClock) {
  FakePresenter presenter(*s);
  SidePlayer(*s, 1, 2).ShortName = "Halvorsen";
  Basket(1, 2, 2, 0, 1, 900, 'I', 2);
  Basket(1, 2, 4, 0, 1, 1300, 'O', 4);
  Basket(1, 2, 6, 0, 1, 5, 'D', 6);
  s->settings.SettingsRecord.BoxScoringPlays = 1;
  struct Case {
    int tenths;
    const char* first;
    const char* second;
    const char* third;
  } cases[] = {{1, "1:30.0", "2:10", "00.5"}, {0, "1:30", "2:10", ":01"}};
  // Under two minutes the league's setting decides: 900 tenths are "1:30.0" or "1:30", and 5
  // tenths are "00.5" or, rounded up to a whole second, ":01". At 1300 both settings give "2:10".
  for (const Case& c : cases) {
    s->league.RulesRecord.DisplayTenths = static_cast<std::uint8_t>(c.tenths);
    ASSERT_EQ(QuickBox(*s, presenter, false).outcome, Outcome::Shown);
    const std::vector<std::string> lines = ReportFile();
    ASSERT_GE(lines.size(), 4u);
    const std::size_t n = lines.size();
    // The list closes the report, so its heading and three baskets are found by counting back from
    // the end, whatever the length of the box above.
    EXPECT_EQ(lines[n - 4], " Q   Time PWX-MF  Scoring");
    EXPECT_EQ(lines[n - 3], " 1" + Right("       " + std::string(c.first), 7) + "   2-0   PWX Halvorsen 2        Inside      ");
    EXPECT_EQ(Trim(lines[n - 2].substr(2, 7)), c.second);
    EXPECT_EQ(Trim(lines[n - 1].substr(2, 7)), c.third);
  }
  // One entry for each pass of the loop.
  EXPECT_EQ(presenter.shown, (std::vector<std::string>{"BOX", "BOX"}));
  EXPECT_EQ(s->settings.SettingsRecord.BoxScoreView, 1);
  EXPECT_EQ(s->game.BoxFileName, "TempBox");
  // Switched off: no list.
  s->settings.SettingsRecord.BoxScoringPlays = 0;
  ASSERT_EQ(QuickBox(*s, presenter, false).outcome, Outcome::Shown);
  for (const std::string& line : ReportFile()) EXPECT_NE(line, " Q   Time PWX-MF  Scoring");
}

TEST_F(InGameReportsTest, PopupBoxScoreIsTheBoxReadBackAndTheScoringReportsChangeNoGameValue) {
  Basket(1, 2, 2, 0, 1, 900, 'I', 2);
  // The snapshot is compared before the pop-up box is built, so only the three line builders are
  // held to changing nothing in the game.
  const GameSnapshot before(s->game);
  ScoringByQuarterLines(*s);
  ScoringPlaysLines(*s);
  ShotChartLines(*s);
  EXPECT_TRUE(before.Matches(s->game));
  const PopupBoxScore popup = PopupBoxScoreLines(*s);
  ASSERT_TRUE(popup.written) << popup.message;
  // The pop-up lines must equal what is on disk, so the call leaves its box behind as the current
  // report file.
  EXPECT_EQ(popup.lines, ReportFile());
  EXPECT_GT(popup.lines.size(), 10u);
}

}  // namespace
}  // namespace zo::test
