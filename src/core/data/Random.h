#pragma once
// The one random stream of a session. Every chance in the program is drawn from it,
// so a fixed seed (or a scripted source in tests) gives the same game every time.
#include <cstdint>

namespace zo {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next uniform draw r, 0 <= r < 1, in single precision.
  virtual float Next() = 0;
  // A whole number from 1 to n: floor(r * n + 1). One draw per call. n = 0 gives 1,
  // a negative n gives a value in n + 1 .. 1.
  virtual int RandomNumber(int n);
};

// A fast seeded generator (xoshiro128**), the same stream on every platform.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  float Next() override;

 private:
  std::uint32_t s_[4];
};

// The narration-variety choice of one of the 20 variants of a phrase (level 0..4).
int ChoosePhraseVariant(RandomSource& rng, int phraseVariety);

}  // namespace zo
