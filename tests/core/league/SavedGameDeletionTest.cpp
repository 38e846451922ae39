// The resume chooser's deletions: Delete Selected takes only the chosen boxes, Delete All every
// box and log (orphans too), never a film or another league file; what could not be deleted
// is given back by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "league/LeagueFolders.h"
#include "season/SavedGame.h"
#include "support/TestEnv.h"

namespace zo {
namespace {

namespace fs = std::filesystem;

fs::path FolderWith(const std::vector<std::string>& files) {
  const fs::path folder = test::FreshFolder("saves");
  for (const std::string& f : files) std::ofstream(folder / f) << "x";
  return folder;
}

// The folder's files, leaving out the commit's own journal.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename() != kCommitJournalName) out.insert(e.path().filename().string());
  return out;
}

const std::vector<std::string> kFolder = {"a.HAL",  "a.Ha2",    "a.Ha3",         "B game.hal", "B game.ha2",
                                          "c.HALx", "orphan.ha3", "old.Ha2.bak", "a @ b.flm",  "ZORULES",
                                          "x.HAL.new~"};

TEST(SavedGameDeletion, DeleteSelectedTakesOnlyTheChosenBoxes) {
  struct Case {
    const char* what;
    std::vector<std::string> chosen;
    std::set<std::string> gone;
  };
  const std::vector<Case> cases = {
      {"nothing chosen", {}, {}},
      {"one box, its logs stay", {"a.HAL"}, {"a.HAL"}},
      {"a name that only begins with the ending", {"c.HALx"}, {"c.HALx"}},
      {"two, one twice", {"B game.hal", "a.HAL", "B game.hal"}, {"a.HAL", "B game.hal"}},
      {"names that are no saved game are left alone", {"ZORULES", "a.Ha2", "a @ b.flm", "../a.HAL", "x.HAL.new~"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = FolderWith(kFolder);
    EXPECT_TRUE(DeleteSavedGames(folder, c.chosen).empty());
    std::set<std::string> expected(kFolder.begin(), kFolder.end());
    for (const std::string& g : c.gone) expected.erase(g);
    EXPECT_EQ(FilesIn(folder), expected);
  }
}

TEST(SavedGameDeletion, DeleteAllTakesEveryBoxAndLogButNoFilm) {
  const fs::path folder = FolderWith(kFolder);
  EXPECT_TRUE(DeleteAllSavedGames(folder).empty());
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{"a @ b.flm", "ZORULES", "x.HAL.new~"}));
  EXPECT_TRUE(ListSavedGames(folder).empty());
  // Nothing left to delete: nothing is named.
  EXPECT_TRUE(DeleteAllSavedGames(folder).empty());
  EXPECT_TRUE(DeleteAllSavedGames(folder / "missing").empty());
}

TEST(SavedGameDeletion, WhatCouldNotBeDeletedIsNamed) {
  // The deletion stopped before anything reached the folder: every chosen file is named.
  CommitOptions stop;
  stop.stopAfterWrites = 0;
  const fs::path folder = FolderWith(kFolder);
  EXPECT_EQ(DeleteSavedGames(folder, {"c.HALx", "a.HAL"}, stop), (std::vector<std::string>{"c.HALx", "a.HAL"}));
  EXPECT_EQ(DeleteAllSavedGames(folder, stop),
            (std::vector<std::string>{"a.HAL", "B game.hal", "c.HALx", "B game.ha2", "a.Ha2", "a.Ha3", "old.Ha2.bak",
                                      "orphan.ha3"}));
  EXPECT_EQ(FilesIn(folder).size(), kFolder.size());
  EXPECT_EQ(ListSavedGames(folder), (std::vector<std::string>{"a.HAL", "B game.hal", "c.HALx"}));

  EXPECT_EQ(SavedGamesNotDeletedMessage({}), "");
  EXPECT_EQ(SavedGamesNotDeletedMessage({"a.HAL"}), "This file could not be deleted:\na.HAL");
  EXPECT_EQ(SavedGamesNotDeletedMessage({"a.HAL", "a.Ha2"}), "These files could not be deleted:\na.HAL\na.Ha2");
}

}  // namespace
}  // namespace zo
