#pragma once
// The one random stream of a session. Every chance in the program is drawn from it,
// so a fixed seed (or a scripted source in tests) gives the same game every time.
#include <cassert>
#include <cstdint>

namespace zo {

// A game makes a few hundred draws a play, so the seeded generator's draw is inline and
// reached without a virtual call; other sources (tests' scripted draws) answer through the
// virtual DrawUniform / DrawNumber.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform draw r, 0 <= r < 1, in single precision.
  float Next() {
    if (seeded_) return static_cast<float>(Step24()) * (1.0f / 16777216.0f);
    return DrawUniform();
  }
  // A whole number from 1 to n: floor(r * n + 1). One draw per call. n = 0 gives 1,
  // a negative n gives a value in n + 1 .. 1.
  int RandomNumber(int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    // r = k / 2^24, so floor(r * n + 1) is the exact floor(k * n / 2^24) + 1 (an arithmetic
    // shift floors negatives too); the double formula gives the same whole number for every
    // range that fits 29 bits, where k * n is exact in a double.
    if (seeded_ && n < (1 << 29) && n > -(1 << 29))
      return static_cast<int>((static_cast<std::int64_t>(Step24()) * n) >> 24) + 1;
    return DrawNumber(n);
  }

  // The seeded stream held in locals for a stretch of draws (see below).
  class LocalStream;
  // The seeded stream drawn ahead in blocks, several lanes of it at once
  // (data/RandomBlocks.h).
  class BlockStream;
  bool IsSeeded() const { return seeded_; }

 protected:
  RandomSource() = default;
  // A source that is not the seeded generator gives its uniform draws here.
  virtual float DrawUniform() = 0;
  // Its RandomNumber; by default floor(DrawUniform() * n + 1) in double precision.
  virtual int DrawNumber(int n);
  // Turns the inline seeded generator (xoshiro128**) on, at `seed`.
  void SeedStream(std::uint64_t seed);

  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  // The next 24 random bits of the seeded stream. The state's words are kept apart (see
  // `StateWord`), so each step stores them as four plain words.
  static std::uint32_t Step24(std::uint32_t& s0, std::uint32_t& s1, std::uint32_t& s2, std::uint32_t& s3) {
    const std::uint32_t result = Rotl(s1 * 5, 7) * 9;
    const std::uint32_t t = s1 << 9;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = Rotl(s3, 11);
    return result >> 8;
  }
  std::uint32_t Step24() {
    std::uint32_t s0 = s_[0].v, s1 = s_[1].v, s2 = s_[2].v, s3 = s_[3].v;
    const std::uint32_t result = Step24(s0, s1, s2, s3);
    s_[0].v = s0;
    s_[1].v = s1;
    s_[2].v = s2;
    s_[3].v = s3;
    return result;
  }

 private:
  // One word of the generator's state with a gap after it: side by side, the compiler packs
  // the step's four stores into one vector store, which costs more to build than it saves
  // (the draw is inline at some two thousand places).
  struct StateWord {
    std::uint32_t v = 0;
    std::uint32_t gap = 0;
  };
  bool seeded_ = false;
  StateWord s_[4] = {};
};

// The seeded stream's four words taken into locals for a stretch of code that makes no other
// draw of the source meanwhile, and given back when the stretch ends: a routine that draws
// hundreds of times in a row keeps them in registers instead of storing them after every draw.
// The same draws as the source's own, in the same order.
class RandomSource::LocalStream {
 public:
  explicit LocalStream(RandomSource& source)
      : source_(source), s0_(source.s_[0].v), s1_(source.s_[1].v), s2_(source.s_[2].v), s3_(source.s_[3].v) {
    assert(source.seeded_ && "LocalStream needs a seeded source");
  }
  LocalStream(const LocalStream&) = delete;
  LocalStream& operator=(const LocalStream&) = delete;
  ~LocalStream() {
    source_.s_[0].v = s0_;
    source_.s_[1].v = s1_;
    source_.s_[2].v = s2_;
    source_.s_[3].v = s3_;
  }

  float Next() { return static_cast<float>(Step24(s0_, s1_, s2_, s3_)) * (1.0f / 16777216.0f); }
  int RandomNumber(int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    if (n < (1 << 29) && n > -(1 << 29))
      return static_cast<int>((static_cast<std::int64_t>(Step24(s0_, s1_, s2_, s3_)) * n) >> 24) + 1;
    // DrawNumber's floor(r * n + 1) for the wide ranges.
    const double x = static_cast<double>(Next()) * n + 1.0;
    const int t = static_cast<int>(x);
    return x < t ? t - 1 : t;
  }

 private:
  RandomSource& source_;
  std::uint32_t s0_, s1_, s2_, s3_;
};

// A fast seeded generator (xoshiro128**), the same stream on every platform. Every value is
// a multiple of 2^-24, exact in single precision and below 1.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { SeedStream(seed); }

 protected:
  float DrawUniform() override;
};

// The narration-variety choice of one of the 20 variants of a phrase (level 0..4).
int ChoosePhraseVariant(RandomSource& rng, int phraseVariety);

}  // namespace zo
