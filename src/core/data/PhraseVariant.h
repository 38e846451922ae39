#pragma once
// The phrase variant's draws, inline for the narration's phrase look-ups (some 1,400 a game,
// where a call's own cost is a quarter of the choice).
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/Random.h"

namespace zo {

namespace phrase_variant {

// What the first draw d (1..100) of a level leads to: the first variant of its band and the
// range of the band's second draw (0: none).
struct Band {
  std::uint8_t first = 1, range = 0;
};
using LevelBands = std::array<Band, 101>;  // [d]; 0 stands for any draw outside 1..100

// Each level's bands: d up to a the first variant, then 2-5 up to b, 6-10 up to c and 11-20
// (a < b < c <= 100).
constexpr LevelBands BandsOf(int a, int b, int c) {
  LevelBands bands{};
  for (int d = 1; d <= 100; ++d) {
    if (d > c) bands[static_cast<std::size_t>(d)] = {10, 10};
    else if (d > b) bands[static_cast<std::size_t>(d)] = {5, 5};
    else if (d > a) bands[static_cast<std::size_t>(d)] = {1, 4};
  }
  return bands;
}
// Levels 0..3; any other level but 4 has level 0's.
inline constexpr std::array<LevelBands, 4> kBands{BandsOf(50, 90, 95), BandsOf(35, 75, 90), BandsOf(20, 60, 80),
                                                  BandsOf(15, 35, 60)};

}  // namespace phrase_variant

// One of the 20 variants of a phrase at narration variety `level` (0..4): at level 4 any of
// them alike; otherwise the first most often, then 2-5, 6-10 and 11-20 in the level's bands.
// Out of range draws give variant 1. Any source of draws (a stream held in locals too).
// The band is read from a table by the first draw, not found by a chain of tests it decides.
template <class Rng>
inline int DrawPhraseVariant(Rng& rng, int level) {
  int result = 0;
  if (level == 4) {
    result = rng.RandomNumber(20);
  } else {
    const auto& bands = phrase_variant::kBands[level >= 1 && level <= 3 ? static_cast<std::size_t>(level) : 0];
    const int d = rng.RandomNumber(100);
    const phrase_variant::Band band = bands[static_cast<unsigned>(d) <= 100u ? static_cast<std::size_t>(d) : 0];
    result = band.first;
    if (band.range != 0) result += rng.RandomNumber(band.range);
  }
  if (result < 1 || result > 20) result = 1;
  return result;
}

}  // namespace zo
