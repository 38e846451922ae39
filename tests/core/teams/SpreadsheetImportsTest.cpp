/*
 * Checks the text imports that change a team's thirty-slot roster block. Roster data finds
 * existing players by name and changes them in place, while statistics sheets and site tables fill
 * the slots in order from 1 and give each filled slot the record number base + slot. The first
 * tests call the import functions directly on a block and team record built in memory, with text
 * composed by small helpers, and read the outcome from the counts done, records, matches and held
 * or from the problem text. One table of bad inputs then compares encoded snapshots to show that a
 * refused import writes nothing. The last test runs the window's commands on files in a temporary
 * league folder and checks the messages they return.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/RosterBlock.h"
#include "data/TeamRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestLeague.h"
#include "teams/SpreadsheetImports.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// The fixture also uses kTeam + 1 as the other team, so both numbers have to stay usable as team
// numbers.
constexpr int kTeam = 5;

// Items are joined as they are, without quoting: one that holds a comma has to bring its own
// quotes, or it counts as two items in the row.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + items[i];
  return out;
}

// A block of team 5: John Smith, Anna Lee, Bob (no last name), Jones (no first name); slot 5 is
// another team's John Smith.
struct SpreadsheetFixture : ::testing::Test {
  // The block lives on the heap and the reference below is bound to it once. The pointer has to be
  // declared first, since members are initialized in order, and must not be reset later, or the
  // reference would dangle.
  std::unique_ptr<RosterBlock> owned = std::make_unique<RosterBlock>();
  RosterBlock& block = *owned;
  TeamRecord team;

  // Runs before each test and is also called by hand between the cases of a loop. It sets back
  // just the fields named here for slots 1 to 5. Stats, ShortName and slots 6 to 30 keep what an
  // earlier case wrote, so a case that depends on those must set or overwrite them itself.
  void SetUp() override {
    const char* names[][2] = {{"John", "Smith"}, {"Anna", "Lee"}, {"Bob", ""}, {"", "Jones"}, {"John", "Smith"}};
    for (int slot = 1; slot <= 5; ++slot) {
      PlayerRecord& p = block[slot];
      p.FirstName = FixedText(names[slot - 1][0], 15);
      p.LastName = FixedText(names[slot - 1][1], 20);
      // Slot 5 carries the same name as slot 1 but belongs to team 6, so a match that ignored the
      // team number would show up there.
      p.TeamNumber = static_cast<std::int16_t>(slot == 5 ? kTeam + 1 : kTeam);
      // Slots 1 to 5 get the records 101 to 105, well apart from the numbers the imports hand out,
      // so a slot left alone can be told from one refilled.
      p.RecordNumber = static_cast<std::int16_t>(100 + slot);
      p.Uniform = "99";
      p.CollegeYear = "SR";
      p.PrimaryPosition = 4;
      p.SecondaryPosition = 3;
      p.HeightFeet = 5;
      p.HeightInches = 5;
      p.Weight = 150;
      p.School = FixedText("Old School", 25);
      p.Age = 27;
      team.Roster[static_cast<std::size_t>(slot - 1)] = p.RecordNumber;
    }
    // The statistics sheets stamp this season on the players they write, which the layout-1 test
    // reads back.
    team.SeasonYear = 2011;
  }
  // A snapshot of all 30 slots and the team record in encoded form, so a comparison covers every
  // encoded field and not just those a test names.
  std::vector<std::vector<std::uint8_t>> Bytes() const {
    std::vector<std::vector<std::uint8_t>> all;
    for (int slot = 1; slot <= 30; ++slot) all.push_back(EncodeRecord(block[slot]));
    all.push_back(EncodeRecord(team));
    return all;
  }
};

// ---- roster data ----

constexpr const char* kHeaderWithClass = "No.,Player,Class,Pos,Ht,Wt,Birth Date,,Exp,College\n";
// Without the class, the items after the player's name stand one place further left; the flag
// passed to ImportRosterData has to agree with the header used.
constexpr const char* kHeaderWithout = "No.,Player,Pos,Ht,Wt,Birth Date,,Exp,College\n";

// The player's first name, a blank and his last name must begin the name in the file, in any case
// and after leading blanks are dropped. Bob has no last name, so "Bob " is his whole prefix: "Bob
// Marley" matches, while "Bob" and "Bobby Brown" lack the blank. Jones has no first name, so his
// prefix begins with a blank that the trimmed name cannot have, and he is not found.
TEST_F(SpreadsheetFixture, RosterDataMatchesByNameAsAPrefix) {
  struct Case {
    const char* name;
    int slot;  // the player matched; 0: none
  } cases[] = {
      {"John Smith", 1}, {"JOHN SMITH", 1},     {"john smith Jr.", 1}, {"John Smithson", 1}, {"  John Smith  ", 1},
      {"Smith, John", 0}, {"J. Smith", 0},      {"Smith John", 0},     {"Bob Marley", 3},    {"Bob", 0},
      {"Bobby Brown", 0}, {"Jones", 0},         {" Jones", 0},         {"Anna Lee III", 2},
  };
  for (const Case& c : cases) {
    // Puts the uniforms back to "99"; otherwise the "7 " of an earlier match would pass for a
    // match of this case.
    SetUp();
    const std::string text = std::string(kHeaderWithClass) + "7," + c.name + ",FR,PG,6-2,190,1/1/1990,,1,State\n";
    const SpreadsheetImport r = ImportRosterData(block, kTeam, text, true);
    ASSERT_TRUE(r.done) << c.name;
    // A record counts whether or not a player was found for it; matches tells the two apart.
    EXPECT_EQ(r.records, 1) << c.name;
    EXPECT_EQ(r.matches, c.slot ? 1 : 0) << c.name;
    // No case expects slot 5, so this loop also proves in each round that the other team's John
    // Smith keeps "99".
    for (int slot = 1; slot <= 5; ++slot)
      EXPECT_EQ(block[slot].Uniform, slot == c.slot ? "7 " : "99") << c.name << " slot " << slot;
  }
}

// The uniform is read as a number and padded to two characters, so "07" and "7.0" give "7 " and an
// empty item gives "0 ". PG, SG, SF, PF and C set the primary position 1 to 5 and leave the
// secondary at the fixture's 3. "G" sets 1 and 2, "F" sets 3 and 4, and texts not known, such as
// "G-F" or lower-case "pg", leave both at 4 and 3. An empty height becomes 0 feet 0 inches.
TEST_F(SpreadsheetFixture, RosterDataValuesWritten) {
  struct Case {
    const char* uniform;
    const char* position;
    const char* height;
    const char* uniformAfter;
    int primary, secondary, feet, inches;
  } cases[] = {
      {"07", "PG", "6-10", "7 ", 1, 3, 6, 10}, {"7", "SG", "6-9", "7 ", 2, 3, 6, 9}, {"7.0", "SF", "7-0", "7 ", 3, 3, 7, 0},
      {"00", "PF", "", "0 ", 4, 3, 0, 0},      {"", "C", "6-2", "0 ", 5, 3, 6, 2},   {"23", "G", "6-2", "23", 1, 2, 6, 2},
      {"5", "F", "6-2", "5 ", 3, 4, 6, 2},     {"5", "G-F", "6-2", "5 ", 4, 3, 6, 2}, {"5", "pg", "6-2", "5 ", 4, 3, 6, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    // The blanks around the college check that it is trimmed. The "x" as birth date and the 3 as
    // experience must have no effect, which the unchanged age confirms.
    const std::string text = std::string(kHeaderWithClass) + c.uniform + ",John Smith,JR," + c.position + "," +
                             c.height + ",215,x,,3,  Big State  \n";
    ASSERT_TRUE(ImportRosterData(block, kTeam, text, true).done);
    const PlayerRecord& p = block[1];
    const std::string what = std::string(c.uniform) + " " + c.position + " " + c.height;
    EXPECT_EQ(p.Uniform, c.uniformAfter) << what;
    EXPECT_EQ(p.PrimaryPosition, c.primary) << what;
    EXPECT_EQ(p.SecondaryPosition, c.secondary) << what;
    EXPECT_EQ(p.HeightFeet, c.feet) << what;
    EXPECT_EQ(p.HeightInches, c.inches) << what;
    EXPECT_EQ(p.Weight, 215);
    EXPECT_EQ(p.CollegeYear, "JR");
    EXPECT_EQ(p.School, FixedText("Big State", 25));
    EXPECT_EQ(p.Age, 27) << "nothing else changes";
  }
}

TEST_F(SpreadsheetFixture, RosterDataTwoRecordsOfOnePlayerAndTheLayouts) {
  // Two records for him: two matches, the later values stay.
  std::string text = std::string(kHeaderWithClass) + "1,John Smith,FR,C,6-2,190,,,1,A\n" +
                     "2,Anna Lee,SO,PG,5-9,140,,,1,B\n" + "3,John Smith,SO,F,6-3,195,,,1,C\n";
  SpreadsheetImport r = ImportRosterData(block, kTeam, text, true);
  // Matches counts matched records, not different players: John Smith twice and Anna Lee once.
  EXPECT_EQ(r.matches, 3);
  EXPECT_EQ(r.records, 3);
  EXPECT_EQ(block[1].Uniform, "3 ");
  EXPECT_EQ(block[1].Weight, 195);
  EXPECT_EQ(block[5].Uniform, "99") << "another team's player";

  // A college with a comma: kept whole with class; cut without, the rest starting a record.
  SetUp();
  r = ImportRosterData(block, kTeam, std::string(kHeaderWithClass) + "5,John Smith,JR,C,6-8,230,x,,2,Texas A&M, Corpus\n",
                       true);
  EXPECT_EQ(r.records, 1);
  EXPECT_EQ(block[1].School, FixedText("Texas A&M, Corpus", 25));
  SetUp();
  // The same line in the shorter layout: the college ends at its comma, and " Corpus" is counted
  // as a second record that matches nobody.
  r = ImportRosterData(block, kTeam, std::string(kHeaderWithout) + "5,John Smith,C,6-8,230,x,,2,Texas A&M, Corpus\n",
                       false);
  EXPECT_EQ(r.records, 2);
  EXPECT_EQ(r.matches, 1);
  EXPECT_EQ(block[1].School, FixedText("Texas A&M", 25));
  EXPECT_EQ(block[1].CollegeYear, "SR") << "the layout without class leaves the class";
  EXPECT_EQ(block[1].PrimaryPosition, 5);
  EXPECT_EQ(block[1].Weight, 230);

  // The header moves the uniform ("#", or "No." without class) and the name.
  SetUp();
  // The row follows the header's order, name first. Were the places fixed, "John Smith" would be
  // taken as the uniform and "23" as the name, and nothing would match.
  r = ImportRosterData(block, kTeam, "Player,No.,Pos,Ht,Wt,B,,Exp,College\nJohn Smith,23,SF,6-7,210,,,,U\n", false);
  EXPECT_EQ(r.matches, 1);
  EXPECT_EQ(block[1].Uniform, "23");
  SetUp();
  r = ImportRosterData(block, kTeam, "Player,#,Class,Pos,Ht,Wt,B,,Exp,College\nJohn Smith,24,SO,SF,6-7,210,,,,U\n",
                       true);
  EXPECT_EQ(block[1].Uniform, "24");
  EXPECT_EQ(block[1].CollegeYear, "SO");
  // "No." moves nothing with class: the uniform stays in place 1, here the name.
  SetUp();
  r = ImportRosterData(block, kTeam, "Player,No.,Class,Pos,Ht,Wt,B,,Exp,College\nJohn Smith,24,SO,SF,6-7,210,,,,U\n",
                       true);
  EXPECT_EQ(r.matches, 1);
  // The name is still found through its heading, so the record matches, but the uniform is read
  // from "John Smith", which is no number and gives 0.
  EXPECT_EQ(block[1].Uniform, "0 ");
}

TEST_F(SpreadsheetFixture, RosterDataHeldAtTheFieldsLimits) {
  // 40000 does not fit the signed 16-bit weight and is held at 32767. The school is cut to its 25
  // characters as well, but cutting text does not count as held, so the count is 1.
  const SpreadsheetImport r = ImportRosterData(
      block, kTeam, std::string(kHeaderWithout) + "5,John Smith,C,6-8,40000,x,,2,A very long school name cut at 25\n",
      false);
  EXPECT_EQ(r.held, 1);
  EXPECT_EQ(block[1].Weight, 32767);
  EXPECT_EQ(block[1].School, "A very long school name c");
}

// ---- statistics sheets ----

// A layout-1 line: the name from column 4, each number ending at its column.
std::string SheetLine(const std::string& name, const std::vector<std::pair<int, std::string>>& numbers) {
  // Columns count from 1, string indexes from 0. A number ending at column last starts at index
  // last - size: "82" at 25 fills indexes 23 and 24, which are columns 24 and 25. A longer number
  // grows to the left, and last must be at least the text's length or the unsigned subtraction
  // wraps.
  std::string line(130, ' ');
  line.replace(3, name.size(), name);
  for (const auto& [last, text] : numbers) line.replace(static_cast<std::size_t>(last) - text.size(), text.size(), text);
  return line;
}

// The steals, 60, end at column 122, which is also the shortest line length the import accepts.
// The caller may widen the threes made: "123" ending at 56 fills columns 54 to 56, directly after
// the ".500" that ends at 53.
std::string Layout1(const std::string& name, const std::string& threes = "45") {
  return SheetLine(name, {{25, "82"}, {26, "-"}, {29, "80"}, {33, "2460"}, {38, "30.0"}, {42, "500"}, {43, "-"},
                          {47, "1000"}, {53, ".500"}, {56, threes}, {57, "-"}, {60, "120"}, {66, ".375"}, {70, "300"},
                          {71, "-"}, {74, "400"}, {80, ".750"}, {85, "80"}, {89, "320"}, {94, "400"}, {99, "4.9"},
                          {103, "200"}, {106, "3"}, {110, "350"}, {114, "150"}, {118, "40"}, {122, "60"},
                          {127, "1400"}});
}

// Three characters come before the name, and the name is padded so that the numbers start at
// column 23. A name of more than 19 characters would lose its end here.
std::string Layout2(const std::string& name, const std::string& numbers) {
  std::string line = " 12" + name;
  line.resize(22, ' ');
  return line + numbers;
}

// Numbers are found by their order and by the delimiter after each, a dash or a blank. Counting
// both sides of every dash, 300 is number 11, the one the missing-dash case refers to.
constexpr const char* kLayout2Numbers =
    "82-80 2460 30.0 500-1000 .500 45-120 .375 300-400 .750 80 320 400 4.9 200 3 350 150 40 60 1400 17.1";

TEST_F(SpreadsheetFixture, SheetLayout1Columns) {
  const std::vector<std::string> lines = {Layout1("Van Horn, K. C."), Layout1("Lee, Anna", "123")};
  // 400 is the base for record numbers: the first line goes to slot 1 as record 401, the second to
  // slot 2 as 402. The same number must land in the team's roster entry, or the two would
  // disagree.
  const SpreadsheetImport r = ImportStatisticsSheet(block, kTeam, team, lines, 1, 400);
  ASSERT_TRUE(r.done) << r.problem;
  EXPECT_EQ(r.records, 2);
  const PlayerRecord& p = block[1];
  // Blanks and dots are dropped from both parts of the name, and the part before the comma also
  // becomes the short name.
  EXPECT_EQ(Trim(p.LastName), "VanHorn");
  EXPECT_EQ(Trim(p.FirstName), "KC");
  EXPECT_EQ(Trim(p.ShortName), "VanHorn");
  EXPECT_EQ(p.TeamNumber, kTeam);
  EXPECT_EQ(p.RecordNumber, 401);
  EXPECT_EQ(p.SeasonYear, 2011);
  EXPECT_EQ(team.Roster[0], 401);
  EXPECT_EQ(team.Roster[1], 402);
  const StatLine& s = p.Stats[0];
  const std::pair<const char*, int> values[] = {
      {"Games", s.Games},         {"GamesStarted", s.GamesStarted},   {"Minutes", s.Minutes},
      {"FGM", s.FieldGoalsMade},  {"FGA", s.FieldGoalsAttempted},     {"3PM", s.ThreesMade},
      {"3PA", s.ThreesAttempted}, {"FTM", s.FreeThrowsMade},          {"FTA", s.FreeThrowsAttempted},
      {"ORB", s.OffensiveRebounds}, {"REB", s.Rebounds},              {"PF", s.PersonalFouls},
      {"DQ", s.Disqualifications}, {"AST", s.Assists},                {"TO", s.Turnovers},
      {"BLK", s.Blocks},          {"STL", s.Steals}};
  // The averages, the percentages and the 320 between offensive and total rebounds appear in the
  // sheet but are not among the expected values; a column read one place off would bring one of
  // them in.
  const int expected[] = {82, 80, 2460, 500, 1000, 45, 120, 300, 400, 80, 400, 200, 3, 350, 150, 40, 60};
  for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(values[i].second, expected[i]) << values[i].first;
  // The field is two columns wide, 55 and 56, so the 1 of "123" in column 54 is not seen.
  EXPECT_EQ(block[2].Stats[0].ThreesMade, 23) << "a three-digit value keeps its last two digits";
  EXPECT_EQ(p.Age, 27) << "the slot's other fields stay";
  EXPECT_EQ(block[3].RecordNumber, 103) << "slots after the last line are kept";
  EXPECT_EQ(team.Roster[2], 103);
}

// The last name keeps its first character and has the rest lowered before blanks are dropped. With
// a leading blank that first character is the blank, so "SMITH" ends as "smith", and "VAN HORN"
// becomes "Vanhorn".
TEST_F(SpreadsheetFixture, SheetLayout2Tokens) {
  struct Case {
    const char* name;
    const char* last;
    const char* first;
  } names[] = {{"SMITH, John", "Smith", "John"}, {" SMITH, John", "smith", "John"}, {"VAN HORN, Keith", "Vanhorn", "Keith"}};
  for (const Case& c : names) {
    SetUp();
    ASSERT_TRUE(ImportStatisticsSheet(block, kTeam, team, {Layout2(c.name, kLayout2Numbers)}, 2, 0).done) << c.name;
    EXPECT_EQ(Trim(block[1].LastName), c.last) << c.name;
    EXPECT_EQ(Trim(block[1].FirstName), c.first) << c.name;
  }
  // The statistics are those of the last name case; the three cases share one set of numbers, so
  // it does not matter which of them is read.
  const StatLine& s = block[1].Stats[0];
  EXPECT_EQ(s.Games, 82);
  EXPECT_EQ(s.GamesStarted, 80);
  EXPECT_EQ(s.Minutes, 2460);
  EXPECT_EQ(s.FieldGoalsMade, 500);
  EXPECT_EQ(s.FieldGoalsAttempted, 1000);
  EXPECT_EQ(s.ThreesMade, 45);
  EXPECT_EQ(s.ThreesAttempted, 120);
  EXPECT_EQ(s.FreeThrowsMade, 300);
  EXPECT_EQ(s.FreeThrowsAttempted, 400);
  EXPECT_EQ(s.OffensiveRebounds, 80);
  EXPECT_EQ(s.Rebounds, 400) << "the total column";
  EXPECT_EQ(s.PersonalFouls, 200);
  EXPECT_EQ(s.Disqualifications, 3);
  EXPECT_EQ(s.Assists, 350);
  EXPECT_EQ(s.Turnovers, 150);
  EXPECT_EQ(s.Blocks, 40);
  EXPECT_EQ(s.Steals, 60);
  // Two blanks give a 0 and shift every later value by one token.
  SetUp();
  // The empty token between the two blanks becomes number 3, the minutes, as 0. 2460 then falls to
  // the average, and number 5, which runs up to the next dash, is "30.0 500" and reads as 30.
  ASSERT_TRUE(ImportStatisticsSheet(block, kTeam, team,
                                    {Layout2("SMITH, John", "82-80  2460 30.0 500-1000 .500 45-120 .375 300-400 .750 80 "
                                                            "320 400 4.9 200 3 350 150 40 60 1400 17.1")},
                                    2, 0)
                  .done);
  EXPECT_EQ(block[1].Stats[0].Minutes, 0);
  EXPECT_EQ(block[1].Stats[0].FieldGoalsMade, 30) << "\"30.0 500\" read as one number";
}

TEST_F(SpreadsheetFixture, SheetTwiceWithoutASaveGivesTheSameRecords) {
  const std::vector<std::string> lines = {Layout1("A, B"), Layout1("C, D"), Layout1("E, F")};
  for (int round = 0; round < 2; ++round) {
    // The base is passed in and stays 700 in both rounds, so the second import writes over the
    // same slots with the same numbers instead of going on to 704.
    ASSERT_TRUE(ImportStatisticsSheet(block, kTeam, team, lines, 1, 700).done);
    for (int slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(block[slot].RecordNumber, 700 + slot) << round;
      EXPECT_EQ(team.Roster[static_cast<std::size_t>(slot - 1)], 700 + slot) << round;
    }
  }
  EXPECT_EQ(block[4].RecordNumber, 104);
  EXPECT_EQ(Trim(block[4].LastName), "Jones");
}

// The argument is divided by 1500 and rounded to the nearest whole number: 15749 is 10.499 and
// gives 10, 15750 is exactly 10.5 and gives 11, and 14999 still gives 10.
TEST(ImportRecordBase, HalfRoundsUp) {
  EXPECT_EQ(ImportRecordBase(0), 0);
  EXPECT_EQ(ImportRecordBase(10 * 1500), 10);
  EXPECT_EQ(ImportRecordBase(10 * 1500 - 1), 10);
  EXPECT_EQ(ImportRecordBase(10 * 1500 + 750), 11);
  EXPECT_EQ(ImportRecordBase(10 * 1500 + 749), 10);
}

// ---- site tables ----

std::string SiteHeader(int items) {
  // The headings are made-up names, so a table that imports shows that the layout comes from the
  // caller's flag and not from the heading texts.
  std::vector<std::string> h;
  for (int i = 1; i <= items; ++i) h.push_back("H" + std::to_string(i));
  return Join(h) + "\n";
}

// A row of `items` items: the name, the third item, and item k = 100 + k elsewhere (place 4,
// the games, and 6, the minutes, given).
std::string SiteRow(int items, const std::string& name, const std::string& third, const std::string& games = "82",
                    const std::string& minutes = "2460") {
  // An item's value tells its place: 107 in a result came from place 7. Items must be at least 6,
  // because places 2, 3, 4 and 6 are overwritten below.
  std::vector<std::string> row;
  for (int i = 1; i <= items; ++i) row.push_back(std::to_string(100 + i));
  row[1] = name;
  row[2] = third;
  row[3] = games;
  row[5] = minutes;
  return Join(row) + "\n";
}

TEST_F(SpreadsheetFixture, SiteTableWithPosition) {
  // The third name shows that a backslash is not needed, and the last that quotes keep a comma
  // inside one item, so the row still has 30. With two or more words the part from the backslash
  // on is dropped and the words after the first are run together.
  const std::string text = SiteHeader(30) + SiteRow(30, "Nene\\hilarne01xx", "C") +
                           SiteRow(30, "Jose Juan Barea\\bareajo01", "G") + SiteRow(30, "Al Horford", "F", "10", "0") +
                           SiteRow(30, "\"Quoted, Name\"", "PG");
  const SpreadsheetImport r = ImportSiteTable(block, team, kTeam, text, false, 900);
  ASSERT_TRUE(r.done) << r.problem;
  EXPECT_EQ(r.records, 4);
  EXPECT_EQ(Trim(block[1].FirstName), "Nene\\hilarne01x") << "one word: all of it, cut to 15";
  EXPECT_EQ(Trim(block[1].LastName), "");
  EXPECT_EQ(Trim(block[2].FirstName), "Jose");
  EXPECT_EQ(Trim(block[2].LastName), "JuanBarea");
  EXPECT_EQ(Trim(block[2].ShortName), "JuanBarea");
  EXPECT_EQ(Trim(block[4].FirstName), "Quoted,");
  EXPECT_EQ(Trim(block[4].LastName), "Name");
  // Single letters set just the primary position here; slot 4 keeps the 4 from the fixture.
  const int primary[] = {5, 2, 3, 4};  // C, G, F, and "PG" leaves it
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(block[slot].PrimaryPosition, primary[slot - 1]) << slot;
    EXPECT_EQ(block[slot].SecondaryPosition, 3) << "never changed";
    EXPECT_EQ(block[slot].RecordNumber, 900 + slot);
    EXPECT_EQ(block[slot].TeamNumber, kTeam);
    EXPECT_EQ(team.Roster[static_cast<std::size_t>(slot - 1)], 900 + slot);
    EXPECT_EQ(block[slot].AvailableStartMonth, 1);
    EXPECT_EQ(block[slot].AvailableStartDay, 1);
    EXPECT_EQ(block[slot].AvailableEndMonth, 12);
    EXPECT_EQ(block[slot].AvailableEndDay, 31);
  }
  EXPECT_EQ(block[1].PreferredMinutes, 30) << "2460 minutes in 82 games";
  EXPECT_EQ(block[3].PreferredMinutes, 0) << "0 minutes";
  EXPECT_EQ(block[1].Age, 27) << "no age in this layout";
  // The statistics by their places.
  const StatLine& s = block[1].Stats[0];
  // Each expected value less 100 is the place it was read from. Steals stand before blocks and
  // turnovers before fouls, unlike the order in the sheets, so a swapped pair would show.
  EXPECT_EQ(s.Games, 82);
  EXPECT_EQ(s.GamesStarted, 105);
  EXPECT_EQ(s.Minutes, 2460);
  EXPECT_EQ(s.FieldGoalsMade, 107);
  EXPECT_EQ(s.FieldGoalsAttempted, 108);
  EXPECT_EQ(s.ThreesMade, 110);
  EXPECT_EQ(s.ThreesAttempted, 111);
  EXPECT_EQ(s.FreeThrowsMade, 117);
  EXPECT_EQ(s.FreeThrowsAttempted, 118);
  EXPECT_EQ(s.OffensiveRebounds, 120);
  EXPECT_EQ(s.Rebounds, 122);
  EXPECT_EQ(s.Assists, 123);
  EXPECT_EQ(s.Steals, 124);
  EXPECT_EQ(s.Blocks, 125);
  EXPECT_EQ(s.Turnovers, 126);
  EXPECT_EQ(s.PersonalFouls, 127);
  // The team's other slots are emptied.
  EXPECT_EQ(block[5].TeamNumber, 0);
  // Slot 5 was not filled by the four rows, so both its team number and its roster entry must be
  // cleared; clearing one alone would leave them contradicting each other.
  EXPECT_EQ(team.Roster[4], 0);
  EXPECT_EQ(block[5].RecordNumber, 105) << "their records are left alone";
}

TEST_F(SpreadsheetFixture, SiteTableWithAge) {
  // The third item is now the age. 300 exceeds what one unsigned byte holds and is kept as 255,
  // the single held value of this import.
  const std::string text = SiteHeader(27) + SiteRow(27, "Tim Duncan", "38", "0", "100") + SiteRow(27, "Ty Lue", "300");
  const SpreadsheetImport r = ImportSiteTable(block, team, kTeam, text, true, 0);
  ASSERT_TRUE(r.done) << r.problem;
  EXPECT_EQ(block[1].Age, 38);
  EXPECT_EQ(block[1].Stats[0].Games, 1) << "0 games stored as 1";
  EXPECT_EQ(block[1].PreferredMinutes, 91) << "100 / 1.1";
  EXPECT_EQ(block[2].Age, 255);
  EXPECT_EQ(r.held, 1);
  EXPECT_EQ(block[1].PrimaryPosition, 4) << "no position in this layout";
  const StatLine& s = block[2].Stats[0];
  // From the free throws on, the values sit one place earlier than in the layout with position: 16
  // and 17 here, 17 and 18 there.
  EXPECT_EQ(s.FreeThrowsMade, 116);
  EXPECT_EQ(s.FreeThrowsAttempted, 117);
  EXPECT_EQ(s.OffensiveRebounds, 119);
  EXPECT_EQ(s.Rebounds, 121);
  EXPECT_EQ(s.Assists, 122);
  EXPECT_EQ(s.Steals, 123);
  EXPECT_EQ(s.Blocks, 124);
  EXPECT_EQ(s.Turnovers, 125);
  EXPECT_EQ(s.PersonalFouls, 126);
  // The team's other slots keep their players.
  EXPECT_EQ(block[3].TeamNumber, kTeam);
  EXPECT_EQ(team.Roster[2], 103);
  // Minutes without games in the layout with position: held at 255.
  SetUp();
  const SpreadsheetImport held = ImportSiteTable(block, team, kTeam, SiteHeader(30) + SiteRow(30, "A B", "C", "0", "100"),
                                                 false, 0);
  EXPECT_EQ(block[1].PreferredMinutes, 255);
  EXPECT_EQ(held.held, 1);
}

// ---- files that fail their checks change nothing ----

TEST_F(SpreadsheetFixture, BadFilesChangeNothingAndSayWhere) {
  std::string thousand = kHeaderWithClass;
  for (int i = 1; i <= 1000; ++i) thousand += std::to_string(i) + ",John Smith,FR,C,6-2,190,,,1,A\n";
  std::vector<std::string> sheet31(31, Layout1("A, B"));
  // Cut to 121 characters, one below the limit, and placed second, after a good line.
  std::vector<std::string> shortLine = {Layout1("A, B"), Layout1("C, D").substr(0, 121)};
  std::string longTable = SiteHeader(30);
  for (int i = 0; i < 31; ++i) longTable += SiteRow(30, "A B", "C");
  std::string shortRow = SiteHeader(30) + SiteRow(30, "A B", "C") + SiteRow(30, "C D", "G");
  // Cuts from the last comma on, which removes the row's final item together with its line end and
  // leaves 29 items.
  shortRow.resize(shortRow.rfind(','));  // the last row one item short
  std::string noDash = Layout2("SMITH, John", kLayout2Numbers);
  noDash.replace(noDash.find("300-400"), 7, "300 400");
  struct Case {
    const char* what;
    std::function<SpreadsheetImport(RosterBlock&, TeamRecord&)> run;
    std::string problem;
  } cases[] = {
      {"1000 roster records",
       [&](RosterBlock& b, TeamRecord&) { return ImportRosterData(b, kTeam, thousand, true); },
       "line 1001: more than 999 records"},
      {"31 sheet lines",
       [&](RosterBlock& b, TeamRecord& t) { return ImportStatisticsSheet(b, kTeam, t, sheet31, 1, 0); },
       "line 31: more than 30 players"},
      {"a short layout-1 line",
       [&](RosterBlock& b, TeamRecord& t) { return ImportStatisticsSheet(b, kTeam, t, shortLine, 1, 0); },
       "line 2: shorter than 122 characters"},
      {"a layout-2 line without a delimiter",
       [&](RosterBlock& b, TeamRecord& t) {
         // The first line is valid, so a version that wrote each line as it was read would already
         // have changed slot 1 before reaching the bad one.
         return ImportStatisticsSheet(b, kTeam, t, {Layout2("A, B", kLayout2Numbers), noDash}, 2, 0);
       },
       "line 2: number 11 is not followed by \"-\""},
      {"a layout-2 line ending early",
       [&](RosterBlock& b, TeamRecord& t) { return ImportStatisticsSheet(b, kTeam, t, {Layout2("A, B", "82-80 2460")}, 2, 0); },
       "line 1: number 3 is not followed by a blank"},
      {"31 table rows",
       [&](RosterBlock& b, TeamRecord& t) { return ImportSiteTable(b, t, kTeam, longTable, false, 0); },
       "row 31 (line 32): more than 30 rows"},
      {"a table row short",
       [&](RosterBlock& b, TeamRecord& t) { return ImportSiteTable(b, t, kTeam, shortRow, false, 0); },
       "row 2 (line 3): 29 items where a row has 30"},
      {"a table of the age layout read with position",
       [&](RosterBlock& b, TeamRecord& t) {
         // The 24 fits items being counted rather than lines: header and row together have 27 + 27
         // = 54, and 30 of them go to the header.
         return ImportSiteTable(b, t, kTeam, SiteHeader(27) + SiteRow(27, "A B", "30"), false, 0);
       },
       "row 1 (line 2): 24 items where a row has 30"},
      {"a table without rows",
       [&](RosterBlock& b, TeamRecord& t) { return ImportSiteTable(b, t, kTeam, SiteHeader(30), false, 0); },
       "the table has no rows"},
      {"a player file full",
       [&](RosterBlock& b, TeamRecord& t) { return ImportSiteTable(b, t, kTeam, SiteHeader(30) + SiteRow(30, "A B", "C"), false, 31999); },
       "Data base is full!"},
  };
  for (const Case& c : cases) {
    SetUp();
    // Taken after the reset and directly before the run, so the comparison sees just what this
    // case's import did.
    const auto before = Bytes();
    const SpreadsheetImport r = c.run(block, team);
    EXPECT_FALSE(r.done) << c.what;
    EXPECT_EQ(r.problem, c.problem) << c.what;
    // Compared inside EXPECT_TRUE, so a failure prints the case's name and not every byte of 31
    // records.
    EXPECT_TRUE(Bytes() == before) << c.what << ": the block or team record changed";
  }
}

// ---- the window's commands on a league folder ----

struct SpreadsheetLeague : ::testing::Test {
  // The members depend on each other in this order: the team number comes from the league just
  // built, and s refers to the session owned above it.
  test::TestLeague league = test::BuildTestLeague({.teams = 2});
  int team = league.teams[0];
  std::unique_ptr<Session> owned = std::make_unique<Session>();
  Session& s = *owned;

  // The league has to be open before its teams can be loaded, and side 1 is given the team before
  // its roster is read into s.Rosters[1], which the test takes names from.
  void SetUp() override {
    test::OpenTestLeague(s, league);
    LoadTeams(s.league);
    s.SideTeams[1] = team;
    LoadTeam(s, 1, team);
  }
  // Binary mode keeps "\n" as one byte on every platform. The stream is a temporary, so the file
  // is flushed and closed when the statement ends and is complete before a command reads it.
  void Write(const char* name, const std::string& text) { std::ofstream(league.folder / name, std::ios::binary) << text; }
};

TEST_F(SpreadsheetLeague, CommandsTellWhatTheyDid) {
  const PlayerRecord& p = s.Rosters[1][1];
  // The name comes from the loaded roster, so the first record is sure to match. The second is cut
  // short after two items and still counts, which makes the result 1 of 2.
  Write("Roster.txt", std::string(kHeaderWithout) + "12," + Trim(p.FirstName) + " " + Trim(p.LastName) +
                          ",C,6-11,250,,,,Somewhere\nNobody,x\n");
  Write("notes.TXT.bak", "");
  Write("other.csv", "");
  const std::vector<std::string> files = SpreadsheetFiles(s);
  // Gives the position in the list, or the list's size when the name is absent. That is why the
  // checks below compare with files.size() to tell listed from not listed.
  const auto at = [&](const char* name) { return std::find(files.begin(), files.end(), name) - files.begin(); };
  EXPECT_LT(at("notes.TXT.bak"), at("Roster.txt")) << "letters in any case, alphabetically";
  EXPECT_LT(at("Roster.txt"), static_cast<std::ptrdiff_t>(files.size()));
  EXPECT_EQ(at("other.csv"), static_cast<std::ptrdiff_t>(files.size()));
  EXPECT_EQ(RunRosterDataImport(s, 1, team, "", true).message, "Highlight A Text File!");
  EXPECT_EQ(RunRosterDataImport(s, 1, team, "a.t", true).message, "Highlight A Text File!");
  const SpreadsheetOutcome done = RunRosterDataImport(s, 1, team, "Roster.txt", false);
  EXPECT_EQ(done.message, "Player Matches: 1 of 2");
  EXPECT_EQ(s.Rosters[1][1].Uniform, "12");
  // A name is taken as a plain name of the league folder, whatever path it carries.
  EXPECT_EQ(RunRosterDataImport(s, 1, team, "../../elsewhere/Roster.txt", false).message, "Player Matches: 1 of 2");
  EXPECT_EQ(RunRosterDataImport(s, 1, team, "Missing.txt", false).message,
            "Missing.txt could not be read: there is no such file. Nothing was imported.");
  // The statistics: no layout chosen, a refusal naming the file, values held.
  EXPECT_EQ(RunStatisticsImport(s, 1, team, "Roster.txt", 0).message, "Choose A Text Format!");
  Write("Short.txt", Layout1("A, B").substr(0, 100) + "\n");
  // A copy of the encoded record, not a reference, so it still holds the old state after the
  // refused import.
  const auto before = EncodeRecord(s.Rosters[1][1]);
  const SpreadsheetOutcome refused = RunStatisticsImport(s, 1, team, "Short.txt", 1);
  EXPECT_EQ(refused.message, "Short.txt, line 1: shorter than 122 characters. Nothing was imported.");
  EXPECT_FALSE(refused.hide);
  EXPECT_EQ(EncodeRecord(s.Rosters[1][1]), before);
  Write("Table.txt", SiteHeader(27) + SiteRow(27, "Old Man", "300"));
  const SpreadsheetOutcome table = RunStatisticsImport(s, 1, team, "Table.txt", 4);
  // hide is set after an import that went through, even with a value held, and stays false after
  // the refusal above.
  EXPECT_TRUE(table.hide);
  EXPECT_EQ(table.message, "1 value was too large for its field and was held at the field's limit.");
  // The command works out the base itself: new numbers follow on from the records the league
  // already has, so the first imported player gets the next one.
  EXPECT_EQ(s.Rosters[1][1].RecordNumber, league.playerRecords + 1);
  EXPECT_EQ(Trim(s.Rosters[1][1].LastName), "Man");
}

}  // namespace
