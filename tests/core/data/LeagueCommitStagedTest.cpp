#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

#include <map>
#include <string>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

// A big whole file (a game film) goes to a staged file of its own that the journal renames into
// place, rather than through the journal.

namespace {

using FolderBytes = std::map<std::string, std::string>;

FolderBytes Snapshot(const fs::path& folder) {
  FolderBytes out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && HoldsLeagueData(e.path())) out[e.path().filename().string()] = ReadWholeFile(e.path());
  return out;
}

// A film's worth of bytes that differ from frame to frame.
std::string Film(char seed) {
  std::string bytes(330 * 2000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(seed + (i * 7) % 251);
  return bytes;
}

fs::path OldFolder() {
  fs::path folder = test::FreshFolder("staged");
  test::WriteFileBytes(folder / "0312 Mar12 Boston101 Denver99.flm", Film('a'));
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "ZPC.txt", "old report");
  return folder;
}

// A new film over an old one, a second new film, a write into the new film after it is staged,
// and small writes around them.
void AddWrites(LeagueCommit& c) {
  c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-one"), 4);
  c.ReplaceFile("0312 Mar12 Boston101 Denver99.flm", Film('b'));
  c.ReplaceFile("0313 Mar13 Denver88 Boston90.flm", std::string_view(Film('c')));
  c.Write("0313 Mar13 Denver88 Boston90.flm", 2, reinterpret_cast<const std::uint8_t*>("XY"), 2);
  c.ReplaceFile("ZPC.txt", "new");
}

FolderBytes NewBytes() {
  FolderBytes f;
  f["0312 Mar12 Boston101 Denver99.flm"] = Film('b');
  std::string second = Film('c');
  second.replace(2, 2, "XY");
  f["0313 Mar13 Denver88 Boston90.flm"] = second;
  f["ZoTicker"] = "tick-one";
  f["ZPC.txt"] = "new";
  return f;
}

}  // namespace

TEST(LeagueCommitStaged, ABigFileIsWrittenOnceBesideTheJournalAndRenamedIntoPlace) {
  for (const bool sync : {true, false}) {
    fs::path folder = OldFolder();
    const FolderBytes old = Snapshot(folder);
    LeagueCommit c(folder, CommitOptions{.sync = sync});
    AddWrites(c);
    for (const auto& [name, bytes] : NewBytes()) {
      EXPECT_EQ(c.PlannedBytes(name), bytes) << name;
      EXPECT_EQ(c.PlannedLength(name), bytes.size()) << name;
    }
    EXPECT_EQ(Snapshot(folder), old);
    c.Commit();
    EXPECT_EQ(Snapshot(folder), NewBytes()) << sync;
  }
  // The journal holds the staged files' names and checksums, not their bytes.
  fs::path folder = OldFolder();
  LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
  AddWrites(c);
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  EXPECT_LT(fs::file_size(folder / kCommitJournalName), 1000u);
  EXPECT_TRUE(fs::exists(folder / "0313 Mar13 Denver88 Boston90.flm.staged.tmp~"));
}

// Stop k: the staged files are writes 1 and 2, the journal with its mark write 3, then the
// applied writes (each rename one) and the journal's removal. Before the mark the next open
// leaves the old files and removes the stray staged files; after it, the new files.
TEST(LeagueCommitStaged, AStopAtAnyWriteLeavesTheOldFilesOrTheNewOnesAfterTheNextOpen) {
  const FolderBytes oldBytes = Snapshot(OldFolder());
  bool finished = false;
  for (long long k = 0; k < 20 && !finished; ++k) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = k});
    AddWrites(c);
    try {
      c.Commit();
      finished = true;
    } catch (const CommitInterrupted&) {
      EXPECT_EQ(c.Marked(), k >= 3) << k;
    }
    const std::string note = PrepareLeagueFolder(folder);
    EXPECT_EQ(note.find("could not be finished"), std::string::npos) << k;
    EXPECT_EQ(Snapshot(folder), k < 3 ? oldBytes : NewBytes()) << k;
  }
  EXPECT_TRUE(finished);
}

// A recovery stopped in turn (after a rename, before the next) is finished by the next open:
// a staged file already renamed is skipped, not renamed again over later writes.
TEST(LeagueCommitStaged, ARecoveryStoppedAfterARenameIsFinishedByTheNextOpen) {
  for (long long j = 0; j < 8; ++j) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
    AddWrites(c);
    EXPECT_THROW(c.Commit(), CommitInterrupted);
    try {
      FinishLeagueCommit(folder, CommitOptions{.sync = false, .stopAfterWrites = j});
    } catch (const CommitInterrupted&) {
    }
    PrepareLeagueFolder(folder);
    EXPECT_EQ(Snapshot(folder), NewBytes()) << j;
  }
}

// After the mark a staged file whose bytes are not what the journal names (damaged, cut) is
// left out and told; the other writes are made and the old file stays whole.
TEST(LeagueCommitStaged, ADamagedStagedFileIsLeftOutAndTold) {
  const std::string staged = "0312 Mar12 Boston101 Denver99.flm.staged.tmp~";
  const std::vector<std::pair<const char*, std::string>> damage = {
      {"one byte changed", [] {
         std::string b = Film('b');
         b[1000] ^= 1;
         return b;
       }()},
      {"cut short", Film('b').substr(0, 1000)},
  };
  for (const auto& [what, bytes] : damage) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
    AddWrites(c);
    EXPECT_THROW(c.Commit(), CommitInterrupted);
    test::WriteFileBytes(folder / staged, bytes);
    const std::string note = PrepareLeagueFolder(folder);
    EXPECT_NE(note.find("0312 Mar12 Boston101 Denver99.flm could not be finished"), std::string::npos) << what;
    FolderBytes expected = NewBytes();
    expected["0312 Mar12 Boston101 Denver99.flm"] = Film('a');
    EXPECT_EQ(Snapshot(folder), expected) << what;
  }
}

// A whole file put over an existing one (the film by its staged file, the report file by its
// temporary file): a reader that opened the old file before the commit still reads it whole, also
// through later replacements, which write over the old file kept under the temporary name only
// when no one has it open. The film's staged file goes; the old report file stays under its
// temporary name while the commits share their caches (a run's), and a commit made without them
// removes it.
TEST(LeagueCommitStaged, AReaderOfAReplacedFileKeepsItsOldBytesThroughLaterReplacements) {
  const auto readAll = [](int fd) {
    std::string out;
    char buffer[65536];
    for (ssize_t n; (n = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(out.size()))) > 0;)
      out.append(buffer, static_cast<std::size_t>(n));
    return out;
  };
  const fs::path spare = "ZPC.txt.tmp~";
  for (const bool sync : {true, false}) {
    // The old files are kept for the commits of one run, whose caches remove them at its end.
    CommitCaches caches;
    fs::path folder = OldFolder();
    const int film = ::open((folder / "0312 Mar12 Boston101 Denver99.flm").c_str(), O_RDONLY);
    const int report = ::open((folder / "ZPC.txt").c_str(), O_RDONLY);
    ASSERT_GE(film, 0);
    ASSERT_GE(report, 0);
    LeagueCommit c(folder, CommitOptions{.sync = sync, .caches = &caches});
    AddWrites(c);
    c.Commit();
    EXPECT_EQ(Snapshot(folder), NewBytes()) << sync;
    EXPECT_FALSE(fs::exists(folder / "0312 Mar12 Boston101 Denver99.flm.staged.tmp~")) << sync;
    EXPECT_EQ(ReadWholeFile(folder / spare), "old report") << sync;
    EXPECT_EQ(readAll(film), Film('a')) << sync;
    EXPECT_EQ(readAll(report), "old report") << sync;
    // The old report file is open here: the next replacement makes a new temporary file.
    for (const char* text : {"newer", "newest and longer"}) {
      LeagueCommit d(folder, CommitOptions{.sync = sync, .caches = &caches});
      d.ReplaceFile("ZPC.txt", text);
      d.Commit();
      EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), text) << sync;
      EXPECT_EQ(readAll(report), "old report") << sync;
    }
    ::close(film);
    ::close(report);
    // With no reader, the kept old file is written over: the same inode comes back in place.
    struct stat kept {};
    ASSERT_EQ(::stat((folder / spare).c_str(), &kept), 0);
    EXPECT_EQ(ReadWholeFile(folder / spare), "newer") << sync;
    LeagueCommit e(folder, CommitOptions{.sync = sync, .caches = &caches});
    e.ReplaceFile("ZPC.txt", "tiny");  // shorter than the old file it goes over
    e.Commit();
    struct stat now {};
    ASSERT_EQ(::stat((folder / "ZPC.txt").c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, kept.st_ino) << sync;
    EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "tiny") << sync;
    EXPECT_EQ(ReadWholeFile(folder / spare), "newest and longer") << sync;
    EXPECT_TRUE(PrepareLeagueFolder(folder).empty());
    EXPECT_FALSE(fs::exists(folder / spare)) << sync;
  }
}

// The old film goes by an exchange of names and a removal: a stop between them leaves the old
// bytes under the staged name and the new ones in place, which the next open finishes without
// telling of a file left out.
TEST(LeagueCommitStaged, AStopBetweenTheExchangeAndTheOldFilesRemovalIsFinishedQuietly) {
  const std::string film = "0312 Mar12 Boston101 Denver99.flm";
  fs::path folder = OldFolder();
  LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
  AddWrites(c);
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  const fs::path staged = folder / (film + ".staged.tmp~");
  ASSERT_EQ(::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, (folder / film).c_str(), RENAME_EXCHANGE), 0);
  const std::string note = PrepareLeagueFolder(folder);
  EXPECT_NE(note.find("has been completed"), std::string::npos) << note;
  EXPECT_EQ(note.find("could not be finished"), std::string::npos) << note;
  EXPECT_EQ(Snapshot(folder), NewBytes());
}

// Small whole files, and big ones outside the league folder itself, still go through the
// journal (a cut journal drops them with the rest).
TEST(LeagueCommitStaged, SmallFilesAndSubFolderFilesStayInTheJournal) {
  fs::path folder = OldFolder();
  LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 1});
  c.ReplaceFile("ZPC.txt", std::string(1000, 's'));
  c.ReplaceFile("Boxes/big.box", Film('d'));
  EXPECT_THROW(c.Commit(), CommitInterrupted);
  EXPECT_GT(fs::file_size(folder / kCommitJournalName), Film('d').size());
  PrepareLeagueFolder(folder);
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), std::string(1000, 's'));
  EXPECT_EQ(ReadWholeFile(folder / "Boxes/big.box"), Film('d'));
}

// A commit refused before its mark (the journal cannot be written) leaves no staged file behind.
TEST(LeagueCommitStaged, ACommitRefusedBeforeItsMarkLeavesNoStagedFile) {
  fs::path folder = OldFolder();
  fs::create_directories(folder / std::string(kCommitJournalName));
  const FolderBytes old = Snapshot(folder);
  LeagueCommit c(folder, CommitOptions{.sync = false});
  AddWrites(c);
  EXPECT_THROW(c.Commit(), FileError);
  EXPECT_FALSE(c.Marked());
  EXPECT_EQ(Snapshot(folder), old);
}

// A film checksummed beforehand (`ChecksummedFile`, where a season run played the game) journals
// the same bytes as one checksummed by the commit, and a stop after the mark is finished the same.
TEST(LeagueCommitStaged, AFileChecksummedBeforehandJournalsAsOneTheCommitChecksums) {
  std::string journals[2];
  for (const bool beforehand : {false, true}) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false, .stopAfterWrites = 3});
    c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-one"), 4);
    if (beforehand)
      c.ReplaceFile("0312 Mar12 Boston101 Denver99.flm", LeagueCommit::ChecksummedFile(Film('b')));
    else
      c.ReplaceFile("0312 Mar12 Boston101 Denver99.flm", Film('b'));
    EXPECT_EQ(c.PlannedBytes("0312 Mar12 Boston101 Denver99.flm"), Film('b'));
    EXPECT_THROW(c.Commit(), CommitInterrupted);
    journals[beforehand] = ReadWholeFile(folder / kCommitJournalName);
    const std::string note = PrepareLeagueFolder(folder);
    EXPECT_EQ(note.find("could not be finished"), std::string::npos) << beforehand;
    EXPECT_EQ(ReadWholeFile(folder / "0312 Mar12 Boston101 Denver99.flm"), Film('b')) << beforehand;
    EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), "tick-one") << beforehand;
  }
  EXPECT_FALSE(journals[0].empty());
  EXPECT_EQ(journals[0], journals[1]);
}

namespace {

// The files of `folder` whose names end in `suffix`.
std::vector<std::string> NamesEndingIn(const fs::path& folder, std::string_view suffix) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().ends_with(suffix)) out.push_back(e.path().filename().string());
  return out;
}

// `bytes` as a file made when it is written, in pieces of `piece` bytes; `made` counts the
// times it is made.
LeagueCommit::MadeFile MadeOf(const std::string& bytes, std::size_t piece, int* made = nullptr) {
  LeagueCommit::MadeFile file;
  file.size = bytes.size();
  file.checksum = LeagueCommit::ChecksummedFile(bytes).checksum;
  file.make = [bytes, piece, made](const std::function<void(std::string_view)>& put) {
    if (made) ++*made;
    for (std::size_t at = 0; at < bytes.size(); at += piece) put(std::string_view(bytes).substr(at, piece));
  };
  return file;
}

// `AddWrites` with its first film given as `film` rather than as bytes.
template <class Given>
void AddWritesWith(LeagueCommit& c, Given&& film) {
  c.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-one"), 4);
  c.ReplaceFile("0312 Mar12 Boston101 Denver99.flm", std::forward<Given>(film));
  c.ReplaceFile("0313 Mar13 Denver88 Boston90.flm", std::string_view(Film('c')));
  c.Write("0313 Mar13 Denver88 Boston90.flm", 2, reinterpret_cast<const std::uint8_t*>("XY"), 2);
  c.ReplaceFile("ZPC.txt", "new");
}

}  // namespace

// A film made only when the commit writes it (a season run keeps each game's film as its
// frames) commits as the same film given in memory, flushed or not: the journal, the files
// after the commit and after a stop at any of its writes are the same, and the planned bytes
// read before the commit are the film's.
TEST(LeagueCommitStaged, AFileMadeWhenWrittenCommitsAsTheSameFileGivenInMemory) {
  const FolderBytes oldBytes = Snapshot(OldFolder());
  for (long long k = -1; k < 12; ++k) {
    std::string journals[2];
    FolderBytes after[2];
    bool finished[2] = {false, false};
    for (const bool made : {false, true}) {
      fs::path folder = OldFolder();
      LeagueCommit c(folder, CommitOptions{.sync = made, .stopAfterWrites = k});
      if (made) AddWritesWith(c, MadeOf(Film('b'), 40000));
      else AddWritesWith(c, LeagueCommit::ChecksummedFile(Film('b')));
      EXPECT_EQ(c.PlannedBytes("0312 Mar12 Boston101 Denver99.flm"), Film('b')) << k << made;
      EXPECT_EQ(c.PlannedLength("0312 Mar12 Boston101 Denver99.flm"), Film('b').size()) << k << made;
      try {
        c.Commit();
        finished[made] = true;
      } catch (const CommitInterrupted&) {
        journals[made] = ReadWholeFile(folder / kCommitJournalName);
      }
      PrepareLeagueFolder(folder);
      after[made] = Snapshot(folder);
      EXPECT_TRUE(NamesEndingIn(folder, ".tmp~").empty()) << k << made;
    }
    EXPECT_EQ(finished[0], finished[1]) << k;
    EXPECT_EQ(journals[0], journals[1]) << k;
    EXPECT_EQ(after[0], after[1]) << k;
    EXPECT_TRUE(after[1] == oldBytes || after[1] == NewBytes()) << k;
    if (k < 0 || finished[1]) { EXPECT_EQ(after[1], NewBytes()) << k; }
  }
}

// A made file is made once, when the commit writes it (on one of its threads), or not at all
// when the commit is dropped; one too small to stage is made when it is given and goes through
// the journal; one that makes fewer bytes than it said is a failed commit that changes nothing.
TEST(LeagueCommitStaged, AFileMadeWhenWrittenIsMadeOnceByTheCommit) {
  struct Case {
    const char* what;
    std::size_t size;
    bool committed, shortMade;
    int madeOnAdding, madeInAll;
  };
  for (const Case& t : {Case{"committed", 700000, true, false, 0, 1}, Case{"dropped", 700000, false, false, 0, 0},
                        Case{"small", 100, true, false, 1, 1}, Case{"made short", 700000, true, true, 0, 1}}) {
    fs::path folder = OldFolder();
    const FolderBytes old = Snapshot(folder);
    const std::string bytes = Film('e').substr(0, t.size);
    int made = 0;
    LeagueCommit::MadeFile file = MadeOf(bytes, 65536, &made);
    if (t.shortMade) file.size += 1;
    bool failed = false;
    {
      LeagueCommit c(folder, CommitOptions{.sync = false});
      c.ReplaceFile("new.flm", std::move(file));
      c.ReplaceFile("other.flm", Film('f'));
      EXPECT_EQ(made, t.madeOnAdding) << t.what;
      if (t.committed) {
        try {
          c.Commit();
        } catch (const FileError&) {
          failed = true;
        }
      }
    }
    EXPECT_EQ(made, t.madeInAll) << t.what;
    EXPECT_EQ(failed, t.shortMade) << t.what;
    PrepareLeagueFolder(folder);
    EXPECT_TRUE(NamesEndingIn(folder, ".tmp~").empty()) << t.what;
    FolderBytes expected = old;
    if (t.committed && !t.shortMade) {
      expected["new.flm"] = bytes;
      expected["other.flm"] = Film('f');
    }
    EXPECT_EQ(Snapshot(folder), expected) << t.what;
  }
}

// A made file's pieces are written whole and in order whatever their size: smaller than a
// page, a film's blocks, about the stretches the commit writes in, larger, the file at once.
TEST(LeagueCommitStaged, AFileMadeInPiecesOfAnySizeIsWrittenWhole) {
  const std::string bytes = Film('g');
  for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}, std::size_t{32000}, std::size_t{65535},
                                  std::size_t{65536}, std::size_t{65537}, std::size_t{100000}, bytes.size()}) {
    fs::path folder = OldFolder();
    LeagueCommit c(folder, CommitOptions{.sync = false});
    c.ReplaceFile("new.flm", MadeOf(bytes, piece));
    c.ReplaceFile("other.flm", MadeOf(Film('h'), piece));
    c.Commit();
    EXPECT_EQ(ReadWholeFile(folder / "new.flm"), bytes) << piece;
    EXPECT_EQ(ReadWholeFile(folder / "other.flm"), Film('h')) << piece;
    EXPECT_TRUE(NamesEndingIn(folder, ".tmp~").empty()) << piece;
  }
}

// Several files given the same bytes at once (a schedule and its backup) hold them once: the
// journal is the one of the files replaced one by one, their checksums taken when the commit is
// made; a stop at any write leaves the old files or the new ones after the next open. A small
// file goes through the journal as ReplaceFile sends it.
TEST(LeagueCommitStaged, FilesGivenTheSameBytesAtOnceCommitAsFilesReplacedOneByOne) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> cases = {{"big", Film('s')}, {"small", "a small schedule"}};
  for (const Case& c : cases) {
    const auto oldFolder = [] {
      fs::path folder = OldFolder();
      test::WriteFileBytes(folder / "Sked.skd", Film('k'));
      return folder;
    };
    const auto add = [&](LeagueCommit& commit, bool atOnce) {
      commit.Append("ZoTicker", reinterpret_cast<const std::uint8_t*>("-one"), 4);
      if (atOnce) {
        commit.ReplaceFiles({"Sked.skd", "SKED"}, c.bytes);
      } else {
        commit.ReplaceFile("Sked.skd", std::string_view(c.bytes));
        commit.ReplaceFile("SKED", std::string_view(c.bytes));
      }
      EXPECT_EQ(commit.PlannedBytes("Sked.skd"), c.bytes) << c.what;
      EXPECT_EQ(commit.PlannedBytes("SKED"), c.bytes) << c.what;
    };
    FolderBytes newBytes = Snapshot(oldFolder());
    newBytes["ZoTicker"] = "tick-one";
    newBytes["Sked.skd"] = newBytes["SKED"] = c.bytes;
    std::string journals[2];
    for (const bool atOnce : {false, true}) {
      fs::path folder = oldFolder();
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = c.bytes.size() > 1000 ? 3 : 1});
      add(commit, atOnce);
      EXPECT_THROW(commit.Commit(), CommitInterrupted) << c.what;
      EXPECT_TRUE(commit.Marked()) << c.what;
      journals[atOnce] = ReadWholeFile(folder / kCommitJournalName);
      const std::string note = PrepareLeagueFolder(folder);
      EXPECT_EQ(note.find("could not be finished"), std::string::npos) << c.what << " " << note;
      EXPECT_EQ(Snapshot(folder), newBytes) << c.what << " " << atOnce;
    }
    EXPECT_FALSE(journals[0].empty()) << c.what;
    EXPECT_EQ(journals[0], journals[1]) << c.what;

    const FolderBytes oldBytes = Snapshot(oldFolder());
    bool finished = false;
    for (long long k = 0; k < 20 && !finished; ++k) {
      fs::path folder = oldFolder();
      LeagueCommit commit(folder, CommitOptions{.sync = false, .stopAfterWrites = k});
      add(commit, true);
      bool marked = true;
      try {
        commit.Commit();
        finished = true;
      } catch (const CommitInterrupted&) {
        marked = commit.Marked();
      }
      PrepareLeagueFolder(folder);
      EXPECT_EQ(Snapshot(folder), marked ? newBytes : oldBytes) << c.what << " " << k;
    }
    EXPECT_TRUE(finished) << c.what;
  }
}
