#pragma once
// The floor spots given out since the taken-spot table (`Game::TakenShotSpots`) was last
// cleared. Its two writers, the shot options' arrangement and a fast break's spots, clear the
// table before each pass and give at most five spots a pass, so only those need clearing: a
// clear of the whole 620-byte table a pass was most of a pass's stores. A copied or new game
// comes with the marks dropped, which clears the whole table once.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace zo {

struct TakenSpotMarks {
  static constexpr std::size_t kEntries = 5;
  bool known = false;  // every spot not listed is 0 in the table
  std::uint8_t count = 0;
  std::array<std::int16_t, kEntries> spots{};

  template <std::size_t N>
  void Clear(std::array<std::int16_t, N>& taken) {
    if (known) {
      for (std::size_t i = 0; i < count; ++i) taken[static_cast<std::size_t>(spots[i])] = 0;
    } else {
      taken.fill(0);
    }
    known = true;
    count = 0;
#ifndef NDEBUG
    for (const std::int16_t t : taken) assert(t == 0 && "a floor spot taken outside the marked writers");
#endif
  }

  template <std::size_t N>
  void Take(std::array<std::int16_t, N>& taken, int spot) {
    taken[static_cast<std::size_t>(spot)] = 1;
    if (count == kEntries) {
      known = false;  // more than the list holds: the next clear clears the whole table
      return;
    }
    spots[count++] = static_cast<std::int16_t>(spot);
  }
};

}  // namespace zo
