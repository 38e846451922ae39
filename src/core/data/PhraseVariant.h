#pragma once
// The phrase variant's draws, inline for the narration's phrase look-ups (some 1,400 a game,
// where a call's own cost is a quarter of the choice).
#include "data/Random.h"

namespace zo {

// One of the 20 variants of a phrase at narration variety `level` (0..4): at level 4 any of
// them alike; otherwise the first most often, then 2-5, 6-10 and 11-20 in the level's bands.
// Out of range draws give variant 1.
inline int DrawPhraseVariant(RandomSource& rng, int level) {
  int result = 0;
  if (level == 4) {
    result = rng.RandomNumber(20);
  } else {
    int a = 50, b = 90, c = 95;
    if (level == 1) { a = 35; b = 75; c = 90; }
    else if (level == 2) { a = 20; b = 60; c = 80; }
    else if (level == 3) { a = 15; b = 35; c = 60; }
    const int d = rng.RandomNumber(100);
    // The bands in order (a < b < c <= 100 at every level): each test one bound, a draw below
    // 1 in the first band and one past 100 in none.
    if (d <= a) result = 1;
    else if (d <= b) result = 1 + rng.RandomNumber(4);
    else if (d <= c) result = 5 + rng.RandomNumber(5);
    else if (d <= 100) result = 10 + rng.RandomNumber(10);
  }
  if (result < 1 || result > 20) result = 1;
  return result;
}

}  // namespace zo
