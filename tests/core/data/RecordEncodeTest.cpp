// Records encoded in place against the record writer, over random records: numbers from random
// bytes, texts short, long, of the code page, beyond it and malformed; and a record of variable
// length, which the in-place writer leaves to the record writer.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/DailyRecord.h"
#include "data/GamePlanRecord.h"
#include "data/LeaderBoards.h"
#include "data/PlayerRecord.h"
#include "data/RecordEncode.h"
#include "data/RecordFile.h"
#include "data/RecordsBook.h"
#include "data/TeamRecord.h"
#include "data/Top40Performances.h"
#include "season/GameBoxRecord.h"

using namespace zo;

namespace {

// Gives every text of a record a random value; numbers are left as they are.
struct RandomTexts {
  std::mt19937& rng;
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  template <class T>
    requires std::is_arithmetic_v<T>
  void operator()(const char*, T&) {}
  template <class T, std::size_t N>
  void operator()(const char* name, std::array<T, N>& a) {
    for (auto& e : a) (*this)(name, e);
  }
  template <class R>
    requires HasFields<R, RandomTexts>
  void operator()(const char*, R& rec) { rec.Fields(*this); }
  void text(const char*, std::string& s, std::size_t n) { s = Text(n); }
  template <std::size_t N>
  void text(const char* name, std::array<std::string, N>& a, std::size_t n) {
    for (auto& s : a) text(name, s, n);
  }
  template <std::size_t N, std::size_t M>
  void text(const char* name, std::array<std::array<std::string, M>, N>& a, std::size_t n) {
    for (auto& row : a) text(name, row, n);
  }
  void vartext(const char*, std::string& s) { s = Text(static_cast<std::size_t>(Int(0, 40))); }
  void skip(const char*, std::size_t) {}

  std::string Text(std::size_t n) {
    static const std::string pieces[] = {"a", "Z", " ", "\xC3\xA9", "\xE2\x82\xAC", "\xE2\x98\x83", "\xC3", "\x81",
                                         std::string(1, '\0')};
    std::string s;
    const std::size_t length = static_cast<std::size_t>(Int(0, static_cast<int>(n) + 3));
    const bool ascii = Int(0, 1) == 0;
    while (s.size() < length) s += ascii ? std::string(1, static_cast<char>(Int(32, 126))) : pieces[Int(0, 8)];
    return s;
  }
};

template <class R>
void Compare(std::mt19937& rng, const char* what) {
  std::vector<std::uint8_t> buffer;
  for (int round = 0; round < 50; ++round) {
    std::vector<std::uint8_t> random(RecordBytes<R>() + 64);
    for (auto& b : random) b = static_cast<std::uint8_t>(rng());
    R rec{};
    DecodeRecord(rec, random.data(), random.size());
    if (round % 2 == 1) {
      RandomTexts texts{rng};
      rec.Fields(texts);
    }
    EncodeRecordInto(rec, buffer);
    ASSERT_EQ(buffer, EncodeRecord(rec)) << what << ", round " << round;
  }
}

}  // namespace

TEST(RecordEncode, InPlaceGivesTheRecordWritersBytes) {
  std::mt19937 rng(34);
  Compare<PlayerRecord>(rng, "player");
  Compare<TeamRecord>(rng, "team");
  Compare<GamePlanRecord>(rng, "game plan");
  Compare<DailyRecord>(rng, "daily");
  Compare<LeaderBoardRecord>(rng, "leader lists");
  Compare<Top40Record>(rng, "best performances");
  Compare<RecordsBookRecord>(rng, "records book");
  Compare<GameBoxRecord>(rng, "box, of variable length");
}

// A text field in place is the record writer's field whatever the width and wherever a letter
// beyond plain ASCII (or a malformed byte) stands: before, in or past the stretch copied eight
// bytes at a time, or cut off by the width.
TEST(RecordEncode, TextFieldsInPlaceAtEveryWidthAndPosition) {
  for (const std::string piece : {"\xC3\xA9", "\xE2\x82\xAC", "\x81"}) {
    for (std::size_t width = 1; width <= 40; ++width) {
      for (std::size_t length = 0; length <= width + 3; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {
          std::string text(length, 'a');
          if (at < length) text.replace(at, 1, piece);
          std::vector<std::uint8_t> expected;
          FieldWriter whole(expected);
          whole.text("t", text, width);
          std::vector<std::uint8_t> slot(width + 1, 0xEE);
          SlotFieldWriter inPlace(slot.data(), width);
          inPlace.text("t", text, width);
          ASSERT_FALSE(inPlace.Failed());
          ASSERT_EQ(inPlace.Position(), width);
          ASSERT_EQ(slot.back(), 0xEE) << "past the field";
          slot.pop_back();
          ASSERT_EQ(slot, expected) << "width " << width << ", length " << length << ", at " << at;
        }
      }
    }
  }
}
