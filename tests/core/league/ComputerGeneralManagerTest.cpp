// The computer general manager: the youth value of a valuation, the roster cut to the league's
// maximum and the active roster before a game.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/NumText.h"
#include "data/LeagueTables.h"
#include "data/RecordFile.h"
#include "data/Paths.h"
#include "league/ActiveRoster.h"
#include "league/RosterNeeds.h"
#include "rosters/DefaultSalary.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamPayroll.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/HeadlessGame.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

using test::ScriptedRandom;

// ---- the youth value ----

TEST(YouthValue, FactorsByAgeAndSeason) {
  struct Case {
    int age, season;
    bool database;
    double factor;
  };
  const double peak1990 = 22.5, peak2100 = 20.7;
  const std::vector<Case> cases = {
      {20, 2000, false, 0.7482},
      {25, 2000, false, 0.1961},
      {26, 2000, false, 0},
      {25, 1950, false, std::pow(peak1990 / 25, 6) * 0.4},  // the peak age is at most 22.5
      {23, 2100, false, std::pow(peak2100 / 23, 6) * 0.4},  // and at least 20.7
      {24, 2100, false, 0},
      {17, 2000, false, std::pow(22.2 / 18, 6) * 0.4},  // a roster player under 18 counts as 18
      {17, 2000, true, 0},                              // a database one as 1: none
      {18, 2000, true, std::pow(22.2 / 18, 6) * 0.4},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(YouthFactor(c.age, c.season, c.database), c.factor, 5e-5) << c.age << " " << c.season << " " << c.database;
}

class ValuationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int season : {2000, 2010}) {
      EraSeasonRecord& pro = session.league.ProEraTable.Season(season);
      pro.Games = 82;
      pro.Fga = 82, pro.Fgm = 38, pro.ThreesMade = 6, pro.Fta = 26, pro.Ftm = 20, pro.Turnovers = 14;
      EraSeasonRecord& college = session.league.CollegeEraTable.Season(season);
      college = pro;
      college.Games = 30;
    }
  }
  static PlayerRecord Player(int age, const char* type = "P") {
    PlayerRecord p;
    p.SeasonYear = 2000;
    p.PlayerType = type;
    p.Age = static_cast<std::uint8_t>(age);
    p.PrimaryPosition = 2;
    p.PassingRating = 6, p.ForceTurnoverRating = 5;
    StatLine& s = p.Stats[0];
    s.Minutes = 2400, s.FieldGoalsAttempted = 1200, s.FieldGoalsMade = 600, s.FreeThrowsAttempted = 300;
    s.FreeThrowsMade = 250, s.Turnovers = 100;
    return p;
  }
  Session session;
};

TEST_F(ValuationTest, FullValuationLeavesTheYouthValue) {
  struct Case {
    int age;
    double factor;
  };
  for (const Case& c : std::vector<Case>{{20, 0.7482}, {25, 0.1961}, {26, 0}}) {
    session.Rosters[2][7] = Player(c.age);
    session.Rosters[2].RosterYouthValues[7] = 12345;
    SetDefaultSalary(session, "PLAYER", 2, 7);
    const std::int32_t salary = session.Rosters[2][7].Salary;
    ASSERT_GT(salary, 1000);
    EXPECT_EQ(session.Rosters[2].RosterYouthValues[7], CInt(salary * YouthFactor(c.age, 2000, false))) << c.age;
    EXPECT_NEAR(session.Rosters[2].RosterYouthValues[7], salary * c.factor, salary * 1e-4 + 1) << c.age;
  }
  // A database entry's goes to the database's table, by its index.
  session.league.PlayerDatabase.assign(5, PlayerRecord{});
  session.league.PlayerDatabase[4] = Player(21);
  SetDefaultSalary(session, "DATA", 0, 4);
  ASSERT_EQ(session.league.DatabaseSalaries.size(), 5u);
  const std::int32_t salary = session.league.PlayerDatabase[4].Salary;
  EXPECT_EQ(session.league.DatabaseSalaries[4], CInt(salary * YouthFactor(21, 2000, true)));
  EXPECT_GT(session.league.DatabaseSalaries[4], 0);
  EXPECT_EQ(session.Rosters[0].RosterYouthValues[4], 0);
}

TEST_F(ValuationTest, RatingOnlyStoresNothing) {
  session.Rosters[1][3] = Player(20);
  session.Rosters[1][3].Salary = 777;
  session.Rosters[1].RosterYouthValues[3] = 55;
  const PlayerValuation rated = SetDefaultSalary(session, "PLAYER", 1, 3, SalaryRequest::RatingOnly);
  EXPECT_EQ(session.Rosters[1][3].Salary, 777);
  EXPECT_EQ(session.Rosters[1].RosterYouthValues[3], 55);
  const PlayerValuation full = SetDefaultSalary(session, "PLAYER", 1, 3);
  EXPECT_EQ(rated.OverallRating, full.OverallRating);
  EXPECT_GT(rated.OverallRating, 0);
  EXPECT_NE(session.Rosters[1][3].Salary, 777);
}

TEST_F(ValuationTest, ALongerSeasonSpreadsThePayOverMoreMinutes) {
  for (const char* type : {"P", "C"}) {
    session.frontPage.SeasonLengthFactor = 1;
    session.Rosters[1][1] = Player(30, type);
    SetDefaultSalary(session, "PLAYER", 1, 1);
    const double base = session.Rosters[1][1].Salary;
    session.frontPage.SeasonLengthFactor = 82.0 / 71.0;
    session.Rosters[1][1] = Player(30, type);
    SetDefaultSalary(session, "PLAYER", 1, 1);
    const double longer = session.Rosters[1][1].Salary;
    if (std::string(type) == "C") EXPECT_EQ(longer, base) << "a college season keeps its own games";
    else EXPECT_NEAR(longer, base * 71.0 / 82.0, 1.0);
  }
}

// ---- the roster cut ----

// Block 1 holding `players` players of team 5 from slot 1 on, of age 28 (an age factor of 1).
struct Roster {
  Session s;
  ScriptedRandom* draws = nullptr;
  explicit Roster(int players, int salary = 3000, int position = 2) {
    for (int slot = 1; slot <= players; ++slot) {
      PlayerRecord& p = s.Rosters[1][slot];
      p.TeamNumber = 5;
      p.Age = 28;
      p.Salary = salary;
      p.PrimaryPosition = static_cast<std::uint8_t>(position);
    }
    auto scripted = std::make_unique<ScriptedRandom>();
    draws = scripted.get();
    s.random = std::move(scripted);
  }
  PlayerRecord& operator[](int slot) { return s.Rosters[1][slot]; }
  // The assessment's four tier draws for each player: every threshold at its lowest.
  void LowestTiers(int players) {
    for (int k = 0; k < players; ++k) draws->N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);
  }
  void Passes(int passes, int players, float r) {
    for (int k = 0; k < passes; ++k)
      for (int q = 0; q < players - k; ++q) draws->U(r);
  }
};

TEST(RosterCut, AssessmentCountsTiersAndRanksTheTopThree) {
  Roster r(0);
  const std::vector<int> salaries = {600, 3500, 7500, 14000, 2000};
  for (std::size_t k = 0; k < salaries.size(); ++k) {
    r[static_cast<int>(k) + 3].TeamNumber = 5;
    r[static_cast<int>(k) + 3].Salary = salaries[k];
    r[static_cast<int>(k) + 3].PrimaryPosition = 1;
  }
  r.s.Rosters[1].RosterYouthValues[7] = 20000;  // 2000 + 20000: the highest score
  r[9].TeamNumber = 6;                          // another team's
  r[9].Salary = 99999;
  r[9].PrimaryPosition = 1;
  r[10] = r[3];  // the same score as slot 3's: enters below it
  r[11] = r[3];
  r[11].PrimaryPosition = 0;  // a random position, drawn before his tiers
  r.draws->N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);  // 600: tier 1
  r.draws->N(300, 300).N(500, 2000).N(1, 2000).N(1, 2000);  // 3500: tiers 1 and 2
  r.draws->N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);  // 7500: 1 to 3
  r.draws->N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);  // 14000: all four
  r.draws->N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);  // 2000: tier 1
  r.draws->N(300, 300).N(1, 2000).N(1, 2000).N(1, 2000);  // slot 10's 600 is under 800: none
  r.draws->N(4, 5).N(1, 300).N(1, 2000).N(1, 2000).N(1, 2000);
  const RosterAssessment a = AssessRosterNeeds(r.s, 1, 5);
  r.draws->ExpectAllUsed();
  EXPECT_EQ(a.RosterCount, 7);
  EXPECT_EQ(r[11].PrimaryPosition, 4);
  EXPECT_EQ(a.PositionCountsTier1[1], 5);
  EXPECT_EQ(a.PositionCountsTier2[1], 3);
  EXPECT_EQ(a.PositionCountsTier3[1], 2);
  EXPECT_EQ(a.PositionCountsTier4[1], 1);
  EXPECT_EQ(a.PositionCountsTier1[4], 1);
  EXPECT_EQ(a.PositionTopScores[1][1], 22000);
  EXPECT_EQ(a.PositionTopSlots[1][1], 7);
  EXPECT_EQ(a.PositionTopScores[2][1], 14000);
  EXPECT_EQ(a.PositionTopSlots[2][1], 6);
  EXPECT_EQ(a.PositionTopScores[3][1], 7500);
  EXPECT_EQ(a.PositionTopSlots[3][1], 5);
  EXPECT_EQ(a.PositionTopScores[1][4], 600);
  EXPECT_EQ(a.PositionTopScores[2][4], 0);
}

TEST(RosterCut, TiesKeepTheEarlierSlotRanked) {
  Roster r(4, 1000, 3);
  r.LowestTiers(4);
  const RosterAssessment a = AssessRosterNeeds(r.s, 1, 5);
  EXPECT_EQ(a.PositionTopSlots[1][3], 1);
  EXPECT_EQ(a.PositionTopSlots[2][3], 2);
  EXPECT_EQ(a.PositionTopSlots[3][3], 3);
}

TEST(RosterCut, EighteenUnderFifteenLoseExactlyThree) {
  Roster r(18);
  r[4].Salary = 0;  // the first to go
  r[9].Salary = 400;
  r[13].Salary = 500;
  r[11].Age = 14;  // 29 / 15: 1.93 times his 300
  r[11].Salary = 300;
  r.s.league.RulesRecord.MaxRosterLimit = 15;
  r.LowestTiers(18);
  r.Passes(3, 18, 0.5f);
  EXPECT_EQ(ReduceRosterToMaxLimit(r.s, 1, 5), 3);
  r.draws->ExpectAllUsed();
  for (int slot = 1; slot <= 18; ++slot)
    EXPECT_EQ(r[slot].TeamNumber, slot == 4 || slot == 9 || slot == 13 ? 999 : 5) << slot;
}

TEST(RosterCut, CrowdedPositionsCheapenTheirPlayers) {
  struct Case {
    int crowded;    // tier-1 players at position 1
    int released;   // the slot let go
  };
  // 15 players, a limit of 14; position 1's players earn 1000, one player of position 5 earns
  // 800. Three of fifteen (3 > 3.0 false) devalue nobody; four give 1000 x 0.7 = 700.
  for (const Case& c : std::vector<Case>{{3, 15}, {4, 1}}) {
    Roster r(15);
    for (int slot = 1; slot <= 15; ++slot) r[slot].PrimaryPosition = static_cast<std::uint8_t>(2 + slot % 3);
    for (int slot = 1; slot <= c.crowded; ++slot) {
      r[slot].PrimaryPosition = 1;
      r[slot].Salary = 1000;
    }
    r[15].PrimaryPosition = 5;
    r[15].Salary = 800;
    r.s.league.RulesRecord.MaxRosterLimit = 14;
    r.LowestTiers(15);
    r.Passes(1, 15, 0.0f);
    ASSERT_EQ(ReduceRosterToMaxLimit(r.s, 1, 5), 1);
    for (int slot = 1; slot <= 15; ++slot)
      EXPECT_EQ(r[slot].TeamNumber == 999, slot == c.released) << c.crowded << " " << slot;
  }
}

TEST(RosterCut, FourteenThousandIsNeverCheapened) {
  // Ten players of 14,000 at 57 (x 0.5: 7,000) on a crowded position and one of 6,900: the
  // draw of 6,998 would cheapen them all, were 7,000 under it.
  Roster r(11, 14000, 1);
  for (int slot = 1; slot <= 10; ++slot) r[slot].Age = 57;
  r[11].Salary = 6900;
  r[11].PrimaryPosition = 2;
  r.s.league.RulesRecord.MaxRosterLimit = 10;
  r.LowestTiers(11);
  r.Passes(1, 11, 0.999f);
  ASSERT_EQ(ReduceRosterToMaxLimit(r.s, 1, 5), 1);
  EXPECT_EQ(r[11].TeamNumber, 999);
}

TEST(RosterCut, NoCutAtOrUnderTheLimitOrWithoutOne) {
  for (int limit : {0, 15, 16, 30}) {
    Roster r(15);
    r[2].PrimaryPosition = 0;
    r.s.league.RulesRecord.MaxRosterLimit = static_cast<std::uint8_t>(limit);
    EXPECT_EQ(ReduceRosterToMaxLimit(r.s, 1, 5), 0) << limit;  // no draw is scripted
    EXPECT_EQ(r[2].PrimaryPosition, 0) << "no assessment " << limit;
    for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(r[slot].TeamNumber, 5);
  }
}

TEST(RosterCut, SavedTeamHasItsFreeAgentsAndRepairedPosition) {
  test::TestLeague league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 18});
  auto session = std::make_unique<Session>();
  Session& s = *session;
  test::OpenTestLeague(s, league);
  LoadTeams(s.league);
  const int team = league.teams[0];
  s.SideTeams[1] = team;
  LoadTeam(s, 1, team);
  s.Rosters[1][6].PrimaryPosition = 0;
  s.league.RulesRecord.MaxRosterLimit = 15;
  auto scripted = std::make_unique<ScriptedRandom>();
  scripted->ThenAlways(0.5f);  // slot 6's position R(5) is 3
  s.random = std::move(scripted);
  ASSERT_EQ(ReduceRosterToMaxLimit(s, 1, team), 3);
  ASSERT_TRUE(SaveTeam(s, 1, team).saved());

  const auto players = ReadRecords<PlayerRecord>(ResolveInFolder(league.folder, "ZOPLAYER"), PlayerRecord::kFileLength, 0.5);
  int released = 0, kept = 0;
  for (int record : league.players[0]) {
    const PlayerRecord& p = players.at(static_cast<std::size_t>(record - 1));
    if (p.TeamNumber == 999) ++released;
    if (p.TeamNumber == team) ++kept;
  }
  EXPECT_EQ(released, 3);
  EXPECT_EQ(kept, 15);
  EXPECT_EQ(players.at(static_cast<std::size_t>(league.players[0][5] - 1)).PrimaryPosition, 3);
  LoadTeam(s, 1, team);
  EXPECT_EQ(CalculateTeamPayroll(s, 1).RosterCount, 15);
}

// ---- the active roster ----

// Block 1: team 9 with 14 players, all active, with real and replay seasons; a computer
// general manager; an active limit of 12.
struct ActiveFixture {
  std::unique_ptr<Session> session = std::make_unique<Session>();
  Session& s = *session;
  ScriptedRandom* draws = nullptr;
  ActiveFixture(int players = 14) {
    s.SideTeams[1] = 9;
    s.league.GamePlans[9].ComputerGm = 1;
    s.league.RulesRecord.ActiveRosterLimit = 12;
    s.league.ProEraTable.Season(2010).Games = 82;
    for (int slot = 1; slot <= players; ++slot) {
      PlayerRecord& p = s.Rosters[1][slot];
      p.TeamNumber = 9;
      p.SeasonYear = 2010;
      p.Salary = 1000 * slot;
      p.Stats[0].Games = static_cast<std::int16_t>(20 + slot);
      p.Stats[0].Minutes = static_cast<std::int16_t>(10 * (20 + slot));
    }
  }
  PlayerRecord& operator[](int slot) { return s.Rosters[1][slot]; }
  void Inactive(int slot) {
    s.Rosters[1][slot].InactiveStatus = PlayerRecord::kInactive;
    s.Rosters[1].InactivePlayerFlags[static_cast<std::size_t>(slot)] = 1;
  }
  void Script() {
    auto scripted = std::make_unique<ScriptedRandom>();
    draws = scripted.get();
    s.random = std::move(scripted);
  }
  int Active() const { return CalculateTeamPayroll(s, 1).ActiveCount; }
};

TEST(ActiveRoster, LeftAloneWhenNothingCallsForIt) {
  struct Case {
    const char* what;
    void (*set)(Session&);
    bool force;
  };
  const std::vector<Case> cases = {
      {"resumed game", [](Session& s) { s.game.GameResumed = true; }, true},
      {"no limit", [](Session& s) { s.league.RulesRecord.ActiveRosterLimit = 0; }, true},
      {"no team", [](Session& s) { s.SideTeams[1] = 0; }, true},
      {"team 721", [](Session& s) { s.SideTeams[1] = 721; }, true},
      {"human general manager", [](Session& s) { s.league.GamePlans[9].ComputerGm = 0; }, false},
      {"at the limit", [](Session& s) { s.league.RulesRecord.ActiveRosterLimit = 14; }, false},
  };
  for (const Case& c : cases) {
    ActiveFixture f;
    c.set(f.s);
    f.Script();  // no draw may be made
    SetComputerActiveRoster(f.s, 1, c.force);
    for (int slot = 1; slot <= 14; ++slot) {
      EXPECT_EQ(f[slot].InactiveStatus, 0) << c.what << " " << slot;
      EXPECT_EQ(f.s.Rosters[1].InactivePlayerFlags[static_cast<std::size_t>(slot)], 0) << c.what;
    }
    EXPECT_EQ(f.draws->Drawn(), 0) << c.what;
  }
}

TEST(ActiveRoster, ForcedRunWorksForAHumanManagerToo) {
  ActiveFixture f;
  f.s.league.GamePlans[9].ComputerGm = 0;
  f.s.random = std::make_unique<SeededRandom>(3);
  EXPECT_EQ(SetComputerActiveRoster(f.s, 1, true), 12);
  EXPECT_EQ(f.Active(), 12);
  EXPECT_EQ(f.s.game.Side(1).ActiveCounts, 12);
  int benched = 0;
  for (int slot = 1; slot <= 14; ++slot)
    if (f[slot].InactiveStatus == PlayerRecord::kInactive) {
      ++benched;
      EXPECT_EQ(f.s.Rosters[1].InactivePlayerFlags[static_cast<std::size_t>(slot)], 1);
    }
  EXPECT_EQ(benched, 2);
}

TEST(ActiveRoster, AllInactiveGetsKeyPlayersFirstThenExactlyTheLimit) {
  struct Case {
    int limit;
    int keys;  // starters by the depth chart
  };
  for (const Case& c : std::vector<Case>{{10, 4}, {2, 4}, {13, 0}}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      ActiveFixture f;
      f.s.league.RulesRecord.ActiveRosterLimit = static_cast<std::uint8_t>(c.limit);
      for (int slot = 1; slot <= 14; ++slot) f.Inactive(slot);
      for (int slot = 11; slot < 11 + c.keys; ++slot) f[slot].DepthChart[2] = 6;
      f.s.random = std::make_unique<SeededRandom>(seed);
      SetComputerActiveRoster(f.s, 1, true);
      EXPECT_EQ(f.Active(), c.limit) << c.limit << " " << seed;
      int keysActive = 0;
      for (int slot = 11; slot < 11 + c.keys; ++slot) keysActive += f[slot].InactiveStatus == 0;
      EXPECT_EQ(keysActive, std::min(c.keys, c.limit)) << c.limit << " " << seed;
    }
  }
}

TEST(ActiveRoster, InjuredAndAbsentPlayersAreNeverCalledUp) {
  for (unsigned seed : {1u, 2u}) {
    ActiveFixture f(12);
    for (int slot = 1; slot <= 12; ++slot) f.Inactive(slot);
    f[3].InjuryReturnMonth = 4;
    f[5].DepthChart[0] = 6;  // a key player, but away on the date
    f.s.Rosters[1].DateUnavailable[5] = 1;
    f[7].InjuryReturnMonth = 2;
    f.s.random = std::make_unique<SeededRandom>(seed);
    SetComputerActiveRoster(f.s, 1, true);
    EXPECT_EQ(f.Active(), 9) << "too few eligible: stops under the limit";
    for (int slot : {3, 5, 7}) EXPECT_EQ(f[slot].InactiveStatus, PlayerRecord::kInactive) << slot;
  }
}

TEST(ActiveRoster, TheBalanceStopsAfterAThousandAndOnePasses) {
  // Too many active and only one to sit, whose score is below nothing (30,000 real games):
  // every pass scores him (a depth draw and a uniform draw) and takes nobody.
  ActiveFixture f(12);
  f.s.league.RulesRecord.ActiveRosterLimit = 10;
  for (int slot = 2; slot <= 12; ++slot) f.s.Rosters[1].DateUnavailable[static_cast<std::size_t>(slot)] = 1;
  f[1].Stats[0].Games = 30000;
  f.Script();
  f.draws->ThenAlways(0.5f);
  SetComputerActiveRoster(f.s, 1);
  EXPECT_EQ(f.draws->Drawn(), 12 + 1001 * 2);  // the key-player draws, then the passes
  EXPECT_EQ(f.Active(), 12);
}

TEST(ActiveRoster, KeyPlayerDrawIsMadeForEveryPlayer) {
  // Two players, both active; a limit of 1: the key draws of both, then the one pass scoring
  // both in slot order (a depth draw and a uniform draw each).
  ActiveFixture f(2);
  f.s.league.RulesRecord.ActiveRosterLimit = 1;
  f[1].DepthChart[0] = 6;  // key by the depth chart, so his games draw decides nothing
  f.Script();
  f.draws->N(1, 15).N(15, 15);
  f.draws->N(3, 3).U(0.5f).N(3, 3).U(0.5f);
  SetComputerActiveRoster(f.s, 1);
  f.draws->ExpectAllUsed();
  // Slot 2's depth of 0 is at most the draw of 3: his score x 0.7 (6,981 + 100 as no key
  // player) stays under the starter's 9,974, and the higher score sits.
  EXPECT_EQ(f[1].InactiveStatus, PlayerRecord::kInactive);
  EXPECT_EQ(f[2].InactiveStatus, 0);
}

TEST(ActiveRoster, PayrollCountsTheInjuredButNotAsActive) {
  ActiveFixture f(4);
  f[2].InjuryReturnMonth = 3;
  f.Inactive(3);
  f[4].ContractSalary = 50;
  TeamPayroll p = UpdateTeamPayroll(f.s, 1);
  EXPECT_EQ(p.RosterCount, 4);
  EXPECT_EQ(p.ActiveCount, 2);
  EXPECT_EQ(p.PayrollTotal, 1000 + 2000 + 3000 + 4000);
  EXPECT_EQ(f.s.game.Side(1).ActiveCounts, 2);
  f.s.league.RulesRecord.SalaryDisplay = 1;
  EXPECT_EQ(CalculateTeamPayroll(f.s, 0).PayrollTotal, 50);
}

TEST(ActiveRoster, AGameOfTwoComputerTeamsStartsAtTheLimit) {
  test::HeadlessGames games({.teams = 2, .playersPerTeam = 14});
  games.session().league.RulesRecord.ActiveRosterLimit = 10;
  Session& s = games.Prepare(5, "C", "C");
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(CalculateTeamPayroll(s, side).ActiveCount, 10) << side;
    EXPECT_EQ(s.game.Side(side).ActiveCounts, 10) << side;
  }
  // A human coach's side is his own to set.
  games.session().league.RulesRecord.ActiveRosterLimit = 10;
  Session& mixed = games.Prepare(5, "H", "C");
  EXPECT_EQ(CalculateTeamPayroll(mixed, 1).ActiveCount, 14);
  EXPECT_EQ(CalculateTeamPayroll(mixed, 2).ActiveCount, 10);
}

}  // namespace
}  // namespace zo
