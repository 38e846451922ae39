// Descriptors of league files kept open from one commit to the next: a commit must read and
// write the file its name finds now, whatever happened to the one an earlier commit opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

const std::uint8_t* Text(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

// A game's kinds of writes: a record slot by its changed bytes (read first) and an append.
void GameWrites(const fs::path& folder, const char* tick) {
  LeagueCommit c(folder, CommitOptions{.sync = false});
  c.FolderFiles();
  c.WriteSlotChanges("ZOPLAYER", 10, 2, std::vector<std::uint8_t>(10, 'B'));
  c.Append("ZoTicker", Text(tick), 2);
  c.Commit();
}

}  // namespace

TEST(LeagueCommitDescriptors, ACommitWritesTheFileItsNameFindsNow) {
  const std::string kOtherPlayers(30, 'x');
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;  // between the two commits
    std::string players, ticker;                  // the files after the second commit
  };
  const std::string b(10, 'B');
  const std::vector<Case> cases = {
      {"nothing", [](const fs::path&) {}, std::string(10, 'a') + b + std::string(10, 'a'), "tick-1-2"},
      {"rewritten in place",
       [&](const fs::path& f) {
         test::WriteFileBytes(f / "ZOPLAYER", kOtherPlayers);
         test::WriteFileBytes(f / "ZoTicker", "tock");
       },
       std::string(10, 'x') + b + std::string(10, 'x'), "tock-2"},
      {"replaced by a rename",
       [&](const fs::path& f) {
         test::WriteFileBytes(f / "new.tmp", kOtherPlayers);
         fs::rename(f / "new.tmp", f / "ZOPLAYER");
         test::WriteFileBytes(f / "new.tmp", "tock");
         fs::rename(f / "new.tmp", f / "ZoTicker");
       },
       std::string(10, 'x') + b + std::string(10, 'x'), "tock-2"},
      {"renamed away and made anew",
       [&](const fs::path& f) {
         fs::rename(f / "ZOPLAYER", f / "ZOPLAYER.old");
         test::WriteFileBytes(f / "ZOPLAYER", kOtherPlayers);
         fs::rename(f / "ZoTicker", f / "ZoTicker.old");
         test::WriteFileBytes(f / "ZoTicker", "tock");
       },
       std::string(10, 'x') + b + std::string(10, 'x'), "tock-2"},
      {"removed",
       [](const fs::path& f) {
         fs::remove(f / "ZOPLAYER");
         fs::remove(f / "ZoTicker");
       },
       std::string(10, '\0') + b, "-2"},
      {"replaced by a commit",
       [&](const fs::path& f) {
         LeagueCommit c(f, CommitOptions{.sync = false});
         c.ReplaceFile("ZOPLAYER", kOtherPlayers);
         c.ReplaceFile("ZoTicker", "tock");
         c.Commit();
       },
       std::string(10, 'x') + b + std::string(10, 'x'), "tock-2"},
  };
  for (const Case& k : cases) {
    const fs::path folder = test::FreshFolder("descriptors");
    test::WriteFileBytes(folder / "ZOPLAYER", std::string(30, 'a'));
    test::WriteFileBytes(folder / "ZoTicker", "tick");
    GameWrites(folder, "-1");
    k.change(folder);
    GameWrites(folder, "-2");
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), k.players) << k.what;
    EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), k.ticker) << k.what;
    // A file moved aside keeps what it held.
    if (fs::exists(folder / "ZOPLAYER.old")) {
      EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER.old"), std::string(10, 'a') + b + std::string(10, 'a')) << k.what;
      EXPECT_EQ(ReadWholeFile(folder / "ZoTicker.old"), "tick-1") << k.what;
    }
  }
}
