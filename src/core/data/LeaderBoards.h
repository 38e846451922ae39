#pragma once
// The league's leader lists (ZoLeaders): eight player categories of ten ranks, kept in a table
// of 31 categories by 11 ranks, as record 1 of a file of 30000-byte records. Element (c, r) is
// element c + 31 * r of each field: the category varies fastest.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

inline constexpr const char* kLeaderBoardsFile = "ZoLeaders";
inline constexpr std::size_t kLeaderBoardsRecordLength = 30000;
inline constexpr std::uint8_t kLeaderBoardsFormatMark = 22;
inline constexpr int kLeaderCategories = 31;  // 0..30; 1..8 carry data
inline constexpr int kLeaderRanks = 11;       // 0..10; 1..10 carry data, 1 the best
inline constexpr int kLeaderElements = kLeaderCategories * kLeaderRanks;

struct LeaderBoardRecord {
  std::uint8_t FormatMark = 0;
  std::array<std::string, kLeaderElements> Names{};  // 25: the short name
  std::array<std::string, kLeaderElements> Teams{};  // 3: his team's abbreviation then
  std::array<std::int16_t, kLeaderElements> Values{};
  std::array<std::int16_t, kLeaderElements> PlayerIds{};  // his record in the player file

  static constexpr std::size_t Index(int category, int rank) {
    return static_cast<std::size_t>(category + kLeaderCategories * rank);
  }

  template <class IO>
  void Fields(IO& io) {
    io("FormatMark", FormatMark);
    io.text("Names", Names, 25);
    io.text("Teams", Teams, 3);
    io("Values", Values);
    io("PlayerIds", PlayerIds);
  }
};

// Record 1 of the league folder's ZoLeaders (an absent or short file reads as zeros and
// blanks, so without the format mark). Throws FileError when the file cannot be read.
LeaderBoardRecord LoadLeaderBoards(const std::string& leagueFolder);
// Record 1 from the file's bytes (short bytes read as zeros and blanks).
LeaderBoardRecord LeaderBoardsFromBytes(std::string_view bytes);
// The record's bytes as record 1 holds them (10913 bytes).
std::vector<std::uint8_t> LeaderBoardsBytes(const LeaderBoardRecord& r);
// Writes record 1 in place. Throws FileError on failure.
void SaveLeaderBoards(const std::string& leagueFolder, const LeaderBoardRecord& r);

// A record without the format mark made fresh: the mark set, categories 1..30 of ranks 1..10
// emptied (names blank, teams "0", values and ids 0); rank 0 and category 0 keep what they hold.
void ClearLeaderBoardsIfUnmarked(LeaderBoardRecord& r);

}  // namespace zo
