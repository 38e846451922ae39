#pragma once
// Steps the rookies and the development share: the drift of a player's positions, the variation
// of his inside percentage and seven ratings, and storing values within their fields.
#include <algorithm>
#include <cstdint>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/Random.h"

namespace zo::new_season {

// A count field (i16) holds round(v), at 0 or more.
inline std::int16_t Count(double v) { return static_cast<std::int16_t>(std::clamp<long long>(CInt(v), 0, 32767)); }
// A one-byte field holds v within 0..255.
inline std::uint8_t Byte(long long v) { return static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255)); }

// The chance (1 in n) of each of the five position tests.
struct PositionChances {
  int ClearSpot;        // spot position T becomes 0
  int ClearSecondary;   // (T = 0) secondary S becomes 0
  int Swap;             // (T = 0, P not a point guard, S set) P and S change places
  int SetSecondary;     // (T = 0, S = 0) S from P
  int ForwardSpot;      // (T = 0, P and S both forward or center) T becomes 3
};
inline constexpr PositionChances kRookiePositionChances{3, 3, 3, 3, 5};
inline constexpr PositionChances kAgeingPositionChances{3, 5, 5, 3, 5};

inline void DriftPositions(RandomSource& random, PlayerRecord& p, const PositionChances& c) {
  const int clearSpot = random.RandomNumber(c.ClearSpot);
  if (clearSpot == 1) p.SpotPosition = 0;
  const int clearSecondary = random.RandomNumber(c.ClearSecondary);
  if (clearSecondary == 1 && p.SpotPosition == 0) p.SecondaryPosition = 0;
  const int swap = random.RandomNumber(c.Swap);
  if (swap == 1 && p.SpotPosition == 0 && p.PrimaryPosition != 1 && p.SecondaryPosition != 0)
    std::swap(p.PrimaryPosition, p.SecondaryPosition);
  const int setSecondary = random.RandomNumber(c.SetSecondary);
  if (setSecondary == 1 && p.SpotPosition == 0 && p.SecondaryPosition == 0) {
    switch (p.PrimaryPosition) {
      case 1: p.SecondaryPosition = 2; break;
      case 2: {
        p.SecondaryPosition = 1;
        const int forward = random.RandomNumber(2);
        if (forward == 1) p.SecondaryPosition = 3;
        break;
      }
      case 3: p.SecondaryPosition = 2; break;
      case 4: p.SecondaryPosition = 5; break;
      case 5: p.SecondaryPosition = 4; break;
      default: break;
    }
  }
  const int forwardSpot = random.RandomNumber(c.ForwardSpot);
  const auto big = [](int pos) { return pos == 4 || pos == 5; };
  if (forwardSpot == 1 && p.SpotPosition == 0 && p.PrimaryPosition != 0 && p.SecondaryPosition != 0 &&
      big(p.PrimaryPosition) && big(p.SecondaryPosition))
    p.SpotPosition = 3;
}

// The inside percentage moves by 10 either way unless it lies near an end; then the seven
// ratings, each floor((1 + 0.03 (r1 - r2)) quality rating + r3), so a fraction x is rounded up
// with probability x.
inline void VaryInsideAndRatings(RandomSource& random, PlayerRecord& p, double quality) {
  const int low = random.RandomNumber(30);
  const int high = random.RandomNumber(30);
  if (p.RealInsidePct > low && p.RealInsidePct < high + 70) {
    const int way = random.RandomNumber(2);
    p.RealInsidePct = Byte(p.RealInsidePct + (way == 1 ? 10 : -10));
  }
  for (std::uint8_t* rating : {&p.PassingRating, &p.FastbreakRating, &p.DefensiveReboundRating,
                               &p.OffensiveReboundRating, &p.SportsmanshipRating, &p.DunkRating, &p.ClutchRating}) {
    const double r1 = random.Next();
    const double r2 = random.Next();
    const double r3 = random.Next();
    *rating = Byte(Int((1 + 0.03 * (r1 - r2)) * quality * *rating + r3));
  }
}

}  // namespace zo::new_season
