#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "data/ShortText.h"

using namespace zo;

namespace {

// Two texts of `n` characters, each in storage of exactly its length (a read past the end is
// caught by the address checks of a sanitized build).
struct TextPair {
  explicit TextPair(std::size_t n) : size(n), a(new char[n > 0 ? n : 1]), b(new char[n > 0 ? n : 1]) {
    for (std::size_t i = 0; i < n; ++i) a[i] = b[i] = static_cast<char>('a' + i % 26);
  }
  std::string_view first() const { return {a.get(), size}; }
  std::string_view second() const { return {b.get(), size}; }
  std::size_t size;
  std::unique_ptr<char[]> a, b;
};

// Every length through each way of comparing (below four, the four-byte words, the eight-byte
// words, the two sixteen-byte halves, the library's compare past thirty-two) and a difference
// at every place: the answer is always the plain comparison's.
TEST(ShortTextTest, SameTextFindsADifferenceAtEveryPlaceOfEveryLength) {
  for (std::size_t n = 0; n <= 40; ++n) {
    TextPair pair(n);
    EXPECT_TRUE(SameText(pair.first(), pair.second())) << n;
    for (std::size_t at = 0; at < n; ++at) {
      const char kept = pair.b[at];
      pair.b[at] = static_cast<char>(kept ^ 0x20);
      EXPECT_FALSE(SameText(pair.first(), pair.second())) << n << " at " << at;
      EXPECT_FALSE(SameText(pair.second(), pair.first())) << n << " at " << at;
      pair.b[at] = kept;
    }
  }
}

TEST(ShortTextTest, TextsOfOtherLengthsDiffer) {
  const std::string_view text = "Lindenfall Heights Community";  // 28 characters
  for (std::size_t n = 0; n < text.size(); ++n) {
    EXPECT_FALSE(SameText(text, text.substr(0, n))) << n;
    EXPECT_FALSE(SameText(text.substr(0, n), text)) << n;
    EXPECT_TRUE(SameText(text.substr(0, n), text.substr(0, n))) << n;
  }
}

}  // namespace
