#include "rosters/DefenseRatings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "rosters/PlayerSource.h"

namespace zo {

namespace {

struct PositionDefense {
  double outside;
  double inside;
};

// The two ratings a player with bases ob and ib would have at court position p (1..5).
PositionDefense AtPosition(int p, double ob, double ib) {
  switch (p) {
    case 1: return {(10 - ob) * 0.35 + ob + (1.1 - ib) * 0.25, ib};
    case 2: return {(10 - ob) * 0.33 + ob + (1.8 - ib) * 0.3, ib};
    case 3: return {(10 - ob) * 0.27 + ob + (2.8 - ib) * 0.35, ib * 0.85};
    default: {
      // Forwards and centers: the outside rating comes from how much better the player
      // defends outside than inside; the inside rating leans toward the inside base.
      const bool center = p == 5;
      double g = RoundHalfEven((ob - ib) / 2 + (center ? 1.5 : 2.0));
      if (g < 0) g = 0;
      const double o = std::pow(g, 1.2) + 0.01 + ob / 8;
      const double b = (ib - ob) * (center ? 0.45 : 0.55) + ob;
      return {o, b + (10 - b) / 6};
    }
  }
}

std::uint8_t StoreRating(double v) { return Saturate<std::uint8_t>(Int(v + 0.5)); }

}  // namespace

void SetPositionalDefenseRatings(PlayerRecord& player) {
  player.DefenseRatingsMarker = PlayerRecord::kDefenseRatingsDone;
  const double ob = player.OutsideDefenseBase;
  const double ib = player.InsideDefenseBase;
  const std::array<int, 3> positions = {player.PrimaryPosition, player.SecondaryPosition, player.SpotPosition};
  static constexpr std::array<double, 3> kWeight = {70, 25, 5};
  static constexpr std::array<double, 3> kCarry = {0, 0.9, 0.75};

  double total = 0, sumOutside = 0, sumInside = 0;
  double primaryOutside = 0, primaryInside = 0;  // before the caps; 0 without a primary position
  for (std::size_t k = 0; k < 3; ++k) {
    const int p = positions[k];
    if (p < 1 || p > 5) continue;
    total += kWeight[k];
    auto [o, i] = AtPosition(p, ob, ib);
    if (k == 0) {
      primaryOutside = o;
      primaryInside = i;
    } else {
      o = std::max(o, primaryOutside * kCarry[k]);
      i = std::max(i, primaryInside * kCarry[k]);
    }
    if (p == 1 || p == 2) i = std::min(i, 4.0);
    if (p == 4) o = std::min(o, 7.0);
    if (p == 5) o = std::min(o, 5.0);
    sumOutside += kWeight[k] * o;
    sumInside += kWeight[k] * i;
  }
  if (total > 0) {
    player.DefenseOutsideRating = StoreRating(sumOutside / total);
    player.DefenseInsideRating = StoreRating(sumInside / total);
  } else {
    player.DefenseOutsideRating = 0;
    player.DefenseInsideRating = 0;
  }
}

void CalculatePositionalDefenseRatings(Session& session, std::string_view mode, int side, int slot) {
  PlayerRecord* player = SourcePlayer(session, mode, side, slot);
  if (!player) return;
  if (mode == kDatabasePlayerMode) {
    player->DefenseOutsideRating = player->OutsideDefenseBase;
    player->DefenseInsideRating = player->InsideDefenseBase;
    return;
  }
  SetPositionalDefenseRatings(*player);
}

}  // namespace zo
