#pragma once
// Texts written into league records: most are plain ASCII, whose bytes are their own
// Windows-1252 form and need no conversion.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zo {

// Copies `n` bytes of UTF-8 from `in` to `out`, eight at a time; true when none has its high bit
// set (plain ASCII). Otherwise the caller writes the text again through the code page.
[[gnu::always_inline]] inline bool CopyPlainAscii(const char* in, unsigned char* out, std::size_t n) {
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, 8);
    high |= word;
    std::memcpy(out + i, &word, 8);
  }
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(in[i]);
    high |= c;
    out[i] = c;
  }
  return (high & 0x8080808080808080ULL) == 0;
}

// True when none of the `n` bytes at `in` has its high bit set.
[[gnu::always_inline]] inline bool IsPlainAscii(const char* in, std::size_t n) {
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, 8);
    high |= word;
  }
  for (; i < n; ++i) high |= static_cast<unsigned char>(in[i]);
  return (high & 0x8080808080808080ULL) == 0;
}

}  // namespace zo
