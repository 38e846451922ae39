#pragma once
// The team reference mod ("ZOM MOD"): one team's identity as it stood in one league (names,
// colours, font, media file names) in a 407-byte record, exchanged between leagues and users.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zo {

inline constexpr std::size_t kModRecordBytes = 407;
inline constexpr std::string_view kModExtension = ".ZOM";

struct ModRecord {
  std::string City;      // 15
  std::string Nickname;  // 15
  std::string Abbreviation;  // 3
  std::int16_t FirstYear = 0;
  std::int16_t LastYear = 0;
  std::array<std::string, 3> AlternateAbbreviations{};  // 3 each
  // Home background, home text, road background, road text, accent; red in the lowest byte.
  std::array<std::int32_t, 5> Colors{};
  std::string FontName;  // 50
  std::uint8_t Reserved116 = 0;
  std::string LogoFile;                       // 40
  std::array<std::string, 2> UniformFiles{};  // 30 each: [0] road, [1] home
  std::string CoachPhotoFile;                 // 30
  std::string FightSongFile;                  // 40
  std::string HalfCourtFile;                  // 40
  std::string FullCourtFile;                  // 40
  std::array<std::uint8_t, 40> Reserved367{};

  template <class IO>
  void Fields(IO& io) {
    io.text("City", City, 15);
    io.text("Nickname", Nickname, 15);
    io.text("Abbreviation", Abbreviation, 3);
    io("FirstYear", FirstYear);
    io("LastYear", LastYear);
    io.text("AlternateAbbreviations", AlternateAbbreviations, 3);
    io("Colors", Colors);
    io.text("FontName", FontName, 50);
    io("Reserved116", Reserved116);
    io.text("LogoFile", LogoFile, 40);
    io.text("UniformFiles", UniformFiles, 30);
    io.text("CoachPhotoFile", CoachPhotoFile, 30);
    io.text("FightSongFile", FightSongFile, 40);
    io.text("HalfCourtFile", HalfCourtFile, 40);
    io.text("FullCourtFile", FullCourtFile, 40);
    io("Reserved367", Reserved367);
  }
};

}  // namespace zo
