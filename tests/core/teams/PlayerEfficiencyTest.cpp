#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RatingFixture.h"
#include "session/Session.h"
#include "teams/PlayerEfficiency.h"

using namespace zo;

namespace {

std::int16_t I16(double v) { return static_cast<std::int16_t>(std::lround(v)); }

// A line of `factor` times the era row's per-game averages.
StatLine Scaled(const EraSeasonRecord& e, double factor) {
  StatLine s;
  s.FieldGoalsAttempted = I16(e.Fga * factor);
  s.FieldGoalsMade = I16(e.Fgm * factor);
  s.ThreesAttempted = I16(e.ThreesAttempted * factor);
  s.ThreesMade = I16(e.ThreesMade * factor);
  s.FreeThrowsAttempted = I16(e.Fta * factor);
  s.FreeThrowsMade = I16(e.Ftm * factor);
  s.Rebounds = I16(e.Rebounds * factor);
  s.OffensiveRebounds = I16(e.OffensiveRebounds * factor);
  s.Assists = I16(e.Assists * factor);
  s.Steals = I16(e.Steals * factor);
  s.Blocks = I16(e.Blocks * factor);
  s.Turnovers = I16(e.Turnovers * factor);
  s.PersonalFouls = I16(e.PersonalFouls * factor);
  return s;
}

// A player's real-team block from a team's and its opponents' season lines.
void SetRealTeamBlock(PlayerRecord& p, const StatLine& own, const StatLine& opp) {
  auto put = [&](std::size_t k, const StatLine& s) {
    p.RealTeamTotals[0][k] = s.FieldGoalsAttempted;
    p.RealTeamTotals[1][k] = s.FieldGoalsMade;
    p.RealTeamTotals[2][k] = s.FreeThrowsAttempted;
    p.RealTeamTotals[3][k] = s.FreeThrowsMade;
    p.RealTeamTotals[4][k] = s.Rebounds;
    p.RealTeamTotals[5][k] = s.OffensiveRebounds;
    p.RealTeamTotals[6][k] = s.Turnovers;
    p.RealTeamTotals[7][k] = s.Assists;
  };
  put(0, own);
  put(1, opp);
}

// A league of two average teams of the 2010 era row, 82 games each, and a player of team 1
// who played every minute of every game at a fifth of an average team's production.
struct AverageLeague {
  std::vector<TeamRecord> teams = std::vector<TeamRecord>(kTeamTableSize);
  std::unique_ptr<EraTable> pro = std::make_unique<EraTable>();
  std::unique_ptr<EraTable> college = std::make_unique<EraTable>();
  EraSeasonRecord row = test::FilledEraRow();
  StatLine team = Scaled(row, 82);
  PlayerRecord player;

  AverageLeague() {
    pro->Season(2010) = row;
    college->Season(2010) = row;
    for (int t : {1, 2}) {
      TeamRecord& r = teams[static_cast<std::size_t>(t)];
      r.InLeague = 1;
      r.Wins = 41;
      r.Losses = 41;
      r.Stats[0] = team;
      r.Stats[1] = team;
    }
    player.SeasonYear = 2010;
    player.PlayerType = "P";
    player.TeamNumber = 1;
    SetRealTeamBlock(player, team, team);
    for (StatLine* s : {&player.Stats[0], &player.Stats[1]}) {
      *s = Scaled(row, 82 / 5.0);
      s->Games = 82;
      s->Minutes = 82 * 48;
    }
  }
  PerValues Rate(std::string_view mode = "PLAYER") const {
    return PlayerEfficiency(teams, *pro, *college).Rate(player, mode);
  }
  void ClearRecords() {
    for (int t : {1, 2}) teams[static_cast<std::size_t>(t)].Wins = teams[static_cast<std::size_t>(t)].Losses = 0;
  }
};

}  // namespace

TEST(PlayerEfficiency, AnAveragePlayerOfAnAverageTeamRatesFifteen) {
  AverageLeague league;
  const PerValues per = league.Rate();
  EXPECT_EQ(per[0], 0);
  EXPECT_NEAR(per[1], 15, 0.1);
  EXPECT_NEAR(per[2], 15, 0.1);
  // Twice the production in the same minutes rates about twice as high.
  for (StatLine* s : {&league.player.Stats[0], &league.player.Stats[1]}) {
    *s = Scaled(league.row, 2 * 82 / 5.0);
    s->Games = 82;
    s->Minutes = 82 * 48;
  }
  EXPECT_NEAR(league.Rate()[1], 30, 0.5);
}

TEST(PlayerEfficiency, RatingsOfAParticularPlayerWorkedOutByHand) {
  AverageLeague l;
  StatLine line;
  line.Games = 70;
  line.Minutes = 2500;
  line.FieldGoalsAttempted = 1300;
  line.FieldGoalsMade = 620;
  line.ThreesAttempted = 150;
  line.ThreesMade = 55;
  line.FreeThrowsAttempted = 420;
  line.FreeThrowsMade = 350;
  line.Rebounds = 520;
  line.OffensiveRebounds = 140;
  line.Assists = 310;
  line.Steals = 95;
  line.Blocks = 60;
  line.Turnovers = 180;
  line.PersonalFouls = 200;
  l.player.Stats[0] = l.player.Stats[1] = line;
  PerValues per = l.Rate();
  EXPECT_NEAR(per[1], 23.256578744945, 1e-9);  // an average team: pace 1, assist ratio 0.5789
  EXPECT_NEAR(per[2], 23.327952256374, 1e-9);

  // A real team of more turnovers and fewer assists, whose opponents rebound less: pace
  // 0.9656, assist ratio 0.4827.
  StatLine own = l.team, opp = l.team;
  own.Turnovers = static_cast<std::int16_t>(own.Turnovers + 82 * 6);
  own.Assists = static_cast<std::int16_t>(own.Assists - 300);
  opp.Rebounds = static_cast<std::int16_t>(opp.Rebounds - 400);
  opp.OffensiveRebounds = static_cast<std::int16_t>(opp.OffensiveRebounds - 200);
  SetRealTeamBlock(l.player, own, opp);
  per = l.Rate();
  EXPECT_NEAR(per[1], 23.280706966785, 1e-9);
  EXPECT_NEAR(per[2], 23.327952256374, 1e-9);  // the replay line keeps the team's replay totals

  // A season that kept no rebounds: its misses stand in for them, a defensive share of 0.7,
  // and a team without rebounds has no pace.
  l.pro->Season(2010).Rebounds = 0;
  l.pro->Season(2010).OffensiveRebounds = 0;
  own = l.team;
  own.Rebounds = own.OffensiveRebounds = 0;
  SetRealTeamBlock(l.player, own, own);
  EXPECT_NEAR(l.Rate()[1], 22.331921826574, 1e-9);
}

TEST(PlayerEfficiency, EdgeCases) {
  const double base = AverageLeague().Rate()[1];
  struct Case {
    std::string name;
    std::function<void(AverageLeague&)> setUp;
    int line;
    double expected;  // negative: compare with the base rating times -expected
  };
  // His real team (and its opponents) against the era's pace: possessions about doubled by
  // turnovers, or cut to the field goals made.
  auto fastTeam = [](AverageLeague& l) {
    StatLine t = l.team;
    t.Turnovers = I16(t.Turnovers + 82 * 100.0);
    SetRealTeamBlock(l.player, t, t);
  };
  auto slowTeam = [](AverageLeague& l) {
    StatLine t = l.team;
    t.FieldGoalsAttempted = t.FieldGoalsMade;
    t.FreeThrowsAttempted = 0;
    t.Turnovers = 0;
    SetRealTeamBlock(l.player, t, t);
  };
  const std::vector<Case> cases = {
      {"a team of twice the league's pace: the factor stops at 0.7", fastTeam, 1, -0.7},
      {"a team far slower than the league: the factor stops at 1.3", slowTeam, 1, -1.3},
      {"games but no minutes in the replay season", [](AverageLeague& l) { l.player.Stats[1].Minutes = 0; }, 2, 0},
      {"minutes but no games", [](AverageLeague& l) { l.player.Stats[0].Games = 0; }, 1, 0},
      {"no team of the league has played: no replay rating",
       [](AverageLeague& l) { l.ClearRecords(); },
       2, 0},
      {"...while the real season still rates",
       [](AverageLeague& l) { l.ClearRecords(); },
       1, -1},
      {"an empty mode rates nothing", [](AverageLeague&) {}, -1, 0},
  };
  for (const Case& c : cases) {
    AverageLeague l;
    c.setUp(l);
    const PerValues per = c.line < 0 ? l.Rate("") : l.Rate();
    const int line = c.line < 0 ? 1 : c.line;
    const double expected = c.expected < 0 ? base * -c.expected : c.expected;
    EXPECT_NEAR(per[static_cast<std::size_t>(line)], expected, 1e-9) << c.name;
    if (c.line < 0) {
      EXPECT_EQ(per[2], 0) << c.name;
    }
  }
}

TEST(PlayerEfficiency, AFreeAgentsAssistRatioIsTheNeutral058) {
  // A database player on no team whose real team made 58 assists per 100 field goals (and
  // whose opponents' attempts are unknown, so no pace) rates as a roster free agent.
  AverageLeague l;
  l.player.TeamNumber = kFreeAgentTeam;
  StatLine own;
  own.FieldGoalsAttempted = 6000;
  own.FieldGoalsMade = 3100;
  own.Assists = 1798;
  SetRealTeamBlock(l.player, own, StatLine{});
  EXPECT_DOUBLE_EQ(l.Rate("DATA")[1], l.Rate("PLAYER")[1]);
}

TEST(PlayerEfficiency, ReplaySumsEstimateTheReboundsOfATeamThatKeptNone) {
  std::vector<TeamRecord> teams(kTeamTableSize);
  TeamRecord& t = teams[5];
  t.InLeague = 1;
  t.Wins = 1;
  t.Stats[0].FieldGoalsAttempted = 70;
  t.Stats[0].FieldGoalsMade = 40;  // 30 missed
  t.Stats[0].FreeThrowsAttempted = 25;
  t.Stats[0].FreeThrowsMade = 20;  // 5 missed: 32.5 rebounds, held half to even
  TeamRecord& out = teams[6];  // not in use: not counted
  out.Wins = 3;
  out.Stats[0].FieldGoalsAttempted = 1000;
  TeamRecord& idle = teams[7];  // no game yet: not counted
  idle.InLeague = 1;
  idle.Stats[0].FieldGoalsAttempted = 1000;

  const ReplayLeagueTotals sums = SumReplayLeague(teams);
  EXPECT_EQ(sums.Games, 1);
  EXPECT_EQ(sums.Fga, 70);
  EXPECT_EQ(sums.Rebounds, 32);
  EXPECT_DOUBLE_EQ(sums.OffensiveRebounds, 9.6);

  t.Stats[0].Rebounds = 40;
  t.Stats[0].OffensiveRebounds = 10;
  EXPECT_EQ(SumReplayLeague(teams).Rebounds, 40);
  EXPECT_EQ(SumReplayLeague(teams).OffensiveRebounds, 10);
}

TEST(PlayerEfficiency, FreeAgentsRateWithNeutralTeamValues) {
  AverageLeague l;
  SetRealTeamBlock(l.player, l.team, l.team);
  l.player.RealTeamTotals[7][0] = 0;  // his real team's assists: a ratio far from 0.58
  l.player.TeamNumber = kFreeAgentTeam;
  const PerValues roster = l.Rate("PLAYER");
  const PerValues database = l.Rate("DATA");
  EXPECT_NE(roster[1], database[1]);  // the database player brings his real team's block

  // The roster player has no team: as a database player without a block.
  PlayerRecord bare = l.player;
  bare.RealTeamTotals = {};
  const PerValues blockless = PlayerEfficiency(l.teams, *l.pro, *l.college).Rate(bare, "DATA");
  EXPECT_DOUBLE_EQ(roster[1], blockless[1]);
  EXPECT_DOUBLE_EQ(roster[2], blockless[2]);
  EXPECT_GT(roster[2], 0);
}

TEST(PlayerEfficiency, SeasonYearsAndLeagueTypesChooseTheEraRow) {
  EXPECT_EQ(PerSeasonYear(1930), 1946);
  EXPECT_EQ(PerSeasonYear(2050), 2050);
  EXPECT_EQ(PerSeasonYear(2060), 2012);

  AverageLeague l;
  // Three filled seasons with different fouls: a different value of a foul each.
  for (auto [year, fouls] : {std::pair{1946, 30.0f}, {2012, 18.0f}, {2050, 25.0f}}) {
    EraSeasonRecord r = l.row;
    r.PersonalFouls = fouls;
    l.pro->Season(year) = r;
    r.PersonalFouls = fouls + 5;
    l.college->Season(year) = r;
  }
  auto realAt = [&](int year, const char* type) {
    l.player.SeasonYear = static_cast<std::int16_t>(year);
    l.player.PlayerType = type;
    return l.Rate()[1];
  };
  EXPECT_DOUBLE_EQ(realAt(1930, "P"), realAt(1946, "P"));
  EXPECT_DOUBLE_EQ(realAt(2060, "P"), realAt(2012, "P"));
  EXPECT_NE(realAt(2050, "P"), realAt(2012, "P"));
  for (const char* type : {"A", "D", " "}) EXPECT_DOUBLE_EQ(realAt(2012, type), realAt(2012, "P")) << type;
  EXPECT_DOUBLE_EQ(realAt(2012, "O"), realAt(2012, "C"));
  EXPECT_NE(realAt(2012, "C"), realAt(2012, "P"));
}

TEST(PlayerEfficiency, TheSessionCallNamesThePlayerByMode) {
  AverageLeague l;
  auto session = std::make_unique<Session>();
  session->league.TeamTable = l.teams;
  session->league.ProEraTable = *l.pro;
  session->league.CollegeEraTable = *l.college;
  session->Rosters[2][4] = l.player;
  session->league.PlayerDatabase.resize(10);
  session->league.PlayerDatabase[7] = l.player;
  session->league.PlayerDatabase[7].Stats[0].Minutes = 0;

  const PerValues roster = CalculatePlayerPer(*session, "PLAYER", 2, 4);
  EXPECT_NEAR(roster[1], 15, 0.1);
  const PerValues database = CalculatePlayerPer(*session, "DATA", 0, 7);
  EXPECT_EQ(database[1], 0);
  EXPECT_NEAR(database[2], 15, 0.1);
  EXPECT_EQ(CalculatePlayerPer(*session, "DATA", 0, 70), PerValues{});  // outside the database
}
