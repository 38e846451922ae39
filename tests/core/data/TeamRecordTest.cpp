/*
 * Guards the binary layout of the team record, which must stay at 1500 bytes with its fields at
 * fixed offsets. Two hand-written offset tables serve as the reference, independent of the record
 * types they are compared with. The tests check sizes and offsets, then single array elements in
 * the encoded bytes, then decoding of short and all-zero input. The last one covers the one-byte
 * copies of the win and loss counts.
 */
#include <gtest/gtest.h>

#include "data/TeamRecord.h"
#include "RecordCheck.h"

using namespace zo;
using namespace zo::test;

namespace {

// Offsets within one 52-byte totals block. The table is static because TeamTable keeps its
// address, so it has to outlive the call.
const LayoutTable& TeamTotalsTable() {
  static const LayoutTable table{{{"Spare0", 0},
                                {"FieldGoalsAttempted", 2},
                                {"FieldGoalsMade", 4},
                                {"ThreesAttempted", 6},
                                {"ThreesMade", 8},
                                {"FreeThrowsAttempted", 10},
                                {"FreeThrowsMade", 12},
                                {"Rebounds", 14},
                                {"OffensiveRebounds", 16},
                                {"Assists", 18},
                                {"Steals", 20},
                                {"Blocks", 22},
                                {"Turnovers", 24},
                                {"PersonalFouls", 26},
                                {"Spare28", 28},
                                {"Spare32", 32}},
                               {}};
  return table;
}

// Offsets within the whole team slot; the second list names the fields that are themselves records
// and gives the table for their inside. An array field appears once, at its first element, and the
// gap to the next entry must hold all its elements: RealTotals runs from 76 to 180, which is two
// blocks of 52. Inserting or resizing a field shifts the later offsets and breaks the match with
// existing data.
const LayoutTable& TeamTable() {
  static const LayoutTable table{
      {{"InLeague", 0},
       {"City", 2},
       {"Nickname", 22},
       {"CoachName", 42},
       {"Abbreviation", 62},
       {"BackColor", 65},
       {"ForeColor", 69},
       {"SeasonYear", 73},
       {"TeamType", 75},
       {"RealTotals", 76},
       {"Roster", 180},
       {"Stats", 240},
       {"Wins", 368},
       {"Losses", 370},
       {"Streak", 372},
       {"HomeWins", 374},
       {"HomeLosses", 375},
       {"DivisionWins", 376},
       {"DivisionLosses", 377},
       {"SpareStats", 378},
       {"SpareCounter", 442},
       {"ArenaShort", 444},
       {"StrengthOfSchedule", 474},
       {"HomeStats", 475},
       {"LogoFile", 603},
       {"Spare643", 643},
       {"AwayBackColor", 644},
       {"AwayForeColor", 648},
       {"NeutralWins", 652},
       {"NeutralLosses", 653},
       {"OffensePlayCounts", 654},
       {"Spare666", 666},
       {"DefenseHelpCounts", 676},
       {"DefensePressureCounts", 686},
       {"DefenseTypeCounts", 696},
       {"Spare704", 704},
       {"CoverageCounts", 706},
       {"HalfCourtFile", 1102},
       {"CourtImageMarker", 1142},
       {"PointsByPeriod", 1143},
       {"ComputerGamePlanMarker", 1183},
       {"AccentColor", 1184},
       {"AbbreviationMarker", 1188},
       {"DepthChartMarker", 1189},
       {"SpecialtyLineupsMarker", 1190},
       {"PowerRating", 1191},
       {"SpareFlag", 1199},
       {"TurnoverPctBases", 1200},
       {"SeasonCountersMarker", 1208},
       {"GameHighsMarker", 1209},
       {"GameHighs", 1210},
       {"Spare1266", 1266},
       {"TeamRebounds", 1268},
       {"Spare1270", 1270},
       {"LastResults", 1272},
       {"LastResultsMarker", 1282},
       {"RegularSeasonWins", 1283},
       {"RegularSeasonLosses", 1284},
       {"RegularSeasonPowerRating", 1285},
       {"RegularSeasonDivisionLosses", 1293},
       {"CollegeDurabilityMarker", 1294},
       {"ConferenceRecordMarker", 1295},
       {"ConferenceWins", 1296},
       {"ConferenceLosses", 1297},
       {"ShotCountsMarker", 1298},
       {"ShotCounts", 1299},
       {"CourtNameFixMarker", 1335},
       {"ArenaNameMarker", 1336},
       {"ArenaName", 1337},
       {"TimeZoneMarker", 1377},
       {"TimeZone", 1378},
       {"SplitRecordsMarker", 1379},
       {"OvertimeRecord", 1380},
       {"VsWinningTeamsRecord", 1382},
       {"CloseGameRecord", 1386},
       {"BlowoutRecord", 1388},
       {"HalftimeRecord", 1390},
       {"HundredPointRecord", 1394},
       {"HomeCourtImageMarker", 1398},
       {"FullCourtFile", 1399},
       {"ArenaPictureFile", 1439},
       {"ArenaPictureMarker", 1479},
       {"RealRecordMarker", 1480},
       {"RealWins", 1481},
       {"RealLosses", 1482},
       {"LogoNameMarker", 1483},
       {"TeamCountersMarker", 1484},
       {"TeamTurnovers", 1485},
       {"OpponentTeamTurnovers", 1487},
       {"OpponentTeamRebounds", 1489},
       {"AnthemMarker", 1491},
       {"AnthemIndex", 1492},
       {"DraftType", 1493},
       {"Sex", 1494},
       {"Spare1495", 1495},
       {"WinsCopy", 1496},
       {"LossesCopy", 1497},
       {"Spare1498", 1498}},
      {{"RealTotals", &TeamTotalsTable()},
       {"Stats", &StatLineTable()},
       {"SpareStats", &StatLineTable()},
       {"HomeStats", &StatLineTable()}}};
  return table;
}

}  // namespace

TEST(TeamRecord, LayoutFillsTheSlotExactly) {
  EXPECT_EQ(TeamRecord::kFileLength, 1500u);
  ExpectLayoutMatches<TeamTotalsRecord>(TeamTotalsTable(), 52);
  ExpectLayoutMatches<TeamRecord>(TeamTable(), 1500);
}

TEST(TeamRecord, EveryFieldAtItsOffsetAndRoundTrip) {
  ExpectFieldsAtTableOffsets<TeamRecord>(TeamTable());
}

TEST(TeamRecord, TableElementsLieByTheirFormulas) {
  TeamRecord team;
  // The last element of the 6 x 11 x 3 table, so a wrong dimension or index order would move it.
  team.CoverageCounts[5][10][2] = 0x1234;  // kind 6, rating 10, group 2
  team.PointsByPeriod[1][9] = 0x0567;      // period 10, row 2
  team.RealTotals[1].Rebounds = 0x0321;    // opponents' rebounds
  team.Stats[1].Assists = 0x0456;
  team.LastResults[0] = "W";
  team.LastResults[9] = "L";
  auto bytes = EncodeRecord(team);
  // Joins two bytes with the low one first, the order in which 16-bit fields are stored: 0x1234
  // lies in the record as 0x34, 0x12.
  auto i16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  // The group varies fastest, then the rating, then the kind: 3 * (11 * 5 + 10) + 2 = 197 elements
  // come before this one, so it starts at 706 + 394 = 1100.
  EXPECT_EQ(i16(706 + 2 * (3 * (11 * 5 + 10) + 2)), 0x1234);
  EXPECT_EQ(i16(1100), 0x1234);  // the last two bytes before HalfCourtFile
  // Each row holds ten periods of two bytes, 20 in all, so row 2, period 10 starts at 1143 + 18 +
  // 20 = 1181 and ends just before the marker at 1183.
  EXPECT_EQ(i16(1143 + 2 * 9 + 20 * 1), 0x0567);
  // Skips the first 52-byte totals block, then goes 14 bytes into the second one, to its Rebounds.
  EXPECT_EQ(i16(76 + 52 + 14), 0x0321);
  EXPECT_EQ(i16(240 + 64 + 22), 0x0456);
  EXPECT_EQ(bytes[1272], 'W');
  EXPECT_EQ(bytes[1281], 'L');
}

TEST(TeamRecord, CutRecordReadsZerosAndBlanks) {
  ExpectCutRecordReadsEmptyPastTheEnd<TeamRecord>(TeamTable(), 0);
  ExpectCutRecordReadsEmptyPastTheEnd<TeamRecord>(TeamTable(), 30);   // inside City
  // PowerRating covers bytes 1191 to 1198, so this cut leaves only four of its eight bytes.
  ExpectCutRecordReadsEmptyPastTheEnd<TeamRecord>(TeamTable(), 1195);  // inside PowerRating
}

TEST(TeamRecord, AllZeroBytesReadAsAFreeSlot) {
  std::vector<std::uint8_t> zeros(1500, 0);
  TeamRecord team;
  DecodeRecord(team, zeros.data(), zeros.size());
  EXPECT_EQ(team.InLeague, 0);
  // Bytes that are present are taken as they are: City becomes twenty NUL characters, not blanks,
  // so a free slot's name does not equal a blank one.
  EXPECT_EQ(team.City, std::string(20, '\0'));
}

TEST(TeamRecord, WinLossCopiesSaturate) {
  TeamRecord team;
  team.Wins = 300;
  team.Losses = 12;
  // The copies are one byte wide, so 300 is held at 255; plain truncation would give 300 - 256 =
  // 44. The copies change when this is called, not when Wins or Losses is assigned.
  team.RefreshWinLossCopies();
  EXPECT_EQ(team.WinsCopy, 255);
  EXPECT_EQ(team.LossesCopy, 12);
}
