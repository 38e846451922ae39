// A roster block and a player record cleared in place are the empty ones, whatever they held:
// every player field, every daily record and every per-slot value of every slot, 0 and 31 too.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "FieldDump.h"

using namespace zo;
using zo::test::Dump;

namespace {

// Junk in every field of a record, texts beyond plain ASCII included.
template <class R>
void FillWithJunk(R& rec, std::mt19937& rng) {
  std::vector<std::uint8_t> bytes(RecordBytes<R>());
  for (auto& b : bytes) b = static_cast<std::uint8_t>(rng() | 1);
  DecodeRecord(rec, bytes.data(), bytes.size());
}

void ExpectSameBlock(const RosterBlock& got, const RosterBlock& expected, const char* what) {
  for (std::size_t k = 0; k < RosterBlock::kSlots; ++k) {
    EXPECT_EQ(Dump(got.Players[k]), Dump(expected.Players[k])) << what << ", slot " << k;
    EXPECT_EQ(Dump(got.DailyRecords[k]), Dump(expected.DailyRecords[k])) << what << ", slot " << k;
    EXPECT_EQ(got.InactivePlayerFlags[k], expected.InactivePlayerFlags[k]) << what << ", slot " << k;
    EXPECT_EQ(got.DateUnavailable[k], expected.DateUnavailable[k]) << what << ", slot " << k;
    EXPECT_EQ(got.PlayerNicknames[k], expected.PlayerNicknames[k]) << what << ", slot " << k;
    EXPECT_EQ(got.ShootingForms[k], expected.ShootingForms[k]) << what << ", slot " << k;
  }
}

}  // namespace

TEST(RosterBlock, ClearedInPlaceIsTheEmptyBlockAndPlayer) {
  std::mt19937 rng(31);
  const RosterBlock empty{};
  RosterBlock block;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t k = 0; k < RosterBlock::kSlots; ++k) {
      FillWithJunk(block.Players[k], rng);
      FillWithJunk(block.DailyRecords[k], rng);
      block.InactivePlayerFlags[k] = static_cast<std::int16_t>(rng() | 1);
      block.DateUnavailable[k] = static_cast<std::int16_t>(rng() | 1);
      block.PlayerNicknames[k] = "a nickname long enough for storage of its own " + std::to_string(k);
      block.ShootingForms[k] = 0.25 + static_cast<double>(k);
    }
    // Stale values show before the clear, so the comparison below can see them.
    EXPECT_NE(Dump(block.Players[7]), Dump(empty.Players[7]));
    ClearRosterBlock(block);
    ExpectSameBlock(block, empty, "cleared block");
  }

  PlayerRecord player;
  FillWithJunk(player, rng);
  player.School = "a school name longer than any short text";
  ClearPlayerRecord(player);
  EXPECT_EQ(Dump(player), Dump(PlayerRecord{}));
}
