// The league folder's names kept from one commit to the next (`FolderFiles`, `NameOnDisk`):
// each commit must still find the folder as it is, whoever changed it since.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

std::set<std::string> RegularFiles(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) names.insert(e.path().filename().string());
  return names;
}

std::string Upper(std::string name) {
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return name;
}

const std::uint8_t* Text(const char* s) { return reinterpret_cast<const std::uint8_t*>(s); }

}  // namespace

// Every step changes the folder, by a commit (which lists the folder first, as a game's update
// does) or behind the program's back; the next commit's names must be the folder's.
TEST(LeagueCommitListing, EachCommitFindsTheFolderAsItIsNow) {
  const fs::path folder = test::FreshFolder("listing");
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "Old.box", "old");
  using Change = std::function<void(const fs::path&)>;
  const auto committed = [](std::function<void(LeagueCommit&)> writes) -> Change {
    return [writes](const fs::path& f) {
      LeagueCommit c(f, CommitOptions{.sync = false});
      c.FolderFiles();
      writes(c);
      c.Commit();
    };
  };
  const std::vector<std::pair<const char*, Change>> steps = {
      {"a commit makes a file in place", committed([](LeagueCommit& c) { c.Write("Made", 0, Text("m"), 1); })},
      {"a commit makes a file whole", committed([](LeagueCommit& c) { c.ReplaceFile("BOX1.BOX", "box"); })},
      {"a commit stages a big file", committed([](LeagueCommit& c) { c.ReplaceFile("Game.flm", std::string(70000, 'f')); })},
      {"a commit removes a file", committed([](LeagueCommit& c) { c.RemoveFile("old.BOX"); })},
      {"a commit writes a sub-folder", committed([](LeagueCommit& c) { c.Write("Boxes/1.box", 0, Text("b"), 1); })},
      {"a commit only appends", committed([](LeagueCommit& c) { c.Append("ZoTicker", Text("-x"), 2); })},
      {"another program makes a file", [](const fs::path& f) { test::WriteFileBytes(f / "Saved.Ha2", "s"); }},
      {"another program removes a file", [](const fs::path& f) { fs::remove(f / "Made"); }},
      {"another program renames a file", [](const fs::path& f) { fs::rename(f / "BOX1.BOX", f / "Box2.box"); }},
      {"a commit stopped after its mark, finished on open",
       [](const fs::path& f) {
         LeagueCommit c(f, CommitOptions{.sync = false, .stopAfterWrites = 1});
         c.FolderFiles();
         c.ReplaceFile("Recovered", "r");
         c.RemoveFile("Saved.Ha2");
         EXPECT_THROW(c.Commit(), CommitInterrupted);
         PrepareLeagueFolder(f);
       }},
      {"a commit refused before its mark",
       [](const fs::path& f) {
         fs::permissions(f / "ZoTicker", fs::perms::owner_write, fs::perm_options::remove);
         LeagueCommit c(f, CommitOptions{.sync = false});
         c.FolderFiles();
         c.ReplaceFile("Never", "n");
         c.Append("ZoTicker", Text("-y"), 2);
         EXPECT_THROW(c.Commit(), FileError);
         fs::permissions(f / "ZoTicker", fs::perms::owner_write, fs::perm_options::add);
       }},
  };
  for (const auto& [what, change] : steps) {
    // A folder's times move on at the clock's tick: a change behind the program's back in the
    // same tick as a commit's own would not show in them.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    change(folder);
    const std::set<std::string> onDisk = RegularFiles(folder);
    LeagueCommit c(folder, CommitOptions{.sync = false});
    const std::vector<std::string>& listed = c.FolderFiles();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), onDisk) << what;
    EXPECT_EQ(listed.size(), onDisk.size()) << what;
    for (const std::string& name : onDisk) EXPECT_EQ(c.NameOnDisk(Upper(name)), name) << what;
    for (const char* gone : {"Made", "Old.box", "BOX1.BOX", "Never"})
      if (!onDisk.contains(gone)) { EXPECT_EQ(c.NameOnDisk(gone), std::nullopt) << what << ": " << gone; }
    // A sub-folder is found by its name too, once a commit has made it.
    if (fs::exists(folder / "Boxes")) { EXPECT_EQ(c.NameOnDisk("BOXES"), "Boxes") << what; }
  }
  EXPECT_EQ(RegularFiles(folder), (std::set<std::string>{"ZoTicker", "Game.flm", "Box2.box", "Recovered"}));
}
