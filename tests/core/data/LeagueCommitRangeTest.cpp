// Record slots written as their changed byte ranges (`WriteSlotChanges`), read through the
// descriptor the commit keeps (`PlannedRange`).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSlot = 1000;

// Another program puts a file of its own in the place of the league's `file`.
void ReplaceFromOutside(const fs::path& folder, const char* file, const std::string& bytes) {
  test::WriteFileBytes(folder / "other.tmp", bytes);
  ASSERT_EQ(std::rename((folder / "other.tmp").c_str(), (folder / file).c_str()), 0);
}

// A commit cut short at its stop, then the league opened again, which finishes or drops it.
void CommitStoppedAndReopened(LeagueCommit& commit, const fs::path& folder) {
  try {
    commit.Commit();
  } catch (const CommitInterrupted&) {
  }
  PrepareLeagueFolder(folder);
}

// Three 1000-byte slots of distinct letters, so a byte put back at the wrong place shows.
std::string OldFile() { return test::LetterSlots(3, kSlot); }

// What writing the whole record into its slot gives.
std::string WholeWrite(std::string file, long long record, const std::string& rec) {
  const std::size_t at = static_cast<std::size_t>(record - 1) * kSlot;
  const std::string cut = rec.substr(0, kSlot);
  if (file.size() < at + cut.size()) file.resize(at + cut.size(), '\0');
  file.replace(at, cut.size(), cut);
  return file;
}

struct SlotCase {
  const char* what;
  long long record;
  std::string rec;      // the record's new bytes
  std::size_t ranges;   // writes the commit should hold
};

std::vector<SlotCase> Cases() {
  const std::string old = OldFile();
  const std::string slot2 = old.substr(kSlot, kSlot);
  std::string far = slot2, near = slot2, last = slot2, shorter = slot2.substr(0, 600);
  far[10] = 'X';
  far[900] = 'Y';  // 889 equal bytes between: two ranges
  near[10] = 'X';
  near[200] = 'Y';  // 189 equal bytes between: one range
  // 255 and 256 equal bytes between two changes: joined, apart.
  std::string joined = slot2, apart = slot2;
  joined[10] = joined[266] = 'J';
  // The second change in the last of four words after an equal one.
  std::string fourth = slot2;
  fourth[10] = fourth[45] = 'F';
  apart[10] = apart[267] = 'A';
  last[kSlot - 1] = 'Z';
  shorter[599] = '#';
  // Changes in every word, at every place in it, the last one just before a long equal stretch.
  std::string dense = slot2;
  for (std::size_t i = 3; i < 700; i += 7) dense[i] = '*';
  // A record past the end whose last bytes are zeros: the file must still reach its end, as a
  // whole write of it would leave it.
  std::string beyond(kSlot, '\0');
  beyond[5] = 'Q';
  return {
      {"two changes far apart", 2, far, 2},
      {"two changes close together", 2, near, 1},
      {"the slot's last byte", 2, last, 1},
      {"255 equal bytes between two changes", 2, joined, 1},
      {"34 equal bytes between two changes", 2, fourth, 1},
      {"256 equal bytes between two changes", 2, apart, 2},
      {"nothing changed", 2, slot2, 0},
      {"changes all along", 2, dense, 1},
      {"a record shorter than its slot", 2, shorter, 1},
      {"a record longer than its slot", 3, old.substr(2 * kSlot) + "overflow", 0},
      {"past the end, ending in zeros", 5, beyond, 2},
  };
}

}  // namespace

// Only the ranges that differ are journalled and written, and the file comes out as the whole
// record's write would leave it, also after a stop at any write and the next open.
TEST(LeagueCommitRanges, ASlotsChangedRangesLeaveTheFileAsTheWholeRecordWould) {
  for (const SlotCase& c : Cases()) {
    const std::string expected = WholeWrite(OldFile(), c.record, c.rec);
    {
      fs::path folder = test::FreshFolder("ranges");
      test::WriteFileBytes(folder / "ZOPLAYER", OldFile());
      LeagueCommit commit(folder, CommitOptions{.sync = false});
      commit.WriteSlotChanges("ZOPLAYER", kSlot, c.record, test::ByteVector(c.rec));
      EXPECT_EQ(commit.WriteCount(), c.ranges) << c.what;
      EXPECT_EQ(commit.PlannedBytes("ZOPLAYER"), expected) << c.what;
      commit.Commit();
      EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), expected) << c.what;
    }
    for (long long stop = 0; stop <= static_cast<long long>(c.ranges) + 1 && c.ranges > 0; ++stop) {
      fs::path folder = test::FreshFolder("ranges-stop");
      test::WriteFileBytes(folder / "ZOPLAYER", OldFile());
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = stop});
      commit.WriteSlotChanges("ZOPLAYER", kSlot, c.record, test::ByteVector(c.rec));
      EXPECT_THROW(commit.Commit(), CommitInterrupted) << c.what << ", stop " << stop;
      PrepareLeagueFolder(folder);
      EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), stop == 0 ? OldFile() : expected) << c.what << ", stop " << stop;
    }
  }
}

// The ranges are found against the file as the commit will find it, not the disk: a byte an
// earlier write (of this commit or of the one it is built on) changed and the record puts back
// is written too.
TEST(LeagueCommitRanges, AByteAnEarlierWriteChangedIsWrittenBackEvenWhenTheDiskHoldsIt) {
  const std::string old = OldFile();
  const std::string slot2 = old.substr(kSlot, kSlot);
  // Same commit.
  {
    fs::path folder = test::FreshFolder("ranges-own");
    test::WriteFileBytes(folder / "ZOPLAYER", old);
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    commit.Write("ZOPLAYER", kSlot + 40, reinterpret_cast<const std::uint8_t*>("!!"), 2);
    commit.WriteSlotChanges("ZOPLAYER", kSlot, 2, test::ByteVector(slot2));  // the disk's record again
    commit.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), old);
  }
  // A commit built on another that is not made yet.
  {
    fs::path folder = test::FreshFolder("ranges-chain");
    test::WriteFileBytes(folder / "ZOPLAYER", old);
    LeagueCommit first(folder, CommitOptions{.sync = false});
    first.Write("ZOPLAYER", kSlot + 40, reinterpret_cast<const std::uint8_t*>("!!"), 2);
    first.Seal();
    LeagueCommit second(folder, CommitOptions{.sync = false}, &first);
    std::string rec = slot2;
    rec[500] = 'W';
    second.WriteSlotChanges("ZOPLAYER", kSlot, 2, test::ByteVector(rec));
    second.Seal();
    first.Commit();
    second.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), WholeWrite(old, 2, rec));
  }
}

// The commit writes through the descriptor it read the file by; a file another program
// replaced since is written by its name, so the writes are not lost with the old file.
TEST(LeagueCommitRanges, AFileReplacedAfterItWasReadGetsTheWritesByItsName) {
  for (const bool replace : {false, true}) {
    fs::path folder = test::FreshFolder("ranges-stale");
    test::WriteFileBytes(folder / "ZOPLAYER", OldFile());
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    std::string rec = OldFile().substr(0, kSlot);
    rec[7] = 'R';
    commit.WriteSlotChanges("ZOPLAYER", kSlot, 1, test::ByteVector(rec));
    std::string onDisk = OldFile();
    if (replace) {
      onDisk = std::string(3 * kSlot, 'n');
      ASSERT_NO_FATAL_FAILURE(ReplaceFromOutside(folder, "ZOPLAYER", onDisk));
    }
    commit.Commit();
    onDisk[7] = 'R';
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), onDisk) << (replace ? "replaced" : "as read");
  }
}

// Once a commit has read the folder's names, it finds files by them, in any spelling, and takes
// a name they lack for a new file.
TEST(LeagueCommitRanges, NamesAreFoundInTheFolderReadOnce) {
  fs::path folder = test::FreshFolder("ranges-names");
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  LeagueCommit commit(folder, CommitOptions{.sync = false});
  ASSERT_EQ(commit.FolderFiles().size(), 1u);
  commit.Append("ZOTICKER", reinterpret_cast<const std::uint8_t*>("-x"), 2);
  commit.ReplaceFile("BOX9.BOX", "box");
  EXPECT_EQ(commit.NameOnDisk("zoticker"), std::optional<std::string>("ZoTicker"));
  EXPECT_EQ(commit.NameOnDisk("BOX9.BOX"), std::nullopt);
  commit.Commit();
  EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), "tick-x");
  EXPECT_EQ(ReadWholeFile(folder / "BOX9.BOX"), "box");
  EXPECT_FALSE(fs::exists(folder / "ZOTICKER"));
}

// A range is the file's planned bytes at its place (zeros past the end), whatever the writes
// before it: across pages, after a whole replacement, in a commit built on another.
TEST(LeagueCommitRanges, ARangeIsThePlannedBytesAtItsPlace) {
  fs::path folder = test::FreshFolder("ranges-planned");
  test::WriteFileBytes(folder / "ZOPLAYER", OldFile() + OldFile() + OldFile() + OldFile());
  test::WriteFileBytes(folder / "ZOTEAMS", OldFile());
  const auto put = [](LeagueCommit& c, const char* file, std::uint64_t at, const std::string& text) {
    c.Write(file, at, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  LeagueCommit first(folder, CommitOptions{.sync = false});
  put(first, "ZOPLAYER", 4090, "0123456789");
  put(first, "ZOPLAYER", 100, std::string(5000, 'p'));
  put(first, "ZOTEAMS", 20, "before");
  first.ReplaceFile("ZOTEAMS", std::string(5000, 'r'));
  put(first, "ZOTEAMS", 4094, "after");
  first.Seal();
  LeagueCommit second(folder, CommitOptions{.sync = false}, &first);
  put(second, "ZOPLAYER", 4093, "SECOND");
  put(second, "ZOPLAYER", 12500, "grown");
  put(second, "ZOTEAMS", 18, "gone again");  // replaced next: it shows nowhere
  second.ReplaceFile("ZOTEAMS", std::string(3000, 's'));
  put(second, "ZOTEAMS", 2998, "tail");
  const std::pair<std::uint64_t, std::size_t> ranges[] = {{0, 10}, {15, 10}, {95, 10}, {4000, 200}, {4095, 3}, {5099, 2},
                                                          {8190, 20}, {11990, 600}, {4097, 0},
                                                          {4090, 6}};  // two writes over it on one page: the later shows
  for (LeagueCommit* c : {&first, &second})
    for (const char* file : {"ZOPLAYER", "ZOTEAMS"}) {
      const std::string whole = c->PlannedBytes(file);
      for (const auto& [at, size] : ranges) {
        std::string expected = at < whole.size() ? whole.substr(at, size) : "";
        expected.resize(size, '\0');
        std::vector<std::uint8_t> got;
        c->PlannedRange(file, at, size, got);
        EXPECT_EQ(std::string(got.begin(), got.end()), expected) << file << " at " << at << (c == &second ? " (second)" : "");
      }
    }
}

// The changed ranges start at the first changed byte and end after the last, wherever they fall
// against the words and blocks the bytes are compared by, and bytes past the old record's end
// count as zeros.
TEST(LeagueCommitRanges, EachChangedRangeStartsAndEndsAtItsChangedBytes) {
  struct ChangeCase {
    const char* what;
    std::size_t size;        // of the record
    std::size_t beforeSize;  // of its old bytes
    std::vector<std::size_t> changed;
    std::vector<std::pair<std::uint64_t, std::size_t>> ranges;  // offset in the record, length
  };
  const std::vector<ChangeCase> cases = {
      {"the first byte", 5000, 5000, {0}, {{0, 1}}},
      {"the ends of a word", 5000, 5000, {7, 100}, {{7, 1}, {100, 1}}},
      {"either side of four words", 5000, 5000, {31, 96}, {{31, 1}, {96, 1}}},
      {"around a block", 5000, 5000, {63, 64, 65}, {{63, 3}}},
      {"either side of a wide stretch", 5000, 5000, {2047, 2048, 4096}, {{2047, 2}, {4096, 1}}},
      {"past the word-by-word stretch", 5000, 5000, {300, 600, 1000}, {{300, 1}, {600, 1}, {1000, 1}}},
      {"the last byte", 5000, 5000, {4999}, {{4999, 1}}},
      {"the last bytes of a record not a whole word long", 5003, 5003, {4998, 5002}, {{4998, 5}}},
      {"past the old bytes' end", 5000, 4093, {4093, 4999}, {{4093, 1}, {4999, 1}}},
      {"the last old byte and one past it", 5000, 4093, {4092, 4094}, {{4092, 3}}},
      {"a short record", 5, 5, {4}, {{4, 1}}},
      // Joined across fewer than 32 equal bytes, apart from 32 on, wherever they start.
      {"31 equal bytes between", 5000, 5000, {100, 132}, {{100, 33}}},
      {"32 equal bytes between", 5000, 5000, {100, 133}, {{100, 1}, {133, 1}}},
      {"31 equal bytes between, off the words", 5000, 5000, {203, 235}, {{203, 33}}},
      {"32 equal bytes between, off the words", 5000, 5000, {203, 236}, {{203, 1}, {236, 1}}},
      {"a run of gaps just short of 32", 5000, 5000, {400, 431, 462, 493, 600}, {{400, 94}, {600, 1}}},
      {"nothing", 5000, 5000, {}, {}},
  };
  constexpr std::uint64_t kAt = 100;  // the record's place in the file
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path folder = test::FreshFolder("ranges-exact");
    test::WriteFileBytes(folder / "ZoLeaders", std::string(kAt + c.size + 100, 'f'));
    // The old bytes; what lies past them in memory is no part of them.
    std::vector<std::uint8_t> before(c.size, 'G');
    for (std::size_t i = 0; i < c.beforeSize; ++i) before[i] = static_cast<std::uint8_t>('a' + i % 23);
    std::vector<std::uint8_t> now(c.size, 0);
    std::copy(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(c.beforeSize), now.begin());
    for (const std::size_t i : c.changed) now[i] = static_cast<std::uint8_t>(now[i] ^ 0x5A);
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    commit.WriteChanges("ZoLeaders", kAt, before.data(), c.beforeSize, now);
    commit.Seal();
    std::vector<std::pair<std::uint64_t, std::size_t>> got;
    commit.ForEachInPlaceWrite("ZoLeaders", [&](std::uint64_t offset, const std::uint8_t* bytes, std::size_t size) {
      got.emplace_back(offset - kAt, size);
      EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + size),
                std::vector<std::uint8_t>(now.begin() + static_cast<std::ptrdiff_t>(offset - kAt),
                                          now.begin() + static_cast<std::ptrdiff_t>(offset - kAt + size)));
    });
    EXPECT_EQ(got, c.ranges);
  }
}

// A slot is compared with the disk's bytes where they lie only while no earlier write falls in
// it: a write on any byte of the slot (on either page it spans, by this commit or the one it is
// built on) or a whole replacement of the file is taken into account, and the file comes out as
// the whole record's write would leave it.
TEST(LeagueCommitRanges, AnEarlierWriteOnAnyByteOfTheSlotIsSeen) {
  constexpr long long kRecord = 5;  // bytes [4000, 5000): across the page boundary at 4096
  const std::string old = test::LetterSlots(6, kSlot);
  struct EarlierCase {
    const char* what;
    bool byBase;             // the write is the base commit's
    std::uint64_t at;        // where it goes
    std::size_t size;        // 0: none
    bool replace = false;    // a whole replacement instead
    std::size_t fileLength = 6 * kSlot;
    std::uint64_t ownAt = 0;  // with byBase: where the commit itself writes too (0: nowhere)
  };
  const EarlierCase cases[] = {
      {"none", false, 0, 0},
      {"just before the slot", false, 3998, 2},
      {"on its first byte", false, 3999, 2},
      {"on its last byte", false, 4999, 1},
      {"just after it", false, 5000, 3},
      {"on its second page only", false, 4500, 2},
      {"over the whole slot and more", false, 3000, 3000},
      {"on its first byte, by the base", true, 3999, 2},
      {"on its last byte, by the base", true, 4999, 4},
      {"on its second page only, by the base", true, 4700, 2},
      {"just after it, by the base", true, 5000, 2},
      {"on its first byte by the base, on its second page by the commit", true, 3999, 2, false, 6 * kSlot, 4800},
      {"on its second page by the base, just before it by the commit", true, 4700, 2, false, 6 * kSlot, 3990},
      {"a whole replacement", false, 0, 0, true},
      {"a whole replacement, by the base", true, 0, 0, true},
      {"none, the file ending inside the slot", false, 0, 0, false, 4500},
      {"on its last byte, the file ending inside the slot", false, 4999, 1, false, 4500},
      {"none, the file ending before the slot", false, 0, 0, false, 3500},
  };
  for (const EarlierCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path folder = test::FreshFolder("ranges-earlier");
    const std::string onDisk = old.substr(0, c.fileLength);
    test::WriteFileBytes(folder / "ZOPLAYER", onDisk);
    // The record is the disk's slot with one byte changed: whatever an earlier write put in the
    // slot must be written back.
    std::string rec = old.substr(4000, kSlot);
    rec[600] = '#';
    LeagueCommit first(folder, CommitOptions{.sync = false});
    std::optional<LeagueCommit> second;
    const auto earlier = [&](LeagueCommit& commit) {
      if (c.replace) commit.ReplaceFile("ZOPLAYER", std::string(7 * kSlot, 'r'));
      else if (c.size > 0) commit.Write("ZOPLAYER", c.at, test::ByteVector(std::string(c.size, '!')).data(), c.size);
    };
    earlier(first);
    LeagueCommit* writer = &first;
    if (c.byBase) {
      first.Seal();
      second.emplace(folder, CommitOptions{.sync = false}, &first);
      writer = &*second;
      if (c.ownAt > 0) second->Write("ZOPLAYER", c.ownAt, test::ByteVector("??").data(), 2);
    }
    const std::string expected = WholeWrite(writer->PlannedBytes("ZOPLAYER"), kRecord, rec);
    writer->WriteSlotChanges("ZOPLAYER", kSlot, kRecord, test::ByteVector(rec));
    EXPECT_EQ(writer->PlannedBytes("ZOPLAYER"), expected);
    first.Commit();
    if (second) second->Commit();
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), expected);
  }
}

// A slot's ranges start at its first changed byte and end after its last, joined across some 256
// equal bytes, wherever the changes fall against the words they are compared by.
TEST(LeagueCommitRanges, ASlotsRangesEndAtTheirChangedBytes) {
  struct RangeCase {
    const char* what;
    std::vector<std::size_t> changed;
    std::vector<std::pair<std::uint64_t, std::size_t>> ranges;  // offset in the slot, length
  };
  const RangeCase cases[] = {
      {"clusters near and far", {40, 77, 300, 301, 333, 700, 999}, {{40, 294}, {700, 1}, {999, 1}}},
      {"each byte of four words", {8, 15, 16, 23, 24, 31, 32, 39}, {{8, 32}}},
      // The gap is measured a word at a time: a change in the word that starts before 256 equal
      // bytes joins.
      {"the last byte of four words, then 256 equal bytes to a word's middle", {1, 31, 288}, {{1, 288}}},
      {"the last byte of four words, then a word past 256 equal bytes", {1, 31, 296}, {{1, 31}, {296, 1}}},
      {"255 then 256 equal bytes", {3, 259, 516}, {{3, 257}, {516, 1}}},
      {"a change in every fourth word", {0, 32, 64, 96, 128, 160, 192, 224, 256, 511}, {{0, 512}}},
      {"the first and last bytes", {0, 999}, {{0, 1}, {999, 1}}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    fs::path folder = test::FreshFolder("ranges-slot-exact");
    test::WriteFileBytes(folder / "ZOPLAYER", OldFile());
    std::string rec = OldFile().substr(kSlot, kSlot);
    for (const std::size_t i : c.changed) rec[i] = static_cast<char>(rec[i] ^ 0x21);
    LeagueCommit commit(folder, CommitOptions{.sync = false});
    commit.WriteSlotChanges("ZOPLAYER", kSlot, 2, test::ByteVector(rec));
    commit.Seal();
    std::vector<std::pair<std::uint64_t, std::size_t>> got;
    commit.ForEachInPlaceWrite("ZOPLAYER", [&](std::uint64_t offset, const std::uint8_t*, std::size_t size) {
      got.emplace_back(offset - kSlot, size);
    });
    EXPECT_EQ(got, c.ranges);
  }
}

// Writes of a file that lie close together are applied as one, the bytes between them written
// back as the file holds them: taken from the slots the commit read (its own, those of the
// commit it is built on laid over them), or read back from the file where the commit knows
// nothing of them. Each case comes out as the writes one by one would leave the file, also
// after a stop at any write and the next open.
TEST(LeagueCommitRanges, TheBytesBetweenWritesAppliedAsOneAreTheFilesOwn) {
  constexpr long long kSlots = 5;
  const std::string old = test::LetterSlots(kSlots, kSlot);
  const auto slot = [&](long long record) { return old.substr(static_cast<std::size_t>(record - 1) * kSlot, kSlot); };
  struct GapCase {
    const char* what;
    std::vector<long long> slots;  // saved in turn, changed as `changes` says
    std::vector<std::pair<long long, std::size_t>> changes;  // record and byte in it
    bool baseWrites = false;  // a sealed commit below this one writes into slot 2
    bool ownWrite = false;    // this commit writes into slot 2 before saving the slots
    bool replaced = false;    // another program replaces the file once the slots are saved
  };
  const std::vector<GapCase> cases = {
      {"an unchanged slot between two changed ones", {1, 2, 3}, {{1, 990}, {3, 10}}},
      {"a slot not saved between two changed ones", {1, 3}, {{1, 990}, {3, 10}}},
      {"two changes of one slot far apart", {2}, {{2, 10}, {2, 700}}},
      {"slots saved from the last to the first", {3, 2, 1}, {{1, 990}, {3, 10}}},
      {"the commit below writes the slot between", {1, 2, 3}, {{1, 990}, {2, 800}, {3, 10}}, true},
      {"an earlier write of the commit's own in the slot between", {1, 2, 3}, {{1, 990}, {3, 10}}, false, true},
      {"the file replaced after the slots were read", {1, 2, 3}, {{1, 990}, {3, 10}}, false, false, true},
  };
  const std::string baseBytes = "BB";
  const std::string ownBytes = "OO";
  const std::uint64_t baseAt = kSlot + 500, ownAt = kSlot + 300;
  std::string replacement = old;
  for (char& c : replacement) c = static_cast<char>(c - 'a' + 'A');
  for (const GapCase& c : cases) {
    std::map<long long, std::string> records;
    for (const long long r : c.slots) records[r] = slot(r);
    for (const auto& [r, at] : c.changes) records[r][at] = '#';
    // The writes one after another over the file as it stands when they are applied.
    std::string expected = c.replaced ? replacement : old;
    if (c.baseWrites) expected.replace(baseAt, baseBytes.size(), baseBytes);
    if (c.ownWrite) expected.replace(ownAt, ownBytes.size(), ownBytes);
    for (const auto& [r, at] : c.changes) expected[static_cast<std::size_t>(r - 1) * kSlot + at] = '#';
    // What a stop before any write of this commit leaves (the commit below made).
    std::string before = old;
    if (c.baseWrites) before.replace(baseAt, baseBytes.size(), baseBytes);
    for (long long stop = -1; stop <= 6; ++stop) {
      const std::string where = std::string(c.what) + ", stop " + std::to_string(stop);
      fs::path folder = test::FreshFolder("ranges-gaps");
      test::WriteFileBytes(folder / "ZOPLAYER", old);
      LeagueCommit below(folder, CommitOptions{.sync = false});
      if (c.baseWrites) below.Write("ZOPLAYER", baseAt, reinterpret_cast<const std::uint8_t*>(baseBytes.data()), baseBytes.size());
      below.Seal();
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = stop}, c.baseWrites ? &below : nullptr);
      if (c.ownWrite) commit.Write("ZOPLAYER", ownAt, reinterpret_cast<const std::uint8_t*>(ownBytes.data()), ownBytes.size());
      for (const long long r : c.slots) {
        std::string rec = records[r];
        // A save puts back what the commit's own write changed in the slot between.
        if (c.ownWrite && r == 2) rec.replace(ownAt - kSlot, ownBytes.size(), ownBytes);
        if (c.baseWrites && r == 2) rec.replace(baseAt - kSlot, baseBytes.size(), baseBytes);
        commit.WriteSlotChanges("ZOPLAYER", kSlot, r, test::ByteVector(rec));
      }
      if (c.baseWrites) below.Commit();
      if (c.replaced) { ASSERT_NO_FATAL_FAILURE(ReplaceFromOutside(folder, "ZOPLAYER", replacement)); }
      if (stop < 0) {
        commit.Commit();
      } else {
        CommitStoppedAndReopened(commit, folder);
      }
      const std::string now = ReadWholeFile(folder / "ZOPLAYER");
      if (stop == 0 && !c.replaced) {
        EXPECT_EQ(now, before) << where;
      } else if (stop != 0) {
        EXPECT_EQ(now, expected) << where;
      }
    }
  }
}

// Bytes a caller tells the commit the file holds (`KnownBefore`: a records book whose table
// mirrors the file) fill the gaps between writes applied as one only while they are the file's:
// not once another program has put another file in its place, whether the commit writes through
// a descriptor an earlier commit kept (the writes are then made again on the new file) or opens
// the file anew. The stat the commit took after its writes (`AppliedStat`) is the file's by
// name, or none. Also after a stop at any write and the next open.
TEST(LeagueCommitRanges, BytesTheCallerKnowsFillGapsOnlyOfTheFileTheyAreOf) {
  constexpr long long kSlots = 4;
  const std::string old = test::LetterSlots(kSlots, kSlot);
  std::string replacement = old;
  for (char& c : replacement) c = static_cast<char>(c - 'a' + 'A');
  const std::string written = "##";
  const std::vector<std::uint64_t> writesAt = {990, 2010};  // 1 KB apart: applied as one
  struct Case {
    const char* what;
    bool keptDescriptor;  // an earlier commit wrote the file in place
    bool replaced;        // another program replaces the file before the commit is made
  };
  const Case cases[] = {
      {"as named, a kept descriptor", true, false},
      {"as named, opened anew", false, false},
      {"replaced, a kept descriptor", true, true},
      {"replaced, opened anew", false, true},
  };
  for (const Case& c : cases) {
    std::string expected = c.replaced ? replacement : old;
    for (const std::uint64_t at : writesAt) expected.replace(at, written.size(), written);
    for (long long stop = -1; stop <= 3; ++stop) {
      const std::string where = std::string(c.what) + ", stop " + std::to_string(stop);
      const fs::path folder = test::FreshFolder("ranges-known");
      test::WriteFileBytes(folder / "ZOPLAYER", old);
      if (c.keptDescriptor) {
        // Puts back the byte it reads: the file stays `old`.
        LeagueCommit earlier(folder, CommitOptions{.sync = false});
        std::vector<std::uint8_t> first;
        earlier.PlannedRange("ZOPLAYER", 0, 1, first);
        earlier.Write("ZOPLAYER", 0, first.data(), first.size());
        earlier.Commit();
      }
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = stop});
      commit.KnownBefore("ZOPLAYER", 0, reinterpret_cast<const std::uint8_t*>(old.data()), old.size());
      for (const std::uint64_t at : writesAt)
        commit.Write("ZOPLAYER", at, reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
      if (c.replaced) { ASSERT_NO_FATAL_FAILURE(ReplaceFromOutside(folder, "ZOPLAYER", replacement)); }
      if (stop < 0) {
        commit.Commit();
        struct stat st {};
        ASSERT_EQ(::stat((folder / "ZOPLAYER").c_str(), &st), 0);
        const struct stat* applied = commit.AppliedStat("ZOPLAYER");
        if (!c.replaced) {
          EXPECT_NE(applied, nullptr) << where;
        }
        if (applied) {
          EXPECT_EQ(applied->st_ino, st.st_ino) << where;
          EXPECT_EQ(applied->st_size, st.st_size) << where;
          EXPECT_EQ(applied->st_mtim.tv_nsec, st.st_mtim.tv_nsec) << where;
          EXPECT_EQ(applied->st_ctim.tv_nsec, st.st_ctim.tv_nsec) << where;
        }
      } else {
        CommitStoppedAndReopened(commit, folder);
      }
      const std::string now = ReadWholeFile(folder / "ZOPLAYER");
      if (stop == 0) {
        EXPECT_EQ(now, c.replaced ? replacement : old) << where;
      } else {
        EXPECT_EQ(now, expected) << where;
      }
    }
  }
}
