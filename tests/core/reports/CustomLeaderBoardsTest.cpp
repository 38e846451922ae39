// The custom leader boards without their window: the statistic vocabulary family by family
// with its qualification and rounding, the board rules of the window, the top-N insertion, and
// the LEADERS report against golden files beside this test (ZO_UPDATE_GOLDEN=1 writes them
// anew, to be read through before committing).
#include <gtest/gtest.h>

#include <stdexcept>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "data/StatCategories.h"
#include "reports/CustomLeaderBoards.h"
#include "session/Session.h"
#include "teams/PlayerEfficiency.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Teams 1 ("BOS", 6-4, division 1), 2 ("NYK", 4-6, division 2), 13 ("SEA", division 2, no
// games), 3 (college, "UCL", division 1); an 82-game season for every year.
struct Fixture {
  std::unique_ptr<League> league = std::make_unique<League>();
  static constexpr std::size_t kMostPlayers = 256;
  std::vector<PlayerRecord> players;

  Fixture() {
    // Add hands out references the tests keep: the list never grows past what is reserved here.
    players.reserve(kMostPlayers);
    League& l = *league;
    for (int y = 1946; y <= 2050; ++y) {
      EraSeasonRecord& e = l.ProEraTable.Season(y);
      e.Games = 82, e.Fga = 1, e.Fgm = 1, e.Fta = 1, e.Turnovers = 1, e.PersonalFouls = 1;
    }
    Team(1, "BOS", 1, "P", 6, 4);
    Team(2, "NYK", 2, "P", 4, 6);
    Team(13, "SEA", 2, "P", 0, 0);
    Team(3, "UCL", 1, "C", 0, 0);
  }
  void Team(int t, const std::string& abbr, int division, const std::string& type, int w, int l) {
    TeamRecord& r = league->TeamTable[static_cast<std::size_t>(t)];
    r.Abbreviation = abbr, r.TeamType = type, r.InLeague = 1, r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
    league->Structure.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(division);
  }
  // A player of `team` with `g` games of 30 minutes on line `line`; the figures are set by the
  // caller.
  PlayerRecord& Add(int team, const std::string& name, int g, int line = 2) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.ShortName = name;
    p.SeasonYear = 2010;
    StatLine& s = p.Stats[static_cast<std::size_t>(line - 1)];
    s.Games = static_cast<std::int16_t>(g), s.Minutes = static_cast<std::int16_t>(30 * g);
    if (players.size() == kMostPlayers) throw std::logic_error("the fixture holds at most 256 players");
    players.push_back(p);
    return players.back();
  }
  BoardPlayers All() const { return BoardPlayers(players); }
};

StatLine& Line(PlayerRecord& p, int k) { return p.Stats[static_cast<std::size_t>(k - 1)]; }

int CategoryNamed(const std::string& name) {
  for (int n = 1; n < kStatCategoryCount; ++n)
    if (StatCategoryName(n) == name) return n;
  ADD_FAILURE() << "no category " << name;
  return 0;
}

double Value(const Fixture& f, const PlayerRecord& p, const std::string& name, int k = 2) {
  return FindTestVal(CategoryNamed(name), p, k, *f.league);
}

void ExpectGolden(const std::string& name, const std::vector<std::string>& lines) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << text;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << file;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(text, golden.str()) << "golden file " << file;
}

}  // namespace

// ---- the vocabulary ----

TEST(CustomLeaderVocabulary, TeamGamesMeasureEveryQualification) {
  Fixture f;
  // Replay line: BOS has played 10 games, SEA none, the free agent and a released player have
  // no team games; the real line counts the era's season, 30 for a college team.
  const auto& bos = f.Add(1, "Bos", 10), &sea = f.Add(13, "Sea", 1), &fa = f.Add(999, "Free", 1),
              &released = f.Add(1001, "Gone", 1), &college = f.Add(3, "Coll", 1, 1), &pro = f.Add(1, "Pro", 1, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(bos, 2, *f.league).T, 10);
  EXPECT_DOUBLE_EQ(Yardsticks(sea, 2, *f.league).T, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(fa, 2, *f.league).T, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(released, 2, *f.league).T, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(college, 1, *f.league).T, 30);
  EXPECT_DOUBLE_EQ(Yardsticks(pro, 1, *f.league).T, 82);
  // G and F are never below 1.
  PlayerRecord none;
  none.TeamNumber = 1;
  EXPECT_DOUBLE_EQ(Yardsticks(none, 2, *f.league).G, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(none, 2, *f.league).F, 1);
  EXPECT_DOUBLE_EQ(Yardsticks(bos, 2, *f.league).F, 300.0 / 48);
}

TEST(CustomLeaderVocabulary, PercentagesNeedTheirAttemptsPerTeamGame) {
  Fixture f;  // T = 10 for BOS on the replay line
  struct Case {
    const char* category;
    int minimumAttempts;
    std::int16_t StatLine::*made;
    std::int16_t StatLine::*attempts;
    bool home;
  };
  for (const Case& c : {Case{"Field Goal%", 50, &StatLine::FieldGoalsMade, &StatLine::FieldGoalsAttempted, false},
                        Case{"Three Point%", 20, &StatLine::ThreesMade, &StatLine::ThreesAttempted, false},
                        Case{"Free Throw%", 20, &StatLine::FreeThrowsMade, &StatLine::FreeThrowsAttempted, false},
                        Case{"Field Goal%/Home", 50, &StatLine::FieldGoalsMade, &StatLine::FieldGoalsAttempted, true},
                        Case{"Three Point%/Home", 10, &StatLine::ThreesMade, &StatLine::ThreesAttempted, true},
                        Case{"Free Throw%/Home", 20, &StatLine::FreeThrowsMade, &StatLine::FreeThrowsAttempted, true}}) {
    for (int attempts : {c.minimumAttempts, c.minimumAttempts - 1}) {
      PlayerRecord& p = f.Add(1, "P", 10);
      StatLine& s = c.home ? p.HomeStats[1] : p.Stats[1];
      s.*c.attempts = static_cast<std::int16_t>(attempts);
      s.*c.made = static_cast<std::int16_t>(attempts / 2);
      const double expected = attempts == c.minimumAttempts ? RoundThree(double(attempts / 2) / attempts) : 0;
      EXPECT_DOUBLE_EQ(Value(f, p, c.category), expected) << c.category << " with " << attempts << " attempts";
    }
  }
  // With no team games T is 1: five attempts do for "Field Goal%".
  PlayerRecord& fa = f.Add(999, "Free", 1);
  fa.Stats[1].FieldGoalsAttempted = 5, fa.Stats[1].FieldGoalsMade = 2;
  EXPECT_DOUBLE_EQ(Value(f, fa, "Field Goal%"), 0.4);
  // No attempts: 0, never a division by zero.
  EXPECT_DOUBLE_EQ(Value(f, f.Add(999, "None", 1), "Free Throw%"), 0);
}

TEST(CustomLeaderVocabulary, RoundingReadsTheFormattedValueBack) {
  EXPECT_DOUBLE_EQ(RoundThree(0.4567), 0.457);
  EXPECT_DOUBLE_EQ(RoundOne(12.36), 12.4);
  Fixture f;
  PlayerRecord& p = f.Add(999, "Round", 25);
  p.Stats[1].FreeThrowsMade = 309;
  EXPECT_DOUBLE_EQ(Value(f, p, "Points/Game"), 12.4);
  p.Stats[1].FieldGoalsAttempted = 10000, p.Stats[1].FieldGoalsMade = 4567;
  EXPECT_DOUBLE_EQ(Value(f, p, "Field Goal%"), 0.457);
}

TEST(CustomLeaderVocabulary, PerGameAndPer48NeedThreeQuartersOfTheTeamGames) {
  Fixture f;  // BOS: T = 10, so 7.5 games
  for (const char* category : {"Points/Game", "Points/48", "Minutes/Game", "Inside Pts/Game"}) {
    PlayerRecord& in = f.Add(1, "In", 8);
    PlayerRecord& out = f.Add(1, "Out", 7);
    for (PlayerRecord* p : {&in, &out}) p->Stats[1].FreeThrowsMade = 40, p->ShotCounts[0][8] = 20;
    EXPECT_GT(Value(f, in, category), 0) << category;
    EXPECT_EQ(Value(f, out, category), 0) << category;
    // A total of the same player keeps its value.
    EXPECT_EQ(Value(f, out, "Points"), 40);
  }
  // A player with no games on the line gets 0 in every per-game and per-48 category.
  PlayerRecord& idle = f.Add(999, "Idle", 0);
  idle.Stats[1].Minutes = 0, idle.Stats[1].FreeThrowsMade = 3;
  EXPECT_EQ(Value(f, idle, "Points/Game"), 0);
  EXPECT_EQ(Value(f, idle, "Points/48"), 0);
  EXPECT_EQ(Value(f, idle, "Points"), 3);
}

TEST(CustomLeaderVocabulary, PerGamePer48AndHighs) {
  Fixture f;
  PlayerRecord& p = f.Add(999, "Figures", 10);  // 300 minutes
  StatLine& s = p.Stats[1];
  s.Rebounds = 55, s.OffensiveRebounds = 20, s.Assists = 33;
  EXPECT_DOUBLE_EQ(Value(f, p, "Def Rebounds/Game"), 3.5);
  EXPECT_DOUBLE_EQ(Value(f, p, "Assists/Game"), 3.3);
  EXPECT_DOUBLE_EQ(Value(f, p, "Total Rebounds/48"), 8.8);
  EXPECT_DOUBLE_EQ(Value(f, p, "Minutes/48"), 48);
  s.Minutes = 30;  // below 48 minutes F is 1
  EXPECT_DOUBLE_EQ(Value(f, p, "Minutes/48"), 30);
  // Highs of line k; "Points/High" from the high points of that line.
  p.HighStats[0].Rebounds = 17, p.HighStats[1].Rebounds = 12;
  p.HighPoints = {44, 31};
  EXPECT_EQ(Value(f, p, "Total Rebounds/High", 2), 12);
  EXPECT_EQ(Value(f, p, "Total Rebounds/High", 1), 17);
  EXPECT_EQ(Value(f, p, "Points/High", 2), 31);
  EXPECT_EQ(Value(f, p, "Points/High", 1), 44);
}

TEST(CustomLeaderVocabulary, HomeCountsFromTheReplayHomeLineRoadAsSeasonLessHome) {
  Fixture f;
  PlayerRecord& p = f.Add(1, "Split", 10);
  p.Stats[0].Games = 70, p.Stats[0].Assists = 500, p.Stats[0].FieldGoalsAttempted = 900, p.Stats[0].FieldGoalsMade = 450;
  StatLine& season = p.Stats[1];
  StatLine& home = p.HomeStats[1];
  season.Assists = 40, season.Rebounds = 30, season.OffensiveRebounds = 10, season.FreeThrowsMade = 50;
  season.FieldGoalsMade = 20, season.FieldGoalsAttempted = 100;
  home.Games = 6, home.Assists = 25, home.Rebounds = 18, home.OffensiveRebounds = 4, home.FreeThrowsMade = 30;
  home.FieldGoalsMade = 15, home.FieldGoalsAttempted = 60;
  EXPECT_EQ(Value(f, p, "Assists/Home"), 25);
  EXPECT_EQ(Value(f, p, "Assists/Road"), 15);
  EXPECT_EQ(Value(f, p, "Def Rebounds/Home"), 14);
  EXPECT_EQ(Value(f, p, "Def Rebounds/Road"), 6);
  // Home and road points, and a game's average of each (6 home, 4 road games).
  EXPECT_EQ(Value(f, p, "Points/Home"), 60);
  EXPECT_EQ(Value(f, p, "Points/Road"), 30);
  EXPECT_DOUBLE_EQ(Value(f, p, "Avg/Home"), 10);
  EXPECT_DOUBLE_EQ(Value(f, p, "Avg/Road"), 7.5);
  EXPECT_DOUBLE_EQ(Value(f, p, "Field Goal%/Home"), 0.25);
  EXPECT_EQ(Value(f, p, "Field Goal%/Road"), 0) << "40 road attempts are fewer than 5 x 10";
  // The real line: home counts still from the replay home line, road counts the whole replay
  // season, home percentages 0 (the real home line is empty), road percentages the real line.
  EXPECT_EQ(Value(f, p, "Assists/Home", 1), 25);
  EXPECT_EQ(Value(f, p, "Assists/Road", 1), 40);
  EXPECT_EQ(Value(f, p, "Field Goal%/Home", 1), 0);
  EXPECT_DOUBLE_EQ(Value(f, p, "Field Goal%/Road", 1), 0.5);
}

TEST(CustomLeaderVocabulary, ShotKindsOfTheReplaySeason) {
  Fixture f;
  PlayerRecord& p = f.Add(999, "Shots", 10);
  // Attempts and made of inside, outside, drive, fastbreak and put-backs.
  p.ShotCounts[0] = {40, 30, 99, 20, 10, 5, 99, 99, 18, 12, 99, 9, 6, 2, 99, 99};
  struct Case {
    const char* kind;
    double attempts, made;
  };
  for (const Case& c : {Case{"Inside", 40, 18}, Case{"Outside", 30, 12}, Case{"Drive", 20, 9},
                        Case{"Fastbreak", 10, 6}, Case{"Off-Reb", 5, 2}}) {
    const std::string k = c.kind;
    EXPECT_EQ(Value(f, p, k + " Attempts"), c.attempts) << k;
    EXPECT_EQ(Value(f, p, k + " Made"), c.made) << k;
    EXPECT_DOUBLE_EQ(Value(f, p, k + " Percentage"), RoundThree(c.made / c.attempts)) << k;
    EXPECT_DOUBLE_EQ(Value(f, p, k + " Pts/Game"), RoundOne(2 * c.made / 10)) << k;
    // The same counts whatever line is reported.
    EXPECT_EQ(Value(f, p, k + " Made", 1), c.made) << k;
  }
  // Put-backs need one attempt per team game, the others two (BOS: 10 games).
  PlayerRecord& q = f.Add(1, "Few", 10);
  q.ShotCounts[0][5] = 10, q.ShotCounts[0][13] = 5, q.ShotCounts[0][0] = 19, q.ShotCounts[0][8] = 10;
  EXPECT_DOUBLE_EQ(Value(f, q, "Off-Reb Percentage"), 0.5);
  EXPECT_EQ(Value(f, q, "Inside Percentage"), 0);
}

TEST(CustomLeaderVocabulary, CountersTendexAndUnnamedCategories) {
  Fixture f;
  PlayerRecord& p = f.Add(999, "Busy", 10);  // 30 minutes a game
  p.DoubleDoubles = 4, p.TripleDoubles = 2, p.QuadDoubles = 1;
  StatLine& s = p.Stats[1];
  s.FieldGoalsMade = 50, s.FieldGoalsAttempted = 100, s.FreeThrowsMade = 20, s.FreeThrowsAttempted = 30;
  s.Assists = 40, s.Turnovers = 20, s.Rebounds = 60, s.Blocks = 10, s.Steals = 8, s.PersonalFouls = 24;
  EXPECT_EQ(Value(f, p, "Double-Double"), 4);
  EXPECT_EQ(Value(f, p, "Triple-Double"), 2);
  EXPECT_EQ(Value(f, p, "Quad-Double"), 1);
  // 120 points - 50 missed - 5 + 50 - 25 + 70 + 10 - 12 = 158, over 300 / 48 minutes.
  EXPECT_DOUBLE_EQ(Value(f, p, "Tendex"), 158 / (300.0 / 48));
  s.Minutes = 149;  // 14.9 minutes a game
  EXPECT_EQ(Value(f, p, "Tendex"), 0);
  // Ratings, salaries and the real/replay pairs name no value.
  for (int n : {200, 213, 265, 300, 305, 46})
    EXPECT_EQ(FindTestVal(n, p, 2, *f.league), 0) << n;
  EXPECT_TRUE(TestRuleOf(45).GamesRule);
  EXPECT_TRUE(TestRuleOf(65).GamesRule);
  EXPECT_FALSE(TestRuleOf(109).GamesRule);
  EXPECT_EQ(TestRuleOf(6).PercentMinimum, 5);
  EXPECT_EQ(TestRuleOf(156 + 2).PercentMinimum, 1);
}

TEST(CustomLeaderVocabulary, EfficiencyRatingComesFromTheRater) {
  Fixture f;
  for (int y = 1946; y <= 2050; ++y) {
    EraSeasonRecord& e = f.league->ProEraTable.Season(y);
    e.Fga = 85, e.Fgm = 38, e.ThreesAttempted = 18, e.ThreesMade = 6, e.Fta = 25, e.Ftm = 19;
    e.Rebounds = 43, e.OffensiveRebounds = 11, e.Assists = 22, e.Steals = 8, e.Blocks = 5, e.Turnovers = 14;
    e.PersonalFouls = 21;
  }
  PlayerRecord& p = f.Add(1, "Rated", 60, 1);
  StatLine& s = p.Stats[0];
  s.Minutes = 2000, s.FieldGoalsMade = 400, s.FieldGoalsAttempted = 800, s.FreeThrowsMade = 200;
  s.FreeThrowsAttempted = 250, s.Rebounds = 500, s.OffensiveRebounds = 100, s.Assists = 200, s.Steals = 60;
  s.Blocks = 40, s.Turnovers = 100, s.PersonalFouls = 150;
  const PlayerEfficiency per(*f.league);
  const double rated = per.Rate(p, "DATA")[1];
  ASSERT_NE(rated, 0);
  EXPECT_DOUBLE_EQ(FindTestVal(281, p, 1, *f.league, &per), rated);
  EXPECT_EQ(FindTestVal(281, p, 1, *f.league), 0) << "no rater, no rating";
}

// ---- the board rules ----

TEST(CustomBoardRules, OpeningRepairsTheStoredChoices) {
  Fixture f;
  struct Case {
    int stored, board;
    int storedLine, line;
  };
  for (const Case& c : {Case{0, 1, 3, 1}, Case{51, 50, 2, 2}, Case{200, 50, 0, 1}, Case{8, 8, 1, 1}}) {
    SettingsRecord r;
    r.LeaderBoardNumber = static_cast<std::uint8_t>(c.stored);
    r.LeaderStatSet = static_cast<std::uint8_t>(c.storedLine);
    r.LeaderBoardTeam = 40;
    CustomBoardsModel m(r, *f.league);
    m.Load();
    EXPECT_EQ(m.CurrentBoard(), c.board) << c.stored;
    EXPECT_EQ(r.LeaderBoardNumber, c.board) << c.stored;
    EXPECT_EQ(m.CurrentStatLine(), c.line) << c.storedLine;
    EXPECT_EQ(r.LeaderStatSet, c.line) << c.storedLine;
    EXPECT_EQ(m.TeamEntry(), 0);
    EXPECT_EQ(m.KeyCategory(), 0);
  }
  // A team choice that names no entry of the list opens on All Teams: past the list, or a
  // division without a name (a first start's blank-filled settings hold 32).
  f.league->RulesRecord.DivisionNames[0] = "Atlantic       ";
  f.league->RulesRecord.DivisionNames[1] = std::string(15, ' ');
  const std::pair<int, int> teamChoices[] = {{40, 0}, {32, 0}, {2, 0}, {1, 1}, {0, 0}};
  for (const auto& [stored, entry] : teamChoices) {
    SettingsRecord r;
    r.LeaderBoardTeam = static_cast<std::uint8_t>(stored);
    CustomBoardsModel m(r, *f.league);
    m.Load();
    EXPECT_EQ(m.TeamEntry(), entry) << stored;
    EXPECT_EQ(r.LeaderBoardTeam, entry) << stored;
    EXPECT_EQ(m.TeamsIncluded()[1], 1) << stored;
    EXPECT_EQ(m.TeamsIncluded()[2], entry == 0 ? 1 : 0) << stored;
  }
  // Out-of-range list choices of the shown board show as the lists' defaults.
  SettingsRecord r;
  r.LeaderBoardNumber = 9;
  r.LeaderBoardSubList[9] = 12, r.LeaderBoardMainList[9] = 11, r.LeaderBoardMainDisplay[9] = 6;
  r.LeaderBoardSubList[10] = 11;
  r.LeaderBoardColumns[4][10] = 301;
  CustomBoardsModel m(r, *f.league);
  m.Load();
  EXPECT_EQ(m.ShownSubList(), 1);
  EXPECT_EQ(m.ShownMainList(), 1);
  EXPECT_EQ(m.ShownMainDisplay(), 1);
  m.SelectBoard(9);
  EXPECT_EQ(m.ShownSubList(), 0);
  EXPECT_EQ(m.GridCell(2, 1), "");
  EXPECT_EQ(r.LeaderBoardColumns[4][10], 0);
}

TEST(CustomBoardRules, EditingClearingAndRenaming) {
  Fixture f;
  SettingsRecord r;
  r.LeaderBoardNumber = 8;
  r.LeaderBoardNames[8] = "Custom";
  CustomBoardsModel m(r, *f.league);
  m.Load();
  EXPECT_EQ(m.FrameCaption(), "Current Leader Report:Custom");

  // Board 8: a left click enters the key statistic, "Delete" or a right click empties the cell.
  m.SetKeyCategory(22);
  EXPECT_EQ(m.GridPress(2, 3, GridButton::Left), BoardEdit::Changed);
  EXPECT_EQ(r.LeaderBoardColumn(8, 6), 22);
  EXPECT_EQ(m.GridCell(2, 3), "Points");
  m.SetKeyCategory(45);
  EXPECT_EQ(m.GridPress(15, 1, GridButton::Left), BoardEdit::Changed);
  EXPECT_EQ(r.LeaderBoardColumn(8, 43), 45);
  EXPECT_EQ(m.GridPress(15, 1, GridButton::Other), BoardEdit::Ignored);
  EXPECT_EQ(r.LeaderBoardColumn(8, 43), 45);
  EXPECT_EQ(m.GridPress(15, 1, GridButton::Right), BoardEdit::Changed);
  EXPECT_EQ(r.LeaderBoardColumn(8, 43), 0);
  m.SetKeyCategory(0);
  EXPECT_EQ(m.GridPress(2, 3, GridButton::Left), BoardEdit::Changed);
  EXPECT_EQ(r.LeaderBoardColumn(8, 6), 0);
  r.LeaderBoardColumn(8, 1) = 3;
  EXPECT_EQ(m.ClearGrid(), BoardEdit::Changed);
  EXPECT_EQ(r.LeaderBoardColumn(8, 1), 0);

  // Board 7 refuses every change.
  m.SelectBoard(6);
  EXPECT_EQ(m.CurrentBoard(), 7);
  r.LeaderBoardColumn(7, 1) = 140;
  m.SetKeyCategory(22);
  EXPECT_FALSE(m.MayEdit());
  EXPECT_EQ(m.GridPress(1, 1, GridButton::Left), BoardEdit::Refused);
  EXPECT_EQ(m.GridPress(1, 1, GridButton::Right), BoardEdit::Refused);
  EXPECT_EQ(m.ClearGrid(), BoardEdit::Refused);
  EXPECT_EQ(r.LeaderBoardColumn(7, 1), 140);

  // Renaming board 50 keeps it selected; a long name is cut at 20 characters.
  m.SelectBoard(49);
  m.Rename("A very long leader board name");
  EXPECT_EQ(m.CurrentBoard(), 50);
  EXPECT_EQ(r.LeaderBoardNumber, 50);
  EXPECT_EQ(r.LeaderBoardNames[50], "A very long leader b");
  EXPECT_EQ(m.BoardListEntries()[49], "50 A very long leader b");
  EXPECT_EQ(m.BareBoardNames()[49], "A very long leader b");
  m.Rename("Mine");
  EXPECT_EQ(m.BoardListEntries()[49], "50 Mine                ");
  EXPECT_EQ(m.FrameCaption(), "Current Leader Report:Mine");
}

TEST(CustomBoardRules, ListsTeamsAndTheKeyList) {
  Fixture f;
  f.league->RulesRecord.DivisionNames[0] = "Atlantic       ";
  SettingsRecord r;
  CustomBoardsModel m(r, *f.league);
  m.Load();
  const auto teams = m.TeamListEntries();
  ASSERT_EQ(teams.size(), 37u);
  EXPECT_EQ(teams[0], "All Teams");
  EXPECT_EQ(teams[1], "Atlantic");
  EXPECT_EQ(teams[2], "");
  // "All Teams": slots 1..720, never the free agents; a division: its own slots.
  EXPECT_EQ(m.TeamsIncluded()[720], 1);
  EXPECT_EQ(m.TeamsIncluded()[999], 0);
  m.SelectTeams(2);
  EXPECT_EQ(r.LeaderBoardTeam, 2);
  EXPECT_EQ(m.TeamsIncluded()[2], 1);
  EXPECT_EQ(m.TeamsIncluded()[13], 1);
  EXPECT_EQ(m.TeamsIncluded()[1], 0);
  // Slots past 432 belong to divisions by eights.
  const BoardTeams late = TeamsOfEntry(1, [] {
    League l;
    for (int t = 1; t <= 720; ++t) l.Structure.TeamDivisions[static_cast<std::size_t>(t)] = static_cast<std::int16_t>(t <= 432 ? (t + 11) / 12 : (t - 433) / 8 + 1);
    return l;
  }());
  EXPECT_EQ(late[433], 1);
  EXPECT_EQ(late[440], 1);
  EXPECT_EQ(late[441], 0);
  EXPECT_EQ(late[13], 0);

  const auto keys = KeyListEntries();
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys[0].Name, "Delete");
  EXPECT_EQ(keys[0].Category, 0);
  EXPECT_EQ(keys[1].Name, "Games Played");
  bool doubleDouble = false, rating = false, triple = false;
  for (const KeyEntry& k : keys) {
    doubleDouble |= k.Category == 250;
    rating |= k.Category >= 200 && k.Category <= 213;
    triple |= k.Name == "Triple-Double";
    EXPECT_FALSE(k.Name.empty());
  }
  EXPECT_FALSE(doubleDouble);
  EXPECT_FALSE(rating);
  EXPECT_TRUE(triple);
  EXPECT_EQ(keys.back().Name, "Player Efficiency Rating");
}

// ---- the ranking ----

TEST(CustomLeaderRanking, AValueEqualToTheLastPlaceStaysOutAndTiesKeepListOrder) {
  LeaderRanking list(4);
  list.Insert(1, 5);
  list.Insert(2, 3);
  list.Insert(3, 3);
  list.Insert(4, 4);
  list.Insert(5, 0);
  list.Insert(6, -2);
  // 5, 4, then the two threes in the order they came.
  EXPECT_EQ(list.At(1).Index, 1);
  EXPECT_EQ(list.At(2).Index, 4);
  EXPECT_EQ(list.At(3).Index, 2);
  EXPECT_EQ(list.At(4).Index, 3);
  list.Insert(7, 3);  // equal to the full list's last place
  EXPECT_EQ(list.At(4).Index, 3);
  list.Insert(8, 3.5);
  EXPECT_EQ(list.At(3).Index, 8);
  EXPECT_EQ(list.At(4).Index, 2);
  LeaderRanking none(0);
  none.Insert(1, 9);
  EXPECT_EQ(none.Length(), 0);
}

TEST(CustomLeaderRanking, PrimaryListTakesSeventyPercentOfTheTeamGames) {
  Fixture f;
  f.league->TeamTable[2].Wins = 4, f.league->TeamTable[2].Losses = 5;  // NYK: Tm = 10, 7 games exactly
  auto add = [&f](int team, const char* name, int g, int ftm, int line = 2) {
    PlayerRecord& p = f.Add(team, name, g, line);
    Line(p, line).FreeThrowsMade = static_cast<std::int16_t>(ftm);
  };
  add(1, "Eight", 8, 80);    // 1: BOS, Tm = 11: 7.7 games needed
  add(1, "Seven", 7, 140);   // 2: out
  add(2, "Seven", 7, 70);    // 3: exactly 0.7 x Tm, the same 10.0 as player 1
  add(2, "Six", 6, 120);     // 4: out
  add(13, "Once", 1, 5);     // 5: SEA has played no game: Tm = 1
  add(999, "Free", 20, 400); // never: free agents take no part
  add(1001, "Gone", 20, 400);
  const LeaderRanking list = BuildMain(1, 5, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league);
  EXPECT_EQ(list.At(1).Index, 1);
  EXPECT_DOUBLE_EQ(list.At(1).Value, 10);
  EXPECT_EQ(list.At(2).Index, 3);
  EXPECT_EQ(list.At(3).Index, 5);
  EXPECT_EQ(list.At(4).Index, 0);

  // The real line: 82 x 0.85 + 1 = 70.7 team games for a pro, 30 for a college team.
  Fixture g;
  auto real = [&g](int team, const char* name, int games) {
    PlayerRecord& p = g.Add(team, name, games, 1);
    p.Stats[0].Assists = static_cast<std::int16_t>(2 * games);
  };
  real(1, "Fifty", 50);      // 1: 49.49 needed
  real(1, "FortyNine", 49);  // 2: out
  real(3, "TwentyOne", 21);  // 3: exactly 0.7 x 30
  real(3, "Twenty", 20);     // 4: out
  EXPECT_DOUBLE_EQ(PrimaryTeamGames(g.players[0], 1, *g.league), 82 * 0.85 + 1);
  EXPECT_DOUBLE_EQ(PrimaryTeamGames(g.players[2], 1, *g.league), 30);
  const LeaderRanking assists = BuildMain(3, 5, 1, TeamsOfEntry(0, *g.league), g.All(), *g.league);
  EXPECT_EQ(assists.At(1).Index, 1);
  EXPECT_EQ(assists.At(2).Index, 3);
  EXPECT_EQ(assists.At(3).Index, 0);
}

TEST(CustomLeaderRanking, SecondaryListsByColumnForTheChosenTeams) {
  Fixture f;
  f.Add(1, "A", 10).Stats[1].Assists = 30;
  f.Add(2, "B", 10).Stats[1].Assists = 50;
  f.Add(1, "C", 10).Stats[1].Assists = 30;
  PlayerRecord& old = f.Add(1, "Old", 10);
  old.Stats[1].Assists = 90, old.SeasonYear = 2051;
  LeaderBoardDefinition board;
  board.Columns[1] = 16, board.Columns[5] = 3;
  const auto lists = BuildSubs(board, 5, 2, TeamsOfEntry(1, *f.league), f.All(), *f.league);
  ASSERT_EQ(lists.size(), 46u);
  EXPECT_EQ(lists[1].At(1).Index, 1);
  EXPECT_EQ(lists[1].At(2).Index, 3);
  EXPECT_EQ(lists[1].At(3).Index, 0);
  EXPECT_EQ(lists[5].At(1).Value, 300);
  EXPECT_EQ(lists[2].Length(), 0);
}

// ---- the report ----

namespace {

// Six players of the replay season for the golden reports.
Fixture ReportFixture() {
  Fixture f;
  auto add = [&f](int team, const char* name, int g, int fgm, int ftm, int fta, int reb, int ast) {
    PlayerRecord& p = f.Add(team, name, g);
    StatLine& s = p.Stats[1];
    s.FieldGoalsMade = static_cast<std::int16_t>(fgm), s.FieldGoalsAttempted = static_cast<std::int16_t>(2 * fgm + 7);
    s.FreeThrowsMade = static_cast<std::int16_t>(ftm), s.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
    s.Rebounds = static_cast<std::int16_t>(reb), s.OffensiveRebounds = static_cast<std::int16_t>(reb / 3);
    s.Assists = static_cast<std::int16_t>(ast);
  };
  add(1, "Abernathy-Longname", 10, 92, 40, 50, 81, 12);
  add(1, "Baker", 9, 70, 24, 24, 40, 61);
  add(2, "Carter", 10, 101, 16, 20, 102, 25);
  add(2, "Dunn", 8, 30, 8, 10, 20, 70);
  add(13, "Ellis", 1, 9, 4, 4, 9, 2);
  add(2, "Fox", 4, 30, 20, 25, 12, 4);  // too few games for the primary list
  return f;
}

}  // namespace

TEST(CustomLeaderReport, ScoringAverageWithSectionsGolden) {
  const Fixture f = ReportFixture();
  LeaderBoardDefinition board;
  board.MainDisplay = 1, board.MainList = 1, board.SubList = 1;
  // Section 1 full; section 2 empty; section 3 without its third column; section 4 one
  // column in the middle.
  board.Columns[1] = 45, board.Columns[2] = 12, board.Columns[3] = 16;
  board.Columns[7] = 40, board.Columns[8] = 6;
  board.Columns[11] = 13;
  const auto lines = CustomLeaderReportLines(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league);
  ExpectGolden("custom_leaders_scoring", lines);
  // The free throw ratios: Baker's 24 of 24 and Carter's 16 of 20.
  bool one = false, eighty = false;
  for (const std::string& l : lines) {
    one |= l.find("Baker        BOS  1.000") != std::string::npos;
    eighty |= l.find("Carter       NYK  .800") != std::string::npos;
  }
  EXPECT_TRUE(one);
  EXPECT_TRUE(eighty);
  // A section whose third column is empty leaves its rows' lines open: its last row runs
  // straight into the next section's heading, with no empty line between.
  const std::string nextHeading = std::string(31, ' ') + "Total Rebounds";
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with(nextHeading)) ++at;
  ASSERT_LT(at, lines.size());
  EXPECT_TRUE(lines[at - 1].starts_with(" 5 ")) << lines[at - 1];
}

TEST(CustomLeaderReport, OtherPrimaryListsAndNoneGolden) {
  const Fixture f = ReportFixture();
  LeaderBoardDefinition board;
  board.MainDisplay = 2, board.MainList = 2, board.SubList = 0;
  board.Columns[1] = 22;
  std::vector<std::string> all;
  for (int display : {2, 3, 5}) {
    board.MainDisplay = display;
    for (const std::string& l : CustomLeaderReportLines(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league))
      all.push_back(l);
  }
  // A primary length of "None": only the heading.
  board.MainDisplay = 1, board.MainList = 0;
  for (const std::string& l : CustomLeaderReportLines(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league))
    all.push_back(l);
  ExpectGolden("custom_leaders_primaries_none", all);
  // A primary statistic of "None" and no secondary lists: the title and an empty line.
  board.MainDisplay = 0;
  EXPECT_EQ(CustomLeaderReportLines(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league),
            (std::vector<std::string>{"   Zandor! PC Basketball Leader Boards", ""}));
}

TEST(CustomLeaderReport, SectionsForPagesBuiltFromThem) {
  const Fixture f = ReportFixture();
  LeaderBoardDefinition board;
  board.SubList = 0;
  board.Columns[4] = 16;
  // "None" as the secondary length: the section's heading and no rows.
  EXPECT_EQ(BuildLeaderBoardSections(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league),
            (std::vector<std::string>{"", FixedText("   Assists", 60)}));
  board.SubList = 1;
  const auto lines = BuildLeaderBoardSections(board, 2, TeamsOfEntry(0, *f.league), f.All(), *f.league);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], " 1 Dunn         NYK     70 ");
  EXPECT_EQ(lines[6], " 5 Fox          NYK      4 ");
}

TEST(CustomLeaderReport, RealStatisticsRefusedForBoardsFiveToSeven) {
  Fixture f;
  Session s;
  s.league.LeagueFolder = "/nonexistent-h-custom/";
  for (int board : {5, 6, 7}) {
    s.settings.SettingsRecord.LeaderBoardNumber = static_cast<std::uint8_t>(board);
    s.settings.SettingsRecord.LeaderStatSet = 1;
    CustomBoardsModel m(s.settings.SettingsRecord, s.league);
    m.Load();
    EXPECT_TRUE(m.ReportRefused());
    const CustomReportOutcome out = WriteCustomLeaderReport(s, m, {});
    EXPECT_FALSE(out.Written);
    EXPECT_EQ(out.Message, "This report is not available for real statistics");
    m.SelectStatLine(1);
    EXPECT_FALSE(m.ReportRefused());
  }
  s.settings.SettingsRecord.LeaderBoardNumber = 4;
  CustomBoardsModel m(s.settings.SettingsRecord, s.league);
  m.Load();
  EXPECT_FALSE(m.ReportRefused());
}
