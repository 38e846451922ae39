// The retirements of a new season: the five tests and their draws, the file of retirements,
// and a league's players retired in one commit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "league/NewSeason.h"
#include "core/league/NewSeasonTestKit.h"
#include "rosters/TeamLoad.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

using test::EvenRandom;

// Draws of one round: A 16, B 11, C 6, D 11 chances, E 16 pairs of a uniform and a chance.
constexpr int kRoundDraws = 16 + 11 + 6 + 11 + 2 * 16;
constexpr int kRoundDrawsWithoutE = 16 + 11 + 6 + 11;

TEST(NewSeasonRetirement, WhoCanRetireUnderWhichTest) {
  // Chances that hit by the range they are drawn with: 1 in 3 is A, B and E, 1 in 2 only C,
  // 1 in 5 only D; uniform draws 0 (E's share 0.1).
  struct Case {
    const char* what;
    RetirementInputs in;
    std::set<int> hits;
    bool retires;
    float u = 0.0f;
  };
  const Case cases[] = {
      {"29 never, every chance hitting", {29, 0, 0, 82, true}, {1, 2, 3, 5, 10}, false},
      {"30 who played nothing, through A or E", {30, 0, 0, 82, false}, {3}, true},
      {"30 who played a full season", {30, 82, 82, 82, false}, {3, 2, 5}, false},
      {"under 10 team games: share 0.95, A and B cannot reach 44", {44, 0, 0, 9, false}, {3}, false},
      {"under 10 team games: C from 40", {40, 0, 0, 9, false}, {2}, true},
      {"under 10 team games: not C at 39", {39, 0, 0, 9, false}, {2}, false},
      {"under 10 team games: D from 35", {35, 0, 0, 9, false}, {5}, true},
      {"under 10 team games: not D at 34", {34, 0, 0, 9, false}, {5}, false},
      {"35 who played every game: not through A, B, C or E", {35, 82, 82, 82, false}, {2, 3}, false},
      {"35 who played every game: through D", {35, 82, 82, 82, false}, {5}, true},
      {"41 who played every game: C's largest threshold admits 1.025", {41, 82, 82, 82, false}, {2}, true},
      {"40 who played every game: C's 1.0 does not", {40, 82, 82, 82, false}, {2}, false},
      {"30 at a share of 0.44: A's 0.45", {30, 44, 100, 100, false}, {3}, true},
      {"30 at a share of 0.46", {30, 46, 100, 100, false}, {3}, false},
      {"E: real games below 0.1 of the team's", {30, 82, 8, 82, false}, {3}, true},
      {"E: real games at 0.1 of the team's stay", {30, 82, 9, 82, false}, {3}, false},
      {"E at u = 0.5: real games below 0.2 of the team's", {30, 100, 18, 100, false}, {3}, true, 0.5f},
      {"E at u = 0.5: 0.22 of them stay", {30, 100, 22, 100, false}, {3}, false, 0.5f},
      {"10 team games count their share: 1.0 at 40 is not C's", {40, 10, 10, 10, false}, {2}, false},
  };
  for (const Case& c : cases) {
    EvenRandom random(c.u, c.hits);
    EXPECT_EQ(DecideRetirement(random, c.in), c.retires) << c.what;
  }
}

TEST(NewSeasonRetirement, EveryThresholdDrawsAndASecondRoundOnlyForAHumanOnAOne) {
  struct Case {
    const char* what;
    RetirementInputs in;
    float r;  // every draw; 0 makes RandomNumber(10) a 1
    int draws;
    int uniforms;
  };
  const Case cases[] = {
      {"computer general manager, a 1: one round", {25, 0, 0, 82, false}, 0.0f, 1 + kRoundDraws, 16},
      {"human general manager, a 1: two rounds", {25, 0, 0, 82, true}, 0.0f, 1 + 2 * kRoundDraws, 32},
      {"human general manager, not a 1: one round", {25, 0, 0, 82, true}, 0.5f, 1 + kRoundDraws, 16},
      {"even a player who cannot retire draws them all", {18, 82, 82, 82, false}, 0.5f, 1 + kRoundDraws, 16},
      {"under 10 team games, test E draws nothing", {40, 0, 0, 9, true}, 0.0f, 1 + 2 * kRoundDrawsWithoutE, 0},
      {"10 team games, test E draws", {40, 0, 0, 10, false}, 0.5f, 1 + kRoundDraws, 16},
  };
  for (const Case& c : cases) {
    EvenRandom random(c.r);
    DecideRetirement(random, c.in);
    EXPECT_EQ(random.Draws(), c.draws) << c.what;
    EXPECT_EQ(random.uniforms, c.uniforms) << c.what;
    ASSERT_FALSE(random.ranges.empty());
    EXPECT_EQ(random.ranges.front(), 10) << c.what;
  }
}

TEST(NewSeasonRetirement, TheSecondRoundCanRetireWhomTheFirstKept) {
  // A human's player of 35 who played every game: D alone can retire him. The first round's D
  // draws all miss, the second round's first D threshold hits.
  class SecondRoundD : public RandomSource {
   protected:
    float DrawUniform() override { return 0.9f; }
    int DrawNumber(int n) override {
      if (n == 10) return 1;
      if (n == 5 && ++fives == 12) return 1;  // the first D draw of round 2
      return n;
    }
    int fives = 0;
  };
  SecondRoundD random;
  EXPECT_TRUE(DecideRetirement(random, {35, 82, 82, 82, true}));
  SecondRoundD computer;
  EXPECT_FALSE(DecideRetirement(computer, {35, 82, 82, 82, false}));
}

TEST(NewSeasonRetirement, ASeededRunRetiresTheShareTheRulesGive) {
  // A full-time player of 35 retires only through D at 35: one chance in 5. One who played
  // nothing stays only when A (6 thresholds), B (1), D (1) and E (6) all miss:
  // (2/3)^13 x 4/5, about 0.4 %.
  SeededRandom random(2025);
  int fullTime = 0, idle = 0;
  for (int i = 0; i < 10000; ++i) {
    if (DecideRetirement(random, {35, 82, 82, 82, false})) ++fullTime;
    if (DecideRetirement(random, {35, 0, 0, 82, false})) ++idle;
  }
  EXPECT_GT(fullTime, 1850);
  EXPECT_LT(fullTime, 2150);
  EXPECT_GT(idle, 9900);
  EXPECT_LT(idle, 10000);
}

TEST(NewSeasonRetirement, FileLines) {
  EXPECT_EQ(RetirementsHeading(2025), "Retirements Season 2025 ,Team");
  PlayerRecord p;
  p.FirstName = "Joe            ";
  p.LastName = "  Smith-Jones        ";
  EXPECT_EQ(RetirementLine(p, "Boston"), "Joe Smith-Jones,Boston              ");
  EXPECT_EQ(RetirementLine(p, "A City Longer Than Twenty"), "Joe Smith-Jones,A City Longer Than T");
}

// A league of four teams whose players are all 25 but a few; every chance hits.
struct RetirementLeague : test::NewSeasonLeague {
  RetirementLeague() : NewSeasonLeague({.teams = 4, .playersPerTeam = 10, .seasonYear = 2024}) {
    EditPlayers([](PlayerRecord& p) { p.Age = 25; });
  }
  int Record(int teamIndex, int slot) const {
    return league.players[static_cast<std::size_t>(teamIndex)][static_cast<std::size_t>(slot - 1)];
  }
};

TEST(NewSeasonRetirement, ALeaguesRetirementsInOneCommit) {
  RetirementLeague f;
  const int team1 = f.league.teams[0], team2 = f.league.teams[1];
  // Team 1 has played 9 games (share 0.95: C from 40 and D from 35), team 2 a full season.
  const int veteran = f.Record(0, 3), old = f.Record(0, 7), thirtyThree = f.Record(0, 2);
  const int idle = f.Record(1, 5), young = f.Record(1, 1);
  f.EditPlayers([&](PlayerRecord& p) {
    if (p.RecordNumber == veteran) p.Age = 36;
    if (p.RecordNumber == old) p.Age = 41;
    if (p.RecordNumber == thirtyThree) p.Age = 33;
    if (p.RecordNumber == idle) {
      p.Age = 31;
      p.Stats[1].Games = 0;
    }
    if (p.RecordNumber == young) p.Age = 29;
  });
  Session& s = *f.session;
  s.league.TeamTable[static_cast<std::size_t>(team1)].Wins = 5;
  s.league.TeamTable[static_cast<std::size_t>(team1)].Losses = 4;
  s.league.TeamTable[static_cast<std::size_t>(team2)].Wins = 41;
  s.league.TeamTable[static_cast<std::size_t>(team2)].Losses = 41;
  for (int t : {team1, team2}) WriteTeamRecord(s.league, t);

  EvenRandom random(0.0f);
  NewSeasonContext context(s, 2025, random);
  const RetirementResult r = RetirePlayers(context);

  ASSERT_EQ(r.Retired.size(), 3u);
  EXPECT_EQ(r.Retired[0].RecordNumber, veteran);
  EXPECT_EQ(r.Retired[0].Slot, 3);
  EXPECT_EQ(r.Retired[1].RecordNumber, old);
  EXPECT_EQ(r.Retired[2].RecordNumber, idle);
  EXPECT_EQ(r.Retired[2].Team, team2);

  const TeamRecord& t1 = s.league.TeamTable[static_cast<std::size_t>(team1)];
  const TeamRecord& t2 = s.league.TeamTable[static_cast<std::size_t>(team2)];
  std::string expected = "Retirements Season 2025 ,Team\r\n";
  for (const RetiredPlayer& p : r.Retired) {
    const auto& players = f.Players();
    expected += RetirementLine(players[static_cast<std::size_t>(p.RecordNumber)], (p.Team == team1 ? t1 : t2).City) + "\r\n";
  }
  EXPECT_EQ(test::LeagueFileBytes(f.league, kRetirementsFile), expected);
  EXPECT_NE(expected.find(" ,Team\r\n"), std::string::npos);

  // The retired leave the league and their teams' roster lists; everyone else stays.
  const auto players = f.Players();
  for (int k : {veteran, old, idle}) EXPECT_EQ(players[static_cast<std::size_t>(k)].TeamNumber, 0) << k;
  for (int k : {thirtyThree, young, f.Record(0, 1), f.Record(1, 2)})
    EXPECT_NE(players[static_cast<std::size_t>(k)].TeamNumber, 0) << k;
  League files;
  files.LeagueFolder = f.league.leagueFolder;
  ReadTeamTable(files);
  const auto& roster1 = files.TeamTable[static_cast<std::size_t>(team1)].Roster;
  EXPECT_EQ(roster1[2], 0);
  EXPECT_EQ(roster1[6], 0);
  EXPECT_EQ(roster1[1], thirtyThree);
  EXPECT_EQ(files.TeamTable[static_cast<std::size_t>(team2)].Roster[4], 0);
  LoadTeam(s, 1, team1);
  for (int slot = 1; slot <= 30; ++slot) EXPECT_NE(s.Rosters[1][slot].RecordNumber, veteran);
}

TEST(NewSeasonRetirement, NobodyRetiringLeavesTheHeadingAlone) {
  RetirementLeague f;
  EvenRandom random(0.0f);
  NewSeasonContext context(*f.session, 2031, random);
  EXPECT_TRUE(RetirePlayers(context).Retired.empty());
  EXPECT_EQ(test::LeagueFileBytes(f.league, kRetirementsFile), "Retirements Season 2031 ,Team\r\n");
}

TEST(NewSeasonRetirement, AStopBeforeTheMarkChangesNoFile) {
  RetirementLeague f;
  f.EditPlayers([](PlayerRecord& p) { p.Age = 40; });
  const std::string before = test::LeagueFileBytes(f.league, "ZOPLAYER");
  const std::string teams = test::LeagueFileBytes(f.league, "ZOTEAMS");
  EvenRandom random(0.0f);
  NewSeasonContext context(*f.session, 2025, random);
  context.Commit.stopAfterWrites = 0;
  EXPECT_THROW(RetirePlayers(context), CommitInterrupted);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOPLAYER"), before);
  EXPECT_EQ(test::LeagueFileBytes(f.league, "ZOTEAMS"), teams);
  EXPECT_FALSE(std::filesystem::exists(ResolveInFolder(f.league.folder, kRetirementsFile)));
}

}  // namespace
}  // namespace zo
