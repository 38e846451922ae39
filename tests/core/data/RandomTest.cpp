#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "data/Random.h"
#include "support/ScriptedRandom.h"

using namespace zo;
using zo::test::ScriptedRandom;

TEST(Random, SameSeedSameStreamAndValuesInRange) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 10000; ++i) {
    float ra = a.Next(), rb = b.Next();
    ASSERT_EQ(ra, rb);
    ASSERT_GE(ra, 0.0f);
    ASSERT_LT(ra, 1.0f);
    differs |= ra != c.Next();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, TheSeededStreamStaysTheSame) {
  // Games recorded with a seed replay only while the stream is unchanged.
  SeededRandom a(42);
  for (float expect : {0.413701653f, 0.96978724f, 0.00398397446f, 0.539537311f}) EXPECT_EQ(a.Next(), expect);
  const int ranges[] = {1, 6, 100, 32000};
  const int expect[] = {1, 4, 69, 16724};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.RandomNumber(ranges[i]), expect[i]) << ranges[i];
  a.Next();
  a.Next();
  EXPECT_EQ(a.RandomNumber(1000000000), 736241162);
}

TEST(Random, TheSeededWholeNumberIsTheFloorOfItsUniformDraw) {
  // RandomNumber(n) takes one uniform draw r and gives floor(r * n + 1) in double precision.
  SeededRandom numbers(9), uniforms(9);
  for (int i = 0; i < 20000; ++i) {
    const int n = i % 7 == 0 ? (1 << 29) + i : i % 5 == 0 ? 1 << (i % 29) : 1 + i % 1000;
    const double r = uniforms.Next();
    ASSERT_EQ(numbers.RandomNumber(n), static_cast<int>(std::floor(r * n + 1.0))) << "n " << n;
  }
#ifdef NDEBUG  // debug builds stop on a range below 1
  for (int n = 0; n >= -3000; --n) {
    const double r = uniforms.Next();
    ASSERT_EQ(numbers.RandomNumber(n), static_cast<int>(std::floor(r * n + 1.0))) << "n " << n;
  }
#endif
}

TEST(Random, RandomNumberCoversOneToN) {
  SeededRandom rng(7);
  std::map<int, int> seen;
  for (int i = 0; i < 60000; ++i) ++seen[rng.RandomNumber(6)];
  ASSERT_EQ(seen.size(), 6u);
  for (auto& [v, count] : seen) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
    EXPECT_NEAR(count, 10000, 500);
  }
}

TEST(Random, RandomNumberEdges) {
  ScriptedRandom s;
  s.U(0.999999f).U(0.0f).U(0.5f).U(0.99f);
  EXPECT_EQ(s.RandomNumber(1), 1);  // still one draw
  EXPECT_EQ(s.RandomNumber(10), 1);
  EXPECT_EQ(s.RandomNumber(10), 6);
  EXPECT_EQ(s.RandomNumber(100), 100);
  EXPECT_EQ(s.Drawn(), 4);
  s.ExpectAllUsed();
}

TEST(Random, PhraseVariantBands) {
  struct Case { int level; int first; int second; int expect; int draws; };
  // first: RandomNumber(100) result (or RandomNumber(20) for level 4); second: the band's draw.
  const Case cases[] = {
      {1, 35, 0, 1, 1}, {1, 36, 2, 3, 2},    {3, 60, 5, 10, 2}, {3, 61, 10, 20, 2},
      {0, 50, 0, 1, 1}, {0, 96, 1, 11, 2},   {5, 50, 0, 1, 1},  {200, 91, 3, 8, 2},
      {4, 17, 0, 17, 1},
  };
  for (const auto& c : cases) {
    ScriptedRandom s;
    if (c.level == 4) s.N(c.first, 20);
    else s.N(c.first, 100);
    if (c.draws == 2) s.N(c.second);
    EXPECT_EQ(ChoosePhraseVariant(s, c.level), c.expect) << "level " << c.level << " first " << c.first;
    s.ExpectAllUsed();
  }
}

TEST(Random, PhraseVariantAlwaysInRange) {
  SeededRandom rng(3);
  for (int level : {0, 1, 2, 3, 4, 9}) {
    for (int i = 0; i < 2000; ++i) {
      int v = ChoosePhraseVariant(rng, level);
      ASSERT_GE(v, 1);
      ASSERT_LE(v, 20);
    }
  }
}

#ifdef NDEBUG  // debug builds stop on a range below 1
TEST(Random, ZeroAndNegativeRangesStayDefined) {
  struct Fixed : RandomSource {
    float r = 0;
    float DrawUniform() override { return r; }
  } fixed;
  for (float r : {0.0f, 0.5f, 0.9999f}) {
    fixed.r = r;
    EXPECT_EQ(fixed.RandomNumber(0), 1);
    int v = fixed.RandomNumber(-5);
    EXPECT_GE(v, -4);
    EXPECT_LE(v, 1);
  }
}
#endif
