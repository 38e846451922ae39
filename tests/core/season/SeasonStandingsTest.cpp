// The scheduled-games window's standings grid.
#include <gtest/gtest.h>

#include "data/NumText.h"

#include "data/League.h"
#include "season/SeasonStandings.h"
#include "ScheduleTestKit.h"

namespace zo {
namespace {

// Checks the standings grid from team records to printed cells. Teams turns short win-loss rows
// into a team table, Rules supplies the league's mode and periods, and Rows flattens one
// division's four columns into text, so a test can compare whole lines such as "City2 15 5 -".
// Other tests call the functions around the grid directly: the division of a team slot, the sort
// key, the hiding of a day's scores and the clearing of counters.
struct Record {
  int team, wins, losses, divisionWins = 0, divisionLosses = 0;
};

// The table has 721 entries so that team numbers 1 to 720 index it directly; entry 0 and the teams
// not listed keep a default record.
std::vector<TeamRecord> Teams(const std::vector<Record>& records) {
  std::vector<TeamRecord> teams(721);
  for (const Record& r : records) {
    TeamRecord& t = teams[static_cast<std::size_t>(r.team)];
    t.InLeague = 1;
    t.City = "City" + std::to_string(r.team);
    t.Nickname = "Nick" + std::to_string(r.team);
    t.Wins = static_cast<std::int16_t>(r.wins);
    t.Losses = static_cast<std::int16_t>(r.losses);
    t.DivisionWins = static_cast<std::uint8_t>(r.divisionWins);
    t.DivisionLosses = static_cast<std::uint8_t>(r.divisionLosses);
  }
  return teams;
}

RulesRecord Rules(int mode = 0, int periods = 4) {
  RulesRecord r;
  r.StandingsMode = static_cast<std::uint8_t>(mode);
  r.PeriodsPerGame = static_cast<std::uint8_t>(periods);
  r.DivisionNames[0] = "East";
  return r;
}

// "name W L GB" of each row of block 0.
std::vector<std::string> Rows(const StandingsGrid& grid, int block = 0) {
  std::vector<std::string> out;
  for (int row = 1; row <= grid.TeamRows(); ++row) {
    // Row 0 holds the headings, so teams start at row 1, and a division with fewer teams than the
    // grid has rows ends at its first empty name cell.
    if (grid.Cell(row, 4 * block).empty()) break;
    std::string line;
    for (int c = 0; c < 4; ++c) line += (c ? " " : "") + grid.Cell(row, 4 * block + c);
    out.push_back(line);
  }
  return out;
}

TEST(SeasonStandings, DivisionsOfTeamSlots) {
  // Slots 1 to 432 run twelve to a division, then 433 to 720 run eight to a division, starting
  // again at division 1. So 13 and 441 both open division 2, and numbers outside 1 to 720 give 0.
  const std::vector<std::pair<int, int>> cases = {{1, 1}, {12, 1}, {13, 2}, {432, 36}, {433, 1}, {440, 1}, {441, 2}, {720, 36}, {0, 0}, {721, 0}};
  for (const auto& [team, division] : cases) EXPECT_EQ(StandingsDivisionOf(team), division) << team;
}

TEST(SeasonStandings, OrderGamesBehindAndHeadings) {
  // Games behind is half of the leader's extra wins plus the team's extra losses: 11-10 behind
  // 15-5 gives (4 + 5) / 2 = 4.5. The team without games gets (15 - 5) / 2 = 5 yet stands last,
  // because rows follow the sort key and not this column.
  const auto teams = Teams({{1, 10, 10}, {2, 15, 5}, {3, 11, 10}, {4, 0, 0}, {5, 4, 16}, {13, 8, 2}});
  const StandingsGrid grid = BuildStandingsGrid(teams, Rules(), 0, 0, false);
  EXPECT_EQ(grid.Cell(0, 0), "East           ");
  EXPECT_EQ(grid.Cell(0, 1), "  W");
  EXPECT_EQ(grid.Cell(0, 2), "   L");
  EXPECT_EQ(grid.Cell(0, 3), "  GB");
  // Keys: 15-5 is 100, 11-10 64.4, 10-10 60, 4-16 12 (base 8 + 4 wins), a team without games 0.
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"City2 15 5 -", "City3 11 10 4.5", "City1 10 10 5", "City5 4 16 11",
                                                  "City4 0 0 5"}));
  EXPECT_EQ(Rows(grid, 1), (std::vector<std::string>{"City13 8 2 -"}));
  EXPECT_EQ(grid.Cell(1, 8), "");  // division 3 has no team: its heading only

  // Divisions of teams the rules leave unnamed are headed by their numbers; empty ones stay blank.
  RulesRecord unnamed = Rules();
  for (auto& name : unnamed.DivisionNames) name.clear();
  const StandingsGrid numbered = BuildStandingsGrid(teams, unnamed, 0, 0, false);
  EXPECT_EQ(numbered.Cell(0, 0), "Division 1     ");
  EXPECT_EQ(numbered.Cell(0, 4), "Division 2     ");
  EXPECT_EQ(Trim(numbered.Cell(0, 8)), "");
}

// The key is wins minus losses plus the winning percentage, then plus the wins; a team without a
// win has its losses subtracted once more, so 0-10 gives -10 - 10 = -20. No games at all gives 0,
// with no division by zero.
TEST(SeasonStandings, SortKeys) {
  struct Case {
    Record r;
    int mode, periods;
    double key;
  };
  const std::vector<Case> cases = {
      {{1, 15, 5}, 0, 4, 15 - 5 + 75.0 + 15},
      {{1, 0, 0}, 0, 4, 0},
      {{1, 0, 10}, 0, 4, -10 - 10},
      {{1, 5, 6}, 0, 4, (5 - 6 + 500.0 / 11) + 5},
      // Division record in a league of halves, with the division wins added.
      {{1, 20, 2, 3, 1}, 1, 2, (3 - 1 + 75.0) + 3},
      // Conference record of a league of quarters: the base from the total record, the division wins added.
      {{1, 20, 2, 3, 1}, 1, 4, (20 - 2 + 2000.0 / 22) + 3},
      {{1, 0, 5, 0, 4}, 1, 4, -5 - 4},
  };
  for (const Case& c : cases) {
    const auto teams = Teams({c.r});
    EXPECT_NEAR(StandingsGridKey(teams[1], Rules(c.mode, c.periods)), c.key, 1e-9) << c.r.wins << "-" << c.r.losses;
  }
}

TEST(SeasonStandings, ConferenceRecordOfALeagueOfQuartersShowsTotalsAndDivisionGamesBehind) {
  // With four periods the 20-2 and 18-4 totals are shown, but games behind comes from the division
  // records 3-1 and 6-0: ((3 - 6) + (0 - 1)) / 2 = -2. With two periods the division record also
  // sets the order and the figures, so team 2 leads.
  const auto teams = Teams({{1, 20, 2, 3, 1}, {2, 18, 4, 6, 0}});
  const StandingsGrid quarters = BuildStandingsGrid(teams, Rules(1, 4), 0, 0, false);
  EXPECT_EQ(Rows(quarters), (std::vector<std::string>{"City1 20 2 -", "City2 18 4 -2"}));
  const StandingsGrid halves = BuildStandingsGrid(teams, Rules(1, 2), 1, 0, false);
  EXPECT_EQ(Rows(halves), (std::vector<std::string>{"Nick2 6 0 -", "Nick1 3 1 2"}));
}

TEST(SeasonStandings, EqualKeysMayPutTheHigherSlotFirst) {
  // The two 5-0 teams come out as 2, 4 but the two 3-1 teams as 3, 1, so a stable sort would fail
  // here. Swapping the leaders into the first two places turns 1, 2, 3, 4 into 2, 1, 3, 4 and then
  // 2, 4, 3, 1.
  const auto teams = Teams({{1, 3, 1}, {2, 5, 0}, {3, 3, 1}, {4, 5, 0}});
  EXPECT_EQ(Rows(BuildStandingsGrid(teams, Rules(), 0, 0, false)),
            (std::vector<std::string>{"City2 5 0 -", "City4 5 0 -", "City3 3 1 1.5", "City1 3 1 1.5"}));
}

TEST(SeasonStandings, MaskedDayKeepsSlotOrderWithAsterisks) {
  const auto teams = Teams({{1, 1, 9}, {2, 9, 1}});
  // The 1-9 team stays above the 9-1 team, since sorting would give away the results that the
  // asterisks cover.
  const StandingsGrid grid = BuildStandingsGrid(teams, Rules(), 0, 0, true);
  const std::string stars(19, '*');
  EXPECT_EQ(Rows(grid), (std::vector<std::string>{"City1 " + stars + " " + stars + " " + stars,
                                                  "City2 " + stars + " " + stars + " " + stars}));
  struct Case {
    std::vector<const char*> statuses;
    int ticker;
    bool hide;
  };
  // Scores are hidden when the ticker is on and the day has both a "P" game and a "U" or "N" one.
  // A "D" game beside a "P" does not count as open.
  const std::vector<Case> cases = {{{"P", "U"}, 1, true}, {{"P", "N"}, 1, true}, {{"P", "U"}, 0, false},
                                   {{"P", "P"}, 1, false}, {{"U", "N"}, 1, false}, {{"P", "D"}, 1, false}};
  for (const Case& c : cases) {
    auto league = test::ScheduleLeague(4);
    std::vector<ScheduleGameRecord> games;
    for (const char* st : c.statuses) games.push_back(test::SkedGame(11, 5, 1, 2, st));
    // If this game were counted for day 5, the "P", "P" case would look half played and be hidden.
    games.push_back(test::SkedGame(11, 6, 1, 2, "U"));  // another day
    test::SetGames(*league, games);
    EXPECT_EQ(HideScoresFor(CountDayGames(*league, 11, 5), c.ticker), c.hide) << c.statuses[0] << c.statuses[1];
  }
}

TEST(SeasonStandings, EveryTeamOfALargeDivisionHasItsRow) {
  std::vector<Record> records;
  for (int team = 1; team <= 12; ++team) records.push_back({team, team, 12 - team});
  // Slots 433 to 435 belong to division 1 as well, so it has 15 teams, more than the twelve of its
  // first range.
  for (int team = 433; team <= 435; ++team) records.push_back({team, 0, 12});  // division 1 again
  const StandingsGrid grid = BuildStandingsGrid(Teams(records), Rules(), 0, 0, false);
  const auto rows = Rows(grid);
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.front(), "City12 12 0 -");
  EXPECT_EQ(rows[11], "City1 1 11 11");
  // The three 0-12 teams tie, so the last seven characters are compared and the name is left open.
  EXPECT_EQ(rows.back().substr(rows.back().size() - 7), "0 12 12");
  EXPECT_EQ(grid.TeamRows(), 15);
}

TEST(SeasonStandings, TeamsWithoutGamesHaveTheirCountersCleared) {
  auto teams = Teams({{1, 0, 0}, {2, 1, 0}});
  for (int t : {1, 2}) {
    TeamRecord& r = teams[static_cast<std::size_t>(t)];
    // Team 1 gets counters that its 0-0 record contradicts; team 2 gets the same ones and must
    // keep them because of its one win.
    r.HomeWins = r.HomeLosses = r.NeutralWins = r.NeutralLosses = r.DivisionWins = r.DivisionLosses = 3;
    r.Streak = 2;
  }
  ClearCountersOfTeamsWithoutGames(teams);
  EXPECT_EQ(teams[1].HomeWins + teams[1].HomeLosses + teams[1].NeutralWins + teams[1].NeutralLosses +
                teams[1].DivisionWins + teams[1].DivisionLosses + teams[1].Streak,
            0);
  EXPECT_EQ(teams[2].HomeWins, 3);
  EXPECT_EQ(teams[2].Streak, 2);
}

}  // namespace
}  // namespace zo
