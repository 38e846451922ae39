#pragma once
// The offense preferences the shot's choosing tests together.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "data/PlayerRecord.h"

namespace zo {

// Whether a player's inside, outside and drive preferences (the first, second and fourth of
// his five) are all the usual 3: only then is his usage measured against his real season.
// Tested as one word of his first four preferences, the three-point one masked out.
inline bool HasUsualShotPreferences(const PlayerRecord& player) {
  static constexpr std::uint32_t kUsual = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{3, 3, 0, 3});
  static constexpr std::uint32_t kTested = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{0xFF, 0xFF, 0, 0xFF});
  static_assert(sizeof player.OffensePreferences[0] == 1, "a byte a preference");
  std::uint32_t first4 = 0;
  std::memcpy(&first4, player.OffensePreferences.data(), sizeof first4);
  return (first4 & kTested) == kUsual;
}

}  // namespace zo
