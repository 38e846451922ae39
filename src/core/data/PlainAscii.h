#pragma once
// Texts written into league records: most are plain ASCII, whose bytes are their own
// Windows-1252 form and need no conversion.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zo {

// Looks at `n` bytes of UTF-8 at `in` eight at a time, copying them to `out` on the way with
// kCopy; true when none has its high bit set (plain ASCII). The bytes past the last whole eight
// are taken one at a time.
template <bool kCopy>
[[gnu::always_inline]] inline bool ScanPlainAscii(const char* in, unsigned char* out, std::size_t n) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, 8);
    high |= word;
    if constexpr (kCopy) std::memcpy(out + i, &word, 8);
  }
  for (; i < n; ++i) {
    const auto byte = static_cast<unsigned char>(in[i]);
    high |= byte;
    if constexpr (kCopy) out[i] = byte;
  }
  return (high & kHigh) == 0;
}

// Copies `n` bytes of UTF-8 from `in` to `out`; true when they are plain ASCII, whose bytes are
// their own Windows-1252 form. Otherwise the caller writes the text again through the code page.
[[gnu::always_inline]] inline bool CopyPlainAscii(const char* in, unsigned char* out, std::size_t n) {
  return ScanPlainAscii<true>(in, out, n);
}

// True when none of the `n` bytes at `in` has its high bit set.
[[gnu::always_inline]] inline bool IsPlainAscii(const char* in, std::size_t n) { return ScanPlainAscii<false>(in, nullptr, n); }

}  // namespace zo
