#pragma once
// One frame of a game film of the older format, read only: 1000-byte slots, record n is frame
// n, 959 bytes of each slot used (the fields below, then two bytes never read).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

struct LegacyFilmRecord {
  static constexpr std::size_t kFileLength = 1000;
  static constexpr std::size_t kUsedLength = 959;
  static constexpr std::uint8_t kSidesMark = 99;
  static constexpr std::size_t kLines = 20;
  static constexpr std::size_t kLineWidth = 45;
  static constexpr std::size_t kNameWidth = 15;

  std::array<std::string, 2> TeamNames{};  // visitor, home; 15 characters each
  std::uint8_t Period = 0;
  std::int16_t GameClock = 0;  // tenths of a second left in the period
  std::array<std::uint8_t, 2> Scores{};  // visitor, home
  std::uint8_t LineCount = 0;
  std::array<std::string, kLines> Lines{};  // [k-1]: line k, 45 characters
  std::uint8_t SidesMark = 0;  // 99 when the line sides are filled
  std::array<std::uint8_t, kLines> LineSides{};  // 0 neutral, 1 visitor, 2 home

  template <class IO>
  void Fields(IO& io) {
    io.text("TeamNames", TeamNames, kNameWidth);
    io("Period", Period);
    io("GameClock", GameClock);
    io("Scores", Scores);
    io("LineCount", LineCount);
    io.text("Lines", Lines, kLineWidth);
    io("SidesMark", SidesMark);
    io("LineSides", LineSides);
  }

  bool operator==(const LegacyFilmRecord&) const = default;
};

}  // namespace zo
