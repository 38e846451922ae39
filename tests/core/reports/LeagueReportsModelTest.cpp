// The League Reports window's grid, sort and reports without the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/League.h"
#include "data/LeagueFolderFile.h"
#include "data/ReportFile.h"
#include "data/RulesRecord.h"
#include "data/SettingsRecord.h"
#include "reports/league/LeagueReportsModel.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/ReportLeague.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Compares the report's file bytes with the stored file. When ZO_UPDATE_GOLDEN is exactly "1" it
// overwrites that file and returns without comparing, so such a run proves nothing about the
// report. A failed ASSERT leaves only this function; the calling test goes on.
void ExpectGolden(const std::string& name, const TextReport& report) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(report.lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    // Binary mode keeps Windows from translating line ends, so the bytes written are the ones
    // compared later.
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// A league in memory, with the three-point rule on and all teams chosen. The table is indexed by
// team number and never resized, so references returned by Add stay valid.
struct GridLeague {
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(721);
  RulesRecord rules;
  LeagueReportsModel model;
  GridLeague() {
    rules.ThreePointShot = 1;
    model.ChooseTeams(0);
  }
  // Splits the games into wins and losses with the odd one lost: 3 games become 1 and 2. With no
  // threes or free throws set, points are twice the goals made.
  TeamRecord& Add(int slot, const std::string& city, int games, int made, int attempted) {
    TeamRecord& t = teams[static_cast<std::size_t>(slot)];
    t.InLeague = 1;
    t.City = city;
    t.Wins = static_cast<std::int16_t>(games / 2);
    t.Losses = static_cast<std::int16_t>(games - games / 2);
    t.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(made);
    t.Stats[0].FieldGoalsAttempted = static_cast<std::int16_t>(attempted);
    t.Stats[1].FieldGoalsMade = static_cast<std::int16_t>(made / 2);
    // With 0 here instead, the per-100-possessions columns read n/a. The 100 below is then the
    // divisor for the team's own rows.
    t.SeasonCountersMarker = 99;
    t.TurnoverPctBases = {100, 0, 50, 0};
    return t;
  }
  // Choice 0 lists the teams' own figures, 1 their opponents'. Filling can also change the team
  // records, because it repairs OpponentTeamRebounds.
  const LeagueGrid& Fill(int choice = 0) {
    model.Fill(teams, rules, choice);
    return model.Grid();
  }
};

TEST(LeagueReportsGrid, ColumnsWidthsAndHeaders) {
  GridLeague g;
  g.Add(1, "Boston", 2, 40, 80);
  const LeagueGrid& grid = g.Fill();
  // The other tests address columns by position: 1 games, 4 field goal percentage, 12 rebounds, 14
  // turnovers, 19 and 20 per 100 possessions, 21 points, 22 points a game.
  const std::vector<int> widths = {1579, 505, 720, 720, 556, 682, 682, 556, 720, 720, 556, 695,
                                   695,  657, 657, 606, 606, 631, 442, 695, 796, 695, 695};
  EXPECT_EQ(grid.widths, widths);
  EXPECT_EQ(grid.cells[0][0], "  Team");
  EXPECT_EQ(grid.cells[0][1], "      G");
  EXPECT_EQ(grid.cells[0][20], "  Pts/100");
  EXPECT_EQ(g.Fill(1).cells[0][0], "  Opponent");
  g.rules.ThreePointShot = 0;
  // Without the three-point rule the columns shrink to width 0 but stay in place, so later columns
  // keep their numbers.
  const LeagueGrid& noThrees = g.Fill();
  for (int c : {5, 6, 7}) EXPECT_EQ(noThrees.widths[static_cast<std::size_t>(c)], 0);
  EXPECT_EQ(noThrees.cells[1][7], ".000");  // hidden but filled
}

TEST(LeagueReportsGrid, TeamRowsAndTheLeagueRow) {
  GridLeague g;
  TeamRecord& a = g.Add(1, "Boston", 2, 40, 80);
  a.TeamRebounds = 5;
  a.Stats[0].Rebounds = 60;
  a.Stats[0].Turnovers = 20;
  a.TeamTurnovers = 2;
  TeamRecord& b = g.Add(2, "Chicago", 4, 30, 100);
  b.SeasonCountersMarker = 0;  // possessions not counted from the first game
  b.Stats[0].Turnovers = 10;
  TeamRecord& idle = g.Add(3, "Idle", 0, 0, 0);
  idle.OpponentTeamRebounds = 7;
  // Idle keeps the marker 99, so its possessions are cleared to leave Boston's 100 as the league
  // row's whole divisor.
  idle.TurnoverPctBases = {};
  const LeagueGrid& grid = g.Fill();
  ASSERT_EQ(grid.TeamRows(), 3);
  const auto& boston = grid.cells[1];
  EXPECT_EQ(boston[0], "Boston");
  EXPECT_EQ(boston[4], ".500");
  // The team's own rebounds and turnovers are added in: 60 + 5 here, 20 + 2 in column 14.
  EXPECT_EQ(boston[12], "65");
  EXPECT_EQ(boston[14], "22");
  EXPECT_EQ(boston[19], "20.0");  // turnovers without the team's, per 100 possessions
  // 40 goals make 80 points: 80.0 over 100 possessions, and 40.0 over 2 games in column 22.
  EXPECT_EQ(boston[20], "80.0");
  EXPECT_EQ(boston[22], "40.0");
  EXPECT_EQ(grid.cells[2][19], "   n/a");
  EXPECT_EQ(grid.cells[2][20], "      n/a");
  // No games gives 0.0 instead of a division by zero.
  EXPECT_EQ(grid.cells[3][22], "0.0");
  EXPECT_EQ(g.teams[3].OpponentTeamRebounds, 0);  // no games: reset
  const auto& league = grid.leagueRow;
  EXPECT_EQ(league[0], "League");
  EXPECT_EQ(league[1], "2.0");             // games 2 + 4 + 0 over three teams
  EXPECT_EQ(league[4], ".389");            // 70 of 180, not the mean of .500 and .300
  // Boston's 2 team turnovers count here, though column 19 of its own row leaves them out.
  EXPECT_EQ(league[19], "32.0");           // (22 + 10) turnovers over Boston's 100 possessions
  EXPECT_EQ(league[20], "140.0");          // (80 + 60) points likewise
  EXPECT_EQ(league[22], "23.3");           // 140 points over 6 games
}

TEST(LeagueReportsGrid, OpponentReboundRepair) {
  // The highest total kept is not one figure per game: 2000 in 100 games is 20 each, 120 in 3
  // games is 40 each. Without games, 5 is already reset.
  struct Case {
    int games, rebounds, after;
  } cases[] = {{100, 2001, 0}, {100, 2000, 2000}, {3, 121, 0}, {3, 120, 120}, {0, 5, 0}};
  for (const Case& c : cases) {
    GridLeague g;
    // Each case needs a new league, since Fill writes the repair into the record after taking the
    // value for the grid.
    g.Add(1, "A", c.games, 1, 2).OpponentTeamRebounds = static_cast<std::int16_t>(c.rebounds);
    const LeagueGrid& grid = g.Fill(1);
    EXPECT_EQ(grid.cells[1][12], std::to_string(c.rebounds)) << "shown once as read";
    EXPECT_EQ(g.teams[1].OpponentTeamRebounds, c.after) << c.games << " games, " << c.rebounds;
  }
}

TEST(LeagueReportsGrid, DivisionFilterAndCorrectedChoices) {
  GridLeague g;
  g.Add(1, "Div one", 2, 1, 2);
  g.Add(13, "Div two", 2, 1, 2);
  g.model.ChooseTeams(2);
  EXPECT_FALSE(g.model.Chosen(1));
  // Division 2 holds slots as far apart as 13 and 448, so its teams are not one short run of
  // numbers.
  EXPECT_TRUE(g.model.Chosen(13) && g.model.Chosen(448) && !g.model.Chosen(449));
  ASSERT_EQ(g.Fill().TeamRows(), 1);
  EXPECT_EQ(g.model.Grid().cells[1][0], "Div two");
  // Stored choices out of reach fall back to the first: a kind past "Opponent", a team list past
  // the 36 divisions, or a division without a name (a first start's blank-filled byte is 32).
  RulesRecord rules;
  // Team choice 0 means all teams and choice n means DivisionNames[n - 1], so choice 32 depends on
  // entry 31.
  rules.DivisionNames[0] = "Div one";
  rules.DivisionNames[31] = "Div 32";
  struct Case { int kind, team, wantKind, wantTeam; bool named32; };
  // Kind and team are corrected separately: 2/32 loses only its kind, 1/32 without a name only its
  // team. 0/2 falls back because entry 1 has no name.
  for (const Case c : {Case{2, 32, 0, 32, true}, Case{1, 32, 1, 0, false}, Case{0, 37, 0, 0, true},
                       Case{0, 1, 0, 1, false}, Case{0, 2, 0, 0, true}, Case{1, 0, 1, 0, false}}) {
    rules.DivisionNames[31] = c.named32 ? "Div 32" : "";
    SettingsRecord s;
    s.LeagueReportKind = static_cast<std::uint8_t>(c.kind);
    s.LeagueReportTeam = static_cast<std::uint8_t>(c.team);
    LeagueReportsModel::CorrectChoices(s, rules);
    EXPECT_EQ(s.LeagueReportKind, c.wantKind) << c.kind << "/" << c.team;
    EXPECT_EQ(s.LeagueReportTeam, c.wantTeam) << c.kind << "/" << c.team;
  }
}

TEST(LeagueReportsGrid, ClicksSortUpThenDownAndLowerRowsDoNothing) {
  GridLeague g;
  g.Add(1, "Bravo", 2, 40, 100);   // .400
  g.Add(2, "alpha", 2, 45, 50);    // .900
  g.Add(3, "Charlie", 2, 30, 40);  // .750
  g.Fill();
  // Reads the grid anew at each call, from row 1 because row 0 holds the headers.
  auto names = [&] {
    std::vector<std::string> n;
    for (int r = 1; r <= g.model.Grid().TeamRows(); ++r) n.push_back(g.model.Grid().cells[static_cast<std::size_t>(r)][0]);
    return n;
  };
  EXPECT_TRUE(g.model.Click(0, 4));
  EXPECT_EQ(names(), (std::vector<std::string>{"Bravo", "Charlie", "alpha"}));
  // The first click on column 4 gave .400, .750, .900; this second one, on row 1, reverses them.
  EXPECT_TRUE(g.model.Click(1, 4));
  EXPECT_EQ(names(), (std::vector<std::string>{"alpha", "Charlie", "Bravo"}));
  EXPECT_FALSE(g.model.Click(2, 0));
  EXPECT_TRUE(g.model.Click(0, 0));  // text: upper case before lower case
  EXPECT_EQ(names(), (std::vector<std::string>{"Bravo", "Charlie", "alpha"}));
  EXPECT_EQ(g.model.LastSortOrder(), 1);
  // Numbers compare by value, not as text.
  EXPECT_TRUE(GridCellLess("9", "10"));
  EXPECT_TRUE(GridCellLess(".900", "1.000"));
  EXPECT_TRUE(GridCellLess("10", "n/a"));
}

TEST(LeagueReportsGrid, GridCopyReport) {
  GridLeague g;
  g.Add(1, "A team name of twenty", 2, 40, 100);
  // Teams 2 to 6 score 40, 60, 80, 100 and 120 points, so Team 4 ties with the first team's 80.
  for (int t = 2; t <= 6; ++t) g.Add(t, "Team " + std::to_string(t), t, 10 * t, 30 * t);
  g.teams[4].SeasonCountersMarker = 0;
  g.Fill();
  g.model.Click(0, 21);
  // Row 1 copies the whole grid: a heading and six teams, without the league row. Row 5 below
  // copies the heading and rows 1 to 4.
  const TextReport all = g.model.GridCopyReport(1);
  EXPECT_EQ(all.kind, "DATABASE");
  ASSERT_EQ(all.lines.size(), 7u);
  ExpectGolden("league_grid_all", all);
  const TextReport above = g.model.GridCopyReport(5);
  ASSERT_EQ(above.lines.size(), 5u);
  ExpectGolden("league_grid_above_row5", above);
  // The statistics start at column 19 whatever the name's length.
  // Points ascending: 40, 60, then the two teams of 80 in their grid order.
  EXPECT_EQ(all.lines[3].substr(0, 19), "  3 A team name of ");
}

TEST(LeagueReportsInjuries, InjuredPlayersOfTheLeagueTeams) {
  test::TestLeague league = test::BuildReportLeague();
  Session s;
  test::OpenTestLeague(s, league);
  // The report reads the teams from s.league, so they are loaded after the league is opened and
  // before the report is made.
  LoadTeams(s.league);
  const TextReport report = LeagueInjuriesReport(s.league, LoadIntoFirstBlock(s));
  EXPECT_EQ(report.kind, "INJURIES");
  ExpectGolden("league_reports_injuries", report);
}

}  // namespace
