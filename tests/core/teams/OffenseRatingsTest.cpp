/*
 * Fills a player, his club and an era row in a Rated fixture, runs one default rating function and
 * compares the rating it leaves in the player record. Inputs go in through real(), the era rows,
 * the club and the player, so they must be set before the call. The ratings build on one another:
 * the shooting formula reads the offense rating and the inside share, which the tests set by hand.
 * Table cases pass through test::ExpectRatings or a local loop, while the remaining checks change
 * one fixture step by step, where the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "RatingFixture.h"
#include "teams/DefaultRatings.h"

using namespace zo;
using test::Rated;
using test::RatingCase;

namespace {

// The attempts come before the makes in each pair, so 500, 200 means 200 made of 500. Rebounds,
// assists and turnovers stay as they were, and a second call replaces the shooting line a helper
// has set. Values must fit 16 bits, since the casts would silently change larger ones.
void SetLine(StatLine& s, int minutes, int fga, int fgm, int tpa, int tpm, int fta, int ftm) {
  s.Minutes = static_cast<std::int16_t>(minutes);
  s.FieldGoalsAttempted = static_cast<std::int16_t>(fga);
  s.FieldGoalsMade = static_cast<std::int16_t>(fgm);
  s.ThreesAttempted = static_cast<std::int16_t>(tpa);
  s.ThreesMade = static_cast<std::int16_t>(tpm);
  s.FreeThrowsAttempted = static_cast<std::int16_t>(fta);
  s.FreeThrowsMade = static_cast<std::int16_t>(ftm);
}

// The men's pro player of the usage example, against its era row.
void UsageExample(Rated& r) {
  EraSeasonRecord& e = r.proRow();
  e.Fga = 85;
  e.PersonalFouls = 21;
  e.Fta = 24;
  e.Rebounds = 44;
  e.Turnovers = 14;
  e.OffensiveRebounds = 11;
  e.Fgm = 39;
  StatLine& s = r.real();
  // The usage of 1599 over 2400 minutes is 1599 / 50 = 31.98 per 48. Against the league's 21.086
  // that gives 50 × 31.98 / 21.086 = 75.8, stored as 76; a usage equal to the league's would rate
  // 50.
  SetLine(s, 2400, 1200, 560, 0, 0, 400, 0);
  s.Rebounds = 300;
  s.OffensiveRebounds = 80;
  s.Turnovers = 150;
}

// A college club's scorer: 200 field goals (50 threes) and 100 free throws in 1000 minutes.
void CollegeScorer(Rated& r) {
  r.club.TeamType = "C";
  // 400 points from field goals, 50 more for the threes and 100 free throws make 550 in 1000
  // minutes, or 22 per 40. The expected 84.6 is 100 × 22 / 26.
  SetLine(r.real(), 1000, 500, 200, 100, 50, 120, 100);
}

// A usage that works out at exactly 45 (a player without sex: the league usage has two terms).
void UsageOf45(Rated& r) {
  r.player.Sex = "";
  EraSeasonRecord& e = r.proRow();
  e.Fga = 80;
  e.PersonalFouls = 20;
  e.Fta = 20;
  // 900 attempts in 2400 minutes are 18 per 48, and against a league usage of 20 that is 50 × 18 /
  // 20 = 45.
  SetLine(r.real(), 2400, 900, 0, 0, 0, 0, 0);
}

}  // namespace

TEST(DefaultScoring, OffenseRatingsOfTheWorkedExamples) {
  const std::vector<RatingCase> cases = {
      {"men's pro: L 21.086, U 31.98 per 48", UsageExample, 76},
      {"women's pro: L 17.294, U 26.65 per 40",
       [](Rated& r) {
         UsageExample(r);
         r.player.Sex = "W";
         // The scales have to be set after the sex. They put both sides on 40 minutes, which gives
         // 50 × 26.65 / 17.294 = 77.05.
         SetPlayerRatingScales(r.ctx);
       },
       77},
      {"college club: 84.6", CollegeScorer, 85},
      {"college club of 1950: 110, no upper limit",
       [](Rated& r) {
         // 1950 carries the same factor of 1.3 as 1951 below: 84.615 × 1.3 = 110.
         r.SetYear(1950);
         CollegeScorer(r);
       },
       110},
      {"college club above a byte is held at 255",
       [](Rated& r) {
         CollegeScorer(r);
         // Replaces the line set by CollegeScorer. 4000 points in 10 minutes are 16000 per 40, so
         // the value must be limited before it is stored, or the byte would keep just its low
         // bits.
         SetLine(r.real(), 10, 3000, 2000, 0, 0, 0, 0);
       },
       255},
      {"1951 multiplies by 1.3 and stores 58.5 half to even",
       [](Rated& r) {
         r.SetYear(1951);
         // 45 × 1.3 = 58.5 lies exactly halfway; rounding halves up would give 59.
         UsageOf45(r);
       },
       58},
      {"1952 does not",
       [](Rated& r) {
         r.SetYear(1952);
         UsageOf45(r);
       },
       45},
      {"no minutes: rated on the unscaled season totals",
       [](Rated& r) {
         UsageOf45(r);
         // Without minutes there is nothing to scale by, so the 18 attempts are the usage itself.
         // They match the 18 per 48 of UsageOf45, hence 45 again.
         SetLine(r.real(), 0, 18, 0, 0, 0, 0, 0);
       },
       45},
      {"a usage beyond twice the league's is held at 100",
       [](Rated& r) {
         UsageOf45(r);
         // 60 attempts per 48 are three times the league's 20 and would rate 150 without the
         // limit.
         r.real().FieldGoalsAttempted = 3000;
       },
       100},
      {"an era year beyond the tables uses the nearest filled season",
       [](Rated& r) {
         UsageExample(r);
         r.player.SeasonYear = 2600;
       },
       76},
  };
  auto recomputed = [](RatingContext& c) {
    // A stale 3 that none of the cases expects, so a rating that was kept instead of recomputed
    // would show up.
    c.Player.OffenseRating = 3;
    c.MissingDataCheck = true;  // the offense rating is recomputed all the same
    DefaultScoring(c);
  };
  test::ExpectRatings(cases, recomputed, [](Rated& r) { return int(r.player.OffenseRating); });
}

TEST(DefaultScoring, FortyMinutePlayersOnAProClubUseTheCollegeRowPerFortyMinutes) {
  Rated r;
  UsageExample(r);
  r.player.PlayerType = "O";
  // Copy first, then change the pro row: the college row has to keep the league figures of the
  // example. The rating is then 50 × 26.65 / 21.086 = 63.2.
  r.collegeRow() = r.proRow();
  r.proRow().Fga = 200;  // must not be read
  DefaultScoring(r.ctx);
  // U = 1599 / (2400 / 40) = 26.65 against the men's L 21.086.
  EXPECT_EQ(r.player.OffenseRating, 63);
}

TEST(DefaultShooting, WorkedExampleAgainstTheEraPercentages) {
  Rated r;
  EraSeasonRecord& e = r.proRow();
  e.ThreesMade = 7;
  e.ThreesAttempted = 20;
  e.Fgm = 38;
  e.Fga = 83;
  e.Ftm = 17;
  e.Fta = 22;
  // He makes 200 of 240 free throws, 0.833 against the league's 17 / 22 = 0.773, and 100 of 250
  // threes, 0.400 against 7 / 20 = 0.350. The x values below are on a scale of 100 and are stored
  // as rounded tenths, so 56.14 becomes 6.
  SetLine(r.real(), 2400, 1000, 450, 250, 100, 240, 200);
  r.player.RealInsidePct = 20;
  r.player.OffenseRating = 60;
  DefaultShootingFormula(r.ctx);
  EXPECT_EQ(r.player.DefaultShootingRating, 6);  // x = 56.14
  EXPECT_EQ(r.player.ThreeRating, 8);            // x = 80.99
  EXPECT_EQ(r.player.OutsideRating, 8);          // raised to 80 by the free-throw floor
  EXPECT_EQ(r.player.InsideRating, 2);           // x = 18.09

  // A women's player meets lowered league percentages: her threes stand out more.
  Rated w;
  // The league row and the shooting line are taken over from r, but the player's own fields are
  // not, so the inside share and the offense rating are set again before the formula runs.
  w.proRow() = r.proRow();
  w.real() = r.real();
  w.player.RealInsidePct = 20;
  w.player.OffenseRating = 60;
  w.player.Sex = "W";
  SetPlayerRatingScales(w.ctx);
  DefaultShootingFormula(w.ctx);
  EXPECT_EQ(w.player.ThreeRating, 9);  // L3 0.3133: x = 90.5
}

TEST(DefaultShooting, EdgesOfTheShootingRatings) {
  struct Case {
    std::string name;
    std::function<void(Rated&)> setUp;
    // One run of the formula writes several ratings; this member pointer picks the one a case
    // checks.
    std::uint8_t PlayerRecord::*rating;
    int expected;
  };
  auto shooter = [](Rated& r) {
    SetLine(r.real(), 2400, 1000, 450, 250, 100, 240, 200);
    r.player.RealInsidePct = 20;
    r.player.OffenseRating = 60;
  };
  const std::vector<Case> cases = {
      {"an era of 5 three-point attempts a game gives no three rating",
       [&](Rated& r) {
         shooter(r);
         // The cut looks at the league's attempts, not at his: he still has 250 of his own.
         r.proRow().ThreesAttempted = 5;
       },
       &PlayerRecord::ThreeRating, 0},
      {"3 attempts, none made: 0",
       [&](Rated& r) {
         shooter(r);
         SetLine(r.real(), 2400, 1000, 450, 3, 0, 240, 200);
       },
       &PlayerRecord::ThreeRating, 0},
      {"3 attempts, one made: 1",
       [&](Rated& r) {
         shooter(r);
         SetLine(r.real(), 2400, 1000, 450, 3, 1, 240, 200);
       },
       &PlayerRecord::ThreeRating, 1},
      {"under 200 minutes the three rating stops at 5",
       [&](Rated& r) {
         shooter(r);
         r.real().Minutes = 199;
       },
       &PlayerRecord::ThreeRating, 5},
      {"under 200 minutes the free-throw rating is not capped",
       [&](Rated& r) {
         shooter(r);
         SetLine(r.real(), 199, 1000, 450, 250, 100, 240, 240);
       },
       &PlayerRecord::DefaultShootingRating, 7},
      {"no inside play: inside 0",
       [&](Rated& r) {
         shooter(r);
         r.player.RealInsidePct = 0;
       },
       &PlayerRecord::InsideRating, 0},
      {"all inside play: outside 0",
       [&](Rated& r) {
         shooter(r);
         r.player.RealInsidePct = 100;
       },
       &PlayerRecord::OutsideRating, 0},
      {"a free-throw shooter 0.25 below the league: outside at most 1",
       [&](Rated& r) {
         shooter(r);
         // 117 / 240 = 0.4875 is 0.2516 below the league's 17 / 23 = 0.739, just past the step at
         // 0.25.
         SetLine(r.real(), 2400, 1000, 450, 250, 100, 240, 117);
       },
       &PlayerRecord::OutsideRating, 1},
      {"0.17 below the league: outside at most 2",
       [&](Rated& r) {
         shooter(r);
         // 137 / 240 = 0.571 is 0.168 below the league, which meets the milder limit but not the
         // one at 0.25.
         SetLine(r.real(), 2400, 1000, 450, 250, 100, 240, 137);
       },
       &PlayerRecord::OutsideRating, 2},
      {"a college club compares with the fixed 1975 free-throw percentage 0.701",
       [&](Rated& r) {
         r.SetYear(1975);
         shooter(r);
         r.club.TeamType = "C";
         r.proRow().Ftm = 11;  // 0.478: would rate 10
         SetLine(r.real(), 2400, 1000, 450, 250, 100, 100, 100);
       },
       &PlayerRecord::DefaultShootingRating, 7},
      {"fewer than 10 three-point attempts: at most 3",
       [&](Rated& r) {
         shooter(r);
         // 5 of 9 is 0.556, better than the 0.400 set by shooter, yet so few attempts hold him at
         // 3.
         SetLine(r.real(), 2400, 1000, 450, 9, 5, 240, 200);
       },
       &PlayerRecord::ThreeRating, 3},
      {"a free-throw shooter 0.05 above the league: outside at least 7",
       [&](Rated& r) {
         shooter(r);
         // 789 / 999 = 0.7898 is 0.0507 above 17 / 23, just over the step at 0.05.
         SetLine(r.real(), 2400, 1000, 450, 250, 100, 999, 789);
       },
       &PlayerRecord::OutsideRating, 7},
      {"some inside play keeps inside at 1 at least",
       [&](Rated& r) {
         shooter(r);
         r.player.RealInsidePct = 10;
         r.player.OffenseRating = 0;
       },
       &PlayerRecord::InsideRating, 1},
      {"offense below 20 caps outside and inside at 5",
       [&](Rated& r) {
         shooter(r);
         r.player.OffenseRating = 19;
       },
       &PlayerRecord::OutsideRating, 5},
  };
  for (const Case& c : cases) {
    // A new fixture for each case keeps a club type, a year or a rating from leaking into the next
    // one.
    Rated r;
    c.setUp(r);
    DefaultShootingFormula(r.ctx);
    EXPECT_EQ(r.player.*c.rating, c.expected) << c.name;
  }
}

TEST(DefaultShooting, DriveAndFastbreakFollowAssistsFreeThrowsAndPace) {
  Rated r;
  // A league-average passer and free-throw drawer: both terms vanish, the drive is 46.67.
  r.real().Minutes = 2399;  // Minutes + 1 = 2400
  r.real().Assists = 220;  // 22 / 48 / 5 a minute
  r.real().FreeThrowsAttempted = 220;
  r.proRow().Fta = 22;
  r.player.RealInsidePct = 20;
  r.player.OffenseRating = 60;
  DefaultShootingFormula(r.ctx);
  EXPECT_EQ(r.player.DriveRating, 5);      // Int(4.667 + 0.5)
  EXPECT_EQ(r.player.FastbreakRating, 5);  // 80 × 60 / 90 = 53.3

  // A club that takes 10 % more shots a game than the league runs a faster break.
  r.club.RealTotals[0].FieldGoalsAttempted = static_cast<std::int16_t>(82 * 83 * 1.1 + 1);
  DefaultShootingFormula(r.ctx);
  EXPECT_EQ(r.player.FastbreakRating, 6);  // 58.7
  r.ctx.FictionRatingMode = true;  // a generated player is not given his club's pace
  DefaultShootingFormula(r.ctx);
  EXPECT_EQ(r.player.FastbreakRating, 5);
}

TEST(DefaultRealInside, PositionsReboundsAssistsThreesAndFreeThrows) {
  // The small forward of the worked example and players whose value lands on 85 and 84.9.
  auto forward = [](Rated& r) {
    EraSeasonRecord& e = r.proRow();
    e.Games = 82;
    e.OffensiveRebounds = 11;
    e.Assists = 22;
    e.ThreesAttempted = 20;
    e.Fga = 83;
    r.player.PrimaryPosition = 3;
    r.player.SecondaryPosition = 4;
    StatLine& s = r.real();
    s.Minutes = 2000;
    s.OffensiveRebounds = 100;
    s.Assists = 150;
    s.FieldGoalsAttempted = 1000;
    s.ThreesAttempted = 100;
  };
  // 50 by positions plus exactly 35 (or a little less) from offensive rebounds.
  auto rebounder = [](int offensive, int minutesPlusOne) {
    return [=](Rated& r) {
      EraSeasonRecord& e = r.proRow();
      e.Games = 2;
      e.OffensiveRebounds = 10;  // m = 1 a player-minute
      e.ThreesAttempted = 0;
      r.player.PrimaryPosition = 3;
      r.player.SecondaryPosition = 4;
      // The share is taken over Minutes + 1, so one is subtracted here. 1024 / 1024 is exactly 1
      // and earns the full 35; 997 / 1000 earns 34.895, which makes 84.895.
      r.real().Minutes = static_cast<std::int16_t>(minutesPlusOne - 1);
      r.real().OffensiveRebounds = static_cast<std::int16_t>(offensive);
    };
  };
  const std::vector<RatingCase> cases = {
      {"small forward: 115.19, 87.25, 74.82, stored 70", forward, 70},
      {"85 is stored as 90", rebounder(1024, 1024), 90},
      {"84.9 is stored as 80", rebounder(997, 1000), 80},
      {"a point guard never ends above 20",
       [&](Rated& r) {
         rebounder(1024, 1024)(r);
         r.player.PrimaryPosition = 1;
         r.player.SecondaryPosition = 2;
       },
       20},
      {"a center never ends below 50",
       [&](Rated& r) {
         forward(r);
         r.player.PrimaryPosition = 5;
         r.real().OffensiveRebounds = 0;
         r.real().Assists = 1500;
       },
       50},
      {"a fine free-throw shooter loses 30 from 80 or more",
       [&](Rated& r) {
         rebounder(1024, 1024)(r);
         r.real().FreeThrowsAttempted = 99;
         r.real().FreeThrowsMade = 79;  // 0.79 against 17 / 23 = 0.739
       },
       60},
      {"a college club: positions less assists, no era",
       [](Rated& r) {
         r.club.TeamType = "C";
         r.player.PrimaryPosition = 4;
         // 81 / (899 + 1) = 0.09 exactly.
         r.real().Minutes = 899;
         r.real().Assists = 81;  // 0.09 a minute: 20 off
       },
       50},
      {"an era without assists counts him an average passer",
       [&](Rated& r) {
         forward(r);
         // 82.75 - 30 = 52.75, stored as 50.
         r.proRow().Assists = 0;  // 95.19 after assists, 82.75 after threes, less 30 for his threes
       },
       50},
  };
  // The share is stored in steps of ten with halves going up, so 74.82 becomes 70 and 85 becomes
  // 90. The offense rating, by contrast, rounds halves to even.
  test::ExpectRatings(cases, DefaultRealInside, [](Rated& r) { return int(r.player.RealInsidePct); });

  Rated kept;
  forward(kept);
  kept.player.RealInsidePct = 40;
  // With this flag on, the 40 already there survives; with it off, the same inputs overwrite it
  // with 70.
  kept.ctx.MissingDataCheck = true;
  DefaultRealInside(kept.ctx);
  EXPECT_EQ(kept.player.RealInsidePct, 40);
  kept.ctx.MissingDataCheck = false;
  DefaultRealInside(kept.ctx);
  EXPECT_EQ(kept.player.RealInsidePct, 70);
}

TEST(DefaultPassing, AssistsAgainstTheEraWithThePaceOfTheClub) {
  auto passer = [](int assists, int minutes) {
    // Captured by value, because the lambda is run after the call that made it has returned and
    // its parameters are gone.
    return [=](Rated& r) {
      r.real().Assists = static_cast<std::int16_t>(assists);
      r.real().Minutes = static_cast<std::int16_t>(minutes);
    };
  };
  auto women = [&](int year, int assists) {
    return [=](Rated& r) {
      r.SetYear(year);
      passer(assists, 2400)(r);
      r.player.Sex = "W";
      SetPlayerRatingScales(r.ctx);
    };
  };
  const std::vector<RatingCase> cases = {
      {"400 assists in 2400 minutes: 65, stored 7", passer(400, 2400), 7},
      {"on a club of 7000 attempts: 65 k k = 61.45, stored 6",
       [&](Rated& r) {
         passer(400, 2400)(r);
         // k is the league's attempts over the club's: 6806 / 7000 = 0.9723. Applied twice, it
         // brings a passer on a fast-shooting club down from 65 to 61.45.
         r.club.RealTotals[0].FieldGoalsAttempted = 7000;
       },
       6},
      {"on a college club: 7",
       [&](Rated& r) {
         passer(400, 2400)(r);
         r.club.TeamType = "C";
       },
       7},
      {"women's pro player of 2010: assists × 1.1 per 40 minutes, 60", women(2010, 400), 6},
      {"the same at 380 assists: 6 in 2010", women(2010, 380), 6},
      {"and 5 in 2019, without the factor", women(2019, 380), 5},
      {"fewer than 150 minutes never rate above 7", passer(100, 100), 7},
      {"a college-club player is not capped",
       [&](Rated& r) {
         passer(100, 100)(r);
         r.club.TeamType = "C";
       },
       40},
      {"a club of 1 to 1000 attempts is paced once",
       [&](Rated& r) {
         passer(400, 2400)(r);
         // With 8 games the league's total is 8 × 83 = 664 attempts, so k = 664 / 604. One step
         // gives 71.46, stored as 7; a second would give 78.55 and an 8.
         r.proRow().Games = 8;
         r.club.RealTotals[0].FieldGoalsAttempted = 604;  // k = 1.0993
       },
       7},
      {"an era without assists compares neutrally: 36",
       [&](Rated& r) {
         passer(400, 2400)(r);
         r.proRow().Assists = 0;
       },
       4},
  };
  test::ExpectRatings(cases, DefaultPassing, [](Rated& r) { return int(r.player.PassingRating); });
}

TEST(DefaultPassing, PaceStepsMissingDataAndFiction) {
  // k = 1.1 on a club of more than 1000 attempts: once 71.5 (7), twice 78.7 (8).
  Rated r;
  r.real().Assists = 400;
  r.real().Minutes = 2400;
  r.club.RealTotals[0].FieldGoalsAttempted = 6187;
  DefaultPassing(r.ctx);
  EXPECT_EQ(r.player.PassingRating, 8);
  // From here on the same fixture is carried along, so this mode stays on for the steps below. It
  // removes one of the two pace steps: 65 × 1.1 = 71.5.
  r.ctx.FictionRatingMode = true;
  DefaultPassing(r.ctx);
  EXPECT_EQ(r.player.PassingRating, 7);
  r.player.PlayerType = "C";  // a generated 40-minute player gets no pace step at all
  // 18.33 assists in 40 minutes are the same rate per minute as 22 in 48, so the league comparison
  // does not move.
  r.collegeRow().Assists = 22 * 40.0f / 48.0f;
  DefaultPassing(r.ctx);
  EXPECT_EQ(r.player.PassingRating, 7);

  r.ctx.MissingDataCheck = true;
  r.player.PassingRating = 2;
  DefaultPassing(r.ctx);
  EXPECT_EQ(r.player.PassingRating, 2);
}
