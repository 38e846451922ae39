// The rookies of a new season: who lends his record to a fictional rookie, what the rookie is
// made of, where the new players go in the player file, and the real rookies of the new year.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "league/NewSeason.h"
#include "core/league/NewSeasonTestKit.h"
#include "support/ScriptedRandom.h"
#include "support/TestEnv.h"
#include "teams/DefaultRatings.h"
#include "teams/RatingContext.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using test::EvenRandom;
using test::ScriptedRandom;

// The candidate scores by field goals alone: 5 x pointsPerGame baskets at 2 points over 10 games
// give that average, so 45 means 225 baskets and 450 points. Age and year are narrowed to the
// record's own integer types, so the arguments must fit them.
PlayerRecord Young(int age, int year, int pointsPerGame = 10) {
  PlayerRecord p;
  p.Age = static_cast<std::uint8_t>(age);
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.TeamNumber = 1;
  p.Stats[0].Games = 10;
  p.Stats[0].FieldGoalsMade = static_cast<std::int16_t>(5 * pointsPerGame);  // 2 x 5 x 10 points in 10 games
  return p;
}

TEST(NewSeasonRookies, WhoLendsHisRecord) {
  // Every chance hitting (0) or missing (0.999); the draws a candidate makes whatever he is.
  struct Case {
    const char* what;
    int age, year, points;
    // With 0 a draw from 1 to n gives 1, a hit; with 0.999 it gives n, a miss: floor(0.999 x 3 +
    // 1) = 3.
    float r;
    bool source;
    // In these rows the number depends on the age and not on the outcome: 6 at 0, 20 and 25, 7 at
    // 22 and 23, 8 at 21 and 24. A test that skipped its draw once the answer was known would
    // shift the random numbers of whoever comes next.
    int draws;
  };
  // Rows marked "always" use missing draws and rows marked "never" use hitting ones, so luck
  // cannot explain the verdict. The averages in the labels are taken over a tenth of a game more
  // than was played: 270 points / 10.1 = 26.7 and 260 / 10.1 = 25.7, which fall on either side of
  // the first scoring test.
  const Case cases[] = {
      {"after 2000: 20 always", 20, 2010, 10, 0.999f, true, 6},
      {"after 2000: 0 counts as young", 0, 2010, 10, 0.999f, true, 6},
      {"after 2000: 21 on his chance", 21, 2010, 10, 0.0f, true, 8},
      {"after 2000: 21 without it", 21, 2010, 10, 0.999f, false, 8},
      {"after 2000: 22 never", 22, 2010, 10, 0.0f, false, 7},
      {"after 2000: 23 never", 23, 2010, 10, 0.0f, false, 7},
      {"after 2000: 24 never", 24, 2010, 10, 0.0f, false, 8},
      {"1980: 21 always", 21, 1980, 10, 0.999f, true, 8},
      {"1980: 22 always", 22, 1980, 10, 0.999f, true, 7},
      {"1980: 23 always", 23, 1980, 10, 0.999f, true, 7},
      {"1980: 24 on his chance", 24, 1980, 10, 0.0f, true, 8},
      {"1980: 24 without it", 24, 1980, 10, 0.999f, false, 8},
      {"1990: 22 always", 22, 1990, 10, 0.999f, true, 7},
      {"1995: 22 on his chance", 22, 1995, 10, 0.0f, true, 7},
      {"1995: 23 without his chance", 23, 1995, 10, 0.999f, false, 7},
      {"1980: 25 never", 25, 1980, 10, 0.0f, false, 6},
      {"a scorer of 45 survives when every test misses", 20, 2010, 45, 0.999f, true, 6},
      {"a scorer of 45 is left out when one hits", 20, 2010, 45, 0.0f, false, 6},
      {"26.7 a game is left out by the first test", 20, 2010, 27, 0.0f, false, 6},
      {"25.7 a game is not", 20, 2010, 26, 0.0f, true, 6},
      {"30.7 a game at even draws stays", 20, 2010, 31, 0.5f, true, 6},
  };
  for (const Case& c : cases) {
    // A fresh source for each row, so that the draw count below belongs to this one call.
    EvenRandom random(c.r);
    EXPECT_EQ(IsRookieSource(random, Young(c.age, c.year, c.points)), c.source) << c.what;
    EXPECT_EQ(random.Draws(), c.draws) << c.what;
  }
}

// A session with tiny word lists and the shipped era table, in a folder of its own.
struct RookieMaker {
  test::NewSeasonLeague f{{.teams = 2, .playersPerTeam = 3, .seasonYear = 2024}};
  RookieMaker() {
    // Replaces the lists the session loaded at start. With two entries in each, a name is a draw
    // of 1 in 2, which the scripts below can spell out: 1 is the first entry, 2 the second.
    FictionNameLists& lists = f.session->fictionNames;
    lists.FictionFirstNames = {"Avery", "Blake"};
    lists.FictionLastNames = {"Marsh", "Quill"};
    lists.FictionColleges = {"North State", "Lakeside"};
  }
  // Makes one rookie directly, without the choice of sources or the writing to the player file
  // that CreateRookies adds. Each call gets its own context, but the session and its word lists
  // are shared by the calls on one maker.
  PlayerRecord Make(RandomSource& random, const PlayerRecord& source, int pass = 1) {
    NewSeasonContext context(*f.session, 2025, random);
    return MakeFictionalRookie(context, source, pass, 77);
  }
};

// The lender that the tests below vary one thing at a time. At 22 he needs no third age draw, at
// 78 inches no height redraw, and at 30 minutes a game no limit on playing time, so a test meets
// such a rule only when it changes the field concerned. His names are in none of the word lists,
// so a name left over from him would show.
PlayerRecord Source() {
  PlayerRecord p = Young(22, 2025);
  p.FirstName = FixedText("Lent", 15);
  p.LastName = FixedText("Record", 20);
  p.HeightFeet = 6;
  p.HeightInches = 6;
  p.Weight = 210;
  p.PrimaryPosition = 3;
  p.SecondaryPosition = 4;
  // Sets games and field goals again, replacing the ten-game line that Young gave him.
  StatLine& l = p.Stats[0];
  l.Games = 70;
  l.Minutes = 2100;
  l.FieldGoalsAttempted = 1000;
  l.FieldGoalsMade = 450;
  l.ThreesAttempted = 200;
  l.ThreesMade = 70;
  l.FreeThrowsAttempted = 300;
  l.FreeThrowsMade = 240;
  l.Rebounds = 400;
  l.OffensiveRebounds = 100;
  l.Assists = 250;
  p.PassingRating = 6;
  p.ClutchRating = 5;
  p.Salary = 1234;
  return p;
}

TEST(NewSeasonRookies, AgesEighteenToTwentyThree) {
  struct Case {
    int sourceAge;
    int up, down;
    int young;  // the third draw when he came out below 19; 0 = none is made
    int age;
  };
  // The rows agree with source age - 1 + up - down, with 0 counted as 23 and a ceiling of 23. So
  // 24 - 1 + 1 - 2 = 22, while 24 - 1 + 2 - 1 = 24 is cut to 23. From 19 the draws 1 and 2 give
  // 17, and the third draw then settles it as 17 + draw: 18 or 19.
  const Case cases[] = {
      {0, 1, 2, 0, 21},  {0, 2, 1, 0, 23},  {24, 1, 2, 0, 22}, {24, 2, 1, 0, 23},
      {19, 2, 1, 0, 19}, {19, 1, 2, 1, 18}, {19, 1, 2, 2, 19}, {19, 1, 1, 1, 18},
      {30, 1, 1, 0, 23},
  };
  RookieMaker m;
  for (const Case& c : cases) {
    PlayerRecord source = Source();
    source.Age = static_cast<std::uint8_t>(c.sourceAge);
    ScriptedRandom random;
    random.N(c.up, 2).N(c.down, 2);
    // This draw has the same range as the name draws after it, so the range alone would not reveal
    // one too many or too few. It would shift the names instead: an unused 1 here would turn the
    // first name into Avery. That is why the names are checked along with the age.
    if (c.young) random.N(c.young, 2);
    random.N(2, 2).N(1, 2).N(2, 2);  // first name, last name, college
    random.ThenAlways(0.5f);
    const PlayerRecord rookie = m.Make(random, source);
    EXPECT_EQ(rookie.Age, c.age) << "source " << c.sourceAge << ", +" << c.up << " -" << c.down;
    EXPECT_EQ(Trim(rookie.FirstName), "Blake");
    EXPECT_EQ(Trim(rookie.LastName), "Marsh");
    // A rookie leaves this step with the bare surname as his short name. Initials are added later,
    // in CreateRookies, when surnames clash.
    EXPECT_EQ(Trim(rookie.ShortName), "Marsh");
    EXPECT_EQ(Trim(rookie.School), "Lakeside");
  }
}

TEST(NewSeasonRookies, HeightsAndWeight) {
  struct Case {
    int inches;  // the source's height
    int up, down;
    int redraw;  // 1 in 3 below 70 inches, 1 in 5 from 83; 0: none
    int height;
  };
  // A sum of 69 or less is replaced by 67 + draw and one of 83 or more by 82 + draw. So 86 + 3 - 1
  // = 88 becomes 83 on a 1, and 70 + 1 - 2 = 69 becomes 68 on a 1 or 70 on a 3. The rows that end
  // at 70 and 82 without a redraw mark the edges of the band left alone.
  const Case cases[] = {
      {86, 3, 1, 1, 83}, {86, 1, 1, 5, 87}, {82, 2, 1, 3, 85}, {82, 1, 1, 0, 82},
      {70, 1, 2, 1, 68}, {70, 1, 2, 3, 70}, {68, 3, 1, 0, 70}, {71, 1, 2, 0, 70},
  };
  RookieMaker m;
  for (const Case& c : cases) {
    PlayerRecord source = Source();
    source.HeightFeet = static_cast<std::uint8_t>(c.inches / 12);
    source.HeightInches = static_cast<std::uint8_t>(c.inches % 12);
    // Below the 150 pounds at which the weight is raised, so the expected 160 shows that the floor
    // is applied before the drawn change and not after it.
    source.Weight = 140;
    ScriptedRandom random;
    // Two draws for the age and three for the names. The source is 22, so 22 - 1 + 1 - 1 = 21 and
    // no third age draw comes between them.
    random.N(1, 2).N(1, 2).N(1, 2).N(1, 2).N(1, 2);  // age, names
    random.N(c.up, 3).N(c.down, 3);
    // Repeats the rule that decides whether a redraw happens, so that the script holds exactly the
    // draws the code will ask for. A missing or extra entry would hand the weight draws to the
    // wrong step.
    const int sum = c.inches + c.up - c.down;
    if (sum <= 69) random.N(c.redraw, 3);
    if (sum >= 83) random.N(c.redraw, 5);
    random.N(3, 3).N(1, 3);  // weight +10
    random.ThenAlways(0.5f);
    const PlayerRecord rookie = m.Make(random, source);
    EXPECT_EQ(12 * rookie.HeightFeet + rookie.HeightInches, c.height) << c.inches << " +" << c.up << " -" << c.down;
    // The total alone would also accept 6 feet 15 for 87 inches; it has to be stored as 7 feet 3.
    EXPECT_LT(rookie.HeightInches, 12);
    EXPECT_EQ(rookie.Weight, 160) << "raised to 150, then 5 x (3 - 1)";
  }
}

TEST(NewSeasonRookies, PositionsDriftWithTheirOwnChances) {
  // The five tests draw 1 in 3, 3, 3, 3 and 5 (ScriptedRandom checks each range).
  struct Case {
    std::array<int, 3> before;  // primary, secondary, spot
    // A 1 is a hit. In order, the draws clear the spot, clear the secondary position, swap primary
    // and secondary, choose a new secondary, and give two big men a spot. They are made even when
    // the position rules out their effect, as the first row shows: four hits change nothing while
    // the spot stands.
    std::array<int, 5> draws;
    int forward;                // the 1 in 2 of a shooting guard's new secondary; 0 = none
    std::array<int, 3> after;
  };
  // In the second row the first draw clears spot 2 and the third swaps 3 and 4, giving 4, 3, 0. In
  // the fourth row the second draw empties the secondary position, the fourth calls for a new one,
  // and the extra draw of 1 makes it 3.
  const Case cases[] = {
      {{3, 4, 2}, {2, 1, 1, 1, 1}, 0, {3, 4, 2}},  // the spot survives: nothing moves
      {{3, 4, 2}, {1, 2, 1, 2, 2}, 0, {4, 3, 0}},  // spot cleared, then swapped
      {{1, 2, 0}, {2, 2, 1, 2, 2}, 0, {1, 2, 0}},  // a point guard is never swapped
      {{2, 1, 0}, {2, 1, 2, 1, 2}, 1, {2, 3, 0}},  // secondary cleared, set again: 1, then 3
      {{4, 5, 0}, {2, 2, 2, 2, 1}, 0, {4, 5, 3}},  // two big men: a spot at small forward
  };
  RookieMaker m;
  for (const Case& c : cases) {
    PlayerRecord source = Source();
    source.PrimaryPosition = static_cast<std::uint8_t>(c.before[0]);
    source.SecondaryPosition = static_cast<std::uint8_t>(c.before[1]);
    source.SpotPosition = static_cast<std::uint8_t>(c.before[2]);
    ScriptedRandom random;
    random.N(1, 2).N(1, 2).N(1, 2).N(1, 2).N(1, 2);  // age, names
    // Up and down are both 2 and cancel out, so the height stays at 78 inches and asks for no
    // redraw before the position draws.
    random.N(2, 3).N(2, 3).N(2, 3).N(2, 3);          // height, weight
    random.N(c.draws[0], 3).N(c.draws[1], 3).N(c.draws[2], 3).N(c.draws[3], 3);
    // The extra draw is made as soon as the fourth test hits, so it has to be scripted ahead of
    // the fifth test and not at the end.
    if (c.forward) random.N(c.forward, 2);
    random.N(c.draws[4], 5);
    random.ThenAlways(0.5f);
    const PlayerRecord rookie = m.Make(random, source);
    EXPECT_EQ(rookie.PrimaryPosition, c.after[0]);
    EXPECT_EQ(rookie.SecondaryPosition, c.after[1]);
    EXPECT_EQ(rookie.SpotPosition, c.after[2]);
  }
}

TEST(NewSeasonRookies, TheSecondPassPlaysLessAndIsWeaker) {
  RookieMaker m;
  const PlayerRecord source = Source();
  // Two separate sources, so that both passes begin at the same point with the same answers and
  // differ by the pass number alone.
  ScriptedRandom first, second;
  first.ThenAlways(0.5f);
  second.ThenAlways(0.5f);
  const PlayerRecord one = m.Make(first, source, 1);
  const PlayerRecord two = m.Make(second, source, 2);
  // Pass 1 at even draws: the source's games and minutes a game (2,100 over 70.1 games), 0.95
  // of his attempts at the minutes' ratio 2,097 / 2,101.
  EXPECT_EQ(one.Stats[0].Games, 70);
  // 2,100 / 70.1 = 29.96 minutes a game, and over 70 games that is 2,097. The small loss against
  // the source's 2,100 comes from the 70.1.
  EXPECT_EQ(one.Stats[0].Minutes, 2097);
  EXPECT_EQ(one.Stats[0].FieldGoalsAttempted, 948);
  // Pass 2: playing time x 0.85 (59.5 games, rounded to even), quality x 0.9.
  EXPECT_EQ(two.Stats[0].Games, 60);
  // 29.96 x 0.85 = 25.46 minutes a game, times the rounded 60 games: 1,528. Using 59.5 games would
  // give 1,515.
  EXPECT_EQ(two.Stats[0].Minutes, 1528);
  EXPECT_LT(two.Stats[0].FieldGoalsAttempted, one.Stats[0].FieldGoalsAttempted);
  EXPECT_LT(two.PassingRating, one.PassingRating);
  // An exact difference of four, because any other count would change what later rookies get from
  // the same random source.
  EXPECT_EQ(first.Drawn() + 4, second.Drawn()) << "pass 2 draws its own factors after pass 1's";
}

TEST(NewSeasonRookies, PlayingTimeAndTheRealLine) {
  // Pass 1 at even draws: playing time and quality unchanged, no shooting change.
  struct Case {
    const char* what;
    std::array<int, 8> old;  // games, minutes, FGA, FGM, 3PA, 3PM, FTA, FTM
    std::array<int, 8> now;
  };
  // Attempts are 0.95 of the old ones times new minutes over old minutes plus one: 1,000 x 0.95 x
  // 2,940 / 3,151 = 886. Threes and free throws follow the minutes without the 0.95: 200 x 2,940 /
  // 3,151 = 187. A scorer's shots are cut once more: 2,400 gives 2,276, then x 0.95 = 2,162. In
  // the last row 0.85 x 948 = 805.8 threes are scaled by the minutes again to 804.
  const Case cases[] = {
      {"45 minutes a game: 42", {70, 3150, 1000, 450, 200, 70, 300, 240}, {70, 2940, 886, 398, 187, 65, 280, 223}},
      {"5 minutes a game: 7", {70, 350, 1000, 450, 200, 70, 300, 240}, {70, 490, 1326, 596, 279, 97, 419, 334}},
      {"beyond the season: its last but one game", {100, 3000, 1000, 450, 200, 70, 300, 240},
       {81, 2428, 769, 346, 162, 56, 243, 194}},
      {"a scorer keeps 0.95 of his shots", {70, 2100, 2400, 1200, 200, 70, 800, 700},
       {70, 2097, 2162, 1081, 190, 66, 758, 662}},
      {"so does one of 33.9 a game", {70, 2100, 2000, 900, 200, 70, 700, 600}, {70, 2097, 1801, 810, 190, 66, 664, 568}},
      {"threes above 0.85 of the new attempts: 0.85 of them first", {70, 2100, 1000, 450, 900, 300, 300, 240},
       {70, 2097, 948, 426, 804, 268, 299, 238}},
  };
  RookieMaker m;
  for (const Case& c : cases) {
    PlayerRecord source = Source();
    StatLine& l = source.Stats[0];
    // The same order as the rows' arrays and as `got` below. A field moved in one place has to
    // move in all three, or values are compared under the wrong name.
    std::int16_t* fields[] = {&l.Games, &l.Minutes, &l.FieldGoalsAttempted, &l.FieldGoalsMade,
                              &l.ThreesAttempted, &l.ThreesMade, &l.FreeThrowsAttempted, &l.FreeThrowsMade};
    for (std::size_t i = 0; i < 8; ++i) *fields[i] = static_cast<std::int16_t>(c.old[i]);
    EvenRandom random(0.5f);
    const PlayerRecord rookie = m.Make(random, source);
    const StatLine& r = rookie.Stats[0];
    const std::array<int, 8> got = {r.Games, r.Minutes, r.FieldGoalsAttempted, r.FieldGoalsMade,
                                    r.ThreesAttempted, r.ThreesMade, r.FreeThrowsAttempted, r.FreeThrowsMade};
    EXPECT_EQ(got, c.now) << c.what;
  }
}

TEST(NewSeasonRookies, ValuesStayWithinTheirFields) {
  // Uniform draws alternating between 0 and 0.999 (every chance missing): falling, the first of
  // each pair 0, gives quality 0.95 and a shooting adjustment of -0.011, so a player who made
  // nothing would make fewer than none; rising gives quality 1.05, so a rating of 255 would
  // pass 255.
  class Alternating : public RandomSource {
   public:
    explicit Alternating(bool rising) : rising_(rising) {}

   protected:
    // n_ is raised first, so the first draw counts as odd. A rising source then gives 0.999, 0,
    // 0.999 and a falling one 0, 0.999, 0.
    float DrawUniform() override { return ((++n_ % 2 == 1) == rising_) ? 0.999f : 0.0f; }
    // The highest number is a miss for a 1 in k chance. It leaves n_ alone, so these draws do not
    // disturb the pairing of the uniform ones.
    int DrawNumber(int k) override { return k; }

   private:
    bool rising_;
    int n_ = 0;
  };
  RookieMaker m;
  PlayerRecord source = Source();
  // With nothing made, an adjustment of -0.011 on 1,000 attempts would lead to about -11 baskets.
  // The result has to stop at 0.
  source.Stats[0].FieldGoalsMade = 0;
  source.Stats[0].ThreesMade = 0;
  source.Stats[0].FreeThrowsMade = 0;
  source.PassingRating = 255;
  Alternating falling(false), rising(true);
  const PlayerRecord low = m.Make(falling, source);
  EXPECT_EQ(low.Stats[0].FieldGoalsMade, 0);
  EXPECT_EQ(low.Stats[0].ThreesMade, 0);
  EXPECT_EQ(low.Stats[0].FreeThrowsMade, 0);
  // Shows that the zeros above come from a line with shots in it, not from one that was left
  // empty.
  EXPECT_GT(low.Stats[0].FieldGoalsAttempted, 0);
  const PlayerRecord high = m.Make(rising, source);
  // 255 x 1.05 = 267 has to be held at 255; cut down to eight bits it would come out as 11,
  // turning the best passer into a poor one.
  EXPECT_EQ(high.PassingRating, 255);
}

// A league of 2024 rolled to 2025: two teams of 12, everyone 27 but the sources.
struct RookieLeague : test::NewSeasonLeague {
  // At 27 nobody qualifies as a source, so each test decides who lends his record by making
  // certain players 20. The edit goes to the player file, with the year already set to the new
  // season while the session's league is still that of 2024.
  RookieLeague() : NewSeasonLeague({.teams = 2, .playersPerTeam = 12, .seasonYear = 2024}) {
    EditPlayers([](PlayerRecord& p) {
      p.Age = 27;
      p.SeasonYear = 2025;
    });
  }
  // Gives the record number of a player in the file. The team index counts from 0 but the slot
  // from 1, hence the - 1.
  int Record(int teamIndex, int slot) const {
    return league.players[static_cast<std::size_t>(teamIndex)][static_cast<std::size_t>(slot - 1)];
  }
  std::string PlayerFile() const { return test::LeagueFileBytes(league, "ZOPLAYER"); }
};

// Names in a record are padded to a fixed width, so they are trimmed before they are compared with
// the list entries.
bool InList(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), Trim(name)) != list.end();
}

TEST(NewSeasonRookies, FictionalRookiesTakeTheLowestFreeRecordsThenFollowTheFile) {
  RookieLeague f;
  // Three sources in two passes make six rookies. Two take the freed records and the other four
  // extend the file.
  const std::vector<int> sources = {f.Record(0, 2), f.Record(1, 5), f.Record(1, 9)};
  const int freedLow = f.Record(0, 4), freedHigh = f.Record(1, 1);
  f.EditPlayers([&](PlayerRecord& p) {
    if (std::count(sources.begin(), sources.end(), p.RecordNumber)) {
      p.Age = 20;
      p.Stats[0].Games = 60;
      p.Stats[0].FieldGoalsMade = 150;  // 5 points a game: no scorer
      p.Stats[0].ThreesMade = 0;
      p.Stats[0].FreeThrowsMade = 0;
    }
    // Team 0 marks a record as free to be used again.
    if (p.RecordNumber == freedLow || p.RecordNumber == freedHigh) p.TeamNumber = 0;
  });
  const std::vector<PlayerRecord> before = f.Players();
  // The player list keeps an unused entry at index 0, so its size is one more than the number of
  // records.
  const int count = static_cast<int>(before.size()) - 1;

  SeededRandom random(11);
  NewSeasonContext context(*f.session, 2025, random);
  context.Options.Rookies = RookieSource::Fictional;
  const RookieResult r = CreateRookies(context);

  const int low = std::min(freedLow, freedHigh), high = std::max(freedLow, freedHigh);
  // The order is that of creation: all sources in the first pass, then all again in the second.
  // Entries 0 to 2 are therefore first-pass rookies and 3 to 5 second-pass ones, which the name
  // comparison below relies on when it pairs 0 with 3.
  EXPECT_EQ(r.Records, (std::vector<int>{low, high, count + 1, count + 2, count + 3, count + 4}));
  EXPECT_TRUE(r.Notes.empty());
  const std::vector<PlayerRecord> after = f.Players();
  ASSERT_EQ(after.size(), before.size() + 4);
  EXPECT_EQ(f.session->league.PlayerCount, count + 4);
  const FictionNameLists& lists = f.session->fictionNames;
  for (int n : r.Records) {
    const PlayerRecord& p = after[static_cast<std::size_t>(n)];
    EXPECT_EQ(p.RecordNumber, n);
    EXPECT_EQ(p.TeamNumber, kFreeAgentTeam);
    EXPECT_GE(p.Age, 18);
    EXPECT_LE(p.Age, 23);
    EXPECT_EQ(p.SeasonYear, 2025);
    EXPECT_EQ(p.PlayerType, "P");
    EXPECT_EQ(p.Sex, "M");
    EXPECT_EQ(p.OriginalTeam, "   ");
    EXPECT_TRUE(InList(lists.FictionFirstNames, p.FirstName)) << p.FirstName;
    EXPECT_TRUE(InList(lists.FictionLastNames, p.LastName)) << p.LastName;
    EXPECT_TRUE(InList(lists.FictionColleges, p.School)) << p.School;
    // His statistics-based ratings are those of his own line.
    PlayerRecord again = p;
    // A rookie belongs to no club, but the rating formulas need one, so a bare team of the same
    // type, sex and year stands in.
    TeamRecord club;
    club.TeamType = "P";
    club.Sex = "M";
    club.SeasonYear = 2025;
    RatingContext c = MakeRatingContext(again, club, f.session->league);
    c.FictionRatingMode = true;
    DefaultScoring(c);
    DefaultRealInside(c);
    DefaultShootingFormula(c);
    DefaultDurabilityFormula(c);
    DefaultSportsmanshipFormula(c);
    // Works out the ratings again on a copy and compares whole encoded records. A rating taken
    // before the rookie's line was final could differ here.
    EXPECT_EQ(EncodeRecord(again), EncodeRecord(p)) << n;
    // The session's table in memory has to hold the new players too, not just the file.
    EXPECT_EQ(f.session->league.PlayerDatabase[static_cast<std::size_t>(n)].RecordNumber, n);
  }
  // Every source lent his record twice; the sources themselves are as they were.
  for (int k : sources) EXPECT_EQ(EncodeRecord(after[static_cast<std::size_t>(k)]), EncodeRecord(before[static_cast<std::size_t>(k)]));
  const auto nameOf = [&](int n) { return after[static_cast<std::size_t>(n)].FirstName + after[static_cast<std::size_t>(n)].LastName; };
  EXPECT_NE(nameOf(r.Records[0]), nameOf(r.Records[3])) << "the same source's second-pass rookie is someone else";
  // The first rookie carries the salary of the first source, which ties the order of the rookies
  // to that of their lenders.
  EXPECT_EQ(after[static_cast<std::size_t>(r.Records[0])].Salary, before[static_cast<std::size_t>(sources[0])].Salary);
}

// Rookies of one made-up name join a league that holds a man of their surname: all of them are
// called with their initials on file.
TEST(NewSeasonRookies, FictionalRookiesAndTheirNamesakesAreToldApart) {
  RookieLeague f;
  const int source = f.Record(0, 2), namesake = f.Record(1, 7), other = f.Record(0, 3);
  f.EditPlayers([&](PlayerRecord& p) {
    if (p.RecordNumber == source) {
      p.Age = 20;
      p.Stats[0].Games = 60;
      p.Stats[0].FieldGoalsMade = 150;
      p.Stats[0].ThreesMade = 0;
      p.Stats[0].FreeThrowsMade = 0;
    }
    if (p.RecordNumber == namesake) {
      p.LastName = FixedText("Quill", 20);
      // The namesake starts with the bare surname as short name, so the initial found later must
      // have been added by the creation of the rookies.
      p.ShortName = FixedText("Quill", 15);
      p.FirstName = FixedText("Kurt", 15);
    }
  });
  FictionNameLists& lists = f.session->fictionNames;
  // With one entry in each list both rookies are bound to be Zeke Quill, whatever the seed. Their
  // initial sets them apart from Kurt but not from each other, so both end as "Quill,Z".
  lists.FictionFirstNames = {"Zeke"};
  lists.FictionLastNames = {"Quill"};
  lists.FictionColleges = {"Lakeside"};
  const std::vector<PlayerRecord> before = f.Players();

  SeededRandom random(11);
  NewSeasonContext context(*f.session, 2025, random);
  context.Options.Rookies = RookieSource::Fictional;
  const RookieResult r = CreateRookies(context);
  ASSERT_EQ(r.Records.size(), 2u);  // one a pass

  const std::vector<PlayerRecord> after = f.Players();
  for (const int n : r.Records) EXPECT_EQ(Trim(after[static_cast<std::size_t>(n)].ShortName), "Quill,Z") << n;
  EXPECT_EQ(Trim(after[static_cast<std::size_t>(namesake)].ShortName), "Quill,K");
  EXPECT_EQ(Trim(f.session->league.PlayerDatabase[static_cast<std::size_t>(namesake)].ShortName), "Quill,K");
  // Only the short name of the namesake changes; the others stay as they were.
  PlayerRecord renamed = after[static_cast<std::size_t>(namesake)];
  // Puts the old short name back into a copy, so that comparing the whole record proves that no
  // other field was touched.
  renamed.ShortName = before[static_cast<std::size_t>(namesake)].ShortName;
  EXPECT_EQ(EncodeRecord(renamed), EncodeRecord(before[static_cast<std::size_t>(namesake)]));
  for (const int n : {other, source})
    EXPECT_EQ(EncodeRecord(after[static_cast<std::size_t>(n)]), EncodeRecord(before[static_cast<std::size_t>(n)])) << n;
}

TEST(NewSeasonRookies, NobodyYoungMakesNoRookie) {
  RookieLeague f;
  // Read after the league's own edits, so that a difference can only come from CreateRookies.
  const std::string before = f.PlayerFile();
  SeededRandom random(3);
  NewSeasonContext context(*f.session, 2025, random);
  context.Options.Rookies = RookieSource::Fictional;
  EXPECT_TRUE(CreateRookies(context).Records.empty());
  EXPECT_EQ(f.PlayerFile(), before);
}

// A rookies file of `records` in a folder of its own.
fs::path RookiesFile(const std::vector<PlayerRecord>& records) {
  const fs::path path = test::FreshFolder("rookies") / kRookiesFile;
  RecordFile file(path, PlayerRecord::kFileLength);
  // Records in the file are numbered from 1, the vector from 0.
  for (std::size_t i = 0; i < records.size(); ++i) file.Write(static_cast<long long>(i + 1), records[i]);
  return path;
}

// Team 42 and record 5 are values that must not survive: the new player has to get the free
// agents' team and the number of the record he lands in. The other fields serve to show that the
// rest is copied as stored.
PlayerRecord RealRookie(const char* first, int year) {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText("Real", 20);
  p.SeasonYear = static_cast<std::int16_t>(year);
  p.Age = 19;
  p.TeamNumber = 42;
  p.RecordNumber = 5;
  p.PassingRating = 7;
  p.Stats[0].Games = 33;
  return p;
}

TEST(NewSeasonRookies, RealRookiesOfTheNewYearAsStored) {
  RookieLeague f;
  const int freed = f.Record(1, 3);
  f.EditPlayers([&](PlayerRecord& p) {
    if (p.RecordNumber == freed) p.TeamNumber = 0;
  });
  const int count = static_cast<int>(f.Players().size()) - 1;
  EvenRandom random(0.5f);
  NewSeasonContext context(*f.session, 2025, random);
  context.Options.Rookies = RookieSource::Real;
  context.Options.ExcludedRookieFirstName = "Skip";
  // Ann and Cal are the two to be taken. Old and Next lie one year to either side, and Skip has
  // the right year but the excluded first name.
  context.Options.RookiesFile = RookiesFile({RealRookie("Ann", 2025), RealRookie("Old", 2024), RealRookie("Skip", 2025),
                                             RealRookie("Cal", 2025), RealRookie("Next", 2026)});
  const RookieResult r = CreateRookies(context);
  EXPECT_EQ(r.Records, (std::vector<int>{freed, count + 1}));
  const auto after = f.Players();
  ASSERT_EQ(static_cast<int>(after.size()) - 1, count + 1);
  for (const auto& [n, name] : {std::pair{freed, "Ann"}, std::pair{count + 1, "Cal"}}) {
    // Built afresh by the same helper, with just the record number and the team replaced, so any
    // other change to the stored rookie fails the comparison.
    PlayerRecord expected = RealRookie(name, 2025);
    expected.RecordNumber = static_cast<std::int16_t>(n);
    expected.TeamNumber = kFreeAgentTeam;
    EXPECT_EQ(EncodeRecord(after[static_cast<std::size_t>(n)]), EncodeRecord(expected)) << name;
  }
  // Real rookies use no random numbers, so adding them leaves the sequence for later steps as it
  // was.
  EXPECT_EQ(random.Draws(), 0);
}

TEST(NewSeasonRookies, RealRookiesOfNoOtherYear) {
  struct Case {
    const char* what;
    bool file;
    std::size_t notes;
  };
  // A file without a matching rookie is an ordinary result and adds no note; a missing file adds
  // one. Neither may touch the player file.
  const Case cases[] = {{"no record of the year", true, 0}, {"no rookies file", false, 1}};
  for (const Case& c : cases) {
    RookieLeague f;
    const std::string before = f.PlayerFile();
    EvenRandom random(0.5f);
    NewSeasonContext context(*f.session, 2030, random);
    context.Options.Rookies = RookieSource::Real;
    context.Options.RookiesFile = c.file ? RookiesFile({RealRookie("Ann", 2025), RealRookie("Cal", 2029)})
                                         : test::FreshFolder("none") / kRookiesFile;
    const RookieResult r = CreateRookies(context);
    EXPECT_TRUE(r.Records.empty()) << c.what;
    EXPECT_EQ(r.Notes.size(), c.notes) << c.what;
    EXPECT_EQ(f.PlayerFile(), before) << c.what;
  }
}

TEST(NewSeasonRookies, CreationStopsAtTheLastRecordNumberAPlayerCanCarry) {
  // A player file of 32,766 players, all on a team: the first rookie takes record 32,767, the
  // next would need 32,768, which no 16-bit record number holds.
  Session s;
  const fs::path folder = test::FreshFolder("full") / "Full";
  fs::create_directories(folder);
  s.league.LeagueFolder = folder.string() + "/";
  {
    PlayerRecord p;
    p.TeamNumber = 5;
    // One encoded player is repeated for the whole file, which is built in memory and saved at
    // once instead of through 32,766 single writes.
    const std::vector<std::uint8_t> one = EncodeRecord(p);
    std::string bytes;
    bytes.reserve(32766u * PlayerRecord::kFileLength);
    for (int k = 0; k < 32766; ++k) {
      bytes.append(one.begin(), one.end());
      // Fills each record up to its length in the file. The encoded record must not be longer than
      // that, since the unsigned difference would wrap to a huge count.
      bytes.append(PlayerRecord::kFileLength - one.size(), '\0');
    }
    SaveWholeFile(folder / "ZOPLAYER", bytes);
  }
  EvenRandom random(0.5f);
  NewSeasonContext context(s, 2025, random);
  context.Options.RookiesFile = RookiesFile({RealRookie("Ann", 2025), RealRookie("Cal", 2025), RealRookie("Dee", 2025)});
  RookieResult r = CreateRookies(context);
  EXPECT_EQ(r.Records, std::vector<int>{32767});
  // Stops the test when there is no note, because the next lines index the first one.
  ASSERT_EQ(r.Notes.size(), 1u);
  EXPECT_NE(r.Notes[0].find("32,767"), std::string::npos) << r.Notes[0];
  EXPECT_NE(r.Notes[0].find("1 rookie was made"), std::string::npos) << r.Notes[0];

  // A freed record below the limit is still taken.
  {
    // Frees the record through a separate League object, so the session's own table does not know
    // of it. The second call can find record 100 only by looking at the file.
    League l;
    l.LeagueFolder = s.league.LeagueFolder;
    ReadPlayerRecord(l, 100);
    l.PlayerDatabase[100].TeamNumber = 0;
    WritePlayerRecord(l, 100);
  }
  // The rookies file is read from its start again, so Ann takes record 100. Cal then needs a
  // number past the limit, and the note appears a second time.
  r = CreateRookies(context);
  EXPECT_EQ(r.Records, std::vector<int>{100});
  EXPECT_NE(r.Notes.at(0).find("1 rookie was made"), std::string::npos);
  RecordFile file(folder / "ZOPLAYER", PlayerRecord::kFileLength);
  // The reused record does not lengthen the file, which still ends at 32,767.
  EXPECT_EQ(file.Count(0.5), 32767);
  EXPECT_EQ(file.Read<PlayerRecord>(32767).RecordNumber, 32767);
  EXPECT_EQ(file.Read<PlayerRecord>(100).TeamNumber, kFreeAgentTeam);
}

}  // namespace
}  // namespace zo
