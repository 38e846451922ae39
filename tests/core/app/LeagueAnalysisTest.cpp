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

// A small league built by hand. Team totals, game scores and players are set separately and need
// not agree, so a test can give each part of the view its own numbers.
struct Analysis {
  std::unique_ptr<League> league = std::make_unique<League>();
  Analysis() {
    // The stored name is padded on both sides; the heading must show it trimmed, as "Valley League
    // Analysis".
    league->RulesRecord.LeagueName = FixedText("  Valley ", 30);
    league->RulesRecord.PeriodsPerGame = 4;
    league->RulesRecord.MinutesPerPeriod = 12;
    league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    // Entry 0 of the scores and of the players is a placeholder, so real entries count from 1 and
    // ScoresCount is the number of the last one.
    league->ScoresTable.resize(1);
    league->PlayerDatabase.resize(1);
  }
  // The attempts follow from the makes: twice the field goals, three times the threes, five more
  // than the free throws. A team with field goals therefore shoots .500, and its points are 2 x
  // field goals + threes + free throws.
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
    // The visitor is team 1 and the home side team 2 in each game added here.
    g.Teams = {1, 2};
    g.Scores = {static_cast<std::int16_t>(visitorPoints), static_cast<std::int16_t>(homePoints)};
    league->ScoresTable.push_back(g);
    league->ScoresCount = static_cast<int>(league->ScoresTable.size()) - 1;
  }
  // A player on `team`'s roster slot `slot` whose record names `playsFor`.
  void Player(int team, int slot, int playsFor, int roadMade, int roadTried, int homeMade, int homeTried) {
    PlayerRecord p;
    // The team in the record may differ from the roster that lists the player, which lets a test
    // build a player who must not be counted.
    p.TeamNumber = static_cast<std::int16_t>(playsFor);
    p.RoadStats[1].FieldGoalsMade = static_cast<std::int16_t>(roadMade);
    p.RoadStats[1].FieldGoalsAttempted = static_cast<std::int16_t>(roadTried);
    p.HomeStats[1].FieldGoalsMade = static_cast<std::int16_t>(homeMade);
    p.HomeStats[1].FieldGoalsAttempted = static_cast<std::int16_t>(homeTried);
    league->PlayerDatabase.push_back(p);
    // Slots are counted from 1 while the array starts at 0. The entry is the player's record
    // number.
    league->TeamTable[static_cast<std::size_t>(team)].Roster[static_cast<std::size_t>(slot - 1)] =
        static_cast<std::int16_t>(league->PlayerDatabase.size() - 1);
  }
  LeaderPanelModel View() const { return DisplayLeagueAnalysis(*league, {}); }
};

// A counted player of the position tables.
PlayerRecord& Positioned(League& league, int team, int position, int minutes) {
  // Puts the player in the records only, on no roster, and moves PlayerCount to the last record,
  // because the position tables find their players through the records.
  PlayerRecord p;
  p.TeamNumber = static_cast<std::int16_t>(team);
  p.PrimaryPosition = static_cast<std::uint8_t>(position);
  p.Stats[1].Minutes = static_cast<std::int16_t>(minutes);
  league.PlayerDatabase.push_back(p);
  league.PlayerCount = static_cast<int>(league.PlayerDatabase.size()) - 1;
  // The reference points into the vector, and adding the next player may move the records. Finish
  // with one player before calling this again.
  return league.PlayerDatabase.back();
}

// The value beside the caption cell `caption`.
std::string ValueOf(const LeaderPanelModel& m, const std::string& caption) {
  // Stops one cell early so that the value cell beside the caption exists. The first match is
  // taken, so a caption used twice would give the upper row's value.
  for (int i = 1; i < m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return m.Cell(i + 1).Caption;
  ADD_FAILURE() << "no row " << caption;
  return {};
}

int FindCaption(const LeaderPanelModel& m, const std::string& caption) {
  for (int i = 1; i <= m.CellCount(); ++i)
    if (m.Cell(i).Caption == caption) return i;
  ADD_FAILURE() << "no cell " << caption;
  // The failure is recorded without ending the test, so a valid cell number is returned for the
  // caller to go on with.
  return 1;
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
  // The blank between name and heading stays when the name is empty.
  EXPECT_EQ(a.View().Cell(1).Caption, " League Analysis");
}

TEST(LeagueAnalysis, TwoTeamsAndOneGame) {
  Analysis a;
  a.Team(1, 1, 0, 40, 5, 15);  // 100 points
  a.Team(2, 0, 1, 35, 4, 16);  // 90
  a.Game(90, 100);
  a.Player(1, 1, 1, 4, 10, 6, 10);
  // Counting him would turn the road rate from 6 of 20 into 15 of 30, .500 instead of .300, so the
  // check below would notice.
  a.Player(1, 2, 2, 9, 10, 9, 10);  // on team 1's roster but playing for team 2: not counted
  a.Player(2, 1, 2, 2, 10, 0, 0);
  a.league->TeamTable[3] = a.league->TeamTable[1];  // a slot not in use counts nothing
  a.league->TeamTable[3].InLeague = 0;
  const LeaderPanelModel m = a.View();
  test::ExpectGolden("league_analysis_two_teams", DumpLeaderPanel(m));
  // (100 + 90) points over two team games. The two-pointers below are 75 - 9 = 66 made of 150 - 27
  // = 123 tried.
  EXPECT_EQ(ValueOf(m, " Points"), "95.0 ");
  EXPECT_EQ(ValueOf(m, " Field Goals Made"), "37.5 ");
  // Rows under the heading at 382, 605, 828: the title, then the rows.
  EXPECT_EQ(m.Cell(2).Caption, "Per Game");
  EXPECT_EQ(m.Cell(2).Top, 382);
  EXPECT_FALSE(m.Cell(2).Bold);
  EXPECT_EQ(m.Cell(3).Top, 605);
  EXPECT_EQ(m.Cell(5).Top, 828);
  EXPECT_EQ(m.Cell(4).Left, 45 + static_cast<float>(0.17 * 8880) - 7);
  // The heading, the "Per Game" title and 14 rows of two cells fill cells 1 to 30. Shooting takes
  // its title and six rows to cell 43, and Game Results its title and ten rows to cell 64.
  EXPECT_EQ(m.Cell(31).Caption, "Shooting");
  EXPECT_EQ(m.Cell(31).Left, 2220);
  EXPECT_EQ(m.Cell(31).Top, 382);
  EXPECT_EQ(m.Cell(44).Caption, "Game Results");
  EXPECT_EQ(m.Cell(44).Left, 4413);
  EXPECT_EQ(m.Cell(44).Top, 382);
  // From cell 65 on there are 140 cells, which is 20 rows of a caption, five positions and an
  // average.
  EXPECT_EQ(m.CellCount(), 204) << "the position tables follow";
  EXPECT_EQ(ValueOf(m, " Field Goals"), ".500 ");
  EXPECT_EQ(ValueOf(m, " Two Pointers"), Format(66.0 / 123, "#.000") + " ");
  EXPECT_EQ(ValueOf(m, " Road"), ".300 ") << "6 of 20 from the players who play for their roster's team";
  EXPECT_EQ(ValueOf(m, " Home"), ".600 ");
  EXPECT_EQ(ValueOf(m, " Home Winning%"), "1.000 ");
  // The road side won no game, so there is nothing to divide by and the margin shows as zero.
  EXPECT_EQ(ValueOf(m, " Road Margin"), ".0 ");
}

TEST(LeagueAnalysis, GameResultsAndMarginRanges) {
  struct Case {
    std::vector<std::pair<int, int>> games;  // visitor, home
    std::vector<std::pair<std::string, std::string>> rows;
  };
  // In the first case the margins are 10 and 32 for the home side and 4 for the road side: 46 / 3
  // = 15.3 overall, 42 / 2 = 21.0 at home. A range without games shows the bare "% " and not "0%
  // ". In the last case the road side wins all ten games by 126 points together, hence 12.6, and
  // the margins 1, 1 and 3 make up the 30% of the first range.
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
    // The teams' wins and losses stay the same in each case; the results must come from the scores
    // alone, even with ten games.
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
  // A score is on record while the team has neither wins nor losses. The tables are drawn all the
  // same, and the per-game rows must give zero instead of dividing by no games.
  a.Game(80, 70);
  const LeaderPanelModel m = a.View();
  EXPECT_EQ(ValueOf(m, " Points"), "0.0 ");
  EXPECT_EQ(ValueOf(m, " Personal Fouls"), "0.0 ");
}

TEST(LeagueAnalysis, ByPositionPerGameLengthAndPooledRates) {
  struct Case {
    int periods, minutesPerPeriod;
    const char* suffix;
    const char* points;  // 246 points in 480 minutes
    const char* rebounds;  // 50, pooled over the same minutes
  };
  // Per 48 minutes: 246 x 48 / 480 = 24.6 points and 50 x 48 / 480 = 5.0 rebounds. Per 40 minutes:
  // 20.5 and 4.17, shown as 4.2.
  for (const Case& c : {Case{4, 12, "/48", "24.6", "5.0"}, Case{2, 20, "/40", "20.5", "4.2"}}) {
    SCOPED_TRACE(c.suffix);
    Analysis a;
    a.league->RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    a.league->RulesRecord.MinutesPerPeriod = static_cast<std::uint8_t>(c.minutesPerPeriod);
    a.league->PositionAbbreviations = {"", "PG", "SG", "SF", "PF", "C"};
    a.Team(1, 1, 0, 10, 0, 0);
    // A played game is needed, or the view would not get as far as the position tables.
    a.Game(80, 90);
    // Position 1: 480 minutes, 88 twos (100 field goals less his line's 12 threes), 10 threes of
    // the play kind, 40 free throws: 246 points. 1 of 1 inside.
    PlayerRecord& guard = Positioned(*a.league, 5, 1, 480);  // slot 5 not in use: counts
    // The 12 threes here are taken off the field goals to get the twos, but the threes scored are
    // the 10 in the shot counts: 88 x 2 + 10 x 3 + 40 = 246.
    guard.Stats[1].FieldGoalsMade = 100, guard.Stats[1].ThreesMade = 12;
    guard.Stats[1].FieldGoalsAttempted = 200, guard.Stats[1].ThreesAttempted = 20;
    guard.Stats[1].FreeThrowsMade = 40;
    guard.ShotCounts[0][2 + 8] = 10;
    // A kind's tries are at its own index and its makes eight places further on.
    guard.ShotCounts[0][0] = 1, guard.ShotCounts[0][0 + 8] = 1;
    // Position 2: 0 of 3 inside, rebounds without minutes: .0 in its cells, counted in the average.
    PlayerRecord& wing = Positioned(*a.league, 1, 2, 0);
    wing.Stats[1].Rebounds = 50;
    wing.Stats[1].FieldGoalsAttempted = 3;
    // With the guard's 1 of 1 this makes the average 1 of 4, .250. A mean of the two positions'
    // rates would give .500.
    wing.ShotCounts[0][0] = 3;
    // Not counted: a free agent, a released player, no team, no position.
    for (const auto& [team, position] : {std::pair{999, 1}, std::pair{1001, 1}, std::pair{0, 1}, std::pair{1, 0}}) {
      // Each has enough minutes and shots to shift the averages checked below if he were counted.
      PlayerRecord& other = Positioned(*a.league, team, position, 480);
      other.Stats[1].FieldGoalsMade = 50, other.Stats[1].FieldGoalsAttempted = 60;
      other.ShotCounts[0][0] = 7, other.ShotCounts[0][8] = 7;
    }
    const LeaderPanelModel m = a.View();
    // Follows the 64 cells of the three upper tables, so a row added to any of them moves this
    // number.
    const int header = 65;
    ASSERT_EQ(m.Cell(header).Caption, " By Position");
    EXPECT_EQ(m.Cell(header).Top, CInt(0.45 * 8520));
    EXPECT_EQ(m.Cell(header).Align, 0);
    EXPECT_FALSE(m.Cell(header).Bold);
    EXPECT_EQ(m.Cell(header + 1).Caption, "PG ");
    EXPECT_EQ(m.Cell(header + 6).Caption, "Average ");
    // Gathers the six cells after the caption. A missing caption gives an empty list and a
    // repeated one twelve values, and either fails the comparison.
    auto row = [&m](const std::string& caption) {
      std::vector<std::string> values;
      for (int i = 1; i + 6 <= m.CellCount(); ++i)
        if (m.Cell(i).Caption == caption)
          for (int k = 1; k <= 6; ++k) values.push_back(m.Cell(i + k).Caption);
      return values;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(row(std::string(" Points") + c.suffix),
              (V{std::string(c.points) + " ", ".0 ", ".0 ", ".0 ", ".0 ", std::string(c.points) + "   "}));
    // The wing's rebounds cannot be put per minute in his own column, yet they count in the
    // average, where the guard's 480 minutes are the divisor. The average cell ends in three
    // blanks, the others in one.
    EXPECT_EQ(row(std::string(" Rebounds") + c.suffix), (V{".0 ", ".0 ", ".0 ", ".0 ", ".0 ", std::string(c.rebounds) + "   "}));
    EXPECT_EQ(row(std::string(" Steals") + c.suffix), (V{".0 ", ".0 ", ".0 ", ".0 ", ".0 ", "0.0   "}));
    EXPECT_EQ(row(" Inside%"), (V{"1.000 ", ".000 ", ".000 ", ".000 ", ".000 ", ".250   "}));
    // 88 of 180 twos for the guard is .489. The wing's three misses make it 88 of 183 in the
    // average, .481.
    EXPECT_EQ(row(" Two Point%"), (V{".489 ", ".000 ", ".000 ", ".000 ", ".000 ", ".481   "}));
    EXPECT_EQ(row(" Fastbreak(3)%"), (V{".000 ", ".000 ", ".000 ", ".000 ", ".000 ", ".000   "}));
    // The gaps: 292 twips below the last per-game row and below the last shooting row.
    const int fouls = FindCaption(m, std::string(" Personal Fouls") + c.suffix);
    const int fieldGoals = FindCaption(m, " Field Goal%");
    // An ordinary row is 223 twips, as the last of these checks shows, so a gap adds 69 to it.
    EXPECT_EQ(m.Cell(fieldGoals).Top - m.Cell(fouls).Top, 292);
    EXPECT_EQ(m.Cell(FindCaption(m, " Off Rebound(2)%")).Top - m.Cell(FindCaption(m, " Free Throw%")).Top, 292);
    EXPECT_EQ(m.Cell(FindCaption(m, " Two Point%")).Top - m.Cell(fieldGoals).Top, 223);
    // The game's length changes captions and values but not the number of cells.
    EXPECT_EQ(m.CellCount(), 204);
  }
}
