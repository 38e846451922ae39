#pragma once
// A seeded stream that keeps every draw it gives: the kind (a uniform draw or a whole number
// from 1 to n) and the value, so two runs of one seed can be compared draw by draw.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Random.h"

namespace zo::test {

class RecordingRandom : public RandomSource {
 public:
  struct Draw {
    int n = 0;  // 0 for a uniform draw
    double value = 0;
    bool operator==(const Draw&) const = default;
  };
  explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}

  const std::vector<Draw>& Draws() const { return draws_; }
  // "RN(n) = v" or "r = v".
  static std::string Describe(const Draw& d);

 protected:
  float DrawUniform() override;
  int DrawNumber(int n) override;

 private:
  SeededRandom inner_;
  std::vector<Draw> draws_;
};

// The index of the first draw where the two differ (the shorter's length when one is the
// other's start; -1 when they are the same).
long FirstDifferentDraw(const std::vector<RecordingRandom::Draw>& a, const std::vector<RecordingRandom::Draw>& b);

}  // namespace zo::test
