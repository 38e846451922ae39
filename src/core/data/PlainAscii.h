#pragma once
// Texts written into league records: most are plain ASCII, whose bytes are their own
// Windows-1252 form and need no conversion.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zo {

// Looks at `n` bytes of UTF-8 at `in` eight at a time, copying them to `out` on the way with
// kCopy; true when none has its high bit set (plain ASCII). The bytes past the last whole eight
// go as one more eight ending at the last byte, over some already done (a text of a record
// field is rarely a multiple of eight long); a text shorter than eight as two overlapping
// halves of four or two. No byte is looked at or written one at a time.
template <bool kCopy>
[[gnu::always_inline]] inline bool ScanPlainAscii(const char* in, unsigned char* out, std::size_t n) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  // Two words of one type: the first bytes and those from `to` on, overlapping or not.
  const auto pair = [&]<class Word>(Word, std::size_t to) {
    Word a, b;
    std::memcpy(&a, in, sizeof a);
    std::memcpy(&b, in + to, sizeof b);
    if constexpr (kCopy) {
      std::memcpy(out, &a, sizeof a);
      std::memcpy(out + to, &b, sizeof b);
    }
    return (static_cast<std::uint64_t>(a | b) & kHigh) == 0;
  };
  if (n < 8) {
    if (n >= 4) return pair(std::uint32_t{}, n - 4);
    if (n >= 2) return pair(std::uint16_t{}, n - 2);
    if (n == 0) return true;
    if constexpr (kCopy) out[0] = static_cast<unsigned char>(in[0]);
    return (static_cast<unsigned char>(in[0]) & 0x80) == 0;
  }
  std::uint64_t high = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, in + i, 8);
    high |= word;
    if constexpr (kCopy) std::memcpy(out + i, &word, 8);
  }
  if (i < n) {
    std::uint64_t word;
    std::memcpy(&word, in + n - 8, 8);
    high |= word;
    if constexpr (kCopy) std::memcpy(out + n - 8, &word, 8);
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
