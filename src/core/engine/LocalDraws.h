#pragma once
// Stretches of many draws in a row with the seeded stream's place held in a register.
#include "data/Random.h"

namespace zo {

// Runs `draws(stream)` with the source's place in its seeded stream held in a local (a
// LocalStream), or with the source itself when it is not the seeded generator (tests' scripted
// draws). `draws` must make no draw of the source other than through its argument: the same
// draws in the same order either way.
template <class Draws>
decltype(auto) WithLocalStream(RandomSource& source, Draws&& draws) {
  if (source.IsSeeded()) {
    RandomSource::LocalStream stream(source);
    return draws(stream);
  }
  return draws(source);
}

}  // namespace zo
