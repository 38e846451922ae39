// One season of a rostered player's development: the age curve, playing time and its limits,
// the projected line against the change of the league averages, the floors of regular players,
// and values held within their fields.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "data/EraTable.h"
#include "data/RecordFile.h"
#include "league/NewSeason.h"
#include "core/league/NewSeasonTestKit.h"
#include "session/Session.h"
#include "support/ScriptedRandom.h"

namespace zo {
namespace {

using test::EvenRandom;
using test::ScriptedRandom;

// Every season alike, so no era factor moves anything.
std::unique_ptr<EraTable> FlatEra() {
  auto era = std::make_unique<EraTable>();
  for (EraSeasonRecord& r : era->Rows) {
    r.Games = 82;
    r.Fga = 85;
    r.Fgm = 38;
    r.ThreesAttempted = 20;
    r.ThreesMade = 7;
    r.Fta = 25;
    r.Ftm = 19;
    r.Rebounds = 44;
    r.OffensiveRebounds = 11;
    r.Assists = 22;
    r.Steals = 8;
    r.Blocks = 5;
    r.Turnovers = 14;
    r.PersonalFouls = 21;
  }
  return era;
}

PlayerRecord Regular(int age, int games = 80, int minutes = 2000) {
  PlayerRecord p;
  p.Age = static_cast<std::uint8_t>(age);
  p.SeasonYear = 2025;
  p.TeamNumber = 3;
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 2;
  p.RealInsidePct = 50;
  p.PassingRating = p.FastbreakRating = p.DefensiveReboundRating = p.OffensiveReboundRating = 5;
  p.SportsmanshipRating = p.DunkRating = p.ClutchRating = 5;
  StatLine& l = p.Stats[0];
  l.Games = static_cast<std::int16_t>(games);
  l.Minutes = static_cast<std::int16_t>(minutes);
  l.FieldGoalsAttempted = 800;
  l.FieldGoalsMade = 360;
  l.ThreesAttempted = 10;
  l.ThreesMade = 4;
  l.FreeThrowsAttempted = 200;
  l.FreeThrowsMade = 150;
  l.Rebounds = 300;
  l.OffensiveRebounds = 80;
  l.Assists = 150;
  l.Steals = 60;
  l.Blocks = 30;
  l.Turnovers = 100;
  l.PersonalFouls = 150;
  return p;
}

// Answers like EvenRandom(0.5) but for draw `at` (1-based, either kind), which gives `number`
// (a RandomNumber) or `uniform`. Remembers the range that draw was asked with.
class OneDraw : public RandomSource {
 public:
  OneDraw(int at, int number, float uniform = 0.5f) : at_(at), number_(number), uniform_(uniform) {}
  int askedRange = -1;  // 0: the draw was a uniform one

 protected:
  float DrawUniform() override {
    if (++drawn_ == at_) {
      askedRange = 0;
      return uniform_;
    }
    return 0.5f;
  }
  int DrawNumber(int n) override {
    if (++drawn_ == at_) {
      askedRange = n;
      return number_;
    }
    return static_cast<int>(std::floor(0.5 * n + 1));
  }

 private:
  int at_, number_, drawn_ = 0;
  float uniform_;
};

// The draws before the playing-time limits at even draws: five position tests, the player
// factors (six uniform draws and a 1 in 5), the playing time (seven), no age step.
constexpr int kDrawsBeforeLimits = 5 + 7 + 7;

TEST(NewSeasonDevelopment, TheAgeCurveStepsAroundThePeak) {
  // The peak age is floor(29 + 2.5 (r1 - r2) + 0.5); each step makes eight draws and, at even
  // draws, changes nothing else.
  const auto era = FlatEra();
  const auto drawsAt = [&](int age, float r1, float r2) {
    ScriptedRandom random;
    random.N(2, 3).N(2, 5).N(2, 5).N(2, 3).N(3, 5).U(r1).U(r2).ThenAlways(0.5f);
    PlayerRecord p = Regular(age);
    DevelopPlayer(random, *era, p);
    return random.Drawn();
  };
  struct Case {
    float r1, r2;
    int peak;
    int age;
    int steps;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 29, 28, 1},  {0.5f, 0.5f, 29, 30, 1},   {0.5f, 0.5f, 29, 24, 5},
      {0.5f, 0.5f, 29, 35, 6},  {0.5f, 0.5f, 29, 17, 12},  {0.5f, 0.5f, 29, 66, 37},
      {0.999f, 0.0f, 31, 27, 4}, {0.0f, 0.999f, 27, 28, 1}, {0.0f, 0.999f, 27, 26, 1},
  };
  // The chances of a step: a decline's fourth test is 1 in 3, a growth's 1 in 50. Eight
  // RandomNumber draws come before the first step.
  for (const auto& [age, chances] : {std::pair{28, std::vector<int>{3, 50, 3, 50, 3, 50, 3, 50}},
                                     std::pair{30, std::vector<int>{3, 50, 3, 3, 3, 50, 3, 50}}}) {
    EvenRandom random(0.5f);
    PlayerRecord p = Regular(age);
    DevelopPlayer(random, *era, p);
    ASSERT_GT(random.ranges.size(), 16u);
    EXPECT_EQ(std::vector<int>(random.ranges.begin() + 8, random.ranges.begin() + 16), chances) << age;
  }
  // At even draws no step's chance hits, so a player of 24 develops as one at the peak.
  {
    EvenRandom a(0.5f), b(0.5f);
    PlayerRecord young = Regular(24), peak = Regular(29);
    DevelopPlayer(a, *era, young);
    DevelopPlayer(b, *era, peak);
    young.Age = peak.Age;
    EXPECT_EQ(EncodeRecord(young), EncodeRecord(peak));
  }
  for (const Case& c : cases) {
    const int atPeak = drawsAt(c.peak, c.r1, c.r2);
    EXPECT_EQ(drawsAt(c.age, c.r1, c.r2) - atPeak, 8 * c.steps) << "peak " << c.peak << ", age " << c.age;
  }
}

TEST(NewSeasonDevelopment, PlayingTimeLimits) {
  // The draw that decides each limit, its range, and the games and minutes it leaves.
  struct Case {
    const char* what;
    int games, minutes;
    int at;
    int range;  // 0: a uniform draw
    int number;
    float uniform;
    int newGames;
    int newMinutes;
  };
  const int after = kDrawsBeforeLimits;
  const Case cases[] = {
      {"games beyond the season: the last but two", 100, 3000, after + 1, 3, 1, 0, 80, 2398},
      {"games beyond the season: the last", 100, 3000, after + 1, 3, 3, 0, 82, 2458},
      {"few games: 9", 5, 150, after + 2, 5, 1, 0, 9, 265},
      {"few games: 13", 5, 150, after + 2, 5, 5, 0, 13, 382},
      {"above 44 minutes a game: 42", 80, 3760, after + 2, 0, 0, 0.0f, 80, 3360},
      {"above 44 minutes a game: almost 46", 80, 3760, after + 2, 0, 0, 0.999f, 80, 3680},
      {"below 10 minutes a game: 8", 80, 400, after + 2, 0, 0, 0.0f, 80, 640},
      {"12 games are few when the draw is a 2", 12, 360, after + 2, 5, 1, 0, 9, 268},
      {"44.6 minutes a game are too many", 80, 3570, after + 2, 0, 0, 0.0f, 80, 3360},
      {"the minutes follow the unrounded games", 50, 1500, 13, 0, 0, 0.75f, 52, 1572},
      {"one in 50: 0.3 to 1 of the season's games", 80, 2000, 15, 50, 1, 0, 53, 1331},
  };
  const auto era = FlatEra();
  for (const Case& c : cases) {
    OneDraw random(c.at, c.number, c.uniform);
    PlayerRecord p = Regular(29, c.games, c.minutes);
    DevelopPlayer(random, *era, p);
    EXPECT_EQ(random.askedRange, c.range) << c.what;
    EXPECT_EQ(p.Stats[0].Games, c.newGames) << c.what;
    EXPECT_EQ(p.Stats[0].Minutes, c.newMinutes) << c.what;
  }
}

TEST(NewSeasonDevelopment, APlayerWithoutMinutesProjectsFromTheNewMinutes) {
  // No old minutes: 8 to 12 minutes a game, and the minutes ratio is the new minutes over 1.
  const auto era = FlatEra();
  for (float r : {0.0f, 0.3f, 0.5f, 0.7f, 0.999f}) {
    ScriptedRandom random;
    random.ThenAlways(r);
    PlayerRecord p = Regular(29, 50, 0);
    p.Stats[0].Blocks = 1;
    p.Stats[0].ThreesAttempted = 0;
    p.Stats[0].ThreesMade = 0;
    DevelopPlayer(random, *era, p);
    const StatLine& l = p.Stats[0];
    ASSERT_GT(l.Games, 0) << r;
    // 8 to 12 minutes a game of the unrounded games, which lie within half a game of them.
    EXPECT_GE(l.Minutes, 8 * (l.Games - 0.5) - 0.5) << r;
    EXPECT_LE(l.Minutes, 12 * (l.Games + 0.5) + 0.5) << r;
    EXPECT_EQ(l.ThreesAttempted, 0) << r;
    if (r == 0.5f) {
      EXPECT_EQ(l.Minutes, 500);  // 50 games of 10 minutes
      EXPECT_EQ(l.Blocks, 500) << "one block times the new minutes";
    }
  }
}

TEST(NewSeasonDevelopment, ThreePointersFollowTheirEraWhenBothSeasonsHaveThem) {
  struct Case {
    const char* what;
    float before, now;  // three-point attempts of the league in Y - 1 and Y
    int attempts, made;
    bool drawn;  // the attempts' two draws are made
  };
  const Case cases[] = {
      {"twice the threes: 10 become 20, made at twice the rate", 10, 20, 20, 15, true},
      {"none the season before: kept, made at his old rate", 0, 20, 10, 4, false},
      {"none this season: kept", 20, 0, 10, 4, false},
  };
  int drawnUniforms = -1;
  for (const Case& c : cases) {
    auto era = FlatEra();
    era->Season(2024).ThreesAttempted = c.before;
    era->Season(2024).ThreesMade = c.before * 0.35f;
    era->Season(2025).ThreesAttempted = c.now;
    era->Season(2025).ThreesMade = c.now * 0.35f;
    EvenRandom random(0.5f);
    PlayerRecord p = Regular(29);
    DevelopPlayer(random, *era, p);
    EXPECT_EQ(p.Stats[0].ThreesAttempted, c.attempts) << c.what;
    EXPECT_EQ(p.Stats[0].ThreesMade, c.made) << c.what;
    if (c.drawn) drawnUniforms = random.uniforms;
    else EXPECT_EQ(random.uniforms, drawnUniforms - 2) << c.what;
  }
}

TEST(NewSeasonDevelopment, TheOtherCountsFollowTheirEraAndAnEmptyOneCountsOne) {
  auto era = FlatEra();
  era->Season(2025).Rebounds = 88;     // twice the season before's
  era->Season(2024).Blocks = 0;        // no old average: a factor of 1
  era->Season(2025).Steals = 4;        // half
  era->Season(2025).Fgm = 76;          // twice the rate
  EvenRandom random(0.5f);
  PlayerRecord p = Regular(29);
  DevelopPlayer(random, *era, p);
  // Minutes ratio 1,998 / 2,001 at even draws.
  EXPECT_EQ(p.Stats[0].Rebounds, 599);
  EXPECT_EQ(p.Stats[0].Blocks, 30);
  EXPECT_EQ(p.Stats[0].Steals, 30);
  EXPECT_EQ(p.Stats[0].Assists, 150);
  EXPECT_EQ(p.Stats[0].FieldGoalsMade, 718);
}

TEST(NewSeasonDevelopment, TheInsidePercentageMovesAwayFromNeitherEnd) {
  // Even draws: it moves (down, on a 2) only above 16 and below 86.
  const auto era = FlatEra();
  for (const auto& [before, after] : {std::pair{10, 10}, std::pair{16, 16}, std::pair{17, 7}, std::pair{50, 40},
                                      std::pair{85, 75}, std::pair{86, 86}, std::pair{90, 90}}) {
    EvenRandom random(0.5f);
    PlayerRecord p = Regular(29);
    p.RealInsidePct = static_cast<std::uint8_t>(before);
    DevelopPlayer(random, *era, p);
    EXPECT_EQ(p.RealInsidePct, after) << before;
  }
}

TEST(NewSeasonDevelopment, HighScorersAndTheReboundingAndPassingCaps) {
  // Even draws: a scorer above 30 a game keeps 0.9 of his shots, above 40 0.95 of that, above
  // 45 0.95 again; from 1969 on, rebounds above twice a player's share of the league's (per 48
  // minutes) come down to it, and in any season assists above three times theirs.
  struct Case {
    const char* what;
    int year;
    int fga, fgm, fta, ftm, rebounds, offensive, assists;  // the old line (80 games, 3,000 minutes)
    int newFga, newFgm, newFta, newFtm, newRebounds, newOffensive, newAssists;
  };
  const Case cases[] = {
      {"31.2 points a game", 2025, 2200, 1000, 900, 500, 300, 80, 150, 1976, 898, 809, 449, 300, 80, 150},
      {"43.6", 2025, 2200, 1400, 900, 700, 300, 80, 150, 1878, 1194, 769, 597, 300, 80, 150},
      {"49.9", 2025, 2200, 1600, 900, 800, 300, 80, 150, 1784, 1296, 730, 648, 300, 80, 150},
      {"a rebounder of 1968", 1968, 800, 360, 200, 150, 1500, 500, 1000, 799, 359, 200, 149, 1498, 499, 824},
      {"a rebounder of 1969", 1969, 800, 360, 200, 150, 1500, 500, 1000, 799, 359, 200, 149, 1099, 366, 824},
      {"assists below three times the share", 2025, 800, 360, 200, 150, 300, 80, 700, 799, 359, 200, 149, 300, 80, 699},
  };
  const auto era = FlatEra();
  for (const Case& c : cases) {
    PlayerRecord p = Regular(29, 80, 3000);
    p.SeasonYear = static_cast<std::int16_t>(c.year);
    StatLine& l = p.Stats[0];
    l.FieldGoalsAttempted = static_cast<std::int16_t>(c.fga);
    l.FieldGoalsMade = static_cast<std::int16_t>(c.fgm);
    l.FreeThrowsAttempted = static_cast<std::int16_t>(c.fta);
    l.FreeThrowsMade = static_cast<std::int16_t>(c.ftm);
    l.Rebounds = static_cast<std::int16_t>(c.rebounds);
    l.OffensiveRebounds = static_cast<std::int16_t>(c.offensive);
    l.Assists = static_cast<std::int16_t>(c.assists);
    EvenRandom random(0.5f);
    DevelopPlayer(random, *era, p);
    EXPECT_EQ(l.Minutes, 2996) << c.what;
    EXPECT_EQ(l.FieldGoalsAttempted, c.newFga) << c.what;
    EXPECT_EQ(l.FieldGoalsMade, c.newFgm) << c.what;
    EXPECT_EQ(l.FreeThrowsAttempted, c.newFta) << c.what;
    EXPECT_EQ(l.FreeThrowsMade, c.newFtm) << c.what;
    EXPECT_EQ(l.Rebounds, c.newRebounds) << c.what;
    EXPECT_EQ(l.OffensiveRebounds, c.newOffensive) << c.what;
    EXPECT_EQ(l.Assists, c.newAssists) << c.what;
  }
}

TEST(NewSeasonDevelopment, PositionsDriftWithTheirOwnChances) {
  // Chances 1 in 3, 5, 5, 3 and 5 (ScriptedRandom checks each range).
  struct Case {
    std::array<int, 3> before;
    std::array<int, 5> draws;
    int forward;  // 0 = no 1 in 2
    std::array<int, 3> after;
  };
  const Case cases[] = {
      {{1, 2, 0}, {2, 2, 1, 2, 2}, 0, {1, 2, 0}},  // a point guard keeps his order
      {{2, 1, 0}, {2, 2, 1, 2, 2}, 0, {1, 2, 0}},  // a shooting guard does not
      {{3, 4, 2}, {2, 1, 1, 1, 1}, 0, {3, 4, 2}},  // the spot survives the first test: all stay
      {{2, 5, 0}, {1, 1, 2, 1, 2}, 2, {2, 1, 0}},  // secondary cleared and set from a guard's
      {{5, 4, 0}, {2, 2, 2, 2, 1}, 0, {5, 4, 3}},
      {{3, 0, 0}, {2, 2, 2, 1, 1}, 0, {3, 2, 0}},  // a new secondary; small forwards get no spot
  };
  const auto era = FlatEra();
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.N(c.draws[0], 3).N(c.draws[1], 5).N(c.draws[2], 5).N(c.draws[3], 3);
    if (c.forward) random.N(c.forward, 2);
    random.N(c.draws[4], 5).ThenAlways(0.5f);
    PlayerRecord p = Regular(29);
    p.PrimaryPosition = static_cast<std::uint8_t>(c.before[0]);
    p.SecondaryPosition = static_cast<std::uint8_t>(c.before[1]);
    p.SpotPosition = static_cast<std::uint8_t>(c.before[2]);
    DevelopPlayer(random, *era, p);
    EXPECT_EQ(p.PrimaryPosition, c.after[0]);
    EXPECT_EQ(p.SecondaryPosition, c.after[1]);
    EXPECT_EQ(p.SpotPosition, c.after[2]);
  }
}

TEST(NewSeasonDevelopment, FloorsOnlyForRegularPlayers) {
  const auto era = FlatEra();
  const EraSeasonRecord& league = era->Season(2025);
  struct Case {
    int minutes;
    int regular;  // RandomNumber(20)
    bool floors;
  };
  const Case cases[] = {{21, 1, false}, {41, 20, true}, {30, 9, true}, {30, 10, false}};
  for (const Case& c : cases) {
    ScriptedRandom random;
    random.N(c.regular, 20);
    if (c.floors) random.ThenAlways(0.5f);
    StatLine l;
    l.Minutes = static_cast<std::int16_t>(c.minutes);
    ApplyRegularPlayerFloors(random, league, l);
    random.ExpectAllUsed();
    EXPECT_EQ(l.FieldGoalsAttempted > 0, c.floors) << c.minutes;
    EXPECT_EQ(l.Turnovers > 0, c.floors) << c.minutes;
  }
  // 41 minutes at even draws: 41/48 of a 48-minute player's share of the league's figures.
  ScriptedRandom random;
  random.N(20, 20).ThenAlways(0.5f);
  StatLine l;
  l.Minutes = 41;
  ApplyRegularPlayerFloors(random, league, l);
  EXPECT_EQ(l.FieldGoalsAttempted, 2);  // 0.854 x 17 x 0.15
  EXPECT_EQ(l.FieldGoalsMade, 1);       // 0.86 x 2 x 38 / 85
  EXPECT_EQ(l.FreeThrowsAttempted, 1);
  EXPECT_EQ(l.Turnovers, 3);            // 0.854 x 2.8 x 1.45
  EXPECT_EQ(l.PersonalFouls, 4);        // 0.854 x 4.2 x 1.0
  // 400 minutes: 8.33 such players.
  ScriptedRandom more;
  more.N(20, 20).ThenAlways(0.5f);
  StatLine m;
  m.Minutes = 400;
  ApplyRegularPlayerFloors(more, league, m);
  EXPECT_EQ(m.FieldGoalsAttempted, 21);
  EXPECT_EQ(m.FieldGoalsMade, 8);
  EXPECT_EQ(m.FreeThrowsAttempted, 6);
  EXPECT_EQ(m.FreeThrowsMade, 4);
  EXPECT_EQ(m.Rebounds, 11);
  EXPECT_EQ(m.OffensiveRebounds, 3);  // 0.3 of the raised rebounds
  EXPECT_EQ(m.Steals, 2);
  EXPECT_EQ(m.Turnovers, 34);         // 8.33 x 2.8 x 1.45
  EXPECT_EQ(m.PersonalFouls, 35);     // 8.33 x 4.2 x 1.0
  // A regular line above every floor keeps its values (and still draws its tests).
  StatLine full;
  full.Minutes = 2000;
  full.FieldGoalsAttempted = 700;
  full.FieldGoalsMade = 300;
  full.FreeThrowsAttempted = 200;
  full.FreeThrowsMade = 150;
  full.Rebounds = full.Assists = full.Steals = full.Turnovers = full.PersonalFouls = 100;
  full.OffensiveRebounds = 40;
  StatLine kept = full;
  EvenRandom even(0.5f);
  ApplyRegularPlayerFloors(even, league, kept);
  EXPECT_EQ(EncodeRecord(kept), EncodeRecord(full));
  EXPECT_EQ(even.Draws(), 1 + 7 * 2);
}

TEST(NewSeasonDevelopment, EdgePlayersKeepEveryFieldInRange) {
  PlayerRecord top = Regular(20, 82, 3900);
  top.PassingRating = top.ClutchRating = 255;
  top.RealInsidePct = 255;
  for (std::int16_t* v : {&top.Stats[0].FieldGoalsAttempted, &top.Stats[0].FieldGoalsMade, &top.Stats[0].Rebounds,
                          &top.Stats[0].Assists, &top.Stats[0].Steals, &top.Stats[0].Blocks})
    *v = 32767;
  PlayerRecord none = Regular(0, 0, 0);
  none.Stats[0] = StatLine{};
  PlayerRecord missing = Regular(45);
  missing.RealInsidePct = 5;
  missing.Stats[0].FieldGoalsMade = missing.Stats[0].ThreesMade = missing.Stats[0].FreeThrowsMade = 0;
  PlayerRecord old = Regular(255, 1, 48);
  const PlayerRecord players[] = {top, none, missing, old};

  auto era = FlatEra();
  era->Season(2025).Rebounds = 88;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const PlayerRecord& start : players) {
      SeededRandom random(seed);
      PlayerRecord p = start;
      DevelopPlayer(random, *era, p);
      const StatLine& l = p.Stats[0];
      for (std::int16_t v : {l.Games, l.Minutes, l.FieldGoalsAttempted, l.FieldGoalsMade, l.ThreesAttempted,
                             l.ThreesMade, l.FreeThrowsAttempted, l.FreeThrowsMade, l.Rebounds,
                             l.OffensiveRebounds, l.Assists, l.Steals, l.Blocks, l.Turnovers, l.PersonalFouls})
        EXPECT_GE(v, 0) << "seed " << seed << ", age " << int(start.Age);
      if (start.PassingRating == 255) { EXPECT_GE(p.PassingRating, 230) << seed; }
      if (start.RealInsidePct == 255) { EXPECT_GE(p.RealInsidePct, 245) << seed; }
      if (start.RealInsidePct == 5) { EXPECT_LE(p.RealInsidePct, 15) << seed; }
      EXPECT_LE(p.SecondaryPosition, 5);
      EXPECT_LE(p.SpotPosition, 5);
      EXPECT_EQ(p.Age, start.Age);
    }
  }
}

TEST(NewSeasonDevelopment, ThePlayerInHisSlotTakesHisTeamsSeasonAndNothingElseChanges) {
  test::NewSeasonLeague f({.teams = 2, .playersPerTeam = 4, .seasonYear = 2024});
  Session& s = *f.session;
  const int team = f.league.teams[1];
  s.league.TeamTable[static_cast<std::size_t>(team)].SeasonYear = 2025;
  PlayerRecord before = Regular(31);
  before.TeamNumber = static_cast<std::int16_t>(team);
  before.SeasonYear = 2024;
  before.Salary = 4321;
  before.Stats[0].GamesStarted = 70;
  before.Stats[0].Disqualifications = 3;
  before.Stats[1] = before.Stats[0];
  before.HighStats[0].Rebounds = 19;
  before.InjuryReturnDay = 4;
  s.Rosters[1][4] = before;

  SeededRandom random(8);
  NewSeasonContext context(s, 2025, random);
  AgeExistingPlayer(context, 1, 4);
  PlayerRecord after = s.Rosters[1][4];
  EXPECT_EQ(after.SeasonYear, 2025);
  // Put back what the development may change; the rest must be as it was.
  after.SeasonYear = before.SeasonYear;
  after.PrimaryPosition = before.PrimaryPosition;
  after.SecondaryPosition = before.SecondaryPosition;
  after.SpotPosition = before.SpotPosition;
  after.RealInsidePct = before.RealInsidePct;
  for (auto rating : {&PlayerRecord::PassingRating, &PlayerRecord::FastbreakRating, &PlayerRecord::DefensiveReboundRating,
                      &PlayerRecord::OffensiveReboundRating, &PlayerRecord::SportsmanshipRating, &PlayerRecord::DunkRating,
                      &PlayerRecord::ClutchRating})
    after.*rating = before.*rating;
  for (auto count : {&StatLine::Games, &StatLine::Minutes, &StatLine::FieldGoalsAttempted, &StatLine::FieldGoalsMade,
                     &StatLine::ThreesAttempted, &StatLine::ThreesMade, &StatLine::FreeThrowsAttempted,
                     &StatLine::FreeThrowsMade, &StatLine::Rebounds, &StatLine::OffensiveRebounds, &StatLine::Assists,
                     &StatLine::Steals, &StatLine::Blocks, &StatLine::Turnovers, &StatLine::PersonalFouls})
    after.Stats[0].*count = before.Stats[0].*count;
  EXPECT_EQ(EncodeRecord(after), EncodeRecord(before));
  EXPECT_NE(s.Rosters[1][4].Stats[0].Minutes, before.Stats[0].Minutes);
}

}  // namespace
}  // namespace zo
