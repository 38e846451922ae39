// The staged files' and journals' checksum: its values are fixed (journals on disk are checked
// with them), and taken over pieces it is the checksum of the whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/StagedChecksum.h"

using namespace zo;

namespace {

std::string Pattern(std::size_t size) {
  std::string b(size, '\0');
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<char>((i * 131 + 7) ^ (i >> 5));
  return b;
}

const std::uint8_t* Data(const std::string& b) { return reinterpret_cast<const std::uint8_t*>(b.data()); }

}  // namespace

TEST(StagedChecksum, ValuesStayAsJournalsOnDiskHaveThem) {
  // Below a block, a block, one past it, a film frame and a film's length.
  const struct {
    std::size_t size;
    std::uint64_t sum;
  } cases[] = {{0, 0x506ed2ea99126952ull},    {1, 0x34f52851835b78d6ull},    {31, 0xd14aed497acff1e7ull},
               {32, 0xefc566f56f8ce4d4ull},   {33, 0x9e446451099299d9ull},   {2000, 0x31d80d4689849d64ull},
               {664000, 0x086396fa3e77eb32ull}};
  for (const auto& c : cases) {
    const std::string b = Pattern(c.size);
    EXPECT_EQ(StagedChecksum(Data(b), b.size()), c.sum) << c.size << " bytes";
  }
}

TEST(StagedChecksum, PiecesOneAfterAnotherGiveTheWholesChecksum) {
  const std::string b = Pattern(5000);
  const std::uint64_t whole = StagedChecksum(Data(b), b.size());
  // Pieces of a film's frames, of odd lengths across the 32-byte blocks, empty ones, one byte.
  for (const std::size_t piece : {2000u, 1u, 7u, 31u, 32u, 33u, 100u, 4999u}) {
    LaneChecksum sum;
    for (std::size_t at = 0; at < b.size(); at += piece) {
      sum.Add(Data(b) + at, std::min(piece, b.size() - at));
      sum.Add(Data(b) + at, 0);
    }
    EXPECT_EQ(sum.Sum(), whole) << "pieces of " << piece;
  }
  // Bytes that differ anywhere differ in the checksum: the last byte and a byte of a lane.
  for (const std::size_t at : {0u, 9u, 4095u, 4999u}) {
    std::string changed = b;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    EXPECT_NE(StagedChecksum(Data(changed), changed.size()), whole) << "byte " << at;
  }
}
