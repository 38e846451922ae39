#pragma once
// A random source for tests: it returns the draws a test gives, in order, and fails the
// test on a missing draw (the code drew more than scripted) or on a draw of the wrong kind.
// Call ExpectAllUsed() at the end to fail on an extra scripted draw (the code drew fewer).
#include <deque>
#include <string>

#include "data/Random.h"

namespace zo::test {

class ScriptedRandom : public zo::RandomSource {
 public:
  // A uniform draw r (0 <= r < 1), usable by Next() or by RandomNumber(n) (giving floor(r*n+1)).
  ScriptedRandom& U(float r);
  // The result of one RandomNumber call; `n` (when not 0) is the range the code must ask for.
  ScriptedRandom& N(int value, int n = 0);
  // When the script runs out, keep answering with this uniform draw instead of failing.
  ScriptedRandom& ThenAlways(float r);

  std::size_t Remaining() const { return script_.size(); }
  int Drawn() const { return drawn_; }
  void ExpectAllUsed() const;

 protected:
  float DrawUniform() override;
  int DrawNumber(int n) override;

 private:
  struct Draw {
    bool isInt;
    float r;
    int value;
    int n;
  };
  std::deque<Draw> script_;
  bool hasFallback_ = false;
  float fallback_ = 0;
  int drawn_ = 0;
};

}  // namespace zo::test
