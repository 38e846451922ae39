#pragma once
// Equality of the short texts compared by the thousand (a play's team names, cities and codes, a
// schedule save's fields) without a library call: at up to thirty-two characters a call to
// memcmp costs more than the compare.
// Each text is read as words from its two ends, which overlap in the middle and never pass its
// end; one to three characters as their first, middle and last bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zo {

namespace short_text {

// Whether the first and the last `sizeof(Word)` bytes of the `n` at `a` and `b` agree
// (sizeof(Word) <= n <= 2 * sizeof(Word) covers all `n`).
template <class Word>
bool SameEnds(const char* a, const char* b, std::size_t n) {
  Word a0, a1, b0, b1;
  std::memcpy(&a0, a, sizeof(Word));
  std::memcpy(&a1, a + n - sizeof(Word), sizeof(Word));
  std::memcpy(&b0, b, sizeof(Word));
  std::memcpy(&b1, b + n - sizeof(Word), sizeof(Word));
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

}  // namespace short_text

inline bool SameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n < 4) return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
  if (n > 32) return a == b;
  if (n < 8) return short_text::SameEnds<std::uint32_t>(x, y, n);
  if (n <= 16) return short_text::SameEnds<std::uint64_t>(x, y, n);
  return short_text::SameEnds<std::uint64_t>(x, y, 16) && short_text::SameEnds<std::uint64_t>(x + n - 16, y + n - 16, 16);
}

}  // namespace zo
