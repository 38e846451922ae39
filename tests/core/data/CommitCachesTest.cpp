// What commits keep from one to the next (CommitCaches): the folder's listing, the descriptors
// of its files and the finished journal serve a commit only while the disk shows them as they
// were left, whoever changed the folder since.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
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

const std::uint8_t* Text(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

ino_t Inode(const fs::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(CommitCaches, WhatIsKeptServesOnlyWhileTheDiskShowsItUnchanged) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;  // between the two commits
    std::string players, ticker;                  // the files after the second commit
  };
  const std::string b(10, 'B'), other(30, 'x');
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&) {}, std::string(10, 'a') + b + std::string(10, 'a'), "tick-1-2"},
      {"replaced by a rename",
       [&](const fs::path& f) {
         test::WriteFileBytes(f / "new.tmp", other);
         fs::rename(f / "new.tmp", f / "ZOPLAYER");
         test::WriteFileBytes(f / "new.tmp", "tock");
         fs::rename(f / "new.tmp", f / "ZoTicker");
       },
       std::string(10, 'x') + b + std::string(10, 'x'), "tock-2"},
      {"removed, and a file made behind the program's back",
       [](const fs::path& f) {
         fs::remove(f / "ZOPLAYER");
         fs::remove(f / "ZoTicker");
         test::WriteFileBytes(f / "Saved.Ha1", "s");
       },
       std::string(10, '\0') + b, "-2"},
  };
  for (const Case& k : cases) {
    CommitCaches caches;
    const fs::path folder = test::FreshFolder("caches");
    test::WriteFileBytes(folder / "ZOPLAYER", std::string(30, 'a'));
    test::WriteFileBytes(folder / "ZoTicker", "tick");
    const auto game = [&](const char* tick) {
      LeagueCommit c(folder, CommitOptions{.sync = false, .caches = &caches});
      c.FolderFiles();
      c.WriteSlotChanges("ZOPLAYER", 10, 2, std::vector<std::uint8_t>(10, 'B'));
      c.Append("ZoTicker", Text(tick), 2);
      c.Commit();
    };
    game("-1");
    const ino_t journal = Inode(folder / std::string(kCommitJournalName));
    k.change(folder);
    game("-2");
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), k.players) << k.what;
    EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), k.ticker) << k.what;
    // The finished journal is written over in place, not made anew.
    EXPECT_EQ(Inode(folder / std::string(kCommitJournalName)), journal) << k.what;
    // The kept listing knows what the folder holds now.
    LeagueCommit c(folder, CommitOptions{.sync = false, .caches = &caches});
    const std::vector<std::string>& listed = c.FolderFiles();
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "Saved.Ha1"), fs::exists(folder / "Saved.Ha1") ? 1 : 0)
        << k.what;
    EXPECT_EQ(c.NameOnDisk("saved.ha1").has_value(), fs::exists(folder / "Saved.Ha1")) << k.what;
  }
}

// Two commits of different caches, or of none, never share a mark of their writes.
TEST(CommitCaches, WritesMarksOfDifferentCommitsDiffer) {
  const fs::path folder = test::FreshFolder("marks");
  CommitCaches one, two;
  LeagueCommit a(folder, CommitOptions{.sync = false, .caches = &one});
  LeagueCommit b(folder, CommitOptions{.sync = false, .caches = &two});
  LeagueCommit c(folder, CommitOptions{.sync = false});
  LeagueCommit d(folder, CommitOptions{.sync = false, .caches = &one});
  EXPECT_NE(a.WritesMarkOf("ZoTicker"), b.WritesMarkOf("ZoTicker"));
  EXPECT_NE(a.WritesMarkOf("ZoTicker"), c.WritesMarkOf("ZoTicker"));
  EXPECT_NE(a.WritesMarkOf("ZoTicker"), d.WritesMarkOf("ZoTicker"));
}

// A run's end removes the old files whole-file replacements kept to write over.
TEST(CommitCaches, RemoveSparesLeavesNothingTemporary) {
  CommitCaches caches;
  const fs::path folder = test::FreshFolder("spares");
  test::WriteFileBytes(folder / "ZPC.txt", "old report");
  for (const char* text : {"report 1", "report 2"}) {
    LeagueCommit c(folder, CommitOptions{.sync = false, .caches = &caches});
    c.ReplaceFile("ZPC.txt", text);
    c.Commit();
  }
  EXPECT_TRUE(fs::exists(folder / ("ZPC.txt" + std::string(kTemporarySuffix))));
  caches.RemoveSpares();
  EXPECT_FALSE(fs::exists(folder / ("ZPC.txt" + std::string(kTemporarySuffix))));
  EXPECT_EQ(ReadWholeFile(folder / "ZPC.txt"), "report 2");
}
