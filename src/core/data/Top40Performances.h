#pragma once
// The league's forty best single-game performances in thirteen categories (ZoTop40), record 1
// of a file of 30000-byte records. Categories 1..12 share one table of 12 by 40, element
// (c, r) at (c - 1) + 12 * (r - 1) (the category varies fastest); category 13 (three-point
// attempts) has a block of its own without box file names. Values are single precision.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

inline constexpr const char* kTop40File = "ZoTop40";
inline constexpr std::size_t kTop40RecordLength = 30000;
inline constexpr std::uint8_t kTop40FormatMark = 22;
inline constexpr int kTop40TableCategories = 12;
inline constexpr int kTop40Categories = 13;
inline constexpr int kTop40Ranks = 40;
inline constexpr int kTop40Elements = kTop40TableCategories * kTop40Ranks;

struct Top40Record {
  std::uint8_t FormatMark = 0;
  std::array<float, kTop40Elements> Values{};
  std::array<std::string, kTop40Elements> PlayerNames{};  // 15
  std::array<std::string, kTop40Elements> GameTexts{};    // 20
  std::array<std::string, kTop40Elements> BoxFiles{};     // 20
  std::array<float, kTop40Ranks> ThreeAttemptValues{};
  std::array<std::string, kTop40Ranks> ThreeAttemptNames{};  // 15
  std::array<std::string, kTop40Ranks> ThreeAttemptTexts{};  // 20

  // Category 1..12, rank 1..40.
  static constexpr std::size_t Index(int category, int rank) {
    return static_cast<std::size_t>((category - 1) + kTop40TableCategories * (rank - 1));
  }

  template <class IO>
  void Fields(IO& io) {
    io("FormatMark", FormatMark);
    io("Values", Values);
    io.text("PlayerNames", PlayerNames, 15);
    io.text("GameTexts", GameTexts, 20);
    io.text("BoxFiles", BoxFiles, 20);
    io("ThreeAttemptValues", ThreeAttemptValues);
    io.text("ThreeAttemptNames", ThreeAttemptNames, 15);
    io.text("ThreeAttemptTexts", ThreeAttemptTexts, 20);
  }
};

// Record 1 of the league folder's ZoTop40 (an absent or short file reads as zeros and blanks,
// so without the format mark). Throws FileError when the file cannot be read.
Top40Record LoadTop40Performances(const std::string& leagueFolder);
// Record 1 from the file's bytes (short bytes read as zeros and blanks).
Top40Record Top40PerformancesFromBytes(std::string_view bytes);
// The record's bytes as record 1 holds them (29881 bytes).
std::vector<std::uint8_t> Top40PerformancesBytes(const Top40Record& r);
// Writes record 1 in place. Throws FileError on failure.
void SaveTop40Performances(const std::string& leagueFolder, const Top40Record& r);

// A record without the format mark made fresh: the mark set, categories 1..12 emptied (values
// 0, texts blank). The category 13 block keeps what it holds.
void ClearTop40IfUnmarked(Top40Record& r);

}  // namespace zo
