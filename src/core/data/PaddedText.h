#pragma once
// The blanks that pad a record's text field at its end (names, cities, nicknames), found eight
// bytes at a time from the end. Inline here for the two trims that take it (RTrimPaddedView in
// data/NumText.cpp and TrimPaddedView in narration/NarrationContext.cpp): the play trims a
// field some four thousand times a game, and a call from one to the other cost as much again
// as the search.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zo {

inline std::string_view WithoutEndPadding(std::string_view s) {
  constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
  std::size_t n = s.size();
  for (; n >= 8; n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + n - 8, sizeof word);
    const std::uint64_t other = word ^ kBlanks;
    if (other == 0) continue;
    // On a little-endian machine the word's last byte is its highest: the bytes that are
    // blanks at the end are its leading zero bytes.
    if constexpr (std::endian::native == std::endian::little)
      return std::string_view(s.data(), n - static_cast<std::size_t>(std::countl_zero(other) / 8));
    break;
  }
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string_view(s.data(), n);
}

}  // namespace zo
