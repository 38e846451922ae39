#include <gtest/gtest.h>

#include "data/StatLine.h"
#include "RecordCheck.h"

using namespace zo;
using namespace zo::test;

TEST(StatLine, LayoutAndBytes) {
  ExpectLayoutMatches<StatLine>(StatLineTable(), 64);
  ExpectFieldsAtTableOffsets<StatLine>(StatLineTable());
  ExpectCutRecordReadsEmptyPastTheEnd<StatLine>(StatLineTable(), 37);  // inside Dunks
  ExpectCutRecordReadsEmptyPastTheEnd<StatLine>(StatLineTable(), 50);  // inside Label
}

TEST(StatLine, PlayoffStatsLayoutAndBytes) {
  ExpectLayoutMatches<PlayoffStatsRecord>(PlayoffStatsTable(), 30);
  ExpectFieldsAtTableOffsets<PlayoffStatsRecord>(PlayoffStatsTable());
  ExpectCutRecordReadsEmptyPastTheEnd<PlayoffStatsRecord>(PlayoffStatsTable(), 19);
}

TEST(StatLine, LabelSurvivesUnchanged) {
  StatLine line;
  line.Label = "kept\xC3\xA9 as it was";  // UTF-8 in memory, one byte a character on file
  auto bytes = EncodeRecord(line);
  StatLine back;
  DecodeRecord(back, bytes.data(), bytes.size());
  EXPECT_EQ(back.Label, "kept\xC3\xA9 as it was" + std::string(7, ' '));
  EXPECT_EQ(EncodeRecord(back), bytes);
}

TEST(StatLine, PointsAreNotStored) {
  StatLine line;
  line.FieldGoalsMade = 10;  // three of them threes
  line.ThreesMade = 3;
  line.FreeThrowsMade = 4;
  EXPECT_EQ(line.Points(), 27);
}

TEST(PlayoffStats, FirstGameMovesTheOldAttemptsByteToTheWideField) {
  PlayoffStatsRecord totals;
  totals.FieldGoalsAttemptedByte = 40;
  StatLine game;
  game.Minutes = 35;
  game.FieldGoalsAttempted = 12;
  game.FieldGoalsMade = 6;
  game.Rebounds = 9;
  game.PersonalFouls = 6;
  AddGameToPlayoffStats(totals, game, 6);
  EXPECT_EQ(totals.FieldGoalsAttempted, 52);
  EXPECT_EQ(totals.WideFgaMarker, 99);
  EXPECT_EQ(totals.Games, 1);
  EXPECT_EQ(totals.Minutes, 35);
  EXPECT_EQ(totals.FieldGoalsMade, 6);
  EXPECT_EQ(totals.Rebounds, 9);
  EXPECT_EQ(totals.Disqualifications, 1);
  // Once the marker is set the byte is no longer taken.
  totals.FieldGoalsAttemptedByte = 200;
  AddGameToPlayoffStats(totals, game, 0);  // no foul-out limit ("None")
  EXPECT_EQ(totals.FieldGoalsAttempted, 64);
  EXPECT_EQ(totals.Disqualifications, 1);
}

TEST(PlayoffStats, ByteCountersSaturateAndClearKeepsTheLabel) {
  PlayoffStatsRecord totals;
  totals.Assists = 250;
  totals.Games = 255;
  totals.Label = "label";
  StatLine game;
  game.Assists = 20;
  game.PersonalFouls = 5;
  AddGameToPlayoffStats(totals, game, 6);
  EXPECT_EQ(totals.Assists, 255);
  EXPECT_EQ(totals.Games, 255);
  EXPECT_EQ(totals.Disqualifications, 0);
  ClearPlayoffStats(totals);
  EXPECT_EQ(totals.Assists, 0);
  EXPECT_EQ(totals.Games, 0);
  EXPECT_EQ(totals.WideFgaMarker, 0);
  EXPECT_EQ(totals.Label, "label");
}

TEST(StatLine, ShootingSharesAndTheirText) {
  // Made over attempted; nothing attempted (or a count below 0, which only a damaged line holds)
  // is a share of 0. An era's averages are fractions: an attempt below 1 still divides.
  struct Case {
    double made, attempted, share;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, 0.0, ".000"},     {7, 0, 0.0, ".000"},     {3, -2, 0.0, ".000"},        {0, 5, 0.0, ".000"},
      {5, 5, 1.0, "1.000"},    {32767, 32767, 1.0, "1.000"},                         {0.2, 0.5, 0.4, ".400"},
      {4.5, 9, 0.5, ".500"},   {2, 3, 2.0 / 3, ".667"}, {1, 3, 1.0 / 3, ".333"},
      // On a half thousandth the share rounds up.
      {1, 16, 0.0625, ".063"}, {3, 16, 0.1875, ".188"}, {1, 2000, 1.0 / 2000, ".001"}, {999, 1000, 0.999, ".999"},
      {1999, 2000, 1999.0 / 2000, "1.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Percentage(c.made, c.attempted), c.share) << c.made << "/" << c.attempted;
    EXPECT_EQ(PercentageText(c.made, c.attempted), c.shown) << c.made << "/" << c.attempted;
  }
  // A share of two counts is the caller's own division to the last bit.
  EXPECT_EQ(Percentage(std::int16_t{457}, std::int16_t{1003}), 457.0 / 1003);
}

TEST(StatLine, PerGameAverages) {
  struct Case {
    double total, games, average;
  };
  const Case cases[] = {
      {0, 0, 0.0}, {27, 0, 0.0}, {27, -3, 0.0}, {27, 4, 6.75}, {2000, 82, 2000.0 / 82}, {12.5, 0.5, 25.0},
  };
  for (const Case& c : cases) EXPECT_EQ(PerGame(c.total, c.games), c.average) << c.total << "/" << c.games;
}
