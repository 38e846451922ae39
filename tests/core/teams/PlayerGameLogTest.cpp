// The card's game log over a small league folder of results and box files, its sort and
// printout, and the box view of one of its games.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/GameBoxRecord.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "reports/boxscore/BoxScorePage.h"
#include "session/Session.h"
#include "teams/PlayerGameLog.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

constexpr int kChicago = 5, kBoston = 7, kNewYork = 9;
constexpr int kId = 42;

struct GameSpec {
  int month, day, visitor, home;
  bool playoff = false;
  int side = 0;          // the player's side in the box (0 visitor, 1 home), -1 no line
  int tenths = 6000;     // his playing time
  int rebounds = 5;
  int minutes = 20;
};

struct LogFixture : ::testing::Test {
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;
  PlayerRecord player;

  LogFixture() {
    s.league.LeagueFolder = test::FreshFolder("h-card2-log").string();
    s.league.TeamTable[kChicago].Abbreviation = "CHI";
    s.league.TeamTable[kBoston].Abbreviation = "BOS";
    s.league.TeamTable[kNewYork].Abbreviation = "NYK";
    player.RecordNumber = kId;
    player.FirstName = "John ";
    player.LastName = " Smith";
  }

  std::filesystem::path Folder() const { return s.league.LeagueFolder; }

  GameBoxRecord Box(const GameSpec& g) {
    GameBoxRecord box;
    box.Teams = {static_cast<std::int16_t>(g.visitor), static_cast<std::int16_t>(g.home)};
    box.FinalScores = {99, 101};
    box.PlayoffGame = g.playoff ? "Y" : "N";
    // A teammate in slot 1 of each side; the player, when he has a line, in slot 4.
    for (int side = 0; side < 2; ++side) {
      box.PlayerIds[side][0] = static_cast<std::int16_t>(100 + side);
      box.PlayingTimes[side][0] = 9000;
    }
    if (g.side >= 0) {
      box.PlayerIds[g.side][3] = kId;
      box.PlayingTimes[g.side][3] = g.tenths;
      StatLine& l = box.PlayerStats[g.side][3];
      l.Minutes = static_cast<std::int16_t>(g.minutes);
      l.FieldGoalsMade = 7;
      l.FieldGoalsAttempted = 15;
      l.ThreesMade = 2;
      l.ThreesAttempted = 4;
      l.FreeThrowsMade = 3;
      l.FreeThrowsAttempted = 5;
      l.Rebounds = static_cast<std::int16_t>(g.rebounds);
      l.OffensiveRebounds = 1;
      l.Assists = 6;
      l.Turnovers = 2;
      l.Steals = 1;
      l.Blocks = 0;
      l.PersonalFouls = 4;
    }
    return box;
  }

  void WriteBox(const std::string& name, const GameBoxRecord& box, std::size_t keep = GameBoxRecord::kFileLength) {
    std::vector<std::uint8_t> bytes = EncodeGameBox(box);
    bytes.resize(keep);
    std::ofstream(Folder() / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                             static_cast<std::streamsize>(bytes.size()));
  }

  // Adds the result and its box; returns the box name.
  std::string AddGame(const GameSpec& g) {
    const std::string name = "BOX" + std::to_string(s.league.ScoresCount + 1) + ".BOX";
    ScheduleGameRecord r;
    r.Teams = {static_cast<std::int16_t>(g.visitor), static_cast<std::int16_t>(g.home)};
    r.Month = static_cast<std::uint8_t>(g.month);
    r.Day = static_cast<std::uint8_t>(g.day);
    r.BoxFileName = name + "   ";
    r.PlayoffGame = g.playoff ? "Y" : "N";
    AppendScore(s.league, r);
    WriteBox(name, Box(g));
    return name;
  }

  void Save() { SaveScores(s.league); }

  std::vector<int> Games(const GameLog& log) {
    std::vector<int> out;
    for (const GameLogRow& row : log.rows) out.push_back(row.scoreIndex);
    return out;
  }
};

TEST_F(LogFixture, ListsOnlyTheGamesHePlayedInTheChosenOrder) {
  // Ten games before he joined (no line), one with a line but no playing time, two played,
  // and a game of two other teams.
  for (int k = 0; k < 10; ++k) AddGame({11, k + 1, kChicago, kBoston, false, -1});
  AddGame({11, 20, kChicago, kBoston, false, 0, 0});
  AddGame({11, 21, kBoston, kChicago, false, 1});
  AddGame({12, 2, kBoston, kNewYork, false, 1});
  AddGame({12, 3, kChicago, kNewYork, false, 0});
  Save();
  s.league.ScoresCount = 0;  // the log reads the results file itself
  EXPECT_EQ(Games(BuildGameLog(s, player, kChicago, 0)), (std::vector<int>{14, 12}));
  EXPECT_EQ(Games(BuildGameLog(s, player, kChicago, 1)), (std::vector<int>{12, 14}));
  // Without a team every game is read, his line found on either side.
  EXPECT_EQ(Games(BuildGameLog(s, player, 0, 1)), (std::vector<int>{12, 13, 14}));
  EXPECT_EQ(Games(BuildGameLog(s, player, kBoston, 1)), (std::vector<int>{}));
}

TEST_F(LogFixture, RowCells) {
  AddGame({11, 5, kChicago, kBoston, true, 0});   // a playoff game at Boston's
  AddGame({1, 15, kNewYork, kChicago, false, 1});  // at home in January
  Save();
  const GameLog log = BuildGameLog(s, player, kChicago, 1);
  ASSERT_EQ(log.rows.size(), 2u);
  const GameLogCells away = {"1", "P-Nov 5", "99", "@BOS", "101", "20", "7", "15", "2", "4", "3",
                             "5", "5", "1", "6", "2", "1", "0", "4", "19"};
  const GameLogCells home = {"2", "  Jan 15", "101", "  NYK", "99", "20", "7", "15", "2", "4", "3",
                             "5", "5", "1", "6", "2", "1", "0", "4", "19"};
  EXPECT_EQ(log.rows[0].cells, away);
  EXPECT_EQ(log.rows[1].cells, home);
  EXPECT_EQ(log.header[2], "CHI");
  EXPECT_EQ(log.header[12], " Reb");
  EXPECT_EQ(log.header[19], "  Pts");
}

TEST_F(LogFixture, FilterBoxes) {
  AddGame({11, 5, kChicago, kBoston, false, 0});
  AddGame({4, 20, kChicago, kBoston, true, 0});
  Save();
  struct Case {
    bool regular, playoffs;
    std::vector<int> games;
  } cases[] = {{true, true, {1, 2}}, {true, false, {1}}, {false, true, {2}}, {false, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.regular) + std::to_string(c.playoffs));
    EXPECT_EQ(Games(BuildGameLog(s, player, kChicago, 1, {c.regular, c.playoffs})), c.games);
  }
}

TEST_F(LogFixture, MissingShortAndForeignBoxesGiveNoRow) {
  AddGame({11, 1, kChicago, kBoston, false, 0});
  const std::string shortBox = AddGame({11, 2, kChicago, kBoston, false, 0});
  WriteBox(shortBox, Box({11, 2, kChicago, kBoston, false, 0}), GameBoxRecord::kFileLength - 1);
  const std::string gone = AddGame({11, 3, kChicago, kBoston, false, 0});
  std::filesystem::remove(Folder() / gone);
  AddGame({11, 4, kChicago, kBoston, false, 0});
  s.league.ScoresTable[4].BoxFileName = "../BOX4.BOX";
  AddGame({11, 5, kChicago, kBoston, false, 0});
  s.league.ScoresTable[5].Teams[1] = 1000;  // a damaged team number reads as none
  AddGame({11, 6, kChicago, kBoston, false, 1});
  s.league.ScoresTable[6].Teams[0] = 777;
  Save();
  EXPECT_EQ(Games(BuildGameLog(s, player, kChicago, 1)), (std::vector<int>{1, 5}));
  EXPECT_EQ(BuildGameLog(s, player, kChicago, 1).rows[1].cells[3], "@");
}

TEST_F(LogFixture, SortByHeaderColumns) {
  const int rebounds[] = {4, 11, 4, 0, 7};
  for (int k = 0; k < 5; ++k) {
    GameSpec g{11, k + 1, kChicago, kBoston, false, 0};
    g.rebounds = rebounds[k];
    AddGame(g);
  }
  Save();
  GameLog log = BuildGameLog(s, player, kChicago, 1);
  SortGameLog(log, 12, true);  // left button
  EXPECT_EQ(Games(log), (std::vector<int>{2, 5, 1, 3, 4}));
  SortGameLog(log, 12, false);  // right button; equal counts keep their order
  EXPECT_EQ(Games(log), (std::vector<int>{4, 1, 3, 5, 2}));
  SortGameLog(log, 1, true);  // Date: left to the rebuild
  SortGameLog(log, 0, true);
  EXPECT_EQ(Games(log), (std::vector<int>{4, 1, 3, 5, 2}));
  EXPECT_EQ(Games(BuildGameLog(s, player, kChicago, 1)), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(LogFixture, PrintoutFollowsTheShownOrder) {
  GameLog empty;
  EXPECT_TRUE(GameLogPrintout(empty, player, "Chicago").empty());
  GameSpec a{11, 5, kChicago, kBoston, false, 0};
  a.rebounds = 3;
  a.minutes = 12345;  // wider than its column: the last four characters stay
  AddGame(a);
  GameSpec b{12, 25, kBoston, kChicago, false, 1};
  b.rebounds = 9;
  AddGame(b);
  Save();
  GameLog log = BuildGameLog(s, player, kChicago, 1);
  SortGameLog(log, 12, true);
  const std::vector<std::string> lines = GameLogPrintout(log, player, "Chicago Bulls");
  const std::vector<std::string> want = {
      "              John Smith - Chicago Bulls",
      "        Date  CHI  Opp  Pts  Min  FGM  FGA  F3M  F3A  FTM  FTA  Reb  Off  Ast   To   St   Bk   Pf  Pts ",
      "      Dec 25  101  BOS   99   20    7   15    2    4    3    5    9    1    6    2    1    0    4   19 ",
      "       Nov 5   99 @BOS  101 2345    7   15    2    4    3    5    3    1    6    2    1    0    4   19 ",
  };
  EXPECT_EQ(lines, want);
}

TEST_F(LogFixture, BoxViewReadsTheBoxAloneAndKeepsTheGame) {
  GameBoxRecord box = Box({11, 5, kChicago, kBoston, false, 0});
  box.TextLineCount = 2;
  box.TextLines[0] = "Chicago 99, Boston 101   ";
  box.TextLines[1] = "  Smith 19 points";
  box.InactiveMarker = GameBoxRecord::kMarker;
  box.InactiveFlags[0][3] = 1;
  box.ScoringLogMarker = GameBoxRecord::kMarker;
  box.ScoringLogCount = 5;
  box.TeamAbbreviations = {"CHI", "BOS"};
  box.PlayerNames[0][3] = "Smith";
  const int clocks[] = {53, 4, 952, 2152, 6000};
  for (int k = 0; k < 5; ++k) box.ScoringLog[k] = {4, 1, static_cast<std::uint8_t>(2 * k + 2), 0, 1,
                                                   static_cast<std::int16_t>(clocks[k]), "O",
                                                   static_cast<std::uint8_t>(2 * k + 2)};
  AddGame({11, 5, kChicago, kBoston, false, 0});
  WriteBox("BOX1.BOX", box);
  Save();
  s.settings.SettingsRecord.BoxScoringPlays = 1;

  struct Case {
    bool tenths;
    std::vector<std::string> clocks;
  } cases[] = {{true, {"05.3", "00.4", "1:35.2", "3:35", "10:00"}}, {false, {":05", ":01", "1:35", "3:35", "10:00"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tenths);
    s.league.RulesRecord.DisplayTenths = c.tenths ? 1 : 0;
    const GameLogBoxView view = BuildGameLogBoxView(s, 1);
    ASSERT_TRUE(view.loaded) << view.message;
    ASSERT_EQ(view.lines.size(), 2u + 1u + 5u);
    EXPECT_EQ(view.lines[0], "Chicago 99, Boston 101");
    for (int k = 0; k < 5; ++k)
      EXPECT_NE(view.lines[static_cast<std::size_t>(3 + k)].find(" " + c.clocks[static_cast<std::size_t>(k)] + " "),
                std::string::npos)
          << view.lines[static_cast<std::size_t>(3 + k)];
  }

  // During a game: no scoring list, and neither the game nor the blocks change.
  s.game.GameSessionOpen = true;
  s.game.ScoringLogCount = 17;
  s.box.GameBox.TextLineCount = 9;
  s.Rosters[1].InactivePlayerFlags[4] = 0;
  const std::vector<std::uint8_t> before = EncodeGameBox(s.box.GameBox);
  const auto block1 = s.Rosters[1].InactivePlayerFlags;
  const auto block2 = s.Rosters[2].InactivePlayerFlags;
  const GameLogBoxView view = BuildGameLogBoxView(s, 1);
  ASSERT_TRUE(view.loaded);
  EXPECT_EQ(view.lines.size(), 2u);
  EXPECT_EQ(EncodeGameBox(s.box.GameBox), before);
  EXPECT_EQ(s.Rosters[1].InactivePlayerFlags, block1);
  EXPECT_EQ(s.Rosters[2].InactivePlayerFlags, block2);
  EXPECT_EQ(s.game.ScoringLogCount, 17);

  EXPECT_FALSE(BuildGameLogBoxView(s, 2).loaded);
  WriteBox("BOX1.BOX", box, 100);
  EXPECT_FALSE(BuildGameLogBoxView(s, 1).loaded);
}

// The box pages draw from the session's box: the log's box view puts the game's box there,
// with its teams as the side teams, so its tables and photos are not those of the box viewed
// before.
TEST_F(LogFixture, BoxViewBecomesTheBoxThePagesDraw) {
  GameBoxRecord box = Box({11, 5, kChicago, kBoston, false, 0});
  box.TextLineCount = 1;
  box.TextLines[0] = "Chicago 99, Boston 101";
  AddGame({11, 5, kChicago, kBoston, false, 0});
  WriteBox("BOX1.BOX", box);
  Save();
  // A box viewed before, of other teams and players.
  s.box.GameBox = Box({12, 1, kNewYork, kBoston, false, 1});
  s.box.GameBox.PlayerIds[0][0] = 777;
  s.SideTeams = {0, kNewYork, kBoston, 0};

  ASSERT_TRUE(BuildGameLogBoxView(s, 1).loaded);
  EXPECT_EQ(s.box.GameBox.PlayerIds, box.PlayerIds);
  EXPECT_EQ(s.box.GameBox.PlayerStats[0][3].Rebounds, 5);
  EXPECT_EQ(s.box.GameBox.Teams, box.Teams);
  EXPECT_EQ(s.SideTeams[1], kChicago);
  EXPECT_EQ(s.SideTeams[2], kBoston);
  EXPECT_EQ(s.game.BoxFileName, "BOX1.BOX");
}

// During a game the pages of a game log's box show that game: its teams, its final score and
// its players, beside the game being played, whose record and sides stay as they are; once the
// view ends they show the game again.
TEST_F(LogFixture, DuringAGameTheBoxViewShowsTheStoredGameBesideIt) {
  s.league.TeamTable[kChicago].City = "Chicago";
  s.league.TeamTable[kBoston].City = "Boston";
  s.league.TeamTable[kNewYork].City = "New York";
  GameBoxRecord box = Box({11, 5, kChicago, kBoston, false, 0});
  box.FinalPeriod = 4;
  box.PeriodScores[0][3] = 30;
  AddGame({11, 5, kChicago, kBoston, false, 0});
  WriteBox("BOX1.BOX", box);
  Save();
  s.game.GameSessionOpen = true;  // New York at Boston, 0-0 at the start
  s.SideTeams = {0, kNewYork, kBoston, 0};
  s.game.Period = 1;
  s.box.GameBox = Box({12, 1, kNewYork, kBoston, false, 1});
  const std::vector<std::uint8_t> game = EncodeGameBox(s.box.GameBox);

  ASSERT_TRUE(BuildGameLogBoxView(s, 1).loaded);
  const BoxScoreSource shown = BoxScoreSourceFromSession(s, {});
  EXPECT_EQ(shown.Teams[1].City, "Chicago");
  EXPECT_EQ(shown.Teams[2].City, "Boston");
  EXPECT_EQ(shown.LineScoreNames[1], "Chicago");
  EXPECT_EQ(shown.FinalScores[1], 99);
  EXPECT_EQ(shown.FinalScores[2], 101);
  EXPECT_EQ(shown.PeriodScores[1][4], 30);
  EXPECT_EQ(shown.FinalPeriod, 4);
  EXPECT_FALSE(shown.Live);
  EXPECT_EQ(shown.PlayerIds[1][4], box.PlayerIds[0][3]);
  EXPECT_EQ(shown.PlayingTimes[1][1], 9000);
  EXPECT_EQ(EncodeGameBox(s.box.GameBox), game);
  EXPECT_EQ(s.SideTeams[1], kNewYork);

  EndGameLogBoxView(s);
  const BoxScoreSource live = BoxScoreSourceFromSession(s, {});
  EXPECT_EQ(live.Teams[1].City, "New York");
  EXPECT_EQ(live.FinalScores[1], 0);
  EXPECT_TRUE(live.Live);
}

}  // namespace
}  // namespace zo
