#include "support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zo::test {

ScriptedRandom& ScriptedRandom::U(float r) {
  script_.push_back({false, r, 0, 0});
  return *this;
}
ScriptedRandom& ScriptedRandom::N(int value, int n) {
  script_.push_back({true, 0, value, n});
  return *this;
}
ScriptedRandom& ScriptedRandom::ThenAlways(float r) {
  hasFallback_ = true;
  fallback_ = r;
  return *this;
}

float ScriptedRandom::DrawUniform() {
  ++drawn_;
  if (script_.empty()) {
    if (hasFallback_) return fallback_;
    ADD_FAILURE() << "unscripted uniform draw number " << drawn_;
    return 0;
  }
  Draw d = script_.front();
  script_.pop_front();
  if (d.isInt) ADD_FAILURE() << "draw " << drawn_ << " is a uniform draw, scripted as RandomNumber=" << d.value;
  return d.r;
}

int ScriptedRandom::DrawNumber(int n) {
  ++drawn_;
  if (script_.empty()) {
    if (hasFallback_) return static_cast<int>(std::floor(static_cast<double>(fallback_) * n + 1.0));
    ADD_FAILURE() << "unscripted RandomNumber(" << n << ") draw number " << drawn_;
    return 1;
  }
  Draw d = script_.front();
  script_.pop_front();
  if (!d.isInt) return static_cast<int>(std::floor(static_cast<double>(d.r) * n + 1.0));
  if (d.n != 0 && d.n != n)
    ADD_FAILURE() << "draw " << drawn_ << ": RandomNumber(" << n << ") asked, scripted for RandomNumber(" << d.n << ")";
  if (n >= 1 && (d.value < 1 || d.value > n))
    ADD_FAILURE() << "draw " << drawn_ << ": scripted value " << d.value << " outside 1.." << n;
  return d.value;
}

void ScriptedRandom::ExpectAllUsed() const {
  EXPECT_TRUE(script_.empty()) << script_.size() << " scripted draws were not used";
}

}  // namespace zo::test
