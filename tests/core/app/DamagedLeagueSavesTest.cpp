// A played league with a damaged file saves nothing it read from it over its other files: with
// its player file cut (its rosters name a player the file no longer holds) or bytes put into its
// team file, each command that writes teams, rosters, players, game plans or results is refused,
// saying why, and leaves every league file as it was (and makes no new folder beside it); once
// the file is put back from a copy, the same command in the same session is refused again (what
// it would save was read while the file was damaged), the league is opened again from its files,
// and the command then saves and leaves the league whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/app/LeagueCommandsKit.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"

namespace zo {
namespace {

namespace fs = std::filesystem;
using namespace league_commands;

using Files = std::map<std::string, std::string>;

// The league's files by name, but for what a commit keeps for the next one and the kept copies
// of damaged files.
Files FilesOf(const fs::path& folder) {
  Files out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !HoldsLeagueData(e.path()) || name.ends_with(".damaged")) continue;
    out[name] = ReadWholeFile(e.path());
  }
  return out;
}

std::string ChangedFiles(const Files& now, const Files& was) {
  std::string out;
  for (const auto& [name, bytes] : now)
    if (!was.count(name)) out += " new: " + name;
    else if (was.at(name) != bytes) out += " changed: " + name;
  for (const auto& [name, bytes] : was)
    if (!now.count(name)) out += " gone: " + name;
  return out;
}

std::set<std::string> FoldersBeside(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder.parent_path())) out.insert(e.path().filename().string());
  return out;
}

class DamagedLeagueSaves : public ::testing::Test {
 protected:
  // A league of six teams with one of them a player short, that player a free agent, and three
  // days played.
  static void SetUpTestSuite() {
    league_ = new test::TestLeague;
    BuildCommandsLeague("saves-base", 3, *league_, cast_);
  }
  static void TearDownTestSuite() { delete league_; }

  static fs::path CopyOfLeague() {
    const fs::path folder = test::FreshFolder("saves");
    fs::copy(league_->folder, folder, fs::copy_options::recursive);
    return folder;
  }

  // Each command on a copy of the league with `damage` done to `file` (a league file): refused,
  // saying why and naming it by `told`, every league file as it was, no folder made beside it;
  // then, the file put back as it was, the same command in the same session is refused, writing
  // nothing; once the league is opened again it saves, telling no damage, and the league is whole
  // after it.
  void EachCommandRefusedThenSaved(const std::string& file, const std::function<std::string(const std::string&)>& damage,
                                   const std::string& told) {
    for (const Case& c : Commands()) {
      SCOPED_TRACE(c.name);
      const fs::path folder = CopyOfLeague();
      const fs::path damaged = ResolveInFolder(folder, file);
      const std::string whole = ReadWholeFile(damaged);
      SaveWholeFile(damaged, damage(whole));
      const Files before = FilesOf(folder);
      const std::set<std::string> beside = FoldersBeside(folder);
      Opened opened(folder.string() + "/");
      ASSERT_NE(Joined(opened.told).find(told), std::string::npos) << "not told at the open:\n" << Joined(opened.told);
      const Outcome refused = c.run(*opened.s, cast_);
      EXPECT_FALSE(refused.saved);
      const bool said = refused.told.find(kDamagedLeagueSaveLead) != std::string::npos ||
                        refused.told.find("The team cannot be saved while a file of the league is damaged") != std::string::npos ||
                        refused.told.find("No game was played.") != std::string::npos;
      EXPECT_TRUE(said) << refused.told;
      EXPECT_NE(refused.told.find(told), std::string::npos) << refused.told;
      EXPECT_TRUE(FilesOf(folder) == before) << "written:" << ChangedFiles(FilesOf(folder), before);
      EXPECT_EQ(FoldersBeside(folder), beside);

      SaveWholeFile(damaged, whole);
      const Files putBack = FilesOf(folder);
      const Outcome stale = c.run(*opened.s, cast_);
      EXPECT_FALSE(stale.saved);
      EXPECT_NE(stale.told.find("opened again from its files"), std::string::npos) << stale.told;
      EXPECT_TRUE(FilesOf(folder) == putBack) << "written:" << ChangedFiles(FilesOf(folder), putBack);
      ASSERT_TRUE(opened.ReopenIfWholeAgain());
      EXPECT_FALSE(opened.ReopenIfWholeAgain()) << "opened again twice";
      const Outcome saved = c.run(*opened.s, cast_);
      EXPECT_TRUE(saved.saved) << saved.told;
      EXPECT_EQ(saved.told.find("damaged"), std::string::npos) << saved.told;
      EXPECT_TRUE(FilesOf(folder) != putBack || FoldersBeside(folder) != beside) << "nothing saved";
      EXPECT_TRUE(CheckLeagueFiles(opened.s->league)) << "the league was left damaged";
    }
  }

  static test::TestLeague* league_;
  static Cast cast_;
};

test::TestLeague* DamagedLeagueSaves::league_ = nullptr;
Cast DamagedLeagueSaves::cast_;

TEST_F(DamagedLeagueSaves, APlayerFileCutShortOfTheRostersSavesNothingTillPutBack) {
  int highest = 0;
  for (const auto& team : league_->players)
    for (const int p : team) highest = std::max(highest, p);
  ASSERT_LT(cast_.agent, highest - 1);
  EachCommandRefusedThenSaved(
      "ZOPLAYER",
      [&](const std::string& whole) {
        return whole.substr(0, static_cast<std::size_t>(highest - 1) * PlayerRecord::kFileLength);
      },
      "The player file ZOPLAYER");
}

// The bytes go in past the league's teams (slots 1 to 3 and 13 to 15), whose records read as
// they were: every command gets as far as its save.
TEST_F(DamagedLeagueSaves, ATeamFileWithBytesPutInSavesNothingTillPutBack) {
  EachCommandRefusedThenSaved(
      "ZOTEAMS",
      [](const std::string& whole) {
        const std::size_t at = 20 * TeamRecord::kFileLength + 100;
        return whole.substr(0, at) + std::string(700, 'x') + whole.substr(at);
      },
      "The team file ZOTEAMS");
}

}  // namespace
}  // namespace zo
