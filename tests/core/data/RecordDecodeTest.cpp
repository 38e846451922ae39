// Records decoded by their copy plans against the record reader: over junk bytes (plain ASCII and
// not, slots cut short by the end of a file), over the records a test league's files hold, and
// into records holding stale values from an earlier decode, which must all be overwritten.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/DailyRecord.h"
#include "data/GamePlanRecord.h"
#include "data/PlayerRecord.h"
#include "data/RecordDecode.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "support/TestLeague.h"
#include "FieldDump.h"

using namespace zo;
using zo::test::Dump;

namespace {

// The record from `bytes` both ways, each into a record that held other junk before, so a field
// the plan leaves alone keeps a stale value that shows.
template <class R>
void ExpectSameDecode(const std::vector<std::uint8_t>& bytes, std::size_t avail, std::mt19937& rng, const std::string& what) {
  std::vector<std::uint8_t> stale(RecordBytes<R>());
  for (auto& b : stale) b = static_cast<std::uint8_t>(rng());
  R expected;
  R got;
  DecodeRecord(expected, stale.data(), stale.size());
  for (auto& b : stale) b = static_cast<std::uint8_t>(rng() | 0x20);
  DecodeRecord(got, stale.data(), stale.size());
  DecodeRecord(expected, bytes.data(), avail);
  DecodeRecordByPlan(got, bytes.data(), avail);
  ASSERT_EQ(Dump(got), Dump(expected)) << what;
}

enum class Junk { Any, PlainAscii, HighBitOnce };

template <class R>
void CompareOverJunk(std::mt19937& rng, const char* what) {
  const std::size_t size = RecordBytes<R>();
  for (const Junk junk : {Junk::Any, Junk::PlainAscii, Junk::HighBitOnce}) {
    for (int round = 0; round < 40; ++round) {
      std::vector<std::uint8_t> bytes(size + 16);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      if (junk != Junk::Any)
        for (auto& b : bytes) b &= 0x7F;
      // One byte beyond plain ASCII somewhere: the text it falls in goes through the code page.
      if (junk == Junk::HighBitOnce) bytes[rng() % size] |= 0x80;
      // Whole, exactly the record, and cut short by the end of the file at any byte.
      const std::size_t avail = round % 4 == 0 ? bytes.size() : round % 4 == 1 ? size : rng() % size;
      ExpectSameDecode<R>(bytes, avail, rng, std::string(what) + ", junk " + std::to_string(static_cast<int>(junk)) +
                                                 ", round " + std::to_string(round) + ", " + std::to_string(avail) + " bytes");
    }
  }
}

template <class R>
void CompareOverFile(const test::TestLeague& league, const char* name, std::size_t slot, std::mt19937& rng) {
  const std::string file = test::LeagueFileBytes(league, name);
  ASSERT_GE(file.size(), slot) << name;
  for (std::size_t at = 0; at < file.size(); at += slot) {
    const std::size_t avail = std::min(slot, file.size() - at);
    const std::vector<std::uint8_t> bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                                          file.begin() + static_cast<std::ptrdiff_t>(at + avail));
    ExpectSameDecode<R>(bytes, avail, rng, std::string(name) + " record " + std::to_string(at / slot + 1));
  }
}

}  // namespace

TEST(RecordDecode, ByPlanGivesTheRecordReadersValuesOverJunk) {
  std::mt19937 rng(45);
  CompareOverJunk<PlayerRecord>(rng, "player");
  CompareOverJunk<TeamRecord>(rng, "team");
  CompareOverJunk<GamePlanRecord>(rng, "game plan");
  CompareOverJunk<DailyRecord>(rng, "daily");
}

TEST(RecordDecode, ByPlanGivesTheRecordReadersValuesOverALeaguesFiles) {
  const test::TestLeague league = test::BuildTestLeague({.teams = 4, .playersPerTeam = 12, .seasonYear = 2010});
  std::mt19937 rng(46);
  CompareOverFile<PlayerRecord>(league, "ZOPLAYER", PlayerRecord::kFileLength, rng);
  CompareOverFile<TeamRecord>(league, "ZOTEAMS", TeamRecord::kFileLength, rng);
  CompareOverFile<GamePlanRecord>(league, "ZOgameplan", GamePlanRecord::kFileLength, rng);
  CompareOverFile<DailyRecord>(league, "ZoDaily", DailyRecord::kFileLength, rng);
}

// A text of the slot's bytes, at every width and wherever a byte beyond plain ASCII stands
// (before, in or after the stretch looked at eight bytes at a time), plain ASCII among them.
TEST(RecordDecode, FixedTextsAtEveryWidthAndPosition) {
  for (const std::uint8_t high : {0x80, 0x81, 0xE9, 0xFF}) {
    for (std::size_t width = 0; width <= 40; ++width) {
      for (std::size_t at = 0; at <= width; ++at) {
        // Each letter other than its neighbours, so a byte taken from the wrong place shows.
        std::vector<std::uint8_t> bytes(width, 'q');
        for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<std::uint8_t>('a' + i % 26);
        if (at < width) bytes[at] = high;  // at == width: plain ASCII throughout
        std::string expected;
        AppendCp1252AsUtf8(bytes.data(), bytes.size(), expected);
        // Into a string of other length, and into one of the field's width (the bytes go in place).
        for (std::string got : {std::string("a text long enough to have storage of its own"), std::string(width, 'z')}) {
          const std::size_t before = got.size();
          ReadFixedText(bytes.data(), bytes.size(), got);
          ASSERT_EQ(got, expected) << "width " << width << ", at " << at << ", byte " << int{high} << ", from " << before;
        }
      }
    }
  }
}
