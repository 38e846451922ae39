#pragma once
// The stored picture of one game: score, clocks and state, every player's and both teams'
// statistics, both coaches' strategy, the scoring log and the box score's text. One record
// serves the box file of a finished league game ("BOX" n ".BOX"), the box file of a saved game
// in progress (".HAL"), the scratch box files ("TempBox", "Temp.box") and the exported games
// file (".ZOX", record k = k-th game); every one of them is a file of 20,000-byte slots.
//
// Arrays are 0-based in memory: side 1 (visitor) is [0], side 2 (home) [1]; roster slot k is
// [k - 1], court position p [p - 1], period p [p - 1]. The first index lies slowest on file.
//
// Three texts are stored with a two-byte character count in front (`CoachTypeTexts` and
// `GameType`); every field after one of them moves with its length, so a reader walks the
// counts. The writer stores one character in each, which puts the record's data in bytes
// 0..19998 and leaves the last byte of the slot 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "data/RecordFile.h"
#include "data/StatLine.h"

namespace zo {

// One basket of the scoring log, 9 bytes on file.
struct ScoringEventRecord {
  std::uint8_t Scorer = 0;  // roster slot
  std::uint8_t Side = 0;
  std::uint8_t VisitorScore = 0;  // the sides' points after the basket
  std::uint8_t HomeScore = 0;
  std::uint8_t Period = 0;
  std::int16_t Clock = 0;  // tenths of a second left in the period
  std::string ShotKind;    // one letter ("R" a tip-in)
  std::uint8_t Points = 0;  // the scorer's points in the game after the basket

  template <class IO>
  void Fields(IO& io) {
    io("Scorer", Scorer);
    io("Side", Side);
    io("VisitorScore", VisitorScore);
    io("HomeScore", HomeScore);
    io("Period", Period);
    io("Clock", Clock);
    io.text("ShotKind", ShotKind, 1);
    io("Points", Points);
  }
};

struct GameBoxRecord {
  static constexpr std::size_t kFileLength = 20000;
  static constexpr int kSides = 2;
  static constexpr int kSlots = 30;
  static constexpr int kPositions = 5;
  static constexpr int kPeriodSlots = 10;  // period scores and shooting
  static constexpr int kTallyPeriods = 5;  // period tallies; 5 takes every overtime
  static constexpr int kTextLines = 65;
  static constexpr std::size_t kTextLineWidth = 85;
  static constexpr int kScoringLogEntries = 250;
  static constexpr int kShotKinds = 16;
  // Every marker the writer sets, and the format mark of its records.
  static constexpr std::uint8_t kMarker = 99;
  static constexpr std::int16_t kFormatMark = 2018;

  template <class T, int N>
  using PerSide = std::array<std::array<T, N>, kSides>;
  using SlotBytes = PerSide<std::uint8_t, kSlots>;
  using SideBytes = std::array<std::uint8_t, kSides>;

  SideBytes ShortTeamNumbers{};  // the team number when below 255, else 0
  SideBytes FinalScores{};
  PerSide<std::uint8_t, kPeriodSlots> PeriodScores{};
  std::uint8_t FinalPeriod = 0;
  std::int32_t GameClock = 0;
  std::int16_t ShotClock = 0;
  std::string GameState;  // 20
  std::string GameMode;   // 1: "L" league, "E" exhibition
  std::int16_t ScheduleIndex = 0;
  std::string ScheduledGame;  // 1: "Y" a game of the league schedule
  std::uint8_t PromptedSide = 0;
  std::uint8_t OffenseSide = 0;
  std::uint8_t DefenseSide = 0;
  std::uint8_t BallHandlerSlot = 0;
  std::string PlayResult;          // 20
  std::string PreviousPlayResult;  // 20
  PerSide<std::int32_t, kSlots> PlayingTimes{};  // tenths of a second
  PerSide<std::int32_t, kSlots> BenchTimes{};
  PerSide<std::int32_t, kSlots> FatigueTimes{};
  PerSide<std::uint8_t, kPositions> Lineups{};  // roster slot at each court position
  PerSide<std::uint8_t, kPositions> StartingLineups{};
  SideBytes Reserved839{};
  std::uint8_t GameDay = 0;
  std::uint8_t SeasonMonth = 0;  // 1 September .. 12 August
  std::int16_t GameYear = 0;
  std::uint8_t Reserved845 = 0;
  std::string SavedDate;                    // 20: "MM-DD-YYYY" when written
  std::array<std::string, kSides> WinLossTexts{};  // 8 each: wins "-" losses after the game
  std::uint8_t TextLineCount = 0;
  std::array<std::string, kTextLines> TextLines{};  // 85 each
  std::array<std::uint8_t, 220> Reserved6408{};
  std::uint8_t PeriodShootingMarker = 0;
  PerSide<std::uint8_t, kPeriodSlots> PeriodFieldGoalsAttempted{};
  PerSide<std::uint8_t, kPeriodSlots> PeriodFieldGoalsMade{};
  std::uint8_t Reserved6669 = 0;
  std::uint8_t InactiveMarker = 0;
  SlotBytes InactiveFlags{};
  std::uint8_t VersionMarker = 0;
  std::string ProgramVersion;  // 25
  std::array<std::string, kSides> CoachTypes{};  // 1 each: "H" or "C"
  std::uint8_t InternetGame = 0;
  std::uint8_t SimToUsed = 0;
  std::uint8_t QuickPlayMode = 0;
  std::string SavedDateShort;  // 15
  std::uint8_t TeamTurnoverMarker = 0;
  SideBytes TeamTurnovers{};
  std::int16_t FormatMark = 0;
  std::uint8_t PeriodTallyMarker = 0;
  std::array<PerSide<std::int16_t, kSlots>, kTallyPeriods> PeriodPlayingTimes{};  // [period][side][slot]
  std::array<SlotBytes, kTallyPeriods> PeriodPoints{};
  PerSide<std::int16_t, kSlots> PlayerIds{};  // player record numbers, 0 = empty slot
  std::array<std::array<StatLine, kSlots>, kSides> PlayerStats{};
  std::array<SlotBytes, kShotKinds> ShotCounts{};  // [kind][side][slot]: kinds 0..7 tried, 8..15 made
  std::array<std::uint8_t, 60> Reserved12603{};
  SlotBytes InsideCoverages{};
  SlotBytes OutsideCoverages{};
  SlotBytes ThreeCoverages{};
  SlotBytes InsideDoubleTeams{};
  SlotBytes OutsideDoubleTeams{};
  SlotBytes ThreeDoubleTeams{};
  std::uint8_t ScoringRunSide = 0;
  std::uint8_t ScoringRunPoints = 0;
  std::array<std::uint8_t, 6> Reserved13025{};
  std::uint8_t FastBreakPaintMarker = 0;
  SideBytes FastBreakPaintPoints{};
  std::uint8_t ResetSecondChanceMarker = 0;
  SideBytes ResetSecondChancePoints{};
  std::uint8_t NeutralCourtMarker = 0;
  std::uint8_t NeutralCourt = 0;
  std::uint8_t InboundSpot = 0;
  std::uint8_t MoveUpPending = 0;
  SideBytes HalftimeScores{};
  std::uint8_t TickerSequence = 0;
  SideBytes OffensePaces{};
  SideBytes DefenseTypes{};
  SideBytes InsidePlayerCounts{};
  SideBytes HelpDefenses{};
  SideBytes DefensePressures{};
  SideBytes OffenseCrashBoards{};
  SideBytes DefenseCrashBoards{};
  SideBytes LastShotFlags{};
  SideBytes QuickShotFlags{};
  SideBytes StealFoulFlags{};
  SideBytes NoFoulsFlags{};
  SideBytes TimeoutAfterScoreFlags{};
  SideBytes TimeoutAfterPossessionFlags{};
  PerSide<std::uint8_t, kPositions> DefensiveMatchups{};
  std::uint8_t PossessionArrow = 0;
  SideBytes JumpBallPlayers{};
  std::array<PerSide<std::int16_t, kSlots>, 4> PlayerGameCounters{};  // [counter][side][slot]
  SlotBytes EjectedFlags{};
  std::uint8_t TimesTied = 0;
  SideBytes TimeoutsLeft{};
  std::string PlayoffGame;  // 1: "Y"/"N"
  std::uint8_t PlayoffSeries = 0;
  std::uint8_t PlayoffBracket = 0;
  std::uint8_t PlayoffRound = 0;
  std::uint8_t PlayoffGameNumber = 0;
  SlotBytes InjuryReturnMonths{};
  SlotBytes InjuryReturnDays{};
  SlotBytes InactiveFlagsCopy{};
  std::string InjuryNotes;        // 60
  std::string TechnicalNotes;     // 60
  std::string EjectionNotes;      // 60
  std::string FlagrantFoulNotes;  // 60
  std::uint8_t Reserved14051 = 0;
  SideBytes TeamFouls{};
  std::uint8_t Reserved14054 = 0;
  SideBytes AutoSubTiredFlags{};
  std::uint8_t Reserved14057 = 0;
  SideBytes AutoSubFoulTroubleFlags{};
  std::uint8_t Reserved14060 = 0;
  SideBytes UseRotationGridFlags{};
  std::uint8_t JumpBallWinner = 0;
  std::array<std::int16_t, kSides> Teams{};
  // [kind or setting][side 0..2]; the side-0 elements belong to no side and keep their bytes.
  std::array<std::array<std::int16_t, 3>, 11> PlayKindCounts{};
  std::array<std::array<std::int16_t, 3>, 5> HelpUsageCounts{};
  std::array<std::array<std::int16_t, 3>, 5> PressureUsageCounts{};
  std::array<std::array<std::int16_t, 3>, 5> DefenseTypeUsageCounts{};
  // [coverage 1..6][shooter's rating 0..10][shot type 1..3][defending side 0..2]
  std::array<std::array<std::array<std::array<std::int16_t, 3>, 3>, 11>, 6> CoverageShotCounts{};
  SideBytes FastbreakPoints{};
  std::uint8_t LeadChanges = 0;
  SideBytes BenchPoints{};
  SideBytes BiggestLeads{};
  SlotBytes OpponentFieldGoalsAttempted{};
  SlotBytes OpponentFieldGoalsMade{};
  std::array<std::string, kSides> CoachTypeTexts{"C", "C"};  // counted texts
  SlotBytes OffensivePossessionCounts{};
  SlotBytes DefensivePossessionCounts{};
  SlotBytes OnCourtAssists{};
  SlotBytes OffensiveReboundChances{};
  SlotBytes DefensiveReboundChances{};
  PerSide<std::int16_t, kSlots> PlusMinus{};
  std::array<std::int16_t, kSides> TeamPossessions{};
  std::array<std::int16_t, kSides> OpponentPossessions{};
  std::uint8_t GameMonth = 0;  // calendar month
  SideBytes TeamGameFGA{};
  SideBytes TeamGameFGM{};
  SideBytes TeamGame3PA{};
  SideBytes TeamGame3PM{};
  SideBytes TeamGameFTA{};
  SideBytes TeamGameFTM{};
  SideBytes TeamGameRebounds{};
  SideBytes TeamGameAssists{};
  SideBytes TeamGameTurnovers{};
  SideBytes TeamGameSteals{};
  SideBytes TeamGameBlocks{};
  SideBytes TeamGameFouls{};
  std::array<std::uint8_t, kPositions> DefenseMatchups{};  // the defending side's, this possession
  std::array<std::uint8_t, kPositions> OffenseCellColumns{};
  std::array<std::uint8_t, kPositions> OffenseCellRows{};
  SideBytes TeamRebounds{};
  SlotBytes InGameInjuries{};
  std::array<SlotBytes, kPositions> GameMinutesByPosition{};  // [position][side][slot]
  std::array<std::uint8_t, 180> Reserved16375{};
  SlotBytes FlagrantFouls{};
  std::uint8_t ScoringLogMarker = 0;
  std::int16_t ScoringLogCount = 0;
  std::array<std::array<std::string, kSlots>, kSides> PlayerNames{};  // 15 each
  std::array<std::string, kSides> TeamAbbreviations{};               // 3 each
  std::array<ScoringEventRecord, kScoringLogEntries> ScoringLog{};
  SideBytes TeamTechnicals{};
  SlotBytes PreferredPositionings{};
  SlotBytes SafeDefenseFlags{};
  std::uint8_t Overtime = 0;
  std::uint8_t StatExtrasMarker = 0;
  std::uint8_t SuspensionMarker = 0;
  SlotBytes SuspensionGames{};
  std::array<std::int16_t, kPositions> OffenseShotSpots{};
  std::string GameType = "R";  // counted text
  std::uint8_t OpeningTipWinner = 0;
  std::uint8_t OpeningTipMarker = 0;
  std::array<std::uint8_t, 25> ReservedTail{};

  template <class IO>
  void Fields(IO& io) {
    io("ShortTeamNumbers", ShortTeamNumbers);
    io("FinalScores", FinalScores);
    io("PeriodScores", PeriodScores);
    io("FinalPeriod", FinalPeriod);
    io("GameClock", GameClock);
    io("ShotClock", ShotClock);
    io.text("GameState", GameState, 20);
    io.text("GameMode", GameMode, 1);
    io("ScheduleIndex", ScheduleIndex);
    io.text("ScheduledGame", ScheduledGame, 1);
    io("PromptedSide", PromptedSide);
    io("OffenseSide", OffenseSide);
    io("DefenseSide", DefenseSide);
    io("BallHandlerSlot", BallHandlerSlot);
    io.text("PlayResult", PlayResult, 20);
    io.text("PreviousPlayResult", PreviousPlayResult, 20);
    io("PlayingTimes", PlayingTimes);
    io("BenchTimes", BenchTimes);
    io("FatigueTimes", FatigueTimes);
    io("Lineups", Lineups);
    io("StartingLineups", StartingLineups);
    io("Reserved839", Reserved839);
    io("GameDay", GameDay);
    io("SeasonMonth", SeasonMonth);
    io("GameYear", GameYear);
    io("Reserved845", Reserved845);
    io.text("SavedDate", SavedDate, 20);
    io.text("WinLossTexts", WinLossTexts, 8);
    io("TextLineCount", TextLineCount);
    io.text("TextLines", TextLines, kTextLineWidth);
    io("Reserved6408", Reserved6408);
    io("PeriodShootingMarker", PeriodShootingMarker);
    io("PeriodFieldGoalsAttempted", PeriodFieldGoalsAttempted);
    io("PeriodFieldGoalsMade", PeriodFieldGoalsMade);
    io("Reserved6669", Reserved6669);
    io("InactiveMarker", InactiveMarker);
    io("InactiveFlags", InactiveFlags);
    io("VersionMarker", VersionMarker);
    io.text("ProgramVersion", ProgramVersion, 25);
    io.text("CoachTypes", CoachTypes, 1);
    io("InternetGame", InternetGame);
    io("SimToUsed", SimToUsed);
    io("QuickPlayMode", QuickPlayMode);
    io.text("SavedDateShort", SavedDateShort, 15);
    io("TeamTurnoverMarker", TeamTurnoverMarker);
    io("TeamTurnovers", TeamTurnovers);
    io("FormatMark", FormatMark);
    io("PeriodTallyMarker", PeriodTallyMarker);
    io("PeriodPlayingTimes", PeriodPlayingTimes);
    io("PeriodPoints", PeriodPoints);
    io("PlayerIds", PlayerIds);
    io("PlayerStats", PlayerStats);
    io("ShotCounts", ShotCounts);
    io("Reserved12603", Reserved12603);
    io("InsideCoverages", InsideCoverages);
    io("OutsideCoverages", OutsideCoverages);
    io("ThreeCoverages", ThreeCoverages);
    io("InsideDoubleTeams", InsideDoubleTeams);
    io("OutsideDoubleTeams", OutsideDoubleTeams);
    io("ThreeDoubleTeams", ThreeDoubleTeams);
    io("ScoringRunSide", ScoringRunSide);
    io("ScoringRunPoints", ScoringRunPoints);
    io("Reserved13025", Reserved13025);
    io("FastBreakPaintMarker", FastBreakPaintMarker);
    io("FastBreakPaintPoints", FastBreakPaintPoints);
    io("ResetSecondChanceMarker", ResetSecondChanceMarker);
    io("ResetSecondChancePoints", ResetSecondChancePoints);
    io("NeutralCourtMarker", NeutralCourtMarker);
    io("NeutralCourt", NeutralCourt);
    io("InboundSpot", InboundSpot);
    io("MoveUpPending", MoveUpPending);
    io("HalftimeScores", HalftimeScores);
    io("TickerSequence", TickerSequence);
    io("OffensePaces", OffensePaces);
    io("DefenseTypes", DefenseTypes);
    io("InsidePlayerCounts", InsidePlayerCounts);
    io("HelpDefenses", HelpDefenses);
    io("DefensePressures", DefensePressures);
    io("OffenseCrashBoards", OffenseCrashBoards);
    io("DefenseCrashBoards", DefenseCrashBoards);
    io("LastShotFlags", LastShotFlags);
    io("QuickShotFlags", QuickShotFlags);
    io("StealFoulFlags", StealFoulFlags);
    io("NoFoulsFlags", NoFoulsFlags);
    io("TimeoutAfterScoreFlags", TimeoutAfterScoreFlags);
    io("TimeoutAfterPossessionFlags", TimeoutAfterPossessionFlags);
    io("DefensiveMatchups", DefensiveMatchups);
    io("PossessionArrow", PossessionArrow);
    io("JumpBallPlayers", JumpBallPlayers);
    io("PlayerGameCounters", PlayerGameCounters);
    io("EjectedFlags", EjectedFlags);
    io("TimesTied", TimesTied);
    io("TimeoutsLeft", TimeoutsLeft);
    io.text("PlayoffGame", PlayoffGame, 1);
    io("PlayoffSeries", PlayoffSeries);
    io("PlayoffBracket", PlayoffBracket);
    io("PlayoffRound", PlayoffRound);
    io("PlayoffGameNumber", PlayoffGameNumber);
    io("InjuryReturnMonths", InjuryReturnMonths);
    io("InjuryReturnDays", InjuryReturnDays);
    io("InactiveFlagsCopy", InactiveFlagsCopy);
    io.text("InjuryNotes", InjuryNotes, 60);
    io.text("TechnicalNotes", TechnicalNotes, 60);
    io.text("EjectionNotes", EjectionNotes, 60);
    io.text("FlagrantFoulNotes", FlagrantFoulNotes, 60);
    io("Reserved14051", Reserved14051);
    io("TeamFouls", TeamFouls);
    io("Reserved14054", Reserved14054);
    io("AutoSubTiredFlags", AutoSubTiredFlags);
    io("Reserved14057", Reserved14057);
    io("AutoSubFoulTroubleFlags", AutoSubFoulTroubleFlags);
    io("Reserved14060", Reserved14060);
    io("UseRotationGridFlags", UseRotationGridFlags);
    io("JumpBallWinner", JumpBallWinner);
    io("Teams", Teams);
    io("PlayKindCounts", PlayKindCounts);
    io("HelpUsageCounts", HelpUsageCounts);
    io("PressureUsageCounts", PressureUsageCounts);
    io("DefenseTypeUsageCounts", DefenseTypeUsageCounts);
    io("CoverageShotCounts", CoverageShotCounts);
    io("FastbreakPoints", FastbreakPoints);
    io("LeadChanges", LeadChanges);
    io("BenchPoints", BenchPoints);
    io("BiggestLeads", BiggestLeads);
    io("OpponentFieldGoalsAttempted", OpponentFieldGoalsAttempted);
    io("OpponentFieldGoalsMade", OpponentFieldGoalsMade);
    for (std::string& text : CoachTypeTexts) CountedText(io, "CoachTypeTexts", text);
    io("OffensivePossessionCounts", OffensivePossessionCounts);
    io("DefensivePossessionCounts", DefensivePossessionCounts);
    io("OnCourtAssists", OnCourtAssists);
    io("OffensiveReboundChances", OffensiveReboundChances);
    io("DefensiveReboundChances", DefensiveReboundChances);
    io("PlusMinus", PlusMinus);
    io("TeamPossessions", TeamPossessions);
    io("OpponentPossessions", OpponentPossessions);
    io("GameMonth", GameMonth);
    io("TeamGameFGA", TeamGameFGA);
    io("TeamGameFGM", TeamGameFGM);
    io("TeamGame3PA", TeamGame3PA);
    io("TeamGame3PM", TeamGame3PM);
    io("TeamGameFTA", TeamGameFTA);
    io("TeamGameFTM", TeamGameFTM);
    io("TeamGameRebounds", TeamGameRebounds);
    io("TeamGameAssists", TeamGameAssists);
    io("TeamGameTurnovers", TeamGameTurnovers);
    io("TeamGameSteals", TeamGameSteals);
    io("TeamGameBlocks", TeamGameBlocks);
    io("TeamGameFouls", TeamGameFouls);
    io("DefenseMatchups", DefenseMatchups);
    io("OffenseCellColumns", OffenseCellColumns);
    io("OffenseCellRows", OffenseCellRows);
    io("TeamRebounds", TeamRebounds);
    io("InGameInjuries", InGameInjuries);
    io("GameMinutesByPosition", GameMinutesByPosition);
    io("Reserved16375", Reserved16375);
    io("FlagrantFouls", FlagrantFouls);
    io("ScoringLogMarker", ScoringLogMarker);
    io("ScoringLogCount", ScoringLogCount);
    io.text("PlayerNames", PlayerNames, 15);
    io.text("TeamAbbreviations", TeamAbbreviations, 3);
    io("ScoringLog", ScoringLog);
    io("TeamTechnicals", TeamTechnicals);
    io("PreferredPositionings", PreferredPositionings);
    io("SafeDefenseFlags", SafeDefenseFlags);
    io("Overtime", Overtime);
    io("StatExtrasMarker", StatExtrasMarker);
    io("SuspensionMarker", SuspensionMarker);
    io("SuspensionGames", SuspensionGames);
    io("OffenseShotSpots", OffenseShotSpots);
    CountedText(io, "GameType", GameType);
    io("OpeningTipWinner", OpeningTipWinner);
    io("OpeningTipMarker", OpeningTipMarker);
    io("ReservedTail", ReservedTail);
  }

 private:
  // A text with an unsigned two-byte character count in front. The record layer's own
  // counted text takes a signed count; a count of 32768 or more in a damaged record would
  // read as none there, so the reader here takes it as the unsigned number it is (what lies
  // past the slot reads as blanks and zeros).
  template <class IO>
  static void CountedText(IO& io, const char* name, std::string& text) {
    if constexpr (std::is_same_v<IO, FieldReader>) {
      std::int16_t count = 0;
      io(name, count);
      io.text(name, text, static_cast<std::uint16_t>(count));
    } else {
      io.vartext(name, text);
    }
  }
};

// The bytes of one 20,000-byte slot holding `box`. Each counted text is written with at most
// one character (all a writer ever stores), so the data always fits the slot; the bytes
// after the data are 0.
std::vector<std::uint8_t> EncodeGameBox(const GameBoxRecord& box);
// The same bytes into `out`, kFileLength of them.
void EncodeGameBoxInto(const GameBoxRecord& box, std::uint8_t* out);

// Decodes a slot's bytes; bytes missing at the end (a short file) read as zeros and blanks.
GameBoxRecord DecodeGameBox(const std::uint8_t* bytes, std::size_t size);

}  // namespace zo
