/*
 * Passes each draw on from the seeded inner stream and notes it in order, so two runs can be
 * compared to find where they part.
 */
#include "support/RecordingRandom.h"

#include <algorithm>

namespace zo::test {

namespace {
// A place to stop a debugger at one draw: `break zo::test::DrawMade if index == N`.
[[gnu::noinline]] void DrawMade(std::size_t index) { asm volatile("" ::"r"(index)); }
}  // namespace

float RecordingRandom::DrawUniform() {
  const float r = inner_.Next();
  // Called before the push, so the number equals the draw's index in `draws_`, the same index
  // FirstDifferentDraw returns.
  DrawMade(draws_.size());
  draws_.push_back({0, r});
  return r;
}

int RecordingRandom::DrawNumber(int n) {
  const int v = inner_.RandomNumber(n);
  DrawMade(draws_.size());
  draws_.push_back({n, static_cast<double>(v)});
  return v;
}

std::string RecordingRandom::Describe(const Draw& d) {
  if (d.n == 0) return "r = " + std::to_string(d.value);
  return "RN(" + std::to_string(d.n) + ") = " + std::to_string(static_cast<int>(d.value));
}

long FirstDifferentDraw(const std::vector<RecordingRandom::Draw>& a, const std::vector<RecordingRandom::Draw>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!(a[i] == b[i])) return static_cast<long>(i);
  // With 3 draws against 5 and the first 3 equal, the result is 3.
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace zo::test
