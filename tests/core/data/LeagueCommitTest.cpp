#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "data/CommitCaches.h"
#include "data/Fnv1a.h"
#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using FolderBytes = std::map<std::string, std::string>;

// Every file of a folder (sub-folders included) by its relative name.
FolderBytes Snapshot(const fs::path& folder) {
  FolderBytes out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path()))
      out[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return out;
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A league folder before a commit: a record file, a file that grows, one to replace, one to remove.
fs::path OldFolder() {
  fs::path folder = test::FreshFolder("commit");
  test::WriteFileBytes(folder / "ZOPLAYER", std::string(30, 'a'));
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "ZPC.txt", "old report");
  test::WriteFileBytes(folder / "Gone.HAL", "going");
  test::WriteFileBytes(folder / "Repaired", std::string(20, 'q'));
  return folder;
}

// The commit the tests make: every kind of write, several into one file, a new file in a
// new sub-folder, and a write found by another spelling of the name.
void AddWrites(LeagueCommit& c) {
  c.WriteSlot("ZOPLAYER", 10, 2, Bytes("BBBBBBBBBBxx"));  // cut to the 10-byte slot
  c.WriteSlot("zoplayer", 10, 5, Bytes("EEEEE"));         // past the end: a gap of zeros
  c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-one"), 4);
  c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-two"), 4);
  c.ReplaceFile("ZPC.txt", "new");
  c.RemoveFile("Gone.HAL");
  c.Write("Boxes/Game 1.box", 0, reinterpret_cast<const std::uint8_t*>("box"), 3);
  std::string before(20, 'q'), after = before;
  after[3] = 'Z';
  after[17] = 'Y';
  c.WriteChanges("Repaired", 0, reinterpret_cast<const std::uint8_t*>(before.data()), before.size(), Bytes(after));
}

FolderBytes NewBytes() {
  FolderBytes f;
  f["ZOPLAYER"] = std::string(10, 'a') + std::string(10, 'B') + std::string(10, 'a') + std::string(10, '\0') + "EEEEE";
  f["ZoTicker"] = "tick-one-two";
  f["ZPC.txt"] = "new";
  f["Boxes/Game 1.box"] = "box";
  std::string repaired(20, 'q');
  repaired[3] = 'Z';
  repaired[17] = 'Y';
  f["Repaired"] = repaired;
  return f;
}

std::size_t OpsOfAddWrites() {
  LeagueCommit c(OldFolder());
  AddWrites(c);
  return c.WriteCount();
}

// The checksum of journals of version 02 and 03, written out here as older builds made it:
// four lanes of eight little-endian bytes, the tail by FNV-1a.
std::uint64_t LaneChecksum(const std::string& bytes) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t lanes[4] = {kHashSeed, kHashSeed ^ 1, kHashSeed ^ 2, kHashSeed ^ 3};
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 32 <= bytes.size(); i += 32)
    for (int lane = 0; lane < 4; ++lane) {
      std::uint64_t word = 0;
      for (int b = 7; b >= 0; --b) word = (word << 8) | p[i + 8 * lane + b];
      lanes[lane] = (lanes[lane] ^ word) * kMul;
      lanes[lane] ^= lanes[lane] >> 29;
    }
  std::uint64_t h = Fnv1a(kHashSeed, p + i, bytes.size() - i) ^ bytes.size();
  for (std::uint64_t l : lanes) h = ((h ^ l) * kMul) ^ ((h ^ l) >> 31);
  return h;
}

// A whole journal of one write of "hi" to `name`, with a correct mark, as an older build wrote
// it: version "ZOJRNL01" (FNV-1a) or "ZOJRNL02" (the lanes), the mark at the file's end.
std::string OldJournalFor(const std::string& name, const std::string& version = "ZOJRNL01") {
  std::string body = version;
  body += '\x01';
  body += static_cast<char>(name.size());
  body += '\0';
  body += name;
  body += std::string(8, '\0');  // offset 0
  body += std::string("\x02\0\0\0\0\0\0\0", 8);
  body += "hi";
  const std::uint64_t h = version == "ZOJRNL01" ? Fnv1a(kHashSeed, body) : LaneChecksum(body);
  std::string mark = "ZOCOMMIT";
  for (std::uint64_t v : {std::uint64_t{1}, std::uint64_t(body.size()), h})
    for (int i = 0; i < 8; ++i) mark += static_cast<char>(v >> (8 * i));
  return body + mark;
}

}  // namespace

TEST(LeagueCommit, MakesEveryKindOfWriteAndLeavesNoJournalToFinish) {
  fs::path folder = OldFolder();
  LeagueCommit c(folder.string() + "/", CommitOptions{.sync = true});
  AddWrites(c);
  EXPECT_EQ(c.PlannedLength("ZoTicker"), 12u);
  EXPECT_EQ(c.PlannedLength("Gone.HAL"), 0u);
  c.Commit();
  EXPECT_EQ(Snapshot(folder), NewBytes());
  EXPECT_FALSE(CommitJournalPending(folder));
  const CommitRecoveryResult r = FinishLeagueCommit(folder);
  EXPECT_EQ(r.outcome, CommitRecovery::NoJournal);
  EXPECT_EQ(r.message, "");
  EXPECT_TRUE(PrepareLeagueFolder(folder).empty());
  EXPECT_EQ(Snapshot(folder), NewBytes());
  EXPECT_THROW(c.Commit(), std::logic_error);
}

// A later step of a shared commit reads the files as the commit will leave them, while the
// disk still holds the old ones.
TEST(LeagueCommit, PlannedBytesAreTheFilesAsTheCommitWillLeaveThem) {
  fs::path folder = OldFolder();
  const FolderBytes old = Snapshot(folder);
  LeagueCommit c(folder);
  EXPECT_EQ(c.PlannedBytes("ZPC.txt"), "old report");
  EXPECT_EQ(c.PlannedBytes("Missing"), "");
  AddWrites(c);
  for (const auto& [name, bytes] : NewBytes()) EXPECT_EQ(c.PlannedBytes(name), bytes) << name;
  EXPECT_EQ(c.PlannedBytes("gone.BOX"), "");
  c.Write("ZPC.txt", 1, reinterpret_cast<const std::uint8_t*>("E"), 1);  // into the replaced text
  EXPECT_EQ(c.PlannedBytes("ZPC.txt"), "nEw");
  EXPECT_EQ(Snapshot(folder), old);
}

TEST(LeagueCommit, AStopAtAnyWriteLeavesTheOldFilesOrTheNewOnesAfterTheNextOpen) {
  const long long writes = static_cast<long long>(OpsOfAddWrites());
  const FolderBytes oldBytes = Snapshot(OldFolder());
  // Stop k: the journal is write 1, the applied writes follow, the byte that finishes the
  // journal is last.
  for (long long k = 0; k <= writes + 1; ++k) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = k});
    AddWrites(c);
    EXPECT_THROW(c.Commit(), CommitInterrupted) << k;
    EXPECT_TRUE(CommitJournalPending(folder)) << k;
    CommitRecoveryResult r = FinishLeagueCommit(folder);
    EXPECT_FALSE(fs::exists(folder / kCommitJournalName)) << k;
    if (k == 0) {
      EXPECT_EQ(r.outcome, CommitRecovery::Dropped);
      EXPECT_EQ(Snapshot(folder), oldBytes) << k;
    } else {
      EXPECT_EQ(r.outcome, CommitRecovery::Finished) << k;
      // A replace cut short leaves its temporary file; opening the league removes it.
      RemoveStaleTemporaryFiles(folder);
      EXPECT_EQ(Snapshot(folder), NewBytes()) << k;
    }
  }
}

// Writes in place going up a file are made as one write; the bytes between them must stay as
// the file held them (earlier writes of the same commit included), zeros past its end. Each
// case is checked against the writes made one by one, and with a stop after every write.
TEST(LeagueCommit, WritesJoinedUpAFileKeepTheBytesBetweenThem) {
  struct W {
    std::uint64_t offset;
    std::string bytes;
  };
  const std::string old = "0123456789abcdefghijklmnopqrstuvwxyz";
  const std::vector<std::pair<const char*, std::vector<W>>> cases = {
      {"slots short of their length", {{0, "AAAA"}, {5, "BBBB"}, {10, "CCCC"}, {15, "DDDD"}}},
      {"adjacent, then past the end", {{30, "EE"}, {32, "FF"}, {50, "GG"}}},
      {"an earlier write inside a later gap", {{12, "zz"}, {0, "HH"}, {20, "II"}}},
      {"going back down the file", {{20, "JJ"}, {10, "KK"}, {0, "LL"}, {1, "MM"}}},
      {"a gap too wide to read back", {{0, "NN"}, {200000, "OO"}}},
      {"a later write over an earlier one, going down", {{10, "PPPP"}, {0, "QQ"}, {12, "RR"}, {11, "S"}}},
      {"a second pass up the file", {{0, "aa"}, {10, "bb"}, {20, "cc"}, {5, "dd"}, {15, "ee"}, {10, "BB"}}},
      {"wide and narrow gaps going down", {{200000, "TT"}, {100, "UU"}, {0, "VV"}, {199990, "WW"}, {40, "XX"}}},
      {"one write covering others", {{4, "yy"}, {8, "zz"}, {0, "0000000000000"}, {6, "!"}}},
      {"past the end, then back", {{60, "AA"}, {40, "BB"}, {36, "CC"}, {70, "DD"}}},
      {"a later write one byte over an earlier one above it", {{13, "QQ"}, {10, "PPPP"}, {30, "R"}}},
  };
  for (const auto& [what, writes] : cases) {
    std::string expected = old;
    for (const W& w : writes) {
      if (expected.size() < w.offset + w.bytes.size()) expected.resize(w.offset + w.bytes.size(), '\0');
      expected.replace(w.offset, w.bytes.size(), w.bytes);
    }
    for (long long stop = -1; stop <= static_cast<long long>(writes.size()) + 1; ++stop) {
      fs::path folder = test::FreshFolder("joined");
      test::WriteFileBytes(folder / "ZoDaily", old);
      LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = stop});
      for (const W& w : writes)
        c.Write("ZoDaily", w.offset, reinterpret_cast<const std::uint8_t*>(w.bytes.data()), w.bytes.size());
      if (stop < 0) {
        c.Commit();
      } else {
        EXPECT_THROW(c.Commit(), CommitInterrupted) << what << ", stop " << stop;
        FinishLeagueCommit(folder);
      }
      EXPECT_EQ(ReadWholeFile(folder / "ZoDaily"), stop == 0 ? old : expected) << what << ", stop " << stop;
    }
  }
}

TEST(LeagueCommit, ARecoveryStoppedInTurnIsFinishedByTheNextOpen) {
  const long long writes = static_cast<long long>(OpsOfAddWrites());
  for (long long j = 0; j <= writes; ++j) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
    AddWrites(c);
    EXPECT_THROW(c.Commit(), CommitInterrupted);
    EXPECT_THROW(FinishLeagueCommit(folder, CommitOptions{.sync = false, .stopAfterWrites = j}), CommitInterrupted) << j;
    EXPECT_EQ(PrepareLeagueFolder(folder).empty(), false);
    EXPECT_EQ(Snapshot(folder), NewBytes()) << j;
  }
}

TEST(LeagueCommit, AJournalWithoutAWholeMarkIsDroppedUnapplied) {
  // A whole journal, nothing applied yet.
  fs::path source = OldFolder();
  LeagueCommit c(source, CommitOptions{.sync = false, .stopAfterWrites = 1});
  AddWrites(c);
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  const std::string journal = ReadWholeFile(source / kCommitJournalName);

  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string flippedBody = journal, flippedMark = journal;
  flippedBody[40] ^= 0x01;
  flippedMark[journal.size() - 3] ^= 0x10;
  const Damage cases[] = {
      {"empty", ""},
      {"cut in the entries", journal.substr(0, journal.size() / 2)},
      {"cut in the mark", journal.substr(0, journal.size() - 5)},
      {"a byte of an entry changed", flippedBody},
      {"the checksum changed", flippedMark},
      {"something else", std::string(200, 'x')},
  };
  for (const auto& d : cases) {
    fs::path folder = OldFolder();
    const FolderBytes before = Snapshot(folder);
    test::WriteFileBytes(folder / kCommitJournalName, d.bytes);
    CommitRecoveryResult r = FinishLeagueCommit(folder);
    EXPECT_EQ(r.outcome, CommitRecovery::Dropped) << d.what;
    EXPECT_NE(r.message.find("left out"), std::string::npos) << d.what;
    EXPECT_EQ(Snapshot(folder), before) << d.what;
  }
}

TEST(LeagueCommit, AJournalNamingAFileOutsideItsFolderIsRefused) {
  // A journal with a correct mark whose entry names a file outside the league folder: refused
  // whole, and kept as it is for the user to look at.
  const auto journalFor = [](const std::string& name) { return OldJournalFor(name); };
  fs::path parent = test::FreshFolder("outside");
  fs::path folder = parent / "league";
  fs::create_directories(folder);
  for (const std::string name : {"../escaped", "/tmp/escaped-by-journal", "a/../../escaped", "C:\\escaped", "ok/",
                                 "::data/../escaped", "::data/sub/escaped", "::data/", ":data/x",
                                 "::data/journalled-book"}) {
    test::WriteFileBytes(folder / kCommitJournalName, journalFor(name));
    EXPECT_THROW(FinishLeagueCommit(folder), FileError) << name;
    EXPECT_EQ(ReadWholeFile(folder / kCommitJournalName), journalFor(name)) << name;
  }
  fs::remove(folder / kCommitJournalName);
  EXPECT_FALSE(fs::exists(parent / "escaped"));
  EXPECT_FALSE(fs::exists("/tmp/escaped-by-journal"));
  EXPECT_FALSE(fs::exists(DataRoot() / "journalled-book"));
  EXPECT_TRUE(fs::is_empty(folder));
  // The same journal with a plain name is applied.
  test::WriteFileBytes(folder / kCommitJournalName, journalFor("inside"));
  EXPECT_EQ(FinishLeagueCommit(folder).outcome, CommitRecovery::Finished);
  EXPECT_EQ(ReadWholeFile(folder / "inside"), "hi");
  // The all-time records book is the one name of the data root a league's journal may write.
  fs::remove(DataRoot() / "ZORECORDS");
  test::WriteFileBytes(folder / kCommitJournalName, journalFor(DataRootFile("ZORECORDS")));
  EXPECT_EQ(FinishLeagueCommit(folder).outcome, CommitRecovery::Finished);
  EXPECT_EQ(ReadWholeFile(DataRoot() / "ZORECORDS"), "hi");
  fs::remove(DataRoot() / "ZORECORDS");
}

// A journal with a right mark that removes what no save removes, or leaves the results no
// whole number of them, is refused whole and kept as it is: the league's results, books and
// boxes stay. The saves' own removals (saved games and films alone, box files with the results
// emptied) and whole results are applied.
TEST(LeagueCommit, AJournalRemovesOnlyWhatTheSaveThatWritesItRemoves) {
  const std::string result(kScoresRecordLength, 'r');
  struct Case {
    const char* what;
    std::function<void(LeagueCommit&)> writes;
    bool applied;
  };
  const Case cases[] = {
      {"the results removed", [](LeagueCommit& c) { c.RemoveFile("SCORES"); }, false},
      {"the records book removed", [](LeagueCommit& c) { c.RemoveFile("zorecords"); }, false},
      {"the ticker removed", [](LeagueCommit& c) { c.RemoveFile("ZoTicker"); }, false},
      {"a box file removed, its results kept", [](LeagueCommit& c) { c.RemoveFile("BOX2.BOX"); }, false},
      {"a box file removed, the results replaced by others",
       [&](LeagueCommit& c) {
         c.ReplaceFile("SCORES", result);
         c.RemoveFile("BOX2.BOX");
       },
       false},
      {"the results cut to 100 bytes", [](LeagueCommit& c) { c.ReplaceFile("SCORES", std::string(100, 'r')); }, false},
      {"the results made a record and a half long",
       [&](LeagueCommit& c) { c.ReplaceFile("Scores", result + std::string(100, 'r')); }, false},
      {"a file of a sub-folder removed", [](LeagueCommit& c) { c.RemoveFile("Boxes/Game 1.HAL"); }, false},
      {"a saved game and its logs removed",
       [](LeagueCommit& c) {
         c.RemoveFile("Saved.HAL");
         c.RemoveFile("Saved.Ha2");
         c.RemoveFile("Saved.Ha3");
       },
       true},
      {"a film removed", [](LeagueCommit& c) { c.RemoveFile("Game.flm"); }, true},
      {"the results emptied with their box files",
       [](LeagueCommit& c) {
         c.ReplaceFile("SCORES", "");
         c.RemoveFile("BOX1.BOX");
         c.RemoveFile("box2.box");
       },
       true},
      {"the results replaced by whole results", [&](LeagueCommit& c) { c.ReplaceFile("SCORES", result + result); }, true},
      {"a new league over the folder: its teams, players and rules, the old league's backup, book and boxes removed",
       [](LeagueCommit& c) {
         for (const char* file : {"ZOTEAMS", "ZOPLAYER", "ZORULES"}) c.ReplaceFile(file, "new league");
         for (const char* file : {"SKED", "ZORECORDS", "BOX1.BOX", "box2.box"}) c.RemoveFile(file);
       },
       true},
      {"the backup and the book removed with the teams and players, the rules kept",
       [](LeagueCommit& c) {
         for (const char* file : {"ZOTEAMS", "ZOPLAYER"}) c.ReplaceFile(file, "new league");
         for (const char* file : {"SKED", "ZORECORDS"}) c.RemoveFile(file);
       },
       false},
      {"a new league of no players yet over the folder: its player file emptied",
       [](LeagueCommit& c) {
         for (const char* file : {"ZOTEAMS", "ZORULES"}) c.ReplaceFile(file, "new league");
         c.ReplaceFile("ZOPLAYER", "");
       },
       true},
      {"a new league over the folder with its teams emptied",
       [](LeagueCommit& c) {
         for (const char* file : {"ZOPLAYER", "ZORULES"}) c.ReplaceFile(file, "new league");
         c.ReplaceFile("ZOTEAMS", "");
       },
       false},
      {"the players emptied with the teams replaced, the rules kept",
       [](LeagueCommit& c) {
         c.ReplaceFile("ZOTEAMS", "new league");
         c.ReplaceFile("ZOPLAYER", "");
       },
       false},
      {"a new league over the folder removing the ticker, no file of a league's",
       [](LeagueCommit& c) {
         for (const char* file : {"ZOTEAMS", "ZOPLAYER", "ZORULES"}) c.ReplaceFile(file, "new league");
         c.RemoveFile("ZoTicker");
       },
       false},
      {"a write leaves the results a result and 7 bytes long",
       [](LeagueCommit& c) { c.Write("SCORES", kScoresRecordLength, reinterpret_cast<const std::uint8_t*>("results"), 7); }, false},
      {"a result written half a result past the end",
       [&](LeagueCommit& c) { c.Write("SCORES", kScoresRecordLength / 2, Bytes(result).data(), result.size()); }, false},
      {"the results replaced by one, then 7 bytes after it",
       [&](LeagueCommit& c) {
         c.ReplaceFile("SCORES", result);
         c.Write("scores", kScoresRecordLength, reinterpret_cast<const std::uint8_t*>("results"), 7);
       },
       false},
      {"a result written after the last", [&](LeagueCommit& c) { c.WriteSlot("SCORES", kScoresRecordLength, 2, Bytes(result)); },
       true},
      {"bytes of a result written over inside the file", [](LeagueCommit& c) { c.Write("SCORES", 50, reinterpret_cast<const std::uint8_t*>("xyz"), 3); },
       true},
      {"the results replaced, then a result written after them",
       [&](LeagueCommit& c) {
         c.ReplaceFile("SCORES", result + result);
         c.WriteSlot("SCORES", kScoresRecordLength, 3, Bytes(result));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto fill = [&](const fs::path& folder) {
      for (const char* name : {"SCORES", "ZORECORDS", "ZoTicker", "SKED", "ZOPLAYER", "ZOTEAMS", "BOX1.BOX", "BOX2.BOX", "Saved.HAL", "Saved.Ha2",
                               "Saved.Ha3", "Game.flm", "Boxes/Game 1.HAL"}) {
        fs::create_directories((folder / name).parent_path());
        test::WriteFileBytes(folder / name, result);
      }
    };
    // The journal is made in a folder of its own, stopped once it is marked (the write after it,
    // cut in half, falls there), and left in a folder of the same files as a stop before its
    // first write leaves it.
    const fs::path made = test::FreshFolder("removals-made");
    fill(made);
    {
      LeagueCommit commit(made, CommitOptions{.sync = false, .stopAfterWrites = 1});
      c.writes(commit);
      EXPECT_THROW(commit.Commit(), CommitInterrupted);
    }
    const std::string journal = ReadWholeFile(made / kCommitJournalName);
    const fs::path folder = test::FreshFolder("removals");
    fill(folder);
    const FolderBytes before = Snapshot(folder);
    test::WriteFileBytes(folder / kCommitJournalName, journal);
    ASSERT_TRUE(CommitJournalPending(folder));
    if (c.applied) {
      EXPECT_EQ(FinishLeagueCommit(folder).outcome, CommitRecovery::Finished);
      EXPECT_NE(Snapshot(folder), before);
      continue;
    }
    try {
      FinishLeagueCommit(folder);
      ADD_FAILURE() << "applied";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("It was not applied"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadWholeFile(folder / kCommitJournalName), journal) << "the refused journal kept as it is";
    fs::remove(folder / kCommitJournalName);
    EXPECT_EQ(Snapshot(folder), before);
  }
}

TEST(LeagueCommit, ADataRootFileGoesWithTheLeaguesWritesAndIsMarkedOnceJournalled) {
  fs::path folder = OldFolder();
  test::WriteFileBytes(DataRoot() / "ZORECORDS", "old book");
  for (long long k = 0; k <= 3; ++k) {
    test::WriteFileBytes(DataRoot() / "ZORECORDS", "old book");
    test::WriteFileBytes(folder / "ZPC.txt", "old report");
    LeagueCommit c(folder, {.sync = false, .stopAfterWrites = k});
    c.ReplaceFile(DataRootFile("zorecords"), "new book");  // found ignoring letter case
    c.ReplaceFile("ZPC.txt", "new");
    EXPECT_THROW(c.Commit(), CommitInterrupted);
    EXPECT_EQ(c.Marked(), k >= 1) << k;
    PrepareLeagueFolder(folder, {.sync = false});
    const bool after = k >= 1;
    EXPECT_EQ(ReadWholeFile(DataRoot() / "ZORECORDS"), after ? "new book" : "old book") << k;
    EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), after ? "new" : "old report") << k;
  }
  fs::remove(DataRoot() / "ZORECORDS");
  LeagueCommit bad(folder);
  EXPECT_THROW(bad.ReplaceFile(DataRootFile("../x"), "x"), FileError);
  EXPECT_THROW(bad.ReplaceFile(DataRootFile("a/b"), "x"), FileError);
}

// A league folder may hold a link under the journal's name (one copied with its links kept): a
// commit writes nothing through it but puts its own journal in its place, whether it listed the
// folder or not, and also where its caches kept the journal the link now leads to; a link to
// another league's unfinished journal is no journal here, and that journal is left alone.
TEST(LeagueCommit, TheJournalIsNeitherWrittenNorReadThroughALink) {
  const fs::path elsewhere = test::FreshFolder("journal-elsewhere");
  const std::string precious(4096, 'p');
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "the folder listed" : "the folder not listed");
    test::WriteFileBytes(elsewhere / "precious", precious);
    const fs::path folder = OldFolder();
    fs::create_symlink(elsewhere / "precious", folder / kCommitJournalName);
    LeagueCommit c(folder, CommitOptions{.sync = false});
    if (listed) c.FolderFiles();
    AddWrites(c);
    c.Commit();
    EXPECT_EQ(ReadWholeFile(elsewhere / "precious"), precious);
    EXPECT_FALSE(fs::is_symlink(folder / kCommitJournalName));
    EXPECT_EQ(Snapshot(folder), NewBytes());
  }
  {
    SCOPED_TRACE("the kept journal moved away and linked to");
    CommitCaches caches;
    const fs::path folder = OldFolder();
    LeagueCommit first(folder, CommitOptions{.sync = false, .caches = &caches});
    first.ReplaceFile("ZPC.txt", "first");
    first.Commit();
    fs::rename(folder / kCommitJournalName, elsewhere / "moved");
    const std::string moved = ReadWholeFile(elsewhere / "moved");
    fs::create_symlink(elsewhere / "moved", folder / kCommitJournalName);
    LeagueCommit second(folder, CommitOptions{.sync = false, .caches = &caches});
    second.ReplaceFile("ZPC.txt", "second");
    second.Commit();
    EXPECT_EQ(ReadWholeFile(elsewhere / "moved"), moved);
    EXPECT_FALSE(fs::is_symlink(folder / kCommitJournalName));
    EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "second");
  }
  const fs::path other = OldFolder();
  {
    LeagueCommit c(other, CommitOptions{.sync = false, .stopAfterWrites = 1});
    AddWrites(c);
    EXPECT_THROW(c.Commit(), CommitInterrupted);
  }
  const std::string journal = ReadWholeFile(other / kCommitJournalName);
  const fs::path folder = OldFolder();
  const FolderBytes before = Snapshot(folder);
  fs::create_symlink(other / kCommitJournalName, folder / kCommitJournalName);
  EXPECT_FALSE(CommitJournalPending(folder));
  EXPECT_EQ(PrepareLeagueFolder(folder, {.sync = false}), "");
  EXPECT_EQ(Snapshot(folder), before);
  EXPECT_EQ(ReadWholeFile(other / kCommitJournalName), journal);
  EXPECT_TRUE(CommitJournalPending(other));
}

TEST(LeagueCommit, RefusesNamesOutsideTheFolderAndReadOnlyFiles) {
  fs::path folder = OldFolder();
  LeagueCommit c(folder);
  for (const char* bad : {"", "../ZOPLAYER", "/etc/passwd", "a//b", "Boxes/..", "x\ny"})
    EXPECT_THROW(c.ReplaceFile(bad, "x"), FileError) << bad;

  const FolderBytes before = Snapshot(folder);
  ::chmod((folder / "ZPC.txt").c_str(), 0444);
  LeagueCommit d(folder);
  AddWrites(d);
  try {
    d.Commit();
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Snapshot(folder), before);
  EXPECT_FALSE(fs::exists(folder / kCommitJournalName));
}

TEST(LeagueCommit, ACommitFinishesAnEarlierJournalFirst) {
  fs::path folder = OldFolder();
  LeagueCommit first(folder, CommitOptions{.sync = false, .stopAfterWrites = 2});
  AddWrites(first);
  EXPECT_THROW(first.Commit(), CommitInterrupted);
  LeagueCommit second(folder);
  second.ReplaceFile("ZPC.txt", "newer");
  second.Commit();
  FolderBytes expected = NewBytes();
  expected["ZPC.txt"] = "newer";
  RemoveStaleTemporaryFiles(folder);
  EXPECT_EQ(Snapshot(folder), expected);
}

TEST(LeagueCommit, ARepairJournalsOnlyTheBytesItChanged) {
  fs::path folder = test::FreshFolder("diff");
  std::vector<std::uint8_t> before(15000, 7), after = before;
  after[100] = 8;
  after[14000] = 9;
  test::WriteFileBytes(folder / "ZOgameplan", std::string(before.begin(), before.end()));
  LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 1});
  c.WriteChanges("ZOgameplan", 0, before.data(), before.size(), after);
  EXPECT_EQ(c.WriteCount(), 2u);
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  EXPECT_LT(fs::file_size(folder / kCommitJournalName), 200u);
  FinishLeagueCommit(folder);
  EXPECT_EQ(ReadWholeFile(folder / "ZOgameplan"), std::string(after.begin(), after.end()));

  // A record past the end of the file still reaches the end of its own bytes.
  std::vector<std::uint8_t> blank(10, 0), marked = blank;
  marked[2] = 99;
  LeagueCommit d(folder);
  d.WriteChanges("ZOgameplan", 15000, nullptr, 0, marked);
  d.Commit();
  EXPECT_EQ(fs::file_size(folder / "ZOgameplan"), 15010u);
  EXPECT_EQ(ReadWholeFile(folder / "ZOgameplan").substr(15000), std::string(marked.begin(), marked.end()));
}

TEST(LeagueCommit, OpeningALeagueRemovesTheTemporaryFilesOfStoppedSaves) {
  fs::path folder = OldFolder();
  test::WriteFileBytes(folder / "ZORULES.tmp~", "half");
  test::WriteFileBytes(folder / "ZORULES", "whole");
  EXPECT_TRUE(PrepareLeagueFolder(folder).empty());
  EXPECT_FALSE(fs::exists(folder / "ZORULES.tmp~"));
  EXPECT_EQ(ReadWholeFile(folder / "ZORULES"), "whole");
}

// A replacement keeps the old file under the temporary name for the next commit of a run to
// write over; with no run's caches to remove it when the run ends (a roll, a tool), it goes at once.
TEST(LeagueCommit, TheOldFileOfAReplacementOutlivesNoRun) {
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "with caches" : "without caches");
    fs::path folder = OldFolder();
    test::WriteFileBytes(folder / "ZORULES", "old rules");
    CommitCaches caches;
    LeagueCommit c(folder, CommitOptions{.sync = false, .caches = cached ? &caches : nullptr});
    c.ReplaceFile("ZORULES", "new rules");
    c.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "ZORULES"), "new rules");
    EXPECT_EQ(fs::exists(folder / "ZORULES.tmp~"), cached);
    caches.RemoveSpares();
    EXPECT_FALSE(fs::exists(folder / "ZORULES.tmp~"));
  }
}

TEST(LeagueCommit, AFileReplacedOrRemovedLaterDropsItsEarlierWrites) {
  fs::path folder = OldFolder();
  LeagueCommit c(folder);
  c.ReplaceFile("ZPC.txt", "first");
  c.Append("ZPC.txt", reinterpret_cast<const std::uint8_t*>("+"), 1);
  c.ReplaceFile("zpc.TXT", "second");                           // supersedes both
  c.Write("ZPC.txt", 1, reinterpret_cast<const std::uint8_t*>("E"), 1);  // after it: kept
  c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-x"), 2);
  c.RemoveFile("ZoTicker");                                    // the append goes too
  c.Write("Gone.HAL", 0, reinterpret_cast<const std::uint8_t*>("G"), 1);
  c.ReplaceFile("Gone.HAL", "again");
  c.Commit();
  EXPECT_EQ(c.WriteCount(), 4u);
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "sEcond");
  EXPECT_FALSE(fs::exists(folder / "ZoTicker"));
  EXPECT_EQ(ReadWholeFile(folder / "Gone.HAL"), "again");
  EXPECT_FALSE(CommitJournalPending(folder));
}

// The journal file stays between commits: a commit finishes it with one byte, and the next one
// writes its own journal over it in place, a shorter one over the start of a longer one.
TEST(LeagueCommit, TheNextCommitWritesItsJournalOverTheFinishedOne) {
  fs::path folder = OldFolder();
  const fs::path journal = folder / kCommitJournalName;
  {
    LeagueCommit c(folder, CommitOptions{.sync = false});
    AddWrites(c);
    c.Commit();
  }
  struct stat first {};
  ASSERT_EQ(::stat(journal.c_str(), &first), 0);
  const std::string finished = ReadWholeFile(journal);
  EXPECT_EQ(finished.substr(0, 8), "ZOJRNL0F");
  for (const bool sync : {false, true}) {
    LeagueCommit d(folder, CommitOptions{.sync = sync});
    d.ReplaceFile("ZPC.txt", sync ? "newest" : "newer");
    d.Commit();
    struct stat now {};
    ASSERT_EQ(::stat(journal.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, first.st_ino) << sync;
    EXPECT_EQ(fs::file_size(journal), finished.size()) << sync;
    EXPECT_FALSE(CommitJournalPending(folder)) << sync;
  }
  FolderBytes expected = NewBytes();
  expected["ZPC.txt"] = "newest";
  EXPECT_EQ(Snapshot(folder), expected);
  EXPECT_EQ(FinishLeagueCommit(folder).outcome, CommitRecovery::NoJournal);
}

// A stop at any write of a commit whose journal goes over the longer finished journal of the
// commit before, or after a stop at that commit's finishing byte: the next open leaves the files
// all as before the commit or all as after it. A journal cut short over the end of a longer one
// is no journal, and a whole one is found by its own length, not the file's.
TEST(LeagueCommit, AStopAtAnyWriteOverALongerFinishedJournalLeavesTheOldFilesOrTheNew) {
  const long long writes = static_cast<long long>(OpsOfAddWrites());
  const std::string longText(50000, 'L');  // journalled, under the size of a staged file
  // The earlier commit: its journal, its one write, then its finishing byte (write 2).
  for (const long long earlierStop : {-1LL, 2LL}) {
    for (long long k = 0; k <= writes + 1; ++k) {
      SCOPED_TRACE("earlier commit stopped at " + std::to_string(earlierStop) + ", this one at " + std::to_string(k));
      fs::path folder = OldFolder();
      FolderBytes before = Snapshot(folder);
      before["Long.txt"] = longText;
      {
        LeagueCommit earlier(folder, CommitOptions{.sync = false, .stopAfterWrites = earlierStop});
        earlier.ReplaceFile("Long.txt", longText);
        if (earlierStop < 0) earlier.Commit();
        else EXPECT_THROW(earlier.Commit(), CommitInterrupted);
      }
      EXPECT_EQ(CommitJournalPending(folder), earlierStop >= 0);
      LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = k});
      AddWrites(c);
      EXPECT_THROW(c.Commit(), CommitInterrupted);
      const std::string note = PrepareLeagueFolder(folder);
      EXPECT_NE(note.find(k == 0 ? "left out" : "has been completed"), std::string::npos) << note;
      EXPECT_FALSE(CommitJournalPending(folder));
      FolderBytes after = NewBytes();
      after["Long.txt"] = longText;
      EXPECT_EQ(Snapshot(folder), k == 0 ? before : after);
    }
  }
}

// A journal another program wrote into the kept file (a save of its own, stopped) is finished
// before this program's next commit writes over it.
TEST(LeagueCommit, AJournalWrittenOverTheKeptOneIsFinishedFirst) {
  fs::path folder = OldFolder();
  {
    LeagueCommit c(folder, CommitOptions{.sync = false});
    AddWrites(c);
    c.Commit();
  }
  test::WriteFileBytes(folder / kCommitJournalName, OldJournalFor("inside"));  // in place: same file
  LeagueCommit d(folder, CommitOptions{.sync = false});
  d.ReplaceFile("ZPC.txt", "newer");
  d.Commit();
  EXPECT_EQ(ReadWholeFile(folder / "inside"), "hi");
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "newer");
  EXPECT_FALSE(CommitJournalPending(folder));
}

// Journals of older builds (versions 01 and 02, which end at the file's end) are applied.
TEST(LeagueCommit, JournalsOfOlderBuildsAreApplied) {
  for (const char* version : {"ZOJRNL01", "ZOJRNL02"}) {
    fs::path folder = OldFolder();
    test::WriteFileBytes(folder / kCommitJournalName, OldJournalFor("inside", version));
    EXPECT_TRUE(CommitJournalPending(folder)) << version;
    const CommitRecoveryResult r = FinishLeagueCommit(folder);
    EXPECT_EQ(r.outcome, CommitRecovery::Finished) << version;
    EXPECT_EQ(ReadWholeFile(folder / "inside"), "hi") << version;
    EXPECT_FALSE(fs::exists(folder / kCommitJournalName)) << version;
    // One an older build left before this build's next commit: finished by it first.
    test::WriteFileBytes(folder / "inside", "ho");
    test::WriteFileBytes(folder / kCommitJournalName, OldJournalFor("inside", version));
    LeagueCommit c(folder, CommitOptions{.sync = false});
    c.ReplaceFile("ZPC.txt", "newer");
    c.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "inside"), "hi") << version;
    EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "newer") << version;
  }
}
