#pragma once
// Stretches of many draws in a row with the seeded stream's place held in a register.
#include <initializer_list>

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

// Passes over `count` draws of RandomNumber(range) whose values nobody reads: the stream held in
// locals moves its place; any other source makes the draws, so it is asked for the same numbers.
inline void SkipNumbers(RandomSource::LocalStream& stream, int count, int /*range*/) { stream.Skip(count); }
inline void SkipNumbers(RandomSource& source, int count, int range) {
  for (int k = 0; k < count; ++k) source.RandomNumber(range);
}
// The same for draws of several ranges, in their order.
inline void SkipNumbers(RandomSource::LocalStream& stream, std::initializer_list<int> ranges) {
  stream.Skip(static_cast<int>(ranges.size()));
}
inline void SkipNumbers(RandomSource& source, std::initializer_list<int> ranges) {
  for (const int range : ranges) source.RandomNumber(range);
}

}  // namespace zo
