#pragma once
// One frame of a game film of the older format, read only: 1000-byte slots, record n is frame
// n, 959 bytes of each slot used (the fields below, then two bytes never read).
#include <cstddef>

#include "data/FilmSlot.h"

namespace zo {

struct LegacyFilmRecord : FilmSlot<20, 45> {
  static constexpr std::size_t kFileLength = 1000;
  static constexpr std::size_t kUsedLength = 959;

  template <class IO>
  void Fields(IO& io) {
    FrameFields(io);
  }

  bool operator==(const LegacyFilmRecord&) const = default;
};

}  // namespace zo
