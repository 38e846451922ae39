/*
 * Pins down where each named field of a player record sits in its file slot. One table of names
 * and byte offsets feeds the layout, round-trip and cut-record tests. Array element order is
 * checked apart from it, by writing marked values, encoding the record and looking at
 * hand-computed byte positions. The last test goes through a real file: it reads a slot filled
 * with a byte pattern, writes it back and compares the bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PlayerRecord.h"
#include "data/Paths.h"
#include "RecordCheck.h"
#include "support/TestEnv.h"

using namespace zo;
using namespace zo::test;

namespace {

// Offsets count from 0, so the gap to the next entry shows how many bytes a field has: ShotCounts
// runs from 1201 to 1265, 64 bytes for 2 x 16 two-byte values. The second list ties structured
// fields to tables of their own: Stats runs from 48 to 240, three stat lines of 64 bytes, and
// HighStats from 816 to 944, two of them.
const LayoutTable& PlayerTable() {
  static const LayoutTable table{
      {
       {"FirstName", 0},
       {"LastName15", 15},
       {"ShortName", 30},
       {"SeasonYear", 45},
       {"ImportTeamByte", 47},
       {"Stats", 48},
       {"HomeStats", 240},
       {"RoadStats", 432},
       {"TiredFlagMarker", 624},
       {"KeepShortNameMarker", 625},
       {"DunkCalibrationMarker", 626},
       {"LongNameFixMarker", 627},
       {"FirstNameInPbpMarker", 628},
       {"UseFirstNameInPbp", 629},
       {"OriginalInactiveStatus", 630},
       {"ComboBaseFlag", 631},
       {"ComboTeamLetters", 632},
       {"SuspensionCountMarker", 638},
       {"SuspensionCount", 639},
       {"InjuryResetMarker", 640},
       {"InjuryType", 641},
       {"InjuryReturnUncertain", 642},
       {"SuspensionGames", 643},
       {"School", 644},
       {"FavoriteShotMarker", 669},
       {"FavoriteShotIndex", 670},
       {"FavoriteShot", 671},
       {"PhotoNameMarker", 691},
       {"RealTeamTotalsMarker", 692},
       {"RealTeamTotals", 693},
       {"LastGameMarker", 725},
       {"LastGamePoints", 726},
       {"LastGameRebounds", 727},
       {"LastGameAssists", 728},
       {"LastOpponent", 729},
       {"Spare744", 744},
       {"MinutesByPosition", 745},
       {"GameMinutesByPosition", 765},
       {"NotesMarker", 775},
       {"LastName", 776},
       {"Notes", 796},
       {"HighStats", 816},
       {"HeightFeet", 944},
       {"HeightInches", 945},
       {"Weight", 946},
       {"Age", 948},
       {"Salary", 949},
       {"PrimaryPosition", 953},
       {"SecondaryPosition", 954},
       {"SpotPosition", 955},
       {"InactiveStatus", 956},
       {"DepthChartShiftMarker", 957},
       {"FatiguePullMarker", 958},
       {"PullWhenFatigueNears", 959},
       {"DunkFromHeightMarker", 960},
       {"PlusMinus", 961},
       {"Spare963", 963},
       {"WinLossMarker", 985},
       {"GamesWon", 986},
       {"GamesLost", 987},
       {"GamesWonByPosition", 988},
       {"GamesLostByPosition", 993},
       {"TypeSexMarker", 998},
       {"Sex", 999},
       {"Nickname", 1000},
       {"ContractSalaryMarker", 1030},
       {"ContractSalary", 1031},
       {"PeriodTotalsMarker", 1035},
       {"PeriodGames", 1036},
       {"PeriodMinutes", 1041},
       {"PeriodScoring", 1051},
       {"PlayoffStats", 1061},
       {"RecordNumber", 1091},
       {"TeamNumber", 1093},
       {"OffensePreferences", 1095},
       {"InactiveStartMonth", 1100},
       {"InactiveStartDay", 1105},
       {"InactiveStopMonth", 1110},
       {"InactiveStopDay", 1115},
       {"EncyclopediaDraftFlag", 1120},
       {"EncyclopediaPlayoffFlag", 1121},
       {"Spare1122", 1122},
       {"OriginalTeam", 1129},
       {"OriginalTeamMarker", 1132},
       {"AlternateRealityFactors", 1133},
       {"PlayAtCrunchTime", 1138},
       {"DontPlayAtCrunchTime", 1139},
       {"DontPlayWhenTired", 1140},
       {"UsageFlagsMarker", 1141},
       {"SpecialLineups", 1142},
       {"SpecialLineupsMarker", 1152},
       {"CollegeYear", 1153},
       {"DepthChart", 1155},
       {"NicknameMarker", 1160},
       {"Spare1161", 1161},
       {"PassingRating", 1180},
       {"OffenseRating", 1181},
       {"InsideRating", 1182},
       {"OutsideRating", 1183},
       {"FastbreakRating", 1184},
       {"DriveRating", 1185},
       {"ThreeRating", 1186},
       {"DefaultShootingRating", 1187},
       {"RealInsidePct", 1188},
       {"DunkRating", 1189},
       {"DefensiveReboundRating", 1190},
       {"OffensiveReboundRating", 1191},
       {"OutsideDefenseBase", 1192},
       {"InsideDefenseBase", 1193},
       {"HeavyMinutesMarker", 1194},
       {"ExtraRating1", 1195},
       {"ExtraRating2", 1196},
       {"ExtraRating3", 1197},
       {"ForceTurnoverRating", 1198},
       {"ExtraRating4", 1199},
       {"SportsmanshipRating", 1200},
       {"ShotCounts", 1201},
       {"TeamAssistPct", 1265},
       {"TeamBlockPct", 1266},
       {"Spare1267", 1267},
       {"HighPoints", 1268},
       {"Spare1270", 1270},
       {"DoubleDoubles", 1271},
       {"TripleDoubles", 1272},
       {"QuadDoubles", 1273},
       {"SeasonBoxCounters", 1274},
       {"Spare1290", 1290},
       {"InjuryExemptMarker", 1296},
       {"InjuryExempt", 1297},
       {"CollegeCorrectionMarker", 1298},
       {"LastGameMonth", 1299},
       {"LastGameDay", 1300},
       {"DebutYear", 1301},
       {"CollegeMarker", 1303},
       {"DefenseOutsideRating", 1304},
       {"DefenseInsideRating", 1305},
       {"DefenseRatingsMarker", 1306},
       {"SeasonTeamAbbreviation", 1307},
       {"AvailableStartMonth", 1310},
       {"AvailableEndMonth", 1311},
       {"AvailableStartDay", 1312},
       {"AvailableEndDay", 1313},
       {"InjuryReturnMonth", 1314},
       {"InjuryReturnDay", 1315},
       {"DurabilityRating", 1316},
       {"Spare1317", 1317},
       {"GamesUnavailable", 1318},
       {"FreeThrowStreak", 1319},
       {"LongFreeThrowStreak", 1321},
       {"FieldGoalStreak", 1323},
       {"LongFieldGoalStreak", 1325},
       {"RotationGrid", 1327},
       {"InjuryCount", 1427},
       {"ClutchRating", 1428},
       {"OpponentFga", 1429},
       {"GameOpponentFga", 1431},
       {"OpponentFgm", 1433},
       {"GameOpponentFgm", 1435},
       {"SpareCounters", 1437},
       {"SalaryToolMarker", 1441},
       {"PlayerType", 1442},
       {"StrengthOfSchedule", 1443},
       {"ShotShareBase", 1444},
       {"BlockPctBase", 1446},
       {"AssistShareBase", 1448},
       {"OffensiveReboundPctBase", 1450},
       {"DefensiveReboundPctBase", 1452},
       {"ShareBasesMarker", 1454},
       {"PlayablePositionsMarker", 1455},
       {"PlayablePositions", 1456},
       {"OnlyPlayInBlowouts", 1461},
       {"DontPlayInBlowouts", 1462},
       {"PreferredMinutes", 1463},
       {"Uniform", 1464},
       {"UniformMarker", 1466},
       {"PhotoFile", 1467},
       {"FlagrantFoulsMarker", 1492},
       {"FlagrantFouls", 1493},
       {"Spare1495", 1495}},
      {{"Stats", &StatLineTable()},
       {"HomeStats", &StatLineTable()},
       {"RoadStats", &StatLineTable()},
       {"HighStats", &StatLineTable()},
       {"PlayoffStats", &PlayoffStatsTable()}}};
  return table;
}

}  // namespace

// Spare1495 is the last entry and has the four bytes 1495 to 1498. The slot is one byte longer,
// and that byte at offset 1499 belongs to no field.
TEST(PlayerRecord, LayoutFillsAllButTheLastByteOfTheSlot) {
  EXPECT_EQ(PlayerRecord::kFileLength, 1500u);
  ExpectLayoutMatches<PlayerRecord>(PlayerTable(), 1499);
}

TEST(PlayerRecord, EveryFieldAtItsOffsetAndRoundTrip) {
  ExpectFieldsAtTableOffsets<PlayerRecord>(PlayerTable());
}

// Each element gets a value of its own, so one that lands in another's place cannot pass. In the
// two-dimensional arrays, an element's index is the first index times the length of the second
// dimension, plus the second index.
TEST(PlayerRecord, TwoDimensionalTablesLieFirstIndexSlowest) {
  PlayerRecord p;
  p.ShotCounts[0][15] = 0x0111;  // season makes of kind 15
  p.ShotCounts[1][0] = 0x0222;   // game attempts of kind 0
  p.MinutesByPosition[1][0] = 0x0333;
  // The second dimension has two entries, so [2][1] is element 2 x 2 + 1 = 5 and sits at 693 + 10
  // = 703.
  p.RealTeamTotals[2][1] = 0x0444;
  p.SeasonBoxCounters[3][1] = 0x0555;
  // The grid is 20 x 5 single bytes: 1327 + 19 x 5 + 4 = 1426, the last byte before InjuryCount.
  p.RotationGrid[19][4] = 77;
  p.Stats[2].Steals = 0x0666;
  p.HighStats[1].Games = 0x0777;
  p.PlayoffStats.FieldGoalsAttempted = 0x0888;
  auto bytes = EncodeRecord(p);
  // Joins two bytes low byte first, so 0x0111 must lie as 0x11, 0x01; the other order would read
  // as 0x1101.
  auto i16 = [&](std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); };
  EXPECT_EQ(i16(1201 + 2 * 15), 0x0111);
  EXPECT_EQ(i16(1201 + 32), 0x0222);  // all 16 season values come first
  EXPECT_EQ(i16(745 + 10), 0x0333);
  EXPECT_EQ(i16(693 + 2 * (2 * 2 + 1)), 0x0444);
  EXPECT_EQ(i16(1274 + 2 * (3 * 2 + 1)), 0x0555);
  EXPECT_EQ(bytes[1426], 77);
  EXPECT_EQ(i16(48 + 2 * 64 + 24), 0x0666);
  EXPECT_EQ(i16(816 + 64), 0x0777);
  EXPECT_EQ(i16(1061 + 18), 0x0888);
}

TEST(PlayerRecord, CutRecordReadsZerosAndBlanks) {
  ExpectCutRecordReadsEmptyPastTheEnd<PlayerRecord>(PlayerTable(), 7);     // inside FirstName
  // 700 bytes leave seven of this array: three whole values and the low byte of the fourth.
  ExpectCutRecordReadsEmptyPastTheEnd<PlayerRecord>(PlayerTable(), 700);   // inside RealTeamTotals
  // The cut falls between the two bytes of RecordNumber: offset 1091 is there, 1092 is not.
  ExpectCutRecordReadsEmptyPastTheEnd<PlayerRecord>(PlayerTable(), 1092);  // inside RecordNumber
}

TEST(PlayerRecord, SlotReadAndWrittenBackKeepsItsFirst1499Bytes) {
  auto path = FreshFolder() / "ZOPLAYER";
  std::vector<std::uint8_t> slot(1500);
  // 31 is odd, so the pattern runs through 256 different bytes before it repeats. Text fields thus
  // get unprintable bytes too, which must survive unchanged.
  for (std::size_t i = 0; i < slot.size(); ++i) slot[i] = static_cast<std::uint8_t>(i * 31 + 7);
  SaveWholeFile(path, slot);
  {
    // The inner block destroys the RecordFile before the path is read again, so the comparison
    // does not hang on data still held by an open file.
    RecordFile file(path, PlayerRecord::kFileLength);
    auto p = file.Read<PlayerRecord>(1);
    file.Write(1, p);
  }
  auto back = ReadWholeFile(path);
  // Must stop the test on failure: std::equal below gets no end for the second range and would run
  // past a shorter buffer.
  ASSERT_EQ(back.size(), 1500u);
  // All 1500 bytes are compared, the one past the fields included. That byte is 1499 x 31 + 7 =
  // 46476, or 140 modulo 256, so a slot end filled with a zero or a blank would fail. The cast
  // matters where char is signed: there 140 reads back as -116.
  EXPECT_TRUE(std::equal(slot.begin(), slot.end(), back.begin(),
                         [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }));
}
