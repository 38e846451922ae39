#include "data/Random.h"


namespace zo {

// floor(r * n + 1) without the library floor: the value always fits an int (|r| < 1), so
// truncation corrected downwards for negatives gives the same whole number.
int RandomSource::DrawNumber(int n) {
  const float r = DrawUniform();
  const double x = static_cast<double>(r) * n + 1.0;
  const int t = static_cast<int>(x);
  return x < t ? t - 1 : t;
}

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::SeedStream(std::uint64_t seed) {
  std::uint64_t x = seed;
  std::uint64_t a = SplitMix(x), b = SplitMix(x);
  s_[0].v = static_cast<std::uint32_t>(a);
  s_[1].v = static_cast<std::uint32_t>(a >> 32);
  s_[2].v = static_cast<std::uint32_t>(b);
  s_[3].v = static_cast<std::uint32_t>(b >> 32);
  if ((s_[0].v | s_[1].v | s_[2].v | s_[3].v) == 0) s_[0].v = 1;
  seeded_ = true;
}

// Reached only through DrawNumber's wide ranges: the same stream as Next().
float SeededRandom::DrawUniform() { return static_cast<float>(Step24()) * (1.0f / 16777216.0f); }

int ChoosePhraseVariant(RandomSource& rng, int level) {
  int result = 0;
  if (level == 4) {
    result = rng.RandomNumber(20);
  } else {
    int a = 50, b = 90, c = 95;
    if (level == 1) { a = 35; b = 75; c = 90; }
    else if (level == 2) { a = 20; b = 60; c = 80; }
    else if (level == 3) { a = 15; b = 35; c = 60; }
    int d = rng.RandomNumber(100);
    if (d >= 1 && d <= a) result = 1;
    else if (d >= a + 1 && d <= b) result = 1 + rng.RandomNumber(4);
    else if (d >= b + 1 && d <= c) result = 5 + rng.RandomNumber(5);
    else if (d >= c + 1 && d <= 100) result = 10 + rng.RandomNumber(10);
  }
  if (result < 1 || result > 20) result = 1;
  return result;
}

}  // namespace zo
