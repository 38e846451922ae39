#include "engine/ShotChances.h"

#include <functional>

#include "ResolutionFixture.h"

namespace zo::test {
namespace {

class ShotChanceTest;

struct ChanceCase {
  const char* name;
  std::function<void(ShotChanceTest&)> setUp;
  int expected;
};

class ShotChanceTest : public ResolutionFixture {
 public:
  // Real season line 1: attempts, makes, three-point attempts and makes.
  void RealShooting(int fga, int fgm, int tpa, int tpm) {
    StatLine& real = Handler().Stats[0];
    real.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
    real.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    real.ThreesAttempted = static_cast<std::int16_t>(tpa);
    real.ThreesMade = static_cast<std::int16_t>(tpm);
  }
  void ReplayShooting(int fga, int fgm, int tpa, int tpm) {
    StatLine& replay = Handler().Stats[1];
    replay.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
    replay.FieldGoalsMade = static_cast<std::int16_t>(fgm);
    replay.ThreesAttempted = static_cast<std::int16_t>(tpa);
    replay.ThreesMade = static_cast<std::int16_t>(tpm);
  }
  // A first-period play draws the clutch die and the defense's clutch number, nothing else.
  void QuietDraws() { rng->N(2, 5).N(1500, 3000); }

  // Each case on a fresh fixture with the quiet draws: its two-point chance, and every draw used.
  template <std::size_t N>
  void ExpectTwoPointChances(const ChanceCase (&cases)[N]) {
    for (const ChanceCase& c : cases) {
      SCOPED_TRACE(c.name);
      SetUp();
      c.setUp(*this);
      QuietDraws();
      FindTwoPointChance(*s);
      EXPECT_EQ(Play().TwoPointChance, c.expected);
      EXPECT_EQ(Play().EraAverageRatio, 31.0 / 64);
      rng->ExpectAllUsed();
    }
  }
};

// The average player of the fixture makes 387 of 801 twos (0.48315) in a league of 0.484375:
// 483 per mille, x 1.03 = 497; his kind ratings (inside 64, put-back 63, outside -106,
// drive -48, fast break 132) weighted by his shot mix take 8 off, the kind played puts its
// own back; an open level of 2 takes 10; then his defense adjustment. Every case below is
// worked out step by step from those rules.
TEST_F(ShotChanceTest, TwoPointChancesOfTypicalShots) {
  const ChanceCase cases[] = {
      {"average player inside", [](ShotChanceTest&) {}, 543},
      // 570 of 1101 twos, inside 9, offense 10.0, 80 % inside: +20 for a finisher of his class.
      {"strong shooter inside",
       [](ShotChanceTest& t) {
         t.RealShooting(1200, 600, 100, 30);
         t.Handler().InsideRating = 9;
         t.Handler().OffenseRating = 100;
         t.Handler().RealInsidePct = 80;
       },
       631},
      // 240 of 651 twos, inside 3, 30 % inside: -10.
      {"weak shooter inside",
       [](ShotChanceTest& t) {
         t.RealShooting(700, 250, 50, 10);
         t.Handler().InsideRating = 3;
         t.Handler().RealInsidePct = 30;
       },
       387},
      {"average player outside",
       [](ShotChanceTest& t) {
         t.s->game.PlayKind = "OUTSIDE";
         t.HandlerGame().PreferredShotKinds = 2;
       },
       371},
      // Set up inside but shooting from outside: x 0.95.
      {"outside shot of an inside man", [](ShotChanceTest& t) { t.s->game.PlayKind = "OUTSIDE"; }, 347},
      // Outside 9 against drive 5: the outside term counts five times.
      {"strong shooter outside",
       [](ShotChanceTest& t) {
         t.s->game.PlayKind = "OUTSIDE";
         t.HandlerGame().PreferredShotKinds = 2;
         t.RealShooting(1200, 560, 300, 120);
         t.Handler().OutsideRating = 9;
         t.Handler().InsideRating = 9;
         t.Handler().OffenseRating = 100;
         t.Handler().RealInsidePct = 20;
       },
       456},
      {"driver", [](ShotChanceTest& t) {
         t.s->game.PlayKind = "DRIVE";
         t.Handler().DriveRating = 8;
       },
       479},
      // Inside against a denying defender: -70.
      {"denied inside", [](ShotChanceTest& t) { t.Play().DefenderCoverage = 5; }, 473},
      // Under two minutes and at 2, 1.5 seconds: x 0.9 three times, rounding each time.
      {"quick shot at 1.2 seconds",
       [](ShotChanceTest& t) {
         t.Offense().QuickShotFlags = 1;
         t.s->game.GameClock = 12;
       },
       396},
      {"quick shot at two minutes",
       [](ShotChanceTest& t) {
         t.Offense().QuickShotFlags = 1;
         t.s->game.GameClock = 1200;
       },
       543},
      // Three attackers against one: the fast-break rating, then x 1.27.
      {"fast break two up",
       [](ShotChanceTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakAttackers = 3;
         t.Play().FastbreakDefenders = 1;
       },
       787},
      {"fast break after a steal breakaway",
       [](ShotChanceTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakAttackers = 3;
         t.Play().FastbreakDefenders = 1;
         t.Play().StealerBreakaway = 1;
       },
       1000},
      {"fast break outnumbered",
       [](ShotChanceTest& t) {
         t.s->game.PlayKind = "FASTBREAK";
         t.Play().FastbreakAttackers = 1;
         t.Play().FastbreakDefenders = 2;
       },
       620},
      // 10 of 13: held at 500 before the kind ratings move it again.
      {"few real attempts", [](ShotChanceTest& t) { t.RealShooting(12, 10, 0, 0); }, 547},
      // League types: a college or other amateur side 100 points, a second-league side of
      // 2000 20, taken from the offense and given to the defense.
      {"college offense", [](ShotChanceTest& t) { t.s->league.TeamTable[kOffense].TeamType = "C"; }, 443},
      {"amateur offense", [](ShotChanceTest& t) { t.s->league.TeamTable[kOffense].TeamType = "O"; }, 443},
      {"college defense", [](ShotChanceTest& t) { t.s->league.TeamTable[kDefense].TeamType = "C"; }, 643},
      {"second-league offense", [](ShotChanceTest& t) { t.s->league.TeamTable[kOffense].TeamType = "A"; }, 523},
      {"second-league defense", [](ShotChanceTest& t) { t.s->league.TeamTable[kDefense].TeamType = "A"; }, 563},
  };
  ExpectTwoPointChances(cases);
}

// The steps read by a figure of the game at and beyond the ends of their ranges: the defense's
// players left, the shooter's inside percentage, the coverage, help and defense type by the
// kind of shot, the pace, the open level; and the home court's side. Each case changes one
// figure of the average player's shot inside (543).
TEST_F(ShotChanceTest, TwoPointChanceStepsAtTheEndsOfTheirFigures) {
  auto available = [](int n) { return [n](ShotChanceTest& t) { t.Defense().AvailablePlayerCounts = static_cast<std::int16_t>(n); }; };
  auto insidePct = [](int pct) { return [pct](ShotChanceTest& t) { t.Handler().RealInsidePct = static_cast<std::int16_t>(pct); }; };
  auto coverage = [](int c) { return [c](ShotChanceTest& t) { t.Play().DefenderCoverage = static_cast<std::int16_t>(c); }; };
  auto defense = [](const char* kind, int type, int help) {
    return [kind, type, help](ShotChanceTest& t) {
      t.s->game.PlayKind = kind;
      t.Defense().DefenseTypes = static_cast<std::int16_t>(type);
      t.Defense().HelpDefenses = static_cast<std::int16_t>(help);
    };
  };
  auto pace = [](int n) { return [n](ShotChanceTest& t) { t.Offense().OffensePaces = static_cast<std::int16_t>(n); }; };
  auto open = [](int level) {
    return [level](ShotChanceTest& t) { t.Play().OpenLevels.fill(static_cast<std::int16_t>(level)); };
  };
  // Off the neutral court, the offense as `side` (the home side is 2), in games of `periods`.
  auto home = [](int side, int periods) {
    return [side, periods](ShotChanceTest& t) {
      t.s->game.NeutralCourt = false;
      t.s->game.OffenseSide = static_cast<std::int16_t>(side);
      t.s->game.DefenseSide = static_cast<std::int16_t>(3 - side);
      t.s->league.RulesRecord.PeriodsPerGame = static_cast<std::int16_t>(periods);
    };
  };
  const ChanceCase cases[] = {
      {"no defenders left", available(-1), 643},
      {"two defenders left", available(2), 643},
      {"three defenders left", available(3), 603},
      {"six defenders left", available(6), 573},
      {"seven defenders left", available(7), 543},
      {"inside 41 %", insidePct(41), 543},
      {"inside 40 %", insidePct(40), 533},
      {"inside 60 %", insidePct(60), 548},
      {"inside 70 %", insidePct(70), 544},
      {"inside 90 %", insidePct(90), 563},
      {"inside 120 %", insidePct(120), 563},
      {"inside 255 %", insidePct(255), 563},
      {"coverage 1", coverage(1), 593},
      {"coverage 6", coverage(6), 543},
      {"coverage 7", coverage(7), 543},
      {"coverage -1", coverage(-1), 543},
      {"zone 2 inside", defense("INSIDE", 2, 0), 513},
      {"zone 3 inside", defense("INSIDE", 3, 0), 573},
      {"zone 3 outside", defense("OUTSIDE", 3, 0), 317},
      {"zone 4 inside", defense("INSIDE", 4, 0), 543},
      {"zone 3 drive", defense("DRIVE", 3, 0), 430},
      {"help 4 inside", defense("INSIDE", 0, 4), 623},
      {"help 3 outside", defense("OUTSIDE", 0, 3), 447},
      {"help 1 drive", defense("DRIVE", 0, 1), 420},
      {"help 5 inside", defense("INSIDE", 0, 5), 543},
      {"help -1 outside", defense("OUTSIDE", 0, -1), 347},
      {"zone 2 and help 3 on a put-back", defense("OFFREB", 2, 3), 488},
      {"pace 0", pace(0), 503},
      {"pace 1", pace(1), 523},
      {"pace 3", pace(3), 523},
      {"pace 4", pace(4), 503},
      {"pace 5", pace(5), 543},
      {"pace 6", pace(6), 523},
      {"pace 7", pace(7), 543},
      {"pace -1", pace(-1), 543},
      {"open level 0", open(0), 493},
      {"open level 1", open(1), 523},
      {"open level 3", open(3), 563},
      {"open level 4", open(4), 493},
      {"open level -1", open(-1), 493},
      {"home offense", home(kOffense, 4), 552},
      {"home offense in two halves", home(kOffense, 2), 557},
      {"visiting offense", home(kDefense, 4), 534},
      {"visiting offense in two halves", home(kDefense, 2), 529},
  };
  ExpectTwoPointChances(cases);
}

// The play's shot-kind index by the kind of play, and the calibration tally it counts in.
TEST_F(ShotChanceTest, TwoPointChanceTalliesTheDefenseAdjustmentByShotKind) {
  const struct {
    const char* code;
    int index;
  } cases[] = {{"OFFREB", 1}, {"DRIVE", 2}, {"INSIDE", 3}, {"OUTSIDE", 4}, {"THREE", 5}, {"FASTBREAK", 6}, {"HOLD BALL", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SetUp();
    s->game.PlayKind = c.code;
    Play().ShotKindIndex = 9;
    QuietDraws();
    FindTwoPointChance(*s);
    EXPECT_EQ(Play().ShotKindIndex, c.index);
    for (int k = 0; k <= 6; ++k)
      EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentCounts[static_cast<std::size_t>(k)], k == c.index ? 1 : 0);
    rng->ExpectAllUsed();
  }
}

// Nearly every situational term at once, in the last period with the shooter's side ahead.
TEST_F(ShotChanceTest, TwoPointChanceOfABusyLastPeriodPlay) {
  Game& g = s->game;
  RulesRecord& rules = s->league.RulesRecord;
  rules.FatiguePenalties = 1;
  rules.AlternateReality = 1;
  g.Period = 4;
  g.GameClock = 300;
  g.GameSessionOpen = false;  // the stored usage levels count
  g.NeutralCourt = false;
  g.PlayoffGame = true;
  Offense().GameScores = 80;
  Defense().GameScores = 75;
  for (int team : {1, 2}) {
    s->league.TeamTable[static_cast<std::size_t>(team)].Wins = 6;
    s->league.TeamTable[static_cast<std::size_t>(team)].Losses = 4;
  }
  s->league.TeamTable[13].City = "Hawaii              ";
  s->settings.ConferenceStrengths[2000] = 0.6;
  s->league.Structure.TeamConferences[2] = 1;
  s->league.Structure.TeamConferences[1] = 2;

  PlayerRecord& h = Handler();
  RealShooting(1200, 600, 100, 30);
  h.InsideRating = 9;
  h.OffenseRating = 100;
  h.RealInsidePct = 80;
  h.ClutchRating = 8;
  h.OffensePreferences[0] = 4;
  h.AlternateRealityFactors[0] = 12;
  h.AlternateRealityFactors[1] = 9;
  Player(kOffense, 1).AlternateRealityFactors[4] = 15;
  s->Rosters[kOffense].ShootingForms[3] = 0.02;
  HandlerGame().PlayerEnergy = 70;
  HandlerGame().PreferredShotKinds = 2;
  HandlerGame().UsageOverLevels = 2;
  HandlerGame().InsideDoubleTeams = 1;
  s->game.Player(kOffense, 1).ShotKinds = 2;
  s->game.Player(kOffense, 1).OutsideDoubleTeams = 1;

  // The defender guards from position 3 but is listed at 4 only.
  Play().DefenderSlot = 4;
  Defender().PrimaryPosition = 4;
  Defender().Stats[2].PersonalFouls = 5;
  GamePlayer& d = s->game.Player(kDefense, 4);
  d.PlayerEnergy = 75;
  d.UsageOverLevels = 1;
  d.SafeDefenseFlags = 1;

  Offense().OutOfPositionFlags = 1;
  Offense().OnCourtPassingRatings = 28;
  Offense().SideScoringMargins = 5;
  Defense().SideScoringMargins = -3;
  Offense().TeamOffenseRatings = 280;
  Offense().OffensePaces = 1;
  Offense().LastShotFlags = 1;
  Defense().AvailablePlayerCounts = 5;
  Defense().StealFoulFlags = 1;
  Defense().NoFoulsFlags = 1;
  Defense().DefenseTypes = 2;
  Defense().HelpDefenses = 1;
  Defense().DefensePressures = 2;

  Play().MismatchEdge = 3;
  Play().DefenderCoverage = 4;
  Play().DoubleTeamCount = 1;
  Play().OpenLevels[3] = 3;
  Play().TeamFgDefense = 21;
  Play().CoverageWeights = {0, 1, 11, 1, 1, 1, 6};
  Play().CoverageExpected = {0, 5.8, 3.4, 15.2, 7.3, 4.4, 6.2};
  Play().CoverageRatings = {0, 5, 5, 14, 10, 4, 6};

  // Clutch die, the two score bands, the lead die (a 5-point lead holds), the clutch number.
  rng->N(3, 5).N(3, 10).N(4, 10).N(1, 6).N(1000, 3000);
  FindTwoPointChance(*s);
  // 554 from his rate; x 1.02 (defender at five fouls), fatigue 560, out of position 280,
  // passing 286, not his shot 272, clutch and lead 260, usage 239, off his spot, preference,
  // mismatch, offense rating 235, team defense 247, alternate reality 257, short defense and
  // gambling +90, playoffs -14, kind ratings 302, coverage 273 ... home +9, conference +4,
  // defense adjustment +143 (clutch 45, no fouls 100, tight -40, safe 100, double team -91,
  // help from the doubled man 20, zone -30, help -20, pressure 30, rating 9 and bonus), Hawaii -18.
  EXPECT_EQ(Play().TwoPointChance, 491);
  EXPECT_EQ(Play().BallHandlerUsageLevel, 2);
  EXPECT_EQ(Play().DefenderUsageLevel, 1);
  EXPECT_EQ(Play().ChanceShooterSlot, 4);
  EXPECT_EQ(Play().ShotKindIndex, 3);
  EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentCounts[3], 1);
  EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentSums[3], 143);
}

// The defense adjustment's first steps on a put-back at clutch time (a kind with no steps of
// its own), tallied in full: forced pass 200, the clutch rating's (r - 5) x 15 (a byte, so from
// -75 up to 3750), no fouls 100 and safe defense 100 each where set.
TEST_F(ShotChanceTest, TwoPointDefenseAdjustmentAddsItsFirstStepsInFull) {
  const struct {
    int clutch;
    bool forcedPass, flags;
    int adjustment;
  } cases[] = {
      {255, true, true, 4150}, {255, false, false, 3750}, {0, true, false, 125}, {0, false, true, 125}, {5, false, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "clutch " << c.clutch << ", forced " << c.forcedPass << ", flags " << c.flags);
    SetUp();
    s->game.PlayKind = "OFFREB";
    s->game.Period = s->league.RulesRecord.PeriodsPerGame;
    s->game.GameClock = 300;
    Handler().ClutchRating = static_cast<std::uint8_t>(c.clutch);
    Play().ForcedPassFlag = c.forcedPass ? 1 : 0;
    Defense().NoFoulsFlags = c.flags ? 1 : 0;
    s->game.Player(kDefense, Play().DefenderSlot).SafeDefenseFlags = c.flags ? 1 : 0;
    // Last-period clutch die, the score bands and both lead dice (a tied game), the clutch number.
    rng->N(3, 5).N(3, 10).N(4, 10).N(1, 6).N(1, 6).N(1000, 3000);
    FindTwoPointChance(*s);
    EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentCounts[1], 1);
    EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentSums[1], c.adjustment);
    rng->ExpectAllUsed();
  }
}

// A league game of the blended era pulls the chance towards the shooter's real rate: his
// replay rate (0.53) runs ahead of his real one (0.48375), so the era factor below 1 applies
// and the pull takes its full 70; a draft team pulls only when its uniform draw allows.
TEST_F(ShotChanceTest, LeagueGameFitsTheTwoPointChanceToTheRealRate) {
  struct FitCase {
    const char* name;
    bool draft;
    float u;  // the draft team's draw; unused otherwise
    int expected;
  };
  const FitCase cases[] = {
      {"own team", false, 0, 446},
      {"draft team, pull held back", true, 0.9f, 516},
      {"draft team, pull", true, 0.1f, 446},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s->game.GameMode = "L";
    s->game.EraShootingFactor = 0.95;
    ReplayShooting(500, 242, 100, 30);
    if (c.draft) s->league.TeamTable[2].DraftType = "D";
    QuietDraws();
    rng->N(5, 10).N(5, 10);
    if (c.draft) rng->U(c.u);
    FindTwoPointChance(*s);
    EXPECT_EQ(Play().TwoPointChance, c.expected);
    rng->ExpectAllUsed();
  }
}

// The ceiling of a league game: his real rate 570 / 1101 plus 100 - (100 - 80) / 2 on an
// inside shot, 607.7, rounds to 608. Too few replay makes skip the fit, after its draws.
TEST_F(ShotChanceTest, LeagueGameCeilsTheTwoPointChanceAtTheRealRate) {
  s->game.GameMode = "L";
  RealShooting(1200, 600, 100, 30);
  Handler().InsideRating = 9;
  Handler().OffenseRating = 100;
  Handler().RealInsidePct = 80;
  QuietDraws();
  rng->N(1, 10).N(1, 10);
  FindTwoPointChance(*s);
  EXPECT_EQ(Play().TwoPointChance, 608);
}

// The play-option estimate skips the clutch step and the era fit but still draws the clutch
// die and the clutch number; the ceiling still holds.
TEST_F(ShotChanceTest, EstimateModeDrawsWithoutTheClutchStepOrTheEraFit) {
  s->game.EstimateMode = 1;
  s->game.GameMode = "L";
  s->game.Period = 4;
  Offense().GameScores = 90;
  ReplayShooting(500, 242, 100, 30);
  QuietDraws();
  FindTwoPointChance(*s);
  EXPECT_EQ(Play().TwoPointChance, 543);
}

// A college shooter whose season is unknown (0) is measured through the safe era lookup:
// the nearest season the college table has, here the same 2000 row.
TEST_F(ShotChanceTest, CollegeShooterWithoutASeasonUsesTheNearestEraRow) {
  Handler().PlayerType = "C";
  QuietDraws();
  FindTwoPointChance(*s);
  const std::int32_t withSeason = Play().TwoPointChance;

  SetUp();
  Handler().PlayerType = "C";
  Play().EraSeason = 0;
  QuietDraws();
  FindTwoPointChance(*s);
  EXPECT_EQ(Play().TwoPointChance, withSeason);
  EXPECT_EQ(Play().TwoPointChance, 543 - 14);
}

// The team-defense ratio of a defense worth 0 is taken as 1; the team-defense term still
// counts the full reference, and the limits still hold.
TEST_F(ShotChanceTest, ZeroTeamDefenseUsesTheNeutralRatio) {
  Play().TeamFgDefense = 0;
  Play().CoverageWeights = {0, 1, 11, 1, 1, 1, 6};
  Play().CoverageExpected = {0, 5.8, 3.4, 15.2, 7.3, 4.4, 6.2};
  Play().CoverageRatings = {0, 6, 3, 15, 7, 4, 6};
  QuietDraws();
  rng->N(2, 5);
  FindTwoPointChance(*s);
  FindThreePointChance(*s);
  // The team-defense term adds 23.1 x 5.5 = 127.05, the coverage terms 3 (the three-point
  // chance takes them before its final x 1.03).
  EXPECT_EQ(Play().TwoPointChance, 676);
  EXPECT_EQ(Play().ThreePointChance, 526);
}

// The average shooter makes 75 of 200.1 threes against side figures 6 / 17 each: 375 + 10,
// x 0.97, + 5, open level -10, x 1.03 + 11.
TEST_F(ShotChanceTest, ThreePointChancesOfTypicalShots) {
  const ChanceCase cases[] = {
      {"average shooter", [](ShotChanceTest&) {}, 390},
      {"strong shooter",
       [](ShotChanceTest& t) {
         t.RealShooting(1000, 462, 400, 170);
         t.Handler().ThreeRating = 9;
       },
       452},
      {"weak shooter",
       [](ShotChanceTest& t) {
         t.RealShooting(1000, 462, 150, 40);
         t.Handler().ThreeRating = 2;
       },
       277},
      // Under ten real attempts: halved and held at 250.
      {"five real attempts", [](ShotChanceTest& t) { t.RealShooting(1000, 462, 5, 2); }, 207},
      // No real attempt in a three-point season: 0, then the constant steps lift it to 6.
      {"no real attempts", [](ShotChanceTest& t) { t.RealShooting(1000, 462, 0, 0); }, 6},
      {"halfcourt heave", [](ShotChanceTest& t) { t.Play().HalfcourtHeave = 1; }, 116},
      {"average historical era", [](ShotChanceTest& t) { t.s->league.RulesRecord.GameEra = 1; }, 368},
      {"denied", [](ShotChanceTest& t) { t.Play().DefenderCoverage = 5; }, 330},
  };
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    s->game.PlayKind = "THREE";
    Play().ShotRange = "THREE";
    HandlerGame().PreferredShotKinds = 3;
    c.setUp(*this);
    rng->N(2, 5);
    FindThreePointChance(*s);
    EXPECT_EQ(Play().ThreePointChance, c.expected);
    rng->ExpectAllUsed();
  }
}

// The three-point defense steps by the defender's coverage and the side's help defense, at and
// beyond the ends of their ranges: each case moves the average shooter's 390 by its step alone
// (coverage 1 +60, 2 +30, 4 -30, 5 -60; help 1 and 3 +60, 2 and 4 -40; any other figure none).
TEST_F(ShotChanceTest, ThreePointChanceDefenseStepsAtTheEndsOfTheirFigures) {
  const struct {
    int coverage, help, expected;
  } cases[] = {
      {0, 0, 390},  {1, 0, 450},  {2, 0, 420},  {3, 0, 390}, {4, 0, 360},   {5, 0, 330},
      {6, 0, 390},  {7, 0, 390},  {-1, 0, 390}, {0, 1, 450}, {0, 2, 350},   {0, 3, 450},
      {0, 4, 350},  {0, 5, 390},  {0, -1, 390}, {2, 4, 380}, {-32768, 3, 450},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "coverage " << c.coverage << ", help " << c.help);
    SetUp();
    s->game.PlayKind = "THREE";
    Play().ShotRange = "THREE";
    HandlerGame().PreferredShotKinds = 3;
    Play().DefenderCoverage = static_cast<std::int16_t>(c.coverage);
    Defense().HelpDefenses = static_cast<std::int16_t>(c.help);
    rng->N(2, 5);
    FindThreePointChance(*s);
    EXPECT_EQ(Play().ThreePointChance, c.expected);
    rng->ExpectAllUsed();
  }
}

// A women's offense: both shared side figures x 0.94 (they stay scaled for the rest of the
// play), the chance x 0.8.
TEST_F(ShotChanceTest, WomensOffenseScalesTheThreePointFigures) {
  s->league.TeamTable[2].Sex = "W";
  s->game.PlayKind = "THREE";
  HandlerGame().PreferredShotKinds = 3;
  rng->N(2, 5);
  FindThreePointChance(*s);
  EXPECT_DOUBLE_EQ(Offense().SideEraThreePointPct, 6 / 17.0 * 0.94);
  EXPECT_DOUBLE_EQ(Defense().SideEraThreePointPct, 6 / 17.0 * 0.94);
  EXPECT_EQ(Play().ThreePointChance, 312);
}

// A college game of two halves between draft-built teams, with nearly every term of the
// three-point chance in play and the shooter's side trailing late in the game.
TEST_F(ShotChanceTest, ThreePointChanceOfABusyCollegePlay) {
  Game& g = s->game;
  RulesRecord& rules = s->league.RulesRecord;
  rules.PeriodsPerGame = 2;
  rules.FatiguePenalties = 1;
  rules.AlternateReality = 1;
  rules.UsagePenalties = 1;
  rules.UsagePenaltyGames = {10, 15, 30};
  rules.UsagePenaltyMinutes = {3, 10, 20};
  rules.UsageExemptMinutesPerGame = 25;
  g.GameMode = "L";
  g.Period = 2;
  g.GameClock = 5000;
  g.NeutralCourt = false;
  g.EraThreePointFactor = 1.04;
  g.PlayKind = "THREE";
  Offense().GameScores = 60;
  Defense().GameScores = 70;
  for (int team : {1, 2}) {
    TeamRecord& t = s->league.TeamTable[static_cast<std::size_t>(team)];
    t.TeamType = "C";
    t.Wins = 3;
    t.Losses = 3;
  }
  s->league.TeamTable[2].DraftType = "D";

  PlayerRecord& h = Handler();
  h.PlayerType = "C";
  RealShooting(1000, 450, 300, 110);
  ReplayShooting(400, 180, 100, 40);
  h.Stats[1].Games = 70;
  h.Stats[1].Minutes = 2500;
  h.ThreeRating = 7;
  h.OffenseRating = 80;
  h.OffensePreferences[2] = 5;
  h.AlternateRealityFactors[0] = 8;
  s->Rosters[kOffense].ShootingForms[3] = -0.01;
  HandlerGame().PlayerEnergy = 79;
  HandlerGame().PlayingTimes = 6000;
  HandlerGame().PreferredShotKinds = 2;
  HandlerGame().ThreeDoubleTeams = 1;
  s->game.Player(kOffense, 5).ShotKinds = 3;
  s->game.Player(kOffense, 5).ThreeDoubleTeams = 1;
  s->game.Player(kOffense, 4).InsideDoubleTeams = 1;

  Play().DefenderSlot = 2;
  PlayerRecord& d = Defender();
  d.PlayerType = "C";
  d.Stats[1].Games = 95;
  d.Stats[1].Minutes = 2700;

  Offense().OutOfPositionFlags = 1;
  Offense().OnCourtPassingRatings = 20;
  Offense().SideScoringMargins = 4;
  Defense().SideScoringMargins = 6;
  Offense().TeamOffenseRatings = 230;
  Offense().OffensePaces = 4;
  Offense().SideEraThreePointPct = 0.34;
  Defense().SideEraThreePointPct = 0.36;
  Offense().SideScheduleStrengths = 5;
  Defense().SideScheduleStrengths = 3;
  Defense().AvailablePlayerCounts = 6;
  Defense().NoFoulsFlags = 1;
  Defense().HelpDefenses = 4;

  Play().OpenLevels[3] = 1;
  Play().HoldBallThree = 1;
  Play().MismatchEdge = 2;
  Play().DefenderCoverage = 2;
  Play().DoubleTeamCount = 2;
  Play().TeamFgDefense = 22;
  Play().CoverageWeights = {0, 7, 1, 2, 0, 0, 0};
  Play().CoverageExpected = {0, 5.8, 3.4, 14.2, 8.3, 3.4, 7.2};
  Play().CoverageRatings = {0, 6, 4, 12, 9, 3, 7};

  // Clutch die 1, score bands, no lead, the trail holds; the era fit's two thresholds and the
  // draft team's draw.
  rng->N(1, 5).N(5, 10).N(2, 10).N(2, 6).N(3, 6).N(4, 10).N(3, 5).U(0.2f);
  FindThreePointChance(*s);
  // (0.36 - 0.34) x 500 + 356.6 + 10 = 377; draft passing 388; margins and trailing 405;
  // not his shot, fatigue, usage (his minutes level 1, his defender's games level 2) 410;
  // out of position 205 ... college schedule +14, alternate reality -10, short defense +20,
  // college factors, open level -30, pace -40, home +10, hold-ball x 0.8, mismatch +6,
  // preference -40, college -10, x 1.03 + 11 = 109; defense adjustment +66 (no fouls 50,
  // loose 30, his double team -59, two doubled teammates +80, strong outside help -40, rating
  // +5); the pull -30 to 145, under the draft ceiling of round(356.55 + 75) = 432.
  EXPECT_EQ(Play().ThreePointChance, 145);
  EXPECT_EQ(Play().BallHandlerUsageLevel, 1);
  EXPECT_EQ(Play().DefenderUsageLevel, 2);
  EXPECT_EQ(s->game.ResolutionCalibration.DefenseAdjustmentSums[5], 66);
}

// A 1965 shooter in a league that plays the three: his season had no three-point attempts,
// so the era rate and both side figures become the 1961-1970 figure 0.281, and his own rate
// that figure plus (outside 8 - 7) x 0.01: 291 + 10, x 0.97, + 5, -10, x 1.03 + 11.
TEST_F(ShotChanceTest, ThreePointChanceOfAnOldSeasonWithoutThrees) {
  EraSeasonRecord& old = s->league.ProEraTable.Season(1965);
  old = s->league.ProEraTable.Season(2000);
  old.ThreesAttempted = 0;
  old.ThreesMade = 0;
  PlayerRecord& h = Handler();
  h.SeasonYear = 1965;
  h.OutsideRating = 8;
  RealShooting(1000, 430, 0, 0);
  Play().EraSeason = 1965;
  Offense().SideEraThreePointPct = 0;
  Defense().SideEraThreePointPct = 0;
  s->game.PlayKind = "THREE";
  HandlerGame().PreferredShotKinds = 3;
  rng->N(2, 5);
  FindThreePointChance(*s);
  EXPECT_DOUBLE_EQ(Play().EraAverageRatio, 0.281);
  EXPECT_DOUBLE_EQ(Offense().SideEraThreePointPct, 0.281);
  EXPECT_DOUBLE_EQ(Defense().SideEraThreePointPct, 0.281);
  EXPECT_NEAR(Play().RawChanceFraction, 0.291, 1e-12);
  EXPECT_EQ(Play().ThreePointChance, 307);
}

// In a league game of the blended era the three-point ceiling is the real rate plus 50
// (75 for a draft team) instead of 750: 170 / 400.1 gives 474.9 and 499.9.
TEST_F(ShotChanceTest, LeagueGameCeilsTheThreePointChanceAtTheRealRate) {
  for (bool draft : {false, true}) {
    SCOPED_TRACE(draft ? "draft team" : "own team");
    SetUp();
    s->game.GameMode = "L";
    s->game.PlayKind = "THREE";
    HandlerGame().PreferredShotKinds = 3;
    RealShooting(1000, 462, 400, 170);
    Handler().ThreeRating = 10;
    Play().DefenderCoverage = 1;
    if (draft) s->league.TeamTable[2].DraftType = "D";
    rng->N(2, 5).N(1, 10).N(1, 5);
    FindThreePointChance(*s);
    EXPECT_EQ(Play().ThreePointChance, draft ? 500 : 475);
    rng->ExpectAllUsed();
  }
}

}  // namespace
}  // namespace zo::test
