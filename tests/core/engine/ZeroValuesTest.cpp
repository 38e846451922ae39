#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/ZeroValues.h"

using namespace zo;

namespace {

// The array between two guards, every byte set: after the clear each of its elements is 0 and
// no byte of the guards around it has changed (the stores are 16 bytes wide, the last one
// overlapping, so a length that is not a multiple of 16 is where one would run over).
template <class T, std::size_t N>
void ExpectOnlyTheArrayZeroed() {
  struct Guarded {
    std::array<unsigned char, 24> before;
    std::array<T, N> values;
    std::array<unsigned char, 24> after;
  } g;
  std::memset(&g, 0xA5, sizeof g);
  ZeroValues(g.values);
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(g.values[i], T{0}) << N << " at " << i;
  for (unsigned char b : g.before) EXPECT_EQ(b, 0xA5) << N;
  for (unsigned char b : g.after) EXPECT_EQ(b, 0xA5) << N;
}

// A code array that keeps its reach, written up to `reach` entries and guarded as above: after
// the clear it is as a new one is, every entry 0 and nothing reached, so its next fill(0)
// stores nothing and a stale entry cannot be left behind past a shorter reach.
template <class T, std::size_t N>
void ExpectCodesEmptied(std::size_t reach) {
  struct Guarded {
    std::array<unsigned char, 24> before;
    LineCodes<T, N> codes;
    std::array<unsigned char, 24> after;
  } g;
  std::memset(&g.before, 0xA5, sizeof g.before);
  std::memset(&g.after, 0xA5, sizeof g.after);
  g.codes = {};
  for (std::size_t i = 0; i < reach; ++i) g.codes[i] = static_cast<T>(i + 1);
  ZeroValues(g.codes);
  EXPECT_EQ(g.codes.reached(), 0u) << N << " reached " << reach;
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(g.codes.values()[i], T{0}) << N << " at " << i;
  for (unsigned char b : g.before) EXPECT_EQ(b, 0xA5) << N;
  for (unsigned char b : g.after) EXPECT_EQ(b, 0xA5) << N;
}

TEST(ZeroValuesTest, ZeroesEveryElementAndNothingAround) {
  ExpectOnlyTheArrayZeroed<std::int16_t, 101>();  // a play's per-line codes
  ExpectOnlyTheArrayZeroed<std::uint8_t, 16>();
  ExpectOnlyTheArrayZeroed<std::uint8_t, 17>();
  ExpectOnlyTheArrayZeroed<std::int32_t, 9>();
  ExpectOnlyTheArrayZeroed<std::int64_t, 2>();
}

TEST(ZeroValuesTest, EmptiesACodeArrayAndItsReach) {
  ExpectCodesEmptied<std::int16_t, 101>(7);    // a play's event codes
  ExpectCodesEmptied<std::int16_t, 101>(101);  // every entry reached
  ExpectCodesEmptied<std::uint8_t, 101>(3);    // a play's speech codes
  ExpectCodesEmptied<std::uint8_t, 9>(9);      // shorter than a store and its reach
}

}  // namespace
