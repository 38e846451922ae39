#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "engine/SameValues.h"

using namespace zo;

namespace {

// Every element of the compared lengths (a kept five, a list of ten opponents, a few wider
// integers) told apart, in either order, and by its high byte as well as its low one.
template <class T, std::size_t N>
void ExpectEveryDifferenceFound() {
  std::array<T, N> a{};
  for (std::size_t i = 0; i < N; ++i) a[i] = static_cast<T>(i * 37 + 5);
  std::array<T, N> b = a;
  EXPECT_TRUE(SameValues(a, b));
  for (std::size_t at = 0; at < N; ++at)
    for (T flip : {T{1}, static_cast<T>(T{1} << (sizeof(T) * 8 - 2))}) {
      b[at] = static_cast<T>(a[at] ^ flip);
      EXPECT_FALSE(SameValues(a, b)) << N << " at " << at;
      EXPECT_FALSE(SameValues(b, a)) << N << " at " << at;
      b[at] = a[at];
    }
  EXPECT_TRUE(SameValues(a, b));
}

TEST(SameValuesTest, FindsADifferenceInEveryElement) {
  ExpectEveryDifferenceFound<std::int16_t, 5>();
  ExpectEveryDifferenceFound<std::int16_t, 10>();
  ExpectEveryDifferenceFound<std::int32_t, 3>();
  ExpectEveryDifferenceFound<std::uint8_t, 7>();
}

}  // namespace
