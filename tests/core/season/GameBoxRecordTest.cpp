/*
 * Pins the binary layout of the game-box record, a 20,000-byte slot. A fixture with distinctive
 * values is encoded, dumped as hexadecimal text and compared with a stored golden dump, which is
 * then parsed back to bytes, decoded and encoded again. Further tests compare a table of offsets
 * with the layout the record layer computes, and look at raw bytes around the counted texts, whose
 * length moves whatever follows them. The last tests feed the decoder short and damaged slots. A
 * change to a field's width, order or signedness therefore shows up as moved offsets, changed
 * golden bytes or wrong decoded values.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/GameBoxRecord.h"

using namespace zo;

namespace {

// One row of the expected layout: a top-level field's name as the record layer spells it, and the
// zero-based byte at which it starts. The distance to the next row is the field's size, so
// GameClock at 25 and ShotClock at 29 make a four-byte clock.
struct FieldAt {
  const char* name;
  long long offset;
};

// Every field of the record at its offset, for a record with one character in each counted text.
const FieldAt kLayout[] = {
    {"ShortTeamNumbers", 0},         {"FinalScores", 2},
    {"PeriodScores", 4},             {"FinalPeriod", 24},
    {"GameClock", 25},               {"ShotClock", 29},
    {"GameState", 31},               {"GameMode", 51},
    {"ScheduleIndex", 52},           {"ScheduledGame", 54},
    {"PromptedSide", 55},            {"OffenseSide", 56},
    {"DefenseSide", 57},             {"BallHandlerSlot", 58},
    {"PlayResult", 59},              {"PreviousPlayResult", 79},
    {"PlayingTimes", 99},            {"BenchTimes", 339},
    {"FatigueTimes", 579},           {"Lineups", 819},
    {"StartingLineups", 829},        {"Reserved839", 839},
    {"GameDay", 841},                {"SeasonMonth", 842},
    {"GameYear", 843},               {"Reserved845", 845},
    {"SavedDate", 846},              {"WinLossTexts", 866},
    {"TextLineCount", 882},          {"TextLines", 883},
    {"Reserved6408", 6408},          {"PeriodShootingMarker", 6628},
    {"PeriodFieldGoalsAttempted", 6629}, {"PeriodFieldGoalsMade", 6649},
    {"Reserved6669", 6669},          {"InactiveMarker", 6670},
    {"InactiveFlags", 6671},         {"VersionMarker", 6731},
    {"ProgramVersion", 6732},        {"CoachTypes", 6757},
    {"InternetGame", 6759},          {"SimToUsed", 6760},
    {"QuickPlayMode", 6761},         {"SavedDateShort", 6762},
    {"TeamTurnoverMarker", 6777},    {"TeamTurnovers", 6778},
    {"FormatMark", 6780},            {"PeriodTallyMarker", 6782},
    {"PeriodPlayingTimes", 6783},    {"PeriodPoints", 7383},
    {"PlayerIds", 7683},             {"PlayerStats", 7803},
    {"ShotCounts", 11643},           {"Reserved12603", 12603},
    {"InsideCoverages", 12663},      {"OutsideCoverages", 12723},
    {"ThreeCoverages", 12783},       {"InsideDoubleTeams", 12843},
    {"OutsideDoubleTeams", 12903},   {"ThreeDoubleTeams", 12963},
    {"ScoringRunSide", 13023},       {"ScoringRunPoints", 13024},
    {"Reserved13025", 13025},        {"FastBreakPaintMarker", 13031},
    {"FastBreakPaintPoints", 13032}, {"ResetSecondChanceMarker", 13034},
    {"ResetSecondChancePoints", 13035}, {"NeutralCourtMarker", 13037},
    {"NeutralCourt", 13038},         {"InboundSpot", 13039},
    {"MoveUpPending", 13040},        {"HalftimeScores", 13041},
    {"TickerSequence", 13043},       {"OffensePaces", 13044},
    {"DefenseTypes", 13046},         {"InsidePlayerCounts", 13048},
    {"HelpDefenses", 13050},         {"DefensePressures", 13052},
    {"OffenseCrashBoards", 13054},   {"DefenseCrashBoards", 13056},
    {"LastShotFlags", 13058},        {"QuickShotFlags", 13060},
    {"StealFoulFlags", 13062},       {"NoFoulsFlags", 13064},
    {"TimeoutAfterScoreFlags", 13066}, {"TimeoutAfterPossessionFlags", 13068},
    {"DefensiveMatchups", 13070},    {"PossessionArrow", 13080},
    {"JumpBallPlayers", 13081},      {"PlayerGameCounters", 13083},
    {"EjectedFlags", 13563},         {"TimesTied", 13623},
    {"TimeoutsLeft", 13624},         {"PlayoffGame", 13626},
    {"PlayoffSeries", 13627},        {"PlayoffBracket", 13628},
    {"PlayoffRound", 13629},         {"PlayoffGameNumber", 13630},
    {"InjuryReturnMonths", 13631},   {"InjuryReturnDays", 13691},
    {"InactiveFlagsCopy", 13751},    {"InjuryNotes", 13811},
    {"TechnicalNotes", 13871},       {"EjectionNotes", 13931},
    {"FlagrantFoulNotes", 13991},    {"Reserved14051", 14051},
    {"TeamFouls", 14052},            {"Reserved14054", 14054},
    {"AutoSubTiredFlags", 14055},    {"Reserved14057", 14057},
    {"AutoSubFoulTroubleFlags", 14058}, {"Reserved14060", 14060},
    {"UseRotationGridFlags", 14061}, {"JumpBallWinner", 14063},
    {"Teams", 14064},                {"PlayKindCounts", 14068},
    {"HelpUsageCounts", 14134},      {"PressureUsageCounts", 14164},
    {"DefenseTypeUsageCounts", 14194}, {"CoverageShotCounts", 14224},
    {"FastbreakPoints", 15412},      {"LeadChanges", 15414},
    {"BenchPoints", 15415},          {"BiggestLeads", 15417},
    {"OpponentFieldGoalsAttempted", 15419}, {"OpponentFieldGoalsMade", 15479},
    {"CoachTypeTexts", 15539},       {"OffensivePossessionCounts", 15545},
    {"DefensivePossessionCounts", 15605}, {"OnCourtAssists", 15665},
    {"OffensiveReboundChances", 15725}, {"DefensiveReboundChances", 15785},
    {"PlusMinus", 15845},            {"TeamPossessions", 15965},
    {"OpponentPossessions", 15969},  {"GameMonth", 15973},
    {"TeamGameFGA", 15974},          {"TeamGameFGM", 15976},
    {"TeamGame3PA", 15978},          {"TeamGame3PM", 15980},
    {"TeamGameFTA", 15982},          {"TeamGameFTM", 15984},
    {"TeamGameRebounds", 15986},     {"TeamGameAssists", 15988},
    {"TeamGameTurnovers", 15990},    {"TeamGameSteals", 15992},
    {"TeamGameBlocks", 15994},       {"TeamGameFouls", 15996},
    {"DefenseMatchups", 15998},      {"OffenseCellColumns", 16003},
    {"OffenseCellRows", 16008},      {"TeamRebounds", 16013},
    {"InGameInjuries", 16015},       {"GameMinutesByPosition", 16075},
    {"Reserved16375", 16375},        {"FlagrantFouls", 16555},
    {"ScoringLogMarker", 16615},     {"ScoringLogCount", 16616},
    {"PlayerNames", 16618},          {"TeamAbbreviations", 17518},
    {"ScoringLog", 17524},           {"TeamTechnicals", 19774},
    {"PreferredPositionings", 19776}, {"SafeDefenseFlags", 19836},
    {"Overtime", 19896},             {"StatExtrasMarker", 19897},
    {"SuspensionMarker", 19898},     {"SuspensionGames", 19899},
    {"OffenseShotSpots", 19959},     {"GameType", 19969},
    {"OpeningTipWinner", 19972},     {"OpeningTipMarker", 19973},
    {"ReservedTail", 19974},
};

// Reads a signed two-byte number stored low byte first, as bytes 0x35 0x01 give 53 + 256 = 309.
// The cast to 16 bits restores the sign, so 0xFB 0xFF gives -5 and not 65531. The caller must make
// sure that at + 1 is inside the buffer, because nothing here checks it.
int I16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

// A record with a value of its own in many fields, texts with a Windows-1252 letter among them.
GameBoxRecord Fixture() {
  // Values are placed mostly at the first and last element of an array, so a wrong dimension or
  // index order moves a byte in the golden dump. Changing a value here changes the encoded bytes
  // and so requires a new golden file.
  GameBoxRecord box;
  // One byte per side, so home team 300 does not fit and is 0 here; the two-byte Teams field below
  // carries 300.
  box.ShortTeamNumbers = {12, 0};
  box.FinalScores = {101, 99};
  // The periods add up to the final scores, 25 + 30 + 21 + 25 = 101 and 28 + 22 + 24 + 25 = 99,
  // and the first two give the halftime scores 55 and 50.
  box.PeriodScores[0] = {25, 30, 21, 25};
  box.PeriodScores[1] = {28, 22, 24, 25};
  box.FinalPeriod = 4;
  box.GameClock = 70000;  // beyond two bytes: the field is four
  box.ShotClock = 240;
  box.GameState = "QUARTER-DEFENSE";
  box.GameMode = "L";
  box.ScheduleIndex = 345;
  box.ScheduledGame = "Y";
  box.PromptedSide = 1;
  box.OffenseSide = 2;
  box.DefenseSide = 1;
  box.BallHandlerSlot = 7;
  box.PlayResult = "G3";
  box.PreviousPlayResult = "REB";
  box.PlayingTimes[0][0] = 17280;
  // The last of 2 x 30 four-byte times, ending right before BenchTimes at 339 (99 + 240). The
  // negative value shows that the field is signed.
  box.PlayingTimes[1][29] = -5;
  box.BenchTimes[0][1] = 300;
  box.FatigueTimes[1][0] = 1234;
  box.Lineups[0] = {1, 2, 3, 4, 5};
  box.Lineups[1] = {6, 7, 8, 9, 10};
  box.StartingLineups[1] = {30, 1, 2, 3, 4};
  box.Reserved839 = {0xAB, 0xCD};
  box.GameDay = 5;
  box.SeasonMonth = 3;
  box.GameYear = 2024;
  box.SavedDate = "11-20-2025";
  box.WinLossTexts = {"12-3", "3-12"};
  box.TextLineCount = 2;
  box.TextLines[0] = "Aurora 101, Belmont 99";
  // The dash and the accented letter take several bytes each in UTF-8 but one byte each in
  // Windows-1252, so a writer that copied the bytes unconverted would change the golden dump.
  box.TextLines[1] = "Attendance: 18,200 — José";
  // Index 64 is the last line: 65 lines of 85 characters fill the 5,525 bytes from 883 to 6408.
  box.TextLines[64] = "last line";
  box.Reserved6408[0] = 1;
  // The last of the 220 reserved bytes between 6408 and 6628. Reserved bytes are given values so
  // that a round trip that dropped them would fail.
  box.Reserved6408[219] = 2;
  box.PeriodShootingMarker = 99;
  box.PeriodFieldGoalsAttempted[1][9] = 44;
  box.PeriodFieldGoalsMade[0][0] = 11;
  box.InactiveMarker = 99;
  box.InactiveFlags[1][29] = 1;
  box.VersionMarker = 99;
  box.ProgramVersion = "2025 Edition 12-9-2025";
  box.CoachTypes = {"H", "C"};
  box.InternetGame = 1;
  box.SimToUsed = 1;
  box.SavedDateShort = "11-20-2025";
  box.TeamTurnoverMarker = 99;
  box.TeamTurnovers = {3, 4};
  box.FormatMark = 2018;
  box.PeriodTallyMarker = 99;
  // Indexed by period, then side, then player, all from zero. The 5 x 2 x 30 two-byte values fill
  // the 600 bytes before PeriodPoints, and this is the last of them.
  box.PeriodPlayingTimes[4][1][29] = 32000;
  box.PeriodPoints[0][0][0] = 9;
  box.PlayerIds[0][0] = 1201;
  // Player ids are signed two-byte numbers, so -1 must come back as -1.
  box.PlayerIds[1][29] = -1;
  box.PlayerStats[0][0].Games = 1;
  box.PlayerStats[0][0].Minutes = 29;
  box.PlayerStats[0][0].FieldGoalsMade = 11;
  box.PlayerStats[0][0].Technicals = 2;
  box.PlayerStats[0][0].Flagrant2Fouls = 1;
  box.PlayerStats[0][0].Spare38 = 99;
  // Each stat line takes 64 bytes, 3,840 for the 60 players, and its label starts at byte 42 of
  // the line. The label of the last line therefore starts at 7803 + 59 x 64 + 42 = 11621.
  box.PlayerStats[1][29].Label = "kept label";
  box.ShotCounts[15][1][29] = 3;
  box.ShotCounts[0][0][0] = 120;
  box.InsideCoverages[0][0] = 4;
  box.ThreeDoubleTeams[1][29] = 1;
  box.ScoringRunSide = 2;
  box.ScoringRunPoints = 8;
  // Exactly six characters, one for each byte from 13025 to 13030.
  box.Reserved13025 = {'r', 'e', 's', 'e', 'r', 'v'};
  box.FastBreakPaintMarker = 99;
  box.FastBreakPaintPoints = {6, 8};
  box.ResetSecondChanceMarker = 99;
  box.ResetSecondChancePoints = {5, 2};
  box.NeutralCourtMarker = 99;
  box.NeutralCourt = 1;
  box.InboundSpot = 3;
  box.MoveUpPending = 1;
  box.HalftimeScores = {55, 50};
  box.TickerSequence = 17;
  box.OffensePaces = {6, 0};
  box.TimeoutAfterPossessionFlags = {1, 1};
  box.DefensiveMatchups[1] = {2, 1, 3, 5, 4};
  box.PossessionArrow = 2;
  box.JumpBallPlayers = {5, 10};
  // The last of 4 x 2 x 30 signed two-byte counters, which take 480 bytes.
  box.PlayerGameCounters[3][1][29] = -7;
  box.EjectedFlags[0][3] = 1;
  box.TimesTied = 9;
  box.TimeoutsLeft = {2, 1};
  box.PlayoffGame = "Y";
  box.PlayoffSeries = 3;
  box.PlayoffBracket = 1;
  box.PlayoffRound = 2;
  box.PlayoffGameNumber = 7;
  box.InjuryReturnMonths[0][5] = 6;
  box.InjuryReturnDays[0][5] = 14;
  box.InactiveFlagsCopy[1][29] = 1;
  box.InjuryNotes = "Smith-game";
  box.TechnicalNotes = "Jones";
  box.EjectionNotes = "Brown";
  box.FlagrantFoulNotes = "Green";
  box.Reserved14051 = 0x51;
  box.TeamFouls = {4, 5};
  box.AutoSubTiredFlags = {1, 0};
  box.AutoSubFoulTroubleFlags = {0, 1};
  box.UseRotationGridFlags = {1, 1};
  box.JumpBallWinner = 2;
  box.Teams = {12, 300};
  box.PlayKindCounts[0][0] = 77;  // side 0: nobody's, kept as it came
  box.PlayKindCounts[10][2] = 12;
  box.HelpUsageCounts[4][1] = 30;
  box.PressureUsageCounts[0][2] = 40;
  box.DefenseTypeUsageCounts[4][1] = 2;
  // The highest index in all four dimensions: 6 x 11 x 3 x 3 two-byte counts make the 1,188 bytes
  // from 14224 to 15412.
  box.CoverageShotCounts[5][10][2][2] = 19;
  box.CoverageShotCounts[0][0][0][1] = 1;
  box.FastbreakPoints = {14, 9};
  box.LeadChanges = 11;
  box.BenchPoints = {30, 41};
  box.BiggestLeads = {12, 7};
  box.OpponentFieldGoalsAttempted[0][0] = 15;
  box.OpponentFieldGoalsMade[1][29] = 6;
  // Each text is a two-byte count and its characters. One character per side makes six bytes,
  // which is what the offsets from 15545 on in kLayout assume; an empty text here would move them.
  box.CoachTypeTexts = {"H", "C"};
  box.OffensivePossessionCounts[0][0] = 71;
  box.DefensiveReboundChances[1][29] = 33;
  box.PlusMinus[0][0] = -12;
  box.PlusMinus[1][29] = 15;
  box.TeamPossessions = {98, 97};
  box.OpponentPossessions = {97, 98};
  box.GameMonth = 11;
  box.TeamGameFGA = {88, 85};
  box.TeamGameFouls = {20, 22};
  box.DefenseMatchups = {1, 2, 3, 4, 5};
  box.OffenseCellColumns = {3, 1, 5, 0, 6};
  box.OffenseCellRows = {1, 2, 3, 4, 5};
  box.TeamRebounds = {8, 6};
  box.InGameInjuries[1][0] = 3;
  box.GameMinutesByPosition[4][1][29] = 12;
  box.Reserved16375[179] = 0x75;
  box.FlagrantFouls[0][1] = 1;
  box.ScoringLogMarker = 99;
  box.ScoringLogCount = 2;
  box.PlayerNames[0][0] = "Okonkwo-Smithers";  // cut to 15 on file
  // Five characters but seven UTF-8 bytes. On file it is five bytes and ten blanks, so the 15 of
  // the name field counts characters, not UTF-8 bytes.
  box.PlayerNames[1][29] = "Núñez";
  box.TeamAbbreviations = {"AUR", "BEL"};
  // An entry takes nine bytes: five single bytes, the two-byte clock (7140 here), a letter and a
  // last byte. The 250 entries fill 2,250 bytes, and index 249 below is the last.
  box.ScoringLog[0] = {3, 1, 2, 0, 1, 7140, "L", 2};
  box.ScoringLog[249] = {9, 2, 101, 99, 4, 5, "R", 31};
  box.TeamTechnicals = {1, 0};
  box.PreferredPositionings[0][0] = 3;
  box.SafeDefenseFlags[1][29] = 1;
  box.Overtime = 0;
  box.StatExtrasMarker = 99;
  box.SuspensionMarker = 99;
  box.SuspensionGames[0][9] = 2;
  box.OffenseShotSpots = {101, 208, 309, 0, 104};
  box.GameType = "P";
  box.OpeningTipWinner = 2;
  box.OpeningTipMarker = 99;
  // The last byte of the record, at 19974 + 24 = 19998. Byte 19999 of the slot belongs to no field
  // and stays zero.
  box.ReservedTail[24] = 0xEE;
  return box;
}

// The bytes of a file as rows of 32 in hexadecimal; a row equal to the one before is a "*".
std::string HexDump(const std::vector<std::uint8_t>& bytes) {
  // previous starts empty and so differs from any row, which means that the first row is always
  // written out and a star always has a row before it to repeat.
  std::string out, previous;
  bool starred = false;
  for (std::size_t at = 0; at < bytes.size(); at += 32) {
    std::string row;
    char hex[4];
    for (std::size_t i = at; i < at + 32 && i < bytes.size(); ++i) {
      std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
      row += hex;
    }
    if (row == previous && at + 32 < bytes.size()) {
      if (!starred) out += "*\n";
      starred = true;
      continue;
    }
    starred = false;
    previous = row;
    char offset[32];
    std::snprintf(offset, sizeof offset, "%05zu ", at);
    out += offset + row + "\n";
  }
  // The closing line is the size alone. It has no space in it, which is how FromHexDump tells it
  // from a row.
  return out + std::to_string(bytes.size()) + "\n";
}

// The reverse of HexDump. A star is only remembered when it is met, since the number of rows it
// stands for is known once the offset of the next written row has been read.
std::vector<std::uint8_t> FromHexDump(const std::string& dump) {
  std::vector<std::uint8_t> bytes;
  std::string last;
  std::size_t start = 0;
  bool repeat = false;
  while (start < dump.size()) {
    std::size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    const std::string line = dump.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    if (line == "*") {
      repeat = true;
      continue;
    }
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) break;  // the closing size line
    // Offsets are decimal with leading zeros; stoul reads base ten by default, so 00064 is 64 and
    // not octal.
    const std::size_t at = std::stoul(line.substr(0, space));
    // Repeats the last written row until the buffer reaches this row's offset. With 32 bytes read,
    // a star and then offset 96, the row is added twice, for 32 and 64, before the row at 96
    // itself.
    if (repeat)
      while (bytes.size() < at)
        for (std::size_t i = 0; i < last.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoul(last.substr(i, 2), nullptr, 16)));
    repeat = false;
    last = line.substr(space + 1);
    for (std::size_t i = 0; i < last.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoul(last.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The included text has to be a string expression, as it becomes the initializer of this constant.
// It holds the dump in exactly the form HexDump writes, closing size line included.
const std::string kGolden =
#include "GameBoxGolden.inc"
    ;

}  // namespace

TEST(GameBoxRecord, EveryFieldAtItsOffset) {
  const FieldLayout layout = LayoutOf<GameBoxRecord>();
  std::size_t listed = 0;
  for (const FieldAt& f : kLayout) {
    EXPECT_EQ(layout.Offset(f.name), f.offset) << f.name;
    ++listed;
  }
  // No field of the record is missing from the table above.
  std::size_t topLevel = 0;
  // Offsets also lists the fields inside nested records under dotted names such as
  // PlayerStats.Label; these are left out because the table has top-level fields only. The loop
  // above catches wrong offsets, and the equal counts catch a field added to the record but not to
  // the table.
  for (const auto& [name, at] : layout.Offsets())
    if (name.find('.') == std::string::npos) ++topLevel;
  EXPECT_EQ(topLevel, listed);
  // One byte less than the 20,000-byte slot, with one character in each counted text.
  EXPECT_EQ(layout.Size(), 19999u);
  EXPECT_EQ(layout.Offset("PlayerStats.Label"), 7803 + 42);
  // Offsets of nested fields are those in the first element of the array.
  EXPECT_EQ(layout.Offset("ScoringLog.Clock"), 17524 + 5);
  EXPECT_EQ(layout.Offset("ScoringLog.ShotKind"), 17524 + 7);
}

// The golden file is the fixture's 20,000 bytes; it is decoded and written again unchanged.
TEST(GameBoxRecord, GoldenFile) {
  const std::vector<std::uint8_t> bytes = EncodeGameBox(Fixture());
  ASSERT_EQ(bytes.size(), 20000u);
  // With the variable set to a path, the current dump is written there. This comes before the
  // comparison, so a new golden file can be made by a run in which that comparison fails.
  if (const char* out = std::getenv("ZO_WRITE_GOLDEN")) std::ofstream(out) << HexDump(bytes);
  EXPECT_EQ(HexDump(bytes), kGolden);

  // Decoding starts from the stored text and not from the bytes just encoded, so the reader is
  // checked against the golden file on its own.
  const std::vector<std::uint8_t> golden = FromHexDump(kGolden);
  ASSERT_EQ(golden.size(), 20000u);
  const GameBoxRecord back = DecodeGameBox(golden.data(), golden.size());
  EXPECT_EQ(EncodeGameBox(back), golden);
  EXPECT_EQ(back.PlayerNames[0][0], "Okonkwo-Smither");
  EXPECT_EQ(back.PlayerNames[1][29], "Núñez          ");
  EXPECT_EQ(back.GameClock, 70000);
  EXPECT_EQ(back.Teams[1], 300);
  EXPECT_EQ(back.PlayerStats[1][29].Label.substr(0, 10), "kept label");
  EXPECT_EQ(back.ScoringLog[249].Clock, 5);
  EXPECT_EQ(back.GameType, "P");
  EXPECT_EQ(golden[19999], 0);
}

// The counted texts: a count, then the characters; every field after a text moves with it.
TEST(GameBoxRecord, CountedTextsMoveTheFieldsAfterThem) {
  struct Case {
    std::string visitorCoach, homeCoach, gameType;
    // Both shifts are measured from the offsets in kLayout, and the second includes the first.
    // With "H", "" and "" the missing home character gives -1, and the missing game type makes it
    // -2.
    int shiftAfterCoaches, shiftAfterGameType;
  };
  const Case cases[] = {
      {"H", "C", "R", 0, 0},
      {"", "C", "R", -1, -1},    // an empty coach text
      {"H", "", "", -1, -2},
      {"", "", "", -2, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visitorCoach + "/" + c.homeCoach + "/" + c.gameType);
    GameBoxRecord box;
    box.CoachTypeTexts = {c.visitorCoach, c.homeCoach};
    box.GameType = c.gameType;
    box.OffensivePossessionCounts[0][0] = 71;
    box.OffenseShotSpots[4] = 309;
    box.OpeningTipWinner = 2;
    box.OpeningTipMarker = 99;
    const std::vector<std::uint8_t> bytes = EncodeGameBox(box);
    ASSERT_EQ(bytes.size(), 20000u);

    EXPECT_EQ(bytes[15539], c.visitorCoach.size());
    EXPECT_EQ(bytes[15540], 0);
    if (!c.visitorCoach.empty()) {
      EXPECT_EQ(bytes[15541], c.visitorCoach[0]);
    }
    // The home text's count starts after the visitor's two count bytes and its characters, at
    // 15542 for "H" and 15541 for an empty text.
    const std::size_t home = 15541 + c.visitorCoach.size();
    EXPECT_EQ(bytes[home], c.homeCoach.size());
    if (!c.homeCoach.empty()) {
      EXPECT_EQ(bytes[home + 2], c.homeCoach[0]);
    }
    EXPECT_EQ(bytes[static_cast<std::size_t>(15545 + c.shiftAfterCoaches)], 71);
    // The fifth of five two-byte spots, hence + 8. The value 309 needs both bytes, so a shift by
    // one byte cannot go unnoticed.
    EXPECT_EQ(I16At(bytes, static_cast<std::size_t>(19959 + 8 + c.shiftAfterCoaches)), 309);
    const auto gameType = static_cast<std::size_t>(19969 + c.shiftAfterCoaches);
    EXPECT_EQ(bytes[gameType], c.gameType.size());
    if (!c.gameType.empty()) {
      EXPECT_EQ(bytes[gameType + 2], c.gameType[0]);
    }
    EXPECT_EQ(bytes[static_cast<std::size_t>(19972 + c.shiftAfterGameType)], 2);
    EXPECT_EQ(bytes[static_cast<std::size_t>(19973 + c.shiftAfterGameType)], 99);

    // A reader walks the counts and finds every field again.
    const GameBoxRecord back = DecodeGameBox(bytes.data(), bytes.size());
    EXPECT_EQ(back.CoachTypeTexts[0], c.visitorCoach);
    EXPECT_EQ(back.CoachTypeTexts[1], c.homeCoach);
    EXPECT_EQ(back.GameType, c.gameType);
    EXPECT_EQ(back.OffensivePossessionCounts[0][0], 71);
    EXPECT_EQ(back.OffenseShotSpots[4], 309);
    EXPECT_EQ(back.OpeningTipWinner, 2);
    EXPECT_EQ(back.OpeningTipMarker, 99);
  }
}

// Another writer's longer texts are read by their counts; this writer stores one character.
TEST(GameBoxRecord, LongerTextsAreReadByTheirCountsAndWrittenAsOneCharacter) {
  GameBoxRecord box;
  box.OffensivePossessionCounts[0][0] = 71;
  box.OpeningTipMarker = 99;
  std::vector<std::uint8_t> bytes = EncodeGameBox(box);
  // "Cu" for the visitor: one more character moves the rest one byte on.
  bytes[15539] = 2;
  // The default visitor text is one character at 15541, so the new letter goes right after it, and
  // the count set above now covers both.
  bytes.insert(bytes.begin() + 15542, 'u');
  // The insertion made 20,001 bytes. The one dropped here is the unused zero at the end, so the
  // record's 19,999 bytes, now 20,000, still fit whole.
  bytes.resize(20000);
  const GameBoxRecord back = DecodeGameBox(bytes.data(), bytes.size());
  EXPECT_EQ(back.CoachTypeTexts[0], "Cu");
  EXPECT_EQ(back.OffensivePossessionCounts[0][0], 71);
  EXPECT_EQ(back.OpeningTipMarker, 99);

  GameBoxRecord wide;
  wide.CoachTypeTexts = {"Human", "Computer"};
  wide.GameType = "Regular";
  wide.OpeningTipMarker = 99;
  const std::vector<std::uint8_t> written = EncodeGameBox(wide);
  ASSERT_EQ(written.size(), 20000u);
  EXPECT_EQ(written[15541], 'H');
  // 15539 plus two count bytes and "H" is 15542, and the home text's own count puts its letter at
  // 15544. The cut texts thus leave later fields at their kLayout offsets.
  EXPECT_EQ(written[15544], 'C');
  EXPECT_EQ(written[19971], 'R');
  EXPECT_EQ(written[19973], 99);
}

// The slot is the record layer's own field-by-field bytes, zeros after them: written into a
// buffer that held other bytes, with texts of other code-page letters and counted texts cut to
// one character.
TEST(GameBoxRecord, TheSlotIsTheRecordsFieldsThenZeros) {
  GameBoxRecord wide = Fixture();
  wide.CoachTypeTexts = {"Human", "é"};
  wide.GameType = "Regular";
  // Fifteen characters, the full width of a name. The euro sign is a single byte, 0x80, in
  // Windows-1252, although its Unicode number is far above 255.
  wide.PlayerNames[0][3] = "Ærøskøbing€    ";
  GameBoxRecord empty = Fixture();
  empty.CoachTypeTexts = {"", ""};
  empty.GameType = "";
  for (const GameBoxRecord* box : {&wide, &empty}) {
    GameBoxRecord cut = *box;
    for (std::string& text : cut.CoachTypeTexts) text = Left(text, 1);
    cut.GameType = Left(cut.GameType, 1);
    std::vector<std::uint8_t> expected = EncodeRecord(cut);
    ASSERT_LT(expected.size(), 20000u);
    // The zeros added depend on the texts: one byte for the wide record, and four for the empty
    // one, whose three missing characters leave 19,996 bytes.
    expected.resize(20000, 0);
    EXPECT_EQ(EncodeGameBox(*box), expected);
    // Filled with a non-zero byte so that any byte the encoder left unwritten, the tail after the
    // last field included, would differ from expected.
    std::vector<std::uint8_t> slot(20000, 0xAA);
    EncodeGameBoxInto(*box, slot.data());
    EXPECT_EQ(slot, expected);
  }
}

// A short slot reads as zeros and blanks past its end; a damaged count cannot reach past the slot.
TEST(GameBoxRecord, ShortAndDamagedRecordsReadAsZeros) {
  const std::vector<std::uint8_t> full = EncodeGameBox(Fixture());
  // The cut falls between ThreeDoubleTeams at 12963 and ScoringRunSide at 13023. Scores and player
  // ids lie before it and keep their values; the fields checked from TeamRebounds on lie after it.
  const GameBoxRecord cut = DecodeGameBox(full.data(), 13000);
  EXPECT_EQ(cut.FinalScores[0], 101);
  EXPECT_EQ(cut.PlayerIds[0][0], 1201);
  EXPECT_EQ(cut.TeamRebounds[0], 0);
  EXPECT_EQ(cut.Teams[1], 0);
  EXPECT_EQ(cut.ScoringLogMarker, 0);
  EXPECT_EQ(cut.CoachTypeTexts[0], "");
  EXPECT_EQ(cut.OpeningTipMarker, 0);

  // A null pointer with length zero is accepted: numbers come back as 0, and fixed-width text as
  // blanks of its full width, 20 for GameState.
  const GameBoxRecord none = DecodeGameBox(nullptr, 0);
  EXPECT_EQ(none.OffenseSide, 0);
  EXPECT_EQ(none.GameState, std::string(20, ' '));

  // The count is unsigned: 32768 characters reach past the slot, and what follows reads as zeros.
  std::vector<std::uint8_t> damaged = full;
  // Low byte first, 0x00 and 0x80 make 0x8000, which is 32768 unsigned but would be -32768 if read
  // as signed.
  damaged[15539] = 0x00;
  damaged[15540] = 0x80;
  const GameBoxRecord back = DecodeGameBox(damaged.data(), damaged.size());
  // The text keeps the length its count claims, although only 4,459 bytes of the slot are left
  // from 15541 on.
  EXPECT_EQ(Len(back.CoachTypeTexts[0]), 32768u);
  EXPECT_EQ(back.CoachTypeTexts[1], "");
  EXPECT_EQ(back.OffensivePossessionCounts[0][0], 0);
  EXPECT_EQ(back.OpeningTipMarker, 0);
  // The slot still holds an 8 at 16013, but the reader is already past the slot's end after the
  // long text, so this field reads as zero too.
  EXPECT_EQ(back.TeamRebounds[0], 0);
}
