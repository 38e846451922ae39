#pragma once
// The scoring-log entry that the update and the play-by-play message both carry, in fields of
// the same names: the basket's scorer, side, the two scores after it, its period, clock, kind
// of shot and the scorer's points.
#include <string>

#include "data/NumText.h"
#include "session/Game.h"

namespace zo::net {

template <class R>
void PutScoringEntry(const ScoringLogEntry& e, R& r) {
  r.ScorerSlot = e.Scorer;
  r.ScorerSide = e.Side;
  r.VisitorScore = e.VisitorScore;
  r.HomeScore = e.HomeScore;
  r.ScoringPeriod = e.Period;
  r.ScoringClock = e.Clock;
  r.ShotLetter = std::string(1, e.ShotLetter);
  r.ScorerPoints = e.Points;
}

template <class R>
ScoringLogEntry ScoringEntryOf(const R& r) {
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
