/*
 * Converts a scoring-log entry to and from the nine-byte form in which it travels; field order on
 * the wire comes from the record's own list, not from the assignments here.
 */
#include "net/ScoringEntry.h"

#include "data/NumText.h"

namespace zo::net {

ScoringEntryRecord LastScoringEntry(const Game& g) {
  ScoringEntryRecord r;
  // The newest entry sits at the count itself, not at count - 1: with three baskets it is
  // ScoringLog[3]. The count must therefore stay below the array's size.
  if (g.ScoringLogCount <= 0 || static_cast<std::size_t>(g.ScoringLogCount) >= g.ScoringLog.size()) return r;
  const ScoringLogEntry& e = g.ScoringLog[static_cast<std::size_t>(g.ScoringLogCount)];
  r.ScorerSlot = e.Scorer;
  r.ScorerSide = e.Side;
  r.VisitorScore = e.VisitorScore;
  r.HomeScore = e.HomeScore;
  r.ScoringPeriod = e.Period;
  r.ScoringClock = e.Clock;
  r.ShotLetter = std::string(1, e.ShotLetter);
  r.ScorerPoints = e.Points;
  return r;
}

ScoringLogEntry ScoringEntryOf(const ScoringEntryRecord& r) {
  ScoringLogEntry e;
  e.Scorer = r.ScorerSlot;
  e.Side = r.ScorerSide;
  e.VisitorScore = r.VisitorScore;
  e.HomeScore = r.HomeScore;
  e.Period = r.ScoringPeriod;
  e.Clock = r.ScoringClock;
  const std::string letter = Trim(r.ShotLetter);
  e.ShotLetter = letter.empty() ? ' ' : letter[0];
  e.Points = r.ScorerPoints;
  return e;
}

}  // namespace zo::net
