/*
 * Checks the playoff record's byte layout, the rules by which DerivePlayoffs fills and orders the
 * series, and the trip through the league's file. Most rule tests start from Seeded(), place teams
 * and win counts through H and R, run DerivePlayoffs and look at the slots again. In bracket 1 the
 * winners of series 3 and 4 meet in series 10, and the winner of series 15 ends up in slot 0.
 */
#include <gtest/gtest.h>

#include "data/League.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "LeagueFileTestUtil.h"

using namespace zo;

namespace {

PlayoffTeams AllTeams(bool college = false) {
  PlayoffTeams teams;
  teams.CollegeLeague = college;
  teams.InLeague.fill(true);
  return teams;
}

// A started, initialised record: seeds 1..16 of bracket 1 are teams 101..116.
PlayoffRecord Seeded() {
  PlayoffRecord po;
  // Without this marker DerivePlayoffs would put the defaults back over choices a test makes, such
  // as ReSeed.
  po.Marker = kPlayoffMarkerDone;
  po.WinsNeeded = {4, 4, 4, 4, 4, 4};
  // Position 0 stays empty. Positions 9 to 16 repeat the ranks 1 to 8, so team 101 has rank 1, 111
  // rank 3 and 116 rank 8.
  for (int p = 1; p <= 16; ++p) po.Seeds[1][p] = static_cast<std::int16_t>(100 + p);
  return po;
}

// Returns a reference, so a test can set a slot as well as read it. The series comes first here,
// the bracket first in the array.
std::int16_t& H(PlayoffRecord& po, int s, int b = 1) { return po.HomeTeams[b][s]; }
std::int16_t& R(PlayoffRecord& po, int s, int b = 1) { return po.RoadTeams[b][s]; }

}  // namespace

TEST(Playoffs, Layout) {
  auto layout = LayoutOf<PlayoffRecord>();
  // The layout name LastGameScores[2] counts from 1: it is the block at 807 + 80 = 887, which code
  // reaches as LastGameScores[1].
  const std::pair<const char*, long long> offsets[] = {
      {"Seeds", 0},         {"HomeTeams", 160},       {"RoadTeams", 320},      {"SeriesStarted", 480},
      {"RoadWins", 640},    {"HomeWins", 720},        {"Spare800", 800},       {"WinsNeeded", 801},
      {"LastGameScores", 807}, {"LastGameScores[2]", 887}, {"Spare967", 967},  {"Spare970", 970},
      {"Spare1050", 1050},  {"BoxFiles", 1130},       {"Results", 12330},      {"LastGameMonth", 23530},
      {"LastGameDay", 23610}, {"GameMonths", 23690},  {"GameDays", 24330},     {"ReSeed", 24970},
      {"Marker", 24971},    {"FinalHomeSwapped", 24972}, {"CurrentBracket", 24973}};
  for (auto [name, at] : offsets) EXPECT_EQ(layout.Offset(name), at) << name;
  EXPECT_EQ(RecordBytes<PlayoffRecord>(), 24974u);

  // Elements lie bracket first, then series (or position), then game.
  PlayoffRecord po;
  // In the file the bracket varies fastest. Brackets, seed positions and box-file games count from
  // 1, series and GameDays games from 0: Seeds[4][10] is element 3 + 5 x 9 = 48, at byte 96, and
  // HomeTeams[3][7] is element 2 + 5 x 7 = 37, at 160 + 74 = 234.
  po.Seeds[4][10] = 501;
  po.HomeTeams[3][7] = 502;
  po.LastGameScores[1][2][5] = 77;
  po.BoxFiles[2][4][3] = "BOX12.BOX";
  po.GameDays[5][15][7] = 31;
  auto bytes = EncodeRecord(po);
  std::string s(bytes.begin(), bytes.end());
  EXPECT_EQ(test::LittleI16(s, 2 * (3 + 5 * 9)), 501);
  EXPECT_EQ(test::LittleI16(s, 160 + 2 * (2 + 5 * 7)), 502);
  EXPECT_EQ(bytes[887 + 1 + 5 * 5], 77);
  EXPECT_EQ(s.substr(1130 + 20 * (1 + 5 * 4 + 80 * 2), 20), "BOX12.BOX           ");
  EXPECT_EQ(bytes[24330 + 4 + 5 * 15 + 80 * 7], 31);
}

TEST(Playoffs, NewLeagueLoadsDefaults) {
  for (bool college : {false, true}) {
    League league;
    league.LeagueFolder = test::FreshLeagueFolder();
    // Set to other values first, so the checks below show that loading overwrites them.
    league.PlayoffRound = 2;
    league.PlayoffBracket = 3;
    LoadPlayoffs(league, AllTeams(college));
    EXPECT_EQ(league.Playoffs.Marker, 99);
    EXPECT_EQ(league.Playoffs.ReSeed, 0);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(league.Playoffs.WinsNeeded[k], college ? 1 : 4);
    EXPECT_EQ(league.PlayoffBracket, 1);
    EXPECT_EQ(league.Playoffs.CurrentBracket, 1);
    EXPECT_EQ(league.PlayoffRound, 4);
    EXPECT_EQ(league.Playoffs.BoxFiles[1][1][1], std::string(20, ' '));
    EXPECT_TRUE(std::filesystem::exists(league.LeagueFolder + kPlayoffFile));
  }
}

TEST(Playoffs, TeamTableOfTheLeague) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.TeamTable[1].TeamType = "C";
  league.TeamTable[1].InLeague = 1;
  league.TeamTable[2].InLeague = 1;
  auto teams = PlayoffTeamsOf(league);
  EXPECT_TRUE(teams.CollegeLeague);
  EXPECT_TRUE(teams.InLeague[2]);
  EXPECT_FALSE(teams.InLeague[3]);
  // This form takes the teams from the league's own table, so the college default of one win
  // applies.
  LoadPlayoffs(league);
  EXPECT_EQ(league.Playoffs.WinsNeeded[1], 1);
}

TEST(Playoffs, MarkerKeepsTheUsersChoices) {
  auto po = Seeded();
  po.ReSeed = 1;
  po.WinsNeeded[2] = 3;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(po.ReSeed, 1);
  EXPECT_EQ(po.WinsNeeded[2], 3);
  po.Marker = 0;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(po.ReSeed, 0);
}

TEST(Playoffs, WinnersMoveOnOnce) {
  auto po = Seeded();
  H(po, 3) = 103;
  R(po, 3) = 114;
  po.RoadWins[1][3] = 4;
  DerivePlayoffs(po, AllTeams());
  // The lone winner sits in series 10's road slot before the series starts (home pass).
  EXPECT_EQ(R(po, 10), 114);
  EXPECT_EQ(H(po, 10), 0);
  // A second pass over the same results must not put 114 into the open home slot as well.
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(R(po, 10), 114);
  EXPECT_EQ(H(po, 10), 0);

  // The winner of series 4 joins it; the better seed (rank 4 over rank 6) is at home.
  H(po, 4) = 104;
  R(po, 4) = 113;
  po.HomeWins[1][4] = 4;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(H(po, 10), 104);
  EXPECT_EQ(R(po, 10), 114);
}

TEST(Playoffs, WinCountsAndTheChampionSlot) {
  auto po = Seeded();
  po.WinsNeeded[1] = 3;
  H(po, 1) = 101;
  R(po, 1) = 116;
  po.RoadWins[1][1] = 4;  // more than the series needs: no winner
  H(po, 15) = 101;
  R(po, 15) = 102;
  // Series 15 goes by another WinsNeeded entry, still 4, so lowering entry 1 to 3 does not affect
  // it.
  po.HomeWins[1][15] = 4;
  po.RoadWins[1][15] = 2;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(H(po, 9), 0);
  EXPECT_EQ(R(po, 9), 0);
  EXPECT_EQ(H(po, 0), 101);
}

TEST(Playoffs, HomeCourtGoesToTheBetterSeed) {
  auto po = Seeded();
  H(po, 1) = 116;  // rank 8
  R(po, 1) = 101;  // rank 1
  H(po, 2) = 0;
  R(po, 2) = 0;
  H(po, 5) = 105;  // a lone team in the home slot moves to the road
  R(po, 6) = 106;  // and stays there
  H(po, 7) = 103;  // positions 3 and 11 share rank 3: no swap
  R(po, 7) = 111;
  H(po, 8) = 116;  // started: no swap
  R(po, 8) = 101;
  // One road win is enough to count as started, which keeps rank 8 at home against rank 1.
  po.RoadWins[1][8] = 1;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(H(po, 1), 101);
  EXPECT_EQ(R(po, 1), 116);
  EXPECT_EQ(H(po, 5), 0);
  EXPECT_EQ(R(po, 5), 105);
  EXPECT_EQ(R(po, 6), 106);
  EXPECT_EQ(H(po, 7), 103);
  EXPECT_EQ(R(po, 7), 111);
  EXPECT_EQ(H(po, 8), 116);
}

TEST(Playoffs, TeamsOutsideTheLeagueAreUnseeded) {
  auto po = Seeded();
  auto teams = AllTeams();
  // Team 101 still holds seed 1, but outside the league it ranks behind 116, which has rank 8.
  teams.InLeague[101] = false;
  H(po, 1) = 101;
  R(po, 1) = 116;
  H(po, 2) = 900;  // beyond the team table: ranks as unseeded, no fault
  R(po, 2) = 102;
  DerivePlayoffs(po, teams);
  EXPECT_EQ(H(po, 1), 116);
  EXPECT_EQ(H(po, 2), 102);
}

TEST(Playoffs, ReSeedingRoundTwo) {
  struct Case {
    int ranks[4];  // road 9, home 9, road 10, home 10
    const char* expected;  // home 9, road 9, home 10, road 10 as letters A..D
  };
  // The best rank meets the worst in series 9 and the middle two meet in series 10, the better
  // rank at home. Ranks A3 B1 C4 D2 give B-C and D-A. In the first case A ties with B and C with
  // D: B is taken as best and D as worst.
  const Case cases[] = {{{1, 1, 2, 2}, "BDAC"}, {{3, 1, 4, 2}, "BCDA"}};
  for (const auto& c : cases) {
    auto po = Seeded();
    po.ReSeed = 1;
    // Team A..D seeded at the position giving the wanted rank (1..8).
    const std::int16_t team[4] = {201, 202, 203, 204};
    int used[9] = {};
    for (int i = 0; i < 4; ++i) {
      int rank = c.ranks[i];
      // The first team of a rank takes the position of that number, a second one the position 8
      // higher: two teams of rank 1 go to positions 1 and 9.
      int position = used[rank]++ == 0 ? rank : rank + 8;
      po.Seeds[1][position] = team[i];
    }
    R(po, 9) = team[0];
    H(po, 9) = team[1];
    R(po, 10) = team[2];
    H(po, 10) = team[3];
    DerivePlayoffs(po, AllTeams());
    std::string got;
    for (int t : {H(po, 9), R(po, 9), H(po, 10), R(po, 10)}) got += static_cast<char>('A' + (t - 201));
    EXPECT_EQ(got, c.expected);
  }
}

TEST(Playoffs, ReSeedingWaitsForFullUnstartedPairs) {
  auto po = Seeded();
  po.ReSeed = 1;
  R(po, 11) = 101;
  H(po, 11) = 116;
  R(po, 12) = 102;
  H(po, 12) = 115;
  // This single win marks series 12 as started and holds back re-seeding, while series 11 still
  // gets its home-court swap.
  po.HomeWins[1][12] = 1;
  // Final: the better seed goes home unless the user swapped it.
  H(po, 15) = 108;
  R(po, 15) = 101;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(H(po, 12), 115);  // started: kept
  EXPECT_EQ(R(po, 12), 102);
  EXPECT_EQ(H(po, 11), 101);  // only the home-court pass acted on series 11
  EXPECT_EQ(H(po, 15), 101);

  auto swapped = Seeded();
  swapped.ReSeed = 1;
  swapped.FinalHomeSwapped = 1;
  H(swapped, 15) = 108;
  R(swapped, 15) = 101;
  DerivePlayoffs(swapped, AllTeams());
  EXPECT_EQ(H(swapped, 15), 108);
}

TEST(Playoffs, FinalsBracketIsNotDerived) {
  auto po = Seeded();
  for (int p = 1; p <= 4; ++p) po.Seeds[5][p] = static_cast<std::int16_t>(300 + p);
  po.HomeTeams[5][1] = 304;
  po.RoadTeams[5][1] = 301;
  // Four wins would move a team on to series 9 in bracket 1; in bracket 5 the teams must stay as
  // set.
  po.HomeWins[5][1] = 4;
  DerivePlayoffs(po, AllTeams());
  EXPECT_EQ(po.HomeTeams[5][1], 304);
  EXPECT_EQ(po.HomeTeams[5][9], 0);
}

TEST(Playoffs, SaveAndLoadRoundTrip) {
  League league;
  league.LeagueFolder = test::FreshLeagueFolder();
  league.Playoffs = Seeded();
  auto& po = league.Playoffs;
  po.CurrentBracket = 3;
  po.ReSeed = 1;
  H(po, 1) = 101;
  R(po, 1) = 116;
  po.HomeWins[1][1] = 2;
  po.RoadWins[1][1] = 1;
  po.LastGameScores[0][1][1] = 99;
  po.LastGameScores[1][1][1] = 101;
  po.BoxFiles[1][1][3] = "BOX77.BOX";
  po.Results[1][1][3] = "W 101-99";
  po.GameMonths[1][1][4] = 9;
  po.GameDays[1][1][4] = 21;
  po.Spare967 = {1, 2, 3};
  po.SeriesStarted[2][5] = 1;
  SavePlayoffs(league);
  std::string path = league.LeagueFolder + kPlayoffFile;
  EXPECT_EQ(test::FileSize(path), 24974u);
  std::string before = test::FileBytes(path);

  League back;
  back.LeagueFolder = league.LeagueFolder;
  LoadPlayoffs(back, AllTeams());
  EXPECT_EQ(back.PlayoffBracket, 3);
  EXPECT_EQ(back.Playoffs.Results[1][1][3], "W 101-99" + std::string(12, ' '));
  EXPECT_EQ(back.Playoffs.GameDays[1][1][4], 21);
  EXPECT_EQ(back.Playoffs.LastGameScores[1][1][1], 101);
  // Series 1 stands at 2-1 with the better seed at home, so the rules have nothing to change there
  // and the saved bytes must match.
  SavePlayoffs(back);
  EXPECT_EQ(test::FileBytes(path), before);
}
