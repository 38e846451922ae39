// The front page's League Analysis view: the heading and "No Games Played", the per-game
// averages of the league's teams, its shooting (road and home from the players on its
// rosters) and its game results with the margin ranges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/LeaderPanel.h"
#include "core/app/LeaderPanelKit.h"
#include "data/League.h"
#include "data/NumText.h"

using namespace zo;

namespace {

struct Analysis {
  std::unique_ptr<League> league = std::make_unique<League>();
  Analysis() {
    league->RulesRecord.LeagueName = FixedText("  Valley ", 30);
    league->ScoresTable.resize(1);
    league->PlayerDatabase.resize(1);
  }
  TeamRecord& Team(int t, int wins, int losses, int fgm, int threes, int ftm) {
    TeamRecord& r = league->TeamTable[static_cast<std::size_t>(t)];
    r.InLeague = 1;
    r.Wins = static_cast<std::int16_t>(wins);
    r.Losses = static_cast<std::int16_t>(losses);
    r.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(fgm);
    r.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(2 * fgm);
    r.Stats[0].ThreesMade = static_cast<std::int16_t>(threes);
    r.Stats[0].ThreesAttempted = static_cast<std::int16_t>(3 * threes);
    r.Stats[0].FreeThrowsMade = static_cast<std::int16_t>(ftm);
    r.Stats[0].FreeThrowsAttempted = static_cast<std::int16_t>(ftm + 5);
    return r;
  }
  void Game(int visitorPoints, int homePoints) {
    ScheduleGameRecord g;
    g.Teams = {1, 2};
    g.Scores = {static_cast<std::int16_t>(visitorPoints), static_cast<std::int16_t>(homePoints)};
    league->ScoresTable.push_back(g);
    league->ScoresCount = static_cast<int>(league->ScoresTable.size()) - 1;
  }
  // A player on `team`'s roster slot `slot` whose record names `playsFor`.
  void Player(int team, int slot, int playsFor, int roadMade, int roadTried, int homeMade, int homeTried) {
    PlayerRecord p;
    p.TeamNumber = static_cast<std::int16_t>(playsFor);
    p.RoadStats[1].FieldGoalsMade = static_cast<std::int16_t>(roadMade);
    p.RoadStats[1].FieldGoalsAttempted = static_cast<std::int16_t>(roadTried);
    p.HomeStats[1].FieldGoalsMade = static_cast<std::int16_t>(homeMade);
    p.HomeStats[1].FieldGoalsAttempted = static_cast<std::int16_t>(homeTried);
    league->PlayerDatabase.push_back(p);
    league->TeamTable[static_cast<std::size_t>(team)].Roster[static_cast<std::size_t>(slot - 1)] =
        static_cast<std::int16_t>(league->PlayerDatabase.size() - 1);
  }
  LeaderPanelModel View() const { return DisplayLeagueAnalysis(*league, {}); }
};

// The value beside the caption cell `caption`.
std::string ValueOf(const LeaderPanelModel& m, const std::string& caption) {
  for (int i = 1; i < m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return m.Cell(i + 1).Caption;
  ADD_FAILURE() << "no row " << caption;
  return {};
}

}  // namespace

TEST(LeagueAnalysis, NoGamesPlayedShowsTheHeadingAndOneCell) {
  Analysis a;
  a.Team(1, 0, 0, 0, 0, 0);
  const LeaderPanelModel m = a.View();
  EXPECT_EQ(DumpLeaderPanel(m),
            "  1 [Valley League Analysis] L45.0 T45.0 W8790.0 a2 b bg000000 fgFFFFFF\n"
            "  2 [No Games Played] L45.0 T382.0 W1776.0 a2 b bgFFFFFF fg000000\n");
  a.league->RulesRecord.LeagueName.clear();
  EXPECT_EQ(a.View().Cell(1).Caption, " League Analysis");
}

TEST(LeagueAnalysis, TwoTeamsAndOneGame) {
  Analysis a;
  a.Team(1, 1, 0, 40, 5, 15);  // 100 points
  a.Team(2, 0, 1, 35, 4, 16);  // 90
  a.Game(90, 100);
  a.Player(1, 1, 1, 4, 10, 6, 10);
  a.Player(1, 2, 2, 9, 10, 9, 10);  // on team 1's roster but playing for team 2: not counted
  a.Player(2, 1, 2, 2, 10, 0, 0);
  a.league->TeamTable[3] = a.league->TeamTable[1];  // a slot not in use counts nothing
  a.league->TeamTable[3].InLeague = 0;
  const LeaderPanelModel m = a.View();
  test::ExpectGolden("league_analysis_two_teams", DumpLeaderPanel(m));
  EXPECT_EQ(ValueOf(m, " Points"), "95.0 ");
  EXPECT_EQ(ValueOf(m, " Field Goals Made"), "37.5 ");
  // Rows under the heading at 382, 605, 828: the title, then the rows.
  EXPECT_EQ(m.Cell(2).Caption, "Per Game");
  EXPECT_EQ(m.Cell(2).Top, 382);
  EXPECT_FALSE(m.Cell(2).Bold);
  EXPECT_EQ(m.Cell(3).Top, 605);
  EXPECT_EQ(m.Cell(5).Top, 828);
  EXPECT_EQ(m.Cell(4).Left, 45 + static_cast<float>(0.17 * 8880) - 7);
  EXPECT_EQ(m.Cell(31).Caption, "Shooting");
  EXPECT_EQ(m.Cell(31).Left, 2220);
  EXPECT_EQ(m.Cell(31).Top, 382);
  EXPECT_EQ(m.Cell(44).Caption, "Game Results");
  EXPECT_EQ(m.Cell(44).Left, 4413);
  EXPECT_EQ(m.Cell(44).Top, 382);
  EXPECT_EQ(m.CellCount(), 64);
  EXPECT_EQ(ValueOf(m, " Field Goals"), ".500 ");
  EXPECT_EQ(ValueOf(m, " Two Pointers"), Format(66.0 / 123, "#.000") + " ");
  EXPECT_EQ(ValueOf(m, " Road"), ".300 ") << "6 of 20 from the players who play for their roster's team";
  EXPECT_EQ(ValueOf(m, " Home"), ".600 ");
  EXPECT_EQ(ValueOf(m, " Home Winning%"), "1.000 ");
  EXPECT_EQ(ValueOf(m, " Road Margin"), ".0 ");
}

TEST(LeagueAnalysis, GameResultsAndMarginRanges) {
  struct Case {
    std::vector<std::pair<int, int>> games;  // visitor, home
    std::vector<std::pair<std::string, std::string>> rows;
  };
  const Case cases[] = {
      {{{90, 100}, {99, 95}, {80, 112}},
       {{" Home Winning%", ".667 "}, {" Winning Margin", "15.3 "}, {" Home Margin", "21.0 "}, {" Road Margin", "4.0 "},
        {" Winning Margin: 1-3", "% "}, {" Winning Margin: 4-6", "33% "}, {" Winning Margin: 7-9", "% "},
        {" Winning Margin: 10-19", "33% "}, {" Winning Margin: 20-29", "% "}, {" Winning Margin: 30+", "33% "}}},
      // A tie: no home win, in the road margin's divisor and in "30+".
      {{{100, 100}, {90, 93}},
       {{" Home Winning%", ".500 "}, {" Winning Margin", "1.5 "}, {" Home Margin", "3.0 "}, {" Road Margin", ".0 "},
        {" Winning Margin: 1-3", "50% "}, {" Winning Margin: 30+", "50% "}}},
      // The ranges' edges: 1, 3, 4, 9, 10, 19, 20, 29, 30.
      {{{1, 0}, {1, 0}, {3, 0}, {4, 0}, {9, 0}, {10, 0}, {19, 0}, {20, 0}, {29, 0}, {30, 0}},
       {{" Home Winning%", ".000 "}, {" Home Margin", ".0 "}, {" Road Margin", "12.6 "},
        {" Winning Margin: 1-3", "30% "}, {" Winning Margin: 4-6", "10% "}, {" Winning Margin: 7-9", "10% "},
        {" Winning Margin: 10-19", "20% "}, {" Winning Margin: 20-29", "20% "}, {" Winning Margin: 30+", "10% "}}},
  };
  for (const Case& c : cases) {
    Analysis a;
    a.Team(1, 1, 1, 10, 0, 0);
    a.Team(2, 1, 1, 10, 0, 0);
    for (const auto& [v, h] : c.games) a.Game(v, h);
    const LeaderPanelModel m = a.View();
    SCOPED_TRACE(std::to_string(c.games.size()) + " games");
    for (const auto& [caption, value] : c.rows) EXPECT_EQ(ValueOf(m, caption), value) << caption;
    EXPECT_EQ(ValueOf(m, " Three Pointers"), ".000 ") << "no three tried";
  }
}

TEST(LeagueAnalysis, ResultsWhileNoTeamShowsAGameGiveZeros) {
  Analysis a;
  a.Team(1, 0, 0, 10, 0, 0);
  a.Game(80, 70);
  const LeaderPanelModel m = a.View();
  EXPECT_EQ(ValueOf(m, " Points"), "0.0 ");
  EXPECT_EQ(ValueOf(m, " Personal Fouls"), "0.0 ");
}
