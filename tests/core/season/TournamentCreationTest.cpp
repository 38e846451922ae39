// The tournament creator's rules: berths, refusals, the field by power rank, the serpentine and
// the seed positions, the record written, and the team file left alone.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <numeric>

#include "PlayoffTestKit.h"
#include "data/LeagueStructure.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayoffRecord.h"
#include "data/RulesRecord.h"
#include "season/TournamentCreation.h"

namespace zo {
namespace {

// Callers pass numbers of 0 or more; a negative one would wrap round to a huge index.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Makes rank and team number the same, so a value read out of a bracket is at once the overall
// seed that was placed there.
std::vector<int> OneTo(int n) {
  std::vector<int> v(At(n));
  std::iota(v.begin(), v.end(), 1);
  return v;
}

TEST(TournamentCreation, TheSerpentinePutsEachBracketsRanksAtTheirSeedPositions) {
  const auto sixtyFour = TournamentSeeds(OneTo(64));
  // Index 0 is unused. Overall seeds 1 to 4 go to brackets 1 to 4 and seeds 5 to 8 to brackets 4
  // to 1, so bracket 1 gets 1, 8, 9, 16, 17 and so on. Positions 1 to 8 hold its ranks 1, 4, 5, 8,
  // 9, 12, 13 and 16; positions 9 to 16 hold the ranks between.
  const std::array<int, 17> bracket1 = {0, 1, 16, 17, 32, 33, 48, 49, 64, 8, 9, 24, 25, 40, 41, 56, 57};
  EXPECT_EQ(sixtyFour[1], bracket1);
  // Bracket 4 takes the fourth of each odd group and the first of each even one.
  EXPECT_EQ(sixtyFour[4][1], 4);
  EXPECT_EQ(sixtyFour[4][9], 5);
  const auto thirtyTwo = TournamentSeeds(OneTo(32));
  // With two brackets a group is two teams, so bracket 2 takes overall seeds 2 and 3. Brackets
  // beyond the field hold 0.
  EXPECT_EQ(thirtyTwo[2][1], 2);
  EXPECT_EQ(thirtyTwo[2][9], 3);
  EXPECT_EQ(thirtyTwo[3][1], 0);
  // Sixteen teams: bracket 1 only, its positions showing overall seeds 1..16.
  const auto sixteen = TournamentSeeds(OneTo(16));
  for (int pos = 1; pos <= 16; ++pos) EXPECT_EQ(" " + std::to_string(sixteen[1][At(pos)]), " " + Trim(OverallSeedText(pos)));
  EXPECT_EQ(sixteen[2][1], 0);
}

// A division's berth goes to its first team in the order passed in. The name Independents is
// recognised whatever its case and surrounding blanks.
TEST(TournamentCreation, BerthsGoToDivisionLeadersButNeverToIndependents) {
  RulesRecord rules;
  LeagueStructure structure;
  const char* names[] = {"East", " independents ", "West", "INDEPENDENTS", "Unused"};
  for (int d = 1; d <= 5; ++d) {
    // Names are stored from index 0 but the in-use flags from 1, hence d - 1 here and d below.
    rules.DivisionNames[At(d - 1)] = FixedText(names[d - 1], 15);
    structure.DivisionInUse[At(d)] = d == 5 ? 0 : 1;
  }
  // Teams 1 and 6 land in division 1, teams 2 and 7 in division 2, and so on to 5 and 10 in
  // division 5.
  for (int t = 1; t <= 10; ++t) structure.TeamDivisions[At(t)] = static_cast<std::int16_t>((t - 1) % 5 + 1);
  // Standings order: 7 and 2 (independents), 6 and 1 (East), 3 (West), 5 (unused), ...
  const std::vector<int> order = {7, 2, 6, 1, 3, 5, 4, 8, 9, 10};
  // Team 6 stands ahead of 1 and takes East's berth, 3 takes West's, and 5 gets none because its
  // division is not in use.
  EXPECT_EQ(AutomaticBerthTeams(rules, structure, order), (std::vector<int>{6, 3}));
  EXPECT_EQ(AutomaticBerthCaption(2), "Automatic Berths(2)");
}

TEST(TournamentCreation, TheFieldTakesEveryBerthAndTheBestOthers) {
  std::array<bool, 721> berths{};
  for (int t : {30, 40, 20}) berths[At(t)] = true;
  // Three berths leave 13 of the 16 places, which go to teams 5 to 17. Teams 18, 19 and 21 miss
  // out although they rank above 20, which holds a berth. The field keeps the rank order.
  const std::vector<int> ranks = {5, 6, 7, 30, 8, 9, 40, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 20};
  const std::vector<int> field = TournamentField(ranks, berths, 3, 16);
  ASSERT_EQ(field.size(), 16u);
  EXPECT_EQ(field, (std::vector<int>{5, 6, 7, 30, 8, 9, 40, 10, 11, 12, 13, 14, 15, 16, 17, 20}));
  // As many berths as places: the berth teams alone.
  std::array<bool, 721> all{};
  for (int t : {19, 21}) all[At(t)] = true;
  EXPECT_EQ(TournamentField(ranks, all, 2, 2), (std::vector<int>{19, 21}));

  // The arguments are places, berths and teams in the league. Counts equal to the size pass, as
  // 16, 16, 16 shows.
  EXPECT_EQ(CheckTournamentSize(16, 17, 40), "You may not exceed 16 automatic berths!");
  EXPECT_EQ(CheckTournamentSize(32, 3, 31), "You need 32 teams for this tournament!");
  EXPECT_EQ(CheckTournamentSize(64, 65, 20), "You may not exceed 64 automatic berths!");  // berths first
  EXPECT_EQ(CheckTournamentSize(16, 16, 16), "");
}

TEST(TournamentCreation, RowsAndTheRankingTable) {
  TeamRecord team;
  team.City = FixedText("Boston", 20);
  team.Wins = 7;
  team.Losses = 12;
  // Wins are right-aligned in three columns, losses left-aligned after the hyphen, and the rank
  // right-aligned, so both rows end in the same column.
  EXPECT_EQ(TournamentTeamRow(team, 3), "Boston                7-12    3");
  team.Wins = 25;
  team.Losses = 1;
  EXPECT_EQ(TournamentTeamRow(team, 117), "Boston               25-1   117");

  test::PlayoffLeague f(4);
  League& league = f.s->league;
  // A reference into the league's own table, so the later check on Wins would notice if building
  // the ranking table changed it.
  TeamRecord& t = league.TeamTable[At(f.Team(0))];
  t.Wins = 3;
  t.RegularSeasonWins = 30;
  t.PowerRating = -2;
  t.RegularSeasonPowerRating = 9.5;
  league.RulesRecord.PlayoffMode = 0;
  EXPECT_EQ(TournamentRankingTable(league)[At(f.Team(0))].Wins, 3);
  // The stored rating of -2 comes out as 0. In playoff mode the regular-season wins and rating
  // take the place of the current ones.
  EXPECT_EQ(TournamentRankingTable(league)[At(f.Team(0))].PowerRating, 0);
  league.RulesRecord.PlayoffMode = 1;
  EXPECT_EQ(TournamentRankingTable(league)[At(f.Team(0))].Wins, 30);
  EXPECT_EQ(TournamentRankingTable(league)[At(f.Team(0))].PowerRating, 9.5);
  EXPECT_EQ(league.TeamTable[At(f.Team(0))].Wins, 3);  // the league's own table as it was
  EXPECT_EQ(TournamentTeams(league.TeamTable).size(), 4u);
}

// Binary mode keeps line-ending translation out, so the comparison is byte for byte.
std::string TeamFileBytes(const League& league) {
  std::ifstream in(ResolveInFolder(league.LeagueFolder, std::string(kTeamFile)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TournamentCreation, CreatingWritesSeedsLengthsAndPairingsAndNeverTheTeamFile) {
  test::PlayoffLeague f(32);
  League& league = f.s->league;
  const std::string teamsBefore = TeamFileBytes(league);
  PlayoffRecord& p = f.p();
  // What stays: the finals bracket, results, dates and settings.
  p.HomeTeams[5][13] = 3;
  p.Results[1][1][1] = FixedText("AB 1 CD 2", 20);
  p.GameMonths[2][9][3] = 7;
  p.ReSeed = 1;
  p.FinalHomeSwapped = 1;
  // These two entries are leftovers of an earlier tournament that must go: 32 teams fill brackets
  // 1 and 2, so anything in brackets 3 and 4 has to return to 0.
  p.HomeWins[3][4] = 2;
  p.Seeds[4][1] = 9;
  league.PlayoffBracket = 3;
  std::vector<int> field(f.league.teams.begin(), f.league.teams.end());
  CreateTournament(league, *f.window, field, 2, true);
  EXPECT_EQ(TeamFileBytes(league), teamsBefore);
  EXPECT_EQ(league.PlayoffBracket, 1);
  // Read back from the file.
  LoadPlayoffs(league);
  EXPECT_EQ(p.Seeds[1][1], field[0]);
  EXPECT_EQ(p.Seeds[2][1], field[1]);
  EXPECT_EQ(p.Seeds[4][1], 0);
  EXPECT_EQ(p.HomeWins[3][4], 0);
  // The length argument 2 gives 3 wins needed, and the 0 in the second call gives 1.
  for (int round = 1; round <= 4; ++round) EXPECT_EQ(p.WinsNeeded[At(round)], 3);
  // Paired: series 1 of each bracket is its rank 1 (position 1) against rank 16 (position 8).
  for (int b = 1; b <= 2; ++b) {
    const int one = p.HomeTeams[At(b)][1], sixteen = p.RoadTeams[At(b)][1];
    EXPECT_EQ(one, p.Seeds[At(b)][1]);
    EXPECT_EQ(sixteen, p.Seeds[At(b)][8]);
  }
  EXPECT_EQ(p.HomeTeams[3][1], 0);
  EXPECT_EQ(p.HomeTeams[5][13], 3);
  EXPECT_EQ(Trim(p.Results[1][1][1]), "AB 1 CD 2");
  EXPECT_EQ(p.GameMonths[2][9][3], 7);
  EXPECT_EQ(p.ReSeed, 1);
  EXPECT_EQ(p.FinalHomeSwapped, 1);

  // Without pairings only seeds and lengths change.
  CreateTournament(league, *f.window, field, 0, false);
  // The first call put field[0] here, so a 0 shows that the old pairings are emptied and not
  // carried over.
  EXPECT_EQ(p.HomeTeams[1][1], 0);
  EXPECT_EQ(p.Seeds[1][1], field[0]);
  EXPECT_EQ(p.WinsNeeded[2], 1);
}

}  // namespace
}  // namespace zo
