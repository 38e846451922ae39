#pragma once
// The scoring-log entry that the update and the play-by-play message both carry, in the same
// nine bytes: the basket's scorer (roster slot), side, the two scores after it, its period,
// clock, kind of shot and the scorer's points.
#include <cstdint>
#include <string>

#include "session/Game.h"

namespace zo::net {

struct ScoringEntryRecord {
  std::uint8_t ScorerSlot = 0;
  std::uint8_t ScorerSide = 0;
  std::uint8_t VisitorScore = 0;
  std::uint8_t HomeScore = 0;
  std::uint8_t ScoringPeriod = 0;
  std::int16_t ScoringClock = 0;
  std::string ShotLetter;
  std::uint8_t ScorerPoints = 0;

  template <class IO>
  void Fields(IO& io) {
    io("ScorerSlot", ScorerSlot);
    io("ScorerSide", ScorerSide);
    io("VisitorScore", VisitorScore);
    io("HomeScore", HomeScore);
    io("ScoringPeriod", ScoringPeriod);
    io("ScoringClock", ScoringClock);
    io.text("ShotLetter", ShotLetter, 1);
    io("ScorerPoints", ScorerPoints);
  }
};

// The log's entry at its count, as it travels; all zero when the log holds no such entry.
ScoringEntryRecord LastScoringEntry(const Game& g);
// A received entry as the log keeps it (a blank letter for none).
ScoringLogEntry ScoringEntryOf(const ScoringEntryRecord& r);

}  // namespace zo::net
