/*
 * Tests the correction that raises one named player's defensive rebound rating in a loaded league,
 * and the text file that supplies the name. The first test fills the player table with near misses
 * and checks both the returned count and each record's rating. The second feeds file text straight
 * to the parser, then writes a file under a scoped data root and reads the name back through the
 * loader.
 */
#include "app/DatabaseCorrection.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/League.h"
#include "data/Paths.h"
#include "support/ScopedDataRoot.h"

namespace zo {
namespace {

// Starts the rating at 7, a value the correction gives to no one here, so a record still at 7 was
// left alone.
PlayerRecord Player(const char* first, const char* last, int season, int realGames) {
  PlayerRecord p;
  p.FirstName = first;
  p.LastName = last;
  p.SeasonYear = static_cast<std::int16_t>(season);
  p.Stats[0].Games = static_cast<std::int16_t>(realGames);
  p.Stats[1].Games = 82;  // the replay line never decides
  p.DefensiveReboundRating = 7;
  return p;
}

TEST(DatabaseCorrection, OnlyThe2018RecordOfTheNamedPlayerGetsItsRating) {
  struct Case {
    const char* first;
    const char* last;
    int season, games;
    int rating;  // after the correction
  };
  const Case cases[] = {
      {"Avery", "Quill", 2018, 50, 12},          // more than 49 games
      {"Avery", "Quill", 2018, 49, 11},          // 49 is not more
      {"Avery", "Quill", 2018, 0, 11},
      {"  Avery ", "Quill   ", 2018, 60, 12},    // the names are compared trimmed
      {"Avery", "Quill", 2017, 60, 7},           // another season
      {"Avery", "Quillon", 2018, 60, 7},
      {"avery", "quill", 2018, 60, 7},           // letter case counts
      {"Avery Quill", "", 2018, 60, 7},          // one blank joins the two names
  };
  League league;
  // Two elements more than the cases: element 0, which is no record, and one past PlayerCount.
  // With 8 cases the table has 10 elements and the count is 8.
  league.PlayerDatabase.resize(std::size(cases) + 2);
  league.PlayerCount = static_cast<int>(std::size(cases));
  for (std::size_t k = 0; k < std::size(cases); ++k)
    league.PlayerDatabase[k + 1] = Player(cases[k].first, cases[k].last, cases[k].season, cases[k].games);
  // Beyond the count: not part of the loaded database.
  league.PlayerDatabase.back() = Player("Avery", "Quill", 2018, 60);

  // The four are the cases expecting 12 or 11.
  EXPECT_EQ(CorrectDatabasePlayer(league, "Avery Quill"), 4);
  for (std::size_t k = 0; k < std::size(cases); ++k)
    EXPECT_EQ(league.PlayerDatabase[k + 1].DefensiveReboundRating, cases[k].rating) << "case " << k;
  EXPECT_EQ(league.PlayerDatabase.back().DefensiveReboundRating, 7);
  EXPECT_EQ(league.PlayerDatabase[0].DefensiveReboundRating, 0) << "element 0 is no record";

  EXPECT_EQ(CorrectDatabasePlayer(league, ""), 0) << "without a name no one is corrected";
}

TEST(DatabaseCorrection, TheNameIsTheFilesFirstLineThatIsNoComment) {
  // The comment, the empty line and the line of blanks are passed over; the name loses its outer
  // blanks and its carriage return.
  EXPECT_EQ(ParseDatabaseCorrectionName("# who\r\n\r\n   \r\n  Avery Quill \r\nOther Name\r\n"), "Avery Quill");
  EXPECT_EQ(ParseDatabaseCorrectionName("Avery Quill"), "Avery Quill");
  EXPECT_EQ(ParseDatabaseCorrectionName("# only comments\n#\n"), "");
  EXPECT_EQ(ParseDatabaseCorrectionName(""), "");

  test::ScopedDataRoot root;
  EXPECT_EQ(LoadDatabaseCorrectionName(), "") << "the shipped file names no one";
  std::filesystem::create_directories(ProgramFolder());
  // The unnamed stream closes at the end of this statement, so the text is on disk before the next
  // load.
  std::ofstream(ProgramFolder() / kDatabaseCorrectionFile, std::ios::binary) << "# x\r\nAvery Quill\r\n";
  EXPECT_EQ(LoadDatabaseCorrectionName(), "Avery Quill");
}

}  // namespace
}  // namespace zo
