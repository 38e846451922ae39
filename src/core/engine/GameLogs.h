#pragma once
// The game's two running logs: the event log (one row per play, timeout and other event, read
// by the play list, the box score and the saved game) and the scoring log (one entry per
// basket, read by the box score's scoring summary). Both have fixed room; the writers keep
// inside it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

// One row of the event log. Texts have fixed widths on file; the writers cut them to fit.
struct GameEventRecord {
  static constexpr std::size_t kClockTextWidth = 6;
  static constexpr std::size_t kTeamWidth = 3;
  static constexpr std::size_t kPlayerNameWidth = 12;
  static constexpr std::size_t kPlayKindWidth = 10;
  static constexpr std::size_t kEventCodeWidth = 6;
  static constexpr std::size_t kScoreTextWidth = 7;
  static constexpr std::size_t kDetailWidth = 25;

  std::uint8_t Period = 0;
  std::string ClockText;
  std::string TeamAbbreviation;
  std::string PlayerName;
  std::string PlayKind;
  std::string EventCode;
  std::string ScoreText;
  std::string Detail;

  bool operator==(const GameEventRecord&) const = default;
};

// The event log: rows 1..kRows (row 0 is never shown; a write with no row open lands there).
struct GameEventTable {
  static constexpr int kRows = 2000;
  std::vector<GameEventRecord> Rows = std::vector<GameEventRecord>(kRows + 1);

  GameEventRecord& operator[](int row) { return Rows[static_cast<std::size_t>(row < 0 || row > kRows ? 0 : row)]; }
  const GameEventRecord& operator[](int row) const {
    return Rows[static_cast<std::size_t>(row < 0 || row > kRows ? 0 : row)];
  }
  bool operator==(const GameEventTable&) const = default;
};

// One basket of the scoring log. Scores and points are single bytes on file: a value above
// 255 is kept at 255.
struct ScoringLogEntry {
  std::uint8_t Scorer = 0;  // roster slot
  std::uint8_t Side = 0;
  std::uint8_t VisitorScore = 0;
  std::uint8_t HomeScore = 0;
  std::uint8_t Period = 0;
  std::int16_t Clock = 0;  // tenths left in the period
  char ShotLetter = ' ';   // "O", "I", "D", "B", "+", "3", "-", "R", "F", "K", "k"
  std::uint8_t Points = 0;  // the scorer's game points, this basket included

  bool operator==(const ScoringLogEntry&) const = default;
};

inline constexpr int kScoringLogEntries = 250;

}  // namespace zo
