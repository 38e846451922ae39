#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/GameAccess.h"
#include "engine/NextState.h"
#include "PlayFixture.h"

using namespace zo;
using namespace zo::test;

namespace {

class NextState : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    RulesRecord& rules = s->league.RulesRecord;
    rules.FoulLimit1 = 5;
    rules.FoulLimit2 = 7;
    rules.FoulLimit3 = 9;
    rules.PenaltyShots1 = 1;
    rules.PenaltyShots2 = 2;
    rules.PenaltyShots3 = 3;
    Game& g = game();
    g.ShotClock = 100;
    g.InboundSpot = 0;
    for (int side = 1; side <= 2; ++side) g.Side(side).AvailablePlayerCounts = 12;
  }
  // Runs the step for `code` with every draw 0.5 (RandomNumber(n) = n / 2 + 1).
  void Next(const char* code) {
    rng->ThenAlways(0.5f);
    game().ResultCode = code;
    SetNextState(*s);
  }
};

struct Row {
  const char* code;
  const char* result;  // the code after the step
  int shotClock;
  int offense;
  const char* state;
  const char* kind;
  int inboundSpot;
  bool fouler;
  bool substitutions;
};

// Set position: the home side (2) on offense in the first period, "OFFENSE", "INSIDE", shot
// clock 10.0 s of 24, no inbound; the free throws are the first of two; the rebound is the
// offense's (slot 4), off the rim, in a league of the 2020 season.
constexpr Row kRows[] = {
    {"FLAGRANT", "FLAGRANT", 100, 2, "FREETHROW-WAIT", "SHOOT2", 0, false, false},
    {"DEAD-GOALTENDING", "DEAD-GOALTENDING", 240, 1, "DEADBALL-DEFENSE", "OFFENSE", 4, false, true},
    {"OB", "OB", 240, 2, "DEADBALL-DEFENSE", "", 0, false, true},
    {"NOSHOT", "NOSHOT", 240, 1, "DEADBALL-DEFENSE", "", 0, false, true},
    {"SHOTCLOCK", "SHOTCLOCK", 240, 1, "DEADBALL-DEFENSE", "", 4, false, true},
    {"F0", "F0", 140, 2, "DEADBALL-DEFENSE", "", 2, false, true},
    {"F1", "F1", 240, 2, "FREETHROW-WAIT", "SHOOT1", 0, false, true},
    {"F2", "F2", 240, 2, "FREETHROW-WAIT", "SHOOT2", 0, false, true},
    {"F1-1", "F1-1", 240, 2, "FREETHROW-WAIT", "SHOOT1-1", 0, false, true},
    {"F2-1", "F2-1", 240, 2, "FREETHROW-SHOOT", "SHOOT2-1", 0, false, true},
    {"F3-2", "F3-2", 240, 2, "FREETHROW-WAIT", "SHOOT3-2", 0, false, true},
    {"FTM", "FTM", 240, 2, "FREETHROW-WAIT", "SHOOT1", 0, false, false},
    {"FTG", "FTG", 240, 2, "FREETHROW-SHOOT", "SHOOT1", 0, false, false},
    {"MF", "MF", 240, 2, "FREETHROW-WAIT", "SHOOT2", 0, false, true},
    {"M3F", "M3F", 240, 2, "FREETHROW-WAIT", "SHOOT3", 0, false, true},
    {"GF", "GF", 240, 2, "FREETHROW-WAIT", "SHOOT1", 0, true, true},
    {"G3F", "G3F", 240, 2, "FREETHROW-WAIT", "SHOOT1", 0, true, true},
    {"G", "G", 240, 1, "OFFENSE", "INSIDE", 0, false, false},
    {"G3", "G3", 240, 1, "OFFENSE", "INSIDE", 0, false, false},
    {"TO", "TO", 240, 1, "DEADBALL-DEFENSE", "INSIDE", 0, false, true},
    {"OF", "OF", 240, 2, "DEADBALL-DEFENSE", "", 4, false, true},
    {"ST", "ST", 240, 1, "OFFENSE", "INSIDE", 0, false, false},
    {"REB", "OFFREB", 140, 2, "OFFREB", "OFFREB", 0, false, false},
    {"LOOSE-OFF", "LOOSE-OFF", 240, 2, "DEADBALL-DEFENSE", "", 0, false, true},
    {"LOOSE-DEF", "LOOSE-DEF", 240, 2, "DEADBALL-DEFENSE", "", 0, false, true},
    {"DEAD", "DEAD", 240, 2, "DEADBALL-DEFENSE", "OFFENSE", 0, false, true},
    // codes no row names pass unchanged
    {"BURN", "BURN", 100, 2, "OFFENSE", "INSIDE", 0, false, false},
    {"IN-EZ", "IN-EZ", 100, 2, "OFFENSE", "INSIDE", 0, false, false},
};

TEST_F(NextState, EveryResultCodeLeavesItsNextDecision) {
  std::set<std::string> tested;
  for (const Row& r : kRows) {
    SetUp();
    Game& g = game();
    if (std::string(r.code).starts_with("FT")) g.PlayKind = "SHOOT2";
    g.Play.RebounderSide = 2;
    g.Play.RebounderSlot = 4;
    Next(r.code);
    tested.insert(r.code);
    EXPECT_EQ(g.ResultCode, r.result) << r.code;
    EXPECT_EQ(g.ShotClock, r.shotClock) << r.code;
    EXPECT_EQ(g.OffenseSide, r.offense) << r.code;
    EXPECT_EQ(g.DefenseSide, 3 - r.offense) << r.code;
    EXPECT_EQ(g.GameState, r.state) << r.code;
    EXPECT_EQ(g.PlayKind, r.kind) << r.code;
    EXPECT_EQ(g.InboundSpot, r.inboundSpot) << r.code;
    EXPECT_EQ(Called("FindFouler"), r.fouler) << r.code;
    if (r.fouler) {
      EXPECT_EQ(g.Play.FoulerSide, 1) << r.code;  // the defense is charged
    }
    EXPECT_EQ(Called("ComputerSubstitutions"), r.substitutions) << r.code;
  }
  for (const NextStateRow& row : NextStateTable())
    EXPECT_TRUE(tested.count(std::string(row.code))) << "no case for " << row.code;
}

// The lookup finds each row by its whole code, and nothing for a code that only shares a
// length, a first letter or a beginning with one.
TEST(NextStateLookup, FindsEachRowByItsWholeCode) {
  for (const NextStateRow& row : NextStateTable()) {
    SCOPED_TRACE(std::string(row.code));
    EXPECT_EQ(FindNextStateRow(row.code), &row);
  }
  // Among them codes of a row's length whose first letter shares its low bits with the row's,
  // and codes 16 letters longer than a row's.
  for (const char* code : {"", "M", "M3", "F", "F3", "G3X", "FT", "FTGX", "OB ", "DEADBALL", "REBOUND", "LOOSE-ON",
                           "HOLD BALL", "g", "f2", "&2", "R\x85" "B", "GXXXXXXXXXXXXXXXX", "TOXXXXXXXXXXXXXXXX"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(FindNextStateRow(code), nullptr);
  }
}

TEST_F(NextState, AFlagrantFoulKeepsTheBallAfterTheFreeThrows) {
  Next("FLAGRANT");
  EXPECT_EQ(game().Play.KeepBallFreeThrows, 1);
  EXPECT_EQ(game().Play.KeepBallFreeThrowSide, 2);
}

TEST_F(NextState, AMadeBasketLateInAHalfWaitsForTheDefense) {
  game().Period = 2;
  game().GameClock = 1199;
  Next("G");
  EXPECT_EQ(game().GameState, "DEFENSE");
  SetUp();
  game().Period = 3;
  game().GameClock = 1199;
  Next("G3");
  EXPECT_EQ(game().GameState, "OFFENSE");
}

TEST_F(NextState, ADeadBallFoulLeavesAShotClockFloor) {
  struct Case {
    int periods, season, shotClock, expected;
  };
  const Case cases[] = {
      {4, 2020, 100, 140}, {4, 2020, 150, 150}, {4, 1995, 100, 240}, {2, 1995, 100, 200}, {2, 2020, 210, 210},
  };
  for (const Case& c : cases) {
    SetUp();
    s->league.RulesRecord.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    SideTeam(*s, 1).SeasonYear = static_cast<std::int16_t>(c.season);
    SideTeam(*s, 2).SeasonYear = static_cast<std::int16_t>(c.season);
    game().ShotClock = static_cast<std::int16_t>(c.shotClock);
    Next("F0");
    EXPECT_EQ(game().ShotClock, c.expected) << c.periods << " " << c.season << " " << c.shotClock;
  }
}

TEST_F(NextState, FouledShotsFollowThePenaltyAndEraRules) {
  RulesRecord& rules = s->league.RulesRecord;
  rules.ThreeToMakeTwoInPenalty = 1;
  game().Side(1).TeamFouls = 5;  // not above the first limit
  Next("MF");
  EXPECT_EQ(game().PlayKind, "SHOOT2");
  game().Period = 5;  // overtime counts two more
  Next("MF");
  EXPECT_EQ(game().PlayKind, "SHOOT3-2");

  SetUp();
  s->league.RulesRecord.TwoToMakeOneInPenalty = 1;
  game().Side(1).TeamFouls = 5;
  Next("GF");
  EXPECT_EQ(game().PlayKind, "SHOOT2-1");

  SetUp();
  s->league.RulesRecord.GameEra = 5;
  SideTeam(*s, 1).SeasonYear = 1990;
  SideTeam(*s, 2).SeasonYear = 1993;
  Next("M3F");
  EXPECT_EQ(game().PlayKind, "SHOOT2");
  SetUp();
  s->league.RulesRecord.GameEra = 6;
  SideTeam(*s, 1).SeasonYear = 1990;
  SideTeam(*s, 2).SeasonYear = 1990;
  Next("M3F");
  EXPECT_EQ(game().PlayKind, "SHOOT3");
}

TEST_F(NextState, ALooseBallFoulTakesThePenaltyOfItsLevel) {
  struct Case {
    int teamFouls, period, oneShotPrePenalty;
    const char* result;
  };
  const Case cases[] = {
      {4, 1, 0, "LOOSE-DEF"}, {4, 1, 1, "F1"}, {5, 1, 0, "F1"}, {7, 1, 0, "F1-1"},
      {9, 1, 0, "F2"},        {7, 5, 0, "F2"},  // two more in overtime
  };
  for (const Case& c : cases) {
    SetUp();
    s->league.RulesRecord.OneShotPrePenalty = static_cast<std::uint8_t>(c.oneShotPrePenalty);
    game().Side(1).TeamFouls = static_cast<std::uint8_t>(c.teamFouls);
    game().Period = static_cast<std::int16_t>(c.period);
    Next("LOOSE-DEF");
    EXPECT_EQ(game().ResultCode, c.result) << c.teamFouls << " " << c.period;
    EXPECT_EQ(game().GameState, "DEADBALL-DEFENSE");
  }
}

TEST_F(NextState, TheFreeThrowSequence) {
  struct Case {
    const char* kind;
    const char* result;
    const char* nextKind;
    const char* state;
    int offense;
  };
  const Case cases[] = {
      {"SHOOT3", "FTG", "SHOOT2", "FREETHROW-WAIT", 2},   {"SHOOT3", "FTM", "SHOOT2", "FREETHROW-WAIT", 2},
      {"SHOOT2", "FTG", "SHOOT1", "FREETHROW-SHOOT", 2},  {"SHOOT2", "FTM", "SHOOT1", "FREETHROW-WAIT", 2},
      {"SHOOT3-2", "FTG", "SHOOT2-1", "FREETHROW-WAIT", 2}, {"SHOOT3-2", "FTM", "SHOOT2", "FREETHROW-WAIT", 2},
      {"SHOOT2-2", "FTG", "SHOOT1", "FREETHROW-SHOOT", 2}, {"SHOOT2-2", "FTM", "SHOOT1", "FREETHROW-WAIT", 2},
      {"SHOOT2-1", "FTG", "", "DEFENSE", 1},              {"SHOOT2-1", "FTM", "SHOOT1", "FREETHROW-WAIT", 2},
      {"SHOOT1-1", "FTG", "SHOOT1", "FREETHROW-WAIT", 2},  {"SHOOT1-1", "FTM", "SHOOT1-1", "FREETHROW-SHOOT", 2},
      {"SHOOT1", "FTG", "", "DEFENSE", 1},                {"SHOOT1", "FTM", "SHOOT1", "FREETHROW-SHOOT", 2},
  };
  for (const Case& c : cases) {
    SetUp();
    game().GameState = "FREETHROW-SHOOT";
    game().PlayKind = c.kind;
    Next(c.result);
    const std::string label = std::string(c.kind) + " " + c.result;
    EXPECT_EQ(game().PlayKind, c.nextKind) << label;
    EXPECT_EQ(game().GameState, c.state) << label;
    EXPECT_EQ(game().OffenseSide, c.offense) << label;
    // Only a made last throw sets up an inbound; the made one of two-to-make-one does not.
    EXPECT_EQ(game().InboundSpot, std::string(c.kind) == "SHOOT1" && std::string(c.result) == "FTG" ? 4 : 0)
        << label;
  }
}

TEST_F(NextState, TheLastFreeThrowMadeBringsInTheWaitingSubstitute) {
  Game& g = game();
  g.PlayKind = "SHOOT1";
  g.FreeThrowSubstitute = 9;
  Next("FTG");
  EXPECT_EQ(g.Side(2).OnCourtLineups[5], 9);
  EXPECT_EQ(g.Play.PendingEntryLine, player(2, 9).LastName + " has entered the game");
  EXPECT_EQ(g.FreeThrowSubstitute, 0);

  // Free throws after which the shooting side keeps the ball.
  SetUp();
  game().PlayKind = "SHOOT1";
  game().Play.KeepBallFreeThrows = 1;
  Next("FTG");
  EXPECT_EQ(game().OffenseSide, 2);
  EXPECT_EQ(game().GameState, "OFFENSE");
  EXPECT_EQ(game().PlayKind, "");
  EXPECT_EQ(game().InboundSpot, 4);
}

TEST_F(NextState, LaneViolations) {
  Game& g = game();
  g.GameEventCount = 3;
  g.PlayKind = "SHOOT2";
  g.GameState = "FREETHROW-SHOOT";
  g.Play.DefensiveLaneViolation = 1;
  Next("FTM");  // the throw is taken again
  EXPECT_EQ(g.PlayKind, "SHOOT2");
  EXPECT_EQ(g.GameState, "FREETHROW-WAIT");
  EXPECT_EQ(g.GameEventLog[3].EventCode, "LANE");

  SetUp();
  game().GameEventCount = 3;
  game().PlayKind = "SHOOT2";
  game().Play.OffensiveLaneViolation = 1;
  Next("FTG");  // marked, and the sequence goes on
  EXPECT_EQ(game().GameEventLog[3].EventCode, "LANE");
  EXPECT_EQ(game().PlayKind, "SHOOT1");
}

TEST_F(NextState, AStolenBackcourtInboundAlwaysRuns) {
  Game& g = game();
  g.PreviousResultCode = "IN-ST";
  g.PreviousInboundSpot = 3;
  g.Play.StealerSlot = 2;
  player(1, 2).FastbreakRating = 9;
  rng->N(100, 1200).N(1, 10).N(1, 10).N(1, 1200);  // late-game tests (not the last period)
  rng->N(100, 100);                                  // the break: c is 100
  rng->N(1, 2).N(1, 2).N(7, 7);                      // breakaway: 9 > 1 + 7
  g.ResultCode = "ST";
  SetNextState(*s);
  EXPECT_EQ(g.GameState, "FASTBREAK");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.Play.StealerBreakaway, 1);
  rng->ExpectAllUsed();
}

TEST_F(NextState, NoBreakForATeamFarAheadLateInTheGame) {
  for (int lead : {10, 11}) {
    SetUp();
    Game& g = game();
    g.Period = 4;
    g.GameClock = 1100;
    g.Side(1).GameScores = static_cast<std::int16_t>(80 + lead);  // the new offense
    g.Side(2).GameScores = 80;
    g.Side(1).OffensePaces = 6;
    g.Play.FastbreakBase = 200;  // c = (30 + 200 - 2) / 3 = 76 against a draw of 51
    Next("ST");
    EXPECT_EQ(g.GameState, lead > 10 ? "OFFENSE" : "FASTBREAK") << lead;
  }
}

TEST_F(NextState, ReboundsSettleThePossession) {
  Game& g = game();
  // A defensive rebound: the ball goes over and the new offense may run.
  g.Play.RebounderSide = 1;
  g.Play.ShotBlocked = true;
  g.LastPlayKind = "OUTSIDE";
  g.Side(1).OffensePaces = 6;
  s->league.GamePlans[static_cast<std::size_t>(s->SideTeams[1])].StrategySliders[0][0] = 4;
  g.Play.FastbreakBase = 40;
  // c = 30 + 40 - 12 = 58; +10 blocked; +3 outside shot = 71; x 5 / 3 = 118; x 1.5 = 177
  rng->N(1, 3);                                      // the block bonus
  rng->N(1200, 1200).N(10, 10).N(10, 10).N(1200, 1200);  // late-game tests
  rng->N(100, 100);                                  // the break
  g.ResultCode = "REB";
  SetNextState(*s);
  EXPECT_EQ(g.ResultCode, "DEFREB");
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.GameState, "FASTBREAK");
  EXPECT_EQ(g.PlayKind, "");
  EXPECT_EQ(g.MoveUpFlags[0], 1);
  EXPECT_EQ(g.ShotClock, 240);
  rng->ExpectAllUsed();

  // After the second of two free throws missed there is no break.
  SetUp();
  game().GameState = "FREETHROW-SHOOT";
  game().Play.RebounderSide = 1;
  game().Play.FastbreakBase = 200;
  Next("REB");
  EXPECT_EQ(game().GameState, "OFFENSE");
}

TEST_F(NextState, OffensiveReboundShotClock) {
  struct Case {
    bool blocked;
    int airBall;
    int leagueSeason;  // team slot 1, the league's own year
    int expected;
  };
  const Case cases[] = {
      {false, 0, 2020, 140},  // the modern rule
      {false, 0, 2010, 240},  // off the rim: full
      {true, 0, 2020, 140},   // a blocked shot keeps the reset
      {false, 1, 2010, 140},  // an air ball keeps it too
      {false, 1, 2020, 140},
  };
  for (const Case& c : cases) {
    SetUp();
    s->league.RulesRecord.ShotClockReset = 14;
    s->league.TeamTable[1].SeasonYear = static_cast<std::int16_t>(c.leagueSeason);
    s->league.TeamTable[2].SeasonYear = 2020;  // an ordinary team of the table does not decide it
    Game& g = game();
    g.Play.RebounderSide = 2;
    g.Play.RebounderSlot = 3;
    g.Play.ShotBlocked = c.blocked;
    g.Play.AirBall = c.airBall;
    Next("REB");
    EXPECT_EQ(g.ShotClock, c.expected) << c.blocked << c.airBall << c.leagueSeason;
    EXPECT_EQ(g.Play.BallHandlerSlot, 3);
    EXPECT_EQ(g.GameState, "OFFREB");
  }
  // Off a fast break the offense sets up again.
  SetUp();
  game().PreviousGameState = "FASTBREAK";
  game().Play.RebounderSide = 2;
  Next("REB");
  EXPECT_EQ(game().GameState, "OFFENSE");
  EXPECT_EQ(game().PlayKind, "OFFREB");
}

TEST_F(NextState, ATeamReboundIsInboundedAndTheRecordersPossessionStands) {
  Game& g = game();
  g.Play.TeamRebound = 1;
  g.Play.RebounderSide = 1;
  Next("REB");
  EXPECT_EQ(g.ResultCode, "DEFREB");
  EXPECT_EQ(g.GameState, "DEADBALL-DEFENSE");
  EXPECT_EQ(g.InboundSpot, 4);
  EXPECT_EQ(g.OffenseSide, 1);
  EXPECT_EQ(g.ShotClock, 240);
  EXPECT_TRUE(Called("ComputerSubstitutions"));

  SetUp();
  game().Play.TeamRebound = 1;
  game().Play.RebounderSide = 2;
  Next("REB");
  EXPECT_EQ(game().InboundSpot, 1);
  EXPECT_EQ(game().ShotClock, 100);

  SetUp();
  game().Play.RebounderSide = 1;
  game().Play.ReboundPossessionSet = 1;  // the recorder already settled it
  Next("REB");
  EXPECT_EQ(game().ResultCode, "DEFREB");
  EXPECT_EQ(game().OffenseSide, 2);
  EXPECT_EQ(game().GameState, "OFFENSE");
}

}  // namespace
