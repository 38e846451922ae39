// What a commit flushes and when: the staged files (with the folder, when the journal's name is
// on the disk already) before the journal, the journal before any data, every applied file and
// folder before the journal is finished, each phase's flushes under way together; and a flush
// that fails is told, never taken for a save made.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "data/CommitCaches.h"
#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFilm = "0312 Mar12 Boston101 Denver99.flm";

std::string Film(char seed) {
  std::string bytes(330 * 2000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(seed + (i * 7) % 251);
  return bytes;
}

fs::path OldFolder() {
  fs::path folder = test::FreshFolder("flush");
  test::WriteFileBytes(folder / kFilm, Film('a'));
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "SCORES", "old scores");
  test::WriteFileBytes(folder / "ZOTEAMS", std::string(4000, 't'));
  fs::create_directories(folder / "Logs");
  test::WriteFileBytes(folder / "Logs" / "notes.txt", "notes");
  return folder;
}

const std::uint8_t* Bytes(const char* text) { return reinterpret_cast<const std::uint8_t*>(text); }

// A staged film, writes in place to three files, a new small file and an append in a subfolder.
void AddWrites(LeagueCommit& c, char film) {
  c.ReplaceFile(kFilm, Film(film));
  c.Append("ZoTicker", Bytes("-one"), 4);
  c.Write("SCORES", 0, Bytes("NEW"), 3);
  c.Write("ZOTEAMS", 100, Bytes("xy"), 2);
  c.Write("ZOTEAMS", 3000, Bytes("zz"), 2);
  c.ReplaceFile("BOX1.BOX", "a box");
  c.Append("Logs/notes.txt", Bytes(" more"), 5);
}

// Every flush the commit asks for, in the order they began: what was flushed, whether the
// journal was marked and unfinished at that moment, and how many flushes were under way.
struct FlushLog {
  struct Flush {
    std::string path;
    bool journalPending = false;
  };
  fs::path folder;
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<Flush> flushes;
  int inFlight = 0;
  int dataFlushesAlone = 0;  // phases whose first data flush found no other flush under way
  bool paired = false;
  std::set<std::string> failing;  // paths whose flush fails with EIO

  static std::string PathOf(int fd) {
    char link[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    return n > 0 ? std::string(link, static_cast<std::size_t>(n)) : std::string();
  }
  bool IsData(const std::string& path) const {
    return !path.ends_with(std::string(kCommitJournalName)) && !path.ends_with(".staged.tmp~") && !fs::is_directory(path);
  }
  std::function<int(int)> Hook() {
    return [this](int fd) {
      const std::string path = PathOf(fd);
      const bool pending = CommitJournalPending(folder);
      std::unique_lock lock(mutex);
      flushes.push_back({path, pending});
      ++inFlight;
      arrived.notify_all();
      // A phase's data flushes are under way together: its first waits for a second to begin.
      if (path.ends_with(std::string(kCommitJournalName))) paired = false;
      if (IsData(path) && !paired) {
        const std::size_t mine = flushes.size();
        // Another flush under way, or one begun since (which found this one under way).
        if (!arrived.wait_for(lock, std::chrono::seconds(10), [&] { return inFlight >= 2 || flushes.size() > mine; }))
          ++dataFlushesAlone;
        paired = true;
      }
      --inFlight;
      return failing.count(path) ? EIO : 0;
    };
  }
  // Where `path` was first flushed in the log, or -1.
  int At(const std::string& path) const {
    for (std::size_t i = 0; i < flushes.size(); ++i)
      if (flushes[i].path == path) return static_cast<int>(i);
    return -1;
  }
};

TEST(LeagueCommitFlush, EachPhaseIsFlushedWholeInItsOrderAndTogether) {
  const fs::path folder = OldFolder();
  CommitCaches caches;
  // The first commit makes the journal (its name flushed after it); the second writes over the
  // finished one, so the folder goes with the staged film, before the journal.
  for (const char film : {'b', 'c'}) {
    SCOPED_TRACE(film == 'b' ? "a new journal" : "the kept journal written over");
    FlushLog log;
    log.folder = folder;
    LeagueCommit c(folder, CommitOptions{.sync = true, .caches = &caches, .flush = log.Hook()});
    AddWrites(c, film);
    c.Commit();
    EXPECT_FALSE(CommitJournalPending(folder));
    EXPECT_EQ(ReadWholeFile(folder / kFilm), Film(film));
    EXPECT_EQ(log.dataFlushesAlone, 0) << "the applied files were flushed one after another";

    const int journal = log.At((folder / kCommitJournalName).string());
    const int staged = log.At((folder / (std::string(kFilm) + ".staged.tmp~")).string());
    ASSERT_GE(journal, 0);
    ASSERT_GE(staged, 0);
    EXPECT_LT(staged, journal);
    EXPECT_FALSE(log.flushes[static_cast<std::size_t>(staged)].journalPending) << "the staged film after the mark";
    // The folder's first flush: with the staged film over a kept journal, after the journal for a new one.
    const int folderAt = log.At(folder.string());
    ASSERT_GE(folderAt, 0);
    if (film == 'b') EXPECT_GT(folderAt, journal);
    else EXPECT_LT(folderAt, journal);
    // Every file the commit wrote and every folder it changed, once the journal is on the disk
    // and before it is finished.
    for (const fs::path& p : {folder / "ZoTicker", folder / "SCORES", folder / "ZOTEAMS", folder / "BOX1.BOX",
                              folder / "Logs" / "notes.txt", folder / "Logs", folder}) {
      bool found = false;
      for (std::size_t i = static_cast<std::size_t>(journal) + 1; i < log.flushes.size(); ++i) {
        if (log.flushes[i].path != p.string()) continue;
        found = true;
        EXPECT_TRUE(log.flushes[i].journalPending) << p << " flushed once the journal was finished";
      }
      EXPECT_TRUE(found) << p << " not flushed after the journal";
    }
    // The film renamed into place was flushed as its staged file, not again.
    EXPECT_EQ(log.At((folder / kFilm).string()), -1);
  }
}

TEST(LeagueCommitFlush, AFlushThatFailsIsToldAndTheSaveIsFinishedLaterOrLeftOut) {
  {
    SCOPED_TRACE("an applied file");
    const fs::path folder = OldFolder();
    FlushLog log;
    log.folder = folder;
    log.failing.insert((folder / "SCORES").string());
    LeagueCommit c(folder, CommitOptions{.sync = true, .flush = log.Hook()});
    AddWrites(c, 'b');
    try {
      c.Commit();
      ADD_FAILURE() << "a failed flush was taken for a save made";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("Cannot flush " + (folder / "SCORES").string()), std::string::npos) << e.what();
    }
    EXPECT_TRUE(c.Marked());
    // The journal stays, unfinished: the next open makes the writes again and flushes them.
    EXPECT_TRUE(CommitJournalPending(folder));
    FlushLog again;
    again.folder = folder;
    PrepareLeagueFolder(folder, CommitOptions{.sync = true, .flush = again.Hook()});
    EXPECT_FALSE(CommitJournalPending(folder));
    EXPECT_GE(again.At((folder / "SCORES").string()), 0);
    EXPECT_EQ(ReadWholeFile(folder / "SCORES"), "NEW scores");
    EXPECT_EQ(ReadWholeFile(folder / kFilm), Film('b'));
  }
  {
    SCOPED_TRACE("a staged file");
    const fs::path folder = OldFolder();
    FlushLog log;
    log.folder = folder;
    log.failing.insert((folder / (std::string(kFilm) + ".staged.tmp~")).string());
    LeagueCommit c(folder, CommitOptions{.sync = true, .flush = log.Hook()});
    AddWrites(c, 'b');
    try {
      c.Commit();
      ADD_FAILURE() << "a failed flush was taken for a save made";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find("Nothing was saved"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.Marked());
    EXPECT_FALSE(CommitJournalPending(folder));
    EXPECT_EQ(ReadWholeFile(folder / "SCORES"), "old scores");
    EXPECT_EQ(ReadWholeFile(folder / kFilm), Film('a'));
    EXPECT_FALSE(fs::exists(folder / (std::string(kFilm) + ".staged.tmp~")));
    EXPECT_EQ(log.At((folder / kCommitJournalName).string()), -1) << "the journal was flushed after a failed staged file";
  }
}

}  // namespace
