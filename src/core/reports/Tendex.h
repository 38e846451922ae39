#pragma once
// Tendex: a player's points and the rest of his line, less his misses, turnovers and fouls,
// per 48 minutes of play (whatever a league's game length), and never per less than 48.
#include "data/StatLine.h"

namespace zo {

inline double TendexPer48(const StatLine& s) {
  double v = s.Points();
  v -= (s.FieldGoalsAttempted - s.FieldGoalsMade) + (s.FreeThrowsAttempted - s.FreeThrowsMade) / 2.0;
  v += 1.25 * s.Assists - 1.25 * s.Turnovers;
  v += s.Rebounds + s.Blocks + 1.25 * s.Steals - s.PersonalFouls / 2.0;
  double d = s.Minutes / 48.0;
  if (d < 1) d = 1;
  return v / d;
}

}  // namespace zo
