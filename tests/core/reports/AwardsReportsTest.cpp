// The all-star teams and MVP standings over players built in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/EraTable.h"
#include "data/League.h"
#include "reports/league/LeagueRankings.h"

using namespace zo;

namespace {

// Entry 0 of the database is a placeholder, so the first player added is number 1 and a
// candidate's player number of 0 can mean an empty place. The team's 5-5 record leaves scores
// unscaled, and tests that need another record overwrite it.
struct Players {
  League league;
  Players() {
    league.PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    league.PlayerDatabase.assign(1, PlayerRecord{});
    TeamRecord& t = league.TeamTable[1];
    t.InLeague = 1;
    t.Abbreviation = "BOS";
    t.Wins = 5;
    t.Losses = 5;
  }
  // The reference points into a vector that the next call may reallocate, so finish changing a
  // player before adding another.
  PlayerRecord& Add(const std::string& last, int position, int fieldGoals, int team = 1) {
    PlayerRecord p;
    // The blanks around the first name are deliberate: the report lines expect "Al Better" with
    // the name trimmed.
    p.FirstName = " Al ";
    p.LastName = last;
    p.TeamNumber = static_cast<std::int16_t>(team);
    p.PrimaryPosition = static_cast<std::uint8_t>(position);
    p.DefenseOutsideRating = 5;
    // Made equals attempted, so no missed shots lower the score and each basket is worth its 2
    // points: 10 baskets give 20.
    p.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(fieldGoals);
    p.Stats[1].FieldGoalsAttempted = static_cast<std::int16_t>(fieldGoals);
    league.PlayerDatabase.push_back(p);
    league.PlayerCount = static_cast<int>(league.PlayerDatabase.size()) - 1;
    return league.PlayerDatabase.back();
  }
};

TEST(AllStars, CandidatesScoresAndTeams) {
  Players p;
  p.Add("Guard", 1, 10);                       // 20 points: score 20
  p.Add("Better", 1, 20);                      // 40
  p.Add("Equal", 1, 10);                       // 20 again: the exchange sort's place
  p.Add("Free agent", 2, 50, 999);             // never a candidate
  p.Add("No position", 0, 50);                 // never a candidate
  p.Add("Damaged", 3, 3001);                   // out of bounds
  p.Add("Fouler", 4, 0).Stats[1].PersonalFouls = 10;  // below 0: never enters
  p.Add("Defender", 5, 10).DefenseOutsideRating = 10;  // 20 x 1.04 = 20.8, rounded 21
  const AllStarResult r = RankAllStars(p.league, {});
  const auto& guards = r.AllStarCandidates[1];
  EXPECT_EQ(guards[0].player, 2);
  EXPECT_EQ(guards[0].score, 40);
  EXPECT_EQ(guards[1].player, 1);
  // Players 1 and 3 both score 20, and the one added first stays ahead.
  EXPECT_EQ(guards[2].player, 3);
  EXPECT_EQ(guards[0].text, "Al Better - BOS");
  EXPECT_TRUE(r.AllStarCandidates[2][0].text.empty());
  EXPECT_TRUE(r.AllStarCandidates[3][0].text.empty());
  EXPECT_TRUE(r.AllStarCandidates[4][0].text.empty());
  EXPECT_EQ(r.AllStarCandidates[5][0].score, 21);
  // A team takes seven lines: its heading, five positions and an empty line. A position without a
  // candidate keeps its abbreviation, and the runner-up among the guards moves to the second team.
  const std::vector<std::string> expected = {
      "   All-Star Teams", "   First Team", "PG Al Better - BOS", "SG ", "SF ", "PF ", " C Al Defender - BOS", "",
      "   Second Team",    "PG Al Guard - BOS", "SG ", "SF ", "PF ", " C ", "",
  };
  ASSERT_GE(r.lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(r.lines.begin(), r.lines.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(r.lines.size(), 1u + 5 * 7);
  // The two options remove different parts. QuietReport drops the title and ComputeOnly drops the
  // teams, so only both together leave no lines at all.
  EXPECT_EQ(RankAllStars(p.league, {.QuietReport = true}).lines.front(), "   First Team");
  EXPECT_EQ(RankAllStars(p.league, {.ComputeOnly = true}).lines, std::vector<std::string>{"   All-Star Teams"});
  EXPECT_TRUE(RankAllStars(p.league, {.ComputeOnly = true, .QuietReport = true}).lines.empty());
}

// Fifty baskets make 100 points, so the expected score reads directly as a percentage. Each tenth
// of winning share above or below .500 moves it by 5, so 8-2 gives 115 and 2-8 gives 85. A team
// without games counts as even.
TEST(AllStars, TeamWinningShareScalesTheScore) {
  struct Case {
    int wins, losses;
    double score;
  } cases[] = {{8, 2, 115}, {7, 3, 110}, {6, 4, 105}, {5, 5, 100}, {0, 0, 100}, {4, 6, 95}, {3, 7, 90}, {2, 8, 85}};
  for (const Case& c : cases) {
    Players p;
    p.league.TeamTable[1].Wins = static_cast<std::int16_t>(c.wins);
    p.league.TeamTable[1].Losses = static_cast<std::int16_t>(c.losses);
    p.Add("A", 2, 50);
    EXPECT_EQ(RankAllStars(p.league, {}).AllStarCandidates[2][0].score, c.score) << c.wins << "-" << c.losses;
  }
}

TEST(Mvp, PlayingTimeCutsAndTheirEdges) {
  Players p;
  const int season = EraRow(p.league.ProEraTable, 2020).Games;
  ASSERT_GT(season, 0);
  p.league.TeamTable[1].Wins = static_cast<std::int16_t>(season / 2);
  // Subtracting keeps the games played equal to the season even when its length is odd, so the
  // playing time cuts apply in full.
  p.league.TeamTable[1].Losses = static_cast<std::int16_t>(season - season / 2);
  auto player = [&](const std::string& name, int minutes) -> PlayerRecord& {
    PlayerRecord& pl = p.Add(name, 1, 480);
    pl.Stats[1].Minutes = static_cast<std::int16_t>(minutes);
    pl.SeasonYear = 2020;
    return pl;
  };
  player("Pro", 4800);      // no cut: 960 points per 100 48-minute games
  player("Short", 1250);    // 0.9 four times, 0.99 twenty-three times
  player("College", 1250).PlayerType = "C";  // f = 0.4: 200..1200 and 400..1400: 0.99 once
  const MvpResult r = RankMvpCandidates(p.league, {});
  std::map<int, double> score;
  for (const AwardCandidate& c : r.MvpCandidates)
    if (c.player) score[c.player] = c.score;
  const double pro = 960 / 100.0;
  EXPECT_NEAR(score[1], pro, 1e-9);
  const double shortBase = 960 / (1250 / 48.0);
  // 1250 minutes fall short of 1500, 2000, 2500 and 3000, each costing a factor of 0.9, and of the
  // 23 hundreds from 1300 to 3500, each costing 0.99. The college thresholds are 0.4 times these.
  EXPECT_NEAR(score[2], shortBase * std::pow(0.9, 4) * std::pow(0.99, 23), 1e-9);
  EXPECT_NEAR(score[3], shortBase * std::pow(0.99, 4), 1e-9);  // thresholds 1280, 1320, 1360, 1400
  EXPECT_EQ(r.lines.size(), 101u);
  // The scores come to about 35.4 for College, 19.2 for Short and 9.6 for Pro, so the cuts do not
  // outweigh the higher rate per 48 minutes.
  EXPECT_EQ(r.lines[1], "  1 PG Al College - BOS");  // per 48 minutes, the fewest minutes lead
  // All 100 ranks are printed after the title, and a rank without a candidate shows only its
  // number.
  EXPECT_EQ(r.lines[100], "100 ");
  EXPECT_EQ(RankMvpCandidates(p.league, {.ComputeOnly = true}).lines, std::vector<std::string>{"    MVP Award Standings"});
  // Here QuietReport empties the whole report, while for the all-star teams it removes only the
  // title.
  EXPECT_TRUE(RankMvpCandidates(p.league, {.QuietReport = true}).lines.empty());
}

// Players without a team and free agents are dropped, which leaves one candidate. His 20 points in
// 100 minutes give 20 / (100 / 48) = 9.6, with no cut although he played so little.
TEST(Mvp, ATeamWithoutGamesEndsAndOutsidersAreLeftOut) {
  Players p;
  p.league.TeamTable[1].Wins = 0;
  p.league.TeamTable[1].Losses = 0;
  p.Add("Idle", 0, 10).Stats[1].Minutes = 100;  // f = 0: no cuts; position 0 allowed
  p.Add("Free agent", 1, 50, 999);
  p.Add("No team", 1, 50, 0);
  const MvpResult r = RankMvpCandidates(p.league, {});
  EXPECT_EQ(r.MvpCandidates[0].player, 1);
  EXPECT_NEAR(r.MvpCandidates[0].score, 20 / (100 / 48.0), 1e-9);
  EXPECT_EQ(r.MvpCandidates[1].player, 0);
  // Position 0 has an empty abbreviation, and its two columns stay blank so that the names keep
  // their alignment.
  EXPECT_EQ(r.lines[1], "  1    Al Idle - BOS");
}

}  // namespace
