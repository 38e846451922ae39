/*
 * Checks Round16 and Round32 against a slow reference, ByDefinition, written in plain steps. A
 * table of hand-worked values first ties both the functions and the reference to known results. A
 * sweep of quarter steps then relies on the reference alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/ResolutionCommon.h"

namespace zo::test {
namespace {

using resolution::Round16;
using resolution::Round32;

// A rounded step written out: half to even, NaN as 0, then the field's limits.
template <class T>
T ByDefinition(double v) {
  const double r = RoundHalfEven(v);
  // Both limit tests below are false for NaN, so without this line it would reach the cast, which
  // is undefined for NaN.
  if (std::isnan(r)) return T{0};
  // Limits are compared as doubles, which hold 16- and 32-bit values exactly, so the final cast
  // only sees values strictly inside the range.
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

// The quick in-range rounding and the out-of-line rest meet at the field's limits.
TEST(ResolutionRounding, StepsRoundHalfEvenAndSaturateAtEveryEdge) {
  struct Case {
    double v;
    std::int16_t r16;
    std::int32_t r32;
  };
  // Rounding comes before the limit: 32767.5 ties to the even 32768, which r32 keeps and r16 cuts
  // to 32767.
  const Case cases[] = {
      {0.5, 0, 0},
      {1.5, 2, 2},
      {-2.5, -2, -2},
      {-0.49999999999999994, 0, 0},
      {32766.5, 32766, 32766},
      {32767.0, 32767, 32767},
      {32767.4, 32767, 32767},
      {32767.5, 32767, 32768},
      {32768.0, 32767, 32768},
      {40000.0, 32767, 40000},
      {-32768.0, -32768, -32768},
      {-32768.5, -32768, -32768},
      {-32769.5, -32768, -32770},
      {-40000.0, -32768, -40000},
      {2147483646.5, 32767, 2147483646},
      {2147483647.0, 32767, 2147483647},
      {2147483647.5, 32767, 2147483647},
      {2147483648.0, 32767, 2147483647},
      {-2147483648.0, -32768, std::numeric_limits<std::int32_t>::min()},
      {-2147483648.5, -32768, std::numeric_limits<std::int32_t>::min()},
      {-2147483649.5, -32768, std::numeric_limits<std::int32_t>::min()},
      {1e300, 32767, 2147483647},
      {-INFINITY, -32768, std::numeric_limits<std::int32_t>::min()},
      {INFINITY, 32767, 2147483647},
      {NAN, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Round16(c.v), c.r16) << c.v;
    EXPECT_EQ(Round32(c.v), c.r32) << c.v;
    EXPECT_EQ(Round16(c.v), ByDefinition<std::int16_t>(c.v)) << c.v;
    EXPECT_EQ(Round32(c.v), ByDefinition<std::int32_t>(c.v)) << c.v;
  }
  // Quarters across the 16-bit range and beyond it, on both sides.
  for (int q = -140000; q <= 140000; ++q) {
    // Quarters are exact in binary, so every second q gives a whole number and every fourth a true
    // tie; the ends are -35000 and 35000.
    const double v = q / 4.0;
    // ASSERT stops at the first mismatch, where EXPECT could report hundreds of thousands.
    ASSERT_EQ(Round16(v), ByDefinition<std::int16_t>(v)) << v;
    ASSERT_EQ(Round32(v), ByDefinition<std::int32_t>(v)) << v;
  }
}

}  // namespace
}  // namespace zo::test
