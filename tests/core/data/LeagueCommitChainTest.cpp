// A commit built on an earlier one that is still being made (a season's next day, counted while
// the day before is written): it reads the folder as the earlier commit leaves it, whatever part
// of it has reached the disk, and the two made in turn leave the files a commit built after the
// first was made would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "support/TestEnv.h"
#include "LeagueFileTestUtil.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

using FolderBytes = std::map<std::string, std::string>;

FolderBytes Snapshot(const fs::path& folder) {
  FolderBytes out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[fs::relative(e.path(), folder).string()] = ReadWholeFile(e.path());
  return out;
}

const std::uint8_t* Data(std::string_view text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

// Big enough to be staged beside its target rather than journalled.
std::string Film() {
  std::string film(100 * 1024, '\0');
  for (std::size_t i = 0; i < film.size(); ++i) film[i] = static_cast<char>('a' + i % 23);
  return film;
}

fs::path OldFolder() {
  fs::path folder = test::FreshFolder("commit-chain");
  test::WriteFileBytes(folder / "ZOPLAYER", std::string(30, 'a'));
  test::WriteFileBytes(folder / "ZoTicker", "tick");
  test::WriteFileBytes(folder / "SCORES", "old scores");
  test::WriteFileBytes(folder / "Gone.box", "going");
  return folder;
}

// The first day: a write in place, an append, a file replaced, one removed, two made anew.
void FirstWrites(LeagueCommit& c) {
  c.Append("ZoTicker", Data("-one"), 4);
  c.ReplaceFile("SCORES", "new");
  c.RemoveFile("Gone.box");
  c.ReplaceFile("New.box", "made");
  c.ReplaceFile("Film.fil", Film());
  c.Write("ZOPLAYER", 10, Data("BBBBBBBBBB"), 10);
}

// The second day builds on what the first leaves, naming the files in other spellings.
void SecondWrites(LeagueCommit& c) {
  c.Append("zoticker", Data("-two"), 4);
  c.Append("NEW.BOX", Data("+more"), 5);
  c.Write("zoplayer", c.PlannedLength("ZOPLAYER"), Data("CC"), 2);
}

// What a commit built on the first one must read, before, while and after the first is made.
void ExpectSeesTheFirstAsMade(LeagueCommit& c, const char* when) {
  SCOPED_TRACE(when);
  EXPECT_EQ(c.PlannedLength("ZOTICKER"), 8u);
  EXPECT_EQ(c.PlannedBytes("ZoTicker"), "tick-one");
  EXPECT_EQ(c.PlannedBytes("zoplayer"), std::string(10, 'a') + std::string(10, 'B') + std::string(10, 'a'));
  EXPECT_EQ(c.PlannedBytes("Scores"), "new");
  EXPECT_EQ(c.PlannedBytes("film.fil"), Film());
  EXPECT_EQ(c.NameOnDisk("GONE.BOX"), std::nullopt);
  EXPECT_EQ(c.NameOnDisk("new.box"), "New.box");
  std::vector<std::string> files = c.FolderFiles();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"Film.fil", "New.box", "SCORES", "ZOPLAYER", "ZoTicker"}));
}

FolderBytes Sequential() {
  const fs::path folder = OldFolder();
  LeagueCommit first(folder, {.sync = false});
  FirstWrites(first);
  first.Commit();
  LeagueCommit second(folder, {.sync = false});
  SecondWrites(second);
  second.Commit();
  return Snapshot(folder);
}

}  // namespace

TEST(LeagueCommitChain, ACommitBuiltOnAnEarlierOneReadsTheFilesAsTheEarlierLeavesThem) {
  const FolderBytes sequential = Sequential();
  EXPECT_EQ(sequential.at("ZoTicker"), "tick-one-two");
  EXPECT_EQ(sequential.at("New.box"), "made+more");

  const fs::path folder = OldFolder();
  LeagueCommit first(folder, {.sync = false});
  FirstWrites(first);
  first.Seal();
  {
    LeagueCommit before(folder, {.sync = false}, &first);
    ExpectSeesTheFirstAsMade(before, "before the first is made");
  }
  // Half made: the player file applied first (it comes last in the commit), the rest not yet.
  std::optional<LeagueCommit> second;
  bool halfway = false;
  first.Commit([](std::string_view name) { return name == "ZOPLAYER"; },
               [&] {
                 halfway = true;
                 EXPECT_EQ(ReadWholeFile(folder / "ZOPLAYER").substr(10, 10), std::string(10, 'B'));
                 EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), "tick") << "applied after the player file";
                 second.emplace(folder, CommitOptions{.sync = false}, &first);
                 ExpectSeesTheFirstAsMade(*second, "while the first is made");
                 SecondWrites(*second);
               });
  ASSERT_TRUE(halfway);
  {
    LeagueCommit after(folder, {.sync = false}, &first);
    ExpectSeesTheFirstAsMade(after, "after the first is made");
  }
  // Read again once the first is made: the bytes read half-way (kept, not read again) with the
  // first's writes laid over them still give the files as the first leaves them.
  EXPECT_EQ(second->PlannedBytes("ZoTicker"), "tick-one-two");
  EXPECT_EQ(second->PlannedBytes("ZOPLAYER"), std::string(10, 'a') + std::string(10, 'B') + std::string(10, 'a') + "CC");
  EXPECT_EQ(second->PlannedBytes("new.box"), "made+more");
  second->Commit();
  EXPECT_EQ(Snapshot(folder), sequential);
}

TEST(LeagueCommitChain, OnlyASealedCommitCanBeBuiltOnAndASealedOneTakesNoWrites) {
  const fs::path folder = OldFolder();
  LeagueCommit first(folder, {.sync = false});
  first.Append("ZoTicker", Data("-one"), 4);
  EXPECT_THROW(LeagueCommit(folder, {.sync = false}, &first), std::logic_error);
  first.Seal();
  EXPECT_THROW(first.Append("ZoTicker", Data("-two"), 4), std::logic_error);
  first.Commit();
  EXPECT_EQ(ReadWholeFile(folder / "ZoTicker"), "tick-one");
}

// The base's mark of a file stands in a commit built on it only while that commit has written
// nothing to the file: bytes kept against the base's mark are then the file as planned here.
TEST(LeagueCommitChain, TheBasesMarkOfAFileHoldsUntilTheCommitWritesIt) {
  const fs::path folder = OldFolder();
  LeagueCommit first(folder, {.sync = false});
  FirstWrites(first);
  const LeagueCommit::WritesMark ticker = first.WritesMarkOf("ZoTicker");
  const LeagueCommit::WritesMark named = first.WritesMarkOf("Gone.box");  // named, then removed
  first.RemoveFile("Gone.box");
  first.Seal();

  LeagueCommit alone(folder, {.sync = false});
  EXPECT_FALSE(alone.BaseWritesMarkOf("ZoTicker")) << "no base";

  LeagueCommit second(folder, {.sync = false}, &first);
  EXPECT_EQ(second.BaseWritesMarkOf("ZoTicker"), ticker);
  EXPECT_EQ(second.BaseWritesMarkOf("zoticker"), ticker) << "a league file's name, any letter case";
  EXPECT_NE(second.BaseWritesMarkOf("Gone.box"), named) << "written after the mark was taken";
  EXPECT_FALSE(second.BaseWritesMarkOf("ZoDaily")) << "a file the base never named";
  EXPECT_NE(second.BaseWritesMarkOf("ZoTicker"), second.WritesMarkOf("ZoTicker")) << "another commit's mark";
  second.Append("ZoTicker", Data("-two"), 4);
  EXPECT_FALSE(second.BaseWritesMarkOf("ZoTicker")) << "written by this commit";
  EXPECT_TRUE(second.BaseWritesMarkOf("SCORES"));
}

// A season's days in a row: each day's commit is built on the day before's while that one is
// still to be made, and lists the folder from it (what it listed, with its own creations and
// removals laid over). Every day's listing is the folder as the days before leave it, and the
// files end as the days made one after another leave them.
TEST(LeagueCommitChain, EachDayListsTheFolderAsTheDaysBeforeLeaveIt) {
  // Without the journal a made commit leaves, which a listing over a day under way leaves out.
  const auto sorted = [](std::vector<std::string> files) {
    std::erase(files, std::string(kCommitJournalName));
    std::sort(files.begin(), files.end());
    return files;
  };
  const auto days = [&](bool chained) {
    const fs::path folder = OldFolder();
    std::vector<std::vector<std::string>> listed;
    std::vector<std::optional<std::string>> named;
    std::optional<LeagueCommit> before, day;
    for (int d = 1; d <= 3; ++d) {
      day.emplace(folder, CommitOptions{.sync = false}, chained && before ? &*before : nullptr);
      listed.push_back(sorted(day->FolderFiles()));
      named.push_back(day->NameOnDisk("DAY" + std::to_string(d - 1) + ".BOX"));
      day->ReplaceFile("Day" + std::to_string(d) + ".box", "game");
      if (d == 2) day->RemoveFile("Gone.box");
      if (d == 3) day->RemoveFile("day1.box");
      day->Seal();
      // The day before is made once this one is sealed (a day's commit runs while the next is counted).
      if (chained && before) before->Commit();
      if (!chained) day->Commit();
      before = std::move(day);
    }
    if (chained) before->Commit();
    return std::tuple{listed, named, Snapshot(folder)};
  };
  const auto [listed, named, files] = days(true);
  const std::vector<std::vector<std::string>> expected = {
      {"Gone.box", "SCORES", "ZOPLAYER", "ZoTicker"},
      {"Day1.box", "Gone.box", "SCORES", "ZOPLAYER", "ZoTicker"},
      {"Day1.box", "Day2.box", "SCORES", "ZOPLAYER", "ZoTicker"},
  };
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(named, (std::vector<std::optional<std::string>>{std::nullopt, "Day1.box", "Day2.box"}))
      << "the day before's new file, named in another letter case";
  const auto [aloneListed, aloneNamed, aloneFiles] = days(false);
  EXPECT_EQ(aloneListed, expected) << "each day made before the next";
  EXPECT_EQ(files, aloneFiles);
  EXPECT_FALSE(files.contains("Day1.box"));
  EXPECT_TRUE(files.contains("Day3.box"));
}
