// The bracket chart against its exact report files: sixteen, eight and four teams and the final
// alone, with seed labels only in a full bracket, placeholders for teams to come and a one-game
// round's points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/League.h"
#include "data/NumText.h"
#include "data/ReportFile.h"
#include "reports/TournamentChart.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Compares the report's file bytes with a stored file. With ZO_UPDATE_GOLDEN set to 1 it writes
// that file and returns without comparing, so such a run proves nothing about the chart. Binary
// mode on both sides keeps line endings part of the comparison.
void ExpectGolden(const std::string& name, const TextReport& report) {
  const fs::path file = fs::path(ZO_REPORT_GOLDEN_DIR) / (name + ".txt");
  const std::string bytes = ReportFileBytes(report.lines);
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << "missing " << file;
  EXPECT_EQ(bytes, std::string(std::istreambuf_iterator<char>(in), {})) << name;
}

// Sixteen teams named after letters, best of seven in every round.
League ChartLeague() {
  League league;
  const char* cities[] = {"Albany",   "Boise",    "Camden",  "Dayton", "Erie",   "Fresno",  "Gary",   "Helena",
                          "Irvine",   "Joliet",   "Killeen", "Laredo", "Macon",  "Naples",  "Odessa", "Provo"};
  // Team numbers start at 1 and the city list at 0, so team 1 is Albany and team 16 Provo. The
  // tests rely on this to turn pairings into names.
  for (int t = 1; t <= 16; ++t) {
    league.TeamTable[At(t)].InLeague = 1;
    league.TeamTable[At(t)].City = FixedText(cities[t - 1], 20);
  }
  league.Playoffs.WinsNeeded = {4, 4, 4, 4, 4, 4};
  return league;
}

// Sets one series of a bracket, road side first. Team 0 stands for a team still to come. Series 1
// to 8 form the round of sixteen, 9 to 12 the round of eight, 13 and 14 the semifinals, and 15 the
// final. A repeated call overwrites the earlier wins as well as the teams.
void Series(League& league, int bracket, int series, int road, int home, int roadWins = 0, int homeWins = 0) {
  auto& p = league.Playoffs;
  p.RoadTeams[At(bracket)][At(series)] = static_cast<std::int16_t>(road);
  p.HomeTeams[At(bracket)][At(series)] = static_cast<std::int16_t>(home);
  p.RoadWins[At(bracket)][At(series)] = static_cast<std::uint8_t>(roadWins);
  p.HomeWins[At(bracket)][At(series)] = static_cast<std::uint8_t>(homeWins);
}

TEST(TournamentChart, SixteenTeamsWithSeedLabelsAndTeamsToCome) {
  League league = ChartLeague();
  // Each position holds the team of the same number, so the label in front of a city equals its
  // team number, as in " 1 Albany 4".
  for (int pos = 1; pos <= 16; ++pos) league.Playoffs.Seeds[3][At(pos)] = static_cast<std::int16_t>(pos);
  // Series 1 to 8 as Set Pairings makes them; series 1 and 2 played out, 3 under way.
  const int pairs[9][2] = {{0, 0}, {8, 1}, {5, 4}, {7, 2}, {6, 3}, {16, 9}, {13, 12}, {15, 10}, {14, 11}};
  for (int s = 1; s <= 8; ++s) Series(league, 3, s, pairs[s][0], pairs[s][1]);
  // Albany, at home, beats Helena 4 to 1, and on the next line Erie wins 4 to 3 on the road at
  // Dayton. Series 9 below pairs these two winners.
  Series(league, 3, 1, 8, 1, 1, 4);
  Series(league, 3, 2, 5, 4, 4, 3);
  Series(league, 3, 3, 7, 2, 2, 1);
  Series(league, 3, 9, 5, 1);
  std::string refusal;
  const TextReport report = TournamentChart(league, 3, refusal);
  EXPECT_EQ(refusal, "");
  EXPECT_EQ(report.kind, "TOURNAMENT");
  ASSERT_EQ(report.lines.size(), 38u);
  EXPECT_EQ(report.lines[0], "Zandor! PC Basketball Playoffs                 Bracket: 3");
  EXPECT_EQ(report.lines[2], " 1 Albany 4");
  EXPECT_EQ(report.lines[19], std::string(82, ' ') + "TBD_______________");
  ExpectGolden("tournament_16", report);

  // Position 16 empty: no labels anywhere.
  league.Playoffs.Seeds[3][16] = 0;
  EXPECT_EQ(TournamentChart(league, 3, refusal).lines[2], "Albany 4");
}

TEST(TournamentChart, EightTeamsOfOneGameRoundsShowPointsOnceTheGameIsPlayed) {
  League league = ChartLeague();
  // Index 2 is the round of series 9 to 12. One win needed makes it a one-game round, whose lines
  // show points instead of games won.
  league.Playoffs.WinsNeeded[2] = 1;
  // Only eight of the sixteen positions are filled, so the names carry no seed labels.
  for (int pos : {1, 2, 3, 4, 9, 10, 11, 12}) league.Playoffs.Seeds[1][At(pos)] = static_cast<std::int16_t>(pos);
  league.Playoffs.RoadTeams[1][3] = 5;  // a first-round series of one team does not make a chart of sixteen
  Series(league, 1, 9, 4, 1, 0, 1);
  // The first index is the side, 0 for road and 1 for home, followed by bracket and series. Points
  // take three columns right after the name, which gives "Dayton  7" but "Albany101".
  league.Playoffs.LastGameScores[0][1][9] = 7;
  league.Playoffs.LastGameScores[1][1][9] = 101;
  Series(league, 1, 10, 3, 2, 1, 0);
  league.Playoffs.LastGameScores[0][1][10] = 98;
  league.Playoffs.LastGameScores[1][1][10] = 97;
  // Neither side has a win yet, which marks the game as unplayed, so Laredo appears without a
  // score.
  Series(league, 1, 11, 12, 9);
  Series(league, 1, 12, 11, 10);
  Series(league, 1, 13, 0, 1);
  std::string refusal;
  const TextReport report = TournamentChart(league, 1, refusal);
  ASSERT_EQ(report.lines.size(), 18u);
  EXPECT_EQ(report.lines[1], "Dayton  7");
  EXPECT_EQ(report.lines[2], "Albany101");
  EXPECT_EQ(report.lines[5], "Camden 98");
  EXPECT_EQ(report.lines[12], "Laredo");  // not played yet: nothing after the name
  ExpectGolden("tournament_8", report);
}

TEST(TournamentChart, FourChampionsInTheFinalsBracketAndTheFinalAlone) {
  League league = ChartLeague();
  // With nothing entered before series 13 the chart starts at the semifinals and covers four
  // teams.
  Series(league, 5, 13, 2, 1, 2, 4);
  Series(league, 5, 14, 3, 4, 1, 0);
  Series(league, 5, 15, 0, 1);
  std::string refusal;
  ExpectGolden("tournament_4", TournamentChart(league, 5, refusal));

  // A fresh league keeps the other test data out. Series 15 is the only pairing here, so the chart
  // shrinks to a heading, the round's name and two lines, road team first.
  League final = ChartLeague();
  Series(final, 2, 15, 6, 7, 3, 2);
  const TextReport report = TournamentChart(final, 2, refusal);
  EXPECT_EQ(report.lines, (std::vector<std::string>{"Zandor! PC Basketball Playoffs                 Bracket: 2",
                                                     "Championship", "Fresno 3", "Gary 2"}));
  ExpectGolden("tournament_final", report);
}

TEST(TournamentChart, ABracketWithoutAPairingHasNoChart) {
  League league = ChartLeague();
  // Each of these series names one team only, the first a home team and the second a road team.
  // Neither is a pairing, so the chart is refused with a message and the report has no lines.
  Series(league, 4, 1, 0, 3);
  Series(league, 4, 15, 7, 0);
  std::string refusal;
  const TextReport report = TournamentChart(league, 4, refusal);
  EXPECT_EQ(refusal, "You must specify at least one game or series!");
  EXPECT_TRUE(report.lines.empty());
}

}  // namespace
}  // namespace zo
