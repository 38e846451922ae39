#include "engine/OutcomeWeights.h"

#include <functional>

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

class OutcomeWeightTest : public ResolutionFixture {
 public:
  // The shot weight's blowout die and band: never a blowout at 0 - 0.
  void ShotDraws() { rng->N(5, 10).N(2, 3); }
  // Late-game die (no late-game step in the first period), the two season-pair positions.
  void TurnoverDraws() { rng->N(2, 5).N(1, 5).N(2, 5); }
  // Minutes threshold (a starter's minutes pass it) and its rate draw, the season pair, the
  // three team-foul draws.
  void FoulDraws() { rng->N(500, 1000).U(0.5f).N(1, 5).N(2, 5).N(1, 3).N(1, 3).N(1, 3); }
};

struct WeightCase {
  const char* name;
  std::function<void(OutcomeWeightTest&)> setUp;
  int expected;
};

// The average player takes 1000 real shots: x 1.005, in a game whose era means equal his own.
TEST_F(OutcomeWeightTest, ShotWeights) {
  const WeightCase cases[] = {
      {"average player", [](OutcomeWeightTest& t) { t.ShotDraws(); }, 1005},
      {"no real attempts",
       [](OutcomeWeightTest& t) {
         t.Handler().Stats[0].FieldGoalsAttempted = 0;
         t.ShotDraws();
       },
       10},
      {"college player",
       [](OutcomeWeightTest& t) {
         t.Handler().PlayerType = "C";
         t.ShotDraws();
       },
       975},
      // His era shot 100 times a game, the game's players 80: x 0.8.
      {"an era of more shots",
       [](OutcomeWeightTest& t) {
         EraSeasonRecord& row = t.s->league.ProEraTable.Season(1965);
         row = t.s->league.ProEraTable.Season(2000);
         row.Fga = 100;
         t.Play().EraSeason = 1965;
         t.ShotDraws();
       },
       804},
      // 400 with a rating of 200: (-16 + 3) / 4 = -3.25.
      {"weak offense",
       [](OutcomeWeightTest& t) {
         t.Handler().Stats[0].FieldGoalsAttempted = 398;
         t.Offense().TeamOffenseRatings = 200;
         t.ShotDraws();
       },
       397},
      // Two draft teams: x 1.05, and the full -16.
      {"weak offense of draft teams",
       [](OutcomeWeightTest& t) {
         t.Handler().Stats[0].FieldGoalsAttempted = 398;
         t.Offense().TeamOffenseRatings = 200;
         t.s->league.TeamTable[1].DraftType = "D";
         t.s->league.TeamTable[2].DraftType = "D";
         t.ShotDraws();
       },
       404},
      // 20 points in the second period with the band die 3: (7 + 3) x 2 = 20.
      {"blowout, leader has the ball",
       [](OutcomeWeightTest& t) {
         t.s->game.Period = 2;
         t.Offense().GameScores = 60;
         t.Defense().GameScores = 40;
         t.rng->N(10, 10).N(3, 3);
       },
       955},
      {"blowout, trailer has the ball",
       [](OutcomeWeightTest& t) {
         t.s->game.Period = 2;
         t.Offense().GameScores = 40;
         t.Defense().GameScores = 60;
         t.rng->N(10, 10).N(3, 3);
       },
       1055},
      {"fourteen points is no blowout",
       [](OutcomeWeightTest& t) {
         t.s->game.Period = 2;
         t.Offense().GameScores = 54;
         t.Defense().GameScores = 40;
         t.rng->N(1, 10).N(1, 3);
       },
       1005},
      {"estimate draws but skips the blowout",
       [](OutcomeWeightTest& t) {
         t.s->game.EstimateMode = 1;
         t.s->game.Period = 2;
         t.Offense().GameScores = 60;
         t.Defense().GameScores = 40;
         t.rng->N(10, 10).N(3, 3);
       },
       1005},
      {"timeout focus on offense and on defense",
       [](OutcomeWeightTest& t) {
         t.s->game.TimeoutFocusTime = 100;
         t.Offense().TimeoutFocuses = "Offense";
         t.Defense().TimeoutFocuses = "Defense";
         t.ShotDraws();
       },
       1002},
      {"timeout focus on pressure counts for the offense only",
       [](OutcomeWeightTest& t) {
         t.s->game.TimeoutFocusTime = 100;
         t.Offense().TimeoutFocuses = "Pressure";
         t.Defense().TimeoutFocuses = "Pressure";
         t.ShotDraws();
       },
       955},
      {"timeout focus after its time",
       [](OutcomeWeightTest& t) {
         t.Offense().TimeoutFocuses = "Offense";
         t.ShotDraws();
       },
       1005},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setUp(*this);
    FindShotWeight(*s);
    EXPECT_EQ(Play().ShotWeight, c.expected);
    rng->ExpectAllUsed();
  }
}

// The average player's 150 real turnovers: 120, x 9.2 / 9.4 for his defender's forcing
// against the five's, 117; his adjustment (shot mix and ratings scaled by his usage 1.392)
// adds 67 on an inside play.
TEST_F(OutcomeWeightTest, TurnoverWeights) {
  const WeightCase cases[] = {
      {"average player inside", [](OutcomeWeightTest&) {}, 184},
      // A 2-3 zone against an inside play with deny coverage: 60 - 20 - 40 = 0 before the rest.
      {"deny inside against a 2-3 zone",
       [](OutcomeWeightTest& t) {
         t.Defense().DefenseTypes = 2;
         t.Play().DefenderCoverage = 5;
       },
       185},
      {"three-point range counts -40 whatever the play",
       [](OutcomeWeightTest& t) { t.Play().ShotRange = "THREE"; }, 59},
      {"fast break, even numbers (0.1 W)",
       [](OutcomeWeightTest& t) { t.s->game.PlayKind = "FASTBREAK"; }, 131},
      {"fast break, one attacker up (-0.3 W)",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakAttackers = 2;
         t.Play().FastbreakDefenders = 1;
       },
       65},
      {"fast break, outnumbered (0)",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakAttackers = 1;
         t.Play().FastbreakDefenders = 2;
       },
       113},
      {"ball handler out of position: tripled",
       [](OutcomeWeightTest& t) { t.Offense().OutOfPositionFlags = 1; }, 418},
      // 3W - 6W: negative, lifted to a hundredth of the shot weight.
      {"both sides out of position",
       [](OutcomeWeightTest& t) {
         t.Offense().OutOfPositionFlags = 1;
         t.Defense().OutOfPositionFlags = 1;
       },
       10},
      // Off coverage, strong outside help, safe defense: far below zero, then 250 x 0.01.
      {"floor of a hundredth of the shot weight",
       [](OutcomeWeightTest& t) {
         t.Play().DefenderCoverage = 1;
         t.Defense().HelpDefenses = 4;
         t.s->game.Player(kDefense, 3).SafeDefenseFlags = 1;
         t.Play().ShotWeight = 250;
       },
       2},
      {"two draft teams in a league of 12: x 1.03 three times",
       [](OutcomeWeightTest& t) {
         t.s->league.TeamTable[1].DraftType = "D";
         t.s->league.TeamTable[2].DraftType = "D";
         t.s->league.Structure.LeagueTeamCount = 12;
       },
       196},
      {"a defense of three", [](OutcomeWeightTest& t) { t.Defense().AvailablePlayerCounts = 3; }, 125},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Play().ShotWeight = 1005;
    c.setUp(*this);
    TurnoverDraws();
    FindTurnoverWeight(*s);
    EXPECT_EQ(Play().TurnoverWeight, c.expected);
    rng->ExpectAllUsed();
  }
}

// In the estimate the late-game die is drawn but nothing else, and the league-game fit is
// skipped, even in the last period of a league game.
TEST_F(OutcomeWeightTest, EstimateTurnoverWeightDrawsOnlyTheLateGameDie) {
  s->game.EstimateMode = 1;
  s->game.GameMode = "L";
  s->game.Period = 4;
  Play().ShotWeight = 1005;
  rng->N(1, 5);
  FindTurnoverWeight(*s);
  EXPECT_EQ(Play().TurnoverWeight, 184);
}

// The average player's 300 real free throws at 0.84 fouls each, less 387 twos x 0.07, x 0.9:
// 202; rebounds, threes, first period, team fouls and his defenders' fouling give 150, his
// adjustment 45.
TEST_F(OutcomeWeightTest, FoulWeights) {
  const WeightCase cases[] = {
      {"average player inside", [](OutcomeWeightTest& t) { t.FoulDraws(); }, 195},
      // The intentional-foul coverage: 900 before the usage scale.
      {"foul coverage",
       [](OutcomeWeightTest& t) {
         t.Play().DefenderCoverage = 6;
         t.FoulDraws();
         t.rng->N(300, 300);
       },
       1447},
      // Late in the last period: 995 (the clock is under 50 + the draw).
      {"foul coverage late in the last period",
       [](OutcomeWeightTest& t) {
         t.s->game.Period = 4;
         t.s->game.GameClock = 300;
         t.Play().DefenderCoverage = 6;
         t.FoulDraws();
         t.rng->N(300, 300);
       },
       1607},
      {"seven defenders left",
       [](OutcomeWeightTest& t) {
         t.Defense().AvailablePlayerCounts = 7;
         t.FoulDraws();
       },
       58},
      {"six defenders left",
       [](OutcomeWeightTest& t) {
         t.Defense().AvailablePlayerCounts = 6;
         t.FoulDraws();
       },
       0},
      {"six defenders without a foul-out rule",
       [](OutcomeWeightTest& t) {
         t.s->league.RulesRecord.FoulOutLimit = 0;
         t.Defense().AvailablePlayerCounts = 6;
         t.FoulDraws();
       },
       195},
      // Nine team fouls: x 0.7 always, x 0.4 only on a draw of 1, the third never.
      {"nine team fouls, second draw 1",
       [](OutcomeWeightTest& t) {
         t.Defense().TeamFouls = 9;
         t.rng->N(500, 1000).U(0.5f).N(1, 5).N(2, 5).N(3, 3).N(1, 3).N(3, 3);
       },
       85},
      {"nine team fouls, second draw 2",
       [](OutcomeWeightTest& t) {
         t.Defense().TeamFouls = 9;
         t.rng->N(500, 1000).U(0.5f).N(1, 5).N(2, 5).N(3, 3).N(2, 3).N(3, 3);
       },
       148},
      {"fast break counts 0", [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.rng->N(500, 1000).N(1, 5).N(2, 5).N(1, 3).N(1, 3).N(1, 3);
       },
       153},
      {"three-point range counts -40",
       [](OutcomeWeightTest& t) {
         t.Play().ShotRange = "THREE";
         t.FoulDraws();
       },
       97},
      // Each kind's own value; only a drive or an inside play draws the rate of a player who
      // lives at the line.
      {"drive counts 25",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "DRIVE";
         t.FoulDraws();
       },
       188},
      {"outside counts -30",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "OUTSIDE";
         t.rng->N(500, 1000).N(1, 5).N(2, 5).N(1, 3).N(1, 3).N(1, 3);
       },
       96},
      {"offensive rebound counts 25",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "OFFREB";
         t.rng->N(500, 1000).N(1, 5).N(2, 5).N(1, 3).N(1, 3).N(1, 3);
       },
       188},
      {"another kind counts 0",
       [](OutcomeWeightTest& t) {
         t.s->game.PlayKind = "BURN";
         t.rng->N(500, 1000).N(1, 5).N(2, 5).N(1, 3).N(1, 3).N(1, 3);
       },
       153},
      {"under three seconds",
       [](OutcomeWeightTest& t) {
         t.s->game.GameClock = 29;
         t.FoulDraws();
       },
       0},
      // Older seasons drew fewer fouls, by the decade (and before 1980).
      {"a season of the fifties",
       [](OutcomeWeightTest& t) {
         t.Handler().SeasonYear = 1955;
         t.FoulDraws();
       },
       161},
      {"a season of the sixties",
       [](OutcomeWeightTest& t) {
         t.Handler().SeasonYear = 1965;
         t.FoulDraws();
       },
       175},
      {"a season of the early seventies",
       [](OutcomeWeightTest& t) {
         t.Handler().SeasonYear = 1972;
         t.FoulDraws();
       },
       184},
      {"a season of the late seventies",
       [](OutcomeWeightTest& t) {
         t.Handler().SeasonYear = 1977;
         t.FoulDraws();
       },
       193},
      // No defender with a season to measure: the fouling factor is left at 1.
      {"defenders without seasons",
       [](OutcomeWeightTest& t) {
         for (int p = 1; p <= 5; ++p) t.Player(kDefense, p).SeasonYear = 0;
         t.FoulDraws();
       },
       201},
  };
  for (const WeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Play().ShotWeight = 1005;
    c.setUp(*this);
    FindFoulWeight(*s);
    EXPECT_EQ(Play().FoulWeight, c.expected);
    rng->ExpectAllUsed();
  }
}

// The estimate keeps the foul weight under three seconds and draws no season pair.
TEST_F(OutcomeWeightTest, EstimateFoulWeightKeepsTheLastSeconds) {
  s->game.EstimateMode = 1;
  s->game.Period = 4;
  s->game.GameClock = 29;
  Play().ShotWeight = 1005;
  rng->N(500, 1000).U(0.5f).N(1, 3).N(1, 3).N(1, 3);
  FindFoulWeight(*s);
  EXPECT_EQ(Play().FoulWeight, 222);
}

// A last-period possession of a mixed-season Olympic-style offense against a stock defense,
// with nearly every term of the turnover weight in play.
TEST_F(OutcomeWeightTest, TurnoverWeightOfABusyPossession) {
  Game& g = s->game;
  RulesRecord& rules = s->league.RulesRecord;
  rules.FatiguePenalties = 1;
  rules.AlternateReality = 1;
  g.GameMode = "L";
  g.Period = 4;
  g.NeutralCourt = false;
  g.TimeoutFocusTime = 50;
  g.EraTurnoverFactor = 0.9;
  g.PlayKind = "OUTSIDE";
  s->league.Structure.LeagueTeamCount = 32;
  TeamRecord& offense = s->league.TeamTable[2];
  offense.TeamType = "O";
  offense.Sex = "W";
  offense.SeasonYear = 1970;
  TeamRecord& defense = s->league.TeamTable[1];
  defense.City = "Chicago             ";
  defense.SeasonYear = 1992;
  for (TeamRecord* t : {&offense, &defense}) {
    t->Wins = 6;
    t->Losses = 4;
  }
  EraSeasonRecord& era1988 = s->league.ProEraTable.Season(1988);
  era1988 = s->league.ProEraTable.Season(2000);
  era1988.Turnovers = 16;

  PlayerRecord& h = Handler();
  h.SeasonYear = 1988;
  h.InsideRating = 7;
  h.OutsideRating = 8;
  h.DriveRating = 4;
  h.ThreeRating = 6;
  h.AlternateRealityFactors[2] = 14;
  h.Stats[1].FieldGoalsAttempted = 500;
  h.Stats[1].Turnovers = 90;
  Play().EraSeason = 1988;
  HandlerGame().PreferredShotKinds = 3;
  HandlerGame().PlayerEnergy = 60;
  Player(kOffense, 2).Salary = 5000;
  Player(kDefense, 4).Salary = 20000;
  Defender().ForceTurnoverRating = 8;
  Defender().AlternateRealityFactors[1] = 6;
  s->game.Player(kDefense, 3).SafeDefenseFlags = 1;
  s->game.Player(kDefense, 3).PlayerEnergy = 70;

  Offense().SideWinPercentages = 0.6;
  Offense().SideScoringMargins = 5;
  Offense().GameScores = 50;
  Offense().TeamOffenseRatings = 270;
  Offense().OutOfPositionFlags = 1;
  Offense().OffensePaces = 6;
  Offense().TimeoutFocuses = "Offense";
  Defense().SideWinPercentages = 0.4;
  Defense().GameScores = 52;
  Defense().TeamForceTurnoverRatings = 30;
  Defense().DefenseTypes = 3;
  Defense().NoFoulsFlags = 1;
  Defense().StealFoulFlags = 1;
  Defense().AvailablePlayerCounts = 6;
  Defense().TimeoutFocuses = "Pressure";
  Defense().HelpDefenses = 2;
  Defense().DefensePressures = 3;
  Play().BallHandlerUsageLevel = 2;
  Play().DefenderUsageLevel = 1;
  Play().DefenderCoverage = 4;
  Play().UsePlayNow = 1;
  s->game.ForcedPlayerPosition = 2;
  Play().ShotWeight = 1005;

  // Late-game die, score bands, neither lead nor trail die holds; the offense's player value
  // (games die, court position 2), the defense's (die, position 4); the season pair (positions
  // 3 and 1: 1988 and 2000); the real-rate draw.
  rng->N(4, 5).N(1, 10).N(1, 10).N(1, 6).N(1, 6).N(3, 5).N(2, 5).N(5, 5).N(4, 5).N(3, 5).N(1, 5).U(0.5f);
  FindTurnoverWeight(*s);
  // 120 x 1.06, margin x 0.985, player values x 0.95 and / 1.05: 113; turnover forcing 151;
  // season pair and usage 192; mixed seasons x 1.4 twice, offense rating 374; not his shot,
  // home, no fouls, gambling, league and sex factors 247; alternate reality, short defense,
  // timeout focus, era 14 / 16, old offense against a newer defense 178; fatigue, out of
  // position 567; adjustment -4 and the named defense 589; forced position, era factor and
  // the real-rate draw (replay rate 1.2 times the real one): 509.
  EXPECT_EQ(Play().TurnoverWeight, 509);
  EXPECT_EQ(s->game.ResolutionCalibration.TeamTurnoverDefenseCount, 1);
  EXPECT_EQ(s->game.ResolutionCalibration.TeamTurnoverDefenseTotal, 30);
  EXPECT_DOUBLE_EQ(Play().EraAverageRatio, 16.0);
  EXPECT_DOUBLE_EQ(Play().LeagueAverageTarget, 14.0);
}

// A drive by a free-throw machine of 1972 at the end of a close-ish game against a zone in
// the bonus, covered with the intentional-foul coverage, with nearly every term of the foul
// weight in play.
TEST_F(OutcomeWeightTest, FoulWeightOfABusyPossession) {
  Game& g = s->game;
  RulesRecord& rules = s->league.RulesRecord;
  rules.FatiguePenalties = 1;
  g.GameMode = "L";
  g.Period = 4;
  g.GameClock = 149;
  g.NeutralCourt = false;
  g.EraFoulFactor = 1.1;
  g.PlayKind = "DRIVE";
  TeamRecord& offense = s->league.TeamTable[2];
  offense.TeamType = "A";
  offense.DraftType = "D";
  TeamRecord& defense = s->league.TeamTable[1];
  defense.TeamType = "C";
  defense.Sex = "W";
  EraSeasonRecord& era1972 = s->league.ProEraTable.Season(1972);
  era1972 = s->league.ProEraTable.Season(2000);
  era1972.Fga = 100;
  era1972.Fgm = 45;
  era1972.ThreesAttempted = 0;
  era1972.ThreesMade = 0;
  era1972.Fta = 30;
  era1972.Ftm = 20;
  era1972.PersonalFouls = 25;

  PlayerRecord& h = Handler();
  h.SeasonYear = 1972;
  h.FastbreakRating = 10;
  h.DriveRating = 10;
  h.PassingRating = 10;
  StatLine& real = h.Stats[0];
  real.Minutes = 2100;
  real.FieldGoalsMade = 470;
  real.ThreesAttempted = 0;
  real.ThreesMade = 0;
  real.FreeThrowsAttempted = 945;
  real.FreeThrowsMade = 913;
  real.Rebounds = 300;
  h.Stats[1].FieldGoalsAttempted = 400;
  h.Stats[1].FreeThrowsAttempted = 200;
  Play().EraSeason = 1972;
  HandlerGame().PlayerEnergy = 50;

  // The defenders foul at different rates; the one at position 1 is a college player, the one
  // at position 5 has no season and does not count.
  const int fouls[] = {0, 250, 200, 300, 150};
  for (int p = 1; p <= 4; ++p) Player(kDefense, p).Stats[0].PersonalFouls = static_cast<std::int16_t>(fouls[p]);
  Player(kDefense, 1).PlayerType = "C";
  Player(kDefense, 5).SeasonYear = 0;
  Defender().Stats[2].PersonalFouls = 5;
  s->game.Player(kDefense, 3).SafeDefenseFlags = 1;

  Offense().GameScores = 58;
  Defense().GameScores = 70;
  Defense().TeamFouls = 9;
  Defense().DefenseTypes = 1;
  Defense().DefensePressures = 4;
  Defense().OutOfPositionFlags = 1;
  Defense().AvailablePlayerCounts = 7;
  Play().BallHandlerUsageLevel = 1;
  Play().DefenderUsageLevel = 2;
  Play().DefenderCoverage = 6;
  Play().ShotWeight = 1005;

  // Minutes threshold 1000 (2100 > 2000) and the rate draw; the season pair (1972 and 2000);
  // team-foul draws 2, 1, 3; the late intentional-foul draw; two real-rate draws.
  rng->N(1000, 1000).U(0.99f).N(3, 5).N(4, 5).N(2, 3).N(1, 3).N(3, 3).N(100, 300).U(0.5f).U(0.5f);
  FindFoulWeight(*s);
  // 945 x 0.84 less 470 x 0.07, x 0.9: 685; old season, defender in foul trouble, the driver
  // who lives at the line x 2.5, early-seventies season, the three 10 ratings, the 1972 ABA,
  // league and sex factors, season pair: 1253; rebounds (era misses 55: rate 0.0215), usage,
  // free-throw shooting, last period, era 21 / 25, draft team, team fouls x 0.7 x 0.4 x 1.02,
  // late margin, home court, the blowout under two seconds: 148; the defenders' fouling
  // (1.0656) 158; fatigue, out of position 402; adjustment 995 + 100, safe x 0.3, foul
  // trouble, drive, shot mix, ratings, x 2.025 = 597; seven defenders left x 0.3, era factor,
  // the draft team's second real-rate draw x 1.1: 363.
  EXPECT_EQ(Play().FoulWeight, 363);
  EXPECT_EQ(s->game.ResolutionCalibration.FoulAdjustmentCount, 1);
  EXPECT_EQ(s->game.ResolutionCalibration.FoulAdjustmentTotal, 1095);
}

}  // namespace
}  // namespace zo::test
