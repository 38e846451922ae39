/*
 * Checks the naming of schedules: the text offered in the name box, the names refused, and the two
 * ways a name is applied. NameFixture saves a schedule of two games as Sked.skd; ApplyScheduleName
 * then either starts an empty schedule beside it or renames it. The tests follow the name in the
 * rules record, the files in the league folder and the games in memory, which have to change
 * together or not at all.
 */
#include <gtest/gtest.h>

#include "ScheduleTestKit.h"
#include "data/LeagueFolderFile.h"
#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "data/Random.h"
#include "season/ScheduleName.h"

namespace zo::test {
namespace {

// The schedule is saved in the constructor because the tests need a file on disk to keep, copy or
// empty. The rules file is not written here, so finding one later shows that applying a name saved
// it.
struct NameFixture {
  std::unique_ptr<League> league = ScheduleLeague(4);
  SeededRandom rng{1};
  NameFixture() {
    SetGames(*league, {SkedGame(11, 2, 1, 2), SkedGame(11, 4, 3, 4)});
    SaveSchedule(*league, rng);
  }
  std::filesystem::path File(const char* name) const { return std::filesystem::path(league->LeagueFolder) / name; }
};

TEST(ScheduleName, NameBoxTexts) {
  NameFixture f;
  EXPECT_EQ(ScheduleNameBoxText(*f.league, ScheduleNameMode::Modify), "Sked");
  EXPECT_EQ(ScheduleNameBoxText(*f.league, ScheduleNameMode::New), "NewSchedule");
  // A name without an extension is offered as it stands. Below, .skd is dropped in any case of
  // letters, while another extension such as .csv stays part of the name.
  f.league->RulesRecord.ScheduleFile = FixedText("abc", 30);
  EXPECT_EQ(ScheduleNameBoxText(*f.league, ScheduleNameMode::Modify), "abc");
  f.league->RulesRecord.ScheduleFile = FixedText("Season.SKD", 30);
  EXPECT_EQ(ScheduleNameBoxText(*f.league, ScheduleNameMode::Modify), "Season");
  f.league->RulesRecord.ScheduleFile = FixedText("Season.csv", 30);
  EXPECT_EQ(ScheduleNameBoxText(*f.league, ScheduleNameMode::Modify), "Season.csv");
  EXPECT_EQ(ScheduleFileNameFor("  Playoffs 2 "), "Playoffs 2.skd");
}

TEST(ScheduleName, RefusedNamesChangeNothing) {
  struct Case {
    ScheduleNameMode mode;
    std::string typed;
    std::string message;
  } cases[] = {
      {ScheduleNameMode::New, "   ", "Please enter a name for the schedule."},
      {ScheduleNameMode::New, "a/b", "A schedule name cannot hold \"/\", \"\\\" or \"..\"."},
      {ScheduleNameMode::New, "a\\b", "A schedule name cannot hold \"/\", \"\\\" or \"..\"."},
      {ScheduleNameMode::Modify, "..", "A schedule name cannot hold \"/\", \"\\\" or \"..\"."},
      {ScheduleNameMode::New, std::string(27, 'x'), "A schedule name can be at most 26 characters long."},
      {ScheduleNameMode::Modify, "Sked", "The schedule already has that name."},
      {ScheduleNameMode::Modify, " SKED ", "The schedule already has that name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A new league for each case, so that one wrongly accepted name cannot affect the next.
    NameFixture f;
    const auto before = ReadWholeFile(ScheduleFilePath(*f.league));
    const auto result = ApplyScheduleName(*f.league, c.mode, c.typed, f.rng);
    EXPECT_EQ(result.Error, c.message);
    EXPECT_EQ(Trim(f.league->RulesRecord.ScheduleFile), "Sked.skd");
    EXPECT_EQ(ReadWholeFile(f.File("Sked.skd")), before);
    // The refusal has to come before the rules are saved, not just before the schedule file is
    // touched.
    EXPECT_FALSE(std::filesystem::exists(LeagueFolderFile(f.league->LeagueFolder, kRulesFile)));
  }
  NameFixture f;
  // 26 characters and the 4 of ".skd" fill the 30 of the rules field exactly; a 27th would not
  // fit.
  EXPECT_EQ(ScheduleNameRefusal(*f.league, ScheduleNameMode::New, std::string(26, 'x')), "");
  EXPECT_EQ(ScheduleNameRefusal(*f.league, ScheduleNameMode::New, "Sked"), "");  // emptying is asked about
}

TEST(ScheduleName, NewMakesAnEmptyCurrentSchedule) {
  NameFixture f;
  // Nothing to lose yet: no file of that name exists.
  EXPECT_FALSE(ScheduleNameReplacesGames(*f.league, "Second"));
  const auto result = ApplyScheduleName(*f.league, ScheduleNameMode::New, " Second ", f.rng);
  EXPECT_EQ(result.Error, "");
  // The typed name is trimmed and given its extension, and the rules and the league's own text
  // must agree on it.
  EXPECT_EQ(Trim(f.league->RulesRecord.ScheduleFile), "Second.skd");
  EXPECT_EQ(f.league->ScheduleNameText, "Second.skd");
  EXPECT_EQ(f.league->ScheduleCount, 0);
  EXPECT_EQ(std::filesystem::file_size(f.File("Second.skd")), 0u);
  EXPECT_EQ(FileGames(f.File("Sked.skd")).size(), 2u);  // the old schedule stays
  EXPECT_TRUE(std::filesystem::exists(LeagueFolderFile(f.league->LeagueFolder, kRulesFile)));
  // An existing schedule of games is only emptied after a question.
  EXPECT_TRUE(ScheduleNameReplacesGames(*f.league, "sked"));
}

TEST(ScheduleName, ModifyRenamesAfterAWholeCopy) {
  NameFixture f;
  const auto before = ReadWholeFile(f.File("Sked.skd"));
  const auto result = ApplyScheduleName(*f.league, ScheduleNameMode::Modify, "Season 2", f.rng);
  EXPECT_EQ(result.Error, "");
  EXPECT_EQ(Trim(f.league->RulesRecord.ScheduleFile), "Season 2.skd");
  EXPECT_EQ(ReadWholeFile(f.File("Season 2.skd")), before);
  // The old file goes only after the copy is complete and the rules name the new one, as the next
  // test shows from the failing side.
  EXPECT_FALSE(std::filesystem::exists(f.File("Sked.skd")));
  EXPECT_EQ(f.league->ScheduleCount, 2);
  EXPECT_EQ(Describe(FileGames(f.File("Season 2.skd"))), (std::vector<std::string>{"11/2 1@2", "11/4 3@4"}));
}

TEST(ScheduleName, ModifyKeepsTheOldFileWhenTheRulesCannotBeSaved) {
  NameFixture f;
  // A folder where the rules file should be: the rules cannot be written.
  std::filesystem::create_directory(f.File("ZORULES"));
  const auto result = ApplyScheduleName(*f.league, ScheduleNameMode::Modify, "Season 2", f.rng);
  EXPECT_NE(result.Error, "");
  // The name in memory returns to the old one, so the rules record still points to a file that
  // exists.
  EXPECT_EQ(Trim(f.league->RulesRecord.ScheduleFile), "Sked.skd");
  EXPECT_EQ(FileGames(f.File("Sked.skd")).size(), 2u);
}

}  // namespace
}  // namespace zo::test
