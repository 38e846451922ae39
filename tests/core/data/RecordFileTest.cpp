#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/LineFile.h"
#include "data/RecordFile.h"
#include "support/TestEnv.h"

using namespace zo;

namespace {

struct Inner {
  std::int16_t A = 0;
  std::string T;
  template <class IO>
  void Fields(IO& io) {
    io("A", A);
    io.text("T", T, 3);
  }
};

struct Sample {
  std::uint8_t Marker = 0;
  std::int16_t Count = 0;
  std::int32_t Big = 0;
  float Single = 0;
  double Double = 0;
  std::string Name;
  std::array<std::int16_t, 3> Row{};
  std::array<Inner, 2> Inners{};
  template <class IO>
  void Fields(IO& io) {
    io("Marker", Marker);
    io("Count", Count);
    io("Big", Big);
    io("Single", Single);
    io("Double", Double);
    io.text("Name", Name, 20);
    io("Row", Row);
    io("Inners", Inners);
  }
};

Sample MakeSample(int seed) {
  Sample s;
  s.Marker = static_cast<std::uint8_t>(200 + seed);
  s.Count = static_cast<std::int16_t>(-1234 - seed);
  s.Big = 70000 + seed;
  s.Single = 1.5f + seed;
  s.Double = -2.25 - seed;
  s.Name = "Player " + std::to_string(seed);
  s.Row = {1, -2, 3};
  s.Inners[0].A = 11;
  s.Inners[0].T = "abc";
  s.Inners[1].A = 22;
  s.Inners[1].T = "de";
  return s;
}

constexpr std::size_t kSlot = 100;

}  // namespace

TEST(RecordFile, LayoutOffsetsAndSize) {
  auto layout = LayoutOf<Sample>();
  EXPECT_EQ(layout.Offset("Marker"), 0);
  EXPECT_EQ(layout.Offset("Count"), 1);
  EXPECT_EQ(layout.Offset("Big"), 3);
  EXPECT_EQ(layout.Offset("Single"), 7);
  EXPECT_EQ(layout.Offset("Double"), 11);
  EXPECT_EQ(layout.Offset("Name"), 19);
  EXPECT_EQ(layout.Offset("Row"), 39);
  EXPECT_EQ(layout.Offset("Inners.A"), 45);
  EXPECT_EQ(layout.Offset("Inners.T"), 47);
  EXPECT_EQ(RecordBytes<Sample>(), 55u);
}

TEST(RecordFile, BytesAreLittleEndianAndTextsPadded) {
  auto bytes = EncodeRecord(MakeSample(0));
  ASSERT_EQ(bytes.size(), 55u);
  EXPECT_EQ(bytes[0], 200);
  std::int16_t count = static_cast<std::int16_t>(bytes[1] | (bytes[2] << 8));
  EXPECT_EQ(count, -1234);
  EXPECT_EQ(bytes[3] | (bytes[4] << 8) | (bytes[5] << 16), 70000);
  EXPECT_EQ(std::string(bytes.begin() + 19, bytes.begin() + 39), "Player 0            ");
}

TEST(RecordFile, WriteReadRoundTripAndCount) {
  auto dir = test::FreshFolder();
  auto path = dir / "ZOTEST";
  {
    RecordFile f(path, kSlot);
    EXPECT_EQ(f.Length(), 0u);  // a missing file reads as empty...
    EXPECT_EQ(f.Read<Sample>(1).Name, std::string(20, ' '));
    EXPECT_FALSE(std::filesystem::exists(path));  // ...and only a write makes it
    f.Write(3, MakeSample(3));
    f.Write(1, MakeSample(1));
  }
  RecordFile f(path, kSlot);
  // Record 3's own bytes end at 2*100+55; 2.55 + 0.5 gives 3 records.
  EXPECT_EQ(f.Length(), 255u);
  EXPECT_EQ(f.Count(0.5), 3);
}

TEST(RecordFile, CountRuleWithEachConstant) {
  struct Case { std::uint64_t len; std::size_t l; double k; long long count; };
  const Case cases[] = {
      {4500, 1500, 0.5, 3}, {4499, 1500, 0.5, 3}, {749, 1500, 0.5, 0}, {750, 1500, 0.5, 1},
      {150, 200, 0.75, 1},  {49, 200, 0.75, 0},   {2000 * 2 + 199, 2000, 0.9, 2},
      {2000 * 2 + 200, 2000, 0.9, 3}, {300, 1000, 0.7, 1}, {10, 1000, 0.99, 1}, {0, 1000, 0.99, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordCount(c.len, c.l, c.k), c.count) << c.len << "/" << c.l << "+" << c.k;
}

TEST(RecordFile, RoundTripAndPastTheEndReadsEmpty) {
  auto path = test::FreshFolder() / "ZOTEST";
  {
    RecordFile f(path, kSlot);
    f.Write(1, MakeSample(1));
    f.Write(3, MakeSample(3));
  }
  RecordFile f(path, kSlot);
  Sample one = f.Read<Sample>(1);
  Sample three = f.Read<Sample>(3);
  EXPECT_EQ(one.Name, std::string("Player 1") + std::string(12, ' '));
  EXPECT_EQ(three.Big, 70003);
  EXPECT_EQ(three.Inners[1].T, "de ");
  EXPECT_FLOAT_EQ(three.Single, 4.5f);
  EXPECT_DOUBLE_EQ(three.Double, -5.25);
  // Slot 2 lies in the gap (zeros), slot 4 past the end: numbers 0 and texts blanks.
  Sample four = f.Read<Sample>(4);
  EXPECT_EQ(four.Marker, 0);
  EXPECT_EQ(four.Big, 0);
  EXPECT_EQ(four.Name, std::string(20, ' '));
  EXPECT_EQ(four.Inners[0].T, "   ");
}

TEST(RecordFile, ShortFileYieldsPartialRecord) {
  auto path = test::FreshFolder() / "SHORT";
  auto bytes = EncodeRecord(MakeSample(5));
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), 25);  // cut inside Name
  }
  RecordFile f(path, kSlot);
  Sample s = f.Read<Sample>(1);
  EXPECT_EQ(s.Big, 70005);
  EXPECT_EQ(s.Name, "Player" + std::string(14, ' '));
  EXPECT_EQ(s.Row[0], 0);
}

// A slot read into a buffer that held other bytes: the file's bytes, then zeros for what the file
// does not hold, whatever the buffer's size and contents were.
TEST(RecordFile, SlotsReadOverABufferOfJunk) {
  const auto folder = test::FreshFolder();
  std::string file(10 * 7 + 4, '\0');  // seven slots of 10 bytes and four bytes of an eighth
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>('A' + i % 26);
  {
    std::ofstream out(folder / "JUNK", std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }
  struct Case {
    long long first, count;
    std::size_t held;  // bytes the file holds of them
  };
  const Case cases[] = {{1, 1, 10}, {3, 2, 20}, {7, 1, 10}, {8, 1, 4}, {7, 3, 14}, {9, 1, 0}, {0, 1, 0}, {2, 0, 0}};
  for (const std::string& name : {std::string("JUNK"), std::string("MISSING")}) {
    RecordFile f(folder / name, 10);
    for (const Case& c : cases) {
      for (const std::size_t before : {0u, 5u, 10u, 40u}) {
        std::vector<std::uint8_t> buf(before, 0xEE);
        const std::size_t got = f.ReadSlots(c.first, c.count, buf);
        const std::size_t held = name == "JUNK" ? c.held : 0;
        std::vector<std::uint8_t> expected(static_cast<std::size_t>(c.count) * 10, 0);
        for (std::size_t i = 0; i < held; ++i) expected[i] = static_cast<std::uint8_t>(file[static_cast<std::size_t>(c.first - 1) * 10 + i]);
        EXPECT_EQ(got, held) << name << " from " << c.first << ", " << before << " bytes before";
        EXPECT_EQ(buf, expected) << name << " from " << c.first << " x" << c.count << ", " << before << " bytes before";
      }
    }
  }
}

// Writes and reads through one open file, in any order: every read finds the bytes the writes
// before it left, wherever they fall (in a slot read before, past the old end, in the gap a
// write past the end leaves), and a read of many slots from a far offset finds them all.
TEST(RecordFile, ReadsFollowTheWritesOfTheSameFile) {
  struct Step {
    bool write;
    long long slot, count;  // a write's slot is filled with the letter for `count`
  };
  const std::vector<std::vector<Step>> cases = {
      {{false, 1, 1}, {true, 1, 0}, {false, 1, 1}},
      {{false, 2, 3}, {true, 3, 1}, {false, 2, 3}, {true, 2, 2}, {false, 1, 4}},
      {{true, 1, 0}, {false, 1, 1}, {true, 6, 3}, {false, 4, 3}, {false, 6, 1}},
      {{false, 40, 1}, {true, 40, 5}, {true, 1, 6}, {false, 1, 40}, {false, 40, 2}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const auto path = test::FreshFolder() / "INTERLEAVED";
    {
      std::ofstream out(path, std::ios::binary);
      out << std::string(2 * kSlot, '.');
    }
    std::string expected(2 * kSlot, '.');
    RecordFile f(path, kSlot);
    for (const Step& step : cases[k]) {
      const std::size_t at = static_cast<std::size_t>(step.slot - 1) * kSlot;
      if (step.write) {
        const std::vector<std::uint8_t> bytes(kSlot, static_cast<std::uint8_t>('A' + step.count));
        f.WriteSlot(step.slot, bytes.data(), bytes.size());
        if (expected.size() < at + kSlot) expected.resize(at + kSlot, '\0');
        std::fill(expected.begin() + static_cast<std::ptrdiff_t>(at), expected.begin() + static_cast<std::ptrdiff_t>(at + kSlot),
                  static_cast<char>('A' + step.count));
        continue;
      }
      std::vector<std::uint8_t> buf;
      const std::size_t got = f.ReadSlots(step.slot, step.count, buf);
      const std::size_t want = static_cast<std::size_t>(step.count) * kSlot;
      std::string file = at < expected.size() ? expected.substr(at, want) : std::string();
      EXPECT_EQ(got, file.size()) << "case " << k << ", slot " << step.slot;
      file.resize(want, '\0');
      EXPECT_EQ(std::string(buf.begin(), buf.end()), file) << "case " << k << ", slot " << step.slot;
    }
    EXPECT_EQ(f.Length(), expected.size()) << "case " << k;
  }
}

// A file the user marked read-only is read as any other, and a write to it is refused, leaving
// it as it was (even for a user the system lets write it); a writable or missing one is written.
TEST(RecordFile, AReadOnlyFileIsReadButNotWritten) {
  struct Case {
    const char* what;
    bool exists, readOnly;
  };
  const Case cases[] = {{"writable", true, false}, {"read-only", true, true}, {"missing", false, false}};
  const std::string old(2 * kSlot, 'o');
  const std::vector<std::uint8_t> slot(kSlot, 'N');
  for (const Case& c : cases) {
    const auto path = test::FreshFolder() / "MARKED";
    if (c.exists) {
      std::ofstream(path, std::ios::binary) << old;
      if (c.readOnly) std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    }
    {
      RecordFile f(path, kSlot);
      std::vector<std::uint8_t> buf;
      EXPECT_EQ(f.ReadSlots(1, 2, buf), c.exists ? 2 * kSlot : 0u) << c.what;
      bool refused = false;
      try {
        f.WriteSlot(2, slot.data(), slot.size());
      } catch (const FileError& e) {
        refused = true;
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
      }
      EXPECT_EQ(refused, c.readOnly) << c.what;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string expected = c.exists ? old : std::string(kSlot, '\0');
    if (!c.readOnly) expected.replace(kSlot, kSlot, std::string(kSlot, 'N'));
    EXPECT_EQ(now, expected) << c.what;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }
}

// A league folder copied with its links kept: a record file that is a link, or a link under a
// whole-file save's temporary name, leads anywhere, and is never written through.
TEST(RecordFile, NothingIsWrittenThroughALink) {
  namespace fs = std::filesystem;
  const fs::path folder = test::FreshFolder();
  const fs::path outside = test::FreshFolder() / "outside";
  const std::string precious(2 * kSlot, 'p');
  std::ofstream(outside, std::ios::binary) << precious;
  const auto bytesOf = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  fs::create_symlink(outside, folder / "LINKED");
  {
    RecordFile f(folder / "LINKED", kSlot);
    const std::vector<std::uint8_t> slot(kSlot, 'N');
    try {
      f.WriteSlot(1, slot.data(), slot.size());
      ADD_FAILURE() << "written through the link";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(bytesOf(outside), precious);
  // A save of a whole file over a link under its temporary name: the link goes, the file is saved.
  fs::create_symlink(outside, folder / "SAVED.tmp~");
  SaveWholeFile(folder / "SAVED", std::string_view("saved"));
  EXPECT_EQ(bytesOf(folder / "SAVED"), "saved");
  EXPECT_FALSE(fs::is_symlink(folder / "SAVED"));
  EXPECT_EQ(bytesOf(outside), precious);
}

TEST(RecordFile, TextsAreCutToTheirLength) {
  Sample s;
  s.Name = "A name that is far too long";
  auto bytes = EncodeRecord(s);
  Sample back;
  DecodeRecord(back, bytes.data(), bytes.size());
  EXPECT_EQ(back.Name, "A name that is far t");
}

TEST(RecordFile, ReadRecordsAndWholeFileSave) {
  auto path = test::FreshFolder() / "MANY";
  std::vector<Sample> many;
  for (int i = 0; i < 50; ++i) many.push_back(MakeSample(i));
  SaveRecords(path, kSlot, many);
  auto back = ReadRecords<Sample>(path, kSlot, 0.5);
  ASSERT_EQ(back.size(), 50u);
  EXPECT_EQ(back[49].Big, 70049);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp~"));
}

TEST(LineFile, QuotedTextsAndNumbers) {
  auto path = test::FreshFolder() / "lines";
  LineFileWriter().Text("C:").Number(2025).Text("a, b").Save(path);
  std::string raw = ReadWholeFile(path);
  EXPECT_EQ(raw, "\"C:\"\r\n2025\r\n\"a, b\"\r\n");
  auto values = ReadLineValues(path);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_EQ(values[0], "C:");
  EXPECT_EQ(values[1], "2025");
  EXPECT_EQ(values[2], "a, b");
  EXPECT_EQ(ParseLineValues("12,13\r\n  x  \r\n").size(), 3u);
}
