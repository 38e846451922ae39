#pragma once
// What a frame of a game film holds in either film format: one shown play's lines with the
// side each belongs to, the clock, period and score. The formats differ in how many lines a
// frame keeps and how wide they are, and the newer one adds a format mark after these fields.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zo {

template <std::size_t LineSlots, std::size_t LineChars>
struct FilmSlot {
  static constexpr std::size_t kLines = LineSlots;
  static constexpr std::size_t kLineWidth = LineChars;
  static constexpr std::size_t kNameWidth = 15;
  static constexpr std::uint8_t kSidesMark = 99;

  std::array<std::string, 2> TeamNames{};  // visitor, home; 15 characters each
  std::uint8_t Period = 0;
  std::int16_t GameClock = 0;  // tenths of a second left in the period
  std::array<std::uint8_t, 2> Scores{};  // visitor, home, after the play
  std::uint8_t LineCount = 0;
  std::array<std::string, kLines> Lines{};  // [k-1]: line k, kLineWidth characters
  std::uint8_t SidesMark = 0;  // 99 when the line sides are filled (every frame written)
  std::array<std::uint8_t, kLines> LineSides{};  // 0 neutral, 1 visitor, 2 home

  template <class IO>
  void FrameFields(IO& io) {
    io.text("TeamNames", TeamNames, kNameWidth);
    io("Period", Period);
    io("GameClock", GameClock);
    io("Scores", Scores);
    io("LineCount", LineCount);
    io.text("Lines", Lines, kLineWidth);
    io("SidesMark", SidesMark);
    io("LineSides", LineSides);
  }

  bool operator==(const FilmSlot&) const = default;
};

}  // namespace zo
