// A sealed commit's in-place writes taken out of it (`ForEachInPlaceWrite`) and laid over the
// file as it was (`ReadOverlay`): any stretch of the file read that way is the file as the
// commit leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReadOverlay.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSlot = 1000;

// Ten 1000-byte slots (across the overlay's 4 KB pages) of distinct letters.
std::string OldFile() { return test::LetterSlots(10, kSlot); }

// `old` read back through the overlay: in stretches of `step` bytes from `first`.
std::string ReadOver(const ReadOverlay& overlay, std::string_view name, const std::string& old, std::size_t first,
                     std::size_t step) {
  std::string out = old;
  for (std::size_t at = 0; at < old.size();) {
    const std::size_t n = std::min(at == 0 && first > 0 ? first : step, old.size() - at);
    overlay.Lay(name, at, reinterpret_cast<std::uint8_t*>(out.data() + at), n);
    at += n;
  }
  return out;
}

struct OverlayCase {
  const char* what;
  std::function<void(LeagueCommit&)> writes;
};

TEST(ReadOverlay, TheCommitsWritesOverTheOldFileReadAsTheFileItLeaves) {
  const std::string old = OldFile();
  const std::string slot = std::string(kSlot, 'Q');
  const std::vector<OverlayCase> cases = {
      {"one slot's changed ranges", [&](LeagueCommit& c) {
         std::string rec = old.substr(3 * kSlot, kSlot);
         rec[5] = '1';
         rec[700] = '2';
         c.WriteSlotChanges("ZOPLAYER", kSlot, 4, test::ByteVector(rec));
       }},
      {"a write across a page boundary", [&](LeagueCommit& c) {
         const std::vector<std::uint8_t> b = test::ByteVector(std::string(300, '#'));
         c.Write("ZOPLAYER", 4000, b.data(), b.size());
       }},
      {"a later write over part of an earlier one", [&](LeagueCommit& c) {
         c.WriteSlot("ZOPLAYER", kSlot, 5, test::ByteVector(slot));
         const std::vector<std::uint8_t> b = test::ByteVector("later");
         c.Write("ZOPLAYER", 4 * kSlot + 10, b.data(), b.size());
         c.WriteSlot("ZOPLAYER", kSlot, 9, test::ByteVector(slot));
       }},
      {"an earlier write over part of a later one's place", [&](LeagueCommit& c) {
         const std::vector<std::uint8_t> b = test::ByteVector("earlier");
         c.Write("ZOPLAYER", 8190, b.data(), b.size());
         c.WriteSlot("ZOPLAYER", kSlot, 9, test::ByteVector(std::string(kSlot, 'R')));
       }},
      {"the file's last byte", [&](LeagueCommit& c) {
         const std::vector<std::uint8_t> b = test::ByteVector("!");
         c.Write("zoplayer", old.size() - 1, b.data(), b.size());
       }},
  };
  for (const OverlayCase& c : cases) {
    const fs::path folder = test::FreshFolder("overlay");
    test::WriteFileBytes(folder / "ZOPLAYER", old);
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    c.writes(commit);
    const std::string planned = commit.PlannedBytes("ZOPLAYER");
    ASSERT_NE(planned, old) << c.what;
    commit.Seal();
    ReadOverlay overlay;
    EXPECT_TRUE(commit.ForEachInPlaceWrite("ZOPLAYER", [&](std::uint64_t offset, const std::uint8_t* b, std::size_t n) {
      overlay.Add("ZOPLAYER", offset, b, n);
    })) << c.what;
    // Whole, by slots, and by stretches that do not line up with the writes or the pages.
    EXPECT_EQ(ReadOver(overlay, "ZOPLAYER", old, 0, old.size()), planned) << c.what;
    EXPECT_EQ(ReadOver(overlay, "ZOPLAYER", old, 0, kSlot), planned) << c.what;
    EXPECT_EQ(ReadOver(overlay, "ZoPlayer", old, 7, 333), planned) << c.what;
    // Another file is not touched.
    EXPECT_EQ(ReadOver(overlay, "ZODAILY", old, 0, kSlot), old) << c.what;
    commit.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), planned) << c.what;
  }
}

TEST(ReadOverlay, ACommitThatReplacesOrRemovesTheFileHasNoInPlaceWritesToGive) {
  const std::vector<OverlayCase> cases = {
      {"replaced", [](LeagueCommit& c) { c.ReplaceFile("ZOPLAYER", "new"); }},
      {"removed", [](LeagueCommit& c) { c.RemoveFile("ZOPLAYER"); }},
      {"written, then replaced", [](LeagueCommit& c) {
         c.WriteSlot("ZOPLAYER", kSlot, 2, test::ByteVector("x"));
         c.ReplaceFile("zoplayer", "new");
       }},
  };
  for (const OverlayCase& c : cases) {
    const fs::path folder = test::FreshFolder("overlay-whole");
    test::WriteFileBytes(folder / "ZOPLAYER", OldFile());
    test::WriteFileBytes(folder / "ZOTEAMS", OldFile());
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    c.writes(commit);
    const std::vector<std::uint8_t> b = test::ByteVector("t");
    commit.Write("ZOTEAMS", 0, b.data(), b.size());
    commit.Seal();
    int given = 0;
    const auto count = [&](std::uint64_t, const std::uint8_t*, std::size_t) { ++given; };
    EXPECT_FALSE(commit.ForEachInPlaceWrite("ZOPLAYER", count)) << c.what;
    EXPECT_EQ(given, 0) << c.what;
    // A file it does not write: nothing to lay; one it writes in place: its write.
    EXPECT_TRUE(commit.ForEachInPlaceWrite("ZODAILY", count)) << c.what;
    EXPECT_EQ(given, 0) << c.what;
    EXPECT_TRUE(commit.ForEachInPlaceWrite("ZOTEAMS", count)) << c.what;
    EXPECT_EQ(given, 1) << c.what;
  }
}

TEST(ReadOverlay, ACommitStillBeingBuiltGivesNoWrites) {
  const fs::path folder = test::FreshFolder("overlay-open");
  LeagueCommit commit(folder, CommitOptions{.sync = false});
  EXPECT_THROW(commit.ForEachInPlaceWrite("ZOPLAYER", [](std::uint64_t, const std::uint8_t*, std::size_t) {}),
               std::logic_error);
}

}  // namespace

// Writes added straight to an overlay, near and far out in the file and in two files named in
// different spellings: each stretch read back holds the last write of each byte over the bytes
// read.
TEST(ReadOverlay, EachByteReadIsTheLastWriteOfItOrTheFilesOwn) {
  struct W {
    const char* file;
    std::uint64_t offset;
    std::string bytes;
  };
  constexpr std::uint64_t kFar = PageIndex::kFlatPages * PageIndex::kPageBytes;  // past the pages kept by number
  const std::vector<W> writes = {
      {"ZOPLAYER", 0, "first"},         {"ZoDaily", 2, "daily"},          {"zoplayer", 3, "OVER"},
      {"ZOPLAYER", 4090, "across-page"}, {"ZOPLAYER", kFar - 3, "straddle"}, {"ZOPLAYER", kFar + 100, "far"},
      {"ZOPLAYER", 1ull << 40, "very far"}, {"ZOPLAYER", kFar + 101, "AR!"}, {"ZODAILY", 0, "d"},
  };
  ReadOverlay overlay;
  for (const W& w : writes) overlay.Add(w.file, w.offset, reinterpret_cast<const std::uint8_t*>(w.bytes.data()), w.bytes.size());
  const std::pair<std::uint64_t, std::size_t> reads[] = {{0, 10},       {4085, 20},          {kFar - 10, 30},
                                                         {kFar + 98, 8}, {(1ull << 40) - 2, 12}, {5000, 40}};
  for (const char* file : {"ZOPLAYER", "zodaily", "ZOTEAMS"})
    for (const auto& [at, size] : reads) {
      std::string expected(size, '.');
      for (const W& w : writes)
        if (EqualsNoCase(w.file, file))
          for (std::size_t k = 0; k < w.bytes.size(); ++k)
            if (w.offset + k >= at && w.offset + k < at + size) expected[w.offset + k - at] = w.bytes[k];
      std::string got(size, '.');
      overlay.Lay(file, at, reinterpret_cast<std::uint8_t*>(got.data()), size);
      EXPECT_EQ(got, expected) << file << " at " << at;
    }
}
