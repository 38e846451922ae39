#pragma once
// Small steps the default rating routines share: comparisons that stay neutral when a
// divisor is zero, the two ways a real becomes a rating byte, caps and floors.
#include <cstdint>

#include "data/EraTable.h"
#include "data/NumText.h"
#include "teams/RatingContext.h"

namespace zo::rating {

// a against b; 1 (the player counts as average) when b is zero.
inline double Ratio(double a, double b) { return b != 0 ? a / b : 1.0; }
// a per b; 0 when b is zero.
inline double Rate(double a, double b) { return b != 0 ? a / b : 0.0; }

// Int(x / 10 + 0.5): a 0..100 working value as a rating byte, halves up.
inline std::uint8_t TenthsRating(double x) { return Saturate<std::uint8_t>(Int(x / 10 + 0.5)); }
// A real stored directly into a byte: halves to even, held to 0..255.
inline std::uint8_t StoredByte(double x) { return StoreRounded<std::uint8_t>(x); }

inline double Floor(double x, double f) { return x < f ? f : x; }
inline double Cap(double x, double c) { return x > c ? c : x; }
inline double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

// The era row of `RatingYear`: the college table for a 40-minute player, else the pro table.
inline const EraSeasonRecord& PlayerEraRow(const RatingContext& c) {
  return EraRow(IsFortyMinutePlayer(c.Player) ? c.CollegeEraTable : c.ProEraTable, c.RatingYear);
}

// The club's type letter, and whether it is a college club or a 40-minute club.
inline bool CollegeClub(const RatingContext& c) { return TypeLetter(c.Club.TeamType) == "C"; }
inline bool FortyMinuteClub(const RatingContext& c) { return IsFortyMinuteType(c.Club.TeamType); }

}  // namespace zo::rating
