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
