#pragma once
// The one random stream of a session. Every chance in the program is drawn from it,
// so a fixed seed (or a scripted source in tests) gives the same game every time.
#include <cassert>
#include <cstdint>
#include <memory>

namespace zo {

// A game makes a few hundred draws a play, so the seeded generator's draw is inline (forced:
// the profile-guided build had made it a call in its longest routines) and reached without a
// virtual call: the seeded stream is made ahead in blocks (data/RandomBlocks.h)
// and a draw takes the next one from memory. Other sources (tests' scripted draws) answer through
// the virtual DrawUniform / DrawNumber.
class RandomSource {
 public:
  virtual ~RandomSource();
  // The next uniform draw r, 0 <= r < 1, in single precision.
  [[gnu::always_inline]] float Next() {
    if (next_ == end_) [[unlikely]] return NextOfNewBlock();
    return Uniform(*next_++);
  }
  // A whole number from 1 to n: floor(r * n + 1). One draw per call. n = 0 gives 1,
  // a negative n gives a value in n + 1 .. 1.
  [[gnu::always_inline]] int RandomNumber(int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    if (next_ != end_ && IsNarrow(n)) [[likely]] return Whole(*next_++, n);
    return NumberOfNewBlock(n);
  }

  // The test "RandomNumber(n) <= v" for a range 1 <= n < 2^29, made on the draw before it is
  // mapped to 1..n: a seeded draw passes it when it is below a bound worked out once, so a routine
  // that makes one test on many draws spares each draw its mapping.
  struct NumberAtMost {
    constexpr NumberAtMost(int range, int most) : n(range), v(most), bound(BoundOf(range, most)) {
      assert(range >= 1 && range < (1 << 29) && "NumberAtMost needs 1 <= n < 2^29");
    }
    // Whether the seeded draw k (24 random bits) gives a number of at most v.
    constexpr bool Passes(std::uint32_t k) const { return k < bound; }
    int n, v;
    std::uint32_t bound;

   private:
    // floor(k * n / 2^24) + 1 <= v  <=>  k * n < v * 2^24  <=>  k < ceil(v * 2^24 / n).
    static constexpr std::uint32_t BoundOf(int n, int v) {
      if (v <= 0) return 0;
      if (v >= n) return 1u << 24;
      return static_cast<std::uint32_t>(((static_cast<std::int64_t>(v) << 24) + n - 1) / n);
    }
  };
  // RandomNumber(test.n) <= test.v, one draw.
  bool NumberIsAtMost(const NumberAtMost& test) { return RandomNumber(test.n) <= test.v; }

  // The seeded stream's place held in locals for a stretch of draws (see below).
  class LocalStream;
  // The seeded stream made ahead (data/RandomBlocks.h).
  class Blocks;
  bool IsSeeded() const { return seeded_; }

 protected:
  RandomSource();
  // Copies go on with the same stream from the same place.
  RandomSource(const RandomSource& other);
  RandomSource& operator=(const RandomSource& other);
  // A source that is not the seeded generator gives its uniform draws here.
  virtual float DrawUniform() = 0;
  // Its RandomNumber; by default floor(DrawUniform() * n + 1) in double precision.
  virtual int DrawNumber(int n);
  // Turns the seeded generator (xoshiro128**) on, at `seed`.
  void SeedStream(std::uint64_t seed);

 private:

  // 24 random bits k as r = k / 2^24, a multiple of 2^-24, exact in single precision.
  static float Uniform(std::uint32_t k) { return static_cast<float>(k) * (1.0f / 16777216.0f); }
  // floor(r * n + 1) is the exact floor(k * n / 2^24) + 1 (an arithmetic shift floors negatives
  // too); the double formula gives the same whole number for every range that fits 29 bits,
  // where k * n is exact in a double.
  static bool IsNarrow(int n) { return n < (1 << 29) && n > -(1 << 29); }
  static int Whole(std::uint32_t k, int n) { return static_cast<int>((static_cast<std::int64_t>(k) * n) >> 24) + 1; }
  // DrawNumber's floor(r * n + 1) for any range.
  static int WholeOfAnyRange(std::uint32_t k, int n);
  // RandomNumber(n) of the draw k: inline for the usual ranges, out of line for the rest.
  static int NumberOf(std::uint32_t k, int n) { return IsNarrow(n) ? Whole(k, n) : WholeOfAnyRange(k, n); }
  // floor(r * n + 1) in double precision.
  static int FloorOfScaled(float r, int n);

  // The draws when the block is used up, or from a source that is not seeded: out of line,
  // away from the two thousand places a draw is inline.
  [[gnu::noinline]] float NextOfNewBlock();
  [[gnu::noinline]] int NumberOfNewBlock(int n);
  // Makes the seeded stream's next block; returns its first draw.
  [[gnu::noinline]] const std::uint32_t* NewBlock() noexcept;

  const std::uint32_t* next_ = nullptr;  // the next draw of the block, or none made yet (or not seeded)
  const std::uint32_t* end_ = nullptr;
  bool seeded_ = false;
  std::unique_ptr<Blocks> blocks_;
};

// The seeded stream's place in its block taken into locals for a stretch of code that makes no
// other draw of the source meanwhile, and given back when the stretch ends: a routine that draws
// hundreds of times in a row keeps it in a register instead of storing it after every draw.
// The same draws as the source's own, in the same order.
class RandomSource::LocalStream {
 public:
  explicit LocalStream(RandomSource& source) : source_(source), next_(source.next_), end_(source.end_) {
    assert(source.seeded_ && "LocalStream needs a seeded source");
  }
  LocalStream(const LocalStream&) = delete;
  LocalStream& operator=(const LocalStream&) = delete;
  ~LocalStream() { source_.next_ = next_; }

  float Next() { return Uniform(Take()); }
  int RandomNumber(int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    return NumberOf(Take(), n);
  }
  bool NumberIsAtMost(const NumberAtMost& test) { return test.Passes(Take()); }

  // Passes over the next `n` draws, as `n` draws whose values nobody reads would.
  void Skip(int n) {
    assert(n >= 0 && "Skip needs n >= 0");
    if (end_ - next_ >= n) {
      next_ += n;
      return;
    }
    for (; n > 0; --n) Take();
  }

  // The same draws for a stretch of at most `n` of them that the block holds from here on
  // (`Holds(n)`), taken without looking for the block's end: a walk that makes a few dozen draws
  // an item checks once an item instead of once a draw. Moves this stream's place.
  class Unchecked;
  bool Holds(int n) const { return end_ - next_ >= n; }
  Unchecked Stretch();

 private:
  std::uint32_t Take() {
    if (next_ == end_) [[unlikely]] {
      next_ = source_.NewBlock();
      end_ = source_.end_;
    }
    return *next_++;
  }

  RandomSource& source_;
  const std::uint32_t* next_;
  const std::uint32_t* end_;
};

class RandomSource::LocalStream::Unchecked {
 public:
  float Next() { return Uniform(Take()); }
  int RandomNumber(int n) {
    assert(n >= 1 && "RandomNumber needs n >= 1");
    return NumberOf(Take(), n);
  }

 private:
  friend class LocalStream;
  explicit Unchecked(LocalStream& stream) : next_(stream.next_), end_(stream.end_) {}
  std::uint32_t Take() {
    assert(next_ != end_ && "more draws than the stretch was asked for");
    return *next_++;
  }
  const std::uint32_t*& next_;
  [[maybe_unused]] const std::uint32_t* end_;
};

inline RandomSource::LocalStream::Unchecked RandomSource::LocalStream::Stretch() { return Unchecked(*this); }

// A fast seeded generator (xoshiro128**), the same stream on every platform. Every value is
// a multiple of 2^-24, exact in single precision and below 1.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { SeedStream(seed); }

 protected:
  float DrawUniform() override;
};

// Sets `source` to the seeded stream of `seed`, as a new SeededRandom(seed) would. A seeded source
// is seeded again where it stands, keeping its block of draws: a new source a game would free and
// allocate that 32 KB block each time, and the freed blocks, split by the game's own allocations,
// let the heap grow with every game.
void ReseedStream(std::unique_ptr<RandomSource>& source, std::uint64_t seed);

// The narration-variety choice of one of the 20 variants of a phrase (level 0..4).
int ChoosePhraseVariant(RandomSource& rng, int phraseVariety);

}  // namespace zo
