#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "session/FrontPageState.h"
#include "data/GridTable.h"
#include "season/Standings.h"
#include "data/League.h"
#include "data/NumText.h"

using namespace zo;

namespace {

struct Rec {
  int team;
  int w = 0, l = 0;      // replay season
  int rw = 0, rl = 0;    // real-life season
  int dw = 0, dl = 0;    // within the division
};

std::unique_ptr<League> LeagueOf(std::initializer_list<Rec> recs) {
  auto league = std::make_unique<League>();
  for (const auto& r : recs) {
    TeamRecord& t = league->TeamTable[static_cast<std::size_t>(r.team)];
    t.InLeague = 1;
    t.City = "City " + std::to_string(r.team);
    t.Wins = static_cast<std::int16_t>(r.w);
    t.Losses = static_cast<std::int16_t>(r.l);
    t.RealWins = static_cast<std::uint8_t>(r.rw);
    t.RealLosses = static_cast<std::uint8_t>(r.rl);
    t.DivisionWins = static_cast<std::uint8_t>(r.dw);
    t.DivisionLosses = static_cast<std::uint8_t>(r.dl);
  }
  league->RulesRecord.PeriodsPerGame = 4;
  return league;
}

std::vector<int> Order(const FrontPageState& news) {
  std::vector<int> teams;
  for (int r = 1; r < news.TeamGrid.Rows(); ++r) teams.push_back(std::stoi(news.TeamGrid.Text(r, 0)));
  return teams;
}

}  // namespace

TEST(Standings, ReplayOrderBreaksTiesOnWinsThenLossesThenTeamNumber) {
  // 7 and 3 share .750 (3 has more wins); 5 and 9 share .500 and 5 wins; 2 and 4 are winless.
  auto league = LeagueOf({{2, 0, 1}, {3, 6, 2}, {4, 0, 5}, {5, 5, 5}, {7, 3, 1}, {8, 1, 0}, {9, 5, 5}, {11}});
  league->ScoresCount = 10;
  auto news = std::make_unique<FrontPageState>();
  news->ReplayStandingsShown = 1;
  FillTeamGrid(*league, *news);
  EXPECT_EQ(Order(*news), (std::vector<int>{8, 3, 7, 5, 9, 11, 2, 4}));
  // Key 75000 + 6 wins, sort value Int(key x 10000 + 1000 - team).
  EXPECT_DOUBLE_EQ(news->TeamWinPcts[3], 75006);
  EXPECT_EQ(news->TeamGrid.Text(2, 2), std::to_string(750060000LL + 1000 - 3));
  EXPECT_DOUBLE_EQ(news->TeamWinPcts[4], -5);
  EXPECT_EQ(news->TeamGrid.Text(8, 2), std::to_string(-50000 + 1000 - 4));
}

TEST(Standings, RealLifeRecordsRankBeforeAnyGameAndOnRequest) {
  auto league = LeagueOf({{1, 9, 1, 40, 42}, {2, 1, 9, 41, 41}, {3, 0, 0, 41, 41}, {4}, {5}});
  auto news = std::make_unique<FrontPageState>();
  // Before any replay game: real-life records, equal percentages by real wins, then team number.
  news->ReplayStandingsShown = 0;
  FillTeamGrid(*league, *news);
  EXPECT_EQ(Order(*news), (std::vector<int>{2, 3, 1, 4, 5}));
  // With replay standings shown the replay record decides.
  league->ScoresCount = 10;
  news->ReplayStandingsShown = 1;
  FillTeamGrid(*league, *news);
  EXPECT_EQ(Order(*news), (std::vector<int>{1, 2, 3, 4, 5}));
  // The user asked for real-life standings.
  news->ShowRealStandings = 1;
  FillTeamGrid(*league, *news);
  EXPECT_EQ(Order(*news), (std::vector<int>{2, 3, 1, 4, 5}));
}

TEST(Standings, ConferenceRecordModeRanksByTheDivisionRecord) {
  // Leagues of halves with division standings: 3-1 in the conference beats 2-1 overall leaders.
  auto league = LeagueOf({{1, 10, 2, 0, 0, 2, 1}, {2, 10, 12, 0, 0, 3, 1}, {3, 5, 0}, {4, 0, 3, 0, 0, 0, 2}});
  league->RulesRecord.StandingsMode = 1;
  league->RulesRecord.PeriodsPerGame = 2;
  league->ScoresCount = 5;
  auto news = std::make_unique<FrontPageState>();
  news->ReplayStandingsShown = 1;
  FillTeamGrid(*league, *news);
  // Team 3 has no conference games: key 0 ranks it by team number above the winless team 4.
  EXPECT_EQ(Order(*news), (std::vector<int>{2, 1, 3, 4}));
  EXPECT_DOUBLE_EQ(news->TeamWinPcts[2], 75003);
  EXPECT_DOUBLE_EQ(news->TeamWinPcts[4], -2);
}

TEST(Standings, TeamColumnsDivideByGamesAndLeaveUnrankedPowerEmpty) {
  auto league = LeagueOf({{1, 3, 1}, {2}});
  league->ScoresCount = 4;
  TeamRecord& t = league->TeamTable[1];
  t.City = "Boston              ";
  t.Stats[0].FieldGoalsAttempted = 80;
  t.Stats[0].FieldGoalsMade = 40;
  t.Stats[0].ThreesMade = 10;
  t.Stats[0].FreeThrowsMade = 12;
  t.Stats[0].Rebounds = 150;
  t.TeamRebounds = 10;
  t.Stats[1].FieldGoalsMade = 30;
  auto news = std::make_unique<FrontPageState>();
  news->ReplayStandingsShown = 1;
  news->PowerRankTeams = {1};
  news->PowerRankValues = {86.25};
  FillTeamGrid(*league, *news);
  const GridTable& g = news->TeamGrid;
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.Text(0, 2), "PCT");
  EXPECT_EQ(g.Text(1, 1), "Boston");
  EXPECT_EQ(g.Text(1, 3), "25.5");   // 102 points in 4 games
  EXPECT_EQ(g.Text(1, 4), "15.0");
  EXPECT_EQ(g.Text(1, 5), "86.3");
  EXPECT_EQ(g.Text(1, 6), ".500");
  EXPECT_EQ(g.Text(1, 7), ".000");   // no three-point attempts
  EXPECT_EQ(g.Text(1, 9), "40.0");   // team rebounds count
  EXPECT_EQ(g.Text(1, 14), "");
  // A team without games divides by 1 and is not ranked.
  EXPECT_EQ(g.Text(2, 3), "0.0");
  EXPECT_EQ(g.Text(2, 5), "");
  EXPECT_EQ(g.Text(2, 6), ".000");
}

TEST(GridTable, NumericSortKeepsTheHeadingAndOrderOfEqualRows) {
  GridTable g;
  g.Reset(1, 2);
  g.SetText(0, 0, "KEY");
  for (auto [key, tag] : {std::pair{"5", "a"}, {"-3", "b"}, {"10", "c"}, {"5", "d"}, {"x", "e"}}) {
    int r = g.AddRow();
    g.SetText(r, 0, key);
    g.SetText(r, 1, tag);
  }
  g.SortNumeric(0, true);
  std::string tags;
  for (int r = 1; r < g.Rows(); ++r) tags += g.Text(r, 1);
  EXPECT_EQ(g.Text(0, 0), "KEY");
  EXPECT_EQ(tags, "cadeb");  // "x" counts as 0, numbers compare as numbers (10 above 5)
  EXPECT_EQ(g.Text(99, 0), "");
}
