// The result statistics: one branch by result code.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "session/Session.h"
#include "engine/RecorderStages.h"

namespace zo {

namespace {

struct ResultBranch {
  std::string_view code;
  RecorderStageFn branch;
};

constexpr std::array<ResultBranch, 22> kResultBranches = {{
    {"G", &RecordMadeBasket},
    {"M", &RecordMissedTwo},
    {"FTG", &RecordFreeThrow},
    {"FTM", &RecordFreeThrow},
    {"M3", &RecordMissedThree},
    {"G3", &RecordMadeBasket},
    {"TO", &RecordTurnover},
    {"ST", &RecordTurnover},
    {"MF", &RecordShotWithFoul},
    {"GF", &RecordShotWithFoul},
    {"M3F", &RecordShotWithFoul},
    {"G3F", &RecordShotWithFoul},
    {"OF", &RecordTurnover},
    // The fouls without a shot, the dead balls and the held ball.
    {"F0", &RecordFoulOrDeadBallResult},
    {"F1", &RecordFoulOrDeadBallResult},
    {"F2", &RecordFoulOrDeadBallResult},
    {"F1-1", &RecordFoulOrDeadBallResult},
    {"F3-2", &RecordFoulOrDeadBallResult},
    {"OB", &RecordFoulOrDeadBallResult},
    {"NOSHOT", &RecordFoulOrDeadBallResult},
    {"SHOTCLOCK", &RecordFoulOrDeadBallResult},
    {"HOLD BALL", &RecordFoulOrDeadBallResult},
}};

// The look-up runs every play on a code the draws decide: instead of a walk whose stop is as
// random as the code, each code has its own place in a small table by its length and its first
// and last letters (no two codes share a place: checked when the table is built), and the code
// found there is compared with this one as two words, with no jump.
constexpr std::size_t kBranchPlaces = 64;
constexpr std::size_t BranchPlace(std::string_view code) {
  return (code.size() + 6 * static_cast<unsigned char>(code.front()) + 8 * static_cast<unsigned char>(code.back())) %
         kBranchPlaces;
}

// A code of up to 16 letters as two little-endian words, the bytes past its length zero.
struct CodeWords {
  std::uint64_t low = 0, high = 0;
};
static_assert(std::endian::native == std::endian::little, "the words are read from memory as they lie");
constexpr std::size_t kLongestBranchCode = 16;

constexpr CodeWords WordsOf(std::string_view code) {
  CodeWords words;
  for (std::size_t i = 0; i < code.size(); ++i)
    (i < 8 ? words.low : words.high) |= std::uint64_t{static_cast<unsigned char>(code[i])} << (8 * (i % 8));
  return words;
}

// The masks that keep the first n bytes of the two words.
constexpr std::uint64_t LowBytes(std::size_t n) { return n >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * n)) - 1; }
constexpr std::array<CodeWords, kLongestBranchCode + 1> kLengthMasks = [] {
  std::array<CodeWords, kLongestBranchCode + 1> masks{};
  for (std::size_t n = 0; n <= kLongestBranchCode; ++n) masks[n] = {LowBytes(n), LowBytes(n > 8 ? n - 8 : 0)};
  return masks;
}();

struct BranchPlaceRow {
  CodeWords words;
  std::size_t size = 0;
  RecorderStageFn branch = nullptr;
};

constexpr std::array<BranchPlaceRow, kBranchPlaces> PlaceResultBranches() {
  std::array<BranchPlaceRow, kBranchPlaces> places{};
  for (const ResultBranch& row : kResultBranches) {
    BranchPlaceRow& place = places[BranchPlace(row.code)];
    if (place.branch != nullptr || row.code.size() > kLongestBranchCode)
      throw "two result codes share a place";  // not a constant: the build stops here
    place = {WordsOf(row.code), row.code.size(), row.branch};
  }
  return places;
}

constexpr std::array<BranchPlaceRow, kBranchPlaces> kBranchesByPlace = PlaceResultBranches();

RecorderStageFn BranchOf(const GameCode& code) {
  static_assert(GameCode::kCapacity >= 2 * sizeof(std::uint64_t), "a code's array holds both words");
  const std::size_t n = code.size();
  if (n == 0 || n > kLongestBranchCode) return nullptr;
  const BranchPlaceRow& place = kBranchesByPlace[BranchPlace(code.view())];
  CodeWords words;
  std::memcpy(&words.low, code.view().data(), sizeof words.low);
  std::memcpy(&words.high, code.view().data() + sizeof words.low, sizeof words.high);
  const CodeWords& mask = kLengthMasks[n];
  const bool same = (n == place.size) & ((words.low & mask.low) == place.words.low) &
                    ((words.high & mask.high) == place.words.high);
  return same ? place.branch : nullptr;
}

}  // namespace

RecorderStageFn ResultBranchFor(std::string_view code) {
  return code.size() <= GameCode::kCapacity ? BranchOf(GameCode(code)) : nullptr;
}

StageExit RecordResultBranches(Session& s) {
  const RecorderStageFn branch = BranchOf(s.game.ResultCode);
  return branch != nullptr ? branch(s) : StageExit::Next();
}

}  // namespace zo
