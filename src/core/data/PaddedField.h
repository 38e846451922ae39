#pragma once
// The end of a record's blank-padded text field (a name 15 bytes wide, a city 20) without its
// blanks, eight bytes at a time from the end as data/PaddedText.h looks, and the bytes before
// the last all-blank word seen as the field's first word (whose bytes after them are those
// blanks) rather than one at a time: where a name ends differs player by player, and a byte
// search is a branch the roster decides once a byte. Fields shorter than a word take the search
// of data/PaddedText.h.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "data/PaddedText.h"

namespace zo {

inline std::string_view WithoutFieldPadding(std::string_view s) {
  if (std::endian::native != std::endian::little || s.size() < 8) [[unlikely]]
    return WithoutEndPadding(s);
  // The bytes of the word at `at` that are not blanks; on a little-endian machine the word's
  // highest bytes are its leading ones, so the blanks at its end are its leading zero bytes.
  const auto others = [&](std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, s.data() + at, sizeof word);
    return word ^ 0x2020202020202020ULL;
  };
  const auto endIn = [](std::size_t wordEnd, std::uint64_t other) {
    return wordEnd - static_cast<std::size_t>(std::countl_zero(other) / 8);
  };
  std::size_t n = s.size();
  for (; n >= 8; n -= 8)
    if (const std::uint64_t other = others(n - 8); other != 0) return std::string_view(s.data(), endIn(n, other));
  // Fewer than eight bytes are left, and the ones after them are blanks: the first word ends
  // where they do.
  const std::uint64_t first = others(0);
  return std::string_view(s.data(), first != 0 ? endIn(8, first) : 0);
}

}  // namespace zo
