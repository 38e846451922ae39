/*
 * Runs LoadProgram over prepared data folders and checks both the Session it fills and what it
 * leaves on disk. Where a test needs a data tree or a recent-leagues list, a first Session makes
 * it and goes out of scope, leftovers are planted, and a second Session starts up over them. The
 * two share no Session object, so state passes between them through files. The data root comes
 * from ZO_DATA_DIR, which is process-wide like ZO_DEVELOPER, so a test that changes either one
 * restores or clears it before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "session/Session.h"
#include "app/ProgramStartUp.h"
#include "app/FrontPageRebuild.h"
#include "data/DataFolders.h"
#include "data/LeagueCommit.h"
#include "data/Paths.h"
#include "data/LineFile.h"
#include "data/RecentLeagues.h"
#include "data/Scores.h"
#include "data/ZipArchive.h"
#include "support/ScopedDataRoot.h"
#include "support/ScriptedRandom.h"
#include "support/TestLeague.h"
#include "support/TestEnv.h"

using namespace zo;


// Seeding has to respect a random source that was put into the session beforehand: the one
// scripted value, 0.25, must still be the next one drawn, neither consumed nor replaced.
TEST(ProgramStartUp, TimerSeedLeavesAScriptedStreamAlone) {
  Session s;
  auto scripted = std::make_unique<test::ScriptedRandom>();
  scripted->U(0.25f);
  s.random = std::move(scripted);
  SeedRandomFromTimer(s);
  EXPECT_FLOAT_EQ(s.rng().Next(), 0.25f);
}

// The value must be exactly "1". Being set is not enough, as "yes" shows, and an unset variable
// counts as no. It is cleared at the end so later tests in the same process do not inherit it.
TEST(ProgramStartUp, DeveloperToolsNeedTheVariable) {
  ::unsetenv("ZO_DEVELOPER");
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "yes", 1);
  EXPECT_FALSE(DeveloperToolsAllowed());
  ::setenv("ZO_DEVELOPER", "1", 1);
  EXPECT_TRUE(DeveloperToolsAllowed());
  ::unsetenv("ZO_DEVELOPER");
}

TEST(ProgramStartUp, FirstRunOnAnEmptyDataRootWritesNoLeagueFiles) {
  test::ScopedDataRoot root("first");
  Session s;
  auto problems = LoadProgram(s);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  for (const char* folder : {"Seasons", "PlayerPhotos", "TeamLogos", "Courts", "Sounds", "program"})
    EXPECT_TRUE(std::filesystem::is_directory(root.Root() / folder)) << folder;
  EXPECT_TRUE(std::filesystem::exists(root.Root() / "program" / "ZoSetup2025.dat"));
  EXPECT_EQ(LeagueTeamCount(s.league), 0);
  // The seasons folder, the default active league, is not filled with a new league's files.
  std::uintmax_t bytes = 0;
  // Adds up the sizes of whatever lies directly in Seasons; an empty folder gives 0. The limit is
  // a coarse bound on size, not a check for emptiness.
  for (const auto& e : std::filesystem::directory_iterator(root.Root() / "Seasons")) bytes += e.file_size();
  EXPECT_LT(bytes, 100000u);
}

TEST(ProgramStartUp, LoadsTheLeagueTheRecentListNames) {
  auto league = test::BuildTestLeague({.teams = 4});
  {
    Session s;
    LoadProgram(s);  // makes the data tree and the list
    // The entry start-up is expected to open is number 1. Saving writes the list to disk, which is
    // how the next Session learns of the league.
    s.settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
  }
  Session s;
  auto problems = LoadProgram(s);
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
  EXPECT_EQ(LeagueTeamCount(s.league), 4);
  EXPECT_EQ(s.league.Structure.LeagueTeamCount, 4);
}

// Each case stops a real commit after a given number of writes, then starts the program. With 0
// writes the journal is incomplete and the old files must stand; with 1 the journal is whole but
// no target has been written; with 3 some targets have. In the last two the whole save must be
// present after start-up, never a mixture.
TEST(ProgramStartUp, ASaveTheLastRunWasStoppedInIsFinishedOrDroppedBeforeTheLeagueIsRead) {
  struct Case {
    const char* what;
    long long stopAfter;  // writes of the stopped save that were done
    bool finished;
  };
  // 0: the journal itself was cut short, so the save never counted.
  for (const Case& c : {Case{"stopped in its journal", 0, false}, Case{"stopped after its journal", 1, true},
                        Case{"stopped half-way", 3, true}}) {
    test::ScopedDataRoot root("stopped");
    auto league = test::BuildTestLeague({.teams = 2});
    {
      Session s;
      LoadProgram(s);
      s.settings.RecentLeagues[1] = league.leagueFolder;
      SaveRecentLeagues(s.settings, s.league);
    }
    const std::string oldScores = test::LeagueFileBytes(league, "SCORES");
    // A whole number of score records, filled with a byte pattern that is easy to tell from the
    // old contents.
    const std::string newScores(2 * kScoresRecordLength, 'R');  // two results
    const std::string oldTeams = test::LeagueFileBytes(league, "ZOTEAMS");
    {
      LeagueCommit commit(league.folder, CommitOptions{.sync = false, .stopAfterWrites = c.stopAfter});
      commit.ReplaceFile("SCORES", newScores);
      std::vector<std::uint8_t> changed(oldTeams.begin(), oldTeams.begin() + 1500);
      // XOR with a non-zero value always changes the byte, so comparing byte 1499, the last of the
      // 1500 written, is enough to tell the old slot from the new.
      changed[1499] ^= 0x5A;
      commit.WriteSlot("ZOTEAMS", 1500, 1, changed);
      commit.ReplaceFile("Boxes/game.box", "box");
      // The exception stands in for the process being killed: the commit gives up at the chosen
      // write and leaves the disk as it was at that moment.
      EXPECT_THROW(commit.Commit(), CommitInterrupted) << c.what;
    }
    // A leftover temporary file that belongs to no journal. It must go in all three cases, whether
    // the save is completed or dropped.
    SaveWholeFile(league.folder / "ZORULES.tmp~", std::string("half a rules save"));

    Session s;
    const auto problems = LoadProgram(s);
    const bool told = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return p.find(c.finished ? "has been completed" : "was left out") != std::string::npos;
    });
    EXPECT_TRUE(told) << c.what;
    EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
    EXPECT_FALSE(CommitJournalPending(league.folder)) << c.what;
    EXPECT_FALSE(std::filesystem::exists(league.folder / "ZORULES.tmp~")) << c.what;
    EXPECT_EQ(test::LeagueFileBytes(league, "SCORES"), c.finished ? newScores : oldScores) << c.what;
    // The box is a file the league did not have before, in a subfolder, so its mere presence shows
    // whether the save was carried through.
    EXPECT_EQ(std::filesystem::exists(league.folder / "Boxes" / "game.box"), c.finished) << c.what;
    EXPECT_EQ(test::LeagueFileBytes(league, "ZOTEAMS")[1499] == oldTeams[1499], !c.finished) << c.what;
  }
}

// The list entry is a relative name, so code that created folders for it would do so in the
// current directory. That is why the listing of the current directory is taken before and after,
// besides checking that Seasons stays empty.
TEST(ProgramStartUp, AGarbledRecentLeagueIsPassedOverAndNothingIsWrittenForIt) {
  test::ScopedDataRoot root("garbled");
  {
    Session s;
    LoadProgram(s);
  }
  const auto cwd = std::filesystem::current_path();
  std::vector<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(cwd)) before.push_back(e.path().filename().string());
  LineFileWriter().Text("ZQ\x7F garbled entry/").Save(RecentLeaguesFile());
  Session s;
  const auto problems = LoadProgram(s);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("passed over"), std::string::npos) << problems.front();
  // With no usable entry the session falls back to the seasons folder itself as its league folder,
  // holding zero teams.
  EXPECT_EQ(s.league.LeagueFolder, SeasonsFolder());
  EXPECT_EQ(LeagueTeamCount(s.league), 0);
  std::vector<std::string> after;
  for (const auto& e : std::filesystem::directory_iterator(cwd)) after.push_back(e.path().filename().string());
  EXPECT_EQ(after, before);  // no folder made in the current folder for a relative name
  EXPECT_TRUE(std::filesystem::is_empty(root.Root() / "Seasons"));
  // Nor by the front page built next, over the seasons folder that holds no league.
  SetNews(s, true);
  std::vector<std::string> made;
  for (const auto& e : std::filesystem::directory_iterator(root.Root() / "Seasons")) made.push_back(e.path().filename().string());
  // The message after << is evaluated only when the check fails, and then the list has at least
  // one name, so front() is valid there.
  EXPECT_TRUE(made.empty()) << made.front();
}

TEST(ProgramStartUp, ADataFolderThatCannotBeWrittenStopsStartUpWithOneMessage) {
  test::ScopedDataRoot root("unwritable");
  ::setenv("ZO_DATA_DIR", "/proc/self", 1);
  // On Linux /proc/self is an existing directory in which no files can be created, even by root,
  // so the failure does not depend on the permissions of the user running the tests.
  Session s;
  std::vector<std::string> problems;
  // The vector is declared outside because the macro runs its statement in a block of its own. The
  // size check that follows must come before problems[0] is read.
  ASSERT_NO_THROW(problems = LoadProgram(s));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("The data folder /proc/self cannot be written"), std::string::npos) << problems[0];
  ::setenv("ZO_DATA_DIR", root.Root().c_str(), 1);
}

TEST(ProgramStartUp, AWorkingFolderOfAStoppedRollIsRemoved) {
  test::ScopedDataRoot root("stale-roll");
  auto league = test::BuildTestLeague({.teams = 2, .playersPerTeam = 2});
  {
    Session s;
    LoadProgram(s);
    s.settings.RecentLeagues[1] = league.leagueFolder;
    SaveRecentLeagues(s.settings, s.league);
  }
  const std::filesystem::path beside = league.folder.parent_path();
  // Both names are built from the league folder's own name. For a league folder called Demo, the
  // stale one is .Demo-002.roll~ and the kept one is Demo-002; the leading dot and the .roll~
  // ending set them apart.
  const auto stale = beside / ("." + league.folder.filename().string() + "-002.roll~");
  const auto kept = beside / (league.folder.filename().string() + "-002");
  std::filesystem::create_directories(stale);
  std::filesystem::create_directories(kept);
  SaveWholeFile(stale / "ZOPLAYER", std::string_view("x"));
  SaveWholeFile(kept / "ZOPLAYER", std::string_view("x"));
  Session s;
  LoadProgram(s);
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(kept / "ZOPLAYER")) << "a league folder is never touched";
  EXPECT_EQ(s.league.LeagueFolder, league.leagueFolder);
}

// A season install or a new league killed part-way leaves its hidden working folder in the
// seasons folder: start-up removes it, and only it.
TEST(ProgramStartUp, AWorkingFolderOfAStoppedInstallOrNewLeagueIsRemoved) {
  namespace fs = std::filesystem;
  test::ScopedDataRoot root("stale-build");
  {
    Session s;
    LoadProgram(s);
  }
  const fs::path seasons(SeasonsFolder());
  const fs::path target = test::FreshFolder("elsewhere");
  SaveWholeFile(target / "ZOPLAYER", std::string_view("kept"));
  struct Entry {
    const char* name;
    bool removed;
  };
  // A folder is removed when its name has a leading dot, some text, and then .install~ or .new~.
  // The other entries each miss something: the dot, the text in between, the closing tilde, or all
  // of it.
  const Entry entries[] = {
      {".Classic 1985.install~", true}, {".Starter League.new~", true}, {"Classic.install~", false},
      {".install~", false},             {".Classic.new", false},         {"Starter League", false},
  };
  for (const Entry& e : entries) {
    // The subfolder and the file below make every entry non-empty, so removal has to be recursive
    // to succeed.
    fs::create_directories(seasons / e.name / "inner");
    SaveWholeFile(seasons / e.name / "ZOTEAMS", std::string_view("x"));
  }
  SaveWholeFile(seasons / ".File.new~", std::string_view("a file"));
  fs::create_directory_symlink(target, seasons / ".Link.install~");
  Session s;
  LoadProgram(s);
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(seasons / e.name), !e.removed) << e.name;
  EXPECT_TRUE(fs::exists(seasons / ".File.new~")) << "a file is left alone";
  // is_symlink looks at the link itself, whereas exists would follow it to the target. The
  // target's file is read separately to show that removal did not go through the link.
  EXPECT_TRUE(fs::is_symlink(seasons / ".Link.install~")) << "a link is left alone";
  EXPECT_EQ(ReadWholeFile(target / "ZOPLAYER"), "kept") << "and what it leads to";
}

// An unpack of a pack into a media folder killed part-way leaves its hidden staging folder
// there: start-up removes it, and only it (a link of that name, and what it leads to, stay).
// Every folder a pack is unpacked into, each named here (not taken from the list the start-up
// uses), so a folder the clean-up leaves out fails the test.
TEST(ProgramStartUp, AStagingFolderOfAStoppedUnpackIsRemovedFromTheMediaFolders) {
  namespace fs = std::filesystem;
  test::ScopedDataRoot root("stale-pack");
  Settings settings;
  {
    Session s;
    LoadProgram(s);
    // Copied out because the session ends with this block, while the media folder paths are needed
    // for the rest of the test.
    settings = s.settings;
  }
  struct Folder {
    const char* what;
    fs::path folder;
  };
  const Folder folders[] = {
      {"player photos", settings.PhotoFolder},  {"team logos", settings.TeamLogosFolder},
      {"stock logos", StockLogoFolder()},       {"uniforms", settings.UniformsFolder},
      {"sounds", settings.SoundsFolder},        {"courts", settings.CourtsFolder},
  };
  for (const Folder& f : folders) {
    fs::create_directories(f.folder / kPackStagingName);
    SaveWholeFile(f.folder / kPackStagingName / "Half.jpg", std::string_view("ha"));
    // A user's file beside the staging folder, which has to survive the clean-up with its contents
    // unchanged.
    SaveWholeFile(f.folder / "Mine.jpg", std::string_view("mine"));
  }
  {
    Session s;
    LoadProgram(s);
  }
  for (const Folder& f : folders) {
    EXPECT_FALSE(fs::exists(f.folder / kPackStagingName)) << f.what;
    EXPECT_EQ(ReadWholeFile(f.folder / "Mine.jpg"), "mine") << f.what;
  }
  // A link of that name is no staging folder: neither it nor what it leads to is removed.
  const fs::path elsewhere = test::FreshFolder("elsewhere");
  SaveWholeFile(elsewhere / "Kept.jpg", std::string_view("kept"));
  // This name is free again only because the start-up just checked removed the real folder;
  // creating the link would throw if it were still there.
  fs::create_directory_symlink(elsewhere, fs::path(settings.TeamLogosFolder) / kPackStagingName);
  {
    Session s;
    LoadProgram(s);
  }
  EXPECT_TRUE(fs::is_symlink(fs::path(settings.TeamLogosFolder) / kPackStagingName));
  EXPECT_EQ(ReadWholeFile(elsewhere / "Kept.jpg"), "kept");
}
