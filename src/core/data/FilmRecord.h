#pragma once
// One frame of a game film: one shown play (its lines, the clock, period and score) in a
// 2000-byte slot of a `.flm` file; record n is frame n.
#include <cstddef>
#include <cstdint>

#include "data/FilmSlot.h"

namespace zo {

struct FilmRecord : FilmSlot<30, 60> {
  static constexpr std::size_t kFileLength = 2000;  // the record's own bytes are 1,869
  static constexpr std::int16_t kCurrentFormat = 2017;

  std::int16_t FormatMark = 0;  // 2017, set by the film writers

  template <class IO>
  void Fields(IO& io) {
    FrameFields(io);
    io("FormatMark", FormatMark);
  }

  bool operator==(const FilmRecord&) const = default;
};

}  // namespace zo
