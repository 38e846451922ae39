#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/EraTable.h"
#include "data/RulesRecord.h"
#include "teams/StatsProjection.h"

using namespace zo;

namespace {

// A season's per-team-game averages with round figures, so the expected boxes can be worked
// out by hand.
EraSeasonRecord Era(bool threes = true) {
  EraSeasonRecord r;
  r.Games = 82;
  r.Fga = 80;
  r.Fgm = 36;
  r.ThreesAttempted = threes ? 20 : 0;
  r.ThreesMade = threes ? 7 : 0;
  r.Fta = 25;
  r.Ftm = 19;
  r.Rebounds = 42;
  r.Assists = 22;
  r.Steals = 7.5f;
  r.Blocks = 5;
  r.Turnovers = 14;
  r.PersonalFouls = 20;
  return r;
}

RulesRecord Rules(int periods = 4, int minutes = 12) {
  RulesRecord r;
  r.PeriodsPerGame = static_cast<std::uint8_t>(periods);
  r.MinutesPerPeriod = static_cast<std::uint8_t>(minutes);
  return r;
}

ProjectionInputs Inputs(int games, int minutes) {
  ProjectionInputs in;
  in.games = games;
  in.minutes = minutes;
  in.gamesStartedText = "12";
  return in;
}

using Boxes = std::array<std::string, kStatBoxes>;

}  // namespace

// Every choice "Avg", the professional table, 82 games of 48 minutes in a 48-minute league: one
// player's fifth of the team's averages over 82 games' worth of minutes.
TEST(StatsProjection, AverageProfessionalSeason) {
  const ProjectionResult r = CreateStatsFromProjections(Inputs(82, 48), Era(), 82, Rules());
  // D = 3936 / 48 = 82; points floor(82 x 98 / 5) = 1607; FTA 410, FTM R(410 x 0.76) = 312;
  // 3PA 328, 3PM R(114.8) = 115; twos made R((1607 - 345 - 312) / 2) = 475 at 29 / 60, so
  // R(982.76) = 983 two-point attempts.
  EXPECT_EQ(r.boxes, (Boxes{"82", "82", "3936", "1311", "590", "328", "115", "410", "312", "689", "227", "361", "230",
                            "123", "82", "328", ""}));
  EXPECT_EQ(r.ratings, (std::array<int, kRatingLists>{5, 5, 5, 5, 5, 5, 5, 5, 5, 10, 5, 5, 5, 5, 5, 3, 1}));
}

TEST(StatsProjection, GamesStartedAndPlayingTime) {
  // Under the game length "GS" keeps what the box held.
  EXPECT_EQ(CreateStatsFromProjections(Inputs(82, 47), Era(), 82, Rules()).boxes[1], "12");
  EXPECT_EQ(CreateStatsFromProjections(Inputs(82, 40), Era(), 82, Rules(2, 20)).boxes[1], "82");
  // The college table counts games' worth of 40 minutes: 1200 minutes are 30 games.
  ProjectionInputs college = Inputs(30, 40);
  college.collegeTable = true;
  const ProjectionResult c = CreateStatsFromProjections(college, Era(), 82, Rules(2, 20));
  EXPECT_EQ(c.boxes[1], "30");
  EXPECT_EQ(c.boxes[2], "1200");
  EXPECT_EQ(c.boxes[7], "150");  // R(30 x 25 / 5)
  // Durability against the professional row's games: 30 of 82 is 3.66, rounded 4.
  EXPECT_EQ(c.ratings[9], 4);
  EXPECT_EQ(CreateStatsFromProjections(Inputs(99, 48), Era(), 82, Rules()).ratings[9], 10);
  EXPECT_EQ(CreateStatsFromProjections(Inputs(41, 48), Era(), 82, Rules()).ratings[9], 5);  // 5.0 + 0.5
}

// An era without the three-point shot leaves "3PA" and "3PM" empty, and all attempts are twos.
TEST(StatsProjection, EraWithoutThrees) {
  const ProjectionResult r = CreateStatsFromProjections(Inputs(82, 48), Era(false), 82, Rules());
  EXPECT_EQ(r.boxes[5], "");
  EXPECT_EQ(r.boxes[6], "");
  // Points floor(82 x 91 / 5) = 1492; twos R((1492 - 312) / 2) = 590 at 0.45: 1311 attempts.
  EXPECT_EQ(r.boxes[4], "590");
  EXPECT_EQ(r.boxes[3], "1311");
}

TEST(StatsProjection, AttributeSteps) {
  struct Case {
    int list, position;
    int box;
    std::string expected;
  };
  const Case cases[] = {
      // "Assists ---": a tenth of the assists and ten times the turnovers (division by 0.1).
      {2, 0, 11, "36"},
      {2, 0, 12, "2296"},
      // Above average assists and blocks move by half steps after the first: 1, 1.5, 2.
      {2, 4, 11, "361"},
      {2, 5, 11, "541"},
      {2, 6, 11, "722"},
      {2, 4, 12, "177"},  // turnovers still by the common factor 1.3
      {4, 4, 14, "82"},
      {4, 6, 14, "164"},
      // Rebounds and steals by the common factor: 1.3 at "+".
      {1, 4, 9, "895"},
      {1, 4, 10, "295"},
      {3, 4, 13, "160"},
      {5, 0, 15, "33"},
      // "Draw FTA" "+++": 1.9 times the attempts; "Outside" "+" adds 4 points to the FT share.
      {6, 6, 7, "779"},
      {8, 4, 8, "328"},
      // "Three" "+": 1.25 times the attempts, 3 points on the share.
      {9, 4, 5, "410"},
      {9, 4, 6, "156"},
      // "Scoring" "+++": 1.75 times the points, all of the extra from twos.
      {0, 6, 4, "1193"},
  };
  for (const Case& c : cases) {
    ProjectionInputs in = Inputs(82, 48);
    in.attributes[static_cast<std::size_t>(c.list)] = c.position;
    const ProjectionResult r = CreateStatsFromProjections(in, Era(), 82, Rules());
    EXPECT_EQ(r.boxes[static_cast<std::size_t>(c.box)], c.expected)
        << kAttributeCaptions[c.list] << " " << kAttributeItems[c.position] << " box " << c.box;
  }
}

TEST(StatsProjection, Ratings) {
  ProjectionInputs in = Inputs(82, 48);
  in.attributes = {6, 0, 1, 2, 4, 3, 3, 5, 0, 6};
  const ProjectionResult r = CreateStatsFromProjections(in, Era(), 82, Rules());
  // Offense and Clutch from Scoring (10), Passing from Assists (2), Inside and Dunk (8),
  // Outside, Drive and Fastbreak (1), Three (10), Def-Outside and Force To from Steals (4),
  // Def-Inside from Blocks (7); "Reb ---" gives Reb-Def 1 and no Reb-Off at all; Real Inside%
  // 1 + 5 - (0 + 6) / 2.
  EXPECT_EQ(r.ratings, (std::array<int, kRatingLists>{10, 8, 1, 1, 10, 1, 2, 8, 10, 10, 5, 4, 7, 4, 1, -1, 3}));
  const int rebDef[] = {1, 3, 4, 5, 7, 8, 10}, rebOff[] = {-1, 0, 1, 3, 4, 6, 7};
  for (int p = 0; p <= 6; ++p) {
    in.attributes[1] = p;
    const ProjectionResult x = CreateStatsFromProjections(in, Era(), 82, Rules());
    EXPECT_EQ(x.ratings[14], rebDef[p]) << p;
    EXPECT_EQ(x.ratings[15], rebOff[p]) << p;
  }
}

// Real Inside%: a base by the primary position, up with "Inside", down with the mean of
// "Outside" and "Three", rounded half to even and held to 0 .. 10.
TEST(StatsProjection, RealInsidePercent) {
  struct Case {
    int primary, inside, outside, three, expected;
  };
  const Case cases[] = {
      {1, 3, 3, 4, 0},  // 0.5 rounds to 0
      {2, 4, 3, 4, 2},  // 1.5 rounds to 2
      {3, 3, 4, 4, 2},  {4, 3, 3, 3, 8}, {5, 6, 0, 1, 10}, {1, 0, 6, 6, 0},
  };
  for (const Case& c : cases) {
    ProjectionInputs in = Inputs(82, 48);
    in.primaryPosition = c.primary;
    in.attributes[7] = c.inside;
    in.attributes[8] = c.outside;
    in.attributes[9] = c.three;
    EXPECT_EQ(CreateStatsFromProjections(in, Era(), 82, Rules()).ratings[16], c.expected)
        << c.primary << " " << c.inside << " " << c.outside << " " << c.three;
  }
}

TEST(StatsProjection, Adjustment) {
  Boxes boxes{"182", "100", "3000", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
  // 182 x 1.1 = 200.2 is above 199: refused, nothing scaled; 181 x 1.1 = 199.1 shows as 199.
  AdjustmentResult up = AdjustProjection(boxes, true, "10");
  EXPECT_EQ(up.refusal, "Invalid Adjustment!");
  EXPECT_EQ(up.boxes, boxes);
  boxes[0] = "181";
  up = AdjustProjection(boxes, true, "10");
  EXPECT_EQ(up.refusal, "");
  EXPECT_EQ(up.boxes[0], "199");
  EXPECT_EQ(up.boxes[1], "110");
  EXPECT_EQ(up.boxes[2], "3300");
  EXPECT_EQ(up.boxes[16], "0");  // an empty box becomes "0"
  // "-" 99: one percent of each, rounded half up.
  boxes[0] = "150";
  const AdjustmentResult down = AdjustProjection(boxes, false, "99");
  EXPECT_EQ(down.refusal, "");
  EXPECT_EQ(down.boxes[0], "2");  // 1.5
  EXPECT_EQ(down.boxes[1], "1");
  EXPECT_EQ(down.boxes[2], "30");
  EXPECT_EQ(AdjustProjection(boxes, false, "100").refusal, "To much adjustment!");
  EXPECT_EQ(AdjustProjection(boxes, false, "x").boxes[0], "150");  // no number: 0 percent
}
