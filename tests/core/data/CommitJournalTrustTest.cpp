// A league folder can come from anyone (a league zip, an exchange), so the journal a stopped
// save left in it is outside input: one whose checksum is right must still write only the
// league's own files and the all-time records book, each within what its kind can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "data/StagedChecksum.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

struct Entry {
  std::uint8_t kind;  // 1 a write at an offset, 2 a whole file
  std::string name;
  std::uint64_t offset;
  std::string bytes;
};

// A journal as a commit writes it, its mark and checksum right.
std::string Journal(const std::vector<Entry>& entries) {
  std::string body = "ZOJRNL03";
  PutU64(body, 0);  // the length, set below
  for (const Entry& e : entries) {
    body.push_back(static_cast<char>(e.kind));
    body.push_back(static_cast<char>(e.name.size() & 0xff));
    body.push_back(static_cast<char>(e.name.size() >> 8));
    body += e.name;
    PutU64(body, e.offset);
    PutU64(body, e.bytes.size());
    body += e.bytes;
  }
  const std::uint64_t length = body.size() + 32;
  for (int i = 0; i < 8; ++i) body[8 + i] = static_cast<char>(length >> (8 * i));
  std::string journal = body + "ZOCOMMIT";
  PutU64(journal, entries.size());
  PutU64(journal, body.size());
  PutU64(journal, StagedChecksum(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
  return journal;
}

// Every regular file under `root`, with its bytes.
std::map<std::string, std::string> Files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = ReadWholeFile(e.path(), 1 << 20);
  return files;
}

}  // namespace

TEST(CommitJournalTrust, AJournalThatWritesWhereNoSaveWritesIsRefusedWhole) {
  struct Case {
    const char* what;
    Entry crafted;
  };
  const std::vector<Case> cases = {
      {"a write a terabyte into the all-time records book", {1, "::data/ZORECORDS", 1ULL << 39, "x"}},
      {"a write far past what the leader lists hold", {1, "ZoLeaders", 1ULL << 30, "x"}},
      {"another file of the data root", {2, "::data/Basketball-Recent", 0, "overwritten"}},
      {"a new file of the data root", {2, "::data/Made", 0, "made"}},
      {"a name through a link out of the folder", {2, "Link/ZOTEAMS", 0, "teams"}},
      {"a name with a backslash", {2, "..\\ZOTEAMS", 0, "teams"}},
      {"a name that climbs out of the folder", {2, "../Other/ZOTEAMS", 0, "teams"}},
      {"a data-root name with a separator", {2, "::data/Seasons/ZOTEAMS", 0, "teams"}},
      {"a write through a league file that is a link to a file elsewhere", {1, "ZORECORDS", 0, "written"}},
      // Each file of a table read to a capacity gets that capacity's bytes, not a general bound.
      {"the team file swollen to 200 MB", {1, "ZOTEAMS", 200ULL << 20, "x"}},
      {"the player file swollen to 200 MB", {1, "ZOPLAYER", 200ULL << 20, "x"}},
      {"the schedule swollen to 200 MB", {1, "Sked.skd", 200ULL << 20, "x"}},
      {"the results swollen to 200 MB", {1, "SCORES", 200ULL << 20, "x"}},
      {"the schedule replaced by 5 MB, past its capacity", {2, "Sked.skd", 0, std::string(5u << 20, 's')}},
      {"the player file removed", {3, "ZOPLAYER", 0, ""}},
      {"the team file removed", {3, "zoteams", 0, ""}},
      {"the player file replaced by an empty file", {2, "ZOPLAYER", 0, ""}},
      {"the team file replaced by an empty file", {2, "ZOTeams", 0, ""}},
      {"the rules replaced by an empty file", {2, "ZORULES", 0, ""}},
  };
  const fs::path root = DataRoot();
  test::WriteFileBytes(root / "Basketball-Recent", "recent");
  test::WriteFileBytes(root / "ZORECORDS", std::string(300, 'r'));
  for (const Case& k : cases) {
    const fs::path folder = test::FreshFolder("trust");
    test::WriteFileBytes(folder / "ZoTicker", "tick");
    test::WriteFileBytes(folder / "ZoLeaders", "leaders");
    fs::create_directory_symlink(fs::path(folder).parent_path(), folder / "Link");
    test::WriteFileBytes(folder / "ZOPLAYER", "players");
    test::WriteFileBytes(folder / "ZOTEAMS", "teams");
    test::WriteFileBytes(folder / "ZORULES", "rules");
    fs::create_symlink(root / "Basketball-Recent", folder / "ZORECORDS");
    // A good write first: a refused journal applies none of its writes.
    test::WriteFileBytes(folder / std::string(kCommitJournalName),
                         Journal({{1, "ZoTicker", 4, "-1"}, k.crafted}));
    const auto before = Files(root);
    try {
      PrepareLeagueFolder(folder, CommitOptions{.sync = false});
      ADD_FAILURE() << k.what << ": applied";
    } catch (const FileError& e) {
      EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << k.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("No file was changed"), std::string::npos) << k.what << ": " << e.what();
    }
    EXPECT_EQ(Files(root), before) << k.what;
    EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER"), "players") << k.what;
    EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS"), "teams") << k.what;
    EXPECT_TRUE(CommitJournalPending(folder)) << k.what;
  }
  // The same journal without the crafted write is the league's own, and is finished: a file of
  // the folder, one in a folder of its own, the all-time records book; and what a save does
  // empty: the results and the schedule (a reset, a schedule tool), a player file that was
  // empty already, and a team file emptied and then written into.
  const fs::path folder = test::FreshFolder("trust");
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "SCORES", std::string(kScoresRecordLength, 'r'));
  test::WriteFileBytes(folder / "Sked.skd", "games");
  test::WriteFileBytes(folder / "ZOPLAYER", "");
  test::WriteFileBytes(folder / "ZOTEAMS", "old teams");
  test::WriteFileBytes(folder / std::string(kCommitJournalName),
                       Journal({{1, "ZoTicker", 4, "-1"}, {2, "Boxes/Game.box", 0, "box"},
                                {1, "::data/ZORECORDS", 300, std::string(300, 's')}, {2, "SCORES", 0, ""},
                                {2, "Sked.skd", 0, ""}, {2, "ZOPLAYER", 0, ""}, {2, "ZOTEAMS", 0, ""},
                                {1, "ZOTEAMS", 0, "teams"}}));
  EXPECT_NE(PrepareLeagueFolder(folder, CommitOptions{.sync = false}).find("has been completed"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), "tick-1");
  EXPECT_EQ(fs::file_size(folder / "SCORES"), 0u);
  EXPECT_EQ(fs::file_size(folder / "Sked.skd"), 0u);
  EXPECT_EQ(ReadWholeFile(folder / "ZOTEAMS"), "teams");
  EXPECT_EQ(ReadWholeFile(folder / "Boxes" / "Game.box"), "box");
  EXPECT_EQ(ReadWholeFile(root / "ZORECORDS"), std::string(300, 'r') + std::string(300, 's'));
  fs::remove(root / "ZORECORDS");
  fs::remove(root / "Basketball-Recent");
}
