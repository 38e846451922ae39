#pragma once
// One frame of a game film: one shown play (its lines, the clock, period and score) in a
// 2000-byte slot of a `.flm` file; record n is frame n.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

struct FilmRecord {
  static constexpr std::size_t kFileLength = 2000;  // the record's own bytes are 1,869
  static constexpr std::size_t kLines = 30;
  static constexpr std::size_t kLineWidth = 60;
  static constexpr std::size_t kNameWidth = 15;
  static constexpr std::uint8_t kSidesMark = 99;
  static constexpr std::int16_t kCurrentFormat = 2017;

  std::array<std::string, 2> TeamNames{};  // visitor, home; 15 characters each
  std::uint8_t Period = 0;
  std::int16_t GameClock = 0;  // tenths of a second left in the period
  std::array<std::uint8_t, 2> Scores{};  // visitor, home, after the play
  std::uint8_t LineCount = 0;
  std::array<std::string, kLines> Lines{};  // [k-1]: line k, 60 characters
  std::uint8_t SidesMark = 0;  // 99 in every frame written
  std::array<std::uint8_t, kLines> LineSides{};
  std::int16_t FormatMark = 0;  // 2017, set by the film writers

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
    io("FormatMark", FormatMark);
  }

  bool operator==(const FilmRecord&) const = default;
};

}  // namespace zo
