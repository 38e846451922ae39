/*
 * Covers the college list from its file to its use on a player: creating a list that is absent,
 * splitting list text into entries, and filling a player's debut year and school from the entry
 * that fits him. The first test goes through the program folder, while the parsing and lookup
 * tests hand ParseCollegeList literal text. Accent folding of names is checked on its own at the
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Colleges.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"

using namespace zo;

namespace {

// "Old School" serves as a marker: a case that still shows it afterwards proves that the lookup
// left the school alone.
PlayerRecord Player(const char* first, const char* last, int season, int age, const char* type = "P") {
  PlayerRecord p;
  p.FirstName = FixedText(first, 15);
  p.LastName = FixedText(last, 20);
  p.SeasonYear = static_cast<std::int16_t>(season);
  p.Age = static_cast<std::uint8_t>(age);
  p.PlayerType = type;
  p.School = FixedText("Old School", 25);
  return p;
}

}  // namespace

TEST(Colleges, MissingListIsCreatedEmpty) {
  const auto path = ProgramFolder() / kCollegeListFile;
  // The list in the program folder is really deleted, and the test leaves the new empty one
  // behind.
  std::filesystem::remove(path);
  CollegeList list;
  LoadCollegeList(list);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(list.CollegeCount, 0);
  // The shipped code table is loaded beside it.
  ASSERT_FALSE(list.CollegeCodeTable.empty());
  EXPECT_EQ(list.CollegeCodeTable.front(), (std::pair<std::string, std::string>{"abilchrist", "Abilene Christian"}));
}

TEST(Colleges, FieldsAreTakenFourAtATimeAndACutEntryCounts) {
  CollegeList list;
  // The four fields are name, debut year, ABA debut year and code, quoted or not. An empty field
  // keeps its place, as after 1999, and the last entry runs out of text after two fields yet is
  // still counted.
  ParseCollegeList(list, "Jim Doe,1999,,duke\r\n\"Al Roe\",\"2001\",\"1975\",\"unc\"\r\nTom Poe,2005\r\n", "", "");
  ASSERT_EQ(list.CollegeCount, 3);
  EXPECT_EQ(list.Entries[1].AbaDebutYear, "1975");
  EXPECT_EQ(list.Entries[2].Key, "Tom Poe");
  EXPECT_EQ(list.Entries[2].Code, "");
}

TEST(Colleges, NormalizePlayerBioPicksTheEntryThatFitsHisAge) {
  CollegeList list;
  // The three texts are the list, the table from code to school name, and the aliases, each giving
  // the name to look up instead. Names match whatever their letter case, as "JOE SAMPLE" shows.
  ParseCollegeList(list,
                   "JOE SAMPLE,1995,,ucla\r\nJoe Sample,2019,,unc\r\n"
                   "Tim Late,2021,,ucla\r\n"
                   "Sam Odd,2010,,zzcode\r\n"
                   "Ned Long,2008,,nmtech\r\n"
                   "Bo Null,2012,,NULL\r\n"
                   "Abe Aba,2015,1972,albany\r\n"
                   "Kent Listed,2003,,ucla\r\n",
                   "\"ucla\",\"UCLA\"\r\n\"unc\",\"North Carolina\"\r\n\"nmtech\",\"New Mexico Institute of Mining and Technology\"\r\n"
                   "\"albany\",\"University at Albany, State New York\"\r\n",
                   "\"KENNY ALIAS\",\"KENT LISTED\"\r\n");
  // An entry fits if its debut year - 16 + age reaches the season. At 45 both Joe Sample entries
  // do (1995 - 16 + 45 = 2024, and 2048 for 2019), and the 1995 one is taken. Type "A" uses the
  // third field, so Abe Aba gets 1972 and not 2015. The code NULL sets the debut but leaves the
  // school.
  struct Case {
    PlayerRecord player;
    int debut;
    const char* school;
  } cases[] = {
      {Player("Joe", "Sample", 2020, 22), 2019, "North Carolina"},  // 1995 - 16 + 22 < 2020: the other Joe Sample
      {Player("Joe", "Sample", 2020, 45), 1995, "UCLA"},
      {Player("Tim", "Late", 2020, 30), 0, "Old School"},            // debut after his season: rejected
      {Player("Sam", "Odd", 2012, 30), 2010, "zzcode"},              // a code the table lacks stays
      {Player("Ned", "Long", 2010, 30), 2008, "New Mexico Institute of M"},  // cut to 25 characters
      {Player("Bo", "Null", 2014, 30), 2012, "Old School"},
      {Player("Abe", "Aba", 1974, 24, "A"), 1972, "University at Albany, Sta"},
      {Player("Kenny", "Alias", 2005, 30), 2003, "UCLA"},
      {Player("Young", "Unknown", 2010, 20), 2010, "Old School"},    // not listed: first season
      {Player("Older", "Unknown", 2010, 25), 0, "Old School"},
  };
  for (Case& c : cases) {
    NormalizePlayerBio(list, c.player);
    EXPECT_EQ(c.player.DebutYear, c.debut) << c.player.FirstName;
    EXPECT_EQ(Trim(c.player.School), c.school) << c.player.FirstName;
    // School is a fixed-width field: whatever is put in must be padded or cut to 25 characters.
    EXPECT_EQ(Len(c.player.School), 25u);
  }
}

// The flag agrees with a test of the first four characters alone: "Jo's Müller" gets 1 in spite of
// its ü, while "José Müller" gets 0 because é comes fourth.
TEST(Colleges, RemoveAccentsFoldsTheMappedLettersOnly) {
  struct Case {
    const char* in;
    const char* out;
    int flag;
  } cases[] = {
      {"Tom", "Tom", 0},                  // fewer than four characters
      {"O'N Jones", "O'N Jones", 1},      // letters, an apostrophe and a blank
      {"Jr. Smith", "Jr. Smith", 1},
      {"Ömer", "Omer", 0},                // folded, but the test looks at the name as given
      {"Šaric Úlo Ýves", "Saric Ulo Yves", 0},
      {"José Müller", "Jose Muller", 0},  // é is not a plain letter
      {"Jo's Müller", "Jo's Muller", 1},
      {"Ñoño Üçí", "Ñoño Üçí", 0},        // Ñ, ñ, Ü, ç and í are not folded
      {"Ab1d", "Ab1d", 0},
  };
  for (const Case& c : cases) {
    const UnaccentedName r = RemoveAccents(c.in);
    EXPECT_EQ(r.UnaccentedText, c.out) << c.in;
    EXPECT_EQ(r.PlainLettersFlag, c.flag) << c.in;
  }
}
