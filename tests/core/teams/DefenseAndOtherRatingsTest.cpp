/*
 * Checks the default formulas for rebounding, defense, availability, clutch and dunk ratings, and
 * the estimates of turnovers, steals and blocks, one formula at a time. A case takes a Rated, lets
 * its setup function change the player, the club or the era row, runs the formula on the context
 * and compares the whole number stored. Many cases sit next to a cap, a branch or a zero divisor,
 * so their inputs cannot be altered freely. Separate checks cover MissingDataCheck, under which
 * values already set are kept, with clutch as the exception.
 */
#include <gtest/gtest.h>

#include "RatingFixture.h"
#include "teams/DefaultRatings.h"

using namespace zo;
using test::Rated;
using test::RatingCase;

namespace {

// Two ratings expected together.
struct PairCase {
  std::string name;
  std::function<void(Rated&)> setUp;
  // In the rebounding test, first is the defensive rating and second the offensive one.
  int first, second;
};

// Rebounds per minute equal to `times` the club's rates per player-minute in an era of 82
// games, 44 rebounds and 11 offensive rebounds a game (club totals 3608 and 902).
std::function<void(Rated&)> Rebounder(int times) {
  // Captures by value because the returned function outlives this call and its parameter. The
  // totals must fit 16 bits, which holds up to 9 times: 3608 × 9 = 32472.
  return [=](Rated& r) {
    r.real().Minutes = 19884;  // Minutes + 1 = 82 × 48.5 × 5
    r.real().OffensiveRebounds = static_cast<std::int16_t>(902 * times);
    r.real().Rebounds = static_cast<std::int16_t>(3608 * times);
  };
}

}  // namespace

// A result on a scale of 100 is divided by 10, has 0.5 added and is cut to a whole number, at most
// 10. The club's own rates give 50.625, so 5.06 + 0.5 is stored as 5, and 16.875, so 1.69 + 0.5 is
// stored as 2. At twice the rates 101.25 is held at 10, and 33.75 gives 3.
TEST(DefaultRebounding, RatingsOfTheWorkedExamples) {
  const std::vector<PairCase> cases = {
      {"40-minute player, 120 rebounds (45 offensive) in 999 minutes",
       [](Rated& r) {
         r.player.PlayerType = "O";
         r.real().Minutes = 999;
         r.real().Rebounds = 120;
         r.real().OffensiveRebounds = 45;
       },
       3, 2},
      {"rates equal to the club's: 50.625 and 16.875", Rebounder(1), 5, 2},
      {"twice the club's rates", Rebounder(2), 10, 3},
      {"the club's own typed rebounds replace the era's for that total only",
       [](Rated& r) {
         Rebounder(1)(r);
         // The offensive rating stays at 2 because its total is not typed and still comes from the
         // era.
         r.club.RealTotals[0].Rebounds = 6000;  // x = 2706 / 6000 × 67.5 = 30.4
       },
       3, 2},
      {"a generated player ignores the typed totals",
       [](Rated& r) {
         Rebounder(1)(r);
         r.club.RealTotals[0].Rebounds = 6000;
         r.ctx.FictionRatingMode = true;
       },
       5, 2},
      {"under 150 minutes: at most 7 and 4",
       [](Rated& r) {
         // 149 is the last minute count under the limit. At about four and nine times the club's
         // rates both ratings would otherwise reach 10.
         r.real().Minutes = 149;
         r.real().Rebounds = 140;
         r.real().OffensiveRebounds = 60;
       },
       7, 4},
      {"no defensive chances: d × 300",
       [](Rated& r) {
         // These totals make the divisor 100 - 200 + 100 = 0, so the formula needs its other
         // branch. The 999 minutes count as 1000, which makes 150 rebounds 0.15 a minute.
         r.club.RealTotals[0].Rebounds = 100;
         r.club.RealTotals[0].OffensiveRebounds = 200;
         r.club.RealTotals[1].OffensiveRebounds = 100;  // TR1 - TO1 + TO2 = 0
         r.real().Minutes = 999;
         r.real().Rebounds = 150;
         r.real().OffensiveRebounds = 0;  // d = 0.15: Int(4.5 + 0.5)
       },
       5, 0},
  };
  for (const PairCase& c : cases) {
    Rated r;
    c.setUp(r);
    DefaultRebounding(r.ctx);
    EXPECT_EQ(r.player.DefensiveReboundRating, c.first) << c.name;
    EXPECT_EQ(r.player.OffensiveReboundRating, c.second) << c.name;
  }
}

// The two ratings are kept or replaced as a pair: with the defensive one at 4, the offensive one
// stays at 0 although it is missing. Once both are 0 they are rated again.
TEST(DefaultRebounding, MissingDataKeepsBothWhenEitherIsSet) {
  Rated r;
  Rebounder(2)(r);
  r.ctx.MissingDataCheck = true;
  r.player.DefensiveReboundRating = 4;
  DefaultRebounding(r.ctx);
  EXPECT_EQ(r.player.DefensiveReboundRating, 4);
  EXPECT_EQ(r.player.OffensiveReboundRating, 0);
  r.player.DefensiveReboundRating = 0;
  DefaultRebounding(r.ctx);
  EXPECT_EQ(r.player.DefensiveReboundRating, 10);
}

// Women's clubs and clubs of type C or O take this shorter formula. The last two cases have the
// same 200 steals: at 500 / 50 = 10 minutes a game the force rating stops at 4, at 20 minutes a
// game it may reach 10.
TEST(DefaultDefense, SimpleFormulaOfWomensAndFortyMinuteClubs) {
  struct Case {
    std::string name;
    std::function<void(Rated&)> setUp;
    int man, force, inside;
  };
  const std::vector<Case> cases = {
      {"a women's-club player without statistics", [](Rated& r) { r.club.Sex = "W"; }, 3, 2, 0},
      {"10 minutes a game caps forcing turnovers at 4",
       [](Rated& r) {
         r.club.TeamType = "C";
         r.real().Games = 50;
         r.real().Minutes = 500;
         r.real().Steals = 200;
         r.player.RealInsidePct = 50;
       },
       10, 4, 2},
      {"more than 12 minutes a game: only the cap at 10",
       [](Rated& r) {
         r.club.TeamType = "O";
         r.real().Games = 50;
         r.real().Minutes = 1000;
         r.real().Steals = 200;
         r.real().Blocks = 100;
         r.player.RealInsidePct = 10;
       },
       10, 10, 10},
  };
  for (const Case& c : cases) {
    Rated r;
    c.setUp(r);
    DefaultDefense(r.ctx);
    EXPECT_EQ(r.player.OutsideDefenseBase, c.man) << c.name;
    EXPECT_EQ(r.player.ForceTurnoverRating, c.force) << c.name;
    EXPECT_EQ(r.player.InsideDefenseBase, c.inside) << c.name;
  }
}

// Opponents are measured against the era row, which shoots 40 / 80 = 0.5 and loses the ball on 14
// / 80 = 0.175 of its attempts. With 1000 attempts, 470 made is 0.03 below the league and 175
// turnovers match it. The case functions refer to the local helpers, so they must not outlive this
// test.
TEST(DefaultDefense, MensFormulaFromTheClubsDefenseAndThePlayersOwn) {
  // An era row shooting 0.5 and turning it over on 0.175 of its attempts.
  auto era = [](Rated& r) {
    r.proRow().Fga = 80;
    r.proRow().Fgm = 40;
    r.proRow().Turnovers = 14;
  };
  auto opponents = [](Rated& r, int made, int turnovers) {
    r.club.RealTotals[1].FieldGoalsAttempted = 1000;
    r.club.RealTotals[1].FieldGoalsMade = static_cast<std::int16_t>(made);
    r.club.RealTotals[1].Turnovers = static_cast<std::int16_t>(turnovers);
  };
  auto tall = [](Rated& r, int inches) {
    r.player.HeightFeet = static_cast<std::uint8_t>(inches / 12);
    r.player.HeightInches = static_cast<std::uint8_t>(inches % 12);
  };
  struct Case {
    std::string name;
    std::function<void(Rated&)> setUp;
    // Names the one rating that a case checks, so cases for three different fields can share a
    // table.
    std::uint8_t PlayerRecord::*rating;
    int expected;
  };
  const std::vector<Case> cases = {
      {"100 minutes or fewer: the club's defense alone, opponents 0.03 below the league",
       [&](Rated& r) {
         era(r);
         opponents(r, 470, 175);
         r.real().Minutes = 100;
       },
       &PlayerRecord::OutsideDefenseBase, 6},
      {"opponents turning it over at the league's rate: force 5",
       [&](Rated& r) {
         era(r);
         opponents(r, 500, 175);
       },
       &PlayerRecord::ForceTurnoverRating, 5},
      {"stealing at twice the club's rate per player-minute: force 10",
       [&](Rated& r) {
         era(r);
         opponents(r, 500, 175);
         r.club.RealTotals[0].Steals = 656;  // 656 / (82 × 240 + 1) a player-minute
         // 67 steals in 1000 minutes is about 0.067 a minute, twice the club's 656 / 19681 =
         // 0.033.
         r.real().Minutes = 1000;
         r.real().Steals = 67;
       },
       &PlayerRecord::ForceTurnoverRating, 10},
      {"a 6-foot-6 player at x = 70 is halved: 4",
       [&](Rated& r) {
         era(r);
         opponents(r, 440, 175);
         // The same opponents serve three heights. Unreduced, x = 70 gives 7; at 6-6 half of it,
         // 3.5 + 0.5, gives 4; at 6-3 a quarter, 1.75 + 0.5, is cut to 2.
         tall(r, 78);
       },
       &PlayerRecord::InsideDefenseBase, 4},
      {"under 6-4 quartered: 2",
       [&](Rated& r) {
         era(r);
         opponents(r, 440, 175);
         tall(r, 75);
       },
       &PlayerRecord::InsideDefenseBase, 2},
      {"6-8 keeps it: 7",
       [&](Rated& r) {
         era(r);
         opponents(r, 440, 175);
         tall(r, 80);
       },
       &PlayerRecord::InsideDefenseBase, 7},
      {"a season of 140 games: 140 × 240 minutes does not wrap round",
       [&](Rated& r) {
         era(r);
         // 140 × 240 = 33600 is more than a 16-bit integer holds, so the product has to be formed
         // in a wider type. The player's 24 blocks and 36 steals in 1200 minutes equal the club's
         // 0.02 and 0.03, hence the neutral 5. His 39 games count as 40.
         r.proRow().Games = 140;
         opponents(r, 500, 175);
         r.club.RealTotals[0].Blocks = 672;   // 0.02 a player-minute
         r.club.RealTotals[0].Steals = 1008;  // 0.03
         r.real().Games = 39;
         r.real().Minutes = 1200;  // 30 a game
         r.real().Blocks = 24;
         r.real().Steals = 36;
       },
       &PlayerRecord::OutsideDefenseBase, 5},
      {"no typed totals and an era without steals or blocks: neutral, not a failure",
       [&](Rated& r) {
         era(r);
         // With no typed totals either, the rates that the player is compared with are 0, and
         // dividing by them has to be avoided.
         r.proRow().Steals = 0;
         r.proRow().Blocks = 0;
         r.real().Games = 40;
         r.real().Minutes = 1240;
         r.real().Steals = 50;
         r.real().Blocks = 20;
       },
       &PlayerRecord::OutsideDefenseBase, 5},
  };
  for (const Case& c : cases) {
    Rated r;
    c.setUp(r);
    DefaultDefense(r.ctx);
    EXPECT_EQ(r.player.*c.rating, c.expected) << c.name;
  }
}

// DefaultDefense also derives the positional ratings from the base ones and sets the marker that
// says so. With MissingDataCheck on, one base rating already set keeps the others from being
// filled in.
TEST(DefaultDefense, PositionalRatingsFollowAndMissingDataIsHonoured) {
  Rated r;
  r.club.Sex = "W";
  r.player.PrimaryPosition = 1;
  DefaultDefense(r.ctx);
  EXPECT_EQ(r.player.DefenseRatingsMarker, PlayerRecord::kDefenseRatingsDone);
  EXPECT_EQ(r.player.DefenseOutsideRating, 6);  // a point guard's outside defense is pulled up from 3
  EXPECT_EQ(r.player.DefenseInsideRating, 0);

  Rated kept;
  kept.club.Sex = "W";
  kept.ctx.MissingDataCheck = true;
  kept.player.InsideDefenseBase = 6;
  DefaultDefense(kept.ctx);
  EXPECT_EQ(kept.player.OutsideDefenseBase, 0);
  EXPECT_EQ(kept.player.InsideDefenseBase, 6);
  // This mode overrides MissingDataCheck, which is still on here.
  kept.ctx.FictionRatingMode = true;  // a generated player is always rated
  DefaultDefense(kept.ctx);
  EXPECT_EQ(kept.player.OutsideDefenseBase, 3);
}

// Durability depends on the window in which the player is available, so the season cases run
// DefaultAllSeason first. The first two fit 0.12 a game plus 0.5: 82 games give 10.34 and 50 games
// give 6.5, both cut and not rounded.
TEST(DefaultAvailability, WholeSeasonDurabilityAndSportsmanship) {
  auto games = [](int g) { return [=](Rated& r) { r.real().Games = static_cast<std::int16_t>(g); }; };
  auto wholeSeason = [](Rated& r) { DefaultAllSeason(r.ctx); };
  const std::vector<RatingCase> durability = {
      {"82 games in the whole season: Int(10.34)",
       [&](Rated& r) {
         wholeSeason(r);
         games(82)(r);
       },
       10},
      {"50 games: Int(6.5)",
       [&](Rated& r) {
         wholeSeason(r);
         games(50)(r);
       },
       6},
      {"a 40-minute club's 30 games: Int(8.5)",
       [&](Rated& r) {
         wholeSeason(r);
         games(30)(r);
         r.club.TeamType = "O";
       },
       8},
      {"a women's player's 20 games: 6.45 stored 6",
       [&](Rated& r) {
         wholeSeason(r);
         games(20)(r);
         r.player.Sex = "W";
       },
       6},
      {"available mid-May to June 1: the window is raised to 30 days",
       [&](Rated& r) {
         // From day 15 of one month to day 1 of the next is less than 30 days, so the minimum
         // takes effect.
         r.player.AvailableStartMonth = 5;
         r.player.AvailableStartDay = 15;
         r.player.AvailableEndMonth = 6;
         r.player.AvailableEndDay = 1;
         games(5)(r);
       },
       3},
  };
  test::ExpectRatings(durability, DefaultDurability, [](Rated& r) { return int(r.player.DurabilityRating); });

  // Fouls per 48 minutes against the era's 1.5 a player (4096 minutes make 48 / 4096 exact).
  auto fouls = [](int minutes, int pf) {
    return [=](Rated& r) {
      r.proRow().PersonalFouls = 7.5f;
      r.real().Minutes = static_cast<std::int16_t>(minutes);
      r.real().PersonalFouls = static_cast<std::int16_t>(pf);
    };
  };
  // 64 fouls are 64 × 48 / 4096 = 0.75 per 48 minutes, half the era's 1.5, and 5 / 0.5 + 0.5 =
  // 10.5 is held at 10. 256 fouls are twice the rate, and 5 / 2 + 0.5 = 3.0. Without fouls there
  // is no ratio to divide by, and the result is 5.
  const std::vector<RatingCase> sportsmanship = {
      {"no fouls: 5", fouls(4095, 0), 5},
      {"half the era's rate: Int(10.5)", fouls(4095, 64), 10},
      {"twice the era's rate: Int(3.0)", fouls(4095, 256), 3},
      {"college club, 100 fouls in 1000 minutes: 5.15",
       [&](Rated& r) {
         fouls(1000, 100)(r);
         r.club.TeamType = "C";
       },
       5},
      {"college club, 400 fouls in 200 minutes: 1",
       [&](Rated& r) {
         fouls(200, 400)(r);
         r.club.TeamType = "C";
       },
       1},
  };
  test::ExpectRatings(sportsmanship, DefaultSportsmanship, [](Rated& r) { return int(r.player.SportsmanshipRating); });
}

// One of the four window fields is enough to count as set: with a start day of 3, the other three
// stay at 0.
TEST(DefaultAvailability, MissingDataKeepsWhatIsSet) {
  Rated r;
  r.ctx.MissingDataCheck = true;
  r.player.AvailableStartDay = 3;
  DefaultAllSeason(r.ctx);
  EXPECT_EQ(r.player.AvailableStartMonth, 0);
  EXPECT_EQ(r.player.AvailableEndMonth, 0);
  EXPECT_EQ(r.player.AvailableEndDay, 0);

  r.real().Games = 82;
  r.player.DurabilityRating = 2;
  r.player.SportsmanshipRating = 9;
  DefaultDurability(r.ctx);
  DefaultSportsmanship(r.ctx);
  EXPECT_EQ(r.player.DurabilityRating, 2);
  EXPECT_EQ(r.player.SportsmanshipRating, 9);
  // The formulas themselves always recompute.
  DefaultDurabilityFormula(r.ctx);
  DefaultSportsmanshipFormula(r.ctx);
  EXPECT_EQ(r.player.DurabilityRating, 10);  // an empty window is raised to 30 days
  EXPECT_EQ(r.player.SportsmanshipRating, 5);
}

// Games are counted one higher here too, so 79 games make 2800 minutes 35 a game and 640 minutes 8
// a game. The clutch result is on a scale of 100: 66 is stored as Int(6.6 + 0.5) = 7 and 24 as
// Int(2.4 + 0.5) = 2.
TEST(DefaultClutchAndDunk, RatingsOfTheWorkedExamples) {
  auto clutch = [](int offense, int games, int minutes, int age) {
    return [=](Rated& r) {
      r.player.OffenseRating = static_cast<std::uint8_t>(offense);
      r.real().Games = static_cast<std::int16_t>(games);
      r.real().Minutes = static_cast<std::int16_t>(minutes);
      r.player.Age = static_cast<std::uint8_t>(age);
    };
  };
  const std::vector<RatingCase> clutchCases = {
      {"offense 60, 35 minutes a game, age 29: 66", clutch(60, 79, 2800, 29), 7},
      {"8 minutes a game at 22: 24", clutch(60, 79, 640, 22), 2},
      {"offense 0", clutch(0, 79, 3300, 36), 0},
      {"the top factors never go beyond 10", clutch(100, 79, 3300, 36), 10},
      {"ages 18 and younger are left as they are", clutch(60, 79, 2000, 18), 6},
  };
  auto recomputed = [](RatingContext& c) {
    c.MissingDataCheck = true;  // the clutch rating is recomputed all the same
    // A set rating of 1 would survive if the check were honoured; the case with offense 0 expects
    // 0, so it must be overwritten.
    c.Player.ClutchRating = 1;
    DefaultClutch(c);
  };
  test::ExpectRatings(clutchCases, recomputed, [](Rated& r) { return int(r.player.ClutchRating); });

  // 79 games: points per game are the points over 80.
  auto dunker = [](int inches, int points, int age) {
    return [=](Rated& r) {
      r.player.HeightFeet = static_cast<std::uint8_t>(inches / 12);
      r.player.HeightInches = static_cast<std::uint8_t>(inches % 12);
      r.player.Age = static_cast<std::uint8_t>(age);
      r.real().Games = 79;
      r.real().Minutes = 4799;
      r.real().Blocks = 100;  // 1 a 48 minutes
      // All points come from two-point goals: 20 a game needs 20 × 80 / 2 = 800 of them.
      r.real().FieldGoalsMade = static_cast<std::int16_t>(points * 80 / 2);
      r.real().FieldGoalsAttempted = 3000;
    };
  };
  const std::vector<RatingCase> dunkCases = {
      {"84 inches, 20 points a game, age 28: 90", dunker(84, 20, 28), 9},
      {"24 points a game: 99", dunker(84, 24, 28), 10},
      {"30 points a game: 119.79 held at 100", dunker(84, 30, 28), 10},
      {"75 inches or less: 0", dunker(75, 30, 28), 0},
      {"age 35: 0.64 of 90", dunker(84, 20, 35), 6},
      {"age 16: no age factor", dunker(84, 20, 16), 9},
      {"blocking more than 2 a 48 minutes: × 1.5",
       [&](Rated& r) {
         dunker(80, 20, 28)(r);
         // 300 blocks in 4800 minutes are 3 per 48, above the limit of 2; the other cases stay at
         // 1.
         r.real().Blocks = 300;
       },
       8},
      {"a three-point share of 0.25 at 82 inches: two factors of 0.8",
       [&](Rated& r) {
         dunker(82, 20, 28)(r);
         // 751 of 3000 attempts is just over a quarter, enough to bring in the reductions at 82
         // inches but not at 83.
         r.real().ThreesAttempted = 751;
       },
       4},
      {"the same share at 83 inches: none",
       [&](Rated& r) {
         dunker(83, 20, 28)(r);
         r.real().ThreesAttempted = 751;
       },
       8},
  };
  test::ExpectRatings(dunkCases, DefaultDunk, [](Rated& r) { return int(r.player.DunkRating); });
}

TEST(EstimatedStatistics, TurnoversStealsAndBlockedShots) {
  auto line = [](int year, int assists, int attempts) {
    return [=](Rated& r) {
      r.SetYear(year);
      r.real().Assists = static_cast<std::int16_t>(assists);
      r.real().FieldGoalsAttempted = static_cast<std::int16_t>(attempts);
      // Set beforehand so that the cases tell an estimate from a recorded value: up to 1971 the 5
      // is replaced, in 1975 it stays. The estimate changes between 1969 and 1970, from 240 to
      // 227.
      r.real().Turnovers = 5;
    };
  };
  const std::vector<RatingCase> turnovers = {
      {"1971: 87 + 140", line(1971, 300, 1000), 227},
      {"1958: 170 + 99", line(1958, 300, 1000), 269},
      {"1970", line(1970, 300, 1000), 227},
      {"1969", line(1969, 300, 1000), 240},
      {"1965", line(1965, 300, 1000), 240},
      {"1962", line(1962, 300, 1000), 253},
      {"1975: as recorded", line(1975, 300, 1000), 5},
  };
  test::ExpectRatings(turnovers, DefaultTurnovers, [](Rated& r) { return int(r.real().Turnovers); });

  auto minutes = [](int position, int m) {
    return [=](Rated& r) {
      r.player.PrimaryPosition = static_cast<std::uint8_t>(position);
      r.real().Minutes = static_cast<std::int16_t>(m);
    };
  };
  const std::vector<RatingCase> steals = {
      {"a point guard, era steals 8 a game: r = 0.0633", minutes(1, 2000), 126},
      {"a small forward at the era rate", minutes(3, 2000), 66},
      {"a center is raised to the floor of 0.01", minutes(5, 2000), 20},
      {"no minutes, no steals", minutes(1, 0), 0},
      {"the club's typed steals: 8 × 82 per 82 × 48.5 minutes",
       [&](Rated& r) {
         minutes(3, 2000)(r);
         // 656 / (82 × 48.5) / 5 × 2000 = 65.98 is cut to 65. The era rate gives 66 for the same
         // player, so the case shows that the typed total was used.
         r.club.RealTotals[0].Steals = 656;
       },
       65},
  };
  test::ExpectRatings(steals, DefaultSteals, [](Rated& r) { return int(r.real().Steals); });

  // A center on a club whose typed blocks come to 0.1 a player-minute in a 100-game era.
  auto center = [](int inches) {
    return [=](Rated& r) {
      r.proRow().Games = 100;
      r.club.RealTotals[0].Blocks = 2425;  // 2425 / (100 × 48.5) / 5 = 0.1
      r.player.PrimaryPosition = 5;
      r.player.HeightFeet = static_cast<std::uint8_t>(inches / 12);
      r.player.HeightInches = static_cast<std::uint8_t>(inches % 12);
      r.real().Minutes = 1001;  // clear of the whole numbers the products land next to
    };
  };
  // Each result is 0.1 × 1001 × the factor, cut to a whole number: 3.5 gives 350.35 and 0.25 gives
  // 25.025.
  const std::vector<RatingCase> blocks = {
      {"7-1: 3.5 times", center(85), 350},
      {"6-11: 2.8 times", center(83), 280},
      {"6-7: 2.2 times", center(79), 220},
      {"a shooting guard: 0.25 times",
       [&](Rated& r) {
         center(79)(r);
         r.player.PrimaryPosition = 2;
       },
       25},
  };
  test::ExpectRatings(blocks, DefaultBlockedShots, [](Rated& r) { return int(r.real().Blocks); });
}

// 1958 is a year for which turnovers are estimated, so the zeros come from the club's type C.
// Changing the type to P on the same record then gives the 269 of the table above.
TEST(EstimatedStatistics, CollegeClubsAndRecordedValuesAreLeftAlone) {
  Rated r;
  r.SetYear(1958);
  r.club.TeamType = "C";
  r.real().Minutes = 2000;
  r.real().Assists = 300;
  r.real().FieldGoalsAttempted = 1000;
  DefaultTurnovers(r.ctx);
  DefaultSteals(r.ctx);
  DefaultBlockedShots(r.ctx);
  EXPECT_EQ(r.real().Turnovers, 0);
  EXPECT_EQ(r.real().Steals, 0);
  EXPECT_EQ(r.real().Blocks, 0);

  r.club.TeamType = "P";
  r.ctx.MissingDataCheck = true;
  // MissingDataCheck is applied to each statistic by itself: the steals are kept while the
  // turnovers, still 0, are estimated.
  r.real().Steals = 12;
  DefaultTurnovers(r.ctx);
  DefaultSteals(r.ctx);
  EXPECT_EQ(r.real().Turnovers, 269);  // missing: estimated
  EXPECT_EQ(r.real().Steals, 12);      // recorded: kept
}
