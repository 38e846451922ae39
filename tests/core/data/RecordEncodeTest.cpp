// Records encoded in place and by their copy plans against the record writer, over random records: numbers from random
// bytes, texts short, long, of the code page, beyond it and malformed; and a record of variable
// length, which the in-place writer leaves to the record writer.
#include <gtest/gtest.h>

#include <memory>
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
#include "data/GameBoxRecord.h"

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
    // Junk where the bytes go, of the record's size or not: a byte the encoding leaves out shows.
    buffer.assign(round % 3 == 0 ? RecordBytes<R>() : static_cast<std::size_t>(rng() % 3000), static_cast<std::uint8_t>(rng()));
    const std::vector<std::uint8_t> expected = EncodeRecord(rec);
    EncodeRecordInto(rec, buffer);
    ASSERT_EQ(buffer, expected) << what << ", round " << round;
    buffer.assign(round % 3 == 1 ? RecordBytes<R>() : static_cast<std::size_t>(rng() % 3000), static_cast<std::uint8_t>(rng()));
    EncodeRecordByPlan(rec, buffer);
    ASSERT_EQ(buffer, expected) << what << " by its plan, round " << round;
  }
}

// A record of every kind of field, in an order that leaves gaps between them in memory: the copy
// plan must neither join fields across a gap nor lose one.
struct MixedRecord {
  struct Inner {
    std::uint8_t Flag = 0;
    std::int32_t Count = 0;
    std::array<std::int16_t, 3> Marks{};
    template <class IO>
    void Fields(IO& io) {
      io("Flag", Flag);
      io("Count", Count);
      io("Marks", Marks);
    }
  };
  std::uint8_t A = 0;
  std::int16_t B = 0;  // after a gap in memory, none on file
  std::int16_t C = 0;  // straight after B: one copy with it
  std::string Name;
  double D = 0;
  std::array<std::array<std::uint8_t, 3>, 4> Grid{};
  std::array<Inner, 2> Inners{};
  std::array<std::string, 3> Tags{};
  float F = 0;
  std::int16_t BeforeSkip = 0;
  std::int16_t AfterSkip = 0;
  template <class IO>
  void Fields(IO& io) {
    io("A", A);
    io("B", B);
    io("C", C);
    io.text("Name", Name, 7);
    io("D", D);
    io("Grid", Grid);
    io("Inners", Inners);
    io.text("Tags", Tags, 2);
    io("F", F);
    io("BeforeSkip", BeforeSkip);
    io.skip("Gap", 5);
    io.skip("Gap2", 3);
    io("AfterSkip", AfterSkip);
    io("C again", C);  // a field written twice, after others
  }
};

// A field made up by the walk rather than held by the record: no plan can copy it.
struct MadeUpRecord {
  std::int16_t Kept = 0;
  template <class IO>
  void Fields(IO& io) {
    std::int16_t twice = static_cast<std::int16_t>(Kept * 2);
    io("Kept", Kept);
    io("Twice", twice);
  }
};

}  // namespace

TEST(RecordEncode, CopyPlansOfTheFixedRecordsAndNoneWhereTheyCannotCopy) {
  EXPECT_TRUE(CopyPlanOf<PlayerRecord>().Usable());
  EXPECT_TRUE(CopyPlanOf<TeamRecord>().Usable());
  EXPECT_TRUE(CopyPlanOf<GamePlanRecord>().Usable());
  EXPECT_TRUE(CopyPlanOf<DailyRecord>().Usable());
  EXPECT_TRUE(CopyPlanOf<MixedRecord>().Usable());
  EXPECT_EQ(CopyPlanOf<MixedRecord>().Size(), RecordBytes<MixedRecord>());
  EXPECT_EQ(CopyPlanOf<PlayerRecord>().Size(), RecordBytes<PlayerRecord>());
  EXPECT_EQ(CopyPlanOf<GamePlanRecord>().Size(), RecordBytes<GamePlanRecord>());
  EXPECT_FALSE(CopyPlanOf<GameBoxRecord>().Usable()) << "texts of variable length";
  EXPECT_FALSE(CopyPlanOf<MadeUpRecord>().Usable());

  // The made-up field still comes out right, field by field.
  MadeUpRecord made;
  made.Kept = 300;
  std::vector<std::uint8_t> out(9, 0xEE);
  EncodeRecordByPlan(made, out);
  EXPECT_EQ(out, EncodeRecord(made));
  EXPECT_EQ(out, (std::vector<std::uint8_t>{0x2C, 0x01, 0x58, 0x02}));

  std::mt19937 rng(7);
  for (int round = 0; round < 200; ++round) {
    MixedRecord rec;
    std::vector<std::uint8_t> random(RecordBytes<MixedRecord>());
    for (auto& b : random) b = static_cast<std::uint8_t>(rng());
    DecodeRecord(rec, random.data(), random.size());
    RandomTexts texts{rng};
    rec.Fields(texts);
    std::vector<std::uint8_t> buffer(RecordBytes<MixedRecord>(), static_cast<std::uint8_t>(rng()));
    EncodeRecordByPlan(rec, buffer);
    ASSERT_EQ(buffer, EncodeRecord(rec)) << "round " << round;
  }
}

TEST(RecordEncode, InPlaceGivesTheRecordWritersBytes) {
  std::mt19937 rng(34);
  Compare<MixedRecord>(rng, "every kind of field");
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
          // Each letter other than its neighbours, so a byte copied from the wrong place shows.
          std::string text(length, 'a');
          for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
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
