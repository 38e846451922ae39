#pragma once
// What a game keeps as it goes besides its state: the event and scoring logs, the film's
// frames and the engine's calibration counters.
#include <array>
#include <cstdint>
#include <string>

#include "data/FilmRecord.h"
#include "session/GameSide.h"

namespace zo {

// One event of the game's log (rows 1..GameEventCount): texts as the log shows them.
struct GameEventRecord {
  std::uint8_t Period = 0;
  std::string ClockText;         // 6 characters
  std::string TeamAbbreviation;  // 3
  std::string PlayerName;        // 12: the player's short name
  std::string PlayKind;          // 10: such as "Rebound" or "Three/2"
  std::string EventCode;         // 6: the play's result code cut to six characters
  std::string ScoreText;         // 7: the visitor's points right-aligned in three, "-", the home's
  std::string Detail;            // 25: free text

  // Empties the row and keeps its texts' storage.
  void Clear();
  bool operator==(const GameEventRecord&) const = default;
};

// One basket of the game (entries 1..ScoringLogCount).
struct ScoringLogEntry {
  std::uint8_t Scorer = 0;  // roster slot of the scorer
  std::uint8_t Side = 0;
  std::uint8_t VisitorScore = 0;  // the sides' points after the basket
  std::uint8_t HomeScore = 0;
  std::uint8_t Period = 0;
  std::int16_t Clock = 0;  // game clock of the basket, tenths
  char ShotLetter = ' ';   // the kind of basket
  std::uint8_t Points = 0;  // the scorer's points in the game, this basket included

  bool operator==(const ScoringLogEntry&) const = default;
};

// Counters that only calibrate the engine: accumulated over every play of every game of the
// program run and read by the developers' calibration report. Never reset by the engine.
struct CalibrationTallies {
  static constexpr int kKinds = 10;  // shot kinds 0..9 (1..6 used)
  std::int32_t MarginSum = 0;
  std::int32_t MarginPlays = 0;
  std::array<std::int32_t, kKinds> PlaysByKind{};
  std::array<std::int32_t, kKinds> RatingSumByKind{};
  using ByKindAndPosition = std::array<std::array<std::int32_t, kCourtPositions>, kKinds>;
  ByKindAndPosition PlaysByKindAndPosition{};
  ByKindAndPosition DefenderOutsideSum{};
  ByKindAndPosition DefenderInsideSum{};
  ByKindAndPosition InsideOptionCount{};
  ByKindAndPosition HelpOnInsideOutsideSum{};
  ByKindAndPosition HelpOnInsideInsideSum{};
  ByKindAndPosition HelpOnOutsideOutsideSum{};
  ByKindAndPosition HelpOnOutsideInsideSum{};
  ByKindAndPosition MatchupDefenderCount{};  // [kind][offensive position]
  ByKindAndPosition HelpInsideCount{};
  ByKindAndPosition HelpOutsideCount{};
  std::int32_t FastbreakShots = 0;
  std::int32_t FastbreakThrees = 0;
  // Every shot drawn by the engine: the count and the sums of the shooters' five shot-type
  // shares (put-back, fast break, inside, outside, drive); a second total nothing raises.
  std::int32_t ShotCalibrationCount = 0;
  std::int32_t ShotCalibrationSpare = 0;
  std::array<double, 5> ShotCalibrationShares{};
  // Fast-break shots by the shooter's court position 1..5, and the sum of his fast-break share.
  std::array<std::int32_t, kCourtPositions> FastbreakCalibrationCounts{};
  std::array<double, kCourtPositions> FastbreakCalibrationShares{};
  std::array<std::int32_t, 4> OffensiveReboundKindCounts{};  // [kind 1..3]
  std::int16_t FightEjections = 0;  // players ejected in fights and punches

  bool operator==(const CalibrationTallies&) const = default;
};
// Adds the counts and sums of `from` to `to` (a season run's games played on other threads).
void AddCalibrationTallies(CalibrationTallies& to, const CalibrationTallies& from);

// Running totals of the chances, weights and coverage, kept for the calibration report.
struct ResolutionTallies {
  std::array<std::int32_t, 7> DefenseAdjustmentCounts{};  // [shot kind index 0..6]
  std::array<std::int32_t, 7> DefenseAdjustmentSums{};
  std::int32_t TeamTurnoverDefenseCount = 0;
  std::int32_t TeamTurnoverDefenseTotal = 0;
  std::int32_t FoulAdjustmentCount = 0;
  std::int32_t FoulAdjustmentTotal = 0;
  std::int32_t TeamFgDefenseTotal = 0;
  std::int32_t TeamFgDefenseCount = 0;

  bool operator==(const ResolutionTallies&) const = default;
};
void AddResolutionTallies(ResolutionTallies& to, const ResolutionTallies& from);

// One frame of the film being recorded, kept as numbers: its texts (the two team names, then
// lines 1..StoredLines, each already cut to the film's width and trimmed) sit one after the
// other in Game::FilmText from TextStart to TextEnd. The film file's fixed-width record is
// built from it only where a frame is read (FilmFrameRecord), so recording a play allocates
// nothing once the game's buffers have grown.
struct FilmFrame {
  std::uint32_t TextStart = 0;
  std::uint32_t TextEnd = 0;
  std::int16_t GameClock = 0;
  std::uint8_t Period = 0;
  std::array<std::uint8_t, 2> Scores{};
  std::uint8_t LineCount = 0;
  std::uint8_t StoredLines = 0;  // the slots after these are blank
  std::array<std::uint8_t, 2> NameBytes{};
  std::array<std::uint8_t, FilmRecord::kLines> LineBytes{};
  std::array<std::uint8_t, FilmRecord::kLines> LineSides{};

  bool operator==(const FilmFrame&) const = default;
};

}  // namespace zo
