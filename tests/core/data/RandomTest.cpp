#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "data/Random.h"
#include "data/RandomBlocks.h"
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

// Every band's edge at every level: the last draw of a band keeps its variants, the next one
// moves to the next band's (with the band's own second draw, or none for the first).
TEST(Random, PhraseVariantBandEdges) {
  struct Level { int level; std::array<int, 3> bounds; };
  const Level levels[] = {{0, {50, 90, 95}}, {1, {35, 75, 90}}, {2, {20, 60, 80}}, {3, {15, 35, 60}}};
  // The lowest and highest variant of each band, by the second draw's range (0: no second draw).
  struct Band { int range, low, high; };
  const Band bands[] = {{0, 1, 1}, {4, 2, 5}, {5, 6, 10}, {10, 11, 20}};
  for (const Level& l : levels) {
    const std::array<int, 5> edges{1, l.bounds[0], l.bounds[1], l.bounds[2], 100};
    for (std::size_t b = 0; b < 4; ++b) {
      for (const int first : {edges[b] + (b == 0 ? 0 : 1), edges[b + 1]}) {
        for (const bool lowest : {true, false}) {
          ScriptedRandom s;
          s.N(first, 100);
          if (bands[b].range != 0) s.N(lowest ? 1 : bands[b].range, bands[b].range);
          const int expect = lowest ? bands[b].low : bands[b].high;
          EXPECT_EQ(ChoosePhraseVariant(s, l.level), expect) << "level " << l.level << " first " << first;
          s.ExpectAllUsed();
        }
      }
    }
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

// The generator written out on its own, to check a long run of the seeded stream.
struct ReferenceStream {
  std::uint32_t s[4];
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t Next24() {
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result >> 8;
  }
};

// The state SeedStream makes from `seed`, written out the same way.
ReferenceStream ReferenceOf(std::uint64_t seed) {
  std::uint64_t x = seed;
  auto split = [&x] {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  };
  const std::uint64_t p = split(), q = split();
  return {{static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(p >> 32), static_cast<std::uint32_t>(q),
           static_cast<std::uint32_t>(q >> 32)}};
}

float UniformOf(std::uint32_t k) { return static_cast<float>(k) * (1.0f / 16777216.0f); }

TEST(Random, ALongRunOfMixedDrawsIsTheReferenceStream) {
  // Seed 42's state as the seeding leaves it (the first uniform draw is 0.413701653).
  SeededRandom a(42);
  ReferenceStream ref = ReferenceOf(42);
  // Mixed uniform and whole-number draws, including the wide ranges that
  // go through DrawUniform.
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t k = ref.Next24();
    if (i % 3 == 0) {
      ASSERT_EQ(a.Next(), static_cast<float>(k) * (1.0f / 16777216.0f)) << i;
    } else if (i % 11 == 0) {
      const int n = (1 << 29) + i;
      ASSERT_EQ(a.RandomNumber(n), static_cast<int>(std::floor(static_cast<float>(k) * (1.0f / 16777216.0f) * double(n) + 1.0))) << i;
    } else {
      const int n = 1 + i % 500;
      ASSERT_EQ(a.RandomNumber(n), static_cast<int>((static_cast<std::int64_t>(k) * n) >> 24) + 1) << i;
    }
  }
}

TEST(Random, ACopyGoesOnWithTheStreamAndAReseedStartsItAgain) {
  // Copied before any draw, inside the first block, at its end and inside a later one.
  constexpr int kBlock = RandomSource::Blocks::kBlock;
  for (int drawn : {0, 37, kBlock, kBlock + 5}) {
    SeededRandom a(7);
    for (int i = 0; i < drawn; ++i) a.Next();
    SeededRandom copy = a;
    SeededRandom assigned(3);
    assigned.Next();
    assigned = a;
    for (int i = 0; i < kBlock + 200; ++i) {
      const int expect = a.RandomNumber(1000);
      ASSERT_EQ(copy.RandomNumber(1000), expect) << drawn << " " << i;
      ASSERT_EQ(assigned.RandomNumber(1000), expect) << drawn << " " << i;
    }
    a.Seed(7);
    SeededRandom fresh(7);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(a.Next(), fresh.Next()) << drawn << " " << i;
  }
}

// A game's stream set by seed: the seeded source a session already holds is seeded again in place
// (its block of draws kept, not allocated again a game); any other source, or none, is replaced.
TEST(Random, AReseededStreamIsTheNewSeedsAndKeepsASeededSourceInPlace) {
  constexpr int kBlock = RandomSource::Blocks::kBlock;
  const auto expectStreamOf = [](RandomSource& source, std::uint64_t seed, const char* what) {
    SeededRandom fresh(seed);
    ASSERT_TRUE(source.IsSeeded()) << what;
    for (int i = 0; i < kBlock + 50; ++i) ASSERT_EQ(source.RandomNumber(1000), fresh.RandomNumber(1000)) << what << " " << i;
  };
  std::unique_ptr<RandomSource> source = std::make_unique<SeededRandom>(5);
  for (int i = 0; i < kBlock + 9; ++i) source->Next();
  const RandomSource* before = source.get();
  ReseedStream(source, 11);
  EXPECT_EQ(source.get(), before);
  expectStreamOf(*source, 11, "seeded");

  source = std::make_unique<ScriptedRandom>();
  ReseedStream(source, 12);
  expectStreamOf(*source, 12, "scripted");

  source.reset();
  ReseedStream(source, 13);
  ASSERT_NE(source, nullptr);
  expectStreamOf(*source, 13, "none");
}

// A stretch of draws on the stream held in locals makes the source's own draws, and the source
// goes on from where the stretch left it.
TEST(Random, ALocalStreamMakesTheSourcesDrawsAndGivesTheStateBack) {
  for (std::uint64_t seed : {1ull, 42ull, 977ull}) {
    SeededRandom source(seed), reference(seed);
    for (int stretch = 0; stretch < 20; ++stretch) {
      {
        RandomSource::LocalStream local(source);
        for (int i = 0; i < 50 + stretch; ++i) {
          if (i % 4 == 0) {
            ASSERT_EQ(local.Next(), reference.Next()) << seed << " " << stretch << " " << i;
          } else {
            const int n = i % 13 == 0 ? (1 << 29) + i : 1 + (i * 37 + stretch) % 700;
            ASSERT_EQ(local.RandomNumber(n), reference.RandomNumber(n)) << seed << " " << stretch << " " << i;
          }
        }
      }
      for (int i = 0; i < stretch; ++i) ASSERT_EQ(source.RandomNumber(100), reference.RandomNumber(100));
    }
  }
}

// Passing over draws of a stream held in locals leaves it where taking them would: within a
// block, up to its end and across it.
TEST(Random, ALocalStreamPassesOverDrawsAsTakingThemWould) {
  constexpr int kBlock = RandomSource::Blocks::kBlock;
  for (int before : {0, 5, kBlock - 3, kBlock - 1}) {
    for (int skipped : {0, 1, 3, 7, kBlock + 2}) {
      SeededRandom source(977), reference(977);
      {
        RandomSource::LocalStream local(source);
        for (int i = 0; i < before; ++i) local.RandomNumber(10);
        local.Skip(skipped);
        ASSERT_EQ(local.RandomNumber(1000), [&] {
          for (int i = 0; i < before + skipped; ++i) reference.RandomNumber(10);
          return reference.RandomNumber(1000);
        }()) << before << " " << skipped;
      }
      ASSERT_EQ(source.RandomNumber(1000), reference.RandomNumber(1000)) << before << " " << skipped;
    }
  }
}

// The seeded stream is made ahead in blocks of lanes: its draws, from the source or from a stretch
// on a local stream, are the generator's own across the lanes' and the blocks' ends, and the
// source goes on from the draw after the last one a stretch took: stretches that end short of, on
// and past the lanes' and blocks' ends, and one that draws nothing.
TEST(Random, TheSeededBlocksAndLocalStreamsMakeTheGeneratorsDraws) {
  constexpr int kLane = RandomSource::Blocks::kLane, kBlock = RandomSource::Blocks::kBlock;
  for (std::uint64_t seed : {1ull, 977ull}) {
    for (int taken : {0, 1, kLane - 1, kLane, kLane + 1, 3 * kLane + 7, kBlock - 1, kBlock, kBlock + 1,
                      5 * kBlock + kLane / 2}) {
      SeededRandom source(seed);
      ReferenceStream reference = ReferenceOf(seed);
      const auto expectDraw = [&](auto& rng, int i) {
        const std::uint32_t k = reference.Next24();
        if (i % 3 == 0) {
          ASSERT_EQ(rng.Next(), UniformOf(k)) << seed << " " << taken << " " << i;
        } else {
          const int n = i % 101 == 0 ? (1 << 29) + i : 1 + (i * 37) % 3000;
          const int whole = n < (1 << 29) ? static_cast<int>((static_cast<std::int64_t>(k) * n) >> 24) + 1
                                          : static_cast<int>(std::floor(UniformOf(k) * double(n) + 1.0));
          ASSERT_EQ(rng.RandomNumber(n), whole) << seed << " " << taken << " " << i;
        }
      };
      {
        RandomSource::LocalStream local(source);
        for (int i = 0; i < taken && !HasFatalFailure(); ++i) expectDraw(local, i);
      }
      for (int i = 0; i < taken + 50 && !HasFatalFailure(); ++i) expectDraw(source, i);
      {
        RandomSource::LocalStream local(source);
        for (int i = 0; i < 50 && !HasFatalFailure(); ++i) expectDraw(local, i);
      }
      if (HasFatalFailure()) return;
    }
  }
}

// The test "RandomNumber(n) <= v" made on the raw draw answers as the number floor(r * n + 1)
// of that draw would, on both sides of its bound and at the ends of the raw values: small,
// odd and wide ranges, and values outside 1..n.
TEST(Random, ANumberTestOnTheRawDrawAnswersAsItsNumber) {
  constexpr std::int64_t kRaw = std::int64_t{1} << 24;
  for (const int n : {1, 2, 3, 4, 7, 10, 70, 100, 600, 6000, 99991, (1 << 29) - 1}) {
    for (const int v : {-1, 0, 1, 2, n / 3, n / 2 + 1, n - 1, n, n + 5}) {
      const RandomSource::NumberAtMost test(n, v);
      std::vector<std::int64_t> raws = {0, 1, kRaw - 2, kRaw - 1};
      for (std::int64_t d = -3; d <= 3; ++d) raws.push_back(std::int64_t{test.bound} + d);
      for (const std::int64_t k : raws) {
        if (k < 0 || k >= kRaw) continue;
        const double r = static_cast<double>(k) / static_cast<double>(kRaw);
        const bool mapped = std::floor(r * n + 1.0) <= v;
        ASSERT_EQ(test.Passes(static_cast<std::uint32_t>(k)), mapped) << n << " " << v << " " << k;
      }
    }
  }
}

// On a stream held in locals and on the source itself, the test answers as RandomNumber and
// moves the stream as one draw of it would, across the ends of the blocks.
TEST(Random, ANumberTestMakesOneDrawOfTheStream) {
  constexpr int kBlock = RandomSource::Blocks::kBlock;
  const RandomSource::NumberAtMost tests[] = {{4, 2}, {3, 1}, {2, 1}, {70, 35}, {100, 0}, {10, 10}};
  SeededRandom source(977), reference(977);
  for (int stretch = 0; stretch < 3; ++stretch) {
    {
      RandomSource::LocalStream local(source);
      for (int i = 0; i < kBlock + 40; ++i) {
        const auto& test = tests[i % std::size(tests)];
        if (i % 5 == 4) {
          ASSERT_EQ(local.RandomNumber(1000), reference.RandomNumber(1000)) << stretch << " " << i;
        } else {
          ASSERT_EQ(local.NumberIsAtMost(test), reference.RandomNumber(test.n) <= test.v) << stretch << " " << i;
        }
      }
    }
    for (int i = 0; i < kBlock / 2; ++i) {
      const auto& test = tests[i % std::size(tests)];
      ASSERT_EQ(source.NumberIsAtMost(test), reference.RandomNumber(test.n) <= test.v) << stretch << " " << i;
    }
  }
  ScriptedRandom scripted;
  scripted.N(3, 4).N(2, 4).U(0.34f);
  EXPECT_FALSE(scripted.NumberIsAtMost({4, 2}));
  EXPECT_TRUE(scripted.NumberIsAtMost({4, 2}));
  EXPECT_FALSE(scripted.NumberIsAtMost({3, 1}));  // floor(0.34 * 3 + 1) = 2
  scripted.ExpectAllUsed();
}
